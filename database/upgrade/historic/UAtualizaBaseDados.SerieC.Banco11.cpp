// Historic steps of series C, 11.09A to 11.12: projects, checkout closing, the management cost
// price kept from COMPPROD, the purchased quantity of purchase orders and the customer's
// available credit.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using Passos1407::executaSemRelatar;
using Passos1407::lista;

namespace {
using TFormaBanco11 = TAtualizaBaseDados::TFormaErro;

/// What a purchase-order item still has to deliver stays in COMPPROD.QUANTIDADECOMPRADA: the old
/// row's open quantity leaves its product and grade, the new row's joins its own.
const QString g_corpoOcitensAU0 =
    u"BEGIN\r"
    u"  UPDATE COMPPROD\r"
    u"     SET QUANTIDADECOMPRADA = COALESCE(QUANTIDADECOMPRADA, 0)\r"
    u"         - (COALESCE(OLD.QUANTIDADE, 0) - COALESCE(OLD.QUANTENTREGUE, 0))\r"
    u"   WHERE CODEMPRESA = OLD.CODEMPRESA AND CODPROD = OLD.CODITEM\r"
    u"     AND CODGRADE = OLD.CODGRADE;\r"
    u"  UPDATE COMPPROD\r"
    u"     SET QUANTIDADECOMPRADA = COALESCE(QUANTIDADECOMPRADA, 0)\r"
    u"         + (COALESCE(NEW.QUANTIDADE, 0) - COALESCE(NEW.QUANTENTREGUE, 0))\r"
    u"   WHERE CODEMPRESA = NEW.CODEMPRESA AND CODPROD = NEW.CODITEM\r"
    u"     AND CODGRADE = NEW.CODGRADE;\r"
    u"END"_s;

/// The credit of a customer: its limit less what it owes on open receivables and on cheques not
/// yet posted, in the branch or, when the receivables setting says so, in every branch.
const QString g_creditoDisponivel =
    u"CREATE OR ALTER PROCEDURE PCREDITODISPONIVEL (PCODEMPRESA VARCHAR(2), PCODCLIENTE "
    u"VARCHAR(8))\r"
    u"RETURNS (PLIMITE DOUBLE PRECISION, PCREDITO DOUBLE PRECISION, PDEBITO DOUBLE PRECISION)\r"
    u"AS\r"
    u"DECLARE VARIABLE VTODAS VARCHAR(1);\r"
    u"DECLARE VARIABLE VCHEQUES DOUBLE PRECISION;\r"
    u"BEGIN\r"
    u"  PLIMITE = NULL;\r"
    u"  PCREDITO = NULL;\r"
    u"  PDEBITO = NULL;\r"
    // The receivables settings are one row; FIRST keeps a second one from failing the call.
    u"  SELECT FIRST 1 FINANCCLIENTETODASFILIAIS FROM PARAREC INTO :VTODAS;\r"
    u"  VTODAS = COALESCE(VTODAS, \"N\");\r"
    u"  SELECT LIMITECREDITO FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE INTO :PLIMITE;\r"
    u"  PLIMITE = COALESCE(PLIMITE, 0);\r"
    u"  SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0)\r"
    u"             - COALESCE(VALORDEVOL, 0))\r"
    u"    FROM DOCUREC\r"
    u"   WHERE CODCLIENTE = :PCODCLIENTE AND SITUACAO IN (\"1\", \"3\", \"5\")\r"
    u"     AND (:VTODAS = \"S\" OR CODEMPRESA = :PCODEMPRESA)\r"
    u"    INTO :PDEBITO;\r"
    u"  SELECT SUM(VLRCHEQUE) FROM PRETERC\r"
    u"   WHERE CODCLIENTE = :PCODCLIENTE AND (LANCADO IS NULL OR LANCADO <> \"S\")\r"
    u"     AND (:VTODAS = \"S\" OR CODEMPRESA = :PCODEMPRESA)\r"
    u"    INTO :VCHEQUES;\r"
    u"  PDEBITO = COALESCE(PDEBITO, 0) + COALESCE(VCHEQUES, 0);\r"
    u"  PCREDITO = PLIMITE - PDEBITO;\r"
    u"  SUSPEND;\r"
    u"END"_s;

/// The day's cost price of a branch, product and grade: one row per day, the last price kept.
const QString g_gravaCustoGerencial =
    u"CREATE OR ALTER PROCEDURE PGRAVACUSTOGERENCIAL (PCODEMPRESA VARCHAR(2), PCODPROD "
    u"VARCHAR(6),\r"
    u"    PCODGRADE VARCHAR(4), PDATA DATE, PPRECOCUSTO DOUBLE PRECISION)\r"
    u"AS\r"
    u"DECLARE VARIABLE VPRECO DOUBLE PRECISION;\r"
    u"BEGIN\r"
    u"  PPRECOCUSTO = COALESCE(PPRECOCUSTO, 0);\r"
    u"  IF (EXISTS (SELECT 1 FROM CUSTOGERENCIAL WHERE CODEMPRESA = :PCODEMPRESA\r"
    u"         AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE AND DATA = :PDATA)) THEN\r"
    u"  BEGIN\r"
    u"    SELECT PRECOCUSTO FROM CUSTOGERENCIAL WHERE CODEMPRESA = :PCODEMPRESA\r"
    u"       AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE AND DATA = :PDATA\r"
    u"      INTO :VPRECO;\r"
    u"    IF (VPRECO IS NOT DISTINCT FROM PPRECOCUSTO) THEN\r"
    u"      EXIT;\r"
    u"    UPDATE CUSTOGERENCIAL SET PRECOCUSTO = :PPRECOCUSTO\r"
    u"     WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE\r"
    u"       AND DATA = :PDATA;\r"
    u"  END\r"
    u"  ELSE\r"
    u"    INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO)\r"
    u"    VALUES (:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDATA, :PPRECOCUSTO);\r"
    u"END"_s;

const QString g_corpoAtualizaPrecoCusto =
    u"BEGIN\r"
    u"  EXECUTE PROCEDURE PGRAVACUSTOGERENCIAL (NEW.CODEMPRESA, NEW.CODPROD, NEW.CODGRADE,\r"
    u"      CAST(\"TODAY\" AS DATE), NEW.PRECOCUSTO);\r"
    u"END"_s;

/// CONVENCEFAT keyed by the agreement and the member, with the member numbers of the cash tables
/// in twenty characters. Each statement's refusal is dropped and the next one follows.
void chaveConvencefat1112(TAtualizaBaseDados &a)
{
    const QString campos = u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA"_s;
    if (a.VerificaExistencia(QString(), u"CONVENCEFAT"_s, 1)) {
        // A key that holds these columns already is the later form of this one.
        const QString atual = a.RetornaNomeChavePrimaria(u"CONVENCEFAT"_s).trimmed();
        if (atual.isEmpty()
            || !TUtilsAtualizaBD::ComparaCamposIndice(a.RetornaListaCamposIndice(atual),
                                                      campos.split(u", "_s))) {
            if (atual == u"PK_CONVENCEFAT"_s)
                executaSemRelatar(a, u"ALTER TABLE CONVENCEFAT DROP CONSTRAINT PK_CONVENCEFAT"_s);
            a.AplicaEstrutura(u"CONVENCEFAT: MATRICULA VARCHAR20"_s);
            for (const QString &campo : campos.split(u", "_s)) {
                try {
                    a.fbAtualizaNotNull(u"CONVENCEFAT"_s, campo, u"NOT NULL"_s);
                } catch (const std::exception &e) {
                    // Reported by the routine; the key below then fails on its own.
                    Util::LogArquivo::Log().ErroExcecao(&a, e);
                }
            }
            executaSemRelatar(a, u"ALTER TABLE CONVENCEFAT ADD CONSTRAINT PK_CONVENCEFAT "
                                 u"PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, "
                                 u"MATRICULA)"_s);
        }
    }
    a.AplicaEstrutura(uR"(ENCERRA: MATRICULA VARCHAR20; ENCEFAT: MATRICULA VARCHAR20)"_s);
}

} // namespace

void TAtualizaBaseDados::pAtualizaScript1109A(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 11.09A"_s, TFormaBanco11::Silenciosa, [&] {
        AplicaEstrutura(uR"(domain CHAR50 as CHAR(50) NOT NULL;
            PARANF: PERMITEALTERARCLIENTE VARCHAR1 default "N";
            PARAPDV: RETENCAOLIMITEALEMMAXIMO VARCHAR1 default "N";
            PLANOSFINANC: RETENCAOLIMITEALEMMAXIMO NUMERICO default "0";
            CLIENTE: RETEMISS VARCHAR1;
            NFSAIDC: VALORISSRETIDO NUMERICO default "0";
            PARATLM: CODOPERPRONTAENTRE VARCHAR3;
            FORNECE: TIPOFORNECE VARCHAR1;
            PARAPDV: CONTROLEENTREGAPDV VARCHAR1 default "N";
            PARATLM: CONTROLEENTREGAORC VARCHAR1 default "N";
            PARAPDV: PODECANCELARPEDIMPORTADO VARCHAR1 default "N";
            COMPLNF: SERIE VARCHAR2)"_s);
        // The engine widens no column of a key: the key goes first, and comes back below.
        if (VerificaExistencia(u"CAMPO"_s, u"CONFIGETIQUETACAMPOS"_s, 2)
            && RetornaTipoCampo(u"CONFIGETIQUETACAMPOS"_s, u"CAMPO"_s) != u"CHAR50"_s)
            executaSemRelatar(*this, u"ALTER TABLE CONFIGETIQUETACAMPOS DROP CONSTRAINT "
                                     u"PK_CONFIGETIQUETACAMPOS"_s);
        AplicaEstrutura(uR"(CONFIGETIQUETACAMPOS: CAMPO CHAR50 not null;
            key PK_CONFIGETIQUETACAMPOS on CONFIGETIQUETACAMPOS (CODETIQ, CAMPO);
            PARABAN: CONTACXTARIFA VARCHAR7;
            DOCUPAG: CODPROJ INTEIRO;
            DOCUREC: CODPROJ INTEIRO;
            PARAFAT: USACONTROLEPROJETOS VARCHAR1 default "N";
            PARANF: DESTACAISSSOMENTERETIDO VARCHAR1 default "N";
            PARALIV: EMITEMAPARESUMO VARCHAR1 default "S";
            new table PROJETOC (CODEMPRESA VARCHAR2 not null, CODPROJ INTEIRO default "0" not null,
                NOME VARCHAR20, DESCRICAOPROJ VARCHAR100, CODCLIENTE VARCHAR8, DATAINICIO DATA,
                DATAFIM DATA, VLRTOTAL NUMERICO, CODVENDEDOR VARCHAR4, COMISSAOPERC NUMERICO,
                DATACONCLUSAO DATA, OBSERVACAO BLOB50);
            key PK_PROJETOC on PROJETOC (CODEMPRESA, CODPROJ);
            new table PROJETOI (CODPROJ INTEIRO default "0" not null,
                SEQUENCIAL INTEIRO default "0" not null, DATAOCORRENCIA DATA,
                DESCRICAOITEM VARCHAR60, VALOR NUMERICO, TIPOOCORRENCIA VARCHAR1,
                TIPOOPERACAO VARCHAR1, DOCUMENTO VARCHAR10))"_s);
        fbAtualizaEstruturaIndex(u"PROJETOI_IDX1"_s, u"PROJETOI"_s, u"CODPROJ, SEQUENCIAL"_s, true);
        AplicaEstrutura(uR"(PEDIDOC: CODPROJ INTEIRO;
            NFENTRC: CODPROJ INTEIRO;
            generator G_PROJETOC;
            generator G_PROJETOI;
            PRODUTO: CODPRODPRODUCAO VARCHAR6;
            PEDIDOI: COMISSAOPERC NUMERICO default "0")"_s);
        // The reset of the ADMIN password to a built-in value is not part of this step: a
        // password is the installation's own.
        PCriaEstruturaMateriais();
        if (VerificaExistencia(QString(), u"OCITENS"_s, 1)
            && VerificaExistencia(u"QUANTIDADECOMPRADA"_s, u"COMPPROD"_s, 2))
            fbAtualizaTrigger(u"OCITENS"_s, u"OCITENS_AU0"_s, 3, g_corpoOcitensAU0);
        AplicaEstrutura(uR"(PARAREC: FINANCCLIENTETODASFILIAIS VARCHAR1 default "N")"_s);
        // Written where missing too: the main window asks every database for the credit.
        executaSemRelatar(*this, g_creditoDisponivel);
        AplicaEstrutura(uR"(FINANCIAMENTO: NUMPRESTACOES INTEIRO, VALORRETENCAO NUMERICO,
                VALORRECEBER NUMERICO, TAC NUMERICO, TACLOJA NUMERICO)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1111(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 11.11"_s, TFormaBanco11::Silenciosa, [&] {
        AplicaEstrutura(uR"(CADSEGM: RETEMPISCOFINS VARCHAR1 default "N";
            PARAPDV: FINANCEIROSEMCAIXACHECKOUT VARCHAR1 default "N";
            new table FECHAMENTOCHECKOUT (CODEMPRESA CHAR2 not null, DATAFECHAMENTO DATA not null,
                USUARIO VARCHAR10);
            PRDNCAD: PRECOCUSTO NUMERICO;
            PARAPDV: IMPORTAORCPRECOATUAL VARCHAR1 default "N",
                SENHACANCELAENCERRAMENTO VARCHAR1 default "N";
            FICHATECI: CODGRADEITEM GRADE default "0000" not null;
            CLIENTE: CODTVENDA VARCHAR4;
            NFENTRC: ALIQICMSENCARGOS NUMERICO;
            PARABAN: MODELOCOPIACH VARCHAR1 default "1";
            PARAPDV: USACLIENTEAVULSONOPDV VARCHAR1 default "N",
                USAPRECODOVENDEDOR VARCHAR1 default "N", USADESCITEMPDV VARCHAR1 default "N",
                USADESCGERALPDV VARCHAR1 default "N";
            PARAMREM: CARTEIRABAIXADESCONTO VARCHAR3;
            PARAPDV: USAFECHAMENTOCAIXANOPDV VARCHAR1 default "N",
                ATIVAFORMADINHEIRO VARCHAR1 default "N", ATIVAFORMACHEQUE VARCHAR1 default "N",
                ATIVAFORMARECEBER VARCHAR1 default "N", ATIVAFORMACREDITO VARCHAR1 default "N",
                ATIVAFORMACONVENIO VARCHAR1 default "N",
                ATIVAFORMAFINANCEIRA VARCHAR1 default "N";
            PARAFAT: CUSTOPELAOC VARCHAR1 default "N";
            PARARENTABILIDADE: TIPOCUSTO INTEIRO default "1";
            PARAPDV: TITULOPESQPRODPRECO VARCHAR10, TITULOPESQPRODPRECO2 VARCHAR10,
                TITULOPESQPRODPRECO3 VARCHAR10, TITULOPESQPRODPRECO4 VARCHAR10)"_s);
        if (VerificaExistencia(u"PRECOCUSTO"_s, u"PRDNCAD"_s, 2))
            // An order may hold the product in several items: their average price, so that the
            // fill never meets a sub-select of several rows.
            fbAtualizaDados(u"A"_s, u"PRDNCAD"_s,
                            u"PRECOCUSTO = (SELECT AVG(I.PRECOUNIT / NULLIF(1 + "
                            u"COALESCE(P.LUCRO, 0) / 100, 0)) FROM PEDIDOI I JOIN PRODUTO P ON "
                            u"P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = PRDNCAD.CODEMPRESA AND "
                            u"I.TIPOPEDIDO = PRDNCAD.TIPOPEDIDO AND I.CODPEDIDO = "
                            u"PRDNCAD.CODPEDIDO AND I.CODPROD = PRDNCAD.CODPROD)"_s,
                            TCondicao(u"PRECOCUSTO IS NULL"_s));
        AplicaEstrutura(uR"(key PK_FECHAMENTOCHECKOUT on FECHAMENTOCHECKOUT (CODEMPRESA,
                DATAFECHAMENTO);
            key PK_FICHATECI on FICHATECI (CODPROD, CODGRADE, CODITEM, TIPOITEM, CODGRADEITEM);
            generator GEN_MOVPRODUCAO_NUMREG;
            PROJETOI: CODFORNEC VARCHAR6)"_s);
        PCriaTabelaCustoGerencial();
    });
}

void TAtualizaBaseDados::PCriaTabelaCustoGerencial()
{
    try {
        AplicaEstrutura(uR"(new table CUSTOGERENCIAL (CODEMPRESA CHAR2 not null,
                CODPROD CHAR6 not null, CODGRADE CHAR4 not null, DATA DATA not null,
                PRECOCUSTO NUMERICO);
            key PK_CUSTOGERENCIAL on CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA))"_s);
        if (lista(*this, u"SELECT COUNT(*) FROM CUSTOGERENCIAL"_s).value(0) != u"0"_s)
            return;
        ExecutaSQL(u"INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO) "
                   u"SELECT CODEMPRESA, CODPROD, CODGRADE, CAST('TODAY' AS DATE), PRECOCUSTO "
                   u"FROM COMPPROD"_s,
                   u"PCriaTabelaCustoGerencial TAB: CUSTOGERENCIAL"_s, false);
    } catch (const std::exception &e) {
        // The management cost starts empty then; the step goes on and is recorded.
        Util::LogArquivo::Log().ErroExcecao(this, e);
    }
}

void TAtualizaBaseDados::pAtualizaScript1112(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 11.12"_s, TFormaBanco11::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAFAT: GERARORCAMENTOPALM VARCHAR1 default "N";
            PARAMREM: MODELO INTEIRO default "1";
            ORCCABE: TIPOPEDIDOIMPORTADO VARCHAR2, CODPEDIDOIMPORTADO VARCHAR8,
                DATAHORAPEDIDOPALM VARCHAR20, DATAHORAIMPORTACAOPEDIDOPALM VARCHAR20;
            PARANF: INFORMAIMPOSTOSDEVOLUCAO VARCHAR1 default "N";
            CONSUMOENTRADAACABADOS: CODGRADEITEM GRADE default "0000" not null;
            ECFGERAL: TOTALTROCO NUMERICO default "0";
            index ORCCABE_IDX2 on ORCCABE (CODEMPRESA, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO);
            key PK_CONSUMOENTRADAACABADOS on CONSUMOENTRADAACABADOS (DOCUMENTO, CODPROD, CODGRADE,
                FORMULA, CODITEM, TIPOITEM, CODGRADEITEM);
            PARAPDV: TROCAVENDEDORPDV VARCHAR1 default "N";
            PARAFAT: BLOQUEIAENTQUANTMAIOROC VARCHAR1 default "N";
            NFENTRC: NOP2 VARCHAR9;
            CDOPERC: NOP2 VARCHAR9;
            PARATLM: DESCTPVENDANOITEM VARCHAR1 default "N";
            PARAMREM: CONTACXBAIXADESCONTO VARCHAR7;
            VENDEND: PRECOVENDEDOR INTEIRO default "0";
            PEDIDOC: TRANSITO VARCHAR1 default "N";
            PARAFAT: PERCREAJUSTEPRECO2 NUMERICO default "0", PERCREAJUSTEPRECO3 NUMERICO default "0",
                PERCREAJUSTEPRECO4 NUMERICO default "0";
            PARAPDV: INCLUICOMISSAORENTABILIDADE VARCHAR1 default "S";
            PARAREC: GERATRANSFERENCIAEMISSAOBOLETA VARCHAR1 default "N";
            CARTCON: DESATIVADO VARCHAR1 default "N";
            PARANF: CONTACXAFRETEENTRADA VARCHAR7, GERARPAGARDTENTRADA VARCHAR1 default "N";
            PARAPDV: BLOQUEIAPRECOABAIXOPADRAO VARCHAR1 default "N";
            PARABAN: GERARECEBERCHQDEVOLVIDO VARCHAR1 default "N", TIPODOCTOCHQDEVOLVIDO VARCHAR2;
            PRETERC: NUMORDRECEBER VARCHAR12;
            PARAREC: GERACAIXADELIQUIDACOES VARCHAR1 default "N",
                GERABANCOCONCILIADO VARCHAR1 default "N";
            PARAVEN2: ESTOQUENEGATIVONAPRODUCAO VARCHAR1 default "N")"_s);
        PCriaTriggersCustoGerencial();
        chaveConvencefat1112(*this);
    });
}

void TAtualizaBaseDados::PCriaTriggersCustoGerencial()
{
    executaSemRelatar(*this, g_gravaCustoGerencial);
    fbAtualizaTrigger(u"COMPPROD"_s, u"ATUALIZAPRECOCUSTO_AU0"_s, 3, g_corpoAtualizaPrecoCusto);
    fbAtualizaTrigger(u"COMPPROD"_s, u"ATUALIZAPRECOCUSTO_AI0"_s, 1, g_corpoAtualizaPrecoCusto);
}
