#include "finance/stations/USaldostDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasSaldost = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"DATASALDO"_s, u"Datasaldo"_s, TTipoColuna::Data},
    {u"DATASDINICIAL"_s, u"Datasdinicial"_s, TTipoColuna::Data},
    {u"SALDO"_s, u"Saldo"_s, TTipoColuna::Real},
    {u"SALDOINICIAL"_s, u"Saldoinicial"_s},
};

TCondicao porChaveSaldost(const QString &pCodempresa, const QDateTime &pDatasaldo)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND DATASALDO = :DATASALDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"DATASALDO"_s, pDatasaldo.date());
}

} // namespace

TSaldostDao::TSaldostDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"SALDOST"_s, g_colunasSaldost, {u"CODEMPRESA"_s, u"DATASALDO"_s},
                   u"TSaldostDao"_s)
{}

std::optional<TColSaldost> TSaldostDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TSaldost> TSaldostDao::FRetorna(const QString &pCodempresa,
                                              const QDateTime &pDatasaldo) const
{
    return primeiro(porChaveSaldost(pCodempresa, pDatasaldo));
}

std::optional<TSaldost> TSaldostDao::FRetorna(const QString &pCodempresa) const
{
    return primeiro(TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodempresa));
}

bool TSaldostDao::FInsere(const TSaldost &pSaldost) const
{
    insere(pSaldost);
    return true;
}

bool TSaldostDao::FInsereColecao(const TColSaldost &pSaldost) const
{
    return ParaCadaElemento(pSaldost, [this](const TSaldost &s) { return FInsere(s); });
}

bool TSaldostDao::FUpdate(const TSaldost &pSaldost) const
{
    atualiza(pSaldost);
    return true;
}

bool TSaldostDao::FUpdateColecao(const TColSaldost &pSaldost) const
{
    return ParaCadaElemento(pSaldost, [this](const TSaldost &s) { return FUpdate(s); });
}

bool TSaldostDao::FDeleta(const QString &pCodempresa, const QDateTime &pDatasaldo) const
{
    deleta(porChaveSaldost(pCodempresa, pDatasaldo));
    return true;
}
