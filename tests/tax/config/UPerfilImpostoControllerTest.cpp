#include "tax/config/UPerfilImpostoController.h"

#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Variants of profile 1 by ID: the default one, by classification C1, by segment S1, by both.
constexpr int g_padrao = 10, g_porClasFiscal = 11, g_porSegmento = 12, g_combinada = 13;

class TPerfilImpostoControllerTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM PERFILIMPOSTO"_s, u"DELETE FROM PERFILIMPOSTO_FILIAL"_s,
                       u"DELETE FROM PERFILIMPOSTO_OPERACAO"_s,
                       u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO"_s,
                       u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"_s,
                       u"DELETE FROM PERFILIMPOSTO_ITENS"_s, u"DELETE FROM MOVLOG"_s});
    }
    /// Profile 1 of product 000001, branch 01 and operation 001, with the four variants and a
    /// per-state row each (CST "0" and the variant's ID, for telling them apart).
    void perfilCompleto()
    {
        banco.Executa({u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'P')"_s,
                       u"INSERT INTO PERFILIMPOSTO_FILIAL VALUES (0, 1, '01')"_s,
                       u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER, CST) "
                       "VALUES (0, 1, '001', '000')"_s,
                       u"INSERT INTO PERFILIMPOSTO_ITENS VALUES (0, 1, '000001')"_s});
        variante(g_padrao, u""_s, u""_s);
        variante(g_porClasFiscal, u"C1"_s, u""_s);
        variante(g_porSegmento, u""_s, u"S1"_s);
        variante(g_combinada, u"C1"_s, u"S1"_s);
    }
    void variante(int pId, const QString &pClasFiscal, const QString &pSegmento,
                  const QString &pCsosn = u"0102"_s)
    {
        const bool padrao = pClasFiscal.isEmpty() && pSegmento.isEmpty();
        banco.Executa(
            {u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, "
             "CODCLASSIFICACAOFISCAL, CODSEGMENTO, PADRAO) VALUES (%1, 1, %2, %3, %4)"_s.arg(pId)
                 .arg(pClasFiscal.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(pClasFiscal))
                 .arg(pSegmento.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(pSegmento))
                 .arg(padrao ? 1 : 0),
             u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
             "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CSOSN) VALUES (0, 1, %1, 'SP', "
             "'0%1', '%2')"_s.arg(pId)
                 .arg(pCsosn)});
    }
    void configura(bool pClasFiscal, bool pSegmento, int pOrdemClasFiscal = 0,
                   int pOrdemSegmento = 0)
    {
        TPerfilimposto_config config;
        config.Usaclassificacaofiscal = pClasFiscal;
        config.Usasegmento = pSegmento;
        TParametrosBO::getInstancia().AlteraOuInsereConfigPerfilImposto(config);
        TParametrosBO::AlteraOuInsereParaDiv(u"ORDEM_CLASFISCAL_PERFIL"_s, u"I"_s,
                                             QString::number(pOrdemClasFiscal));
        TParametrosBO::AlteraOuInsereParaDiv(u"ORDEM_SEGMENTO_PERFIL"_s, u"I"_s,
                                             QString::number(pOrdemSegmento));
    }
    /// The ID of the variant the lookup gives; 0 when it gives no profile.
    int variante(const QString &pClasFiscal, const QString &pSegmento)
    {
        const std::optional<TPerfilimposto> perfil = controlador.buscaPerfilImpostoNF(
            u"000001"_s, u"01"_s, u"001"_s, pClasFiscal, pSegmento);
        return perfil ? perfil->Tributacao.Id : 0;
    }

    TPerfilImpostoController &controlador = TPerfilImpostoController::getInstancia();
};

} // namespace

TEST_F(TPerfilImpostoControllerTest, PadraoComOperacaoEEstados)
{
    perfilCompleto();
    configura(false, false);
    const std::optional<TPerfilimposto> perfil =
        controlador.buscaPerfilImpostoNF(u"000001"_s, u"01"_s, u"001"_s, QString(), QString());
    ASSERT_TRUE(perfil);
    EXPECT_EQ(perfil->Id, 1);
    EXPECT_TRUE(perfil->Ativo);
    EXPECT_EQ(perfil->Operacao.Cst, u"000"_s);
    EXPECT_EQ(perfil->Tributacao.Id, g_padrao);
    ASSERT_EQ(perfil->TributacaoUF.size(), 1);
    EXPECT_EQ(perfil->TributacaoUF.Retorna(0).CST, u"010"_s);
    EXPECT_TRUE(perfil->ColFiliais.isEmpty() && perfil->ColTributacoes.isEmpty());
}

TEST_F(TPerfilImpostoControllerTest, PrecedenciaDasVariantes)
{
    struct Caso
    {
        const char *nome;
        bool clasFiscal, segmento;
        int ordemClasFiscal, ordemSegmento;
        bool semCombinada; // the variant of both codes removed
        const char16_t *codClasFiscal, *codSegmento;
        int esperada;
    };
    const Caso casos[] = {
        {"sem chaves: a padrão", false, false, 0, 0, false, u"C1", u"S1", g_padrao},
        {"combinada vence", true, true, 1, 2, false, u"C1", u"S1", g_combinada},
        {"combinada vence qualquer ordem", true, true, 2, 1, false, u"C1", u"S1", g_combinada},
        {"ordens 2 e 1: segmento", true, true, 2, 1, true, u"C1", u"S1", g_porSegmento},
        {"ordens 1 e 2: classificação", true, true, 1, 2, true, u"C1", u"S1", g_porClasFiscal},
        {"ordens iguais: classificação", true, true, 1, 1, true, u"C1", u"S1", g_porClasFiscal},
        {"segmento -1: classificação", true, true, 2, -1, true, u"C1", u"S1", g_porClasFiscal},
        {"só classificação ignora o segmento", true, false, 0, 0, false, u"C1", u"S1",
         g_porClasFiscal},
        {"só segmento", false, true, 0, 0, false, u"C1", u"S1", g_porSegmento},
        {"classificação em branco pula seu passo", true, true, 1, 2, false, u"    ", u"S1",
         g_porSegmento},
        {"classificação sem variante: padrão", true, false, 0, 0, false, u"C9", u"", g_padrao},
        {"sem códigos: padrão", true, true, 1, 2, false, u"", u"", g_padrao},
    };
    perfilCompleto();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.semCombinada)
            banco.Executa(u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID = %1"_s.arg(g_combinada));
        configura(caso.clasFiscal, caso.segmento, caso.ordemClasFiscal, caso.ordemSegmento);
        EXPECT_EQ(
            variante(QString::fromUtf16(caso.codClasFiscal), QString::fromUtf16(caso.codSegmento)),
            caso.esperada);
        if (caso.semCombinada)
            banco.Executa(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, "
                          "CODCLASSIFICACAOFISCAL, CODSEGMENTO, PADRAO) VALUES (%1, 1, 'C1', "
                          "'S1', 0)"_s.arg(g_combinada));
    }
}

TEST_F(TPerfilImpostoControllerTest, PerfisQueNaoServem)
{
    struct Caso
    {
        const char *nome;
        const char16_t *sql;
    };
    const Caso casos[] = {
        {"inativo", u"UPDATE PERFILIMPOSTO SET ATIVO = 2"},
        {"sem a filial", u"UPDATE PERFILIMPOSTO_FILIAL SET CODEMPRESA = '02'"},
        {"sem a operação", u"UPDATE PERFILIMPOSTO_OPERACAO SET CODOPER = '002'"},
        {"sem linha por estado", u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"},
        {"padrão com classificação", u"UPDATE PERFILIMPOSTO_TRIBUTACAO SET "
                                     "CODCLASSIFICACAOFISCAL = 'C7' WHERE ID = 10"},
        {"de outro produto", u"UPDATE PERFILIMPOSTO_ITENS SET CODPROD = '000002'"},
    };
    configura(false, false);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        SetUp();
        perfilCompleto();
        ASSERT_EQ(variante(QString(), QString()), g_padrao);
        banco.Executa(QString::fromUtf16(caso.sql));
        EXPECT_EQ(variante(QString(), QString()), 0);
    }
}

TEST_F(TPerfilImpostoControllerTest, BahiaSoComCsosn201Ou202)
{
    configura(false, false);
    perfilCompleto();
    const auto ba = [&] {
        return controlador
            .buscaPerfilImpostoNFSubstBA(u"000001"_s, u"01"_s, u"001"_s, QString(), QString())
            .has_value();
    };
    EXPECT_TRUE(
        controlador.buscaPerfilImpostoNF(u"000001"_s, u"01"_s, u"001"_s, QString(), QString())
            .has_value());
    EXPECT_FALSE(ba());
    // Any variant and state of the profile will do; the rows returned are not narrowed.
    banco.Executa(u"UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET CSOSN = '0202' WHERE "
                  "ID_PERFILIMPOSTO_TRIBUTACAO = %1"_s.arg(g_porSegmento));
    const std::optional<TPerfilimposto> perfil =
        controlador.buscaPerfilImpostoNFSubstBA(u"000001"_s, u"01"_s, u"001"_s, u"  "_s, u""_s);
    ASSERT_TRUE(perfil);
    EXPECT_EQ(perfil->Tributacao.Id, g_padrao);
    EXPECT_EQ(perfil->TributacaoUF.Retorna(0).CSOSN, u"0102"_s);
    banco.Executa(u"UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET CSOSN = '0201'"_s);
    EXPECT_TRUE(ba());
}

TEST_F(TPerfilImpostoControllerTest, AspasSaoValores)
{
    perfilCompleto();
    configura(true, true, 1, 2);
    EXPECT_EQ(variante(u"C1' OR '1'='1"_s, u"S1"_s), g_porSegmento);
    EXPECT_EQ(variante(u"C'"_s, u"S1"_s), g_porSegmento);
    EXPECT_FALSE(controlador.UsaCSOSNPerfilImposto());
}

TEST_F(TPerfilImpostoControllerTest, FalhaTemPrefixo)
{
    banco.Executa(u"DROP TABLE PERFILIMPOSTO_ITENS"_s);
    EXPECT_TRUE(mensagemDe([&] {
                    variante(QString(), QString());
                }).startsWith(u"Falha ao retornar dados do Perfil de Imposto para NF. "_s));
}

// --- register reads ------------------------------------------------------------------------

TEST_F(TPerfilImpostoControllerTest, LeiturasDoCadastro)
{
    perfilCompleto();
    banco.Executa({u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (7, 0, "
                   "'D''AGUA INATIVO')"_s,
                   u"INSERT INTO PERFILIMPOSTO_FILIAL VALUES (0, 7, '01')"_s,
                   u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER) VALUES "
                   "(0, 7, '001')"_s,
                   u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES "
                   "(70, 7, 0)"_s});
    EXPECT_EQ(controlador.buscaListaPerfilImposto()->size(), 1); // the active one
    EXPECT_EQ(controlador.buscaPerfilImpostoAnterior(7), u"1"_s);
    EXPECT_EQ(controlador.buscaPerfilImpostoProximo(7), QString());
    EXPECT_EQ(controlador.buscaPerfilImpostoTributacao(1, u"qualquer"_s)->Id, g_padrao);
    EXPECT_FALSE(controlador.buscaPerfilImpostoTributacao(7, QString()).has_value());
    EXPECT_EQ(controlador.buscaPerfilImpostoTributacaoUF(1, 0)->size(), 4);
    EXPECT_EQ(controlador.buscaPerfilImpostoTributacaoUF(1, g_porSegmento)->size(), 1);
    EXPECT_EQ(controlador.buscaColPerfilImpostoTributacao(1)->size(), 4);
    EXPECT_EQ(controlador.buscaPerfilImpostoCompleto(1)->ColOperacoes.size(), 1);
    EXPECT_EQ(controlador.buscaPerfilImpostoPorClasFiscal()->size(), 1);
    // A code saved empty is no code: profile 7 has no variant by segment.
    banco.Executa(u"UPDATE PERFILIMPOSTO_TRIBUTACAO SET CODSEGMENTO = '' WHERE CODSEGMENTO IS "
                  "NULL"_s);
    EXPECT_EQ(controlador.buscaPerfilImpostoPorSegmento()->size(), 1);
    EXPECT_TRUE(controlador.validaPerfilImpostoItemRepetido(1, u"000001"_s));
    EXPECT_FALSE(controlador.validaPerfilImpostoItemRepetido(7, u"000001"_s));
    EXPECT_TRUE(controlador.produtoTemPerfilImposto(u"000001"_s));
    EXPECT_FALSE(controlador.existeProdutoPerfilImposto(7));
    // The inactive profile 7 covers the same operation and branch: not counted.
    EXPECT_EQ(controlador.validaPerfilImpostoOperacaoRepetida(u"001"_s, u"01"_s), 1);
    EXPECT_EQ(controlador.RetornaListaPerfilImpostoID(u"001"_s, u"01"_s), QStringList{u"1"_s});

    // The search binds what is typed: a quote is a character like any other.
    const std::optional<TColPerfilimposto> aspas = controlador.pesquisaPerfilImposto(
        u"d'agua"_s, QString(), QString(), QString(), QString(), QString());
    ASSERT_TRUE(aspas);
    EXPECT_EQ(aspas->Retorna(0).Id, 7);
    EXPECT_FALSE(
        controlador
            .pesquisaPerfilImposto(QString(), u"01"_s, u"001"_s, u"000001"_s, u"C1"_s, u"S9"_s)
            .has_value());
    EXPECT_EQ(
        controlador
            .pesquisaPerfilImposto(QString(), u"01"_s, u"001"_s, u"000001"_s, u"C1"_s, u"S1"_s)
            ->size(),
        1);
    EXPECT_EQ(
        controlador
            .pesquisaPerfilImposto(QString(), QString(), QString(), QString(), QString(), QString())
            ->size(),
        2);
}

TEST_F(TPerfilImpostoControllerTest, TiposDeOperacaoPadrao)
{
    banco.Executa({u"DELETE FROM CDOPERC"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('005', "
                   "'A', 'B', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('004', "
                   "'B', '2', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', "
                   "'C', '2', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', "
                   "'D', '1', 'S')"_s,
                   u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('003', "
                   "'E', '3', 'N')"_s});
    const std::optional<TColCdoperc> tipos = controlador.buscaListaCDOperC();
    ASSERT_TRUE(tipos);
    QStringList codigos;
    for (const TCdoperc &t : *tipos)
        codigos << t.Codoper;
    EXPECT_EQ(codigos, (QStringList{u"001"_s, u"004"_s, u"005"_s}));
}

// --- saving --------------------------------------------------------------------------------

namespace {

class TPerfilImpostoGravacaoTest : public TPerfilImpostoControllerTest
{
protected:
    void SetUp() override
    {
        TPerfilImpostoControllerTest::SetUp();
        TCadusua jose;
        jose.Usuario = u"JOSE"_s;
        TCadusuaDao(banco.Conexao()).FInsere(jose);
        TSessao::get().DefineUsuarioLogado(u"JOSE"_s);
        cabecalho.Ativo = true;
        cabecalho.Descricao = u"REVENDA"_s;
        for (const char *codigo : {"01", "02"}) {
            TPerfilimposto_filial f;
            f.Codempresa = QLatin1String(codigo);
            filiais.Adiciona(f);
        }
        TPerfilimposto_operacao o;
        o.Codoper = u"001"_s;
        operacoes.Adiciona(o);
        variantes.Adiciona(variante(QString(), 2));
        variantes.Adiciona(variante(u"S1"_s, 1));
    }
    static TPerfilimposto_tributacao variante(const QString &pSegmento, int pEstados)
    {
        TPerfilimposto_tributacao t;
        t.Padrao = pSegmento.isEmpty();
        t.CodSegmento = pSegmento;
        t.Aliqipi = 7.5;
        t.Cstipi = u"50"_s;
        t.Stpis = 1;
        TColPerfilimposto_tributacao_uf estados;
        for (int i = 0; i < pEstados; ++i) {
            TPerfilimposto_tributacao_uf u;
            u.Uf = i == 0 ? u"SP"_s : u"RJ"_s;
            u.CST = u"000"_s;
            u.Aliqicms = 18;
            estados.Adiciona(u);
        }
        t.ListaTributacaoUF = estados;
        return t;
    }
    QStringList log(const QString &pCampos)
    {
        return linhas(u"SELECT "_s + pCampos + u" FROM MOVLOG ORDER BY RDB$DB_KEY"_s);
    }

    TPerfilimposto cabecalho;
    TColPerfilimposto_filial filiais;
    TColPerfilimposto_operacao operacoes;
    TColPerfilimposto_tributacao variantes;
};

} // namespace

TEST_F(TPerfilImpostoGravacaoTest, NovoPerfilComDuasVariantes)
{
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes));
    ASSERT_GT(cabecalho.Id, 0);
    const QString id = QString::number(cabecalho.Id);
    EXPECT_EQ(linhas(u"SELECT CODEMPRESA FROM PERFILIMPOSTO_FILIAL WHERE ID_PERFILIMPOSTO = "_s + id
                     + u" ORDER BY CODEMPRESA"_s),
              (QStringList{u"01"_s, u"02"_s}));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF T JOIN "
                     "PERFILIMPOSTO_TRIBUTACAO V ON V.ID = T.ID_PERFILIMPOSTO_TRIBUTACAO WHERE "
                     "T.ID_PERFILIMPOSTO = "_s
                     + id),
              QStringList{u"3"_s});

    const QStringList linhasLog = log(u"ACAO, CHAVE, NOMETAB"_s);
    ASSERT_EQ(linhasLog.size(), 10);
    const QString tabelas[] = {u"PERFILIMPOSTO"_s, u"PERFILIMPOSTO_FILIAL"_s,
                               u"PERFILIMPOSTO_OPERACAO"_s, u"PERFILIMPOSTO_TRIBUTACAO"_s,
                               u"PERFILIMPOSTO_TRIBUTACAO_UF"_s};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(linhasLog.at(i), u"Inclusão|"_s + id + u'|' + tabelas[i % 5]);
    const QStringList obs = log(u"OBSERVACAO"_s);
    EXPECT_EQ(obs.at(0), u"Descrição: REVENDA | Ativo: Sim"_s);
    EXPECT_EQ(obs.at(1), u"Filiais: '01','02',"_s);
    EXPECT_EQ(obs.at(2), u"CodOper: 001"_s);
    EXPECT_EQ(obs.at(3), u"Blq Alt NF.: Não|Aliq IPI: 7,5|CST IPI: 50 | ST PIS: Sim|CST PIS:  | "
                         "Aliq PIS: 0 | ST COFINS: Não|CST COFINS: |Aliq COFINS: 0"_s);
    EXPECT_EQ(obs.at(4), u"UF: SP|CST: 000|CSOSN: |CFOP: |Aliq ICMS: 18|Base ICMS: 0|Aliq ST: "
                         "0|Base ST: 0|MVA ST: 0|Aliq FCP: 0;UF: RJ|CST: 000|CSOSN: |CFOP: |Aliq "
                         "ICMS: 18|Base ICMS: 0|Aliq ST: 0|Base ST: 0|MVA ST: 0|Aliq FCP: 0;"_s);
}

TEST_F(TPerfilImpostoGravacaoTest, AlteracaoApagaSoAVarianteRemovida)
{
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes));
    TColPerfilimposto_tributacao gravadas =
        *controlador.buscaColPerfilImpostoTributacao(cabecalho.Id);
    ASSERT_EQ(gravadas.size(), 2);
    const int idPadrao =
        gravadas.Retorna(0).Padrao ? gravadas.Retorna(0).Id : gravadas.Retorna(1).Id;
    TColPerfilimposto_tributacao novas;
    TPerfilimposto_tributacao padrao = variante(QString(), 1);
    padrao.Id = idPadrao;
    padrao.Aliqipi = 10;
    novas.Adiciona(padrao);
    novas.Adiciona(variante(u"S2"_s, 1)); // Id 0: a new variant
    banco.Executa(u"DELETE FROM MOVLOG"_s);
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, novas));

    const QString id = QString::number(cabecalho.Id);
    const QStringList restantes = linhas(u"SELECT ID, CODSEGMENTO, ALIQIPI FROM "
                                         "PERFILIMPOSTO_TRIBUTACAO WHERE ID_PERFILIMPOSTO = "_s
                                         + id + u" ORDER BY ID"_s);
    ASSERT_EQ(restantes.size(), 2);
    EXPECT_EQ(restantes.at(0), u"%1||10"_s.arg(idPadrao)); // kept its ID, updated
    EXPECT_TRUE(restantes.at(1).contains(u"|S2|"_s));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = "_s
                     + id),
              QStringList{u"2"_s}); // rewritten: one per variant
    EXPECT_EQ(linhas(u"SELECT DISTINCT ACAO FROM MOVLOG"_s), QStringList{u"Alteração"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PERFILIMPOSTO_FILIAL"_s), QStringList{u"2"_s});
}

TEST_F(TPerfilImpostoGravacaoTest, ObservacaoDeOperacoesParaEm249)
{
    operacoes.clear();
    for (int i = 0; i < 30; ++i) {
        TPerfilimposto_operacao o;
        o.Codoper = QString::number(i).rightJustified(3, u'0');
        operacoes.Adiciona(o);
    }
    for (int i = 3; i < 60; ++i) {
        TPerfilimposto_filial f;
        f.Codempresa = QString::number(i).rightJustified(2, u'0');
        filiais.Adiciona(f);
    }
    variantes.removeLast();
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes));
    const QStringList obs = log(u"OBSERVACAO"_s);
    EXPECT_TRUE(obs.at(2).startsWith(u"CodOper: 000CodOper: 001"_s));
    // The branch text is not cut here (the audit trail keeps what its column takes).
    EXPECT_EQ(log(u"CHAR_LENGTH(OBSERVACAO)"_s).mid(1, 2), (QStringList{u"250"_s, u"249"_s}));
}

TEST_F(TPerfilImpostoGravacaoTest, FalhaNumEstadoDesfazTudo)
{
    banco.Executa(u"CREATE EXCEPTION E_UF_TESTE 'estado recusado'"_s);
    banco.Executa(u"CREATE TRIGGER UF_TESTE FOR PERFILIMPOSTO_TRIBUTACAO_UF BEFORE INSERT AS "
                  "BEGIN IF (NEW.UF = 'RJ') THEN EXCEPTION E_UF_TESTE; END"_s);
    const QString msg = mensagemDe(
        [&] { controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes); });
    EXPECT_TRUE(msg.startsWith(u"Falha ao gravar os dados do Perfil de Imposto.Ocorreu um erro ao "
                               "tentar inserir os dados da TPerfilimposto_tributacao_ufDAO."_s))
        << msg.toStdString();
    for (const char *tabela : {"PERFILIMPOSTO", "PERFILIMPOSTO_FILIAL", "PERFILIMPOSTO_OPERACAO",
                               "PERFILIMPOSTO_TRIBUTACAO", "PERFILIMPOSTO_TRIBUTACAO_UF", "MOVLOG"})
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM "_s + QLatin1String(tabela)), QStringList{u"0"_s})
            << tabela;
    EXPECT_FALSE(compartilhada().EmTransacao());
}

TEST_F(TPerfilImpostoGravacaoTest, DentroDaTransacaoDoChamadorNadaSeConfirma)
{
    TConexao::get().iniciaTransacao();
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes));
    EXPECT_TRUE(compartilhada().EmTransacao());
    TConexao::get().cancelaTransacao();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PERFILIMPOSTO"_s), QStringList{u"0"_s});
}

TEST_F(TPerfilImpostoGravacaoTest, VinculosDeProdutoEExclusao)
{
    ASSERT_TRUE(controlador.gravaPerfilImposto(cabecalho, filiais, operacoes, variantes));
    const auto vinculos = [](std::initializer_list<int> pPerfis) {
        TColPerfilimposto_itens itens;
        for (int perfil : pPerfis) {
            TPerfilimposto_itens i;
            i.Id_perfilimposto = perfil;
            i.Codprod = u"000009"_s;
            itens.Adiciona(i);
        }
        return itens;
    };
    const auto perfisDoProduto = [&] {
        return linhas(u"SELECT ID_PERFILIMPOSTO FROM PERFILIMPOSTO_ITENS WHERE CODPROD = "
                      "'000009' ORDER BY ID_PERFILIMPOSTO"_s);
    };
    banco.Executa(u"DELETE FROM MOVLOG"_s);
    ASSERT_TRUE(controlador.gravaItemPerfilImposto(u"000009"_s, vinculos({5, 7}), false));
    EXPECT_EQ(log(u"ACAO, CHAVE, OBSERVACAO"_s),
              QStringList{u"Inclusão|000009|ID_PerfilImposto: 5;7;"_s});
    ASSERT_TRUE(controlador.gravaItemPerfilImposto(u"000009"_s, vinculos({8}), false));
    EXPECT_EQ(perfisDoProduto(), (QStringList{u"5"_s, u"7"_s, u"8"_s}));
    ASSERT_TRUE(controlador.gravaItemPerfilImposto(u"000009"_s, vinculos({cabecalho.Id}), true));
    EXPECT_EQ(perfisDoProduto(), QStringList{QString::number(cabecalho.Id)});
    EXPECT_EQ(linhas(u"SELECT ACAO, COUNT(*) FROM MOVLOG GROUP BY ACAO"_s),
              (QStringList{u"Alteração|2"_s, u"Inclusão|1"_s}));

    banco.Executa(u"DELETE FROM MOVLOG"_s);
    EXPECT_FALSE(controlador.excluiPerfilImposto(TPerfilimposto()));
    EXPECT_FALSE(controlador.excluiItemPerfilImposto(QString()));
    EXPECT_TRUE(log(u"ACAO"_s).isEmpty());
    ASSERT_TRUE(controlador.excluiPerfilImposto(cabecalho));
    for (const char *tabela :
         {"PERFILIMPOSTO", "PERFILIMPOSTO_FILIAL", "PERFILIMPOSTO_OPERACAO",
          "PERFILIMPOSTO_TRIBUTACAO", "PERFILIMPOSTO_TRIBUTACAO_UF", "PERFILIMPOSTO_ITENS"})
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM "_s + QLatin1String(tabela)), QStringList{u"0"_s})
            << tabela;
    // Five rows with empty notes; the product links are not audited.
    EXPECT_EQ(log(u"ACAO, COALESCE(OBSERVACAO, '')"_s), QStringList(5, u"Exclusão|"_s));
    EXPECT_FALSE(compartilhada().EmTransacao());
}

TEST_F(TPerfilImpostoGravacaoTest, ChecagemDeCodigos)
{
    banco.Executa({u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('00') MATCHING (CODTRIBUT)"_s,
                   u"DELETE FROM CST WHERE CODTRIBUT = '99'"_s,
                   u"DELETE FROM CST_IPI WHERE CODCSTIPI = '98'"_s});
    EXPECT_FALSE(controlador.validaCST(u"00"_s));
    EXPECT_TRUE(controlador.validaCST(u"99"_s)); // not registered
    TMensagensGravadas mensagens;
    EXPECT_FALSE(controlador.validaCSTIPI(5, QString())); // nothing missing, no query
    EXPECT_TRUE(mensagens.alertas().isEmpty());
    EXPECT_TRUE(controlador.validaCSTIPI(0, u"98"_s));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"CST IPI não cadastrado."_s});
    logaFilial(u"N"_s, u"PR"_s, u"3"_s); // the off-line rule asks about the logged branch
    EXPECT_TRUE(controlador.validaOffline());
    EXPECT_EQ(controlador.retornaIDAtual(), controlador.retornaIDAtual());
}
