// Historic steps of series A: materials and order-entry parameters.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoMateriais = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoMateriais g_camposMateriais1102A[] = {
    {u"NFENTRCMAT", u"TOTALISS", u"NUMERICO", u"0", false},
    {u"NFENTRCMAT", u"ALIQICMSENCARGOS", u"NUMERICO", u"0", false},
    {u"PARAMAT", u"ALTERAFICHAENTRADAACABADOS", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"CODMATERIALEMP", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"DIFNFENTRADA", u"VARCHAR1", u"0", false},
    {u"PARAMAT", u"CONTACXARAT", u"VARCHAR7", u"", false},
    {u"PARAMAT", u"INFCONTACXAREQ", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"INFCENTROCUSREQ", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"INFCONTAREDUREQ", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"VALIDARESTOQUE", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"TAMANHOFOLHAREQ", u"VARCHAR1", u"0", false},
    {u"PARAMAT", u"EMISSFORAPERCTB", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"INFPATRIMONIO", u"INTEIRO", u"0", false},
    {u"MATERIAIS", u"PESO", u"NUMERICO", u"0", false},
    {u"NFENTRCMAT", u"PESOLIQUIDO", u"NUMERICO", u"0", false},
    {u"MATERIAIS", u"CODPROD", u"VARCHAR6", u"", false},
    {u"MATERIAIS", u"CODCLASFIS", u"VARCHAR6", u"", false},
    {u"NFENTRCMAT", u"PESOLIQNF", u"NUMERICO", u"0", false},
};

const TCampoHistoricoMateriais g_camposMateriais[] = {
    {u"LOTES", u"PARTIDA", u"VARCHAR20", u"", false},
    {u"MVLOTES", u"PARTIDA", u"VARCHAR20", u"", false},
};

const TCampoHistoricoMateriais g_camposVortalim1011A[] = {
    {u"PARAPED", u"REIMPRIMEPEDIDO", u"VARCHAR1", u"S", false},
};

const TCampoHistoricoMateriais g_camposVortalim1407A[] = {
    {u"PARAPED", u"CONTROLAALTERACAOPEDIDOS", u"VARCHAR1", u"N", false},
    {u"PARAPED", u"CONTROLAALTERACAOSAIDA", u"VARCHAR1", u"N", false},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptMateriais(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposMateriais); });
}

void TAtualizaBaseDados::pAtualizaScriptMateriais1102a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposMateriais1102A);
        // The materials groups no longer keep a subgroup; a column already gone is no failure.
        if (VerificaExistencia(u"CODSUBGRUPOMAT"_s, u"GRUPOMATERIAIS"_s, 2))
            ExecutaSQL(u"ALTER TABLE GRUPOMATERIAIS DROP CODSUBGRUPOMAT"_s,
                       u"Script "_s + u"ATUALIZANDO MATERIAIS 11.02A"_s, false);
    });
}

void TAtualizaBaseDados::pAtualizaScriptVortalim(const QString &pScript, bool pGravar)
{
    // The first order-entry release changed nothing; its key marks it done.
    passoSilencioso(pScript, pGravar, [] {});
}

void TAtualizaBaseDados::pAtualizaScriptVortalim1011a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar,
                    [this] { adicionaCamposHistoricos(g_camposVortalim1011A); });
}

void TAtualizaBaseDados::pAtualizaScriptVortalim1407a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar,
                    [this] { adicionaCamposHistoricos(g_camposVortalim1407A); });
}
