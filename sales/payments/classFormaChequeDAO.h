#pragma once
// Writes the customers' cheques of an invoiced sale into PRETERC. Opens no transaction.
#include <QString>

class TFbConexao;
class TFormaPagamentoPelvora;

class TFormaChequeDAO
{
public:
    explicit TFormaChequeDAO(TFbConexao &pConexao)
        : vfConexao(pConexao)
    {}

    /// A cheque already typed on the order (same branch, bank, agency, account and number) is
    /// updated and keeps the order it came from in NUMDOCORIGPED; a new one is inserted.
    void PGravaPreTerc(const QString &VpCodEmpresa, const QString &VpTipoPedidoOrig,
                       const QString &VpCodPedidoOrig, const QString &VpTipoPedido,
                       const QString &VpCodPedido, const QString &VpUsuario,
                       const TFormaPagamentoPelvora &VpFormaPagamento,
                       const QString &VpTipoPedNF) const;

private:
    /// The order's origin: type and code, or "OS" and the closed service order of that order.
    QString origemDoPedido(const QString &VpCodEmpresa, const QString &VpTipoPedidoOrig,
                           const QString &VpCodPedidoOrig, const QString &pCodCliente) const;

    TFbConexao &vfConexao; // not owned
};
