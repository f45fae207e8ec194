#pragma once
// The rules on serial numbers that the goods receipt applies: in stock, acceptable characters
// and length, the serials of an entry or of a sales document item, and blocked serials.
#include "catalog/products/UContser.h"

#include <QString>

#include <optional>

class TFbConexao;

class TSeriesBO
{
public:
    /// The one instance of the run, on the shared connection.
    static TSeriesBO &getInstancia();
    explicit TSeriesBO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    bool SerieEmEstoque(const QString &pCodEmpresa, const QString &pCodProd,
                        const QString &pNumSerie, const QString &pDocumentoAtual) const;
    /// Letters A to Z (either case), digits and hyphens only; an empty serial passes.
    static bool NumeroSerieValido(const QString &pNumSerie);
    /// Not longer than the serial length of the invoicing parameters.
    bool ValidaTamanhoSerie(const QString &pNumSerie) const;
    /// The rows of the document, type and agent, of pCodProd when given; none when none.
    std::optional<TColContser> RetornaSeries(const QString &pCodEmpresa, const QString &pCodProd,
                                             const QString &pDocumento, const QString &pTipoMov,
                                             const QString &pCodigoAgente) const;
    /// Whether a current row of the serial is blocked, reserved or an exit.
    bool SerieBloqueada(const QString &pCodEmpresa, const QString &pCodProd,
                        const QString &pNumeroSerie) const;
    /// The serials of a sales document item, each followed by " / "; looked up on the
    /// document it was imported from when it has none.
    QString RetornaSeriesPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                const QString &pCodPedido, const QString &pCodProd, int pID_Item,
                                bool pOperAtualizaEstoque, const QString &pTipoPedidoImportado,
                                const QString &pCodPedidoImportado) const;

private:
    TFbConexao &vConexao; // not owned
};
