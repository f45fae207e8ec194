// Historic steps of series C, 12.01 to 13.08: parameter and document columns, the control
// events tables, the cost-centre apportioning of cash, the batch write-off triggers, the
// consignment, account-crossing and first NF-e tables, the quotation guards and generators,
// the NF-e parameters per branch, the fiscal-printer price-update logs and the movement update
// that skips the stock reprocessing.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "core/session/UCadusuaDao.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "platform/EBase.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Passos1407::corpoImportaOrcamento;
using Passos1407::executaRelatando;
using Passos1407::executaSemRelatar;
using Passos1407::lista;

namespace {
using TFormaBanco12 = TAtualizaBaseDados::TFormaErro;

// --- the batch write-off triggers of LOTEMOVBAIXA ---

const QString g_variaveisLote = u"DECLARE VARIABLE VRESTANTE DOUBLE PRECISION;\r"
                                u"DECLARE VARIABLE VDISPONIVEL DOUBLE PRECISION;\r"
                                u"DECLARE VARIABLE VPARTE DOUBLE PRECISION;\r"
                                u"DECLARE VARIABLE VTIPOMOV VARCHAR(2);\r"
                                u"DECLARE VARIABLE VCODFORNEC VARCHAR(6);\r"
                                u"DECLARE VARIABLE VDOCUMENTO VARCHAR(10);\r"
                                u"DECLARE VARIABLE VQUANTIDADE DOUBLE PRECISION;\r"
                                u"DECLARE VARIABLE VBAIXADA DOUBLE PRECISION;\r"_s;

/// The entries of the write-off's batch (pLinha: NEW or OLD) in the order pOrdem.
QString entradasDoLote(const QString &pLinha, const QString &pOrdem)
{
    return u"  FOR SELECT TIPOMOV, CODFORNEC, DOCUMENTO, COALESCE(QUANTIDADE, 0), "
           u"COALESCE(QTDEBAIXADA, 0)\r"
           u"        FROM LOTES\r"
           u"       WHERE CODEMPRESA = %1.CODEMPRESA AND CODPROD = %1.CODPROD AND CODLOTE = "
           u"%1.CODLOTE\r"
           u"       %2\r"
           u"        INTO :VTIPOMOV, :VCODFORNEC, :VDOCUMENTO, :VQUANTIDADE, :VBAIXADA DO\r"_s.arg(
               pLinha, pOrdem);
}

/// QTDEBAIXADA of the entry just read takes pDiferenca.
QString gravaEntrada(const QString &pLinha, const QString &pDiferenca)
{
    return u"      UPDATE LOTES SET QTDEBAIXADA = :VBAIXADA %2 :VPARTE\r"
           u"       WHERE CODEMPRESA = %1.CODEMPRESA AND TIPOMOV = :VTIPOMOV\r"
           u"         AND CODFORNEC = :VCODFORNEC AND DOCUMENTO = :VDOCUMENTO\r"
           u"         AND CODPROD = %1.CODPROD AND CODLOTE = %1.CODLOTE;\r"_s.arg(pLinha,
                                                                                  pDiferenca);
}

/// Spreads the write-off of pLinha over the open quantity of the entries, in the order pOrdem;
/// what no entry can take stays unrecorded.
QString baixaNasEntradas(const QString &pLinha, const QString &pOrdem)
{
    return u"  VRESTANTE = COALESCE(%1.QUANTIDADE, 0);\r"_s.arg(pLinha)
           + entradasDoLote(pLinha, pOrdem)
           + u"  BEGIN\r"
             u"    VDISPONIVEL = VQUANTIDADE - VBAIXADA;\r"
             u"    IF (VDISPONIVEL > 0 AND VRESTANTE > 0) THEN\r"
             u"    BEGIN\r"
             u"      VPARTE = IIF(VDISPONIVEL < VRESTANTE, VDISPONIVEL, VRESTANTE);\r"_s
           + gravaEntrada(pLinha, u"+"_s)
           + u"      VRESTANTE = VRESTANTE - VPARTE;\r"
             u"    END\r"
             u"  END\r"_s;
}

/// Gives the write-off of pLinha back to the entries in the order pOrdem, never below nothing
/// written off.
QString devolveAsEntradas(const QString &pLinha, const QString &pOrdem)
{
    return u"  VRESTANTE = COALESCE(%1.QUANTIDADE, 0);\r"_s.arg(pLinha)
           + entradasDoLote(pLinha, pOrdem)
           + u"  BEGIN\r"
             u"    IF (VBAIXADA > 0 AND VRESTANTE > 0) THEN\r"
             u"    BEGIN\r"
             u"      VPARTE = IIF(VBAIXADA < VRESTANTE, VBAIXADA, VRESTANTE);\r"_s
           + gravaEntrada(pLinha, u"-"_s)
           + u"      VRESTANTE = VRESTANTE - VPARTE;\r"
             u"    END\r"
             u"  END\r"_s;
}

QString corpoLote(const QString &pBlocos)
{
    return g_variaveisLote + u"BEGIN\r"_s + pBlocos + u"END"_s;
}

const QString g_ordemDevolucao1207 =
    u"ORDER BY CODEMPRESA DESC, TIPOMOV DESC, CODFORNEC DESC, DOCUMENTO DESC, CODPROD DESC, "
    u"CODLOTE DESC, QUANTIDADE DESC, QTDEBAIXADA DESC"_s;

// --- 13.02a ---

/// The highest numeric quotation code released; codes of service orders ("OS...") are left out.
/// A code that is no number raises.
qint64 maiorOrcamentoLiberado(TAtualizaBaseDados &a)
{
    if (!a.VerificaExistencia(QString(), u"LIBERAORC"_s, 1))
        return 0;
    const QStringList maior =
        lista(a, u"SELECT MAX(CODORC) FROM LIBERAORC WHERE SUBSTRING(CODORC FROM 1 FOR 2) <> "
                 u"'OS'"_s);
    const QString codigo = maior.value(0);
    if (codigo.isEmpty())
        return 0;
    bool ok = false;
    const qint64 numero = codigo.toLongLong(&ok);
    if (!ok)
        throw EBase(u"Código de orçamento liberado inválido: "_s + codigo);
    return numero;
}

/// The current value of the common quotation generator; 0 when it cannot be read.
qint64 valorGenOrc(TAtualizaBaseDados &a)
{
    if (!a.VerificaExistencia(u"GENORC"_s, QString(), 7))
        return 0;
    try {
        TQueryBdeDbExpress qry(a.vConexao);
        qry.SQL(u"SELECT GEN_ID(GENORC, 0) FROM RDB$DATABASE"_s);
        qry.Open();
        return qry.Fields(0).AsLargeInt();
    } catch (const std::exception &e) {
        // A generator that cannot be read starts the branches' generators at zero.
        Util::LogArquivo::Log().ErroExcecao(&a, e);
        return 0;
    }
}

// --- 13.08 ---

const QString g_procPossuiTituloAtraso =
    u"CREATE OR ALTER PROCEDURE POSSUI_TITULO_ATRASO (COD_CLIENTE VARCHAR(8))\r"
    u"RETURNS (TITULO_ATRASO INTEGER)\r"
    u"AS\r"
    u"DECLARE VARIABLE VQTDE INTEGER;\r"
    u"BEGIN\r"
    u"  SELECT COUNT(*) FROM DOCUREC\r"
    u"   WHERE CODCLIENTE = :COD_CLIENTE AND SITUACAO IN (\"1\", \"3\", \"5\")\r"
    // A receivable falls due at the end of its day: one due today is not late yet.
    u"     AND DT_VENCIMENTO < CAST(\"TODAY\" AS DATE)\r"
    u"    INTO :VQTDE;\r"
    u"  TITULO_ATRASO = IIF(VQTDE > 0, 1, 0);\r"
    u"  SUSPEND;\r"
    u"END"_s;

/// The movement's key, as the old row holds it.
const QString g_chaveMovimentoAntiga =
    u"CODEMPRESA = OLD.CODEMPRESA AND CODPROD = OLD.CODPROD AND CODGRADE = OLD.CODGRADE\r"
    u"         AND DT_MOVIMENTO = OLD.DT_MOVIMENTO AND TIPOAGENTE = OLD.TIPOAGENTE\r"
    u"         AND CODIGOAGENTE = OLD.CODIGOAGENTE AND TIPOMOV = OLD.TIPOMOV\r"
    u"         AND DOCUMENTO = OLD.DOCUMENTO"_s;

const QString g_corpoMvGeralAU0 =
    u"BEGIN\r"
    u"  IF (OLD.TURNO IS NULL OR OLD.TURNO <> \"%\") THEN\r"
    u"  BEGIN\r"
    // "%" marks an update that must not reprocess the stock; the turn goes back at once. The
    // sequence keeps the other movements of the same document out of it.
    u"    IF (NEW.TURNO = \"%\") THEN\r"
    u"      UPDATE MVGERAL SET TURNO = OLD.TURNO\r"
    u"       WHERE "_s
    + g_chaveMovimentoAntiga
    + u"\r         AND SEQUENCIA = OLD.SEQUENCIA;\r"
      u"    ELSE\r"
      u"      EXECUTE PROCEDURE PREPROCESSA_MVGERAL(OLD.CODEMPRESA, OLD.CODPROD, OLD.CODGRADE,\r"
      u"          OLD.DT_MOVIMENTO, OLD.TIPOAGENTE, OLD.CODIGOAGENTE, OLD.TIPOMOV, "
      u"OLD.DOCUMENTO,\r"
      u"          NEW.SEQUENCIA, \"A\");\r"
      u"  END\r"
      u"END"_s;

/// PARANFE keyed by branch: the single row of the former numbering becomes branch "00".
void PAlterarParaNFE(TAtualizaBaseDados &a)
{
    const QString contexto = u"pAtualizaScript1308/PAlterarParaNFE TAB: PARANFE"_s;
    if (a.VerificaExistencia(u"PK_PARANFE"_s, u"PARANFE"_s, 4))
        a.ExecutaSQL(u"ALTER TABLE PARANFE DROP CONSTRAINT PK_PARANFE"_s, contexto, false);
    a.ExecutaSQL(u"ALTER TABLE PARANFE ALTER IDNFE TO CODEMPRESA"_s, contexto, false);
    a.ExecutaSQL(u"ALTER TABLE PARANFE ALTER CODEMPRESA TYPE CHAR2"_s, contexto, false);
    // Only the row of the single numbering: setting every row to "00" would make the key
    // refuse a table of several rows.
    a.ExecutaSQL(u"UPDATE PARANFE SET CODEMPRESA = '00' WHERE CODEMPRESA = '1'"_s, contexto, false);
    a.AplicaEstrutura(uR"(PARANFE: CODEMPRESA CHAR2 not null;
        key PK_PARANFE on PARANFE (CODEMPRESA))"_s);
}

/// The freight consumed keyed also by the branch that wrote it off, at first the row's branch.
void PAlterarFreteConsumido(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(PARAMENTREGA: ENTREGAITENSOUTRAFILIAL VARCHAR1 default "N",
            TRANSFERESTOQENTREGOUTREMPRESA VARCHAR1 default "N";
        ENTREGAI: CODEMPRESABAIXA VARCHAR2)"_s);
    // A database without the delivery freight gets no table of one column from here.
    if (!a.VerificaExistencia(QString(), u"FRETECONSUMIDO"_s, 1))
        return;
    if (!a.VerificaExistencia(u"CODEMPRESABAIXA"_s, u"FRETECONSUMIDO"_s, 2)) {
        const QString contexto = u"pAtualizaScript1308/PAlterarFreteConsumido TAB:FRETECONSUMIDO"_s;
        if (a.VerificaExistencia(u"PK_FRETECONSUMIDO"_s, u"FRETECONSUMIDO"_s, 4))
            a.ExecutaSQL(u"ALTER TABLE FRETECONSUMIDO DROP CONSTRAINT PK_FRETECONSUMIDO"_s,
                         contexto, false);
        a.AplicaEstrutura(u"FRETECONSUMIDO: CODEMPRESABAIXA CHAR2"_s);
        a.ExecutaSQL(u"UPDATE FRETECONSUMIDO SET CODEMPRESABAIXA = CODEMPRESA"_s, contexto, false);
        a.AplicaEstrutura(
            u"FRETECONSUMIDO: CODEMPRESABAIXA CHAR2 not null, CODEMPRESA CHAR2 null"_s);
    }
    a.AplicaEstrutura(
        u"key PK_FRETECONSUMIDO on FRETECONSUMIDO (IDFRETECONSUMIDO, CODEMPRESABAIXA)"_s);
}

/// Each transport item keeps the branch of its transport; a failing fill is reported and the
/// step goes on.
void PreencheFilialDoItemDeTransporte(TAtualizaBaseDados &a)
{
    if (!a.VerificaExistencia(QString(), u"TRANSPORTEI"_s, 1)
        || a.VerificaExistencia(u"CODEMPRESAITEM"_s, u"TRANSPORTEI"_s, 2))
        return;
    a.AplicaEstrutura(u"TRANSPORTEI: CODEMPRESAITEM VARCHAR2"_s);
    executaRelatando(a, u"UPDATE TRANSPORTEI SET CODEMPRESAITEM = CODEMPRESA"_s,
                     u"pAtualizaScript1308 TAB: TRANSPORTEI"_s);
}

/// The write-off triggers of LOTEMOVBAIXA after pDescarta is dropped; an empty pAlteracao writes
/// no update trigger. False, and nothing done, without the batch tables.
bool gatilhosDoLote(TAtualizaBaseDados &a, const QString &pDescarta, const QString &pInsercao,
                    const QString &pAlteracao, const QString &pExclusao)
{
    const QString tabela = u"LOTEMOVBAIXA"_s;
    if (!a.VerificaExistencia(QString(), tabela, 1)
        || !a.VerificaExistencia(QString(), u"LOTES"_s, 1))
        return false;
    if (a.VerificaExistencia(pDescarta, tabela, 6))
        a.fbAtualizaTrigger(tabela, pDescarta, 6, QString());
    a.fbAtualizaTrigger(tabela, u"LOTEMOVBAIXA_AI0"_s, 1, corpoLote(pInsercao));
    if (!pAlteracao.isEmpty())
        a.fbAtualizaTrigger(tabela, u"LOTEMOVBAIXA_AU0"_s, 3, corpoLote(pAlteracao));
    a.fbAtualizaTrigger(tabela, u"LOTEMOVBAIXA_AD0"_s, 5, corpoLote(pExclusao));
    return true;
}

void triggersLoteMovBaixa1207b(TAtualizaBaseDados &a)
{
    // A changed write-off gives the old quantity back and writes the new one off as insert and
    // delete do: the difference written in full on every entry of the batch would count it once
    // per entry, and in the other direction for the entry movement types.
    if (!gatilhosDoLote(a, u"LOTEMOVBAIXA_BI_DOCTOORIG"_s, baixaNasEntradas(u"NEW"_s, QString()),
                        devolveAsEntradas(u"OLD"_s, g_ordemDevolucao1207)
                            + baixaNasEntradas(u"NEW"_s, QString()),
                        devolveAsEntradas(u"OLD"_s, g_ordemDevolucao1207)))
        return;
    a.AplicaEstrutura(u"key PK_LOTEMOVBAIXA on LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, "
                      u"CODPROD, CODLOTE)"_s);
    // The origin document starts over empty; the engine refuses the drop while another object
    // uses the column, and the step goes on with the column as it is.
    executaSemRelatar(a, u"ALTER TABLE LOTEMOVBAIXA DROP DOCTOORIG"_s);
    a.AplicaEstrutura(u"LOTEMOVBAIXA: DOCTOORIG VARCHAR10 null"_s);
}

void triggersLoteMovBaixa1302a(TAtualizaBaseDados &a)
{
    // The oldest entry is written off first and the newest gets its quantity back first; a
    // changed write-off no longer touches the entries.
    gatilhosDoLote(a, u"LOTEMOVBAIXA_AU0"_s, baixaNasEntradas(u"NEW"_s, u"ORDER BY DT_ENTRADA"_s),
                   QString(), devolveAsEntradas(u"OLD"_s, u"ORDER BY DT_ENTRADA DESC"_s));
}

void tabelasNFe1302a(TAtualizaBaseDados &a)
{
    // A PARANFE already keyed by branch is the later form of this table: its numbered row and
    // key would undo that.
    if (!a.VerificaExistencia(u"CODEMPRESA"_s, u"PARANFE"_s, 2))
        a.AplicaEstrutura(uR"(new table PARANFE (IDNFE CHAR1 not null, VERSAOLAYOUT VARCHAR10,
                VERSAOAPL VARCHAR10, DIRETORIOXSD VARCHAR100, DIRETORIOXML VARCHAR100,
                PORTALFISCAL VARCHAR50, TIPOAMBIENTE VARCHAR1, UFWS VARCHAR2,
                VERSAOCABECXML VARCHAR10, VERSAODADOSCABECXML VARCHAR10, VERSAOCANCXML VARCHAR10,
                ARQUIVOLOGOTIPO VARCHAR100, VERSAOENVILOTEXML VARCHAR10,
                VERSAOPROCLOTEXML VARCHAR10, VERSAOCONSSITXML VARCHAR10, VERSAOINUTXML VARCHAR10);
            key PK_PARANFE on PARANFE (IDNFE))"_s);
    a.AplicaEstrutura(uR"(new table COMPLNFE (CODEMPRESA CHAR2 not null, NUMNF CHAR8 not null,
                SERIE CHAR2 not null, STATUS VARCHAR1, CHAVEACESSO VARCHAR50,
                NFEASSINADAXML BLOB50, RECEBIMENTOXML BLOB50, RETORNOENVIOXML BLOB50,
                CANCELXML BLOB50, STATUSPROC VARCHAR10, PROTOCOLO VARCHAR20,
                MOTIVOCANC VARCHAR100, ENVIOEMAIL VARCHAR1, SITSERVXML BLOB50, IMPDANFE VARCHAR1);
            key PK_COMPLNFE on COMPLNFE (CODEMPRESA, NUMNF, SERIE);
            new table PARANFEWS (UFWS CHAR2 not null, TIPOWS CHAR1 not null,
                TIPOAMB CHAR1 not null, URLWS VARCHAR100);
            key PK_PARANFEWS on PARANFEWS (UFWS, TIPOWS, TIPOAMB);
            new table PARANFEXSD (IDNFEXSD INTEIRO not null, TIPOARQUIVO VARCHAR3,
                ORDEM INTEIRO, NOMEARQUIVO VARCHAR50);
            key PK_PARANFEXSD on PARANFEXSD (IDNFEXSD))"_s);
    a.fbAtualizaGenerator(u"G_IDLOTENFE"_s, 100);
    a.AplicaEstrutura(uR"(generator G_IDINUTILIZACAONFE;
            new table INUTILIZACAONFE (IDINUTILIZACAONFE INTEIRO not null,
                LIMITEINICIAL INTEIRO, LIMITEFINAL INTEIRO, XMLENVIO BLOB50, XMLRETORNO BLOB50,
                STATUS VARCHAR1, MOTIVO VARCHAR100);
            key PK_INUTILIZACAONFE on INUTILIZACAONFE (IDINUTILIZACAONFE))"_s);
}

void guardaImportacaoOrcamento1302a(TAtualizaBaseDados &a)
{
    if (!a.VerificaExistencia(u"IMPORTACAOORCAMENTO"_s, QString(), 9))
        executaSemRelatar(a, u"CREATE EXCEPTION IMPORTACAOORCAMENTO 'Este orçamento não pode ser "
                             u"importado, pois já foi finalizado por outro Pdv.'"_s);
    if (a.VerificaExistencia(u"IMPORTACAOORCAMENTO"_s, QString(), 9)
        && a.VerificaExistencia(u"CODEMPRESAORC"_s, u"PEDIDOC"_s, 2))
        a.fbAtualizaTrigger(u"PEDIDOC"_s, u"IMPORTAORCAMENTO_BI0"_s, 0,
                            corpoImportaOrcamento(QString()));
}

} // namespace

void TAtualizaBaseDados::pAtualizaScript1201(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 12.01"_s, TFormaBanco12::Silenciosa, [&] {
        if (VerificaExistencia(u"AVISARNOPERRO"_s, u"PARAFAT"_s, 2))
            fbAtualizaDados(u"A"_s, u"PARAFAT"_s, u"AVISARNOPERRO = 'S'"_s, QString());
        AplicaEstrutura(uR"(PARAPDV: USATABELAFRETE VARCHAR1 default "N";
            PEDIDOC: QTDFRETE NUMERICO, CODLOCAL VARCHAR3;
            CONFIGETIQUETA: TABELA VARCHAR1 default "P";
            CONFIGETIQUETACAMPOS: NAOQUEBRALINHA VARCHAR1 default "N";
            PARATLM: NUMEROLINHASOBS INTEIRO default "0";
            CADUSUA: PRECOSAALTERAR VARCHAR10 default "1/2/3/4/C/", CODPERFILCE VARCHAR4;
            new table EVENTOSCE (CODEVENTO INTEIRO not null, PEDESENHA VARCHAR1, FUNCAO VARCHAR30);
            key PK_EVENTOSCE on EVENTOSCE (CODEVENTO);
            new table PERFILCE (CODPERFIL VARCHAR4, DESCRICAO VARCHAR100, EVENTOS VARCHAR250);
            PARAMENTREGA: BLOQUEIAITEMAPOSENTREGA VARCHAR1, BLOQUEIAPESOACIMA VARCHAR1,
                NAOIMPRIMEFRETEENTREGAPARCIAL VARCHAR1, DIASFILTROREEMISSAOVALEFRETE INTEIRO,
                DESABBOTOESEXPEDICAO VARCHAR1 default "N", UTILIZATIPOPRODUTO VARCHAR1 default "N",
                CDOPERDENTROUF VARCHAR3, CDOPERFORAUF VARCHAR3;
            ENTREGAC: OBSCOMPRA BLOB50;
            ENTREGAI: USUARIOEXPEDIDOR VARCHAR10, DATAEXPEDIDOR DATA, HORAEXPEDIDOR VARCHAR5,
                USUARIOSEPARADOR VARCHAR10, DATASEPARADOR DATA, HORASEPARADOR VARCHAR5,
                NUMNF VARCHAR8, IDTRANSPORTEISALDO INTEIRO;
            TRANSPORTEC: USUARIOPRANCHETEIRO VARCHAR10, DATAPRANCHETEIRO DATA,
                HORAPRANCHETEIRO VARCHAR5, USUARIOMONTADOR VARCHAR10, DATAMONTADOR DATA,
                HORAMONTADOR VARCHAR5, USUARIOLIBERA VARCHAR10, DATALIBERA DATA,
                HORALIBERA VARCHAR5, USUARIOFINALIZA VARCHAR10, DATAFINALIZA DATA,
                HORAFINALIZA VARCHAR5;
            new table LOGCE (DATA DATA, HORA VARCHAR5, USUARIO VARCHAR10, ROTINA VARCHAR50,
                DOCUMENTO VARCHAR8, PRODUTO VARCHAR6, HISTORICO VARCHAR250, EVENTO VARCHAR2,
                IDTRANSPORTEC INTEIRO);
            ORCCABE: OBSDTENTREGA VARCHAR30;
            PARARENTABILIDADE: EXCLUIRCLIENTES VARCHAR100, EXCLUIRVENDEDORES VARCHAR100;
            PARAFAT: BAIXARLOTENAVENDA VARCHAR1 default "S";
            STATUSCE: CORGRID VARCHAR20;
            new table PISCOFINSDIFERENCIADO (CODCLASFIS VARCHAR3 not null,
                ALIQUOTAPIS NUMERICO default "0", ALIQUOTACOFINS NUMERICO default "0");
            key PK_PISCOFINSDIFER on PISCOFINSDIFERENCIADO (CODCLASFIS);
            PARAMENTREGA: NUMVIASVALEFRETE INTEIRO default "2")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1205(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 12.05"_s, TFormaBanco12::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAPAG: USAFILIAISLIQCHEQUE VARCHAR1 default "N";
            PARANF: PERMITIRDTENTDIFERENTEDTMOV VARCHAR1 default "S";
            PEDIDOI: TABELA VARCHAR5, CODPROMO INTEIRO)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1207b(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 12.07b"_s, TFormaBanco12::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARATLM: SERVORCLASERSEPARADO VARCHAR1 default "S";
            MOTORISTAS: CODCLIENTE VARCHAR8, CODFORNEC VARCHAR6, BLOQUEADO VARCHAR1;
            LIQRECEBERCHEQUEPRECABEC: VALORTROCO NUMERICO default "0";
            PARAWEB: UFOPERADORA VARCHAR2, GERARECFINANCPDV VARCHAR1 default "N";
            PARATLM: VALIDAMULTIPLOSORC VARCHAR1 default "N",
                IMPRIMEPCOCUSTOMODELO1 VARCHAR1 default "S";
            PARAFAT: BAIXAENTRADAPRODBAIXA VARCHAR1 default "N";
            CADUSUA: ACESSASOMATORIA VARCHAR1)"_s);
        const QString contexto = u"pAtualizaScript1207b TAB: CADUSUA"_s;
        const TCondicao total = TCondicao().Valor(u"ALFA"_s, TCadusuaDao::MarcadorAcessoTotal());
        ExecutaSQL(u"UPDATE CADUSUA SET ACESSASOMATORIA = 'S' WHERE ACESSASOMATORIA IS NULL "
                   u"AND ALFA = :ALFA"_s,
                   contexto, false, total);
        ExecutaSQL(u"UPDATE CADUSUA SET ACESSASOMATORIA = 'N' WHERE ACESSASOMATORIA IS NULL"_s,
                   contexto, false);
        AplicaEstrutura(uR"(NFSAIDC: DATASAIDA DATA, HORASAIDA VARCHAR5;
            PARANF: PERMITEORCNFPDV VARCHAR1 default "N";
            PARATLM: IMPORTAORCFECHADO VARCHAR1 default "N";
            NFENTRI: BASEST NUMERICO default "100";
            new table RATEIOCXACENTROCUSTO (CODEMPRESA VARCHAR2 not null,
                DOCUMENTO VARCHAR15 not null, TIPODOCTO VARCHAR2 not null,
                CODAGENTE VARCHAR10 not null, TIPOORIGEM VARCHAR1 not null,
                CENTROCUSTO VARCHAR7 not null, CONTACX VARCHAR7 not null, VALOR NUMERICO);
            key PK_RATEIOCXACENTROCUSTO on RATEIOCXACENTROCUSTO (CODEMPRESA, DOCUMENTO,
                TIPODOCTO, CODAGENTE, TIPOORIGEM, CENTROCUSTO, CONTACX);
            PARANF: USARATEIOCXACENTROCUSTO VARCHAR1 default "N", CONTACXRATEIOCXACCUSTO VARCHAR7;
            PARAFAT: USAANVISA VARCHAR1 default "N";
            PARACAD: CONTROLAFARMACIAPOPULAR VARCHAR1 default "N";
            PRODUTO: FARMACIAPOPULAR VARCHAR1 default "N";
            LIQRECEBERCHEQUEPRECABEC: MATRICULA VARCHAR20, CONVENIADO VARCHAR50)"_s);
        for (const auto &[campo, descricao] :
             {std::pair{u"TOTALBRUTOPRODUTO"_s, u"TOTAL BRUTO PROD"_s},
              std::pair{u"TOTALLIQUIDOPRODUTO"_s, u"TOTAL LIQ PROD"_s}})
            AtualizaVarCoRel(u"NfSaidI"_s, campo, u"FRLNFSAI"_s, descricao, 10, u"###,##0.00"_s,
                             false, QString(), true);
        AplicaEstrutura(uR"(FINANCEIRA: CARTAOPROPRIO VARCHAR1 default "N";
            SANGRIA: ABERTURACAIXA VARCHAR1;
            MOVIBAN: NUMDOC VARCHAR15)"_s);
        triggersLoteMovBaixa1207b(*this);
    });
}

void TAtualizaBaseDados::pAtualizaScript1302a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 13.02a"_s, TFormaBanco12::Silenciosa, [&] {
        AplicaEstrutura(uR"(new table CONSIGNACAO (IDCONSIGNACAO INTEIRO not null,
                CODEMPRESA VARCHAR2, TIPOAGENTE VARCHAR1, CODIGOAGENTE VARCHAR8,
                DOCUMENTO VARCHAR10, CODPROD VARCHAR6, CODGRADE VARCHAR4, QUANTIDADE NUMERICO,
                SITUACAO VARCHAR1);
            key PK_CONSIGNACAO on CONSIGNACAO (IDCONSIGNACAO); generator GEN_IDCONSIGNACAO;
            new table CONSIGNACAOLOTE (IDCONSIGNACAOLOTE INTEIRO not null,
                IDCONSIGNACAO INTEIRO, CODLOTE VARCHAR20, QUANTIDADE NUMERICO);
            key PK_CONSIGNACAOLOTE on CONSIGNACAOLOTE (IDCONSIGNACAOLOTE);
            generator GEN_IDCONSIGNACAOLOTE;
            new table MVCONSIGNACAO (IDMVCONSIGNACAO INTEIRO not null, IDCONSIGNACAO INTEIRO,
                TIPOMOV VARCHAR2, DATAMOVIMENTO DATA, DOCUMENTO VARCHAR10, TIPOAGENTE VARCHAR1,
                CODIGOAGENTE VARCHAR8, QUANTIDADE NUMERICO);
            key PK_MVCONSIGNACAO on MVCONSIGNACAO (IDMVCONSIGNACAO); generator GEN_IDMVCONSIGNACAO;
            PARAREC: PREDATGERARCAIXADINHEIRO VARCHAR1 default "N";
            new table MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE INTEIRO not null,
                IDMVCONSIGNACAO INTEIRO, CODLOTE VARCHAR20, QUANTIDADE NUMERICO);
            key PK_MVCONSIGNACAOLOTE on MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE);
            generator GEN_IDMVCONSIGNACAOLOTE)"_s);
        triggersLoteMovBaixa1302a(*this);
        AplicaEstrutura(uR"(GREL_QUERY_CAMPOS: TOTALIZA VARCHAR1 default "N";
            PARANF: ALTERACOMPONENTESKIT VARCHAR1 default "S", IMPORTCOMPITENS VARCHAR1 default "N";
            PARAORC: PRECOKIT INTEIRO default "0")"_s);
        if (VerificaExistencia(QString(), u"PARAORC"_s, 1)
            && lista(*this, u"SELECT COUNT(*) FROM PARAORC"_s).value(0) == u"0"_s)
            ExecutaSQL(u"INSERT INTO PARAORC (PRECOKIT) VALUES (0)"_s,
                       u"pAtualizaScript1302a TAB: PARAORC"_s, false);
        AplicaEstrutura(uR"(PARAMENTREGA: QTDVIASTIPO_R INTEIRO default "0",
                QTDVIASTIPO_L INTEIRO default "0", QTDVIASTIPO_C INTEIRO default "0",
                QTDVIASTIPO_E INTEIRO default "0", QTDVIASTIPO_S INTEIRO default "0",
                QTDVIASTIPO_D INTEIRO default "0", QTDVIASOBSCOMPRA INTEIRO default "0",
                IMPRIMESALDOESTOQUE VARCHAR1, INCLUIITEMDETROCA VARCHAR1 default "N",
                IMPRIMEFABRICANTE VARCHAR1 default "N";
            new table CRUZCONTA (CODCRUZCONTA INTEIRO not null, PAGREC VARCHAR1 not null,
                DATAMOV DATA, ORIGEMDESTINO VARCHAR1 not null, CODEMPRESA VARCHAR2 not null,
                TIPODOCTO VARCHAR2 not null, CODDOCTO VARCHAR15 not null,
                CODAGENTE VARCHAR8 not null, NUMORD VARCHAR12 not null);
            key PK_CRUZCONTA on CRUZCONTA (CODCRUZCONTA, ORIGEMDESTINO, TIPODOCTO, CODDOCTO,
                CODAGENTE, CODEMPRESA);
            index CRUZCONTA_IDX1 on CRUZCONTA (CODEMPRESA, PAGREC, TIPODOCTO, CODAGENTE,
                CODDOCTO, NUMORD);
            index CRUZCONTA_IDX2 on CRUZCONTA (DATAMOV, CODAGENTE, CODDOCTO);
            COMPCLIE: ENDERECONFE VARCHAR60, NUMERONFE VARCHAR5, COMPLEMENTONFE VARCHAR60;
            FILIAIS: NUMERO VARCHAR5, COMPLEMENTO VARCHAR60, CODCNAE VARCHAR7;
            PARAFAT: PESOPORNOTA INTEIRO default "0";
            new table CLASTIPOSERVICO (CODTIPOSERVICO VARCHAR6 not null, DESCRICAO VARCHAR60);
            key PK_CLASTIPOSERVICO on CLASTIPOSERVICO (CODTIPOSERVICO);
            new table TIPOSERVICOPRODUTO (CODPROD VARCHAR6 not null,
                CODTIPOSERVICO VARCHAR6 not null);
            key PK_TIPOSERVICOPRODUTO on TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO);
            NFSAIDI: PERCRATEIOITEM NUMERICO, TOTDESCITEM NUMERICO, VLRBASEICMS NUMERICO,
                VLRBASEICMSST NUMERICO, VLRICMS NUMERICO, VLRICMSST NUMERICO,
                TOTALRATEADO NUMERICO;
            new table TRANSPNF (CODEMPRESA VARCHAR2 not null, NUMNF VARCHAR8 not null,
                SERIE VARCHAR2 not null, CODTRANSP VARCHAR4, QTDVOLUMES NUMERICO,
                PESOBRUTO NUMERICO, PESOLIQ NUMERICO, ESPECIE VARCHAR20, MARCAVOLUME VARCHAR40,
                NUMERACAOVOLUME VARCHAR40, NUMEROLACRE VARCHAR40, PLACA VARCHAR7);
            key PK_TRANSPNF on TRANSPNF (CODEMPRESA, NUMNF, SERIE);
            VEICULOS: RNTC VARCHAR20;
            TRANSPT: TRANSPORTEPROPRIO VARCHAR1 default "N";
            PARAMSPED: CODEMPRESA VARCHAR2 not null, MODELOARQ VARCHAR1, GRAVABASE VARCHAR1,
                PRODSEMMOV VARCHAR1, INCECF VARCHAR1, ITEMPORT VARCHAR1, DESCPISCOFINS VARCHAR1,
                ENVBASEICMRET VARCHAR1, VERIFICATIPOCLI VARCHAR1, ENVDADOSTRANSP VARCHAR1,
                ENVLIVFISC VARCHAR1, GERAC050 VARCHAR1, REGINVENTARIO VARCHAR1,
                GERAREGE020 VARCHAR1, GERAPISCOFINSENTRADA VARCHAR1, REDUCAOZ VARCHAR1,
                PERCCSLL NUMERICO, PERCIRRF NUMERICO, PERCCOFINS NUMERICO, PERCPIS NUMERICO,
                PERCCOFINSENT NUMERICO, PERCPISENT NUMERICO, DATAINVENTARIO VARCHAR1,
                BASEPISCOFINSITENSCOMALIQUOTA VARCHAR1, CAMINHO VARCHAR100;
            PARACONTENT: ASSINATURA01 VARCHAR20, ASSINATURA02 VARCHAR20, ASSINATURA03 VARCHAR20,
                ASSINATURA04 VARCHAR20, IMPRIMIR80COL VARCHAR1 default "N",
                QUEBRAPAGINAROTA VARCHAR1 default "S", INCLUIRCAMPOSASSINAT VARCHAR1 default "N",
                ASSINATURAPORROTA VARCHAR1 default "N")"_s);
        // The customer's address from the NF-e address parts: the body a new database gets.
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AI0"_s, 1,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AI0"_s));
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AU0"_s, 3,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AU0"_s));
        tabelasNFe1302a(*this);
        AplicaEstrutura(uR"(PARAFAT: SENHACLIENTEATRASOFINAL VARCHAR1 default "N";
            PARAVEN2: IMPPEDBUSCARRAV VARCHAR1 default "N", CAMINHOPEDBUSCARRAV VARCHAR250,
                RELVENDAVENDVIASP VARCHAR1 default "N")"_s);
        if (EmpresaConfigurada("TARNOVELISK_EMPRESAS_RELVENDAVENDVIASP")
            && VerificaExistencia(u"RELVENDAVENDVIASP"_s, u"PARAVEN2"_s, 2))
            ExecutaSQL(u"UPDATE PARAVEN2 SET RELVENDAVENDVIASP = 'S'"_s,
                       u"pAtualizaScript1302a TAB: PARAVEN2"_s, false);
        guardaImportacaoOrcamento1302a(*this);
        AplicaEstrutura(uR"(PARABAN: TIPOSENHAESTORNO VARCHAR1 default "A";
            PARATLM: UTILIZADAV VARCHAR1 default "N";
            ORCCABE: NUMLIBERACAO VARCHAR8)"_s);
        fbAtualizaGenerator(u"GENLIBERAORC"_s, maiorOrcamentoLiberado(*this));
        const qint64 genOrc = valorGenOrc(*this);
        static const QRegularExpression codigoFilial(u"^[A-Za-z0-9]+$"_s);
        for (const QString &filial : lista(*this, u"SELECT CODEMPRESA FROM FILIAIS"_s)) {
            // The branch code becomes part of a name: one that cannot be is left out.
            if (codigoFilial.match(filial).hasMatch())
                fbAtualizaGenerator(u"GENORC"_s + filial, genOrc);
        }
        AplicaEstrutura(uR"(NFSAIDC: NUMORDCTB VARCHAR12;
            CLIENTECONTATOS: EMAIL VARCHAR60)"_s);
        for (const QString &tabela : {u"PARACORAL"_s, u"PARALAZZUMIX"_s, u"PARABRASIMIX"_s})
            AplicaEstrutura(tabela
                            + uR"(: ADCUS450 NUMERICO default "0", ADVEN450 NUMERICO default "0",
                ADCUS900 NUMERICO default "0", ADVEN900 NUMERICO default "0")"_s);
        AplicaEstrutura(uR"(new table PRODUTODETALHE (CODPROD CHAR6 not null,
                CONTROLERECEITUARIO VARCHAR1 default "N");
            key PK_PRODUTODETALHE on PRODUTODETALHE (CODPROD);
            PARAFAT: CONTROLERECEITUARIO VARCHAR1 default "N";
            new table PEDIDOIRECEITUARIO (CODEMPRESA CHAR2 not null, TIPOPEDIDO CHAR2 not null,
                CODPEDIDO CHAR8 not null, CODPROD CHAR6 not null, CODGRADE CHAR4 not null,
                NUMRECEITUARIO VARCHAR10 not null);
            key PK_PEDIDOIRECEITUARIO on PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO,
                CODPROD, CODGRADE);
            ORCCABE: ORCENVIADO VARCHAR1 default "N", NOMEMAQUINA VARCHAR40)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1308(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 13.08"_s, TFormaBanco12::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARANF: SOMARFRETECIFTOTALNF CHAR1 default "N";
            TIPOVENDA: ACRESCIMOPERC NUMERICO default "0";
            PARATLM: TIPODAV INTEIRO default "0";
            PARAVEN2: ALTERAPRECOESPECIAL VARCHAR1 default "N")"_s);
        if (VerificaExistencia(u"IDNFE"_s, u"PARANFE"_s, 2)
            && !VerificaExistencia(u"CODEMPRESA"_s, u"PARANFE"_s, 2))
            PAlterarParaNFE(*this);
        PAlterarFreteConsumido(*this);
        AplicaEstrutura(uR"(PARANF: CALCBASEICMSIMPORTACAO INTEIRO default "0";
            COMPLNFE: NUMNFORIGCOMPL VARCHAR8;
            OCCABEC: PRAZO6 NUMERICO default "0", PRAZO7 NUMERICO default "0";
            PARATLM: COMISSAOPADRAO NUMERICO default "0", PERCENTUALPERDA_DESC NUMERICO default "0",
                PERCENTUALPERDA_EXCE NUMERICO default "0", PRAZOMAXIMO NUMERICO default "0",
                PRAZOMAXCOB NUMERICO default "0";
            generator G_RELATUALIZPRECOECF;
            new table ATUALIZPRECOECF (CODPROD CHAR6 not null, DTULTATUALIZ DATA,
                ULTPRECO NUMERICO default "0");
            key PK_ATUALIZPRECOECF on ATUALIZPRECOECF (CODPROD);
            new table RELATUALIZPRECOECF (IDREL INTEIRO not null, DATAATUALIZ DATA);
            key PK_RELATUALIZPRECOECF on RELATUALIZPRECOECF (IDREL);
            new table PRODATUALIZPRECOECF (IDREL INTEIRO not null, CODPROD CHAR6 not null);
            key PK_PRODATUALIZPRECOECF on PRODATUALIZPRECOECF (IDREL, CODPROD);
            PARACAD: CAMPOLIVRENF5 VARCHAR12, CAMPOLIVRENF6 VARCHAR12, CAMPOLIVRENF7 VARCHAR12,
                CAMPOLIVRENF8 VARCHAR12, CAMPOLIVRENF9 VARCHAR12;
            NFSAIDC: CAMPOLIVRE5 NUMERICO default "0", CAMPOLIVRE6 NUMERICO default "0",
                CAMPOLIVRE7 NUMERICO default "0", CAMPOLIVRE8 NUMERICO default "0",
                CAMPOLIVRE9 DATA;
            PARANF: GERARFINANCEIROEMOUTRAFILIAL VARCHAR1 default "N";
            PARACAD: USARDESCMAXPROD VARCHAR1 default "N";
            PARAFAT: USARTROCA VARCHAR1 default "N";
            PARAMSPED: ARREDONDARECF VARCHAR1 default "N";
            CADUSUA: DIGITAL1 BLOBBINARIO, DIGITAL2 BLOBBINARIO, DIGITAL3 BLOBBINARIO;
            REDUCAOZ_C: MAPARESUMO INTEIRO;
            index IDX_MAPARESUMO on REDUCAOZ_C (MAPARESUMO);
            PARAVEN2: CONTACXAENTREC VARCHAR7;
            PARAREC: PERMITELIQDATAINFEMISSAO VARCHAR1 default "N";
            PARAPAG: PERMITELIQDATAINFEMISSAO VARCHAR1 default "N";
            NFENTRC: DESCONTOABATEICMS VARCHAR1 default "S";
            COMPLNFE: MOTIVOCANC VARCHAR250)"_s);
        PreencheFilialDoItemDeTransporte(*this);
        AplicaEstrutura(uR"(NFENTRCMAT: DESCONTOABATEICMS VARCHAR1 default "S";
            PARANFE: IMPDANFEDIRETO VARCHAR1 default "N", ENVIOPDF VARCHAR1 default "N";
            new table FILIAISEMAIL (CODEMPRESA CHAR2 not null, CODEMAIL INTEIRO not null,
                EMAIL VARCHAR50);
            key PK_FILIAISEMAIL on FILIAISEMAIL (CODEMPRESA, CODEMAIL);
            CLIENTECONTATOS: ENVIAREMAILNFE VARCHAR1 default "N";
            PARANF: TRATACLIENTEATRASONFAVISTA VARCHAR1 default "N";
            LOGCE: CODEMPRESA VARCHAR2, CODEMPRESADOC VARCHAR2;
            MATERIAIS: CODPROD VARCHAR6;
            PARAMENTREGA: UNIDADECAMINHAO VARCHAR6 default "CM";
            PARANFE: IMPHORASAIDA VARCHAR1 default "S", DESCPADRAOESPECIE VARCHAR30,
                DESCPADRAOMARCA VARCHAR30)"_s);
        ConfirmaTransacao(1);
        executaRelatando(*this, g_procPossuiTituloAtraso,
                         u"pAtualizaScript1308 PROC: POSSUI_TITULO_ATRASO"_s);
        AplicaEstrutura(uR"(PARALIV: GRUEQECF VARCHAR3, SGRUEQECF VARCHAR3,
                TPINFEQECF VARCHAR1 default "2", IDARQEQECF VARCHAR1 default "1",
                CMPLIVREQECF VARCHAR1 default "1";
            PARANF: PERMITEVENCTOFRETEEMBRANCO VARCHAR1 default "N")"_s);
        // The movement procedure it calls comes with the stock ledger.
        if (VerificaExistencia(u"PREPROCESSA_MVGERAL"_s, QString(), 5))
            fbAtualizaTrigger(u"MVGERAL"_s, u"MVGERAL_AU0"_s, 3, g_corpoMvGeralAU0);
        AplicaEstrutura(uR"(PARAMECF: CREDITOTROCOCHEQUE CHAR1 default "T",
                TIPOOPERPEDORIGINAL VARCHAR3;
            new table SALDOCOMISSAO (CODVENDEDOR CHAR4 not null, DATAVENDA DATA not null,
                VLRVENDA NUMERICO, SALDODEBCRED NUMERICO);
            PARACAD: CODEMPRESAPROD VARCHAR1 default "N";
            key PK_SALDOCOMISSAO on SALDOCOMISSAO (CODVENDEDOR, DATAVENDA);
            PARANFE: IMPDESCPRODGRADECOMPL VARCHAR1 default "N";
            GRADE: DESCGRADECOMPLETA VARCHAR50;
            SUBGRADE: DESCSUBGRADECOMPLETA VARCHAR50)"_s);
    });
}
