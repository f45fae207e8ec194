#pragma once
// The column lists of the hand-written table DAOs: one line per column says its property, how it
// is bound and read, whether older databases may lack it and whether it keeps a secret. The
// statements, the reading of a row and the binding of a model come from that one list.
#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/util/Util.Propriedades.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TFbConexao;
class TQueryBdeDbExpress;

enum class TTipoColuna {
    Texto,
    Memo,    ///< text blob, converted to the database's code page
    Inteiro, ///< also enumerations, as their ordinal
    Real,
    Data,     ///< no date is written as 30/12/1899 and reads back as no date
    DataHora, ///< the same, with the time of day
    Logico,   ///< a Boolean property kept as 1 or 0
    IntTexto, ///< an integer property kept in a text column: read as a number, 0 when not one
    Binario,  ///< bytes (images), kept as they are
};

enum class TSegredoColuna {
    Nenhum,
    Cifrado, ///< handed to an outside service: enciphered in the table, clear in the model
    Resumo,  ///< only compared with what a user types: a one-way digest in table and model
};

struct TColunaDao
{
    QString Coluna;
    QString Propriedade; ///< empty: the column's name
    TTipoColuna Tipo = TTipoColuna::Texto;
    bool Opcional = false; ///< read only when the result has it (added by a later upgrade)
    bool Grava = true;     ///< written by the insert and the update
    TSegredoColuna Segredo = TSegredoColuna::Nenhum;

    const QString &nomePropriedade() const { return Propriedade.isEmpty() ? Coluna : Propriedade; }
};

using TColunasDao = std::vector<TColunaDao>;

namespace ColunasDao {

/// "A, B, C" of the written columns (all columns with pTodas).
QString Lista(const TColunasDao &pColunas, bool pTodas = false);
/// "INSERT INTO T (A, B) VALUES (:A, :B)" of the written columns.
QString SqlInsert(const QString &pTabela, const TColunasDao &pColunas);
/// "UPDATE T SET A = :A, B = :B" of the written columns but pFora; the caller adds the WHERE.
QString SqlUpdate(const QString &pTabela, const TColunasDao &pColunas,
                  const QStringList &pFora = {});
/// "UPDATE OR INSERT INTO T (...) VALUES (...) MATCHING (pChave)" of the written columns.
QString SqlAtualizaOuInsere(const QString &pTabela, const TColunasDao &pColunas,
                            const QString &pChave);

/// Fills the model from the current row; an optional column the result lacks leaves the model's
/// value. A non-optional column the result lacks raises the data layer's error.
void Le(const TQueryBdeDbExpress &pQry, TObjeto pModelo, const TColunasDao &pColunas);
/// Binds every parameter of the statement that names a column of the list from the model.
void Liga(TQueryBdeDbExpress &pQry, TObjetoConst pModelo, const TColunasDao &pColunas);

/// Runs pEscreve, then removes every row of the table but the first the server gives, in one
/// transaction (the caller's when one is open): a table meant to hold one row keeps one after two
/// first saves at once.
void GravaLinhaUnica(TFbConexao &pConexao, const QString &pTabela,
                     const std::function<void()> &pEscreve);
/// Runs pSql and calls pLinha for each row of its result.
void percorre(TFbConexao &pConexao, const QString &pSql,
              const std::function<void(TQueryBdeDbExpress &)> &pLiga,
              const std::function<void(const TQueryBdeDbExpress &)> &pLinha);

/// A model made with its own defaults, then filled from the current row.
template <TModelo T> T LeModelo(const TQueryBdeDbExpress &pQry, const TColunasDao &pColunas)
{
    T modelo;
    Le(pQry, TObjeto(modelo), pColunas);
    return modelo;
}

/// Every row of pSql (bound by pLiga) as models; none when there is no row.
template <class TCol>
std::optional<TCol> LeColecao(TFbConexao &pConexao, const QString &pSql,
                              const TColunasDao &pColunas,
                              const std::function<void(TQueryBdeDbExpress &)> &pLiga = {})
{
    TCol lista;
    percorre(pConexao, pSql, pLiga, [&](const TQueryBdeDbExpress &pQry) {
        lista.append(LeModelo<typename TCol::value_type>(pQry, pColunas));
    });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

/// Runs a write and answers whether it touched a row; a failure raises the shared text of
/// pOperacao for pClasseDao.
bool Executa(TFbConexao &pConexao, const QString &pSql,
             const std::function<void(TQueryBdeDbExpress &)> &pLiga, TOperacaoDao pOperacao,
             const QString &pClasseDao);

} // namespace ColunasDao

/// The data access of a parameter table that holds one row for the whole company, without a key:
/// reads take the rows the server gives, writes act on every row.
template <TModelo T, class TCol> class TDaoLinhaUnica
{
public:
    TDaoLinhaUnica(TFbConexao &pConexao, QString pTabela, const TColunasDao &pColunas,
                   QString pClasseDao)
        : vConexao(pConexao)
        , m_tabela(std::move(pTabela))
        , m_colunas(pColunas)
        , m_classe(std::move(pClasseDao))
    {}

    /// The first row; none when the table is empty.
    std::optional<T> FRetorna() const
    {
        const std::optional<TCol> linhas = FRetornaColecao();
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    }
    /// Every row, in the server's order; none when the table is empty.
    std::optional<TCol> FRetornaColecao() const { return lista(TCondicao()); }
    /// True when a row was inserted; raises the shared insert text of the DAO.
    bool FInsere(const T &pModelo) const
    {
        return escreve(ColunasDao::SqlInsert(m_tabela, m_colunas), &pModelo,
                       TOperacaoDao::Insercao);
    }
    /// Every row takes the values; false on an empty table.
    bool FUpdate(const T &pModelo) const
    {
        return escreve(ColunasDao::SqlUpdate(m_tabela, m_colunas), &pModelo,
                       TOperacaoDao::Atualizacao);
    }
    /// Deletes every row; false when there was none.
    bool FDeleta() const
    {
        return escreve(QStringLiteral("DELETE FROM ") + m_tabela, nullptr, TOperacaoDao::Exclusao);
    }
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &m) { return FInsere(m); });
    }
    bool FUpdateColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &m) { return FUpdate(m); });
    }
    /// Leaves the table with one row holding the values: updated when it exists, else inserted,
    /// and any further row (two first saves at once, or another tool) removed. In one
    /// transaction; inside a caller's, that one's.
    void Grava(const T &pModelo) const
    {
        ColunasDao::GravaLinhaUnica(vConexao, m_tabela, [&] {
            if (!FUpdate(pModelo))
                FInsere(pModelo);
        });
    }

protected:
    /// The rows the condition selects (every row for an empty one); none when no row comes back.
    std::optional<TCol> lista(const TCondicao &pCondicao) const
    {
        QString sql = QStringLiteral("SELECT * FROM ") + m_tabela;
        if (!pCondicao.Vazia())
            sql += u'\n' + pCondicao.LinhaWhere();
        return ColunasDao::LeColecao<TCol>(vConexao, sql, m_colunas,
                                           [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    }

    TFbConexao &vConexao; // not owned

private:
    bool escreve(const QString &pSql, const T *pModelo, TOperacaoDao pOperacao) const
    {
        return ColunasDao::Executa(
            vConexao, pSql,
            [&](TQueryBdeDbExpress &pQry) {
                if (pModelo)
                    ColunasDao::Liga(pQry, TObjetoConst(*pModelo), m_colunas);
            },
            pOperacao, m_classe);
    }

    QString m_tabela;
    const TColunasDao &m_colunas; // a list of the DAO's unit, alive for the whole run
    QString m_classe;
};

/// The same data access for the newer DAOs, whose operations carry no F, with a list read that
/// takes a condition.
template <TModelo T, class TCol> class TDaoLinhaUnicaSemF : protected TDaoLinhaUnica<T, TCol>
{
    using Base = TDaoLinhaUnica<T, TCol>;

public:
    using Base::Base;
    using Base::Grava;

    std::optional<T> Retorna() const { return Base::FRetorna(); }
    /// The rows the condition selects, every row for an empty one; none when no row comes back.
    std::optional<TCol> RetornaColecao(const TCondicao &pCondicao = TCondicao()) const
    {
        return Base::lista(pCondicao);
    }
    bool Insere(const T &pModelo) const { return Base::FInsere(pModelo); }
    bool Update(const T &pModelo) const { return Base::FUpdate(pModelo); }
    bool Deleta() const { return Base::FDeleta(); }
    bool InsereColecao(const TCol &pLista) const { return Base::FInsereColecao(pLista); }
    bool UpdateColecao(const TCol &pLista) const { return Base::FUpdateColecao(pLista); }
};

/// The reads and writes of a table keyed by some of its columns, for DAOs whose operations are
/// one-liners over them: updates set every written column but the key, matched on the key.
template <TModelo T, class TCol> class TDaoPorChave
{
public:
    TDaoPorChave(TFbConexao &pConexao, QString pTabela, const TColunasDao &pColunas,
                 QStringList pChave, QString pClasseDao)
        : vConexao(pConexao)
        , m_tabela(std::move(pTabela))
        , m_colunas(pColunas)
        , m_chave(std::move(pChave))
        , m_classe(std::move(pClasseDao))
    {}

protected:
    /// Rows of "SELECT * FROM table" with the condition; none when no row comes back.
    std::optional<TCol> lista(const TCondicao &pCondicao, const QString &pOrdem = {},
                              const TColunasDao *pColunas = nullptr) const
    {
        QString sql = QStringLiteral("SELECT * FROM ") + m_tabela;
        if (!pCondicao.Vazia())
            sql += u' ' + pCondicao.LinhaWhere();
        if (!pOrdem.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + pOrdem;
        return ColunasDao::LeColecao<TCol>(vConexao, sql, pColunas ? *pColunas : m_colunas,
                                           [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    }
    std::optional<T> primeiro(const TCondicao &pCondicao) const
    {
        const std::optional<TCol> linhas = lista(pCondicao);
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    }
    /// Whether the statement touched a row.
    bool insere(const T &pModelo) const
    {
        return escreve(ColunasDao::SqlInsert(m_tabela, m_colunas), &pModelo, {},
                       TOperacaoDao::Insercao);
    }
    bool atualiza(const T &pModelo) const
    {
        QStringList condicao;
        for (const QString &coluna : m_chave)
            condicao << coluna + QStringLiteral(" = :") + coluna;
        return escreve(ColunasDao::SqlUpdate(m_tabela, m_colunas, m_chave)
                           + QStringLiteral(" WHERE ") + condicao.join(QStringLiteral(" AND ")),
                       &pModelo, {}, TOperacaoDao::Atualizacao);
    }
    bool deleta(const TCondicao &pCondicao) const
    {
        return escreve(QStringLiteral("DELETE FROM ") + m_tabela + u' ' + pCondicao.LinhaWhere(),
                       nullptr, pCondicao, TOperacaoDao::Exclusao);
    }

    TFbConexao &vConexao; // not owned

private:
    bool escreve(const QString &pSql, const T *pModelo, const TCondicao &pCondicao,
                 TOperacaoDao pOperacao) const
    {
        return ColunasDao::Executa(
            vConexao, pSql,
            [&](TQueryBdeDbExpress &pQry) {
                if (pModelo)
                    ColunasDao::Liga(pQry, TObjetoConst(*pModelo), m_colunas);
                pCondicao.Aplica(pQry);
            },
            pOperacao, m_classe);
    }

    QString m_tabela;
    const TColunasDao &m_colunas; // a list of the DAO's unit, alive for the whole run
    QStringList m_chave;
    QString m_classe;
};
