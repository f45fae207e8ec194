// The steps 17.04, 17.08, 17.04 of the invoice cell and 17.05: order references, versions of the
// outside sales system, the tax regime of each branch and the stock procedures of products.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "platform/db/FbConexao.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
// The order-totals procedure as of 17.04. Unlike its first version, the customer is part of the
// order's key, so that two customers' orders of the same number are not totalled together.
const QString g_totalizaPedido1704 =
    u"CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (\r"
    u"    PCODEMPRESA VARCHAR(2),\r"
    u"    PTIPOPEDIDO VARCHAR(2),\r"
    u"    PCODPEDIDO VARCHAR(8),\r"
    u"    PCODCLIENTE VARCHAR(8))\r"
    u"AS\r"
    u"DECLARE VARIABLE VTOTALITENS DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VTOTALCABEC DOUBLE PRECISION;\r"
    u"BEGIN\r"
    u"  SELECT SUM(QUANTIDADE * (PRECOUNIT - DESCONTOVLR)) FROM PEDIDOI\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE\r"
    u"    INTO :VTOTALITENS;\r"
    u"  /* \"%\" keeps the procedure's own writes out of the integration journal. */\r"
    u"  UPDATE PEDIDOC SET FLAGINTEGRACAO = \"%\"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  UPDATE PEDIDOI SET FLAGINTEGRACAO = \"%\"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  SELECT :VTOTALITENS * (1 - DESCONTOPERC / 100) - DESCONTOVLR + VLRACRESCIMO FROM PEDIDOC\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE\r"
    u"    INTO :VTOTALCABEC;\r"
    u"  UPDATE PEDIDOC SET TOTALPEDIDO = :VTOTALCABEC, FLAGINTEGRACAO = \" \"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  IF (VTOTALITENS = 0) THEN\r"
    u"  BEGIN\r"
    u"    VTOTALITENS = 1;\r"
    u"    VTOTALCABEC = 1;\r"
    u"  END\r"
    u"  UPDATE PEDIDOI\r"
    u"     SET TOTALITEM = QUANTIDADE * (PRECOUNIT - DESCONTOVLR),\r"
    u"         TOTALRATEADO = QUANTIDADE * (PRECOUNIT - DESCONTOVLR) * :VTOTALCABEC / "
    u":VTOTALITENS,\r"
    u"         FLAGINTEGRACAO = \" \"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE;\r"
    u"END"_s;

struct TColunaRelatorioPasso1704
{
    const char16_t *tabela;
    const char16_t *campo;
    const char16_t *descricao;
    const char16_t *mascara;
};

// Report columns of the product register.
const TColunaRelatorioPasso1704 g_colunasProduto[] = {
    {u"PRODGRADE", u"CODGRADE", u"CODIGO DA GRADE", u""},
    {u"PRODGRADE", u"CODBARRA", u"CODIGO DE BARRAS", u""},
    {u"PRODGRADE", u"PRECOGRADE", u"PRECO DA GRADE", u"###,##0.00"},
    {u"PRODUTODETALHE", u"CONTROLERECEITUARIO", u"CONT.RECEITUARIO", u""},
    {u"PRODUTODETALHE", u"CODIGOATIVIDADE", u"COD.ATIVIDADE", u""},
    {u"PRODUTODETALHE", u"CODIGOLISTASERVICO", u"COD.LISTA SERVIÇO", u""},
    {u"PRODUTODETALHE", u"CODPROMOCAO", u"COD.PROMOCAO", u""},
    {u"PRODUTODETALHE", u"ALIQPIS", u"ALIQ.PIS", u"###,##0.00"},
    {u"PRODUTODETALHE", u"PIS_CST", u"CST PIS", u""},
    {u"PRODUTODETALHE", u"PIS_ST", u"PIS ST", u""},
    {u"PRODUTODETALHE", u"ALIQCOFINS", u"ALIQ.COFINS", u"###,##0.00"},
    {u"PRODUTODETALHE", u"COFINS_CST", u"CST COFINS", u""},
    {u"PRODUTODETALHE", u"COFINS_ST", u"COFINS ST", u""},
    {u"PRODUTODETALHE", u"CODCSOSN", u"COD.CSOSN", u""},
    {u"PRODUTODETALHE", u"PISENT_CST", u"CST PIS ENT.", u""},
    {u"PRODUTODETALHE", u"COFINSENT_CST", u"CST COFINS ENT.", u""},
    {u"PRODUTODETALHE", u"PISENT_ST", u"PIS ST ENT.", u""},
    {u"PRODUTODETALHE", u"COFINSENT_ST", u"COFINS ST ENT.", u""},
    {u"PRODUTODETALHE", u"ALIQPISENT", u"ALIQ.PIS ENT.", u"###,##0.00"},
    {u"PRODUTODETALHE", u"ALIQCOFINSENT", u"ALIQ.COFINS ENT.", u"###,##0.00"},
    {u"PRODUTODETALHE", u"CODCFPS", u"COD.CFPS", u""},
};

/// The regime a branch's NFS-e or NF-e parameter gives: "1" the simplified regime, any other
/// value the normal one unless a source before settled it.
void aplicaIndicadorSimples(const QString &pValor, QString &pRegime)
{
    if (pValor.isEmpty())
        return;
    if (pValor == u"1"_s)
        pRegime = u"S"_s;
    else if (pRegime.isEmpty())
        pRegime = u"R"_s;
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1704(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.04"_s, TFormaErro::Relatorio, [&] {
        campos(*this, {{u"PEDIDOC", u"PEDIDOCOMPRA", u"VARCHAR15"},
                       {u"PEDIDOI", u"LINHAPEDIDOCOMPRA", u"NUMERICO"},
                       {u"NFSAIDC", u"PEDIDOCOMPRA", u"VARCHAR15"},
                       {u"NFSAIDI", u"LINHAPEDIDOCOMPRA", u"NUMERICO"},
                       {u"PARANFE", u"USARPEDIDOCOMPRA", u"VARCHAR1", u"N"},
                       {u"TRANSPNF", u"RNTC", u"VARCHAR20"}});
        alargaCampo(u"PARAFAT"_s, u"USUARIOALTPRECO"_s, 500);
        campos(*this, {{u"PARATLM", u"EXIBIRMSGTELAVARPEDINTCAIXA", u"VARCHAR1", u"S"},
                       {u"PARANFSE", u"DIRETORIOXML", u"VARCHAR100"},
                       {u"PARAPDV", u"ACEITARECEBERMAIS", u"VARCHAR1", u"N"}});
        for (const TColunaRelatorioPasso1704 &coluna : g_colunasProduto)
            AtualizaVarCoRel(QString::fromUtf16(coluna.tabela), QString::fromUtf16(coluna.campo),
                             u"FPROPRODU"_s, QString::fromUtf16(coluna.descricao), 20,
                             QString::fromUtf16(coluna.mascara), false, QString(), false);
        campos(*this, {{u"CADUSUA", u"ORDENAMENU", u"VARCHAR1", u"N"},
                       {u"ENCERRA", u"ERRO_SINC_JAVA", u"BLOB50"},
                       {u"CLIENTE", u"VERSION", u"DATA"},
                       {u"PRODUTO", u"VERSION", u"DATA"},
                       {u"CONDPAG", u"VERSION", u"DATA"},
                       {u"CONDPAG", u"COD_CONDPAG_JAVA", u"VARCHAR18"},
                       {u"VENDEND", u"VERSION", u"DATA"},
                       {u"VENDEND", u"COD_VENDEDOR_JAVA", u"VARCHAR18"},
                       {u"CARTCON", u"VERSION", u"DATA"},
                       {u"CARTCON", u"COD_CONV_JAVA", u"VARCHAR18"},
                       {u"CARTCON", u"COD_CONV_PLANO_JAVA", u"VARCHAR18"},
                       {u"CADUSUA", u"VERSION", u"DATA"},
                       {u"PARAMECF", u"INTERVALOSINCJAVA", u"INTEIRO", u"3"},
                       {u"PARAMECF", u"VERSION_IMPOSTO_JAVA", u"DATA"},
                       {u"PARAMREM", u"RANGENOSSONUMERO", u"VARCHAR5"},
                       {u"PARAMREM", u"TIPOOPNORDESTE", u"VARCHAR2"}});
        try {
            ExecutaSQL(g_totalizaPedido1704, u"Erro ao corrigir a Procedure PTOTALIZA_PEDIDOCI"_s,
                       false);
        } catch (const std::exception &e) {
            RegistraErro(u"PAlteraPTOTALIZA_PEDIDOCI"_s,
                         u"Erro ao corrigir a procedure PTOTALIZA_PEDIDOCI: "_s + mensagemDe(e));
        }
        // The ADMIN password is not reset here: a built-in value would undo the one the
        // installation chose and be known to anyone who has the program.
        campos(*this, {{u"PARAMREM", u"CODDOUSUARIO", u"VARCHAR3"},
                       {u"LANCCTB", u"RATEIOCTB", u"VARCHAR1"},
                       {u"PCONTAS_CONTACT", u"CONTACXA", u"VARCHAR7", u"", true},
                       {u"PCONTAS_CONTACT", u"CONTAREDU", u"VARCHAR11", u"", true}});
        PGaranteChavePrimaria(u"PCONTAS_CONTACT"_s, u"PK_PCONTAS_CONTACT"_s, u"CONTACXA,CONTAREDU"_s);
        try {
            campos(*this, {{u"ENCELIQ", u"CODEMPRESA", u"VARCHAR2", u"", true},
                           {u"ENCELIQ", u"CODPESSOA", u"VARCHAR8"},
                           {u"ENCELIQ", u"TIPODOCTO", u"VARCHAR2"},
                           {u"ENCELIQ", u"DOCUMENTO", u"VARCHAR15"},
                           {u"ENCELIQ", u"ORIGEM", u"VARCHAR8"},
                           {u"ENCELIQ", u"TELALIQ", u"VARCHAR2"},
                           {u"ENCELIQ", u"DATALIQ", u"DATA"},
                           {u"ENCELIQ", u"VLRDINHEIRO", u"NUMERICO"},
                           {u"ENCELIQ", u"VLRCARTAO", u"NUMERICO"},
                           {u"ENCELIQ", u"VLRCHEQUE", u"NUMERICO"},
                           {u"ENCELIQ", u"VLRDEPOSITO", u"NUMERICO"},
                           {u"ENCELIQ", u"VLRCREDITO", u"NUMERICO"},
                           {u"ENCELIQ", u"NUMORD", u"VARCHAR12"},
                           {u"ENCELIQ", u"NUMORD2", u"VARCHAR12"},
                           {u"ENCELIQ", u"SEQUENCIA", u"INTEIRO", u"", true}});
            fbAtualizaGenerator(u"G_ENCELIQ"_s);
            PGaranteChavePrimaria(u"ENCELIQ"_s, u"PK_ENCELIQ"_s, u"CODEMPRESA,SEQUENCIA"_s);
        } catch (const std::exception &e) {
            RegistraErro(u"Não foi possivel criar a tabela ENCELIQ. "_s,
                         u"Exceção: "_s + mensagemDe(e));
        }
        campos(*this, {{u"MOVIREC", u"SEQUENCIAENCELIQ", u"INTEIRO"},
                       {u"MVUSOSERIAL", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"MVUSOSERIAL", u"CODDOCTO", u"VARCHAR8", u"", true},
                       {u"MVUSOSERIAL", u"TIPODOCTO", u"VARCHAR2", u"", true},
                       {u"MVUSOSERIAL", u"CODCLIENTE", u"VARCHAR8", u"", true},
                       {u"MVUSOSERIAL", u"CODPROD", u"VARCHAR6", u"", true},
                       {u"MVUSOSERIAL", u"NUMSERIE", u"VARCHAR20", u"", true}});
        PGaranteChavePrimaria(u"MVUSOSERIAL"_s, u"PK_MVUSOSERIAL"_s, u"CODEMPRESA,CODDOCTO,TIPODOCTO,CODCLIENTE,CODPROD,NUMSERIE"_s);
        campos(*this, {{u"PARAPDV", u"IMPRIMESERIENOPDV", u"VARCHAR1", u"N"},
                       {u"PARAFAT", u"USARPREVIEWFASTREPORT", u"VARCHAR1", u"N"},
                       {u"NFENTRCMAT", u"NAODIMINUIRDESCTOTALNF", u"VARCHAR1", u"N"},
                       {u"PARAFAT", u"VENDEAGROTOXICOS", u"VARCHAR1", u"N"},
                       {u"PRODUTO", u"AGROTOXICO", u"VARCHAR1", u"N"},
                       {u"PRODUTO", u"CODIGOMAPA", u"VARCHAR7"},
                       {u"PRODUTO", u"CODIGOEMBALAGEM", u"VARCHAR7"},
                       {u"CLIENTE", u"REVENDAGROTOXICO", u"VARCHAR1", u"N"},
                       {u"CLIENTE", u"ENDERECOPR", u"VARCHAR60"},
                       {u"CLIENTE", u"BAIRROPR", u"VARCHAR30"},
                       {u"CLIENTE", u"CODCIDADEPR", u"VARCHAR5"},
                       {u"CLIENTE", u"ESTADOPR", u"VARCHAR2"},
                       {u"CLIENTE", u"CEPPR", u"VARCHAR8"},
                       {u"CLIENTE", u"NOMEPROP", u"VARCHAR60"},
                       {u"CLIENTE", u"CODCIDADEPROP", u"VARCHAR5"},
                       {u"CLIENTE", u"ESTADOPROP", u"VARCHAR2"},
                       {u"PARAMSPED", u"APURACAOLUCROPRES", u"VARCHAR1", u"P"},
                       {u"PARABAN", u"CONTACTCUSTODIACREDITO", u"INTEIRO"},
                       {u"PARABAN", u"CONTACTCUSTODIADEBITO", u"INTEIRO"},
                       {u"PARABAN", u"CONTACTCHEQUEDEVOLVIDO", u"INTEIRO"},
                       {u"PRETERC", u"NUMORDLANCCTB", u"VARCHAR12"},
                       {u"CONTSER", u"CODPEDIDO", u"VARCHAR10"},
                       {u"PARAPDV", u"CONSDESCTPVENDAMAX", u"VARCHAR1", u"S"},
                       {u"PARAREC", u"PERMITECANCCADOCORCOBRANCINF", u"VARCHAR1", u"N"}});
    });
}

void TAtualizaBaseDados::alargaCampo(const QString &pTabela, const QString &pCampo, int pTamanho)
{
    const QStringList tamanhos =
        lista(*this,
              u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
              u"F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABELA AND "
              u"R.RDB$FIELD_NAME = :CAMPO AND F.RDB$FIELD_TYPE IN (14, 37)"_s,
              TCondicao().Valor(u"TABELA"_s, pTabela).Valor(u"CAMPO"_s, pCampo));
    // A column held as a blob, or already as wide, is left as it is.
    if (tamanhos.isEmpty() || tamanhos.first().toInt() >= pTamanho)
        return;
    fbAtualizaCampo(pTabela, pCampo, u"VARCHAR"_s + QString::number(pTamanho), {}, {});
}

void TAtualizaBaseDados::PAtualizaRegimeTributarioFiliais()
{
    QString naoConfiguradas;
    const QString contexto = u"Script 17.08"_s;
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress filiais(vConexao);
        filiais.SQL(u"SELECT CODEMPRESA FROM FILIAIS WHERE COALESCE(TRIM(REGIMETRIBUTARIO), '') "
                    u"= '' ORDER BY CODEMPRESA"_s);
        const auto primeiro = [&](const QString &pSql, const QString &pFilial) {
            const QStringList linhas = lista(*this, pSql, TCondicao().Valor(u"FILIAL"_s, pFilial));
            return linhas.isEmpty() ? std::optional<QString>() : linhas.first();
        };
        for (filiais.Open(); !filiais.Eof(); filiais.Next()) {
            const QString filial = filiais.Fields(0).AsString();
            QString regime;
            int apuracao = -1;
            TQueryBdeDbExpress sped(vConexao);
            sped.SQL(u"SELECT REGIMECONTABIL, APURACAOLUCROPRES FROM PARAMSPED WHERE CODEMPRESA "
                     u"= :FILIAL"_s);
            sped.ParamByName(u"FILIAL"_s).AsString(filial);
            sped.Open();
            if (!sped.IsEmpty()) {
                const QString contabil = sped.Fields(0).AsString().trimmed();
                const QString lucro = sped.Fields(1).AsString().trimmed();
                if (contabil == u"P"_s) {
                    regime = u"P"_s;
                    apuracao = lucro == u"C"_s ? 0 : (lucro == u"P"_s ? 1 : -1);
                } else if (contabil == u"R"_s) {
                    regime = u"R"_s;
                }
            }
            aplicaIndicadorSimples(
                primeiro(u"SELECT OPTANTESIMPLES FROM PARANFSE WHERE CODEMPRESA = :FILIAL"_s,
                         filial)
                    .value_or(QString()),
                regime);
            aplicaIndicadorSimples(
                primeiro(u"SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA = :FILIAL"_s, filial)
                    .value_or(QString()),
                regime);
            TQueryBdeDbExpress grava(vConexao);
            grava.SQL(u"UPDATE FILIAIS SET REGIMETRIBUTARIO = :REGIME, FORMAAPURACAOLPRESUMIDO = "
                      u":APURACAO WHERE CODEMPRESA = :FILIAL"_s);
            if (regime.isEmpty())
                grava.ParamByName(u"REGIME"_s).Clear();
            else
                grava.ParamByName(u"REGIME"_s).AsString(regime);
            grava.ParamByName(u"APURACAO"_s).AsInteger(regime == u"P"_s ? apuracao : -1);
            grava.ParamByName(u"FILIAL"_s).AsString(filial);
            grava.ExecSql();
            if (regime.isEmpty())
                naoConfiguradas += filial + u", "_s;
        }
        transacao.Confirma();
    } catch (const std::exception &e) {
        RegistraErro(contexto, u"Erro ao atualizar regime tributário de filiais. Exceção: "_s
                                   + mensagemDe(e));
    }
    MFiliaisNaoConfiguradas_RegTribut = naoConfiguradas;
}

void TAtualizaBaseDados::pAtualizaScript1708(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.08"_s, TFormaErro::Relatorio, [&] {
        campos(*this, {{u"PARACALL", u"CAMINHOGUIARAV", u"VARCHAR250"},
                       {u"SPEDREGISTROF600", u"ID", u"INTEIRO", u"", true},
                       {u"SPEDREGISTROF600", u"COMPETENCIA", u"VARCHAR7"},
                       {u"SPEDREGISTROF600", u"DTRETENCAO", u"DATA"},
                       {u"SPEDREGISTROF600", u"NATUREZARETENCAO", u"VARCHAR2"},
                       {u"SPEDREGISTROF600", u"BASECALCULO", u"NUMERICO"},
                       {u"SPEDREGISTROF600", u"VLRTOTALRETIDO", u"NUMERICO"},
                       {u"SPEDREGISTROF600", u"VLRRETIDOPIS", u"NUMERICO"},
                       {u"SPEDREGISTROF600", u"VLRRETIDOCOFINS", u"NUMERICO"},
                       {u"SPEDREGISTROF600", u"CODIGORECEITA", u"VARCHAR4"},
                       {u"SPEDREGISTROF600", u"NATUREZARECEITA", u"VARCHAR1"},
                       {u"SPEDREGISTROF600", u"CNPJ", u"VARCHAR14"},
                       {u"SPEDREGISTROF600", u"INDICADORCONDICAO", u"VARCHAR1"}});
        PGaranteChavePrimaria(u"SPEDREGISTROF600"_s, u"PK_ID"_s, u"ID"_s);
        fbAtualizaEstruturaIndex(u"SPEDREGISTROF600_DTRETENCAO"_s, u"SPEDREGISTROF600"_s,
                                 u"DTRETENCAO"_s);
        fbAtualizaEstruturaIndex(u"SPEDREGISTROF600_COMP_DTRET"_s, u"SPEDREGISTROF600"_s,
                                 u"COMPETENCIA,DTRETENCAO"_s);
        campos(*this, {{u"FILIAIS", u"REGIMETRIBUTARIO", u"VARCHAR1"},
                       {u"FILIAIS", u"FORMAAPURACAOLPRESUMIDO", u"INTEIRO", u"-1"},
                       {u"PARAMSPED", u"CRITERIOAPURACAOLPRESUMIDO", u"INTEIRO", u"-1"},
                       {u"PARAMSPED", u"REGIMECONTABIL", u"VARCHAR1", u"R"},
                       {u"PARAMSPED", u"APURACAOLUCROPRES", u"VARCHAR1", u"P"},
                       {u"FILIAISSERIESERVICO", u"CODEMPRESA", u"VARCHAR2", u"", true},
                       {u"FILIAISSERIESERVICO", u"SERIE", u"VARCHAR2", u"", true}});
        PGaranteChavePrimaria(u"FILIAISSERIESERVICO"_s, u"PK_FILIAISSERIESERVICO"_s, u"CODEMPRESA,SERIE"_s);
        if (lista(*this, u"SELECT FIRST 1 CODEMPRESA FROM FILIAISSERIESERVICO"_s).isEmpty()) {
            executaRelatando(*this,
                             u"INSERT INTO FILIAISSERIESERVICO (CODEMPRESA, SERIE) SELECT "
                             u"CODEMPRESA, SERIEFILIAISSERVICO FROM FILIAIS WHERE "
                             u"COALESCE(TRIM(SERIEFILIAISSERVICO), '') <> ''"_s,
                             u"Script 17.08"_s,
                             u"Erro ao atualizar série nfse padrão das filiais. Exceção: "_s);
        }
        campos(*this, {{u"PARANF", u"DESCABATEIPI", u"VARCHAR1", u"S"},
                       {u"PRODUTODETALHE", u"CODCIDADE_USONFSE", u"VARCHAR5"}});
        camposSeExistir(*this, {{u"CONFIGETIQUETA", u"ATENDERDECRETO5903", u"VARCHAR1", u"N"}});
        campos(*this, {{u"PRODUTO", u"ETQPRECOBASE", u"INTEIRO", u"1"},
                       {u"PRODUTO", u"ETQPARCELAMENTO", u"INTEIRO"},
                       {u"PRODUTO", u"ETQTXMES", u"NUMERICO"},
                       {u"PRODUTO", u"ETQINFTXMES", u"VARCHAR30"},
                       {u"PRODUTO", u"ETQINFPRECOBASE", u"VARCHAR30"},
                       {u"PRODUTO", u"ETQINFPRECOAPRAZO", u"VARCHAR30"},
                       {u"PRODUTO", u"ETQINFTXDIA", u"VARCHAR30"}});
        PAtualizaRegimeTributarioFiliais();
    });
}

void TAtualizaBaseDados::pAtualizaScript1704NotaFiscal(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 17.04 Celula de Nota"_s, TFormaErro::Relatorio,
                          [&] {
                              campos(*this, {{u"NFSAIDI", u"VLRBASEIPI", u"NUMERICO", u"0"},
                                             {u"NFSAIDC", u"VALORBASEICM", u"NUMERICO", u"0"}});
                          });
}

void TAtualizaBaseDados::pAtualizaScript1705(const QString &pScript, bool pGravar)
{
    struct TProcedimento
    {
        const char16_t *nome;
        const char16_t *rotina;
        const char16_t *texto;
    };
    static const TProcedimento procedimentos[] = {
        {u"PREPROCESSA_MVGERAL", u"PCorrigePREPROCESSA_MVGERAL",
         u"Erro ao corrigir a procedure PREPROCESSA_MVGERAL: "},
        {u"PGRAVA_EST_PC_PM_COMPPROD", u"PCorrigePGRAVA_EST_PC_PM_COMPPROD",
         u"Erro ao corrigir a procedure PGRAVA_EST_PC_PM_COMPPROD: "},
        {u"PTIPO_MOV", u"PCriarPTIPO_MOV", u"Erro ao criar a procedure PTIPO_MOV: "},
        {u"PKARDEX_PREENCHIMENTO", u"PCriarPKARDEX_PREENCHIMENTO",
         u"Erro ao criar a procedure PKARDEX_PREENCHIMENTO: "},
        {u"PKARDEX", u"PCriarPKARDEX", u"Erro ao criar a procedure PKARDEX: "},
    };
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script 17.05 Celula de Correções"_s, TFormaErro::Relatorio, [&] {
            campos(*this, {{u"NFENTRCMAT", u"CSTICMS", u"VARCHAR3"}});
            fbAtualizaDados(u"A"_s, u"NFENTRCMAT"_s, u"CSTICMS = '000'"_s, TCondicao());
            camposSeExistir(*this, {{u"MATERIAIS", u"ALIQPIS", u"NUMERICO"},
                                    {u"MATERIAIS", u"PIS_CST", u"VARCHAR2"},
                                    {u"MATERIAIS", u"PIS_ST", u"INTEIRO", u"0"},
                                    {u"MATERIAIS", u"ALIQCOFINS", u"NUMERICO"},
                                    {u"MATERIAIS", u"COFINS_CST", u"VARCHAR2"},
                                    {u"MATERIAIS", u"COFINS_ST", u"INTEIRO", u"0"},
                                    {u"MATERIAIS", u"PISENT_CST", u"VARCHAR2"},
                                    {u"MATERIAIS", u"COFINSENT_CST", u"VARCHAR2"},
                                    {u"MATERIAIS", u"PISENT_ST", u"INTEIRO", u"0"},
                                    {u"MATERIAIS", u"COFINSENT_ST", u"INTEIRO", u"0"},
                                    {u"MATERIAIS", u"ALIQPISENT", u"NUMERICO", u"0"},
                                    {u"MATERIAIS", u"ALIQCOFINSENT", u"NUMERICO", u"0"}});
            for (const TProcedimento &p : procedimentos) {
                const QString nome = QString::fromUtf16(p.nome);
                // The stock card also names tables a database may not hold yet; it is written when
                // they exist (the runner's current objects follow the same rule).
                if (!TProceduresBanco::ObjetosQueFaltam(*this, nome).isEmpty())
                    continue;
                // The reprocessing calls two procedures of the base schema; a database being made
                // gets them, and the reprocessing, from the newer upgrader.
                if (nome == u"PREPROCESSA_MVGERAL"_s
                    && (!VerificaExistencia(u"PFILTRO_REPROCESSA_MVGERAL"_s, QString(), 5)
                        || !VerificaExistencia(u"PCALC_ESTA_PC_PMA_MVGERAL"_s, QString(), 5)))
                    continue;
                InstalaObjeto(nome, u"Erro ao corrigir a procedure "_s + nome,
                              QString::fromUtf16(p.rotina), QString::fromUtf16(p.texto));
            }
            campos(*this, {{u"VENDPDV", u"VALORTOTAL", u"NUMERICO", u"0"}});
        });
}
