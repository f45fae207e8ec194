#include "core/data/ConsultasPreparadas.h"

#include "core/data/QueryBdeDbExpress.h"

#include <algorithm>

namespace ColunasDao {

struct TPreparadas::TKept
{
    explicit TKept(TFbConexao &pConexao, const QString &pSql)
        : qry(pConexao)
        , sql(pSql)
    {
        qry.SQL(pSql);
    }
    TQueryBdeDbExpress qry;
    QString sql;
    bool emUso = false;
};

namespace {
// The kept statements in force on this thread (one connection's).
thread_local TPreparadas *t_consultasPreparadas = nullptr;
} // namespace

TPreparadas::TPreparadas(TFbConexao &pConexao)
    : m_conexao(pConexao)
{}

TPreparadas::~TPreparadas() = default;

TUsaPreparadas::TUsaPreparadas(TPreparadas &pPreparadas)
    : m_anterior(t_consultasPreparadas)
{
    t_consultasPreparadas = &pPreparadas;
}

TUsaPreparadas::~TUsaPreparadas()
{
    t_consultasPreparadas = m_anterior;
}

TPreparadas *preparadasEmVigor(const TFbConexao &pConexao)
{
    TPreparadas *preparadas = t_consultasPreparadas;
    return preparadas && &preparadas->Conexao() == &pConexao ? preparadas : nullptr;
}

TConsulta::TConsulta(TFbConexao &pConexao, const QString &pSql)
{
    TPreparadas *preparadas = t_consultasPreparadas;
    if (preparadas && &preparadas->Conexao() == &pConexao) {
        for (const auto &k : preparadas->m_kept)
            if (!k->emUso && k->sql == pSql) {
                m_kept = k.get();
                break;
            }
        if (!m_kept
            && std::none_of(preparadas->m_kept.cbegin(), preparadas->m_kept.cend(),
                            [&](const auto &k) { return k->sql == pSql; })) {
            preparadas->m_kept.push_back(std::make_unique<TPreparadas::TKept>(pConexao, pSql));
            m_kept = preparadas->m_kept.back().get();
        }
    }
    if (m_kept) {
        m_kept->emUso = true;
        m_qry = &m_kept->qry;
        for (int i = 0; i < m_qry->ParamCount(); ++i)
            m_qry->Params(i).Clear();
    } else {
        m_propria = std::make_unique<TQueryBdeDbExpress>(pConexao);
        m_propria->SQL(pSql);
        m_qry = m_propria.get();
    }
}

TConsulta::~TConsulta()
{
    if (m_kept) {
        m_kept->qry.Close(); // the rows go; the preparation stays
        m_kept->emUso = false;
    }
}

} // namespace ColunasDao
