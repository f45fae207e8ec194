#pragma once
// Constraints of the database structure: reading a table's primary key, adding and dropping
// constraints, and whether a constraint or trigger exists.
#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

enum class TpConstraint { tpPrimaryKey, tpForeingKey, tpUniqueKey, tpCheck, tpNotNull, tpNenhum };

/// The DDL word of a kind; raises "Tipo de constraint não definido." for tpNenhum.
QString palavraConstraint(TpConstraint pTipo);

class TConstraint
{
public:
    explicit TConstraint(TpConstraint pTipo = TpConstraint::tpNenhum) : Tipo(pTipo) {}

    TpConstraint Tipo;
    QString Nome;
    /// Upper case, no duplicates, in insertion order.
    QStringList CamposLista;

    QString Campos() const { return CamposLista.join(u','); }
    void AdicionaCampo(const QString &pString);
    void RemoveCampo(const QString &pString);
};

class TConstraintDao
{
public:
    explicit TConstraintDao(TFbConexao &pConexao) : vConexao(pConexao) {}

    /// Primary keys and unique keys: pCampos is the column list. A check takes its condition as
    /// constant text of the calling code. A foreign key (the statement has no REFERENCES) and a
    /// not-null kind are refused before any statement runs.
    void criaConstraint(const QString &pTabela, const QString &pNomeConstraint, const QString &pCampos,
                        TpConstraint pTipoConstraint);
    /// The table's primary key tagged with pTipo, whatever kind is asked; none without a key.
    std::optional<TConstraint> getConstraint(const QString &pTabela, TpConstraint pTipo);
    /// Nothing happens when the constraint does not exist.
    void Deletar(const QString &pTabela, const QString &pNomeConstraint);
    bool Existe(const QString &pNome);
    bool ExisteTrigger(const QString &pNomeTrigger, const QString &pNomeTabela);

private:
    TFbConexao &vConexao;
};
