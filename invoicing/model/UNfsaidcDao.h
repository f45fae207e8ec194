#pragma once
// Data access of table NFSAIDC, the headers of outgoing invoices: reads with or without their
// items, writes, two single-column updates and the invoice numbering.
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "invoicing/model/UNfsaidc.h"

#include <QString>

#include <optional>

class TFbConexao;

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
    bool origemDevolucao(const QString &pColuna, const QString &pCodCliente,
                         const QString &pCodEmpresa, const QString &pDocumento,
                         const QString &pSerie) const;

    TFbConexao &vConexao; // not owned
};
