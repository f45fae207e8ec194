#pragma once
// The saved state of a caller's query around a lookup that reuses it: restored when the object
// ends, also after a failure, unless the lookup decides to keep the query where it is.
#include "core/funcoes/funcoes.Abertura.h"

namespace funcoes::interno {

class TEstadoSalvo
{
public:
    explicit TEstadoSalvo(TQueryBdeDbExpress &pQuery);
    ~TEstadoSalvo();
    TEstadoSalvo(const TEstadoSalvo &) = delete;
    TEstadoSalvo &operator=(const TEstadoSalvo &) = delete;

    /// Puts the query back now (the destructor then does nothing).
    void Restaura();
    /// Leaves the query as the lookup left it.
    void Mantem() { m_pendente = false; }

private:
    TQueryBdeDbExpress &m_query;
    QString m_sql;
    QStringList m_parametros;
    bool m_ativo = false;
    bool m_comParametros = false;
    bool m_comSql = false;
    TPosicaoQuery m_posicao;
    bool m_pendente = true;
};

} // namespace funcoes::interno
