// Historic steps of series C: 12.11a (parameter columns, school lists, pre-liquidation, the first
// date of bank movements), 14.02 (optical orders, NF-e contingency, e-mail settings), the
// call-centre step, sales II 3.08 (warranty columns) and 12.02 (the reservation update trigger
// and its repair).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/uMessageUtil.h"
#include "database/procedures/UProceduresBanco.h"
#include "platform/db/FbConexao.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {
struct TColuna
{
    const char16_t *tabela;
    const char16_t *campo;
    const char16_t *dominio;
    const char16_t *padrao = u""; ///< empty: none
    bool obrigatorio = false;
};

/// Adds each column the database lacks. A column already there keeps its type: on a database
/// made from the current dictionary a later release may have widened it.
void acrescentaColunas(TAtualizaBaseDados &pAtualiza, std::initializer_list<TColuna> pColunas)
{
    for (const TColuna &coluna : pColunas) {
        const QString tabela = QString::fromUtf16(coluna.tabela);
        const QString campo = QString::fromUtf16(coluna.campo);
        if (pAtualiza.VerificaExistencia(campo.toUpper(), tabela.toUpper(), 2))
            continue;
        pAtualiza.fbAtualizaCampo(tabela, campo, QString::fromUtf16(coluna.dominio),
                                  coluna.obrigatorio ? u"NOT NULL"_s : QString(),
                                  QString::fromUtf16(coluna.padrao));
    }
}

/// Runs pTrabalho; a failure is rolled back and only logged, for work the step goes on without.
template <class F> void soRegistrandoFalha(TAtualizaBaseDados &pAtualiza, F &&pTrabalho)
{
    try {
        pTrabalho();
    } catch (const std::exception &e) {
        pAtualiza.CancelaTransacao(1);
        Util::LogArquivo::Log().ErroExcecao(&pAtualiza, e);
    }
}

/// A table's columns, then its primary key on pChave.
void criaTabelaSerieC(TAtualizaBaseDados &pAtualiza, std::initializer_list<TColuna> pColunas,
                      const QString &pNomeChave, const QString &pChave)
{
    acrescentaColunas(pAtualiza, pColunas);
    pAtualiza.PGaranteChavePrimaria(QString::fromUtf16(pColunas.begin()->tabela), pNomeChave,
                                    pChave);
}

/// Hosts of the national NF-e registry services; sites correct them on the NF-e parameters
/// screen.
const QString g_hostRegistroHomologacao = u"https://hom.nfe.fazenda.gov.br"_s;
const QString g_hostRegistroProducao = u"https://www.nfe.fazenda.gov.br"_s;

} // namespace

void TAtualizaBaseDados::pAtualizaScript1402(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        acrescentaColunas(*this, {{u"PARAVEN2", u"TIPODOCTONF", u"VARCHAR2"},
                                  {u"PARANF", u"EMITEBOLETANFVISTA", u"VARCHAR1", u"N"},
                                  {u"PARACAD", u"ALTERAPRECOETIQUETA", u"VARCHAR1", u"S"}});
        PCriaStatusPedidoReceita();
        acrescentaColunas(*this, {{u"NFENTRI", u"ALIQINTERNAST", u"NUMERICO", u"0"},
                                  {u"PARAORC", u"INFORMASENHAVENDEDOR", u"VARCHAR1", u"N"},
                                  {u"PARANF", u"UTILIZAREDF", u"VARCHAR1", u"N"},
                                  {u"COMPLNFREDF", u"CODEMPRESA", u"CHAR2", u"", true},
                                  {u"COMPLNFREDF", u"NUMNF", u"CHAR8", u"", true},
                                  {u"COMPLNFREDF", u"SERIE", u"CHAR2", u"", true},
                                  {u"COMPLNFREDF", u"IDREDF", u"INTEIRO"},
                                  {u"COMPLNFREDF", u"MOTIVOCANC", u"VARCHAR250"}});
        fbAtualizaGenerator(u"G_IDREDF"_s);
        acrescentaColunas(*this, {{u"PARANF", u"GERARRECDEVNFLIQ", u"VARCHAR1", u"N"}});
        PGaranteChavePrimaria(u"COMPLNFREDF"_s, u"PK_COMPLNFREDF"_s, u"CODEMPRESA, NUMNF, SERIE"_s);
        acrescentaColunas(*this, {{u"NFENTRC", u"DESCBASEICMSST", u"VARCHAR1", u"N"},
                                  {u"NFENTRC", u"DESCBASEICMSSTFORANF", u"VARCHAR1", u"N"}});
        criaTabelaSerieC(*this,
                         {{u"NFECERT", u"CODEMPRESA", u"CHAR2", u"", true},
                          {u"NFECERT", u"TEXTOCERTIFICADO", u"BLOB50"}},
                         u"PK_NFECERT"_s, u"CODEMPRESA"_s);
        // The computer-name table starts with its branch column, the key of its one row per
        // branch.
        criaTabelaSerieC(*this,
                         {{u"NFENOMECOMP", u"CODEMPRESA", u"CHAR2", u"", true},
                          {u"NFENOMECOMP", u"NOMECOMPUTADOR", u"CHAR30"}},
                         u"PK_NFENOMECOMP"_s, u"CODEMPRESA"_s);
        acrescentaColunas(*this, {{u"ORCCABE", u"GERARESERVA", u"VARCHAR1"}});
        PGaranteChavePrimaria(u"MVLOTES"_s, u"PK_MVLOTES"_s,
                              u"CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, DOCTOORIG"_s);
        acrescentaColunas(*this, {{u"PARACAD", u"OBRIGALIMITECREDITO", u"VARCHAR1", u"N"},
                                  {u"PARAORC", u"PRAZOPRIORIDADEPARCAVULSA", u"VARCHAR3"},
                                  {u"DOCUPAGFATURA", u"HISTORICO", u"VARCHAR60"},
                                  {u"PARACAD", u"COMISSAOFORNECEDOR", u"INTEIRO", u"0"},
                                  {u"FORNECE", u"COMISSAO", u"NUMERICO"}});
        // The same SMTP settings for the company and per user; the step writes no value.
        for (const char16_t *tabela : {u"PARACAD", u"CONFIGEMAIL"}) {
            if (QStringView(tabela) == u"CONFIGEMAIL")
                acrescentaColunas(*this, {{tabela, u"USUARIO", u"VARCHAR10", u"", true}});
            acrescentaColunas(*this, {{tabela, u"NOMEREMETENTESMTP", u"VARCHAR50"},
                                      {tabela, u"EMAILREMETENTESMTP", u"VARCHAR50"},
                                      {tabela, u"SERVIDORSMTP", u"VARCHAR50"},
                                      {tabela, u"PORTASMTP", u"INTEIRO", u"0"},
                                      {tabela, u"REQUERAUTENTSMTP", u"VARCHAR1"},
                                      {tabela, u"USUARIOAUTENTSMTP", u"VARCHAR50"},
                                      {tabela, u"SENHAAUTENTSMTP", u"VARCHAR50"},
                                      {tabela, u"ASSINATURASMTP", u"BLOB50"}});
        }
        PGaranteChavePrimaria(u"CONFIGEMAIL"_s, u"PK_CONFIGEMAIL"_s, u"USUARIO"_s);
        acrescentaColunas(*this, {{u"PARANFE", u"IMPREFERENCIA", u"VARCHAR1"},
                                  {u"CST", u"TIPOICMSDAPISAIDA", u"VARCHAR2"},
                                  {u"PARANF", u"SOLICITAVLRTOTALITEMNFENT", u"VARCHAR1", u"N"}});
        // The customer's address from the NF-e address parts: the body a new database gets.
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AI0"_s, 1,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AI0"_s));
        fbAtualizaTrigger(u"COMPCLIE"_s, u"COMPCLIE_AU0"_s, 3,
                          TProceduresBanco::CorpoGatilho(u"COMPCLIE_AU0"_s));
        acrescentaColunas(*this, {{u"PRODUCMATPRIMAI", u"CODPRODPRODUCAO", u"VARCHAR6"},
                                  {u"PARANFE", u"CONTINGENCIA", u"VARCHAR1", u"N"},
                                  {u"PARANFE", u"VERSAOCONTIGXML", u"VARCHAR10"},
                                  {u"COMPLNFE", u"XMLCONTINGRETORNO", u"BLOB50"},
                                  {u"COMPLNFE", u"STATUSCONTING", u"VARCHAR3"},
                                  {u"COMPLNFE", u"PROTOCOLOCONTING", u"VARCHAR20"},
                                  {u"COMPLNFE", u"DATAHORACONTING", u"DATA"}});
        const QString recepcao = u"/SCERecepcaoRFB/SCERecepcaoRFB.asmx"_s;
        const QString consulta = u"/SCEConsultaRFB/SCEConsultaRFB.asmx"_s;
        PAlterarWebServiceSemVersao(u"RF"_s, u"1"_s, u"2"_s,
                                    g_hostRegistroHomologacao + recepcao);
        PAlterarWebServiceSemVersao(u"RF"_s, u"2"_s, u"2"_s,
                                    g_hostRegistroHomologacao + consulta);
        PAlterarWebServiceSemVersao(u"RF"_s, u"1"_s, u"1"_s,
                                    g_hostRegistroProducao + recepcao);
        PAlterarWebServiceSemVersao(u"RF"_s, u"2"_s, u"1"_s,
                                    g_hostRegistroProducao + consulta);
        PAlterarParaNFeXsd(u"DPC"_s, 1, u"leiauteDPEC_v1.01.xsd"_s);
        PAlterarParaNFeXsd(u"DPC"_s, 2, u"envDPEC_v1.01.xsd"_s);
        PAlterarPNFe(u"VERSAOCONTIGXML"_s, u"1.01"_s);
        PAlterarParaNFeXsd(u"CDP"_s, 1, u"leiauteDPEC_v1.01.xsd"_s);
        PAlterarParaNFeXsd(u"CDP"_s, 2, u"consDPEC_v1.01.xsd"_s);
        acrescentaColunas(*this, {{u"OCCABEC", u"FECHADO", u"VARCHAR1"}});
        criaTabelaSerieC(*this,
                         {{u"PAISES", u"CODPAIS", u"CHAR4", u"", true},
                          {u"PAISES", u"NOMEPAIS", u"VARCHAR60", u"", true}},
                         u"PK_PAISES"_s, u"CODPAIS"_s);
        acrescentaColunas(*this, {{u"CLIENTE", u"CODPAIS", u"VARCHAR4"},
                                  {u"COMPLNFE", u"UFLOCEMBARQUE", u"VARCHAR2"},
                                  {u"COMPLNFE", u"NOMELOCEMBARQUE", u"VARCHAR60"}});
    });
}

namespace {
/// The columns the three paint-mixing systems share, then each one's own.
void colunasTintometricas(TAtualizaBaseDados &pAtualiza, const char16_t *pTabela)
{
    for (const char16_t *campo :
         {u"ADCUS450900", u"ADVEN450900", u"ADCUS3600", u"ADVEN3600", u"PERCAUM2", u"PERCAUM3"})
        acrescentaColunas(pAtualiza, {{pTabela, campo, u"NUMERICO", u"0"}});
    acrescentaColunas(pAtualiza, {{pTabela, u"CODGRUPO", u"VARCHAR3"},
                                  {pTabela, u"CODFORNEC", u"VARCHAR6"},
                                  {pTabela, u"UNIDSAI", u"VARCHAR6"},
                                  {pTabela, u"UNIDENT", u"VARCHAR6"},
                                  {pTabela, u"TIPOPROD", u"VARCHAR1"},
                                  {pTabela, u"CODTRIBUT", u"VARCHAR3"},
                                  {pTabela, u"SUBSTRIB", u"VARCHAR1"},
                                  {pTabela, u"LUCROSUBSTRIB", u"NUMERICO", u"0"}});
}

/// PARAMPDV keyed by branch: rows without a branch become branch "00", and of a branch held by
/// several rows only the first stored stays (its settings are the branch's, not lost).
void chavePorFilialParamPdv(TAtualizaBaseDados &pAtualiza)
{
    pAtualiza.fbAtualizaDados(u"A"_s, u"PARAMPDV"_s, u"CODEMPRESA = :FILIAL"_s,
                              TCondicao(u"CODEMPRESA IS NULL"_s).Valor(u"FILIAL"_s, u"00"_s));
    pAtualiza.fbAtualizaDados(u"E"_s, u"PARAMPDV"_s, QString(),
                              TCondicao(u"EXISTS (SELECT 1 FROM PARAMPDV P WHERE P.CODEMPRESA = "
                                        u"PARAMPDV.CODEMPRESA AND P.RDB$DB_KEY < "
                                        u"PARAMPDV.RDB$DB_KEY)"_s));
    pAtualiza.fbAtualizaCampo(u"PARAMPDV"_s, u"CODEMPRESA"_s, u"VARCHAR2"_s, u"NOT NULL"_s,
                              QString());
    pAtualiza.PGaranteChavePrimaria(u"PARAMPDV"_s, u"PK_PARAMPDV"_s, u"CODEMPRESA"_s);
}

/// A school-list table with its key and its generator.
void tabelaComGerador(TAtualizaBaseDados &pAtualiza, std::initializer_list<TColuna> pColunas,
                      const QString &pChave, const QString &pGerador)
{
    criaTabelaSerieC(pAtualiza, pColunas, pChave, QString::fromUtf16(pColunas.begin()->campo));
    pAtualiza.fbAtualizaGenerator(pGerador);
}
} // namespace

void TAtualizaBaseDados::pAtualizaScript1211a(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        acrescentaColunas(*this, {{u"PARAFAT", u"CLIENTEATRASOORC", u"VARCHAR1"}});
        criaTabelaSerieC(*this,
                         {{u"CDOPERC_CADUSUA", u"CODOPER", u"VARCHAR3", u"", true},
                          {u"CDOPERC_CADUSUA", u"USUARIO", u"VARCHAR10", u"", true}},
                         u"PK_CDOPERC_CADUSUA"_s, u"USUARIO, CODOPER"_s);
        fbAtualizaDados(u"A"_s, u"PARAFAT"_s, u"CLIENTEATRASOORC = EXIBEINFCADCLIENTE"_s,
                        TCondicao(u"CLIENTEATRASOORC IS NULL"_s));
        if (ObtemValor(u"TIPODOC"_s, u"TIPODOCTO"_s,
                       TCondicao(u"TIPODOCTO = :TIPO"_s).Valor(u"TIPO"_s, u"FT"_s))
                .isEmpty())
            fbAtualizaDados(u"I"_s, u"TIPODOC"_s, u"TIPODOCTO, DESCTIPO"_s,
                            TCondicao(u":TIPO, :DESCRICAO"_s)
                                .Valor(u"TIPO"_s, u"FT"_s)
                                .Valor(u"DESCRICAO"_s, u"FATURA"_s));
        fbAtualizaEstruturaIndex(u"DOCURECFATURA_IDX1"_s, u"DOCURECFATURA"_s, u"FATURA"_s);
        fbAtualizaEstruturaIndex(u"DOCUREC_IDX1"_s, u"DOCUREC"_s,
                                 u"CODCLIENTE, SITUACAO, DT_VENCIMENTO"_s);
        acrescentaColunas(*this, {{u"PARAPESQ", u"MOSTRAPRECOULTVENDA", u"VARCHAR1", u"N"},
                                  {u"PARAPESQ", u"NUMMESESULTVENDA", u"INTEIRO", u"0"},
                                  {u"PARAPDV", u"FILTRARVENDEDOREMP", u"VARCHAR1", u"S"},
                                  {u"PARAPDV", u"PERMITIRVENDACLIBLOQ", u"VARCHAR1", u"N"},
                                  {u"PARAPDV", u"BLOQTPVENDACLIENTE", u"VARCHAR1", u"N"},
                                  {u"PARAPDV", u"VERIFICAATRASOTODASFILIAIS", u"VARCHAR1", u"N"}});
        chavePorFilialParamPdv(*this);
        acrescentaColunas(*this,
                          {{u"PARANF", u"IMPORTACFOPORCPDV", u"VARCHAR1", u"N"},
                           {u"PRODUTO", u"CFOPDENTROUF", u"VARCHAR4"},
                           {u"PRODUTO", u"CFOPFORAUF", u"VARCHAR4"},
                           {u"PARALIV", u"PERMITEALTERARCFOPNFSAIDA", u"VARCHAR1", u"N"},
                           {u"PARAPDV", u"NUMEROMAXIMOITENS", u"INTEIRO", u"0"},
                           {u"PARAVEN2", u"IMPRIMIRPEDRAVE", u"VARCHAR1", u"N"},
                           {u"PARAVEN2", u"CAMINHOPEDRAVE", u"VARCHAR250"},
                           {u"PARAVEN2", u"UTILIZASISTEMALITE", u"VARCHAR1", u"N"},
                           {u"TABULASERVICO", u"ASTERISCOSSENAOULTPAGINA", u"VARCHAR1", u"N"},
                           {u"PREDATA", u"NUMLIQLOTEPAGAR", u"INTEIRO"},
                           {u"PARAMENTREGA", u"IMPRIMEITENSBAIXADOS", u"VARCHAR1", u"N"},
                           {u"PARAMENTREGA", u"IMPRIMEENTREGAFINALPDV", u"VARCHAR1", u"0"},
                           {u"PARAPDV", u"IMPORTAENTREGAORC", u"VARCHAR1", u"N"},
                           {u"NFENTRC", u"FINALIZADO", u"VARCHAR1"}});
        acrescentaColunas(*this, {{u"PRELIQCAB", u"NUMPRELIQ", u"CHAR8", u"", true},
                                  {u"PRELIQCAB", u"CODOPER", u"VARCHAR3"},
                                  {u"PRELIQCAB", u"CODCLIENTE", u"VARCHAR8"},
                                  {u"PRELIQCAB", u"DOCUMENTO", u"VARCHAR15"},
                                  {u"PRELIQCAB", u"DT_PAGAMENTO", u"DATA"},
                                  {u"PRELIQCAB", u"CONTACX", u"VARCHAR7"},
                                  {u"PRELIQCAB", u"INTCAIXA", u"VARCHAR1"},
                                  {u"PRELIQCAB", u"NUMLIQUIDACAO", u"VARCHAR8"},
                                  {u"PRELIQCAB", u"CODBANCO", u"VARCHAR4"},
                                  {u"PRELIQCAB", u"CODAGEN", u"VARCHAR5"},
                                  {u"PRELIQCAB", u"CONTA", u"VARCHAR15"},
                                  {u"PRELIQCAB", u"CONVENIO", u"VARCHAR4"},
                                  {u"PRELIQCAB", u"MATRICULA", u"VARCHAR20"},
                                  {u"PRELIQCAB", u"CONVENIADO", u"VARCHAR50"}});
        for (const char16_t *valor : {u"VLRDINHEIRO", u"VLRCARTAO", u"VLRRESTANTE", u"VLRCHEQUES",
                                      u"VLRTOTALSELEC", u"VLRCREDITO", u"VLRBANCOS"})
            acrescentaColunas(*this, {{u"PRELIQCAB", valor, u"NUMERICO", u"0"}});
        PGaranteChavePrimaria(u"PRELIQCAB"_s, u"PK_PRELIQCAB"_s, u"NUMPRELIQ"_s);
        fbAtualizaEstruturaIndex(u"PRELIQCAB_IDX1"_s, u"PRELIQCAB"_s, u"DT_PAGAMENTO"_s);
        fbAtualizaEstruturaIndex(u"PRELIQCAB_IDX2"_s, u"PRELIQCAB"_s, u"NUMLIQUIDACAO"_s);
        fbAtualizaEstruturaIndex(u"GRUPROD2"_s, u"GRUPROD"_s, u"DESCRICAO"_s);
        acrescentaColunas(*this, {{u"NFSAIDC", u"NOP2", u"VARCHAR9"},
                                  {u"CDOPERC", u"ATIVO", u"VARCHAR1", u"S"},
                                  {u"PARACAD", u"ALTERAPRECOCUSTOINVENT", u"VARCHAR1", u"S"},
                                  {u"CLASFISC", u"CODNBM", u"VARCHAR20"}});
        colunasTintometricas(*this, u"PARALAZZUMIX");
        acrescentaColunas(*this, {{u"PARALAZZUMIX", u"USAPCOLITRO", u"VARCHAR1"},
                                  {u"PARALAZZUMIX", u"ITEMDISTINTO", u"VARCHAR1"}});
        colunasTintometricas(*this, u"PARACORAL");
        acrescentaColunas(*this, {{u"PARACORAL", u"USAPCOLITRO", u"VARCHAR1"}});
        for (const char16_t *subgrupo :
             {u"SUBGRUPOPOL", u"SUBGRUPOCRI", u"SUBGRUPOSIN", u"SUBGRUPOLAC", u"SUBGRUPOPU",
              u"SUBGRUPOSMS", u"SUBGRUPO420", u"SUBGRUPO422"})
            acrescentaColunas(*this, {{u"PARACORAL", subgrupo, u"VARCHAR3"}});
        colunasTintometricas(*this, u"PARABRASIMIX");
        acrescentaColunas(*this, {{u"PARABRASIMIX", u"PERCAUM", u"NUMERICO", u"0"},
                                  {u"MOVIBAN", u"ESTORNADO", u"VARCHAR1", u"N"},
                                  {u"MOVIBAN", u"DATAORIGINAL", u"DATA"},
                                  {u"PARABAN", u"RECRIAREGCONCILIACAO", u"CHAR1", u"N", true}});
        // A bank movement keeps the date it was first written with.
        fbAtualizaTrigger(u"MOVIBAN"_s, u"SETADATAORIGINAL_BI0"_s, 0,
                          u"BEGIN\r  IF (NEW.DATAORIGINAL IS NULL) THEN\r"
                          u"    NEW.DATAORIGINAL = NEW.DATAMOV;\rEND"_s);
        fbAtualizaTrigger(u"MOVIBAN"_s, u"SETADATAORIGINAL_BU0"_s, 2,
                          u"BEGIN\r  IF (NEW.DATAORIGINAL IS NULL OR OLD.DATAORIGINAL IS NULL) "
                          u"THEN\r    NEW.DATAORIGINAL = OLD.DATAMOV;\rEND"_s);
        acrescentaColunas(*this, {{u"PARAMECF", u"RELGERENPORITENS", u"VARCHAR1", u"N"},
                                  {u"PARACAD", u"NOMERELCOMIS", u"VARCHAR25"},
                                  {u"PARAPDV", u"ALTERACOMPONENTESKIT", u"VARCHAR1", u"N"},
                                  {u"CONFIMP", u"CAMINHOBCOPED", u"VARCHAR250"},
                                  {u"CONFIMP", u"USUARIOBCOPED", u"VARCHAR20"},
                                  {u"CONFIMP", u"SENHABCOPED", u"VARCHAR60"},
                                  {u"PARATLM", u"ALTERACOMPONENTESKIT", u"VARCHAR1", u"N"}});
        criaTabelaSerieC(*this,
                         {{u"ORCITENSKIT", u"CODEMPRESA", u"CHAR2", u"", true},
                          {u"ORCITENSKIT", u"CODORC", u"CHAR8", u"", true},
                          {u"ORCITENSKIT", u"CODKIT", u"CHAR6", u"", true},
                          {u"ORCITENSKIT", u"CODPROD", u"CHAR6", u"", true},
                          {u"ORCITENSKIT", u"QUANTIDADE", u"NUMERICO"},
                          {u"ORCITENSKIT", u"PRECOUNIT", u"NUMERICO"}},
                         u"PK_ORCITENSKIT"_s, u"CODEMPRESA, CODORC, CODKIT, CODPROD"_s);
        acrescentaColunas(*this, {{u"CADUSUA", u"ALTERAPRECOLAUDOASSIS", u"VARCHAR1", u"N"}});
        tabelaComGerador(*this,
                         {{u"ESCOLA", u"IDESCOLA", u"INTEIRO", u"", true},
                          {u"ESCOLA", u"RAZAOSOCIAL", u"VARCHAR50"},
                          {u"ESCOLA", u"NOMEFANTASIA", u"VARCHAR50"},
                          {u"ESCOLA", u"ENDERECO", u"VARCHAR60"},
                          {u"ESCOLA", u"BAIRRO", u"VARCHAR30"},
                          {u"ESCOLA", u"CODCIDADE", u"VARCHAR5"},
                          {u"ESCOLA", u"ESTADO", u"VARCHAR2"},
                          {u"ESCOLA", u"CEP", u"VARCHAR8"},
                          {u"ESCOLA", u"FONE", u"VARCHAR15"},
                          {u"ESCOLA", u"FAX", u"VARCHAR15"},
                          {u"ESCOLA", u"OBSERVACAO", u"BLOB50"},
                          {u"ESCOLA", u"HOMEPAGE", u"VARCHAR30"},
                          {u"ESCOLA", u"EMAIL", u"VARCHAR100"}},
                         u"PK_ESCOLA"_s, u"GEN_IDESCOLA"_s);
        tabelaComGerador(
            *this,
            {{u"TURMA", u"IDTURMA", u"INTEIRO", u"", true}, {u"TURMA", u"NOMETURMA", u"VARCHAR50"}},
            u"PK_TURMA"_s, u"GEN_IDTURMA"_s);
        tabelaComGerador(*this,
                         {{u"TIPOLISTAESC", u"IDTIPOLISTA", u"INTEIRO", u"", true},
                          {u"TIPOLISTAESC", u"TIPOLISTA", u"VARCHAR50"}},
                         u"PK_TIPOLISTAESC"_s, u"GEN_IDTIPOLISTAESC"_s);
        tabelaComGerador(*this,
                         {{u"LISTAESCOLARC", u"IDLISTA", u"INTEIRO", u"", true},
                          {u"LISTAESCOLARC", u"IDESCOLA", u"INTEIRO", u"", true},
                          {u"LISTAESCOLARC", u"IDTURMA", u"INTEIRO", u"", true},
                          {u"LISTAESCOLARC", u"IDTIPOLISTA", u"INTEIRO", u"", true}},
                         u"PK_LISTAESCOLARC"_s, u"GEN_IDLISTAESCOLAR"_s);
        criaTabelaSerieC(*this,
                         {{u"LISTAESCOLARI", u"IDLISTA", u"INTEIRO", u"", true},
                          {u"LISTAESCOLARI", u"CODPRODUTO", u"VARCHAR8", u"", true},
                          {u"LISTAESCOLARI", u"CODGRADE", u"VARCHAR4", u"", true},
                          {u"LISTAESCOLARI", u"QUANTIDADE", u"NUMERICO"}},
                         u"PK_LISTAESCOLARI"_s, u"IDLISTA, CODPRODUTO, CODGRADE"_s);
        acrescentaColunas(*this, {{u"PARAPDV", u"VALIDAESTPORGRUPO", u"VARCHAR1", u"N"}});
        criaTabelaSerieC(*this,
                         {{u"GRUPOSNAOVALIDAEST", u"CODGRUPO", u"VARCHAR3", u"", true},
                          {u"GRUPOSNAOVALIDAEST", u"CODSUBGRUPO", u"VARCHAR3", u"", true}},
                         u"PK_GRUPOSNAOVALIDAEST"_s, u"CODGRUPO, CODSUBGRUPO"_s);
        acrescentaColunas(*this, {{u"PARAMECF", u"TIPORELGERENCIAL", u"INTEIRO", u"0"},
                                  {u"PARAMECF", u"IMPORTAPEDVLRLIQUIDO", u"VARCHAR1", u"N"},
                                  {u"PARATLM", u"USAVENDEDOR2ORC", u"VARCHAR1", u"N"},
                                  {u"ORCCABE", u"CODVENDEDOR2", u"VARCHAR4"},
                                  {u"PARALIV", u"IPISEMPREOUTRAS", u"VARCHAR1", u"S"},
                                  {u"CONFIGETIQUETACAMPOS", u"CODIFICACAO", u"VARCHAR12"}});
        // Dropped with its values; a database without the column has nothing to drop.
        // The column is no longer read: a refused drop must not end the step.
        soRegistrandoFalha(*this, [&] {
            if (VerificaExistencia(u"CODDDOCTO"_s, u"DESPESASDECOBRANCA"_s, 2))
                executaNaTransacao(u"ALTER TABLE DESPESASDECOBRANCA DROP CODDDOCTO"_s);
        });
        acrescentaColunas(*this, {{u"CONFIGETIQUETACAMPOS", u"NEGRITO", u"VARCHAR1", u"N"},
                                  {u"CONFIGETIQUETACAMPOS", u"ITALICO", u"VARCHAR1", u"N"},
                                  {u"CONFIGETIQUETA", u"NEGRITOCODBARRA", u"VARCHAR1", u"N"},
                                  {u"CONFIGETIQUETA", u"ITALICOCODBARRA", u"VARCHAR1", u"N"},
                                  {u"PARACMP", u"MARGEMPRODCRITICO", u"NUMERICO", u"0"}});
    });
}

void TAtualizaBaseDados::pAtualizaScriptCallCenter1104dc(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        acrescentaColunas(*this, {{u"GUIAVISITA", u"RESULTADOVISITA", u"BLOB50"}});
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII0308(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        // Warranty settings and marks.
        for (const char16_t *campo : {u"MOSTRAOBSNAVENDA", u"VALIDASERVICOSDOLAUDO",
                                      u"CONTROLAGARANTIA", u"IMPRIMEGARANTIA"})
            acrescentaColunas(*this, {{u"PARAVEN2", campo, u"VARCHAR1", u"N"}});
        for (const char16_t *campo : {u"GARANTIA", u"GARANTIACONFIRMADA", u"IMPRIMIUGARANTIA"})
            acrescentaColunas(*this, {{u"PEDIDOI", campo, u"VARCHAR1", u"N"}});
        // The service types belong to the sales II tables.
        if (VerificaExistencia({}, u"TIPOSERVICO"_s, 1))
            acrescentaColunas(*this, {{u"TIPOSERVICO", u"SERVGARANTIA", u"VARCHAR1", u"N"}});
    });
}

void TAtualizaBaseDados::pAtualizaScriptVendasII1202(const QString &pScript, bool pGravar)
{
    const auto operacoes = [&] {
        // The reservation objects need the sales II tables; a database without them gets the
        // objects from the newer upgrader once the tables exist.
        const bool comReservas =
            TProceduresBanco::ObjetosQueFaltam(*this, u"REPROCESSA_VENDAS2"_s).isEmpty();
        if (comReservas) {
            // Only a repair the program offers: a refused procedure must not end the step.
            soRegistrandoFalha(*this, [&] {
                executaNaTransacao(TProceduresBanco::Texto(u"REPROCESSA_VENDAS2"_s));
            });
        }
        acrescentaColunas(*this, {{u"COMISSAOVENDAS2", u"CODEMPRESA", u"VARCHAR2"},
                                  {u"COMISSAOVENDAS2", u"CODVENDEDOR", u"VARCHAR4"},
                                  {u"COMISSAOVENDAS2", u"NOMEVENDEDOR", u"VARCHAR50"},
                                  {u"COMISSAOVENDAS2", u"CODPEDIDO", u"VARCHAR8"},
                                  {u"COMISSAOVENDAS2", u"DATAPEDIDO", u"DATA"},
                                  {u"COMISSAOVENDAS2", u"CODCLIENTE", u"VARCHAR8"},
                                  {u"COMISSAOVENDAS2", u"NOMECLIENTE", u"VARCHAR60"},
                                  {u"COMISSAOVENDAS2", u"CODPROD", u"VARCHAR6"},
                                  {u"COMISSAOVENDAS2", u"NOMEPROD", u"VARCHAR50"}});
        for (const char16_t *valor : {u"PRECOVENDA", u"PRECOTABELA", u"TOTALSERVICO",
                                      u"COMISSERVICO", u"TOTALPRODUTO", u"COMISPRODUTO"})
            acrescentaColunas(*this, {{u"COMISSAOVENDAS2", valor, u"NUMERICO"}});
        acrescentaColunas(*this, {{u"PARAVEN2", u"REAJUSTEPRECO4", u"NUMERICO", u"0"},
                                  {u"PARAVEN2", u"COMISPADRAO4", u"NUMERICO", u"0"},
                                  {u"PARAVEN2", u"EXIGEVOIDAOFATURAR", u"VARCHAR1", u"0"},
                                  {u"PARAVEN2", u"BLOQVENDAPRECOINFERIOR", u"INTEIRO", u"3"}});
        // The technical reports and formulas belong to the sales II tables too.
        if (VerificaExistencia({}, u"LAUDO"_s, 1))
            acrescentaColunas(*this, {{u"LAUDO", u"QUANTRESPOSTAVENDEDOR", u"INTEIRO", u"0"}});
        if (VerificaExistencia({}, u"FORMULAC"_s, 1))
            acrescentaColunas(*this, {{u"FORMULAC", u"ATUALIZAPRECO", u"VARCHAR1", u"S"}});
        acrescentaColunas(*this, {{u"PEDIDOI", u"DESCREMANUF", u"VARCHAR50"},
                                  {u"NFSAIDI", u"DESCREMANUF", u"VARCHAR50"},
                                  {u"PARAVEN2", u"IMPPRECOPEDBUSCAR", u"VARCHAR1", u"S"},
                                  {u"PARAVEN2", u"DESATIVARSUSPENSAO", u"VARCHAR1", u"N"}});
        if (!comReservas)
            return;
        fbAtualizaEstruturaIndex(u"RESERVAPROD_IDX1"_s, u"RESERVAPROD"_s,
                                 u"CODEMPRESA, PRODRESERVADO"_s);
        // The body a new database gets, which keeps the reservations in step with the item.
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"ATUALIZA_RESERVA_PRODUTO"_s).isEmpty())
            fbAtualizaTrigger(u"PEDIDOI"_s, u"ATUALIZA_RESERVA_PRODUTO"_s, 3,
                              TProceduresBanco::CorpoGatilho(u"ATUALIZA_RESERVA_PRODUTO"_s));
    };
    ExecutaPassoHistorico(pScript, pGravar, u"Script "_s + pScript, TFormaErro::Silenciosa, [&] {
        try {
            operacoes();
        } catch (const std::exception &e) {
            TMessageUtil::Alerta(u"Ocorreu o seguinte erro ao excluir o pedido :\r"_s
                                 + mensagemDe(e));
            throw;
        }
    });
}
