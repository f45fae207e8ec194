#include "core/data/uProceduresBD.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
class TProceduresBDTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override { criaEsquemaDeMovimento(); }

    void grava(const QString &pTipoMov, const QString &pOperacao, int pIdItem)
    {
        TProceduresBD::get().Grava_MvGeral_Com_Id(
            u"01"_s, u"P1"_s, u"G"_s, u"F"_s, u"F9"_s, pTipoMov, u"NF10"_s, QDate(2024, 5, 2),
            pIdItem, 3.5, 10.0, 15.0, 9.0, QString(), u"UN"_s, u"N"_s, u"N"_s, pOperacao);
    }
};
} // namespace

TEST_F(TProceduresBDTest, GravaERemoveMovimento)
{
    grava(u"01"_s, u"I"_s, 7);
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT * FROM MVGERAL"_s);
    qry.Open();
    ASSERT_FALSE(qry.Eof());
    EXPECT_EQ(qry.FieldByName(u"CODPROD"_s).AsString(), u"P1"_s);
    EXPECT_EQ(qry.FieldByName(u"DT_MOVIMENTO"_s).AsDateTime(),
              QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(qry.FieldByName(u"QUANTIDADE"_s).AsFloat(), 3.5);
    EXPECT_EQ(qry.FieldByName(u"ID_ITEM"_s).AsInteger(), 7);
    grava(u"01"_s, u"E"_s, 7);
    EXPECT_EQ(conta(u"MVGERAL"_s), 0);

    TProceduresBD::get().Grava_MvGeral(u"01"_s, u"P2"_s, u"G"_s, u"C"_s, u"C1"_s, u"06"_s,
                                       u"NF11"_s, QDate(2024, 5, 3), 1, 2, 3, 4, QString(), u"UN"_s,
                                       u"N"_s, u"N"_s, u"I"_s);
    EXPECT_EQ(conta(u"MVGERAL"_s, u"CODPROD = 'P2' AND ID_ITEM = 0"_s), 1);
}

TEST_F(TProceduresBDTest, RemocaoDoTipo17ApagaDaTabelaNaTransacaoDoChamador)
{
    grava(u"17"_s, u"I"_s, 3);
    grava(u"17"_s, u"I"_s, 4);
    TConexao::get().iniciaTransacao();
    grava(u"17"_s, u"E"_s, 3);
    EXPECT_EQ(conta(u"MVGERAL"_s), 2); // not yet committed
    TConexao::get().cancelaTransacao();
    EXPECT_EQ(conta(u"MVGERAL"_s), 2);
    grava(u"17"_s, u"E"_s, 3);
    EXPECT_EQ(conta(u"MVGERAL"_s, u"ID_ITEM = 4"_s), 1);
    EXPECT_EQ(conta(u"MVGERAL"_s), 1);
}

TEST_F(TProceduresBDTest, ConversaoPelosParametrosDoCatalogo)
{
    QString produto;
    QString unidade;
    double quantidade = 0;
    double preco = 0;
    double desconto = 0;
    TProceduresBD::get().Conv_Baixa_Quant_Preco_Desc(u"P1"_s, 2, 24, 12, u"CX"_s, u"01"_s, produto,
                                                     quantidade, preco, desconto, unidade, u"S"_s,
                                                     u"N"_s);
    EXPECT_EQ(produto, u"P1"_s);
    EXPECT_DOUBLE_EQ(quantidade, 24);
    EXPECT_DOUBLE_EQ(preco, 2);
    EXPECT_DOUBLE_EQ(desconto, 1);
    EXPECT_EQ(unidade, u"UN"_s);
}

TEST_F(TProceduresBDTest, GeradoresDeNumeros)
{
    banco.Executa(u"SET GENERATOR G_NUMORD TO 41"_s);
    EXPECT_EQ(TProceduresBD::get().GeraNumOrd(), 42);
    EXPECT_EQ(TProceduresBD::get().GeraNumOrd(), 43);
    EXPECT_EQ(TProceduresBD::get().GeraNumeroLancCTB(), 1);
    EXPECT_EQ(TProceduresBD::get().GeraNumeroOC(), 1);
    EXPECT_EQ(TProceduresBD::get().GeraNumeroOC(), 2);
}

// Every failure reaches the caller as the operation's sentence, a CR and the engine's message.
TEST_F(TProceduresBDTest, FalhaTrazOTextoDaOperacaoEAMensagemDoBanco)
{
    TProceduresBD &procedures = TProceduresBD::get();
    QString produto, unidade;
    double quantidade = 0, preco = 0, desconto = 0;
    struct Caso
    {
        const char *nome;
        const char *remove;   // statement that takes away what the operation needs
        const char *noMotivo; // part of the engine's message
        QString texto;
        std::function<void()> acao;
    };
    const Caso casos[] = {
        {"procedure levanta excecao", nullptr, "Falha simulada da MvGeral",
         u"Falha ao executar procedure PGrava_MvGeral_com_ID."_s, [&] { grava(u"01"_s, u"X"_s, 1); }},
        {"procedure inexistente", "DROP PROCEDURE PGRAVA_MVGERAL", "PGRAVA_MVGERAL",
         u"Falha ao executar procedure PGrava_MvGeral."_s,
         [&] {
             procedures.Grava_MvGeral(u"01"_s, u"P2"_s, u"G"_s, u"C"_s, u"C1"_s, u"06"_s,
                                      u"NF11"_s, QDate(2024, 5, 3), 1, 2, 3, 4, QString(),
                                      u"UN"_s, u"N"_s, u"N"_s, u"I"_s);
         }},
        {"conversao inexistente", "DROP PROCEDURE PCONV_BAIXA_QUANT_PRECO_DESC",
         "PCONV_BAIXA_QUANT_PRECO_DESC",
         u"Ocorreu o seguinte erro ao tentar converter a quantidade do produto \"P1\":"_s,
         [&] {
             procedures.Conv_Baixa_Quant_Preco_Desc(u"P1"_s, 2, 24, 12, u"CX"_s, u"01"_s,
                                                    produto, quantidade, preco, desconto,
                                                    unidade, u"S"_s, u"N"_s);
         }},
        {"numord sem gerador", "DROP GENERATOR G_NUMORD", "G_NUMORD",
         u"Ocorreu o seguinte erro ao tentar obter o numord :"_s,
         [&] { procedures.GeraNumOrd(); }},
        {"lancamento sem gerador", "DROP GENERATOR G_NLANCCTB", "G_NLANCCTB",
         u"Ocorreu o seguinte erro ao tentar obter o número do lançamento contábil:"_s,
         [&] { procedures.GeraNumeroLancCTB(); }},
        {"ordem de compra sem procedure", "DROP PROCEDURE GETNUMEROOC", "GETNUMEROOC",
         u"Ocorreu o seguinte erro ao tentar obter o numero da ordem de compra:"_s,
         [&] { procedures.GeraNumeroOC(); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.remove)
            banco.Executa(QString::fromUtf8(caso.remove));
        const QString mensagem = mensagemDe(caso.acao);
        EXPECT_TRUE(mensagem.startsWith(caso.texto + u'\r')) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.mid(caso.texto.size() + 1).contains(QString::fromUtf8(caso.noMotivo)))
            << mensagem.toStdString();
    }
    EXPECT_EQ(conta(u"MVGERAL"_s), 0);
}
