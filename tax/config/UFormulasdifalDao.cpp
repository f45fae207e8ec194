#include "tax/config/UFormulasdifalDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasFormulasdifal = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"FORMULAUFDESTINO"_s, u"Formulaufdestino"_s, TTipoColuna::Memo},
    {u"FORMULAUFORIGEM"_s, u"Formulauforigem"_s, TTipoColuna::Memo},
    {u"FORMULABCPORDENTRO"_s, u"FormulaBCPorDentro"_s, TTipoColuna::Memo},
};

TCondicao porId(int pId)
{
    return TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId);
}

} // namespace

TFormulasdifalDao::TFormulasdifalDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"FORMULASDIFAL"_s, g_colunasFormulasdifal, {u"ID"_s},
                   u"TFormulasdifalDao"_s)
{}

std::optional<TFormulasdifal> TFormulasdifalDao::FRetorna(int pId) const
{
    // Read for every item the DIFAL is computed for: the columns are named, which the engine
    // prepares faster than "*".
    const std::optional<TColFormulasdifal> linhas = ColunasDao::LeColecao<TColFormulasdifal>(
        vConexao,
        u"SELECT %1 FROM FORMULASDIFAL WHERE ID = :ID"_s.arg(
            ColunasDao::Lista(g_colunasFormulasdifal, true)),
        g_colunasFormulasdifal,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(pId); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TFormulasdifalDao::FInsere(const TFormulasdifal &pFormulasdifal) const
{
    insere(pFormulasdifal);
    return true;
}

bool TFormulasdifalDao::FUpdate(const TFormulasdifal &pFormulasdifal) const
{
    atualiza(pFormulasdifal);
    return true;
}

bool TFormulasdifalDao::FDeleta(int pId) const
{
    deleta(porId(pId));
    return true;
}

bool TFormulasdifalDao::FInsereColecao(const TColFormulasdifal &pFormulasdifal) const
{
    return ParaCadaElemento(pFormulasdifal, [this](const TFormulasdifal &f) { return FInsere(f); });
}

bool TFormulasdifalDao::FUpdateColecao(const TColFormulasdifal &pFormulasdifal) const
{
    return ParaCadaElemento(pFormulasdifal, [this](const TFormulasdifal &f) { return FUpdate(f); });
}
