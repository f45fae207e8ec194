#pragma once
// Cost records of received products: the current cost and average price of a product, the
// writing of a cost by codes and the return to the previous cost when an entry is undone.
#include "catalog/products/UProduto.h"
#include "purchasing/model/UChavenfevinculadacte_nfentrcmat.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TFbConexao;
class TQueryBdeDbExpress;
class TCustoSemImpostoPrecoCustoBO;
class TCdoperc;
class TImposto;
class TItemEntrada;
class TNotaEntrada;

class TPrecoCustoBO
{
public:
    /// The one instance of the run, on the shared connection; each call forgets the NF-e keys
    /// found pending.
    static TPrecoCustoBO &getInstancia();
    static TPrecoCustoBO &get() { return getInstancia(); }
    explicit TPrecoCustoBO(TFbConexao &pConexao);
    ~TPrecoCustoBO();
    TPrecoCustoBO(const TPrecoCustoBO &) = delete;
    TPrecoCustoBO &operator=(const TPrecoCustoBO &) = delete;

    /// The unit cost of an item of the invoice being received by the cost formula (PARAFAT),
    /// not rounded; 0 for an empty formula. A formula that gives no number raises: the item
    /// keeps the cost it had.
    double CalculaPrecoCusto(const TNotaEntrada &pNota, const TItemEntrada &pItem);
    /// Writes the item's PrecoCusto into the product's stock row in the invoice's branch and
    /// into the item's entry movement, inside the caller's transaction; true.
    bool GravaPrecoCusto(const TNotaEntrada &pNota, const TItemEntrada &pItem) const;
    /// The unit price plus the item's share, by value, of freight, expenses, insurance and IPI.
    static double CalculaPrecoCusto(double pVlrUnitario, double pQuantidade, double pVlrFrete,
                                    double pVlrDespesas, double pVlrSeguro,
                                    double pVlrTotalItensNota, double pVlrIpi);
    /// False for a product whose code begins with "P", a service without serial control, and
    /// an item whose CFOP is marked not to cost entries.
    bool VerificaProdutoCalculaCusto(const TProduto &pProduto, const TImposto &pImpostos) const;
    /// The operation moves stock, PARAFAT.Gravacusto does not list it and ATUALIZARPC is "S".
    static bool VerificaTipoOPAtualizaCusto(const TCdoperc *pTipoOperacao);

    /// 0 without a stock row of the product, grade and branch.
    double RetornaPrecoCustoAtual(const QString &pCodprod, const QString &pCodGrade,
                                  const QString &pCodEmpresa) const;
    double RetornaPrecoMedioAtual(const QString &pCodprod, const QString &pCodGrade,
                                  const QString &pCodEmpresa) const;
    /// Nothing without a stock row; true.
    bool GravaPrecoCusto(const QString &pCodEmpresa, const QString &pCodGrade,
                         const QString &pCodProd, double pPrecoCusto) const;
    /// After an entry was removed: the cost of the latest earlier movement of that type and
    /// agent type becomes the product's again. A product without one is added to
    /// pProdNaoRetornouCusto for the caller to show.
    bool RetornaPrecoCustoAnterior(const QString &pCodEmpresa, const QString &pTipoMov,
                                   const QString &pTipoAgente, const QDate &pDt_Movimento,
                                   TProduto &pProduto, const QString &pCodGrade,
                                   QString &pProdNaoRetornouCusto) const;

    /// Sale price number pNumPreco (1 to 4) suggested by the sale-price formula (PARAFAT) for a
    /// received item, with that price's profit (the branch's with prices per branch); not
    /// rounded; 0 for an empty formula or one that gives no number.
    double CalculaPrecoSugestao(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                int pNumPreco);
    /// Tells, through pCallBack, which NF-e keys must still be received before the invoice's cost
    /// can take the freight of the CT-e that covers it; nothing without a callback, when the
    /// cost formula has no CT-e freight, or the invoice's operation does not update the cost.
    void AlertaPrecoCustoCTe(const TNotaEntrada &pNota,
                             const std::function<void(const QString &)> &pCallBack) const;
    /// The CT-e whose pending keys the alert is about: the one CT-e of the key when its covered
    /// keys are its own; when several CT-e share a key the user picks among them (none is
    /// returned then: a complete one has nothing pending, an incomplete one is refused).
    std::optional<TChavenfevinculadacte_nfentrcmat>
    SelecionaCTeVinculada(const QString &pChaveAcesso) const;
    /// How the user picks one of several CT-e: the position of the one chosen, -1 for none. The
    /// choice is a screen, which this object may not include: start-up hands it in; without it
    /// nothing is chosen.
    using TEscolheCTe = std::function<int(const TColChavenfevinculadacte_nfentrcmat &pColCTe)>;
    /// Returns the choice it replaces.
    static TEscolheCTe DefineEscolheCTe(TEscolheCTe pEscolhe);

    /// Whether sale price pIndicePreco (1 to 4) is suggested again: a formula with MF_LUCRO
    /// under PARAFAT.AtualizaPVLucro "S" leaves alone a price whose profit (the branch's when
    /// xUsaPrecoFilial) is not above 0.
    bool VerificaProdutoCalcPrecoVenda(const TProduto &pProduto, int pIndicePreco,
                                       bool xUsaPrecoFilial) const;
    /// Writes the product's four prices and profits, and with prices per branch those of the
    /// session branch too (a row of its own is made when it has none); true.
    bool GravaPrecoVenda(const TProduto &pProduto) const;

    /// The cost without the taxes the firm recovers, by the formula of the session branch's
    /// tax regime ("R" real, "P" presumed profit; any other: 0), averaged over the product's
    /// entries up to pDataRef with the stock that was there before each of them. The unit cost
    /// when pRetornaVlrUnit, else pQuantidade times it.
    double CalculaPrecoCustoSemImpostoRecuperavel(const QString &pCodprod, const QString &pCodGrade,
                                                  const QString &pCodEmpresa, double pQuantidade,
                                                  const QDate &pDataRef, bool pRetornaVlrUnit);
    /// The formula cost of the history row pQuery stands on.
    double CalculaPrecoCustoSemImpostoRecuperavel(const TQueryBdeDbExpress &pQuery);
    /// Unit cost of a product of an import invoice the firm issued: its price plus the import
    /// duty and customs expenses of the sales document per unit; 0 without them.
    double CalculaPrecoCustoSemImpostoRecuperavelNotaImportacao(
        const QString &pCodemp, const QString &pCodped, const QString &pTipPed,
        const QString &pCodcli, const QString &pCodprod, const QString &pCodGrade,
        double pPrecoprod, double pQtdeprod) const;

    /// NF-e keys, each followed by a carriage return, that a CT-e covers and that were not
    /// received yet: while there are any the CT-e freight counts 0.
    const QString &ChavesPendentes() const { return vChavesPendentes; }

private:
    TFbConexao &vConexao; // not owned
    QString vChavesPendentes;
    double vLucroSugestao = 0;
    /// Formula variables of the cost without recoverable taxes; they keep their values from
    /// one row to the next.
    std::unique_ptr<TCustoSemImpostoPrecoCustoBO> vCustoSemImposto;
    QString FormulaCustoSemImposto() const;
};
