#pragma once
// Data access of table CREDITO_FORNECEDOR and its balances. The database keeps the used amount
// of a credit as its uses are inserted and deleted.
#include "core/data/UGenericDAO.h"
#include "purchasing/model/UCreditoFornecedor.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCreditoFornecedorDao : public TGenericDAOTipado<TCreditoFornecedor>
{
public:
    explicit TCreditoFornecedorDao(TFbConexao &pConexao);

    bool Insere(TCreditoFornecedor &pCreditoFornecedor);
    bool InsereLista(TColCreditoFornecedor &pColCreditoFornecedor);
    std::optional<TCreditoFornecedor> Retorna(const TCondicao &pCondicao);
    /// None when no row matches.
    std::optional<TColCreditoFornecedor> RetornaLista(const TCondicao &pCondicao);
    bool Atualiza(const TCreditoFornecedor &pCreditoFornecedor, const TCondicao &pCondicao);

    /// Adds (pSoma) or takes the amount, rounded to 2 decimals, from the used amount of the
    /// credit; false when no row changed or there is no credit.
    bool AtualizaValorAproveitado(const TCreditoFornecedor *pCredFornec, bool pSoma,
                                  double pValorMov) const;
    /// Credits less their uses for that origin branch, supplier and document; 0 without rows.
    double RetornaSaldoDocumento(const QString &pCodempr, const QString &pTipoDoc,
                                 const QString &pDocto, const QString &pCodForn) const;
    /// The supplier's unused credit, of origin branch pCodemp (every branch when blank); 0 for a
    /// blank supplier.
    double retornaSaldoFornecedor(const QString &pCodemp, const QString &pCodfornec) const;
    /// 0: no credit of that invoice (or a blank argument, or a cancelled invoice); 1: a credit
    /// nothing was used of; 2: a credit partly or wholly used.
    int documentoAproveitouCredito(const QString &pCodEmpresa, const QString &pTipoPedido,
                                   const QString &pCodPedido, const QString &pCodFornec) const;
};
