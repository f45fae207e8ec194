#pragma once
// Constraints of the database structure: reading a table's primary key, adding and dropping
// constraints, and whether a constraint or trigger exists.
#include "core/data/TCondicao.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

enum class TpConstraint { tpPrimaryKey, tpForeingKey, tpUniqueKey, tpCheck, tpNotNull, tpNenhum };

/// The DDL word of a kind; raises "Tipo de constraint não definido." for tpNenhum.
QString palavraConstraint(TpConstraint pTipo);

/// Name of an offline-integration trigger of pTabela: the table name followed by pFinal ("_INC",
/// "_ALT" or "_EXC"), upper case. Where that would pass the catalogue's name length, the table
/// name is cut so that the name still ends in pFinal (TROCA_ITEM_COMPLEMENTO_SERI_INC).
QString nomeTriggerIntegracao(const QString &pTabela, const QString &pFinal);

class TConstraint
{
public:
    explicit TConstraint(TpConstraint pTipo = TpConstraint::tpNenhum)
        : Tipo(pTipo)
    {}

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
    explicit TConstraintDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Primary keys and unique keys: pCampos is the column list. A check takes its condition as
    /// constant text of the calling code. A foreign key (the statement has no REFERENCES) and a
    /// not-null kind are refused before any statement runs.
    void criaConstraint(const QString &pTabela, const QString &pNomeConstraint,
                        const QString &pCampos, TpConstraint pTipoConstraint);
    /// The table's primary key tagged with pTipo, whatever kind is asked; none without a key.
    std::optional<TConstraint> getConstraint(const QString &pTabela, TpConstraint pTipo);
    /// Nothing happens when the constraint does not exist.
    void Deletar(const QString &pTabela, const QString &pNomeConstraint);
    bool Existe(const QString &pNome);
    bool ExisteTrigger(const QString &pNomeTrigger, const QString &pNomeTabela);

    /// After the primary key of an integrated table is widened to pCamposPK ("A,B,C"): fills the
    /// new key columns of the integration records waiting in MVINTEGGERAL and creates the
    /// table's three integration triggers again. Nothing happens for a table without them.
    void atualizaIntegracaoNovosCamposPK(const QString &pNomeTabela, const QString &pCamposPK);
    /// Fills CHAVE<pPosicao> of the waiting records of the table with pNovoCampo of the matching
    /// row, found by the remaining key columns (matched with CHAVE0, CHAVE1, ...).
    void PreencheNovoCampoChave(int pPosicao, const QString &pTabela,
                                const QStringList &pCamposRestantes, const QString &pNovoCampo);
    /// The value of pNovoCampo in the first row matching the condition, upper case and without
    /// quotes, or the column's declared default.
    QString RetornaValorNovoCampo(const QString &pNovoCampo, const QString &pTabela,
                                  const TCondicao &pCondicao);
    /// Drops and creates the three triggers in one transaction, so that a failure leaves the old
    /// ones in place. Raises "Falha ao atualizar as triggers do offline para a tabela ...".
    bool RecriaTriggersIntegracao(const QString &pTabela, const QStringList &pCamposPK);

private:
    TFbConexao &vConexao;
};
