#include "tax/config/UCst_cfopDao.h"

#include "core/data/QueryBdeDbExpress.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCst_cfop = u"TCst_cfopDao"_s;

const TColunasDao g_colunasCst_cfop = {
    {u"CODTRIBUT"_s, u"Codtribut"_s},
    {u"CFOP"_s, u"Cfop"_s},
};

TCondicao porCodigoCst_cfop(const QString &pCodtribut)
{
    return TCondicao(u"CODTRIBUT = :CODTRIBUT"_s).Valor(u"CODTRIBUT"_s, pCodtribut);
}

TCondicao porParCst_cfop(const QString &pCodtribut, const QString &pCfop)
{
    return TCondicao(u"CODTRIBUT = :CODTRIBUT AND CFOP = :CFOP"_s)
        .Valor(u"CODTRIBUT"_s, pCodtribut)
        .Valor(u"CFOP"_s, pCfop);
}

} // namespace

TCst_cfopDao::TCst_cfopDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CST_CFOP"_s, g_colunasCst_cfop, {u"CODTRIBUT"_s, u"CFOP"_s},
                   g_classeCst_cfop)
{}

std::optional<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut,
                                                const QString &pCfop) const
{
    return primeiro(porParCst_cfop(pCodtribut, pCfop));
}

std::optional<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut) const
{
    return primeiro(porCodigoCst_cfop(pCodtribut));
}

bool TCst_cfopDao::FInsere(const TCst_cfop &pCst_cfop) const
{
    insere(pCst_cfop);
    return true;
}

bool TCst_cfopDao::FUpdate(const TCst_cfop &pCst_cfop) const
{
    ColunasDao::Executa(
        vConexao,
        u"UPDATE CST_CFOP SET CFOP = :CFOP WHERE CODTRIBUT = :CODTRIBUT AND CFOP = :CFOP"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pCst_cfop), g_colunasCst_cfop);
        },
        TOperacaoDao::Atualizacao, g_classeCst_cfop);
    return true;
}

bool TCst_cfopDao::FDeleta(const QString &pCodtribut, const QString &pCfop) const
{
    deleta(porParCst_cfop(pCodtribut, pCfop));
    return true;
}

bool TCst_cfopDao::FInsereColecao(const TColCst_cfop &pCst_cfop) const
{
    return ParaCadaElemento(pCst_cfop, [this](const TCst_cfop &c) { return FInsere(c); });
}

bool TCst_cfopDao::FUpdateColecao(const TColCst_cfop &pCst_cfop) const
{
    return ParaCadaElemento(pCst_cfop, [this](const TCst_cfop &c) { return FUpdate(c); });
}

QString TCst_cfopDao::FRetornaCST_CFOP(const QString &pCst, const QString &pCfopCabecalho) const
{
    QSet<QString> ligados;
    ColunasDao::percorre(
        vConexao,
        u"SELECT CST_CFOP.CFOP, CFOP.DESCRICAO FROM CST_CFOP "
        "INNER JOIN CFOP ON CFOP.CFOP = CST_CFOP.CFOP WHERE CST_CFOP.CODTRIBUT = :PCodTribut"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"PCodTribut"_s).AsString(pCst); },
        [&](const TQueryBdeDbExpress &q) { ligados.insert(q.Fields(0).AsString()); });
    // The first header CFOP wins whatever order the rows come in.
    for (const QString &cfop : {pCfopCabecalho.mid(0, 4), pCfopCabecalho.mid(5, 4)})
        if (ligados.contains(cfop))
            return cfop;
    return QString();
}
