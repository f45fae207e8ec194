#pragma once
// Internal to platform/db: the Firebird API and its status handling. Never included from outside
// this folder, so that Firebird headers stay out of the rest of the program.
#include "platform/db/EBancoDados.h"

#include <firebird/Interface.h>

namespace FbInterno {

Firebird::IMaster *mestre();
Firebird::IUtil *util();

/// A status vector of our own; Verifica turns an error in it into EBancoDados.
class TStatus
{
public:
    TStatus();
    ~TStatus();
    TStatus(const TStatus &) = delete;
    TStatus &operator=(const TStatus &) = delete;
    Firebird::CheckStatusWrapper *operator&() { return &m_wrapper; }
    void Verifica();
    bool Falhou() const;
    /// Clears it for another call.
    void Limpa() { m_wrapper.init(); }

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

EBancoDados erroDe(const Firebird::IStatus *pStatus);

/// Rolls the transaction back; one the engine cannot roll back is released all the same, so that
/// it is gone either way. A failure stays in pStatus.
void desfaz(Firebird::ITransaction *pTransacao, TStatus &pStatus) noexcept;

} // namespace FbInterno
