#pragma once
// Data access of table DAVPV_CHEQUE, the cheques saved with a sales document.
#include "core/data/ColunasDao.h"
#include "core/data/TCondicao.h"
#include "sales/payments/UDavpv_cheque.h"

#include <QString>

#include <optional>

class TDavpv_chequeDaoImpl : private TDaoPorChave<TDavpv_cheque, TColDavpv_cheque>
{
public:
    explicit TDavpv_chequeDaoImpl(TFbConexao &pConexao);

    /// The cheques the condition selects, every one for an empty condition; none when no row.
    /// A cheque without customer takes the customer of the order the same condition selects.
    std::optional<TColDavpv_cheque> FRetornaColecao(const TCondicao &pCodicao) const;
    /// The first cheque with that bank, agency, account and number, of any branch and document.
    std::optional<TDavpv_cheque> FRetorna(const QString &pCodbanco, const QString &pCodagencia,
                                          const QString &pConta, const QString &pNumcheque) const;
    /// The same, for the codes of pCheque; raises "Erro o retornar cheque." + CR + reason.
    std::optional<TDavpv_cheque> fRetorna(const TDavpv_cheque &pCheque) const;
    /// True when a row was written; failures raise the shared texts of TDavpv_chequeDaoImpl.
    bool FInsere(const TDavpv_cheque &pDavpv_cheque) const;
    /// Stop at the first false; true for an empty list.
    bool FInsereColecao(const TColDavpv_cheque &pDavpv_cheque) const;
    bool FUpdate(const TDavpv_cheque &pDavpv_cheque) const;
    bool FUpdateColecao(const TColDavpv_cheque &pDavpv_cheque) const;
    /// Every cheque of pCheque's document and branch; true when one was deleted.
    bool FDeletaTodos(const TDavpv_cheque &pCheque) const;
    /// Every row of that physical cheque, whatever the document.
    bool FDeleta(const QString &pCodbanco, const QString &pCodagencia, const QString &pConta,
                 const QString &pNumcheque) const;

private:
    void completa(TDavpv_cheque &pCheque) const;
};
