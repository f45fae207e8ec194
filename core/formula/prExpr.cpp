#include "core/formula/prExpr.h"

#include "core/util/Util.FormatoNumero.h"

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array nomesTipo = {"String", "Float", "Integer", "Boolean"};
constexpr std::array nomesConversao = {"STRING", "FLOAT", "INTEGER", "BOOLEAN"};
constexpr std::array nomesOperador = {
    "opNot",   "opExp", "opMult", "opDivide", "opDiv", "opMod", "opAnd", "opShl", "opShr", "opPlus",
    "opMinus", "opOr",  "opXor",  "opEq",     "opNEQ", "opLT",  "opGT",  "opLTE", "opGTE"};
constexpr std::array nomesMatematica = {"TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP",  "FRAC",
                                        "INT",   "LN",    "PI",  "SIN",    "SQR", "SQRT", "POWER"};
constexpr std::array nomesTexto = {"UPPER", "LOWER", "COPY", "POS", "LENGTH"};

constexpr int semTipo = -1;

[[noreturn]] void falhaPrExpr(const QString &pMensagem)
{
    throw EExpression(pMensagem);
}

[[noreturn]] void falhaLeitura(TExprType pTipo, const char *pComo)
{
    falhaPrExpr(u"Cannot read %1 as %2"_s.arg(prExpr::NomeTipo(pTipo), QLatin1StringView(pComo)));
}

[[noreturn]] void falhaInterna(int pCodigo)
{
    falhaPrExpr(u"Internal parser error. Code %1"_s.arg(pCodigo));
}

bool relacional(TOperator pOperador)
{
    return pOperador >= TOperator::opEq;
}

// Result type of an operator on operands of one type, or semTipo when they do not go together.
int tipoResultado(TOperator pOperador, TExprType pTipo)
{
    using enum TOperator;
    if (relacional(pOperador)) {
        if (pTipo != TExprType::ttBoolean || pOperador == opEq || pOperador == opNEQ)
            return static_cast<int>(TExprType::ttBoolean);
        return semTipo;
    }
    switch (pTipo) {
    case TExprType::ttString:
        return pOperador == opPlus ? static_cast<int>(TExprType::ttString) : semTipo;
    case TExprType::ttFloat:
        switch (pOperador) {
        case opExp:
        case opMult:
        case opDivide:
        case opPlus:
        case opMinus:
            return static_cast<int>(TExprType::ttFloat);
        default:
            return semTipo;
        }
    case TExprType::ttInteger:
        return pOperador == opExp || pOperador == opDivide ? static_cast<int>(TExprType::ttFloat)
                                                           : static_cast<int>(TExprType::ttInteger);
    case TExprType::ttBoolean:
        switch (pOperador) {
        case opNot:
        case opAnd:
        case opOr:
        case opXor:
            return static_cast<int>(TExprType::ttBoolean);
        default:
            return semTipo;
        }
    }
    return semTipo;
}

TExprType confereTipo(int pTipo, TOperator pOperador, TExprType pTipoOperando)
{
    if (pTipo == semTipo)
        falhaPrExpr(u"Operator %1 incompatible with %2"_s.arg(prExpr::NomeOperador(pOperador),
                                                              prExpr::NomeTipo(pTipoOperando)));
    return static_cast<TExprType>(pTipo);
}

QString textoLogico(bool pValor)
{
    return pValor ? u"TRUE"_s : u"FALSE"_s;
}

// Integer arithmetic raises on overflow instead of wrapping round to a wrong value.
int32_t verificado(bool pEstourou, int32_t pResultado)
{
    if (pEstourou)
        throw prExpr::EIntOverflow();
    return pResultado;
}

int32_t somaPrExpr(int32_t pA, int32_t pB)
{
    int32_t r;
    const bool estourou = __builtin_add_overflow(pA, pB, &r);
    return verificado(estourou, r);
}

int32_t subtrai(int32_t pA, int32_t pB)
{
    int32_t r;
    const bool estourou = __builtin_sub_overflow(pA, pB, &r);
    return verificado(estourou, r);
}

int32_t multiplica(int32_t pA, int32_t pB)
{
    int32_t r;
    const bool estourou = __builtin_mul_overflow(pA, pB, &r);
    return verificado(estourou, r);
}

QString maiusculasAsciiPrExpr(QString pTexto)
{
    for (QChar &c : pTexto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return pTexto;
}

QString minusculasAscii(QString pTexto)
{
    for (QChar &c : pTexto)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return pTexto;
}

} // namespace

namespace prExpr {

EDivByZero::EDivByZero()
    : EBase(u"Division by zero"_s)
{}

EIntOverflow::EIntOverflow()
    : EBase(u"Integer overflow"_s)
{}

QString NomeTipo(TExprType aTipo)
{
    return QLatin1StringView(nomesTipo[static_cast<size_t>(aTipo)]);
}

QString NomeOperador(TOperator aOperador)
{
    return QLatin1StringView(nomesOperador[static_cast<size_t>(aOperador)]);
}

QString NomeFuncao(TMF aFuncao)
{
    return QLatin1StringView(nomesMatematica[static_cast<size_t>(aFuncao)]);
}

QString NomeFuncao(TSF aFuncao)
{
    return QLatin1StringView(nomesTexto[static_cast<size_t>(aFuncao)]);
}

QString NomeConversao(TExprType aTipo)
{
    return QLatin1StringView(nomesConversao[static_cast<size_t>(aTipo)]);
}

} // namespace prExpr

// ---- TExpression: the readers by type, for the nodes that have none of their own

QString TExpression::AsString() const
{
    switch (ExprType()) {
    case TExprType::ttFloat:
        return TFormatoNumero::FloatToStr(AsFloat());
    case TExprType::ttInteger:
        return QString::number(AsInteger());
    case TExprType::ttBoolean:
        return textoLogico(AsBoolean());
    case TExprType::ttString:
        break;
    }
    falhaLeitura(TExprType::ttString, "String");
}

double TExpression::AsFloat() const
{
    const TExprType tipo = ExprType();
    if (tipo == TExprType::ttInteger || tipo == TExprType::ttBoolean)
        return AsInteger();
    falhaLeitura(tipo, "Float");
}

int32_t TExpression::AsInteger() const
{
    const TExprType tipo = ExprType();
    if (tipo == TExprType::ttBoolean)
        return AsBoolean() ? 1 : 0;
    falhaLeitura(tipo, "prInteger");
}

bool TExpression::AsBoolean() const
{
    falhaLeitura(ExprType(), "boolean");
}

bool TExpression::CanReadAs(TExprType aExprType) const
{
    return ExprType() >= aExprType;
}

// ---- TParameterList

void TParameterList::Add(std::unique_ptr<TExpression> aExpression)
{
    m_itens.push_back(std::move(aExpression));
}

const TExpression &TParameterList::GetParam(int aIndex) const
{
    Q_ASSERT_X(aIndex >= 0 && aIndex < Count(), "TParameterList::GetParam", "index out of range");
    return *m_itens.at(static_cast<size_t>(aIndex));
}

TExprType TParameterList::GetExprType(int aIndex) const
{
    return GetParam(aIndex).ExprType();
}

QString TParameterList::GetAsString(int aIndex) const
{
    return GetParam(aIndex).AsString();
}

double TParameterList::GetAsFloat(int aIndex) const
{
    return GetParam(aIndex).AsFloat();
}

int32_t TParameterList::GetAsInteger(int aIndex) const
{
    return GetParam(aIndex).AsInteger();
}

bool TParameterList::GetAsBoolean(int aIndex) const
{
    return GetParam(aIndex).AsBoolean();
}

// ---- Literals

TStringLiteral::TStringLiteral(const QString &aAsString)
    : FAsString(aAsString)
{}

QString TStringLiteral::AsString() const
{
    return FAsString;
}

TExprType TStringLiteral::ExprType() const
{
    return TExprType::ttString;
}

TFloatLiteral::TFloatLiteral(double aAsFloat)
    : FAsFloat(aAsFloat)
{}

QString TFloatLiteral::AsString() const
{
    return TFormatoNumero::FloatToStr(FAsFloat);
}

double TFloatLiteral::AsFloat() const
{
    return FAsFloat;
}

TExprType TFloatLiteral::ExprType() const
{
    return TExprType::ttFloat;
}

TIntegerLiteral::TIntegerLiteral(int32_t aAsInteger)
    : FAsInteger(aAsInteger)
{}

QString TIntegerLiteral::AsString() const
{
    return QString::number(FAsInteger);
}

double TIntegerLiteral::AsFloat() const
{
    return FAsInteger;
}

int32_t TIntegerLiteral::AsInteger() const
{
    return FAsInteger;
}

TExprType TIntegerLiteral::ExprType() const
{
    return TExprType::ttInteger;
}

TBooleanLiteral::TBooleanLiteral(bool aAsBoolean)
    : FAsBoolean(aAsBoolean)
{}

QString TBooleanLiteral::AsString() const
{
    return textoLogico(FAsBoolean);
}

double TBooleanLiteral::AsFloat() const
{
    return FAsBoolean ? 1 : 0;
}

int32_t TBooleanLiteral::AsInteger() const
{
    return FAsBoolean ? 1 : 0;
}

bool TBooleanLiteral::AsBoolean() const
{
    return FAsBoolean;
}

TExprType TBooleanLiteral::ExprType() const
{
    return TExprType::ttBoolean;
}

// ---- TUnaryOp

TUnaryOp::TUnaryOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand)
    : Operand(std::move(aOperand))
    , Operator(aOperator)
{
    if (aOperator != TOperator::opNot && aOperator != TOperator::opPlus
        && aOperator != TOperator::opMinus)
        falhaPrExpr(u"%1 is not simple unary operator"_s.arg(prExpr::NomeOperador(aOperator)));
    OperandType = Operand->ExprType();
    m_tipo = tipoResultado(Operator, OperandType);
}

TExprType TUnaryOp::ExprType() const
{
    return confereTipo(m_tipo, Operator, OperandType);
}

double TUnaryOp::AsFloat() const
{
    ExprType();
    switch (Operator) {
    case TOperator::opPlus:
        return Operand->AsFloat();
    case TOperator::opMinus:
        return -Operand->AsFloat();
    default:
        return AsInteger();
    }
}

int32_t TUnaryOp::AsInteger() const
{
    ExprType();
    switch (Operator) {
    case TOperator::opPlus:
        return Operand->AsInteger();
    case TOperator::opMinus:
        return subtrai(0, Operand->AsInteger());
    default:
        if (OperandType == TExprType::ttInteger)
            return ~Operand->AsInteger();
        if (OperandType == TExprType::ttBoolean)
            return Operand->AsBoolean() ? 0 : 1;
        falhaInterna(6);
    }
}

bool TUnaryOp::AsBoolean() const
{
    const TExprType tipo = ExprType();
    if (Operator == TOperator::opNot && OperandType == TExprType::ttBoolean)
        return !Operand->AsBoolean();
    falhaLeitura(tipo, "boolean");
}

// ---- TBinaryOp

TBinaryOp::TBinaryOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand1,
                     std::unique_ptr<TExpression> aOperand2)
    : Operand1(std::move(aOperand1))
    , Operand2(std::move(aOperand2))
    , Operator(aOperator)
{
    if (aOperator < TOperator::opExp || aOperator > TOperator::opXor)
        falhaPrExpr(u"%1 is not a simple binary operator"_s.arg(prExpr::NomeOperador(aOperator)));
    OperandType = std::min(Operand1->ExprType(), Operand2->ExprType());
    m_tipo = tipoResultado(Operator, OperandType);
    const auto literal = [](const TExpression &pNo) {
        return dynamic_cast<const TFloatLiteral *>(&pNo)
               || dynamic_cast<const TIntegerLiteral *>(&pNo);
    };
    if ((m_literal1 = literal(*Operand1)))
        m_valor1 = Operand1->AsFloat();
    if ((m_literal2 = literal(*Operand2)))
        m_valor2 = Operand2->AsFloat();
}

TExprType TBinaryOp::tipo() const
{
    return confereTipo(m_tipo, Operator, OperandType);
}

TExprType TBinaryOp::ExprType() const
{
    return tipo();
}

QString TBinaryOp::AsString() const
{
    if (tipo() != TExprType::ttString)
        return TExpression::AsString();
    if (Operator != TOperator::opPlus)
        falhaInterna(10);
    return Operand1->AsString() + Operand2->AsString();
}

double TBinaryOp::AsFloat() const
{
    if (m_tipo != static_cast<int>(TExprType::ttFloat)) [[unlikely]] {
        const TExprType t = tipo();
        if (t == TExprType::ttInteger || t == TExprType::ttBoolean)
            return AsInteger();
        falhaLeitura(t, "Float"); // a concatenation has no number to give
    }
    // The usual operators first, tested in turn: cheaper than a jump table on the hot path.
    const double a = le1();
    const double b = le2();
    if (Operator == TOperator::opPlus)
        return a + b;
    if (Operator == TOperator::opMinus)
        return a - b;
    if (Operator == TOperator::opMult)
        return a * b;
    if (Operator == TOperator::opDivide)
        return a / b;
    if (Operator == TOperator::opExp)
        return std::pow(a, b); // not exp(ln(a) * b): 0 ^ 2 is 0 and -2 ^ 2 is 4, not NAN
    falhaInterna(11);
}

int32_t TBinaryOp::AsInteger() const
{
    const TExprType t = tipo();
    if (t == TExprType::ttBoolean)
        return AsBoolean() ? 1 : 0;
    if (t != TExprType::ttInteger)
        falhaLeitura(t, "prInteger"); // a float result is not silently 0
    const int32_t a = Operand1->AsInteger();
    const int32_t b = Operand2->AsInteger();
    switch (Operator) {
    case TOperator::opMult:
        return multiplica(a, b);
    case TOperator::opPlus:
        return somaPrExpr(a, b);
    case TOperator::opMinus:
        return subtrai(a, b);
    case TOperator::opDiv:
        if (b == 0)
            throw prExpr::EDivByZero();
        if (b == -1)
            return subtrai(0, a);
        return a / b;
    case TOperator::opMod:
        if (b == 0)
            throw prExpr::EDivByZero();
        return b == -1 ? 0 : a % b;
    case TOperator::opAnd:
        return a & b;
    case TOperator::opOr:
        return a | b;
    case TOperator::opXor:
        return a ^ b;
    case TOperator::opShl:
        return static_cast<int32_t>(static_cast<uint32_t>(a) << (b & 31));
    case TOperator::opShr:
        return static_cast<int32_t>(static_cast<uint32_t>(a) >> (b & 31));
    default:
        falhaInterna(12);
    }
}

bool TBinaryOp::AsBoolean() const
{
    tipo();
    switch (Operator) {
    case TOperator::opAnd:
        return Operand1->AsBoolean() && Operand2->AsBoolean();
    case TOperator::opOr:
        return Operand1->AsBoolean() || Operand2->AsBoolean();
    case TOperator::opXor:
        return Operand1->AsBoolean() != Operand2->AsBoolean();
    default:
        falhaInterna(13);
    }
}

// ---- TRelationalOp

TRelationalOp::TRelationalOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand1,
                             std::unique_ptr<TExpression> aOperand2)
    : Operand1(std::move(aOperand1))
    , Operand2(std::move(aOperand2))
    , Operator(aOperator)
{
    if (!relacional(aOperator))
        falhaPrExpr(u"%1 is not relational operator"_s.arg(prExpr::NomeOperador(aOperator)));
    Operand1->ExprType();
    Operand2->ExprType();
}

TExprType TRelationalOp::ExprType() const
{
    return TExprType::ttBoolean;
}

namespace {

template <typename T> bool compara(TOperator pOperador, const T &pA, const T &pB)
{
    switch (pOperador) {
    case TOperator::opEq:
        return pA == pB;
    case TOperator::opNEQ:
        return pA != pB;
    case TOperator::opLT:
        return pA < pB;
    case TOperator::opGT:
        return pA > pB;
    case TOperator::opLTE:
        return pA <= pB;
    default:
        return pA >= pB;
    }
}

} // namespace

bool TRelationalOp::AsBoolean() const
{
    const TExpression &a = TConditional::Lido(*Operand1);
    const TExpression &b = TConditional::Lido(*Operand2);
    switch (std::min(a.ExprType(), b.ExprType())) {
    case TExprType::ttString:
        return compara(Operator, a.AsString(), b.AsString());
    case TExprType::ttFloat:
        // IEEE order: with a NAN on either side only <> holds.
        return compara(Operator, a.AsFloat(), b.AsFloat());
    case TExprType::ttInteger:
        return compara(Operator, a.AsInteger(), b.AsInteger());
    case TExprType::ttBoolean:
        if (Operator != TOperator::opEq && Operator != TOperator::opNEQ)
            falhaPrExpr(
                u"cannot apply %1 to boolean operands"_s.arg(prExpr::NomeOperador(Operator)));
        return compara(Operator, a.AsBoolean(), b.AsBoolean());
    }
    return false;
}

QString TRelationalOp::AsString() const
{
    return textoLogico(AsBoolean());
}

double TRelationalOp::AsFloat() const
{
    return AsBoolean() ? 1 : 0;
}

int32_t TRelationalOp::AsInteger() const
{
    return AsBoolean() ? 1 : 0;
}

// ---- TFunction and its kinds

TFunction::TFunction(std::unique_ptr<TParameterList> aParameterList)
    : FParameterList(std::move(aParameterList))
{}

TTypeCast::TTypeCast(std::unique_ptr<TParameterList> aParameterList, TExprType aOperator)
    : TFunction(std::move(aParameterList))
    , Operator(aOperator)
{}

const TExpression &TTypeCast::parametro() const
{
    if (ParameterCount() < 1)
        falhaPrExpr(u"Invalid parameter to %1"_s.arg(prExpr::NomeConversao(Operator)));
    return GetParam(0);
}

TExprType TTypeCast::ExprType() const
{
    parametro();
    return Operator;
}

QString TTypeCast::AsString() const
{
    return parametro().AsString();
}

double TTypeCast::AsFloat() const
{
    return parametro().AsFloat();
}

int32_t TTypeCast::AsInteger() const
{
    return parametro().AsInteger();
}

bool TTypeCast::AsBoolean() const
{
    return parametro().AsBoolean();
}

TMathExpression::TMathExpression(std::unique_ptr<TParameterList> aParameterList, TMF aOperator)
    : TFunction(std::move(aParameterList))
    , Operator(aOperator)
{}

// The parameters as read, checked: as many as the function takes, none of them text.
std::array<const TExpression *, 2> TMathExpression::parametros() const
{
    std::array<const TExpression *, 2> lidos{};
    if (Operator == TMF::mfPi)
        return lidos;
    const int esperados = Operator == TMF::mfPower ? 2 : 1;
    bool valido = ParameterCount() == esperados;
    for (int i = 0; valido && i < esperados; ++i) {
        lidos[i] = &TConditional::Lido(GetParam(i));
        valido = lidos[i]->ExprType() != TExprType::ttString;
    }
    if (!valido)
        falhaPrExpr(u"Invalid parameter to %1"_s.arg(prExpr::NomeFuncao(Operator)));
    return lidos;
}

TExprType TMathExpression::ExprType() const
{
    if (Operator == TMF::mfTrunc || Operator == TMF::mfRound)
        return TExprType::ttInteger;
    return TExprType::ttFloat;
}

// An infinity, a NAN or a value beyond 32 bits has no integer: refused, never read as 0.
double TMathExpression::inteiroDe(double aValor) const
{
    if (!(aValor > -2147483649.0 && aValor < 2147483648.0))
        falhaPrExpr(u"Invalid parameter to %1"_s.arg(prExpr::NomeFuncao(Operator)));
    return aValor;
}

double TMathExpression::AsFloat() const
{
    if (Operator == TMF::mfTrunc || Operator == TMF::mfRound)
        return AsInteger();
    const auto lidos = parametros();
    if (Operator == TMF::mfPi)
        return std::numbers::pi; // parameters given to PI are ignored
    const double x = lidos[0]->AsFloat();
    switch (Operator) {
    case TMF::mfAbs:
        return std::fabs(x);
    case TMF::mfArcTan:
        return std::atan(x);
    case TMF::mfCos:
        return std::cos(x);
    case TMF::mfExp:
        return std::exp(x);
    case TMF::mfFrac:
        return x - std::trunc(x);
    case TMF::mfInt:
        return std::trunc(x);
    case TMF::mfLn:
        return std::log(x);
    case TMF::mfSin:
        return std::sin(x);
    case TMF::mfSqr:
        return x * x;
    case TMF::mfSqrt:
        return std::sqrt(x);
    case TMF::mfPower:
        return std::pow(x, lidos[1]->AsFloat()); // as ^
    default:
        break;
    }
    return std::numbers::pi;
}

int32_t TMathExpression::AsInteger() const
{
    switch (Operator) {
    case TMF::mfTrunc:
        return static_cast<int32_t>(inteiroDe(std::trunc(parametros()[0]->AsFloat())));
    case TMF::mfRound:
        // The default rounding mode takes halves to the even neighbour: 2.5 gives 2.
        return static_cast<int32_t>(inteiroDe(std::nearbyint(parametros()[0]->AsFloat())));
    case TMF::mfAbs: {
        const int32_t valor = parametros()[0]->AsInteger();
        return valor < 0 ? subtrai(0, valor) : valor;
    }
    default:
        parametros();
        return TExpression::AsInteger();
    }
}

TStringExpression::TStringExpression(std::unique_ptr<TParameterList> aParameterList, TSF aOperator)
    : TFunction(std::move(aParameterList))
    , Operator(aOperator)
{}

// The parameters as read, checked: as many as the function takes, COPY's position and length
// readable as integers.
std::array<const TExpression *, 3> TStringExpression::parametros() const
{
    int esperados = 1;
    if (Operator == TSF::sfCopy)
        esperados = 3;
    else if (Operator == TSF::sfPos)
        esperados = 2;
    bool valido = ParameterCount() == esperados;
    std::array<const TExpression *, 3> lidos{};
    for (int i = 0; valido && i < esperados; ++i) {
        // Only COPY's position and length are checked before they are read.
        const bool conferido = Operator == TSF::sfCopy && i > 0;
        lidos[i] = conferido ? &TConditional::Lido(GetParam(i)) : &GetParam(i);
        valido = !conferido || lidos[i]->CanReadAs(TExprType::ttInteger);
    }
    if (!valido)
        falhaPrExpr(u"Invalid parameter to %1"_s.arg(prExpr::NomeFuncao(Operator)));
    return lidos;
}

TExprType TStringExpression::ExprType() const
{
    if (Operator == TSF::sfPos || Operator == TSF::sfLength)
        return TExprType::ttInteger;
    return TExprType::ttString;
}

QString TStringExpression::AsString() const
{
    const auto lidos = parametros();
    switch (Operator) {
    case TSF::sfUpper:
        return maiusculasAsciiPrExpr(lidos[0]->AsString());
    case TSF::sfLower:
        return minusculasAscii(lidos[0]->AsString());
    case TSF::sfCopy: {
        const QString texto = lidos[0]->AsString();
        const qsizetype inicio = std::max<int32_t>(lidos[1]->AsInteger(), 1) - 1;
        const int32_t tamanho = lidos[2]->AsInteger();
        if (inicio >= texto.size() || tamanho <= 0)
            return QString();
        return texto.mid(inicio, tamanho);
    }
    default:
        return TExpression::AsString();
    }
}

int32_t TStringExpression::AsInteger() const
{
    const auto lidos = parametros();
    switch (Operator) {
    case TSF::sfPos: {
        const QString procurado = lidos[0]->AsString();
        if (procurado.isEmpty())
            return 0;
        return static_cast<int32_t>(lidos[1]->AsString().indexOf(procurado) + 1);
    }
    case TSF::sfLength:
        return static_cast<int32_t>(lidos[0]->AsString().size());
    default:
        return TExpression::AsInteger();
    }
}

// ---- TConditional

const TExpression &TConditional::Lido(const TExpression &pNo)
{
    const TExpression *no = &pNo;
    while (const auto *se = dynamic_cast<const TConditional *>(no))
        no = &se->ramo();
    return *no;
}

const TExpression &TConditional::ramo() const
{
    if (ParameterCount() != 3)
        falhaPrExpr(u"Invalid parameters to If"_s);
    const TExpression &condicao = Lido(GetParam(0));
    if (condicao.ExprType() != TExprType::ttBoolean)
        falhaPrExpr(u"Invalid parameters to If"_s);
    return condicao.AsBoolean() ? GetParam(1) : GetParam(2);
}

QString TConditional::AsString() const
{
    return Lido(*this).AsString();
}

double TConditional::AsFloat() const
{
    return Lido(*this).AsFloat();
}

int32_t TConditional::AsInteger() const
{
    return Lido(*this).AsInteger();
}

bool TConditional::AsBoolean() const
{
    return Lido(*this).AsBoolean();
}

TExprType TConditional::ExprType() const
{
    return Lido(*this).ExprType();
}

// ---- TFormulaCompilada

TFormulaCompilada::TFormulaCompilada(std::unique_ptr<TExpression> pRaiz)
    : m_raiz(std::move(pRaiz))
{
    emite(*m_raiz, 1);
}

std::unique_ptr<TExpression> TFormulaCompilada::Compila(std::unique_ptr<TExpression> pRaiz)
{
    const auto *binario = dynamic_cast<const TBinaryOp *>(pRaiz.get());
    const auto *unario = dynamic_cast<const TUnaryOp *>(pRaiz.get());
    const int flutuante = static_cast<int>(TExprType::ttFloat);
    if (!(binario && binario->m_tipo == flutuante) && !(unario && unario->m_tipo == flutuante))
        return pRaiz;
    std::unique_ptr<TFormulaCompilada> compilada(new TFormulaCompilada(std::move(pRaiz)));
    if (compilada->m_profundidade > profundidadeMaxima)
        return std::move(compilada->m_raiz);
    compilada->funde();
    compilada->m_passos.push_back({TCodigo::Fim, 0, nullptr});
    return compilada;
}

void TFormulaCompilada::funde()
{
    const auto codigo = [this](size_t pIndice) {
        return pIndice < m_passos.size() ? m_passos[pIndice].Codigo : TCodigo::Fim;
    };
    const auto deslocado = [](TCodigo pBase, int pDistancia) {
        return static_cast<TCodigo>(static_cast<int>(pBase) + pDistancia);
    };
    std::vector<TPasso> fundidos;
    fundidos.reserve(m_passos.size());
    for (size_t i = 0; i < m_passos.size(); ++i) {
        TPasso passo = m_passos[i];
        const TCodigo seguinte = codigo(i + 1);
        if (passo.Codigo == TCodigo::Constante && seguinte >= TCodigo::SomaK
            && seguinte <= TCodigo::DivideK) {
            // The constant and the operation with the literal after it, in the same order.
            passo.Codigo = deslocado(TCodigo::ConstanteSomaK,
                                     static_cast<int>(seguinte) - static_cast<int>(TCodigo::SomaK));
            passo.Valor2 = m_passos[++i].Valor;
            if (passo.Codigo == TCodigo::ConstanteMultiplicaK
                && codigo(i + 1) == TCodigo::DivideK) {
                passo.Codigo = TCodigo::ConstanteMultiplicaDivideK;
                passo.Valor3 = m_passos[++i].Valor;
                if (codigo(i + 1) == TCodigo::Soma || codigo(i + 1) == TCodigo::Subtrai)
                    passo.Codigo = m_passos[++i].Codigo == TCodigo::Soma
                                       ? TCodigo::SomaConstanteMultiplicaDivideK
                                       : TCodigo::SubtraiConstanteMultiplicaDivideK;
            }
        } else if (passo.Codigo == TCodigo::MultiplicaK && seguinte == TCodigo::DivideK) {
            passo.Codigo = TCodigo::MultiplicaDivideK;
            passo.Valor2 = m_passos[++i].Valor;
        }
        fundidos.push_back(passo);
    }
    m_passos = std::move(fundidos);
}

// Steps that leave pNo.AsFloat() on top of the stack, pProfundidade deep.
void TFormulaCompilada::emite(const TExpression &pNo, int pProfundidade)
{
    m_profundidade = std::max(m_profundidade, pProfundidade);
    if (dynamic_cast<const TFloatLiteral *>(&pNo) || dynamic_cast<const TIntegerLiteral *>(&pNo)) {
        m_passos.push_back({TCodigo::Constante, pNo.AsFloat(), nullptr});
        return;
    }
    if (const auto *op = dynamic_cast<const TBinaryOp *>(&pNo);
        op && op->m_tipo == static_cast<int>(TExprType::ttFloat)) {
        TCodigo codigo;
        switch (op->Operator) {
        case TOperator::opPlus:
            codigo = TCodigo::Soma;
            break;
        case TOperator::opMinus:
            codigo = TCodigo::Subtrai;
            break;
        case TOperator::opMult:
            codigo = TCodigo::Multiplica;
            break;
        case TOperator::opDivide:
            codigo = TCodigo::Divide;
            break;
        case TOperator::opExp:
            codigo = TCodigo::Potencia;
            break;
        default:
            m_passos.push_back({TCodigo::No, 0, &pNo});
            return;
        }
        emite(*op->Operand1, pProfundidade);
        if (op->m_literal2) {
            // Each operator's form with the literal is five codes further on.
            m_passos.push_back(
                {static_cast<TCodigo>(static_cast<int>(codigo) + 5), op->m_valor2, nullptr});
            return;
        }
        emite(*op->Operand2, pProfundidade + 1);
        m_passos.push_back({codigo, 0, nullptr});
        return;
    }
    if (const auto *op = dynamic_cast<const TUnaryOp *>(&pNo);
        op && op->m_tipo != semTipo
        && (op->Operator == TOperator::opPlus || op->Operator == TOperator::opMinus)) {
        emite(*op->Operand, pProfundidade);
        if (op->Operator == TOperator::opMinus)
            m_passos.push_back({TCodigo::Negativo, 0, nullptr});
        return;
    }
    m_passos.push_back({TCodigo::No, 0, &pNo});
}

double TFormulaCompilada::AsFloat() const
{
    // Each step jumps straight to the next one's code (GCC's labels as values): one indirect
    // jump per step, and the top of the stack stays in a register; only the values under it go
    // to memory. The list ends in a Fim step.
    static constexpr void *rotulos[] = {&&constante,
                                        &&no,
                                        &&somaPrExpr,
                                        &&subtrai,
                                        &&multiplica,
                                        &&divide,
                                        &&potencia,
                                        &&somaK,
                                        &&subK,
                                        &&multK,
                                        &&divideK,
                                        &&potenciaK,
                                        &&negativo,
                                        &&constanteSomaK,
                                        &&constanteSubK,
                                        &&constanteMultK,
                                        &&constanteDivideK,
                                        &&multDivideK,
                                        &&constanteMultDivideK,
                                        &&somaConstanteMultDivideK,
                                        &&subConstanteMultDivideK,
                                        &&fim};
    static_assert(std::size(rotulos) == static_cast<size_t>(TCodigo::Fim) + 1);
    std::array<double, profundidadeMaxima + 1> pilha;
    double *abaixo = pilha.data(); // the value under the top; pilha[0] takes the first spill
    double topo = 0;
    const TPasso *passo = m_passos.data();
#define TK_PROXIMO goto *rotulos[static_cast<size_t>((++passo)->Codigo)]
    goto *rotulos[static_cast<size_t>(passo->Codigo)];
constante:
    *++abaixo = topo;
    topo = passo->Valor;
    TK_PROXIMO;
no : {
    const double valor = passo->No->AsFloat();
    *++abaixo = topo;
    topo = valor;
    TK_PROXIMO;
}
somaPrExpr:
    topo = *abaixo-- + topo;
    TK_PROXIMO;
subtrai:
    topo = *abaixo-- - topo;
    TK_PROXIMO;
multiplica:
    topo = *abaixo-- * topo;
    TK_PROXIMO;
divide:
    topo = *abaixo-- / topo;
    TK_PROXIMO;
potencia:
    topo = std::pow(*abaixo--, topo); // as TBinaryOp: 0 ^ 2 is 0, -2 ^ 2 is 4
    TK_PROXIMO;
somaK:
    topo += passo->Valor;
    TK_PROXIMO;
subK:
    topo -= passo->Valor;
    TK_PROXIMO;
multK:
    topo *= passo->Valor;
    TK_PROXIMO;
divideK:
    topo /= passo->Valor;
    TK_PROXIMO;
potenciaK:
    topo = std::pow(topo, passo->Valor);
    TK_PROXIMO;
negativo:
    topo = -topo;
    TK_PROXIMO;
constanteSomaK:
    *++abaixo = topo;
    topo = passo->Valor + passo->Valor2;
    TK_PROXIMO;
constanteSubK:
    *++abaixo = topo;
    topo = passo->Valor - passo->Valor2;
    TK_PROXIMO;
constanteMultK:
    *++abaixo = topo;
    topo = passo->Valor * passo->Valor2;
    TK_PROXIMO;
constanteDivideK:
    *++abaixo = topo;
    topo = passo->Valor / passo->Valor2;
    TK_PROXIMO;
multDivideK:
    topo = topo * passo->Valor / passo->Valor2;
    TK_PROXIMO;
constanteMultDivideK:
    *++abaixo = topo;
    topo = passo->Valor * passo->Valor2 / passo->Valor3;
    TK_PROXIMO;
somaConstanteMultDivideK:
    topo = topo + passo->Valor * passo->Valor2 / passo->Valor3;
    TK_PROXIMO;
subConstanteMultDivideK:
    topo = topo - passo->Valor * passo->Valor2 / passo->Valor3;
    TK_PROXIMO;
#undef TK_PROXIMO
fim:
    return topo;
}

QString TFormulaCompilada::AsString() const
{
    return TFormatoNumero::FloatToStr(AsFloat());
}

int32_t TFormulaCompilada::AsInteger() const
{
    return m_raiz->AsInteger();
}

bool TFormulaCompilada::AsBoolean() const
{
    return m_raiz->AsBoolean();
}

TExprType TFormulaCompilada::ExprType() const
{
    return TExprType::ttFloat;
}
