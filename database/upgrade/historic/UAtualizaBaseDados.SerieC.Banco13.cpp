// Historic steps of series C, 13.05 and 13.11: the order and invoice apportioning procedures,
// the delivery generators, the personal menu, the import layouts, collection, comandas,
// e-commerce, NFS-e and drivers' assistants tables.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/session/USessao.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"
#include "platform/EBase.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Passos1407::executaRelatando;
using Passos1407::executaSemRelatar;
using Passos1407::lista;

namespace {
using TFormaBanco13 = TAtualizaBaseDados::TFormaErro;

// --- 13.05 ---

/// The order totals of release 13.05: every item counts, and the header's percentage applies to
/// the items total as it stands. Later releases write other bodies; a new database ends with the
/// current one.
const QString g_totalizaPedido1305 =
    u"CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (\r"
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
    u"  SELECT VLRACRESCIMO, DESCONTOPERC, DESCONTOVLR FROM PEDIDOC\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE\r"
    u"    INTO :VVLRACRESCIMO, :VDESCONTOPERC, :VDESCONTOVLR;\r"
    u"  VVLRACRESCIMO = COALESCE(VVLRACRESCIMO, 0);\r"
    u"  VDESCONTOPERC = COALESCE(VDESCONTOPERC, 0);\r"
    u"  VDESCONTOVLR = COALESCE(VDESCONTOVLR, 0);\r"
    u"  SELECT SUM(QUANTIDADE * (PRECOUNIT - DESCONTOVLR)) FROM PEDIDOI\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE\r"
    u"    INTO :VTOTALITENS;\r"
    // So that the data integration does not record the procedure's own writes twice.
    u"  UPDATE PEDIDOC SET FLAGINTEGRACAO = \"%\"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  UPDATE PEDIDOI SET FLAGINTEGRACAO = \"%\"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  VTOTALCABEC = VTOTALITENS * (1 - VDESCONTOPERC / 100) - VDESCONTOVLR + VVLRACRESCIMO;\r"
    u"  UPDATE PEDIDOC SET TOTALPEDIDO = :VTOTALCABEC, FLAGINTEGRACAO = \" \"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE;\r"
    u"  IF (VTOTALITENS = 0) THEN\r"
    u"  BEGIN\r"
    u"    VTOTALITENS = 1;\r"
    u"    VTOTALCABEC = 1;\r"
    u"  END\r"
    u"  UPDATE PEDIDOI\r"
    u"     SET TOTALITEM = QUANTIDADE * (PRECOUNIT - DESCONTOVLR),\r"
    u"         TOTALRATEADO = QUANTIDADE * (PRECOUNIT - DESCONTOVLR) * :VTOTALCABEC\r"
    u"                        / :VTOTALITENS,\r"
    u"         FLAGINTEGRACAO = \" \"\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO\r"
    u"     AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE;\r"
    u"END"_s;

/// pGerador set to the highest pCampo of pTabela (0 when empty), also below its value; a failure
/// is reported and the step goes on.
void alinhaGerador(TAtualizaBaseDados &a, const QString &pGerador, const QString &pTabela,
                   const QString &pCampo)
{
    a.fbAtualizaGenerator(pGerador);
    // The deliveries belong to a module a database may lack: nothing to align with then.
    if (!a.VerificaExistencia(pCampo, pTabela, 2))
        return;
    const QString contexto = u"fbAtualizaEstruturaIndex GEN: "_s + pGerador + u"  CAMP:"_s;
    try {
        const QStringList maior = lista(a, u"SELECT COALESCE(MAX("_s + identificadorSql(pCampo)
                                               + u"), 0) FROM "_s + identificadorSql(pTabela));
        executaRelatando(a,
                         u"SET GENERATOR "_s + identificadorSql(pGerador) + u" TO "_s
                             + QString::number(maior.value(0).toLongLong()),
                         contexto);
    } catch (const std::exception &e) {
        a.RegistraErro(contexto, u"Exceção: "_s + mensagemDe(e));
    }
}

/// RELATORP keyed by (SISTEMA, OPCAOMENU, CONFIGLOCAL) with the wider menu option. A key that
/// already holds those columns stays; another is dropped first (a failing drop is reported and
/// the key is tried all the same).
void chaveRelatorp1305(TAtualizaBaseDados &a)
{
    const QString campos = u"SISTEMA, OPCAOMENU, CONFIGLOCAL"_s;
    if (!a.VerificaExistencia(QString(), u"RELATORP"_s, 1))
        return;
    if (a.VerificaExistencia(u"PK_RELATORP"_s, u"RELATORP"_s, 4)
        && !TUtilsAtualizaBD::ComparaCamposIndice(a.RetornaListaCamposIndice(u"PK_RELATORP"_s),
                                                  campos.split(u", "_s)))
        executaRelatando(a, u"ALTER TABLE RELATORP DROP CONSTRAINT PK_RELATORP"_s,
                         u"fbAtualizaEstruturaIndex TAB: RELATORP  CAMP:"_s);
    a.AplicaEstrutura(uR"(RELATORP: OPCAOMENU VARCHAR30 default " " not null;
        key PK_RELATORP on RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL))"_s);
}

// --- 13.11 ---

/// The captions under which the product columns are offered to an import layout.
const std::pair<const char16_t *, const char16_t *> g_descricoesProduto[] = {
    {u"CODPROD", u"Código Produto"},
    {u"REFERENCIA", u"Referência"},
    {u"REFFABRICANTE", u"Referência do Fabricante"},
    {u"DESCRICAO", u"Descrição"},
    {u"DESCRICAO2", u"Descrição 2"},
    {u"DESCRICAO3", u"Descrição 3"},
    {u"CODGRUPO", u"Código Grupo"},
    {u"CODSUBGRUPO", u"Código Subgrupo"},
    {u"TIPOPROD", u"Tipo Produto"},
    {u"CODCLASFIS", u"Código Classificação Fiscal"},
    {u"ALIQIPI", u"% IPI"},
    {u"ALIQICMSREG00", u"% ICMS Região MG"},
    {u"BASEICMSREG00", u"Base ICMS Região MG"},
    {u"CODTRIBUT00", u"Código Tributação Região MG"},
    {u"SUBSTRIB", u"Produto ST"},
    {u"EMBALAGEM", u"Embalagem"},
    {u"CODFABRIC", u"Código Fabricante"},
    {u"PESO", u"Peso"},
    {u"UNIDADEENT", u"Unidade Entrada"},
    {u"SUGESTAO", u"Preço Sugerido"},
    {u"PRECO", u"Preço 1"},
    {u"CAMPOLIVRE1", u"Campo Livre 1"},
    {u"CAMPOLIVRE2", u"Campo Livre 2"},
    {u"CAMPOLIVRE3", u"Campo Livre 3"},
    {u"CAMPOLIVRE4", u"Campo Livre 4"},
    {u"PRINCIPALFORNEC", u"Principal Fornecedor"},
    {u"PRECO2", u"Preço 2"},
    {u"PRECO3", u"Preço 3"},
    {u"GRADE", u"Grade"},
    {u"GARANTIA", u"Tempo Garantia"},
    {u"PRECO4", u"Preço 4"},
    {u"OBSERVACAO", u"Observação"},
    {u"CFOPDENTROUF", u"CFOP Dentro Estado"},
    {u"CFOPFORAUF", u"CFOP Fora Estado"},
};

/// An identity taken from pGerador when the row brings none (NULL or 0).
QString corpoIdentidade(const QString &pCampo, const QString &pGerador)
{
    return u"BEGIN\r"
           u"  IF (NEW.%1 IS NULL OR NEW.%1 = 0) THEN\r"
           u"    NEW.%1 = GEN_ID(%2, 1);\r"
           u"END"_s.arg(pCampo, pGerador);
}

/// The items of a supplier invoice numbered in the order they are typed; a positive number
/// stays.
const QString g_corpoSequenciaDigitacao =
    u"DECLARE VARIABLE VPROXIMA INTEGER;\r"
    u"BEGIN\r"
    u"  IF (NEW.SEQUENCIADIGITACAO IS NULL OR NEW.SEQUENCIADIGITACAO <= 0) THEN\r"
    u"  BEGIN\r"
    u"    SELECT MAX(SEQUENCIADIGITACAO) + 1 FROM NFENTRI\r"
    u"     WHERE CODFORNEC = NEW.CODFORNEC AND NUMERONF = NEW.NUMERONF\r"
    u"       AND CODEMPRESA = NEW.CODEMPRESA\r"
    u"      INTO :VPROXIMA;\r"
    u"    IF (VPROXIMA IS NULL OR VPROXIMA = 0) THEN\r"
    u"      VPROXIMA = 1;\r"
    u"    NEW.SEQUENCIADIGITACAO = VPROXIMA;\r"
    u"  END\r"
    u"END"_s;

/// A foreign key where both tables exist (the modules they belong to are installed).
void estrangeira(TAtualizaBaseDados &a, const QString &pNome, const QString &pTabela,
                 const QString &pCampos, const QString &pReferencia, const QString &pCamposRef)
{
    if (a.VerificaExistencia(QString(), pTabela, 1)
        && a.VerificaExistencia(QString(), pReferencia, 1))
        a.fbCriaConstraint(u"FK"_s, pNome, pCampos, pTabela, pCamposRef, pReferencia);
}

/// Special prices keyed by grade too; rows without a grade take "0000". Only where the table
/// exists; a key that already holds the grade stays.
void PAlterarPrecosEspeciais(TAtualizaBaseDados &a)
{
    const QString tabela = u"PRECOSESPECIAIS"_s;
    const QString campos = u"CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, CODGRADE"_s;
    if (!a.VerificaExistencia(QString(), tabela, 1))
        return;
    const QString contexto = u"pAtualizaScript1311/PAlterarPrecosEspeciais TAB: PRECOSESPECIAIS"_s;
    const QString atual = a.RetornaNomeChavePrimaria(tabela).trimmed();
    if (!atual.isEmpty()
        && TUtilsAtualizaBD::ComparaCamposIndice(a.RetornaListaCamposIndice(atual),
                                                 campos.split(u", "_s)))
        return;
    if (a.VerificaExistencia(u"PK_PRECOSESPECIAIS"_s, tabela, 4))
        a.ExecutaSQL(u"ALTER TABLE PRECOSESPECIAIS DROP CONSTRAINT PK_PRECOSESPECIAIS"_s, contexto,
                     false);
    a.AplicaEstrutura(uR"(PRECOSESPECIAIS: CODGRADE VARCHAR4 default "0000")"_s);
    a.ExecutaSQL(u"UPDATE PRECOSESPECIAIS SET CODGRADE = '0000' WHERE CODGRADE IS NULL OR "
                 u"CODGRADE = ''"_s,
                 contexto, false);
    a.PGaranteChavePrimaria(tabela, u"PK_PRECOSESPECIAIS"_s, campos);
}

/// The tab tables of a point of sale. A sale names its tab by branch and reference, the key of
/// the tabs.
void tabelasComanda(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(new table COMANDA (CODEMPRESA CHAR2 not null,
            REFERENCIA VARCHAR20 not null);
        key PK_COMANDA on COMANDA (CODEMPRESA, REFERENCIA))"_s);
    estrangeira(a, u"FK_CODEMP_COMANDA"_s, u"COMANDA"_s, u"CODEMPRESA"_s, u"FILIAIS"_s,
                u"CODEMPRESA"_s);
    a.AplicaEstrutura(uR"(new table COMANDAC (CODEMPRESA CHAR2 not null, CODVENDA INTEIRO not null,
            REFERENCIA VARCHAR20 not null, DT_VENDA DATA not null, FECHAMENTO INTEIRO,
            DT_HORAINI DATA, DT_HORAFIM DATA, NUMCUPOM VARCHAR6);
        key PK_COMANDAC on COMANDAC (CODEMPRESA, CODVENDA))"_s);
    estrangeira(a, u"FK_CODEMP_COMANDAC"_s, u"COMANDAC"_s, u"CODEMPRESA"_s, u"FILIAIS"_s,
                u"CODEMPRESA"_s);
    // The reference alone is unique in no table: the tab is found by branch and reference.
    estrangeira(a, u"FK_REFERENCIA_COMANDAC"_s, u"COMANDAC"_s, u"CODEMPRESA, REFERENCIA"_s,
                u"COMANDA"_s, u"CODEMPRESA, REFERENCIA"_s);
    a.AplicaEstrutura(uR"(index IDX_REFERENCIA_COMANDAC on COMANDAC (REFERENCIA, FECHAMENTO);
        new table COMANDAI (CODEMPRESA CHAR2 not null, CODVENDA INTEIRO not null,
            CODPROD VARCHAR6 not null, CODGRADE VARCHAR4, QUANTIDADE NUMERICO not null,
            PRECOUNIT NUMERICO not null))"_s);
    estrangeira(a, u"FK_CODEMP_COMANDAI"_s, u"COMANDAI"_s, u"CODEMPRESA"_s, u"FILIAIS"_s,
                u"CODEMPRESA"_s);
    estrangeira(a, u"FK_CODPROD_COMANDAI"_s, u"COMANDAI"_s, u"CODPROD"_s, u"PRODUTO"_s,
                u"CODPROD"_s);
    estrangeira(a, u"FK_CODGRADE_COMANDAI"_s, u"COMANDAI"_s, u"CODGRADE"_s, u"GRADE"_s,
                u"CODGRADE"_s);
    a.AplicaEstrutura(uR"(index IDX_VENDA_COMANDAI on COMANDAI (CODEMPRESA, CODVENDA);
        index IDX_GRADE_COMANDAI on COMANDAI (CODEMPRESA, CODVENDA, CODGRADE);
        PARAMECF: IMPORTACOMANDA CHAR1 default "N")"_s);
    static const QRegularExpression codigoFilial(u"^[A-Za-z0-9]+$"_s);
    for (const QString &filial : lista(a, u"SELECT CODEMPRESA FROM FILIAIS"_s)) {
        // The branch code becomes part of a name: one that cannot be is left out.
        if (codigoFilial.match(filial).hasMatch())
            a.fbAtualizaGenerator(u"GEN_CODVENDACOMANDA"_s + filial);
    }
}

void tabelasEcommerce(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(domain VARCHAR24 as VARCHAR(24); domain VARCHAR128 as VARCHAR(128);
        new table PARAECOM (PRODPAIFILHO VARCHAR1 default "N", UTILIZAECOM VARCHAR1 default "N",
            FILIALSINCRONIZACAO VARCHAR2 default "00", CODOPERDENTROESTADO VARCHAR3,
            CODOPERFORAESTADO VARCHAR3, CAMINHORAVEPEDIDO VARCHAR250,
            GRUPOPRODNSINCRONIZAR VARCHAR100);
        new table PARAECOM_CONVENIO (OPERADORA INTEIRO not null, FORMAPGTO INTEIRO not null,
            CONVENIO CHAR4 not null);
        key PK_PARAECOM_CONVENIO on PARAECOM_CONVENIO (OPERADORA, FORMAPGTO))"_s);
    estrangeira(a, u"FK_PARAECOM_CONVENIO_CARTCON"_s, u"PARAECOM_CONVENIO"_s, u"CONVENIO"_s,
                u"CARTCON"_s, u"CODIGO"_s);
    a.AplicaEstrutura(uR"(new table PARAECOM_TIPOOPERACAO (FORMAPGTO INTEIRO,
            CODOPERDENTROESTADO VARCHAR3, CODOPERFORAESTADO VARCHAR3);
        key PK_PARAECOM_TIPOOPERACAO on PARAECOM_TIPOOPERACAO (FORMAPGTO);
        new table PARAECOM_SERVICOENTREGA (CODIGO INTEIRO, DESCRICAO VARCHAR30);
        key PK_PARAECOM_SERVICOENTREGA on PARAECOM_SERVICOENTREGA (CODIGO);
        PRODUTO: CODPRODPAI VARCHAR6;
        CLIENTE: CODCLIENTEECOM INTEIRO;
        new table ECOM_CARACTGRUPO (CODCARACTEGRUPO CHAR5 not null, CODGRUPO CHAR3 not null,
            NOMECARACTE VARCHAR24, DESCCARACTE BLOB50, OBRIGATORIO VARCHAR1 default "N",
            ATIVO VARCHAR1 default "S");
        key PK_ECOM_CARACTGRUPO on ECOM_CARACTGRUPO (CODCARACTEGRUPO))"_s);
    estrangeira(a, u"FK_ECOM_CARACTGRUPO_GRUPO"_s, u"ECOM_CARACTGRUPO"_s, u"CODGRUPO"_s,
                u"GRUPROD"_s, u"CODGRUPO"_s);
    a.AplicaEstrutura(uR"(new table ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO CHAR5 not null,
            CODPROD CHAR6 not null, CODDADOCARACTEGRUPO CHAR8 not null,
            DESCRICAO VARCHAR128 not null, ATIVO VARCHAR1);
        key PK_ECOM_DADOSCARACTGRUPO on ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD,
            CODDADOCARACTEGRUPO))"_s);
    estrangeira(a, u"FK_ECOM_DADOSCARACTGRUPO_CG"_s, u"ECOM_DADOSCARACTGRUPO"_s,
                u"CODCARACTEGRUPO"_s, u"ECOM_CARACTGRUPO"_s, u"CODCARACTEGRUPO"_s);
    estrangeira(a, u"FK_ECOM_DADOSCARACTGRUPO_PR"_s, u"ECOM_DADOSCARACTGRUPO"_s, u"CODPROD"_s,
                u"PRODUTO"_s, u"CODPROD"_s);
    a.AplicaEstrutura(uR"(unique UNQ_ECOM_DADOSCARACTGRUPO_CGPRD on ECOM_DADOSCARACTGRUPO
            (CODCARACTEGRUPO, CODPROD, DESCRICAO);
        new table ECOM_PRODUTO (CODPROD VARCHAR6 not null, TITULOPROD VARCHAR128,
            MODELO VARCHAR50, PESOPROD NUMERICO, PESOEMBALAGEMPROD NUMERICO, ALTURAPROD NUMERICO,
            ALTURAEMBALAGEMPROD NUMERICO, LARGURAPROD NUMERICO, LARGURAEMBALAGEMPROD NUMERICO,
            PROFUNDIDADEPROD NUMERICO, PROFUNDIDADEEMBALAGEMPROD NUMERICO, VOLTAGEM INTEIRO,
            DIASENTREGAPROD INTEIRO, QTDEMAXPORVENDA INTEIRO, TIPOPRODWEB VARCHAR1,
            PRESENTE VARCHAR1, DESCRICAOECOM BLOB50, CARACTEECOM BLOB50, URLVIDEO BLOB50,
            GARANTIA VARCHAR24, TAMANHOSKU VARCHAR50, CORSKU VARCHAR50, VOLTAGEMSKU VARCHAR50,
            MATERIALSKU VARCHAR50, FORMASKU VARCHAR50, PESSOASSKU VARCHAR50, TECIDOSKU VARCHAR50,
            ESTAMPASKU VARCHAR50, RITMOSKU VARCHAR50, EMBALAGEMSKU VARCHAR50,
            STATUSINTEGRACAO VARCHAR1);
        key PK_ECOM_PRODUTO on ECOM_PRODUTO (CODPROD))"_s);
    estrangeira(a, u"FK_ECOM_PRODUTO_PRODUTO"_s, u"ECOM_PRODUTO"_s, u"CODPROD"_s, u"PRODUTO"_s,
                u"CODPROD"_s);
    a.AplicaEstrutura(uR"(new table COMPCLIEECOM (CODCLIENTE CHAR8 not null,
            TIPOLOGRADOURO VARCHAR2, TIPOLOGRADOUROCOB VARCHAR2, TIPOLOGRADOUROENT VARCHAR2,
            LOGRADOURO VARCHAR128, LOGRADOUROCOB VARCHAR128, LOGRADOUROENT VARCHAR128,
            NUMERO VARCHAR20, NUMEROCOB VARCHAR20, NUMEROENT VARCHAR20, BAIRRO VARCHAR50,
            BAIRROCOB VARCHAR50, BAIRROENT VARCHAR50, CEP VARCHAR8, CEPCOB VARCHAR8,
            CEPENT VARCHAR8);
        key PK_COMPCLIEECOM on COMPCLIEECOM (CODCLIENTE))"_s);
    estrangeira(a, u"FK_COMPCLIEECOM_CLIENTE"_s, u"COMPCLIEECOM"_s, u"CODCLIENTE"_s, u"CLIENTE"_s,
                u"CODCLIENTE"_s);
}

/// The eye-care records keyed by customer, consultation date and patient, where the table has
/// no patient yet. A customer without a name keeps the column's "." as patient.
void PAlteraDadosOftalmologicos(TAtualizaBaseDados &a)
{
    const QString tabela = u"CLIENTEOFTALMOLOGICO"_s;
    // The eye-care records come with their module: no table of one column from here.
    if (!a.VerificaExistencia(QString(), tabela, 1)
        || a.VerificaExistencia(u"PACIENTE"_s, tabela, 2))
        return;
    const QString contexto =
        u"pAtualizaScript1311/PAlteraDadosOftalmologicos TAB: CLIENTEOFTALMOLOGICO "_s;
    a.AplicaEstrutura(uR"(CLIENTEOFTALMOLOGICO: PACIENTE VARCHAR60 default "." not null)"_s);
    a.ExecutaSQL(u"UPDATE CLIENTEOFTALMOLOGICO O SET PACIENTE = COALESCE((SELECT "
                 u"NULLIF(TRIM(C.NOME), '') FROM CLIENTE C WHERE C.CODCLIENTE = O.CODCLIENTE), "
                 u"'.')"_s,
                 contexto, false);
    // Added open, filled, then closed: the engine takes no NOT NULL column over rows without a
    // value.
    a.AplicaEstrutura(uR"(CLIENTEOFTALMOLOGICO: DATACONS DATA)"_s);
    a.ExecutaSQL(u"UPDATE CLIENTEOFTALMOLOGICO SET DATACONS = CAST('NOW' AS TIMESTAMP) WHERE "
                 u"DATACONS IS NULL"_s,
                 contexto, false);
    a.AplicaEstrutura(uR"(CLIENTEOFTALMOLOGICO: DATACONS DATA not null)"_s);
    const QString atual = a.RetornaNomeChavePrimaria(tabela).trimmed();
    if (!atual.isEmpty())
        a.ExecutaSQL(u"ALTER TABLE CLIENTEOFTALMOLOGICO DROP CONSTRAINT "_s
                         + identificadorSql(atual),
                     contexto, false);
    a.PGaranteChavePrimaria(tabela, u"PK_CLIENTEOFTALMOLOGICO"_s,
                            u"CODCLIENTE, DATACONS, PACIENTE"_s);
}

/// Deletes the report-generator report pDescricao with its bands, fields, filters, parameters
/// and queries, in one transaction; a failure is reported and the step goes on.
void PExcluiRelatorioGeraRel(TAtualizaBaseDados &a, const QString &pDescricao)
{
    const QString doRelatorio =
        u" WHERE CODLAYOUT IN (SELECT CODLAYOUT FROM GREL_LAYOUTS WHERE DESCRICAO = :DESCRICAO)"_s;
    try {
        a.IniciaTransacao(1);
        for (const QString &tabela :
             {u"GREL_LAYOUTS_BANDAS"_s, u"GREL_LAYOUTS_BANDAS_CAMPOS"_s, u"GREL_LAYOUTS_FILTROS"_s,
              u"GREL_LAYOUTS_PARAM"_s, u"GREL_LAYOUTS_QUERIES"_s}) {
            TQueryBdeDbExpress qry(a.vConexao);
            qry.SQL(u"DELETE FROM "_s + tabela + doRelatorio);
            qry.ParamByName(u"DESCRICAO"_s).AsString(pDescricao);
            qry.ExecSql();
        }
        TQueryBdeDbExpress qry(a.vConexao);
        qry.SQL(u"DELETE FROM GREL_LAYOUTS WHERE DESCRICAO = :DESCRICAO"_s);
        qry.ParamByName(u"DESCRICAO"_s).AsString(pDescricao);
        qry.ExecSql();
        a.ConfirmaTransacao(1);
    } catch (const std::exception &e) {
        a.RegistraErro(u"pAtualizaScript1311/PExcluiRelatorioGeraRel TAB: grel_layouts "_s,
                       u"Exceção: "_s + mensagemDe(e));
    }
}

/// Host of the NF-e status service for tests in Minas Gerais; sites correct it on the NF-e
/// parameters screen.
const QString g_hostNFeHomologacaoMG = u"https://hnfe.fazenda.mg.gov.br"_s;

} // namespace

void TAtualizaBaseDados::pAtualizaScript1305(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 13.05"_s, TFormaBanco13::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARAWEB: PRECOPARCELA VARCHAR1, SERVOPERECF VARCHAR1,
                SERVPACOTEDADOS VARCHAR100, GRUPOPRODMODEM VARCHAR30, SERVCLAROPOC VARCHAR20;
            PARAPDV: UTILIZADAV VARCHAR1 default "N";
            NFENTRC: DT_CONHECFRETE DATA, PLACAVEICULO VARCHAR7;
            PARAREC: CONTACXTROCO VARCHAR7;
            PARAPAG: MANTEROBSERVACAODOCTO VARCHAR1 default "N";
            PARAMECF: GERARECEBERFARMACIAPOP VARCHAR1 default "N",
                CONTROLADOACOESENTIDADES VARCHAR1 default "N";
            PARACAD: CONFIGIMPRESSORAPORFILIAL VARCHAR1 default "N";
            PARATLM: ALTERAEXCLUIPRODCONFTRANSF VARCHAR1 default "N";
            CONDPAG: VENCERNODIA INTEIRO, CARENCIA INTEIRO, NUMPARCELAS INTEIRO;
            PEDIDOC: FLAGINTEGRACAO VARCHAR1;
            PEDIDOI: FLAGINTEGRACAO VARCHAR1)"_s);
        executaRelatando(*this, g_totalizaPedido1305,
                         u"fbAtualizaEstruturaIndex TAB: PTOTALIZA_PEDIDOCI  CAMP:"_s);
        // The discount apportionment of this release is still the one a new database gets.
        executaRelatando(*this, TProceduresBanco::Texto(u"PRATEIA_DESC_NFSAIDI"_s),
                         u"fbAtualizaEstruturaIndex TAB: PRATEIA_DESC_NFSAIDI  CAMP:"_s);
        AplicaEstrutura(uR"(PARAVEN2: BAIXAESTOQUEKITEMGARANTIA VARCHAR1 default "S";
            PARAORC: ATUALIZAPCOVENDAAOALTERAR VARCHAR1 default "N";
            CADUSUA: ALTERADESCPRODORC VARCHAR1 default "S";
            DOCUREC: DESCFINANC NUMERICO default "0";
            MOVIBAN: ORIGEM INTEIRO;
            PARAWEB: SERVPORTABILIDADE VARCHAR6 default "ST0075", TIPOVENDASERVTIM VARCHAR4)"_s);
        alinhaGerador(*this, u"GEN_ID_ENTREGA_C"_s, u"ENTREGAC"_s, u"IDENTREGAC"_s);
        alinhaGerador(*this, u"GEN_ID_ENTREGA_I"_s, u"ENTREGAI"_s, u"IDENTREGAI"_s);
        AplicaEstrutura(uR"(PARAPDV: USAVENDEDORCADUSUARIO VARCHAR1 default "N";
            index COMPLNFE_IDX1 on COMPLNFE (STATUS);
            PARABAN: GRAVADESPESASBANCARIAS VARCHAR1 default "S",
                GERAMOVIBANDESPBANCARIA INTEIRO default "0";
            PARACAD: USARVENDEDORCLIENTE VARCHAR1 default "N", CONVENIOFARMACIA VARCHAR4;
            PARAWEB2: EXIBECLAROTESTE VARCHAR1 default "N";
            new table MEUMENU (USUARIO VARCHAR10 not null, SISTEMAC VARCHAR3 not null,
                OPCAOMENU VARCHAR8 not null, EXTENSO VARCHAR60);
            key PK_MEUMENU on MEUMENU (USUARIO, SISTEMAC, OPCAOMENU))"_s);
        // The customer's address from the NF-e address parts: the body a new database gets.
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AI0"_s, 1,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AI0"_s));
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AU0"_s, 3,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AU0"_s));
        AplicaEstrutura(uR"(NFENTRI: DATAREAJUSTEPRECO DATA;
            PARAREC: GERARDOCLIQPARC VARCHAR1 default "N")"_s);
        chaveRelatorp1305(*this);
        AplicaEstrutura(uR"(domain VARCHAR500 as VARCHAR(500);
            PARAFAT: PRAZOSSEMPARCELAS VARCHAR500)"_s);
        fbAtualizaTrigger(u"NFENTRC"_s, u"NFENTRC_BI_DT_CONHECFRETE"_s, 0,
                          TProceduresBanco::CorpoGatilho(u"NFENTRC_BI_DT_CONHECFRETE"_s));
        executaRelatando(*this,
                         u"UPDATE NFENTRC SET DT_CONHECFRETE = DT_EMISSAO WHERE DT_CONHECFRETE "
                         u"IS NULL"_s,
                         u"fbAtualizaEstruturaIndex TAB: NFENTRC  CAMP:"_s);
        // The key under its own name, whatever the table's key was called.
        if (VerificaExistencia(QString(), u"DOCAGRUPADOS"_s, 1))
            PGaranteChavePrimaria(u"DOCAGRUPADOS"_s, u"PK_DOCAGRUPADOS"_s,
                                  u"CODEMPRESA, CODCLIENTE, CODDOCTO, DOC_GERADO, TIPODOCTO"_s);
        AplicaEstrutura(uR"(PARAPAG: IMPRIMIROBSRECIBO VARCHAR1 default "N";
            generator G_ORDEMINTEG;
            PLANOSFINANC: COEFICIENTEMAIS125 NUMERICO, COEFICIENTEMAIS130 NUMERICO,
                COEFICIENTEMAIS135 NUMERICO, COEFICIENTEMAIS140 NUMERICO,
                COEFICIENTEMAIS145 NUMERICO, COEFICIENTEMAIS150 NUMERICO)"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1311(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 13.11"_s, TFormaBanco13::Silenciosa, [&] {
        AplicaEstrutura(uR"(PARANF: ATUALIZATODASGRADES CHAR1 default "N";
            PARACMP: ORDEMIMPCOTACAO INTEIRO default "0";
            new table LEIAUTE (IDLEIAUTE INTEIRO default "0", NOMETABELA VARCHAR30,
                CODFORNEC VARCHAR6);
            new table LEIAUTECAMPOS (IDLEIAUTECAMPOS INTEIRO default "0",
                IDLEIAUTE INTEIRO default "0", NOMECAMPO VARCHAR30, TIPOCAMPO INTEIRO default "0",
                TAMANHOCAMPO INTEIRO default "0", POSICAOINICIO INTEIRO default "0",
                POSICAOFIM INTEIRO default "0", QTDEDECIMAIS INTEIRO default "0",
                ATUALIZA CHAR1 default "N");
            key PK_LEIAUTE on LEIAUTE (IDLEIAUTE);
            key PK_LEIAUTECAMPOS on LEIAUTECAMPOS (IDLEIAUTECAMPOS);
            generator GEN_IDLEIAUTE;
            generator GEN_IDLEIAUTECAMPOS)"_s);
        fbAtualizaTrigger(u"LEIAUTE"_s, u"LEIAUTE_BI_ID"_s, 0,
                          corpoIdentidade(u"IDLEIAUTE"_s, u"GEN_IDLEIAUTE"_s));
        fbAtualizaTrigger(u"LEIAUTECAMPOS"_s, u"LEIAUTECAMPOS_BI_ID"_s, 0,
                          corpoIdentidade(u"IDLEIAUTECAMPOS"_s, u"GEN_IDLEIAUTECAMPOS"_s));
        for (const auto &[campo, descricao] : g_descricoesProduto)
            fbAtualizaDescricaoCampo(QString::fromUtf16(campo), u"PRODUTO"_s,
                                     QString::fromUtf16(descricao));
        AplicaEstrutura(uR"(PARANFE: EXIBIRSENHACERTIFICADO VARCHAR1 default "N")"_s);
        if (VerificaExistencia(QString(), u"RESERVASI"_s, 1))
            PCriaTriggersReservaItens(true);
        AplicaEstrutura(uR"(PARAFAT: ICMSBASEREDUZIDA VARCHAR1 default "N";
            NFSAIDC: ICMSREDUZIDO NUMERICO;
            CARTCON: TAXAMENSALANTECIP NUMERICO;
            PARAMPDV: PRECOESPECIALCOMGRADE VARCHAR1 default "N", COMISSAO1 NUMERICO,
                COMISSAO2 NUMERICO, COMISSAO3 NUMERICO;
            PRECOSESPECIAIS: MENORPRECO NUMERICO;
            new table PREVISAOFLUXO (CODEMPRESA VARCHAR2 not null, DATAREFERENCIA DATA not null,
                TOTALPAGAMENTOS NUMERICO, TOTALRECEBIMENTOS NUMERICO, SALDOACUMULADO NUMERICO);
            key PK_PREVISAOFLUXO on PREVISAOFLUXO (CODEMPRESA, DATAREFERENCIA);
            PARAREC: UTILIZACOBRANCAINFORMATIZADA VARCHAR1 default "N";
            new table CADOCORRENCIA (CODOCORRENCIA VARCHAR3 not null, DESCRICAO VARCHAR30 not null,
                EXIGEAGENDAMENTO VARCHAR1 default "N");
            key PK_CADOCORRENCIA on CADOCORRENCIA (CODOCORRENCIA);
            new table OCORRENCIADECOBRANCA (CODCLIENTE VARCHAR8 not null,
                DTACIONAMENTO DATA not null, HORAACIONAMENTO VARCHAR8 not null,
                CODEMPRESA VARCHAR2, USUARIO VARCHAR10, TELEFONE VARCHAR15, DTAGENDAMENTO DATA,
                CODOCORRENCIA VARCHAR3, CODCARTA VARCHAR2, COMPLEMENTO BLOB50, VALOR NUMERICO);
            key PK_OCORRENCIADECOBRANCA on OCORRENCIADECOBRANCA (CODCLIENTE, DTACIONAMENTO,
                HORAACIONAMENTO);
            new table COBRADOR (CODCOBRADOR VARCHAR3 not null, NOME VARCHAR40 not null,
                PESSOA_FJ VARCHAR1, CGCCPF VARCHAR18, ENDERECO VARCHAR40, BAIRRO VARCHAR30,
                CODCIDADE VARCHAR5, ESTADO VARCHAR2, CEP VARCHAR8, FONE VARCHAR15,
                IDENTIDADE VARCHAR15, COMISSAO NUMERICO);
            key PK_COBRADOR on COBRADOR (CODCOBRADOR);
            new table CARTEIRABLOQLIQUIDACAO (CODCART VARCHAR3 not null);
            key PK_CARTEIRABLOQLIQUIDACAO on CARTEIRABLOQLIQUIDACAO (CODCART);
            DOCUREC: CODCOBRADOR VARCHAR3;
            PARATLM: OBRIGAFABRICANTELOTE CHAR1 default "N";
            LOTES: CODFABR VARCHAR5;
            PARATLM: TIPOVENDAINTERIOR VARCHAR4, TIPOVENDAOUTRAS VARCHAR4;
            PARAREC: GRAVACTACXADALIQUIDACAO INTEIRO default "0";
            PARAMPDV: VALORMINIMOPARCELA NUMERICO;
            new table GUIAPURAICMS (CODEMPRESA CHAR2 not null, NUMEROGUIA VARCHAR15 not null,
                ORGAOARRECADADOR VARCHAR40, LOCALENTREGA VARCHAR30, DATALIQUIDACAO DATA,
                DATAENTREGA DATA, VALOR NUMERICO default "0");
            key PK_GUIAPURAICMS on GUIAPURAICMS (CODEMPRESA, NUMEROGUIA))"_s);
        PAlterarPrecosEspeciais(*this);
        AplicaEstrutura(uR"(index MOVIREC_IDX2 on MOVIREC (ORDEMLIQRECEBER);
            PARANF: OBRIGAINFORMARPLACA VARCHAR1 default "N";
            NFENTRC: VENCFRETE01 DATA, VENCFRETE02 DATA, VENCFRETE03 DATA, VENCFRETE04 DATA,
                VLRPARCFRETE01 NUMERICO default "0", VLRPARCFRETE02 NUMERICO default "0",
                VLRPARCFRETE03 NUMERICO default "0", VLRPARCFRETE04 NUMERICO default "0";
            PARAMPDV: TIPOSENHAAOCANCELAR INTEIRO default "0";
            ORCCABE: HORAENTREGA VARCHAR5;
            PARANFE: CONSULTARNFE VARCHAR1 default "N")"_s);
        tabelasComanda(*this);
        AplicaEstrutura(uR"(CDOPERC: ISENCAOISS CHAR1 default "N";
            PARACMP: ESTMINSOFILIAL VARCHAR1 default "N";
            NFENTRI: SEQUENCIADIGITACAO INTEIRO default "0";
            PARAORC: MOSTRAHISTORICOPESQCLI INTEIRO default "0")"_s);
        if (VerificaExistencia(u"SEQUENCIADIGITACAO"_s, u"NFENTRI"_s, 2)) {
            fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_SEQUENCIA_BI0"_s, 0,
                              g_corpoSequenciaDigitacao);
            fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_SEQUENCIA_BU0"_s, 2,
                              g_corpoSequenciaDigitacao);
            // Numbers the items of the invoices already stored, through the update trigger.
            ExecutaSQL(u"UPDATE NFENTRI SET CODEMPRESA = CODEMPRESA"_s,
                       u"pAtualizaScript1311/PAtualizaSequencialDigitacao TAB: NFENTRI"_s, false);
        }
        AplicaEstrutura(uR"(GUIAPURAICMS: REFERENCIA VARCHAR6;
            PARAMPDV: BLOQCANCELACOMAGRUPAMENTO INTEIRO default "0";
            PARACAD: TRIBUTACAOICMSEMPRESA VARCHAR1 default "N")"_s);
        pAtualizaScriptecf1111(QString(), false);
        AplicaEstrutura(uR"(PARANFE: DANFEPAISAGEM VARCHAR1 default "N";
            CLIENTE: CONTRIBUINTEST INTEIRO default "0";
            PARAFAT: PLACAVEICULOTRANSP CHAR1 default "N";
            CDOPERC: SUBSTRIBMANUAL CHAR1 default "N";
            PEDIDOI: VLRICMSST NUMERICO default "0", VLRBASEICMSST NUMERICO default "0")"_s);
        if (EmpresaConfigurada("TARNOVELISK_EMPRESAS_SEMRELVENDASPRODSINTETICO", 6))
            PExcluiRelatorioGeraRel(*this, u"RELATORIO DE VENDAS POR PRODUTO SINTETICO"_s);
        tabelasEcommerce(*this);
        AplicaEstrutura(uR"(PARANF: MENSAGEMNFST VARCHAR160;
            PARATLM: REPETEDOCTRANSF CHAR1 default "S";
            PARAPAG: PERMITEPARCELASPAGARDATASIGUAIS VARCHAR1 default "N")"_s);
        PAlteraDadosOftalmologicos(*this);
        AplicaEstrutura(uR"(PARAPESQ: PERMITEGERENTEVISUALIZARPRECOS VARCHAR1 default "N")"_s);
        PAlterarParaNFeXsd(u"NPD"_s, 1, u"leiauteNFe_v1.10.xsd"_s);
        PAlterarParaNFeXsd(u"NPD"_s, 2, u"procNFe_v1.10.xsd"_s);
        AplicaEstrutura(uR"(PARANFE: VERSAOPROCDISTXML VARCHAR10)"_s);
        PAlterarPNFe(u"VERSAOPROCDISTXML"_s, u"1.10"_s);
        AplicaEstrutura(uR"(FILIAIS: LOGOFILIAL BLOBBINARIO;
            COMPLNFE: DATAHORAPROTOCOLO DATA;
            new table NFENTRIICMSST (CODEMPRESA VARCHAR2 not null, NUMERONF VARCHAR7 not null,
                CODFORNEC VARCHAR6 not null, CODPROD VARCHAR6 not null,
                LUCROSTFORANF NUMERICO default "0", BASESTFORANF NUMERICO default "0",
                ALIQSTFORANF NUMERICO default "0", VALORSTFORANF NUMERICO default "0");
            key PK_NFENTRIICMSST on NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD);
            PARACAD: MODELOLEITORDIGITAL VARCHAR1;
            new table ITENSTROCAPEDIDO (CODPEDIDO CHAR8 not null, TIPOPEDIDO VARCHAR2 not null,
                CODEMPRESA CHAR2 not null, CODCLIENTE CHAR8 not null,
                CODPRODTROCA VARCHAR6 not null, CODPRODPEDIDO VARCHAR6 not null,
                QUANTIDADE NUMERICO default "0", PRECO NUMERICO default "0");
            key PK_ITENSTROCAPEDIDO on ITENSTROCAPEDIDO (CODPEDIDO, TIPOPEDIDO, CODEMPRESA,
                CODCLIENTE, CODPRODTROCA, CODPRODPEDIDO);
            PARAVEN2: USATROCA VARCHAR1 default "N", CODOPERCTROCA VARCHAR3;
            PARACAD: USAFARMPOPIMP CHAR1 default "N", CONVENIOFARMPOPIMP VARCHAR4;
            NUMERNF: NUMNFA INTEIRO default "0";
            NFSAIDC: NUMERONFSE VARCHAR15;
            FILIAIS: SERIEFILIAISSERVICO VARCHAR2;
            PRODUTODETALHE: CODIGOATIVIDADE VARCHAR15, CODIGOLISTASERVICO VARCHAR15;
            PARATLM: PERCPIS NUMERICO default "0", PERCCOFINS NUMERICO default "0",
                PERCCSLL NUMERICO default "0", VLRMINPISCOFINS NUMERICO default "0";
            new table COMPLNFSE (CODEMPRESA CHAR2 not null, LOTE INTEIRO not null,
                LOTERPSASSINADO BLOB50, RETORNOXML BLOB50, NFSEGERADA BLOB50,
                QUANTIDADERPS INTEIRO, PROTOCOLO VARCHAR50, LISTAERROS BLOB50, DT_CRIACAO DATA);
            key PK_COMPLNFSE on COMPLNFSE (CODEMPRESA, LOTE);
            new table LISTASERVICOSNFSE (CODIGOATIVIDADE VARCHAR15 not null,
                DESCRICAOATIVIDADE VARCHAR160 not null, ALIQUOTAISS INTEIRO,
                CODIGOLISTASERVICO VARCHAR15);
            key PK_LISTASERVICOSNFSE on LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO);
            new table LOTENFSE (CODEMPRESA CHAR2 not null, LOTE INTEIRO not null,
                NUMERORPS VARCHAR15 not null, SERIERPS VARCHAR5 not null, TIPORPS VARCHAR1 not null,
                CODCLIENTE CHAR8, TIPODOCTO VARCHAR2, CODDOCTO VARCHAR15, TIPOPEDIDO VARCHAR2,
                CODPEDIDO VARCHAR8, NUMNF VARCHAR8, SERIENF VARCHAR2, NUMERONFSE VARCHAR15,
                CODIGOVERIFICACAO VARCHAR10, STATUS VARCHAR1 not null);
            key PK_LOTENFSE on LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS);
            new table PARANFSE (CODEMPRESA CHAR2 not null, PORTALFISCAL VARCHAR100,
                LOGOTIPO BLOBBINARIO, DIRETORIOTEMP VARCHAR100 not null,
                ARQUIVOCERTIFICACAO VARCHAR100 not null, EXIBIRJANELACERTIFICADO VARCHAR1,
                TIPOAMBIENTE VARCHAR1, URLWSHOMOLOGACAO VARCHAR100, URLWSPRODUCAO VARCHAR100,
                SERIERPS VARCHAR5, TIPORPS VARCHAR1, NATUREZAOPERACAO VARCHAR1,
                REGIMEESPECIALTRIBUTACAO VARCHAR1, OPTANTESIMPLES VARCHAR1,
                INCENTIVADORCULTURAL VARCHAR1, XSD_SIGNATURE BLOB50, XSD_NFSE BLOB50,
                RESTRINGECANCNFSE VARCHAR1);
            key PK_PARANFSE on PARANFSE (CODEMPRESA);
            generator G_NUMERORPS;
            generator G_LOTENFSE;
            new table AJUDANTES (CODAJUDANTE INTEIRO not null, NOMEAJUDANTE VARCHAR40 not null,
                ENDERECOAJUDANTE VARCHAR50 not null, CODCLIENTE VARCHAR8 not null,
                CODFORNEC VARCHAR6 not null, BLOQUEADO VARCHAR1 not null);
            key PK_AJUDANTES on AJUDANTES (CODAJUDANTE);
            TRANSPORTEC: CODAJUDANTE INTEIRO;
            PARANF: CONSIDERADESCONTOIPI CHAR1 default "N";
            PARAPDV: FORMACONFERENCIA INTEIRO default "0";
            PARAVEN2: IMPRIMECABECLOGISTICA CHAR1 default "N";
            NFENTRCMAT: ALIQICMSENCARGOS NUMERICO default "0";
            PARACAD: GERARECEBEREMPRESTIMO CHAR1 default "S";
            PARANF: NFVARPEDACEITAPEDSEMBXESTOQUE VARCHAR1 default "N")"_s);
        PAlterarWebServiceSemVersao(u"MG"_s, u"1"_s, u"2"_s,
                                    g_hostNFeHomologacaoMG + u"/nfe/services/NfeStatusServico"_s);
        AplicaEstrutura(uR"(TABPDV: SOIMPRIMENAPRIMEIRA VARCHAR1;
            TABPDV2: SOIMPRIMENAPRIMEIRA VARCHAR1;
            ENTRADAACABADOS: QTDETRACO NUMERICO, NUMUNIDADETRACO NUMERICO;
            LISTASERVICOSNFSE: DESCRICAOLISTASERVICO VARCHAR160)"_s);
    });
}

bool TAtualizaBaseDados::EmpresaConfigurada(const char *pVariavel, qsizetype pPrefixo)
{
    QString empresa = TSessao::getInstancia().Empresa();
    if (pPrefixo >= 0)
        empresa.truncate(pPrefixo);
    const QStringList nomes = qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts);
    return !empresa.isEmpty() && nomes.contains(empresa);
}
