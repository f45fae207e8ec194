// The step 16.08: quotations and purchase orders by branch, entry invoice numbers of nine
// characters, NF-e events (correction letters, recipient manifestation), the discount
// apportionment of outgoing invoices, revenue natures, DIFAL records, attachments and order links.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
/// A table whose entry invoice number grows to nine characters, and its key afterwards.
struct TChaveNove
{
    const char16_t *tabela;
    const char16_t *chave;
    const char16_t *campos;
};

const TChaveNove g_chavesNove[] = {
    {u"NFENTRI", u"PK_NFENTRI", u"CODEMPRESA,NUMERONF,CODFORNEC,CODPROD,CODGRADE"},
    {u"NFENTRC", u"PK_NFENTRC", u"CODEMPRESA,CODFORNEC,NUMERONF"},
    {u"NFENTRCCOMPL", u"PK_NFENTRCCOMPL", u"CODEMPRESA,CODFORNEC,NUMERONF,PRODMAT"},
    {u"NFENTRCMAT", u"NFENTRC1PK_NFENTRC", u"CODEMPRESA,CODFORNEC,NUMERONF"},
    {u"NFENTRIICMSST", u"PK_NFENTRIICMSST", u"CODEMPRESA,NUMERONF,CODFORNEC,CODPROD"},
    {u"NFENTRIMAT", u"NFENTRI1PK_NFENTRI", u"CODEMPRESA,NUMERONF,CODFORNEC,CODMAT"},
    {u"RATNFEMAT", u"PK_RATNFEMAT", u"CODEMPRESA,CODFORNEC,NUMERONF,CONTACXA"},
    {u"COMPPEDIDOC", u"PK_COMPPEDIDOC", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE"},
};

// Their columns, then those of the tables without such a key.
const TCampo g_colunasNove[] = {
    {u"NFENTRI", u"NUMERONF", u"CHAR9", u"", true},
    {u"NFENTRI", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"NFENTRI", u"CODFORNEC", u"CHAR6", u"", true},
    {u"NFENTRI", u"CODPROD", u"CHAR6", u"", true},
    {u"NFENTRI", u"CODGRADE", u"VARCHAR4", u"", true},
    {u"NFENTRC", u"NUMERONF", u"CHAR9", u"", true},
    {u"NFENTRC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"NFENTRC", u"CODFORNEC", u"CHAR6", u"", true},
    {u"NFENTRCCOMPL", u"NUMERONF", u"CHAR9", u"", true},
    {u"NFENTRCCOMPL", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"NFENTRCCOMPL", u"CODFORNEC", u"CHAR6", u"", true},
    {u"NFENTRCCOMPL", u"PRODMAT", u"CHAR1", u"", true},
    {u"NFENTRCMAT", u"NUMERONF", u"CHAR9", u"", true},
    {u"NFENTRCMAT", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"NFENTRCMAT", u"CODFORNEC", u"CHAR6", u"", true},
    {u"NFENTRIICMSST", u"NUMERONF", u"VARCHAR9", u"", true},
    {u"NFENTRIICMSST", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"NFENTRIICMSST", u"CODFORNEC", u"VARCHAR6", u"", true},
    {u"NFENTRIICMSST", u"CODPROD", u"VARCHAR6", u"", true},
    {u"NFENTRIMAT", u"NUMERONF", u"CHAR9", u"", true},
    {u"NFENTRIMAT", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"NFENTRIMAT", u"CODFORNEC", u"CHAR6", u"", true},
    {u"NFENTRIMAT", u"CODMAT", u"CHAR6", u"", true},
    {u"RATNFEMAT", u"NUMERONF", u"VARCHAR9", u"", true},
    {u"RATNFEMAT", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"RATNFEMAT", u"CODFORNEC", u"VARCHAR6", u"", true},
    {u"RATNFEMAT", u"CONTACXA", u"VARCHAR7", u"", true},
    {u"CIAPCAB", u"NUMERONF", u"VARCHAR9", u"", true},
    {u"NFEIMPORTADAS", u"NUMERONF", u"CHAR9", u"", true},
    {u"CADGNRE", u"NUMNF", u"VARCHAR9"},
    {u"PEDIDOC", u"CODPEDIDODEVOLUCAO", u"VARCHAR9"},
    {u"COMPPEDIDOC", u"CODPEDIDO", u"CHAR9", u"", true},
};

const QString g_natReceitaBI = u"CREATE OR ALTER TRIGGER NATRECEITA_BI FOR NATRECEITA\r"
                               u"ACTIVE BEFORE INSERT POSITION 0\r"
                               u"AS\r"
                               u"BEGIN\r"
                               u"  IF (NEW.ID IS NULL) THEN\r"
                               u"    NEW.ID = GEN_ID(GEN_NATRECEITA_ID, 1);\r"
                               u"END"_s;

// The national NF-e portal's page for querying an invoice by its access key.
const QString g_consultaNFe = u"https://www.nfe.fazenda.gov.br/portal/consulta.aspx?"
                              u"tipoConsulta=completa&tipoConteudo=XbSeqxE8pl8="_s;

/// Whether a column of the table lacks the form the step gives it (a narrower type or a missing
/// NOT NULL); a column that a later release widened counts as done.
bool colunaPendente(TUtilsAtualizaBD &pUtils, const TCampo &pCampo)
{
    const QString tabela = QString::fromUtf16(pCampo.tabela);
    const QString campo = QString::fromUtf16(pCampo.campo);
    const QString dominio = QString::fromUtf16(pCampo.dominio);
    const QString atual = pUtils.RetornaTipoCampo(tabela, campo);
    if (atual.isEmpty())
        return true;
    if (atual != dominio && pUtils.FAlteracaoSemPerda(atual, dominio))
        return true;
    return pCampo.notNull && !pUtils.VerificaExistencia(campo, tabela, 8);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1608(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 16.08"_s, TFormaErro::Relatorio, [&] {
        PAlteraWebServicesNFe200();
        PIncluirSerieSCAN();
        campos(*this, {{u"NFENTRC", u"DESCCALCICMSITEM", u"VARCHAR1", u"N"},
                       {u"NFENTRC", u"NAODIMINUIRDESCTOTALNF", u"VARCHAR1", u"N"}});
        // Only widened: a wider column keeps its form.
        alargaCampo(u"PARALIV"_s, u"CFOPSCIAP"_s, 250);
        campos(*this, {{u"PARACALL", u"CODIGOAREA", u"VARCHAR2"}});
        PCotacoesPorFilial();
        ExecutaSQL(u"INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) "
                   u"SELECT DISTINCT P.UNIDADESAIDA, P.UNIDADESAIDA, 1, 'M' FROM PRODUTO P "
                   u"WHERE COALESCE(TRIM(P.UNIDADESAIDA), '') <> '' AND NOT EXISTS (SELECT 1 "
                   u"FROM UNIDADES U WHERE U.UNIDADE = P.UNIDADESAIDA)"_s,
                   u"Atualiza unidades de Saida"_s, true);
        ExecutaSQL(u"INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) "
                   u"SELECT DISTINCT P.UNIDADEENT, P.UNIDADEENT, 1, 'M' FROM PRODUTO P "
                   u"WHERE COALESCE(TRIM(P.UNIDADEENT), '') <> '' AND NOT EXISTS (SELECT 1 "
                   u"FROM UNIDADES U WHERE U.UNIDADE = P.UNIDADEENT)"_s,
                   u"Atualiza unidades de Entrada"_s, true);
        campos(*this, {{u"TIPOVENDA", u"PERC_LUCRO_P1", u"NUMERICO"},
                       {u"TIPOVENDA", u"PERC_LUCRO_P2", u"NUMERICO"},
                       {u"TIPOVENDA", u"PERC_LUCRO_P3", u"NUMERICO"},
                       {u"TIPOVENDA", u"PERC_LUCRO_P4", u"NUMERICO"},
                       {u"PARAREC", u"USAMSGDESCONTOCONDICIONAL", u"VARCHAR1", u"N"},
                       {u"PARANF", u"SENHADEVVENDA", u"VARCHAR1", u"N"}});
        POrdensDeCompraPorFilial();
        campos(*this, {{u"PARAORC", u"VALIDAPRAZOMEDIOPRAZOVINCULADO", u"VARCHAR1", u"N"},
                       {u"PARAMENTREGA", u"GERAENTREGACLIAVULSO", u"VARCHAR1", u"S"},
                       {u"NFENTRCMAT", u"BASEICMSST", u"NUMERICO", u"0"}});
        PNumeroNFEntradaNove();
        fbAtualizaGenerator(u"GEN_NATRECEITA_ID"_s);
        campos(*this, {{u"NATRECEITA", u"ID", u"INTEIRO", u"", true},
                       {u"NATRECEITA", u"CODRECEITA", u"VARCHAR3"},
                       {u"NATRECEITA", u"DESCRECEITA", u"BLOBBINARIO"},
                       {u"NATRECEITA", u"TABELA", u"VARCHAR100"}});
        PGaranteChavePrimaria(u"NATRECEITA"_s, u"PK_NatReceita"_s, u"ID"_s);
        fbAtualizaEstruturaIndex(u"NATRECEITA_IDX1"_s, u"NATRECEITA"_s, u"ID,CODRECEITA"_s);
        ExecutaSQL(g_natReceitaBI, u"Erro ao criar a trigger NATRECEITA_BI                 "_s,
                   false);
        fbAtualizaEstruturaDominio(u"VARCHAR44"_s, u"VARCHAR(44)"_s, {});
        campos(*this, {{u"NFENTRCMAT", u"CHAVENFE", u"VARCHAR44"},
                       {u"PARATLM", u"TIPOPRODIMPPDVCONTENTREGA", u"VARCHAR20"},
                       {u"PARATLM", u"TIPOTABIMPPDVCONTENTREGA", u"VARCHAR10"}});
        fbAtualizaGenerator(u"GEN_COD_CLASFISC"_s);
        campos(*this, {{u"PARAPED", u"AUTORIZASAIDAOUTRASFILIAIS", u"VARCHAR1", u"N"},
                       {u"PEDIDOI", u"CODEMPRESAPEDIDOANT", u"VARCHAR2"}});
        ExecutaSQL(u"UPDATE PEDIDOI SET CODEMPRESAPEDIDOANT = CODEMPRESA WHERE TIPOPEDIDO = "
                   u"'66' AND COALESCE(TRIM(CODEMPRESAPEDIDOANT), '') = ''"_s,
                   u"Não Foi possivel atualizar PedidoI"_s, true);
        campos(*this, {{u"PARACAD", u"PESQUISAMOSTRAFOTOPROD", u"VARCHAR1", u"N"}});
        PRateiaDescontoNFSaida();
        PAlteraProcedurePRateia_Desc_NFSaidI(
            u"pAtualizaScript1608/PAlteraProcedurePRateia_Desc_NFSaidI PROCEDURE: "
            u"PRATEIA_DESC_NFSAIDI  CAMP:"_s);
        campos(*this, {{u"PARAPDV", u"PRECO_VENDA_ABAIXO_PROMOCIONAL", u"VARCHAR1", u"S"}});
        PGravaRecepcaoEventoNFe();
        campos(*this, {{u"CCE", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"CCE", u"NUMNF", u"CHAR8", u"", true},
                       {u"CCE", u"SERIE", u"CHAR2", u"", true},
                       {u"CCE", u"SEQUENCIAL", u"VARCHAR2", u"", true},
                       {u"CCE", u"STATUS", u"VARCHAR1"},
                       {u"CCE", u"DATAEMISSAO", u"DATA"},
                       {u"CCE", u"ENVIOEMAIL", u"VARCHAR1"},
                       {u"CCE", u"CORRECAO", u"BLOB50"},
                       {u"CCE", u"PROTOCOLO", u"VARCHAR20"},
                       {u"CCE", u"DATAPROTOCOLO", u"DATA"},
                       {u"CCE", u"STATUSPROC", u"VARCHAR10"},
                       {u"CCE", u"CCEASSINADAXML", u"BLOB50"},
                       {u"CCE", u"CCERETORNOENVIOXML", u"BLOB50"}});
        PGaranteChavePrimaria(u"CCE"_s, u"PK_CCE"_s, u"CODEMPRESA,NUMNF,SERIE,SEQUENCIAL"_s);
        versaoExeKov(u"3.2.3.2"_s, u"3.5.5.2"_s, QString());
        campos(*this, {{u"MANIFDEST", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"MANIFDEST", u"NUMNF", u"CHAR8", u"", true},
                       {u"MANIFDEST", u"SERIE", u"CHAR2", u"", true},
                       {u"MANIFDEST", u"ID", u"INTEIRO", u"", true},
                       {u"MANIFDEST", u"CHAVEACESSO", u"VARCHAR50"},
                       {u"MANIFDEST", u"EVENTO", u"VARCHAR50"},
                       {u"MANIFDEST", u"STATUS", u"VARCHAR1"},
                       {u"MANIFDEST", u"DATAEMISSAO", u"DATA"},
                       {u"MANIFDEST", u"MOTIVO", u"BLOB50"},
                       {u"MANIFDEST", u"PROTOCOLO", u"VARCHAR20"},
                       {u"MANIFDEST", u"DATAPROTOCOLO", u"DATA"},
                       {u"MANIFDEST", u"STATUSPROC", u"VARCHAR10"},
                       {u"MANIFDEST", u"MDENVIOXML", u"BLOB50"},
                       {u"MANIFDEST", u"MDRETORNOXML", u"BLOB50"}});
        PGaranteChavePrimaria(u"MANIFDEST"_s, u"PK_MANIFDEST"_s, u"CODEMPRESA,NUMNF,SERIE,ID"_s);
        PGravaRecepcaoEvento(u"8"_s, {u"PR"_s}, u"2"_s);
        PGravaRecepcaoEvento(u"8"_s, {u"PR"_s}, u"1"_s);
        campos(*this, {{u"PARAREC", u"PERMITEAGRUPAGRUPADO", u"VARCHAR1", u"N"},
                       {u"PARACTB", u"CONF_ECF_DESCONTO", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_DINHEIRO", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_RECEBER", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_CARTAO", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_CHEQUE", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_CHEQUEPRE", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_CONVENIO", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_CREDITO", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_TICKET", u"VARCHAR60"},
                       {u"PARACTB", u"CONF_ECF_FINANCEIRA", u"VARCHAR60"},
                       {u"PARAREC", u"PERMITEAGRUPEXISTENTE", u"VARCHAR1", u"N"}});
        camposSeExistir(*this, {{u"PARALIV", u"VLRCONTABILNFIMPORTADAECF", u"VARCHAR1", u"N"}});
        campos(*this, {{u"PRETERC", u"NUMDOCORIGPED", u"VARCHAR12"},
                       {u"PARAMAT", u"ACRESPRECOCUSTO", u"VARCHAR1", u"N"},
                       {u"CONDPAG", u"FORMAPGTOAPENASRECEBER", u"VARCHAR1", u"N"},
                       {u"PARACMP", u"ALTERADESCRICAOITEMCOTACAO", u"VARCHAR1", u"N"},
                       {u"PARAPDV", u"ALTERA_FORMA_PAG_ORC_IMPORTADO", u"VARCHAR1", u"S"}});
        if (!VerificaExistencia(u"ENVIAREMAILORCAMENTO"_s, u"CLIENTECONTATOS"_s, 2)) {
            campos(*this, {{u"CLIENTECONTATOS", u"ENVIAREMAILORCAMENTO", u"VARCHAR1", u"S"}});
            PEmailPrincipalContatos();
        }
        camposSeExistir(*this, {{u"FINANCIAMENTO", u"COEFICIENTE", u"VARCHAR10"}});
        campos(*this, {{u"ENCEFAT", u"VLRBANCO", u"NUMERICO", u"0"},
                       {u"ENCEFATBANCO", u"CODEMPRESA", u"CHAR2", u"", true},
                       {u"ENCEFATBANCO", u"TIPOPEDIDO", u"CHAR2", u"", true},
                       {u"ENCEFATBANCO", u"CODPEDIDO", u"CHAR8", u"", true},
                       {u"ENCEFATBANCO", u"CODBANCO", u"VARCHAR4", u"", true},
                       {u"ENCEFATBANCO", u"CODAGEN", u"VARCHAR5", u"", true},
                       {u"ENCEFATBANCO", u"CONTA", u"VARCHAR15", u"", true},
                       {u"ENCEFATBANCO", u"NUMORD", u"VARCHAR12", u"", true},
                       {u"ENCEFATBANCO", u"DATAMOV", u"DATA", u"", true},
                       {u"ENCEFATBANCO", u"VALORMOV", u"NUMERICO", u"", true},
                       {u"ENCEFATBANCO", u"NUMDOC", u"VARCHAR15"},
                       {u"ENCEFATBANCO", u"HISTORICO", u"VARCHAR100"}});
        PGaranteChavePrimaria(u"ENCEFATBANCO"_s, u"PK_ENCEFATBANCO"_s,
                              u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODBANCO,CODAGEN,CONTA,NUMORD"_s);
        campos(*this, {{u"ENCEFAT", u"CONTACX", u"VARCHAR7"},
                       {u"PARATLM", u"BAIXAESTOQUENFAUTO", u"VARCHAR1", u"N"}});
        PCriaTabelasDifal();
        campos(*this, {{u"PARANF", u"VALORLIMITEAJUSTEICMSST", u"NUMERICO", u"0"},
                       {u"PARANF", u"DESCBASEICMSST", u"VARCHAR1", u"S"}});
        ExecutaSQL(u"UPDATE PARANFE SET CAMINHOCONSULTANFE = :CAMINHO"_s,
                   u"Atualiza CAMINHOCONSULTANFE"_s, true,
                   TCondicao().Valor(u"CAMINHO"_s, g_consultaNFe));
        PCriaTabelasAnexos();
        // The national rows at the national service of each environment: a homologation row at
        // the production address would send test events to the live service.
        PGravaRecepcaoEvento(u"8"_s, {u"SV"_s, u"AN"_s}, u"1"_s);
        PGravaRecepcaoEvento(u"8"_s, {u"SV"_s, u"AN"_s}, u"2"_s);
        PAtualizaUrlRecepcaoNF();
        campos(*this, {{u"NFENTRC", u"DESCONTOABATEPISCOFINS", u"VARCHAR1", u"N"},
                       {u"NFENTRC", u"IPIINCIDEPISCOFINS", u"VARCHAR1", u"S"},
                       {u"NFENTRI", u"VLRBASEPIS", u"NUMERICO", u"0"},
                       {u"NFENTRI", u"VLRBASECOFINS", u"NUMERICO", u"0"}});
        PAtualizaChavePrimariaPedidoCPedidoI();
    });
}

void TAtualizaBaseDados::PCotacoesPorFilial()
{
    if (!VerificaExistencia(QString(), u"COTACAOI"_s, 1))
        return;
    campos(*this, {{u"COTACAOI", u"CODEMPRESA", u"VARCHAR2", u"", true}});
    camposSeExistir(*this, {{u"COTACAOIMAT", u"CODEMPRESA", u"VARCHAR2", u"", true},
                            {u"COTACAOCMAT", u"CODEMPRESA", u"VARCHAR2", u"", true}});
    // Before any item has its branch, a quotation number held by two headers cannot tell its
    // items' branch: those headers go, and the items left without a header with them.
    if (lista(*this, u"SELECT FIRST 1 1 FROM COTACAOI WHERE COALESCE(TRIM(CODEMPRESA), '') <> "
                     u"''"_s)
            .isEmpty()) {
        ExecutaSQL(u"DELETE FROM COTACAOC WHERE CODCOTACAO IN (SELECT CODCOTACAO FROM COTACAOC "
                   u"GROUP BY CODCOTACAO HAVING COUNT(*) > 1)"_s,
                   u"Não Foi possivel acertar os registros cotacaoc"_s, true);
        ExecutaSQL(u"DELETE FROM COTACAOI I WHERE NOT EXISTS (SELECT 1 FROM COTACAOC C WHERE "
                   u"C.CODCOTACAO = I.CODCOTACAO)"_s,
                   u"Não foi possivel acertar registros cotacaoi"_s, true);
    }
    const auto associa = [&](const QString &pItens, const QString &pCabecalhos,
                             const QString &pContexto) {
        ExecutaSQL(u"UPDATE "_s + pItens + u" I SET CODEMPRESA = (SELECT FIRST 1 C.CODEMPRESA "
                   u"FROM "_s + pCabecalhos + u" C WHERE C.CODCOTACAO = I.CODCOTACAO) WHERE "
                   u"COALESCE(TRIM(I.CODEMPRESA), '') = '' AND EXISTS (SELECT 1 FROM "_s
                       + pCabecalhos + u" C WHERE C.CODCOTACAO = I.CODCOTACAO)"_s,
                   pContexto, true);
    };
    associa(u"COTACAOI"_s, u"COTACAOC"_s,
            u"Não foi possivel associar o código da empresa aos itens da cotacao."_s);
    const bool temMateriais = VerificaExistencia(QString(), u"COTACAOIMAT"_s, 1)
                              && VerificaExistencia(QString(), u"COTACAOCMAT"_s, 1);
    if (temMateriais)
        associa(u"COTACAOIMAT"_s, u"COTACAOCMAT"_s,
                u"Não foi possivel associar o código da empresa aos itens da cotacão."_s);
    PGaranteChavePrimaria(u"COTACAOI"_s, u"PK_COTACAOI"_s,
                          u"CODCOTACAO,CODEMPRESA,CODITEM,TIPOITEM,CODGRADE"_s);
    if (temMateriais) {
        PGaranteChavePrimaria(u"COTACAOCMAT"_s, u"PK_COTACAOCMAT"_s, u"CODCOTACAO,CODEMPRESA"_s);
        PGaranteChavePrimaria(u"COTACAOIMAT"_s, u"PK_COTACAOIMAT"_s,
                              u"CODCOTACAO,CODEMPRESA,CODITEM,TIPOITEM,CODGRADE"_s);
    }
}

void TAtualizaBaseDados::POrdensDeCompraPorFilial()
{
    campos(*this, {{u"OCCABEC", u"CODEMPRESA", u"VARCHAR2", u"", true}});
    camposSeExistir(*this, {{u"OCCABECMAT", u"CODEMPRESA", u"VARCHAR2", u"", true}});
    // Only orders still without a branch: an order keyed by its branch keeps it, and one being
    // typed before its first item is not lost.
    ExecutaSQL(u"DELETE FROM OCCABEC C WHERE COALESCE(TRIM(C.CODEMPRESA), '') = '' AND NOT "
               u"EXISTS (SELECT 1 FROM OCITENS I WHERE I.NUMEROOC = C.NUMEROOC)"_s,
               u"Não foi possivel acertar os registros OCCABEC"_s, true);
    ExecutaSQL(u"UPDATE OCCABEC C SET CODEMPRESA = (SELECT MAX(I.CODEMPRESA) FROM OCITENS I "
               u"WHERE I.NUMEROOC = C.NUMEROOC) WHERE COALESCE(TRIM(C.CODEMPRESA), '') = '' AND "
               u"EXISTS (SELECT 1 FROM OCITENS I WHERE I.NUMEROOC = C.NUMEROOC)"_s,
               u"Não Foi possivel atualizar ocItens"_s, true);
    PGaranteChavePrimaria(u"OCCABEC"_s, u"PK_OCCABEC"_s, u"NUMEROOC,CODEMPRESA"_s);
    if (!VerificaExistencia(QString(), u"OCCABECMAT"_s, 1)
        || !VerificaExistencia(QString(), u"OCITENSMAT"_s, 1))
        return;
    ExecutaSQL(u"UPDATE OCCABECMAT C SET CODEMPRESA = (SELECT MAX(I.CODEMPRESA) FROM "
               u"OCITENSMAT I WHERE I.NUMEROOC = C.NUMEROOC) WHERE COALESCE(TRIM(C.CODEMPRESA), "
               u"'') = '' AND EXISTS (SELECT 1 FROM OCITENSMAT I WHERE I.NUMEROOC = "
               u"C.NUMEROOC)"_s,
               u"Não Foi possivel atualizar ocItens   "_s, true);
    PGaranteChavePrimaria(u"OCCABECMAT"_s, u"PK_OCCabecMat"_s, u"NUMEROOC,CODEMPRESA"_s);
}

void TAtualizaBaseDados::PNumeroNFEntradaNove()
{
    QSet<QString> pendentes;
    for (const TCampo &c : g_colunasNove) {
        const QString tabela = QString::fromUtf16(c.tabela);
        if (VerificaExistencia(QString(), tabela, 1) && colunaPendente(*this, c))
            pendentes.insert(tabela);
    }
    // A key is dropped only where a column changes: a database whose columns already have this
    // form (or a wider one) keeps its keys as they are.
    // The foreign key of the apportionment rests on the key of the material invoices.
    if (pendentes.contains(u"NFENTRCMAT"_s) && VerificaExistencia(QString(), u"RATNFEMAT"_s, 1))
        pendentes.insert(u"RATNFEMAT"_s);
    if (!pendentes.isEmpty()) {
        for (const QString &tabela : {u"COMPPEDIDOC"_s, u"RATNFEMAT"_s}) {
            if (!pendentes.contains(tabela))
                continue;
            for (const QString &nome :
                 lista(*this,
                       u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME = :TABELA AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s,
                       TCondicao().Valor(u"TABELA"_s, tabela)))
                ExecutaSQL(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s
                               + identificadorSql(nome),
                           u"Nao foi possivel apagar"_s + nome + u"!"_s, false);
        }
        for (const TChaveNove &k : g_chavesNove) {
            const QString tabela = QString::fromUtf16(k.tabela);
            const QString nome = pendentes.contains(tabela) ? RetornaNomePK(tabela).trimmed()
                                                            : QString();
            if (!nome.isEmpty())
                ExecutaSQL(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s
                               + identificadorSql(nome),
                           u"Nao"_s + nome + u"error"_s, false);
        }
    }
    for (const TCampo &c : g_colunasNove)
        camposSeExistir(*this, {c});
    for (const TChaveNove &k : g_chavesNove) {
        const QString tabela = QString::fromUtf16(k.tabela);
        if (!VerificaExistencia(QString(), tabela, 1))
            continue;
        PGaranteChavePrimaria(tabela, QString::fromUtf16(k.chave), QString::fromUtf16(k.campos));
        if (tabela == u"RATNFEMAT"_s && VerificaExistencia(QString(), u"NFENTRCMAT"_s, 1))
            fbCriaConstraint(u"FK"_s, u"FK_RATNFEMAT"_s, u"CODEMPRESA,CODFORNEC,NUMERONF"_s,
                             tabela, u"CODEMPRESA,CODFORNEC,NUMERONF"_s, u"NFENTRCMAT"_s);
    }
}

void TAtualizaBaseDados::PRateiaDescontoNFSaida()
{
    PGaranteChavePrimaria(u"NFSAIDI"_s, u"PK_NFSAIDI"_s, u"CODEMPRESA,NUMNF,SERIE,CODPROD,CODGRADE"_s);
    QStringList notas;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DISTINCT TRIM(CODEMPRESA), NUMNF, SERIE FROM NFSAIDI WHERE TOTALRATEADO "
                u"IS NULL"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            notas << qry.Fields(0).AsString() << qry.Fields(1).AsString()
                  << qry.Fields(2).AsString();
    }
    for (qsizetype i = 0; i + 2 < notas.size(); i += 3)
        ExecutaSQL(u"EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI (:EMPRESA, :NUMNF, :SERIE)"_s,
                   u"Não foi possivel executar a procedure"_s, true,
                   TCondicao()
                       .Valor(u"EMPRESA"_s, notas[i])
                       .Valor(u"NUMNF"_s, notas[i + 1])
                       .Valor(u"SERIE"_s, notas[i + 2]));
}

void TAtualizaBaseDados::PCriaTabelasDifal()
{
    campos(*this, {{u"DIFERENCIALALIQC", u"CODINTERNO", u"INTEIRO", u"", true},
                   {u"DIFERENCIALALIQC", u"DATAVENCIMENTO", u"DATA"},
                   {u"DIFERENCIALALIQC", u"PERIODOREFERENCIA", u"VARCHAR7"},
                   {u"DIFERENCIALALIQC", u"CODRECEITA", u"VARCHAR20"},
                   {u"DIFERENCIALALIQC", u"NUMIDENTIFICACAO", u"VARCHAR20"},
                   {u"DIFERENCIALALIQC", u"ORIGEMPROCESSO", u"INTEIRO"},
                   {u"DIFERENCIALALIQC", u"VALORICMS", u"NUMERICO"},
                   {u"DIFERENCIALALIQC", u"DESCRICAO", u"VARCHAR50"}});
    PGaranteChavePrimaria(u"DIFERENCIALALIQC"_s, u"PK_DIFERENCIALALIQC"_s, u"CODINTERNO"_s);
    fbAtualizaGenerator(u"G_DIFERENCIALALIQC"_s);
    if (VerificaExistencia(u"DIFERENCIALALIQC_BI0"_s, u"DIFERENCIALALIQC"_s, 6))
        fbAtualizaTrigger(u"DIFERENCIALALIQC"_s, u"DIFERENCIALALIQC_BI0"_s, 6, QString());
    fbAtualizaEstruturaIndex(u"DIFERENCIALALIQC_IDX1"_s, u"DIFERENCIALALIQC"_s,
                             u"PERIODOREFERENCIA"_s);
    fbAtualizaEstruturaIndex(u"DIFERENCIALALIQC_IDX2"_s, u"DIFERENCIALALIQC"_s,
                             u"DATAVENCIMENTO"_s);
    campos(*this, {{u"DIFERENCIALALIQI", u"CODEMPRESA", u"VARCHAR2", u"", true},
                   {u"DIFERENCIALALIQI", u"NUMERONF", u"VARCHAR7", u"", true},
                   {u"DIFERENCIALALIQI", u"CODFORNEC", u"VARCHAR6", u"", true},
                   {u"DIFERENCIALALIQI", u"CODPROD", u"VARCHAR6", u"", true},
                   {u"DIFERENCIALALIQI", u"BASEICMS", u"NUMERICO"},
                   {u"DIFERENCIALALIQI", u"ALIQICMS", u"NUMERICO"},
                   {u"DIFERENCIALALIQI", u"VALORICMS", u"NUMERICO"},
                   {u"DIFERENCIALALIQI", u"TIPOAJUSTE", u"INTEIRO"},
                   {u"DIFERENCIALALIQI", u"CODINTERNO", u"INTEIRO", u"", true}});
    PGaranteChavePrimaria(u"DIFERENCIALALIQI"_s, u"PK_DIFERENCIALALIQI"_s,
                          u"CODEMPRESA,NUMERONF,CODFORNEC,CODPROD"_s);
}

void TAtualizaBaseDados::PCriaTabelasAnexos()
{
    campos(*this, {{u"FILIAIS", u"RAZAOSOCIAL", u"VARCHAR60"},
                   {u"ANEXOS", u"CODANEXO", u"INTEIRO", u"", true},
                   {u"ANEXOS", u"DATA", u"DATA", u"", true},
                   {u"ANEXOS", u"ARQUIVO", u"BLOBBINARIO", u"", true},
                   {u"ANEXOS", u"NOMEUSUARIO", u"VARCHAR30"},
                   {u"ANEXOS", u"NOMEARQUIVO", u"VARCHAR100"}});
    PGaranteChavePrimaria(u"ANEXOS"_s, u"PK_ANEXOS"_s, u"CODANEXO"_s);
    campos(*this, {{u"CARTAS_CANCELAMENTO", u"CODANEXO", u"INTEIRO", u"", true},
                   {u"CARTAS_CANCELAMENTO", u"CODCLIENTE", u"CHAR8", u"", true}});
    PGaranteChavePrimaria(u"CARTAS_CANCELAMENTO"_s, u"PK_CARTAS_CANCELAMENTO"_s,
                          u"CODANEXO,CODCLIENTE"_s);
    fbCriaConstraint(u"FK"_s, u"FK_CARTAS_CANCELAMENTO_ANEXOS"_s, u"CODANEXO"_s,
                     u"CARTAS_CANCELAMENTO"_s, u"CODANEXO"_s, u"ANEXOS"_s);
    fbCriaConstraint(u"FK"_s, u"FK_CARTAS_CANCELAMENTO_CLIENTE"_s, u"CODCLIENTE"_s,
                     u"CARTAS_CANCELAMENTO"_s, u"CODCLIENTE"_s, u"CLIENTE"_s);
    campos(*this, {{u"VINCULOPEDIDO", u"CODEMPRESA", u"CHAR2", u"", true},
                   {u"VINCULOPEDIDO", u"CODPEDIDOVP", u"CHAR8", u"", true},
                   {u"VINCULOPEDIDO", u"CODEMPRESAPEDIDO", u"CHAR2", u"", true},
                   {u"VINCULOPEDIDO", u"TIPOPEDIDO", u"CHAR2", u"", true},
                   {u"VINCULOPEDIDO", u"CODPEDIDO", u"CHAR8", u"", true}});
    PGaranteChavePrimaria(u"VINCULOPEDIDO"_s, u"PK_VINCULOPEDIDO"_s,
                          u"CODEMPRESA,CODPEDIDOVP,CODEMPRESAPEDIDO,TIPOPEDIDO,CODPEDIDO"_s);
    campos(*this, {{u"COMPLNF", u"CLIENTEAVULSO", u"VARCHAR1"}});
}
