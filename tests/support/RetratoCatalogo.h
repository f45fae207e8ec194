#pragma once
// A database's schema as its catalogue tells it, one sorted line per object: columns with domain,
// nullability, default and description; domains; keys and indices with their columns; generators
// with their values; triggers and procedures with their state and source; exceptions. Equal
// snapshots before and after a call show that the call changed no structure.
#include <QString>
#include <QStringList>

class TFbConexao;

class TRetratoCatalogo
{
public:
    static TRetratoCatalogo Tira(TFbConexao &pConexao);

    const QStringList &Linhas() const { return m_linhas; }
    /// The line of an object, such as "COLUNA T.C", or empty.
    QString Linha(const QString &pInicio) const;
    bool Contem(const QString &pInicio) const { return !Linha(pInicio).isEmpty(); }
    /// Lines only here ("+") and only in pOutro ("-"), for a failure message.
    QString Diferencas(const TRetratoCatalogo &pOutro) const;

    friend bool operator==(const TRetratoCatalogo &, const TRetratoCatalogo &) = default;

private:
    QStringList m_linhas;
};
