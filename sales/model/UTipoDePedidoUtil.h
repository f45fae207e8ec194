#pragma once
// The kind of a sales document as an enumeration, as its PEDIDOC.TIPODAV letter and as the word
// the user reads, and the kind the session's branch issues.
#include <QString>

class TFbConexao;

enum TTipoDePedido {
    tpDAV,
    tpDavPreVenda,
    tpDavOrcamento,
    tpPdv,
    tpOrcamento,
    tpECF,
    tpPedido,
    tpListaEscolar,
    tpNotaFiscal,
    tpNenhum,
    tpDavFaturado
};

class TTipoDePedidoUtil
{
public:
    /// "D", "P", "O", "F" for the DAV varieties; empty for the others.
    static QString getSigla(TTipoDePedido pTipoDePedido);
    static QString getDescricaoAmigavel(TTipoDePedido pTipoDePedido);
    /// Kind and invoicing state (PEDIDOC.FATURADO) in capitals, as "PRÉ-VENDA CANCELADA"; empty
    /// for the kinds that have no such wording.
    static QString getDescricaoAmigavelEstadoPedido(TTipoDePedido pTipoPedido,
                                                    const QString &pEstado);
    /// From its name ("DAV", "DAVPREVENDA", ... in any case); tpNenhum outside the list.
    static TTipoDePedido getTipo(const QString &pTipoDePedido);
    /// From its TIPODAV letter; tpDAV for any other text.
    static TTipoDePedido getTipo(const QString &pSigla, bool pOpcao);
    /// tpDAV under the fiscal-printer rules, tpDavFaturado with DAVs only, else tpNenhum; a
    /// failure is shown to the user and gives tpNenhum.
    static TTipoDePedido getTipoPorFilial(TFbConexao &pConexao);
};
