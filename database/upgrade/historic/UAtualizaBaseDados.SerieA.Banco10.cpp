// Historic steps of series A: general steps 10.03d to 10.09a (bills, production, finished-goods
// entries, agreements, labels, cheque splits, cash closing, bank-return tariffs, bank balances).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoBanco10 = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoBanco10 g_campos1003D[] = {
    {u"LIBERAORC", u"POSSUITROCA", u"VARCHAR1", u"", false},
    {u"CADUSUA", u"LIBERATROCA", u"VARCHAR1", u"N", false},
    {u"CONDPAG", u"MUDAPRAZOMEDIO", u"VARCHAR1", u"N", false},
    {u"PRODUTO", u"DATA_ULT_REAJUSTE", u"DATA", u"", false},
    {u"PRODUTO", u"PRECO_ANTERIOR", u"NUMERICO", u"", false},
    {u"PRETERC", u"BANDAMAGNETICA", u"VARCHAR30", u"", false},
    {u"PARAMAT", u"ALTERAFICHAENTRADAACABADOS", u"VARCHAR1", u"N", false},
    {u"PARACAD", u"NUMIDENTTEF", u"VARCHAR10", u"", false},
    {u"PRODUNID", u"MULTDIVIDE", u"VARCHAR1", u"", false},
    {u"PRODUNID", u"FATORCONVERSAO", u"NUMERICO", u"", false},
    {u"OCCABEC", u"ICMSUBSTIT", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"DOCURECFATURA", u"CODCLIENTE", u"CHAR8", u"", true},
    {u"DOCURECFATURA", u"TIPODOCTO", u"CHAR2", u"", true},
    {u"DOCURECFATURA", u"CODDOCTO", u"CHAR15", u"", true},
    {u"DOCURECFATURA", u"FATURA", u"VARCHAR8", u"", false},
    {u"DOCURECFATURA", u"DT_VENDA", u"DATA", u"", false},
    {u"DOCURECFATURA", u"DT_EMISSAO", u"DATA", u"", false},
    {u"DOCURECFATURA", u"DT_VENCIMENTO", u"DATA", u"", false},
    {u"DOCURECFATURA", u"CODMOEDA", u"VARCHAR2", u"", false},
    {u"DOCURECFATURA", u"VALORVENDA", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"VALORDOCTO", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"VALORDESC", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"VALORPAGO", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"VALORDEVOL", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"NOSSONUMERO", u"VARCHAR14", u"", false},
    {u"DOCURECFATURA", u"NUMORD", u"VARCHAR12", u"", false},
    {u"DOCURECFATURA", u"NUMDOCORIG", u"VARCHAR12", u"", false},
    {u"DOCURECFATURA", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"DOCURECFATURA", u"COMISSAO", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"CONTACXA", u"VARCHAR7", u"", false},
    {u"DOCURECFATURA", u"EMITIUBOLETA", u"VARCHAR1", u"", false},
    {u"DOCURECFATURA", u"SIST_MANU", u"VARCHAR1", u"", false},
    {u"DOCURECFATURA", u"SITUACAO", u"VARCHAR1", u"", false},
    {u"DOCURECFATURA", u"OBSERVACAO", u"VARCHAR50", u"", false},
    {u"DOCURECFATURA", u"CODOPER", u"VARCHAR3", u"", false},
    {u"DOCURECFATURA", u"ORDEM", u"VARCHAR1", u"", false},
    {u"DOCURECFATURA", u"QUANTITENS", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"TXANTECIP", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"DESPADIC", u"NUMERICO", u"", false},
    {u"DOCURECFATURA", u"ANOTACOES", u"BLOB50", u"", false},
    {u"DOCURECFATURA", u"DATAFATURA", u"DATA", u"", false},
    {u"DOCURECFATURA", u"DATAHORA", u"VARCHAR12", u"", false},
    {u"DOCURECFATURA", u"USUARIO", u"VARCHAR10", u"", false},
    {u"DOCURECFATURA", u"CODEMPRESAMOV", u"VARCHAR2", u"", false},
    {u"PRETERC", u"DESTINO", u"VARCHAR40", u"", false},
    {u"TRANSPT", u"PLACA", u"VARCHAR10", u"", false},
    {u"COMPPROD", u"QUANTIDADECOMPRADA", u"NUMERICO", u"0", false},
    {u"PRODGRADE", u"PRECOGRADE", u"NUMERICO", u"0", false},
    {u"PARACAD", u"HABILITACAMPOSINTEGCONDPAG", u"VARCHAR1", u"N", false},
    {u"CONDPAG", u"TIPOINTEGRACAO", u"INTEIRO", u"", false},
    {u"CONDPAG", u"DIASCOMPENSACAO", u"INTEIRO", u"", false},
    {u"PLANOSFINANC", u"TAXARETENCAO", u"NUMERICO", u"0", false},
    {u"CONDPAG", u"GERALANCCH", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"FRETE", u"INTEIRO", u"", false},
    {u"PARATLM", u"DECIMAISQUANTIDADE", u"INTEIRO", u"", false},
    {u"PARATLM", u"DECIMAISVALOR", u"INTEIRO", u"", false},
    {u"PARATLM", u"EXIBETIPOVENDA", u"VARCHAR1", u"", false},
    {u"PARATLM", u"CONTROLEENTREGAFUTURA", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"ESTOQUEFABRICA", u"VARCHAR2", u"01", false},
    {u"PARATLM", u"DATANASCIMENTOOBRIGATORIO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"VALIDADECADASTRO", u"NUMERICO", u"", false},
    {u"ORCITEM", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"ORCITEM", u"CODORC", u"CHAR8", u"", true},
    {u"ORCITEM", u"CODPROD", u"CHAR6", u"", true},
    {u"ORCITEM", u"CODGRADE", u"GRADE", u"0000", true},
    {u"ORCITEM", u"PENDENTE", u"VARCHAR1", u"", false},
    {u"ORCITEM", u"ENTREGUE", u"VARCHAR1", u"", false},
    {u"ORCITEM", u"SEPARADO", u"VARCHAR1", u"", false},
    {u"ORCCABE", u"CODCLIENTE2", u"VARCHAR8", u"", false},
    {u"ORCCABE", u"NOMECLIENTE2", u"VARCHAR50", u"", false},
    {u"ORCCABE", u"DESCPROMOCAO", u"NUMERICO", u"0", false},
    {u"PEDIDOI", u"VOLUME", u"NUMERICO", u"", false},
    {u"PEDIDOI", u"PESO", u"NUMERICO", u"", false},
    {u"PRDNCAD", u"VOLUME", u"NUMERICO", u"", false},
    {u"PRDNCAD", u"PESO", u"NUMERICO", u"", false},
    {u"TIPOVENDA", u"BRINDE", u"VARCHAR1", u"N", false},
    {u"FICHATECC", u"CODGRADE", u"GRADE", u"0000", true},
    {u"PRODUCAO", u"CODPRODUCAO", u"CHAR8", u"", true},
    {u"PRODUCAO", u"CODPROD", u"CHAR6", u"", true},
    {u"PRODUCAO", u"CODGRADE", u"VARCHAR4", u"", false},
    {u"PRODUCAO", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"PRODUCAO", u"DTTERMINO", u"DATA", u"", false},
    {u"PRODUCAO", u"USUARIO", u"VARCHAR10", u"", false},
    {u"PRODUCAO", u"DATAMOV", u"VARCHAR12", u"", false},
    {u"PRODUCAO", u"FECHADA", u"VARCHAR1", u"", false},
    {u"PRODUCAO", u"DOCUMENTO", u"VARCHAR8", u"", false},
    {u"ITENSPRODUCAO", u"CODPRODUCAO", u"VARCHAR8", u"", true},
    {u"ITENSPRODUCAO", u"CODITEM", u"VARCHAR6", u"", true},
    {u"ITENSPRODUCAO", u"CONSUMO", u"NUMERICO", u"", false},
    {u"ITENSPRODUCAO", u"QTDETRACO", u"NUMERICO", u"", false},
    {u"ITENSPRODUCAO", u"NUMUNIDADETRACO", u"NUMERICO", u"", false},
    {u"ITENSPRODUCAO", u"TIPOITEM", u"VARCHAR1", u"", false},
    {u"ITENSPRODUCAO", u"TIPOQTDE", u"VARCHAR1", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"REQUISITANTE", u"VARCHAR5", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"DATA", u"DATA", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"CONTACAIXA", u"VARCHAR7", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"CENTROCUSTO", u"VARCHAR7", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"APLICACAO", u"VARCHAR5", u"", false},
    {u"CONFIGURAORDEMPRODUCAO", u"PATRIMONIO", u"VARCHAR12", u"", false},
    {u"FINANCEIRA", u"CODPRAZO", u"VARCHAR3", u"", false},
    {u"TRANSFESTOQUE", u"COLABORADORORIGEM", u"VARCHAR4", u"", false},
    {u"TRANSFESTOQUE", u"COLABORADORDESTINO", u"VARCHAR4", u"", false},
    {u"TRANSFESTOQUE", u"DATAENTRADA", u"DATA", u"", false},
    {u"TRANSFESTOQUE", u"RECIBO", u"VARCHAR1", u"", false},
    {u"TRANSFESTOQUE", u"OBSERVACAO", u"VARCHAR100", u"", false},
    {u"TRANSFESTOQUE", u"CODMOTIVO", u"VARCHAR3", u"", false},
    {u"VENDEND", u"SENHATRANSF", u"VARCHAR8", u"", false},
    {u"MOTIVOTRANSF", u"CODMOTIVO", u"VARCHAR3", u"", false},
    {u"MOTIVOTRANSF", u"DESCRICAO", u"VARCHAR30", u"", false},
    {u"PARAOS", u"SEPARAITENSOSNAOTAB", u"VARCHAR1", u"N", false},
    {u"DESCPRAZOS", u"DESCMAXLIB", u"NUMERICO", u"0", false},
    {u"DESCPRAZOS", u"PRAZOMAXLIB", u"NUMERICO", u"0", false},
    {u"FICHACADASTRAL", u"CLIBLOQUEADO", u"VARCHAR1", u"N", false},
    {u"BONUS", u"QUANTIDADE", u"NUMERICO", u"0", false},
    {u"PROMOCAO", u"QUANTIDADE", u"NUMERICO", u"0", false},
    {u"BONUS", u"VALOR", u"NUMERICO", u"0", false},
    {u"PROMOCAO", u"VALOR", u"NUMERICO", u"0", false},
    {u"PRODUTO", u"OBSERVACAO", u"BLOB50", u"", false},
    {u"PARATLM", u"MSGCONFIRMAITEMORC", u"VARCHAR1", u"", false},
    {u"PARATLM", u"MSGITENSAGREGADOSORC", u"VARCHAR1", u"", false},
    {u"PARATLM", u"BXESTTRANSONLINE", u"VARCHAR1", u"S", false},
    {u"PARAREC", u"AUTENTICARDOCLIQIND", u"VARCHAR1", u"N", false},
    {u"TRANSFESTOQUE", u"SAIDACONFIRMADA", u"VARCHAR1", u"", false},
    {u"TRANSFESTOQUE", u"COLABORADORINICIAL", u"VARCHAR4", u"", false},
    {u"TRANSFESTOQUE", u"EMPRESALOGADA", u"VARCHAR2", u"", false},
};

const TCampoHistoricoBanco10 g_campos1003DAcabados[] = {
    {u"ENTRADAACABADOS", u"DOCUMENTO", u"CHAR8", u"", true},
    {u"ENTRADAACABADOS", u"DATAMOV", u"DATA", u"", true},
    {u"ENTRADAACABADOS", u"CODPROD", u"CHAR6", u"", true},
    {u"ENTRADAACABADOS", u"FORMULA", u"CHAR15", u"", true},
    {u"ENTRADAACABADOS", u"CODGRADE", u"GRADE", u"0000", true},
    {u"ENTRADAACABADOS", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"ENTRADAACABADOS", u"ORDEM", u"VARCHAR2", u"", false},
    {u"CONSUMOENTRADAACABADOS", u"DOCUMENTO", u"CHAR8", u"", true},
    {u"CONSUMOENTRADAACABADOS", u"CODPROD", u"CHAR6", u"", true},
    {u"CONSUMOENTRADAACABADOS", u"CODGRADE", u"GRADE", u"", true},
    {u"CONSUMOENTRADAACABADOS", u"FORMULA", u"CHAR15", u"", true},
    {u"CONSUMOENTRADAACABADOS", u"CODITEM", u"CHAR6", u"", true},
    {u"CONSUMOENTRADAACABADOS", u"CONSUMO", u"NUMERICO", u"", false},
    {u"CONSUMOENTRADAACABADOS", u"TIPOITEM", u"VARCHAR1", u"", false},
    {u"CONSUMOENTRADAACABADOS", u"TIPOQTDE", u"VARCHAR1", u"", false},
};

const TCampoHistoricoBanco10 g_campos1004D[] = {
    {u"CONDPAG", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"CONDPAG", u"CODAGEN", u"VARCHAR5", u"", false},
    {u"CONDPAG", u"CONTA", u"VARCHAR15", u"", false},
    {u"CONDPAG", u"CONTACX", u"VARCHAR7", u"", false},
    {u"PRODIMG", u"CODPROD", u"CHAR6", u"", true},
    {u"FINANCEIRA", u"DIASCOMPENSACAO", u"INTEIRO", u"0", false},
    {u"FINANCEIRA", u"CONTACX", u"VARCHAR7", u"", false},
    {u"PARACAD", u"AVISARPRODSEMESTOQUE", u"INTEIRO", u"0", false},
    {u"CONFPESQUISA", u"SOMENTEFILIALATIVA", u"VARCHAR1", u"N", false},
    {u"FILIAIS", u"REGISTROJUNTA", u"VARCHAR20", u"", false},
    {u"FILIAIS", u"ORDEMLIVROENT", u"INTEIRO", u"0", false},
    {u"FILIAIS", u"ORDEMLIVROSAIDA", u"INTEIRO", u"0", false},
    {u"FILIAIS", u"ORDEMLIVROREGICMS", u"INTEIRO", u"0", false},
    {u"FILIAIS", u"ORDEMDIARIO", u"INTEIRO", u"0", false},
    {u"FILIAIS", u"ORDEMRAZAO", u"INTEIRO", u"0", false},
    {u"FILIAIS", u"CONTADOR", u"VARCHAR50", u"", false},
    {u"FILIAIS", u"CRC", u"VARCHAR15", u"", false},
    {u"CDOPERC", u"FRETEINCIDEICMS", u"VARCHAR1", u"S", false},
    {u"PARAREC", u"PROCRETCHAVECOMPOSTA", u"VARCHAR1", u"N", false},
    {u"CONDPAG", u"UTILIZACONVENIO", u"VARCHAR1", u"N", false},
    {u"ORCCONVENIO", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"ORCCONVENIO", u"CODORC", u"CHAR8", u"", true},
    {u"ORCCONVENIO", u"CODPRAZO", u"CHAR3", u"", true},
    {u"ORCCONVENIO", u"CODCONVENIO", u"CHAR4", u"", true},
    {u"CONFIGETIQUETA", u"CODETIQ", u"CHAR3", u"", true},
    {u"CONFIGETIQUETA", u"NOME", u"VARCHAR15", u"", false},
    {u"CONFIGETIQUETA", u"COMANDO", u"BLOB50", u"", false},
    {u"CONFIGETIQUETA", u"MARGEMLATERAL", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"MARGEMSUPERIOR", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"LARGURA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"ALTURA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"LINHA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"COLUNA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"MASCARA", u"VARCHAR15", u"", false},
    {u"CONFIGETIQUETA", u"FONTE", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"TAMANHOTEXTO", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"LARGURACODBARRA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"ALTURACODBARRA", u"NUMERICO", u"0", false},
    {u"CONFIGETIQUETA", u"USACODBARRA", u"VARCHAR1", u"", false},
    {u"CONFIGETIQUETA", u"CAMPOUSACODBARRA", u"INTEIRO", u"0", false},
    // The formula items keep the key the sales module gives them (code and item): the kind
    // of item is no part of it, and the reservations read one row per item.
    {u"FORMULAI", u"TIPOITEM", u"CHAR1", u"0", false},
    {u"CONSUMOENTRADAACABADOS", u"TIPOITEM", u"CHAR1", u"0", true},
};

const TCampoHistoricoBanco10 g_campos1005D[] = {
    {u"NFENTRI", u"QUANTIDADEOC", u"NUMERICO", u"", false},
    {u"PRETERC", u"CODBANCOCUSTODIA", u"VARCHAR4", u"", false},
    {u"PRETERC", u"CODCARTCUSTODIA", u"VARCHAR3", u"", false},
    {u"PRETERC", u"NUMCUSTODIA", u"INTEIRO", u"", false},
    {u"PRETERC", u"DATACUSTODIA", u"DATA", u"", false},
    {u"CARTCON", u"CENTROCUSTO", u"VARCHAR7", u"", false},
    {u"CARTCON", u"DIASCOMPENSACAO", u"INTEIRO", u"", false},
    {u"FINANCEIRA", u"CENTROCUSTO", u"VARCHAR7", u"", false},
    {u"PARABAN", u"HABILITACAMPOSCHPREEMITIDO", u"VARCHAR1", u"", false},
    {u"PREDATA", u"CONTACX", u"VARCHAR7", u"", false},
    {u"PARAREC", u"TIPOLANRETENCAO", u"VARCHAR3", u"", false},
    {u"PARACMP", u"PAGARESTOQUEPELAOC", u"VARCHAR1", u"", false},
    {u"PARACMP", u"TIPODOCUMENTO2", u"VARCHAR2", u"", false},
    {u"PARATLM", u"IMPRIMEAUTORIZENTPROD", u"VARCHAR1", u"N", false},
    {u"NFENTRC", u"VEZESEMITIDAAUTORIZ", u"INTEIRO", u"0", false},
    {u"NFENTRC", u"ICMSSTREPASSAR", u"NUMERICO", u"0", false},
    {u"NFENTRC", u"ICMSSTCOMPLEMENTAR", u"NUMERICO", u"0", false},
    {u"RATEIOCUSTOCH", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"RATEIOCUSTOCH", u"CODBANCO", u"CHAR4", u"", true},
    {u"RATEIOCUSTOCH", u"CODAGEN", u"CHAR5", u"", true},
    {u"RATEIOCUSTOCH", u"CONTA", u"CHAR15", u"", true},
    {u"RATEIOCUSTOCH", u"NUMCHEQUE", u"CHAR10", u"", true},
    {u"RATEIOCUSTOCH", u"CENTROCUSTO", u"CHAR7", u"", true},
    {u"RATEIOCUSTOCH", u"VALORRATEADO", u"NUMERICO", u"", false},
    {u"ORCCONVENIO", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"ORCCONVENIO", u"CODORC", u"CHAR8", u"", true},
    {u"ORCCONVENIO", u"CODPRAZO", u"CHAR3", u"", true},
    {u"ORCCONVENIO", u"CODCONVENIO", u"CHAR4", u"", true},
    {u"ORCCONVENIO", u"VALOR", u"NUMERICO", u"", false},
    {u"PARATLM", u"TIPOBAIXAESTDIGEMNF", u"INTEIRO", u"0", false},
    {u"PARAMAT", u"QUANTENTACABEMTRACO", u"VARCHAR1", u"N", false},
    {u"PARAMAT", u"ALTERAUNIDENTACAB", u"VARCHAR1", u"N", false},
    {u"ENTRADAACABADOS", u"QTDETRACO", u"NUMERICO", u"", false},
    {u"ENTRADAACABADOS", u"NUMUNIDADETRACO", u"NUMERICO", u"", false},
    {u"DOCUREC", u"NOSSONUMERO", u"VARCHAR20", u"", false},
    {u"PRETERC", u"CODBANCOCUSTODIAANT", u"VARCHAR4", u"", false},
    {u"PRETERC", u"CODCARTCUSTODIAANT", u"VARCHAR3", u"", false},
    {u"PRETERC", u"NUMCUSTODIAANT", u"INTEIRO", u"", false},
    {u"PRETERC", u"DATACUSTODIAANT", u"DATA", u"", false},
    {u"PARATLM", u"DTMVGERALDTENTREGA", u"VARCHAR1", u"S", false},
    {u"PARATLM", u"MOSTRAINFCLIENTE", u"INTEIRO", u"1", false},
    {u"PARAFAT", u"MUDADATAES", u"VARCHAR1", u"S", false},
    {u"PARAFAT", u"ACERTOGERALLIMITADO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"USAVENDEDOR2", u"VARCHAR1", u"N", false},
    {u"GRADE", u"CODGRUPO", u"VARCHAR3", u" ", false},
    {u"GRADE", u"CODSUBGRUPO", u"VARCHAR3", u" ", false},
    {u"FICHATECI", u"TIPOITEM", u"VARCHAR1", u"0", true},
    {u"CONFIGETIQUETA", u"USAROTULO", u"VARCHAR1", u"N", false},
    {u"CONFIGETIQUETA", u"ROTULO", u"VARCHAR60", u" ", false},
    {u"PARATLM", u"DESPACESSORIACLIENTE", u"VARCHAR1", u"", false},
    {u"CLIENTE", u"OUTRASDESPESASNF", u"NUMERICO", u"", false},
    {u"PARATLM", u"CAMINHOORCRAVE", u"VARCHAR100", u"", false},
};

const TCampoHistoricoBanco10 g_campos1007A[] = {
    {u"ECFGERAL", u"CODEMPRESA", u"CHAR2", u"00", true},
    {u"ECFGERAL", u"TOTALFINANCIAMENTO", u"NUMERICO", u"0", false},
    {u"PARAMAT", u"BAIXAESTOQUEMATERIAIS", u"VARCHAR1", u"S", false},
    {u"PRELIQCAB", u"VLRCREDITO", u"NUMERICO", u"0", false},
    {u"PRELIQCHE", u"BANDAMAGNETICA", u"VARCHAR30", u"", false},
    {u"CONFRETBANCOMTARIFA", u"CODBANCO", u"CHAR4", u"", true},
    {u"CONFRETBANCOMTARIFA", u"CODRETBAN", u"CHAR2", u"", true},
    {u"CONFRETBANCOMTARIFA", u"DESCRICAO", u"VARCHAR30", u"", false},
    {u"CONFRETBANCOMTARIFA", u"CODTIPOLAN", u"VARCHAR3", u"", false},
    {u"PARABAN", u"TIPOLANTARIFA", u"VARCHAR3", u"", false},
    {u"PARACMP", u"TIPOPRECOENTRADA", u"INTEIRO", u"0", false},
    {u"PARACMP", u"INTERVALOALERTAOC", u"INTEIRO", u"0", false},
    {u"ORCITEMPROMOCAO", u"CODPRODORIG", u"VARCHAR6", u"", false},
    {u"FICHACADASTRAL", u"NOBENEFICIO", u"VARCHAR20", u"", false},
    {u"FICHACADASTRAL", u"NOCARTAO", u"VARCHAR20", u"", false},
    {u"FICHACADASTRAL", u"BANCOBENEFICIO", u"VARCHAR20", u"", false},
    {u"FICHACADASTRAL", u"NATURALIDADE", u"VARCHAR30", u"", false},
    {u"ORCCABE", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"PARAFAT", u"DIASBLOQRECLOCAL", u"INTEIRO", u"0", false},
};

const TCampoHistoricoBanco10 g_campos1009A[] = {
    {u"VOLUMES", u"CODVOLUME", u"CHAR3", u"", true},
    {u"VOLUMES", u"VALOR", u"NUMERICO", u"", false},
    {u"PEDIDOSAGRUPADOS", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"PEDIDOSAGRUPADOS", u"TIPOPEDIDOGERADO", u"CHAR2", u"", true},
    {u"PEDIDOSAGRUPADOS", u"CODPEDIDOGERADO", u"CHAR8", u"", true},
    {u"PEDIDOSAGRUPADOS", u"TIPOPEDIDO", u"CHAR2", u"", true},
    {u"PEDIDOSAGRUPADOS", u"CODPEDIDO", u"CHAR8", u"", true},
    {u"PRDNCAD", u"REFERENCIANOVA", u"VARCHAR20", u"", false},
    {u"PRDNCADNF", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"PRDNCADNF", u"NUMNF", u"CHAR8", u"", true},
    {u"PRDNCADNF", u"SERIE", u"CHAR2", u"", true},
    {u"PRDNCADNF", u"CODPROD", u"CHAR8", u"", true},
    {u"PRDNCADNF", u"DESCRICAONOVA", u"VARCHAR50", u"", false},
    {u"PRDNCADNF", u"REFERENCIANOVA", u"VARCHAR20", u"", false},
    {u"MOTIVONAOVENDA", u"CODMOTIVONAOVENDA", u"CHAR2", u"", true},
    {u"MOTIVONAOVENDA", u"DESCRICAO", u"VARCHAR50", u"", false},
    {u"ORCCABE", u"CODMOTIVONAOVENDA", u"VARCHAR2", u"", false},
    {u"PARATLM", u"PDVSNAOEXPORTADOS", u"INTEIRO", u"60", false},
    {u"PRODUTO", u"CODVOLUME", u"VARCHAR3", u"", false},
    {u"FECHACXAC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"FECHACXAC", u"DATAMOVIMENTO", u"DATA", u"", true},
    {u"FECHACXAC", u"USUARIO", u"CHAR10", u"", true},
    {u"FECHACXAC", u"CAIXAINICIAL", u"NUMERICO", u"", false},
    {u"FECHACXAC", u"FATURAMENTO", u"NUMERICO", u"", false},
    {u"FECHACXAC", u"RECVENANTERIOR", u"NUMERICO", u"", false},
    {u"FECHACXAC", u"OUTRASENTRADAS", u"NUMERICO", u"", false},
    {u"FECHACXAC", u"SALDOCAIXA", u"NUMERICO", u"", false},
    {u"FECHACXAC", u"FECHADO", u"VARCHAR1", u"", false},
    {u"FECHACXAI", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"FECHACXAI", u"DATAMOVIMENTO", u"DATA", u"", true},
    {u"FECHACXAI", u"USUARIO", u"CHAR10", u"", true},
    {u"FECHACXAI", u"CODPRAZO", u"CHAR3", u"", true},
    {u"FECHACXAI", u"CODAGENTE", u"CHAR4", u"", true},
    {u"FECHACXAI", u"CODFORMA", u"CHAR2", u"", true},
    {u"FECHACXAI", u"VALORAVISTA", u"NUMERICO", u"", false},
    {u"FECHACXAI", u"VALORAPRAZO", u"NUMERICO", u"", false},
    {u"PARAREC", u"DIASCOMPRECLOCAL", u"INTEIRO", u"0", false},
    {u"DESPESASDECOBRANCA", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"DESPESASDECOBRANCA", u"CODDOCTO", u"CHAR15", u"", true},
    {u"DESPESASDECOBRANCA", u"TIPODOCTO", u"CHAR2", u"", true},
    {u"DESPESASDECOBRANCA", u"CODCLIENTE", u"CHAR8", u"", true},
    {u"DESPESASDECOBRANCA", u"DATA", u"DATA", u"", true},
    {u"DESPESASDECOBRANCA", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"DESPESASDECOBRANCA", u"CODRETBAN", u"VARCHAR2", u"", false},
    {u"DESPESASDECOBRANCA", u"CODMOTIVO", u"VARCHAR2", u"", false},
    {u"DESPESASDECOBRANCA", u"CODTIPOLAN", u"VARCHAR3", u"", false},
    {u"DESPESASDECOBRANCA", u"VALOR", u"NUMERICO", u"", false},
    {u"CONFRETBANCOMTARIFA", u"CODBANCO", u"CHAR4", u"", true},
    {u"CONFRETBANCOMTARIFA", u"CODRETBAN", u"CHAR2", u"", true},
    {u"CONFRETBANCOMTARIFA", u"CODMOTIVO", u"CHAR2", u"", true},
    {u"CONFRETBANCOMTARIFA", u"DESCRICAO", u"VARCHAR40", u"", false},
    {u"CONFRETBANCOMTARIFA", u"DESCMOTIVO", u"VARCHAR40", u"", false},
    {u"CONFRETBANCOMTARIFA", u"CODTIPOLAN", u"VARCHAR3", u"", false},
    {u"DOCUREC", u"NUMDOCBCO", u"VARCHAR10", u"", false},
    {u"PARACXA", u"CONTACXDEV", u"VARCHAR7", u"", false},
    {u"PARACXA", u"CONTACXINI", u"VARCHAR7", u"", false},
    {u"PARACXA", u"CONTASALDOCX", u"VARCHAR7", u"", false},
    {u"PARACXA", u"CONTACXEXCESSO", u"VARCHAR7", u"", false},
    {u"PARACXA", u"CONTACXFALTA", u"VARCHAR7", u"", false},
    {u"PARAREC", u"DIASCOMPRECLOCAL", u"INTEIRO", u"", false},
    {u"PARAFAT", u"DIASBLOQRECLOCAL", u"INTEIRO", u"", false},
    {u"PARATLM", u"PERCPERDADEVOL", u"NUMERICO", u"0", false},
    {u"PARACMP", u"PERCPRECOCOTACAO", u"VARCHAR1", u"N", false},
    {u"PROPOSTA", u"PERCREAJUSTE", u"NUMERICO", u"0", false},
    {u"FATURAPEDIDOAGRUP", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"FATURAPEDIDOAGRUP", u"NUMEROFATURA", u"INTEIRO", u"", true},
    {u"FATURAPEDIDOAGRUP", u"CODDOCTO", u"CHAR15", u"", true},
    {u"FATURAPEDIDOAGRUP", u"TIPOPEDIDO", u"CHAR2", u"", true},
    {u"FATURAPEDIDOAGRUP", u"CODPEDIDO", u"CHAR8", u"", true},
    {u"MODELOMENSAGEMFOR", u"CODMENSAGEM", u"INTEIRO", u"", true},
    {u"MODELOMENSAGEMFOR", u"TIPO", u"VARCHAR1", u"", false},
    {u"MODELOMENSAGEMFOR", u"DESCRICAO", u"VARCHAR30", u"", false},
    {u"MODELOMENSAGEMFOR", u"MENSAGEM", u"BLOB50", u"", false},
    {u"MODELOMENSAGEMFOR", u"ATIVO", u"VARCHAR1", u"", false},
    {u"ORCITEM", u"QUANTIDADEENTREGUE", u"NUMERICO", u"", false},
    {u"VENDEND", u"CODSUPERVISOR", u"VARCHAR4", u"", false},
    {u"OCCABEC", u"OBSCIFFOB", u"VARCHAR100", u"", false},
    {u"OCCABEC", u"OBSCIFFOB2", u"VARCHAR100", u"", false},
    {u"PARATLM", u"MODELOIMP", u"VARCHAR18", u"", false},
    {u"PARACXA", u"VALORTOLERANCIA", u"NUMERICO", u"0", false},
    {u"PARAWEB", u"PRODUTOSCHIP", u"VARCHAR100", u" ", false},
    {u"ORCCABE", u"USUARIO", u"VARCHAR10", u"", false},
    {u"PEDIDOI", u"NUMSERIE", u"VARCHAR20", u"", false},
    {u"PARAREC", u"CONTACXRETDEFAULT", u"VARCHAR7", u"0201061", false},
    {u"PARAREC", u"CENTROCUSTORETDEFAULT", u"VARCHAR7", u"0000001", false},
    {u"PARAREC", u"TPDOCDEFAULT", u"VARCHAR100", u"FI,DB,CR,CE", false},
    {u"MOVIBAN", u"TELACONCILIACAO", u"VARCHAR1", u"N", false},
    {u"PRODUTO", u"FRACIONADO", u"VARCHAR1", u"N", false},
    {u"PARAPAG", u"LIQCHGERACXUNICO", u"VARCHAR1", u"S", false},
    {u"NFSAIDC", u"DT_CANCELAMENTO", u"DATA", u"", false},
    {u"CLIENTE", u"OPTANTESIMPLES", u"VARCHAR1", u"", false},
    {u"CLIENTE", u"PROTESTARCLIENTE", u"VARCHAR1", u"S", false},
    {u"CONDPAG", u"PERCAUTORIZADO", u"NUMERICO", u"", false},
    {u"CONDPAG", u"PERCPERDA", u"NUMERICO", u"", false},
    {u"MOVIBAN", u"NUMORDCX", u"VARCHAR12", u"", false},
    {u"PARAFAT", u"EMITENFCPFCNPJINVALIDO", u"VARCHAR1", u"N", false},
    {u"DOCUREC", u"TIPOVINCULO", u"VARCHAR1", u"", false},
    {u"DOCUREC", u"CODVINCULO", u"VARCHAR4", u"", false},
    {u"CDOPERC", u"TIPOVINCULO", u"VARCHAR1", u"", false},
    {u"CDOPERC", u"OPCAOVINCULO", u"VARCHAR1", u"", false},
    {u"CDOPERC", u"CODVINCULO", u"VARCHAR4", u"", false},
    {u"VENDEND", u"HORAINI", u"VARCHAR6", u"", false},
    {u"VENDEND", u"HORAFIM", u"VARCHAR6", u"", false},
    {u"OCCABEC", u"TEMPREVPAG", u"VARCHAR1", u"", false},
    {u"OCCABECMAT", u"TEMPREVPAG", u"VARCHAR1", u"", false},
    {u"PARACMP", u"REFDESCGRIDCOTACAO", u"VARCHAR1", u"N", false},
    {u"TABULANF", u"ASTERISCOSSENAOULTPAGINA", u"VARCHAR1", u"N", false},
    {u"PRDNCADNF", u"VOLUME", u"NUMERICO", u"", false},
    {u"PRDNCADNF", u"PESO", u"NUMERICO", u"", false},
    {u"NFSAIDI", u"PAGINA", u"INTEIRO", u"1", false},
    {u"CONDPAG", u"UTILIZADOEM", u"VARCHAR1", u"", false},
    {u"PARATLM", u"CODOPERNFSERVDENTROEST", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERNFSERVFORAEST", u"VARCHAR3", u"", false},
    {u"FILIAIS", u"INSCMUNICIPAL", u"VARCHAR15", u"", false},
    {u"FILIAIS", u"ORDEMLIVROENTSERV", u"INTEIRO", u"", false},
    {u"PARATLM", u"IMPRIMEAPOSF10PDV", u"VARCHAR1", u"", false},
    {u"DOCUREC", u"CODPLANOVINCULO", u"VARCHAR4", u"", false},
    {u"DOCUREC", u"CODFORMAVINCULO", u"VARCHAR2", u"", false},
    {u"DOCUREC", u"TAXARETENCAO", u"NUMERICO", u"", false},
    {u"PARATLM", u"GERACXATODASNFVARPED", u"VARCHAR1", u"N", false},
    {u"PARACXA", u"USACXARECEBIMENTO", u"VARCHAR1", u"S", false},
};

struct TChaveHistorica
{
    const char16_t *Tabela;
    const char16_t *Nome;
    const char16_t *Campos;
};

const TChaveHistorica g_chaves1003D[] = {
    {u"ITENSPRODUCAO", u"PK_ITENSPRODUCAO", u"CODPRODUCAO,CODITEM"},
    {u"PRODUCAO", u"PK_PRODUCAO", u"CODPRODUCAO,CODPROD"},
    {u"ORCITEM", u"PK_ORCITEM", u"CODEMPRESA,CODORC,CODPROD,CODGRADE"},
    {u"ENTRADAACABADOS", u"PK_ENTRADAACABADOS", u"DOCUMENTO,DATAMOV,CODPROD,FORMULA,CODGRADE"},
    {u"CONSUMOENTRADAACABADOS", u"PK_CONSUMOENTRADAACABADOS",
     u"DOCUMENTO,CODPROD,FORMULA,CODGRADE,CODITEM"},
    {u"DOCURECFATURA", u"PK_DOCURECFATURA", u"CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO"},
    {u"FICHATECC", u"PK_FICHATECC", u"CODPROD,CODGRADE"},
    {u"DESCPRAZOS", u"PK_DESCPRAZOS", u"CODPRAZO"},
    {u"STATUSENTREGA", u"PK_STATUSENTREGA", u"CODSTATUS"},
    {u"PROMOCAO", u"PK_PROMOCAO", u"CODPROMOCAO"},
    {u"BONUS", u"PK_BONUS", u"CODPROMOCAO,CODITEM"},
    {u"VARTEMPO", u"PK_VARTEMPO", u"CODVARTEMPO,TIPO"},
    {u"VARTIPO", u"PK_VARTIPO", u"CODVARTIPO,TIPO"},
    {u"TABEQUIVPONTOS", u"PK_TABEQUIVPONTOS", u"CODTABEQUIVPONTOS"},
    {u"MOTORISTAS", u"PK_MOTORISTAS", u"CODMOTORISTA"},
    {u"VEICULOS", u"PK_VEICULOS", u"PLACA,CHASSI"},
    {u"CONTROLEENTREGAROTA", u"PK_CONTROLEENTREGAROTA", u"CODEMPRESA,CODCONTENTREGA,CODROTA"},
    {u"PARAMREM", u"PK_PARAMREM", u"CODEMPRESA,CODBANCO,AGENCIA,CONTA"},
};

const TChaveHistorica g_chaves1004D[] = {
    {u"PRODIMG", u"PK_PRODIMG", u"CODPROD"},
    {u"CONSUMOENTRADAACABADOS", u"PK_CONSUMOENTRADAACABADOS",
     u"DOCUMENTO,CODPROD,FORMULA,CODGRADE,CODITEM,TIPOITEM"},
    {u"ORCCONVENIO", u"PK_ORCCONVENIO", u"CODEMPRESA,CODORC,CODPRAZO,CODCONVENIO"},
    {u"CONFIGETIQUETA", u"PK_CONFIGETIQUETA", u"CODETIQ"},
};

const TChaveHistorica g_chaves1005D[] = {
    {u"RATEIOCUSTOCH", u"PK_RATEIOCUSTOCH",
     u"CODEMPRESA,CODBANCO,CODAGEN,CONTA,NUMCHEQUE,CENTROCUSTO"},
    {u"ORCCONVENIO", u"PK_ORCCONVENIO", u"CODEMPRESA,CODORC,CODPRAZO,CODCONVENIO"},
    {u"FICHATECI", u"PK_FICHATECI", u"CODITEM,CODPROD,TIPOITEM"},
};

const TChaveHistorica g_chaves1007A[] = {
    {u"ECFGERAL", u"PK_ECFGERAL", u"CODEMPRESA,PDV,DTULTRED"},
    {u"CONFRETBANCOMTARIFA", u"PK_CONFRETBANCOMTARIFA", u"CODBANCO,CODRETBAN"},
};

const TChaveHistorica g_chaves1009A[] = {
    {u"VOLUMES", u"PK_VOLUMES", u"CODVOLUME"},
    {u"PEDIDOSAGRUPADOS", u"PK_PEDIDOSAGRUPADOS",
     u"CODEMPRESA,TIPOPEDIDOGERADO,CODPEDIDOGERADO,TIPOPEDIDO,CODPEDIDO"},
    {u"PRDNCADNF", u"PK_PRDNCADNF", u"CODEMPRESA,NUMNF,SERIE,CODPROD"},
    {u"MOTIVONAOVENDA", u"PK_MOTIVONAOVENDA", u"CODMOTIVONAOVENDA"},
    {u"FECHACXAC", u"PK_FECHACXAC", u"CODEMPRESA,DATAMOVIMENTO,USUARIO"},
    {u"FECHACXAI", u"PK_FECHACXAI",
     u"CODEMPRESA,DATAMOVIMENTO,USUARIO,CODFORMA,CODPRAZO,CODAGENTE"},
    {u"DESPESASDECOBRANCA", u"PK_DESPESASDECOBRANCA",
     u"CODEMPRESA,CODDOCTO,TIPODOCTO,CODCLIENTE,DATA"},
    {u"CONFRETBANCOMTARIFA", u"PK_CONFRETBANCOMTARIFA", u"CODBANCO,CODRETBAN,CODMOTIVO"},
    {u"FATURAPEDIDOAGRUP", u"PK_FATURAPEDIDOAGRUP",
     u"CODEMPRESA,NUMEROFATURA,CODDOCTO,TIPOPEDIDO,CODPEDIDO"},
    {u"MODELOMENSAGEMFOR", u"PK_MODELOMENSAGEMFOR", u"CODMENSAGEM"},
};

/// The keys of the tables the database has; a module's table it lacks gets none.
void chavesHistoricas(TAtualizaBaseDados &a, std::span<const TChaveHistorica> pChaves)
{
    for (const TChaveHistorica &chave : pChaves) {
        const QString tabela = QString::fromUtf16(chave.Tabela);
        if (a.VerificaExistencia(QString(), tabela, 1))
            a.PGaranteChavePrimaria(tabela, QString::fromUtf16(chave.Nome),
                                    QString::fromUtf16(chave.Campos));
    }
}

struct TColunaRelatorioBanco10
{
    const char16_t *Campo;
    const char16_t *Descricao;
    int Tamanho;
    const char16_t *Mascara;
};

// The stock report of materials offers these columns.
const TColunaRelatorioBanco10 g_colunasEstoqueMateriais[] = {
    {u"Excesso", u"Excesso", 10, u"###,##0.00"},
    {u"VlrExcesso", u"Vlr. Excesso", 10, u"###,##0.00"},
    {u"Pr_Ult_Ent1", u"Custo", 10, u"###,##0.00"},
    {u"CodEmpresa", u"Filial", 2, nullptr},
    {u"Estoque", u"Estoque", 10, u"###,##0.00"},
};

/// The grade of a new row is "0000" when it comes without one.
QString corpoGradePadrao()
{
    return TProceduresBanco::CorpoGatilho(u"FICHATECC_BI0"_s);
}

/// The promotion value of a product: its price times the quantity of the new row.
QString corpoValorPromocao(const QString &pTabela, const QString &pCondicao)
{
    return u"DECLARE VARIABLE VPRECO DOUBLE PRECISION;\r"
           u"BEGIN\r"
           u"  VPRECO = NULL;\r"
           u"  SELECT PRECO FROM PRODUTO WHERE CODPROD = NEW.CODPROD INTO :VPRECO;\r"
           u"  UPDATE "_s
           + pTabela + u" SET VALOR = :VPRECO * NEW.QUANTIDADE\r   WHERE "_s + pCondicao
           + u";\rEND"_s;
}

/// The movements of the bank account of pLinha (NEW or OLD).
QString contaDoMovimento(const QString &pLinha)
{
    return u"CODEMPRESA = %1.CODEMPRESA AND CODBANCO = %1.CODBANCO AND CODAGEN = %1.CODAGEN "
           u"AND CONTA = %1.CONTA"_s.arg(pLinha);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1003d(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.03d"_s, TFormaErro::Mensagem, [this] {
        const QStringList tabelasNovas{u"DOCURECFATURA"_s,         u"PRODUCAO"_s,
                                       u"ITENSPRODUCAO"_s,         u"CONFIGURAORDEMPRODUCAO"_s,
                                       u"MOTIVOTRANSF"_s,          u"ENTRADAACABADOS"_s,
                                       u"CONSUMOENTRADAACABADOS"_s};
        adicionaCamposHistoricos(g_campos1003D, tabelasNovas);
        fbAtualizaTrigger(u"PROMOCAO"_s, u"ADICVLRPRODPROMOCAO"_s, 1,
                          corpoValorPromocao(u"PROMOCAO"_s, u"CODPROMOCAO = NEW.CODPROMOCAO"_s));
        fbAtualizaTrigger(u"BONUS"_s, u"ADICVLRPRODBONUS"_s, 1,
                          corpoValorPromocao(u"BONUS"_s, u"CODPROMOCAO = NEW.CODPROMOCAO AND "
                                                         u"CODITEM = NEW.CODITEM"_s));
        if (VerificaExistencia(u"TAC"_s, u"PLANOSFINANC"_s, 2))
            fbAtualizaDados(u"A"_s, u"PLANOSFINANC"_s, u"TAC = 0"_s, u"TAC IS NULL"_s);
        adicionaCamposHistoricos(g_campos1003DAcabados, tabelasNovas);
        fbGaranteCampo(u"PARATLM"_s, u"UTILIZACODFEEDNFS"_s, u"VARCHAR1"_s, TNulidade::Manter,
                       u"N"_s);
        for (const QString &tabela : {u"ORCITEM"_s, u"ENTRADAACABADOS"_s, u"FICHATECC"_s})
            if (VerificaExistencia(QString(), tabela, 1))
                fbAtualizaTrigger(tabela, tabela + u"_BI0"_s, 0, corpoGradePadrao());
        if (VerificaExistencia(u"ORCITEM_BI1"_s, u"ORCITEM"_s, 6))
            fbAtualizaTrigger(u"ORCITEM"_s, u"ORCITEM_BI1"_s, 6, QString());
        fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BI0"_s, 0,
                          u"BEGIN\r"
                          u"  NEW.DATA_ULT_REAJUSTE = CAST(\"TODAY\" AS TIMESTAMP);\r"
                          u"  NEW.PRECO_ANTERIOR = 0;\r"
                          u"END"_s);
        fbAtualizaTrigger(u"PRODUTO"_s, u"PRODUTO_BU1"_s, 2,
                          u"BEGIN\r"
                          u"  IF (NEW.PRECO IS DISTINCT FROM OLD.PRECO) THEN\r"
                          u"  BEGIN\r"
                          u"    NEW.DATA_ULT_REAJUSTE = CAST(\"TODAY\" AS TIMESTAMP);\r"
                          u"    NEW.PRECO_ANTERIOR = OLD.PRECO;\r"
                          u"  END\r"
                          u"END"_s);
        PCriaTriggersTotalizaPedido();
        indiceHistorico(u"MVGERAL_IDX2"_s, u"MVGERAL"_s,
                        u"CODEMPRESA,TIPOAGENTE,CODIGOAGENTE,DOCUMENTO,TIPOMOV"_s);
        indiceHistorico(u"NFENTRC_IDX1"_s, u"NFENTRC"_s, u"CODEMPRESA,NUMNFSAIDA,DT_ENTRADA"_s);
        chavesHistoricas(*this, g_chaves1003D);
        // The bonus items point to their promotion once it has its key: the key comes first.
        if (VerificaExistencia(QString(), u"BONUS"_s, 1)
            && !VerificaExistencia(u"FK_BONUS_PROMOCAO"_s, u"BONUS"_s, 4))
            fbCriaConstraint(u"FK"_s, u"FK_BONUS_PROMOCAO"_s, u"CODPROMOCAO"_s, u"BONUS"_s,
                             u"CODPROMOCAO"_s, u"PROMOCAO"_s);
        AtualizaVarCoRel(u"PRODUTO"_s, u"CODEMPRESA"_s, u"FRLESTPR"_s, u"Filial"_s, 2, QString(),
                         false, QString(), false);
        AtualizaVarCoRel(u"RelPrFo"_s, u"CodFornec"_s, u"FRLESTPR"_s, u"Forn. Secund."_s, 20,
                         QString(), false, QString(), false);
        // Only the columns the report still lacks: a second run must not stop on the first.
        for (const TColunaRelatorioBanco10 &coluna : g_colunasEstoqueMateriais) {
            const QString campo = QString::fromUtf16(coluna.Campo);
            TQueryBdeDbExpress existe(vConexao);
            existe.SQL(u"SELECT COUNT(*) FROM VARCOREL WHERE NOMEFORM = 'FRLESTMA' AND TABELA = "
                       u"'Produto' AND CAMPO = :CAMPO"_s);
            existe.ParamByName(u"CAMPO"_s).AsString(campo);
            existe.Open();
            if (existe.Fields(0).AsInteger() > 0)
                continue;
            fbAtualizaDados(u"I"_s, u"VARCOREL"_s,
                            u"ORDPAD,TABELA,CAMPO,NOMEFORM,DESCRICAO,ORDEM,PADRAO,SELECIONADO,"
                            u"TAMANHO,MASCARA"_s,
                            TCondicao(u"999, 'Produto', :CAMPO, 'FRLESTMA', :DESCRICAO, 999, "
                                      u"'N', 'N', :TAMANHO, :MASCARA"_s)
                                .Valor(u"CAMPO"_s, campo)
                                .Valor(u"DESCRICAO"_s, QString::fromUtf16(coluna.Descricao))
                                .Valor(u"TAMANHO"_s, coluna.Tamanho)
                                .Valor(u"MASCARA"_s,
                                       coluna.Mascara ? QVariant(QString::fromUtf16(coluna.Mascara))
                                                      : QVariant()));
        }
    });
}

void TAtualizaBaseDados::pAtualizaScript1004d(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.04d"_s, TFormaErro::Mensagem, [this] {
        adicionaCamposHistoricos(g_campos1004D, QStringList{u"ORCCONVENIO"_s, u"CONFIGETIQUETA"_s});
        chavesHistoricas(*this, g_chaves1004D);
        // No foreign keys from these tables to the payment accounts, cities, quotations or
        // agreements: the structure check rebuilds the keys of those tables, which a foreign
        // key pointing at them would forbid.
        if (VerificaExistencia(u"CODEMPRESA"_s, u"PDVFISC"_s, 2))
            fbAtualizaDados(u"A"_s, u"PDVFISC"_s, u"CODEMPRESA = '00'"_s, u"CODEMPRESA IS NULL"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1005d(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.05d"_s, TFormaErro::Mensagem, [this] {
        adicionaCamposHistoricos(g_campos1005D, QStringList{u"RATEIOCUSTOCH"_s, u"ORCCONVENIO"_s});
        // The traces of a finished-goods entry come from the technical sheet of its product.
        if (VerificaExistencia(QString(), u"ENTRADAACABADOS"_s, 1))
            fbAtualizaTrigger(
                u"ENTRADAACABADOS"_s, u"ENTRADAACABADOS_BI0"_s, 0,
                u"BEGIN\r"
                u"  IF (NEW.CODGRADE IS NULL) THEN\r"
                u"    NEW.CODGRADE = \"0000\";\r"
                u"  IF (NEW.QTDETRACO IS NULL) THEN\r"
                u"    NEW.QTDETRACO = (SELECT QTDETRACO FROM FICHATECC\r"
                u"                      WHERE CODPROD = NEW.CODPROD AND CODGRADE = NEW.CODGRADE);\r"
                u"  IF (NEW.NUMUNIDADETRACO IS NULL) THEN\r"
                u"    NEW.NUMUNIDADETRACO = (SELECT NUMUNIDADETRACO FROM FICHATECC\r"
                u"                            WHERE CODPROD = NEW.CODPROD AND CODGRADE = "
                u"NEW.CODGRADE);\r"
                u"END"_s);
        fbAtualizaGenerator(u"G_NUMCUSTODIA"_s);
        fbAtualizaGenerator(u"G_NOSSONUMERO"_s);
        chavesHistoricas(*this, g_chaves1005D);
        for (const QString &campo : {u"QTDETRACO"_s, u"NUMUNIDADETRACO"_s})
            if (VerificaExistencia(campo, u"ENTRADAACABADOS"_s, 2)
                && VerificaExistencia(campo, u"FICHATECC"_s, 2))
                fbAtualizaDados(u"A"_s, u"ENTRADAACABADOS"_s,
                                campo + u" = (SELECT F."_s + campo
                                    + u" FROM FICHATECC F WHERE F.CODPROD = "
                                      u"ENTRADAACABADOS.CODPROD AND F.CODGRADE = "
                                      u"ENTRADAACABADOS.CODGRADE)"_s,
                                campo + u" IS NULL"_s);
        fbAtualizaEstruturaDominio(u"CHAR30"_s, u"CHAR(30)"_s, u"NOT NULL"_s);
        fbAtualizaEstruturaDominio(u"CHAR80"_s, u"CHAR(80)"_s, u"NOT NULL"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1007a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.07a"_s, TFormaErro::Mensagem, [this] {
        adicionaCamposHistoricos(g_campos1007A, QStringList{u"CONFRETBANCOMTARIFA"_s});
        chavesHistoricas(*this, g_chaves1007A);
    });
}

void TAtualizaBaseDados::pAtualizaScript1009a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.09a"_s, TFormaErro::Mensagem, [this] {
        adicionaCamposHistoricos(g_campos1009A,
                                 QStringList{u"VOLUMES"_s, u"PEDIDOSAGRUPADOS"_s, u"PRDNCADNF"_s,
                                             u"MOTIVONAOVENDA"_s, u"FECHACXAC"_s, u"FECHACXAI"_s,
                                             u"DESPESASDECOBRANCA"_s, u"CONFRETBANCOMTARIFA"_s,
                                             u"FATURAPEDIDOAGRUP"_s, u"MODELOMENSAGEMFOR"_s});
        if (VerificaExistencia(u"TIPOVENDEDOR"_s, u"VENDEND"_s, 2))
            fbAtualizaDados(u"A"_s, u"VENDEND"_s, u"TIPOVENDEDOR = 'V'"_s,
                            u"TIPOVENDEDOR IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"COMPPROD"_s, u"QUANTBLOQUEADA = 0"_s,
                        u"QUANTBLOQUEADA IS NULL"_s);
        if (!VerificaExistencia(u"ENAO_ALTERA_MOV_CONCILIADO"_s, QString(), 9))
            fbAtualizaException(u"ENAO_ALTERA_MOV_CONCILIADO"_s,
                                u"Não é possível alterar/excluir uma movimentação bancária já "
                                u"conciliada!"_s);
        // The payables settled by cheque are numbered past the highest settlement in use.
        qint64 maior = 0;
        if (VerificaExistencia(u"ORDEMLIQPAGAR"_s, u"MOVIPAG"_s, 2)) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"Select Max(OrdemLiqPagar) as Maior From MoviPag"_s);
            qry.Open();
            maior = qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsLargeInt();
        }
        fbAtualizaGenerator(u"G_LIQPAGARCHPRE"_s, maior);
        fbAtualizaGenerator(u"G_FATURA"_s);
        fbAtualizaGenerator(u"G_NUMDOCBCO"_s);
        // An existing procedure is the database's own and is kept. The number comes to a
        // SELECT as well as to EXECUTE PROCEDURE.
        if (!VerificaExistencia(u"PGERA_FATURA"_s, QString(), 5))
            ExecutaSQL(u"CREATE PROCEDURE PGERA_FATURA\rRETURNS (NUM INTEGER)\rAS\rBEGIN\r"
                       u"  NUM = GEN_ID(G_FATURA, 1);\r  SUSPEND;\rEND"_s,
                       u"Script 10.09a"_s, false);
        chavesHistoricas(*this, g_chaves1009A);
        // No foreign key from the closing items to their header: the structure check rebuilds
        // the header's key, which a foreign key would forbid.
        indiceHistorico(u"DOCUREC4"_s, u"DOCUREC"_s, u"CODEMPRESA,NUMDOCORIG,SITUACAO"_s);
        indiceHistorico(u"DOCUREC5"_s, u"DOCUREC"_s, u"CODEMPRESA,NUMDOCBCO"_s);
        PCriaTriggersReservaItens();
        fbAtualizaTrigger(u"COMPPROD"_s, u"COMPPROD_BI0"_s, 0,
                          u"BEGIN\r"
                          u"  IF (NEW.QUANTBLOQUEADA IS NULL) THEN\r"
                          u"    NEW.QUANTBLOQUEADA = 0;\r"
                          u"END"_s);
        PCriaTriggersMovimentoBancario();
    });
}

void TAtualizaBaseDados::PCriaTriggersMovimentoBancario()
{
    // A reconciled movement is undone only on the reconciliation screen; the reconciled
    // balances of it and of every later movement of the account follow its change.
    fbAtualizaTrigger(
        u"MOVIBAN"_s, u"MOVIBAN_AU0"_s, 3,
        u"DECLARE VARIABLE VDELTA DOUBLE PRECISION;\r"
        u"BEGIN\r"
        u"  IF (OLD.CONCILIADO = \"S\" AND NEW.CONCILIADO = \"N\" AND NEW.TELACONCILIACAO = "
        u"\"N\") THEN\r"
        u"    EXCEPTION ENAO_ALTERA_MOV_CONCILIADO;\r"
        u"  IF (OLD.CONCILIADO IS DISTINCT FROM NEW.CONCILIADO) THEN\r"
        u"  BEGIN\r"
        u"    VDELTA = 0;\r"
        u"    IF (OLD.DC IS NOT NULL AND OLD.VALORMOV IS NOT NULL AND OLD.CONCILIADO = \"S\") "
        u"THEN\r"
        u"    BEGIN\r"
        u"      IF (OLD.DC = \"D\") THEN\r"
        u"        VDELTA = VDELTA + OLD.VALORMOV;\r"
        u"      ELSE IF (OLD.DC = \"C\") THEN\r"
        u"        VDELTA = VDELTA - OLD.VALORMOV;\r"
        u"    END\r"
        u"    IF (NEW.DC IS NOT NULL AND NEW.VALORMOV IS NOT NULL AND NEW.CONCILIADO = \"S\") "
        u"THEN\r"
        u"    BEGIN\r"
        u"      IF (NEW.DC = \"D\") THEN\r"
        u"        VDELTA = VDELTA - NEW.VALORMOV;\r"
        u"      ELSE IF (NEW.DC = \"C\") THEN\r"
        u"        VDELTA = VDELTA + NEW.VALORMOV;\r"
        u"    END\r"
        u"    UPDATE MOVIBAN SET VLRSALDOCONCILIADO = VLRSALDOCONCILIADO + :VDELTA\r"
        u"     WHERE "_s
            + contaDoMovimento(u"NEW"_s)
            + u"\r       AND ((DATAMOV = NEW.DATAMOV AND NUMORD >= NEW.NUMORD)\r"
              u"            OR DATAMOV > NEW.DATAMOV);\r"
              u"  END\r"
              u"END"_s);
    // A reconciled movement cannot go; any other takes its amount out of the balances of the
    // movements after it (a reconciled balance never held it).
    fbAtualizaTrigger(u"MOVIBAN"_s, u"MOVIBAN_BD0"_s, 4,
                      u"DECLARE VARIABLE VDELTA DOUBLE PRECISION;\r"
                      u"DECLARE VARIABLE VDATA DATE;\r"
                      u"DECLARE VARIABLE VNUMORD VARCHAR(12);\r"
                      u"BEGIN\r"
                      u"  IF (OLD.CONCILIADO = \"S\") THEN\r"
                      u"    EXCEPTION ENAO_ALTERA_MOV_CONCILIADO;\r"
                      u"  VDELTA = 0;\r"
                      u"  IF (OLD.DC = \"D\" AND OLD.VALORMOV IS NOT NULL) THEN\r"
                      u"    VDELTA = OLD.VALORMOV;\r"
                      u"  ELSE IF (OLD.DC = \"C\" AND OLD.VALORMOV IS NOT NULL) THEN\r"
                      u"    VDELTA = -OLD.VALORMOV;\r"
                      u"  VDATA = OLD.DATAMOV;\r"
                      u"  VNUMORD = NULL;\r"
                      u"  SELECT MIN(NUMORD) FROM MOVIBAN\r"
                      u"   WHERE "_s
                          + contaDoMovimento(u"OLD"_s)
                          + u"\r     AND DATAMOV = OLD.DATAMOV AND NUMORD > OLD.NUMORD\r"
                            u"    INTO :VNUMORD;\r"
                            u"  IF (VNUMORD IS NULL) THEN\r"
                            u"  BEGIN\r"
                            u"    VDATA = NULL;\r"
                            u"    SELECT MIN(DATAMOV) FROM MOVIBAN\r"
                            u"     WHERE "_s
                          + contaDoMovimento(u"OLD"_s)
                          + u" AND DATAMOV > OLD.DATAMOV\r"
                            u"      INTO :VDATA;\r"
                            u"    IF (VDATA IS NOT NULL) THEN\r"
                            u"      SELECT MIN(NUMORD) FROM MOVIBAN\r"
                            u"       WHERE "_s
                          + contaDoMovimento(u"OLD"_s)
                          + u" AND DATAMOV = :VDATA\r"
                            u"        INTO :VNUMORD;\r"
                            u"  END\r"
                            u"  IF (VDATA IS NOT NULL AND VNUMORD IS NOT NULL) THEN\r"
                            u"    UPDATE MOVIBAN SET VLRSALDO = VLRSALDO + :VDELTA\r"
                            u"     WHERE "_s
                          + contaDoMovimento(u"OLD"_s)
                          + u"\r       AND ((DATAMOV = :VDATA AND NUMORD >= :VNUMORD)\r"
                            u"            OR DATAMOV > :VDATA);\r"
                            u"END"_s);
}
