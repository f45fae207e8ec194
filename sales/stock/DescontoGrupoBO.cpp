#include "sales/stock/DescontoGrupoBO.h"

#include "catalog/products/UGruprodDao.h"
#include "catalog/products/UProduto.h"
#include "core/data/Util.Conexao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "parameters/company/UParametrosBO.h"
#include "sales/UVenda.h"
#include "sales/UVendaNF.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Two places, an exact half going to the even neighbour.
double arredondaDescontoGrupo(double pValor)
{
    return double(std::nearbyint(static_cast<long double>(pValor) * 100.0L) / 100.0L);
}

} // namespace

TGrupoProdutoBO &TGrupoProdutoBO::getInstancia()
{
    static TGrupoProdutoBO bo(TConexao::getInstance().getConn());
    return bo;
}

bool TGrupoProdutoBO::verificacaoLigada() const
{
    return TParametrosBO::getInstancia().ParaFat().UltrapassarDescontoMaximoGrupo != 0;
}

double TGrupoProdutoBO::retornaDescontoMaximo(const QString &pCodGrupo) const
{
    if (!verificacaoLigada())
        return 0;
    const std::optional<TGruprod> grupo = retornaGrupo(pCodGrupo);
    return grupo ? grupo->DescontoMaximo : 0;
}

double TGrupoProdutoBO::retornaDescontoMaximo(const TProdutoSimplificado &pProduto) const
{
    if (!verificacaoLigada())
        return 0;
    const std::optional<TGruprod> grupo = retornaGrupo(pProduto);
    return grupo ? grupo->DescontoMaximo : 0;
}

std::optional<TGruprod> TGrupoProdutoBO::retornaGrupo(const QString &pCodGrupo) const
{
    return TGruprodDao(vConexao).FRetorna(UClassFuncoes::TFuncoes::StrZero(pCodGrupo, 3));
}

std::optional<TGruprod> TGrupoProdutoBO::retornaGrupo(const TProdutoSimplificado &pProduto) const
{
    return TGruprodDao(vConexao).RetornaGrupoComCodigoProduto(
        UClassFuncoes::TFuncoes::StrZero(pProduto.CodProd, 6));
}

TDescontoGrupoBO &TDescontoGrupoBO::getInstancia()
{
    static TDescontoGrupoBO bo(TConexao::getInstance().getConn());
    return bo;
}

double TDescontoGrupoBO::retornaDescontoMax(const QString &pCodProd) const
{
    TProdutoSimplificado produto;
    produto.CodProd = UClassFuncoes::TFuncoes::StrZero(pCodProd, 6);
    const double maximo = TGrupoProdutoBO(vConexao).retornaDescontoMaximo(produto);
    return maximo == 0 ? 100 : maximo;
}

double TDescontoGrupoBO::descontoPermitido(const TProdutoSimplificado &pProduto) const
{
    return TGrupoProdutoBO(vConexao).retornaDescontoMaximo(pProduto) * pProduto.PrecoVenda
           * pProduto.Quantidade / 100;
}

bool TDescontoGrupoBO::VerificaDesconto(const TProdutoSimplificado &pProduto,
                                        double pPrecoLiquido) const
{
    if (pProduto.PrecoVenda == 0)
        return true;
    const double percentual = (pProduto.PrecoVenda - pPrecoLiquido) * 100 / pProduto.PrecoVenda;
    const double maximo = TGrupoProdutoBO(vConexao).retornaDescontoMaximo(pProduto);
    return percentual <= 0 || maximo <= 0 || percentual <= maximo;
}

bool TDescontoGrupoBO::VerificaDesconto(const TProdutoSimplificado &pProduto) const
{
    if (pProduto.PrecoVenda == 0)
        return true;
    const double percentual = pProduto.Desconto * 100 / pProduto.PrecoVenda;
    const double maximo = TGrupoProdutoBO(vConexao).retornaDescontoMaximo(pProduto);
    return percentual <= 0 || maximo <= 0 || percentual <= maximo;
}

void TDescontoGrupoBO::RateiaDescontoCabecalho(TColProdutoSimplificado &pProdutos,
                                               double pDescontoCabecalho)
{
    const double desconto = pDescontoCabecalho < 0.001 ? 0 : pDescontoCabecalho;
    const double totalVenda = pProdutos.retornaTotalVenda();
    if (desconto == 0 || totalVenda == 0 || pProdutos.isEmpty())
        return;
    const double percentual = UClassFuncoes::TFuncoes::fTrunc(2, desconto / totalVenda * 100);
    double rateado = 0;
    qsizetype maior = 0;
    for (qsizetype i = 0; i < pProdutos.size(); ++i) {
        TProdutoSimplificado &produto = pProdutos[i];
        const double parte = produto.Quantidade * produto.PrecoVenda * percentual / 100;
        produto.Desconto += parte;
        rateado += parte;
        if (produto.Desconto > pProdutos[maior].Desconto)
            maior = i;
    }
    if (desconto - rateado != 0)
        pProdutos[maior].Desconto += desconto - rateado;
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDesconto(const TColItens &pItens, double pDescontoCabecalho) const
{
    if (pItens.QtdDeItens() == 0)
        return std::nullopt;
    TColProdutoSimplificado produtos;
    for (const std::shared_ptr<TItem> &item : pItens.Lista()) {
        TProdutoSimplificado produto(*item);
        produto.Desconto = item->Quantidade * item->Desconto;
        produtos.PAdiciona(produto);
    }
    RateiaDescontoCabecalho(produtos, pDescontoCabecalho);
    TColProdutoSimplificado acima;
    for (const TProdutoSimplificado &produto : produtos) {
        const double permitido = descontoPermitido(produto);
        if (permitido != 0
            && arredondaDescontoGrupo(produto.Desconto) > arredondaDescontoGrupo(permitido))
            acima.PAdiciona(produto);
    }
    if (acima.isEmpty())
        return std::nullopt;
    return acima;
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDesconto(const TColItens &pItens) const
{
    if (pItens.TotalBruto() == pItens.TotalLiquido())
        return std::nullopt;
    TColProdutoSimplificado acima;
    for (const std::shared_ptr<TItem> &item : pItens.Lista()) {
        TProdutoSimplificado produto(*item);
        produto.Desconto = std::max(0.0, item->Desconto - item->Acrescimo);
        const double permitido = descontoPermitido(produto);
        if (permitido != 0 && permitido < produto.Desconto)
            acima.PAdiciona(produto);
    }
    if (acima.isEmpty())
        return std::nullopt;
    return acima;
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDesconto(TColProdutoSimplificado &pProdutos,
                                   double pDescontoCabecalho) const
{
    if (pProdutos.isEmpty())
        return std::nullopt;
    RateiaDescontoCabecalho(pProdutos, pDescontoCabecalho);
    TColProdutoSimplificado acima;
    for (const TProdutoSimplificado &produto : pProdutos) {
        if (produto.Grade == u"S"_s)
            continue;
        const double permitido = descontoPermitido(produto);
        if (permitido != 0 && permitido < produto.Desconto) {
            TProdutoSimplificado copia = produto;
            if (copia.Grade == u"P"_s)
                copia.Grade = TProdutoSimplificado::GradeExibida(QString());
            acima.PAdiciona(copia);
        }
    }
    if (acima.isEmpty())
        return std::nullopt;
    return acima;
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDescontoPDV(TColProdutoSimplificado &pProdutos,
                                      double pDescontoCabecalho) const
{
    return VerificaDesconto(pProdutos, pDescontoCabecalho);
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDesconto(const TColProdutoSimplificado &pProdutos) const
{
    if (pProdutos.isEmpty() || pProdutos.retornaTotalDesconto() == 0)
        return std::nullopt;
    TColProdutoSimplificado acima;
    for (const TProdutoSimplificado &produto : pProdutos) {
        const double permitido = descontoPermitido(produto);
        if (permitido != 0 && permitido < produto.Desconto)
            acima.PAdiciona(produto);
    }
    if (acima.isEmpty())
        return std::nullopt;
    return acima;
}

std::optional<TColProdutoSimplificado>
TDescontoGrupoBO::VerificaDesconto(const TColVendaNF &pVendas) const
{
    TColProdutoSimplificado produtos;
    for (qsizetype i = 0; i < pVendas.Count(); ++i) {
        const std::shared_ptr<TColItens> &itens = pVendas.Retorna(i)->Itens();
        if (!itens)
            continue;
        for (const std::shared_ptr<TItem> &item : itens->Lista())
            produtos.PAdiciona(TProdutoSimplificado(*item));
    }
    const double descontoCabecalho =
        produtos.retornaTotalVenda() - pVendas.TotalGeral(TTipoNF::nfeConjugada);
    if (descontoCabecalho <= 0)
        return std::nullopt;
    RateiaDescontoCabecalho(produtos, descontoCabecalho);
    TColProdutoSimplificado acima;
    for (const TProdutoSimplificado &produto : produtos) {
        const double permitido = descontoPermitido(produto);
        if (permitido != 0 && permitido < produto.Desconto)
            acima.PAdiciona(produto);
    }
    if (acima.isEmpty())
        return std::nullopt;
    return acima;
}
