#include "platform/db/EBancoDados.h"

#include <algorithm>

#include <ibase.h>

EBancoDados::EBancoDados(const QString &pMensagem, std::vector<long> pCodigos)
    : EBase(pMensagem)
    , m_codigos(std::move(pCodigos))
{}

bool EBancoDados::Contem(long pCodigo) const
{
    return std::find(m_codigos.begin(), m_codigos.end(), pCodigo) != m_codigos.end();
}

bool EBancoDados::ConflitoDeAtualizacao() const
{
    return Contem(isc_deadlock) || Contem(isc_update_conflict) || Contem(isc_lock_conflict);
}

bool EBancoDados::ViolacaoDeChave() const
{
    return Contem(isc_unique_key_violation) || Contem(isc_no_dup);
}
