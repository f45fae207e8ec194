#include "tax/config/UConfiguraFormulasDifalController.h"

#include "platform/Relogio.h"
#include "tax/config/UFormulasdifalDao.h"
#include "tax/config/UFormulasdifalporestadoDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/LogDoPrograma.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TConfiguraFormulasDifalControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM FORMULASDIFAL"_s, u"DELETE FROM FORMULASDIFALPORESTADO"_s});
        // Base 1000, interstate 12, destination share 100, internal 18, FCP 2.
        controlador.DefineValoresSimulacao(1000, 12, 100, 18, 2, 18, 500, 0);
    }
    /// Stores a formula and gives its ID.
    int gravaFormula(const QString &pDestino, const QString &pOrigem,
                     const QString &pBase = QString())
    {
        TFormulasdifal f;
        f.Descricao = u"TESTE"_s;
        f.Formulaufdestino = pDestino;
        f.Formulauforigem = pOrigem;
        f.FormulaBCPorDentro = pBase;
        EXPECT_TRUE(controlador.GravaFormulasDifal(f));
        return controlador.RetornaFormulasDifal()->last().Id;
    }
    void gravaPar(int pContrib, int pNaoContrib, int pIcmsDentro = 0, int pDifalDentro = 0)
    {
        TFormulasdifalporestado p;
        p.Uforigem = u"SP"_s;
        p.Ufdestino = u"BA"_s;
        p.Formulaclicontrib = pContrib;
        p.Formulaclinaocontrib = pNaoContrib;
        p.BCICMSContribDentro = p.BCICMSNaoContribDentro = pIcmsDentro;
        p.BCDifalContribDentro = p.BCDifalNaoContribDentro = pDifalDentro;
        EXPECT_TRUE(controlador.GravaFormulasPorEstado(TColFormulasdifalporestado{{p}}));
    }
    std::pair<double, double> difal(bool pContribuinte)
    {
        double origem = -1, destino = -1;
        controlador.CalculaDifal(origem, destino, u"SP"_s, u"BA"_s, pContribuinte);
        return {origem, destino};
    }

    TBancoModelo banco;
    TConfiguraFormulasDifalController controlador{banco.Conexao()};
};

TEST_F(TConfiguraFormulasDifalControllerTest, FormulasFixasSemFormulaDoPar)
{
    EXPECT_EQ(difal(true), std::make_pair(0.0, 0.0)); // no row for the pair
    double base = -1;
    EXPECT_FALSE(controlador.CalculaBASEDifal(base, u"SP"_s, u"BA"_s, true, true, true));
    EXPECT_EQ(base, -1);

    gravaPar(0, 0);
    EXPECT_EQ(difal(true), std::make_pair(0.0, 60.0)); // 1000 * (18 - 12) / 100 * 100 / 100
    EXPECT_EQ(difal(false), std::make_pair(0.0, 60.0));
    gravaPar(999, 0); // an ID that names no formula
    EXPECT_EQ(difal(true), std::make_pair(0.0, 60.0));
}

TEST_F(TConfiguraFormulasDifalControllerTest, FormulaDoTipoDeCliente)
{
    const int contrib = gravaFormula(u"df_valorbase * 0.1"_s, u"DF_VALORBASE * 0.02"_s);
    const int naoContrib = gravaFormula(u"DF_ICMSBASEDEST + DF_ALIQFCPUFDEST"_s, QString());
    gravaPar(contrib, naoContrib);
    EXPECT_EQ(difal(true), std::make_pair(20.0, 100.0)); // lower-case names are found
    EXPECT_EQ(difal(false), std::make_pair(0.0, 502.0)); // a blank formula is 0
    EXPECT_EQ(mensagemDe([&] { controlador.CalculaDifal(u"DF_INEXISTENTE * 2"_s); }),
              u"Unknown Identifier DF_INEXISTENTE"_s);
    EXPECT_EQ(mensagemDe([&] { controlador.CalculaDifal(u"DF_VALORBASE(1)"_s); }),
              u"Identifier DF_VALORBASE does not require parameters"_s);
}

TEST_F(TConfiguraFormulasDifalControllerTest, DivisaoPorZeroDaZeroEFicaNoLog)
{
    const qint64 antes = tamanhoDoLog();
    EXPECT_EQ(controlador.CalculaDifal(u"DF_VALORBASE / (DF_ALIQICMSINTER - 12)"_s), 0.0);
    EXPECT_EQ(controlador.CalculaDifal(u"5 div 0"_s), 0.0);
    const QString log = logDesde(antes);
    EXPECT_TRUE(log.contains(u"DF_VALORBASE / (DF_ALIQICMSINTER - 12)"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"5 div 0"_s)) << log.toStdString();
    EXPECT_EQ(log.count(u"ALERTA"_s, Qt::CaseInsensitive), 2) << log.toStdString();
}

TEST_F(TConfiguraFormulasDifalControllerTest, BasePorDentroSoQuandoOParMarca)
{
    const int id = gravaFormula(u"0"_s, u"0"_s);
    const int comBase = gravaFormula(u"0"_s, u"0"_s, u"DF_VALORBASE * 2"_s);
    struct Caso
    {
        const char *nome;
        int icmsDentro, difalDentro;
        bool calculoIcms, calculoDifal;
        bool aplica;
    };
    const Caso casos[] = {
        {"ICMS com as duas bases por dentro", 1, 1, true, false, true},
        {"DIFAL com as duas bases por dentro", 1, 1, false, true, false},
        {"DIFAL so com a base do DIFAL", 0, 1, false, true, true},
        {"ICMS so com a base do DIFAL", 0, 1, true, false, false},
        {"nada por dentro", 0, 0, true, true, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravaPar(id, id, caso.icmsDentro, caso.difalDentro);
        double base = -1;
        EXPECT_EQ(controlador.CalculaBASEDifal(base, u"SP"_s, u"BA"_s, true, caso.calculoIcms,
                                               caso.calculoDifal),
                  caso.aplica);
        EXPECT_NEAR(base, caso.aplica ? 1000 / 0.8 : -1, 1e-9); // the default base formula
    }
    gravaPar(comBase, 0, 0, 1);
    double base = 0;
    EXPECT_TRUE(controlador.CalculaBASEDifal(base, u"SP"_s, u"BA"_s, true, false, true));
    EXPECT_EQ(base, 2000);
    EXPECT_FALSE(controlador.CalculaBASEDifal(base, u"SP"_s, u"BA"_s, false, false, true));
}

TEST_F(TConfiguraFormulasDifalControllerTest, GravaEExcluiFormulas)
{
    TFormulasdifal sem;
    EXPECT_FALSE(controlador.ExcluiFormulaDifal(sem));
    EXPECT_FALSE(banco.Conexao().EmTransacao());
    const int id = gravaFormula(u"1"_s, u"2"_s);
    TFormulasdifal lida = controlador.BuscaFormulaDifal(id).value();
    lida.Descricao = u"ALTERADA"_s;
    EXPECT_TRUE(controlador.GravaFormulasDifal(lida));
    EXPECT_EQ(controlador.BuscaFormulaDifal(id)->Descricao, u"ALTERADA"_s);
    gravaPar(0, id);
    EXPECT_TRUE(controlador.FormulaEmUso(lida));
    EXPECT_EQ(controlador.RetornaFormulasDifalPorEstado(u"SP"_s)->size(), 1);
    EXPECT_TRUE(controlador.ExcluiFormulaDifal(lida));
    EXPECT_FALSE(controlador.BuscaFormulaDifal(id).has_value());

    // Inside a caller's transaction a failure leaves the ending to the caller.
    banco.Conexao().IniciaTransacao();
    TFormulasdifal longa;
    longa.Descricao = QString(61, u'X');
    EXPECT_TRUE(mensagemDe([&] {
                    controlador.GravaFormulasDifal(longa);
                }).startsWith(u"Falha ao gravar os dados da fórmula do DIFAL. "_s));
    EXPECT_TRUE(banco.Conexao().EmTransacao());
    banco.Conexao().CancelaTransacao();
}

TEST(TConfiguraFormulasDifalControllerAliquotasTest, AliquotaInterestadualPelasRegioes)
{
    struct Caso
    {
        const char *origem, *destino;
        bool importado;
        double esperado;
    };
    const Caso casos[] = {{"SP", "BA", false, 7},  {"SP", "RJ", false, 12}, {"BA", "SP", false, 12},
                          {"ES", "SP", false, 12}, {"SP", "ES", false, 7},  {"SP", "RJ", true, 4},
                          {"BA", "SP", true, 4},   {"RS", "GO", false, 7}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.origem) + " " + caso.destino);
        EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqOperacao(
                      QString::fromLatin1(caso.origem), QString::fromLatin1(caso.destino),
                      caso.importado),
                  caso.esperado);
    }
}

TEST(TConfiguraFormulasDifalControllerAliquotasTest, PartilhaDoDestinoPelaData)
{
    const std::pair<QDate, double> casos[] = {{QDate(2016, 12, 31), 40},
                                              {QDate(2017, 1, 1), 60},
                                              {QDate(2018, 6, 1), 80},
                                              {QDate(2019, 1, 1), 100}};
    for (const auto &[dia, esperado] : casos) {
        Relogio::define([d = dia] { return QDateTime(d, QTime(10, 0)); });
        EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(), esperado);
    }
    Relogio::define({});
}

TEST(TConfiguraFormulasDifalControllerAliquotasTest, AliquotaInternaDoEstado)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM ESTADOS WHERE ESTADO = 'XX'"_s,
                   u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('BA', 20.5)"_s});
    const TConfiguraFormulasDifalController controlador(banco.Conexao());
    EXPECT_EQ(controlador.RetornaAliqICMSEstado(u"BA"_s), 20.5);
    EXPECT_EQ(controlador.RetornaAliqICMSEstado(u"XX"_s), 0.0);
}

} // namespace
