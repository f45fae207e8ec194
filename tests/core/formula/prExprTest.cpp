#include "core/formula/prExpr.h"
#include "tests/core/formula/FormulaTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct CasoTextoPrExpr
{
    const char *formula;
    const char *esperado;
};

void confereTextos(const CasoTextoPrExpr *pCasos, size_t pQuantidade)
{
    const formulaTeste::TLocalePadrao locale;
    for (size_t i = 0; i < pQuantidade; ++i) {
        SCOPED_TRACE(pCasos[i].formula);
        EXPECT_EQ(formulaTeste::mensagemDe([&] {
                      EXPECT_EQ(formulaTeste::texto(QString::fromUtf8(pCasos[i].formula)),
                                QString::fromUtf8(pCasos[i].esperado));
                  }),
                  u"(nada)"_s);
    }
}

} // namespace

TEST(TExpressionTest, OperadoresEPrecedencia)
{
    static constexpr CasoTextoPrExpr casos[] = {
        {"7 / 2", "3.5"},
        {"7 DIV 2", "3"},
        {"-7 DIV 2", "-3"},
        {"-7 MOD 2", "-1"},
        {"7 MOD -2", "1"},
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"10 - 4 - 3", "3"},
        {"2 * 3 ^ 2", "18"},
        {"2 ^ 3 ^ 2", "64"},
        {"1 < 2 = TRUE", "TRUE"},
        {"NOT TRUE OR TRUE", "TRUE"},
        {"NOT 1 = 2", "FALSE"},
        {"TRUE + 1", "2"},
        {"NOT 0", "-1"},
        {"NOT TRUE", "FALSE"},
        {"TRUE AND 5", "1"},
        {"6 AND 3", "2"},
        {"6 OR 3", "7"},
        {"6 XOR 3", "5"},
        {"TRUE XOR TRUE", "FALSE"},
        {"1 SHL 33", "2"},
        {"-1 SHR 28", "15"},
        {"$FF", "255"},
        {"$ff", "255"},
        {"$FFFFFFFF", "-1"},
        {"1e5", "100000"},
        {"1.5E-3", "0.0015"},
        {"FLOAT(5) / 2", "2.5"},
        {"FLOAT(5) * 2", "10"},
        {"STRING(5) + 'a'", "5a"},
        {"1 + 'a'", "1a"},
        {"'a' + 'b'", "ab"},
        {"'A' = 'a'", "FALSE"},
        {"'10' = 10", "TRUE"},
        {"1 = 1.0", "TRUE"},
        {"'b' > 'a'", "TRUE"},
        {"2.5 <= 2.5", "TRUE"},
        {"-3 < 2", "TRUE"},
        {"'It''s'", "It's"},
    };
    confereTextos(casos, std::size(casos));
}

TEST(TExpressionTest, Funcoes)
{
    static constexpr CasoTextoPrExpr casos[] = {
        {"ROUND(2.5)", "2"},
        {"ROUND(3.5)", "4"},
        {"ROUND(-2.5)", "-2"},
        {"TRUNC(-2.7)", "-2"},
        {"TRUNC(2.7) * 2", "4"},
        {"FRAC(-2.5)", "-0.5"},
        {"INT(-2.7)", "-2"},
        {"ABS(-1.5)", "1.5"},
        {"SQR(1.5)", "2.25"},
        {"SQRT(2)", "1.4142135623731"},
        {"EXP(0) + COS(0) + SIN(0) + ARCTAN(0)", "2"},
        {"LN(EXP(2))", "2"},
        {"POWER(2, 10)", "1024"},
        {"PI(5)", "3.14159265358979"},
        {"PI", "3.14159265358979"},
        {"sqrt(4)", "2"},
        {"UPPER('ação')", "AçãO"},
        {"LOWER('AÇÃO')", "aÇÃo"},
        {"COPY('abcdef', 2, 3)", "bcd"},
        {"COPY('abcdef', 0, 3)", "abc"},
        {"COPY('abcdef', 5, 10)", "ef"},
        {"COPY('abcdef', 7, 1)", ""},
        {"COPY('abcdef', 2, -1)", ""},
        {"COPY(12345, TRUE, 2)", "12"},
        {"POS('c', 'abc')", "3"},
        {"POS('x', 'abc')", "0"},
        {"POS('', 'abc')", "0"},
        {"LENGTH('abc')", "3"},
        {"LENGTH(1.5)", "3"},
        {"IF(TRUE, 'x', 'y')", "x"},
        {"IF(1 > 2, 'x', 'y')", "y"},
        {"IF(1 < 2, 10, 1 / 0)", "10"},
    };
    confereTextos(casos, std::size(casos));
}

// INF, -INF and NAN are what the callers look for in a formula's text.
TEST(TExpressionTest, ResultadosDePontoFlutuante)
{
    static constexpr CasoTextoPrExpr casos[] = {
        {"1 / 0", "INF"},
        {"-1 / 0", "-INF"},
        {"0 / 0", "NAN"},
        {"-(0 / 0)", "NAN"},
        {"LN(0)", "-INF"},
        {"SQRT(-1)", "NAN"},
        {"1e308 * 10", "INF"},
        {"SQRT(-1) = 0", "FALSE"},
        {"SQRT(-1) <> 0", "TRUE"},
        {"SQRT(-1) < 0", "FALSE"},
        {"SQRT(-1) > 0", "FALSE"},
        {"SQRT(-1) >= 0", "FALSE"},
        {"0 ^ 2", "0"},
        {"-2 ^ 2", "4"},
        {"POWER(-2, 3)", "-8"},
        {"(-8) ^ 0.5", "NAN"},
        {"1 / 3", "0.333333333333333"},
        {"2 / 3", "0.666666666666667"},
        {"0.1 + 0.2", "0.3"},
        {"1e14", "100000000000000"},
        {"1e15", "1E15"},
        {"1.5e20", "1.5E20"},
        {"0.0001", "0.0001"},
        {"0.00001", "1E-5"},
        {"-1.5e-7", "-1.5E-7"},
        {"0.0 * -1", "0"},
    };
    confereTextos(casos, std::size(casos));
}

TEST(TExpressionTest, TextoDoNumeroUsaOSeparadorDoPrograma)
{
    const formulaTeste::TLocalePadrao locale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(formulaTeste::texto(u"7 / 2"_s), u"3,5"_s);
    EXPECT_EQ(formulaTeste::texto(u"1.5e-7"_s),
              u"1,5E-7"_s); // literals are read with "." all the same
    EXPECT_EQ(formulaTeste::texto(u"100 * 1.35"_s), u"135"_s);
    EXPECT_EQ(formulaTeste::texto(u"2.675"_s), u"2,675"_s);
    EXPECT_EQ(formulaTeste::texto(u"1e-400"_s), u"0"_s); // below the double range: 0, as before
}

TEST(TExpressionTest, ErrosDeTipoEDeParametro)
{
    static constexpr CasoTextoPrExpr casos[] = {
        {"'a' - 'b'", "Operator opMinus incompatible with String"},
        {"-'a'", "Operator opMinus incompatible with String"},
        {"NOT 1.5", "Operator opNot incompatible with Float"},
        {"7.0 DIV 2", "Operator opDiv incompatible with Float"},
        {"TRUE * TRUE", "Operator opMult incompatible with Boolean"},
        {"+'a'", "Cannot read String as String"},
        {"TRUE < FALSE", "cannot apply opLT to boolean operands"},
        {"IF(1, 2, 3)", "Invalid parameters to If"},
        {"IF(TRUE, 2)", "Invalid parameters to If"},
        {"SQRT('a')", "Invalid parameter to SQRT"},
        {"SQRT(1, 2)", "Invalid parameter to SQRT"},
        {"POWER(2)", "Invalid parameter to POWER"},
        {"TRUNC('a') * 2", "Invalid parameter to TRUNC"},
        {"TRUNC('a') / 2", "Invalid parameter to TRUNC"},
        {"TRUNC(1 / 0)", "Invalid parameter to TRUNC"},
        {"ROUND(0 / 0)", "Invalid parameter to ROUND"},
        {"TRUNC(3e9)", "Invalid parameter to TRUNC"},
        {"COPY('abc', 1.5, 1)", "Invalid parameter to COPY"},
        {"POS('a')", "Invalid parameter to POS"},
        {"UPPER", "Invalid parameter to UPPER"},
        {"FLOAT", "Invalid parameter to FLOAT"},
        {"FLOAT('x') * 2", "Cannot read String as Float"},
    };
    const formulaTeste::TLocalePadrao locale;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        EXPECT_EQ(
            formulaTeste::mensagemDe([&] { formulaTeste::texto(QString::fromUtf8(caso.formula)); }),
            QString::fromUtf8(caso.esperado));
    }
}

TEST(TExpressionTest, DivisaoInteiraPorZeroEEstouroLevantamErroDaPlataforma)
{
    static constexpr CasoTextoPrExpr casos[] = {
        {"7 DIV 0", "Division by zero"},         {"7 MOD 0", "Division by zero"},
        {"2147483647 + 1", "Integer overflow"},  {"65536 * 65536", "Integer overflow"},
        {"-2147483647 - 2", "Integer overflow"}, {"($80000000) DIV -1", "Integer overflow"},
        {"-($80000000)", "Integer overflow"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        const auto raiz = prExpr::CompilaExpressao(QString::fromUtf8(caso.formula));
        try {
            raiz->AsInteger();
            ADD_FAILURE() << "nada levantado";
        } catch (const EExpression &) {
            ADD_FAILURE() << "EExpression em vez do erro da plataforma";
        } catch (const EBase &erro) {
            EXPECT_EQ(erro.Message(), QString::fromUtf8(caso.esperado));
        }
    }
    EXPECT_EQ(formulaTeste::texto(u"($80000000) MOD -1"_s), u"0"_s);
}

struct CasoLeitura
{
    const char *formula;
    TExprType tipo;
    const char *comoInteiro; // value or message
    const char *comoBooleano;
};

TEST(TExpressionTest, LeituraPorTipo)
{
    static constexpr CasoLeitura casos[] = {
        {"2 * 3 ^ 2", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Internal parser error. Code 13"},
        {"1.5 * 2", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Internal parser error. Code 13"},
        {"1.5", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Cannot read Float as boolean"},
        {"-1.5", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Cannot read Float as boolean"},
        {"7 DIV 2", TExprType::ttInteger, "3", "Internal parser error. Code 13"},
        {"1 + 2", TExprType::ttInteger, "3", "Internal parser error. Code 13"},
        {"1", TExprType::ttInteger, "1", "Cannot read Integer as boolean"},
        {"NOT 5", TExprType::ttInteger, "-6", "Cannot read Integer as boolean"},
        {"TRUNC(2.7)", TExprType::ttInteger, "2", "Cannot read Integer as boolean"},
        {"LENGTH('abc')", TExprType::ttInteger, "3", "Cannot read Integer as boolean"},
        {"FLOAT(5) * 2", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Internal parser error. Code 13"},
        {"SQRT(4)", TExprType::ttFloat, "Cannot read Float as prInteger",
         "Cannot read Float as boolean"},
        {"ABS(-4)", TExprType::ttFloat, "4", "Cannot read Float as boolean"},
        {"1 < 2", TExprType::ttBoolean, "1", "TRUE"},
        {"TRUE AND FALSE", TExprType::ttBoolean, "0", "FALSE"},
        {"NOT FALSE", TExprType::ttBoolean, "1", "TRUE"},
        {"'a' + 'b'", TExprType::ttString, "Cannot read String as prInteger",
         "Internal parser error. Code 13"},
        {"STRING(5) + 'a'", TExprType::ttString, "Cannot read String as prInteger",
         "Internal parser error. Code 13"},
        {"IF(TRUE, 1, 'a')", TExprType::ttInteger, "1", "Cannot read Integer as boolean"},
        {"IF(FALSE, 1, 'a')", TExprType::ttString, "Cannot read String as prInteger",
         "Cannot read String as boolean"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.formula);
        const auto raiz = prExpr::CompilaExpressao(QString::fromUtf8(caso.formula));
        EXPECT_EQ(raiz->ExprType(), caso.tipo);
        const QString inteiro =
            formulaTeste::mensagemDe([&] { throw EBase(QString::number(raiz->AsInteger())); });
        EXPECT_EQ(inteiro, QString::fromUtf8(caso.comoInteiro));
        const QString booleano = formulaTeste::mensagemDe(
            [&] { throw EBase(raiz->AsBoolean() ? u"TRUE"_s : u"FALSE"_s); });
        EXPECT_EQ(booleano, QString::fromUtf8(caso.comoBooleano));
    }
}

TEST(TExpressionTest, ConcatenacaoLidaComoNumeroFalhaEmVezDeDarZero)
{
    const auto raiz = prExpr::CompilaExpressao(u"'a' + 'b'"_s);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { raiz->AsFloat(); }), u"Cannot read String as Float"_s);
}

TEST(TExpressionTest, ArvoreContinuaUtilDepoisDeUmErroDeLeitura)
{
    const auto raiz = prExpr::CompilaExpressao(u"1 + 2"_s);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { raiz->AsBoolean(); }),
              u"Internal parser error. Code 13"_s);
    EXPECT_EQ(raiz->AsString(), u"3"_s);
    EXPECT_EQ(raiz->AsFloat(), 3.0);
}

TEST(TExpressionTest, ConstrutoresRecusamOperadorDeOutraEspecie)
{
    const auto um = [] { return std::make_unique<TIntegerLiteral>(1); };
    EXPECT_EQ(formulaTeste::mensagemDe([&] { TUnaryOp(TOperator::opMult, um()); }),
              u"opMult is not simple unary operator"_s);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { TBinaryOp(TOperator::opNot, um(), um()); }),
              u"opNot is not a simple binary operator"_s);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { TBinaryOp(TOperator::opEq, um(), um()); }),
              u"opEq is not a simple binary operator"_s);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { TRelationalOp(TOperator::opPlus, um(), um()); }),
              u"opPlus is not relational operator"_s);
}

TEST(TExpressionTest, CanReadAsSegueAOrdemDosTipos)
{
    const TStringLiteral texto(u"a"_s);
    const TFloatLiteral real(1.5);
    const TIntegerLiteral inteiro(1);
    const TBooleanLiteral logico(true);
    EXPECT_TRUE(texto.CanReadAs(TExprType::ttString));
    EXPECT_FALSE(texto.CanReadAs(TExprType::ttFloat));
    EXPECT_TRUE(real.CanReadAs(TExprType::ttString));
    EXPECT_FALSE(real.CanReadAs(TExprType::ttInteger));
    EXPECT_TRUE(inteiro.CanReadAs(TExprType::ttFloat));
    EXPECT_FALSE(inteiro.CanReadAs(TExprType::ttBoolean));
    EXPECT_TRUE(logico.CanReadAs(TExprType::ttString));
    EXPECT_TRUE(logico.CanReadAs(TExprType::ttBoolean));
}

TEST(TExpressionTest, ListaDeParametrosLeCadaItem)
{
    TParameterList lista;
    lista.Add(std::make_unique<TStringLiteral>(u"x"_s));
    lista.Add(std::make_unique<TFloatLiteral>(2.5));
    lista.Add(std::make_unique<TBooleanLiteral>(true));
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.GetExprType(0), TExprType::ttString);
    EXPECT_EQ(lista.GetAsString(0), u"x"_s);
    EXPECT_EQ(lista.GetAsFloat(1), 2.5);
    EXPECT_EQ(lista.GetAsInteger(2), 1);
    EXPECT_TRUE(lista.GetAsBoolean(2));
    EXPECT_EQ(&lista.GetParam(1), &lista.GetParam(1));
}

namespace {

// A variable that counts how often its value is read: TRUE for C, 0 for N.
class TVariavelContada final : public TExpression
{
public:
    TVariavelContada(TExprType pTipo, int &pLeituras)
        : m_tipo(pTipo)
        , m_leituras(pLeituras)
    {}
    bool AsBoolean() const override
    {
        ++m_leituras;
        return true;
    }
    int32_t AsInteger() const override
    {
        ++m_leituras;
        return 0;
    }
    double AsFloat() const override
    {
        ++m_leituras;
        return 0;
    }
    TExprType ExprType() const override { return m_tipo; }

private:
    TExprType m_tipo;
    int &m_leituras;
};

} // namespace

// A saved formula must not hang a workstation: IFs nested in IFs' conditions, in relational
// operands and in checked parameters cost one read of what they nest per read of the formula.
TEST(TExpressionTest, SeAninhadoNaoDobraOTrabalhoPorNivel)
{
    constexpr int niveis = 20; // 2^20 reads if each level read what it nests twice
    struct Caso
    {
        const char *nome;
        QString formula;
        const char *esperado;
    };
    QString relacional = u"C"_s;
    QString trunc = u"N"_s;
    QString copia = u"N"_s;
    for (int i = 0; i < niveis; ++i) {
        relacional = u"IF(%1 = TRUE, TRUE, FALSE)"_s.arg(relacional);
        trunc = u"TRUNC(IF(%1 = 0, 1, 2)) - 1"_s.arg(trunc);
        copia = u"LENGTH(COPY('a', IF(%1 = 0, 1, 2), 1)) - 1"_s.arg(copia);
    }
    const Caso casos[] = {
        {"na condicao", u"IF("_s.repeated(niveis) + u"C"_s + u", TRUE, FALSE)"_s.repeated(niveis),
         "TRUE"},
        {"na condicao como operando",
         u"IF("_s.repeated(niveis) + u"C"_s + u", TRUE, FALSE)"_s.repeated(niveis) + u" = TRUE"_s,
         "TRUE"},
        {"em operando relacional", relacional, "TRUE"},
        {"em parametro de funcao numerica", trunc, "0"},
        {"em parametro de COPY", copia, "0"},
    };
    const formulaTeste::TLocalePadrao locale;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        int leituras = 0;
        const auto raiz = prExpr::CompilaExpressao(
            caso.formula, [&](const QString &pNome, std::unique_ptr<TParameterList>) {
                return std::make_unique<TVariavelContada>(
                    pNome == u"C"_s ? TExprType::ttBoolean : TExprType::ttInteger, leituras);
            });
        EXPECT_LE(leituras, niveis + 1); // the type of an operand is taken once, when compiled
        leituras = 0;
        EXPECT_EQ(raiz->AsString(), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(leituras, 1);
    }
}

TEST(TExpressionTest, SeAninhado28VezesTerminaLogo)
{
    const QString formula = u"IF("_s.repeated(28) + u"TRUE"_s + u",TRUE,TRUE)"_s.repeated(28);
    ASSERT_EQ(formula.size(), 396);
    const formulaTeste::TLocalePadrao locale;
    EXPECT_EQ(formulaTeste::texto(formula), u"TRUE"_s);
    EXPECT_EQ(formulaTeste::texto(u"NOT "_s + formula), u"FALSE"_s);
    EXPECT_EQ(formulaTeste::texto(formula + u" = TRUE"_s), u"TRUE"_s);
}

// A float formula runs as a list of steps; every shape of node inside it must read as the tree
// reads: literals on either side, unary signs, integer parts and functions read as they are,
// errors raised from inside, and a formula deeper than the steps' stack.
TEST(TExpressionTest, FormulaDePontoFlutuanteLidaComoAArvore)
{
    QString funda = u"1.5"_s;
    for (int i = 0; i < 100; ++i)
        funda = u"1.5 - (%1)"_s.arg(funda); // 1.5 after an even number of levels
    const QByteArray fundaUtf8 = funda.toUtf8();
    QString rasa = u"1.5"_s;
    for (int i = 0; i < 21; ++i)
        rasa = u"1.5 - (%1)"_s.arg(rasa);
    const QByteArray rasaUtf8 = rasa.toUtf8();
    const CasoTextoPrExpr casos[] = {
        {"1.5 * 2 - -3", "6"},
        {"2 - 1.5 * 2", "-1"},
        {"-(2.5 * 4) / 4 + +1", "-1.5"},
        {"(1 + 2) / 4 + 0.5", "1.25"},
        {"ABS(-2.5) * 2 + IF(1 < 2, 1.5, 0)", "6.5"},
        {"2 ^ 10 - 24.5", "999.5"},
        {"0.5 ^ -1 + 0 ^ 2 + 3 * 0.5 ^ 2", "2.75"},
        {"(125.4 - 3.1) * 18 / 100 + 8.75", "30.764"},
        // Runs of steps read as one: a constant with the operation after it, shares of a
        // percentage added or taken from what came before.
        {"(125.4 - 3.1) * 18 / 100 + 40 * 12.5 / 100 - 2.5 * 12.5 / 100", "26.7015"},
        {"2 + 4 * 3 - 8 / 2 + (7 - 2) * 1.5", "17.5"},
        {"2 - 4 * 3 / 6 + 10 * 3 / 0", "INF"},
        {"1 + 3 * 12.5 / 100 * 2 - (2 + 1) * 12.5 / 100", "1.375"},
        {"1 / 0 + 0.5", "INF"},
        {"2147483647 + 1 + 0.5", "Integer overflow"},
        {"1.5 + 'a'", "1.5a"},
        {fundaUtf8.constData(), "1.5"},
        {rasaUtf8.constData(), "0"},
    };
    const formulaTeste::TLocalePadrao locale;
    for (const CasoTextoPrExpr &caso : casos) {
        SCOPED_TRACE(caso.formula);
        QString lido;
        const QString mensagem = formulaTeste::mensagemDe(
            [&] { lido = formulaTeste::texto(QString::fromUtf8(caso.formula)); });
        EXPECT_EQ(mensagem == u"(nada)"_s ? lido : mensagem, QString::fromUtf8(caso.esperado));
    }
    const auto raiz = prExpr::CompilaExpressao(u"1.5 * 2"_s);
    EXPECT_EQ(raiz->ExprType(), TExprType::ttFloat);
    EXPECT_DOUBLE_EQ(raiz->AsFloat(), 3.0);
    EXPECT_EQ(formulaTeste::mensagemDe([&] { raiz->AsInteger(); }),
              u"Cannot read Float as prInteger"_s);
}
