#pragma once
// How a sales document was paid, rebuilt from and written to the stored payment records, and
// the taxes the customer retains spread over the payment parts.
#include "finance/payments/classFormaPagamentoPelvora.h"

#include <QString>

#include <vector>

class TFbConexao;
class TSessao;
class TCartcon;

class TFormaPagamentoPelvoraDAO
{
public:
    /// The branch rules are those of the session's logged branch.
    explicit TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao, const TSessao &pSessao);
    explicit TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao);

    /// Clears the payment parts; the change, the credits chosen and the financing plan stay.
    void PLimpaObjetoFormaPagamento(TFormaPagamentoPelvora &VpFormaPagamento) const;

    /// Rebuilds from the stored records how the summary's orders (or invoice) were paid.
    /// pSomenteCreditos keeps only the credit bank movements. A failing reader stops the fill and
    /// raises its message; the summary keeps what the earlier readers wrote.
    void PAtribuirObjetoFormaPagamento(TFormaPagamentoPelvora &pFormaPagamento,
                                       bool pSomenteCreditos);

    /// Deletes the cash movements of a document; nothing for a blank origin document.
    void PExcluirMoviMen(const QString &VpCodEmpresa, const QString &VpNumDocOrig) const;
    /// The invoicing closure of one order.
    void PGravaEnceFat(const QString &VpCodEmpresa, const QString &VpTipoPedido,
                       const QString &VpCodPedido, const QString &VpContaCx,
                       const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// The invoicing closure of an invoice made from several orders.
    void PGravaEnceFatVariosPedidos(const QString &pCodEmpresa, const QString &pSerie,
                                    const QString &pNumeroNF, const QString &pContaCx,
                                    const TFormaPagamentoPelvora &pFormaPagamento) const;
    /// Uses the customer's open credits of the branch, in the order the database gives them, up
    /// to the credit used; what the open credits cannot cover stays unrecorded.
    void PGravaCreditos(const QString &VpCodEmpresa, const QString &VpTipoPedido,
                        const QString &VpCodPedido, const QString &VpUsuario,
                        const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// Uses the credits chosen in the summary, of any branch.
    void pCreditos(const TFormaPagamentoPelvora &VpFormaPagamento) const;
    /// Adds the payment parts to the day's fiscal-printer A2 totals of the branch.
    bool formaPagtoUtilizadasA2(const TFormaPagamentoPelvora &VpFormaPagamento) const;

    /// The payment term of the last service order looked up; empty at the start of each fill.
    const QString &CodPrazoOS() const { return MCodPrazoOS; }
    bool PedidoOS() const { return MPedidoOS; }

    /// Spreads the retained value over the payment parts, each losing its proportional share,
    /// at most once per summary and only when the summary asks for it. Always an empty text.
    QString FIncideRetencoes(TFormaPagamentoPelvora &VpFormaPagamento, double pVlrRetencao) const;

private:
    /// One order-key clause: branch, type and code.
    struct TChavePedido
    {
        QString CodEmpresa;
        QString Tipo;
        QString Codigo;
    };
    /// One origin-document clause of a service order.
    struct TDocOrigOS
    {
        QString CodEmpresa;
        QString NumDocOrig;
    };

    void PBuscaPagamentoDinheiro(TFormaPagamentoPelvora &pFp) const;
    void PBuscaPagamentoTEF(TFormaPagamentoPelvora &pFp) const;
    void PPreencheConvenio(TFormaPagamentoPelvora &pFp) const;
    void PPreencheReceber(TFormaPagamentoPelvora &pFp);
    void PBuscaPagamentoCheque(TFormaPagamentoPelvora &pFp);
    void PBuscaPagamentoBanco(TFormaPagamentoPelvora &pFp, bool pSomenteCreditos);
    void PBuscaPagamentoFinanciamento(TFormaPagamentoPelvora &pFp) const;
    void PBuscaAproveitamentoCredito(TFormaPagamentoPelvora &pFp);
    void PBuscaCreditoTroco(TFormaPagamentoPelvora &pFp) const;
    void PBuscaPagamentoDigital(TFormaPagamentoPelvora &pFp) const;

    /// The order keys of the summary (the imported order's when it names one).
    static std::vector<TChavePedido> FChavesPedidos(const TFormaPagamentoPelvora &pFp);
    /// The service orders of the document, looked up once per fill; pCodPrazo receives the term
    /// of each order looked up.
    void FSelecionaOS(const TFormaPagamentoPelvora &pFp, QString &pCodPrazo);
    /// The service order of a branch, type and code: its identifier and term, both empty when
    /// there is none.
    std::pair<QString, QString> PRetornaOrdemServico(const TFormaPagamentoPelvora &pFp,
                                                     const QString &pCodEmpresa,
                                                     const QString &pTipo,
                                                     const QString &pCodigo) const;
    /// The service-order keys of every order for the credit search.
    std::vector<TChavePedido> FFiltroPedidosOS(const TFormaPagamentoPelvora &pFp);
    /// The origin orders of fiscal PDV documents; stops at the first order header missing.
    std::vector<TChavePedido> FFiltroPedidosImportados(const TFormaPagamentoPelvora &pFp) const;
    QString FRetornaPrazoConvenio(const QString &pCodigo) const;
    /// Raises when the customer of a card administrator or agreement cannot be the payer of an
    /// NF-e 4.00.
    void PValidaClienteAdministradora(const QString &pCodCliente) const;
    /// The change of a movement's document; pBanco collects its closure's bank value.
    double FTrocoDocumento(const TFormaPagamentoPelvora &pFp, const QString &pCodEmpresa,
                           const QString &pNumDocOrig, double *pBanco) const;

    /// A branch in Bahia under the Simples Nacional that puts that tax profile first keeps the
    /// payment parts whole.
    bool FPriorizaPerfilSimplesNacional() const;

    TFbConexao &vConexao;
    const TSessao &vSessao;

    bool MEfetuarSelecaoOS = true;
    std::vector<TDocOrigOS> MSQLNumDocOrigOS;
    std::vector<TChavePedido> MSQLCodPedidoOS;
    QString MCodPrazoOS;
    bool MSistemaOS = false;
    bool MPedidoOS = false;
};
