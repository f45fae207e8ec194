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
    explicit TLotesDaoImpl(TFbConexao &pConexao);

    /// The lots the condition selects (every lot for an empty one), by expiry date then lot
    /// code; none when no lot qualifies.
    std::optional<TColLotes> FRetornaColecao(const TCondicao &pCondicao) const;
    /// True, or raises. With the ID column the generated ID goes into pLotes; an ID of 0 back
    /// raises "Não foi possível gravar o lote. As triggers no banco de dados possívelmente estão
    /// desativadas.".
    bool FInsere(TLotes &pLotes) const;
    /// Writes the quantities, dates, prices and reservation; whether a row changed.
    bool FUpdate(const TLotes &pLotes) const;

    /// The lot's rows of the branch summed (quantity, written off, reserved) by product, lot code,
    /// expiry and manufacturing dates, each date filtering only when valid; the first group, or
    /// none.
    std::optional<TLotes> RetornaLoteAgrupado(const QString &pCodEmpresa, const QString &pCodProd,
                                              const QString &pCodLote, const QDate &pDt_Fabricacao,
                                              const QDate &pDt_Validade) const;

    /// The quantity of a lot still available from one invoice: the lot less what was written
    /// off when the invoice brought all of it or less than was written off, else the invoice's
    /// share less the written-off part.
    static double ProcessaLotesBaixados(double pQtdLote, double pQtdBaixadaLote,
                                        double pQtdLoteNF);
    /// Tops up the origin item from what came back of its lot through sales returns issued
    /// from pDt_emissao on (pCondicao: product and lot, beginning with AND), at most up to
    /// pQtdLotes, using up the lot's balance in pLotesDevolvidos.
    void ProcessaDevolucaoLotes(TLotesDevolvidos &pLotesDevolvidos,
                                TDocumentoOrigemItem &pItemDocOrigem, const QDate &pDt_emissao,
                                double pQtdLotes, const TCondicao &pCondicao) const;

private:
    TFbConexao &vConexao; // not owned
    bool m_temId = false;
};
