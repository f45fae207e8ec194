#include "tax/config/UFormulasdifalporestadoDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeFormulasdifalporestado = u"TFormulasdifalporestadoDao"_s;

const TColunasDao g_colunasFormulasdifalporestado = {
    {u"UFORIGEM"_s, u"Uforigem"_s},
    {u"UFDESTINO"_s, u"Ufdestino"_s},
    {u"FORMULACLICONTRIB"_s, u"Formulaclicontrib"_s, TTipoColuna::Inteiro},
    {u"FORMULACLINAOCONTRIB"_s, u"Formulaclinaocontrib"_s, TTipoColuna::Inteiro},
    {u"BCICMSCONTRIBDENTRO"_s, u"BCICMSContribDentro"_s, TTipoColuna::Inteiro},
    {u"BCDIFALCONTRIBDENTRO"_s, u"BCDifalContribDentro"_s, TTipoColuna::Inteiro},
    {u"BCICMSNAOCONTRIBDENTRO"_s, u"BCICMSNaoContribDentro"_s, TTipoColuna::Inteiro},
    {u"BCDIFALNAOCONTRIBDENTRO"_s, u"BCDifalNaoContribDentro"_s, TTipoColuna::Inteiro},
};

TCondicao porParFormulasdifalporestado(const QString &pUforigem, const QString &pUfdestino)
{
    return TCondicao(u"UFORIGEM = :UFORIGEM AND UFDESTINO = :UFDESTINO"_s)
        .Valor(u"UFORIGEM"_s, pUforigem)
        .Valor(u"UFDESTINO"_s, pUfdestino);
}

} // namespace

TFormulasdifalporestadoDao::TFormulasdifalporestadoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"FORMULASDIFALPORESTADO"_s, g_colunasFormulasdifalporestado,
                   {u"UFORIGEM"_s, u"UFDESTINO"_s}, g_classeFormulasdifalporestado)
{}

std::optional<TColFormulasdifalporestado>
TFormulasdifalporestadoDao::FRetornaColecao(const QString &pUFOrigem) const
{
    return lista(TCondicao(u"UFORIGEM = :UFORIGEM"_s).Valor(u"UFORIGEM"_s, pUFOrigem));
}

std::optional<TFormulasdifalporestado>
TFormulasdifalporestadoDao::FRetorna(const QString &pUforigem, const QString &pUfdestino) const
{
    // Read for every item the DIFAL is computed for: the columns are named, which the engine
    // prepares faster than "*".
    const TCondicao condicao = porParFormulasdifalporestado(pUforigem, pUfdestino);
    const std::optional<TColFormulasdifalporestado> linhas =
        ColunasDao::LeColecao<TColFormulasdifalporestado>(
            vConexao,
            u"SELECT %1 FROM FORMULASDIFALPORESTADO %2"_s.arg(
                ColunasDao::Lista(g_colunasFormulasdifalporestado, true), condicao.LinhaWhere()),
            g_colunasFormulasdifalporestado, [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TFormulasdifalporestadoDao::FInsere(
    const TFormulasdifalporestado &pFormulasdifalporestado) const
{
    insere(pFormulasdifalporestado);
    return true;
}

bool TFormulasdifalporestadoDao::FInsereColecao(
    const TColFormulasdifalporestado &pFormulasdifalporestado) const
{
    const QString sql = ColunasDao::SqlAtualizaOuInsere(
        u"FORMULASDIFALPORESTADO"_s, g_colunasFormulasdifalporestado, u"UFORIGEM, UFDESTINO"_s);
    return ParaCadaElemento(pFormulasdifalporestado, [&](const TFormulasdifalporestado &f) {
        ColunasDao::Executa(
            vConexao, sql,
            [&](TQueryBdeDbExpress &q) {
                ColunasDao::Liga(q, TObjetoConst(f), g_colunasFormulasdifalporestado);
            },
            TOperacaoDao::AtualizacaoOuInsercao, g_classeFormulasdifalporestado);
        return true;
    });
}

bool TFormulasdifalporestadoDao::FUpdate(
    const TFormulasdifalporestado &pFormulasdifalporestado) const
{
    atualiza(pFormulasdifalporestado);
    return true;
}

bool TFormulasdifalporestadoDao::FUpdateColecao(
    const TColFormulasdifalporestado &pFormulasdifalporestado) const
{
    return ParaCadaElemento(pFormulasdifalporestado,
                            [this](const TFormulasdifalporestado &f) { return FUpdate(f); });
}

bool TFormulasdifalporestadoDao::FDeleta(const QString &pUforigem, const QString &pUfdestino) const
{
    deleta(porParFormulasdifalporestado(pUforigem, pUfdestino));
    return true;
}

bool TFormulasdifalporestadoDao::FormulaDifalEmUso(int pID) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM FORMULASDIFALPORESTADO WHERE FORMULACLICONTRIB = :ID "
                "OR FORMULACLINAOCONTRIB = :ID"_s);
        qry.ParamByName(u"ID"_s).AsInteger(pID);
        qry.Open();
        return !qry.Eof();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(u"Ocorreu um erro ao verificar se fórmula está em uso."_s,
                              mensagemDe(e)),
            e);
    }
}
