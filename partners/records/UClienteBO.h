#pragma once
// The customer service object: lookups of customers and of one column, deactivation, the release
// of a blocked customer once its overdue documents are paid, the duplicate CPF/CNPJ and the
// movement checks, the credit position, the captions of customer search grids and the settings
// of the affiliated digital-bank service. Every operation works on the shared connection and,
// but for the digital-bank save, in the caller's transaction.
#include "partners/records/UCliente.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TClientDataSet;
class TCondicao;
class TFbConexao;

class TClienteBO
{
public:
    static TClienteBO &getInstancia();
    static TClienteBO &get() { return getInstancia(); }

    /// Completed with its complement; none when no customer has the code.
    std::optional<TCliente> RetornaCliente(const QString &pCodcliente) const;
    std::optional<TColCliente> RetornaClientes(const TCondicao &pCondicao) const;
    /// Column pCampo (a column of CLIENTE, or "*" for whether the row exists) of the customer
    /// pCodcliente; empty text when no row or NULL. pCodcliente may instead be a condition
    /// "COLUMN = value" on one column of CLIENTE (the value bound, quotes optional). Anything else
    /// raises "Campo inválido na consulta de clientes: " and the text.
    QVariant RetornaCampoCliente(const QString &pCodcliente, const QString &pCampo) const;
    void carregaLista(const QString &pCampos, const TCondicao &pCondicao,
                      TClientDataSet &pClient) const;
    bool clientePossuiCredito(const QString &pCodCliente) const;
    /// True only for a registered customer whose Ativo is "N".
    bool ClienteDesativado(const QString &pCodcliente) const;

    void DesativaCliente(const QString &pCodCliente) const;
    /// After the overdue documents of a blocked customer were paid, by the receivables parameter
    /// LiberaClienteLiquidacao: 1 asks before unblocking, 2 unblocks and tells.
    /// pLiberacaoEspecifica unblocks without a word and answers false.
    bool liberaClienteBloqueadoNaLiquidacao(const QString &pCodCliente, const QString &pFilial,
                                            bool pLiberacaoEspecifica) const;
    /// With the branch blocking duplicates: whether another customer holds the CPF/CNPJ.
    bool ValidarCGCCPFRepetidos(const QString &pCGCCPF, const QString &pCodCliente) const;
    /// With the registry parameter on: whether the customer has credits, receivable movements, a
    /// live sales document or a service order that is not cancelled.
    bool ExisteMovimentacao(const QString &pCodCliente) const;

    /// Overdue and total amounts of receivables and cheques; the limits stay 0.
    TLimiteCredito retornaLimiteCredito(const QString &pCodCliente, bool pFiltraEmpresa,
                                        int pDiasCheque, int pDiasCarencia) const;
    void RetornaValoresEmAberto(const QString &pCodCliente, double &pVlrReceberAberto,
                                double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                double &pVlrChequeAtrasado, bool vOrdemServico) const;

    /// The titles of a customer search grid's columns, in their order: "CIDADE" is "Nome da
    /// Cidade", CODCLIENTE "Código", the others the dictionary's caption or empty. The screen
    /// puts them on its grid.
    static QStringList TitulosGridPesquisa(const QStringList &pCampos);

    /// In one transaction (the caller's when one is open); false, touching nothing, for a blank
    /// code or token. Raises the reason, CR and its class after undoing.
    bool GravaConfiguracaoOstrabank(const QString &pCodCliente, const QString &pToken) const;
    /// The settings unscrambled: code (characters 1–8), fee kind (9), fee and minimum in
    /// hundredths (10–15, 16–21). Empty for a blank code or no settings. Raises the reason, CR
    /// and its class.
    TConfigClienteOstrabank RetornaConfiguracaoOstrabank(const QString &pCodCliente) const;

private:
    TFbConexao &conexao() const;
};
