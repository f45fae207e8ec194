// Historic steps of series A: general steps 11.02a and 11.04a (accounting-entry numbering,
// ophthalmological records, label fields, payment-booklet layout, grade descriptions).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoBanco11 = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoBanco11 g_camposBanco1102A[] = {
    {u"CLIENTEOFTALMOLOGICO", u"CODCLIENTE", u"CHAR8", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEODESF", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEODCIL", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEODEIXO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEODDNP", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEODALTCO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEOEESF", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEOECIL", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEOEEIXO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEOEDNP", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGEOEALTCO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGELENTES", u"VARCHAR100", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGELENTESCOR", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"LONGELENTESFABRIC", u"VARCHAR5", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOODESF", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOODCIL", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOODEIXO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOODDNP", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOODALTCO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOOEESF", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOOECIL", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOOEEIXO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOOEDNP", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOOEALTCO", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOLENTES", u"VARCHAR100", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOLENTESCOR", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOLENTESFABRIC", u"VARCHAR5", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTODE", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOPARA", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOENTRA", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PERTOSAI", u"VARCHAR50", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"PRISMA", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"TIPOPRISMA", u"INTEIRO", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"DATACONS", u"DATA", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"MEDICO", u"VARCHAR60", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"VALOR", u"NUMERICO", u"0", false},
    {u"CLIENTEOFTALMOLOGICO", u"ARMACAO", u"VARCHAR100", u"", false},
    {u"CLIENTEOFTALMOLOGICO", u"OBSERVACAO", u"VARCHAR250", u"", false},
    {u"NFENTRC", u"TOTALISS", u"NUMERICO", u"", false},
    {u"NFENTRCMAT", u"TOTALISS", u"NUMERICO", u"", false},
    {u"PARAPDV", u"VALIDACOMPONENTESKIT", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"CONFIRMACANCORC", u"VARCHAR1", u"N", false},
    {u"NFSAIDI", u"VOLUME", u"NUMERICO", u"", false},
    {u"NFSAIDI", u"PESO", u"NUMERICO", u"", false},
    {u"PARATLM", u"TROCAUSARMAIORDESC", u"VARCHAR1", u"S", false},
    {u"CDOPERC", u"MAPACOMPRAS", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"EXIBEFICHACADASTRALCLIENTE", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoBanco11 g_camposBanco1104A[] = {
    {u"TABCARNE", u"POSICAO", u"INTEIRO", u"0", true},
    {u"TABCARNE", u"NOME", u"VARCHAR20", u"", false},
    {u"TABCARNE", u"ROTULO", u"VARCHAR160", u"", false},
    {u"TABCARNE", u"TAMANHO", u"INTEIRO", u"", false},
    {u"TABCARNE", u"LINHA", u"INTEIRO", u"", false},
    {u"TABCARNE", u"COLUNA", u"INTEIRO", u"", false},
    {u"TABCARNE", u"SELECIONADO_IMPRESSO", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"DECIMAIS", u"INTEIRO", u"", false},
    {u"TABCARNE", u"TIPO", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"TABELA", u"VARCHAR20", u"", false},
    {u"TABCARNE", u"CAMPO", u"VARCHAR20", u"", false},
    {u"TABCARNE", u"FIXO", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"DADOPRODUTO", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"TABELACHAVE", u"VARCHAR20", u"", false},
    {u"TABCARNE", u"CAMPOCHAVE", u"VARCHAR20", u"", false},
    {u"TABCARNE", u"SELECIONADO_IMPRESSAO", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"DADOULTIMAPAGINA", u"VARCHAR1", u"", false},
    {u"TABCARNE", u"EXPANDIDO", u"VARCHAR1", u"", false},
    {u"EMPRESTIMOC", u"DT_VENCIMENTO", u"DATA", u"", false},
    {u"PARACAD", u"AVISASERIE", u"VARCHAR1", u"", false},
    {u"CONFIGETIQUETACAMPOS", u"CODETIQ", u"CHAR3", u"", true},
    {u"CONFIGETIQUETACAMPOS", u"CAMPO", u"CHAR20", u"", true},
    {u"CONFIGETIQUETACAMPOS", u"MASCARA", u"VARCHAR20", u"", false},
    {u"CONFIGETIQUETACAMPOS", u"ALINHAMENTO", u"VARCHAR1", u"", false},
    {u"CONFIGETIQUETACAMPOS", u"TAMANHOFONTE", u"INTEIRO", u"", false},
    {u"CONFIGETIQUETACAMPOS", u"ROTULO", u"VARCHAR20", u"", false},
    {u"PARAFAT", u"PROMISSORIAVLRTOTAL", u"VARCHAR1", u"N", false},
    {u"COMPPROD", u"OUTRASDESPESASPERC", u"NUMERICO", u"", false},
    {u"PARAFAT", u"CUSTOACUMULATIVO", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"AVISAESTOQUEMINIMO", u"VARCHAR1", u"N", false},
    {u"PARACAD", u"INTEGRAWEBRETAGUARDA", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"UTILIZACONTROLEENTREGA", u"VARCHAR1", u"", false},
    {u"PRODUTO", u"TIPOENTREGA", u"VARCHAR1", u"", false},
    {u"PRODUTO", u"LIMINILOTEENTREGA", u"NUMERICO", u"", false},
    {u"PRODUTO", u"LIMFIMLOTEENTREGA", u"NUMERICO", u"", false},
    {u"VEICULOS", u"INDISPONIVEL", u"VARCHAR1", u"", false},
    {u"VEICULOS", u"PESOMAXIMO", u"NUMERICO", u"", false},
    {u"VEICULOSOS", u"RENAVAM", u"VARCHAR15", u"", false},
    {u"PARAFAT", u"FATURAPDVNAENTREGA", u"VARCHAR1", u"N", false},
};

} // namespace

void TAtualizaBaseDados::pAtualizaScript1102a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposBanco1102A, QStringList{u"CLIENTEOFTALMOLOGICO"_s});
        PGaranteChavePrimaria(u"CLIENTEOFTALMOLOGICO"_s, u"PK_CLIENTEOFTMO"_s, u"CODCLIENTE"_s);
        fbAtualizaGenerator(u"G_NLANCCTB"_s);
        AtualizaGeneratorNLancCTB();
    });
}

void TAtualizaBaseDados::pAtualizaScript1104a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        fbAtualizaEstruturaDominio(u"VARCHAR160"_s, u"VARCHAR(160)"_s, QString());
        adicionaCamposHistoricos(g_camposBanco1104A,
                                 QStringList{u"TABCARNE"_s, u"CONFIGETIQUETACAMPOS"_s});
        PGaranteChavePrimaria(u"CONFIGETIQUETACAMPOS"_s, u"PK_CONFIGETIQUETACAMPOS"_s,
                               u"CODETIQ,CAMPO"_s);
        PGaranteChavePrimaria(u"TABCARNE"_s, u"PK_TABCARNE"_s, u"POSICAO"_s);
        fbAtualizaEstruturaIndex(u"TABCARNE_IDX1"_s, u"TABCARNE"_s, u"POSICAO"_s);
        fbAtualizaEstruturaIndex(u"TABCARNE_IDX2"_s, u"TABCARNE"_s, u"NOME"_s);
        // The entry numbers come from G_NLANCCTB now; the old table and its trigger go.
        if (VerificaExistencia(u"LANCCTB_AI0"_s, u"LANCCTB"_s, 6))
            fbAtualizaTrigger(u"LANCCTB"_s, u"LANCCTB_AI0"_s, 6, QString());
        ExcluiTabelaNLancCTB();
        CriaProcedureDescricaoGrade();
    });
}

void TAtualizaBaseDados::AtualizaGeneratorNLancCTB()
{
    // A database without the old numbering table has nothing to carry over.
    tentaEmTransacaoPropria([this] {
        qint64 maior = 0;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"Select Max(NLancCTB) As NLancCTB From NLancCTB "_s);
            qry.Open();
            maior = qry.Fields(0).AsString().trimmed().toLongLong();
        }
        TQueryBdeDbExpress atual(vConexao);
        atual.SQL(u"Select Gen_Id(G_NLancCTB,0) As NLancCTB From RDB$DataBase"_s);
        atual.Open();
        if (atual.Fields(0).AsLargeInt() < maior) {
            TQueryBdeDbExpress ajuste(vConexao);
            ajuste.SQL(u"SET GENERATOR G_NLANCCTB TO "_s + QString::number(maior));
            ajuste.ExecSql();
        }
    });
}

void TAtualizaBaseDados::ExcluiTabelaNLancCTB()
{
    if (!VerificaExistencia(QString(), u"NLANCCTB"_s, 1))
        return;
    // Still in use elsewhere: it stays, as the numbering no longer reads it.
    tentaEmTransacaoPropria([this] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Drop Table NLancCTB"_s);
        qry.ExecSql();
    });
}

void TAtualizaBaseDados::CriaProcedureDescricaoGrade()
{
    // A database without the grade tables gets no grade descriptions.
    tentaEmTransacaoPropria([this] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(TProceduresBanco::Texto(u"PDESCRICAOGRADE"_s));
        qry.ExecSql();
    });
}
