#pragma once
// Cancellation of invoicing: here the removal of the stock movements of a sales document.
#include <QString>

class TFbConexao;

class TCancelaFatur
{
public:
    /// On the shared connection.
    TCancelaFatur();
    explicit TCancelaFatur(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// Removes, through the movement procedure, the stock movements of the document (branch,
    /// movement type of the document, customer, number), only those of the product and grade
    /// when given, with an audit row for each when the company keeps one. Inside the caller's
    /// transaction; a failure raises "A última exclusão na MvGeral foi cancelada." and the
    /// reason.
    void PExcluiMvGeral(const QString &VFCodEmpresa, const QString &VFTipoPedido,
                        const QString &VFCodCliente, const QString &VFCodPedido,
                        const QString &VFCodProd, const QString &VFCodGrade) const;

private:
    TFbConexao &vConexao; // not owned
};
