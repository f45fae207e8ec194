#pragma once
// Writes the bank deposits of an invoiced sale: MOVIBAN, and the copy of an imported
// document's deposits in ENCEFATBANCO. Opens no transaction.
#include <QDateTime>
#include <QString>

class TFbConexao;
class TFormaPagamentoPelvora;

class TFormaBancoDAO
{
public:
    explicit TFormaBancoDAO(TFbConexao &pConexao)
        : vfConexao(pConexao)
    {}

    /// One credit per deposit of a value other than 0, in the branch of its account; an account
    /// without a branch stops the whole write. VpCodEmpresa and VpUsuario are not written.
    void PGravaMoviBan(const QString &VpCodEmpresa, const QString &VpCodEmpresaOrigem,
                       const QString &VpTipoPedido, const QString &VpCodPedido,
                       const QString &VpUsuario, const QString &VpNotaFiscal,
                       const TFormaPagamentoPelvora &VpFormaPagamento,
                       const QDateTime &VpDataMov) const;
    /// Copies the deposits of the imported document that are not copied yet.
    void PGravaEnceFatBanco(const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// Deletes the bank movements of the deposits that have one, of the logged branch or of none.
    void PExcluirMoviBan(const TFormaPagamentoPelvora &VpFormaPagamento) const;

private:
    struct TContaDeposito
    {
        QString CodEmpresa;
        int ContaRedu = 0;
    };
    /// Raises the missing-branch message for an account without one.
    TContaDeposito contaDoDeposito(const QString &pCodBanco, const QString &pCodAgen,
                                   const QString &pConta) const;

    TFbConexao &vfConexao; // not owned
};

/// The history of a deposit: the typed text cut before its first "(" (kept whole when the text
/// starts with it), then the reference in parentheses.
QString historicoDeposito(const QString &pHistorico, const QString &pReferencia);
/// PARAFAT.TIPOLANDEPOSITOPDV of the first row: the entry type of the deposits of a sale.
QString tipoLancamentoDepositoPDV(TFbConexao &pConexao);
