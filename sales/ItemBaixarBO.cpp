#include "sales/ItemBaixarBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UEstoqueGrade.h"
#include "catalog/products/UItemBaixarDAO.h"
#include "catalog/products/UMvgeralDao.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "invoicing/UCancelaFatur.h"
#include "parameters/company/UParametrosBO.h"
#include "purchasing/PrecoCustoBO.h"
#include "sales/EstoqueBO.h"
#include "sales/UVenda.h"
#include "sales/exchanges/UTroca_item.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoiDaoImpl.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_gradePadraoItemBaixarBO = u"0000"_s;
constexpr double g_toleranciaItemBaixarBO = 0.001;

QString aspasItemBaixarBO(const QString &pTexto)
{
    return u'"' + pTexto + u'"';
}

// "<abertura>"<derivado>", contido na subdivisão do produto "<base>".CRLF Motivo: CRLF<motivo>
[[noreturn]] void falhaDerivadoItemBaixarBO(const QString &pAbertura, const QString &pDerivado,
                                            const QString &pBase, const std::exception &pErro)
{
    lancaMantendoCodigos(pAbertura + aspasItemBaixarBO(pDerivado) + u", contido na subdivisão do "_s
                             + u"produto "_s + aspasItemBaixarBO(pBase) + u".\r\nMotivo: \r\n"_s
                             + mensagemDe(pErro),
                         pErro);
}

[[noreturn]] void falhaProdutoItemBaixarBO(const QString &pAbertura, const QString &pProduto,
                                           const std::exception &pErro)
{
    lancaMantendoCodigos(pAbertura + aspasItemBaixarBO(pProduto) + u".\r\nMotivo: \r\n"_s
                             + mensagemDe(pErro),
                         pErro);
}

QString filialDaSessaoItemBaixarBO()
{
    return TSessao::get().Filial().Codempresa;
}

QString filialDoCabecalhoItemBaixarBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Filial && !pCabecalho.Filial->Codempresa.isEmpty()
               ? pCabecalho.Filial->Codempresa
               : pCabecalho.Codempresa;
}

QString clienteDoCabecalhoItemBaixarBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Cliente && !pCabecalho.Cliente->Codcliente.isEmpty()
               ? pCabecalho.Cliente->Codcliente
               : pCabecalho.Codcliente;
}

QString codigoDoItemItemBaixarBO(const TItem &pItem)
{
    return pItem.Produto ? pItem.Produto->Codprod : QString();
}

// The cancelled items are never moved.
template <class F> void paraCadaItemItemBaixarBO(TVenda &pVenda, F pAcao)
{
    if (!pVenda.Itens())
        return;
    for (int i = 0; i < pVenda.Itens()->QtdDeItens(); ++i) {
        const std::shared_ptr<TItem> &item = pVenda.Itens()->getItem(i);
        if (item && item->Status != TStatusItem::tsCancelado)
            if (!pAcao(*item))
                return;
    }
}

// The shares of pTotal by each row's percentage at 4 decimals, the last one taking what is
// missing from pTotal.
QList<double> rateiaItemBaixarBO(double pTotal, const QList<double> &pPercentuais)
{
    QList<double> partes;
    double soma = 0;
    for (qsizetype i = 0; i < pPercentuais.size(); ++i) {
        double parte =
            UClassFuncoes::TFuncoes::FRoundCientifico(4, pTotal * pPercentuais.at(i) / 100);
        soma += parte;
        if (i == pPercentuais.size() - 1 && std::abs(soma - pTotal) > g_toleranciaItemBaixarBO)
            parte += pTotal - soma;
        partes << parte;
    }
    return partes;
}

} // namespace

TItemBaixarBO &TItemBaixarBO::get()
{
    static TItemBaixarBO instancia(TConexao::get().getConn());
    return instancia;
}

TItemBaixarBO::TItemBaixarBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

TItemBaixarBO::~TItemBaixarBO() = default;

TItemBaixarDAO &TItemBaixarBO::DAO()
{
    if (!vDAO)
        vDAO = std::make_unique<TItemBaixarDAO>(vConexao);
    return *vDAO;
}

TCancelaFatur &TItemBaixarBO::Cancfat()
{
    if (!vCancfat)
        vCancfat = std::make_unique<TCancelaFatur>(vConexao);
    return *vCancfat;
}

QList<double> TItemBaixarBO::QuantidadesDaSubdivisao(double pQuantidade,
                                                     const TColItemBaixar &pSubdivisao)
{
    QList<double> percentuais;
    for (const TItemBaixar &linha : pSubdivisao)
        percentuais << linha.Percentual;
    return rateiaItemBaixarBO(pQuantidade, percentuais);
}

QList<double> TItemBaixarBO::CustosDaSubdivisao(double pPrecoCusto,
                                                const TColItemBaixar &pSubdivisao)
{
    QList<double> fatores;
    for (const TItemBaixar &linha : pSubdivisao)
        fatores << linha.Fatorconversao;
    return rateiaItemBaixarBO(pPrecoCusto, fatores);
}

bool TItemBaixarBO::ExisteSubdivisao(const QString &pCodprod)
{
    return DAO().Existe(
        TCondicao(u"CODPRODBASE = :CODPRODBASE"_s)
            .Valor(u"CODPRODBASE"_s, UClassFuncoes::TFuncoes::StrZero(pCodprod, 6)));
}

bool TItemBaixarBO::PossuiProdutoBase(const QString &pCodprod)
{
    return DAO().Existe(TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodprod));
}

bool TItemBaixarBO::VerificaProdutoBase(const QString &pCodprod, const QString &pCodprodbase)
{
    return DAO().Existe(TCondicao(u"CODPROD = :CODPROD AND CODPRODBASE = :CODPRODBASE"_s)
                            .Valor(u"CODPROD"_s, pCodprod)
                            .Valor(u"CODPRODBASE"_s, pCodprodbase));
}

TColItemBaixar TItemBaixarBO::RetornaSubdivisao(const QString &pCodprod)
{
    const std::optional<TColItemBaixar> linhas = DAO().RetornaLista(
        TCondicao(u"CODPRODBASE = :CODPRODBASE"_s).Valor(u"CODPRODBASE"_s, pCodprod));
    return linhas ? *linhas : TColItemBaixar();
}

TColItemBaixar TItemBaixarBO::RetornaSubdivisoesDoProduto(const QString &pCodprod)
{
    const std::optional<TColItemBaixar> linhas =
        DAO().RetornaLista(TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodprod));
    return linhas ? *linhas : TColItemBaixar();
}

bool TItemBaixarBO::IsItemABaixar(const QString &pCodprod)
{
    return DAO().IsItemABaixar(pCodprod);
}

bool TItemBaixarBO::ExisteItemABaixarnoPedido(const QString &pCodempresa,
                                              const QString &pTipopedido, const QString &pCodpedido)
{
    return DAO().ExisteItemABaixarnoPedido(pCodempresa, pTipopedido, pCodpedido);
}

bool TItemBaixarBO::ProcessaSubdivisao(TItem &pItem, const TAcaoSubdivisao &pAcao)
{
    const QString base = codigoDoItemItemBaixarBO(pItem);
    const TColItemBaixar subdivisao = RetornaSubdivisao(base);
    if (subdivisao.isEmpty())
        return true;
    const QList<double> quantidades = QuantidadesDaSubdivisao(pItem.Quantidade, subdivisao);
    const QString filial = filialDaSessaoItemBaixarBO();
    const TProdutoBO produtos(vConexao);
    bool resultado = true;
    for (qsizetype i = 0; i < subdivisao.size(); ++i) {
        const QString derivado = subdivisao.at(i).Codprod;
        TItem copia = pItem;
        const std::optional<TProduto> produto = produtos.RetornaProduto(derivado, true);
        copia.Produto = std::make_shared<TProduto>(produto ? *produto : TProduto());
        copia.Produto->Codprod = derivado;
        copia.CodGrade = g_gradePadraoItemBaixarBO;
        copia.Quantidade = quantidades.at(i);
        copia.EstoqueVariacao = produtos.RetornaComplementoProduto(
            derivado, filial, g_gradePadraoItemBaixarBO, tpGradePadrao);
        resultado = pAcao(copia, base);
    }
    return resultado;
}

bool TItemBaixarBO::BaixaEstoque(TItem &pItem)
{
    const QString abertura = u"Falha ao baixar o estoque do produto "_s;
    const QString codigo = codigoDoItemItemBaixarBO(pItem);
    const TEstoqueBO estoque(vConexao);
    if (!ExisteSubdivisao(codigo)) {
        try {
            estoque.BaixaEstoqueItem(pItem);
        } catch (const std::exception &e) {
            falhaProdutoItemBaixarBO(abertura, codigo, e);
        }
        return true;
    }
    return ProcessaSubdivisao(pItem, [&](TItem &pCopia, const QString &pBase) {
        try {
            estoque.BaixaEstoqueItem(pCopia);
        } catch (const std::exception &e) {
            falhaDerivadoItemBaixarBO(abertura, pCopia.Produto->Codprod, pBase, e);
        }
        return true;
    });
}

bool TItemBaixarBO::BaixaEstoque(TVenda &pVenda)
{
    const std::shared_ptr<TPedidoc> &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return true;
    std::optional<TCdoperc> origem;
    if (!(pVenda.TipoDAV() == tpDavFaturado && !cabecalho->Codpedidoimportado.trimmed().isEmpty()))
        origem = TPedidocDaoImpl(vConexao).RetornaCdoperc(cabecalho->CodEmpresaImportado,
                                                          cabecalho->Tipopedidoimportado,
                                                          cabecalho->Codpedidoimportado);
    // The origin document already moved the stock.
    if (origem && origem->Atualest != u"N"_s)
        return true;
    if (cabecalho->Operacao && cabecalho->Operacao->Atualest == u"S"_s)
        paraCadaItemItemBaixarBO(pVenda, [this](TItem &pItem) { return BaixaEstoque(pItem); });
    return true;
}

void TItemBaixarBO::GravaEntradaDerivado(TItem &pCopia) const
{
    const TProduto &produto = *pCopia.Produto;
    const TCompprod *variacao = pCopia.Grade();
    QString grade;
    if (produto.TipoEstoque == tpGradeEspecial) {
        grade = g_gradePadraoItemBaixarBO;
    } else if (produto.TipoEstoque == tpGradeComposta) {
        grade = variacao && !variacao->Codgrade.trimmed().isEmpty() ? variacao->Codgrade
                                                                    : g_gradePadraoItemBaixarBO;
    } else {
        grade = pCopia.CodGrade;
        if (grade.trimmed().isEmpty() && produto.TipoEstoque != tpLote
            && produto.TipoEstoque != tpSerie && variacao)
            grade = variacao->Codgrade;
    }
    if (grade.trimmed().isEmpty())
        grade = g_gradePadraoItemBaixarBO;
    const TPedidoc &cabecalho = *pCopia.Venda->Cabecalho();
    const QDate data = pCopia.Venda->TipoDAV() == tpDavFaturado
                           ? TEstoqueBO(vConexao).DataEstoqueDAV(pCopia)
                           : TSessao::get().DataMov();
    TProceduresBD::get().Grava_MvGeral(filialDoCabecalhoItemBaixarBO(cabecalho), produto.Codprod,
                                       grade, u"C"_s, clienteDoCabecalhoItemBaixarBO(cabecalho),
                                       u"06"_s, cabecalho.Codpedido, data, pCopia.Quantidade, 0,
                                       pCopia.PrecoVenda - pCopia.Desconto, 0, QString(),
                                       pCopia.Unidade, u"S"_s, u"S"_s, u"I"_s);
}

bool TItemBaixarBO::EntraEstoque(TItem &pItem)
{
    if (!pItem.Venda || !pItem.Venda->Cabecalho())
        return true;
    return ProcessaSubdivisao(pItem, [this](TItem &pCopia, const QString &pBase) {
        try {
            GravaEntradaDerivado(pCopia);
        } catch (const std::exception &e) {
            falhaDerivadoItemBaixarBO(u"Falha ao entrar com o estoque do produto "_s,
                                      pCopia.Produto->Codprod, pBase, e);
        }
        return true;
    });
}

bool TItemBaixarBO::ReservaEstoque(TItem &pItem)
{
    const TEstoqueBO estoque(vConexao);
    return ProcessaSubdivisao(pItem, [&](TItem &pCopia, const QString &pBase) {
        try {
            estoque.ReservaItem(pCopia, false, false, true);
        } catch (const std::exception &e) {
            falhaDerivadoItemBaixarBO(u"Falha ao reservar o estoque do produto "_s,
                                      pCopia.Produto->Codprod, pBase, e);
        }
        return true;
    });
}

bool TItemBaixarBO::ReservaEstoque(TVenda &pVenda)
{
    paraCadaItemItemBaixarBO(pVenda, [this](TItem &pItem) { return ReservaEstoque(pItem); });
    return true;
}

bool TItemBaixarBO::ExisteReserva(TItem &pItem)
{
    const TEstoqueBO estoque(vConexao);
    return ProcessaSubdivisao(pItem, [&](TItem &pCopia, const QString &pBase) {
        try {
            return estoque.ItemReservado(pCopia, false, false);
        } catch (const std::exception &e) {
            falhaDerivadoItemBaixarBO(u"Falha ao verificar se existe reserva para o produto "_s,
                                      pCopia.Produto->Codprod, pBase, e);
        }
    });
}

bool TItemBaixarBO::DeletaReserva(TItem &pItem)
{
    const QString abertura = u"Falha ao deletar a reserva do produto "_s;
    const QString codigo = codigoDoItemItemBaixarBO(pItem);
    const TEstoqueBO estoque(vConexao);
    if (!ExisteSubdivisao(codigo)) {
        try {
            estoque.DeletaReserva(pItem, false, false, false);
        } catch (const std::exception &e) {
            falhaProdutoItemBaixarBO(abertura, codigo, e);
        }
        return true;
    }
    return ProcessaSubdivisao(pItem, [&](TItem &pCopia, const QString &pBase) {
        try {
            estoque.DeletaReserva(pCopia, false, false, false);
        } catch (const std::exception &e) {
            falhaDerivadoItemBaixarBO(abertura, pCopia.Produto->Codprod, pBase, e);
        }
        return true;
    });
}

bool TItemBaixarBO::DeletaReserva(TVenda &pVenda)
{
    const std::shared_ptr<TPedidoc> &cabecalho = pVenda.Cabecalho();
    if (!pVenda.ExcluiPrevendaGravada
        && !(cabecalho && cabecalho->Operacao && cabecalho->Operacao->Atualest == u"S"_s))
        return false;
    paraCadaItemItemBaixarBO(pVenda, [this](TItem &pItem) { return DeletaReserva(pItem); });
    try {
        TEstoqueBO(vConexao).DeletaReservas(pVenda);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao deletar a reserva.\r\nMotivo: \r\n"_s + mensagemDe(e), e);
    }
    return true;
}

void TItemBaixarBO::AtualizaReserva(TItem &pItem)
{
    if (DeletaReserva(pItem))
        ReservaEstoque(pItem);
}

void TItemBaixarBO::ConfereReserva(TVenda &pVenda)
{
    const TEstoqueBO estoque(vConexao);
    bool reservado = false;
    paraCadaItemItemBaixarBO(pVenda, [&](TItem &pItem) {
        // A product lowered from another one holds its reservation on that one.
        if (ExisteSubdivisao(codigoDoItemItemBaixarBO(pItem)))
            reservado = ExisteReserva(pItem);
        else if (ExisteProdBaixar(&pItem))
            reservado = estoque.ItemReservadoProdBaixa(pItem, false, pItem.Produto->Codprodbaixa);
        else
            reservado = estoque.ItemReservado(pItem, false, false);
        return !reservado;
    });
    if (!reservado && pVenda.ReservaC())
        DeletaReserva(pVenda);
}

bool TItemBaixarBO::ExcluiBaixaEstoque(TItem &pItem)
{
    if (!pItem.Venda || !pItem.Venda->Cabecalho())
        return true;
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    return ProcessaSubdivisao(pItem, [&](TItem &pCopia, const QString &pBase) {
        return ExcluiBaixaEstoque(cabecalho.Codempresa, cabecalho.Tipopedido,
                                  clienteDoCabecalhoItemBaixarBO(cabecalho), cabecalho.Codpedido,
                                  pCopia.Produto->Codprod, pCopia.CodGrade, pBase);
    });
}

bool TItemBaixarBO::ExcluiBaixaEstoque(TVenda &pVenda)
{
    paraCadaItemItemBaixarBO(pVenda, [this](TItem &pItem) { return ExcluiBaixaEstoque(pItem); });
    return true;
}

bool TItemBaixarBO::ExcluiBaixaEstoque(const QString &pCodempresa, const QString &pTipopedido,
                                       const QString &pCodpedido)
{
    const std::shared_ptr<TPedidoc> pedido =
        TPedidocDaoImpl(vConexao).FRetorna(pCodempresa, pTipopedido, pCodpedido, true);
    if (!pedido || !pedido->Itens)
        return true;
    for (const TPedidoi &item : *pedido->Itens) {
        const QString base = item.Produto ? item.Produto->Codprod : QString();
        if (base.isEmpty() || !ExisteSubdivisao(base))
            continue;
        for (const TItemBaixar &linha : RetornaSubdivisao(base))
            ExcluiBaixaEstoque(pCodempresa, pTipopedido, pedido->Codcliente, pCodpedido,
                               linha.Codprod, g_gradePadraoItemBaixarBO, base);
    }
    return true;
}

bool TItemBaixarBO::ExcluiBaixaEstoque(const QString &pCodempresa, const QString &pTipopedido,
                                       const QString &pCodcliente, const QString &pCodpedido,
                                       const QString &pCodprod, const QString &pCodgrade,
                                       const QString &pCodprodbase)
{
    try {
        Cancfat().PExcluiMvGeral(pCodempresa, pTipopedido, pCodcliente, pCodpedido, pCodprod,
                                 pCodgrade);
    } catch (const std::exception &e) {
        falhaDerivadoItemBaixarBO(u"Falha ao retornar o estoque do produto "_s, pCodprod,
                                  pCodprodbase, e);
    }
    return true;
}

bool TItemBaixarBO::ExcluiBaixaEstoquePorPedido(const QString &pCodempresa,
                                                const QString &pTipopedido,
                                                const QString &pCodpedido)
{
    if (pCodempresa.trimmed().isEmpty() || pTipopedido.trimmed().isEmpty()
        || pCodpedido.trimmed().isEmpty())
        return false;
    return comMotivoDeErro(u"Houve um erro ao excluir os registros da tabela MVGERAL."_s, [&] {
        const std::optional<TColMvgeral> movimentos = TMvgeralDao(vConexao).FRetornaColecao(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND TIPOMOV = "
                      ":TIPOMOV"_s)
                .Valor(u"CODEMPRESA"_s, pCodempresa)
                .Valor(u"DOCUMENTO"_s, pCodpedido)
                .Valor(u"TIPOMOV"_s, pTipopedido));
        if (movimentos)
            for (const TMvgeral &m : *movimentos)
                Cancfat().PExcluiMvGeral(m.Codempresa, m.Tipomov, m.Codigoagente, m.Documento,
                                         m.Codprod, m.Codgrade);
        return true;
    });
}

bool TItemBaixarBO::BaixaEstoqueItem(
    const QString &pCodEmpresa, const QString &pCodProd, const QString &pCodGrade,
    const QString &pDt_Movimento, const QString &pTipoAgente, const QString &pCodigoAgente,
    const QString &pTipoMov, const QString &pDocumento, double pQuantidade, double pPrecoCusto,
    double pPrecoVenda, double pPrecoEntrada, const QString &pTurno, const QString &pUnidadeSaida,
    const QString &pConverter_Quant_Preco, const QString &pBaixar_Outro_Produto)
{
    try {
        TEstoqueBO(vConexao).BaixaEstoqueItem(
            pCodEmpresa, pCodProd, pCodGrade, pDt_Movimento, pTipoAgente, pCodigoAgente, pTipoMov,
            pDocumento, pQuantidade, pPrecoCusto, pPrecoVenda, pPrecoEntrada, pTurno, pUnidadeSaida,
            pConverter_Quant_Preco, pBaixar_Outro_Produto);
    } catch (const std::exception &e) {
        falhaProdutoItemBaixarBO(u"Falha ao baixar o estoque do produto "_s, pCodProd, e);
    }
    return true;
}

bool TItemBaixarBO::GravaEstoqueTroca(const TTroca_item &pItemTroca, const QString &pCodempresa,
                                      const QString &pCodcliente, const QString &pIdtroca,
                                      const QString &pOpcao, const QDateTime &pData)
{
    bool resultado = false;
    for (const TItemBaixar &linha : RetornaSubdivisao(pItemTroca.Codprod)) {
        const double quantidade = UClassFuncoes::TFuncoes::FRoundCientifico(
            4, pItemTroca.Quantidade * linha.Percentual / 100);
        const double precoEntrada = quantidade != 0 ? pItemTroca.Valor / quantidade : 0;
        resultado = TProceduresBD::get().Grava_MvGeral_Com_Id(
            pCodempresa, linha.Codprod, g_gradePadraoItemBaixarBO, u"C"_s, pCodcliente, u"09"_s,
            pIdtroca, pData.date(), pItemTroca.Iditemtroca, quantidade, 0, pItemTroca.Valor,
            precoEntrada, QString(), pItemTroca.Unidade, u"N"_s, u"N"_s, pOpcao, &vConexao);
    }
    return resultado;
}

bool TItemBaixarBO::PossuiEstoque(const QString &pCodprod)
{
    const std::optional<TCompprod> estoque = TCompprodDaoImpl(vConexao).FRetorna(
        pCodprod, filialDaSessaoItemBaixarBO(), g_gradePadraoItemBaixarBO);
    return estoque
           && std::abs(estoque->Estoque - estoque->Quantbloqueada) > g_toleranciaItemBaixarBO;
}

std::optional<TCompprod> TItemBaixarBO::RetornaCompprodProdutoBase(const QString &pCodprod)
{
    const TColItemBaixar subdivisao = RetornaSubdivisao(pCodprod);
    if (subdivisao.isEmpty())
        return std::nullopt;
    const QString filial = filialDaSessaoItemBaixarBO();
    const TCompprodDaoImpl dao(vConexao);
    // Per quantity: the value and share of the scarcest derived product.
    struct TEscolha
    {
        double razao = 0;
        double valor = 0;
        double percentual = 0;
    } estoque, bloqueada;
    const auto escolhe = [](TEscolha &pEscolha, bool pPrimeira, double pValor, double pPercentual) {
        // A row without a share cannot carry any of the base's quantity.
        if (pValor <= 0 || pPercentual <= 0)
            return;
        const double razao = pValor / pPercentual;
        if (pPrimeira || razao < pEscolha.razao - g_toleranciaItemBaixarBO)
            pEscolha = {razao, pValor, pPercentual};
    };
    for (qsizetype i = 0; i < subdivisao.size(); ++i) {
        const TItemBaixar &linha = subdivisao.at(i);
        const std::optional<TCompprod> derivado =
            dao.FRetorna(linha.Codprod, filial, g_gradePadraoItemBaixarBO);
        escolhe(estoque, i == 0, derivado ? derivado->Estoque : 0, linha.Percentual);
        escolhe(bloqueada, i == 0, derivado ? derivado->Quantbloqueada : 0, linha.Percentual);
    }
    const auto naBase = [](const TEscolha &pEscolha) {
        return pEscolha.percentual > 0 ? pEscolha.valor * 100 / pEscolha.percentual : 0.0;
    };
    TCompprod base;
    base.Codprod = pCodprod;
    base.Codempresa = filial;
    base.Codgrade = g_gradePadraoItemBaixarBO;
    base.DescricaoGrade = u"GRADE PADRÃO"_s;
    base.Estoque = naBase(estoque);
    base.Quantbloqueada = naBase(bloqueada);
    return base;
}

double TItemBaixarBO::RetornaEstoqueDisponivelProdutoBase(const QString &pCodprod)
{
    const std::optional<TCompprod> base = RetornaCompprodProdutoBase(pCodprod);
    return base ? base->Estoque - base->Quantbloqueada : 0;
}

std::shared_ptr<TEstoqueGrade> TItemBaixarBO::RetornaEstoqueProdutoBase(const QString &pCodprod)
{
    const std::optional<TCompprod> base = RetornaCompprodProdutoBase(pCodprod);
    if (!base)
        return nullptr;
    TColCompprod grades;
    grades.append(*base);
    return std::make_shared<TEstoqueGrade>(grades);
}

bool TItemBaixarBO::ValidaEstoque(const QString &pCodprod, double pQuantidade)
{
    const std::optional<TCompprod> base = RetornaCompprodProdutoBase(pCodprod);
    if (!base)
        return false;
    return pQuantidade - (base->Estoque - base->Quantbloqueada) <= g_toleranciaItemBaixarBO;
}

std::optional<TPedidoi>
TItemBaixarBO::RetornaItemReservado(const QString &pCodempresa, const QString &pTipopedido,
                                    const QString &pCodpedido, const QString &pCodprod,
                                    const QString &pCodgrade, int pSequencia, int pId_item)
{
    std::optional<TPedidoi> item = TPedidoiDaoImpl(vConexao).FRetorna(
        pCodempresa, pTipopedido, pCodpedido, pCodprod, pCodgrade, pSequencia, pId_item);
    if (item)
        return item;
    const std::shared_ptr<TPedidoc> pedido =
        TPedidocDaoImpl(vConexao).FRetorna(pCodempresa, pTipopedido, pCodpedido, true);
    if (!pedido || !pedido->Itens)
        return std::nullopt;
    for (const TPedidoi &candidato : *pedido->Itens)
        if (candidato.Produto && VerificaProdutoBase(pCodprod, candidato.Produto->Codprod))
            return candidato;
    return std::nullopt;
}

bool TItemBaixarBO::MovimentouProduto(const QString &pCodprod)
{
    return TPedidoiDaoImpl(vConexao).MovimentouProduto(pCodprod);
}

bool TItemBaixarBO::ExisteProdBaixar(const TItem *pItem)
{
    return pItem && pItem->Produto && !pItem->Produto->Codprodbaixa.trimmed().isEmpty();
}

bool TItemBaixarBO::ExisteProdBaixar(const QString &pCodProd)
{
    const std::optional<TProduto> produto = TProdutoBO(vConexao).RetornaProduto(pCodProd, false);
    return produto && !produto->Codprodbaixa.trimmed().isEmpty();
}

bool TItemBaixarBO::AtualizaPrecoCusto(const QString &pCodprod)
{
    const QString filial = filialDaSessaoItemBaixarBO();
    const TPrecoCustoBO custos(vConexao);
    const auto custoAtual = [&](const QString &pCodigo) {
        return custos.RetornaPrecoCustoAtual(pCodigo, g_gradePadraoItemBaixarBO, filial);
    };
    if (ExisteSubdivisao(pCodprod)) {
        const TColItemBaixar subdivisao = RetornaSubdivisao(pCodprod);
        const QList<double> partes = CustosDaSubdivisao(custoAtual(pCodprod), subdivisao);
        for (qsizetype i = 0; i < subdivisao.size(); ++i)
            custos.GravaPrecoCusto(filial, g_gradePadraoItemBaixarBO, subdivisao.at(i).Codprod,
                                   partes.at(i));
        return true;
    }
    for (const TItemBaixar &onde : RetornaSubdivisoesDoProduto(pCodprod)) {
        double custoBase = 0;
        for (const TItemBaixar &linha : RetornaSubdivisao(onde.Codprodbase))
            custoBase += UClassFuncoes::TFuncoes::FRoundCientifico(
                4, custoAtual(linha.Codprod) * linha.Fatorconversao / 100);
        custos.GravaPrecoCusto(filial, g_gradePadraoItemBaixarBO, onde.Codprodbase, custoBase);
    }
    return true;
}

bool TItemBaixarBO::AtualizaPrecoCustoBase(const QString &pCodprod)
{
    if (!ExisteSubdivisao(pCodprod))
        return true;
    const QString filial = filialDaSessaoItemBaixarBO();
    const TPrecoCustoBO custos(vConexao);
    double soma = 0;
    for (const TItemBaixar &linha : RetornaSubdivisao(pCodprod))
        soma += custos.RetornaPrecoCustoAtual(linha.Codprod, g_gradePadraoItemBaixarBO, filial);
    custos.GravaPrecoCusto(filial, g_gradePadraoItemBaixarBO, pCodprod, soma);
    return true;
}

namespace {

// Costs kept for the whole company leave the branch out.
QString filialDoCustoItemBaixarBO()
{
    return TParametrosBO::get().ParaFat().Precocustoint == u"S"_s ? QString()
                                                                  : filialDaSessaoItemBaixarBO();
}

} // namespace

bool TItemBaixarBO::AtualizaPrecoCustoCadProd(const QString &pCodprod, double pPrecoCusto)
{
    if (pCodprod.trimmed().isEmpty())
        return false;
    return comMotivoDeErro(
        u"Houve um erro ao alterar o preço de custo dos itens que baixam nesse produto."_s, [&] {
            return TCompprodDaoImpl(vConexao).AtualizaPrecoCustoComItemABaixar(
                pCodprod, filialDoCustoItemBaixarBO(), pPrecoCusto, true);
        });
}

bool TItemBaixarBO::AtualizaListadePrecosDeCusto(const QString &pCodProdBase, bool pEntradaProdutos)
{
    if (pCodProdBase.trimmed().isEmpty())
        return false;
    return comMotivoDeErro(u"Houve um erro ao alterar o preço de custo da lista de itens que tem "
                           "por base esse produto."_s,
                           [&] {
                               return TCompprodDaoImpl(vConexao).AtualizaListadePrecosDeCusto(
                                   pCodProdBase, filialDoCustoItemBaixarBO(), pEntradaProdutos);
                           });
}
