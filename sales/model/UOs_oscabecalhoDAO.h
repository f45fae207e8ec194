#pragma once
// Data access of table OS_OSCABECALHO through the generic DAO, and the two questions the sales
// side asks of service orders: which order produced a document, and the plate and mileage of
// the vehicle it serviced.
#include "core/data/UGenericDAO.h"
#include "sales/model/UOs_oscabecalho.h"

#include <QString>

class TFbConexao;

class TOs_oscabecalhoDAO : public TGenericDAOTipado<TOs_oscabecalho>
{
public:
    explicit TOs_oscabecalhoDAO(TFbConexao &pConexao);

    bool Insere(TOs_oscabecalho &pOs_oscabecalho)
    {
        return TGenericDAOTipado::Insere(pOs_oscabecalho);
    }
    bool InsereLista(TColOs_oscabecalho &pColOs_oscabecalho)
    {
        return TGenericDAOTipado::InsereLista(pColOs_oscabecalho);
    }
    std::optional<TColOs_oscabecalho> RetornaLista(const TCondicao &pCondicao);

    /// The order of that document type, branch and customer whose closing names pCodPedido;
    /// 0 when none (the first row when several).
    int RetornaIDOS(const QString &pTipoPedido, const QString &pCodPedido,
                    const QString &pCodEmpresa, const QString &pCodCliente);
    /// "plate / mileage , " of that order's vehicle: the mileage part left out for 0, the plate
    /// for an empty one; empty when there is no vehicle, both are empty, or the database has no
    /// service-order tables.
    QString RetornaPlacaKm(const QString &pTipoPedido, const QString &pCodPedido,
                           const QString &pCodEmpresa, const QString &pCodCliente);
};
