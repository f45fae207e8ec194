#pragma once
// The supplier credits with their audit trail: a credit from a return invoice, saving, deleting
// and searching credits, balances and the logged user's rights on them.
#include "purchasing/model/UCreditoFornecedor.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class TFbConexao;

/// The values of a credit before the user changed it, for the audit text.
struct TInformacoesCredito
{
    int Id = 0;
    QDateTime Data;
    double Valor = 0.0;
    QString Historico;
};

/// The logged user's rights on supplier credits.
struct TPermissoesBaixaEstorno
{
    bool Baixa_Credito_Fornecedor = false;
    bool Estorna_Credito_Fornecedor = false;
};

enum class TOperacao { opNenhum, opIncluir, opAlterar, opConsultar, opExcluir, opListar, opPesquisar };

class TCreditoFornecedorController
{
public:
    /// The one instance of the run; it works on the shared connection.
    static TCreditoFornecedorController &getInstancia();
    static TCreditoFornecedorController &get() { return getInstancia(); }

    /// False, writing nothing, for a blank number, series or customer or a value of 0.
    bool geraCreditoComNotaFiscal(const QString &pNumNf, const QString &pSerie,
                                  const QString &pCliente, const QString &pFormulario,
                                  double pValor);
    /// pOpcao opIncluir or opAlterar; any other kind and a null credit give false.
    bool Salvar(TCreditoFornecedor *pCreditoFornece, TOperacao pOpcao,
                const TInformacoesCredito &pInfoCredito);
    /// False for an id of 0 or less. Inside a caller's transaction the caller ends it.
    bool Excluir(int pIdCredFornece, const TCreditoFornecedor *pCreditoFornece);
    bool InsereColecaoCreditos(TColCreditoFornecedor &pColCreditos);
    /// The result of the last deletion; false for an empty list.
    bool ExcluiColecaoCreditos(const TColCreditoFornecedor &pColCreditos);
    /// pCondicao: a condition over CREDITO_FORNECEDOR's columns without values in it.
    std::optional<TColCreditoFornecedor> buscaColecaoCreditos(const QString &pCondicao);
    /// pColCodemp: the branches as a quoted list ('01','02'); blank texts and values of 0
    /// filter nothing. None when nothing matches.
    std::optional<TColCreditoFornecedor> pesquisaCreditos(const QString &pColCodemp,
                                                          const QString &pCodForn,
                                                          const QString &pHistorico,
                                                          const QDate &pDataIni,
                                                          const QDate &pDataFim, double pValorIni,
                                                          double pValorFim);
    std::optional<TCreditoFornecedor> verificaCreditoExistente(const QString &pCodemp,
                                                               const QString &pCodForn,
                                                               const QString &pDocto,
                                                               const QString &pTipDoc,
                                                               const QString &pTipoReg);
    bool verificaPedidoExistente(const QString &pCodEmpresa, const QString &pTipoPedido,
                                 const QString &pCodPedido, const QString &pCodFornece);
    /// 0, 1 or 2 as TCreditoFornecedorDao::documentoAproveitouCredito.
    int notaAproveitouCredito(const QString &pCodEmpresa, const QString &pTipoPedido,
                              const QString &pCodPedido, const QString &pCodCliente);
    bool excluiCreditoDaNota(TFbConexao &pConexao, const QString &pCodEmpresa,
                             const QString &pTipoPedido, const QString &pCodPedido,
                             const QString &pCodCliente);
    /// Inside a caller's transaction the caller ends it.
    bool AtualizaValorAproveitado(const TCreditoFornecedor *pCredito, bool pSoma,
                                  double pValorMov);
    double RetornaSaldo(const TCreditoFornecedor *pCredFornec);
    double retornaSaldoFornecedor(const QString &pCodfornec);
    /// Empty when no supplier is linked to the customer.
    QString RetornaFornecedor(const QString &pCodCliente);
    int RetornaID();
    TPermissoesBaixaEstorno PermissoesBaixaEstorno();
    bool ValidaDataNota(const QString &pCodemp, const QString &pTipDoc, const QString &pDocto,
                        const QDate &pDataRefer);

    /// The audit notes, for the tests that pin them.
    static QString ObsInclusaoExclusao(const TCreditoFornecedor &pCredito, bool pInclusao);
    static QString ObsAlteracao(const TCreditoFornecedor &pCredito,
                                const TInformacoesCredito &pAnterior);

private:
    TCreditoFornecedorController() = default;
};
