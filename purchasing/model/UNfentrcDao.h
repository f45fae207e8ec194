#pragma once
// Data access of table NFENTRC, the headers of received supplier invoices, and the questions
// the goods receipt, the purchase returns and the pre-entry panel ask of them.
#include "core/data/ColunasDao.h"
#include "purchasing/model/UNfentrc.h"
#include "sales/model/USelecaoDoctoOrigem.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class TNfentrcDao : private TDaoPorChave<TNfentrc, TColNfentrc>
{
public:
    explicit TNfentrcDao(TFbConexao &pConexao);

    std::optional<TNfentrc> FRetorna(const QString &pCodempresa, const QString &pCodfornec,
                                     const QString &pNumeronf) const;
    /// The first row of the statement followed by pCondicao as it stands (the caller writes its
    /// own WHERE, joins and ORDER BY); none when there is no row.
    std::optional<TNfentrc> FRetorna(const TCondicao &pCondicao) const;
    /// Every row for an empty condition; none (not an empty list) when no row matches.
    std::optional<TColNfentrc> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The row at the 1-based position of the statement followed by pCondicao; none beyond.
    std::optional<TNfentrc> retornaPorPosicao(const TCondicao &pCondicao, int pPosicao) const;
    /// True when a row was written; a failing statement raises the shared texts of the DAO.
    bool FInsere(const TNfentrc &pNfentrc) const;
    bool FUpdate(const TNfentrc &pNfentrc) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodfornec,
                 const QString &pNumeronf) const;
    /// False at the first row the single operation answers false for; the rest are not tried.
    bool FInsereColecao(const TColNfentrc &pNfentrc) const;
    bool FUpdateColecao(const TColNfentrc &pNfentrc) const;

    bool UpdateChaveAcesso(const TNfentrc &pNfentrc) const;
    /// The highest key number the supplier used for the printed number (both compared as ten
    /// digits with leading zeros), trimmed; empty when there is none.
    QString UltimaNfMesmoNum(const QString &pCodEmpresa, const QString &pNumNF,
                             const QString &pCodFornec) const;
    /// Whether the receipt's payables were grouped into a supplier invoice (fatura).
    bool ExisteDocumentoAgrupado(const QString &pCodEmpresa, const QString &pCodFornecedor,
                                 const QString &pNumeroNf) const;
    bool ExcluiNfeXmlImportada(const QString &pCodEmpresa, const QString &pNumeroNf,
                               const QString &pCodFornecedor) const;
    /// False without touching the database when a key value is blank.
    bool AtualizaFlagExclusaoPISCOFINS(const QString &pCodEmpresa, const QString &pCodFornec,
                                       const QString &pNumeroNf, int pFlag) const;

    // Pre-entry marks: each answers 0 or false, without a query, for a blank argument.
    int VerificaNotaComPreEntrada(const QString &pCodEmpresa, const QString &pChaveAcesso) const;
    bool VerificaNotaJaImportada(const QString &pCodEmpresa, const QString &pChaveAcesso) const;
    bool VerificaSeJaBaixouPreEntrada(const QString &pCodEmpresa,
                                      const QString &pChaveAcesso) const;
    bool AtualizaNotaPreEntrada(const QString &pCodEmpresa, const QString &pCodFornec,
                                const QString &pNumeroNF, int pOpcao) const;
    bool AtualizaDataEntradaNotaPre(const QString &pCodEmpresa, const QString &pCodFornec,
                                    const QString &pNumeroNf, const QDateTime &pDataEntrada) const;

    // Origin receipts of purchase returns, found through the customer code that stands for the
    // supplier (FORNECE.CODCLIENTE).
    /// By the printed number; a receipt whose supplier is not registered is never found.
    bool ExisteDocumento(const QString &pDocumento, const QString &pSerie, const QString &pCodProd,
                         const QString &pCodGrade, const QString &pCodEmpresa,
                         const QString &pCodCliente, bool pNaoValidaCliente) const;
    /// The quantity of the product and grade the receipt (by key number) brought; 0 when none.
    double QuantidadeNotaOrigem(const QString &pDocumento, const QString &pSerie,
                                const QString &pCodProd, const QString &pCodGrade,
                                const QString &pCodEmpresa, const QString &pCodCliente,
                                bool pNaoValidaCliente, int pId_Item) const;
    bool ExisteProdutoNotaOrigem(const QString &pCodProd, const QString &pCodGrade,
                                 const QString &pCodCliente, const QString &pCodEmpresa,
                                 const QString &pDocumento, const QString &pSerie) const;
    /// The receipts with something left to return, without items; an empty list when none.
    TColDocumentoOrigem RetornaDevolucoesItem(const TSelecaoDoctoOrigemFiltro &pFiltro,
                                              int pTipoPesq, bool pEmiteNFE) const;
    /// The receipts (key numbers pDocumentos) that brought the serial numbers (pTipoPesquisa
    /// "S") or lots ("L") pCodigos, each with the items still available to return; a document
    /// may end without items. An empty list when none; each code is bound as a value of its own.
    TColDocumentoOrigem RetornaDoctoOrigemPorSerieLote(const QString &pCodCliente,
                                                       const QString &pCodEmpresa,
                                                       const QString &pCodProd,
                                                       const QString &pTipoPesquisa,
                                                       const QStringList &pCodigos,
                                                       const QStringList &pDocumentos,
                                                       bool pEmiteNFe) const;

private:
    std::optional<TNfentrc> primeiroDe(const QString &pSql, const TCondicao &pCondicao) const;
};
