#include "purchasing/model/UConsignacaoloteDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConsignacaolote = {
    {u"IDCONSIGNACAOLOTE"_s, u"Idconsignacaolote"_s, TTipoColuna::Inteiro},
    {u"IDCONSIGNACAO"_s, u"Idconsignacao"_s, TTipoColuna::Inteiro},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
};

TCondicao porIdConsignacaolote(int pId)
{
    return TCondicao(u"IDCONSIGNACAOLOTE = :IDCONSIGNACAOLOTE"_s)
        .Valor(u"IDCONSIGNACAOLOTE"_s, pId);
}

} // namespace

TConsignacaoloteDao::TConsignacaoloteDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONSIGNACAOLOTE"_s, g_colunasConsignacaolote,
                   {u"IDCONSIGNACAOLOTE"_s}, u"TConsignacaoloteDao"_s)
{}

std::optional<TColConsignacaolote> TConsignacaoloteDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TConsignacaolote> TConsignacaoloteDao::FRetorna(int pIdconsignacaolote) const
{
    return primeiro(porIdConsignacaolote(pIdconsignacaolote));
}

std::optional<TColConsignacaolote>
TConsignacaoloteDao::RetornaConsignacaoLote(int pIdConsignacao) const
{
    return lista(
        TCondicao(u"IDCONSIGNACAO = :IDCONSIGNACAO"_s).Valor(u"IDCONSIGNACAO"_s, pIdConsignacao),
        u"IDCONSIGNACAOLOTE"_s);
}

bool TConsignacaoloteDao::FInsere(const TConsignacaolote &pConsignacaolote) const
{
    insere(pConsignacaolote);
    return true;
}

bool TConsignacaoloteDao::FUpdate(const TConsignacaolote &pConsignacaolote) const
{
    return atualiza(pConsignacaolote);
}

bool TConsignacaoloteDao::FDeleta(int pIdconsignacaolote) const
{
    deleta(porIdConsignacaolote(pIdconsignacaolote));
    return true;
}

bool TConsignacaoloteDao::FInsereColecao(const TColConsignacaolote &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConsignacaolote &c) { return FInsere(c); });
}

bool TConsignacaoloteDao::FUpdateColecao(const TColConsignacaolote &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConsignacaolote &c) { return FUpdate(c); });
}

int TConsignacaoloteDao::RetornaProximoIdConsignacaoLote() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(GEN_IDCONSIGNACAOLOTE, 1) FROM RDB$DATABASE"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}
