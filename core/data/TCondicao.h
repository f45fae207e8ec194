#pragma once
// A condition handed to a DAO: a constant SQL fragment with named parameters plus their values,
// so that values are bound and never pasted into the text.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class TQueryBdeDbExpress;

class TCondicao
{
public:
    TCondicao() = default;
    explicit TCondicao(QString pFragmento)
        : m_fragmento(std::move(pFragmento))
    {}

    /// Adds the value of ":pNome" (chainable).
    TCondicao &Valor(const QString &pNome, const QVariant &pValor);
    /// Binds each value of a comma-separated list ("'01','02'", quotes optional) as a parameter
    /// of its own, pPrefixo0, pPrefixo1...; gives ":pPrefixo0, :pPrefixo1" for an IN list, empty
    /// for a list with no value. A comma inside quotes belongs to the value, a doubled quote
    /// stands for one, and a blank entry is no value ('' is an empty one).
    QString ValoresDaLista(const QString &pLista, const QString &pPrefixo);

    const QString &Fragmento() const { return m_fragmento; }
    const QList<std::pair<QString, QVariant>> &Valores() const { return m_valores; }
    bool Vazia() const { return m_fragmento.trimmed().isEmpty(); }
    /// The line a statement gets: the fragment itself when it already holds WHERE (any case),
    /// else " WHERE " and the fragment; empty for an empty condition.
    QString LinhaWhere() const;
    /// Binds the values to the query's parameters of the same names.
    void Aplica(TQueryBdeDbExpress &pQry) const;
    /// Adds LinhaWhere as a line of the query's statement and binds the values.
    void AcrescentaEm(TQueryBdeDbExpress &pQry) const;
    /// The same condition with each parameter it gives a value for and named like one of
    /// pOcupados (any case) renamed, in the fragment and in the values, so that a statement
    /// binding those names elsewhere keeps both values apart.
    TCondicao ComNomesLivres(const QStringList &pOcupados) const;

private:
    QString m_fragmento;
    QList<std::pair<QString, QVariant>> m_valores;
};
