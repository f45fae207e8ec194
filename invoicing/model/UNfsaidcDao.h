#pragma once
// Data access of table NFSAIDC, the headers of outgoing invoices: reads with or without their
// items, writes, two single-column updates and the invoice numbering.
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "invoicing/model/UNfsaidc.h"

#include <QString>

#include <optional>

class TFbConexao;
class TColDocumentoOrigem;

class TNfsaidcDao
{
public:
    explicit TNfsaidcDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The series as given; the record's series in its shown form.
    std::optional<TNfsaidc> FRetorna(const QString &pCodempresa, const QString &pNumnf,
                                     const QString &pSerie, bool pBuscaItens) const;
    /// The first header the condition selects (WHERE put in front when it has none).
    std::optional<TNfsaidc> FRetorna(const TCondicao &pCondicao, bool pBuscaItens) const;
    /// The headers of " Select * From Nfsaidc " (distinct ones with pDistinct) followed by the
    /// condition as a further line, which brings its own WHERE, joins and order; the series as
    /// stored. None (not an empty list) when no row comes back.
    std::optional<TColNfsaidc> FRetornaColecao(const TCondicao &VfCondicao, bool pBuscaItens,
                                               bool pDistinct) const;
    /// The branch's invoice of the series with the highest number, with its items.
    std::optional<TNfsaidc> RetornaUltimaNFCe(const QString &pCodempresa,
                                              const QString &pSerie) const;

    /// True, or raises; a header without a branch raises before anything is written.
    bool FInsere(const TNfsaidc &pNfsaidc) const;
    bool FInsereColecao(const TColNfsaidc &pNfsaidc) const;
    /// False when no row has the header's key.
    bool FUpdate(const TNfsaidc &pNfsaidc) const;
    bool FUpdateColecao(const TColNfsaidc &pNfsaidc) const;
    /// False when no row has the key.
    bool FDeleta(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie) const;
    /// False when no row has the key.
    bool updateNumOrdCTB(const QString &pCodEmpresa, const QString &pNumNF, const QString &pSerie,
                         const QString &pNumOrdCTB) const;
    /// False without touching the database when a key value is blank, or when no row changed.
    bool AtualizaFlagExclusaoPISCOFINS(const QString &pCodEmp, const QString &pNumNf,
                                       const QString &pSerie, int pFlag) const;

    /// The next invoice number as 8 digits: from generator G_NUMNF with pGen, else from the
    /// branch's NUMERNF row, taken and stored in one statement so that two workstations never
    /// get the same number.
    QString RetornaNovoNumNFe(const QString &pCodEmpresa, bool pGen) const;
    /// The highest number of the branch and series, cancelled invoices included; 0 for none.
    int RetornaUltimoNumNFEmitido(const QString &pCodEmpresa, const QString &pSerie) const;

    /// Whether the invoice (not cancelled; CANCELADO null does not count as not cancelled) has an
    /// item of the product and grade (any item when either is blank); type "NP" asks for an
    /// own-issue operation (TPOPERACAO "A"). The customer is checked unless pNaoValidaCliente.
    bool ExisteDocumento(const QString &pDocumento, const QString &pSerie,
                         const QString &pCodProd, const QString &pCodGrade,
                         const QString &pCodEmpresa, const QString &pCodCliente,
                         bool pNaoValidaCliente, const QString &pTipoDocto) const;
    /// The quantity of the product and grade on the invoice (only item pId_Item when above 0);
    /// 0 when none.
    double QuantidadeNotaOrigem(const QString &pDocumento, const QString &pSerie,
                                const QString &pCodProd, const QString &pCodGrade,
                                const QString &pCodEmpresa, const QString &pCodCliente,
                                bool pNaoValidaCliente, int pId_Item) const;
    /// Whether the customer's invoice, not cancelled, carries the product and grade.
    bool ExisteProdutoNotaOrigem(const QString &pCodProd, const QString &pCodGrade,
                                 const QString &pCodCliente, const QString &pCodEmpresa,
                                 const QString &pDocumento, const QString &pSerie) const;
    /// The invoices with a quantity still to return, one per item row group of the condition
    /// (which brings the WHERE and the GROUP BY over the first eight columns). None when the
    /// statement gives no row; empty when every row was fully returned.
    std::optional<TColDocumentoOrigem> FRetornaColecaoDevolucao(const TCondicao &vfCondicao) const;
    /// Transfer invoices of other branches to the branch of that CNPJ, with their XML, not
    /// cancelled and not yet received.
    int RetornaQtdeNotasTransfEntrada(const QString &pCodempresa, const QString &pCnpj) const;
    /// The invoiced sales of a future-delivery mode ("1" invoicing of the sale, "2" remittance);
    /// dates as dd/mm/yyyy, branches as a comma-separated list; pApenasComSaldo keeps invoices
    /// with an item not fully delivered. Only branch, customer, number, series (as stored),
    /// order, date and operation are filled. None when no row.
    std::optional<TColNfsaidc> RetornaColNFVendaEntregaFutura(
        const QString &pTipoNF, const QString &pDataIni, const QString &pDataFim,
        const QString &pCodEmpresa, const QString &pCodCliente, const QString &pCodOper,
        bool pApenasComSaldo, bool pBuscaItens) const;
    /// "number-series" of the invoice that substitutes this one (its NF-e marked substituted);
    /// empty when none.
    QString RetornaNFSubstituida(const QString &pCodEmpresa, const QString &pNumNf,
                                 const QString &pSerie) const;
    /// The headers the condition selects (distinct), each with the order of the invoice that
    /// substitutes it (empty when none); the series as stored.
    std::optional<TColNfsaidc> RetornaColecaoSubistituida(const TCondicao &VfCondicao,
                                                          bool pBuscaItens, bool pDistinct) const;

    /// Whether the invoice (the last 8 characters of pDocumento), not cancelled, is itself a
    /// sales return; the purchase variant asks for a purchase return.
    bool DocumentoOrigemDevolucao(const QString &pCodCliente, const QString &pCodEmpresa,
                                  const QString &pDocumento, const QString &pSerie) const;
    bool DocumentoOrigemDevolucaoCompra(const QString &pCodCliente, const QString &pCodEmpresa,
                                        const QString &pDocumento, const QString &pSerie) const;
    /// Free while no invoice of the branch and customer, even a cancelled one, refers to the
    /// remittance invoice (series in stored form).
    bool NotaRemessaDisponivel(const QString &pCodEmpresa, const QString &pCodCliente,
                               const QString &pNumNf, const QString &pSerie) const;
    /// Whether the invoice is the credit-reversal invoice issued with the credit balance
    /// (series as given).
    bool RetornaNumNotaSaldoCredor(const QString &pCodempresa, const QString &pNumnf,
                                   const QString &pCodCliente, const QString &pSerie) const;
    /// Whether the sales document has an invoice that is not cancelled; on true `pNotaSerie`
    /// becomes "number, Série: series" of the first one, else it is left as it was.
    bool existeNota(const QString &pCodEmpresa, const QString &pCodPedido,
                    const QString &pTipoPedido, QString &pNotaSerie) const;
    /// Number and series of the document's invoice, cancelled ones included; false, with the
    /// texts untouched, when a key part is blank or there is none.
    bool RetornaNumeroSerieDaNota(const QString &pCodEmpresa, const QString &pTipoPedido,
                                  const QString &pCodPedido, QString &pNumNF,
                                  QString &pSerie) const;

private:
    std::optional<TColNfsaidc> le(const QString &pSql, const TCondicao &pCondicao, bool pBuscaItens,
                                  bool pSerieMostrada) const;
    bool grava(const QString &pSql, const TNfsaidc &pNfsaidc, TOperacaoDao pOperacao) const;
    /// NFSAIDC joined to its items with the origin-invoice conditions.
    TCondicao itensOrigem(const QString &pDocumento, const QString &pSerie,
                          const QString &pCodProd, const QString &pCodGrade,
                          const QString &pCodEmpresa, const QString &pCodCliente,
                          bool pValidaCliente) const;
    bool origemDevolucao(const QString &pColuna, const QString &pCodCliente,
                         const QString &pCodEmpresa, const QString &pDocumento,
                         const QString &pSerie) const;

    TFbConexao &vConexao; // not owned
};
