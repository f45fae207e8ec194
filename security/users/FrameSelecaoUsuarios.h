#pragma once
// The active users with a check box each, loaded from and saved to one CADUSUA column that is a
// permission (PERMISSAOABAPRECO, LIBERANFDEVOLUCAOCOMDIFERENCA, ...).

#include "core/session/UCadusua.h"

#include <QWidget>

class QListWidget;

class TSelecaoUsuariosFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TSelecaoUsuariosFrame(QWidget *pParent = nullptr);

    void Carregar(const QString &pCampo);
    /// Writes every user's check state, all users or none.
    void Gravar();
    /// True when every user is checked (also for an empty list).
    bool MarcarTodos() const;
    void MarcarTodos(bool pMarcar);

    QString vCampo;
    TColCadusua vUsuarios;
    QListWidget *clbUsuarios;

signals:
    /// A user's box changed by the operator or by code.
    void aoMarcar(bool pMarcado);

private:
    /// The TCadusua property named like the column, ignoring case.
    QString propriedade() const;
};
