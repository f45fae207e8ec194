#include "purchasing/model/UMvconsignacaoloteDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasMvconsignacaolote = {
    {u"IDMVCONSIGNACAOLOTE"_s, u"Idmvconsignacaolote"_s, TTipoColuna::Inteiro},
    {u"IDMVCONSIGNACAO"_s, u"Idmvconsignacao"_s, TTipoColuna::Inteiro},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
};

TCondicao porIdMvconsignacaolote(int pId)
{
    return TCondicao(u"IDMVCONSIGNACAOLOTE = :IDMVCONSIGNACAOLOTE"_s)
        .Valor(u"IDMVCONSIGNACAOLOTE"_s, pId);
}

} // namespace

TMvconsignacaoloteDao::TMvconsignacaoloteDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"MVCONSIGNACAOLOTE"_s, g_colunasMvconsignacaolote,
                   {u"IDMVCONSIGNACAOLOTE"_s}, u"TMvconsignacaoloteDao"_s)
{}

std::optional<TColMvconsignacaolote> TMvconsignacaoloteDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TMvconsignacaolote> TMvconsignacaoloteDao::FRetorna(int pIdmvconsignacaolote) const
{
    return primeiro(porIdMvconsignacaolote(pIdmvconsignacaolote));
}

TColMvconsignacaolote TMvconsignacaoloteDao::RetornaMvConsigLote(int pIdMvConsig) const
{
    TColMvconsignacaolote lotes;
    ColunasDao::percorre(
        vConexao,
        u"SELECT IDMVCONSIGNACAOLOTE FROM MVCONSIGNACAOLOTE WHERE IDMVCONSIGNACAO = "
        ":IDMVCONSIGNACAO ORDER BY IDMVCONSIGNACAOLOTE"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"IDMVCONSIGNACAO"_s).AsInteger(pIdMvConsig); },
        [&](const TQueryBdeDbExpress &q) {
            TMvconsignacaolote lote;
            lote.Idmvconsignacaolote = q.Fields(0).AsInteger();
            lotes.PAdiciona(lote);
        });
    return lotes;
}

double TMvconsignacaoloteDao::RetornaQuantidadeDisponivel(int pIdConsignacao,
                                                          const QString &pCodLote) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN L.QUANTIDADE\n"
            "ELSE -L.QUANTIDADE END), 0) FROM MVCONSIGNACAOLOTE L\n"
            "JOIN MVCONSIGNACAO M ON M.IDMVCONSIGNACAO = L.IDMVCONSIGNACAO\n"
            "WHERE M.IDCONSIGNACAO = :IDCONSIGNACAO AND L.CODLOTE = :CODLOTE"_s);
    qry.ParamByName(u"IDCONSIGNACAO"_s).AsInteger(pIdConsignacao);
    qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
    qry.Open();
    return qry.Fields(0).AsFloat();
}

bool TMvconsignacaoloteDao::FInsere(const TMvconsignacaolote &pMvconsignacaolote) const
{
    insere(pMvconsignacaolote);
    return true;
}

bool TMvconsignacaoloteDao::FUpdate(const TMvconsignacaolote &pMvconsignacaolote) const
{
    return atualiza(pMvconsignacaolote);
}

bool TMvconsignacaoloteDao::FDeleta(int pIdmvconsignacaolote) const
{
    deleta(porIdMvconsignacaolote(pIdmvconsignacaolote));
    return true;
}

bool TMvconsignacaoloteDao::FInsereColecao(const TColMvconsignacaolote &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMvconsignacaolote &m) { return FInsere(m); });
}

bool TMvconsignacaoloteDao::FUpdateColecao(const TColMvconsignacaolote &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMvconsignacaolote &m) { return FUpdate(m); });
}

int TMvconsignacaoloteDao::RetornaProximoIdMvConsignacaoLote() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(GEN_IDMVCONSIGNACAOLOTE, 1) FROM RDB$DATABASE"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}
