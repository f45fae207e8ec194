#pragma once
// Prepares an existing database for the sales documents (DAV): their tables, the item-identity
// columns in the keys of the stock, order, invoice and cash-register item tables, the per-branch
// document sequences and the reservation and remote-authorisation triggers.
#include "core/data/TConstraintDao.h"

#include <QString>
#include <QStringList>

#include <vector>

class TFbConexao;

class TTrigger
{
public:
    TTrigger() = default;
    /// Both names upper case.
    TTrigger(const QString &pNomeTabela, const QString &pNomeTrigger);

    QString vNomeTabela;
    QString vNomeTrigger;
};

class TColTriggers
{
public:
    /// Appends unless a trigger of the same name and table is already there.
    void Adiciona(const TTrigger &pTrigger);
    bool Existe(const TTrigger &pTrigger) const;
    /// 0-based.
    const TTrigger &getTrigger(int pIndex) const { return m_itens.at(pIndex); }
    int Count() const { return static_cast<int>(m_itens.size()); }

private:
    std::vector<TTrigger> m_itens;
};

/// Every failure is raised with a text saying what was being done; nothing goes to a callback.
/// Runs outside a transaction: each change commits at once, since the engine applies DDL only at
/// commit and the work after a change relies on it.
class TDAVPreparaBanco
{
public:
    explicit TDAVPreparaBanco(TFbConexao &pConexao);

    /// The whole preparation. The triggers it switched off are active again when it ends, also
    /// after a failure.
    void PreparaBancoParaDav();
    /// Adds the PARAMDAV columns that are missing, and KITITEM.MPDOBEM; true.
    bool VerificaTabelaParamDAV();

private:
    bool ExecutaDDL(const QString &pDescricao, const QString &pSQL);
    void CriaTabela(const QString &pTabela, const QString &pCamposChave, const QString &pSQL);
    void DesativaTriggers(const QString &pTabela);
    void AlteraEstadoTrigger(const QString &pTrigger, bool pAtivo);
    void ReativaTriggers();
    bool ExisteIndice(const QString &pIndice);
    void CriaIndice(const QString &pTabela, const QString &pIndice, const QString &pCampos);
    bool ExisteTrigger(const QString &pTrigger, const QString &pTabela);
    bool ExisteSequencia(const QString &pNome);
    void CriaSequencia(const QString &pNome);
    void AdicionaCampoChave(const QString &pTabela, const QString &pCampo, TConstraint &pChave);

    void preparaParamEcf();
    void leTabelas();
    void atualizaTabelasExistentes();
    void estendeChave(const QString &pTabela, const QString &pCampo);
    void criaSequencias();
    void criaTriggersReserva();
    void criaTriggerAutorizacao();
    void atualizaChavePagamento(const QString &pTabela);
    void chaveComEmpresa(const QString &pTabela);

    QStringList vTabelas;
    TFbConexao &vConexao;
    TColTriggers vTriggersAtivas;
    TConstraintDao vDaoConstraint;
};
