#pragma once
// The data access shared by the parameter tables kept per branch: reads of a branch's rows,
// writes matched on the key, and the collection writes. The texts of a failure name the DAO.
#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The condition of the rows of one branch.
inline TCondicao CondicaoFilial(const QString &pCodempresa)
{
    return TCondicao(QStringLiteral("CODEMPRESA = :CODEMPRESA"))
        .Valor(QStringLiteral("CODEMPRESA"), pCodempresa);
}

template <TModelo T, class TCol> class TDaoDaFilial : public TDaoPorChave<T, TCol>
{
public:
    /// pExecutado: the writes answer true once the statement ran, whatever it touched; otherwise
    /// they answer whether it touched a row.
    TDaoDaFilial(TFbConexao &pConexao, QString pTabela, const TColunasDao &pColunas,
                 QStringList pChave, QString pClasseDao, bool pExecutado = false)
        : TDaoPorChave<T, TCol>(pConexao, std::move(pTabela), pColunas, std::move(pChave),
                                std::move(pClasseDao))
        , m_executado(pExecutado)
    {}

    /// The branch's first row; none when it has none.
    std::optional<T> FRetorna(const QString &pCodempresa) const
    {
        return this->primeiro(CondicaoFilial(pCodempresa));
    }
    /// The rows the condition selects (every row for an empty one); none when no row comes.
    std::optional<TCol> FRetornaColecao(const TCondicao &pCondicao = TCondicao()) const
    {
        return this->lista(pCondicao);
    }
    bool FInsere(const T &pObj) const { return responde(this->insere(pObj)); }
    bool FUpdate(const T &pObj) const { return responde(this->atualiza(pObj)); }
    /// Every row of the branch.
    bool FDeleta(const QString &pCodempresa) const
    {
        return responde(this->deleta(CondicaoFilial(pCodempresa)));
    }
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &p) { return FInsere(p); });
    }
    bool FUpdateColecao(const TCol &pLista) const
    {
        return ParaCadaElemento(pLista, [this](const T &p) { return FUpdate(p); });
    }

protected:
    bool responde(bool pTocou) const { return m_executado || pTocou; }

private:
    bool m_executado;
};
