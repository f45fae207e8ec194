#pragma once
// Data access of table LOTES, the lots of products under lot control.
#include "catalog/products/ULotes.h"
#include "core/data/TCondicao.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

class TDocumentoOrigemItem;

/// What came back to stock through sales returns per product and lot, keyed "product;lot".
struct TSaldoLoteDevolvido
{
    double QtdDevolvida = 0.0;
    double QtdBaixada = 0.0;
    double Saldo = 0.0;
};
using TLotesDevolvidos = QHash<QString, TSaldoLoteDevolvido>;

class TFbConexao;

/// Databases upgraded far enough give every lot a generated ID, by which lots are then updated;
/// older ones are addressed by the table's seven-column key.
class TLotesDaoImpl
{
public:
    /// Raises "Erro ao instanciar TLotesDaoImpl." and the reason when the table cannot be read.
    explicit TLotesDaoImpl(TFbConexao &pConexao);

    /// The lots the condition selects (every lot for an empty one), by expiry date then lot
    /// code; none when no lot qualifies.
    std::optional<TColLotes> FRetornaColecao(const TCondicao &pCondicao) const;
    /// The product's lots of the branch summed per lot code, expiry and manufacturing dates
    /// (quantity, written off, reserved), by expiry date then lot code, whatever their balance.
    std::optional<TColLotes> FRetornaColecao(const QString &pCodProduto,
                                             const QString &pCodEmpresa) const;
    /// Lots of invoice entries with what the invoice's lot lines carry (QtdeNFEntrada), summed
    /// per branch, type, product and lot; pCondicao filters the joined rows.
    std::optional<TColLotes> FRetornaColecaoDevolucaoNF(const TCondicao &pCondicao) const;
    /// Lots of the branch, product and code partly written off that the document took.
    std::optional<TColLotes> FRetornaColecaoDevolucao(const QString &pTipoMov,
                                                      const QString &pDocumento,
                                                      const QString &pCodLote,
                                                      const QString &pCodEmpresa,
                                                      const QString &pCodProd) const;
    /// The product's distinct lot codes in every branch, trimmed, in code order.
    std::optional<TColLotes> RetornaLotesProduto(const QString &pCodProd) const;

    /// The lot of the table's key; an empty pNumdocorig also finds a lot without one. ID stays 0.
    std::optional<TLotes> FRetorna(const QString &pCodempresa, const QString &pTipomov,
                                   const QString &pCodfornec, const QString &pDocumento,
                                   const QString &pCodprod, const QString &pCodlote,
                                   const QString &pNumdocorig) const;
    /// The first lot the condition selects; ID stays 0.
    std::optional<TLotes> fRetorna(const TCondicao &pCondicao) const;
    std::optional<TLotes> FRetorna(const QString &pCodempresa, const QString &pTipomov,
                                   const QString &pDocumento, const QString &pCodprod,
                                   const QString &pCodlote) const;
    std::optional<TLotes> FRetorna(const QString &pCodEmpresa, const QString &pCodProd,
                                   const QString &pCodLote) const;
    /// True, or raises. With the ID column the generated ID goes into pLotes; an ID of 0 back
    /// raises "Não foi possível gravar o lote. As triggers no banco de dados possívelmente estão
    /// desativadas.".
    bool FInsere(TLotes &pLotes) const;
    /// Writes the quantities, dates, prices and reservation; whether a row changed.
    bool FUpdate(const TLotes &pLotes) const;
    /// Each lot in order, stopping at the first that fails (false).
    bool FInsereColecao(TColLotes &pLotes) const;
    bool FUpdateColecao(const TColLotes &pLotes) const;
    /// Sets (not adds) the written-off quantity of the lots the condition selects.
    bool AlteraQuantidadeBaixada(const TCondicao &pCondicao, double pQtdeBaixa) const;

    /// Whether a row went.
    bool FDeleta(const QString &pCodempresa, const QString &pTipomov, const QString &pCodfornec,
                 const QString &pDocumento, const QString &pCodprod, const QString &pCodlote,
                 const QString &pNumdocorig) const;
    /// The document's lots, of pCodprod only when it is given.
    bool FDeleta(const QString &pCodempresa, const QString &pTipomov, const QString &pCodfornec,
                 const QString &pDocumento, const QString &pCodprod) const;
    bool FDeletaDocto(const QString &pCodempresa, const QString &pTipomov,
                      const QString &pDocumento, const QString &pCodprod) const;
    /// The document's lots, of every type when pTipomov is blank.
    bool DeletaPorDocumento(const QString &pCodempresa, const QString &pTipomov,
                            const QString &pDocumento) const;

    /// Entered less written off over every row of the lot; reservations are not deducted.
    double FRetornaEstoqueLote(const QString &pCodEmpresa, const QString &pCodProd,
                               const QString &pCodLote) const;
    double RetornaTotalBaixa(const QString &pCodProd, const QString &pCodLote,
                             const QString &pCodEmpresa) const;
    /// The first lot group that came back through sales returns of invoices issued from
    /// pDt_emissao on and is not all written off again; none otherwise.
    std::optional<TLotes> RetornaColecaoDevolucaoLotes(const QDate &pDt_emissao,
                                                       const TCondicao &pCondicao) const;

    /// The lot's rows of the branch summed (quantity, written off, reserved) by product, lot code,
    /// expiry and manufacturing dates, each date filtering only when valid; the first group, or
    /// none.
    std::optional<TLotes> RetornaLoteAgrupado(const QString &pCodEmpresa, const QString &pCodProd,
                                              const QString &pCodLote, const QDate &pDt_Fabricacao,
                                              const QDate &pDt_Validade) const;

    /// The quantity of a lot still available from one invoice: the lot less what was written
    /// off when the invoice brought all of it or less than was written off, else the invoice's
    /// share less the written-off part.
    static double ProcessaLotesBaixados(double pQtdLote, double pQtdBaixadaLote, double pQtdLoteNF);
    /// Tops up the origin item from what came back of its lot through sales returns issued
    /// from pDt_emissao on (pCondicao: product and lot, beginning with AND), at most up to
    /// pQtdLotes, using up the lot's balance in pLotesDevolvidos.
    void ProcessaDevolucaoLotes(TLotesDevolvidos &pLotesDevolvidos,
                                TDocumentoOrigemItem &pItemDocOrigem, const QDate &pDt_emissao,
                                double pQtdLotes, const TCondicao &pCondicao) const;

private:
    bool excluiLotes(const TCondicao &pCondicao) const;

    TFbConexao &vConexao; // not owned
    bool m_temId = false;
};
