#pragma once
// Consignments of goods: what is still open of one (or of one of its lots), the look-ups by
// business key, the records of consignments and their movements, and the checks a goods-receipt
// item that returns or invoices consigned goods must pass. Every write joins the caller's
// transaction; refusals go to the caller's callback.
#include "core/data/TCondicao.h"
#include "purchasing/model/UConsignacao.h"
#include "purchasing/model/UConsignacaolote.h"
#include "purchasing/model/UMvconsignacao.h"
#include "purchasing/model/UMvconsignacaolote.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TItemEntrada;
class TNotaEntrada;

class TConsignacaoBO
{
public:
    /// Refusals go to the caller, which decides how the user sees them; a BO shows no box.
    using TCallBack = std::function<void(const QString &pMensagem)>;

    /// The one instance of the run, on the shared connection.
    static TConsignacaoBO &getInstancia();
    explicit TConsignacaoBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The document of a look-up as a bound value; an empty text leaves the document out.
    static TCondicao Documento(const QString &pDocumento);

    /// The movements that open a consignment ("01", "05") less all others; 0 without any.
    double QuantidadeDispConsig(int pIdConsignacao) const;
    double QuantidadeDispConsigLote(int pIdConsignacao, const QString &pCodLote) const;

    // Look-ups by business key: an empty argument is left out of the condition. The document is
    // an SQL value expression with its own named values (Documento() for a plain value, or a
    // subquery in parentheses that yields one value).
    /// IDCONSIGNACAO of the first matching consignment, 0 when none.
    int RetornaIdConsignacao(const QString &pCodEmpresa, const QString &pCodAgente,
                             const QString &pTipoAgente, const TCondicao &pDocumento,
                             const QString &pCodProd, const QString &pCodGrade) const;
    int RetornaIdConsignacao(const QString &pCodEmpresa, const QString &pCodAgente,
                             const QString &pTipoAgente, const QString &pDocumento,
                             const QString &pCodProd, const QString &pCodGrade) const
    {
        return RetornaIdConsignacao(pCodEmpresa, pCodAgente, pTipoAgente, Documento(pDocumento),
                                    pCodProd, pCodGrade);
    }
    /// QUANTIDADE of the first matching consignment (of any product), 0 when none.
    double RetornaQuantidadeConsignacao(const QString &pCodEmpresa, const QString &pCodAgente,
                                        const QString &pTipoAgente,
                                        const TCondicao &pDocumento) const;
    double RetornaQuantidadeConsignacao(const QString &pCodEmpresa, const QString &pCodAgente,
                                        const QString &pTipoAgente, const QString &pDocumento) const
    {
        return RetornaQuantidadeConsignacao(pCodEmpresa, pCodAgente, pTipoAgente,
                                            Documento(pDocumento));
    }
    /// IDMVCONSIGNACAO of the first matching movement, 0 when none; pIdConsignacao is the id as
    /// text.
    int RetornaIdMvConsignacao(const QString &pCodAgente, const QString &pTipoAgente,
                               const QString &pDocumento, const QString &pIdConsignacao) const;
    std::optional<TColConsignacao> RetornaConsignacao(const QString &pCodEmpresa,
                                                      const QString &pCodigoAgente,
                                                      const QString &pCodProd,
                                                      const QString &pCodGrade,
                                                      const QString &pDocumento) const;
    std::optional<TColConsignacaolote> RetornaConsignacaoLote(int pIdConsignacao) const;

    /// Whether the quantity may be returned ("C") or invoiced ("F"): true when no consignment
    /// matches or the quantity, at 6 decimals, is not above what is open. A refusal tells the
    /// open quantity through pCallBack; any failure on the way is a refusal without a text.
    bool ValidaQtdDisponivel(const QString &pCodEmpresa, const QString &pCodAgente,
                             const QString &pTipoAgente, const QString &pDocumento,
                             const QString &pCodProd, const QString &pCodGrade, double pQuantidade,
                             const TCallBack &pCallBack = {}) const;
    /// A return of consigned goods needs the product's goods at customers in the session's
    /// branch, less the blocked quantity, above zero.
    bool ValidaDevolucaoConsignacao(const TNotaEntrada *pNota, const TItemEntrada *pItem,
                                    const TCallBack &pCallBack) const;
    /// An invoice for consigned goods needs the suppliers' goods held, less the blocked
    /// quantity, above zero.
    bool ValidaFaturamentoConsignacao(const TNotaEntrada *pNota, const TItemEntrada *pItem,
                                      const TCallBack &pCallBack) const;

    // Saving: the row with the record's id (at least 1) is updated when it exists, otherwise
    // the record is inserted as it is; ids come from the next-id operations. Failures raise.
    bool GravaConsignacao(const TConsignacao &pConsignacao) const;
    bool GravaConsignacaoLote(const TConsignacaolote &pConsignacaoLote) const;
    bool GravaMvConsignacao(const TMvconsignacao &pMvConsignacao) const;
    bool GravaMvConsignacaoLote(const TMvconsignacaolote &pMvConsignacaoLote) const;

    int RetornaProximoIdConsignacao() const;
    int RetornaProximoIdConsignacaoLote() const;
    int RetornaProximoMvIdConsignacao() const;
    int RetornaProximoMvIdConsignacaoLote() const;

    /// Sets the situation ("0", "1", "2"); false, changing nothing, for an unknown id.
    bool AtualizaSituacao(int pIdConsignacao, int pSituacao) const;
    /// The consignment and its lot rows; its movements stay.
    bool DeletaConsignacao(int pIdConsignacao) const;
    /// The movement and its lot rows.
    bool DeletaMVConsignacao(int pIdMvConsignacao) const;
    bool PossuiMovimentoConsignacao(int pIdConsignacao) const;
    bool ExisteConsignacao(const QString &pCodempresa, const QString &pCodfornec,
                           const QString &pDocumento, const QString &pCodprod,
                           const QString &pCodgrade, const QString &pSituacao,
                           double pQuantidade) const;
    bool ExisteMvConsignacao(const QString &pCodfornec, const QString &pDocumento,
                             const QString &pTipoMov, const QString &pCodprod,
                             const QString &pCodgrade, double pQuantidade,
                             int pIdConsignacao) const;

private:
    TFbConexao &vConexao; // not owned
};
