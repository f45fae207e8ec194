#pragma once
// A failure reported by the database engine, with its status codes so that callers can tell a
// deadlock or an update conflict without reading the text.
#include "platform/EBase.h"

#include <QString>

#include <vector>

class EBancoDados : public EBase
{
public:
    EBancoDados(const QString &pMensagem, std::vector<long> pCodigos);
    /// The engine's error codes (isc_*), in the order the engine gave them.
    const std::vector<long> &Codigos() const { return m_codigos; }
    bool Contem(long pCodigo) const;
    /// Deadlock, update conflict or lock conflict: another transaction holds the row, and the
    /// work may be tried again.
    bool ConflitoDeAtualizacao() const;
    /// A primary or unique key already holds the value written.
    bool ViolacaoDeChave() const;

private:
    std::vector<long> m_codigos;
};
