// Historic steps of series A: general steps 10.11 and 11.01a (point-of-sale operators, service
// deliveries, registration forms, collection expenses, ABC curve, integrated settlements).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoBanco1011 = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoBanco1011 g_camposBanco1011[] = {
    {u"PARACMP", u"ITENSOCPRODUTOGRID", u"VARCHAR1", u"N", false},
    {u"OPERADOR", u"CODOPERADOR", u"INTEIRO", u"0", true},
    {u"OPERADOR", u"USUARIO", u"VARCHAR10", u"", true},
    {u"OPERADOR", u"NOME", u"VARCHAR50", u"", true},
    {u"OPERADOR", u"ATIVO", u"VARCHAR1", u"S", true},
    {u"VENDEND", u"EMAIL", u"VARCHAR60", u"", false},
    {u"PARATLM", u"MOSTRAGRADEPESQPROD", u"VARCHAR1", u"S", false},
    {u"NFSAIDI", u"NUMFORMULARIO", u"INTEIRO", u"", false},
    {u"PARATLM", u"NUMFORMULARIO", u"INTEIRO", u"", false},
    {u"PARATLM", u"CONTVIASTRANSFESTOQUE", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"DIASCONFIRMATRANSF", u"INTEIRO", u"0", false},
    {u"PARATLM", u"DIASRECEBETRANSF", u"INTEIRO", u"0", false},
    {u"PARATLM", u"CALCSUBSTCUSTO", u"VARCHAR1", u"N", false},
    {u"TRANSFESTOQUE", u"VIAGERACAO", u"INTEIRO", u"0", false},
    {u"TRANSFESTOQUE", u"VIACONFIRMACAO", u"INTEIRO", u"0", false},
    {u"TRANSFESTOQUE", u"VIARECEBIMENTO", u"INTEIRO", u"0", false},
    {u"TRANSFESTOQUE", u"DATACONFIRMACAO", u"DATA", u"", false},
    {u"CONTROLEENTREGASERV", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"CONTROLEENTREGASERV", u"CODENTREGA", u"CHAR8", u"", true},
    {u"CONTROLEENTREGASERV", u"SEQUENCIA", u"INTEIRO", u"", false},
    {u"CONTROLEENTREGASERV", u"CODMOTORISTA", u"INTEIRO", u"0", false},
    {u"CONTROLEENTREGASERV", u"DATAENTREGA", u"DATA", u"", false},
    {u"CONTROLEENTREGASERV", u"DATARETORNO", u"DATA", u"", false},
    {u"CONTROLEENTREGASERV", u"HORAENTREGA", u"VARCHAR5", u"", false},
    {u"CONTROLEENTREGASERV", u"HORARETORNO", u"VARCHAR5", u"", false},
    {u"CONTROLEENTREGASERV", u"DESCRICAOSERV", u"VARCHAR250", u"", false},
    {u"CONTROLEENTREGA", u"CODMOTORISTA", u"INTEIRO", u"0", false},
    {u"CONTROLEENTREGA", u"DATAENTREGA", u"DATA", u"", false},
    {u"CONTROLEENTREGA", u"DATARETORNO", u"DATA", u"", false},
    {u"CONTROLEENTREGA", u"HORAENTREGA", u"VARCHAR5", u"", false},
    {u"CONTROLEENTREGA", u"HORARETORNO", u"VARCHAR5", u"", false},
    {u"PRETERC", u"TIPOSERVICOCDL", u"VARCHAR2", u"", false},
    {u"PRETERC", u"PROTOCOLOCDL", u"VARCHAR12", u"", false},
    {u"NFENTRC", u"VIAFRETE", u"INTEIRO", u"0", false},
    {u"TABULANFEMP", u"ASTERISCOSSENAOULTPAGINA", u"VARCHAR1", u"N", false},
    {u"TABULANFD", u"ASTERISCOSSENAOULTPAGINA", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"GRUPOETQPRODPDV", u"VARCHAR100", u"", false},
    {u"PARATLM", u"USARGENERATORNUMNF", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"PRODSPISCOFINSDADOSADICNF", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"INFORMAROPCXAENTREC", u"VARCHAR1", u"", false},
    {u"PARACXA", u"TPDOCTOFORARELFECHACXA", u"VARCHAR100", u"", false},
    {u"PARACXA", u"CONTADIFERENCACX", u"VARCHAR7", u"", false},
    {u"PRODUTO", u"CODGENEROITEM", u"VARCHAR2", u"", false},
    {u"FICHACADASTRAL", u"DTEXPDOCCLI", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"DTEXPRGCON", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"DTEXPDOCDEV", u"DATA", u"", false},
    {u"PARACXA", u"CONTACXCREDITO", u"VARCHAR7", u"", false},
    {u"PARACAD", u"SENHAPARATROCA", u"VARCHAR8", u"", false},
    {u"PARATLM", u"PEDEVENDEDORABERTURAORC", u"VARCHAR1", u"S", false},
    {u"PEDIDOC", u"TIPOENCERRAMENTO", u"INTEIRO", u"0", false},
    {u"CADUSUA", u"AUTORIZALIMCLI", u"VARCHAR1", u"S", false},
    {u"TABPDV", u"TABELA", u"VARCHAR20", u"", false},
    {u"TABPDV", u"TABELACHAVE", u"VARCHAR20", u"", false},
    {u"PARACXA", u"VISUALIZAIMPCXAREC", u"VARCHAR1", u"S", false},
    {u"PARACALL", u"TIPOATENCONTATO", u"VARCHAR3", u"", false},
    {u"PARACALL", u"USADISCAGEMCONTATO", u"VARCHAR1", u"", false},
    {u"FILIAIS", u"OBSERVACAONF", u"BLOB50", u"", false},
    {u"FILIAIS", u"DADOSADICNF", u"BLOB50", u"", false},
    {u"PARAFAT", u"OBSERVACAONF", u"BLOB50", u"", false},
    {u"PARAFAT", u"DADOSADICNF", u"BLOB50", u"", false},
    {u"PARATLM", u"ICMSFRETEESTADO", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"UMADUPLICATAPORNF", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"USAIMPRESSAONFNOVA", u"VARCHAR1", u"N", false},
    {u"PARARENTABILIDADE", u"CUSTOOPERACIONAL", u"NUMERICO", u"0", false},
    {u"PARARENTABILIDADE", u"CUSTOSVENDA", u"NUMERICO", u"0", false},
    {u"PARARENTABILIDADE", u"CUSTOSFINANCEIROS", u"NUMERICO", u"0", false},
    {u"PARARENTABILIDADE", u"ATIVARENTABILIDADE", u"VARCHAR1", u"", false},
    {u"CONDPAG", u"TAXARENTABILIDADE", u"NUMERICO", u"0", false},
    {u"CONDPAG", u"TXEMISSAOBOLETO", u"NUMERICO", u"0", false},
    {u"COMPRADOR", u"EMAIL", u"VARCHAR100", u"", false},
    {u"RELACIONAREFANT", u"REFERENCIAATUAL", u"CHAR20", u"", true},
    {u"RELACIONAREFANT", u"REFERENCIAANTIGA", u"CHAR20", u"", true},
    {u"RELACIONAREFANT", u"TIPOREFERENCIA", u"VARCHAR1", u"", false},
    {u"FILIAIS", u"FILIALATIVA", u"VARCHAR1", u"S", false},
    {u"ORCCONVENIO", u"SEQUENCIA", u"INTEIRO", u"", false},
    {u"NFEPEDI", u"CODEMPRESAPEDIDO", u"VARCHAR2", u"", false},
    {u"PEDIDOSAGRUPADOS", u"CODEMPRESAPEDIDO", u"VARCHAR2", u"", false},
    {u"PARAFAT", u"IMPRIMECREDITOFAT", u"VARCHAR1", u"N", false},
    {u"CREDITOS", u"USUARIOINC", u"VARCHAR10", u"", false},
    {u"CREDITOS", u"DATAHORAINC", u"DATA", u"", false},
    {u"CONFIGETIQUETA", u"MODELO", u"INTEIRO", u"0", false},
    {u"PARATLM", u"ESTOQUEEMTRANSITO", u"VARCHAR1", u"N", false},
};

const TCampoHistoricoBanco1011 g_camposBanco1101A[] = {
    {u"CURVAABCGRADE", u"CODPROD", u"CHAR6", u"", true},
    {u"CURVAABCGRADE", u"CODGRADE", u"GRADE", u"", true},
    {u"CURVAABCGRADE", u"DESCRICAO", u"VARCHAR50", u"", false},
    {u"CURVAABCGRADE", u"UNIDADESAIDA", u"VARCHAR6", u"", false},
    {u"CURVAABCGRADE", u"QUANTIDADE", u"NUMERICO", u"", false},
    {u"CURVAABCGRADE", u"TOTCUSTO", u"NUMERICO", u"", false},
    {u"CURVAABCGRADE", u"TOTVENDA", u"NUMERICO", u"", false},
    {u"CURVAABCGRADE", u"TOTLUCRO", u"NUMERICO", u"", false},
    {u"CURVAABCGRADE", u"TOTPESO", u"NUMERICO", u"", false},
    {u"CURVAABCGRADE", u"DESCGRADE", u"VARCHAR40", u"", false},
    {u"PRETERC", u"NUMAUTORIZACAO", u"VARCHAR12", u"", false},
    {u"PARARENTABILIDADE", u"PERCRENTDESEJADO", u"NUMERICO", u"0", false},
    {u"PRODUTO", u"CUSTOOPERC", u"NUMERICO", u"0", false},
    {u"PARATLM", u"GERARECDTENTREGA", u"VARCHAR1", u"N", false},
    {u"ENCERRA", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"VENDPDV", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"PRODUTO", u"PERC_IVA", u"NUMERICO", u"", false},
    {u"DESPESASDECOBRANCA", u"ID", u"INTEIRO", u"0", true},
    {u"PARACXA", u"TPDOCTODESPDIVERSAS", u"VARCHAR2", u"", false},
    {u"PARAFAT", u"ACEITACUSTOZERO", u"VARCHAR1", u"S", false},
    {u"LIQINTEGRADA", u"CODLIQINTEGRADA", u"INTEIRO", u"", true},
    {u"LIQINTEGRADA", u"TIPOINTEG", u"VARCHAR1", u"", true},
    {u"LIQINTEGRADA", u"NUMORD", u"VARCHAR12", u"", true},
    {u"LIQINTEGRADA", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"LIQINTEGRADA", u"CODCLIENTE", u"VARCHAR8", u"", true},
    {u"LIQINTEGRADA", u"DATAPAGAMENTO", u"DATA", u"", true},
    {u"LIQINTEGRADA", u"VALORPAGO", u"NUMERICO", u"", true},
    {u"MOVIREC", u"CODLIQINTEGRADA", u"INTEIRO", u"", false},
    {u"PARATLM", u"CONTRCONFRECTRANSF", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"OBRIGARTVORC", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"IMPVENCTONFSEMCR", u"VARCHAR1", u"S", false},
    {u"PARAREC", u"SOMATARIFA", u"VARCHAR1", u"N", false},
    {u"PRELIQCAB", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"PRELIQCAB", u"CODAGEN", u"VARCHAR5", u"", false},
    {u"PRELIQCAB", u"CONTA", u"VARCHAR15", u"", false},
    {u"PRELIQCAB", u"VLRBANCOS", u"NUMERICO", u"", false},
    {u"FORNECCONTATOS", u"CODFORNEC", u"CHAR6", u"", true},
    {u"FORNECCONTATOS", u"CONTATO", u"VARCHAR40", u"", true},
    {u"FORNECCONTATOS", u"DEPARTAMENTO", u"VARCHAR30", u"", false},
    {u"FORNECCONTATOS", u"TELEFONE", u"VARCHAR20", u"", false},
    {u"FORNECCONTATOS", u"EMAIL", u"VARCHAR30", u"", false},
    {u"FORNECCONTATOS", u"FAX", u"VARCHAR20", u"", false},
    {u"PARAREC", u"MENSAGEMFIXABOLETA", u"VARCHAR100", u"", false},
    {u"PARAFAT", u"TIPOMENSAGEMBOLETA", u"INTEIRO", u"2", false},
    {u"MATERIAIS", u"CODMATCONTROLAEST", u"VARCHAR6", u"", false},
    {u"MATERIAIS", u"FRETEKG", u"NUMERICO", u"", false},
    {u"MATERIAIS", u"EMBALAGEM", u"VARCHAR50", u"", false},
    {u"MATERIAIS", u"PRECODOLAR", u"NUMERICO", u"", false},
    {u"TABINTE", u"TABELA", u"VARCHAR100", u"", false},
    {u"PARAPAG", u"LIQLOTEUMDOCTOBANCO", u"INTEIRO", u"0", false},
    {u"LIQINTEGRADA", u"CODFORMA", u"VARCHAR2", u"", false},
    {u"PARAPDV", u"TXJUROSCH", u"NUMERICO", u"0", false},
    {u"PARAPDV", u"AVISALIMCREDF10", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"PERMITEIMPF12", u"VARCHAR1", u"S", false},
    {u"PARAPDV", u"DIASSEGURANCABLOQCHEQUE", u"INTEIRO", u"0", false},
    {u"PARAPDV", u"BLOQUEIAPRODUTOSAVULSOS", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"BLOQUEIAITENSSEMCUSTO", u"VARCHAR1", u"N", false},
    {u"PARAREC", u"OBSFATURADOCTOS", u"VARCHAR1", u"N", false},
    {u"PARATLM", u"IMPORTAORCAMENTOFAT", u"VARCHAR1", u"N", false},
    {u"CLIENTE", u"INSCMUNICIPAL", u"VARCHAR15", u"", false},
    {u"FORNECE", u"INSCMUNICIPAL", u"VARCHAR15", u"", false},
    {u"TRANSPT", u"INSCMUNICIPAL", u"VARCHAR15", u"", false},
    {u"CIDADES", u"CODMUNICIPIO", u"VARCHAR7", u"", false},
    {u"FICHACADASTRAL", u"NOMEPAICLI", u"VARCHAR60", u"", false},
    {u"CADUSUA", u"PERCMAXDESCLIQ", u"NUMERICO", u"0", false},
    {u"PARACXA", u"BAIXAESTCM", u"VARCHAR1", u"S", false},
    {u"PARATLM", u"FINALIZAORCNF", u"VARCHAR1", u"S", false},
    {u"PARATLM", u"ALTERAPRAZONFVARPED", u"VARCHAR1", u"S", false},
    {u"DOCURECFATURA", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"DOCURECFATURA", u"CODCART", u"VARCHAR3", u"", false},
    {u"PRODUTO", u"VALORIPI", u"NUMERICO", u"0", false},
    {u"CDOPERC", u"SOMENTEIMPORTACAO", u"VARCHAR1", u"N", false},
    {u"PARACXA", u"IMPTELEVENDAS", u"VARCHAR1", u"S", false},
    {u"PARAFAT", u"GERALANTROCO", u"VARCHAR1", u"N", false},
    {u"PARAFAT", u"CONTACXTROCO", u"VARCHAR7", u"", false},
    {u"PRETERC", u"DT_ESTORNO", u"DATA", u"", false},
    {u"FICHACADASTRAL", u"OBSERVACAO", u"BLOB50", u"", false},
    {u"FICHACADASTRAL", u"REFCOMERCIAL1", u"VARCHAR80", u"", false},
    {u"FICHACADASTRAL", u"REFCOMERCIAL2", u"VARCHAR80", u"", false},
    {u"FICHACADASTRAL", u"REFCOMERCIAL3", u"VARCHAR80", u"", false},
    {u"PARATLM", u"NUMERARORCAUTO", u"VARCHAR1", u"", false},
    {u"PARATLM", u"IMPORTAPDVNF", u"INTEIRO", u"0", false},
    {u"PARATLM", u"VALIDARESTOQUEFATLOTE", u"VARCHAR1", u"N", false},
    {u"PARAPDV", u"MOSTRAULTIMOPRECO", u"VARCHAR1", u"N", false},
    {u"FILIAIS", u"NIRE", u"VARCHAR50", u"", false},
    {u"FILIAIS", u"SOCIOPRINCIPAL", u"VARCHAR60", u"", false},
    {u"FILIAIS", u"CPFPRINCIPAL", u"VARCHAR18", u"", false},
    {u"FILIAIS", u"NOMECONTADORPRINCIPAL", u"VARCHAR50", u"", false},
    {u"FILIAIS", u"CRCPRINCIPAL", u"VARCHAR10", u"", false},
    {u"PARACMP", u"CAMINHOOCRAVE", u"VARCHAR100", u"", false},
    {u"VENDEND", u"CODEMPRESA", u"VARCHAR2", u"", false},
    {u"PARAPDV", u"TOTAISPDVCONTSER", u"VARCHAR1", u"N", false},
};

} // namespace

void TAtualizaBaseDados::pAtualizaScript1011(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 10.11"_s, TFormaErro::Mensagem, [this] {
        adicionaCamposHistoricos(g_camposBanco1011,
                                 QStringList{u"OPERADOR"_s, u"CONTROLEENTREGASERV"_s,
                                             u"FICHACADASTRAL"_s});
        fbAtualizaGenerator(u"G_NUMNF"_s);
        fbAtualizaGenerator(u"G_CHEGADA"_s);
        PGaranteChavePrimaria(u"OPERADOR"_s, u"PK_OPERADOR"_s, u"CODOPERADOR"_s);
        PGaranteChavePrimaria(u"CONTROLEENTREGASERV"_s, u"PK_CONTROLEENTREGASERV"_s,
                               u"CODEMPRESA,CODENTREGA"_s);
        PGaranteChavePrimaria(u"FICHACADASTRAL"_s, u"PK_FICHACADASTRAL"_s,
                               u"CODCLIENTE,CODFICHA"_s);
        // An index already there under the name is the database's own and stays as it is.
        if (!VerificaExistencia(u"OPERADOR_IDX1"_s, QString(), 3))
            fbAtualizaEstruturaIndex(u"OPERADOR_IDX1"_s, u"OPERADOR"_s, u"USUARIO"_s, true);
        indiceHistorico(u"FICHACADASTRAL_IDX1"_s, u"FICHACADASTRAL"_s, u"NOMECLI"_s);
        // No foreign key from the operators to the users: the dictionary keeps none, and one on
        // CADUSUA would stop the structure check from rebuilding that table's key.
        // The exchange password starts as the release password, in the same stored form.
        copiaOndeNulo(u"PARACAD"_s, u"SENHAPARATROCA"_s, u"SENHALIB"_s);
        copiaOndeNulo(u"NFEPEDI"_s, u"CODEMPRESAPEDIDO"_s, u"CODEMPRESA"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScript1101a(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        AtualizaGeneratorNossoNumero();
        // No external function strlen: the engine's CHAR_LENGTH does its work.
        AtualizaProcedureReprocessaMvGeralMat();
        fbAtualizaEstruturaDominio(u"VARCHAR80"_s, u"VARCHAR(80)"_s, QString());
        adicionaCamposHistoricos(g_camposBanco1101A,
                                 QStringList{u"CURVAABCGRADE"_s, u"LIQINTEGRADA"_s});
        InsereParaPdv();
        numeraDespesasDeCobranca();
        PGaranteChavePrimaria(u"CURVAABCGRADE"_s, u"PK_CURVAABCGRADE"_s, u"CODPROD,CODGRADE"_s);
        PGaranteChavePrimaria(u"LIQINTEGRADA"_s, u"PK_LIQINTEGRADA"_s,
                               u"CODLIQINTEGRADA,TIPOINTEG,NUMORD"_s);
        if (VerificaExistencia(QString(), u"RELATORP"_s, 1)) {
            for (const QString &campo : {u"SISTEMA"_s, u"OPCAOMENU"_s, u"CONFIGLOCAL"_s})
                fbAtualizaDados(u"A"_s, u"RELATORP"_s, campo + u" = ' '"_s,
                                campo + u" IS NULL"_s);
            PGaranteChavePrimaria(u"RELATORP"_s, u"PK_RELATORP"_s,
                                   u"SISTEMA,OPCAOMENU,CONFIGLOCAL"_s);
        }
        PGaranteChavePrimaria(u"FORNECCONTATOS"_s, u"PK_FORNECCONTATO"_s, u"CODFORNEC,CONTATO"_s);
        // No foreign key to the suppliers either, for the same reason.
        indiceHistorico(u"CONTROLEENTREGA_IDX1"_s, u"CONTROLEENTREGA"_s,
                        u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO"_s);
        fbAtualizaGenerator(u"G_CODLIQINTEGRADA"_s);
        fbAtualizaDados(u"A"_s, u"CDOPERC"_s, u"OPCAOVINCULO = '1'"_s, u"OPCAOVINCULO IS NULL"_s);
        if (VerificaExistencia(QString(), u"RELATORP"_s, 1))
            for (int i = 1; i <= 5; ++i)
                fbAtualizaDados(u"A"_s, u"RELATORP"_s, u"OPCAOMENU = :NOVA"_s,
                                TCondicao(u"OPCAOMENU = :ANTIGA"_s)
                                    .Valor(u"NOVA"_s, u"FLO%1"_s.arg(i))
                                    .Valor(u"ANTIGA"_s, u"FLogistica%1"_s.arg(i)));
    });
}

void TAtualizaBaseDados::AtualizaGeneratorNossoNumero()
{
    // A number that is not an integer leaves the generator as it is; the step goes on.
    tentaEmTransacaoPropria([this] {
        qint64 maior = 0;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"Select Max(NossoNumero) As NossoNumero From ParamRem "_s);
            qry.Open();
            const QString texto = qry.Fields(0).AsString().trimmed();
            bool ok = true;
            if (!texto.isEmpty())
                maior = texto.toLongLong(&ok);
            if (!ok)
                throw EBase(u"Nosso número inválido: "_s + texto);
        }
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"Select NossoNum From ParaRec "_s);
            qry.Open();
            if (!qry.Eof() && !qry.Fields(0).IsNull())
                maior = std::max(maior, qry.Fields(0).AsString().trimmed().toLongLong());
        }
        TQueryBdeDbExpress atual(vConexao);
        atual.SQL(u"Select Gen_Id(G_NossoNumero,0) As NossoNumero From RDB$DataBase"_s);
        atual.Open();
        if (atual.Fields(0).AsLargeInt() < maior) {
            TQueryBdeDbExpress ajuste(vConexao);
            ajuste.SQL(u"SET GENERATOR G_NOSSONUMERO TO "_s + QString::number(maior));
            ajuste.ExecSql();
        }
    });
}

void TAtualizaBaseDados::InsereParaPdv()
{
    if (!VerificaExistencia(QString(), u"PARAPDV"_s, 1))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select Count(*) As Total from ParaPdv"_s);
    qry.Open();
    if (qry.Fields(0).AsInteger() == 0)
        ExecutaSQL(u"Insert Into ParaPdv (TxJurosCh) Values (0)"_s, u"InsereParaPdv"_s, false);
}

void TAtualizaBaseDados::numeraDespesasDeCobranca()
{
    fbAtualizaGenerator(u"G_DESPESASDECOBRANCA"_s);
    // The collection expenses come with a later module on new databases.
    if (!VerificaExistencia(u"ID"_s, u"DESPESASDECOBRANCA"_s, 2))
        return;
    fbAtualizaDados(u"A"_s, u"DESPESASDECOBRANCA"_s, u"ID = GEN_ID(G_DESPESASDECOBRANCA, 1)"_s,
                    u"ID = 0"_s);
    InstalaObjeto(u"DESPESASDECOBRANCA_BI0"_s, u"Script 11.01a"_s);
    PGaranteChavePrimaria(u"DESPESASDECOBRANCA"_s, u"PK_DESPESASDECOBRANCA"_s, u"ID"_s);
}

void TAtualizaBaseDados::copiaOndeNulo(const QString &pTabela, const QString &pCampo,
                                       const QString &pOrigem)
{
    if (VerificaExistencia(pCampo, pTabela, 2) && VerificaExistencia(pOrigem, pTabela, 2))
        fbAtualizaDados(u"A"_s, pTabela, pCampo + u" = "_s + pOrigem, pCampo + u" IS NULL"_s);
}

void TAtualizaBaseDados::AtualizaProcedureReprocessaMvGeralMat()
{
    // The materials step, earlier in the list, writes the later form of the procedure: a
    // database that has one keeps it.
    if (VerificaExistencia(u"PREPROCESSA_MVGERALMAT"_s, QString(), 5))
        return;
    // This form keeps the running average of an entry that meets no stock, where the later one
    // takes the entry's cost.
    QString texto = TProceduresBanco::Texto(u"PREPROCESSA_MVGERALMAT"_s);
    static const QRegularExpression custo(
        u"(ELSE IF \\(VESTOQUE <= 0 OR VQUANTIDADE <= 0\\) THEN\\s+VMEDIOMOV = )VPRECOCUSTO;"_s);
    Q_ASSERT(custo.match(texto).hasMatch());
    texto.replace(custo, u"\\1VMEDIO;"_s);
    // Without the materials tables it cannot be written; the step goes on.
    tentaEmTransacaoPropria([&] { executaNaTransacao(texto); });
}
