#include "database/upgrade/sales_documents/UPreparaBancoDeDados.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCampoUtil.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
struct TTabelaDav
{
    const char16_t *Nome;
    const char16_t *Chave;
    const char16_t *Sql;
};

const TTabelaDav g_tabelasDav[] = {
    {u"PARAMDAV", u"CODEMPRESA",
     u"CREATE TABLE PARAMDAV (CODEMPRESA CHAR(2) NOT NULL, EFETUARRESERVA INTEGER DEFAULT 0, "
     u"TPODAV CHAR(3), TPOPREVENDA CHAR(3), USAVENDEDOR2 CHAR(1) DEFAULT 'N', "
     u"PEDIRSEGNUMDAVPREVENDA CHAR(1) DEFAULT 'N', MASCARAQUANT VARCHAR(20) DEFAULT \"####0\", "
     u"MASCARAVALOR VARCHAR(20) DEFAULT \"####0.00\", TRUNCARVALORESITENS CHAR(1) DEFAULT 'N', "
     u"VALIDAMULTIPLO CHAR(1) DEFAULT 'N', EXIBECOMISSAOVENDEDOR INTEGER DEFAULT 0, "
     u"LIMITEDECREDITO INTEGER DEFAULT 0, CLIENTEEMDEBITO INTEGER DEFAULT 0, "
     u"VERIFICAATRASOTODASFILIAIS CHAR(1) DEFAULT 'N', VALIDADEDAVPREVENDA INTEGER DEFAULT 0, "
     u"ACAODOCTOEXPIRADO INTEGER DEFAULT 0, DIASPARALIBERARRESERVA INTEGER DEFAULT 0, "
     u"ORDEMPESQUISAPRODUTO VARCHAR(10), PRECOPADRAOAVISTA INTEGER DEFAULT 0, "
     u"PERMITEALTERARTPODOCLIENTE CHAR(1) DEFAULT 'N', ALTERAPRECOSDEPRODUTOS INTEGER DEFAULT 0, "
     u"BLOQUEARDESCONTOPORITEM CHAR(1) DEFAULT 'N', PERCMAXDESCONTONODOCTO DOUBLE PRECISION, "
     u"DESCONSIDERARFRETETOTALDOCTO CHAR(1) DEFAULT 'N', VENDAABAIXOPRECOCUSTO INTEGER DEFAULT 0, "
     u"VENDAABAIXOPRECOPROMOCIONAL INTEGER DEFAULT 0, VENDAABAIXOPRECOAVISTA INTEGER DEFAULT 0, "
     u"FORMASPAGAMENTOATIVADAS INTEGER, TPODOCTOCONTASRECEBER INTEGER, RELATORIOPADRAO INTEGER, "
     u"IMAGEMIMPRESSANODAV VARCHAR(150), IMPORTAITENSVARIASFILIAIS CHAR(1) DEFAULT 'N', "
     u"VENDEDORPOREMPRESA CHAR(1) DEFAULT 'N', DATAULTIMALIBRESERVAAUTOM DATE, "
     u"LIBERANDORESERVAS CHAR(1) DEFAULT 'N', BLOQUEARACRESCIMOPORITEM CHAR(1) DEFAULT 'N', "
     u"EXIBIRAGREGADOS CHAR(1) DEFAULT 'N', SOLICITALIBERACAOREMOTA CHAR(1) DEFAULT 'N', "
     u"PERMITIRVENDACLIBLOQUEADO CHAR(1) DEFAULT 'N', VENDAACIMADESCONTOPERMITIDO INTEGER, "
     u"UTILIZACONFERENCIACEGA CHAR(1) DEFAULT 'N', UTILIZACONTROLEDEENTREGASDAV CHAR(1) DEFAULT "
     u"'N')"},
    {u"FORMAPAGTODAV", u"CODEMPRESA",
     u"CREATE TABLE FORMAPAGTODAV (CODEMPRESA CHAR(2) NOT NULL, DINHEIRO CHAR(1) DEFAULT 'N', "
     u"CHEQUE CHAR(1) DEFAULT 'N', RECEBER CHAR(1) DEFAULT 'N', CONVENIO CHAR(1) DEFAULT 'N', "
     u"TICKET CHAR(1) DEFAULT 'N', CARTAO CHAR(1) DEFAULT 'N', DEPOSITOS CHAR(1) DEFAULT 'N', "
     u"FINANCEIRA CHAR(1) DEFAULT 'N', CREDITOS CHAR(1) DEFAULT 'N')"},
    {u"AUTORIZACAOREMOTAC", u"CODLIBERACAO,CODEMPRESA",
     u"CREATE TABLE AUTORIZACAOREMOTAC (CODLIBERACAO VARCHAR8 NOT NULL, CODEMPRESA VARCHAR2 NOT "
     u"NULL, DATADOCTO DATE NOT NULL, CODDOCTO VARCHAR20, TIPO VARCHAR2, CODVENDEDOR VARCHAR4, "
     u"STATUS INTEGER, USUARIO VARCHAR10, CODCLIENTE VARCHAR8, OBSVENDEDOR BLOB50, OBSLIBERACAO "
     u"BLOB50)"},
    {u"AUTORIZACAOREMOTAI", u"CODLIBERACAO,IDOCORRENCIA",
     u"CREATE TABLE AUTORIZACAOREMOTAI (CODLIBERACAO VARCHAR8 NOT NULL, IDOCORRENCIA INTEGER NOT "
     u"NULL, OCORRENCIA INTEGER, CODPROD VARCHAR6, CODGRADE VARCHAR4, PRECO NUMERICO, DESCONTO "
     u"NUMERICO, QUANTIDADE NUMERICO, LIBERADO VARCHAR1 DEFAULT 'N', USUARIO VARCHAR10, IDITEM "
     u"INTEGER)"},
    {u"USUARIOAUTORIZALIBREMOTA", u"CODEMPRESA,USUARIO",
     u"CREATE TABLE USUARIOAUTORIZALIBREMOTA (CODEMPRESA VARCHAR2 NOT NULL, USUARIO VARCHAR10 NOT "
     u"NULL)"},
    {u"FORMAPGTOAVISTANODAV", u"CODEMPRESA",
     u"CREATE TABLE FORMAPGTOAVISTANODAV (CODEMPRESA CHAR(2) NOT NULL, DINHEIRO CHAR(1) DEFAULT "
     u"'N', CHEQUE CHAR(1) DEFAULT 'N', RECEBER CHAR(1) DEFAULT 'N', CONVENIO CHAR(1) DEFAULT "
     u"'N', TICKET CHAR(1) DEFAULT 'N', CARTAO CHAR(1) DEFAULT 'N', DEPOSITOS CHAR(1) DEFAULT "
     u"'N', FINANCEIRA CHAR(1) DEFAULT 'N', CREDITOS CHAR(1) DEFAULT 'N')"},
    {u"MODELORELATORIODAV", u"CODEMPRESA,NOMEMODELORELATORIO",
     u"CREATE TABLE MODELORELATORIODAV (CODEMPRESA CHAR(2) NOT NULL, NOMEMODELORELATORIO "
     u"VARCHAR(30) NOT NULL)"},
    {u"TIPODOCTOCONTASRECEBERDAV", u"CODEMPRESA",
     u"CREATE TABLE TIPODOCTOCONTASRECEBERDAV (CODEMPRESA CHAR(2) NOT NULL, TIPODOCPGRECEBER "
     u"CHAR(2), TIPODOCPGCONVENIO CHAR(2), TIPODOCPGCARTAO CHAR(2), TIPODOCPGFINANCEIRA "
     u"CHAR(2))"},
    {u"ORDEMPESQUISAPRODUTO", u"CODEMPRESA,CODPESQ",
     u"CREATE TABLE ORDEMPESQUISAPRODUTO (CODEMPRESA CHAR(2) NOT NULL, CODPESQ INTEGER NOT NULL, "
     u"ORDEMPESQ INTEGER, CAMPOPESQUISA VARCHAR(25), NOMEORDEMPESQUISA VARCHAR(30))"},
    {u"USUARIOALTERAPRECODAV", u"CODEMPRESA,USUARIO",
     u"CREATE TABLE USUARIOALTERAPRECODAV (CODEMPRESA CHAR(2) NOT NULL, USUARIO VARCHAR(10) NOT "
     u"NULL)"},
    {u"PARAMBALANCADAV", u"CODEMPRESA",
     u"CREATE TABLE PARAMBALANCADAV (CODEMPRESA VARCHAR(2) NOT NULL, IDENBALANCACODBARRA "
     u"VARCHAR(6), DIGSREFCODBARRA INTEGER, TIPOCODBARRA VARCHAR(1), DIGSVALORCODBARRA INTEGER, "
     u"DECIMAISCODBARRA INTEGER, DIGSPRBALANCA INTEGER, TAMCODENVIO INTEGER, TIPOBALANCA "
     u"VARCHAR(1), PORTABALANCA VARCHAR(1), MODELOBALANCADAV INTEGER)"},
    {u"PEDIDOCFRETES", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODLOCAL",
     u"CREATE TABLE PEDIDOCFRETES (CODEMPRESA VARCHAR(2) NOT NULL, TIPOPEDIDO VARCHAR(2) NOT "
     u"NULL, CODPEDIDO VARCHAR(8) NOT NULL, CODLOCAL VARCHAR(3) NOT NULL, QUANTIDADE INTEGER, "
     u"VALOR DOUBLE PRECISION)"},
    {u"ECF_REGISTROD3", u"CODEMPRESA,NUMDAV,NUMITEM",
     u"CREATE TABLE ECF_REGISTROD3 (CODEMPRESA CHAR(2) NOT NULL, NUMDAV VARCHAR(14) NOT NULL, "
     u"DT_INCLUSAO DATA, NUMITEM INTEIRO NOT NULL, CODPROD VARCHAR(6), DESCRICAO VARCHAR(50), "
     u"QUANTIDADE DOUBLE PRECISION, UNIDADE VARCHAR(3), VLRUNIT DOUBLE PRECISION, VLRDESC DOUBLE "
     u"PRECISION, VLRACRES DOUBLE PRECISION, TOTALLIQUIDO DOUBLE PRECISION, SITTRIBUT "
     u"VARCHAR(1), ALIQUOTA DOUBLE PRECISION, CANCELADO VARCHAR(1), CASASDECIMAISQTDE INTEIRO, "
     u"CASASDECIMAISVALOR INTEIRO)"},
    {u"ECF_REGISTROD4",
     u"CODEMPRESA,NUMDAV,NUMITEM,DT_ALTERACAO,HORA_ALTERACAO,CODPROD,TIPOALTERACAO",
     u"CREATE TABLE ECF_REGISTROD4 (CODEMPRESA CHAR(2) NOT NULL, NUMDAV VARCHAR(14) NOT NULL, "
     u"NUMITEM INTEIRO NOT NULL, DT_ALTERACAO DATA NOT NULL, HORA_ALTERACAO VARCHAR(5) NOT NULL, "
     u"CODPROD VARCHAR(6) NOT NULL, DESCRICAO VARCHAR50, QUANTIDADE DOUBLE PRECISION, UNIDADE "
     u"VARCHAR(3), VLRUNIT DOUBLE PRECISION, VLRDESC DOUBLE PRECISION, VLRACRES DOUBLE "
     u"PRECISION, TOTALLIQUIDO DOUBLE PRECISION, SITTRIBUT VARCHAR(1), ALIQUOTA DOUBLE "
     u"PRECISION, CANCELADO VARCHAR(1), CASASDECIMAISQTDE INTEIRO, CASASDECIMAISVALOR INTEIRO, "
     u"TIPOALTERACAO VARCHAR(1) NOT NULL)"},
    {u"DAVPV_CHEQUE", u"CODBANCO,CODAGENCIA,CONTA,NUMCHEQUE",
     u"CREATE TABLE DAVPV_CHEQUE (ID_DAVPV VARCHAR(13) NOT NULL, CODEMPRESA VARCHAR(2), CODBANCO "
     u"VARCHAR(4) NOT NULL, CODAGENCIA VARCHAR(5) NOT NULL, CONTA VARCHAR(15) NOT NULL, "
     u"NUMCHEQUE VARCHAR(10) NOT NULL, MARCADO VARCHAR(1), DT_EMISSAO DATE, DT_ENTRADA DATE, "
     u"VLRCHEQUE DOUBLE PRECISION, HISTORICO VARCHAR(55), SACADO VARCHAR(45), CODCLIENTE "
     u"VARCHAR(8), LANCADO VARCHAR(1), BANDAMAGNETICA VARCHAR(30), CODADMCARTAO VARCHAR(4))"},
    {u"DAVPV_DINHEIRO", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_DINHEIRO (ID_DAVPV VARCHAR(13) NOT NULL, VALOR DOUBLE PRECISION)"},
    {u"DAVPV_RECEBER", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_RECEBER (ID_DAVPV VARCHAR(13) NOT NULL, CODPRAZO VARCHAR(3), VALOR "
     u"DOUBLE PRECISION)"},
    {u"DAVPV_RECEBERMANUALCAB", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_RECEBERMANUALCAB (ID_DAVPV VARCHAR(13) NOT NULL, DTEMISSAO DATE, "
     u"VALORRECEBER DOUBLE PRECISION, TAXAJUROS DOUBLE PRECISION, DTENTRADA DATE, VALORENTRADA "
     u"DOUBLE PRECISION, NUMEROPARCELAS INTEGER, DTINICIAL DATE, INTERVALO INTEGER)"},
    {u"DAVPV_RECEBERMANUALPARC", u"",
     u"CREATE TABLE DAVPV_RECEBERMANUALPARC (ID_DAVPV VARCHAR(13), NUMEROPARCELA INTEGER, "
     u"VENCIMENTO DATE, VALOR DOUBLE PRECISION)"},
    {u"DAVPV_TICKET", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_TICKET (ID_DAVPV VARCHAR(13) NOT NULL, QUANTIDADE INTEGER, "
     u"VALORUNITARIO DOUBLE PRECISION, DESCONTOPERC DOUBLE PRECISION, DESCONTOVALOR DOUBLE "
     u"PRECISION)"},
    {u"DAVPV_CREDITO", u"",
     u"CREATE TABLE DAVPV_CREDITO (ID_DAVPV VARCHAR(13) NOT NULL, TIPODOCUMENTO VARCHAR(2) NOT "
     u"NULL, DOCUMENTO VARCHAR(15) NOT NULL, TIPOREGISTRO VARCHAR(1) NOT NULL, "
     u"TIPODOCUMENTOBAIXA VARCHAR(2) NOT NULL, DOCUMENTOBAIXA VARCHAR(15) NOT NULL, "
     u"VALORRESERVADO DOUBLE PRECISION)"},
    {u"DAVPV_CARTAO", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_CARTAO (ID_DAVPV VARCHAR(13) NOT NULL, CODADM VARCHAR(4), VLRCARTAO "
     u"DOUBLE PRECISION, VLRACRESCIMO DOUBLE PRECISION)"},
    {u"DAVPV_CONVENIO", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_CONVENIO (ID_DAVPV VARCHAR(13) NOT NULL, CODCONVENIO VARCHAR(4), "
     u"MATRICULA VARCHAR(15), PROTOCOLO VARCHAR(15), VALOR DOUBLE PRECISION, CONVENIADO "
     u"VARCHAR(50))"},
    {u"DAVPV_DEPOSITO", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_DEPOSITO (ID_DAVPV VARCHAR(13) NOT NULL, CODBANCO VARCHAR(4), "
     u"CODAGENCIA VARCHAR(5), CONTA VARCHAR(15), DOCUMENTO VARCHAR(15), VALOR DOUBLE PRECISION, "
     u"HISTORICO VARCHAR(50))"},
    {u"DAVPV_FINANCIAMENTO", u"ID_DAVPV",
     u"CREATE TABLE DAVPV_FINANCIAMENTO (ID_DAVPV VARCHAR(13) NOT NULL, CODFINANCEIRA "
     u"VARCHAR(2), CODPLANO VARCHAR(4), VALOR DOUBLE PRECISION, SEGURO DOUBLE PRECISION, TAC "
     u"DOUBLE PRECISION, TACPROMOCIONAL DOUBLE PRECISION, FORMAPAGAMENTO VARCHAR(20), "
     u"COEFICIENTESELECIONADO INTEGER, VLRCOEFICIENTE DOUBLE PRECISION, VLRRETENCAO DOUBLE "
     u"PRECISION, ENTRADA INTEGER, QTDPARCELAS INTEGER, VLRMENSALIDADE DOUBLE PRECISION, "
     u"VLRTOTALPARCELAMENTO DOUBLE PRECISION)"},
    {u"KITCAB", u"ID_KIT",
     u"CREATE TABLE KITCAB (ID_KIT INT NOT NULL, CODPROD VARCHAR6, TIPOPRECO INTEGER)"},
    {u"KITITEM", u"ID_KIT,CODPROD,CODGRADE",
     u"CREATE TABLE KITITEM (ID_KIT INT NOT NULL, CODPROD VARCHAR6 NOT NULL, CODGRADE VARCHAR4 "
     u"NOT NULL, QUANTIDADE NUMERICO)"},
    {u"DOCUMENTOKIT", u"CODEMPRESA,TIPODOCTO,CODDOCTO,IDSEQKIT,ID_KIT",
     u"CREATE TABLE DOCUMENTOKIT (CODEMPRESA VARCHAR2 NOT NULL, TIPODOCTO VARCHAR2 NOT NULL, "
     u"CODDOCTO VARCHAR8 NOT NULL, IDSEQKIT INTEGER NOT NULL, ID_KIT INTEGER NOT NULL, "
     u"QUANTIDADE NUMERICO, PCOUNITARIO NUMERICO, VLRDESCONTO NUMERICO, VLRACRESCIMO NUMERICO)"},
};

struct TCampoDav
{
    const char16_t *Nome;
    TpDominio Tipo;
    int Tamanho;
    bool Nulo;
    const char16_t *Padrao;
};

// Columns of PARAMDAV that older databases may lack.
const TCampoDav g_camposParamDav[] = {
    {u"CODEMPRESA", TpDominio::tdChar, 2, false, u"N"},
    {u"TPODAV", TpDominio::tdChar, 3, true, u""},
    {u"TPOPREVENDA", TpDominio::tdChar, 3, true, u""},
    {u"USAVENDEDOR2", TpDominio::tdChar, 1, true, u"N"},
    {u"PEDIRSEGNUMDAVPREVENDA", TpDominio::tdChar, 1, true, u"N"},
    {u"TRUNCARVALORESITENS", TpDominio::tdChar, 1, true, u"N"},
    {u"VALIDAMULTIPLO", TpDominio::tdChar, 1, true, u"N"},
    {u"VERIFICAATRASOTODASFILIAIS", TpDominio::tdChar, 1, true, u"N"},
    {u"PERMITEALTERARTPODOCLIENTE", TpDominio::tdChar, 1, true, u"N"},
    {u"BLOQUEARDESCONTOPORITEM", TpDominio::tdChar, 1, true, u"N"},
    {u"DESCONSIDERARFRETETOTALDOCTO", TpDominio::tdChar, 1, true, u"N"},
    {u"IMPORTAITENSVARIASFILIAIS", TpDominio::tdChar, 1, true, u"N"},
    {u"VENDEDORPOREMPRESA", TpDominio::tdChar, 1, true, u"N"},
    {u"LIBERANDORESERVAS", TpDominio::tdChar, 1, true, u"N"},
    {u"BLOQUEARACRESCIMOPORITEM", TpDominio::tdChar, 1, true, u"N"},
    {u"EXIBIRAGREGADOS", TpDominio::tdChar, 1, true, u"N"},
    {u"SOLICITALIBERACAOREMOTA", TpDominio::tdChar, 1, true, u"N"},
    {u"PERMITIRVENDACLIBLOQUEADO", TpDominio::tdChar, 1, true, u"N"},
    {u"UTILIZACONFERENCIACEGA", TpDominio::tdChar, 1, true, u"N"},
    {u"UTILIZACONTROLEDEENTREGASDAV", TpDominio::tdChar, 1, true, u"N"},
    {u"MASCARAQUANT", TpDominio::tdVarchar, 20, true, u"####0"},
    {u"MASCARAVALOR", TpDominio::tdVarchar, 20, true, u"####0.00"},
    {u"ORDEMPESQUISAPRODUTO", TpDominio::tdVarchar, 10, true, u""},
    {u"IMAGEMIMPRESSANODAV", TpDominio::tdVarchar, 150, true, u"0"},
    {u"EFETUARRESERVA", TpDominio::tdInteger, 0, true, u"0"},
    {u"EXIBECOMISSAOVENDEDOR", TpDominio::tdInteger, 0, true, u"0"},
    {u"LIMITEDECREDITO", TpDominio::tdInteger, 0, true, u"0"},
    {u"CLIENTEEMDEBITO", TpDominio::tdInteger, 0, true, u"0"},
    {u"VALIDADEDAVPREVENDA", TpDominio::tdInteger, 0, true, u"0"},
    {u"ACAODOCTOEXPIRADO", TpDominio::tdInteger, 0, true, u"0"},
    {u"DIASPARALIBERARRESERVA", TpDominio::tdInteger, 0, true, u"0"},
    {u"PRECOPADRAOAVISTA", TpDominio::tdInteger, 0, true, u"0"},
    {u"ALTERAPRECOSDEPRODUTOS", TpDominio::tdInteger, 0, true, u"0"},
    {u"VENDAABAIXOPRECOCUSTO", TpDominio::tdInteger, 0, true, u"0"},
    {u"VENDAABAIXOPRECOPROMOCIONAL", TpDominio::tdInteger, 0, true, u"0"},
    {u"VENDAABAIXOPRECOAVISTA", TpDominio::tdInteger, 0, true, u"0"},
    {u"FORMASPAGAMENTOATIVADAS", TpDominio::tdInteger, 0, true, u"0"},
    {u"TPODOCTOCONTASRECEBER", TpDominio::tdInteger, 0, true, u"0"},
    {u"RELATORIOPADRAO", TpDominio::tdInteger, 0, true, u"0"},
    {u"VENDAACIMADESCONTOPERMITIDO", TpDominio::tdInteger, 0, true, u""},
    {u"PERCMAXDESCONTONODOCTO", TpDominio::tdDouble, 0, true, u"0"},
    {u"DATAULTIMALIBRESERVAAUTOM", TpDominio::tdDate, 0, true, u""},
};

struct TTabelaExistente
{
    const char16_t *Nome;
    std::vector<TCampoDav> Campos;
    /// Column that joins the primary key; none: the key stays.
    const char16_t *CampoChave;
};

const TCampoDav g_idItem{u"ID_ITEM", TpDominio::tdInteger, 0, false, u"0"};
const TCampoDav g_sequencia{u"SEQUENCIA", TpDominio::tdInteger, 0, false, u"0"};

const std::vector<TTabelaExistente> &tabelasExistentes()
{
    static const std::vector<TTabelaExistente> tabelas{
        {u"LOTES",
         {{u"PRECOVENDA", TpDominio::tdDouble, 0, true, u"0"},
          {u"PRECOVENDA2", TpDominio::tdDouble, 0, true, u"0"},
          {u"PRECOVENDA3", TpDominio::tdDouble, 0, true, u"0"},
          {u"PRECOVENDA4", TpDominio::tdDouble, 0, true, u"0"},
          {u"QTDERESERVADA", TpDominio::tdDouble, 0, true, u"0"}},
         nullptr},
        {u"PEDIDOC",
         {{u"DTVALIDADEDOCTO", TpDominio::tdDate, 0, true, u""},
          {u"TIPODAV", TpDominio::tdVarchar, 1, true, u" "},
          {u"ID_DAVPV", TpDominio::tdVarchar, 13, false, u" "}},
         nullptr},
        {u"PEDIDOI",
         {g_idItem, {u"IDSEQKIT", TpDominio::tdInteger, 0, false, u"0"}},
         u"ID_ITEM"},
        {u"MVGERAL", {g_idItem}, u"ID_ITEM"},
        {u"LOTEMOVBAIXA",
         {g_idItem, {u"QUANTRESERVADA", TpDominio::tdDouble, 0, false, u"0"}},
         u"ID_ITEM"},
        {u"NFSAIDI", {g_idItem}, u"ID_ITEM"},
        {u"VENDPDV", {g_idItem}, u"ID_ITEM"},
        {u"CREDITOS", {{u"VALORRESERVADO", TpDominio::tdDouble, 0, true, u"0"}}, nullptr},
        {u"RESERVASI", {g_sequencia}, u"SEQUENCIA"},
        {u"ESPELHOPEDIDOI", {g_sequencia}, u"SEQUENCIA"},
    };
    return tabelas;
}

const char16_t *const g_tabelasPagamento[] = {
    u"DAVPV_CHEQUE",   u"DAVPV_CARTAO",           u"DAVPV_CONVENIO",
    u"DAVPV_CREDITO",  u"DAVPV_DEPOSITO",         u"DAVPV_DINHEIRO",
    u"DAVPV_FINANCIAMENTO", u"DAVPV_RECEBER",     u"DAVPV_RECEBERMANUALCAB",
    u"DAVPV_RECEBERMANUALPARC", u"DAVPV_TICKET"};

/// Runs pPasso; a failure leaves as pMensagem, a carriage return and its text, with the engine's
/// codes when it came from the engine.
void comContexto(const QString &pMensagem, const std::function<void()> &pPasso)
{
    comPrefixoDeErro(pMensagem + u'\r', pPasso);
}

void criaCampoSeFalta(TFbConexao &pConexao, const QString &pTabela, const TCampoDav &pCampo)
{
    const QString campo = QString::fromUtf16(pCampo.Nome);
    if (!TCampoUtil::CampoExiste(pConexao, pTabela, campo))
        TCampoUtil::CriaCampo(pConexao, pTabela, campo, pCampo.Tipo, pCampo.Tamanho, pCampo.Nulo,
                              QString::fromUtf16(pCampo.Padrao));
}

QString nomeDaClasse(const std::exception &pErro)
{
    if (dynamic_cast<const EBancoDados *>(&pErro))
        return u"EBancoDados"_s;
    if (dynamic_cast<const EBase *>(&pErro))
        return u"EBase"_s;
    return u"std::exception"_s;
}

enum class TEstadoTexto { Outro, Nulo, NaoNulo };

/// Whether the column is already a text of pTamanho characters (CHAR or VARCHAR), and whether it
/// is required. A key column's type cannot change, and a CHAR holds the same codes.
TEstadoTexto estadoTexto(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                         int pTamanho)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG FROM "
            u"RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            u"WHERE RF.RDB$RELATION_NAME = :TABELA AND RF.RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo.toUpper());
    qry.Open();
    if (qry.Eof() || (qry.Fields(0).AsInteger() != 37 && qry.Fields(0).AsInteger() != 14)
        || qry.Fields(1).AsInteger() != pTamanho)
        return TEstadoTexto::Outro;
    return qry.Fields(2).AsInteger() == 1 ? TEstadoTexto::NaoNulo : TEstadoTexto::Nulo;
}
} // namespace

TTrigger::TTrigger(const QString &pNomeTabela, const QString &pNomeTrigger)
    : vNomeTabela(pNomeTabela.toUpper())
    , vNomeTrigger(pNomeTrigger.toUpper())
{}

void TColTriggers::Adiciona(const TTrigger &pTrigger)
{
    if (!Existe(pTrigger))
        m_itens.push_back(pTrigger);
}

bool TColTriggers::Existe(const TTrigger &pTrigger) const
{
    for (const TTrigger &item : m_itens)
        if (item.vNomeTrigger + item.vNomeTabela == pTrigger.vNomeTrigger + pTrigger.vNomeTabela)
            return true;
    return false;
}

TDAVPreparaBanco::TDAVPreparaBanco(TFbConexao &pConexao)
    : vConexao(pConexao)
    , vDaoConstraint(pConexao)
{}

bool TDAVPreparaBanco::ExecutaDDL(const QString &pDescricao, const QString &pSQL)
{
    comContexto(u"Erro ao executar DDL : %1."_s.arg(pDescricao), [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSQL);
        qry.ExecSql();
    });
    return true;
}

void TDAVPreparaBanco::CriaTabela(const QString &pTabela, const QString &pCamposChave,
                                  const QString &pSQL)
{
    const QString tabela = pTabela.toUpper();
    if (vTabelas.contains(tabela))
        return;
    comContexto(u"Criação da tabela %1."_s.arg(pTabela), [&] {
        const QString chave = u"PK_"_s + tabela;
        if (vDaoConstraint.Existe(chave))
            vDaoConstraint.Deletar(tabela, chave);
        if (!ExecutaDDL(u"Criação da tabela "_s + tabela + u"."_s, pSQL))
            throw EBase(u"DDL não executada."_s);
        if (!pCamposChave.isEmpty())
            vDaoConstraint.criaConstraint(tabela, chave, pCamposChave, TpConstraint::tpPrimaryKey);
    });
}

void TDAVPreparaBanco::DesativaTriggers(const QString &pTabela)
{
    const QString tabela = pTabela.toUpper();
    comContexto(u"Erro ao obter trigger´s ativas da tabela "_s + tabela + u"."_s, [&] {
        QStringList nomes;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = "
                    u":TABELA AND RDB$TRIGGER_INACTIVE = 0"_s);
            qry.ParamByName(u"TABELA"_s).AsString(tabela);
            for (qry.Open(); !qry.Eof(); qry.Next())
                nomes << qry.Fields(0).AsString().trimmed().toUpper();
        }
        for (const QString &nome : nomes) {
            vTriggersAtivas.Adiciona(TTrigger(tabela, nome));
            TQueryBdeDbExpress alteracao(vConexao);
            alteracao.SQL(u"ALTER TRIGGER %1 INACTIVE"_s.arg(identificadorSql(nome)));
            alteracao.ExecSql();
        }
    });
}

void TDAVPreparaBanco::AlteraEstadoTrigger(const QString &pTrigger, bool pAtivo)
{
    const QString nome = pTrigger.toUpper();
    comContexto(u"Erro ao manipular trigger "_s + nome + u"."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL((pAtivo ? u"ALTER TRIGGER %1 ACTIVE"_s : u"ALTER TRIGGER %1 INACTIVE"_s)
                    .arg(identificadorSql(nome)));
        qry.ExecSql();
    });
}

void TDAVPreparaBanco::ReativaTriggers()
{
    comContexto(u"Erro ao reabilitar triggers do banco de dados."_s, [&] {
        for (int i = 0; i < vTriggersAtivas.Count(); ++i)
            AlteraEstadoTrigger(vTriggersAtivas.getTrigger(i).vNomeTrigger, true);
    });
}

bool TDAVPreparaBanco::ExisteIndice(const QString &pIndice)
{
    bool existe = false;
    comContexto(u"Erro ao pesquisar existência do índice "_s + pIndice + u"."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDICE"_s);
        qry.ParamByName(u"INDICE"_s).AsString(pIndice.toUpper());
        qry.Open();
        existe = qry.Fields(0).AsInteger() > 0;
    });
    return existe;
}

void TDAVPreparaBanco::CriaIndice(const QString &pTabela, const QString &pIndice,
                                  const QString &pCampos)
{
    comContexto(u"Não foi possível criar índice %1 na tabela %2."_s.arg(pIndice, pTabela), [&] {
        QStringList campos;
        for (const QString &campo : pCampos.split(u',', Qt::SkipEmptyParts))
            campos << identificadorSql(campo.trimmed());
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"CREATE INDEX %1 ON %2 (%3)"_s.arg(identificadorSql(pIndice),
                                                    identificadorSql(pTabela), campos.join(u',')));
        qry.ExecSql();
    });
}

bool TDAVPreparaBanco::ExisteTrigger(const QString &pTrigger, const QString &pTabela)
{
    return vDaoConstraint.ExisteTrigger(pTrigger.toUpper(), pTabela.toUpper());
}

bool TDAVPreparaBanco::ExisteSequencia(const QString &pNome)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME"_s);
    qry.ParamByName(u"NOME"_s).AsString(pNome.toUpper());
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

void TDAVPreparaBanco::CriaSequencia(const QString &pNome)
{
    if (ExisteSequencia(pNome))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Create Sequence %1;"_s.arg(identificadorSql(pNome)));
    qry.ExecSql();
}

void TDAVPreparaBanco::AdicionaCampoChave(const QString &pTabela, const QString &pCampo,
                                          TConstraint &pChave)
{
    pChave.AdicionaCampo(pCampo);
    vDaoConstraint.atualizaIntegracaoNovosCamposPK(pTabela.toUpper(), pChave.Campos());
}

void TDAVPreparaBanco::PreparaBancoParaDav()
{
    try {
        preparaParamEcf();
        leTabelas();
        for (const TTabelaDav &tabela : g_tabelasDav)
            CriaTabela(QString::fromUtf16(tabela.Nome), QString::fromUtf16(tabela.Chave),
                       QString::fromUtf16(tabela.Sql));
        atualizaTabelasExistentes();
        criaSequencias();
        criaTriggerAutorizacao();
        for (const char16_t *tabela : g_tabelasPagamento)
            atualizaChavePagamento(QString::fromUtf16(tabela));
    } catch (const std::exception &e) {
        // The triggers switched off so far must not stay off; the first failure is the one told.
        try {
            ReativaTriggers();
        } catch (const std::exception &) {
        }
        vTabelas.clear();
        lancaMantendoCodigos(mensagemDe(e), e);
    }
    ReativaTriggers();
    vTabelas.clear();
}

void TDAVPreparaBanco::preparaParamEcf()
{
    comContexto(u"Não foi possível criar campo UtilizaPafECF na ParamECF"_s, [&] {
        criaCampoSeFalta(vConexao, u"PARAMECF"_s,
                         {u"UTILIZAPAFECF", TpDominio::tdVarchar, 1, true, u"N"});
    });
}

void TDAVPreparaBanco::leTabelas()
{
    comContexto(u"Erro ao buscar a lista de tabelas do banco de dados: "_s, [&] {
        vTabelas.clear();
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY "
                u"RDB$RELATION_NAME"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            vTabelas << qry.Fields(0).AsString().trimmed();
    });
}

void TDAVPreparaBanco::atualizaTabelasExistentes()
{
    for (const TTabelaExistente &tabela : tabelasExistentes()) {
        const QString nome = QString::fromUtf16(tabela.Nome);
        // A table this database never had (a module it does not use) has nothing to prepare.
        if (!vTabelas.contains(nome))
            continue;
        comContexto(u"Não foi possível atualizar a tabela %1."_s.arg(nome), [&] {
            DesativaTriggers(nome);
            for (const TCampoDav &campo : tabela.Campos)
                criaCampoSeFalta(vConexao, nome, campo);
            if (nome == u"PEDIDOC"_s) {
                const QString indice = u"PEDIDOC_idx_Id_DavPv"_s;
                if (!ExisteIndice(indice))
                    CriaIndice(nome, indice, u"Id_DavPv"_s);
            }
            if (tabela.CampoChave)
                estendeChave(nome, QString::fromUtf16(tabela.CampoChave));
            if (nome == u"LOTEMOVBAIXA"_s)
                criaTriggersReserva();
        });
    }
}

void TDAVPreparaBanco::estendeChave(const QString &pTabela, const QString &pCampo)
{
    std::optional<TConstraint> chave =
        vDaoConstraint.getConstraint(pTabela, TpConstraint::tpPrimaryKey);
    if (!chave)
        throw EBase(u"ATENÇÃO: A tabela %1 está sem chave primária definida. Acione o suporte "
                    u"URGENTEMENTE para solucionar o problema."_s.arg(pTabela));
    const QString nomeNovo = u"PK_"_s + pTabela.toUpper();
    // A key that already holds the column under its own name stays: dropping it would fail
    // under a foreign key and gain nothing.
    if (chave->CamposLista.contains(pCampo.toUpper()) && chave->Nome == nomeNovo)
        return;
    AdicionaCampoChave(pTabela, pCampo, *chave);
    vDaoConstraint.Deletar(pTabela, nomeNovo);
    vDaoConstraint.Deletar(pTabela, chave->Nome);
    vDaoConstraint.criaConstraint(pTabela, nomeNovo, chave->Campos(), TpConstraint::tpPrimaryKey);
}

void TDAVPreparaBanco::criaTriggersReserva()
{
    // The current bodies, which new databases also get: a reservation is spread over the
    // batch's rows up to what each still holds, instead of being added whole to every row.
    for (const auto &[nome, descricao] :
         {std::pair{u"RESERVALOTE_AI0"_s, u"Criação da trigger RESERVALOTE_AI0"_s},
          std::pair{u"REMOVERESERVA_AD0"_s, u"Criação da trigger REMOVERESERVA_AD0"_s}})
        if (!ExisteTrigger(nome, u"LOTEMOVBAIXA"_s))
            ExecutaDDL(descricao, TProceduresBanco::Texto(nome));
}

void TDAVPreparaBanco::criaSequencias()
{
    comContexto(u"Erro ao criar generator´s DAV."_s, [&] {
        QStringList filiais;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT DISTINCT CODEMPRESA FROM FILIAIS"_s);
            for (qry.Open(); !qry.Eof(); qry.Next())
                filiais << qry.Fields(0).AsString().trimmed();
        }
        for (const QString &filial : filiais) {
            CriaSequencia(u"GEN_DAV"_s + filial);
            CriaSequencia(u"GEN_PREVENDA"_s + filial);
        }
    });
    CriaSequencia(u"GEN_IDITEM"_s);
}

void TDAVPreparaBanco::criaTriggerAutorizacao()
{
    if (!ExisteTrigger(u"AUTORIZACAOREMOTAC_AU0"_s, u"AUTORIZACAOREMOTAC"_s))
        ExecutaDDL(u"Criação da trigger AUTORIZACAOREMOTAC_AU0"_s,
                   TProceduresBanco::Texto(u"AUTORIZACAOREMOTAC_AU0"_s));
}

void TDAVPreparaBanco::atualizaChavePagamento(const QString &pTabela)
{
    comContexto(u"Não foi possível atualizar a tabela %1."_s.arg(pTabela), [&] {
        DesativaTriggers(pTabela);
        comContexto(u"Não foi possível adicionar CODEMPRESA a chave da tabela %1."_s.arg(pTabela),
                    [&] { chaveComEmpresa(pTabela); });
    });
}

void TDAVPreparaBanco::chaveComEmpresa(const QString &pTabela)
{
    for (const auto &[campo, tamanho] :
         {std::pair{u"CODEMPRESA"_s, 2}, std::pair{u"ID_DAVPV"_s, 13}}) {
        if (!TCampoUtil::CampoExiste(vConexao, pTabela, campo))
            TCampoUtil::CriaCampo(vConexao, pTabela, campo, TpDominio::tdVarchar, tamanho, false,
                                  {});
        else
            switch (estadoTexto(vConexao, pTabela, campo, tamanho)) {
            case TEstadoTexto::Outro:
                TCampoUtil::AlteraCampo(vConexao, pTabela, campo, TpDominio::tdVarchar, tamanho,
                                        false, {});
                break;
            case TEstadoTexto::Nulo:
                TCampoUtil::DefineNotNull(vConexao, pTabela, campo, true);
                break;
            case TEstadoTexto::NaoNulo:
                break;
            }
    }
    const QString nomeNovo = u"PK_"_s + pTabela;
    std::optional<TConstraint> chave =
        vDaoConstraint.getConstraint(pTabela, TpConstraint::tpPrimaryKey);
    if (chave) {
        // A key already made so stays (a second run changes nothing).
        if (chave->CamposLista.contains(u"CODEMPRESA"_s)
            && chave->CamposLista.contains(u"ID_DAVPV"_s) && chave->Nome == nomeNovo)
            return;
        AdicionaCampoChave(pTabela, u"CODEMPRESA"_s, *chave);
        AdicionaCampoChave(pTabela, u"ID_DAVPV"_s, *chave);
        vDaoConstraint.Deletar(pTabela, nomeNovo);
        vDaoConstraint.Deletar(pTabela, chave->Nome);
    } else {
        chave = TConstraint(TpConstraint::tpPrimaryKey);
        chave->AdicionaCampo(u"CODEMPRESA"_s);
        chave->AdicionaCampo(u"ID_DAVPV"_s);
        if (pTabela == u"DAVPV_CHEQUE"_s)
            for (const QString &campo :
                 {u"CODBANCO"_s, u"CODAGENCIA"_s, u"CONTA"_s, u"NUMCHEQUE"_s})
                chave->AdicionaCampo(campo);
    }
    vDaoConstraint.criaConstraint(pTabela, nomeNovo, chave->Campos(), TpConstraint::tpPrimaryKey);
}

bool TDAVPreparaBanco::VerificaTabelaParamDAV()
{
    comContexto(u"Houve um problema ao verificar se todos os campos da tabela PARAMDAV foram "
                u"criados."_s,
                [&] {
                    try {
                        for (const TCampoDav &campo : g_camposParamDav)
                            criaCampoSeFalta(vConexao, u"PARAMDAV"_s, campo);
                        criaCampoSeFalta(vConexao, u"KITITEM"_s,
                                         {u"MPDOBEM", TpDominio::tdInteger, 0, true, u""});
                    } catch (const std::exception &e) {
                        // Callers show the kind of failure after its text.
                        lancaMantendoCodigos(mensagemDe(e) + u"\r"_s + nomeDaClasse(e), e);
                    }
                });
    return true;
}
