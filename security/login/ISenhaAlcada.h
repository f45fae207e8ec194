#pragma once
// The approval-password check as the screens that ask for it see it, so that a test can answer
// in place of a supervisor.
#include <QString>

#include <memory>

class QWidget;

class ISenhaAlcada
{
public:
    virtual ~ISenhaAlcada() = default;
    /// Asks for a supervisor's release; true when released, with who released it in pUsuario.
    virtual bool Libera(QWidget *pPai, QString &pUsuario) = 0;
};

/// The approval dialog TFSenhaAlcada, shown modally.
std::shared_ptr<ISenhaAlcada> SenhaAlcadaPadrao();
