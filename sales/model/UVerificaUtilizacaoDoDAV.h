#pragma once
// Whether a DAV (a kind-"55" document) is live, still valid and already used by an invoice,
// coupon, NFC-e or order, and which document regime the session's branch works with.
#include <QString>

class TFbConexao;

class TVerificaUtilizacaoDoDAV
{
public:
    /// 3: DAVs and fiscal-printer rules; 2: DAVs only; 1: fiscal-printer rules only; 0: neither.
    static int Verifica(TFbConexao &pConexao);
    /// A live DAV ("D", "P" or "F"); with pValido also within its validity date.
    static bool IsDAV(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                      const QString &pTipoPedidoDAV, const QString &pCodPedidoDAV, bool pValido);
    /// The validity date has not passed (a DAV valid until today still is).
    static bool Valido(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                       const QString &pCodPedidoDAV, const QString &pCodCliente);
    static bool JaFoiImportado(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                               const QString &pCodPedidoDAV, const QString &pCodCliente,
                               bool pIsOrcamento);
    static bool ImportadoParaNotaFiscal(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                                        const QString &pCodPedidoDav);
    /// In a branch that works with DAVs a closing counts only when its sales record came from an
    /// invoiced DAV.
    static bool ImportadoParaCupomFiscal(TFbConexao &pConexao, const QString &pCodEmpresaDAV,
                                         const QString &pCodPedidoDAV,
                                         const QString &pCodCliente);
    static bool ImportadoParaPedido51(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                                      const QString &pCodPedidoDAV);
    static bool ImprimiuImpressoraFiscal(TFbConexao &pConexao, const QString &pCodEmpresaDAV,
                                         const QString &pCodPedidoDAV);
    static bool OrcamentoImportadoParaNFCe(TFbConexao &pConexao, const QString &pCodEmpresa,
                                           const QString &pCodPedido, bool pIsOrcamento,
                                           const QString &pCodCliente);
    static bool OrcamentoImportadoParaPedidoFaturado(TFbConexao &pConexao,
                                                     const QString &pCodEmpresa,
                                                     const QString &pCodPedido,
                                                     bool pIsOrcamento);
    /// The document that used the DAV, for the message to the user; empty when none did.
    static QString RetornaPedidoJaImportado(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                                            const QString &pCodPedidoDAV,
                                            const QString &pCodCliente, bool pIsOrcamento);
    /// A kind-"51" order made from a document that is still a DAV.
    static bool PedidoComDavImportado(TFbConexao &pConexao, const QString &pCodEmpresa,
                                      const QString &pCodPedido);
    static bool IsDAVFaturado(TFbConexao &pConexao, const QString &pCodEmpresa,
                              const QString &pCodPedido);
};
