#pragma once
// Checks a sales document (DAV, pre-sale, order or quotation) must pass before another document
// imports it: the rules that compare the operation types, the paid total against the order
// total, and the simple stock transfer that already took a quotation.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TCdoperc;
class TColPagamentos;
class TFbConexao;
class TItem;
class TPedidoc;
class TVenda;

/// The inconsistencies found: codes (only the coded ones, so not aligned with the texts), one
/// short text per inconsistency and its long text at the same index.
struct TListaInconsistencias
{
    QStringList listaCodigos;
    QStringList listaInconsistencias;
    QStringList listaDescricao;

    void Adiciona(const QString &pCodigo, const QString &pCurto, const QString &pLongo);
};

class TValidaImportacaoDAV
{
public:
    TValidaImportacaoDAV() = delete;

    /// How messages name the target document of routine pRotina (1 invoice typing, 2 NFC-e,
    /// 3 SAT, 4 MDF-e, 5 ECF, 6 simple stock transfer, 7 NFS-e).
    static QString NomeRotina(int pRotina);

    /// How messages name the document imported: "a Pré-Venda" when the session's branch works
    /// with DAVs without the fiscal-printer rules, otherwise "o DAV".
    static QString NomeDocumento(TFbConexao &pConexao);

    /// A value brought to 2 decimals as the register's configuration says: TRUNCARRED of
    /// [LOCALCONFIG] in "PelvoraECF.Ini" beside the executable, "T" truncates, anything else
    /// (or no file) rounds.
    static double ValorDuasCasas(double pValor);

    /// The order total the payments must reach: the items (cancelled ones too) at 2 decimals,
    /// less the header's discount, plus its surcharge; the stored total when that comes to 0;
    /// plus the freight of freight types "2" and "5" and the pre-sale taxes.
    static double TotalDoPedido(const TPedidoc &pPedido);

    /// Stock-update rule between the DAV's operation type (null without one) and the target's.
    /// Adds code "10" when the two disagree.
    static void VerificaAtualizacaoEstoque(const TCdoperc *pCdOpercDAV,
                                           const TCdoperc &pCdOpercNF, bool pFaturado,
                                           const QString &pNomeDocumento,
                                           const QString &pNomeRotina,
                                           TListaInconsistencias &pLista);

    /// What the payments of a sale paid: all that was informed, less the change and the credit
    /// the closing generated.
    static double TotalPago(const TColPagamentos &pPagamentos);

    /// Total rule of an invoiced DAV (not of the quotation kind): adds code "11" when pPago is more than 0.02 away from the
    /// rounded order total, unless the branch's service orders invoice parts only and make
    /// orders from quotations and this is a DAV.
    static void VerificaTotalPago(TFbConexao &pConexao, const TPedidoc &pPedido, double pPago,
                                  TListaInconsistencias &pLista);

    /// The approval-password dialog the screens install (true when a supervisor released); an
    /// expired document is not released without it.
    using TSenhaAlcada = std::function<bool()>;
    static void DefineSenhaAlcada(TSenhaAlcada pSenha);

    /// Raising check: the first blocking problem (not loaded, in use, blocked, blind check not
    /// done, already imported, expired without the approval password, no items, all items
    /// cancelled, items without reserved stock) raises with its message; true otherwise. The
    /// sale's header is read again first.
    static bool Validar(TFbConexao &pConexao, TVenda *pDAV, const QString &pCodEmpresa,
                        const QString &pUsuario);
    /// Collecting check against the target's operation type (may be null) and routine: every
    /// inconsistency found. pFlagAbortar becomes true when the user refuses the approval
    /// password of an expired document.
    static TListaInconsistencias Validar(TVenda *pDAV, const TCdoperc *pCdOpercNF,
                                         bool &pFlagAbortar, int pRotina,
                                         const QString &pUsuario);
    /// The same for a stored header, read back into a sale first.
    static TListaInconsistencias Validar(const std::shared_ptr<TPedidoc> &pDAV,
                                         const TCdoperc *pCdOpercNF, bool &pFlagAbortar,
                                         int pRotina, const QString &pUsuario);
    /// Items without the lots or serials their product needs ("0" as their free description when
    /// blank), then items of an operation that moves stock whose unreserved stock does not cover
    /// them ("1"); none when no item is listed.
    static std::optional<QList<std::shared_ptr<TItem>>>
    RetornaInconsistenciasItens(const QList<std::shared_ptr<TItem>> &pLista,
                                const TCdoperc *pCdOpercNF, const TCdoperc *pCdOpercDAV);

    /// Number of the simple stock transfer (situation 1) that took quotation pCodOrcamento of
    /// branch pCodempresa; empty when none did.
    static QString RetornaDocumentoDeTransferencia(TFbConexao &pConexao,
                                                   const QString &pCodOrcamento,
                                                   const QString &pCodempresa);
};
