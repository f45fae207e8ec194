#pragma once
// Data access of table LOTEMOVBAIXA, the quantities of lots that document items move; the
// database's triggers carry them into LOTES.
#include "catalog/products/ULotemovbaixa.h"
#include "core/data/TCondicao.h"

#include <optional>

class TClientDataSet;
class TFbConexao;

class TLotemovbaixaDaoImpl
{
public:
    /// Raises "Erro ao instanciar TLotemovbaixaDaoImpl." and the reason when the table cannot be
    /// read.
    explicit TLotemovbaixaDaoImpl(TFbConexao &pConexao);

    /// True, or raises. Where the table has ID_LOTE it gets the ID of the lot the movement
    /// refers to, else the movement's own ID_Lote.
    bool FInsere(const TLotemovbaixa &pLotemovbaixa) const;
    /// Writes the quantities, dates, origin document and lot-change columns of the row with the
    /// movement's key; whether a row changed.
    bool FUpdate(const TLotemovbaixa &pLotemovbaixa) const;

    bool FInsereColecao(const TColLotemovbaixa &pLotes) const;
    bool FUpdateColecao(const TColLotemovbaixa &pLotes) const;
    /// Sets the quantity of the uses the condition selects; nothing for an empty condition.
    bool AlteraQuantidadeBaixada(const TCondicao &pCondicao, double pQtdeBaixa) const;

    /// The use of one lot by one document item, with its lot; none when not stored.
    std::optional<TLotemovbaixa> FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                                          const QString &pDocumento, const QString &pCodProd,
                                          const QString &pCodlote, int pIdItem) const;
    /// The first use the condition selects, with the lot it refers to.
    std::optional<TLotemovbaixa> fRetorna(const TCondicao &pCondicao) const;
    /// Every use the condition selects, each with its lot; none when none.
    std::optional<TColLotemovbaixa> FRetornaColecao(const TCondicao &pCondicao) const;
    /// Appends the lots the document took of the product that are still written off.
    void PreencheColecaoDevolucao(std::optional<TColLotemovbaixa> &pColLoteMovBaixa,
                                  const QString &pCodEmpresa, const QString &pCodProd,
                                  const QString &pTipoMov, const QString &pCodPedidoOriginal) const;
    /// What the documents took of the lot; the "99" rows do not count.
    double RetornaTotalBaixa(const QString &pCodProd, const QString &pCodLote,
                             const QString &pCodEmpresa) const;

    /// Loads the columns pCampos (a list the calling code writes) of the uses the condition
    /// selects into pClient, its fields made again.
    void CarregaListaLotes(const QString &pCampos, const TCondicao &pCondicao,
                           TClientDataSet &pClient) const;

    bool FDeleta(const QString &pCodEmpresa, const QString &pTipomov, const QString &pDocumento,
                 const QString &pCodProd, const QString &pCodlote, int pIdItem) const;
    /// The row with the use's key; whether one went.
    bool fDeleta(const TLotemovbaixa &pLotemovbaixa) const;
    /// Every lot of the item; whether any went.
    bool FDeletaCompleto(const QString &pCodEmpresa, const QString &pTipomov,
                         const QString &pDocumento, const QString &pCodProd, int pIdItem) const;

    /// The document's uses, of every type when pTipoMov is blank.
    bool DeletaPorDocumento(const QString &pCodEmpresa, const QString &pTipoMov,
                            const QString &pDocumento) const;
    /// Releases the order's reservations; a pre-sale order keeps its rows with the reserved
    /// quantity moved to the expected one.
    bool DeletaReservaDoPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                               const QString &pCodPedido, bool pIsDav) const;
    /// Off: changes of uses leave LOTES alone, for this transaction only (for this connection
    /// while none is open); on again with true.
    void AtivarDesativarTriggerLoteMovBaixa(bool pAtivar) const;

private:
    void preencheLote(TLotemovbaixa &pUso, bool pPelaChave) const;

    TFbConexao &vConexao; // not owned
    bool m_temIdLote = false;
};
