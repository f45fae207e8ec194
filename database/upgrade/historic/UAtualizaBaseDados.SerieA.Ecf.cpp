// Historic steps of series A: the oldest fiscal-printer (point-of-sale) steps.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TConstraintDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoEcf = TAtualizaBaseDados::TCampoHistorico;

// Columns in the order each step adds them: table, column, domain, default (empty: none), NOT NULL.
const TCampoHistoricoEcf g_camposEcf911C[] = {
    {u"PARAMECF", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"PARAMECF", u"VALIDAREST", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"ALTERARCLIENTE", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"IMPORCFECHADO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"LIBCLIEBLOQUEADO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"DESCONTOITEM", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"DESCONTOFINAL", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"SOLICITAVENDEDOR", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"IMPDADOSCLIENTE", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"IMPRELGERZ", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"IMPMSGDOCAUX", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"ALTERARCLIENTE", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"CDOPERECF", u"VARCHAR3", u"", false},
    {u"PARAMECF", u"ENCERRAMENTORAPIDO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"FOCOQUANT", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"GERARCXAPRE", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"MENSAGEMFIXA", u"VARCHAR40", u"", false},
    {u"PARAMECF", u"CDOPERIMP", u"VARCHAR3", u"", false},
    {u"PARAMECF", u"IMPDOCAUXVENDA", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"USARICMSPEDIDO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"PRIORIDADEESTOQUEECF", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"RATEIAFRETE", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"PATHCUPOMEMIT", u"VARCHAR100", u"", false},
    {u"PARAMECF", u"TIPOGERCUPOMEMIT", u"INTEIRO", u"", false},
    {u"PARAMECF", u"CONDIMPCUPOMVINCULADO", u"INTEIRO", u"", false},
    {u"PARAMECF", u"DADOSCUPOMVINCULADO", u"BLOB50", u"", false},
    {u"PARAMECF", u"VIASCUPOMVINCULADO", u"INTEIRO", u"", false},
    {u"PARAMECF", u"ATUALIZAEST", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"HISTCLIBDSERV", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"MOSTRABOTOESIMPORTACAO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"AGRUPARVENDAS", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"TPDOCRECPAD", u"VARCHAR2", u"", false},
    {u"CADOPER", u"CODOPER", u"CHAR5", u"", true},
    {u"CADOPER", u"NOME", u"VARCHAR30", u"", false},
    {u"CADOPER", u"SENHA", u"VARCHAR30", u"", false},
    {u"CADOPER", u"SANGRIA", u"VARCHAR1", u"", false},
    {u"CADOPER", u"CANCELAITEM", u"VARCHAR1", u"", false},
    {u"CADOPER", u"CANCELAVENDA", u"VARCHAR1", u"", false},
    {u"CADOPER", u"LEITURAX", u"VARCHAR1", u"", false},
    {u"CADOPER", u"LEITURAZ", u"VARCHAR1", u"", false},
    {u"CADOPER", u"LEITURAMEMORIA", u"VARCHAR1", u"", false},
    {u"CADOPER", u"ABERTURAGAVETA", u"VARCHAR1", u"", false},
    {u"CADOPER", u"CANCELAATUAL", u"VARCHAR1", u"", false},
    {u"CADOPER", u"USUARIO", u"VARCHAR10", u"", false},
    {u"CADOPER", u"HISTORICOCLIENTE", u"INTEIRO", u"2", false},
    {u"ENCERRA", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"ENCERRA", u"PDV", u"CHAR4", u"", true},
    {u"ENCERRA", u"CUPOM", u"CHAR6", u"", true},
    {u"ENCERRA", u"DT_MOVIMENTO", u"DATA", u"", false},
    {u"ENCERRA", u"CODVENDEDOR", u"VARCHAR4", u"", false},
    {u"ENCERRA", u"VLRDESCONTO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRACRESCIMO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCHEQUE", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCHPREDATADO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCONVENIO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRDINHEIRO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRTROCO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRRECEBER", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCARTAO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRTICKET", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCREDITO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"OBSERVACAO", u"VARCHAR50", u"", false},
    {u"ENCERRA", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"ENCERRA", u"CODPRAZO", u"VARCHAR3", u"", false},
    {u"ENCERRA", u"CONVENIO", u"VARCHAR4", u"", false},
    {u"ENCERRA", u"NUMCARTAO", u"VARCHAR8", u"", false},
    {u"ENCERRA", u"CARDADMIN", u"VARCHAR30", u"", false},
    {u"ENCERRA", u"NUMTRANSTEF", u"VARCHAR12", u"", false},
    {u"ENCERRA", u"VLRPARC1", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC1", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC2", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC2", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC3", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC3", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC4", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC4", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC5", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC5", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC6", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC6", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC7", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC7", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC8", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC8", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC9", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC9", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC10", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC10", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC11", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC11", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC12", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC12", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC13", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC13", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC14", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC14", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC15", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC15", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC16", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC16", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC17", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC17", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC18", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC18", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC19", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC19", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC20", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC20", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC21", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC21", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC22", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC22", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC23", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC23", u"DATA", u"", false},
    {u"ENCERRA", u"VLRPARC24", u"NUMERICO", u"", false},
    {u"ENCERRA", u"DT_PARC24", u"DATA", u"", false},
    {u"ENCERRA", u"HORATRANSTEF", u"VARCHAR8", u"", false},
    {u"ENCERRA", u"DATATRANSTEF", u"DATA", u"", false},
    {u"ENCERRA", u"FINALIZACAO", u"VARCHAR30", u"", false},
    {u"ENCERRA", u"MATRICULA", u"VARCHAR12", u"", false},
    {u"ENCERRA", u"CONVENIADO", u"VARCHAR50", u"", false},
    {u"ENCERRA", u"CODIGOOPERADOR", u"VARCHAR5", u"", false},
    {u"ENCERRA", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"ENCERRA", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"ENCERRA", u"FLAG", u"VARCHAR1", u"", false},
    {u"ENCERRA", u"CRO", u"VARCHAR4", u"", false},
    {u"ENCERRA", u"CARTAO", u"VARCHAR4", u"", false},
    {u"ENCERRA", u"BANDEIRA", u"VARCHAR3", u"", false},
    {u"VENDPDV", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"VENDPDV", u"PDV", u"CHAR4", u"", true},
    {u"VENDPDV", u"CUPOM", u"CHAR6", u"", true},
    {u"VENDPDV", u"ITEM", u"CHAR3", u"", true},
    {u"VENDPDV", u"CODPROD", u"CHAR6", u"", true},
    {u"VENDPDV", u"CODGRADE", u"GRADE", u"", true},
    {u"VENDPDV", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"VENDPDV", u"VLRUNIT", u"NUMERICO", u"", false},
    {u"VENDPDV", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"VENDPDV", u"CODPRAZO", u"VARCHAR3", u"", false},
    {u"VENDPDV", u"CODSAIDA", u"VARCHAR2", u"", false},
    {u"VENDPDV", u"ALIQICMS", u"NUMERICO", u"", false},
    {u"VENDPDV", u"TIPOALIQZERO", u"VARCHAR1", u"", false},
    {u"VENDPDV", u"BAIXOUEST", u"VARCHAR1", u"", false},
    {u"VENDPDV", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"VENDPDV", u"VLRDESC", u"NUMERICO", u"", false},
    {u"VENDPDV", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"VENDPDV", u"FLAG", u"VARCHAR1", u"", false},
    {u"PDVFISC", u"CODEMPRESA", u"CHAR2", u"00", true},
    // The default the domain can hold (four zeros do not fit CHAR3).
    {u"PDVFISC", u"MAQUINA", u"CHAR3", u"000", true},
    {u"PDVFISC", u"NUMSERIE", u"VARCHAR60", u"", false},
    {u"PARAMPDV", u"CODEMPRESA", u"VARCHAR2", u"00", false},
    {u"PARAMPDV", u"IDENBALANCACODBARRA", u"VARCHAR6", u"", false},
    {u"PARAMPDV", u"DIGSREFCODBARRA", u"INTEIRO", u"", false},
    {u"PARAMPDV", u"TIPOCODBARRA", u"VARCHAR1", u"", false},
    {u"PARAMPDV", u"DIGSVALORCODBARRA", u"INTEIRO", u"", false},
    {u"PARAMPDV", u"DECIMAISCODBARRA", u"INTEIRO", u"", false},
    {u"PARAMPDV", u"DIGSPRBALANCA", u"INTEIRO", u"", false},
    {u"PARAMPDV", u"TAMCODENVIO", u"INTEIRO", u"", false},
};

const TCampoHistoricoEcf g_camposEcf912C[] = {
    {u"PARATLM", u"INTEGGERAL", u"INTEIRO", u"0", false},
    {u"CDOPERC", u"IMPRIMENF", u"CHAR1", u"", false},
    {u"ENCCARTAO", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"ENCCARTAO", u"PDV", u"CHAR4", u"", true},
    {u"ENCCARTAO", u"CUPOM", u"CHAR6", u"", true},
    {u"ENCCARTAO", u"IDENTIFICACAO", u"CHAR12", u"", true},
    {u"ENCCARTAO", u"CONVENIO", u"VARCHAR4", u"", false},
    {u"ENCCARTAO", u"VALOR", u"NUMERICO", u"", false},
    {u"ENCCARTAO", u"NOMEREDE", u"VARCHAR30", u"", false},
    {u"ENCCARTAO", u"DOCUMENTO", u"VARCHAR12", u"", false},
    {u"ENCCARTAO", u"DATA", u"DATA", u"", false},
    {u"ENCCARTAO", u"HORA", u"VARCHAR8", u"", false},
    {u"ENCCARTAO", u"BANDEIRA", u"INTEIRO", u"", false},
    {u"ENCCARTAO", u"DADOS", u"BLOB50", u"", false},
    {u"ENCCARTAO", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"ENCCARTAO", u"CODDOCTO", u"VARCHAR15", u"", false},
    {u"MVINTEGGERAL", u"ORDEM", u"INTEIRO", u"0", true},
    {u"MVINTEGGERAL", u"ACAO", u"VARCHAR1", u"", false},
    {u"MVINTEGGERAL", u"TABELA", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE0", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE1", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE2", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE3", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE4", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE5", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE6", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE7", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE8", u"VARCHAR30", u"", false},
    {u"MVINTEGGERAL", u"CHAVE9", u"VARCHAR30", u"", false},
    {u"INTEGECF", u"CODEMPRESA", u"CHAR2", u" ", true},
    {u"INTEGECF", u"ECF", u"CHAR4", u" ", true},
    {u"INTEGECF", u"ARQUIVO", u"CHAR20", u" ", true},
    {u"INTEGECF", u"ATUALIZOU", u"VARCHAR1", u"", false},
    {u"INTEGECF", u"DATAATUAL", u"DATA", u"", false},
    {u"INTEGECF", u"HORAATUAL", u"VARCHAR5", u"", false},
    {u"ENCERRA", u"VLRFINANCEIRA", u"NUMERICO", u"", false},
    {u"VENDPDV", u"NUMSERIE", u"VARCHAR20", u"", false},
    {u"PARAMECF", u"USAGERENCDIAL", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"USAGERENCDISC", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"ALTERARPRAZO", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoEcf g_camposEcf1003A[] = {
    {u"PARAMECF", u"CODSERVICOFRETE", u"VARCHAR6", u"", false},
};

const TCampoHistoricoEcf g_camposEcf1004E[] = {
    {u"PARAMECF", u"DADOSCLIENTECONFIGMANUAL", u"BLOB50", u"", false},
    {u"PARAMECF", u"GRUPOCOMBUSTIVEL", u"VARCHAR3", u"", false},
    {u"PARAMECF", u"USAPOSTO", u"VARCHAR1", u"", false},
    {u"PARAMECF", u"CDOPERLIQECF", u"VARCHAR3", u"", false},
    {u"PARAMECF", u"VENDASUBSIDIO", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"USARNOMEADMNAFORMAPAGTO", u"VARCHAR1", u"N", false},
    {u"ENCERRA", u"VLRFINLIQ", u"NUMERICO", u"0", false},
    {u"CADOPER", u"LIQUIDADOCUREC", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoEcf g_camposEcf1006B[] = {
    {u"PARAMECF", u"NUMEROVIASRECIBO", u"INTEIRO", u"0", false},
};

const TCampoHistoricoEcf g_camposEcf1007A[] = {
    {u"PARAMECF", u"ALTERARDESCACRE", u"VARCHAR1", u"S", false},
    {u"PARAMECF", u"IMPORTAPEDIDO", u"VARCHAR1", u"S", false},
    {u"PARAMECF", u"IMPORTAORCAMENTO", u"VARCHAR1", u"S", false},
    {u"VENDPDV", u"CODALIQICMS", u"VARCHAR4", u"", false},
    {u"VENDPDV", u"BASEICMS", u"NUMERICO", u"100", false},
};

const TCampoHistoricoEcf g_camposEcf1008A[] = {
    {u"PEDIDOI", u"FONE", u"VARCHAR15", u"", false},
    {u"PEDIDOI", u"CONTRATO", u"VARCHAR8", u"", false},
    {u"PEDIDOI", u"NUMNF", u"VARCHAR8", u"", false},
    {u"PDVFISC", u"GERAINTEGRACAO", u"VARCHAR1", u"S", false},
    {u"PARAMECF", u"PORTACDL", u"INTEIRO", u"0", false},
    {u"PARAMECF", u"IPCDL", u"VARCHAR30", u" ", false},
    {u"PARAMECF", u"OPERCDL", u"VARCHAR10", u" ", false},
    {u"PARAMECF", u"SENHACDL", u"VARCHAR8", u" ", false},
    {u"PARAMECF", u"ACESSOCDL", u"VARCHAR2", u" ", false},
    {u"PARAMECF", u"USACONSCDL", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"REIMPORTAPEDIDO", u"VARCHAR1", u"S", false},
    {u"PARAMECF", u"IMPRIMEREFERENCIA", u"VARCHAR1", u"N", false},
    {u"SERVCDL", u"CODIGO", u"CHAR2", u" ", false},
    {u"SERVCDL", u"DESCRICAO", u"VARCHAR30", u" ", false},
    {u"SERVCDL", u"CHECKED", u"VARCHAR1", u" ", false},
};

const TCampoHistoricoEcf g_camposEcf1010B[] = {
    {u"PARAMECF", u"TIMEOUTCDL", u"INTEIRO", u"", false},
    {u"PARAMECF", u"GRAVACLIENTE", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"VENDEDOROPERADOR", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoEcf g_camposEcf1102A[] = {
    {u"PARAMECF", u"CALCULAJUROSMEDIO", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"CONTACXALIQ", u"VARCHAR7", u"", false},
    {u"PARAMECF", u"PERMITETROCOCHEQUE", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"CONTACXATROCOCHEQUE", u"VARCHAR7", u"", false},
    {u"VENDPDV", u"UNIDADESAIDA", u"VARCHAR6", u"", false},
};

const TCampoHistoricoEcf g_camposEcf1104A[] = {
    {u"PEDIDOI", u"OPERACAO", u"INTEIRO", u"0", false},
    {u"PARAMECF", u"SOLICITAVENDEDOR2", u"VARCHAR1", u"N", false},
    {u"PARAMECF", u"SINCRONIZARVENDA", u"VARCHAR1", u"N", false},
};

struct TServicoCdl
{
    const char16_t *Codigo;
    const char16_t *Descricao;
};

// The services of the credit-bureau consultation.
const TServicoCdl g_servicosCdl[] = {
    {u"00", u"ALTERAR SENHA"},
    {u"01", u"SPC MASTER JURIDICO"},
    {u"02", u"SPC TOP FISICO"},
    {u"03", u"SPC MIX"},
    {u"04", u"SPC"},
    {u"05", u"SPC CHEQUE SINTETICO"},
    {u"06", u"SPC CHEQUE ANALITICO"},
    {u"07", u"DADOS TELEFONICOS"},
    {u"08", u"SPC MASTER FISICA"},
    {u"10", u"CONFIRME PF"},
    {u"11", u"CONFIRME PJ"},
    {u"12", u"SPC JURIDICO"},
    {u"13", u"SO CHEQUE"},
    {u"14", u"SPC TOP JURIDICO"},
    {u"16", u"SPC CTBC"},
    {u"50", u"GARANTIA DE CHEQUE"},
    {u"55", u"CANCELAMENTO GARANTIA CHEQUE"},
    {u"70", u"INCLUIR CREDITO CONCEDIDO"},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptecf911c(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposEcf911C);
        PGaranteChavePrimaria(u"PARAMECF"_s, u"PK_PARAMECF"_s, u"CODEMPRESA"_s);
        // Older databases keyed the coupons otherwise: their keys and indexes are made again.
        const QString chaveEncerra = u"CODEMPRESA,PDV,CUPOM"_s;
        const QString chaveVendPdv = u"CODEMPRESA,PDV,CUPOM,ITEM,CODPROD,CODGRADE"_s;
        QStringList refazer;
        if (!chaveContem(u"ENCERRA"_s, chaveEncerra))
            refazer << u"ENCERRA"_s;
        if (!chaveContem(u"VENDPDV"_s, chaveVendPdv))
            refazer << u"VENDPDV"_s;
        if (!refazer.isEmpty())
            apagaGatilhosEIndices(refazer);
        PGaranteChavePrimaria(u"ENCERRA"_s, u"PK_ENCERRA"_s, chaveEncerra);
        PGaranteChavePrimaria(u"VENDPDV"_s, u"PK_VENDPDV"_s, chaveVendPdv);
        fbAtualizaEstruturaIndex(u"ENCERRA_IDX1"_s, u"ENCERRA"_s, u"CODEMPRESA,DT_MOVIMENTO"_s);
        fbAtualizaEstruturaIndex(u"ENCERRA_IDX2"_s, u"ENCERRA"_s, u"PDV,CUPOM"_s);
        fbAtualizaEstruturaIndex(u"VENDPDV_IDX1"_s, u"VENDPDV"_s,
                                 u"PDV,CUPOM,ITEM,CODPROD,CODGRADE"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf912c(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposEcf912C);
        PGaranteChavePrimaria(u"ENCCARTAO"_s, u"PK_ENCCARTAO"_s,
                               u"CODEMPRESA,PDV,CUPOM,IDENTIFICACAO"_s);
        PGaranteChavePrimaria(u"MVINTEGGERAL"_s, u"PK_MVINTEGGERAL"_s, u"ORDEM"_s);
        PGaranteChavePrimaria(u"INTEGECF"_s, u"PK_INTEGECF"_s, u"CODEMPRESA,ECF,ARQUIVO"_s);
        fbAtualizaEstruturaIndex(u"INTEGECF_IDX1"_s, u"INTEGECF"_s, u"ARQUIVO"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1003a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1003A); });
}

void TAtualizaBaseDados::pAtualizaScriptecf1004e(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposEcf1004E);
        fbAtualizaEstruturaIndex(u"ENCERRA_IDX3"_s, u"ENCERRA"_s,
                                 u"CODEMPRESA,MAQUINA,CANCELADO,FLAG"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1006b(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1006B); });
}

void TAtualizaBaseDados::pAtualizaScriptecf1007a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1007A); });
}

void TAtualizaBaseDados::pAtualizaScriptecf1008a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposEcf1008A);
        PGaranteChavePrimaria(u"SERVCDL"_s, u"PK_SERVCDL"_s, u"CODIGO"_s);
        // A service already there is kept, so that a run after a failure can finish.
        for (const TServicoCdl &servico : g_servicosCdl) {
            const QString codigo = QString::fromUtf16(servico.Codigo);
            if (VerificaExistencia(u"CODIGO"_s, u"SERVCDL"_s, 10, codigo))
                continue;
            fbAtualizaDados(u"I"_s, u"SERVCDL"_s, u"CODIGO,DESCRICAO,CHECKED"_s,
                            TCondicao(u":CODIGO, :DESCRICAO, 'N'"_s)
                                .Valor(u"CODIGO"_s, codigo)
                                .Valor(u"DESCRICAO"_s, QString::fromUtf16(servico.Descricao)));
        }
    });
}

void TAtualizaBaseDados::pAtualizaScriptecf1010b(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1010B); });
}

void TAtualizaBaseDados::pAtualizaScriptecf1102a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1102A); });
}

void TAtualizaBaseDados::pAtualizaScriptecf1104a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] { adicionaCamposHistoricos(g_camposEcf1104A); });
}

void TAtualizaBaseDados::passoSilencioso(const QString &pScript, bool pGravar,
                                         const std::function<void()> &pAlteracoes)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa,
                          pAlteracoes);
}

void TAtualizaBaseDados::apagaGatilhosEIndices(const QStringList &pTabelas)
{
    // Each block commits what it dropped or undoes all of it; a failure is not reported, and
    // the keys are made again after both.
    tentaEmTransacaoPropria([&] {
        for (const QString &tabela : pTabelas) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = "
                    u":TABELA AND RDB$FLAGS = 1"_s);
            qry.ParamByName(u"TABELA"_s).AsString(tabela);
            QStringList gatilhos;
            for (qry.Open(); !qry.Eof(); qry.Next())
                gatilhos << qry.Fields(0).AsString();
            for (const QString &gatilho : gatilhos) {
                TQueryBdeDbExpress ddl(vConexao);
                ddl.SQL(u"DROP TRIGGER "_s + identificadorSql(gatilho));
                ddl.ExecSql();
            }
        }
    });
    tentaEmTransacaoPropria([&] {
        for (const QString &tabela : pTabelas) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT TRIM(I.RDB$INDEX_NAME), (SELECT COUNT(*) FROM "
                    u"RDB$RELATION_CONSTRAINTS C WHERE C.RDB$CONSTRAINT_NAME = I.RDB$INDEX_NAME) "
                    u"FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :TABELA"_s);
            qry.ParamByName(u"TABELA"_s).AsString(tabela);
            QList<std::pair<QString, bool>> indices;
            for (qry.Open(); !qry.Eof(); qry.Next())
                indices.append({qry.Fields(0).AsString(), qry.Fields(1).AsInteger() > 0});
            for (const auto &[indice, restricao] : indices) {
                TQueryBdeDbExpress ddl(vConexao);
                ddl.SQL(restricao ? u"ALTER TABLE "_s + identificadorSql(tabela)
                                        + u" DROP CONSTRAINT "_s + identificadorSql(indice)
                                  : u"DROP INDEX "_s + identificadorSql(indice));
                ddl.ExecSql();
            }
        }
    });
}
