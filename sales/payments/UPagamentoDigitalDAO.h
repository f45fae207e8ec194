#pragma once
// Data access of table PAGAMENTODIGITAL. The explicit writes return the identity the database
// gives and store a payment without date as null.
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/UGenericDAO.h"
#include "sales/payments/UPagamentoDigital.h"

#include <QString>

#include <optional>

class TPagamentoDigitalDAO : public TGenericDAOTipado<TPagamentoDigital>
{
public:
    explicit TPagamentoDigitalDAO(TFbConexao &pConexao);

    /// The new row's ID goes into the payment; true when the database returned it.
    bool Insere(TPagamentoDigital &pPagamentoDigital);
    /// Id 0: a new row; an existing ID: that row is overwritten. Never two rows for one payment.
    bool AtualizaOuInsere(TPagamentoDigital &pPagamentoDigital);
    bool Atualiza(const TPagamentoDigital &pPagamentoDigital, const TCondicao &pCondicao);
    /// Stops at the first failure, which raises.
    bool InsereLista(TColPagamentoDigital &pColPagamentoDigital, const QString &pRetorno = {});
    /// The payments the condition selects (a WHERE in it is kept); none when no row.
    /// Raises "Houve um erro ao buscar a lista de pagamentos digitais." + CR + reason.
    std::optional<TColPagamentoDigital> RetornaLista(const TCondicao &pCondicao);
    /// The order's digital payments deleted (pExcluiTodoPagto) or marked cancelled (4); false,
    /// without a query, for a blank branch, kind or number, and for an order without any.
    bool CancelaPagamentoDigitalDoDoPedido(const QString &pCodempresa, const QString &pTipoPedido,
                                           const QString &pCodpedido, bool pExcluiTodoPagto);

private:
    bool gravaComRetorno(const QString &pSql, TPagamentoDigital &pPagamentoDigital,
                         TOperacaoDao pOperacao);
};
