#pragma once
// The thin query wrapper the older code runs its SQL through.
#include "platform/db/FbComando.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TQueryBdeDbExpress
{
public:
    /// Raises "Objeto de conexão não informado" for a null connection. Not owned.
    explicit TQueryBdeDbExpress(TFbConexao *Conexao);
    explicit TQueryBdeDbExpress(TFbConexao &Conexao)
        : TQueryBdeDbExpress(&Conexao)
    {}

    /// The statement's lines, joined with CR LF when it runs.
    QStringList &SQL();
    const QStringList &SQL() const { return m_sql; }
    /// Replaces the whole text.
    void SQL(const QString &pTexto);

    int ParamCount();
    TFbParametro Params(int pIndice);
    /// Raises the data layer's Portuguese error when the statement has no such parameter.
    TFbParametro ParamByName(const QString &Value);

    void ExecSql();
    /// Closes, then runs the statement again.
    void Open();
    void Close();
    void First();
    void Next();
    void Last();
    bool IsEmpty() const;
    bool Eof() const;
    /// Index of the current row, as a bookmark of it (0-based).
    qsizetype RecNo() const;
    void RecNo(qsizetype pRecNo);
    /// The query holds a result (opened and not closed since).
    bool Active() const;
    TFbConexao &Conexao() const { return *FConexao; }
    /// Rows changed by the last ExecSql.
    qint64 RowsAffected() const;

    int FieldCount() const;
    TFbCampo Fields(int pIndice) const;
    /// Raises the data layer's Portuguese error when the result has no such column.
    TFbCampo FieldByName(const QString &FieldName) const;
    std::optional<TFbCampo> FindField(const QString &FieldName) const;

    /// Sets (does not run) "insert into T\r(A, B)\rvalues\r(:PA, :PB)".
    void CriaInsert(const QString &VFNomeTabela, const QStringList &VFCampos,
                    const QString &VFPrefixoParametros);
    /// Sets (does not run) "update T\rset A = :PA,\r    B = :PB\rwhere  K = :PK\r".
    void CriaUpdate(const QString &VFNomeTabela, const QStringList &VFCamposUpdate,
                    const QStringList &VFCamposWhere, const QString &VFPrefixoParametros);
    bool TabelaExiste(const QString &VFTabela);
    bool CampoExiste(const QString &VFTabela, const QString &VFCampo);
    bool CamposExistem(const QString &VFTabela, const QStringList &VFCampos);

    /// The statement as it runs (lines joined with CR LF).
    QString Texto() const { return m_sql.join(u"\r\n"); }

private:
    TFbComando &comando();

    TFbConexao *FConexao;
    TFbComando FDataSet;
    QStringList m_sql;
    bool m_sqlMudou = false;
};
