#include "sales/dav/UVendaPerdidaBO.h"

#include "catalog/products/UProduto.h"
#include "core/data/ErroDao.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/Util.LogArquivo.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UVendaPerdidaDao.h"

using namespace Qt::StringLiterals;

namespace {

qsizetype posicaoVendaPerdida(const TColVendaPerdida &pLista, const QString &pCodProd,
                              const QString &pCodGrade)
{
    for (qsizetype i = 0; i < pLista.size(); ++i)
        if (pLista.at(i).codProd == pCodProd && pLista.at(i).codGrade == pCodGrade)
            return i;
    return -1;
}

} // namespace

std::optional<TColVendaPerdida>
TVendaPerdidaBO::ControlaQtdePerdida(const TVenda &pVenda, const TProduto &pProduto,
                                     const QString &pUnidade, const QString &pCodGrade,
                                     double pPreco, double, double pQuantidade,
                                     double pEstoqueDisponivel, bool pExcluir, bool pAlterar)
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    // An empty list in the header counts as none.
    const TColVendaPerdida *doCabecalho
        = cabecalho.VendaPerdida && !cabecalho.VendaPerdida->isEmpty() ? cabecalho.VendaPerdida.get()
                                                                       : nullptr;
    const double disponivel = pEstoqueDisponivel < 0 ? 0 : pEstoqueDisponivel;
    double perdida = pQuantidade - disponivel;
    bool exclui = pExcluir || perdida <= 0;
    const QString grade = funcoes::StrZero(
        pProduto.CodGradePesquisa.trimmed().isEmpty() ? pCodGrade : pProduto.CodGradePesquisa, 4);
    TColVendaPerdida lista = doCabecalho ? *doCabecalho : TColVendaPerdida();

    TVendaPerdida nova;
    if (pAlterar) {
        if (!doCabecalho)
            return std::nullopt;
        const qsizetype achada = posicaoVendaPerdida(*doCabecalho, pProduto.Codprod, grade);
        if (achada >= 0) {
            const TVendaPerdida &anterior = doCabecalho->at(achada);
            nova.qtdePedida = anterior.qtdePedida;
            nova.qtdeAtendida = pQuantidade;
            perdida = anterior.qtdePedida - pQuantidade;
            if (pQuantidade > anterior.qtdeAtendida)
                exclui = false;
            const qsizetype naLista = posicaoVendaPerdida(lista, pProduto.Codprod, grade);
            if (naLista >= 0)
                lista.removeAt(naLista);
        }
    } else {
        nova.qtdePedida = pQuantidade;
        nova.qtdeAtendida = disponivel;
    }
    nova.codEmpresa = TSessao::get().Filial().Codempresa;
    nova.codPedido = cabecalho.Codpedido;
    nova.codCliente = cabecalho.Cliente ? cabecalho.Cliente->Codcliente : cabecalho.Codcliente;
    nova.codProd = pProduto.Codprod;
    nova.nomeProd = pProduto.Descricao;
    nova.codGrade = grade;
    nova.unidadeSaida = pUnidade;
    nova.dataPedido = cabecalho.Datapedido;
    if (pVenda.DAVFaturado)
        nova.dataFatura = QDateTime(TSessao::get().DataMov(), QTime());
    nova.valorUnitario = pPreco;
    nova.qtdePerdida = perdida;
    nova.qtdeDisponivel = disponivel;
    nova.totalItem = pQuantidade * pPreco;
    nova.ExcluiItem = false;

    if (!exclui) {
        if (pAlterar || posicaoVendaPerdida(lista, nova.codProd, grade) < 0)
            lista.append(nova);
        return lista;
    }
    if (!doCabecalho)
        return std::nullopt;
    const qsizetype naLista = posicaoVendaPerdida(lista, nova.codProd, grade);
    if (naLista >= 0)
        lista.removeAt(naLista);
    return lista;
}

bool TVendaPerdidaBO::ExcluirQtdePerdida(const TVenda &pVenda)
{
    const TPedidoc &c = *pVenda.Cabecalho();
    TVendaPerdidaDao(m_conexao).deletaPedidoComVendasPerdidas(
        c.Filial ? c.Filial->Codempresa : c.Codempresa, c.Codpedido,
        c.Cliente ? c.Cliente->Codcliente : c.Codcliente);
    return true;
}

bool TVendaPerdidaBO::ConfirmaQtdePerdida(TVenda &pVenda)
{
    TPedidoc &c = *pVenda.Cabecalho();
    if (!c.VendaPerdida)
        return true;
    QStringList linhas;
    for (TVendaPerdida &v : *c.VendaPerdida) {
        if (pVenda.DAVFaturado)
            v.dataFatura = QDateTime(TSessao::get().DataMov(), QTime());
        v.dataPedido = c.Datapedido;
        v.codPedido = c.Codpedido;
        linhas << v.codProd + u"-"_s + v.nomeProd + u" - Grade: "_s
                + funcoes::StrZero(v.codGrade, 4);
    }
    if (linhas.isEmpty())
        return true;
    return TMessageUtil::Pergunta(
        u"Os itens abaixo foram registrados como venda perdida:\r"_s + linhas.join(u'\r')
        + u"\r\rE sistema está configurado para validar quantidade perdida,"_s
        + u"deseja gravar essa informação para futura pesquisa?"_s);
}

bool TVendaPerdidaBO::SalvaQtdePerdida(const TVenda &pVenda)
{
    const TPedidoc &c = *pVenda.Cabecalho();
    if (!c.VendaPerdida || c.VendaPerdida->isEmpty())
        return true;
    try {
        return TVendaPerdidaDao(m_conexao).salvar(*c.VendaPerdida);
    } catch (const std::exception &e) {
        const QString mensagem = u"Não foi possível gravar as vendas perdidas do pedido "_s
            + c.Codpedido + u".\rMotivo: "_s + mensagemDe(e);
        Util::LogArquivo::Log().Erro(nullptr, mensagem);
        TMessageUtil::Alerta(mensagem);
        return false;
    }
}

bool TVendaPerdidaBO::GravarQtdePerdida(TVenda &pVenda)
{
    return ConfirmaQtdePerdida(pVenda) && SalvaQtdePerdida(pVenda);
}
