#pragma once
// Data access of table MOVIREC, the movements of the receivables, with the liquidations by kind
// and the open value of a receivable before one of its movements.
#include "core/data/TCondicao.h"
#include "finance/receivables/UMovirec.h"
#include "parameters/documents/UEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;

class TMovirecDao
{
public:
    explicit TMovirecDao(TFbConexao &pConexao);
    ~TMovirecDao();

    /// True once the statement ran; failures raise the shared texts of TMovirecDao. The insert
    /// stays prepared for the life of the DAO: a liquidation writes many movements.
    bool FInsere(const TMovirec &vpObjMovirec) const;
    bool FInsereColecao(const TColMovirec &vpColeMovirec) const;
    /// Every column but the key, on the movement's own key.
    bool FUpdate(const TMovirec &vpObjMovirec) const;
    bool FUpdateColecao(const TColMovirec &vpColeMovirec) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 const QString &pCodcliente, const QString &pTipomov, const QString &pNumord) const;
    /// Every movement of the receivable.
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 const QString &pCodcliente) const;
    std::optional<TMovirec> FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                     const QString &pCoddocto, const QString &pCodcliente,
                                     const QString &pTipomov, const QString &pNumord) const;
    std::optional<TMovirec> FRetorna(const TCondicao &pCondicao) const;
    std::optional<TColMovirec> FRetornaColecao() const;
    /// The payments not reversed of a kind of liquidation, narrowed by the filter (none: no
    /// filter). A date of the filter that is no "dd/mm/yyyy" date raises before any query.
    std::optional<TColMovirec> FRetornaLiquidados(const TFiltroMovirec *PFiltro,
                                                  UEnumerations::TTipoLiquidacao PTipoLiq) const;
    /// Initial value + interest - discount - paid of the payments before this one (by NUMORD),
    /// in four decimals; 0 when the receivable has no movements.
    double RetornaValorEmAbertoLiq(const TMovirec &pMovirec) const;

private:
    std::optional<TColMovirec> le(const QString &pSql, const TCondicao &pCondicao) const;

    TFbConexao &vConexao; // not owned
    mutable std::unique_ptr<TQueryBdeDbExpress> m_insercao;
};
