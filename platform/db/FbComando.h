#pragma once
// One SQL statement on a TFbConexao: named parameters, execution in the connection's explicit
// transaction or, when none is open, in one of its own committed at once, and the rows of its
// result held in memory (as the in-memory datasets of the old data-access library did), so that
// First/Next/Last work and blobs stay readable after the transaction ends.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class TFbConexao;
class TFbComando;

/// Kind of a result column.
enum class TFbTipoCampo {
    Texto,
    Inteiro,
    Decimal,
    Real,
    DataHora,
    Data,
    Hora,
    Booleano,
    Memo,
    Blob,
    Outro
};

/// A parameter of a TFbComando (all marks of the same name at once). A handle: valid while its
/// statement lives and keeps its text.
class TFbParametro
{
public:
    TFbParametro(TFbComando &pComando, int pIndice);
    QString Nome() const;
    /// Throws ECodePage1252, before anything is written, for a character WIN1252 cannot carry.
    void AsString(const QString &pValor);
    void AsInteger(int pValor);
    void AsLargeInt(qint64 pValor);
    void AsFloat(double pValor);
    /// An exact decimal: pValor / 10^pCasas (AsDecimal(1234, 2) is 12.34).
    void AsDecimal(qint64 pValor, int pCasas);
    /// An invalid date binds NULL.
    void AsDate(const QDate &pValor);
    void AsDateTime(const QDateTime &pValor);
    void AsTime(const QTime &pValor);
    void AsBoolean(bool pValor);
    /// Text blob (converted to WIN1252) and binary blob.
    void AsMemo(const QString &pValor);
    void AsBlob(const QByteArray &pValor);
    void Clear();
    /// By the variant's type; an invalid or null variant binds NULL.
    void Value(const QVariant &pValor);
    bool IsNull() const;
    /// The value bound, by its kind (a date travels as a date-time); an invalid variant for NULL.
    QVariant AsVariant() const;

private:
    TFbComando *m_comando;
    int m_indice;
};

/// A column of the current row of a TFbComando's result. A handle: valid while its statement
/// lives and keeps its result.
class TFbCampo
{
public:
    TFbCampo(const TFbComando &pComando, int pIndice);
    QString FieldName() const;
    TFbTipoCampo Tipo() const;
    /// Digits after the decimal point of a NUMERIC/DECIMAL column (0 for others).
    int Escala() const;
    /// Declared size in characters or bytes of a text column.
    int Tamanho() const;
    bool IsNull() const;
    /// Texts as stored (CHAR keeps its padding); numbers with a decimal comma as the Brazilian
    /// workstation showed them; date-times "dd/mm/yyyy hh:mm:ss", without the time when it is
    /// midnight. NULL gives an empty text.
    QString AsString() const;
    /// Exact decimal columns as an integer of 10^-Escala units (12.34 at scale 2 is 1234).
    qint64 AsLargeInt() const;
    int AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    QTime AsTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    QVariant AsVariant() const;

private:
    const TFbComando *m_comando;
    int m_indice;
};

class TFbComando
{
public:
    explicit TFbComando(TFbConexao &pConexao);
    ~TFbComando();
    TFbComando(const TFbComando &) = delete;
    TFbComando &operator=(const TFbComando &) = delete;

    TFbConexao &Conexao() const;
    /// Sets the text (named parameters ":NOME"); closes the result and clears the values bound.
    void DefineSql(const QString &pSql);
    const QString &Sql() const;

    int QuantidadeParametros() const;
    QString NomeParametro(int pIndice) const;
    std::optional<int> IndiceParametro(const QString &pNome) const;
    /// Throws EBancoDados in Portuguese when the text has no such parameter.
    TFbParametro Parametro(const QString &pNome);
    TFbParametro Parametro(int pIndice) { return TFbParametro(*this, pIndice); }

    /// Prepares the text now (it is prepared on first execution anyway).
    void Prepara();
    /// Runs the statement; a result, when there is one, is read whole and positioned on its
    /// first row. Failures throw EBancoDados; an own transaction is then rolled back.
    void Executa();
    /// Drops the result; the text, its preparation and the values bound stay.
    void Fecha();
    bool Ativo() const;
    /// Rows changed by the last execution (INSERT, UPDATE, DELETE).
    qint64 LinhasAfetadas() const;

    qsizetype QuantidadeLinhas() const;
    bool Eof() const;
    bool Vazio() const;
    void Primeiro();
    void Proximo();
    void Ultimo();
    /// Index of the current row (the row count when past the last); a bookmark that holds as
    /// long as the same rows are read again.
    qsizetype Linha() const;
    void IrParaLinha(qsizetype pLinha);

    int QuantidadeCampos() const;
    TFbCampo Campo(int pIndice) const { return TFbCampo(*this, pIndice); }
    /// Throws EBancoDados in Portuguese when the result has no such column.
    TFbCampo Campo(const QString &pNome) const;
    std::optional<TFbCampo> ProcuraCampo(const QString &pNome) const;

    struct Impl;

private:
    friend class TFbParametro;
    friend class TFbCampo;
    std::unique_ptr<Impl> d;
};
