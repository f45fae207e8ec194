#include "sales/PrecoBO.h"

#include "catalog/products/IEstoque.h"
#include "catalog/products/UCompprod.h"
#include "catalog/products/UProdgradeDaoImpl.h"
#include "catalog/products/UProdunidDao.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/USessao.h"
#include "platform/Relogio.h"
#include "sales/model/ItemBO.h"
#include "sales/model/UTipovendaDao.h"

#include <QLocale>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

double precoDaListaPrecoBO(const TVariosPrecos &pPrecos, int pNumero)
{
    return pNumero >= 0 && pNumero < 4 ? pPrecos[std::size_t(pNumero)] : 0;
}

} // namespace

bool TPrecoPromEsp::Vigente() const
{
    const QDate hoje = Relogio::hoje();
    return DataIni.isValid() && DataFim.isValid() && DataIni <= hoje && hoje <= DataFim;
}

TPrecoBO &TPrecoBO::getInstancia(const QString &pCodEmp, TTipoDePedido pTipoDoc)
{
    static std::map<std::pair<QString, int>, std::unique_ptr<TPrecoBO>> instancias;
    std::unique_ptr<TPrecoBO> &bo = instancias[{pCodEmp, int(pTipoDoc)}];
    if (!bo)
        bo = std::make_unique<TPrecoBO>(TConexao::getInstance().getConn(), pCodEmp, pTipoDoc);
    return *bo;
}

const QString &TPrecoBO::precoPorFilial() const
{
    if (!m_precoPorFilial) {
        QString valor;
        funcoes::RetornaValorCampo(u"PARAFAT"_s, u"PRECOPORFILIAL"_s, MConexao, TCondicao(), valor);
        m_precoPorFilial = valor;
    }
    return *m_precoPorFilial;
}

std::optional<TPreco> TPrecoBO::RetornaPrecosDoProduto(const QString &pCodProd,
                                                       const QString &pCodGrade,
                                                       bool pForcaBuscaCod) const
{
    return comMotivoDeErro(
        u"Houve um erro ao consultar o preço do produto \""_s + pCodProd + u"\"."_s,
        [&]() -> std::optional<TPreco> {
            const std::optional<TProduto> produto =
                TItemBO(MConexao, MCodEmp).getProduto(pCodProd, MCodEmp, pForcaBuscaCod, true);
            if (!produto)
                return std::nullopt;
            TPreco preco;
            if (const std::optional<TProdgrade> grade =
                    TProdgradeDaoImpl(MConexao).FRetorna(produto->Codprod, pCodGrade))
                preco.PrecoPorGrade = grade->Precograde;

            if (produto->Estoque && produto->Estoque->RetornaTotalItens() > 0
                && produto->TipoEstoque > tpSerie) {
                const IEstoque &estoque = *produto->Estoque;
                int linha = 0;
                if (produto->Grade > 0) {
                    linha = -1;
                    for (int i = 0; i < estoque.RetornaTotalItens() && linha < 0; ++i) {
                        if (estoque.RetornaCodigo(i) == pCodGrade)
                            linha = i;
                    }
                }
                if (linha >= 0) {
                    const TCompprod compprod = estoque.RetornaItem(linha).value<TCompprod>();
                    preco.PrecoCusto = compprod.Precocusto;
                    preco.PrecoMedio = compprod.Precomedio;
                }
            }

            if (precoPorFilial().trimmed() != u"S"_s) {
                preco.PrecoProduto = {produto->Preco, produto->Preco2, produto->Preco3,
                                      produto->Preco4};
                preco.PrecoPromocional = {produto->Precopromo, produto->Datainipromo,
                                          produto->Datafimpromo};
            } else if (!produto->PrecoFilial.Codprod.isEmpty()) {
                const TPrecofilial &filial = produto->PrecoFilial;
                preco.PrecoProduto = {filial.Preco, filial.Preco2, filial.Preco3, filial.Preco4};
                preco.PrecoPromocional = {filial.Precopromo, filial.Datainipromo,
                                          filial.Datafimpromo};
            }
            return preco;
        });
}

double TPrecoBO::RetornaPrecoPraticado(int pNumPreco, const QString &pCodProd,
                                       const QString &pCodGrade, bool pForcaBuscaCod,
                                       bool pUsaPrecoGrade) const
{
    return comMotivoDeErro(u"Houve um erro ao consultar o preço atual do produto."_s, [&] {
        const std::optional<TPreco> preco =
            RetornaPrecosDoProduto(pCodProd, pCodGrade, pForcaBuscaCod);
        if (!preco)
            return 0.0;
        if (pUsaPrecoGrade && preco->PrecoPorGrade > 0)
            return preco->PrecoPorGrade;
        if (preco->PrecoPromocional.Vigente())
            return preco->PrecoPromocional.Preco;
        return precoDaListaPrecoBO(preco->PrecoProduto, pNumPreco);
    });
}

double TPrecoBO::RetornaPrecoPorTipoDeVenda(int &pPrecoUtilizado, const QString &pCodTipoVenda,
                                            const QString &pCodProd, const QString &pCodGrade,
                                            bool pForcaBuscaCod, bool pUsaPrecoGrade) const
{
    return comMotivoDeErro(
        u"Houve um problema ao retornar o preço do produto de acordo com o tipo de venda "
        "utilizado."_s,
        [&] {
            const std::optional<TTipovenda> tipo =
                TTipovendaDao(MConexao).FRetorna(pCodTipoVenda, false);
            if (!tipo)
                return 0.0;
            const std::optional<TPreco> preco =
                RetornaPrecosDoProduto(pCodProd, pCodGrade, pForcaBuscaCod);
            if (!preco)
                return 0.0;
            pPrecoUtilizado = tipo->Usarpreco;
            double valor = 0;
            if (pUsaPrecoGrade && preco->PrecoPorGrade > 0) {
                valor = preco->PrecoPorGrade;
            } else {
                switch (tipo->Usarpreco) {
                case 1:
                case 4: // shown as "Nenhum": list price 1
                    valor = preco->PrecoProduto[0];
                    break;
                case 2:
                    valor = preco->PrecoProduto[1];
                    break;
                case 3:
                    valor = preco->PrecoProduto[2];
                    break;
                case 5:
                    valor = preco->PrecoProduto[3];
                    break;
                case 6:
                    valor = preco->PrecoCusto;
                    break;
                case 7:
                    valor = preco->PrecoMedio;
                    break;
                case 8: // cost plus the last positive profit percentage
                    for (const double lucro : {tipo->Perc_lucro_p1, tipo->Perc_lucro_p2,
                                               tipo->Perc_lucro_p3, tipo->Perc_lucro_p4}) {
                        if (lucro > 0)
                            valor = preco->PrecoCusto + preco->PrecoCusto * lucro / 100;
                    }
                    break;
                default:
                    break;
                }
            }
            if (MTipoDoc < tpPdv) {
                if (tipo->Descperc > 0)
                    valor -= valor * tipo->Descperc / 100;
                if (tipo->Acrescimoperc > 0)
                    valor += valor * tipo->Acrescimoperc / 100;
            }
            return valor;
        });
}

double TPrecoBO::DescAcresPorTipoDeVenda(double pPreco, const QString &pCodTipoVenda,
                                         const QString &pTipo) const
{
    return comMotivoDeErro(
        u"Houve um problema ao retornar o preço do produto de acordo com o tipo de venda "
        "utilizado.."_s,
        [&] {
            const std::optional<TTipovenda> tipo =
                TTipovendaDao(MConexao).FRetorna(pCodTipoVenda, false);
            if (!tipo)
                return 0.0;
            if (pTipo == u"D"_s && tipo->Descperc > 0)
                return pPreco * tipo->Descperc / 100;
            if (pTipo == u"A"_s && tipo->Acrescimoperc > 0 && MTipoDoc != tpNotaFiscal)
                return pPreco * tipo->Acrescimoperc / 100;
            return 0.0;
        });
}

double TPrecoBO::RetornaPrecoPorUnidade(int pNumPreco, const QString &pCodProd,
                                        const QString &pUnidade) const
{
    const std::optional<TProdunid> unidade = TProdunidDao(MConexao).FRetorna(
        pCodProd, pUnidade, TSessao::get().Filial().Codempresa, true);
    if (unidade) {
        const TVariosPrecos precos{unidade->Preco, unidade->Preco2, unidade->Preco3,
                                   unidade->Preco4};
        const double preco = precoDaListaPrecoBO(precos, pNumPreco);
        if (std::abs(preco) > 0.001)
            return preco;
    }
    return RetornaPrecoPraticado(pNumPreco, pCodProd, u"0000"_s, false, false);
}

double TPrecoBO::RetornaPrecoEspecial(const QString &pCodgrade, const QString &pCodcliente,
                                      QString &xDescPreco,
                                      const std::optional<TColPrecosespeciais> &pColPrazoespecial,
                                      const QString &pTipodevenda, const QString &pClassific)
{
    xDescPreco.clear();
    if (!pColPrazoespecial || pCodgrade.trimmed().isEmpty())
        return 0;
    const QString classe = u"CLCLI"_s + pClassific.trimmed();
    const QString tipoVenda = u"TVEN"_s + pTipodevenda.trimmed();
    for (const TPrecosespeciais &preco : *pColPrazoespecial) {
        if (preco.Codgrade != pCodgrade)
            continue;
        QString motivo;
        if (preco.Codcliente_status == pCodcliente)
            motivo = u"cliente"_s;
        else if (preco.Codcliente_status == u"ZZZZZZZZ"_s)
            motivo = u"período"_s;
        else if (preco.Codcliente_status == classe)
            motivo = u"classificação do cliente"_s;
        else if (preco.Codcliente_status == tipoVenda)
            motivo = u"tipo de venda"_s;
        else
            continue;
        xDescPreco = u"Preço especial por "_s + motivo + u", válido até: "_s
                     + QLocale(QLocale::Portuguese, QLocale::Brazil)
                           .toString(preco.Datafinal, u"dd/MM/yyyy"_s)
                     + u'.';
        return preco.Preco;
    }
    return 0;
}
