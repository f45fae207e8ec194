// The telephony-contract steps of the historic upgrader: the order totals that leave cancelled
// items out, the key of the order items with the contract, and the contract number in ten
// characters with the objects that read it.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

using namespace Qt::StringLiterals;

namespace {
const QString g_chaveItensTelefonia =
    u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA"_s;

// The rows of the order (header or items).
const QString g_doPedido =
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
    u":PCODPEDIDO\r"
    u"     AND CODCLIENTE = :PCODCLIENTE"_s;
// A live item is one not cancelled: CANCELADO empty, NULL or "N".
const QString g_itemVivo = u" AND TRIM(COALESCE(CANCELADO, \"\")) IN (\"\", \"N\")"_s;

/// The order totals of the telephony sales: the value of an item counts its surcharge, and
/// cancelled items neither count nor take a share of the order's discount.
QString totalizaPedidoTelefonia()
{
    return u"CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (\r"
           u"    PCODEMPRESA VARCHAR(2),\r"
           u"    PTIPOPEDIDO VARCHAR(2),\r"
           u"    PCODPEDIDO VARCHAR(8),\r"
           u"    PCODCLIENTE VARCHAR(8))\r"
           u"AS\r"
           u"DECLARE VARIABLE VTOTALITENS DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VTOTALCABEC DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VVLRACRESCIMO DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VDESCONTOPERC DOUBLE PRECISION;\r"
           u"DECLARE VARIABLE VDESCONTOVLR DOUBLE PRECISION;\r"
           u"BEGIN\r"
           u"  SELECT VLRACRESCIMO, DESCONTOPERC, DESCONTOVLR FROM PEDIDOC\r"_s
           + g_doPedido
           + u"\r    INTO :VVLRACRESCIMO, :VDESCONTOPERC, :VDESCONTOVLR;\r"
             u"  VVLRACRESCIMO = COALESCE(VVLRACRESCIMO, 0);\r"
             u"  VDESCONTOPERC = COALESCE(VDESCONTOPERC, 0);\r"
             u"  VDESCONTOVLR = COALESCE(VDESCONTOVLR, 0);\r"
             u"  SELECT SUM(QUANTIDADE * (PRECOUNIT - DESCONTOVLR + ACRESCIMOVLR)) FROM PEDIDOI\r"_s
           + g_doPedido + g_itemVivo
           + u"\r    INTO :VTOTALITENS;\r"
             u"  /* \"%\" keeps the procedure's own writes out of the integration journal. */\r"
             u"  UPDATE PEDIDOC SET FLAGINTEGRACAO = \"%\"\r"_s
           + g_doPedido
           + u";\r"
             u"  UPDATE PEDIDOI SET FLAGINTEGRACAO = \"%\"\r"_s
           + g_doPedido
           + u";\r"
             u"  VTOTALCABEC = VTOTALITENS * (1 - VDESCONTOPERC / 100) - VDESCONTOVLR + "
             u"VVLRACRESCIMO;\r"
             u"  UPDATE PEDIDOC SET TOTALPEDIDO = :VTOTALCABEC, FLAGINTEGRACAO = \" \"\r"_s
           + g_doPedido
           + u";\r"
             u"  IF (VTOTALITENS = 0) THEN\r"
             u"  BEGIN\r"
             u"    VTOTALITENS = 1;\r"
             u"    VTOTALCABEC = 1;\r"
             u"  END\r"
             u"  UPDATE PEDIDOI\r"
             u"     SET TOTALITEM = QUANTIDADE * (PRECOUNIT - DESCONTOVLR + ACRESCIMOVLR),\r"
             u"         TOTALRATEADO = QUANTIDADE * (PRECOUNIT - DESCONTOVLR + ACRESCIMOVLR)\r"
             u"                        * :VTOTALCABEC / :VTOTALITENS,\r"
             u"         FLAGINTEGRACAO = \" \"\r"_s
           + g_doPedido + g_itemVivo + u";\rEND"_s;
}

// A quantity, price, discount or cancellation set for the first time or cleared changes the
// totals as much as any other change.
const QString g_gatilhoItemAlterado =
    u"CREATE OR ALTER TRIGGER PEDIDOI_AU0 FOR PEDIDOI\r"
    u"ACTIVE AFTER UPDATE POSITION 0\r"
    u"AS\r"
    u"BEGIN\r"
    u"  IF (NEW.QUANTIDADE IS DISTINCT FROM OLD.QUANTIDADE\r"
    u"      OR NEW.PRECOUNIT IS DISTINCT FROM OLD.PRECOUNIT\r"
    u"      OR NEW.DESCONTOVLR IS DISTINCT FROM OLD.DESCONTOVLR\r"
    u"      OR NEW.CANCELADO IS DISTINCT FROM OLD.CANCELADO) THEN\r"
    u"    EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO,\r"
    u"      NEW.CODCLIENTE;\r"
    u"END"_s;

/// The order-item key with serial number and contract under pNome (PK_PEDIDOI when empty): a
/// key of another name keeps its name. A failure is raised after its report.
void garanteChaveItensTelefonia(TAtualizaBaseDados &a, const QString &pNome)
{
    a.PGaranteChavePrimaria(u"PEDIDOI"_s, pNome.isEmpty() ? u"PK_PEDIDOI"_s : pNome,
                            g_chaveItensTelefonia);
}
} // namespace

void TAtualizaBaseDados::PAtualiza_PEDIDOI_AU0_0704DAV()
{
    try {
        ExecutaSQL(g_gatilhoItemAlterado, u"Erro ao atualizar a TRIGGER PEDIDOI_AU0"_s, false);
    } catch (const std::exception &e) {
        RegistraErro(u"PAtualiza_PEDIDOI_AU0_0704DAV"_s,
                     u"Erro ao corrigir a TRIGGER PEDIDOI_AU0: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PAtualiza_PTOTALIZAPEDIOCI_0704DAV()
{
    try {
        ExecutaSQL(totalizaPedidoTelefonia(), u"Erro ao atualizar a Procedure PTOTALIZA_PEDIDOCI"_s,
                   false);
    } catch (const std::exception &e) {
        RegistraErro(u"PAtualiza_PTOTALIZAPEDIOCI_0704DAV"_s,
                     u"Erro ao atualizar a procedure PTOTALIZA_PEDIDOCI: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::PGarante_ChavePrimaria_Telefonia()
{
    try {
        QString nome;
        FRetornaNomeDaPrimaryKey(u"PEDIDOI"_s, nome);
        garanteChaveItensTelefonia(*this, nome);
    } catch (const std::exception &e) {
        RegistraErro(u"PGarante_ChavePrimaria_Telefonia"_s,
                     u"Erro ao atualizar a chave-primária da PEDIDOI: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::pAtualizaScriptTelefoniaV0704DAV(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script PRJ_TELEFONIA_V0704DAV"_s,
                          TFormaErro::Relatorio, [&] {
                              PAtualiza_PEDIDOI_AU0_0704DAV();
                              PAtualiza_PTOTALIZAPEDIOCI_0704DAV();
                              PGarante_ChavePrimaria_Telefonia();
                          });
}

// --- CONTRATO TELEFONIA 10POS ---

namespace {
// Before insert: contract and serial number are key columns, so a missing one is stored as one
// blank.
const QString g_gatilhoContratoEmBranco =
    u"CREATE OR ALTER TRIGGER PEDIDOI_BI_CONTRATO FOR PEDIDOI\r"
    u"ACTIVE BEFORE INSERT POSITION 0\r"
    u"AS\r"
    u"BEGIN\r"
    u"  IF (NEW.CONTRATO IS NULL) THEN\r"
    u"    NEW.CONTRATO = \" \";\r"
    u"  IF (NEW.NUMSERIE IS NULL) THEN\r"
    u"    NEW.NUMSERIE = \" \";\r"
    u"END"_s;

// The items of invoiced orders of the period, branches and operations that a return order took
// back, recorded under the caller's run id.
const QString g_itensDevolvidos =
    u"CREATE OR ALTER PROCEDURE PPREENCHEITENSDEVOLVIDOS (\r"
    u"    PDATAINI VARCHAR(10),\r"
    u"    PDATAFIM VARCHAR(10),\r"
    u"    PLISTAFILIAIS VARCHAR(300),\r"
    u"    PLISTAOPERACOES VARCHAR(70),\r"
    u"    PIDGRUPOITENS INTEGER)\r"
    u"AS\r"
    u"DECLARE VARIABLE VCODEMPRESA TYPE OF COLUMN PEDIDOI.CODEMPRESA;\r"
    u"DECLARE VARIABLE VCODPEDIDO TYPE OF COLUMN PEDIDOI.CODPEDIDO;\r"
    u"DECLARE VARIABLE VTIPOPEDIDO TYPE OF COLUMN PEDIDOI.TIPOPEDIDO;\r"
    u"DECLARE VARIABLE VCODCLIENTE TYPE OF COLUMN PEDIDOI.CODCLIENTE;\r"
    u"DECLARE VARIABLE VNUMSERIE TYPE OF COLUMN PEDIDOI.NUMSERIE;\r"
    u"DECLARE VARIABLE VCODPROD TYPE OF COLUMN PEDIDOI.CODPROD;\r"
    u"DECLARE VARIABLE VCODGRADE TYPE OF COLUMN PEDIDOI.CODGRADE;\r"
    u"DECLARE VARIABLE VCONTRATO TYPE OF COLUMN PEDIDOI.CONTRATO;\r"
    u"BEGIN\r"
    u"  FOR SELECT I.CODEMPRESA, I.CODPEDIDO, I.TIPOPEDIDO, I.CODCLIENTE, I.NUMSERIE, I.CODPROD,\r"
    u"             I.CODGRADE, I.CONTRATO\r"
    u"        FROM PEDIDOC C\r"
    u"        JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO\r"
    u"         AND I.CODPEDIDO = C.CODPEDIDO AND I.CODCLIENTE = C.CODCLIENTE\r"
    u"       WHERE C.FATURADO = \"S\"\r"
    u"         AND C.DATAPEDIDO BETWEEN CAST(:PDATAINI AS DATE) AND CAST(:PDATAFIM AS DATE)\r"
    u"         AND POSITION(C.CODEMPRESA IN :PLISTAFILIAIS) > 0\r"
    u"         AND POSITION(\"_\" || I.OPERACAO || \"_\" IN :PLISTAOPERACOES) > 0\r"
    u"         AND EXISTS (SELECT 1 FROM PEDIDOC D\r"
    u"                       JOIN PEDIDOI DI ON DI.CODEMPRESA = D.CODEMPRESA\r"
    u"                        AND DI.TIPOPEDIDO = D.TIPOPEDIDO AND DI.CODPEDIDO = D.CODPEDIDO\r"
    u"                        AND DI.CODCLIENTE = D.CODCLIENTE\r"
    u"                      WHERE D.CODEMPRESA = C.CODEMPRESA AND D.CODCLIENTE = C.CODCLIENTE\r"
    u"                        AND D.CODPEDIDODEVOLUCAO = C.CODPEDIDO\r"
    u"                        AND D.TIPOPEDIDODEVOLUCAO = C.TIPOPEDIDO\r"
    u"                        AND DI.CODPROD = I.CODPROD AND DI.CONTRATO = I.CONTRATO\r"
    u"                        AND DI.NUMSERIE = I.NUMSERIE AND DI.CODGRADE = I.CODGRADE)\r"
    u"        INTO :VCODEMPRESA, :VCODPEDIDO, :VTIPOPEDIDO, :VCODCLIENTE, :VNUMSERIE, :VCODPROD,\r"
    u"             :VCODGRADE, :VCONTRATO\r"
    u"  DO\r"
    u"    INSERT INTO ITENSDEVOLVIDOS (IDGRUPOITENS, CODEMPRESA, CODPEDIDO, TIPOPEDIDO,\r"
    u"                                 CODCLIENTE, NUMSERIE, CODPROD, CODGRADE, CONTRATO)\r"
    u"    VALUES (:PIDGRUPOITENS, :VCODEMPRESA, :VCODPEDIDO, :VTIPOPEDIDO, :VCODCLIENTE,\r"
    u"            :VNUMSERIE, :VCODPROD, :VCODGRADE, :VCONTRATO);\r"
    u"END"_s;

// A staged status change reaches the contract's items, the contract log and the order.
const QString g_gravaMudancaStatus =
    u"CREATE OR ALTER PROCEDURE PGRAVAMUDANCASTATUS (\r"
    u"    PID INTEGER,\r"
    u"    PZERALOTE VARCHAR(1))\r"
    u"AS\r"
    u"DECLARE VARIABLE VDATA TYPE OF COLUMN MUDSTATUSTEMP.DATA;\r"
    u"DECLARE VARIABLE VHORA TYPE OF COLUMN MUDSTATUSTEMP.HORA;\r"
    u"DECLARE VARIABLE VUSUARIO TYPE OF COLUMN MUDSTATUSTEMP.USUARIO;\r"
    u"DECLARE VARIABLE VCODEMPRESA TYPE OF COLUMN MUDSTATUSTEMP.CODEMPRESA;\r"
    u"DECLARE VARIABLE VCODPEDIDO TYPE OF COLUMN MUDSTATUSTEMP.CODPEDIDO;\r"
    u"DECLARE VARIABLE VTIPOPEDIDO TYPE OF COLUMN MUDSTATUSTEMP.TIPOPEDIDO;\r"
    u"DECLARE VARIABLE VCONTRATO TYPE OF COLUMN MUDSTATUSTEMP.CONTRATO;\r"
    u"DECLARE VARIABLE VCODCLIENTE TYPE OF COLUMN MUDSTATUSTEMP.CODCLIENTE;\r"
    u"DECLARE VARIABLE VOBSERVACAO TYPE OF COLUMN MUDSTATUSTEMP.OBSERVACAO;\r"
    u"DECLARE VARIABLE VSTATUS TYPE OF COLUMN MUDSTATUSTEMP.STATUS;\r"
    u"DECLARE VARIABLE VCODPROD TYPE OF COLUMN MUDSTATUSTEMP.CODPROD;\r"
    u"DECLARE VARIABLE VDATAALTERACAO TYPE OF COLUMN MUDSTATUSTEMP.DATAALTERACAOSTATUS;\r"
    u"BEGIN\r"
    u"  FOR SELECT DATA, HORA, USUARIO, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CONTRATO, CODCLIENTE,\r"
    u"             OBSERVACAO, STATUS, CODPROD, DATAALTERACAOSTATUS\r"
    u"        FROM MUDSTATUSTEMP WHERE ID = :PID\r"
    u"        INTO :VDATA, :VHORA, :VUSUARIO, :VCODEMPRESA, :VCODPEDIDO, :VTIPOPEDIDO, "
    u":VCONTRATO,\r"
    u"             :VCODCLIENTE, :VOBSERVACAO, :VSTATUS, :VCODPROD, :VDATAALTERACAO\r"
    u"  DO\r"
    u"  BEGIN\r"
    u"    UPDATE PEDIDOI\r"
    u"       SET STATUSCROPERADORA = SUBSTRING(:VSTATUS FROM 1 FOR 2),\r"
    u"           DATASTATUSOPERADORA = :VDATAALTERACAO,\r"
    u"           NUMLOTE = IIF(:PZERALOTE = \"S\", 0, NUMLOTE)\r"
    u"     WHERE CODEMPRESA = :VCODEMPRESA AND TIPOPEDIDO = :VTIPOPEDIDO\r"
    u"       AND CODPEDIDO = :VCODPEDIDO AND CODCLIENTE = :VCODCLIENTE\r"
    u"       AND CONTRATO = :VCONTRATO;\r"
    u"    INSERT INTO LOGCONTRATOS (DATA, HORA, USUARIO, CODEMPRESA, CODPEDIDO, TIPOPEDIDO,\r"
    u"                              CODPROD, STATUS, CONTRATO, OBSERVACAO)\r"
    u"    VALUES (:VDATA, :VHORA, :VUSUARIO, :VCODEMPRESA, :VCODPEDIDO, :VTIPOPEDIDO, :VCODPROD,\r"
    u"            :VSTATUS, :VCONTRATO, :VOBSERVACAO);\r"
    u"    UPDATE PEDIDOC SET OBSERVACAO3 = :VOBSERVACAO\r"
    u"     WHERE CODEMPRESA = :VCODEMPRESA AND TIPOPEDIDO = :VTIPOPEDIDO\r"
    u"       AND CODPEDIDO = :VCODPEDIDO AND CODCLIENTE = :VCODCLIENTE;\r"
    u"  END\r"
    u"END"_s;

// One row per service of the contract's line, each holding the list so far.
const QString g_servicosDoContrato =
    u"CREATE OR ALTER PROCEDURE LISTASERVICOSCONTRATO (\r"
    u"    PCODEMPRESA VARCHAR2,\r"
    u"    PCODPEDIDO VARCHAR8,\r"
    u"    PTIPOPEDIDO VARCHAR2,\r"
    u"    PCONTRATO VARCHAR12,\r"
    u"    PFONE VARCHAR20)\r"
    u"RETURNS (LISTARETORNO BLOB SUB_TYPE 0 SEGMENT SIZE 80)\r"
    u"AS\r"
    u"DECLARE VARIABLE VDESCRICAO TYPE OF COLUMN PRODUTO.DESCRICAO;\r"
    u"BEGIN\r"
    u"  LISTARETORNO = \"\";\r"
    u"  FOR SELECT P.DESCRICAO FROM PEDIDOI I\r"
    u"        JOIN PRODUTO P ON P.CODPROD = I.CODPROD\r"
    u"       WHERE I.CODEMPRESA = :PCODEMPRESA AND I.CODPEDIDO = :PCODPEDIDO\r"
    u"         AND I.TIPOPEDIDO = :PTIPOPEDIDO AND I.CODGRADE = \"0000\"\r"
    u"         AND I.CONTRATO = :PCONTRATO AND I.FONE = :PFONE AND I.CODPROD STARTING WITH \"ST\"\r"
    u"         AND COALESCE(I.CANCELADO, \"N\") <> \"S\" AND P.TIPOPROD = \"S\"\r"
    u"       ORDER BY I.SEQUENCIA\r"
    u"        INTO :VDESCRICAO\r"
    u"  DO\r"
    u"  BEGIN\r"
    u"    LISTARETORNO = LISTARETORNO || COALESCE(VDESCRICAO, \"\") || ASCII_CHAR(13);\r"
    u"    SUSPEND;\r"
    u"  END\r"
    u"END"_s;

/// A goal procedure of the reseller's activations: its name, the category it records and the
/// column suffix of its plans.
struct TMetaTelefonia
{
    const char16_t *procedure;
    const char16_t *categoria;
    const char16_t *planos;
};
const TMetaTelefonia g_metasTelefonia[] = {
    {u"PREGBATIMENTOMETAMESCONTROLE", u"CONTROLE", u"PLANOSCONTROLE"},
    {u"PREGISTRABATIMENTOMETAMENSAL", u"POS", u"PLANOSPOS"},
    {u"PREGISTRABATIMENTOMETAMENSALWEB", u"WEB", u"PLANOSWEB"},
};

/// pValor occurs in the list pLista (an empty value occurs in none).
QString naLista(const QString &pValor, const QString &pLista)
{
    return u"(COALESCE("_s + pValor + u", \"\") <> \"\" AND POSITION("_s + pValor + u" IN "_s
           + pLista + u") > 0)"_s;
}

QString itemVivo(const QString &pAlias)
{
    return u"COALESCE("_s + pAlias + u".CANCELADO, \"N\") <> \"S\""_s;
}

/// The counted items of one kind: month, activation range and quantity, under the conditions
/// every kind shares and pCondicao.
QString ativacoes(const TMetaTelefonia &pMeta, const QString &pCondicao)
{
    const QString planos = QString::fromUtf16(pMeta.planos);
    return u"SELECT CAST(EXTRACT(YEAR FROM C.DATAPEDIDO) || \"-\" || EXTRACT(MONTH FROM "
           u"C.DATAPEDIDO) || \"-01\" AS DATE) AS MES,\r"
           u"       M.FAIXAINI_ATIV_"_s
           + planos + u" AS FAIXAINI, M.FAIXAFIM_ATIV_"_s + planos
           + u" AS FAIXAFIM, I.QUANTIDADE AS QTD\r"
             u"  FROM PEDIDOC C\r"
             u"  JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO\r"
             u"   AND I.CODPEDIDO = C.CODPEDIDO AND I.CODCLIENTE = C.CODCLIENTE\r"
             u"  JOIN PRODUTO P ON P.CODPROD = I.CODPROD\r"
             u"  JOIN CDOPERC O ON O.CODOPER = C.CODOPER AND O.MAPAVENDA = \"S\"\r"
             u"  JOIN CANVAS_METAPRODUTO M ON M.VERSAO = :VERSAO AND M.DATA_EMISSAO = "
             u":DATA_EMISSAO\r"
             u"   AND M.CODEMPRESA = :PCODEMPRESA\r"
             u"   AND C.DATAPEDIDO BETWEEN M.INIVIGENCIAVERSAO AND M.FIMVIGENCIAVERSAO\r"
             u"   AND "_s
           + naLista(u"I.CODTVENDA"_s, u"M."_s + planos)
           + u"\r"
             u" WHERE C.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND C.FATURADO = \"S\"\r"
             u"   AND P.CODGRUPO IS DISTINCT FROM :VGRUPORECARGA AND "_s
           + itemVivo(u"I"_s)
           + u"\r"
             u"   AND NOT EXISTS (SELECT 1 FROM ITENSDEVOLVIDOS D WHERE D.IDGRUPOITENS = "
             u":IDGRUPOITENS\r"
             u"       AND D.CODEMPRESA = I.CODEMPRESA AND D.TIPOPEDIDO = I.TIPOPEDIDO\r"
             u"       AND D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD\r"
             u"       AND D.CODGRADE = I.CODGRADE AND D.CONTRATO = I.CONTRATO\r"
             u"       AND D.NUMSERIE = I.NUMSERIE)\r"
             u"   AND (SELECT FIRST 1 L.TIPOLOJA FROM CANVAS_CAB L WHERE L.CODEMPRESA = "
             u"C.CODEMPRESA\r"
             u"         ORDER BY L.DATA_EMISSAO DESC) = :VTIPOLOJA\r"
             u"   AND "_s
           + pCondicao;
}

/// A live item of the same order, contract and phone as I, whose product meets pCondicao.
QString outroItem(const QString &pCondicao)
{
    return u"EXISTS (SELECT 1 FROM PEDIDOI R JOIN PRODUTO RP ON RP.CODPROD = R.CODPROD\r"
           u"        WHERE R.CODEMPRESA = I.CODEMPRESA AND R.TIPOPEDIDO = I.TIPOPEDIDO\r"
           u"          AND R.CODPEDIDO = I.CODPEDIDO AND R.CONTRATO = I.CONTRATO\r"
           u"          AND R.FONE = I.FONE AND "_s
           + itemVivo(u"R"_s) + u" AND "_s + pCondicao + u")"_s;
}

/// One of the three goal procedures: activations counted per month and range, each month's
/// reached percentage recorded against the activation, period and (post-paid) four-month goals.
QString procedureMeta(const TMetaTelefonia &pMeta)
{
    const QString categoria = QString::fromUtf16(pMeta.categoria);
    const bool pos = categoria == u"POS"_s;
    const bool controle = categoria == u"CONTROLE"_s;
    const QString naoOperacao5 = u"COALESCE(I.OPERACAO, 0) <> 5"_s;
    const QString uniao =
        ativacoes(pMeta,
                  naLista(u"P.CODGRUPO"_s, u":VPRODUTOSCHIP"_s) + u" AND "_s + naoOperacao5
                      + u" AND "_s
                      + outroItem(u"RP.CODGRUPO = :VGRUPORECARGA"_s
                                  + (controle ? u" AND R.CODCLIENTE = I.CODCLIENTE"_s : QString())))
        + u"\r  UNION ALL\r"_s
        + ativacoes(
            pMeta,
            naLista(u"I.CODPROD"_s, u":VPRODUTOSCHIP"_s) + u" AND "_s + naoOperacao5
                + u" AND NOT "_s
                + outroItem(u"NOT (R.CODPROD = I.CODPROD AND R.SEQUENCIA = I.SEQUENCIA) AND "_s
                            + naLista(u"RP.CODGRUPO"_s, u":VGRUPOPRODCEL"_s)))
        + u"\r  UNION ALL\r"_s
        + ativacoes(pMeta, naLista(u"P.CODGRUPO"_s, u":VGRUPOPRODCEL"_s)
                               + u" AND I.OPERACAO IN (4, 5) AND C.TIPOPEDIDO IN (\"55\", "
                                 u"\"56\")"_s)
        + u"\r  UNION ALL\r"_s
        + ativacoes(pMeta, u"NOT "_s + naLista(u"I.CODPROD"_s, u":VPRODUTOSCHIP"_s)
                               + u" AND COALESCE(I.OPERACAO, 0) NOT IN (4, 5)"
                                 u" AND COALESCE(I.CODTVENDA, \"\") NOT IN (\"1033\", \"1034\", "
                                 u"\"1035\")"
                                 u" AND EXISTS (SELECT 1 FROM CLIENTE CL WHERE CL.CODCLIENTE = "
                                 u"C.CODCLIENTE)"
                                 u" AND EXISTS (SELECT 1 FROM VENDEND VE WHERE VE.CODVENDEDOR = "
                                 u"C.CODVENDEDOR)"_s);
    const QString registra =
        u"EXECUTE PROCEDURE PGRAVA_METAS_ATINGIDAS :IDMETAATINGIDA, :VMES, \""_s + categoria
        + u"\", "_s;
    const QString faixa =
        controle ? u"VQTD BETWEEN VFAIXAINI AND VFAIXAFIM"_s : u"VQTD >= VFAIXAINI"_s;
    return u"CREATE OR ALTER PROCEDURE "_s + QString::fromUtf16(pMeta.procedure)
           + u" (\r"
             u"    VERSAO VARCHAR4,\r"
             u"    PCODEMPRESA VARCHAR2,\r"
             u"    DATA_EMISSAO DATA,\r"
             u"    PDATAINI DATA,\r"
             u"    PDATAFIM DATA,\r"
             u"    CALCULACANVASATIVMIG VARCHAR1,\r"
             u"    CALCULACANVASMETAPERIODO VARCHAR1,\r"_s
           + (pos ? u"    CALCULACANVASQUADRIMESTRAL VARCHAR1,\r"_s : QString())
           + u"    IDMETAATINGIDA INTEIRO,\r"
             u"    IDGRUPOITENS INTEIRO)\r"
             u"AS\r"
             u"DECLARE VARIABLE VMES DATE;\r"
             u"DECLARE VARIABLE VFAIXAINI DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VFAIXAFIM DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VQTD DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VMETA DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VPLANOS VARCHAR(1000);\r"
             u"DECLARE VARIABLE VPERC DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VID INTEGER;\r"
             u"DECLARE VARIABLE VINI DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VFIM DOUBLE PRECISION;\r"
             u"DECLARE VARIABLE VIDENTIFICADOR INTEGER;\r"
             u"DECLARE VARIABLE VGRUPORECARGA VARCHAR(100);\r"
             u"DECLARE VARIABLE VPRODUTOSCHIP VARCHAR(1000);\r"
             u"DECLARE VARIABLE VGRUPOPRODCEL VARCHAR(1000);\r"
             u"DECLARE VARIABLE VTIPOLOJA VARCHAR(100);\r"
             u"BEGIN\r"
             u"  SELECT FIRST 1 GRUPORECARGA, PRODUTOSCHIP, GRUPOPRODCEL FROM PARAWEB\r"
             u"    INTO :VGRUPORECARGA, :VPRODUTOSCHIP, :VGRUPOPRODCEL;\r"
             u"  SELECT FIRST 1 TIPOLOJA FROM CANVAS_CAB WHERE VERSAO = :VERSAO\r"
             u"     AND DATA_EMISSAO = :DATA_EMISSAO AND CODEMPRESA = :PCODEMPRESA\r"
             u"    INTO :VTIPOLOJA;\r"
             u"  FOR SELECT MES, FAIXAINI, FAIXAFIM, SUM(QTD) FROM (\r"_s
           + uniao
           + u"\r  ) A GROUP BY MES, FAIXAINI, FAIXAFIM\r"
             u"    INTO :VMES, :VFAIXAINI, :VFAIXAFIM, :VQTD\r"
             u"  DO\r"
             u"  BEGIN\r"
             u"    IF ("_s
           + faixa
           + u") THEN\r"
             u"    FOR SELECT META"_s
           + categoria + u"GRUPO, PLANOS"_s + categoria
           + u"GRUPO FROM METAS_MENSAIS WHERE MES = :VMES\r"
             u"        INTO :VMETA, :VPLANOS\r"
             u"    DO\r"
             u"    BEGIN\r"
             u"      /* A month without a goal reaches no percentage. */\r"
             u"      IF (COALESCE(VMETA, 0) <> 0) THEN\r"
             u"      BEGIN\r"
             u"        VPERC = VQTD * 100 / VMETA;\r"
             u"        IF (CALCULACANVASATIVMIG = \"S\" AND VPERC >= (SELECT MAX(META) FROM "
             u"CANVAS_ATIVACAOMIGRACAO\r"
             u"            WHERE VERSAO = :VERSAO)) THEN\r"
             u"          "_s
           + registra
           + u"0, 0, \"S\", :VQTD, :VMETA;\r"
             u"        IF (CALCULACANVASMETAPERIODO = \"S\") THEN\r"
             u"        BEGIN\r"
             u"          VID = NULL;\r"
             u"          SELECT FIRST 1 ID FROM CANVAS_METAPERIODO WHERE VERSAO = :VERSAO\r"
             u"             AND "_s
           + naLista(u"PLANO"_s, u":VPLANOS"_s)
           + u"\r"
             u"             AND :VPERC BETWEEN FAIXAINIMETA AND FAIXAFIMMETA + 0.9999\r"
             u"           ORDER BY ID\r"
             u"            INTO :VID;\r"
             u"          IF (VID IS NOT NULL) THEN\r"
             u"            "_s
           + registra + u"1, :VID, \"S\", :VQTD, :VMETA;\r        END\r"_s
           + (pos ? u"        IF (CALCULACANVASQUADRIMESTRAL = \"S\") THEN\r"
                    u"          FOR SELECT ID, FAIXAINI, FAIXAFIM, IDENTIFICADORMETA FROM "
                    u"CANVAS_QUADRIMESTRAL\r"
                    u"               WHERE VERSAO = :VERSAO AND CODEMPRESA = :PCODEMPRESA ORDER "
                    u"BY ID\r"
                    u"                INTO :VID, :VINI, :VFIM, :VIDENTIFICADOR\r"
                    u"          DO\r"
                    u"          BEGIN\r"
                    u"            IF (VPERC BETWEEN VINI AND VFIM + 0.9999) THEN\r"
                    u"              "_s
                        + registra
                        + u"2, :VID, \"S\", :VQTD, :VMETA;\r"
                          u"            ELSE IF (VIDENTIFICADOR = 4 AND VPERC > VFIM + 0.9999) "
                          u"THEN\r"
                          u"            BEGIN\r"
                          u"              /* Above the top range the count is capped to it. */\r"
                          u"              VQTD = VFIM / 100 * VMETA;\r"
                          u"              "_s
                        + registra
                        + u"2, :VID, \"S\", :VQTD, :VMETA;\r"
                          u"            END\r"
                          u"          END\r"_s
                  : QString())
           + u"      END\r"
             u"    END\r"
             u"  END\r"
             u"END"_s;
}

/// The objects that read the contract number, in the order they are dropped: the key and the
/// index go between the support procedures and the goal procedures.
const char16_t *const g_proceduresApoio[] = {u"PPREENCHEITENSDEVOLVIDOS", u"PGRAVAMUDANCASTATUS",
                                             u"LISTASERVICOSCONTRATO"};

void apagaProcedure(TAtualizaBaseDados &a, const QString &pNome)
{
    if (a.VerificaExistencia(pNome, QString(), 5))
        a.ExecutaSQL(u"DROP PROCEDURE "_s + pNome, u"Erro ao apagar Procedure "_s + pNome, false);
}

/// Whether every procedure and the trigger the step writes exist.
bool objetosEscritos(TAtualizaBaseDados &a)
{
    for (const char16_t *nome : g_proceduresApoio) {
        if (!a.VerificaExistencia(QString::fromUtf16(nome), QString(), 5))
            return false;
    }
    for (const TMetaTelefonia &meta : g_metasTelefonia) {
        if (!a.VerificaExistencia(QString::fromUtf16(meta.procedure), QString(), 5))
            return false;
    }
    return a.VerificaExistencia(u"PEDIDOI_BI_CONTRATO"_s, u"PEDIDOI"_s, 6);
}

void criaProcedure(TAtualizaBaseDados &a, const QString &pNome, const QString &pSql,
                   const QString &pVerbo)
{
    a.ExecutaSQL(pSql, u"Erro ao "_s + pVerbo + u" a procedure "_s + pNome, false);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptContratoTelefonia10Pos(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"Script altera campo CONTRATO Telefonia"_s, TFormaErro::Relatorio, [&] {
            // Only a database of the telephony sales has the contract's tables and procedures; any
            // other keeps its column as it is.
            const bool telefonia =
                FExistemTabelasTelefonia() || VerificaExistencia(QString(), u"MUDSTATUSTEMP"_s, 1)
                || VerificaExistencia(QString(), u"LOGCONTRATOS"_s, 1)
                || VerificaExistencia(QString(), u"CONTRATOSTELEFONIA_A_INIBIR"_s, 1);
            if (!telefonia)
                return;
            // Wide already: done, unless a run that failed halfway left an object to write.
            if (TamanhoDeclarado(u"PEDIDOI"_s, u"CONTRATO"_s) > 9 && objetosEscritos(*this))
                return;
            for (const char16_t *nome : g_proceduresApoio)
                apagaProcedure(*this, QString::fromUtf16(nome));
            if (VerificaExistencia(u"PEDIDOI_IDX_CONTRATO"_s, u"PEDIDOI"_s, 3))
                ExecutaSQL(u"DROP INDEX PEDIDOI_IDX_CONTRATO"_s,
                           u"Erro ao apagar o índice PEDIDOI_IDX_CONTRATO"_s, false);
            QString chave;
            FRetornaNomeDaPrimaryKey(u"PEDIDOI"_s, chave);
            if (!chave.isEmpty())
                ExecutaSQL(u"ALTER TABLE PEDIDOI DROP CONSTRAINT "_s + chave,
                           u"Erro ao apagar a chave-primária da PEDIDOI"_s, false);
            if (VerificaExistencia(u"PEDIDOI_BI_CONTRATO"_s, u"PEDIDOI"_s, 6))
                ExecutaSQL(u"DROP TRIGGER PEDIDOI_BI_CONTRATO"_s,
                           u"Erro ao apagar a Trigger PEDIDOI_BI_CONTRATO"_s, false);
            for (const TMetaTelefonia &meta : g_metasTelefonia)
                apagaProcedure(*this, QString::fromUtf16(meta.procedure));
            for (const QString &tabela : {u"PEDIDOI"_s, u"LOGCONTRATOS"_s,
                                          u"CONTRATOSTELEFONIA_A_INIBIR"_s, u"MUDSTATUSTEMP"_s}) {
                try {
                    AplicaEstrutura(tabela + u": CONTRATO VARCHAR10"_s);
                } catch (const std::exception &e) {
                    RegistraErro(u"Erro ao alterar o campo contrato da tabela "_s + tabela,
                                 u"Exceção: "_s + mensagemDe(e));
                    throw;
                }
            }
            garanteChaveItensTelefonia(*this, chave);
            fbAtualizaEstruturaIndex(u"PEDIDOI_IDX_CONTRATO"_s, u"PEDIDOI"_s, u"CONTRATO"_s);
            criaProcedure(*this, u"PPREENCHEITENSDEVOLVIDOS"_s, g_itensDevolvidos, u"criar"_s);
            criaProcedure(*this, u"PGRAVAMUDANCASTATUS"_s, g_gravaMudancaStatus, u"criar"_s);
            criaProcedure(*this, u"LISTASERVICOSCONTRATO"_s, g_servicosDoContrato, u"criar"_s);
            ExecutaSQL(g_gatilhoContratoEmBranco,
                       u"Erro ao recriar a Trigger PEDIDOI_BI_CONTRATO"_s, false);
            for (const TMetaTelefonia &meta : g_metasTelefonia)
                criaProcedure(*this, QString::fromUtf16(meta.procedure), procedureMeta(meta),
                              u"recriar"_s);
        });
}
