#include "sales/EstoqueBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UContserDaoImpl.h"
#include "catalog/products/UEstoqueGrade.h"
#include "catalog/products/UEstoqueLote.h"
#include "catalog/products/UEstoqueSerie.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "stock/lots/ULotesDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

template <class TAcao> auto comFalhaEstoqueBO(const QString &pTexto, TAcao pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pTexto + u"\r\n"_s + mensagemDe(e), e);
    }
}

} // namespace

TEstoqueBO &TEstoqueBO::getInstancia()
{
    static TEstoqueBO bo(TConexao::getInstance().getConn());
    return bo;
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueLote(const TProduto &pProduto,
                                                     const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque de lotes."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColLotes> lotes = TLotesDaoImpl(vConexao).FRetornaColecao(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND "
                          "(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) > 0"_s)
                    .Valor(u"CODPROD"_s, pProduto.Codprod)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa));
            if (!lotes)
                return nullptr;
            return std::make_shared<TEstoqueLote>(std::move(*lotes));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueSerie(const TProduto &pProduto,
                                                      const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque da série."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColContser> series = TContserDaoImpl(vConexao).FRetornaColecao(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < '50' "
                          "AND MOVATUAL = 'S'"_s)
                    .Valor(u"CODPROD"_s, pProduto.Codprod)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa));
            if (!series)
                return nullptr;
            return std::make_shared<TEstoqueSerie>(std::move(*series));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueGrade(const TProduto &pProduto,
                                                      const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque de grades."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColCompprod> grades =
                TCompprodDaoImpl(vConexao).FRetornaColecao(pProduto.Codprod, pCodEmpresa);
            if (!grades)
                return nullptr;
            const TProdutoBO produtos(vConexao);
            for (TCompprod &grade : *grades)
                grade.DescricaoGrade =
                    produtos.RetornaDescricaoGrade(pProduto.TipoEstoque, grade.Codgrade);
            return std::make_shared<TEstoqueGrade>(std::move(*grades));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoque(const TProduto &pProduto,
                                                 const QString &pCodEmpresa) const
{
    switch (pProduto.TipoEstoque) {
    case tpLote:
        return getEstoqueLote(pProduto, pCodEmpresa);
    case tpSerie:
        return getEstoqueSerie(pProduto, pCodEmpresa);
    default:
        return getEstoqueGrade(pProduto, pCodEmpresa);
    }
}
