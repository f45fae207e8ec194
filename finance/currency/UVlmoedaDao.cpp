#include "finance/currency/UVlmoedaDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {
const TColunasDao g_colunasVlmoeda = {
    {u"CODMOEDA"_s, {}},
    {u"DATACOTACAO"_s, {}, TTipoColuna::Data},
    {u"VALORCOTACAO"_s, {}, TTipoColuna::Real},
};

TCondicao porChaveVlmoeda(const QString &pCodmoeda, const QDateTime &pData)
{
    return TCondicao(u"CODMOEDA = :CODMOEDA AND DATACOTACAO = :DATACOTACAO"_s)
        .Valor(u"CODMOEDA"_s, pCodmoeda)
        .Valor(u"DATACOTACAO"_s, pData.date());
}
} // namespace

TVlmoedaDao::TVlmoedaDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"VLMOEDA"_s, g_colunasVlmoeda, {u"CODMOEDA"_s, u"DATACOTACAO"_s},
                   u"TVlmoedaDao"_s)
{}

std::optional<TColVlmoeda> TVlmoedaDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TVlmoeda> TVlmoedaDao::FRetorna(const QString &pCodmoeda,
                                              const QDateTime &pDatacotacao) const
{
    return primeiro(porChaveVlmoeda(pCodmoeda, pDatacotacao));
}

std::optional<TVlmoeda> TVlmoedaDao::RetornaUltCotacao(const QString &pCodMoeda,
                                                       const QDateTime &pDataCotacao) const
{
    return primeiro(
        TCondicao(u"WHERE CODMOEDA = :CODMOEDA AND DATACOTACAO = (SELECT MAX(DATACOTACAO) "
                  "FROM VLMOEDA WHERE CODMOEDA = :CODMOEDA AND DATACOTACAO <= :DATA)"_s)
            .Valor(u"CODMOEDA"_s, pCodMoeda)
            .Valor(u"DATA"_s, pDataCotacao.date()));
}

bool TVlmoedaDao::FInsere(const TVlmoeda &pVlmoeda) const
{
    insere(pVlmoeda);
    return true;
}

bool TVlmoedaDao::FUpdate(const TVlmoeda &pVlmoeda) const
{
    atualiza(pVlmoeda);
    return true;
}

bool TVlmoedaDao::FDeleta(const QString &pCodmoeda, const QDateTime &pDatacotacao) const
{
    deleta(porChaveVlmoeda(pCodmoeda, pDatacotacao));
    return true;
}

bool TVlmoedaDao::FInsereColecao(const TColVlmoeda &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TVlmoeda &m) { return FInsere(m); });
}

bool TVlmoedaDao::FUpdateColecao(const TColVlmoeda &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TVlmoeda &m) { return FUpdate(m); });
}
