#include "core/funcoes/funcoes.EstadoSalvo.h"

namespace funcoes::interno {

TEstadoSalvo::TEstadoSalvo(TQueryBdeDbExpress &pQuery)
    : m_query(pQuery)
{
    SalvaEstadoQuery(m_query, m_sql, m_parametros, m_ativo, m_comParametros, m_comSql, m_posicao);
}

TEstadoSalvo::~TEstadoSalvo()
{
    Restaura();
}

void TEstadoSalvo::Restaura()
{
    if (!m_pendente)
        return;
    m_pendente = false;
    // Never raises: a failed step leaves the query closed and goes to the log.
    RestauraEstadoQuery(m_query, m_sql, m_parametros, m_ativo, m_comParametros, m_comSql, m_posicao);
}

} // namespace funcoes::interno
