#include "invoicing/model/UNfsaidiressarcimentostDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TConstraintDao.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasNfsaidiressarcimentost = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro, true},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMNF"_s, u"Numnf"_s},
    {u"SERIE"_s, u"Serie"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"VALORICMSST"_s, u"Valoricmsst"_s, TTipoColuna::Real},
    {u"CODITEM"_s, u"Coditem"_s, TTipoColuna::Inteiro},
    {u"NUMNFENTRADA"_s, u"Numnfentrada"_s, TTipoColuna::Texto, true},
    {u"SERIENFENTRADA"_s, u"Serienfentrada"_s, TTipoColuna::Texto, true},
    {u"CODFORNECE"_s, u"Codfornece"_s, TTipoColuna::Texto, true},
    {u"CHAVEACESSONFENT"_s, u"Chaveacessonfent"_s, TTipoColuna::Texto, true},
    {u"DTEMISSAONFENT"_s, u"DtEmissaoNfent"_s, TTipoColuna::Data, true},
};

const QString g_classeNfsaidiressarcimentost = u"TNfsaidiressarcimentostDao"_s;
constexpr int g_tentativasNfsaidiressarcimentost = 10;

TCondicao notaNfsaidiressarcimentost(const QString &pCodempresa, const QString &pNumnf,
                                     const QString &pSerie)
{
    return TCondicao(u"Where Codempresa = :CODEMPRESA And Numnf = :NUMNF And Serie = :SERIE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMNF"_s, pNumnf)
        .Valor(u"SERIE"_s, pSerie);
}

} // namespace

TNfsaidiressarcimentostDao::TNfsaidiressarcimentostDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"NFSAIDIRESSARCIMENTOST"_s, g_colunasNfsaidiressarcimentost,
                   {u"ID"_s}, g_classeNfsaidiressarcimentost)
{}

std::optional<TColNfsaidiressarcimentost>
TNfsaidiressarcimentostDao::RetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"Select * From Nfsaidiressarcimentost"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.Fragmento();
    return ColunasDao::LeColecao<TColNfsaidiressarcimentost>(
        vConexao, sql, g_colunasNfsaidiressarcimentost,
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TColNfsaidiressarcimentost>
TNfsaidiressarcimentostDao::RetornaColecao(const QString &pCodemp, const QString &pNumnf,
                                           const QString &pSerie) const
{
    return RetornaColecao(notaNfsaidiressarcimentost(pCodemp, pNumnf, pSerie));
}

std::optional<TNfsaidiressarcimentost>
TNfsaidiressarcimentostDao::Retorna(const QString &pCodempresa, const QString &pNumnf,
                                    const QString &pSerie) const
{
    const auto linhas = RetornaColecao(notaNfsaidiressarcimentost(pCodempresa, pNumnf, pSerie));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TNfsaidiressarcimentostDao::Insere(TNfsaidiressarcimentost &pItem) const
{
    static const QString sql =
        ColunasDao::SqlInsert(u"NFSAIDIRESSARCIMENTOST"_s, g_colunasNfsaidiressarcimentost)
        + u" RETURNING ID"_s;
    // Where the table has no numbering trigger (a database made from the data dictionary), an
    // item without a number takes the highest plus one, and the next when another took it.
    const bool numera = pItem.Id == 0
                        && !TConstraintDao(vConexao).ExisteTrigger(u"NFSAIDIRESSARCIMENTOST_BI0"_s,
                                                                   u"NFSAIDIRESSARCIMENTOST"_s);
    for (int tentativa = 1;; ++tentativa) {
        try {
            TQueryBdeDbExpress qry(vConexao);
            TNfsaidiressarcimentost item = pItem;
            if (numera) {
                qry.SQL(u"SELECT COALESCE(MAX(ID), 0) + 1 FROM NFSAIDIRESSARCIMENTOST"_s);
                qry.Open();
                item.Id = qry.Fields(0).AsInteger();
                qry.Close();
            }
            qry.SQL(sql);
            ColunasDao::Liga(qry, TObjetoConst(item), g_colunasNfsaidiressarcimentost);
            qry.Open();
            pItem.Id = qry.Fields(0).AsInteger();
            return true;
        } catch (const EBancoDados &e) {
            if (!numera || !e.ViolacaoDeChave() || tentativa == g_tentativasNfsaidiressarcimentost)
                throw erroDao(TOperacaoDao::Insercao, g_classeNfsaidiressarcimentost, e);
        } catch (const std::exception &e) {
            throw erroDao(TOperacaoDao::Insercao, g_classeNfsaidiressarcimentost, e);
        }
    }
}

bool TNfsaidiressarcimentostDao::InsereColecao(TColNfsaidiressarcimentost &pLista) const
{
    for (TNfsaidiressarcimentost &item : pLista)
        if (!Insere(item))
            return false;
    return true;
}

bool TNfsaidiressarcimentostDao::Update(const TNfsaidiressarcimentost &pItem) const
{
    return atualiza(pItem);
}

bool TNfsaidiressarcimentostDao::UpdateColecao(const TColNfsaidiressarcimentost &pLista) const
{
    for (const TNfsaidiressarcimentost &item : pLista)
        if (!Update(item))
            return false;
    return true;
}

bool TNfsaidiressarcimentostDao::Deleta(const QString &pCodempresa, const QString &pNumnf,
                                        const QString &pSerie) const
{
    return deleta(notaNfsaidiressarcimentost(pCodempresa, pNumnf, pSerie));
}
