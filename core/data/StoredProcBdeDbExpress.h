#pragma once
// The thin stored-procedure wrapper: the procedure's parameters come from the database's
// catalogue, inputs are set and outputs read by name.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

class TFbConexao;

/// One parameter of a procedure call: set before ExecProc (inputs), read after it (outputs).
class TParametroProcedimento
{
public:
    QString Nome;
    bool Saida = false;
    QVariant Value;

    void AsString(const QString &pValor) { Value = pValor; }
    void AsInteger(int pValor) { Value = pValor; }
    void AsFloat(double pValor) { Value = pValor; }
    void AsDate(const QDate &pValor) { Value = pValor; }
    void AsDateTime(const QDateTime &pValor) { Value = pValor; }
    void Clear() { Value = QVariant(); }
    QString AsString() const { return Value.toString(); }
    int AsInteger() const { return Value.toInt(); }
    double AsFloat() const { return Value.toDouble(); }
    QDateTime AsDateTime() const { return Value.toDateTime(); }
    bool IsNull() const { return Value.isNull(); }
};

class TStoredProcBdeDbExpress
{
public:
    /// Raises "Objeto de conexão inválido" for a null connection. Not owned.
    explicit TStoredProcBdeDbExpress(TFbConexao *Conexao);
    explicit TStoredProcBdeDbExpress(TFbConexao &Conexao)
        : TStoredProcBdeDbExpress(&Conexao)
    {}

    const QString &StoredProcName() const { return FStoredProcName; }
    TFbConexao &Conexao() const { return *FConexao; }
    /// Only stores the name; parameters are read from the catalogue when first needed.
    void StoredProcName(const QString &pNome);

    /// Raises a Portuguese error when the procedure has no such parameter (or does not exist).
    TParametroProcedimento &ParamByName(const QString &Value);
    /// Runs the procedure with the inputs set; its outputs are then read through ParamByName.
    void ExecProc();

private:
    void carregaParametros();

    TFbConexao *FConexao;
    QString FStoredProcName;
    std::vector<TParametroProcedimento> FParams;
    bool m_carregado = false;
};
