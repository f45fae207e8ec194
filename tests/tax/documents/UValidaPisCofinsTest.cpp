#include "tax/documents/UValidaPisCofins.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Branch 01 under the real-profit regime; the regime check is off until a test turns it on.
class TValidaPisCofinsTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa(u"DELETE FROM PARADIV WHERE ID_DESCRICAO IN ('VALIDARPISCOFINS', "
                      "'VALIDACSTPISCOFINSSAIDA', 'PISLUCROREAL')"_s);
        logaFilial(u"R"_s, u"SP"_s, u"3"_s);
    }
    void regra(int pModo)
    {
        banco.Executa({u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                       "('VALIDARPISCOFINS', 'I', %1)"_s.arg(pModo),
                       u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                       "('VALIDACSTPISCOFINSSAIDA', 'S', '01/02')"_s,
                       u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOFLOAT) VALUES "
                       "('PISLUCROREAL', 'F', 1.65)"_s});
    }
    static TCamposPisCofins campos(const QString &pCST, double pAliquota)
    {
        TCamposPisCofins c;
        c.CST = pCST;
        c.Aliquota = pAliquota;
        return c;
    }

    TMensagensGravadas mensagens;
};

TEST_F(TValidaPisCofinsTest, DigitacaoDeSaida)
{
    struct Caso
    {
        const char *nome;
        const char16_t *cst;
        double aliquota;
        bool naoGera;
        bool limpar;
        bool aceito;
        QString alerta;
        const char16_t *cstDepois;
        double aliquotaDepois;
    };
    const Caso casos[] = {
        {"CST 1 vira 01 e passa", u"1", 1.65, false, true, true, QString(), u"01", 1.65},
        {"CST 50 nao e de saida", u"50", 1.65, false, true, false,
         u"Favor preencher com um CST PIS de saída de 01 à 48/99."_s, u"", 0},
        {"sem limpar os campos ficam", u"50", 1.65, false, false, false,
         u"Favor preencher com um CST PIS de saída de 01 à 48/99."_s, u"50", 1.65},
        {"CST 49 com aliquota", u"49", 1, false, true, false,
         u"O código CST PIS informado corresponde a códigos com utilização de alíquotas iguais "
         "a zero."_s,
         u"49", 0},
        {"CST 49 sem aliquota", u"49", 0, false, true, true, QString(), u"49", 0},
        {"CST 01 sem aliquota", u"01", 0, false, true, false,
         u"O código CST PIS informado corresponde a códigos com utilização de alíquotas "
         "diferentes de zero."_s,
         u"01", 0},
        {"operacao sem PIS/COFINS com CST 01", u"01", 0, true, true, false,
         u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
         "\"Não gerar valor para PIS/COFINS na emissão de NF\", portanto somente os CST´s 49 ou "
         "99 serão aceitos."_s,
         u"", 0},
        {"operacao sem PIS/COFINS com aliquota", u"99", 0.65, true, true, false,
         u"O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
         "\"Não gerar valor para PIS/COFINS na emissão de NF\", portanto as alíquotas de "
         "PIS/COFINS não podem ser maiores que 0,00."_s,
         u"99", 0.65},
    };
    TValidaPisCofins validador(tSaida);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        TCamposPisCofins c = campos(QString::fromUtf16(caso.cst), caso.aliquota);
        EXPECT_EQ(validador.FValidaPis(c, true, caso.naoGera, caso.limpar, false), caso.aceito);
        EXPECT_EQ(mensagens.alertas(),
                  caso.alerta.isEmpty() ? QStringList() : QStringList{caso.alerta});
        EXPECT_EQ(c.CST, QString::fromUtf16(caso.cstDepois));
        EXPECT_EQ(c.Aliquota, caso.aliquotaDepois);
    }
}

TEST_F(TValidaPisCofinsTest, RegraDoRegimeDaFilial)
{
    const QString alerta = u"Para o regime tribtário da empresa a alíquota de saída de PIS deve "
                           "ser igual 1,65."_s;
    TValidaPisCofins validador(tSaida);
    regra(1);
    TCamposPisCofins c = campos(u"01"_s, 0.65);
    EXPECT_TRUE(validador.FValidaPis(c, true, false, true, false));
    EXPECT_EQ(mensagens.alertas(), QStringList{alerta});
    EXPECT_EQ(c.Aliquota, 0.65);

    mensagens.limpa();
    banco.Executa(u"UPDATE PARADIV SET CAMPOINTEGER = 2 WHERE ID_DESCRICAO = 'VALIDARPISCOFINS'"_s);
    c = campos(u"01"_s, 0.65);
    EXPECT_FALSE(validador.FValidaPis(c, true, false, true, false));
    EXPECT_EQ(mensagens.alertas(), QStringList{alerta});
    EXPECT_EQ(c.Aliquota, 0.0);
    EXPECT_EQ(c.Foco, TFocoPisCofins::Aliquota);

    // The rate the regime asks for, and a CST the parameter does not list, pass.
    mensagens.limpa();
    c = campos(u"01"_s, 1.65);
    EXPECT_TRUE(validador.FValidaPis(c, true, false, true, false));
    c = campos(u"03"_s, 0.65);
    EXPECT_TRUE(validador.FValidaPis(c, true, false, true, false));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}

TEST_F(TValidaPisCofinsTest, ValidacaoDeEntrada)
{
    TClassPisCofinsValidacoes validador;
    TCamposPisCofins vazio = campos(u" "_s, 3);
    EXPECT_TRUE(validador.FValidaPis(vazio, true, false, u"000001"_s));
    EXPECT_EQ(vazio.Aliquota, 0.0);
    TCamposPisCofins setenta = campos(u"70"_s, 0);
    EXPECT_TRUE(validador.FValidaPis(setenta, true, false, u"000001"_s));
    TCamposPisCofins cinquenta = campos(u"50"_s, 0);
    EXPECT_FALSE(validador.FValidaCofins(cinquenta, true, false, u"000001"_s));
    TCamposPisCofins saida = campos(u"1"_s, 1);
    saida.CSTHabilitado = false;
    EXPECT_FALSE(validador.FValidaPis(saida, true, false, u"000001"_s));
    EXPECT_TRUE(saida.CST.isEmpty());
    EXPECT_EQ(saida.Foco, TFocoPisCofins::Nenhum); // a disabled control takes no focus
    EXPECT_EQ(mensagens.alertas(),
              QStringList({u"O código CST COFINS \"50\" informado para o produto \"000001\", "
                           "exige uma alíquota maior que zero."_s,
                           u"Favor preencher com um CST PIS de entrada de 50 à 98/99."_s}));
}

TEST_F(TValidaPisCofinsTest, ListaDosProdutos)
{
    TValidaPisCofins entrada(tEntrada);
    entrada.PopulaPisCofins(compartilhada(), u"A"_s, u"50"_s, u"50"_s, 1.65, 7.6, 100, 0, 1);
    entrada.PopulaPisCofins(compartilhada(), u"A"_s, u"70"_s, u"70"_s, 0, 0, 50, 0, 1);
    EXPECT_EQ(entrada.FConsultaPisCofins(u"A"_s)->PisCST, u"50"_s);
    EXPECT_EQ(entrada.PVlrPis(u"A"_s), 1.65);
    EXPECT_FALSE(entrada.FVerificaSTPisMarcado(u"A"_s));

    TValidaPisCofins saida(tSaida);
    saida.PopulaPisCofins(compartilhada(), u"A"_s, u"01"_s, u"01"_s, 1.65, 7.6, 100, 0, 1);
    saida.PopulaPisCofins(compartilhada(), u"A"_s, u"49"_s, u"49"_s, 0, 0, 50, 0, 1);
    EXPECT_EQ(saida.FConsultaPisCofins(u"A"_s)->PisCST, u"49"_s);
    EXPECT_EQ(saida.PTotalItens(), 1);
    saida.PDeletaItem(u"A"_s);
    EXPECT_EQ(saida.PTotalItens(), 0);
}

} // namespace
