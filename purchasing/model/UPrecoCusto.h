#pragma once
// The unit cost price of a received item from the user's cost formula (PARAFAT.FORMULAPC), whose
// MF_ identifiers reach the item, its invoice, its purchase order, its tax profile and the CT-e
// that carried it.
#include "tax/config/UPerfilimposto.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TExpression;
class TFbConexao;
class TParameterList;
class TQueryBdeDbExpress;

class TPrecoCusto
{
public:
    /// The tax profile of a product for a branch and operation. The profile lookup is a
    /// business object, which this class may not include: start-up hands it in.
    using TBuscaPerfilImposto = std::function<std::optional<TPerfilimposto>(
        const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper)>;
    static TBuscaPerfilImposto DefineBuscaPerfilImposto(TBuscaPerfilImposto pBusca);
    /// The lookup handed in at start-up; empty before it.
    static const TBuscaPerfilImposto &BuscaPerfilImposto();

    /// Settings naming the company (as loaded at login) whose cost follows the fixed rule, and
    /// the one whose apportionment keeps the IPI total; none by default.
    static constexpr const char *VariavelEmpresaRegraFixa = "TARNOVELISK_EMPRESA_CUSTO_REGRA_FIXA";
    static constexpr const char *VariavelEmpresaRateioComIPI =
        "TARNOVELISK_EMPRESA_CUSTO_RATEIO_COM_IPI";

    /// Reads PARAFAT and its formula once; the formula is not read again.
    TPrecoCusto(TFbConexao &pConexao, const QString &pCodEmpresa);
    ~TPrecoCusto();
    TPrecoCusto(const TPrecoCusto &) = delete;
    TPrecoCusto &operator=(const TPrecoCusto &) = delete;

    /// Whether the formula text holds vfCampo (case-sensitive).
    bool FLocalizaCampoNaFormula(const QString &vfCampo) const;
    /// The unit cost of the item on the current row of VFTabelaNFEntrI (NFENTRI, with the
    /// NFENTRIICMSST columns where the caller joins them), of the invoice on the current row of
    /// VFTabelaNFEntrC (NFENTRC) and the product on that of VFTabelaProduto; not rounded. 0 for
    /// an empty formula.
    double FPrecoCusto(const TQueryBdeDbExpress &VFTabelaNFEntrC,
                       const TQueryBdeDbExpress &VFTabelaNFEntrI,
                       const TQueryBdeDbExpress &VFTabelaProduto);

    // The CT-e freight: its link to the NF-e it carried, and the costs it changes. The writes
    // join the caller's transaction; a failure raises and writes nothing of its own.

    /// The NF-e keys linked to the CT-e (of that supplier when one is given); maybe empty.
    QStringList FQtdeChavesVinculadas(const QString &pNumeroCTE,
                                      const QString &pCodFornecedor) const;
    /// "number (27 wide) / supplier - name" of the entry the key's CT-e value was applied to;
    /// empty when it was applied to none.
    QString FRetornaDadosNotaVinculada(const QString &pChave, const QString &pNumeroCTe) const;
    /// The operation moves stock, PARAFAT.GravaCusto does not hold its code and the cost is
    /// updated at all (ATUALIZARPC).
    bool FValidaAtualizacaoCusto(const QString &vfCodOperacao) const;
    /// After a CT-e is saved: brings it into the cost of its NF-e keys' items.
    void PCalculaCustoCTeEntMat(const QStringList &vfListaChavesNFe, const QString &vfNumeroCTE);
    /// The entry of a key taken off a CT-e, costed without the CT-e; the key stays pending.
    void PRecalculaNfeChaveExcluidaEntMat(const QString &pChaveNFe);
    /// Before a CT-e or an NF-e entry is deleted; false: the user cancelled.
    bool FTrataExclusaoEntMat(const QString &pNumeroCTe, const QString &pCodFornecedor);
    bool FTrataExclusaoEntProd(const TQueryBdeDbExpress &pNfEntrC);
    /// For a stored NF-e entry: finds its CT-e, warns about the CT-e's keys still to be entered,
    /// and costs again every entry of the CT-e when all are there.
    void PValidaCustoCTeEntProd(const TQueryBdeDbExpress &VFTabelaNFEntrC);
    /// A CT-e a key may belong to, as the selection offers it.
    struct TOpcaoCTe
    {
        QString NumeroNf, CodFornec, Nome;
        double TotalNF = 0.0;
    };
    /// Shows the CT-e of a key for the user to pick one; the number picked, empty when none. The
    /// dialog is a screen, which this class may not include: start-up hands it in.
    using TSelecionaCTe = std::function<QString(const QList<TOpcaoCTe> &pOpcoes)>;
    static TSelecionaCTe DefineSelecionaCTe(TSelecionaCTe pSeleciona);
    /// Empties the link columns of the link rows of the entry on the current row of pNfEntrC.
    void PCancelaVinculoNFeCTe(const TQueryBdeDbExpress &pNfEntrC);
    /// The cost of the product's movement before the one given; 0 when there is none.
    double PrecoCustoAnterior(const QString &pCodEmpresa, const QString &pCodProd,
                              const QString &pCodGrade, const QString &pCodAgente,
                              const QString &pTipoAgente, const QString &pDocumento,
                              const QString &pTipoMov, const QDate &pDataMov, int pIdItem) const;

    /// NF-e keys of the current CT-e whose invoices are not entered yet, each followed by CR;
    /// while it is not empty the CT-e values stay out of the cost.
    QString MChavesPendentes;

protected:
    // The cost variables: they carry over from one item to the next, as a path that does not
    // set one leaves the previous item's value.
    double MF_PrecoNF = 0, MF_QtdUnidSaida = 0, MF_DescVlr = 0, MF_DescPercItem = 0,
           MF_FreteProduto = 0, MF_AcrescimoCusto = 0, MF_AliqIPI = 0, MF_ValorIPI = 0,
           MF_AliqICM = 0, MF_BaseICM = 0, MF_AliqICMProd = 0, MF_BaseICMProd = 0,
           MF_ICMSubstItem = 0, MF_ICMSTForaNF = 0, MF_Vlr_FCP_ST = 0, MF_Vlr_FCP_ST_Fora = 0,
           MF_AliqPIS = 0, MF_AliqCOFINS = 0, MF_Vlr_ICMS_Dest = 0, MF_Vlr_ICMS_Orig = 0,
           MF_Vlr_FCP_Dest = 0, MF_Aliq_FCP_Dest = 0, MF_VlrCreditoICMS_SN = 0, MF_ValorICMSOp = 0,
           MF_PercentualDif = 0, MF_ValorICMSDif = 0, MF_DVV = 0, MF_TotalNF = 0, MF_DescPerc = 0,
           MF_TotalIPI = 0, MF_Encargos = 0, MF_EncNaoTribut = 0, MF_IPIEncargos = 0,
           MF_EncForaNF = 0, MF_FreteNF = 0, MF_AliqICMFreteNF = 0, MF_FreteConhec = 0,
           MF_AliqICMConhec = 0, MF_TotalICM = 0, MF_ICMSubstit = 0, MF_DescVlrNF = 0,
           MF_DescBoleta = 0, MF_PercRateio = 0, MF_Frete_CTE = 0, MF_ValorST_CTE = 0,
           MF_AliqICMS_CTE = 0, MF_Frete_ICMSSTFNF_CTE = 0, MF_ValorPIS = 0, MF_ValorCOFINS = 0;
    // only the sale-price suggestion fills these
    double MF_PrecoCusto = 0, MF_PrecoMedio = 0, MF_Lucro = 0, MF_Comissao = 0;
    int MF_CifFob_CTE = 0;
    QString MF_TipoFisc, MF_ProdutoSTEntrada, MF_GeraCreditoICMS, MF_CST, MF_CSOSN, MF_UFFornecedor,
        MF_TipoFreteConhec, MF_FreteIncideICMS, MF_CodFilial, MF_RegimeTributario;

    TFbConexao &MConexao;
    QString MCodEmpresa;
    QString MFormulaPC;
    /// The formula compiled once: its identifiers read the cost variables when it is evaluated.
    std::unique_ptr<TExpression> MRetFormulaPC;
    bool MFormulaContemCustoCTE = false;
    bool MSelecionadaCTe = false;
    QString MNumeroCTe;

    /// Compiles the formula on first use and evaluates it on the current variables; a text
    /// that is not a number gives 0.
    double avaliaFormula();
    /// Compiles the formula unless it was; raises the language's errors.
    void compilaFormula();
    /// The fixed rule of the firms configured for it, on the current variables.
    double FPrecoCustoRegraFixa();

private:
    struct TParafatCusto
    {
        QString CustoPelaOC, TipoControleSubst, ValidaEmpresaImportaOC, CodOperPadrao, GravaCusto,
            AtualizarPC;
    } vParafat;
    bool vNfentrcTemFreteIncideICMS = false;
    bool vConferenciaOC = false;
    QMap<QString, QString> vEstadoFornecedor; ///< FORNECE.ESTADO by supplier, read once
    QMap<QString, QString> vEstadoFilial;     ///< FILIAIS.ESTADO by branch, read once
    /// The ST paid outside the invoice, prepared once for every item.
    std::unique_ptr<TQueryBdeDbExpress> vStForaNota;

    std::unique_ptr<TExpression> FRetornaIdentificador(const QString &pIdentificador,
                                                       std::unique_ptr<TParameterList> pParametros);
    void PAtualizaVariaveisCusto(const TQueryBdeDbExpress &pNFEntrC,
                                 const TQueryBdeDbExpress &pNFEntrI,
                                 const TQueryBdeDbExpress &pProduto);
    void PAtualizaVariaveisCustoNF(const TQueryBdeDbExpress &pNFEntrC,
                                   const TQueryBdeDbExpress &pNFEntrI);
    /// False when the order or its item is not found: the invoice path applies then.
    bool PAtualizaVariaveisCustoOC(const TQueryBdeDbExpress &pNFEntrC,
                                   const TQueryBdeDbExpress &pNFEntrI,
                                   const TQueryBdeDbExpress &pProduto);
    /// The five CT-e variables of the current item's invoice.
    void PCalculaValoresCTe(const TQueryBdeDbExpress &pNFEntrC);

    struct TDadosCTe
    {
        QString CodEmpresa, NumeroNf, CodFornec;
        double AliqICMSST = 0, ICMSubstit = 0, ICMSSTForaNF = 0;
    };
    /// The CT-e of a key (the applied one when the key has several); none without a link.
    /// pNumeroCTe: only that CT-e.
    std::optional<TDadosCTe> PRetornaDadosCTeDaChave(const QString &pChave,
                                                     const QString &pNumeroCTe = QString()) const;
    QString PRetornaNumeroCTeDaChave(const QString &pChave) const;
    double FTotalCTe(const QString &pCodEmpresa, const QString &pNumeroNf,
                     const QString &pCodFornec) const;
    int FTomadorServicoCTe(const QString &pChave, const QString &pNumeroCTe) const;
    static double FValorBaseNF(const TQueryBdeDbExpress &pNFEntrC);
    /// -1 while the NF-e is not entered.
    double FValorBaseNFePorChave(const QString &pChave) const;
    bool FConfirmaUsoCTe(const QString &pNumeroCTe, const QStringList &pChaves);
    void PConfirmaVinculoNFeCTe(const TQueryBdeDbExpress &pNFEntrC, const QString &pNumeroCTe);
    void PGravaPrecoCusto(const TQueryBdeDbExpress &pNFEntrC, const TQueryBdeDbExpress &pNFEntrI,
                          double pCusto, const TQueryBdeDbExpress &pProduto);

    struct TRecalculo
    {
        bool ChecaOperacao = true;
        bool PulaServicos = true;
        bool Arredonda = false;
        bool ParaComPendentes = false; ///< stops as soon as a key turns out pending
    };
    /// The CT-e of a stored NF-e key; may ask the user to pick one.
    QString PLocalizaCTeDaChave(const QString &pChave);
    void PRecalculaNFesDoCTe(const QStringList &pChaves);
    /// Costs again the items of the key's entry in this branch; false when there is none (or
    /// its operation does not qualify). pNFEntrC: the header, left open for the caller.
    bool recalculaNota(const QString &pChave, TRecalculo pModo,
                       const std::function<void(const TQueryBdeDbExpress &)> &pDepois);
};
