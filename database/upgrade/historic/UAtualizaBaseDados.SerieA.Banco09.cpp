// Historic steps of series A: general steps 9.07d, 9.10a and 9.12a (delivery controls,
// bordereaux, customer photos, service print layouts, credit sheets, promotions, vehicles).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoBanco09 = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoBanco09 g_campos907D[] = {
    {u"SENHALIBPED", u"INDICE", u"INTEIRO", u"", false},
    {u"CONTROLEENTREGACABEC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"BORDREC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"FOTOCLIENTE", u"CODCLIENTE", u"CHAR8", u"", true},
    {u"SENHALIBPED", u"SENHA", u"VARCHAR10", u"", false},
    {u"PARATLM", u"SOLICITAUSUARIOORCAMENTO", u"VARCHAR1", u"", false},
    {u"PARATLM", u"CARENCIADEBITOPDV", u"INTEIRO", u"", false},
    {u"CLIENTE", u"CARENCIADEBITOPDV", u"INTEIRO", u"", false},
    {u"PARATLM", u"CAMINHOLOGOCABEORC", u"VARCHAR20", u"", false},
    {u"PARATLM", u"PERCMAXDESCORC", u"NUMERICO", u"", false},
    {u"PARATLM", u"ABATETROCANFENTREGA", u"VARCHAR1", u"", false},
    {u"PARATLM", u"BLOQUEIAALTNFENTFORADATA", u"VARCHAR1", u"", false},
    {u"PARATLM", u"DTMVGERALDTPEDIDO", u"VARCHAR1", u"", false},
    {u"TRANSFESTOQUE", u"PRECOCUSTO", u"NUMERICO", u"", false},
    {u"PARAPAG", u"PREDATADOLANCAMOVIBAN", u"VARCHAR1", u"", false},
    {u"PARAREC", u"CONTACXCREDUSA", u"VARCHAR7", u"", false},
    {u"PARAREC", u"CONTACXESTCRED", u"VARCHAR7", u"", false},
    {u"PARAREC", u"LIQMANTERULTDATA", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"CREDNAOGERACAIXA", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"CODOPERDEVOLESPECIAL", u"VARCHAR3", u"", false},
    {u"PARATLM", u"DEVOLSEMPRECREDITO", u"VARCHAR1", u"N", false},
    {u"COMPPROD", u"ESTOQUEDISPONIVEL", u"NUMERICO", u"", false},
    {u"PEDIDOC", u"OBSERVACAO2", u"VARCHAR60", u"", false},
    {u"PEDIDOC", u"OBSERVACAO3", u"VARCHAR60", u"", false},
    {u"PEDIDOC", u"USUARIO", u"VARCHAR10", u"", false},
    {u"CONTROLEENTREGACABEC", u"CODCONTENTREGA", u"CHAR8", u"", true},
    {u"CONTROLEENTREGACABEC", u"USUARIO", u"VARCHAR10", u"", false},
    {u"CONTROLEENTREGACABEC", u"DATAULTALTERACAO", u"DATA", u"", false},
    {u"CONTROLEENTREGACABEC", u"HORA", u"VARCHAR5", u"", false},
    {u"PRETERC", u"USUARIO", u"VARCHAR10", u"", false},
    {u"NFENTRCMAT", u"ENCFORANF", u"NUMERICO", u"", false},
    {u"PARAREC", u"CONTACXJUROSLIQ", u"VARCHAR7", u"", false},
    {u"PARATLM", u"CAMINHOIMPLASER", u"VARCHAR100", u"", false},
    {u"PARAFAT", u"NOMESEGUNDAMOEDA", u"VARCHAR10", u"", false},
    {u"PARAFAT", u"DECIMAISPRECODIGNF", u"INTEIRO", u"", false},
    {u"CADUSUA", u"ALTERAPRECOORC", u"VARCHAR1", u"", false},
    {u"PARACAD", u"TRAVAABAIXOPRECOCUSTO", u"VARCHAR1", u"", false},
    {u"PARACAD", u"CHECATOTAISFINALPDV", u"VARCHAR1", u"", false},
    {u"LIBERAORC", u"DESCPERC", u"NUMERICO", u"", false},
    {u"LIBERAORC", u"PRAZOMEDIO", u"INTEIRO", u"", false},
    {u"LIBERAORC", u"CARTAOCRED", u"VARCHAR1", u"", false},
    {u"CADUSUA", u"PERCDESCMAX", u"NUMERICO", u"", false},
    {u"CADUSUA", u"PERCDESCMAXCART", u"NUMERICO", u"", false},
    {u"CADUSUA", u"PRAZOMEDIOMAX", u"INTEIRO", u"", false},
    {u"BORDREC", u"CODCLIENTE", u"CHAR8", u"", true},
    {u"BORDREC", u"TIPODOCTO", u"CHAR2", u"", true},
    {u"BORDREC", u"CODDOCTO", u"CHAR15", u"", true},
    {u"BORDREC", u"CODEMPRESABORD", u"CHAR2", u"", true},
    {u"BORDREC", u"NUMBORD", u"CHAR12", u"", true},
    {u"BORDREC", u"DATAMOV", u"DATA", u"", true},
    {u"RELATORP", u"ZOOM", u"INTEIRO", u"", false},
    {u"RELATORP", u"PAISAGEM", u"VARCHAR1", u"", false},
    {u"PARAREC", u"TAMANHONOSSONUMERO", u"INTEIRO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS75", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS80", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS85", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS90", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS95", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS100", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS105", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS110", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS115", u"NUMERICO", u"", false},
    {u"PLANOSFINANC", u"COEFICIENTEMAIS120", u"NUMERICO", u"", false},
    {u"CURVAABC", u"TOTPESO", u"NUMERICO", u"", false},
    {u"CLICUABC", u"TOTPESO", u"NUMERICO", u"", false},
    {u"FORNECE", u"CELULAR", u"VARCHAR15", u"", false},
    {u"CLIENTECONTATOS", u"FAX", u"VARCHAR20", u"", false},
    {u"TIPOVENDA", u"VENDAAVISTA", u"VARCHAR1", u"", false},
    {u"PARALIV", u"TRUNCAVALORECF", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"REPETIRREFFABRIC", u"VARCHAR1", u"", false},
    {u"FOTOCLIENTE", u"SEQUENCIA", u"INTEIRO", u"", true},
    {u"FOTOCLIENTE", u"FOTO", u"BLOB50", u"", false},
    {u"PARABAN", u"GERACXABANCOPRETERC", u"VARCHAR1", u"", false},
    {u"PARAREC", u"PREDATGERARCAIXADINHEIRO", u"VARCHAR1", u"", false},
    {u"PARATLM", u"PEGAPRECOULTIMAENTRADA", u"VARCHAR1", u"", false},
    {u"OCITENS", u"CODMOEDA", u"VARCHAR2", u"", false},
    {u"OCITENS", u"COTACAO", u"NUMERICO", u"", false},
    {u"PARATLM", u"TROCOTROCAGERACREDITO", u"VARCHAR1", u"", false},
    {u"PARATLM", u"ORDEMVCTOHISTORICOCLI", u"VARCHAR1", u"E", false},
};

const TCampoHistoricoBanco09 g_campos910A[] = {
    {u"PARACAD", u"PRAZOCARTAO", u"VARCHAR20", u" ", false},
    {u"FILIAIS", u"SERIESINTEGRAD", u"VARCHAR2", u" ", false},
    {u"PARAPAG", u"LIBERADATAEMISSAO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"GERARRECDATAENTREGA", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"GERARRECDATAFATURA", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"PEDESENHASAIDAPDV", u"VARCHAR1", u"N", false},
    {u"NFENTRC", u"NUMNFSAIDA", u"VARCHAR8", u" ", false},
    {u"PARATLM", u"USAACRESCIMOPRECOEDITAVEL", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"TIPOBALANCA", u"VARCHAR1", u"0", false},
    {u"PARATLM", u"PORTABALANCA", u"VARCHAR1", u"1", false},
    {u"PARATLM", u"BAIXAESTGRVPDV", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"ACAONFSEMESTOQUE", u"VARCHAR1", u"B", false},
    {u"PARACTB", u"CONTADEBITOFRETE", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"CODIGO", u"INTEIRO", u"0", true},
    {u"TABULASERVICO", u"POSICAO", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"NOME", u"VARCHAR20", u" ", false},
    {u"TABULASERVICO", u"TAMANHO", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"LINHA", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"COLUNA", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"SELECIONADO_IMPRESSO", u"VARCHAR1", u" ", false},
    {u"TABULASERVICO", u"DECIMAIS", u"INTEIRO", u"0", false},
    {u"TABULASERVICO", u"TIPO", u"VARCHAR1", u" ", false},
    {u"TABULASERVICO", u"TABELA", u"VARCHAR8", u" ", false},
    {u"TABULASERVICO", u"CAMPO", u"VARCHAR20", u" ", false},
    {u"TABULASERVICO", u"FIXO", u"VARCHAR1", u" ", false},
    {u"TABULASERVICO", u"DADOPRODUTO", u"VARCHAR1", u" ", false},
    {u"TABULASERVICO", u"TABELACHAVE", u"VARCHAR8", u" ", false},
    {u"TABULASERVICO", u"CAMPOCHAVE", u"VARCHAR20", u" ", false},
    {u"TABULASERVICO", u"ROTULO", u"VARCHAR250", u" ", false},
    {u"PARAOS", u"OSEMBRANCO", u"BLOB50", u" ", false},
    {u"CLIENTE", u"GRUPOSPRODUTO", u"VARCHAR100", u" ", false},
    {u"FORPGTO", u"TIPOPAGTO", u"INTEIRO", u"0", false},
    {u"FINANCEIRA", u"CODCLIENTE", u"CHAR8", u" ", false},
    {u"PRODGRADE", u"CODBARRA", u"VARCHAR20", u" ", false},
    {u"NFENTRC", u"TOTALNFCONHEC", u"NUMERICO", u"0", false},
    {u"PARAREC", u"PERMITEALTERARDOCINT", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"USAFILIAISLIQCHEQUE", u"VARCHAR1", u"N", false},
    {u"NFENTRI", u"UNIDADEENT", u"VARCHAR6", u" ", false},
    {u"NFENTRI", u"PRECOCUSTODIGITADO", u"NUMERICO", u"0", false},
    {u"PARATLM", u"MOSTRAOC", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"INFOBSTELAPRIN", u"VARCHAR1", u"N", false},
    {u"MOVIREC", u"CODEMPRESAMOV", u"VARCHAR2", u"", false},
    {u"CADUSUA", u"GERENTE", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"BANCOEMITIRBOL", u"VARCHAR1", u"N", false},
    {u"DOCUPAG", u"DOCTORECEBIDO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"DECIMAISQTDEDIGNF", u"INTEIRO", u"2", false},
    {u"PARATLM", u"USUARIOSF12", u"BLOB50", u"", false},
    {u"PARATLM", u"FATORCONVERSAOUNID", u"VARCHAR1", u"N", false},
    {u"PARAMREM", u"VARIACAOCARTEIRA", u"VARCHAR5", u"", false},
    {u"NFENTRC", u"VENCPARC09", u"DATA", u"", false},
    {u"NFENTRC", u"VLRPARC09", u"NUMERICO", u"0", false},
    {u"NFENTRC", u"VENCPARC10", u"DATA", u"", false},
    {u"NFENTRC", u"VLRPARC10", u"NUMERICO", u"0", false},
    {u"NFENTRC", u"VENCPARC11", u"DATA", u"", false},
    {u"NFENTRC", u"VLRPARC11", u"NUMERICO", u"0", false},
    {u"NFENTRC", u"VENCPARC12", u"DATA", u"", false},
    {u"NFENTRC", u"VLRPARC12", u"NUMERICO", u"0", false},
    {u"PARAREC", u"VIASRECIBOLIQCH", u"INTEIRO", u"1", false},
    {u"CADUSUA", u"TIPOSPEDIDOCANCELA", u"VARCHAR20", u"51/55/56", false},
    {u"ENCEFAT", u"FINALIZACAO", u"VARCHAR30", u"", false},
    {u"PARABAN", u"EMITECHEQUEPREEMITIDO", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoBanco09 g_campos912A[] = {
    {u"PERIODOSTATUS", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"PERIODOSTATUS", u"TIPOPEDIDO", u"VARCHAR2", u"", true},
    {u"PERIODOSTATUS", u"CODPEDIDO", u"VARCHAR8", u"", true},
    {u"PERIODOSTATUS", u"CODCLIENTE", u"VARCHAR8", u"", true},
    {u"PERIODOSTATUS", u"CODPROD", u"VARCHAR6", u"", true},
    {u"PERIODOSTATUS", u"CODGRADE", u"GRADE", u"", true},
    {u"PERIODOSTATUS", u"STATUS", u"VARCHAR2", u"", true},
    {u"PERIODOSTATUS", u"DATAALTERACAO", u"DATA", u"", true},
    {u"PERIODOSTATUS", u"SEQUENCIA", u"INTEIRO", u"", true},
    {u"CADUSUA", u"CODOPERCAUTORIZADOS", u"BLOB50", u"", false},
    {u"DOCUPAG", u"DOCTOFORNEC", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC01", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC02", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC03", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC04", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC05", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC06", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC07", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC08", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC09", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC10", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC11", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"DOCTOFORNEC12", u"VARCHAR20", u"", false},
    {u"NFENTRC", u"IPIENCARGOS", u"NUMERICO", u"0", false},
    {u"PARAOS", u"DESCCLSTR4", u"VARCHAR15", u"", false},
    {u"PARAOS", u"CASASDECIMAISQTDE", u"INTEIRO", u"0", false},
    {u"PARAOS", u"DESCCLVLR1", u"VARCHAR15", u"", false},
    {u"PARACAD", u"PESQCADPRODMANTERCONTEXTO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"DESCNEGATIVO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"GRAVAVENDA", u"BLOB50", u"", false},
    {u"PARATLM", u"DATANASCIMENTOOBRIGATORIO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"PEDESENHAREIMPRESSAOPDV", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"MUDARCOMISSAONF", u"VARCHAR1", u"S", false},
    {u"PARATLM", u"USUARIOSFATURANF", u"BLOB50", u"", false},
    {u"PARATLM", u"VALIDADECADASTRO", u"NUMERICO", u"0", false},
    {u"PARATLM", u"PERMITEALTERARCLIENTEPDV", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"ALIQIRRF", u"NUMERICO", u"0", false},
    {u"PARATLM", u"VLRMINIMOIRRF", u"NUMERICO", u"0", false},
    {u"PARATLM", u"USARCREDITOTODASFILIAIS", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"PDVIMPORTAFORMAPAGORC", u"VARCHAR1", u"S", false},
    {u"PARATLM", u"TRAVAPRAZOENCERRAPDV", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"SELECIONACODOPERPDV", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"ICMSFRETEMAIORALIQUOTA", u"VARCHAR1", u"N", false},
    {u"PRODUTO", u"ITEMPORTARIAFORAUF", u"VARCHAR2", u"", false},
    {u"NFSAIDC", u"IRRF", u"NUMERICO", u"0", false},
    {u"NFSAIDC", u"ALIQIRRF", u"NUMERICO", u"0", false},
    {u"PARAPAG", u"CONTACXJUROSREL", u"VARCHAR7", u"", false},
    {u"PARAREC", u"CONTACXJUROSREL", u"VARCHAR7", u"", false},
    {u"PEDIDOC", u"VEZESIMPRESSO", u"INTEIRO", u"0", false},
    {u"PARABAN", u"BLOQCGCINVCHQ", u"VARCHAR1", u"S", false},
    {u"CDOPERC", u"IMPRIMENF", u"VARCHAR1", u"D", false},
    {u"CONDPAG", u"TIPOVENDA", u"INTEIRO", u"", false},
    {u"CADUSUA", u"USUARIOSDESCLIQ", u"VARCHAR1", u"N", false},
    {u"PARAPESQ", u"PRECOVENDA4", u"VARCHAR1", u"S", false},
    {u"PARAPAG", u"EMITERECIBOLIQIND", u"VARCHAR1", u"N", false},
    {u"MOVIMEN", u"SIMULADO", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"BAIXALOTEAUTOMATICOPDV", u"VARCHAR1", u"N", false},
    {u"DESCPRAZOS", u"CODPRAZO", u"VARCHAR3", u"", true},
    {u"DESCPRAZOS", u"COMISSAOINICIAL", u"NUMERICO", u"", true},
    {u"DESCPRAZOS", u"DESCONTOMAXIMO", u"NUMERICO", u"", true},
    {u"DESCPRAZOS", u"PERDADESCONTO", u"NUMERICO", u"", true},
    {u"DESCPRAZOS", u"PRAZOMAXIMO", u"NUMERICO", u"", true},
    {u"DESCPRAZOS", u"PERDAPRAZO", u"NUMERICO", u"", true},
    {u"STATUSENTREGA", u"CODSTATUS", u"VARCHAR3", u"", true},
    {u"STATUSENTREGA", u"DESCRICAO", u"VARCHAR50", u"", true},
    {u"PARATLM", u"COMISSAOMINIMA", u"NUMERICO", u"0.4", false},
    {u"PARATLM", u"USAFICHACADASTRAL", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"MOSTRAOC", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"DATAMINORC", u"DATA", u"", false},
    {u"PARATLM", u"PDVINCLUIPRODAUTO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"C0NTROLAREGISTROEMUSO", u"VARCHAR1", u"S", false},
    {u"ENTREGASP", u"VALEFRETE", u"NUMERICO", u"", false},
    {u"ENTREGASP", u"EMITIUVF", u"VARCHAR1", u"S", false},
    {u"ENTREGASP", u"CODSTATUS", u"VARCHAR3", u"", false},
    {u"PARACMP", u"IMPRIMEETIQUETA", u"VARCHAR1", u"", false},
    {u"CONDPAG", u"LIBCREDITO", u"VARCHAR1", u"N", false},
    {u"CONDPAG", u"TXADMINISTRACAO", u"VARCHAR1", u"", false},
    {u"PROMOCAO", u"CODPROMOCAO", u"INTEIRO", u"", true},
    {u"PROMOCAO", u"CODPROD", u"CHAR6", u"", true},
    {u"PROMOCAO", u"QUANTIDADE", u"NUMERICO", u"", true},
    {u"BONUS", u"CODPROMOCAO", u"INTEIRO", u"", true},
    {u"BONUS", u"CODPROD", u"CHAR6", u"", true},
    {u"BONUS", u"CODITEM", u"INTEIRO", u"", true},
    {u"BONUS", u"QUANTIDADE", u"NUMERICO", u"", true},
    {u"BONUS", u"OPERADOR", u"VARCHAR1", u"", false},
    {u"BONUS", u"SELECIONADO", u"INTEIRO", u"", false},
    {u"ORCITEMPROMOCAO", u"CODEMPRESA", u"VARCHAR2", u"", false},
    {u"ORCITEMPROMOCAO", u"CODORC", u"VARCHAR8", u"", false},
    {u"ORCITEMPROMOCAO", u"CODPROD", u"VARCHAR6", u"", false},
    {u"ORCITEMPROMOCAO", u"CODPROMOCAO", u"INTEIRO", u"", false},
    {u"ORCITEMPROMOCAO", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"ORCITEMPROMOCAO", u"DESCONTOVLR", u"NUMERICO", u"", false},
    {u"ORCITEMPROMOCAO", u"PRECOUNIT", u"NUMERICO", u"", false},
    {u"ORCITEMPROMOCAO", u"CODVENDEDOR", u"VARCHAR4", u"", false},
    {u"ORCITEMPROMOCAO", u"QTDEREFPROD", u"NUMERICO", u"", false},
    {u"FICHACADASTRAL", u"CODCLIENTE", u"CHAR8", u"", true},
    {u"FICHACADASTRAL", u"CODFICHA", u"INTEIRO", u"", true},
    {u"FICHACADASTRAL", u"NOMECLI", u"VARCHAR60", u"", true},
    {u"FICHACADASTRAL", u"DATANASCIMENTOCLI", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"CGCCPFCLI", u"VARCHAR18", u"", true},
    {u"FICHACADASTRAL", u"RGCLI", u"VARCHAR18", u"", false},
    {u"FICHACADASTRAL", u"DOCUMENTOCLI", u"VARCHAR15", u"", false},
    {u"FICHACADASTRAL", u"ORGAOEMISSORCLI", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"UFCLI", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"ESTADOCIVILCLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"NOMEMAECLI", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"ENDERECORESCLI", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"BAIRRORESCLI", u"VARCHAR30", u"", false},
    {u"FICHACADASTRAL", u"CODCIDADERESCLI", u"VARCHAR5", u"", false},
    {u"FICHACADASTRAL", u"UFRESCLI", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"CEPRESCLI", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"ANORESCLI", u"INTEIRO", u"", false},
    {u"FICHACADASTRAL", u"MESRESCLI", u"INTEIRO", u"", false},
    {u"FICHACADASTRAL", u"TIPORESIDENCIARESCLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TELEFONECLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"TIPOTELCLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CELULARCLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"EMAILCLI", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"NOMEEMP", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"CNPJEMP", u"VARCHAR18", u"", false},
    {u"FICHACADASTRAL", u"ENDERECOEMP", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"BAIRROEMP", u"VARCHAR30", u"", false},
    {u"FICHACADASTRAL", u"CEPEMP", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"CODCIDADEEMP", u"VARCHAR5", u"", false},
    {u"FICHACADASTRAL", u"UFEMP", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"TELEFONEEMP", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"RAMALEMP", u"VARCHAR5", u"", false},
    {u"FICHACADASTRAL", u"DATAADMISSAOCLI", u"VARCHAR6", u"", false},
    {u"FICHACADASTRAL", u"TIPOSERVICOCLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CARGOFUNCAOCLI", u"VARCHAR40", u"", false},
    {u"FICHACADASTRAL", u"RENDACLI", u"NUMERICO", u"", false},
    {u"FICHACADASTRAL", u"OUTRASRENDASCLI", u"NUMERICO", u"", false},
    {u"FICHACADASTRAL", u"NOMECON", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"CPFCON", u"VARCHAR14", u"", false},
    {u"FICHACADASTRAL", u"DATANASCIMENTOCON", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"RGCON", u"VARCHAR18", u"", false},
    {u"FICHACADASTRAL", u"ORGAOEMISSORCON", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"UFCON", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"NOMEEMPCON", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"CNPJEMPCON", u"VARCHAR14", u"", false},
    {u"FICHACADASTRAL", u"TIPOSERVICOCON", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CARGOFUNCAOCON", u"VARCHAR40", u"", false},
    {u"FICHACADASTRAL", u"RENDACON", u"NUMERICO", u"", false},
    {u"FICHACADASTRAL", u"TELEFONECON", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"RAMALCON", u"VARCHAR5", u"", false},
    {u"FICHACADASTRAL", u"NOMEREF1", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"TELEFONEREF1", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NOMEREF2", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"TELEFONEREF2", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NUMBANCOCLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NOMEBANCOCLI", u"VARCHAR40", u"", false},
    {u"FICHACADASTRAL", u"CODAGENCIACLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"DVAGCLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CONTACLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"DVCONTACLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TIPOCONTACLI", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TEMPOCONTACLI", u"VARCHAR6", u"", false},
    {u"FICHACADASTRAL", u"TELAGENCIACLI", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NOMEDEV", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"CPFDEV", u"VARCHAR14", u"", false},
    {u"FICHACADASTRAL", u"DATANASCIMENTODEV", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"TIPODOCUMENTODEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"DOCUMENTODEV", u"VARCHAR18", u"", false},
    {u"FICHACADASTRAL", u"ORGAOEMISSORDEV", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"UFDEV", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"ESTADOCIVILDEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"NOMEMAEDEV", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"ENDERECORESDEV", u"VARCHAR60", u"", false},
    {u"FICHACADASTRAL", u"BAIRRORESDEV", u"VARCHAR30", u"", false},
    {u"FICHACADASTRAL", u"CODCIDADEDEV", u"VARCHAR5", u"", false},
    {u"FICHACADASTRAL", u"CEPRESDEV", u"VARCHAR8", u"", false},
    {u"FICHACADASTRAL", u"UFRESDEV", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"ANORESDEV", u"INTEIRO", u"", false},
    {u"FICHACADASTRAL", u"MESRESDEV", u"INTEIRO", u"", false},
    {u"FICHACADASTRAL", u"TIPORESIDENCIARESDEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TELEFONERESDEV", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"TIPOTELRESDEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CELULARDEV", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NUMBANCODEV", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"NOMEBANCODEV", u"VARCHAR40", u"", false},
    {u"FICHACADASTRAL", u"CODAGENCIADEV", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"DVAGDEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"CONTADEV", u"VARCHAR10", u"", false},
    {u"FICHACADASTRAL", u"DVCONTADEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TIPOCONTADEV", u"VARCHAR1", u"", false},
    {u"FICHACADASTRAL", u"TEMPOCONTADEV", u"VARCHAR6", u"", false},
    {u"FICHACADASTRAL", u"TELAGENCIADEV", u"VARCHAR10", u"", false},
    {u"VARTEMPO", u"CODVARTEMPO", u"INTEIRO", u"", true},
    {u"VARTEMPO", u"TIPO", u"VARCHAR1", u"", true},
    {u"VARTEMPO", u"PERIODOINICIAL", u"INTEIRO", u"", true},
    {u"VARTEMPO", u"PERIODOFINAL", u"INTEIRO", u"", true},
    {u"VARTEMPO", u"PONTOS", u"INTEIRO", u"", false},
    {u"VARTIPO", u"CODVARTIPO", u"INTEIRO", u"", true},
    {u"VARTIPO", u"TIPO", u"VARCHAR1", u"", true},
    {u"VARTIPO", u"OPCAO", u"VARCHAR1", u"", true},
    {u"VARTIPO", u"PONTOS", u"INTEIRO", u"", false},
    {u"TABEQUIVPONTOS", u"CODTABEQUIVPONTOS", u"INTEIRO", u"", true},
    {u"TABEQUIVPONTOS", u"PONTOINICIAL", u"INTEIRO", u"", true},
    {u"TABEQUIVPONTOS", u"PONTOFINAL", u"INTEIRO", u"", true},
    {u"TABEQUIVPONTOS", u"RENDA", u"NUMERICO", u"", false},
    {u"TABEQUIVPONTOS", u"PMP", u"INTEIRO", u"", false},
    {u"CLIENTE", u"CODFICHA", u"INTEIRO", u"", false},
    {u"PARATLM", u"CONTROLEENTREGAFUTURA", u"VARCHAR1", u"N", false},
    {u"PEDIDOI", u"CODTVENDA", u"VARCHAR4", u"", false},
    {u"NFENTRI", u"CODTRIBUT", u"VARCHAR3", u"", false},
    {u"NFENTRI", u"SUBSTRIB", u"VARCHAR1", u"", false},
    {u"PARACAD", u"DADOSESTATISTICOSIPINFENT", u"VARCHAR1", u"S", false},
    {u"LIQLOTEPAGAR", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"LIQLOTEPAGAR", u"ORDEMLIQPAGAR", u"INTEIRO", u"", true},
    {u"LIQLOTEPAGAR", u"NUMORDBAN1", u"VARCHAR12", u"", false},
    {u"LIQLOTEPAGAR", u"NUMORDBAN2", u"VARCHAR12", u"", false},
    {u"LIQLOTEPAGAR", u"NUMORDCXA", u"VARCHAR12", u"", false},
};

const TCampoHistoricoBanco09 g_campos912ARotas[] = {
    {u"MOTORISTAS", u"CODMOTORISTA", u"INTEIRO", u"", true},
    {u"MOTORISTAS", u"NOMEMOTORISTA", u"VARCHAR40", u"", false},
    {u"MOTORISTAS", u"ENDERECOMOTORISTA", u"VARCHAR50", u"", false},
    {u"MOTORISTAS", u"CNH", u"VARCHAR20", u"", false},
    {u"MOTORISTAS", u"CATEGORIA", u"VARCHAR3", u"", false},
    {u"MOTORISTAS", u"VENCIMENTOCNH", u"DATA", u"", false},
    {u"VEICULOS", u"PLACA", u"CHAR7", u"", true},
    {u"VEICULOS", u"CHASSI", u"VARCHAR25", u"", true},
    {u"VEICULOS", u"MARCAMODELO", u"VARCHAR30", u"", false},
    {u"VEICULOS", u"ANOFABRICACAO", u"INTEIRO", u"", false},
    {u"VEICULOS", u"ANOMODELO", u"INTEIRO", u"", false},
    {u"VEICULOS", u"ALIENADO", u"VARCHAR1", u"", false},
    {u"VEICULOS", u"BANCOALIENACAO", u"VARCHAR30", u"", false},
    {u"VEICULOS", u"APOLICESEGURO", u"VARCHAR20", u"", false},
    {u"VEICULOS", u"SEGURADORA", u"VARCHAR30", u"", false},
    {u"VEICULOS", u"DATAVENCSEGURO", u"DATA", u"", false},
    {u"VEICULOS", u"VALORVEICULO", u"NUMERICO", u"", false},
    {u"VEICULOS", u"TAXADEPRECIACAOANO", u"NUMERICO", u"", false},
    {u"VEICULOS", u"MEDIACONSUMO", u"NUMERICO", u"", false},
    {u"VEICULOS", u"COMBUSTIVEL", u"INTEIRO", u"", false},
    {u"VEICULOS", u"CODCIDADE", u"VARCHAR5", u"", false},
    {u"VEICULOS", u"RASTREADO", u"VARCHAR1", u"", false},
    {u"VEICULOS", u"VEICULODETERCEIRO", u"VARCHAR1", u"", false},
    {u"VEICULOS", u"CODMOTORISTARESP", u"INTEIRO", u"", false},
    {u"VEICULOS", u"VENCIMENTODOCTO", u"DATA", u"", false},
    {u"VEICULOS", u"ACESSORIOSEQUIP", u"BLOB50", u"", false},
    {u"VEICULOS", u"ESTADOVEICULO", u"BLOB50", u"", false},
    {u"CONTROLEENTREGAROTA", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"CONTROLEENTREGAROTA", u"CODCONTENTREGA", u"CHAR8", u"", true},
    {u"CONTROLEENTREGAROTA", u"CODROTA", u"VARCHAR5", u"", true},
    {u"CONTROLEENTREGAROTA", u"PLACA", u"VARCHAR7", u"", false},
    {u"CONTROLEENTREGAROTA", u"CODMOTORISTA", u"INTEIRO", u"", false},
    {u"CONTROLEENTREGAROTA", u"AJUDANTE", u"VARCHAR50", u"", false},
    {u"ORCITEM", u"PRECOCUSTO", u"NUMERICO", u"", false},
    {u"PARACXA", u"INTEGRACONTABIL", u"INTEIRO", u"0", false},
    {u"CLASFISC", u"CODIGONCM", u"VARCHAR8", u"", false},
};

const TCampoHistoricoBanco09 g_campos912APromocoes[] = {
    {u"PARATLM", u"BLOQLIBCREDCHDEVOLVIDO", u"VARCHAR1", u"", false},
    {u"PROMOCAO", u"CODEMPRESA", u"VARCHAR2", u"", false},
    {u"PROMOCAO", u"DATAINICIAL", u"DATA", u"", false},
    {u"PROMOCAO", u"DATAFINAL", u"DATA", u"", false},
    {u"BONUS", u"CODEMPRESA", u"VARCHAR2", u"", false},
    {u"ORCCABE", u"USOUANALISECREDITO", u"VARCHAR1", u"", false},
    {u"CDOPERC", u"OUTRASDESPESASTRIBUTADAS", u"VARCHAR1", u"N", false},
};

/// A data statement of a step: SET pCampos WHERE pCondicao (empty: every row) on pTabela.
struct TAtualizacaoHistorica
{
    const char16_t *Tabela;
    const char16_t *Coluna; ///< the column the statement writes; it runs only where it exists
    const char16_t *Campos;
    const char16_t *Condicao;
    /// "TABLE.COLUMN" the statement also reads, when another table's; it runs only where that
    /// exists.
    const char16_t *Le = nullptr;
};

// The parameter values a database of the time had to migrate, in this order: the old price
// setting "C" becomes "S" with the lock below cost before every other row gets "N".
const TAtualizacaoHistorica g_dados907D[] = {
    {u"PARATLM", u"CARENCIADEBITOPDV", u"CARENCIADEBITOPDV = 0", u"CARENCIADEBITOPDV IS NULL"},
    {u"CLIENTE", u"CARENCIADEBITOPDV", u"CARENCIADEBITOPDV = 0", u"CARENCIADEBITOPDV IS NULL"},
    {u"PARATLM", u"PERCMAXDESCORC", u"PERCMAXDESCORC = (SELECT PERCMAXDESC FROM PARAFAT)",
     u"PERCMAXDESCORC IS NULL", u"PARAFAT.PERCMAXDESC"},
    {u"PARATLM", u"ABATETROCANFENTREGA", u"ABATETROCANFENTREGA = 'N'",
     u"ABATETROCANFENTREGA IS NULL"},
    {u"PARATLM", u"BLOQUEIAALTNFENTFORADATA", u"BLOQUEIAALTNFENTFORADATA = 'N'",
     u"BLOQUEIAALTNFENTFORADATA IS NULL"},
    {u"PARATLM", u"DTMVGERALDTPEDIDO", u"DTMVGERALDTPEDIDO = 'N'", u"DTMVGERALDTPEDIDO IS NULL"},
    {u"PARAPAG", u"PREDATADOLANCAMOVIBAN", u"PREDATADOLANCAMOVIBAN = 'N'",
     u"PREDATADOLANCAMOVIBAN IS NULL"},
    {u"PARAREC", u"LIQMANTERULTDATA", u"LIQMANTERULTDATA = 'N'", u"LIQMANTERULTDATA IS NULL"},
    {u"PARAREC", u"CREDNAOGERACAIXA", u"CREDNAOGERACAIXA = 'N'", u"CREDNAOGERACAIXA IS NULL"},
    {u"PARATLM", u"DEVOLSEMPRECREDITO", u"DEVOLSEMPRECREDITO = 'N'", u"DEVOLSEMPRECREDITO IS NULL"},
    {u"NFENTRCMAT", u"ENCFORANF", u"ENCFORANF = 0", u"ENCFORANF IS NULL"},
    {u"PARAFAT", u"NOMESEGUNDAMOEDA", u"NOMESEGUNDAMOEDA = 'Dolar'", u""},
    {u"PARAFAT", u"DECIMAISPRECODIGNF",
     u"DECIMAISPRECODIGNF = (SELECT DISTINCT DECIMAIS FROM TABULANF WHERE TABELA = 'NFSAIDC' AND "
     u"CAMPO = 'TOTALNF')",
     u"", u"TABULANF.DECIMAIS"},
    {u"PARACAD", u"TRAVAABAIXOPRECOCUSTO", u"TRAVAABAIXOPRECOCUSTO = 'S'",
     u"TRAVAABAIXOPRECOCUSTO IS NULL AND ALTPRECOORC = 'C'"},
    {u"PARACAD", u"ALTPRECOORC", u"ALTPRECOORC = 'S'", u"ALTPRECOORC = 'C'"},
    {u"PARACAD", u"TRAVAABAIXOPRECOCUSTO", u"TRAVAABAIXOPRECOCUSTO = 'N'",
     u"TRAVAABAIXOPRECOCUSTO IS NULL"},
    {u"PARACAD", u"CHECATOTAISFINALPDV", u"CHECATOTAISFINALPDV = 'N'",
     u"CHECATOTAISFINALPDV IS NULL"},
    {u"PARAFAT", u"REPETIRREFFABRIC", u"REPETIRREFFABRIC = 'S'", u""},
    {u"PARABAN", u"GERACXABANCOPRETERC", u"GERACXABANCOPRETERC = 'O'", u""},
    {u"PARAREC", u"PREDATGERARCAIXADINHEIRO", u"PREDATGERARCAIXADINHEIRO = 'N'", u""},
    {u"PARATLM", u"TROCOTROCAGERACREDITO", u"TROCOTROCAGERACREDITO = 'S'",
     u"TROCOTROCAGERACREDITO IS NULL"},
    {u"PARALIV", u"TRUNCAVALORECF", u"TRUNCAVALORECF = 'N'", u"TRUNCAVALORECF IS NULL"},
    {u"PARATLM", u"ORDEMVCTOHISTORICOCLI", u"ORDEMVCTOHISTORICOCLI = 'E'",
     u"ORDEMVCTOHISTORICOCLI IS NULL"},
};

// The tax columns of goods-receipt items come from the product where the item has none.
const TAtualizacaoHistorica g_dados912A[] = {
    {u"MOVIREC", u"CODEMPRESAMOV", u"CODEMPRESAMOV = CODEMPRESA",
     u"CODEMPRESAMOV IS NULL OR CODEMPRESAMOV = ''"},
    {u"NFENTRI", u"SUBSTRIB",
     u"SUBSTRIB = (SELECT P.SUBSTRIB FROM PRODUTO P WHERE P.CODPROD = NFENTRI.CODPROD)",
     u"SUBSTRIB IS NULL"},
    {u"NFENTRI", u"CODTRIBUT",
     u"CODTRIBUT = (SELECT P.CODTRIBUT00 FROM PRODUTO P WHERE P.CODPROD = NFENTRI.CODPROD)",
     u"CODTRIBUT IS NULL"},
};

void atualizaDados(TAtualizaBaseDados &a, std::span<const TAtualizacaoHistorica> pDados)
{
    for (const TAtualizacaoHistorica &dado : pDados) {
        const QString tabela = QString::fromUtf16(dado.Tabela);
        // A parameter table of a module the database does not have has nothing to migrate.
        const QStringList lida = QString::fromUtf16(dado.Le ? dado.Le : u"").split(u'.');
        if (a.VerificaExistencia(QString::fromUtf16(dado.Coluna), tabela, 2)
            && (lida.size() < 2 || a.VerificaExistencia(lida[1], lida[0], 2)))
            a.fbAtualizaDados(u"A"_s, tabela, QString::fromUtf16(dado.Campos),
                              QString::fromUtf16(dado.Condicao));
    }
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript907d(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        // Four blocks: a failing one is reported and the next still runs; the key waits until
        // all of them have succeeded.
        std::exception_ptr falha;
        const auto bloco = [&falha](const std::function<void()> &pBloco) {
            try {
                pBloco();
            } catch (const std::exception &) {
                if (!falha)
                    falha = std::current_exception();
            }
        };
        bloco([this] {
            adicionaCamposHistoricos(g_campos907D, QStringList{u"CONTROLEENTREGACABEC"_s,
                                                               u"BORDREC"_s, u"FOTOCLIENTE"_s});
        });
        bloco([this] {
            indiceHistorico(u"BORDREC_IDX1"_s, u"BORDREC"_s,
                            u"CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO"_s);
        });
        bloco([this] {
            PGaranteChavePrimaria(u"CONTROLEENTREGACABEC"_s, u"PK_CONTROLEENTREGACABEC"_s,
                                  u"CODEMPRESA,CODCONTENTREGA"_s);
            PGaranteChavePrimaria(u"BORDREC"_s, u"PK_BORDREC1"_s,
                                  u"CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO,CODEMPRESABORD,"
                                  u"NUMBORD,DATAMOV"_s);
            PGaranteChavePrimaria(u"FOTOCLIENTE"_s, u"PK_FOTOCLIENTE"_s, u"CODCLIENTE,SEQUENCIA"_s);
        });
        atualizaDados(*this, std::span(g_dados907D).first(10));
        // Each delivery control gets its header once.
        if (VerificaExistencia(u"CODCONTENTREGA"_s, u"CONTROLEENTREGA"_s, 2))
            ExecutaSQL(u"INSERT INTO CONTROLEENTREGACABEC (CODEMPRESA, CODCONTENTREGA) SELECT "
                       u"DISTINCT C.CODEMPRESA, C.CODCONTENTREGA FROM CONTROLEENTREGA C WHERE NOT "
                       u"EXISTS (SELECT 1 FROM CONTROLEENTREGACABEC H WHERE H.CODEMPRESA = "
                       u"C.CODEMPRESA AND H.CODCONTENTREGA = C.CODCONTENTREGA)"_s,
                       u"Script 9.07d"_s, false);
        atualizaDados(*this, std::span(g_dados907D).subspan(10, 7));
        // The supplier's e-mail widened through the engine: the catalogue is not written by hand.
        if (VerificaExistencia(QString(), u"FORNECE"_s, 1))
            fbGaranteCampo(u"FORNECE"_s, u"EMAIL"_s, u"VARCHAR100"_s, TNulidade::Manter);
        atualizaDados(*this, std::span(g_dados907D).subspan(17));
        if (falha)
            std::rethrow_exception(falha);
    });
}

void TAtualizaBaseDados::pAtualizaScript910a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_campos910A, QStringList{u"TABULASERVICO"_s});
        PGaranteChavePrimaria(u"TABULASERVICO"_s, u"PK_TABULASERVICO"_s, u"CODIGO"_s);
        // No foreign key from the financing companies to the customers: the blank code the
        // step itself writes into them names no customer, and the key would stop the step on
        // every database holding one.
        indiceHistorico(u"TABULASERVICO2"_s, u"TABULASERVICO"_s, u"NOME"_s);
        indiceHistorico(u"TABULASERVICO3"_s, u"TABULASERVICO"_s, u"POSICAO"_s);
        indiceHistorico(u"MOVIREC2"_s, u"MOVIREC"_s, u"CODEMPRESA,ORDEMLIQRECEBER"_s);
        atualizaDados(*this, std::span(g_dados912A).first(1));
    });
}

void TAtualizaBaseDados::pAtualizaScript912a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 9.12a"_s, TFormaErro::Mensagem, [this] {
        fbAtualizaEstruturaDominio(u"VARCHAR14"_s, u"VARCHAR(14)"_s, QString());
        fbAtualizaEstruturaDominio(u"INTEIRO"_s, u"INTEGER"_s, QString());
        const QStringList tabelasNovas{
            u"PERIODOSTATUS"_s, u"DESCPRAZOS"_s,         u"STATUSENTREGA"_s,  u"PROMOCAO"_s,
            u"BONUS"_s,         u"ORCITEMPROMOCAO"_s,    u"FICHACADASTRAL"_s, u"VARTEMPO"_s,
            u"VARTIPO"_s,       u"TABEQUIVPONTOS"_s,     u"LIQLOTEPAGAR"_s,   u"MOTORISTAS"_s,
            u"VEICULOS"_s,      u"CONTROLEENTREGAROTA"_s};
        adicionaCamposHistoricos(g_campos912A, tabelasNovas);
        PGaranteChavePrimaria(u"LIQLOTEPAGAR"_s, u"PK_LIQLOTEPAGAR"_s,
                              u"CODEMPRESA,ORDEMLIQPAGAR"_s);
        adicionaCamposHistoricos(g_campos912ARotas, tabelasNovas);
        atualizaDados(*this, g_dados912A);
        indiceHistorico(u"MOVIREC_IDX1"_s, u"MOVIREC"_s, u"CODEMPRESA,ORDEMLIQRECEBER"_s);
        adicionaCamposHistoricos(g_campos912APromocoes, tabelasNovas);
        fbAtualizaTrigger(u"NFENTRI"_s, u"NFENTRI_CST"_s, 0,
                          u"BEGIN\r"
                          u"  IF (NEW.SUBSTRIB IS NULL) THEN\r"
                          u"    NEW.SUBSTRIB = (SELECT SUBSTRIB FROM PRODUTO\r"
                          u"                     WHERE CODPROD = NEW.CODPROD);\r"
                          u"  IF (NEW.CODTRIBUT IS NULL) THEN\r"
                          u"    NEW.CODTRIBUT = (SELECT CODTRIBUT00 FROM PRODUTO\r"
                          u"                      WHERE CODPROD = NEW.CODPROD);\r"
                          u"END"_s);
    });
}

void TAtualizaBaseDados::indiceHistorico(const QString &pIndice, const QString &pTabela,
                                         const QString &pCampos)
{
    // An index already there under the name is the database's own and stays as it is; one
    // on columns a module's table does not have is left out.
    if (VerificaExistencia(pIndice, QString(), 3))
        return;
    for (const QString &campo : pCampos.split(u','))
        if (!VerificaExistencia(campo.trimmed(), pTabela, 2))
            return;
    fbAtualizaEstruturaIndex(pIndice, pTabela, pCampos);
}
