// Historic steps of the materials module: its registers, batches and formulas, the material
// register, balances and movements, and the stock procedures that keep them. Also the tables of
// the second-generation sales module (order complements, service reports, serial tracking,
// reservations, suspended orders), the triggers that roll item status up to the order, keep its
// totals and the reserved stock, and the small sales II steps of its release 3.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/uMessageUtil.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"

#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
/// One table as a step lays it down: columns "NAME DOMAIN [NN] [=default]" separated by commas
/// ("NAME{01-12}" stands for twelve numbered columns), and its primary key when it has one.
struct TTabelaPasso
{
    const char16_t *nome;
    const char16_t *colunas;
    const char16_t *chave = nullptr;
    const char16_t *camposChave = nullptr;
};

struct TColunaPasso
{
    QString nome;
    QString dominio;
    bool notNull = false;
    QString padrao;
};

QList<TColunaPasso> colunasDe(const QString &pDefinicao)
{
    static const QRegularExpression serie(u"^(\\w*)\\{(\\d+)-(\\d+)\\}$"_s);
    QList<TColunaPasso> colunas;
    for (const QString &parte : pDefinicao.split(u',', Qt::SkipEmptyParts)) {
        const QStringList termos = parte.simplified().split(u' ');
        TColunaPasso coluna;
        coluna.nome = termos.value(0);
        coluna.dominio = termos.value(1);
        for (const QString &termo : termos.mid(2)) {
            if (termo == u"NN"_s)
                coluna.notNull = true;
            else if (termo.startsWith(u'='))
                coluna.padrao = termo.mid(1);
        }
        const QRegularExpressionMatch numerada = serie.match(coluna.nome);
        if (!numerada.hasMatch()) {
            colunas << coluna;
            continue;
        }
        const int largura = int(numerada.captured(2).size());
        for (int n = numerada.captured(2).toInt(); n <= numerada.captured(3).toInt(); ++n) {
            TColunaPasso umaDaSerie = coluna;
            umaDaSerie.nome =
                numerada.captured(1) + QString::number(n).rightJustified(largura, u'0');
            colunas << umaDaSerie;
        }
    }
    return colunas;
}

/// Tables and object lists of the materials generation step and its core routine.
const TTabelaPasso g_tabelasMateriais[] = {
    {u"GRUPOMATERIAIS", u"CODGRUPOMAT VARCHAR3 NN, DESCRICAO VARCHAR20", u"PK_GRUPOMATERIAIS",
     u"CODGRUPOMAT"},
    {u"SUBGRUPOMATERIAIS",
     u"CODGRUPOMAT VARCHAR3 NN, CODSUBGRUPOMAT VARCHAR3 NN, "
     u"DESCRICAO VARCHAR20",
     u"PK_SUBGRUPOMATERIAIS", u"CODGRUPOMAT, CODSUBGRUPOMAT"},
    {u"REQUISITANTES", u"CODREQUISITANTES VARCHAR5 NN, DESCRICAO VARCHAR30", u"PK_REQUISITANTES",
     u"CODREQUISITANTES"},
    {u"REQUISC",
     u"CODEMPRESA VARCHAR2 NN, REQUISICAO VARCHAR8 NN, DATASAIDA DATA, CONTACX VARCHAR7, "
     u"CODCENTROCUSTO VARCHAR7, CODAPLICACAO VARCHAR5, CODREQUISITANTE VARCHAR5, "
     u"OBSERVACAO VARCHAR50, CODPATRIMONIO VARCHAR12",
     u"PK_REQUISC", u"CODEMPRESA, REQUISICAO"},
    {u"REQUISI",
     u"CODEMPRESA VARCHAR2 NN, REQUISICAO VARCHAR8 NN, CODMAT VARCHAR6 NN, QUANTIDADE NUMERICO, "
     u"UNIDADESAIDA VARCHAR6, QTDEUNIDPADRAO NUMERICO, CONTAREDU INTEIRO",
     u"PK_REQUISI", u"CODEMPRESA, REQUISICAO, CODMAT"},
    {u"RATNFEMAT",
     u"CODEMPRESA VARCHAR2 NN, CODFORNEC VARCHAR6 NN, NUMERONF VARCHAR7 NN, CONTACXA VARCHAR7 NN, "
     u"DT_EMISSAO DATA, DT_ENTRADA DATA, VALOR NUMERICO",
     u"PK_RATNFEMAT", u"CODEMPRESA, CODFORNEC, NUMERONF, CONTACXA"},
    {u"NMATERIAIS", u"CODEMPRESA VARCHAR2 NN, NUMEROMATERIAL NUMERICO NN", u"PK_NMATERIAIS",
     u"CODEMPRESA"},
    {u"LOCALMAT", u"CODLOCAL VARCHAR8 NN, DESCRICAO VARCHAR20", u"PK_LOCALMAT", u"CODLOCAL"},
    {u"INVENTAMAT",
     u"CODEMPRESA VARCHAR2 NN, DATAINV DATA NN, CODMAT VARCHAR6 NN, DOCUMENTO VARCHAR12 NN, "
     u"PROCESSADO VARCHAR1, DATAHORA VARCHAR12, USUARIO VARCHAR10, QUANTIDADE NUMERICO, "
     u"QUANTKARDEX NUMERICO, CODCAUSA VARCHAR3, PRECOCUSTO NUMERICO",
     u"PK_INVENTAMAT", u"CODEMPRESA, DATAINV, CODMAT, DOCUMENTO"},
    {u"INCIESTMAT",
     u"CODEMPRESA VARCHAR2 NN, CODMAT VARCHAR6 NN, CODGRADE VARCHAR3 NN, DATAINICIO DATA, "
     u"QUANTIDADE NUMERICO, PRECOMEDIO NUMERICO, USUARIO VARCHAR10, DATAHORA VARCHAR12",
     u"PK_INCIESTMAT", u"CODEMPRESA, CODMAT, CODGRADE"},
    {u"APLICACAOMAT", u"CODCENTROCUSTO VARCHAR7 NN, CODAPLICACAO VARCHAR5 NN, DESCRICAO VARCHAR30",
     u"PK_APLICACAOMAT", u"CODCENTROCUSTO, CODAPLICACAO"},
    {u"CAUSINVMAT", u"CODCAUSA VARCHAR3 NN, DESCRICAO VARCHAR30", u"PK_CAUSAINVMAT", u"CODCAUSA"},
    {u"ENTRADAACABADOS",
     u"DOCUMENTO CHAR8 NN, DATAMOV DATA NN, CODPROD VARCHAR6 NN, FORMULA VARCHAR15 NN, "
     u"QUANTIDADE NUMERICO, ORDEM VARCHAR2",
     u"PK_ENTRADAACABADOS", u"DOCUMENTO, DATAMOV, CODPROD, FORMULA"},
    {u"MVENTSAIMAT",
     u"CODEMPRESA VARCHAR2 NN, DT_MOVIMENTO DATA NN, TIPOMOV VARCHAR1 NN, DOCUMENTO VARCHAR10 NN, "
     u"CODMAT VARCHAR6 NN, QUANTIDADE NUMERICO, OBSERVACAO VARCHAR40",
     u"PK_MVENTSAIMAT", u"CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODMAT"},
    {u"NMVGERALMAT", u"SEQUENCIA INTEIRO NN =1", u"PK_NMVGERALMAT", u"SEQUENCIA"},
    {u"FORMULAC",
     u"CODIGO CHAR15 NN, DESCRICAO VARCHAR40, DATACRIACAO DATA, QTDETRACO NUMERICO, "
     u"HORASPRODUZIRUNIDADE VARCHAR6, NUMUNIDADETRACO NUMERICO, ATIVO VARCHAR1",
     u"PK_FORMULAC", u"CODIGO"},
    {u"FORMULAI",
     u"CODIGO CHAR15 NN, CODITEM VARCHAR15 NN, TIPOITEM VARCHAR1, CONSUMO NUMERICO, "
     u"TIPOQTDE VARCHAR1",
     u"PK_FORMULAI", u"CODIGO, CODITEM"},
    {u"PATRIMONIO",
     u"CODPATRIMONIO VARCHAR12 NN, IDENTIFICACAO VARCHAR15 NN, CODGRUPOPATRI INTEIRO NN, "
     u"DESCRICAO VARCHAR50, DESCRICAO2 VARCHAR60, DATAAQUISICAO DATA, VALORAQUISICAO NUMERICO",
     u"PK_PATRIMONIO", u"CODPATRIMONIO, IDENTIFICACAO, CODGRUPOPATRI"},
    {u"GRUPOPATRIMONIAL", u"CODGRUPOPATRIMONIAL INTEIRO NN, DESCRICAO VARCHAR30",
     u"PK_GRUPOPATRIMONIAL", u"CODGRUPOPATRIMONIAL"},
    {u"LOTESMAT",
     u"CODEMPRESA CHAR2 NN, TIPOMOV CHAR2 NN, CODFORNEC CHAR6 NN, DOCUMENTO CHAR10 NN, "
     u"CODMAT CHAR6 NN, CODLOTE CHAR20 NN, DT_FABRICACAO DATA, DT_VALIDADE DATA, DT_ENTRADA DATA, "
     u"QUANTIDADE NUMERICO =0, PRECO NUMERICO =0, QTDEBAIXADA NUMERICO =0",
     u"PK_LOTESMAT", u"CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODMAT, CODLOTE"},
    {u"LOTEMOVBAIXAMAT",
     u"CODEMPRESA CHAR2 NN, TIPOMOV CHAR2 NN, DOCUMENTO CHAR10 NN, CODMAT CHAR6 NN, "
     u"CODLOTE CHAR20 NN, CODCLIENTE VARCHAR8, DT_MOVIMENTO DATA, QUANTIDADE NUMERICO, "
     u"QUANTENVIADACONS NUMERICO, QUANTFATEMCONS NUMERICO, CAMPOLIVRE1 VARCHAR50",
     u"PK_LOTEMOVBAIXAMAT", u"CODEMPRESA, TIPOMOV, DOCUMENTO, CODMAT, CODLOTE"},
    {u"MVLOTESMAT",
     u"CODEMPRESA CHAR2 NN, TIPOMOV CHAR2 NN, DOCUMENTO CHAR10 NN, CODMAT CHAR6 NN, "
     u"CODLOTE CHAR20 NN, QUANTIDADE NUMERICO, DT_FABRICACAO DATA, DT_VALIDADE DATA, "
     u"CODFORNEC VARCHAR6, DOCTOORIG VARCHAR10, FLAG VARCHAR1, QUANTANT NUMERICO",
     u"PK_MVLOTESMAT", u"CODEMPRESA, TIPOMOV, DOCUMENTO, CODMAT, CODLOTE"},
    {u"CONTCOMPRA",
     u"CODIGO CHAR8 NN, CODFORNEC VARCHAR6, CODMAT VARCHAR6, QUANTIDADE NUMERICO, "
     u"VLRUNIT NUMERICO, VLRKG NUMERICO, COMISSCORRET NUMERICO, CODCORRET VARCHAR6, "
     u"TIPOFRETE VARCHAR1, OBS VARCHAR250, VLRPARC{01-12} NUMERICO, VENCPARC{01-12} DATA, "
     u"FECHADO VARCHAR1",
     u"PK_CONTCOMPRA", u"CODIGO"},
    {u"TRANSPCONTCOMPRA", u"CODCONT CHAR8 NN, CODTRANSP CHAR4 NN, FRETET NUMERICO",
     u"PK_TRANSPCONTCOMPRA", u"CODCONT, CODTRANSP"},
    {u"DOCAGRUPADOS",
     u"CODEMPRESA CHAR2 NN, CODCLIENTE CHAR8 NN, TIPODOCTO CHAR2, CODDOCTO CHAR15 NN, "
     u"DT_EMISSAO DATA, DT_VENCIMENTO DATA, CODMOEDA VARCHAR2, VALORDOCTO NUMERICO, "
     u"VALORDESC NUMERICO, VALORPAGO NUMERICO, NUMORD VARCHAR12, SITUACAO VARCHAR1, "
     u"OBSERVACAO VARCHAR50, ORDEM VARCHAR1, DT_GERACAO DATA, DOC_GERADO CHAR15 NN",
     u"PK_DOCAGRUPADOS", u"CODEMPRESA, CODCLIENTE, CODDOCTO, DOC_GERADO"},
    {u"TABPROMI",
     u"POSICAO INTEIRO NN, NOME VARCHAR20, ROTULO VARCHAR160, TAMANHO INTEIRO, LINHA INTEIRO, "
     u"COLUNA INTEIRO, SELECIONADO_IMPRESSO VARCHAR1, DECIMAIS INTEIRO, TIPO VARCHAR1, "
     u"TABELA VARCHAR8, CAMPO VARCHAR20, FIXO VARCHAR1, DADOPRODUTO VARCHAR1, "
     u"TABELACHAVE VARCHAR8, CAMPOCHAVE VARCHAR20, SELECIONADO_IMPRESSAO VARCHAR1, "
     u"DADOULTIMAPAGINA VARCHAR1, EXPANDIDO VARCHAR1"},
    {u"RELMATERIAISFORNEC",
     u"CODMAT VARCHAR6 NN, CODFORNEC VARCHAR6 NN, PRINCIPAL VARCHAR1 NN, CODMATFORNEC VARCHAR20",
     u"PK_RELMATERIAISFORNEC", u"CODMAT, CODFORNEC, PRINCIPAL"},
};

const TTabelaPasso g_fichaTecnicaC = {
    u"FICHATECC",
    u"CODPROD CHAR6 NN, CODGRADE GRADE NN =0000, QTDETRACO NUMERICO, "
    u"HORASPRODUZIRUNIDADE VARCHAR6, NUMUNIDADETRACO NUMERICO, PERCACREFIN NUMERICO",
    u"PK_FICHATECC", u"CODPROD, CODGRADE"};
const TTabelaPasso g_fichaTecnicaI = {
    u"FICHATECI",
    u"CODPROD CHAR6 NN, CODGRADE GRADE NN =0000, CODITEM CHAR6 NN, TIPOITEM VARCHAR1 NN, "
    u"CONSUMO NUMERICO, TIPOQTDE VARCHAR1",
    u"PK_FICHATECI", u"CODPROD, CODGRADE, CODITEM, TIPOITEM"};
const TTabelaPasso g_paramat = {
    u"PARAMAT",
    u"CODMATERIALEMP VARCHAR1, CONTACXARAT VARCHAR7, DIFNFENTRADA VARCHAR1, "
    u"OBRIGATORIOOCENTMAT VARCHAR1, IMPORTAROCMAT VARCHAR1, MATNAOCADOC INTEIRO, "
    u"PERCTOLPRECOOCMAT NUMERICO, PERCTOLQTDEOCMAT NUMERICO, GERARDOCPREV VARCHAR1, "
    u"MASCARAQUANT VARCHAR20, MASCARACUSTO VARCHAR20, INFCONTACXAREQ VARCHAR1, "
    u"INFCENTROCUSREQ VARCHAR1, INFCONTAREDUREQ VARCHAR1, VALIDARESTOQUE VARCHAR1, "
    u"TAMANHOFOLHAREQ VARCHAR1, EMISSFORAPERCTB VARCHAR1, DECIMAISCUSTOMAT INTEIRO, "
    u"INFPATRIMONIO INTEIRO, CALCCUSTACABMOUC VARCHAR1, FORMULAPC VARCHAR250, "
    u"ATUALIZARPC VARCHAR1, GRAVACUSTO VARCHAR1, ALTERAFICHAENTRADAACABADOS VARCHAR1 =N, "
    u"QUANTENTACABEMTRACO VARCHAR1 =N, ALTERAUNIDENTACAB VARCHAR1 =N, "
    u"BAIXAESTOQUEMATERIAIS VARCHAR1 =S"};
const TTabelaPasso g_nfEntradaC = {
    u"NFENTRCMAT",
    u"CODEMPRESA CHAR2, CODFORNEC CHAR6, NUMERONF CHAR7, DT_EMISSAO DATA, DT_ENTRADA DATA, "
    u"CODOPER VARCHAR3, NUMEROOC VARCHAR6, TOTALNF NUMERICO =0, DESCPERC NUMERICO =0, "
    u"TOTALIPI NUMERICO =0, ENCARGOS NUMERICO =0, IPIENCARGOS NUMERICO =0, "
    u"FRETENF NUMERICO =0, ALIQICMFRETENF NUMERICO =0, FRETECONHEC NUMERICO =0, "
    u"ICMCONHEC NUMERICO =0, TOTALICM NUMERICO =0, ICMSUBSTIT NUMERICO =0, CODPRAZO VARCHAR3, "
    u"CODTRANSPT VARCHAR4, CIFFOB VARCHAR1, VENCFRETE DATA, DESCBOLETA NUMERICO =0, "
    u"TURNO VARCHAR1, DESCVLRNF NUMERICO =0, ENCNAOTRIBUT NUMERICO =0, BASEICM NUMERICO =0, "
    u"ISENTOICM NUMERICO =0, OUTRASICM NUMERICO =0, BASEICMCONHEC NUMERICO =0, "
    u"ALIQICMCONHEC NUMERICO =0, NOTASEMITENS VARCHAR1, NOP VARCHAR9, CONTACXA VARCHAR7, "
    u"VLRPARC{01-06} NUMERICO =0, GERALIVRO VARCHAR2, GERALIVROIPI VARCHAR2, "
    u"OBSLIVROFISCAL VARCHAR100, NOPFRETECONHEC VARCHAR4, BASEIPI NUMERICO =0, "
    u"NUMEROCONHEC VARCHAR7, ISENTOIPI NUMERICO =0, OUTRASIPI NUMERICO =0, "
    u"TIPODOCTO{1-6} VARCHAR2, VENCPARC{01-06} DATA, NUMORD VARCHAR12, "
    u"SITU_CONTABIL INTEIRO =0, OUTRASDIFERIDO NUMERICO =0, OUTRASSUSPENSO NUMERICO =0, "
    u"OUTRASST NUMERICO =0, OUTRASOUTRAS NUMERICO =0, ISENTASNTRIBUT NUMERICO =0, "
    u"ISENTASISENTAS NUMERICO =0, ISENTASPARCRED NUMERICO =0, ENVIADO VARCHAR1, "
    u"ALIQINTDIFFRETE NUMERICO =0, SERIE VARCHAR2, BASEINTDIFFRETE NUMERICO =0, "
    u"ESPECIENF VARCHAR5, DT_EMISSAOCONHEC DATA, CODCONT VARCHAR8, PLACA VARCHAR10, "
    u"MOTORISTA VARCHAR50, MODELO VARCHAR2, ENCFORANF NUMERICO =0, BASEICMFRETENF NUMERICO =0, "
    u"TOTALISS NUMERICO =0",
    u"NFENTRC1PK_NFENTRC", u"CODEMPRESA, CODFORNEC, NUMERONF"};
const TTabelaPasso g_nfEntradaI = {
    u"NFENTRIMAT",
    u"CODEMPRESA CHAR2, CODFORNEC CHAR6, NUMERONF CHAR8, CODMAT CHAR6, QUANTIDADE NUMERICO =0, "
    u"QTDUNIDSAIDA NUMERICO =0, PRECONF NUMERICO =0, PRECOUNIDSAIDA NUMERICO =0, "
    u"ALIQIPI NUMERICO =0, ALIQICM NUMERICO =0, BASEICM NUMERICO =0, TIPOFISC VARCHAR1, "
    u"DESCVLR NUMERICO =0, DESCVLRUNIDSAIDA NUMERICO =0, DESCPERC NUMERICO =0, "
    u"CODGRADE GRADE =0000, CFOP VARCHAR4, ALIQINTERNADIF NUMERICO =0, "
    u"BASEINTERNADIF NUMERICO =0, QTDEREAL NUMERICO =0, QTDESAIDA NUMERICO =0, "
    u"QTDEDOC NUMERICO =0, CODTRIBUT VARCHAR3 =0",
    u"NFENTRI1PK_NFENTRI", u"CODEMPRESA, NUMERONF, CODFORNEC, CODMAT"};
const TTabelaPasso g_materiais = {
    u"MATERIAIS",
    u"CODMAT VARCHAR6 NN, DESCRICAO VARCHAR50 NN, DESCRICAO2 VARCHAR50, REFERENCIA VARCHAR20, "
    u"UNIDADEENT VARCHAR6, UNIDADESAIDA VARCHAR6, FATORCONVERSAO NUMERICO =0, "
    u"MULTDIVIDE VARCHAR1, CODGRUPOMAT VARCHAR3, CODSUBGRUPOMAT VARCHAR3, CODLOCAL VARCHAR8, "
    u"ESTMINIMO NUMERICO =0, DIASDEMINIMO INTEIRO =0, ESTMAXIMO NUMERICO =0, "
    u"DIASDEMAXIMO INTEIRO =0, SUBSTRIB VARCHAR1, CODFORNEC1 VARCHAR6, CODFORNEC2 VARCHAR6, "
    u"CODFORNEC3 VARCHAR6, PR_ULT_ENT1 NUMERICO =0, QUANT_ULT_ENT1 NUMERICO =0, "
    u"FORNEC_ULT_ENT1 VARCHAR6, PR_ULT_ENT2 NUMERICO =0, QUANT_ULT_ENT2 NUMERICO =0, "
    u"FORNEC_ULT_ENT2 VARCHAR6, PR_ULT_ENT3 NUMERICO =0, QUANT_ULT_ENT3 NUMERICO =0, "
    u"FORNEC_ULT_ENT3 VARCHAR6, ATIVO VARCHAR1, DATA_ULT_ENT1 DATA, DATA_ULT_ENT2 DATA, "
    u"DATA_ULT_ENT3 DATA, ABC VARCHAR1, EMPESTOQUE VARCHAR2, CONTROLELOTE VARCHAR1, "
    u"CODMATCONTROLAEST VARCHAR6, FRETEKG NUMERICO =0, EMBALAGEM VARCHAR50, "
    u"PRECODOLAR NUMERICO =0, TIPOMATERIAL VARCHAR1",
    u"PK_MATERIAIS", u"CODMAT"};
const TTabelaPasso g_compMaterial = {
    u"COMPMATERIAL",
    u"CODEMPRESA VARCHAR2 NN, CODMAT VARCHAR6 NN, ESTOQUE NUMERICO =0, "
    u"QUANTBLOQUEADA NUMERICO =0, PRECOMEDIO NUMERICO =0, PRECOCUSTO NUMERICO =0",
    u"PK_COMPMATERIAL", u"CODMAT, CODEMPRESA"};
const TTabelaPasso g_mvGeralMat = {
    u"MVGERALMAT",
    u"CODEMPRESA CHAR2 NN, TIPOAGENTE CHAR1 NN, CODIGOAGENTE CHAR10 NN, DOCUMENTO CHAR10 NN, "
    u"CODMAT CHAR6 NN, CODGRADE CHAR3 NN, DT_MOVIMENTO DATA NN, TIPOMOV CHAR2 NN, "
    u"ESTOQANT NUMERICO =0, PRECMEDANT NUMERICO =0, PRECOCUSTO NUMERICO =0, "
    u"PRECOMEDIO NUMERICO =0, PRECOENTRADA NUMERICO, NUMORD VARCHAR12, TURNO VARCHAR1, "
    u"QUANTIDADE NUMERICO =0, ESTOQMAT NUMERICO =0, SEQUENCIA INTEIRO =0",
    u"PK_MVGERALMAT",
    u"CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, DT_MOVIMENTO, TIPOMOV"};

// Each procedure after those it calls.
const char16_t *const g_proceduresMvGeralMat[] = {
    u"PFILTRO_REPROCESSA_MVGERALMAT", u"PCALC_ESTA_PC_PMA_MVGERALMAT", u"PGRAVA_EST_PC_PM_COMPMAT",
    u"PREPROCESSA_MVGERALMAT", u"PGRAVA_MVGERALMAT"};

struct TGatilhoPasso
{
    const char16_t *tabela;
    const char16_t *nome;
    int tipo; // as fbAtualizaTrigger counts: 0 before insert ... 5 after delete
};
const TGatilhoPasso g_gatilhosMvGeralMat[] = {{u"MVGERALMAT", u"MVGERALMAT_BI0", 0},
                                              {u"MVGERALMAT", u"MVGERALMAT_AI0", 1},
                                              {u"MVGERALMAT", u"MVGERALMAT_AU0", 3},
                                              {u"MVGERALMAT", u"MVGERALMAT_AD0", 5}};
const TGatilhoPasso g_gatilhosNfEntradaMat[] = {{u"NFENTRIMAT", u"ATUALOCITENSMAT_A", 2},
                                                {u"NFENTRIMAT", u"ATUALOCITENSMAT_E", 4},
                                                {u"NFENTRIMAT", u"ATUALOCITENSMAT_I", 0}};
const TGatilhoPasso g_gatilhosLotes[] = {{u"LOTEMOVBAIXAMAT", u"LOTEMOVBAIXAMAT_AD0", 5},
                                         {u"LOTEMOVBAIXAMAT", u"LOTEMOVBAIXAMAT_AI0", 1},
                                         {u"LOTEMOVBAIXAMAT", u"LOTEMOVBAIXAMAT_AU0", 3}};

void criaTabelaDoPasso(TAtualizaBaseDados &a, const TTabelaPasso &pTabela)
{
    const QString tabela = QString::fromUtf16(pTabela.nome);
    // Only what is missing: a new database already has the table as the dictionary gives it
    // today, and a later step may have widened a column this one made narrower.
    for (const TColunaPasso &coluna : colunasDe(QString::fromUtf16(pTabela.colunas))) {
        if (!a.VerificaExistencia(coluna.nome, tabela, 2))
            a.fbAtualizaCampo(tabela, coluna.nome, coluna.dominio,
                              coluna.notNull ? u"NOT NULL"_s : QString(), coluna.padrao);
    }
    if (pTabela.chave && !TAtualizaBaseDados::ExisteChavePrimaria(a.vConexao, tabela))
        a.fbCriaConstraint(u"PK"_s, QString::fromUtf16(pTabela.chave),
                           QString::fromUtf16(pTabela.camposChave), tabela);
}

template <std::size_t N>
void criaGatilhosDoPasso(TAtualizaBaseDados &a, const TGatilhoPasso (&pGatilhos)[N])
{
    for (const TGatilhoPasso &gatilho : pGatilhos) {
        const QString nome = QString::fromUtf16(gatilho.nome);
        a.fbAtualizaTrigger(QString::fromUtf16(gatilho.tabela), nome, gatilho.tipo,
                            TProceduresBanco::CorpoGatilho(nome));
    }
}

/// Index pNome unless the table has it, or another plain index on the same columns (a new
/// database gets the dictionary's index there, under its own name).
void indiceDoPasso(TAtualizaBaseDados &a, const QString &pNome, const QString &pTabela,
                   const QString &pCampos)
{
    if (!a.VerificaExistencia(pNome, pTabela, 3)) {
        const QString campos = camposDaLista(pCampos).join(u',');
        TQueryBdeDbExpress qry(a.vConexao);
        qry.SQL(u"SELECT I.RDB$INDEX_NAME FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :TABELA "
                u"AND (SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                u"RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = I.RDB$INDEX_NAME ORDER BY "
                u"RDB$FIELD_POSITION) S) = :CAMPOS AND NOT EXISTS (SELECT 1 FROM "
                u"RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"_s);
        qry.ParamByName(u"TABELA"_s).AsString(pTabela);
        qry.ParamByName(u"CAMPOS"_s).AsString(campos);
        qry.Open();
        if (!qry.Eof())
            return;
    }
    a.fbAtualizaEstruturaIndex(pNome, pTabela, pCampos);
}

/// Runs pAlteracoes and raises when they reported a failure through the error callback.
void semFalhaRelatada(TAtualizaBaseDados &a, const std::function<void()> &pAlteracoes)
{
    const bool falhaAnterior = a.vPossuiErro;
    a.vPossuiErro = false;
    pAlteracoes();
    const bool falhou = a.vPossuiErro;
    a.vPossuiErro = a.vPossuiErro || falhaAnterior;
    // Routines that report and go on leave the step unrecorded, so that it runs again.
    if (falhou)
        throw EBase(u"Falha relatada durante o passo."_s);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptGeracaoMateriais(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScriptGeracaoMateriais"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                InstalaObjeto(u"NAO_ENCONTROU_MVGERALMAT"_s, u"pAtualizaScriptGeracaoMateriais"_s);
                criaTabelaDoPasso(*this, {u"NFENTRC", u"OBSLIVROFISCAL VARCHAR100"});
                criaTabelaDoPasso(*this, {u"NFSAIDC", u"OBSLIVROFISCAL VARCHAR100"});
                for (const TTabelaPasso &tabela : g_tabelasMateriais) {
                    criaTabelaDoPasso(*this, tabela);
                    const QString nome = QString::fromUtf16(tabela.nome);
                    if (nome == u"GRUPOMATERIAIS"_s)
                        indiceDoPasso(*this, u"CODGRUPOMAT"_s, nome, u"CODGRUPOMAT"_s);
                    else if (nome == u"RATNFEMAT"_s)
                        fbCriaConstraint(u"FK"_s, u"FK_RATNFEMAT"_s,
                                         u"CODEMPRESA, CODFORNEC, NUMERONF"_s, nome,
                                         u"CODEMPRESA, CODFORNEC, NUMERONF"_s, u"NFENTRCMAT"_s);
                    else if (nome == u"FORMULAI"_s)
                        fbCriaConstraint(u"FK"_s, u"FK_FORMULAI"_s, u"CODIGO"_s, nome, u"CODIGO"_s,
                                         u"FORMULAC"_s);
                    else if (nome == u"LOTEMOVBAIXAMAT"_s)
                        criaGatilhosDoPasso(*this, g_gatilhosLotes);
                    else if (nome == u"TABPROMI"_s) {
                        indiceDoPasso(*this, u"TABPROMI0"_s, nome, u"POSICAO"_s);
                        indiceDoPasso(*this, u"TABPROMI2"_s, nome, u"NOME"_s);
                    }
                }
                PCriaEstruturaMateriais();
                // After the core routine, which makes the material register they point to.
                fbCriaConstraint(u"FK"_s, u"FK_RELMATERIAISFORNEC"_s, u"CODMAT"_s,
                                 u"RELMATERIAISFORNEC"_s, u"CODMAT"_s, u"MATERIAIS"_s);
                fbCriaConstraint(u"FK"_s, u"FK_RELMATERIAISFORNEC2"_s, u"CODFORNEC"_s,
                                 u"RELMATERIAISFORNEC"_s, u"CODFORNEC"_s, u"FORNECE"_s);
            });
        });
}

void TAtualizaBaseDados::PCriaEstruturaMateriais()
{
    try {
        criaTabelaDoPasso(*this, g_fichaTecnicaC);
        fbAtualizaTrigger(u"FICHATECC"_s, u"FICHATECC_BI0"_s, 0,
                          TProceduresBanco::CorpoGatilho(u"FICHATECC_BI0"_s));
        criaTabelaDoPasso(*this, g_fichaTecnicaI);
        fbAtualizaTrigger(u"FICHATECI"_s, u"FICHATECI_BI0"_s, 0,
                          TProceduresBanco::CorpoGatilho(u"FICHATECI_BI0"_s));
        criaTabelaDoPasso(*this, g_paramat);
        criaTabelaDoPasso(*this, g_nfEntradaC);
        indiceDoPasso(*this, u"NFENTRCMAT_IDX2"_s, u"NFENTRCMAT"_s, u"NUMORD"_s);
        criaTabelaDoPasso(*this, g_nfEntradaI);
        // Rewritten early only where the procedures it calls are there already; the full set
        // follows below in the order the calls need.
        if (VerificaExistencia(u"PGRAVA_EST_PC_PM_COMPMAT"_s, {}, 5)
            && VerificaExistencia(u"PCALC_ESTA_PC_PMA_MVGERALMAT"_s, {}, 5)
            && VerificaExistencia(u"PFILTRO_REPROCESSA_MVGERALMAT"_s, {}, 5)) {
            try {
                InstalaObjeto(u"PREPROCESSA_MVGERALMAT"_s, u"PCriaProceduresMvGeralMat"_s);
            } catch (const std::exception &) {
                // reported by InstalaObjeto; the routine goes on
            }
        }
        // The purchase-order tables come with the purchasing step, which writes these
        // triggers itself.
        if (VerificaExistencia({}, u"OCITENSMAT"_s, 1) && VerificaExistencia({}, u"DOCUPAG"_s, 1)
            && VerificaExistencia({}, u"MOVIPAG"_s, 1))
            criaGatilhosDoPasso(*this, g_gatilhosNfEntradaMat);
        criaTabelaDoPasso(*this, g_materiais);
        indiceDoPasso(*this, u"MATERIAIS2"_s, u"MATERIAIS"_s, u"DESCRICAO"_s);
        PCriaProceduresMateriais();
        criaTabelaDoPasso(*this, g_compMaterial);
        criaTabelaDoPasso(*this, g_mvGeralMat);
        indiceDoPasso(*this, u"MVGERALMAT_IDX1"_s, u"MVGERALMAT"_s, u"DT_MOVIMENTO, SEQUENCIA"_s);
        indiceDoPasso(*this, u"MVGERALMAT_IDX2"_s, u"MVGERALMAT"_s,
                      u"CODEMPRESA, CODMAT, DT_MOVIMENTO, SEQUENCIA"_s);
        fbAtualizaGenerator(u"G_SEQUENCIA"_s);
        PCriaProceduresMvGeralMat();
        criaGatilhosDoPasso(*this, g_gatilhosMvGeralMat);
    } catch (const std::exception &) {
        // The failing operation reported itself; the caller goes on.
    }
}

void TAtualizaBaseDados::PCriaProceduresMvGeralMat()
{
    for (const char16_t *nome : g_proceduresMvGeralMat) {
        try {
            InstalaObjeto(QString::fromUtf16(nome), u"PCriaProceduresMvGeralMat"_s);
        } catch (const std::exception &) {
            // reported by InstalaObjeto; the next text follows
        }
    }
}

void TAtualizaBaseDados::PCriaProceduresMateriais()
{
    // CREATE OR ALTER: a later run over an existing exception reports nothing.
    for (const QString &nome : {u"NAO_ACHOU_CODMAT"_s, u"PCONV_QUANT_UNID"_s}) {
        try {
            InstalaObjeto(nome, u"PCriaProceduresMateriais"_s);
        } catch (const std::exception &) {
            // reported by InstalaObjeto; the next text follows
        }
    }
}

namespace {
const TTabelaPasso g_paraOSRequisicao = {u"PARAOS", u"USAREQUISICAO VARCHAR1 =N"};
const TTabelaPasso g_tabelasOS[] = {
    {u"TIPOSERVICO", u"CONSREQPECAS VARCHAR1 =N"},
    {u"OS_VEICULOS_CABEC", u"NUMOSSERVICO INTEIRO"},
    {u"USUARIOSREQPECAS", u"USUARIO VARCHAR10"},
    {u"USUARIOSREQPECASBAIXA", u"USUARIO VARCHAR10"},
    {u"REQPECASC",
     u"CODEMPRESA CHAR2 NN, NUMREQUISICAO INTEIRO NN, NUMOS INTEIRO NN, DT_MOVIMENTO DATA, "
     u"CODTECNICO VARCHAR4, USUARIO VARCHAR10, APROVADA VARCHAR1, FATURADA VARCHAR1, "
     u"REQIMPORTADAOS VARCHAR1",
     u"PK_REQPECASC", u"CODEMPRESA, NUMREQUISICAO, NUMOS"},
    // Its key comes at the end of the step.
    {u"REQPECASI",
     u"CODEMPRESA CHAR2 NN, NUMREQUISICAO INTEIRO NN, NUMOS INTEIRO NN, CODPROD VARCHAR6 NN, "
     u"QUANTIDADE NUMERICO, PRECOUNIT NUMERICO, DESCONTOVLR NUMERICO"},
    // USAOSVARIANTE: the flag of one installation's own service-order screens.
    {u"PARAOS", u"USAOSVARIANTE VARCHAR1 =N, GERACAIXA VARCHAR1 =N, GERARCXAPRE VARCHAR1 =N, "
                u"CTACXAVDPRE VARCHAR7, CTACXAVDVISTA VARCHAR7"},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptOS10(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"pAtualizaScriptOS10"_s, TFormaErro::Silenciosa, [this] {
        semFalhaRelatada(*this, [this] {
            criaTabelaDoPasso(*this, g_paraOSRequisicao);
            {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"SELECT COUNT(*) FROM PARAOS"_s);
                qry.Open();
                const bool vazia = qry.Fields(0).AsInteger() == 0;
                qry.Close();
                if (vazia)
                    executaNaTransacao(u"INSERT INTO PARAOS (USAREQUISICAO) VALUES ('N')"_s);
            }
            for (const TTabelaPasso &tabela : g_tabelasOS)
                criaTabelaDoPasso(*this, tabela);
            // The cash options of the invoicing parameters, where they have them.
            const QString copias[] = {
                u"UPDATE PARAOS SET GERACAIXA = 'S' WHERE (SELECT FIRST 1 CTACXAVDVISTA FROM "
                u"PARAFAT) <> ''"_s,
                u"UPDATE PARAOS SET CTACXAVDVISTA = (SELECT FIRST 1 CTACXAVDVISTA FROM PARAFAT)"_s,
                u"UPDATE PARAOS SET GERARCXAPRE = (SELECT FIRST 1 GERARCXAPRE FROM PARAFAT)"_s,
                u"UPDATE PARAOS SET CTACXAVDPRE = (SELECT FIRST 1 CTACXAVDPRE FROM PARAFAT)"_s};
            for (const QString &copia : copias) {
                try {
                    executaNaTransacao(copia);
                } catch (const std::exception &) {
                    CancelaTransacao(1); // a column PARAFAT lacks: nothing to copy
                }
            }
            if (!ExisteChavePrimaria(vConexao, u"REQPECASI"_s))
                fbCriaConstraint(u"PK"_s, u"PK_REQPECASI"_s,
                                 u"CODEMPRESA, NUMREQUISICAO, NUMOS, CODPROD"_s, u"REQPECASI"_s);
            fbAtualizaGenerator(u"G_NUMREQUICAOPECAS"_s);
            // Written once: an existing numbering procedure keeps its text.
            if (!VerificaExistencia(u"GETNUMREQ"_s, {}, 5))
                InstalaObjeto(u"GETNUMREQ"_s, u"pAtualizaScriptOS10"_s);
        });
    });
}

void TAtualizaBaseDados::pAtualizaScriptOS1203(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScriptOS1203"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                criaTabelaDoPasso(*this, {u"PARAOS", u"NUMERODIASOSABERTO INTEIRO =0"});
            });
        });
}

void TAtualizaBaseDados::pAtualizaScriptTareRoi(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScriptTareRoi"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                criaTabelaDoPasso(*this,
                                  {u"CONFENV", u"ENVDATA VARCHAR1, ENVNFCANCELADA VARCHAR1"});
            });
        });
}

namespace {
struct TChaveEstrangeira
{
    const char16_t *nome;
    const char16_t *campos;
    const char16_t *referencia;
    const char16_t *camposReferencia;
};

/// A table with its indexes and foreign keys.
struct TTabelaComIndices
{
    TTabelaPasso tabela;
    std::vector<std::pair<const char16_t *, const char16_t *>> indices = {};
    std::vector<TChaveEstrangeira> estrangeiras = {};
};

void criaTabelaComplementada(TAtualizaBaseDados &a, const TTabelaComIndices &pTabela)
{
    criaTabelaDoPasso(a, pTabela.tabela);
    const QString tabela = QString::fromUtf16(pTabela.tabela.nome);
    for (const auto &[nome, campos] : pTabela.indices)
        indiceDoPasso(a, QString::fromUtf16(nome), tabela, QString::fromUtf16(campos));
    for (const TChaveEstrangeira &fk : pTabela.estrangeiras)
        a.fbCriaConstraint(u"FK"_s, QString::fromUtf16(fk.nome), QString::fromUtf16(fk.campos),
                           tabela, QString::fromUtf16(fk.camposReferencia),
                           QString::fromUtf16(fk.referencia));
}

const TTabelaComIndices g_tabelasContabeis[] = {
    {{u"HISTCTB",
      u"CODIGOHIS VARCHAR5 NN, DESCRICAO VARCHAR70, CTDEBVALIDA VARCHAR20, "
      u"CTCREVALIDA VARCHAR20, NATLANCAMENTOS VARCHAR1, TODASFILIAIS VARCHAR1 =N, "
      u"CODEMPRESA VARCHAR2",
      u"PK_HISTCTB", u"CODIGOHIS"},
     {{u"HISTCTB2", u"TODASFILIAIS, CODEMPRESA, DESCRICAO"}}},
    {{u"CONTACT",
      u"CONTAREDU INTEIRO NN, CONTAANAL VARCHAR20, CODEMPRESA VARCHAR2 NN =00, "
      u"DESCRICAO VARCHAR50, NATLANCAMENTOS VARCHAR1, NATSALDO VARCHAR1 =I, "
      u"ANALSINT VARCHAR1 =S, GRAU INTEIRO",
      u"PK_CONTACT", u"CONTAREDU"},
     {{u"CONTACT2", u"CODEMPRESA, CONTAREDU"}, {u"CONTACT3", u"CONTAANAL, CODEMPRESA"}}},
    {{u"LANCCTB",
      u"CODEMPRESA VARCHAR2 NN, NUMEROLANC NUMERICO NN, SEQUENCIA INTEIRO NN, "
      u"CONTAREDU INTEIRO NN, CONTAANAL VARCHAR20, TIPOLANC VARCHAR1, CODDOCTO VARCHAR15, "
      u"DT_LANC DATA, NATUREZA VARCHAR1, VALORLANC NUMERICO, CODIGOHIS VARCHAR5, "
      u"USUARIO VARCHAR10, DATAHORA VARCHAR12, NUMORD VARCHAR12, HISTORICO VARCHAR100",
      u"PK_LANCCTB", u"CODEMPRESA, NUMEROLANC, SEQUENCIA"},
     {{u"LANCCTB2", u"CODEMPRESA, DT_LANC, CONTAANAL, NATUREZA"}},
     {{u"FK_LANCCTB", u"CONTAREDU", u"CONTACT", u"CONTAREDU"}}},
    {{u"CHISTCTB",
      u"CODEMPRESA VARCHAR2 NN, NUMEROLANC NUMERICO NN, SEQUENCIA INTEIRO NN, HISTORICO BLOB50",
      u"PK_CHISTCTB", u"CODEMPRESA, NUMEROLANC, SEQUENCIA"},
     {},
     {{u"FK_CHISTCTB", u"CODEMPRESA, NUMEROLANC, SEQUENCIA", u"LANCCTB",
       u"CODEMPRESA, NUMEROLANC, SEQUENCIA"},
      {u"FK_CHISTCTB2", u"CODEMPRESA", u"FILIAIS", u"CODEMPRESA"}}},
    {{u"NLANCCTB", u"CODEMPRESA VARCHAR2 NN, NLANCCTB NUMERICO", u"PK_NLANCCTB", u"CODEMPRESA"}},
    {{u"LANCPAD",
      u"CODOPER VARCHAR3 NN, CONTADEB VARCHAR7 NN, CONTACRED VARCHAR7 NN, "
      u"CODIGOHIS VARCHAR3 NN, VALOR VARCHAR40, QUANTITENS NUMERICO",
      u"PK_LANCPD", u"CODOPER, CONTADEB, CONTACRED, CODIGOHIS"}},
    {{u"LANTEMP",
      u"NUMEROLANC VARCHAR8 NN, SEQUENCIA VARCHAR3 NN, TIPOLANC VARCHAR1, CODEMPRESA VARCHAR2, "
      u"CODDOCTO VARCHAR15, DT_LANC DATA, NATUREZA VARCHAR1, CONTAREDU INTEIRO, "
      u"CONTAANAL VARCHAR20, VALORLANC NUMERICO, CODIGOHIS VARCHAR3, HISTORICO VARCHAR80, "
      u"NUMORD VARCHAR12, USUARIO VARCHAR10, DATAHORA VARCHAR12",
      u"PK_LANTEMP", u"NUMEROLANC, SEQUENCIA"},
     {{u"LANTEMP2", u"CODEMPRESA, CODDOCTO, CONTAREDU"}}},
    {{u"PARACTB", u"CONTASPORFILIAL VARCHAR1, MASCARACTB VARCHAR20, CONTACXACTB VARCHAR7, "
                  u"CRED_DEB_IGUAIS VARCHAR1, CTRESAPUDEB1 VARCHAR7, CTRESAPUCRED1 VARCHAR7, "
                  u"CTRESAPUDEB2 VARCHAR7, CTRESAPUCRED2 VARCHAR7, CONTADEBITOFRETE INTEIRO"}},
    {{u"SALDOSCB",
      u"CODEMPRESA VARCHAR2 NN, ANOMES VARCHAR6 NN, CONTAANAL VARCHAR20 NN, "
      u"CONTAREDU INTEIRO NN, SALDO NUMERICO",
      u"PK_SALDOSCB", u"CODEMPRESA, ANOMES, CONTAANAL"},
     {},
     {{u"FK_SALDOSCB", u"CONTAREDU", u"CONTACT", u"CONTAREDU"},
      {u"FK_SALDOSCB2", u"CODEMPRESA", u"FILIAIS", u"CODEMPRESA"}}},
    {{u"SINALGRUPOCTB", u"DEBITO VARCHAR1 NN, CREDITO VARCHAR1 NN, GRUPO VARCHAR1 NN",
      u"PK_SINALGRUPOCTB", u"GRUPO"}},
    {{u"PARABAN", u"INTEGRACONTABIL INTEIRO"}},
    {{u"PEDIDOC", u"NUMORDCTB VARCHAR12"}},
    {{u"COMPCARTCON",
      u"CODEMPRESA VARCHAR2 NN, CODCARTCON VARCHAR4 NN, CONTAREDUCRE INTEIRO, "
      u"CONTAREDUDEB INTEIRO",
      u"PK_COMPCARTCON", u"CODEMPRESA, CODCARTCON"}},
    {{u"COMPPLANOSFINANC",
      u"CODEMPRESA VARCHAR2 NN, CODFINANCEIRA VARCHAR2 NN, CODPLANO VARCHAR4 NN, "
      u"CODFORMAPGTO VARCHAR2 NN, CONTAREDU INTEIRO",
      u"PK_COMPPLANOSFINANC", u"CODEMPRESA, CODFINANCEIRA, CODPLANO, CODFORMAPGTO"}},
    {{u"COMPCHEQUE", u"CODEMPRESA VARCHAR2 NN, PARCELA INTEIRO NN, CONTAREDU INTEIRO",
      u"PK_COMPCHEQUE", u"CODEMPRESA, PARCELA"}},
    {{u"COMPRECEBER", u"CODEMPRESA VARCHAR2 NN, PARCELA INTEIRO NN, CONTAREDU INTEIRO",
      u"PK_COMPRECEBER", u"CODEMPRESA, PARCELA"}},
    {{u"INTCONTABILC",
      u"CODEMPRESA CHAR2 NN, CODOPER CHAR3 NN =---, FORM CHAR20 NN =*DEFAULT*, "
      u"TPCONTABPOSTERIOR VARCHAR1",
      u"PK_INTCONTABILC", u"CODEMPRESA, CODOPER, FORM"}},
    {{u"INTCONTABILI",
      u"CODEMPRESA CHAR2 NN, CODOPER CHAR3 NN =---, FORM CHAR20 NN =*DEFAULT*, "
      u"DEBITO CHAR20 NN, CREDITO CHAR20 NN, TIPOINTEGRACAO VARCHAR2, CODIGOHIS VARCHAR5, "
      u"FORMULA VARCHAR100, FORMULAHISTPD{1-4} VARCHAR30, CODEMPRESAINTCTB VARCHAR2",
      u"PK_INTCONTABILI", u"CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO"}},
    {{u"INTCONTACTC", u"CODCONTA VARCHAR8 NN, DESCRICAO VARCHAR30", u"PK_INTCONTACTC",
      u"CODCONTA"}},
    {{u"INTCONTACTI",
      u"CODCONTA VARCHAR8 NN, CODEMPRESA VARCHAR2 NN, TIPOCODCONTA VARCHAR2 NN, "
      u"CONTAREDU INTEIRO, TABELA VARCHAR20, CAMPO VARCHAR30",
      u"PK_INTCONTACTI", u"CODCONTA, CODEMPRESA"}},
    {{u"INICIOSALDOCTB",
      u"CODEMPRESA VARCHAR2 NN, ANOMES VARCHAR6 NN, CONTAANAL VARCHAR20 NN, CONTAREDU INTEIRO, "
      u"SALDO NUMERICO, USUARIO VARCHAR10, DATAHORA VARCHAR12",
      u"PK_INICIOSALDOCTB", u"CODEMPRESA, ANOMES, CONTAANAL"}},
    {{u"PCONTAS", u"CONTAREDU INTEIRO"}},
    {{u"TIPOLAN", u"CONTAREDU INTEIRO"}},
    {{u"PARACXA", u"INTEGRACONTABIL INTEIRO"}},
    {{u"CONFRELCONTABIL", u"CODIGO VARCHAR5 NN, NOME VARCHAR50, CONFIGURACAO BLOB50",
      u"PK_CONFRELCONTABIL", u"CODIGO"}},
    {{u"CONTABILIZACAOFUTURA",
      u"POSICAO INTEIRO NN, CODEMPRESA CHAR2 NN, ORIGEMLANCAMENTO CHAR2 NN, CHAVE VARCHAR60 NN, "
      u"CONTAREDUDEB INTEIRO, CONTAREDUCRED INTEIRO, HISTORICO VARCHAR100, "
      u"DATALANCAMENTO DATA, VALORLANCAMENTO NUMERICO, USUARIO VARCHAR10, NUMORD VARCHAR12, "
      u"SITUACAO VARCHAR1",
      u"PK_CONTABILIZACAOFUTURA", u"POSICAO, CODEMPRESA, ORIGEMLANCAMENTO, CHAVE"},
     {{u"CONTABILIZACAOFUTURA2", u"NUMORD"}}},
    {{u"NFENTRCMAT", u"NUMORD VARCHAR12, SITU_CONTABIL INTEIRO"}},
    {{u"PRECONTABIL",
      u"CODEMPRESA CHAR2 NN, NUMORD CHAR12 NN, TIPOMOV VARCHAR2, DT_EMISSAO DATA, "
      u"TIPODOCTOCONTABIL VARCHAR2, DOCUMENTO VARCHAR20, VALORDOCUMENTO NUMERICO, "
      u"CONTABILIZADO VARCHAR1, CODCLIENTE VARCHAR8, CODFORNEC VARCHAR6, CODBANCO VARCHAR5, "
      u"CODAGEN VARCHAR6, CONTABANCO VARCHAR15, FORM VARCHAR20",
      u"PK_PRECOCONTABIL", u"CODEMPRESA, NUMORD"}},
    {{u"COMPCLIENTE", u"CODEMPRESA CHAR2 NN, CODCLIENTE CHAR8 NN, CONTAREDU INTEIRO",
      u"PK_COMPCLIENTE", u"CODEMPRESA, CODCLIENTE"}},
    {{u"COMPFORNECE", u"CODEMPRESA CHAR2 NN, CODFORNEC CHAR6 NN, CONTAREDU INTEIRO",
      u"PK_COMPFORNECE", u"CODEMPRESA, CODFORNEC"}},
    {{u"CONTAS_CAIXACTB", u"CODEMPRESA VARCHAR2 NN, CONTAREDU INTEIRO NN", u"PK_CONTAS_CAIXACTB",
      u"CODEMPRESA"}},
    {{u"FILIAIS", u"MASCARACTB VARCHAR20, ABERTOINICIO DATA, ABERTOFIM DATA, LANCFIM DATA, "
                  u"DEMONSTRARESU BLOB50"}},
};

// Each after those it calls; the exception is written only when missing.
const char16_t *const g_objetosContabeis[] = {u"SINAL_NATUREZACTB",
                                              u"ATUALIZA_SALDOSCB",
                                              u"PATUALIZA_SALDOSCB",
                                              u"CALC_SALDO_MES_ANT_CONTABIL",
                                              u"ECTB_NAO_ACHOU_SINAL_NATUREZA",
                                              u"CALC_DEB_CRE_CONTABIL",
                                              u"CALC_SALDO_ATUAL_CONTABIL"};
const TGatilhoPasso g_gatilhosContabeis[] = {{u"LANCCTB", u"LANCCTB_BI0", 0},
                                             {u"LANCCTB", u"LANCCTB_BU0", 2},
                                             {u"LANCCTB", u"LANCCTB_BD0", 4}};
const TGatilhoPasso g_gatilhoContabilizacaoFutura[] = {
    {u"CONTABILIZACAOFUTURA", u"CONTABILIZACAOFUTURA_BI0", 0}};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptContabilidade(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScriptContabilidade"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                for (const TTabelaComIndices &contabil : g_tabelasContabeis) {
                    const QString tabela = QString::fromUtf16(contabil.tabela.nome);
                    // Entries numbered by G_NLANCCTB no longer keep the old numbering table.
                    if (tabela == u"NLANCCTB"_s
                        && VerificaExistencia(u"G_NLANCCTB"_s, QString(), 7))
                        continue;
                    criaTabelaComplementada(*this, contabil);
                    if (tabela == u"SINALGRUPOCTB"_s) {
                        // Each sign row only when missing, so that a second run goes on past them.
                        const char16_t *const sinais[][3] = {{u"1", u"-", u"+"},
                                                             {u"2", u"+", u"-"},
                                                             {u"3", u"+", u"-"},
                                                             {u"4", u"-", u"+"}};
                        for (const auto &sinal : sinais) {
                            const QString grupo = QString::fromUtf16(sinal[0]);
                            if (!VerificaExistencia(u"GRUPO"_s, tabela, 10, grupo))
                                fbAtualizaDados(
                                    u"I"_s, tabela, u"GRUPO, CREDITO, DEBITO"_s,
                                    TCondicao(u":GRUPO, :CREDITO, :DEBITO"_s)
                                        .Valor(u"GRUPO"_s, grupo)
                                        .Valor(u"CREDITO"_s, QString::fromUtf16(sinal[1]))
                                        .Valor(u"DEBITO"_s, QString::fromUtf16(sinal[2])));
                        }
                    } else if (tabela == u"CONTABILIZACAOFUTURA"_s) {
                        criaGatilhosDoPasso(*this, g_gatilhoContabilizacaoFutura);
                    }
                }
                for (const char16_t *objeto : g_objetosContabeis) {
                    const QString nome = QString::fromUtf16(objeto);
                    if (nome.startsWith(u"ECTB_"_s) && VerificaExistencia(nome, {}, 9))
                        continue;
                    InstalaObjeto(nome, u"pAtualizaScriptContabilidade"_s);
                }
                criaGatilhosDoPasso(*this, g_gatilhosContabeis);
            });
        });
}

namespace {
// The archive catalogue. Parameter tables get IDs 1001 on, register tables 2001 on (2069 is not
// used); movement ("M": date column, condition) and linked ("L": the child's key columns, the
// parent table and its columns) tables carry their own IDs.
const char16_t g_arquivoMortoParametros[] =
    u"PARABAN, PARACAD, PARACALL, PARACMP, PARACTB, PARACXA, PARAFAT, PARAINT, PARALIV, "
    u"PARAMALA, PARAMAT, PARAMECF, PARAMENTREGA, PARAMORTO, PARAMPDV, PARAMREM, PARANF, "
    u"PARAOS, PARAPAG, PARAPDV, PARAPESQ, PARAREC, PARARENTABILIDADE, PARATLM, PARAVEN2, "
    u"PARAWEB";
const char16_t g_arquivoMortoCadastros[] =
    u"ACESSOS, AGENCIA, AGENDATELEFONE, ALERTASCE, ALIQPDV, APLICACAOMAT, APLICACOES, BAIRROS, "
    u"BAIXANF, BANCOS, BONUS, CADCARTA, CADCHECKLIST, CADCHEQ, CADFABR, CADLINHA, CADOPER, "
    u"CADSEGM, CADSIMILAR, CADUSUA, CARTCON, CARTEIR, CAUSINV, CAUSINVMAT, CDOPERC, "
    u"CENTROCUSTO, CEP, CEPBAI, CEPLOC, CEPLOGR, CFOP, CIDADES, CLASCLI, CLASFISC, CLIENTE, "
    u"CLIENTECONTATOS, CLIENTEOFTALMOLOGICO, COMISSAOESCALONADA, COMISSAONIVEL, COMPCLIE, "
    u"COMPCLIENTE, COMPFORNECE, COMPMATERIAL, COMPPROD, COMPRADOR, CONDESPC, CONDESPC, "
    u"CONFIGETIQUETA, CONFIGETIQUETACAMPOS, CONFLEITOR, CONFPDV, CONFPESQUISA, CONFPORECF, "
    u"CONFRETBANCOMTARIFA, CONSUMOENTRADAACABADOS, CONTACT, CONTAS, CONTAS_CAIXACTB, "
    u"CONTCOMPRA, COR, COTACAOPADRAOC, COTACAOPADRAOI, COTACAOPADRAOCMAT, COTACAOPADRAOIMAT, "
    u"CRUZCONTADEST, CRUZCONTAORIG, CST, CST_CFOP, DEFEITO, DEPENDENTE, DESCPRAZOS, ECFS, "
    u"EMPRESA, ESTADOS, FERIADOS, FICHACADASTRAL, FILIAIS, FILIAISIMP, FILIAISTRANSF, "
    u"FINANCEIRA, FORMAPAGTOECF, FORNECCONTATOS, FORNECE, FORPGTO, FOTOCLIENTE, GRADE, "
    u"GRUPOMATERIAIS, GRUPOPATRIMONIAL, GRUPROD, HISTCOM, HISTCTB, HISTPAD, IDENMOE, "
    u"IGFMAQUINA, IMAGEMFUNDO, INSTALA, INSTALA2, INTCONTABILC, INTCONTABILI, ITENSPRODUCAO, "
    u"KITPADRAO, LINHASFORNEC, LOCALMAT, LOCPROD, MATERIAIS, MATNCAD, MODELOMENSAGEM, "
    u"MODELOMENSAGEMFOR, MOTIVONAOENTREGA, MOTIVONAOVENDA, MOTIVOTRANSF, MOTORISTAS, "
    u"MUNICIPIOS, NCLIENTE, NFORNECE, NMATERIAIS, NMVGERAL, NPDV, NPRODUTOS, NUMERNF, "
    u"OPERADOR, OPERADORASCEL, PATRIMONIO, PCONTAS, PDVFISC, PDVPORMAQUINA, PERICXA, "
    u"PISCOFINSDIFERENCIADO, PLANOSFINANC, PRACTRA, PRAZOSTIPOVENDA, PRECOFILIAL, PRODAPLIC, "
    u"PRODCLIENTE, PRODGRADE, PRODIMG, PRODUNID, PRODUTO, RELMATERIAISFORNEC, RELPRFO, "
    u"RELPZCONTACTB, REQUISITANTES, RETORNOBV, ROTAS, SALDOSC, SALDOSCB, SERIALBLOQ, SERVCDL, "
    u"SETOR, STATUSCE, STATUSENTREGA, SUBGRADE, SUBGRUP, SUGESTVENDAS, TABCARNE, "
    u"TABEQUIVPONTOS, TABETQ, TABMENS, TABPDV, TABPDV2, TABPROMI, TABULADP, TABULANF, "
    u"TABULANFD, TABULANFEMP, TABULAOC, TABULAOCMAT, TABULAOR, TABULAOR2, TABULAPD, "
    u"TABULASERVICO, TBFRETE, TIPOCON, TIPODOC, TIPOFOR, TIPOLAN, TIPOSMIDIA, TIPOVENDA, "
    u"TRANSPCONTCOMPRA, TRANSPT, UNIDADES, VARCOREL, VARPADR, VARTEMPO, VARTIPO, VCIM, "
    u"VEICULOS, VENDEND, VOLUMES, FORMULAC, FORMULAI";
const char16_t g_arquivoMortoMovimentos[] = uR"(
3001|M|ABERTURACAIXA|DT_ABERTURA
3002|M|AGENDA|DATAAGEN
3003|M|AVISOAUTORIZOC|DATAAUTORIZ
3004|M|CADPREVPAG|DATAFIM
3005|M|COMVEND|DT_MOVIMENTO
3006|M|CONTSER|DT_MOVIMENTO
3007|M|CREDITOS|DATAMOVIMENTO
3008|M|ENTRADAACABADOS|DATAMOV
3009|M|CIAPCAB|DATAENTRADA
3010|L|CIAPITEM|CODEMPRESA,CODCIAP|CIAPCAB|CODEMPRESA,CODCIAP
3011|M|CONTRATOOSCABEC|DATAINICIO
3012|L|CONTRATOOSITENS|CODCONTRATO|CONTRATOOSCABEC|CODCONTRATO
3013|M|FECHACXAC|DATAMOVIMENTO
3014|L|FECHACXAI|CODEMPRESA,DATAMOVIMENTO,USUARIO|FECHACXAC|CODEMPRESA,DATAMOVIMENTO,USUARIO
3017|M|LANCCTB|DT_LANC
3018|L|CHISTCTB|CODEMPRESA,NUMEROLANC,SEQUENCIA|LANCCTB|CODEMPRESA,NUMEROLANC,SEQUENCIA
3019|M|PEDIDOC|DATAPEDIDO
3020|L|ENCEFAT|CODEMPRESA,TIPOPEDIDO,CODPEDIDO|PEDIDOC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO
3021|L|CONVENCEFAT|CODEMPRESA,TIPOPEDIDO,CODPEDIDO|PEDIDOC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO
3022|L|FINANCIAMENTO|CODEMPRESA,CODVENDA,TIPOVENDA|PEDIDOC|CODEMPRESA,CODPEDIDO,TIPOPEDIDO
3023|L|PARCPEDC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO|PEDIDOC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO
3024|L|PEDIDOI|CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE|PEDIDOC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE
3025|L|PRDNCAD|CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD|PEDIDOI|CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD
3105|M|MVGERAL|DT_MOVIMENTO
3026|M|NFENTRC|DT_EMISSAO
3027|L|NFENTRI|CODEMPRESA,CODFORNEC,NUMERONF|NFENTRC|CODEMPRESA,CODFORNEC,NUMERONF
3028|M|NFENTRCMAT|DT_EMISSAO
3029|L|NFENTRIMAT|CODEMPRESA,CODFORNEC,NUMERONF|NFENTRCMAT|CODEMPRESA,CODFORNEC,NUMERONF
3030|M|NFSAIDC|DT_EMISSAO
3031|L|NFSAIDI|CODEMPRESA,NUMNF,SERIE|NFSAIDC|CODEMPRESA,NUMNF,SERIE
3032|L|COMPLNF|CODEMPRESA,NUMNF,SERIE|NFSAIDC|CODEMPRESA,NUMNF,SERIE
3033|M|COTACAOC|DATACOTACAO
3034|L|COTACAOI|CODCOTACAO|COTACAOC|CODCOTACAO
3035|M|COTACAOCMAT|DATACOTACAO
3036|L|COTACAOIMAT|CODCOTACAO|COTACAOCMAT|CODCOTACAO
3037|M|EMPRESTIMOC|DT_EMPRESTIMO
3038|L|EMPRESTIMOI|CODEMPRESA,CODEMPRESTIMO,TIPOEMPRESTIMO|EMPRESTIMOC|CODEMPRESA,CODEMPRESTIMO,TIPOEMPRESTIMO
3039|M|DOCUPAG|DT_EMISSAO|SITUACAO = '2'
3040|L|MOVIPAG|CODEMPRESA,CODFORNEC,TIPODOCTO,CODDOCTO|DOCUPAG|CODEMPRESA,CODFORNEC,TIPODOCTO,CODDOCTO
3041|L|LIQPAGARCHPRE|ORDEMLIQPAGAR|MOVIPAG|ORDEMLIQPAGAR
3042|M|DOCUREC|DT_EMISSAO|SITUACAO = '2'
3043|L|MOVIREC|CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO|DOCUREC|CODEMPRESA,CODCLIENTE,TIPODOCTO,CODDOCTO
3044|L|LIQRECEBERCHEQUEPRECABEC|CODEMPRESA,ORDEMLIQRECEBER|MOVIREC|CODEMPRESA,ORDEMLIQRECEBER
3045|L|LIQRECEBERCHEQUEPRE|CODEMPRESA,ORDEMLIQRECEBER|LIQRECEBERCHEQUEPRECABEC|CODEMPRESA,ORDEMLIQRECEBER
3046|M|MOVIBAN|DATAMOV
3047|M|MOVIMEN|DT_MOVIMENTO
3048|M|PRETERC|DT_EMISSAO
3049|M|PREDATA|DT_EMISSAO
3050|L|CHEMITI|CODEMPRESA,CODBANCO,CODAGEN,CONTA,NUMCHEQUE|PREDATA|CODEMPRESA,CODBANCO,CODAGEN,CONTA,NUMCHEQUE
3051|M|ORCCABE|DATAORCAMENTO
3052|L|ORCITEM|CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC
3053|L|PRDNCAD|CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD|ORCITEM|CODEMPRESA,99,CODORC,CODPROD
3054|L|FINANCIAMENTO|CODEMPRESA,CODVENDA,TIPOVENDA|ORCCABE|CODEMPRESA,CODORC,99
3055|L|CAIXAORC|CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC
3056|L|ORCCONVENIO|CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC
3057|L|ORCITEMPROMOCAO|CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC
3058|M|CUSTOGERENCIAL|DATA
3059|M|INVENTA|DATAINV
3060|M|INVENTAMAT|DATAINV
3061|M|INVENTASERIE|DATAINV
3062|M|LIBERAORC|DATAREQ
3063|M|LIBERAPEDIDO|DATAREQ
3064|M|LIBERAPRECODESC|VALIDADE
3065|M|LOTES|DT_ENTRADA
3066|L|LOTEMOVBAIXA|CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE|LOTES|CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE
3067|M|LOTESMAT|DT_ENTRADA
3068|L|LOTEMOVBAIXAMAT|CODEMPRESA,TIPOMOV,DOCUMENTO,CODMAT,CODLOTE|LOTESMAT|CODEMPRESA,TIPOMOV,DOCUMENTO,CODMAT,CODLOTE
3069|M|MVENTSAI|DT_MOVIMENTO
3070|M|MVENTSAIMAT|DT_MOVIMENTO
3071|L|NFEPEDI|CODEMPRESA,NUMNF,SERIE|NFSAIDC|CODEMPRESA,NUMNF,SERIE
3072|M|OCCABEC|DT_EMISSAO
3073|L|OCITENS|NUMEROOC|OCCABEC|NUMEROOC
3074|M|OCCABECMAT|DT_EMISSAO
3075|L|OCITENSMAT|NUMEROOC|OCCABECMAT|NUMEROOC
3077|L|ORCITEMPROMOCAO|CODEMPRESA,CODORC|ORCCABE|CODEMPRESA,CODORC
3078|L|PEDIDOIKIT|CODEMPRESA,TIPOPEDIDO,CODPEDIDO|PEDIDOC|CODEMPRESA,TIPOPEDIDO,CODPEDIDO
3079|L|PRDNCADNF|CODEMPRESA,NUMNF,SERIE,CODPROD|NFSAIDI|CODEMPRESA,NUMNF,SERIE,CODPROD
3080|M|PRECOSESPECIAIS|DATAFINAL
3081|M|PRELIQCAB|DT_PAGAMENTO
3082|L|PRELIQCHE|NUMPRELIQ|PRELIQCAB|NUMPRELIQ
3083|L|PRELIQDOC|NUMPRELIQ|PRELIQCAB|NUMPRELIQ
3084|M|PRODUCAO|DTTERMINO
3085|M|PROJETOC|DATAFIM
3086|L|PROJETOI|CODPROJ|PROJETOC|CODPROJ
3087|M|PROMOCAO|DATAFINAL
3088|M|PROPOSTA|DT_ENTREGA
3089|L|PROPOSTACOMPL|CODEMPRESA,CODCOTACAO,CODFORNEC|PROPOSTA|CODEMPRESA,CODCOTACAO,CODFORNEC
3090|M|PROPOSTAMAT|DT_ENTREGA
3091|L|PROPOSTACOMPLMAT|CODEMPRESA,CODCOTACAO,CODFORNEC|PROPOSTAMAT|CODEMPRESA,CODCOTACAO,CODFORNEC
3092|L|RATDOCUPAG|CODEMPRESA,CODFORNEC,TIPODOCTO,CODDOCTO|DOCUPAG|CODEMPRESA,CODFORNEC,TIPODOCTO,CODDOCTO
3093|M|REQUISC|DATASAIDA
3094|L|REQUISI|CODEMPRESA,REQUISICAO|REQUISC|CODEMPRESA,REQUISICAO
3095|M|RESERVASC|DATARESERVA
3096|L|RESERVASI|CODRESERVA|RESERVASC|CODRESERVA
3097|M|SALDOST|DATASALDO
3098|M|SANGRIA|DATASANGRIA
3099|M|SOLICITACAOCOMPRAC|DATAMOVIMENTO
3100|L|SOLICITACAOCOMPRAI|CODEMPRESA,NUMEROSOLICITACAO|SOLICITACAOCOMPRAC|CODEMPRESA,NUMEROSOLICITACAO
3102|M|TRANSFESTOQUE|DATATRANSFERENCIA
3103|M|VLMOEDA|DATACOTACAO
3104|M|BOLAGRP|DT_VENCIMENTO
)";
} // namespace

void TAtualizaBaseDados::pAtualizaScriptGeracaoArquivoMorto10(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScriptGeracaoArquivoMorto10"_s, TFormaErro::Silenciosa,
        [this] {
            semFalhaRelatada(*this, [this] {
                criaTabelaDoPasso(*this,
                                  {u"PARAMORTO",
                                   u"CAMINHOBDDESTINO VARCHAR100, USUARIOBDDESTINO VARCHAR40, "
                                   u"SENHABDDESTINO VARCHAR30, TIPOLANCMOVIBAN VARCHAR3"});
                criaTabelaDoPasso(*this, {u"TABELASARQMORTO",
                                          u"ID INTEIRO, TIPO VARCHAR1, TABELA VARCHAR40, "
                                          u"CAMPODATA VARCHAR40, CHAVEEST VARCHAR100, "
                                          u"TABELACHAVE VARCHAR40, CHAVEESTTABELACHAVE VARCHAR100, "
                                          u"CONDICAO VARCHAR160, USAR VARCHAR1",
                                          u"PK_TABELASARQMORTO", u"ID"});
                const auto insere = [this](int pId, const QString &pTipo,
                                           const QStringList &pCampos,
                                           const QStringList &pValores) {
                    // Rows already there stay as they are, so a run after a failure completes.
                    if (VerificaExistencia(u"ID"_s, u"TABELASARQMORTO"_s, 10, QString::number(pId)))
                        return;
                    QString fragmento = u":ID, :TIPO"_s;
                    for (const QString &campo : pCampos)
                        fragmento += u", :"_s + campo;
                    TCondicao valores(fragmento);
                    valores.Valor(u"ID"_s, pId).Valor(u"TIPO"_s, pTipo);
                    for (qsizetype i = 0; i < pCampos.size(); ++i)
                        valores.Valor(pCampos[i], pValores.value(i));
                    fbAtualizaDados(u"I"_s, u"TABELASARQMORTO"_s,
                                    u"ID, TIPO, "_s + pCampos.join(u", "_s), valores);
                };
                int id = 1001;
                for (const QString &tabela :
                     QString::fromUtf16(g_arquivoMortoParametros).split(u", "_s))
                    insere(id++, u"P"_s, {u"TABELA"_s}, {tabela});
                id = 2001;
                for (const QString &tabela :
                     QString::fromUtf16(g_arquivoMortoCadastros).split(u", "_s)) {
                    if (id == 2069)
                        ++id;
                    insere(id++, u"C"_s, {u"TABELA"_s}, {tabela});
                }
                for (const QString &linha : QString::fromUtf16(g_arquivoMortoMovimentos)
                                                .split(u'\n', Qt::SkipEmptyParts)) {
                    const QStringList partes = linha.split(u'|');
                    if (partes[1] == u"M"_s)
                        insere(partes[0].toInt(), partes[1],
                               partes.size() > 4
                                   ? QStringList{u"TABELA"_s, u"CAMPODATA"_s, u"CONDICAO"_s}
                                   : QStringList{u"TABELA"_s, u"CAMPODATA"_s},
                               partes.mid(2));
                    else
                        insere(partes[0].toInt(), partes[1],
                               {u"TABELA"_s, u"CHAVEEST"_s, u"TABELACHAVE"_s,
                                u"CHAVEESTTABELACHAVE"_s},
                               partes.mid(2));
                }
            });
        });
}

namespace {
// Tables of the purchasing generation step, goods side and materials side, in its order.
const TTabelaPasso g_colunasCompras[] = {
    {u"CADUSUA", u"CODEMPRESA VARCHAR2, AUTORIZAOC VARCHAR1, AUTORIZASOLIC VARCHAR1, "
                 u"AUTORIZADIRETA VARCHAR1"},
};
const TTabelaPasso g_comprador = {
    u"COMPRADOR",
    u"CODCOMPRADOR VARCHAR3 NN, NOME VARCHAR50, LIMITESEMAUTORIZACAO NUMERICO, EMAIL VARCHAR100",
    u"PK_TABCOMPR", u"CODCOMPRADOR"};
const TTabelaPasso g_parametrosCompras[] = {
    {u"PARAINT", u"EXPOCPRODS VARCHAR1 =N"},
    {u"PARAMAT", u"OBRIGATORIOOCENTMAT VARCHAR1, MATNAOCADOC INTEIRO, PERCTOLPRECOOCMAT NUMERICO"},
    {u"PARACMP",
     u"AJUSTARPRECOCOTACAO VARCHAR1, TAXAMESAJUSTEPRECO NUMERICO, CAMPOLIVREOC{1-4} VARCHAR12, "
     u"CAMPOLIVREOCMAT{1-4} VARCHAR12, GERARPAGAROC VARCHAR1, LANCADATAENT VARCHAR1, "
     u"TIPOPADRAOMAT VARCHAR1, INTERVALOALERTA INTEIRO, CTCXACOMPVISTA VARCHAR7, "
     u"SOLICORCOC VARCHAR1, CAMINHOOCLASER VARCHAR250, INTERVALOALERTAOC INTEIRO, "
     u"CAMINHOCOTLASER VARCHAR250, EXIBESALDOOC VARCHAR1, ICMSCOTACAOPROD VARCHAR1 =N, "
     u"IPICOTACAOPROD VARCHAR1"},
};
// Columns the goods side and the materials side share.
const char16_t g_colunasTabulaOC[] =
    u"POSICAO INTEIRO NN, NOME VARCHAR20, ROTULO VARCHAR160, TAMANHO INTEIRO, LINHA INTEIRO, "
    u"COLUNA INTEIRO, SELECIONADO_IMPRESSO VARCHAR1, DECIMAIS VARCHAR1, TIPO VARCHAR1, "
    u"TABELA VARCHAR15, CAMPO VARCHAR20, FIXO VARCHAR1, DADOPRODUTO VARCHAR1, "
    u"TABELACHAVE VARCHAR15, CAMPOCHAVE VARCHAR20, SELECIONADO_IMPRESSAO VARCHAR1, "
    u"DADOULTIMAPAGINA VARCHAR1";
const char16_t g_colunasCotacaoPadraoC[] =
    u"CODCOTACAOPADRAO VARCHAR5 NN, DESCRICAO VARCHAR40 NN, CODCOMPRADOR VARCHAR3";
const char16_t g_colunasCotacaoPadraoI[] =
    u"CODCOTACAOPADRAO VARCHAR5 NN, CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, "
    u"CODGRADE GRADE NN, QUANTIDADE NUMERICO";
const TTabelaComIndices g_tabelasComprasProdutos[] = {
    {{u"SOLICITACAOCOMPRAC",
      u"CODEMPRESA CHAR2, NUMEROSOLICITACAO INTEIRO NN, DATAREQUISICAO DATA, DATAMOVIMENTO DATA, "
      u"USUARIO VARCHAR10, HORA VARCHAR8, CODREQUISITANTES VARCHAR5, OBSERVACAO BLOB50, "
      u"CODSETOR INTEIRO, FINALIDADE VARCHAR250, CODCOMPRADOR VARCHAR3, CODCOTACAO VARCHAR6, "
      u"AUTORIZADO VARCHAR1",
      u"PK_SOLICITACAOCOMPRAC", u"CODEMPRESA, NUMEROSOLICITACAO"},
     {},
     {{u"FK_SOLICITACAOCOMPRAC00", u"CODREQUISITANTES", u"REQUISITANTES", u"CODREQUISITANTES"}}},
    {{u"SOLICITACAOCOMPRAI",
      u"CODEMPRESA CHAR2, NUMEROSOLICITACAO INTEIRO NN, TIPOITEM CHAR1, CODITEM CHAR6, "
      u"DESCRICAO VARCHAR250, QUANTIDADE NUMERICO, DESCRICAO2 BLOB50",
      u"PK_SOLICITACAOCOMPRAI", u"CODEMPRESA, NUMEROSOLICITACAO, TIPOITEM, CODITEM"},
     {},
     {{u"FK_SOLICITACAOCOMPRAI00", u"CODEMPRESA, NUMEROSOLICITACAO", u"SOLICITACAOCOMPRAC",
       u"CODEMPRESA, NUMEROSOLICITACAO"}}},
    {{u"AVISOAUTORIZOC",
      u"CODCOMPRADOR CHAR3, TIPOOC CHAR1, NUMEROOC CHAR6, NUMORD CHAR12, DATAAUTORIZ DATA, "
      u"HORAAUTORIZ VARCHAR5, USUARIOAUTORIZ VARCHAR10, AUTORIZADO VARCHAR1, "
      u"OBSAUTORIZ VARCHAR250, VISUALIZOU VARCHAR1",
      u"PK_AVISOAUTORIZOC", u"CODCOMPRADOR, TIPOOC, NUMEROOC, NUMORD"}},
    {{u"COTACAOPADRAOC", g_colunasCotacaoPadraoC, u"PK_COTACAOPADRAOC", u"CODCOTACAOPADRAO"},
     {{u"COTACAOPADRAOC2", u"DESCRICAO"}}},
    {{u"COTACAOPADRAOI", g_colunasCotacaoPadraoI, u"PK_COTACAOPADRAOI",
      u"CODCOTACAOPADRAO, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"COTACAOC",
      u"CODCOTACAO VARCHAR6 NN, DATACOTACAO DATA, CODEMPRESA VARCHAR2, CODCOMPRADOR VARCHAR3, "
      u"OBSERVACAO VARCHAR80, NUMEROSOLICITACAO INTEIRO, AUTORIZADO VARCHAR1",
      u"PK_COTACAOC", u"CODCOTACAO"},
     {{u"COTACAOC2", u"OBSERVACAO"}}},
    {{u"COTACAOI",
      u"CODCOTACAO VARCHAR6 NN, CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, CODGRADE GRADE, "
      u"QUANTIDADE NUMERICO, DESCRICAO VARCHAR50",
      u"PK_COTACAOI", u"CODCOTACAO, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"PROPOSTA",
      u"CODEMPRESA VARCHAR2 NN, CODCOTACAO VARCHAR6 NN, CODFORNEC VARCHAR6 NN, "
      u"CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, CODGRADE GRADE NN, PRECO NUMERICO, "
      u"CODPRAZO VARCHAR3, DIASPRAZO{1-3} NUMERICO, DT_ENTREGA DATA, GEROUOC VARCHAR1, "
      u"ALIQICMS NUMERICO, ALIQIPI NUMERICO, CIFFOB VARCHAR1, VLRFRETE NUMERICO, "
      u"CODPRAZOFRETE VARCHAR3, CODTRANSPT VARCHAR4, ENCARGOS NUMERICO, DESCONTOVLR NUMERICO, "
      u"PERCREAJUSTE NUMERICO, DESCPERC NUMERICO, NUMEROOC VARCHAR6",
      u"PK_PROPOSTA", u"CODEMPRESA, CODCOTACAO, CODFORNEC, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"OCCABEC",
      u"NUMEROOC VARCHAR6 NN, CODCOMPRADOR VARCHAR3 NN, CODFORNEC VARCHAR6 NN, "
      u"DT_EMISSAO DATA NN, CIFFOB VARCHAR1, CODPRAZO VARCHAR3, PRAZO{1-5} NUMERICO, "
      u"CAMPOLIVRE1 VARCHAR20, CAMPOLIVRE2 VARCHAR20, CAMPOLIVRE3 VARCHAR50, "
      u"CAMPOLIVRE4 VARCHAR50, NUMORD VARCHAR12, OBSERVACAO BLOB50, TEMPREVPAG VARCHAR1, "
      u"OBSCIFFOB VARCHAR100, VLRFRETE NUMERICO, CODMOEDA VARCHAR2, DESCONTOVLR NUMERICO, "
      u"ACRESCIMO NUMERICO, CODTRANSPT VARCHAR4, AUTORIZADO VARCHAR1, USUARIO VARCHAR10, "
      u"DATAHORA VARCHAR12, CODORC VARCHAR8, CODPRAZOFRETE VARCHAR3, ENCARGOS NUMERICO, "
      u"ICMSUBSTIT NUMERICO, OBSCIFFOB2 VARCHAR100, CODCOTACAO VARCHAR6",
      u"PK_OCCABEC", u"NUMEROOC"}},
    {{u"OCITENS",
      u"NUMEROOC VARCHAR6 NN, CODEMPRESA VARCHAR2 NN, CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, "
      u"CODGRADE GRADE NN, DT_ENTREGA DATA NN, QUANTIDADE NUMERICO, PRECOUNIT NUMERICO, "
      u"QUANTENTREGUE NUMERICO =0, ORDEM VARCHAR4, DESCONTO NUMERICO, ALIQIPI NUMERICO, "
      u"ALIQICMS NUMERICO, CODMOEDA VARCHAR2, COTACAO NUMERICO",
      u"PK_OCITENS", u"NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA"}},
    {{u"TABULAOC", g_colunasTabulaOC, u"PK_TABULAOC", u"POSICAO"},
     {{u"TABULAOC0", u"POSICAO"}, {u"TABULAOC2", u"NOME"}}},
};
const TTabelaComIndices g_tabelasComprasMateriais[] = {
    {{u"MATNCAD",
      u"CODEMPRESA CHAR2 NN, TIPOAGENTE CHAR1 NN, CODIGOAGENTE CHAR10 NN, DOCUMENTO CHAR10 NN, "
      u"CODMAT CHAR6 NN, CODGRADE GRADE NN, TIPOMOV CHAR2 NN, DESCRICAO VARCHAR250, "
      u"UNIDADE VARCHAR6, DESCRICAO2 BLOB50",
      u"PK_MATNCAD",
      u"CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODMAT, CODGRADE, TIPOMOV"}},
    {{u"COTACAOPADRAOCMAT", g_colunasCotacaoPadraoC, u"PK_COTACAOPADRAOCMAT", u"CODCOTACAOPADRAO"},
     {{u"COTACAOPADRAOCMAT2", u"DESCRICAO"}}},
    {{u"COTACAOPADRAOIMAT", g_colunasCotacaoPadraoI, u"PK_COTACAOPADRAOIMAT",
      u"CODCOTACAOPADRAO, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"COTACAOCMAT",
      u"CODCOTACAO VARCHAR6 NN, DATACOTACAO DATA, CODEMPRESA VARCHAR2, CODCOMPRADOR VARCHAR3, "
      u"OBSERVACAO VARCHAR80, NUMEROSOLICITACAO INTEIRO, AUTORIZADO VARCHAR1, CODPRAZO VARCHAR3",
      u"PK_COTACAOCMAT", u"CODCOTACAO"},
     {{u"COTACAOCMAT2", u"OBSERVACAO"}}},
    {{u"COTACAOIMAT",
      u"CODCOTACAO VARCHAR6 NN, CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, CODGRADE GRADE NN, "
      u"QUANTIDADE NUMERICO, DESCRICAO VARCHAR250, UNIDADE VARCHAR6, DESCRICAO2 BLOB50",
      u"PK_COTACAOIMAT", u"CODCOTACAO, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"PROPOSTAMAT",
      u"CODEMPRESA VARCHAR2 NN, CODCOTACAO VARCHAR6 NN, CODFORNEC VARCHAR6 NN, "
      u"CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, CODGRADE GRADE NN, PRECO NUMERICO, "
      u"CODPRAZO VARCHAR3, DIASPRAZO{1-3} NUMERICO, DT_ENTREGA DATA, GEROUOC VARCHAR1, "
      u"ICMAPROVEITADO NUMERICO, DESCONTOVLR NUMERICO, OBSERVACAO VARCHAR50, DESCPERC NUMERICO",
      u"PK_PROPOSTAMAT", u"CODEMPRESA, CODCOTACAO, CODFORNEC, CODITEM, TIPOITEM, CODGRADE"}},
    {{u"OCCABECMAT",
      u"NUMEROOC VARCHAR6 NN, CODCOMPRADOR VARCHAR3 NN, CODFORNEC VARCHAR6 NN, "
      u"DT_EMISSAO DATA NN, CIFFOB VARCHAR1, CODPRAZO VARCHAR3, PRAZO{1-5} NUMERICO, "
      u"CAMPOLIVRE1 VARCHAR20, CAMPOLIVRE2 VARCHAR20, CAMPOLIVRE3 VARCHAR50, "
      u"CAMPOLIVRE4 VARCHAR50, NUMORD VARCHAR12, OBSERVACAO BLOB50, TEMPREVPAG VARCHAR1, "
      u"VLRFRETE NUMERICO, CODMOEDA VARCHAR2, DESCONTOVLR NUMERICO, ACRESCIMO NUMERICO, "
      u"DESCPERC NUMERICO, AUTORIZADO VARCHAR1, USUARIO VARCHAR10, DATAHORA VARCHAR12, "
      u"CODCOTACAO VARCHAR6, OBSAUTORIZ VARCHAR250, CODTRANSPT VARCHAR4, NUMEROOCORIG VARCHAR6, "
      u"VLRPARC{1-5} NUMERICO, FECHADO VARCHAR1",
      u"PK_OCCABECMAT", u"NUMEROOC"}},
    {{u"OCITENSMAT",
      u"NUMEROOC VARCHAR6 NN, CODEMPRESA VARCHAR2 NN, CODITEM VARCHAR6 NN, TIPOITEM VARCHAR1 NN, "
      u"CODGRADE GRADE NN, DT_ENTREGA DATA NN, QUANTIDADE NUMERICO, PRECOUNIT NUMERICO, "
      u"QUANTENTREGUE NUMERICO, ORDEM VARCHAR4, DESCONTO NUMERICO, ALIQICMS NUMERICO, "
      u"ALIQIPI NUMERICO",
      u"PK_OCITENSMAT", u"NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA"}},
    {{u"PROPOSTAMATCOMPL",
      u"CODEMPRESA CHAR2, CODCOTACAO CHAR6, CODFORNEC CHAR6, NOMEFORNECEDOR VARCHAR50, "
      u"CONTATO VARCHAR40, TELEFONE VARCHAR20, EMAIL VARCHAR40, DESCVALOR NUMERICO, "
      u"CODPRAZO VARCHAR3, CIFFOB VARCHAR1, DISTORCAO NUMERICO, CELULAR VARCHAR15, "
      u"CODTRANSPT VARCHAR4, ACRESCIMO NUMERICO, OBSERVACAO BLOB50, VENCPARC01 DATA, "
      u"VLRPARC01 NUMERICO, VENCPARC02 DATA, VLRPARC02 NUMERICO, VENCPARC03 DATA, "
      u"VLRPARC03 NUMERICO, VENCPARC04 DATA, VLRPARC04 NUMERICO, VENCPARC05 DATA, "
      u"VLRPARC05 NUMERICO",
      u"PK_PROPOSTAMATCOMPL", u"CODEMPRESA, CODCOTACAO, CODFORNEC"}},
    {{u"TABULAOCMAT", g_colunasTabulaOC, u"PK_TABULAOCMAT", u"POSICAO"},
     {{u"TABULAOCMAT0", u"POSICAO"}, {u"TABULAOCMAT2", u"NOME"}}},
};
const TGatilhoPasso g_gatilhosComprasProdutos[] = {{u"NFENTRI", u"ATUALOCITENS_E", 4},
                                                   {u"NFENTRI", u"ATUALOCITENS_A", 2}};
const TGatilhoPasso g_gatilhosComprasMateriais[] = {{u"NFENTRIMAT", u"ATUALOCITENSMAT_E", 4},
                                                    {u"NFENTRIMAT", u"ATUALOCITENSMAT_A", 2},
                                                    {u"NFENTRIMAT", u"ATUALOCITENSMAT_I", 0},
                                                    {u"OCITENSMAT", u"FECHAOCCABECMAT", 2}};

/// A numbering procedure whose text an installation may have changed: written only when missing.
void procedureSeFaltar(TAtualizaBaseDados &a, const QString &pNome, const QString &pContexto)
{
    if (!a.VerificaExistencia(pNome, {}, 5))
        a.InstalaObjeto(pNome, pContexto);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScriptGeracaoCompras(const QString &pScript, bool pGravar)
{
    const QString contexto = u"pAtualizaScriptGeracaoCompras"_s;
    ExecutaPassoHistorico(pScript, pGravar, contexto, TFormaErro::Silenciosa, [&] {
        semFalhaRelatada(*this, [&] {
            for (const TTabelaPasso &tabela : g_colunasCompras)
                criaTabelaDoPasso(*this, tabela);
            criaTabelaDoPasso(*this, g_comprador);
            indiceDoPasso(*this, u"COMPRADOR2"_s, u"COMPRADOR"_s, u"NOME"_s);
            for (const TTabelaPasso &tabela : g_parametrosCompras)
                criaTabelaDoPasso(*this, tabela);
            for (const TTabelaComIndices &tabela : g_tabelasComprasProdutos)
                criaTabelaComplementada(*this, tabela);
            fbAtualizaGenerator(u"G_NUMEROOC"_s, 1);
            procedureSeFaltar(*this, u"GETNUMEROOC"_s, contexto);
            InstalaObjeto(u"CONFEREOCFECHADAPOREMPRESA"_s, contexto);
            criaGatilhosDoPasso(*this, g_gatilhosComprasProdutos);
            for (const TTabelaComIndices &tabela : g_tabelasComprasMateriais)
                criaTabelaComplementada(*this, tabela);
            fbAtualizaGenerator(u"G_NUMEROOCMAT"_s, 1);
            procedureSeFaltar(*this, u"GETNUMEROOCMAT"_s, contexto);
            criaGatilhosDoPasso(*this, g_gatilhosComprasMateriais);
            // Generic materials for purchases of items nobody registered; existing codes stay.
            for (int n = 1; n <= 30; ++n) {
                const QString numero = QString::number(n).rightJustified(2, u'0');
                const QString codigo = u"M000"_s + numero;
                if (VerificaExistencia(u"CODMAT"_s, u"MATERIAIS"_s, 10, codigo))
                    continue;
                fbAtualizaDados(u"I"_s, u"MATERIAIS"_s,
                                u"CODMAT, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO"_s,
                                TCondicao(u":CODMAT, :DESCRICAO, 'UN', 'UN', 'S'"_s)
                                    .Valor(u"CODMAT"_s, codigo)
                                    .Valor(u"DESCRICAO"_s, u"~MATERIAL AVULSO "_s + numero));
            }
        });
    });
}

namespace {
const TTabelaPasso g_colunas1108a[] = {
    {u"PARABAN", u"EXIGECONTABANCOCAIXA VARCHAR1 =N, CONTAENTRADACUSTODIA VARCHAR7"},
    {u"PARATLM", u"SOLICITAMETRAGEMM2 VARCHAR1 =S"},
    {u"PARABAN", u"HABILITACONTACXMOVBAN VARCHAR1 =S"},
    {u"ORCITEM", u"COMPRIMENTO NUMERICO, LARGURA NUMERICO"},
    {u"PARAFAT", u"REPLICAPRECOPORFILIAL VARCHAR1 =N"},
    {u"MOVIBAN", u"NUMORDTRANSF VARCHAR12"},
    {u"PRODUTO", u"TIPOLISTA VARCHAR1"},
    {u"ENCERRA", u"OBSERVACAO VARCHAR60"},
    {u"ENCEFAT", u"OBSERVACAO VARCHAR60"},
    {u"CST_CFOP", u"CODTRIBUT CHAR4 NN, CFOP CHAR4 NN", u"PK_CST_CFOP", u"CODTRIBUT, CFOP"},
    {u"PARAPDV", u"CARNERAVE VARCHAR1 =N"},
    {u"PARACXA", u"ALTERACONTACXARECSIMPLES VARCHAR1 =S"},
    {u"PARACMP", u"GERARPAGAROCMAT VARCHAR1 =N"},
    {u"PARAMPDV",
     u"CODEMPRESA VARCHAR2 =00, IDENBALANCACODBARRA VARCHAR6, DIGSREFCODBARRA INTEIRO, "
     u"TIPOCODBARRA VARCHAR1, DIGSVALORCODBARRA INTEIRO, DECIMAISCODBARRA INTEIRO, "
     u"DIGSPRBALANCA INTEIRO, TAMCODENVIO INTEIRO"},
};
const TTabelaPasso g_colunas1110[] = {
    {u"IGFMAQUINA", u"MAQUINA CHAR40 NN", u"PK_IGFMAQUINA", u"MAQUINA"},
    {u"INTEGMAQUINA",
     u"ORDEM INTEIRO NN, MAQUINA CHAR40 NN, ATUALIZOU VARCHAR1, DATAATUAL DATA, "
     u"HORAATUAL VARCHAR5",
     u"PK_INTEGMAQUINA", u"ORDEM, MAQUINA"},
    {u"MOVIREC", u"NOSSONUMERO VARCHAR20, AGENCIAAT VARCHAR5, CONTAAT VARCHAR15"},
    {u"PARAMREM", u"MENSAGEM VARCHAR50"},
    {u"PARATLM", u"FILIALTRANSFLOGADA VARCHAR1 =N, DESCPADRAOTPVENDA VARCHAR1 =N"},
    {u"PARAREC", u"AGRUPFATURATODASFILIAIS VARCHAR1 =N"},
    {u"PARAPESQ", u"PRECOMEDIO VARCHAR1 =N"},
    {u"INVENTASERIE", u"USASERIE VARCHAR1"},
    {u"PARAPDV", u"SENHACANCELAENCERRAMENTO VARCHAR1 =N, IMPORTAORCPRECOATUAL VARCHAR1 =N"},
    {u"CONFIGETIQUETACAMPOS", u"ESPSUPERIOR NUMERICO =0"},
    {u"MUNICIPIOS", u"CODMUNICIPIO CHAR7 NN, CIDADE VARCHAR30 NN, ESTADO VARCHAR2 NN",
     u"PK_MUNICIPIOS", u"CODMUNICIPIO"},
};
const TGatilhoPasso g_gatilhoLiquidacao[] = {{u"MOVIREC", u"MOVIREC_BI0", 0}};
} // namespace

void TAtualizaBaseDados::pAtualizaScript1108a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScript1108a"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                for (const TTabelaPasso &tabela : g_colunas1108a)
                    criaTabelaDoPasso(*this, tabela);
                indiceDoPasso(*this, u"MOVIBAN_IDX1"_s, u"MOVIBAN"_s, u"NUMORD"_s);
                // Written once: an existing message stays as the installation has it.
                if (!VerificaExistencia(u"EJALIQUIDOU"_s, {}, 9))
                    InstalaObjeto(u"EJALIQUIDOU"_s, u"pAtualizaScript1108a"_s);
                criaGatilhosDoPasso(*this, g_gatilhoLiquidacao);
            });
        });
}

void TAtualizaBaseDados::pAtualizaScript1110(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScript1110"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                fbAtualizaEstruturaDominio(u"CHAR40"_s, u"CHAR(40)"_s, u"NOT NULL"_s);
                for (const TTabelaPasso &tabela : g_colunas1110)
                    criaTabelaDoPasso(*this, tabela);
                // The collection charges come with another module's step; without its table
                // there is nothing to index.
                if (VerificaExistencia({}, u"DESPESASDECOBRANCA"_s, 1))
                    indiceDoPasso(*this, u"DESPESASDECOBRANCA_IDX1"_s, u"DESPESASDECOBRANCA"_s,
                                  u"CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA"_s);
            });
        });
}

namespace {
const TTabelaPasso g_colunasEcf1105a[] = {
    {u"PARAMECF", u"IMPORTASOMENTEPEDIDOFATURADO VARCHAR1 =N"},
    {u"REDUCAOZ_C",
     u"NUMSERIE VARCHAR30 NN, DATAREDUCAO DATA NN, MAQUINA VARCHAR4, COOINICIAL VARCHAR6, "
     u"COOFINAL VARCHAR6, CONTADORREDUCOES VARCHAR4, REINICIOOPERACAO VARCHAR6, "
     u"VENDABRUTA NUMERICO, TOTALIZADORGERAL NUMERICO, CANCELAMENTOS NUMERICO, "
     u"DESCONTOS NUMERICO",
     u"PK_REDUCAOZ_C", u"NUMSERIE, DATAREDUCAO"},
    {u"REDUCAOZ_I",
     u"NUMSERIE VARCHAR30 NN, DATAREDUCAO DATA NN, ICMS VARCHAR5 NN, VALORICMS NUMERICO",
     u"PK_REDUCAOZ_I", u"NUMSERIE, DATAREDUCAO, ICMS"},
    {u"PARATLM", u"PERMITEVENDASEMPLANO VARCHAR1 =N"},
    {u"PARAMECF", u"CONTACXAPRAZO VARCHAR7"},
};
// Columns first; the keys of the new tables come after the ADMIN update.
const TTabelaPasso g_colunasBanco1105a[] = {
    {u"DOCUPAGFATURA",
     u"CODEMPRESA CHAR2, TIPODOCTO CHAR2, CODDOCTO CHAR15, CODFORNEC CHAR8, FATURA VARCHAR8, "
     u"DT_ENTRADA DATA, DT_EMISSAO DATA, DT_VENCIMENTO DATA, CODMOEDA VARCHAR2, "
     u"VALORDOCTO NUMERICO, VALORDESC NUMERICO, VALORPAGO NUMERICO, NUMORD VARCHAR12, "
     u"DOCTOFORNEC VARCHAR12, CODBCOPGTO VARCHAR4, CONTACXA VARCHAR7, SIST_MANU VARCHAR1, "
     u"SITUACAO VARCHAR1, CODOPER VARCHAR3, ORDEM VARCHAR1, ANOTACOES BLOB50, "
     u"DATAFATURA DATA, DATAHORA VARCHAR12, USUARIO VARCHAR10, CODEMPRESAMOV VARCHAR2"},
    {u"ORCCABE", u"NOMECLIENTE VARCHAR60, CONTATO VARCHAR50"},
    {u"CADUSUA", u"PODEBAIXARCHEQUE VARCHAR1 =N, PODEESTORNARCHEQUE VARCHAR1 =N, "
                 u"PODEALTERARNUMERODOVOID VARCHAR1 =N"},
    {u"PARAWEB", u"INFNUMCONTRATO VARCHAR1 =S"},
    {u"PARAPDV", u"NAOVISUALIZAIMPRESSAO VARCHAR1 =N"},
    {u"CDOPERC", u"IPIBASEST VARCHAR1 =N"},
    {u"MATERIAIS", u"TIPOMATERIAL VARCHAR1"},
    {u"PARAOS", u"CAMINHOOSRAVE VARCHAR100"},
    {u"PARAREC", u"INFORMARNUMFATURAMANUAL VARCHAR1 =N"},
    {u"PRETERC", u"JUROS NUMERICO"},
    {u"PRELIQCHE", u"JUROS NUMERICO"},
    {u"OCCABEC", u"CODCOTACAO VARCHAR6"},
    {u"CADLINHA", u"CODLINHA INTEIRO NN, DESCRICAO VARCHAR30"},
    {u"LINHASFORNEC", u"CODFORNEC CHAR6 NN, CODLINHA INTEIRO NN"},
    {u"PROPOSTACOMPL",
     u"CODEMPRESA CHAR2, CODCOTACAO CHAR6, CODFORNEC CHAR6, NOMEFORNECEDOR VARCHAR50, "
     u"CONTATO VARCHAR40, TELEFONE VARCHAR20, EMAIL VARCHAR40, DESCVALOR NUMERICO, "
     u"CODPRAZO VARCHAR3, CIFFOB VARCHAR1, DISTORCAO NUMERICO, VALORFRETE NUMERICO, "
     u"CELULAR VARCHAR15, CODTRANSPT VARCHAR4, ACRESCIMO NUMERICO, OBSERVACAO BLOB50, "
     u"VENCPARC01 DATA, VLRPARC01 NUMERICO, VENCPARC02 DATA, VLRPARC02 NUMERICO, "
     u"VENCPARC03 DATA, VLRPARC03 NUMERICO, VENCPARC04 DATA, VLRPARC04 NUMERICO, "
     u"VENCPARC05 DATA, VLRPARC05 NUMERICO"},
    {u"TABULAOS", u"TABELACHAVE VARCHAR20"},
    {u"PARAFAT", u"SOLICITASENHAACERTOINV VARCHAR1 =N, SOLICITASENHAINICIOESTOQUE VARCHAR1 =N"},
    {u"PARATLM", u"EXIGECONTROLEENTREGA VARCHAR1 =N"},
    {u"PARACXA", u"SOLICITASENHAALTEXCLANC VARCHAR1 =N"},
};
const TTabelaPasso g_chavesBanco1105a[] = {
    {u"PROPOSTACOMPL", u"", u"PK_PROPOSTACOMPL", u"CODEMPRESA, CODCOTACAO, CODFORNEC"},
    {u"LINHASFORNEC", u"", u"PK_LINHASFORNEC", u"CODFORNEC, CODLINHA"},
    {u"CADLINHA", u"", u"PK_CADLINHA", u"CODLINHA"},
    {u"DOCUPAGFATURA", u"", u"PK_DOCUPAGFATURA", u"CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC"},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptecf1105a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"pAtualizaScriptecf1105a"_s, TFormaErro::Silenciosa,
                          [this] {
                              semFalhaRelatada(*this, [this] {
                                  for (const TTabelaPasso &tabela : g_colunasEcf1105a)
                                      criaTabelaDoPasso(*this, tabela);
                              });
                          });
}

void TAtualizaBaseDados::pAtualizaScript1105a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScript1105a"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                for (const TTabelaPasso &tabela : g_colunasBanco1105a)
                    criaTabelaDoPasso(*this, tabela);
                fbAtualizaDados(u"A"_s, u"CADUSUA"_s, u"GERENTE = 'S'"_s,
                                TCondicao(u"USUARIO = :USUARIO"_s).Valor(u"USUARIO"_s, u"ADMIN"_s));
                for (const TTabelaPasso &tabela : g_chavesBanco1105a)
                    criaTabelaDoPasso(*this, tabela);
                indiceDoPasso(*this, u"DOCUPAG_IDX1"_s, u"DOCUPAG"_s, u"NUMEROAP"_s);
                criaTabelaDoPasso(*this, {u"PROPOSTA", u"DESCPERC NUMERICO"});
            });
        });
}

void TAtualizaBaseDados::pAtualizaScript1106a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(
        pScript, pGravar, u"pAtualizaScript1106a"_s, TFormaErro::Silenciosa, [this] {
            semFalhaRelatada(*this, [this] {
                criaTabelaDoPasso(*this, {u"TIPOSMIDIA",
                                          u"CODIGOMIDIA CHAR4 NN, DESCRICAOMIDIA VARCHAR50, "
                                          u"ATIVO CHAR1",
                                          u"PK_TIPOSMIDIA", u"CODIGOMIDIA"});
            });
        });
}

// --- The sales II tables and the sales II steps of release 3 ---

namespace {
const TTabelaPasso g_colunasParametros[] = {
    {u"PARAVEN2",
     u"ALTERAVENDPEDIDO VARCHAR1 =S, DEFAULTENVIARPEDIDO VARCHAR1 =N, "
     u"IMPRIMENOMECLIENTE VARCHAR1 =N, IMPPEDTAB VARCHAR1, GRUPOSC VARCHAR250, "
     u"GRUPOST VARCHAR250, GRUPOSA VARCHAR250, GRUPOCOMISCILIN VARCHAR3 =N, "
     u"RASTREASERIE CHAR1 =N, DESVINCULAIMPLOGISTICA CHAR1 =N, PEDRECUSADONAOFATM VARCHAR1 =N, "
     u"VIASPEDIDOBUSCAR INTEIRO, VIASPEDIDODEVOLVER INTEIRO, NUMLINHASENTREPEDIDOS INTEIRO, "
     u"MINHRENTREGA INTEIRO, TIPOPRECOSUGERIDO VARCHAR1, ALTERAENDERECOCOB VARCHAR1, "
     u"SOLISAPROVLAUDO VARCHAR1, DIASSEMC INTEIRO, DIASSEMV INTEIRO, MAXPERCDESC NUMERICO, "
     u"ALTPRECOVENDA VARCHAR1, PRAZOLAUDO VARCHAR8, OPERDEVOL VARCHAR3, OPEROUTROEST VARCHAR3, "
     u"GRUPOSREM VARCHAR250, SENHAPRECO VARCHAR8, COMISPADRAO1 NUMERICO, COMISPADRAO2 NUMERICO, "
     u"COMISPADRAO3 NUMERICO, ESTOQUENEGATIVO VARCHAR1, PRAZORESERVA VARCHAR2, "
     u"COMISSAOMAXIMA NUMERICO, PREENCHEDADOSADICFATURA VARCHAR1 =N"},
    {u"PEDIDOC", u"CODFORMA VARCHAR2, OBSERVACAO BLOB50"},
    {u"PEDIDOI",
     u"FORMULA VARCHAR15, STATUS VARCHAR2, QTDEREPROV NUMERICO, SETORAP INTEIRONULL, "
     u"SEQUENCIA INTEIRO, CODLAUDO VARCHAR8"},
};

// The order key columns: the suspended orders and the order complements carry the customer.
#define TK_CHAVE_PEDIDO u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE"

const TTabelaPasso g_tabelasVendas2[] = {
    {u"CONSULTAAV",
     u"TABELA VARCHAR25 NN, CAMPO VARCHAR30 NN, ORDEM INTEIRO, TITULO VARCHAR30, "
     u"TABELAREF VARCHAR25, CAMPOREF VARCHAR100, CAMPOCHAVE VARCHAR30, MASCARA VARCHAR30, "
     u"PREENCHEZERO VARCHAR1, PESQPARTE VARCHAR1, DECIMAIS INTEIRO",
     u"PK_CONSULTAAV", u"TABELA, CAMPO"},
    {u"COMPPEDIDOC",
     u"CODEMPRESA CHAR2 NN, TIPOPEDIDO CHAR2 NN, CODPEDIDO CHAR8 NN, CODCLIENTE CHAR8 NN, "
     u"CONTATO VARCHAR50, FONE VARCHAR15, ENDERECOE VARCHAR100, BAIRROE VARCHAR30, "
     u"ESTADOE VARCHAR2, CODCIDADEE VARCHAR5, CEPE VARCHAR10, DATAENTREGA DATA, "
     u"HORAENTREGA VARCHAR5, ENDERECOC VARCHAR100, BAIRROC VARCHAR30, ESTADOC VARCHAR2, "
     u"CODCIDADEC VARCHAR5, CEPC VARCHAR10",
     u"PK_COMPPEDIDOC", TK_CHAVE_PEDIDO},
    {u"FORMULAC",
     u"CODIGO CHAR15 NN, DESCRICAO VARCHAR40, DATACRIACAO DATA, QTDETRACO NUMERICO, "
     u"HORASPRODUZIRUNIDADE VARCHAR6, NUMUNIDADETRACO NUMERICO, ATIVO VARCHAR1, "
     u"CODPROD VARCHAR6, ORDEM INTEIRO",
     u"PK_FORMULAC", u"CODIGO"},
    {u"FORMULAI",
     u"CODIGO CHAR15 NN, CODITEM CHAR15 NN, TIPOITEM VARCHAR1, CONSUMO NUMERICO, "
     u"TIPOQTDE VARCHAR1",
     u"PK_FORMULAI", u"CODIGO, CODITEM"},
    {u"TIPOSERVICO",
     u"CODTIPOSERV CHAR3 NN, DESCRICAO VARCHAR25, SETOR INTEIRO, CODGRUPO VARCHAR3, "
     u"ORDEM INTEIRO",
     u"PK_TIPOSERVICO", u"CODTIPOSERV"},
    {u"TIPOSERVICOI", u"CODTIPOSERV CHAR3 NN, CODITEM CHAR3 NN, DESCRICAO VARCHAR50",
     u"PK_TIPOSERVICOI", u"CODTIPOSERV, CODITEM"},
    {u"TECNICO",
     u"CODTECNICO VARCHAR4 NN, NOMETECNICO VARCHAR50, COMISSAO NUMERICO, CODVENDEDOR VARCHAR4, "
     u"USUARIO VARCHAR10, HORA_ALMOCO_INI VARCHAR8, HORA_ALMOCO_FIM VARCHAR8",
     u"PK_TECNICO", u"CODTECNICO"},
    {u"LAUDO",
     u"CODEMPRESA CHAR2 NN, CODLAUDO CHAR8 NN, TIPOPEDIDO CHAR2 NN, CODPEDIDO CHAR8 NN, "
     u"CODPROD CHAR6 NN, CODTECNICO VARCHAR4, CONCLUSAO BLOB50, DATALAUDO DATA, SETOR INTEIRO, "
     u"FECHADO VARCHAR1, SEQUENCIA INTEIRO NN, NUMSERIE VARCHAR20",
     u"PK_LAUDO", u"CODEMPRESA, CODLAUDO, TIPOPEDIDO, CODPEDIDO, CODPROD, SEQUENCIA"},
    {u"LAUDOI",
     u"CODEMPRESA CHAR2 NN, CODLAUDO CHAR8 NN, CODPROD CHAR6 NN, CODTIPOSERV CHAR3 NN, "
     u"CODITEM CHAR3 NN, NUMSERIE VARCHAR20, SEQUENCIA INTEIRO NN",
     u"PK_LAUDOI", u"CODEMPRESA, CODLAUDO, CODPROD, CODTIPOSERV, CODITEM, SEQUENCIA"},
    {u"REPROVP",
     u"CODEMPRESA CHAR2 NN, TIPOPEDIDO CHAR2 NN, CODPEDIDO CHAR8 NN, CODCLIENTE CHAR8 NN, "
     u"CODPROD CHAR6 NN, CODGRADE GRADE NN, QUANTIDADE NUMERICO, DEVOLVIDO VARCHAR1, "
     u"SEQUENCIA INTEIRO NN, NUMSERIE VARCHAR20",
     u"PK_REPROVP", TK_CHAVE_PEDIDO u", CODPROD, CODGRADE, SEQUENCIA"},
    {u"RASTREASERIE",
     u"DATAHORA DATA NN, CODEMPRESA VARCHAR2 NN, TIPOPEDIDO VARCHAR2 NN, CODPEDIDO VARCHAR8, "
     u"CODLAUDO VARCHAR8, CODPRODUTO VARCHAR6, NUMEROSERIE VARCHAR20, STATUS VARCHAR2"},
    // The reservation triggers of older releases insert without a column list: this order.
    {u"RESERVAPROD",
     u"CODEMPRESA VARCHAR2 NN, TIPOPEDIDO VARCHAR2 NN, CODPEDIDO VARCHAR8 NN, "
     u"CODCLIENTE VARCHAR8 NN, CODPROD VARCHAR6 NN, CODGRADE GRADE NN, PRODRESERVADO VARCHAR6 NN, "
     u"QUANTIDADE NUMERICO NN, SEQUENCIA INTEIRO NN",
     u"PK_RESERVAPROD", TK_CHAVE_PEDIDO u", CODPROD, CODGRADE, SEQUENCIA, PRODRESERVADO"},
    {u"PEDSUSC",
     u"CODEMPRESA VARCHAR2 NN, TIPOPEDIDO VARCHAR2 NN, CODPEDIDO VARCHAR8 NN, "
     u"CODCLIENTE VARCHAR8 NN, DATAPEDIDO DATA, CODPRAZO VARCHAR3, FATURADO VARCHAR1, "
     u"CODVENDEDOR VARCHAR4, COMISSAO NUMERICO, DESCONTOPERC NUMERICO =0, CODTRANSPT VARCHAR4, "
     u"OBSERVACAO1 VARCHAR60, CODOPER VARCHAR3, PEDIDOCLIENTE VARCHAR8, TURNO VARCHAR2, "
     u"DATAFATURA DATA, CODORC VARCHAR8, FRETE NUMERICO, DESCONTOVLR NUMERICO, "
     u"DATAENTREGA DATA, HORAENTREGA VARCHAR5, VLRTICKET NUMERICO, VLRACRESCIMO NUMERICO, "
     u"JUROS NUMERICO, CODPEDIDOVENDA VARCHAR8, CODPEDIDOTROCA VARCHAR8, "
     u"CODPEDIDOORIGINAL VARCHAR8, DESCONTOTROCA NUMERICO, TIPOPEDIDOIMPORTADO VARCHAR2, "
     u"CODPEDIDOIMPORTADO VARCHAR8, CODVENDEDOR2 VARCHAR4, COMISSAO2 NUMERICO, "
     u"OUTRASDESPESAS NUMERICO, SEGURO NUMERICO, TIPOFRETE VARCHAR1, CODROTA VARCHAR5, "
     u"STATUSPEDIDO VARCHAR2, CODPEDIDODEVOLUCAO VARCHAR8, TIPOPEDIDODEVOLUCAO VARCHAR2, "
     u"TOTALPEDIDO NUMERICO, CODTVENDA VARCHAR4, CODEMPRESAORC VARCHAR2, DESCPERMUTA NUMERICO, "
     u"DESCCREDITO NUMERICO, CODACOMODACAO VARCHAR6, NHOSPEDAGEM INTEIRO, "
     u"CODCLIENTE2 VARCHAR8, DATAPOSPAGO DATA, CODFORMA VARCHAR2, OBSERVACAO BLOB50, "
     u"NF VARCHAR1, DESCPERCTROCA NUMERICO, NUMNFENT VARCHAR8, DESCFINANCEIRO NUMERICO, "
     u"BUSCACLIENTE VARCHAR1, REMANUFATURADO VARCHAR1, USUARIO VARCHAR10, HORA VARCHAR8, "
     u"CONTROLE VARCHAR15, TIPODOCTO VARCHAR2, CODCONTENTREGA VARCHAR8, ENVIARPEDIDO VARCHAR1, "
     u"DATAPEDIDO2 DATA, OBSERVACAO2 VARCHAR60, OBSERVACAO3 VARCHAR60, DATARESERVA DATA",
     u"PK_PEDSUSC", TK_CHAVE_PEDIDO},
    {u"PEDSUSI",
     u"CODEMPRESA VARCHAR2 NN, TIPOPEDIDO VARCHAR2 NN, CODPEDIDO VARCHAR8 NN, "
     u"CODCLIENTE VARCHAR8 NN, CODPROD VARCHAR6 NN, CODGRADE GRADE NN, ALIQIPI NUMERICO, "
     u"ALIQICM NUMERICO, ALIQISS NUMERICO, BASEICM NUMERICO, QUANTIDADE NUMERICO, "
     u"PRECOUNIT NUMERICO, DESCONTOVLR NUMERICO =0, CODTRIBUT VARCHAR2, UNIDADESAIDA VARCHAR6, "
     u"QTDEUNIDPADRAO NUMERICO, NUMPECAS NUMERICO, COMPRIMENTO NUMERICO, EXPESSURA NUMERICO, "
     u"LARGURA NUMERICO, MENSAGEMTRIB VARCHAR60, PRECOTABELA NUMERICO, CFOP VARCHAR4, "
     u"TOTALITEM NUMERICO, TOTALRATEADO NUMERICO, CODPRODAGRUPADO VARCHAR6, "
     u"CODROMANEIO VARCHAR8, CODITEMROM VARCHAR3, FORMULA VARCHAR15, STATUS VARCHAR2, "
     u"QTDEREPROV NUMERICO, SETORAP INTEIRO, NUMNFENT VARCHAR8, PRECOCUSTONF NUMERICO, "
     u"DTULTALT DATA, REMANUFATURADO VARCHAR1, DESCREMANUF VARCHAR50, TIPOPRECO VARCHAR1, "
     u"SEQUENCIA INTEIRO NN",
     u"PK_PEDSUSI", TK_CHAVE_PEDIDO u", CODPROD, CODGRADE, SEQUENCIA"},
};

/// Foreign keys made right after their table: table, name, columns, referenced table, columns.
struct TChaveEstrangeiraVendas2
{
    const char16_t *tabela;
    const char16_t *nome;
    const char16_t *campos;
    const char16_t *referencia;
};
const TChaveEstrangeiraVendas2 g_chavesEstrangeiras[] = {
    {u"COMPPEDIDOC", u"FK_COMPPEDIDOC", TK_CHAVE_PEDIDO, u"PEDIDOC"},
    {u"FORMULAI", u"FK_FORMULAI", u"CODIGO", u"FORMULAC"},
    {u"TIPOSERVICOI", u"FK_TIPOSERVICOI", u"CODTIPOSERV", u"TIPOSERVICO"},
    {u"PEDSUSI", u"FK_PEDSUSI", TK_CHAVE_PEDIDO, u"PEDSUSC"},
};
#undef TK_CHAVE_PEDIDO

void executaDireto(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ExecSql();
}

/// Whether the orders are still keyed by customer: a database of a later release keys PEDIDOC
/// by branch, type and number only, and its order-item key is already wider than this step's.
bool pedidosPorCliente(TAtualizaBaseDados &a)
{
    const QString chave = a.RetornaNomeChavePrimaria(u"PEDIDOC"_s).trimmed();
    return !chave.isEmpty() && a.RetornaListaCamposIndice(chave).contains(u"CODCLIENTE"_s);
}

/// The reservation of an order item, as the triggers of suspended and order items make or undo
/// it: pLinha is NEW or OLD, pSinal "+" reserves and "-" releases. A product sold as it is
/// reserves itself; an item with a formula reserves its components; a service none.
/// pCondicaoFormula, when given, is what a formula item must meet to move its components.
QString corpoReserva(const QString &pLinha, const QString &pSinal, const QString &pCondicao = {},
                     const QString &pCondicaoFormula = {})
{
    const bool reserva = pSinal == u"+"_s;
    const QString chaveItem =
        u"CODEMPRESA = %1.CODEMPRESA AND TIPOPEDIDO = %1.TIPOPEDIDO AND CODPEDIDO = %1.CODPEDIDO "
        u"AND CODCLIENTE = %1.CODCLIENTE AND CODPROD = %1.CODPROD AND CODGRADE = %1.CODGRADE AND "
        u"SEQUENCIA = %1.SEQUENCIA"_s.arg(pLinha);
    const auto movimenta = [&](const QString &pProduto, const QString &pQuantidade) {
        // A balance without value counts as none, or the reservation would vanish in it.
        QString texto = u"    UPDATE COMPPROD SET QUANTBLOQUEADA = COALESCE(QUANTBLOQUEADA, 0) "_s
                        + pSinal + u" "_s + pQuantidade + u"\r     WHERE CODPROD = "_s + pProduto
                        + u" AND CODEMPRESA = "_s + pLinha + u".CODEMPRESA;\r"_s;
        const QString linha =
            reserva ? u"    INSERT INTO RESERVAPROD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                      u"CODCLIENTE, CODPROD, CODGRADE, PRODRESERVADO, QUANTIDADE, SEQUENCIA)\r"
                      u"    VALUES (%1.CODEMPRESA, %1.TIPOPEDIDO, %1.CODPEDIDO, %1.CODCLIENTE, "
                      u"%1.CODPROD, %1.CODGRADE, %2, %3, %1.SEQUENCIA);\r"_s.arg(pLinha, pProduto,
                                                                                 pQuantidade)
                    : u"    DELETE FROM RESERVAPROD\r     WHERE "_s + chaveItem
                          + u" AND PRODRESERVADO = "_s + pProduto + u";\r"_s;
        return reserva ? linha + texto : texto + linha;
    };
    return u"DECLARE VARIABLE VTIPOPROD VARCHAR(1);\r"
           u"DECLARE VARIABLE VITEM VARCHAR(15);\r"
           u"DECLARE VARIABLE VQUANTIDADE DOUBLE PRECISION;\r"
           u"BEGIN\r"_s
           + (pCondicao.isEmpty() ? QString() : u"  IF ("_s + pCondicao + u") THEN\r    EXIT;\r"_s)
           + u"  SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = %1.CODPROD INTO :VTIPOPROD;\r"
             u"  IF ((%1.FORMULA IS NULL OR TRIM(%1.FORMULA) = \"\") AND VTIPOPROD <> \"S\") "
             u"THEN\r"
             u"  BEGIN\r"_s.arg(pLinha)
           + movimenta(pLinha + u".CODPROD"_s, pLinha + u".QUANTIDADE"_s)
           + u"  END\r"
             u"  ELSE"_s
           + (pCondicaoFormula.isEmpty() ? QString() : u" IF ("_s + pCondicaoFormula + u") THEN"_s)
           + u"\r"
             u"    FOR SELECT CODITEM, %1.QUANTIDADE * CONSUMO FROM FORMULAI\r"
             u"         WHERE CODIGO = %1.FORMULA\r"
             u"          INTO :VITEM, :VQUANTIDADE DO\r"
             u"  BEGIN\r"_s.arg(pLinha)
           + movimenta(u":VITEM"_s, u":VQUANTIDADE"_s) + u"  END\rEND"_s;
}

/// The service items of an order whose header reaches "05" or "06" are ready: status "07" for
/// each item of a product that is not a service (and, from release 3.01cd, not one that goes
/// through the service report).
QString corpoStatusDosItens(bool pComLaudo)
{
    return u"DECLARE VARIABLE VCODPROD VARCHAR(6);\r"
           u"DECLARE VARIABLE VCODGRADE VARCHAR(4);\r"
           u"DECLARE VARIABLE VSEQUENCIA INTEGER;\r"
           u"BEGIN\r"
           u"  IF (NEW.STATUSPEDIDO = \"05\" OR NEW.STATUSPEDIDO = \"06\") THEN\r"
           u"    FOR SELECT I.CODPROD, I.CODGRADE, I.SEQUENCIA FROM PEDIDOI I\r"
           u"         JOIN PRODUTO P ON P.CODPROD = I.CODPROD\r"
           u"         WHERE I.CODEMPRESA = NEW.CODEMPRESA AND I.TIPOPEDIDO = NEW.TIPOPEDIDO\r"
           u"           AND I.CODPEDIDO = NEW.CODPEDIDO AND I.CODCLIENTE = NEW.CODCLIENTE\r"
           u"           AND I.STATUS <> \"07\" AND P.TIPOPROD <> \"S\""_s
           + (pComLaudo ? u" AND P.PASSAPELOLAUDO <> \"S\""_s : QString())
           + u"\r          INTO :VCODPROD, :VCODGRADE, :VSEQUENCIA DO\r"
             u"      UPDATE PEDIDOI SET STATUS = \"07\"\r"
             u"       WHERE CODEMPRESA = NEW.CODEMPRESA AND TIPOPEDIDO = NEW.TIPOPEDIDO\r"
             u"         AND CODPEDIDO = NEW.CODPEDIDO AND CODCLIENTE = NEW.CODCLIENTE\r"
             u"         AND CODPROD = :VCODPROD AND CODGRADE = :VCODGRADE\r"
             u"         AND SEQUENCIA = :VSEQUENCIA;\r"
             u"END"_s;
}

// With serial tracking an order cannot change after the goods came in: an added product would
// have no serial number.
const QString g_corpoParaven2BU0 = u"BEGIN\r"
                                   u"  IF (NEW.RASTREASERIE = \"S\") THEN\r"
                                   u"    NEW.ALTERAPEDIDOCOMLAUDO = \"N\";\r"
                                   u"END"_s;

// Each change of an item's status, from one status to another, leaves a trace of its serial.
const QString g_corpoRastreaSerie =
    u"BEGIN\r"
    u"  IF (OLD.STATUS <> NEW.STATUS) THEN\r"
    u"    INSERT INTO RASTREASERIE (DATAHORA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODLAUDO,\r"
    u"                              CODPRODUTO, NUMEROSERIE, STATUS)\r"
    u"    VALUES (CURRENT_TIMESTAMP, NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO,\r"
    u"            NEW.CODLAUDO, NEW.CODPROD, NEW.NUMSERIE, NEW.STATUS);\r"
    u"END"_s;

const QString g_totalizaPedido =
    u"  EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI NEW.CODEMPRESA, NEW.TIPOPEDIDO, NEW.CODPEDIDO, "
    u"NEW.CODCLIENTE;\r"_s;

/// The triggers of the step, in the order it writes them: table, name, kind (0 before insert
/// ... 5 after delete), body.
struct TGatilhoVendas2
{
    QString tabela;
    QString nome;
    int tipo;
    QString corpo;
};
std::vector<TGatilhoVendas2> gatilhosVendas2()
{
    return {
        {u"FORMULAC"_s, u"FORMULAC_BI0"_s, 0,
         u"DECLARE VARIABLE VORDEM INTEGER;\r"
         u"BEGIN\r"
         u"  SELECT MAX(ORDEM) FROM FORMULAC WHERE CODPROD = NEW.CODPROD INTO :VORDEM;\r"
         u"  NEW.ORDEM = COALESCE(VORDEM, 0) + 1;\r"
         u"END"_s},
        {u"LAUDO"_s, u"LAUDO_BU0"_s, 2,
         u"BEGIN\r"
         u"  UPDATE LAUDOI SET CODEMPRESA = NEW.CODEMPRESA, CODLAUDO = NEW.CODLAUDO,\r"
         u"                    CODPROD = NEW.CODPROD\r"
         u"   WHERE CODEMPRESA = OLD.CODEMPRESA AND CODLAUDO = OLD.CODLAUDO\r"
         u"     AND CODPROD = OLD.CODPROD;\r"
         u"END"_s},
        {u"LAUDO"_s, u"LAUDO_BD0"_s, 4,
         u"BEGIN\r"
         u"  DELETE FROM LAUDOI\r"
         u"   WHERE CODEMPRESA = OLD.CODEMPRESA AND CODLAUDO = OLD.CODLAUDO\r"
         u"     AND CODPROD = OLD.CODPROD;\r"
         u"END"_s},
        {u"LAUDO"_s, u"LAUDO_AI0"_s, 1,
         u"BEGIN\r"
         u"  UPDATE PEDIDOI SET CODLAUDO = NEW.CODLAUDO\r"
         u"   WHERE CODEMPRESA = NEW.CODEMPRESA AND TIPOPEDIDO = NEW.TIPOPEDIDO\r"
         u"     AND CODPEDIDO = NEW.CODPEDIDO AND CODPROD = NEW.CODPROD\r"
         u"     AND NUMSERIE = NEW.NUMSERIE;\r"
         u"END"_s},
        {u"PEDIDOI"_s, u"PEDIDOI_AD1"_s, 5,
         u"BEGIN\r"
         u"  DELETE FROM LAUDO\r"
         u"   WHERE CODEMPRESA = OLD.CODEMPRESA AND TIPOPEDIDO = OLD.TIPOPEDIDO\r"
         u"     AND CODPEDIDO = OLD.CODPEDIDO AND CODPROD = OLD.CODPROD;\r"
         u"END"_s},
        {u"PEDIDOI"_s, u"PEDIDOI_AU1"_s, 3,
         u"DECLARE VARIABLE N INTEGER;\r"
         u"DECLARE VARIABLE N02 INTEGER;\r"
         u"DECLARE VARIABLE N04 INTEGER;\r"
         u"DECLARE VARIABLE N06 INTEGER;\r"
         u"DECLARE VARIABLE N07 INTEGER;\r"
         u"DECLARE VARIABLE VSTATUS VARCHAR(2);\r"
         u"BEGIN\r"
         u"  SELECT COUNT(*), COUNT(IIF(STATUS = \"02\", 1, NULL)),\r"
         u"         COUNT(IIF(STATUS = \"04\", 1, NULL)), COUNT(IIF(STATUS = \"06\", 1, NULL)),\r"
         u"         COUNT(IIF(STATUS = \"07\", 1, NULL))\r"
         u"    FROM PEDIDOI\r"
         u"   WHERE CODEMPRESA = NEW.CODEMPRESA AND TIPOPEDIDO = NEW.TIPOPEDIDO\r"
         u"     AND CODPEDIDO = NEW.CODPEDIDO\r"
         u"    INTO :N, :N02, :N04, :N06, :N07;\r"
         u"  IF (N = 0) THEN\r"
         u"    EXIT;\r"
         u"  VSTATUS = NULL;\r"
         u"  IF (N = N02) THEN VSTATUS = \"02\";\r"
         u"  ELSE IF (N = N04) THEN VSTATUS = \"04\";\r"
         u"  ELSE IF (N04 > 0) THEN VSTATUS = \"05\";\r"
         u"  ELSE IF (N = N06) THEN VSTATUS = \"06\";\r"
         u"  ELSE IF (N = N07) THEN VSTATUS = \"07\";\r"
         u"  IF (VSTATUS IS NOT NULL) THEN\r"
         u"    UPDATE PEDIDOC SET STATUSPEDIDO = :VSTATUS\r"
         u"     WHERE CODEMPRESA = NEW.CODEMPRESA AND TIPOPEDIDO = NEW.TIPOPEDIDO\r"
         u"       AND CODPEDIDO = NEW.CODPEDIDO;\r"
         u"END"_s},
        // A quantity, price or discount set for the first time or cleared changes the totals
        // as much as any other change.
        {u"PEDIDOI"_s, u"PEDIDOI_AU0"_s, 3,
         u"BEGIN\r"
         u"  IF (NEW.QUANTIDADE IS DISTINCT FROM OLD.QUANTIDADE\r"
         u"      OR NEW.PRECOUNIT IS DISTINCT FROM OLD.PRECOUNIT\r"
         u"      OR NEW.DESCONTOVLR IS DISTINCT FROM OLD.DESCONTOVLR) THEN\r"_s
             + g_totalizaPedido + u"END"_s},
        {u"PEDIDOI"_s, u"PEDIDOI_RASTREASERIE"_s, 3, g_corpoRastreaSerie},
        {u"PEDIDOI"_s, u"PEDIDOI_AI0"_s, 1, u"BEGIN\r"_s + g_totalizaPedido + u"END"_s},
        {u"PEDSUSI"_s, u"INSERE_RESERVA_PRODUTO"_s, 5, corpoReserva(u"OLD"_s, u"+"_s)},
        // An item stored without status reserved nothing: its deletion has nothing to give back.
        {u"PEDIDOI"_s, u"APAGAR_RESERVA_PRODUTO"_s, 5,
         corpoReserva(u"OLD"_s, u"-"_s, u"OLD.STATUS IS NULL"_s)},
        {u"PEDIDOC"_s, u"PDC_ATUA_STATUS_PDI"_s, 3, corpoStatusDosItens(false)},
        {u"PEDIDOI"_s, u"INSERIR_RESERVA_PRODUTO"_s, 1,
         corpoReserva(u"NEW"_s, u"+"_s, u"NEW.STATUS IS NULL"_s)},
    };
}

/// The header re-totals its order when a discount or surcharge changes.
QString corpoCabecalhoRetotaliza()
{
    return u"BEGIN\r"
           u"  IF (NEW.DESCONTOPERC IS DISTINCT FROM OLD.DESCONTOPERC\r"
           u"      OR NEW.DESCONTOVLR IS DISTINCT FROM OLD.DESCONTOVLR\r"
           u"      OR NEW.VLRACRESCIMO IS DISTINCT FROM OLD.VLRACRESCIMO) THEN\r"_s
           + g_totalizaPedido + u"END"_s;
}

/// The order-totals procedure comes with another step, or with the newer upgrader on a new
/// database; the triggers that call it wait for it.
bool chamaTotalizacao(const TGatilhoVendas2 &pGatilho)
{
    return pGatilho.corpo.contains(u"PTOTALIZA_PEDIDOCI"_s);
}
} // namespace

void TAtualizaBaseDados::PCriaTriggersTotalizaPedido()
{
    // The procedure reads the totals columns of later releases; a database without them gets
    // it, and the triggers, from the step that adds them.
    if (!VerificaExistencia(u"PTOTALIZA_PEDIDOCI"_s, {}, 5)
        && VerificaExistencia(u"TOTALRATEADO"_s, u"PEDIDOI"_s, 2)
        && VerificaExistencia(u"ACRESCIMOVLR"_s, u"PEDIDOI"_s, 2)
        && VerificaExistencia(u"FLAGINTEGRACAO"_s, u"PEDIDOC"_s, 2))
        PCriaProcedureTotalizaPedidoCI();
    if (!VerificaExistencia(u"PTOTALIZA_PEDIDOCI"_s, {}, 5))
        return;
    for (const TGatilhoVendas2 &gatilho : gatilhosVendas2())
        if (chamaTotalizacao(gatilho))
            fbAtualizaTrigger(gatilho.tabela, gatilho.nome, gatilho.tipo, gatilho.corpo);
    // A deleted item leaves the order with new totals as well.
    fbAtualizaTrigger(u"PEDIDOI"_s, u"PEDIDOI_AD0"_s, 5,
                      u"BEGIN\r"_s + QString(g_totalizaPedido).replace(u"NEW."_s, u"OLD."_s)
                          + u"END"_s);
    fbAtualizaTrigger(u"PEDIDOC"_s, u"PEDIDOC_AU0"_s, 3, corpoCabecalhoRetotaliza());
}

void TAtualizaBaseDados::pAtualizaScriptTabelasVendas2(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        tentaEmTransacaoPropria([this] { executaDireto(vConexao, u"DROP TABLE REPROVPI"_s); });
        fbAtualizaEstruturaDominio(u"CHAR1"_s, u"CHAR(1)"_s, u"NOT NULL"_s);
        fbAtualizaEstruturaDominio(u"VARCHAR1"_s, u"VARCHAR(1)"_s, QString());
        fbAtualizaEstruturaDominio(u"VARCHAR2"_s, u"VARCHAR(2)"_s, QString());
        fbAtualizaEstruturaDominio(u"VARCHAR8"_s, u"VARCHAR(8)"_s, QString());
        fbAtualizaEstruturaDominio(u"VARCHAR15"_s, u"VARCHAR(15)"_s, QString());
        fbAtualizaEstruturaDominio(u"VARCHAR20"_s, u"VARCHAR(20)"_s, QString());
        fbAtualizaEstruturaDominio(u"INTEIRONULL"_s, u"INTEGER"_s, QString());
        fbAtualizaEstruturaDominio(u"BLOB50"_s, u"BLOB SUB_TYPE 1 SEGMENT SIZE 50"_s, QString());
        fbAtualizaEstruturaDominio(u"INTEIRO"_s, u"INTEGER"_s, u"DEFAULT 0"_s);
        fbAtualizaEstruturaDominio(u"NUMERICO"_s, u"DOUBLE PRECISION"_s, u"DEFAULT 0"_s);
        criaTabelaDoPasso(*this, {u"PARAVEN2", u"ATUALIZAAUTO VARCHAR8"});
        // The single-row parameter table always has its row.
        tentaEmTransacaoPropria([this] {
            executaDireto(vConexao,
                          u"INSERT INTO PARAVEN2 (ATUALIZAAUTO) SELECT '  ' FROM RDB$DATABASE "
                          u"WHERE NOT EXISTS (SELECT 1 FROM PARAVEN2)"_s);
        });
        for (const TTabelaPasso &colunas : g_colunasParametros)
            criaTabelaDoPasso(*this, colunas);
        // The items of older orders have no sequence: each becomes item 1 before the column
        // turns NOT NULL, which the engine refuses while NULLs are present.
        fbAtualizaDados(u"A"_s, u"PEDIDOI"_s, u"SEQUENCIA = 1"_s,
                        u"SEQUENCIA IS NULL OR SEQUENCIA = 0"_s);
        if (!VerificaExistencia(u"SEQUENCIA"_s, u"PEDIDOI"_s, 8))
            fbAtualizaNotNull(u"PEDIDOI"_s, u"SEQUENCIA"_s, u"NOT NULL"_s);
        for (const TTabelaPasso &tabela : g_tabelasVendas2) {
            criaTabelaDoPasso(*this, {tabela.nome, tabela.colunas});
            const QString nome = QString::fromUtf16(tabela.nome);
            if (tabela.chave)
                PGaranteChavePrimaria(nome, QString::fromUtf16(tabela.chave),
                                      QString::fromUtf16(tabela.camposChave));
            for (const TChaveEstrangeiraVendas2 &fk : g_chavesEstrangeiras) {
                if (nome != QStringView(fk.tabela))
                    continue;
                // The order complements point to orders keyed by customer, which a later
                // release no longer has.
                if (QStringView(fk.referencia) == u"PEDIDOC" && !pedidosPorCliente(*this))
                    continue;
                fbCriaConstraint(u"FK"_s, QString::fromUtf16(fk.nome),
                                 QString::fromUtf16(fk.campos), nome,
                                 QString::fromUtf16(fk.campos), QString::fromUtf16(fk.referencia));
            }
        }
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"DESVINCULAIMPLOGISTICA = 'N'"_s,
                        u"DESVINCULAIMPLOGISTICA IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"PEDRECUSADONAOFATM = 'N'"_s,
                        u"PEDRECUSADONAOFATM IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"VIASPEDIDOBUSCAR = 1"_s,
                        u"VIASPEDIDOBUSCAR = 0"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"VIASPEDIDODEVOLVER = 1"_s,
                        u"VIASPEDIDODEVOLVER IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"MINHRENTREGA = 10"_s, u"MINHRENTREGA IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"TIPOPRECOSUGERIDO = 'M'"_s,
                        u"TIPOPRECOSUGERIDO IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"ALTERAENDERECOCOB = 'S'"_s,
                        u"ALTERAENDERECOCOB IS NULL"_s);
        fbAtualizaDados(u"A"_s, u"PARAVEN2"_s, u"SOLISAPROVLAUDO = 'S'"_s,
                        u"SOLISAPROVLAUDO IS NULL"_s);
        for (const QString &tabela : {u"PEDIDOI"_s, u"REPROVP"_s, u"LAUDO"_s, u"LAUDOI"_s,
                                      u"RESERVAPROD"_s, u"PEDSUSI"_s})
            fbAtualizaDados(u"A"_s, tabela, u"SEQUENCIA = 1"_s, u"SEQUENCIA = 0"_s);
        copiaImpressaoDosRelatorios();
        const bool comTotalizacao = VerificaExistencia(u"PTOTALIZA_PEDIDOCI"_s, {}, 5);
        for (const TGatilhoVendas2 &gatilho : gatilhosVendas2())
            if (comTotalizacao || !chamaTotalizacao(gatilho))
                fbAtualizaTrigger(gatilho.tabela, gatilho.nome, gatilho.tipo, gatilho.corpo);
        if (pedidosPorCliente(*this)) {
            PGaranteChavePrimaria(u"PEDIDOI"_s, u"PK_PEDIDOI"_s,
                                  u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  u"CODGRADE, SEQUENCIA"_s);
            fbCriaConstraint(u"FK"_s, u"FK_PEDIDOI"_s,
                             u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE"_s, u"PEDIDOI"_s,
                             u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE"_s, u"PEDIDOC"_s);
        }
    });
}

void TAtualizaBaseDados::copiaImpressaoDosRelatorios()
{
    static const QString campos =
        u"OPCAOMENU, NUMERORELATORIO, TAMANHOFORM, LINHASRODAPE, LINHASCABECALHO, PORTA, "
        u"COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, CONFIGLOCAL, "
        u"TAMFONTEWIN, ZOOM, PAISAGEM"_s;
    // The report settings come with the reports; a database without them has none to copy.
    for (const QString &campo : camposDaLista(u"SISTEMA, "_s + campos))
        if (!VerificaExistencia(campo, u"RELATORP"_s, 2))
            return;
    // Only the reports the sales module lacks: a copy made by an earlier run stays, and the
    // step can run again after a failure further on.
    fbAtualizaDados(u"I"_s, u"RELATORP"_s, u"SISTEMA, "_s + campos,
                    u"SELECT 'VD2', "_s + campos
                        + u" FROM RELATORP R WHERE R.SISTEMA = 'FAT' AND NOT EXISTS (SELECT 1 "
                          u"FROM RELATORP V WHERE V.SISTEMA = 'VD2' AND V.OPCAOMENU = R.OPCAOMENU "
                          u"AND V.CONFIGLOCAL IS NOT DISTINCT FROM R.CONFIGLOCAL)"_s);
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0301cd(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        criaTabelaDoPasso(*this, {u"PARAVEN2", u"VENDACLIENTEEMATRASO INTEIRO, "
                                         u"UTILIZAREMANUFATURADO VARCHAR1 =N"});
        criaTabelaDoPasso(*this, {u"PRODUTO", u"PASSAPELOLAUDO VARCHAR1 =N"});
        criaTabelaDoPasso(*this, {u"PARAVEN2", u"UTILIZARELPARAMETRIZADO VARCHAR1"});
        fbAtualizaTrigger(u"PEDIDOC"_s, u"PDC_ATUA_STATUS_PDI"_s, 3, corpoStatusDosItens(true));
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0303ca(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        criaTabelaDoPasso(*this, {u"PARAVEN2", u"ALTERAPEDIDOCOMLAUDO VARCHAR1 =N, "
                                         u"ALTERAPRECONAENTRADANF VARCHAR1 =N"});
        // The sale-price procedure belongs to the product line's base schema, which a new
        // database gets only after the historic steps.
        if (!VerificaExistencia(u"PATUALPRECOVENDA"_s, {}, 5))
            InstalaObjeto(u"PATUALPRECOVENDA"_s, u"Script "_s + pScript);
        // The sale prices of a resale product follow its cost: cost plus expenses, each margin
        // on top, rounded half up to a whole number. The cost is that of the balance row being
        // written, so a product held by several branches takes the branch that changed.
        fbAtualizaTrigger(
            u"COMPPROD"_s, u"ATUALIZAPRECOREV_AUO"_s, 3,
            u"DECLARE VARIABLE VALTERA VARCHAR(1);\r"
            u"DECLARE VARIABLE VREVENDA INTEGER;\r"
            u"DECLARE VARIABLE VLUCRO DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VLUCRO2 DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VLUCRO3 DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VCUSTO DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VPRECO DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VPRECO2 DOUBLE PRECISION;\r"
            u"DECLARE VARIABLE VPRECO3 DOUBLE PRECISION;\r"
            u"BEGIN\r"
            u"  SELECT ALTERAPRECONAENTRADANF FROM PARAVEN2 INTO :VALTERA;\r"
            u"  IF (VALTERA IS DISTINCT FROM \"S\") THEN\r"
            u"    EXIT;\r"
            u"  SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = OLD.CODPROD AND TIPOPROD = \"R\"\r"
            u"    INTO :VREVENDA;\r"
            u"  IF (VREVENDA = 0) THEN\r"
            u"    EXIT;\r"
            u"  SELECT LUCRO, LUCRO2, LUCRO3, DVV + NEW.PRECOCUSTO FROM PRODUTO\r"
            u"   WHERE CODPROD = OLD.CODPROD\r"
            u"    INTO :VLUCRO, :VLUCRO2, :VLUCRO3, :VCUSTO;\r"
            u"  VPRECO = VCUSTO + VCUSTO * VLUCRO / 100;\r"
            u"  VPRECO2 = VCUSTO + VCUSTO * VLUCRO2 / 100;\r"
            u"  VPRECO3 = VCUSTO + VCUSTO * VLUCRO3 / 100;\r"
            u"  VPRECO = IIF(VPRECO - TRUNC(VPRECO) < 0.5, TRUNC(VPRECO), TRUNC(VPRECO) + 1);\r"
            u"  VPRECO2 = IIF(VPRECO2 - TRUNC(VPRECO2) < 0.5, TRUNC(VPRECO2), "
            u"TRUNC(VPRECO2) + 1);\r"
            u"  VPRECO3 = IIF(VPRECO3 - TRUNC(VPRECO3) < 0.5, TRUNC(VPRECO3), "
            u"TRUNC(VPRECO3) + 1);\r"
            u"  IF (VPRECO <> 0) THEN\r"
            u"    UPDATE PRODUTO SET PRECO = :VPRECO, PRECO2 = :VPRECO2, PRECO3 = :VPRECO3\r"
            u"     WHERE CODPROD = OLD.CODPROD;\r"
            u"  EXECUTE PROCEDURE PATUALPRECOVENDA OLD.CODPROD;\r"
            u"END"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0305(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        fbAtualizaTrigger(u"PARAVEN2"_s, u"PARAVEN2_BU0"_s, 2, g_corpoParaven2BU0);
    });
}

// --- Steps 12.03 and 12.04 ---

namespace {
/// The blocked quantity of the reserved product in the branch of the reservation header.
/// pPorGrade: the items name their grade (a database before step 12.03 reserves by product).
QString bloqueiaReserva(const QString &pLinha, const QString &pQuantidade, bool pPorGrade,
                        bool pGradeDoProduto)
{
    const QString grade =
        pGradeDoProduto ? u"IIF((SELECT GRADE FROM PRODUTO WHERE CODPROD = %1.CODPROD) = \"2\", "
                          u"\"0000\", %1.CODGRADE)"_s.arg(pLinha)
                        : u"%1.CODGRADE"_s.arg(pLinha);
    return u"    UPDATE COMPPROD SET QUANTBLOQUEADA = COALESCE(QUANTBLOQUEADA, 0) + "_s
           + pQuantidade + u"\r     WHERE CODPROD = %1.CODPROD"_s.arg(pLinha)
           + (pPorGrade ? u" AND CODGRADE = "_s + grade : QString())
           + u"\r       AND CODEMPRESA = (SELECT CODEMPRESA FROM RESERVASC\r"
             u"                          WHERE CODRESERVA = %1.CODRESERVA);\r"_s.arg(pLinha);
}

const TTabelaPasso g_colunas1203[] = {
    {u"PARAPDV", u"NUMERODIASEXIBICAOKARDEX INTEIRO"},
    {u"PARANF", u"PRODUTO3DESCRICOES VARCHAR1 =N"},
    {u"PARACAD", u"SOLICITASENHAALCADAPARAMETROS VARCHAR1 =N, "
                 u"ACESSACADUSUARIOSOMENTESERVIDOR VARCHAR1 =N"},
    {u"PARACXA", u"BLOQUEIACLIENTETROCATURNO VARCHAR1 =N"},
    {u"PARAMENTREGA", u"DESABMARCADESMARCA VARCHAR1 =S, REMONTADEFINEENTREGA VARCHAR1 =S"},
    {u"PARAPDV", u"GERAPEDIDOFECHAMENTOCXASIMPLES VARCHAR1 =N"},
    {u"CARTEIR", u"COBRANCATERCEIRIZADA VARCHAR1 =N"},
    {u"PARAFAT", u"TPOPTROCA VARCHAR3"},
    {u"ORCCABE", u"DATAHORAFATURAMENTO VARCHAR20"},
    {u"CARTCON", u"CARTAODEBITO VARCHAR1 =N"},
};
const TTabelaPasso g_colunas1203Lotes[] = {
    {u"PARAPDV", u"PRECOTROCAATUAL VARCHAR1 =N"},
    {u"NFENTRCMAT", u"ESPECIENF VARCHAR5"},
};
const TTabelaPasso g_tabelas1203[] = {
    {u"CADUSUA", u"TPVENDAAUTORIZADOS BLOB50"},
    {u"PARAPDV", u"TIPOVENDAPADRAO VARCHAR4, AVISARESTOQUEONLINE VARCHAR1 =N, "
                 u"ORDEMKARDEXALFABETICA VARCHAR1 =N"},
    {u"PARANF", u"FRETEORCAMENTODESPACESSORIAS VARCHAR1 =N, SOLICITAMARGEMST VARCHAR1 =N"},
    {u"NFENTRI", u"LUCROSUBSTRIB NUMERICO =0, VALORSUBSTRIB NUMERICO =0"},
    {u"LIQRECEBERCHEQUEPREESTORNO",
     u"ORDEMLIQRECEBER INTEIRO NN, CODBANCO CHAR4 NN, AGENCIA CHAR5 NN, CONTA CHAR15 NN, "
     u"NUMCHEQUE CHAR10 NN, DATAESTORNO DATA, DT_EMISSAO DATA, DT_ENTRADA DATA, "
     u"VLRCHEQUE NUMERICO, SACADO VARCHAR50, CGCCPF VARCHAR20, BANDAMAGNETICA VARCHAR30",
     u"PK_LIQRECEBERCHEQUEPREESTORNO", u"ORDEMLIQRECEBER, CODBANCO, AGENCIA, CONTA, NUMCHEQUE"},
    {u"LIQPAGARCHPREESTORNO",
     u"ORDEMLIQPAGAR INTEIRO NN, CODBANCO VARCHAR4 NN, CODAGEN VARCHAR5 NN, CONTA VARCHAR15 NN, "
     u"NUMCHEQUE VARCHAR10 NN, DATAESTORNO DATA",
     u"PK_LIQPAGARCHPREESTORNO", u"ORDEMLIQPAGAR, CODBANCO, CODAGEN, CONTA, NUMCHEQUE"},
    {u"SINTEGRA60A",
     u"CODEMPRESA CHAR2 NN, NUMSERIE VARCHAR20 NN, DATAEMISSAO DATA NN, ALIQICM CHAR4 NN, "
     u"VALORTOTAL NUMERICO",
     u"PK_SINTEGRA60A", u"CODEMPRESA, NUMSERIE, DATAEMISSAO, ALIQICM"},
    {u"SINTEGRA60D",
     u"CODEMPRESA CHAR2 NN, NUMSERIE VARCHAR20 NN, DATAEMISSAO DATA NN, CODPROD CHAR6 NN, "
     u"ALIQICM CHAR4 NN, VALORTOTAL NUMERICO, BASECALC NUMERICO, VALORICM NUMERICO",
     u"PK_SINTEGRA60D", u"CODEMPRESA, NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM"},
    {u"SINTEGRA60I",
     u"CODEMPRESA CHAR2 NN, NUMSERIE VARCHAR20 NN, DATAEMISSAO DATA NN, CODPROD CHAR6 NN, "
     u"ALIQICM CHAR4 NN, CUPOM CHAR6 NN, ITEM CHAR3 NN, MODELO VARCHAR2, QUANTIDADE NUMERICO, "
     u"VALORTOTAL NUMERICO, BASECALC NUMERICO, VALORICM NUMERICO",
     u"PK_SINTEGRA60I", u"CODEMPRESA, NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM, CUPOM, ITEM"},
    {u"SINTEGRA60M",
     u"CODEMPRESA CHAR2 NN, NUMSERIE CHAR20 NN, DATAEMISSAO DATA NN, CUPOMINICIAL VARCHAR6, "
     u"CUPOMFINAL VARCHAR6, REDUCAOZ VARCHAR6, REINICIOOPERACAO VARCHAR3, VENDABRUTA NUMERICO, "
     u"TOTALIZADORGERAL NUMERICO",
     u"PK_SINTEGRA60M", u"CODEMPRESA, NUMSERIE, DATAEMISSAO"},
    {u"SINTEGRA60R",
     u"CODEMPRESA CHAR2 NN, NUMSERIE CHAR20 NN, MES_ANO CHAR6 NN, CODPROD CHAR6 NN, "
     u"ALIQICM CHAR4 NN, QUANTIDADE NUMERICO, VALORPROD NUMERICO, BASECALC NUMERICO",
     u"PK_SINTEGRA60R", u"CODEMPRESA, NUMSERIE, MES_ANO, CODPROD, ALIQICM"},
};
const TTabelaPasso g_tabelas1203Entrega[] = {
    {u"LIQLOTERECEBER",
     u"CODEMPRESA CHAR2 NN, ORDEMLIQRECEBER INTEIRO NN, NUMORDBAN VARCHAR12, NUMORDCXA VARCHAR12",
     u"PK_LIQLOTERECEBER", u"CODEMPRESA, ORDEMLIQRECEBER"},
    {u"PARAWEB", u"VENDERSERIALANTIGO INTEIRO =0"},
    {u"PARACXA", u"CONTAINCLUIABERTURA VARCHAR7, CONTAEXCLUIABERTURA VARCHAR7, "
                 u"CONTAINCLUISANGRIA VARCHAR7, CONTAEXCLUISANGRIA VARCHAR7, "
                 u"PERMITEREABRIRCAIXA VARCHAR1 =N"},
    {u"OPERADOR", u"CODCLIENTE VARCHAR8"},
    {u"ABERTURACAIXA", u"CHAVERECEBER VARCHAR30"},
    {u"PARAMENTREGA", u"SOLICITAIMPRESSAO VARCHAR1, UTILIZACHECKLIST VARCHAR1"},
    {u"TRANSPORTEC", u"CHECKLISTMONTAGEM VARCHAR1, CHECKLISTLIBERACAO VARCHAR1"},
};
const TTabelaPasso g_colunas1203Final[] = {
    {u"ENTREGAC", u"DISTRIBUICAOIMPRESSA VARCHAR1"},
    {u"PARAMENTREGA", u"INTERVALOIMPRESSOESPENDENTES INTEIRO =0"},
    {u"PARANF", u"CONTASDEBCREDENTPROD VARCHAR1 =N"},
    {u"PARAPAG", u"PREDATGERARCAIXA2FORMA VARCHAR1 =N"},
};
const TTabelaPasso g_colunas1204[] = {
    {u"CADUSUA", u"ATIVO VARCHAR1 =S"},
    {u"PARACXA", u"ALTERAEXCLUILANCINTEGRADO VARCHAR1 =N"},
    {u"PARABAN", u"ALTERAEXCLUILANCINTEGRADO VARCHAR1 =N"},
    {u"PARAMENTREGA", u"MONTACARGAVEICTEMP VARCHAR1"},
    {u"TRANSPORTEC", u"CHECKLISTPRANCHETEIRO VARCHAR1"},
    {u"PARACXA", u"CONTAINCLUIBAIXACREDITO VARCHAR7, CONTAEXCLUIBAIXACREDITO VARCHAR7"},
    {u"PARAREC", u"DECIMAISVALORESRELATORIOS INTEIRO =2"},
    {u"PCONTAS", u"FIXOVARIAVEL VARCHAR1 =V"},
    {u"SINTEGRA60D", u"QUANTIDADE NUMERICO"},
    {u"PARATLM", u"OBSCLIENTEOBSORC VARCHAR1 =S"},
    {u"PARAPDV", u"IMPRIMIRPARCELAFORMAPGTO VARCHAR1 =N"},
    {u"ABERTURACAIXA", u"CODEMPRESA VARCHAR2"},
    {u"SANGRIA", u"CODEMPRESA VARCHAR2"},
    {u"PARAPDV", u"CAMINHOCARNERAVE VARCHAR100, NUMERARPDVPORMAQUINA VARCHAR1 =N"},
    {u"REQPECASI", u"FATURAR CHAR1 =S"},
    {u"PDVPORMAQUINA", u"CODEMPRESA CHAR2 NN, NOMEMAQUINA VARCHAR30 NN, LETRA VARCHAR2 NN",
     u"PK_PDVPORMAQUINA", u"CODEMPRESA, NOMEMAQUINA"},
};
const TTabelaPasso g_colunas1204Final[] = {
    {u"PARABAN", u"EXIGEBANCOMOVIMENTOESTORNO VARCHAR1 =N"},
    {u"PARANF", u"GERARECEBERBASECFOP VARCHAR1 =N"},
    {u"CFOP", u"GERARECEBERCFOP VARCHAR1 =S"},
    {u"PEDIDOI", u"QTAUXRECPORCFOP NUMERICO =0"},
};

/// Columns, then the key of each table that names one (kept when the table's key already holds
/// its columns, as a later release may have widened it).
template <std::size_t N>
void colunasEChaves(TAtualizaBaseDados &a, const TTabelaPasso (&pTabelas)[N])
{
    for (const TTabelaPasso &tabela : pTabelas) {
        criaTabelaDoPasso(a, {tabela.nome, tabela.colunas});
        if (tabela.chave)
            a.PGaranteChavePrimaria(QString::fromUtf16(tabela.nome),
                                    QString::fromUtf16(tabela.chave),
                                    QString::fromUtf16(tabela.camposChave));
    }
}
} // namespace

void TAtualizaBaseDados::PCriaTriggersReservaItens(bool pGradeDoProduto)
{
    const bool porGrade = VerificaExistencia(u"CODGRADE"_s, u"RESERVASI"_s, 2);
    // A written-off item has released its reservation already.
    fbAtualizaTrigger(u"RESERVASI"_s, u"RESERVASI_AI0"_s, 1,
                      u"BEGIN\r"_s + bloqueiaReserva(u"NEW"_s, u"NEW.QUANTIDADE"_s, porGrade,
                                                     pGradeDoProduto)
                          + u"END"_s);
    fbAtualizaTrigger(u"RESERVASI"_s, u"RESERVASI_AU0"_s, 3,
                      u"BEGIN\r"
                      u"  IF (OLD.BAIXADO = \"S\") THEN\r"
                      u"    EXIT;\r"
                      u"  IF (COALESCE(NEW.QUANTIDADE, 0) - COALESCE(OLD.QUANTIDADE, 0) <> 0) "
                      u"THEN\r"_s
                          + bloqueiaReserva(u"NEW"_s,
                                            u"COALESCE(NEW.QUANTIDADE, 0) - "
                                            u"COALESCE(OLD.QUANTIDADE, 0)"_s,
                                            porGrade, pGradeDoProduto)
                          + u"  ELSE IF (NEW.BAIXADO = \"S\") THEN\r"_s
                          + bloqueiaReserva(u"OLD"_s, u"-OLD.QUANTIDADE"_s, porGrade,
                                            pGradeDoProduto)
                          + u"END"_s);
    fbAtualizaTrigger(u"RESERVASI"_s, u"RESERVASI_AD0"_s, 5,
                      u"BEGIN\r"
                      u"  IF (OLD.BAIXADO IS DISTINCT FROM \"S\") THEN\r"_s
                          + bloqueiaReserva(u"OLD"_s, u"-OLD.QUANTIDADE"_s, porGrade,
                                            pGradeDoProduto)
                          + u"END"_s);
}

void TAtualizaBaseDados::pAtualizaScript1203(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        criaTabelaDoPasso(*this, {u"RESERVASI", u"CODGRADE GRADE NN =0000"});
        // The reservation key takes its own name, whatever the key was called before.
        const QString chave = RetornaNomeChavePrimaria(u"RESERVASI"_s).trimmed();
        if (!chave.isEmpty() && chave != u"PK_RESERVASI"_s)
            tentaEmTransacaoPropria([&] {
                executaDireto(vConexao, u"ALTER TABLE RESERVASI DROP CONSTRAINT "_s
                                            + identificadorSql(chave));
            });
        PGaranteChavePrimaria(u"RESERVASI"_s, u"PK_RESERVASI"_s, u"CODRESERVA, CODPROD, CODGRADE"_s);
        PCriaTriggersReservaItens();
        for (const TTabelaPasso &tabela : g_colunas1203) {
            criaTabelaDoPasso(*this, tabela);
            // A blank default: the rows get it, the column declares none.
            if (QStringView(tabela.nome) == u"PARACXA"
                && !VerificaExistencia(u"CONTACXADIFLIQUIDACAO"_s, u"PARAREC"_s, 2))
                fbAtualizaCampo(u"PARAREC"_s, u"CONTACXADIFLIQUIDACAO"_s, u"VARCHAR7"_s,
                                QString(), u" "_s);
        }
        // The differentiated PIS and COFINS rates belong to a feature a database may lack.
        if (VerificaExistencia({}, u"PISCOFINSDIFERENCIADO"_s, 1))
            criaTabelaDoPasso(*this, {u"PISCOFINSDIFERENCIADO",
                                      u"ALIQUOTACSLL NUMERICO =0, ALIQUOTAIRRF NUMERICO =0"});
        // Lots keyed by their originating document too: rows without one hold a single blank.
        if (!VerificaExistencia(u"NUMDOCORIG"_s, u"LOTES"_s, 2))
            fbAtualizaCampo(u"LOTES"_s, u"NUMDOCORIG"_s, u"CHAR12"_s, u"NOT NULL"_s, u" "_s);
        for (const TTabelaPasso &tabela : g_colunas1203Lotes)
            criaTabelaDoPasso(*this, tabela);
        // The pre-liquidations come with a later step.
        if (VerificaExistencia({}, u"PRELIQCAB"_s, 1))
            indiceDoPasso(*this, u"PRELIQCAB_IDX1"_s, u"PRELIQCAB"_s, u"DT_PAGAMENTO"_s);
        PGaranteChavePrimaria(u"LOTES"_s, u"PK_LOTES"_s,
                              u"CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                              u"NUMDOCORIG"_s);
        colunasEChaves(*this, g_tabelas1203);
        const QString tef = ObtemValor(u"PARACAD"_s, u"NUMIDENTTEF"_s).trimmed();
        bool inteiro = true;
        const qint64 numeroTef = tef.isEmpty() ? 0 : tef.toLongLong(&inteiro);
        if (!inteiro)
            throw EBase(u"Número de identificação TEF inválido: "_s + tef);
        fbAtualizaGenerator(u"G_NUMIDENTTEF"_s, numeroTef);
        fbAtualizaTrigger(u"LOTES"_s, u"LOTES_BI0"_s, 0,
                          u"BEGIN\r"
                          u"  IF (NEW.NUMDOCORIG IS NULL) THEN\r"
                          u"    NEW.NUMDOCORIG = \" \";\r"
                          u"END"_s);
        colunasEChaves(*this, g_tabelas1203Entrega);
        indiceDoPasso(*this, u"EMP_DOCUMENTO_IDX"_s, u"ENTREGAC"_s, u"CODEMPRESA, DOCUMENTO"_s);
        indiceDoPasso(*this, u"EMP_CLIENTE_IDX"_s, u"ENTREGAC"_s, u"CODEMPRESA, CODCLIENTE"_s);
        criaTabelaDoPasso(*this, {u"ENTREGAI", u"SEQUENCIA INTEIRO"});
        fbAtualizaGenerator(u"G_SEQ_ENTREGAI"_s);
        for (const TTabelaPasso &tabela : g_colunas1203Final)
            criaTabelaDoPasso(*this, tabela);
    });
}

void TAtualizaBaseDados::pAtualizaScript1204(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        colunasEChaves(*this, g_colunas1204);
        if (VerificaExistencia({}, u"PISCOFINSDIFERENCIADO"_s, 1))
            criaTabelaDoPasso(*this, {u"PISCOFINSDIFERENCIADO",
                                      u"ALIQUOTAPISENT NUMERICO, ALIQUOTACOFINSENT NUMERICO"});
        for (const TTabelaPasso &tabela : g_colunas1204Final)
            criaTabelaDoPasso(*this, tabela);
    });
}

// --- Sales II steps 3.07 and 3.09 ---

void TAtualizaBaseDados::pAtualizaScriptVendasII0307(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        fbAtualizaTrigger(u"PEDIDOI"_s, u"INSERIR_RESERVA_PRODUTO"_s, 1,
                          corpoReserva(u"NEW"_s, u"+"_s, u"NEW.STATUS IS NULL"_s));
        // A formula item gives its components back only before its service report.
        fbAtualizaTrigger(u"PEDIDOI"_s, u"APAGAR_RESERVA_PRODUTO"_s, 5,
                          corpoReserva(u"OLD"_s, u"-"_s, u"OLD.STATUS IS NULL"_s,
                                       u"OLD.STATUS IN (\"00\", \"01\", \"02\", \"03\", \"10\")"_s));
        fbAtualizaTrigger(u"PEDIDOI"_s, u"PEDIDOI_RASTREASERIE"_s, 3, g_corpoRastreaSerie);
        criaTabelaDoPasso(*this, {u"PARAVEN2", u"PRECOVENDAPADRAO VARCHAR10 =PRECO2"});
        if (VerificaExistencia({}, u"TIPOSERVICOI"_s, 1))
            criaTabelaDoPasso(*this, {u"TIPOSERVICOI", u"FAZRASTREABILIDADE VARCHAR1 =N"});
        criaTabelaDoPasso(*this, {u"PEDIDOC", u"DATAHORAPEDIDO DATA"});
        // The moment of the order moves to DATAHORAPEDIDO once, so a second run keeps it, and
        // DATAPEDIDO keeps the order's day.
        executaNaTransacao(u"UPDATE PEDIDOC SET DATAHORAPEDIDO = DATAPEDIDO "
                           u"WHERE DATAHORAPEDIDO IS NULL AND DATAPEDIDO IS NOT NULL"_s);
        executaNaTransacao(
            u"UPDATE PEDIDOC SET DATAPEDIDO = CAST(EXTRACT(DAY FROM DATAPEDIDO) || '.' || "
            u"EXTRACT(MONTH FROM DATAPEDIDO) || '.' || EXTRACT(YEAR FROM DATAPEDIDO) AS DATE) "
            u"WHERE EXTRACT(HOUR FROM DATAPEDIDO) <> 0 OR EXTRACT(MINUTE FROM DATAPEDIDO) <> 0 "
            u"OR EXTRACT(SECOND FROM DATAPEDIDO) <> 0"_s);
    });
}

namespace {
const TTabelaPasso g_tabelasProducaoVendas2[] = {
    {u"ENTMATPRIMAC",
     u"IDCABMATPRIMA VARCHAR8 NN, CODEMPRESA VARCHAR2, VIARECIBO INTEIRO, DATAMOV DATA, "
     u"FORNECEDOR VARCHAR40, TELEFONE VARCHAR15, VLRTOTAL NUMERICO, VLRANTER NUMERICO",
     u"PK_ENTMATPRIMAC", u"IDCABMATPRIMA"},
    {u"ENTMATPRIMAI",
     u"IDCABMATPRIMA VARCHAR8 NN, IDITEMMATPRIMA INTEIRO NN =0, CODPROD VARCHAR6, "
     u"QUANTIDADE NUMERICO, VLRUNIT NUMERICO",
     u"PK_ENTMATPRIMAI", u"IDCABMATPRIMA, IDITEMMATPRIMA"},
    {u"PRODUCMATPRIMAC",
     u"CODPRODUCAO VARCHAR8 NN, CODEMPRESA VARCHAR2, DTPRODUCAO DATA, SOLICITANTE VARCHAR20",
     u"PK_PRODUCMATPRIMAC", u"CODPRODUCAO"},
    {u"PRODUCMATPRIMAI",
     u"CODPRODUCAO VARCHAR8 NN, IDITEMPROD INTEIRO NN, CODPROD VARCHAR6, QUANTIDADE NUMERICO",
     u"PK_PRODUCMATPRIMAI", u"CODPRODUCAO, IDITEMPROD"},
    {u"MOVPRODUCAO",
     u"NUMREG INTEIRO NN, IDITEMPROD INTEIRO, DTMOVIMENTO DATA, TIPOMOV VARCHAR1, "
     u"QUANTIDADE NUMERICO, ESTORNADO VARCHAR1",
     u"PK_MOVPRODUCAO", u"NUMREG"},
    {u"REQUISPRODUCAOC",
     u"CODREQUISICAO VARCHAR8 NN, CODPRODUCAO VARCHAR8 NN, CODEMPRESA VARCHAR2, "
     u"DTREQUISICAO DATA, SOLICITANTE VARCHAR20",
     u"PK_REQUISPRODUCAOC", u"CODREQUISICAO, CODPRODUCAO"},
    {u"REQUISPRODUCAOI",
     u"CODREQUISICAO VARCHAR8 NN, IDITEMREQUIS INTEIRO NN, CODPROD VARCHAR6, QUANTIDADE NUMERICO",
     u"PK_REQUISPRODUCAOI", u"CODREQUISICAO, IDITEMREQUIS"},
};
const TTabelaPasso g_trocaDeVoid[] = {
    {u"TROCADEVOID",
     u"IDTROCAVOID INTEIRO NN, CODPROD VARCHAR6, VOIDANTERIOR VARCHAR20, VOIDATUAL VARCHAR20, "
     u"IDANTERIOR INTEIRO",
     u"PK_TROCADEVOID", u"IDTROCAVOID"},
};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptVendasII0309(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        try {
            // The header no longer forces its items' status.
            fbAtualizaTrigger(u"PEDIDOC"_s, u"PDC_ATUA_STATUS_PDI"_s, 6, QString());
            // A header that re-totals only on a change: the totals procedure writes the header
            // again, and a test of a missing discount alone would call it without end. It waits
            // for the procedure where a database lacks it yet.
            if (VerificaExistencia(u"PTOTALIZA_PEDIDOCI"_s, {}, 5))
                fbAtualizaTrigger(u"PEDIDOC"_s, u"PEDIDOC_AU0"_s, 3, corpoCabecalhoRetotaliza());
            fbAtualizaTrigger(u"PEDIDOI"_s, u"INSERIR_RESERVA_PRODUTO"_s, 1,
                              corpoReserva(u"NEW"_s, u"+"_s, u"NEW.STATUS IS NULL"_s));
            fbAtualizaTrigger(u"PEDIDOI"_s, u"APAGAR_RESERVA_PRODUTO"_s, 5,
                              corpoReserva(u"OLD"_s, u"-"_s, u"OLD.STATUS IS NULL"_s));
            colunasEChaves(*this, g_tabelasProducaoVendas2);
            for (const QString &gerador :
                 {u"GEN_ENTMATPRIMAC_IDCABMATPRIMA"_s, u"GEN_ENTMATPRIMAI_IDITEMMATPRIMA"_s,
                  u"GEN_PRODUCMATPRIMAC_CODPRODUCAO"_s, u"GEN_PRODUCMATPRIMAI_IDITEMPROD"_s,
                  u"GEN_REQUISPRODUCC_CODREQUISICAO"_s, u"GEN_REQUISPRODUCI_IDITEMREQUIS"_s})
                fbAtualizaGenerator(gerador);
            criaTabelaDoPasso(*this, {u"PARAVEN2",
                                      u"GRUPOMATERIAPRIMA VARCHAR250, CONTACXAENTMP VARCHAR7, "
                                      u"CONTACXASAIMP VARCHAR7, USACONTROLEPRODUCAO VARCHAR1, "
                                      u"REAJUSTEPRECO2 NUMERICO =0, REAJUSTEPRECO3 NUMERICO =0, "
                                      u"COMISTELEMARKET1 NUMERICO =0, COMISTELEMARKET2 NUMERICO =0, "
                                      u"VALIDAITEMADICAOFATURAR VARCHAR1"});
            fbAtualizaTrigger(u"PARAVEN2"_s, u"PARAVEN2_BU0"_s, 2, g_corpoParaven2BU0);
            colunasEChaves(*this, g_trocaDeVoid);
            fbAtualizaGenerator(u"GEN_TROCADEVOID_IDTROCAVOID"_s);
        } catch (const std::exception &e) {
            TMessageUtil::Alerta(u"Ocorreu o seguinte erro ao excluir o pedido :\r"_s
                                 + mensagemDe(e));
            throw;
        }
    });
}
