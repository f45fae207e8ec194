#include "invoicing/model/UNfentriDao.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ColunasDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasNfentri = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMERONF"_s, u"Numeronf"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"ID_ITEM"_s, u"Id_Item"_s, TTipoColuna::Inteiro},
    {u"PRECONF"_s, u"Preconf"_s, TTipoColuna::Real},
    {u"DESCVLR"_s, u"Descvlr"_s, TTipoColuna::Real},
    {u"UNIDADEENT"_s, u"Unidadeent"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"CODTRIBUT"_s, u"Codtribut"_s},
    {u"CODCSOSN"_s, u"CodCSOSN"_s},
    {u"ALIQICM"_s, u"Aliqicm"_s, TTipoColuna::Real},
    {u"BASEICM"_s, u"Baseicm"_s, TTipoColuna::Real},
    {u"CFOP"_s, u"Cfop"_s},
    {u"ALIQIPI"_s, u"Aliqipi"_s, TTipoColuna::Real},
    {u"VLRIPI"_s, u"VlrIPI"_s, TTipoColuna::Real},
    {u"CSTIPI"_s, u"CSTIPI"_s},
    {u"BASEIPI"_s, u"BaseIPI"_s, TTipoColuna::Real},
    {u"ALIQPIS"_s, u"Aliqpis"_s, TTipoColuna::Real},
    {u"VLRPIS"_s, u"Vlrpis"_s, TTipoColuna::Real},
    {u"CSTPIS"_s, u"Cstpis"_s},
    {u"VLRBASEPIS"_s, u"Vlrbasepis"_s, TTipoColuna::Real},
    {u"ALIQCOFINS"_s, u"Aliqcofins"_s, TTipoColuna::Real},
    {u"VLRCOFINS"_s, u"Vlrcofins"_s, TTipoColuna::Real},
    {u"CSTCOFINS"_s, u"Cstcofins"_s},
    {u"VLRBASECOFINS"_s, u"Vlrbasecofins"_s, TTipoColuna::Real},
    {u"ALIQINTERNAST"_s, u"Aliqinternast"_s, TTipoColuna::Real},
    {u"BASESTVALOR"_s, u"Basestvalor"_s, TTipoColuna::Real},
    {u"LUCROSUBSTRIB"_s, u"Lucrosubstrib"_s, TTipoColuna::Real},
};

} // namespace

std::optional<TNfentri> TNfentriDao::FRetorna(const QString &pCodempresa,
                                              const QString &pNumeronf,
                                              const QString &pCodfornec, const QString &pCodprod,
                                              const QString &pCodgrade, int pId_Item,
                                              bool pCarregaProduto) const
{
    const std::optional<QList<TNfentri>> linhas = ColunasDao::LeColecao<QList<TNfentri>>(
        vConexao,
        u"SELECT * FROM NFENTRI WHERE CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMERONF AND "
        "CODFORNEC = :CODFORNEC AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND "
        "ID_ITEM = :ID_ITEM"_s,
        g_colunasNfentri, [&](TQueryBdeDbExpress &q) {
            TCondicao()
                .Valor(u"CODEMPRESA"_s, pCodempresa)
                .Valor(u"NUMERONF"_s, pNumeronf)
                .Valor(u"CODFORNEC"_s, pCodfornec)
                .Valor(u"CODPROD"_s, pCodprod)
                .Valor(u"CODGRADE"_s, pCodgrade)
                .Valor(u"ID_ITEM"_s, pId_Item)
                .Aplica(q);
        });
    if (!linhas)
        return std::nullopt;
    TNfentri item = linhas->first();
    if (pCarregaProduto) {
        const std::optional<TProduto> produto =
            TProdutoDaoImpl(vConexao).FRetorna(item.Codprod.trimmed(), QString(), false, true);
        if (produto)
            item.Produto = std::make_shared<TProduto>(*produto);
    }
    return item;
}
