#include "core/formula/prExpr.h"
#include "tests/core/formula/FormulaTeste.h"
#include "tests/support/PrintTo.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A literal that counts the nodes alive, so that a failure can show that nothing stayed behind.
class TLiteralContado final : public TExpression
{
public:
    explicit TLiteralContado(double pValor)
        : m_valor(pValor)
    {
        ++vivos;
    }
    ~TLiteralContado() override { --vivos; }
    double AsFloat() const override { return m_valor; }
    TExprType ExprType() const override { return TExprType::ttFloat; }

    static inline int vivos = 0;

private:
    double m_valor;
};

// The caller's side: variables of a cost formula, answered as the system's callbacks do.
class CompilaExpressaoTest : public ::testing::Test
{
protected:
    std::unique_ptr<TExpression> identificador(const QString &pNome,
                                               std::unique_ptr<TParameterList> pParametros)
    {
        perguntados << pNome;
        if (pNome == u"FALHA"_s)
            throw EExpression(u"Identifier %1 does not require parameters"_s.arg(pNome));
        if (!variaveis.contains(pNome))
            return nullptr;
        if (pParametros)
            throw EExpression(u"Identifier %1 does not require parameters"_s.arg(pNome));
        return std::make_unique<TLiteralContado>(variaveis.value(pNome));
    }

    prExpr::TFuncaoIdentificador callback()
    {
        return [this](const QString &pNome, std::unique_ptr<TParameterList> pParametros) {
            return identificador(pNome, std::move(pParametros));
        };
    }

    QString avalia(const QString &pFormula) { return formulaTeste::texto(pFormula, callback()); }

    void TearDown() override { EXPECT_EQ(TLiteralContado::vivos, 0); }

    const formulaTeste::TLocalePadrao locale;
    QHash<QString, double> variaveis{{u"MF_PRECONF"_s, 10}, {u"MF_LUCRO"_s, 30},    {u".5"_s, 5},
                                     {u"SQRT"_s, -1},       {u"NO"_s, 1},           {u"NOTA"_s, 3},
                                     {u"ORDEM"_s, 4},       {u"DF_VALOR.BASE"_s, 8}};
    QStringList perguntados;
};

struct CasoErro
{
    const char *formula;
    const char *mensagem;
};

} // namespace

TEST_F(CompilaExpressaoTest, ErrosDeSintaxeComAsMensagensDaLinguagem)
{
    const QByteArray texto256(256, 'x');
    const QByteArray formula257 = "'" + texto256 + "x'";
    const QByteArray hex256 = "$" + QByteArray(256, '0');
    static const CasoErro casos[] = {
        {"", "Unexpected end of factor"},
        {"   ", "Unexpected end of factor"},
        {"1 +", "Unexpected end of factor"},
        {"(1 + 2", " ) expected"},
        {"SQRT(4", "Incorrectly formed parameters"},
        {"SQRT(4 5)", "Incorrectly formed parameters"},
        {"SQRT()", "Unexpected end of factor"},
        {"POWER(2,)", "Unexpected end of factor"},
        {"2 3", "3 not appropriate"},
        {"12abc", "a not appropriate"},
        {"(1))", ") not appropriate"},
        {"TRUE(1)", "( not appropriate"},
        {"* 2", "opMult não permitido aqui."},
        {"= 2", "opEq não permitido aqui."},
        {"1 + and", "opAnd não permitido aqui."},
        {"#", "Syntax error"},
        {"1 + é", "Syntax error"},
        {"$", "Invalid char in hex number"},
        {"$100000000", "Invalid char in hex number"},
        {hex256.constData(), "Hex string too long"},
        {"1e+5", "Bad numeric format"},
        {"1.2.3", "Bad numeric format"},
        {"1e5e2", "Bad numeric format"},
        {"1e5.2", "Bad numeric format"},
        {"2e", "Bad numeric format"},
        {"12345678901234567890.12345678", "Bad numeric format"},
        {"'abc", "Unterminated string"},
        {formula257.constData(), "String too long"},
        {"x", "Unknown Identifier X"},
        {"mf_inexistente * 2", "Unknown Identifier MF_INEXISTENTE"},
        {"IF(1, 2, 3) + 1", "Invalid parameters to If"},
        {"-'a' * 2", "Operator opMinus incompatible with String"},
        {"MF_PRECONF(1)", "Identifier MF_PRECONF does not require parameters"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        EXPECT_EQ(formulaTeste::mensagemDe([&] {
                      prExpr::CompilaExpressao(QString::fromUtf8(caso.formula), callback());
                  }),
                  QString::fromUtf8(caso.mensagem));
    }
}

TEST_F(CompilaExpressaoTest, InteiroAlemDe32BitsLevantaOErroDeConversao)
{
    try {
        prExpr::CompilaExpressao(u"2147483648"_s);
        ADD_FAILURE() << "nada levantado";
    } catch (const prExpr::EConvertError &erro) {
        EXPECT_EQ(erro.Message(), u"'2147483648' is not a valid integer value"_s);
    }
    EXPECT_EQ(formulaTeste::texto(u"2147483647"_s), u"2147483647"_s);
}

TEST_F(CompilaExpressaoTest, LimitesDosLiterais)
{
    const QString texto256(256, u'x');
    EXPECT_EQ(formulaTeste::texto(u"'"_s + texto256 + u"'"_s), texto256);
    EXPECT_EQ(formulaTeste::texto(u"$"_s + QString(254, u'0') + u"1"_s), u"1"_s); // 255 digits
    EXPECT_EQ(formulaTeste::texto(u"1234567890123456789012345.67"_s), u"1.23456789012346E24"_s);
    EXPECT_EQ(formulaTeste::texto(u"''"_s), QString());
}

TEST_F(CompilaExpressaoTest, BrancosEFimNoCaractereZero)
{
    EXPECT_EQ(formulaTeste::texto(u"\t1 +\r\n  2 * 3  "_s), u"7"_s);
    EXPECT_EQ(formulaTeste::texto(u"1 + 2"_s + QChar() + u"lixo"_s), u"3"_s);
}

TEST_F(CompilaExpressaoTest, VariaveisVemDoChamador)
{
    EXPECT_EQ(avalia(u"MF_PRECONF * (1 + mf_lucro / 100)"_s), u"13"_s);
    EXPECT_EQ(perguntados, (QStringList{u"MF_PRECONF"_s, u"MF_LUCRO"_s}));
}

TEST_F(CompilaExpressaoTest, NomesChegamEmMaiusculasComPontoESublinhado)
{
    struct Caso
    {
        const char *formula;
        const char *esperado;
        const char *perguntado;
    };
    static constexpr Caso casos[] = {
        {"df_valor.base + 1", "9", "DF_VALOR.BASE"},
        {".5 * 2", "10", ".5"},
        {"no + 1", "2", "NO"}, // only whole operator words are operators
        {"NOTA + ORDEM", "7", "NOTA"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        perguntados.clear();
        EXPECT_EQ(avalia(QString::fromUtf8(caso.formula)), QString::fromUtf8(caso.esperado));
        ASSERT_FALSE(perguntados.isEmpty());
        EXPECT_EQ(perguntados.first(), QString::fromUtf8(caso.perguntado));
    }
}

TEST_F(CompilaExpressaoTest, OperadoresEscritosEmMinusculas)
{
    EXPECT_EQ(
        formulaTeste::texto(u"7 mod 3 + 8 div 2 + (1 shl 2) - (2 xor 3) + (6 and 3) + (1 or 2)"_s),
        u"13"_s);
    EXPECT_EQ(formulaTeste::texto(u"not true or false"_s), u"FALSE"_s);
    EXPECT_EQ(formulaTeste::texto(u"Not TRUE Or True"_s), u"TRUE"_s);
}

TEST_F(CompilaExpressaoTest, NomesDaLinguagemNaoChegamAoChamador)
{
    EXPECT_EQ(avalia(u"sqrt(4) + PI * 0 + IF(TRUE, 1, 2)"_s), u"3"_s);
    EXPECT_TRUE(perguntados.isEmpty());
}

// Every error path must free what was built so far, the pending parameter lists included; the
// counting literal shows it here, and the AddressSanitizer build shows it for the other nodes.
TEST_F(CompilaExpressaoTest, FalhaNaoDeixaNadaAlocado)
{
    static constexpr CasoErro casos[] = {
        {"MF_PRECONF + POWER(MF_LUCRO, FALHA(MF_PRECONF, 2)) * 2",
         "Identifier FALHA does not require parameters"},
        {"MF_PRECONF + F(MF_LUCRO, 2)", "Unknown Identifier F"},
        {"MF_PRECONF * (MF_LUCRO - SQRT(MF_LUCRO, 'x'", "Incorrectly formed parameters"},
        {"IF(MF_LUCRO, 1, 2) + MF_PRECONF", "Invalid parameters to If"},
        {"MF_PRECONF + MF_LUCRO MF_PRECONF", "M not appropriate"},
        {"MF_PRECONF - 'a' - MF_LUCRO", "Operator opMinus incompatible with String"},
        {"MF_PRECONF + 2147483648", "'2147483648' is not a valid integer value"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        EXPECT_EQ(formulaTeste::mensagemDe([&] { avalia(QString::fromUtf8(caso.formula)); }),
                  QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(TLiteralContado::vivos, 0);
    }
}

TEST_F(CompilaExpressaoTest, FormulaAninhadaDemaisERecusadaSemEstourarAPilha)
{
    const int fundo = 5000;
    const QString aninhada = QString(fundo, u'(') + u"1"_s + QString(fundo, u')');
    EXPECT_EQ(formulaTeste::mensagemDe([&] { prExpr::CompilaExpressao(aninhada); }),
              u"Expression too complex"_s);
    QString longa = u"MF_PRECONF"_s;
    for (int i = 0; i < fundo; ++i)
        longa += u" + MF_PRECONF"_s;
    EXPECT_EQ(formulaTeste::mensagemDe([&] { avalia(longa); }), u"Expression too complex"_s);
    EXPECT_EQ(
        formulaTeste::mensagemDe([&] { prExpr::CompilaExpressao(QString(fundo, u'-') + u"1"_s); }),
        u"Expression too complex"_s);

    const QString funda = QString(500, u'(') + u"1"_s + QString(500, u')');
    EXPECT_EQ(formulaTeste::texto(funda), u"1"_s);
}
