#pragma once
// The formula language of the users' cost, sale-price, DIFAL and accounting formulas: the
// expression nodes, their type rules and readers, and the compiler that builds a tree from text.
#include "platform/EBase.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// Every error of the formula language.
class EExpression : public EBase
{
public:
    using EBase::EBase;
};

// The order matters: CanReadAs and the common type of two operands follow it.
enum class TExprType { ttString, ttFloat, ttInteger, ttBoolean };

enum class TOperator {
    opNot,
    opExp,
    opMult,
    opDivide,
    opDiv,
    opMod,
    opAnd,
    opShl,
    opShr,
    opPlus,
    opMinus,
    opOr,
    opXor,
    opEq,
    opNEQ,
    opLT,
    opGT,
    opLTE,
    opGTE
};

enum class TMF {
    mfTrunc,
    mfRound,
    mfAbs,
    mfArcTan,
    mfCos,
    mfExp,
    mfFrac,
    mfInt,
    mfLn,
    mfPi,
    mfSin,
    mfSqr,
    mfSqrt,
    mfPower
};

enum class TSF { sfUpper, sfLower, sfCopy, sfPos, sfLength };

class TExpression
{
public:
    virtual ~TExpression() = default;
    TExpression(const TExpression &) = delete;
    TExpression &operator=(const TExpression &) = delete;

    virtual QString AsString() const;
    virtual double AsFloat() const;
    virtual int32_t AsInteger() const;
    virtual bool AsBoolean() const;
    virtual TExprType ExprType() const = 0;
    bool CanReadAs(TExprType aExprType) const;

protected:
    TExpression() = default;
};

/// Owns its nodes; positions count from 0.
class TParameterList
{
public:
    void Add(std::unique_ptr<TExpression> aExpression);
    int Count() const { return static_cast<int>(m_itens.size()); }
    const TExpression &GetParam(int aIndex) const;
    TExprType GetExprType(int aIndex) const;
    QString GetAsString(int aIndex) const;
    double GetAsFloat(int aIndex) const;
    int32_t GetAsInteger(int aIndex) const;
    bool GetAsBoolean(int aIndex) const;

private:
    std::vector<std::unique_ptr<TExpression>> m_itens;
};

class TStringLiteral final : public TExpression
{
public:
    explicit TStringLiteral(const QString &aAsString);
    QString AsString() const override;
    TExprType ExprType() const override;

private:
    QString FAsString;
};

class TFloatLiteral final : public TExpression
{
public:
    explicit TFloatLiteral(double aAsFloat);
    QString AsString() const override;
    double AsFloat() const override;
    TExprType ExprType() const override;

private:
    double FAsFloat;
};

class TIntegerLiteral final : public TExpression
{
public:
    explicit TIntegerLiteral(int32_t aAsInteger);
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    TExprType ExprType() const override;

private:
    int32_t FAsInteger;
};

class TBooleanLiteral final : public TExpression
{
public:
    explicit TBooleanLiteral(bool aAsBoolean);
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    bool FAsBoolean;
};

/// NOT, unary + and unary -; any other operator raises.
class TUnaryOp final : public TExpression
{
    friend class TFormulaCompilada;

public:
    TUnaryOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand);
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    std::unique_ptr<TExpression> Operand;
    TOperator Operator;
    TExprType OperandType;
    int m_tipo; // result type of Operator on OperandType, -1 when they do not go together
};

/// ^ to XOR; NOT and the relational operators raise.
class TBinaryOp final : public TExpression
{
    friend class TFormulaCompilada;

public:
    TBinaryOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand1,
              std::unique_ptr<TExpression> aOperand2);
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    TExprType tipo() const;
    double le1() const { return m_literal1 ? m_valor1 : Operand1->AsFloat(); }
    double le2() const { return m_literal2 ? m_valor2 : Operand2->AsFloat(); }

    std::unique_ptr<TExpression> Operand1;
    std::unique_ptr<TExpression> Operand2;
    TOperator Operator;
    TExprType OperandType;
    int m_tipo; // as in TUnaryOp
    // A numeric literal operand never changes: its value is kept here, which spares a call per
    // leaf when the tree is read again and again.
    bool m_literal1 = false;
    bool m_literal2 = false;
    double m_valor1 = 0;
    double m_valor2 = 0;
};

/// = <> < > <= >=; any other operator raises.
class TRelationalOp final : public TExpression
{
public:
    TRelationalOp(TOperator aOperator, std::unique_ptr<TExpression> aOperand1,
                  std::unique_ptr<TExpression> aOperand2);
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    std::unique_ptr<TExpression> Operand1;
    std::unique_ptr<TExpression> Operand2;
    TOperator Operator;
};

class TFunction : public TExpression
{
public:
    explicit TFunction(std::unique_ptr<TParameterList> aParameterList);
    int ParameterCount() const { return FParameterList ? FParameterList->Count() : 0; }
    const TExpression &GetParam(int aIndex) const { return FParameterList->GetParam(aIndex); }

protected:
    std::unique_ptr<TParameterList> FParameterList; // absent when the name had no "("
};

/// STRING, FLOAT, INTEGER, BOOLEAN: the first parameter read unchanged under another type.
class TTypeCast final : public TFunction
{
public:
    TTypeCast(std::unique_ptr<TParameterList> aParameterList, TExprType aOperator);
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    const TExpression &parametro() const;

    TExprType Operator;
};

class TMathExpression final : public TFunction
{
public:
    TMathExpression(std::unique_ptr<TParameterList> aParameterList, TMF aOperator);
    double AsFloat() const override;
    int32_t AsInteger() const override;
    TExprType ExprType() const override;

private:
    std::array<const TExpression *, 2> parametros() const;
    double inteiroDe(double aValor) const;

    TMF Operator;
};

class TStringExpression final : public TFunction
{
public:
    TStringExpression(std::unique_ptr<TParameterList> aParameterList, TSF aOperator);
    QString AsString() const override;
    int32_t AsInteger() const override;
    TExprType ExprType() const override;

private:
    std::array<const TExpression *, 3> parametros() const;

    TSF Operator;
};

/// IF(condition, then, else): every reader, the type included, follows the branch taken.
class TConditional final : public TFunction
{
public:
    using TFunction::TFunction;
    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

    /// The node a read of pNo reaches: pNo itself or, for an IF, its branch taken, followed
    /// through nested IFs. A reader that asks a parameter's type and then its value resolves it
    /// once with this, so IFs nested in IFs cost work in proportion to the formula, not doubled
    /// per level.
    static const TExpression &Lido(const TExpression &pNo);

private:
    const TExpression &ramo() const;
};

/// A numeric formula with its arithmetic laid out as a list of steps run in one loop over a small
/// stack: the operator and operand types were fixed when it was compiled, so a read costs no
/// virtual call per node nor any type check. Nodes the steps do not cover (functions, IF,
/// integer arithmetic, which checks overflow) are read as they are, as one step each. Every
/// reader answers as the tree does.
class TFormulaCompilada final : public TExpression
{
public:
    /// The tree wrapped when it is a float formula with operators to lay out; otherwise the tree
    /// as it came.
    static std::unique_ptr<TExpression> Compila(std::unique_ptr<TExpression> pRaiz);

    QString AsString() const override;
    double AsFloat() const override;
    int32_t AsInteger() const override;
    bool AsBoolean() const override;
    TExprType ExprType() const override;

private:
    enum class TCodigo : uint8_t {
        Constante, // pushes Valor
        No,        // pushes No->AsFloat()
        Soma,
        Subtrai,
        Multiplica,
        Divide,
        Potencia, // the two on top
        SomaK,
        SubtraiK,
        MultiplicaK,
        DivideK,
        PotenciaK, // the top and Valor
        Negativo,
        // Runs of steps that come together in the usual formulas, each run as one step: every
        // operation still runs at each read, in the same order, with one dispatch.
        ConstanteSomaK, // pushes Valor + Valor2
        ConstanteSubtraiK,
        ConstanteMultiplicaK,
        ConstanteDivideK,
        MultiplicaDivideK,          // the top times Valor, divided by Valor2
        ConstanteMultiplicaDivideK, // pushes Valor * Valor2 / Valor3 (a share of a percentage)
        SomaConstanteMultiplicaDivideK, // adds it to the top
        SubtraiConstanteMultiplicaDivideK,
        Fim
    };
    struct TPasso
    {
        TCodigo Codigo;
        double Valor = 0;
        const TExpression *No = nullptr;
        double Valor2 = 0;
        double Valor3 = 0;
    };
    static constexpr int profundidadeMaxima = 64;

    explicit TFormulaCompilada(std::unique_ptr<TExpression> pRaiz);
    void emite(const TExpression &pNo, int pProfundidade);
    void funde();

    std::unique_ptr<TExpression> m_raiz;
    std::vector<TPasso> m_passos;
    int m_profundidade = 0; // deepest stack the steps reach
};

namespace prExpr {

// The runtime errors the language lets through unchanged.
class EDivByZero : public EBase
{
public:
    EDivByZero();
};

class EIntOverflow : public EBase
{
public:
    EIntOverflow();
};

class EConvertError : public EBase
{
public:
    using EBase::EBase;
};

// Read-only name tables, shared by the nodes' messages and the compiler.
QString NomeTipo(TExprType aTipo);         // "String", "Float", ...
QString NomeOperador(TOperator aOperador); // "opMinus", ...
QString NomeFuncao(TMF aFuncao);           // "TRUNC", ...
QString NomeFuncao(TSF aFuncao);           // "UPPER", ...
QString NomeConversao(TExprType aTipo);    // "STRING", "FLOAT", ...

/// Answers a name the language does not know: the upper-cased identifier and its parameters
/// (none when the name had no "("); a node, or nothing when the name is unknown. The list is
/// the callback's in either case.
using TFuncaoIdentificador = std::function<std::unique_ptr<TExpression>(
    const QString &pIdentificador, std::unique_ptr<TParameterList> pParametros)>;

/// Compiles a whole formula; raises EExpression (or the conversion error of an integer literal
/// beyond 32 bits) and leaves nothing allocated on failure. The callback may be empty.
std::unique_ptr<TExpression> CompilaExpressao(const QString &pFormula,
                                              const TFuncaoIdentificador &pIdentificadores = {});

} // namespace prExpr
