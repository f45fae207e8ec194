#include "tax/config/UPerfilImpostoController.h"

#include "parameters/company/UParametrosBO.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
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
