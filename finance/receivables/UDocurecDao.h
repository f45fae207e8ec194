#pragma once
// Data access of table DOCUREC, the receivable documents, with the credit position of a customer
// and the look-ups of the sales, invoicing and bank-slip code.
#include "core/data/TCondicao.h"
#include "finance/receivables/UDocurec.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;
class TTroca_cab;
class TTroca_item;
struct TLimiteCredito;

class TDocurecDao
{
public:
    explicit TDocurecDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// True once the statement ran; failures raise the shared texts of TDocurecDao.
    bool FInsere(const TDocurec &vpObjDocurec) const;
    /// Stops at the first false.
    bool FInsereColecao(const TColDocurec &vpColeDocurec) const;
    /// The partial update of the changed columns, on the row the document was read from; false,
    /// with nothing run, when no column changed.
    bool FUpdate(const TDocurec &vpObjDocurec) const;
    /// Updates every document with changes; an unchanged one is skipped, not a stop.
    bool FUpdateColecao(const TColDocurec &vpColeDocurec) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodcliente, const QString &pTipodocto,
                 const QString &pCoddocto) const;

    std::optional<TDocurec> FRetorna(const QString &pCodempresa, const QString &pCodcliente,
                                     const QString &pTipodocto, const QString &pCoddocto) const;
    /// The first receivable of the branch, customer and origin document.
    std::optional<TDocurec> FRetorna(const QString &pCodempresa, const QString &pCodcliente,
                                     const QString &pNumDocOrigem) const;
    std::optional<TDocurec> RetornaNumDocOrigem(const QString &pCodempresa,
                                                const QString &pNumDocOrigem) const;
    std::optional<TColDocurec> FRetornaColecao(const QString &pCodempresa,
                                               const QString &pNumDocOrigem) const;
    /// pOrder: a list of column names ("CODDOCTO, DT_VENCIMENTO"), each checked as a name.
    std::optional<TColDocurec> FRetornaColecao(const QString &pCodempresa,
                                               const QString &pNumDocOrigem,
                                               const QString &pCodCliente,
                                               const QString &pOrder) const;
    /// None, without a query, when either argument is blank.
    std::optional<TColDocurec> RetornaColecaoVP(const QString &pCodempresa,
                                                const QString &pNumDocOrigem) const;
    /// Every receivable, joined with CARTCON on the customer when vCartCon; each receivable once.
    std::optional<TColDocurec> FRetornaColecao(const TCondicao &Where, bool vCartCon) const;
    std::optional<TDocurec> fRetorna(const TCondicao &pCondicao) const;
    /// The opened query over DOCUREC; raises "Erro ao retornar query" + CR + the inner message.
    std::unique_ptr<TQueryBdeDbExpress> FRetornaQuery(const TCondicao &Where) const;
    std::optional<TDocurec> fRetorna(const QString &vCodAutorizacao,
                                     const QString &vDoctoAutorizacao) const;
    std::optional<TDocurec> fRetornaDocurecCodAut(const QString &vCodAutorizacao) const;
    /// The stored authorization document whose number equals pDoctoAutrz (000123 matches 123)
    /// on that date and value; empty when none.
    QString ConsultaDoctoAutorizacaoPorNumero(const QString &pDoctoAutrz,
                                              const QDateTime &pDt_Emissao,
                                              double pValorDocto) const;
    /// False when the origin document (or the bill it went into) has liquidated or partly
    /// liquidated receivables.
    bool verificaDocLiquidado(const QString &pNumDocOrigem, const QString &pCodEmpresa,
                              const QString &pCodCliente) const;
    /// Overdue (with interest and fine) and total open values of the customer's receivables;
    /// every branch counts when pFiltraEmpresa, only pCodEmpresa otherwise.
    TLimiteCredito RetornaLimiteCredito(const QString &pCodCliente, const QString &pCodEmpresa,
                                        bool pFiltraEmpresa, int pDiasCarencia) const;
    /// Whether the bank has open slips that went into no remittance yet.
    bool BoletoAbertoNaoEnviadoBanco(const QString &pCodBanco) const;
    /// A document of the current row, with its customer and agreement, and no changes recorded.
    TDocurec PreencheObjeto(const TQueryBdeDbExpress &pQuery) const;
    /// Branch + customer + type + CODDOCTO ("P": CODDOCTO up to its first "-", empty without one).
    static QString fGeraHashCode(const TDocurec &vObj, const QString &vOpcao);

    /// Deducts the value of each exchanged item from the open receivables of its sale, or pays it
    /// back in cash when the sale left none; all of it or nothing. False, with nothing done,
    /// without an exchange. The items whose receivables stop a deduction go to vListaItens.
    bool InsereAlteraAbatimentoFinanceiro(const TTroca_cab *pTroca, bool pInsere);
    /// Restores the receivables that the exchange deducted; false when it has no items.
    bool ExcluiAbatimentoFinanceiro(const QString &pIDTroca);
    /// Adds the item to vListaItens when a receivable of its sale is neither open nor wholly
    /// deducted, or carries a bank slip not yet in a remittance.
    void ValidaItensSemAbatimento(const QString &pNumDocOrigem, const QString &pCodEmpresa,
                                  const QString &pCodCliente, const QString &pTipo,
                                  const QString &pValor);
    /// Marks with TIPOMOV "09" the movements of the sale's receivables brought to 0.
    void AtualizaMovimentacaoAbatimento(const QString &pCodempresa, const QString &pCodcliente,
                                        const QString &pNumDocOrigem) const;
    /// Order type + series + number of the first invoice of the order that has receivables of
    /// the same branch, date and customer; empty when none.
    QString ConsultaDoctoOrigem(const QString &pCodDocOrigem) const;

    /// "origin/branch/customer/type/value/open value" per item without deduction.
    QStringList vListaItens;

private:
    std::optional<TColDocurec> le(const QString &pSql, const TCondicao &pCondicao) const;
    std::optional<TDocurec> primeiro(const QString &pSql, const TCondicao &pCondicao) const;
    /// The NUMDOCORIG the receivables of the item's sale carry; empty for an order without
    /// invoice. pExclusao: the invoice look-up of the restore.
    QString numeroOrigem(const TTroca_item &pItem, const QString &pCodEmpresaTroca,
                         bool pExclusao) const;

    TFbConexao &vConexao; // not owned
};
