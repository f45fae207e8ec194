#pragma once
// Statements kept prepared across reads and writes: an object that reads many rows of the same
// kind (a product with its units and special prices, one after another), or a save that writes
// the same rows for each item of a document, prepares each text once.
#include <QString>

#include <memory>
#include <vector>

class TFbConexao;
class TQueryBdeDbExpress;

namespace ColunasDao {

/// Statements of one connection kept prepared by their text. While a TUsaPreparadas of it is
/// alive on this thread, `percorre` and `Executa` on that connection (and every TConsulta) run
/// each text through the statement kept for it (its values cleared before each run) instead of
/// preparing it again; a text already running (a read inside its own loop) gets a statement of
/// its own. Meant for one object's reads or one save: a change of the tables' columns is not seen
/// by a statement already prepared.
class TPreparadas
{
public:
    explicit TPreparadas(TFbConexao &pConexao);
    ~TPreparadas();
    TPreparadas(const TPreparadas &) = delete;
    TPreparadas &operator=(const TPreparadas &) = delete;

    TFbConexao &Conexao() const { return m_conexao; }

private:
    friend class TConsulta;
    struct TKept;
    TFbConexao &m_conexao;
    std::vector<std::unique_ptr<TKept>> m_kept;
};

/// Makes pPreparadas the statements `percorre` uses on their connection on this thread until it
/// ends; the one in force before comes back then.
class TUsaPreparadas
{
public:
    explicit TUsaPreparadas(TPreparadas &pPreparadas);
    ~TUsaPreparadas();
    TUsaPreparadas(const TUsaPreparadas &) = delete;
    TUsaPreparadas &operator=(const TUsaPreparadas &) = delete;

private:
    TPreparadas *m_anterior;
};

/// The statements in force for pConexao on this thread, or null: an object that keeps its own
/// uses these instead while a caller's are in force, so that they last for the caller's work.
TPreparadas *preparadasEmVigor(const TFbConexao &pConexao);

/// A query of pSql on pConexao: the statement kept for that text by the TPreparadas in force for
/// the connection (free, its values cleared), else one of its own.
class TConsulta
{
public:
    TConsulta(TFbConexao &pConexao, const QString &pSql);
    ~TConsulta();
    TConsulta(const TConsulta &) = delete;
    TConsulta &operator=(const TConsulta &) = delete;

    TQueryBdeDbExpress &operator*() const { return *m_qry; }
    TQueryBdeDbExpress *operator->() const { return m_qry; }

private:
    TPreparadas::TKept *m_kept = nullptr;
    std::unique_ptr<TQueryBdeDbExpress> m_propria;
    TQueryBdeDbExpress *m_qry = nullptr;
};

} // namespace ColunasDao
