// Historic steps of series A: the purchasing steps 9.08c to 11.07a.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

using namespace Qt::StringLiterals;

namespace {
// Columns of these steps go only into tables the database has: the purchasing tables belong to
// a module not every database holds.
using TCampoHistoricoCompras = TAtualizaBaseDados::TCampoHistorico;

// The purchase requests, whole: a database where they are missing gets them.
const TCampoHistoricoCompras g_camposCompras908C[] = {
    {u"SOLICITACAOCOMPRAC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"SOLICITACAOCOMPRAC", u"NUMEROSOLICITACAO", u"INTEIRO", u"", true},
    {u"SOLICITACAOCOMPRAC", u"DATAREQUISICAO", u"DATA", u"", false},
    {u"SOLICITACAOCOMPRAC", u"DATAMOVIMENTO", u"DATA", u"", false},
    {u"SOLICITACAOCOMPRAC", u"USUARIO", u"VARCHAR10", u"", false},
    {u"SOLICITACAOCOMPRAC", u"HORA", u"VARCHAR8", u"", false},
    {u"SOLICITACAOCOMPRAC", u"CODREQUISITANTES", u"VARCHAR5", u"", false},
    {u"SOLICITACAOCOMPRAC", u"OBSERVACAO", u"BLOB50", u"", false},
    {u"SOLICITACAOCOMPRAC", u"CODCOMPRADOR", u"VARCHAR3", u"", false},
    {u"SOLICITACAOCOMPRAC", u"CODCOTACAO", u"VARCHAR6", u"", false},
    {u"SOLICITACAOCOMPRAC", u"AUTORIZADO", u"VARCHAR1", u"", false},
    {u"SOLICITACAOCOMPRAC", u"CODSETOR", u"INTEIRO", u"", false},
    {u"SOLICITACAOCOMPRAC", u"FINALIDADE", u"VARCHAR250", u"", false},
    {u"SOLICITACAOCOMPRAI", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"SOLICITACAOCOMPRAI", u"NUMEROSOLICITACAO", u"INTEIRO", u"", true},
    {u"SOLICITACAOCOMPRAI", u"TIPOITEM", u"CHAR1", u"", true},
    {u"SOLICITACAOCOMPRAI", u"CODITEM", u"CHAR6", u"", true},
    {u"SOLICITACAOCOMPRAI", u"DESCRICAO", u"VARCHAR250", u"", false},
    {u"SOLICITACAOCOMPRAI", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"SOLICITACAOCOMPRAI", u"UNIDADE", u"VARCHAR6", u"", false},
    {u"PARACMP", u"EXIBESALDOOC", u"VARCHAR1", u"", false},
};

const TCampoHistoricoCompras g_camposCompras910A[] = {
    {u"PROPOSTA", u"ALIQICMS", u"NUMERICO", u"", false},
    {u"PROPOSTA", u"ALIQIPI", u"NUMERICO", u"", false},
    {u"PROPOSTA", u"CIFFOB", u"VARCHAR1", u"", false},
    {u"PROPOSTA", u"VLRFRETE", u"NUMERICO", u"", false},
    {u"PROPOSTA", u"CODPRAZOFRETE", u"VARCHAR3", u"", false},
    {u"PROPOSTA", u"CODTRANSPT", u"VARCHAR4", u"", false},
    {u"PROPOSTA", u"ENCARGOS", u"NUMERICO", u"", false},
    {u"PROPOSTA", u"DESCONTOVLR", u"NUMERICO", u"", false},
    {u"OCCABEC", u"CODPRAZOFRETE", u"VARCHAR3", u"", false},
    {u"OCCABEC", u"VLRFRETE", u"NUMERICO", u"", false},
    {u"OCCABEC", u"ENCARGOS", u"NUMERICO", u"", false},
    {u"OCCABEC", u"DESCONTOVLR", u"NUMERICO", u"", false},
    {u"PARACMP", u"ICMSCOTACAOPROD", u"VARCHAR1", u"N", false},
    {u"PARACMP", u"IPICOTACAOPROD", u"VARCHAR1", u"N", false},
    {u"OCITENS", u"QUANTENTREGUE", u"NUMERICO", u"0", false},
    {u"PARAINT", u"EXPOCPRODS", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoCompras g_camposCompras912D[] = {
    {u"OCCABEC", u"ENCARGOS", u"NUMERICO", u"", false},
    {u"OCCABECMAT", u"VLRPARC1", u"NUMERICO", u"0", false},
    {u"OCCABECMAT", u"VLRPARC2", u"NUMERICO", u"0", false},
    {u"OCCABECMAT", u"VLRPARC3", u"NUMERICO", u"0", false},
    {u"OCCABECMAT", u"VLRPARC4", u"NUMERICO", u"0", false},
    {u"OCCABECMAT", u"VLRPARC5", u"NUMERICO", u"0", false},
    {u"PROPOSTAMATCOMPL", u"VENCPARC01", u"DATA", u"", false},
    {u"PROPOSTAMATCOMPL", u"VLRPARC01", u"NUMERICO", u"", false},
    {u"PROPOSTAMATCOMPL", u"VENCPARC02", u"DATA", u"", false},
    {u"PROPOSTAMATCOMPL", u"VLRPARC02", u"NUMERICO", u"", false},
    {u"PROPOSTAMATCOMPL", u"VENCPARC03", u"DATA", u"", false},
    {u"PROPOSTAMATCOMPL", u"VLRPARC03", u"NUMERICO", u"", false},
    {u"PROPOSTAMATCOMPL", u"VENCPARC04", u"DATA", u"", false},
    {u"PROPOSTAMATCOMPL", u"VLRPARC04", u"NUMERICO", u"", false},
    {u"PROPOSTAMATCOMPL", u"VENCPARC05", u"DATA", u"", false},
    {u"PROPOSTAMATCOMPL", u"VLRPARC05", u"NUMERICO", u"", false},
    {u"PARACMP", u"ICMSCOTACAOPROD", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoCompras g_camposCompras1106A[] = {
    {u"PARACMP", u"IMPRIMEREFERENCIA", u"VARCHAR1", u"N", false},
    {u"PROPOSTA", u"NUMEROOC", u"VARCHAR6", u"", false},
};

const TCampoHistoricoCompras g_camposCompras1107A[] = {
    {u"PARACMP", u"COLUNASIMPCOTACAO", u"INTEIRO", u"0", false},
    {u"PARACMP", u"DiasPendenciaOC", u"Inteiro", u"0", false},
    {u"PARACMP", u"SOLICORCOC", u"VARCHAR1", u"N", false},
    {u"PARACMP", u"INTERVALOALERTA", u"INTEIRO", u"0", false},
    {u"PROPOSTA", u"GEROUOC", u"VARCHAR1", u"N", false},
    {u"PARACMP", u"IMPORTARPROPOSTAVARIASVEZES", u"VARCHAR1", u"N", false},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptCompras908c(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposCompras908C,
                                 QStringList{u"SOLICITACAOCOMPRAC"_s, u"SOLICITACAOCOMPRAI"_s});
        PGaranteChavePrimaria(u"SOLICITACAOCOMPRAC"_s, u"PK_SOLICITACAOCOMPRAC"_s,
                               u"CODEMPRESA,NUMEROSOLICITACAO"_s);
        PGaranteChavePrimaria(u"SOLICITACAOCOMPRAI"_s, u"PK_SOLICITACAOCOMPRAI"_s,
                               u"CODEMPRESA,NUMEROSOLICITACAO,TIPOITEM,CODITEM"_s);
        // The requesters come with the purchasing module; without them there is nothing to
        // refer to.
        if (VerificaExistencia(QString(), u"REQUISITANTES"_s, 1))
            fbCriaConstraint(u"FK"_s, u"FK_SOLICITACAOCOMPRAC00"_s, u"CODREQUISITANTES"_s,
                             u"SOLICITACAOCOMPRAC"_s, u"CODREQUISITANTES"_s,
                             u"REQUISITANTES"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptCompras910a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar,
                    [this] { adicionaCamposHistoricos(g_camposCompras910A, QStringList()); });
}

void TAtualizaBaseDados::pAtualizaScriptCompras912d(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar,
                    [this] { adicionaCamposHistoricos(g_camposCompras912D, QStringList()); });
}

void TAtualizaBaseDados::pAtualizaScriptCompras1104d(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        InstalaObjeto(u"FECHAOCCABEC"_s, u"Script "_s + u"ATUALIZANDO COMPRAS 11.04d"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptCompras1106a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this, pScript] {
        adicionaCamposHistoricos(g_camposCompras1106A, QStringList());
        if (VerificaExistencia(u"NUMEROOC"_s, u"PROPOSTA"_s, 2))
            fbAtualizaEstruturaIndex(u"PROPOSTA_IDX1"_s, u"PROPOSTA"_s, u"NUMEROOC"_s);
        // The current bodies of the receipt triggers, which new databases also get.
        InstalaObjeto(u"ATUALOCITENS_A"_s, u"Script "_s + pScript);
        InstalaObjeto(u"ATUALOCITENS_E"_s, u"Script "_s + pScript);
    });
}

void TAtualizaBaseDados::pAtualizaScriptCompras1107a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this, pScript] {
        adicionaCamposHistoricos(g_camposCompras1107A, QStringList());
        for (const QString &gatilho :
             {u"ATUALOCITENS_I"_s, u"ATUALOCITENS_E"_s, u"ATUALOCITENS_A"_s})
            InstalaObjeto(gatilho, u"Script "_s + pScript);
        // The standard quotations come with the purchasing module.
        if (VerificaExistencia(QString(), u"COTACAOPADRAOI"_s, 1))
            PGaranteChavePrimaria(u"COTACAOPADRAOI"_s, u"PK_COTACAOPADRAOI"_s,
                                   u"CODCOTACAOPADRAO,CODITEM,TIPOITEM,CODGRADE"_s);
    });
}
