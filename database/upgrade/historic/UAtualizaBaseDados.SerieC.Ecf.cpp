// Historic fiscal-printer and fuel-station steps of series C, ECF 11.06 to 14.01 and POSTO
// 12.01a and 14.09: point-of-sale parameters, the ICMS data of a product per branch, the payment
// forms of the point of sale, the popular-pharmacy prescriptions, the fiscal-printer registers
// with their mirror columns, and the pump and seal registers.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using Passos1407::executaSemRelatar;

namespace {
using TFormaEcf = TAtualizaBaseDados::TFormaErro;

/// An order printed as a fiscal coupon keeps its operation unless the branch gives the fiscal
/// printer's stock priority.
const QString g_gatilhoVoltaCodOper =
    u"CREATE OR ALTER TRIGGER PEDIDOC_VOLTACODOPER_BU0 FOR PEDIDOC ACTIVE BEFORE UPDATE "
    u"POSITION 0\r"
    u"AS\r"
    u"DECLARE VARIABLE VPRIORIDADE VARCHAR(1);\r"
    u"BEGIN\r"
    u"  SELECT FIRST 1 PRIORIDADEESTOQUEECF FROM PARAMECF WHERE CODEMPRESA = NEW.CODEMPRESA\r"
    u"    INTO :VPRIORIDADE;\r"
    u"  IF (NEW.TIPOPEDIDO = \"55\" AND NEW.STATUSPEDIDO = \"02\" AND NEW.NUMCUPOM <> \"\"\r"
    u"      AND VPRIORIDADE <> \"S\") THEN\r"
    u"    NEW.CODOPER = OLD.CODOPER;\r"
    u"END"_s;

/// Deletes the rows of pTabela that repeat the pChave columns of an earlier stored row.
QString semRepetidos(const QString &pTabela, const QStringList &pChave)
{
    QStringList iguais;
    for (const QString &campo : pChave)
        iguais << u"B.%1 = A.%1"_s.arg(campo);
    return u"DELETE FROM %1 A WHERE EXISTS (SELECT 1 FROM %1 B WHERE %2 AND B.RDB$DB_KEY < "
           u"A.RDB$DB_KEY)"_s.arg(pTabela, iguais.join(u" AND "_s));
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptecf1106(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAWEB: GRUPOACESSORIOS VARCHAR100;
            PARATLM: PEDIRMIDIAPDV VARCHAR1 default "N", LIMITEINFERIORFONE INTEIRO,
                LIMITESUPERIORFONE INTEIRO;
            PEDIDOI: AUTREFIDELIZACAO VARCHAR8;
            PARAMECF: USASISTEMAWEB VARCHAR1 default "N", TELEFONECONTATO VARCHAR15;
            PEDIDOC: CODIGOMIDIA VARCHAR4;
            ENCERRA: HORA VARCHAR5;
            PARAWEB: GRUPOPRODCEL VARCHAR30)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1107(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(FINANCEIRA: LIMITEAJUSTEPARCELA NUMERICO;
            PARAMECF: EXIGEABERTURADIA VARCHAR1 default "N";
            CARTCON: NUMEROPARCELAS INTEIRO, INDICE NUMERICO)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1108(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(VENDPDV: TOTALITEM NUMERICO;
            PARAMECF: SOLICITACONFIRMACAOPESAGEM VARCHAR1 default "N")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1109(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAMECF: CARENCIA INTEIRO default "0",
            PERCDESCONTOMAXIMO NUMERICO default "0")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1110(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAMECF: CLIENTECHEQUEDEVOLVIDO VARCHAR1 default "N";
            PARAWEB: TAMANHOCONTRATO INTEIRO default "8")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1111(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(new table TRIBUTACAOICMSEMPRESA (CODEMPRESA CHAR2 not null,
                CODPROD CHAR6 not null, ALIQICMS NUMERICO, BASEICMS NUMERICO,
                ALIQICMSECF NUMERICO, SUBSTRIB VARCHAR1, CODCLASFIS VARCHAR3);
            key PK_TRIBUTACAOICMSEMPRESA on TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD))"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1112(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAMECF: GERARTROCOCREDITO VARCHAR1 default "N",
            MENSAGEMFIXA2 VARCHAR40, MENSAGEMFIXA3 VARCHAR40)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1203(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        // PEDIDOI.AUTREFIDELIZACAO grows from the eight characters of step 11.06 to ten.
        AplicaEstrutura(uR"(PARAWEB: EMPRESARECEBER VARCHAR2;
            PARAMECF: ORCVENDAASSISTIDA VARCHAR1 default "N",
                UTILIZAPRECOFORMAPGTO VARCHAR1 default "N";
            new table FORMAPAGTOECF (CODIGO INTEIRO not null, DESCRICAO VARCHAR20,
                PRECOUTILIZAR INTEIRO, DINHEIRO VARCHAR1, CHEQUE VARCHAR1,
                CHEQUESOMENTEAVISTA VARCHAR1, CARTAO VARCHAR1, CARTAOSOMENTEDEBITO VARCHAR1,
                RECEBER VARCHAR1, CONVENIO VARCHAR1, TICKET VARCHAR1, FINANCEIRA VARCHAR1);
            PEDIDOI: AUTREFIDELIZACAO VARCHAR10;
            key PK_FORMAPAGTOECF on FORMAPAGTOECF (CODIGO);
            PARAMECF: PRIORIDADEMENSAGEMFIXA VARCHAR1 default "N",
                VENDERSOMENTECODBARRA VARCHAR1 default "N";
            CONTSER: DEFEITUOSO VARCHAR1 default "N";
            PARAMECF: IMPNUMMAQCUPOM VARCHAR1 default "N", CONTACXSAN VARCHAR9,
                CONTACXSUP VARCHAR9, QUANTMAXIMP NUMERICO, TPDOCDINHEIRO VARCHAR2,
                TPDOCCARTAO VARCHAR2, TPDOCRECEBER VARCHAR2, TPDOCCONVENIO VARCHAR2,
                TPDOCCHEQUE VARCHAR2, TPDOCPREDATADO VARCHAR2, TPDOCTICKET VARCHAR2,
                TPDOCCARTAFRETE VARCHAR2, TPDOCCTF VARCHAR2, NUMITENSSALAESPERA NUMERICO;
            generator GEN_CODFORMPGECF)"_s);
        // Every payment form takes the next number, whatever code the insert names.
        fbAtualizaTrigger(u"FORMAPAGTOECF"_s, u"FORMAPAGTOECF_BI0"_s, 0,
                          u"BEGIN\r  NEW.CODIGO = GEN_ID(GEN_CODFORMPGECF, 1);\rEND"_s);
        AplicaEstrutura(u"PARAWEB: NOMEOPERADORA VARCHAR15"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1207(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAMECF: SAQUETEF VARCHAR1 default "N";
            new table FARMACIAPOPULARC (CODEMPRESA CHAR2 not null, PDV CHAR4 not null,
                CUPOM CHAR6 not null, DATAPRESCRICAO DATA, CPFPACIENTE VARCHAR14,
                CRMMEDICO VARCHAR20, UF VARCHAR2, NUMEROAUTORIZACAO VARCHAR20,
                NOMEPACIENTE VARCHAR30, CANCELADO VARCHAR1);
            key PK_FARMACIAPOPULARC on FARMACIAPOPULARC (CODEMPRESA, PDV, CUPOM);
            generator G_CODSOLICITACAO;
            new table FARMACIAPOPULARI (CODEMPRESA CHAR2 not null, PDV CHAR4 not null,
                CUPOM CHAR6 not null, ITEM CHAR3 not null, CODPROD CHAR6 not null,
                CODGRADE GRADE not null, QUANTIDADEAUTORIZADA INTEIRO, POSOLOGIA INTEIRO,
                PARCELAMS NUMERICO, PARCELAPACIENTE NUMERICO);
            key PK_FARMACIAPOPULARI on FARMACIAPOPULARI (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD,
                CODGRADE))"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1305(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PEDIDOI: CLAROTESTE VARCHAR1;
            new table DAVTXT (CODEMPRESA CHAR2 not null, CODDAV CHAR8 not null, DATADAV DATA,
                TITULODAV VARCHAR30, TOTALDAV NUMERICO);
            key PK_DAVTXT on DAVTXT (CODEMPRESA, CODDAV);
            ENCERRA: CODEMPRESADAV VARCHAR2, CODDAV VARCHAR8;
            PARAMECF: EXIGEIMPORTACAODAV VARCHAR1 default "N";
            ENCERRA: CCF INTEIRO, GNF INTEIRO;
            PDVFISC: NUMEROORDEMECF VARCHAR4, MARCA VARCHAR20, MODELO VARCHAR20,
                CODIGONACIONAL VARCHAR6, TIPOECF VARCHAR7, VERSAOSB VARCHAR20,
                DATAINSTALACAOSB VARCHAR12, HORAINSTALACAOSB VARCHAR8, MFADICIONAL VARCHAR5,
                NUMEROMAQUINA VARCHAR4;
            new table REDUCOESZ (CODEMPRESA VARCHAR2 not null, MAQUINA VARCHAR4 not null,
                NUMSERIE VARCHAR30 not null, DATAMOVIMENTO DATA not null, CRZ VARCHAR6,
                COO VARCHAR6, CRO VARCHAR6, DATAEMISSAO DATA, HORAEMISSAO VARCHAR8,
                VENDABRUTADIARIA NUMERICO);
            key PK_REDUCOESZ on REDUCOESZ (CODEMPRESA, MAQUINA, NUMSERIE, DATAMOVIMENTO);
            new table DETALHEREDUCOESZ (CODEMPRESA VARCHAR2 not null, MAQUINA VARCHAR4 not null,
                NUMSERIE VARCHAR30 not null, DATAMOVIMENTO DATA not null,
                SEQUENCIA INTEIRO not null, CODIGOALIQUOTA VARCHAR6, CRZ VARCHAR6,
                VALORACUMULADO NUMERICO);
            key PK_DETALHEREDUCOESZ on DETALHEREDUCOESZ (CODEMPRESA, SEQUENCIA, DATAMOVIMENTO,
                NUMSERIE, MAQUINA);
            new table DEMAISDOCUMENTOSECF (CODEMPRESA VARCHAR2 not null,
                MAQUINA VARCHAR4 not null, NUMSERIE VARCHAR30 not null,
                DATAMOVIMENTO DATA not null, COO INTEIRO not null, GNF INTEIRO, GRG INTEIRO,
                CDC INTEIRO, DENOMINACAO VARCHAR2, DATAFINALEMISSAO DATA,
                HORAFINALEMISSAO VARCHAR8);
            key PK_DEMAISDOCUMENTOSECF on DEMAISDOCUMENTOSECF (CODEMPRESA, MAQUINA, NUMSERIE,
                DATAMOVIMENTO, COO);
            PARAMECF: USACARTAONOVARTIS VARCHAR1 default "N", CONVENIONOVARTIS VARCHAR4;
            DAVTXT: COO INTEIRO;
            ENCERRA: NSU VARCHAR12;
            PARAMECF: USACAT52 VARCHAR1 default "N", IMPAUTDOCAUXVENDA VARCHAR1,
                IMPAUTRELGERENCIAL VARCHAR1, TIMERBUSCAIMPAUT INTEIRO;
            NFSAIDC: SUBSERIE VARCHAR2;
            generator GEN_CODSOLICITACAO;
            PDVFISC: NUMSERIE VARCHAR80;
            PARATLM: IMPRIMEDAVIMPFISCAL VARCHAR1 default "N")"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1401(const QString &pScript, bool pGravar)
{
    // The engine has no external floor function to declare: the built-in FLOOR serves.
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARACAD: SENHALIBECF VARCHAR8;
            PARAMECF: IMPORTAOSPORTOSEGURO VARCHAR1, USUARIOPROXYWS VARCHAR50,
                SENHAPROXYWS VARCHAR50, IMPORTASERVICOPARACUPOM VARCHAR1,
                CODOPERIMPORTANFENTRADA VARCHAR3;
            ENCERRA: TRUNCARRED VARCHAR1 default "A";
            SANGRIA: CODOPER VARCHAR5;
            PARAMECF: USAPREVENDA VARCHAR1 default "N", UTILIZADAVOS VARCHAR1 default "N";
            ENCERRA: TIPODAV VARCHAR1;
            PARAMECF: IMPRIMEGRADECUPOM VARCHAR1 default "S";
            index SANG_CODEMPDATA on SANGRIA (CODEMPRESA, DATASANGRIA);
            domain VARCHAR32 as VARCHAR(32);
            ENCERRA: ESPELHOCUPOM VARCHAR32;
            DEMAISDOCUMENTOSECF: ESPELHODEMAISDOCECF VARCHAR32;
            PRODUTODETALHE: ESPELHOMERCSERV VARCHAR32;
            REDUCOESZ: ESPELHOREDZ VARCHAR32;
            DETALHEREDUCOESZ: ESPELHODETALHEREDZ VARCHAR32;
            PDVFISC: ESPELHOEMPRESAECF VARCHAR32;
            PEDIDOC: ESPELHODAV VARCHAR32;
            COMPPROD: ESPELHOESTOQUE VARCHAR32;
            VENDPDV: ESPELHODETALHECUPOM VARCHAR32;
            ENCERRA: ESPELHODETALHER7 VARCHAR32;
            DAVTXT: ESPELHODAVTXT VARCHAR32;
            FILIAIS: CODCAPS INTEIRO;
            PRODUTODETALHE: IMPORTADOPORTOSEGURO VARCHAR1;
            COMPCLIE: IMPORTADOPORTOSEGURO VARCHAR1;
            CARTCON: TIPOCARTAO VARCHAR1, IMPORTADOPORTOSEGURO VARCHAR1;
            SANGRIA: COO INTEIRO, GNF INTEIRO, MAQUINA VARCHAR4, ESPELHOSANGRIA VARCHAR32;
            SOFTWAREHOUSE: NUMEROSERIE VARCHAR80, CNPJUSUARIO VARCHAR18, CNPJDESENV VARCHAR18,
                NOMEAPLICATIVO VARCHAR20, MD5PAF VARCHAR32;
            PARAMECF: IMPORTAPEDIDO51 VARCHAR1 default "N", IMAGEMATUALIZADA VARCHAR1 default "N",
                VLRMAXCX NUMERICO, BLOQVENDAVLRMAX VARCHAR1;
            domain VARCHAR44 as VARCHAR(44);
            PARAMECF: MENSAGEMFIXA VARCHAR44, MENSAGEMFIXA2 VARCHAR44, MENSAGEMFIXA3 VARCHAR44,
                USACUPOMMANIA VARCHAR1 default "N")"_s);
        // A database without the columns the trigger reads goes on without it.
        executaSemRelatar(*this, g_gatilhoVoltaCodOper);
        // The fiscal-printer release password starts as the general one, in its stored form.
        if (VerificaExistencia(u"SENHALIB"_s, u"PARACAD"_s, 2))
            executaSemRelatar(*this, u"UPDATE PARACAD SET SENHALIBECF = SENHALIB WHERE "
                                     u"SENHALIBECF IS NULL"_s);
        if (VerificaExistencia(u"QLIBEROU"_s, u"SANGRIA"_s, 2))
            executaSemRelatar(*this,
                              u"UPDATE SANGRIA S SET CODOPER = (SELECT FIRST 1 O.CODOPER FROM "
                              u"CADOPER O WHERE SUBSTRING(O.NOME FROM 1 FOR 10) = S.QLIBEROU "
                              u"ORDER BY O.CODOPER) WHERE S.CODOPER IS NULL"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto1201a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        // One row of each closure key stays: deleting every row of a repeated key would lose
        // the shift's totals altogether.
        if (VerificaExistencia(QString(), u"FECHAMI"_s, 1))
            executaSemRelatar(*this, semRepetidos(u"FECHAMI"_s, {u"CODEMPRESA"_s, u"DTENCERRA"_s,
                                                                 u"CODTURNO"_s, u"CODBICO"_s}));
        if (VerificaExistencia(QString(), u"FECHAMP"_s, 1))
            executaSemRelatar(
                *this, semRepetidos(u"FECHAMP"_s, {u"CODEMPRESA"_s, u"DTENCERRA"_s, u"CODTURNO"_s,
                                                   u"CODPROD"_s, u"CODGRADE"_s}));
        if (VerificaExistencia(QString(), u"FECHAMC"_s, 1)
            && VerificaExistencia(QString(), u"MVTURNO"_s, 1))
            executaSemRelatar(
                *this, u"UPDATE PEDIDOC P SET CODTURNO = (SELECT FIRST 1 M.CODTURNO FROM FECHAMC "
                       u"F JOIN MVTURNO M ON M.CODEMPRESA = F.CODEMPRESA AND M.DTMOVIMENTO = "
                       u"F.DTENCERRA AND M.CODTURNO = F.CODTURNO WHERE F.CODEMPRESA = "
                       u"P.CODEMPRESA AND F.TIPOPEDIDO = P.TIPOPEDIDO AND F.CODPEDIDO = "
                       u"P.CODPEDIDO) WHERE P.TIPOPEDIDO = '55' AND P.CODTURNO IS NULL"_s);
        AplicaEstrutura(uR"(PARAPOSTO: SENHAREDUCAOZVENDAABERTA VARCHAR1 default "N",
                VENDASCOMCONCENTRADOR VARCHAR100;
            PARAMECF: ATUALIZAESTOQUECOMBUSTIVEL VARCHAR1 default "N";
            key PK_FECHAMI on FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO);
            key PK_FECHAMP on FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE))"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto1409(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, pScript, TFormaEcf::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAPOSTO: CODCONVENIOCTF VARCHAR4, IMPENCMSGPROMO VARCHAR1 default "S",
                USACONCENTRADOR VARCHAR1 default "N";
            MVABAST: ENCERRANTEFINAL NUMERICO;
            VENDPDV: ENCERRANTEFINAL NUMERICO, ENCERRANTEINICIAL NUMERICO;
            PARAPOSTO: CORRIGELITRAGEM VARCHAR1 default "N";
            VENDPDV: LITRAGEMBOMBA NUMERICO;
            PARAPOSTO: EXIGEENCABASTMANUAL VARCHAR1 default "N", CTACXENCCONVENIO VARCHAR7,
                CTACXSERCONVENIO VARCHAR7;
            FECHAMF: CONVENIO NUMERICO;
            FECHAMC: CONVENIO NUMERICO, CONVENIOSERV NUMERICO;
            PARAPOSTO: VISUALIZASTATUSBOMBA VARCHAR1 default "N";
            BOMBAS: STATUSBICO VARCHAR1;
            PARAPOSTO: CTACXENCCREDITO VARCHAR7, CTACXSERCREDITO VARCHAR7;
            FECHAMI: SAIDAECF NUMERICO;
            FECHAMP: TOTALBOMBA NUMERICO;
            PARAPOSTO: CAMINHORAVTERMOLMC VARCHAR100)"_s);
        if (VerificaExistencia(u"CONTROLE"_s, u"ENCERRA"_s, 2))
            AplicaEstrutura(u"index CONTROLE_IDX1 on ENCERRA (CONTROLE)"_s);
        if (VerificaExistencia(QString(), u"BOMBAS"_s, 1)) {
            AplicaEstrutura(u"BOMBAS: CODCONCENTRADOR VARCHAR6"_s);
            // Codes shorter than four characters take leading zeros up to three.
            executaSemRelatar(*this, u"UPDATE BOMBAS SET CODCONCENTRADOR = SUBSTRING(('000' || "
                                     u"TRIM(CODCONCENTRADOR)) FROM CHAR_LENGTH(TRIM("
                                     u"CODCONCENTRADOR)) + 1) WHERE CODCONCENTRADOR IS NOT NULL "
                                     u"AND CHAR_LENGTH(TRIM(CODCONCENTRADOR)) < 4"_s);
        }
        AplicaEstrutura(uR"(domain VARCHAR16 as VARCHAR(16);
            VENDEND: CODFID VARCHAR16;
            MVABAST: CODFID VARCHAR16;
            new table BOMBAS_C (CODEMPRESA VARCHAR2 not null, CODBOMBA VARCHAR2 not null,
                NUMSERIE VARCHAR60 not null, NOMEFABRICANTE VARCHAR60 not null,
                MODELO VARCHAR60 not null, TIPOMEDICAO INTEIRO not null);
            key PK_BOMBAS_C on BOMBAS_C (CODEMPRESA, CODBOMBA);
            new table BOMBAS_LACRE (CODEMPRESA VARCHAR2 not null, CODBOMBA VARCHAR2 not null,
                NUMERO_LACRE VARCHAR20 not null, DATA DATA not null);
            key PK_BOMBAS_LACRE on BOMBAS_LACRE (CODEMPRESA, CODBOMBA, NUMERO_LACRE))"_s);
        if (!VerificaExistencia(u"FK_BOMBAS_LACRE_BOMBA"_s, u"BOMBAS_LACRE"_s, 4))
            fbCriaConstraint(u"FK"_s, u"FK_BOMBAS_LACRE_BOMBA"_s, u"CODEMPRESA, CODBOMBA"_s,
                             u"BOMBAS_LACRE"_s, u"CODEMPRESA, CODBOMBA"_s, u"BOMBAS_C"_s);
        AplicaEstrutura(uR"(FILIAIS: ORDEMLMC INTEIRO;
            FECHAMF: DESCONTO NUMERICO, ACRESCIMO NUMERICO;
            drop FK_CODFID of MVABAST; drop UNQ_CODFID of VENDEND;
            PARAPOSTO: TEMPOLECONCENTRADOR NUMERICO default "1";
            FECHAMF: CREDITO NUMERICO;
            FECHAMP: VLRACRES NUMERICO;
            FECHAMI: VLRACRES NUMERICO;
            MVABAST: ENCERRANTEINICIAL NUMERICO;
            SANGRIA: CONTROLE VARCHAR15;
            ENCEFAT: CONTROLE VARCHAR15, TURNO VARCHAR2)"_s);
    });
}
