#pragma once
// The tax engine of goods receipt: spreads a supplier invoice's header values over its items,
// loads each item's rates and codes, computes its taxes and the invoice total, and checks the
// taxes the user types. It writes only into the items, never into the database.
#include "parameters/company/UParacad.h"
#include "parameters/company/UParafat.h"
#include "parameters/company/UParatlm.h"
#include "tax/config/UPerfilimposto.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TItemEntrada;
class TNotaEntrada;

class TImpostoEntradaBO
{
public:
    /// Receives the one message of a failed check; an empty function hears nothing.
    using TCallBack = std::function<void(const QString &pMessage)>;

    /// The one engine of the program, created on first use. Every call keeps pConexao, or the
    /// shared connection when none is given; a change of connection reads the parameters again.
    static TImpostoEntradaBO &getInstancia(TFbConexao *pConexao = nullptr);
    /// Forgets the engine and the parameters it read (tests, and a change of company data).
    static void destruirInstancia();
    /// Hands TNotaEntrada the invoice total of the one engine; once at start-up.
    static void RegistraCalculoTotalNF();

    explicit TImpostoEntradaBO(TFbConexao &pConexao);

    // Computation of the items (each step raises its own text, CR, "Motivo: " and the reason).
    /// Apportions the header values and, when the system computes the taxes, every tax of
    /// every item; nothing for an invoice whose taxes were typed.
    void CalculaImpostos(TNotaEntrada &pNota);
    void CalculaICMS(TItemEntrada &pItem);
    void CalculaPIS(TItemEntrada &pItem);
    void CalculaCOFINS(TItemEntrada &pItem);
    void CalculaAproveitaCreditoICMS(TItemEntrada &pItem);
    /// PIS and COFINS of a goods item of pNota.
    void CalculaPisCofins(TNotaEntrada &pNota, TItemEntrada &pItem);
    /// The ICMS-ST the branch owes on goods bought without ST; null keeps the invoice last set.
    void CalculaICMSSTFora(TNotaEntrada *pNota);
    /// Rounded: the items' liquid totals (rounded one by one), IPI, ST (but that of vehicles
    /// billed directly), FCP-ST, charges and freight less the discount and, where the invoice
    /// says so, the relieved ICMS.
    double CalculaTotalNF(const TNotaEntrada &pNota);

    // Apportionment of the header values over the items.
    /// Null keeps the invoice last set; nothing when the taxes were typed.
    void CalculaRateios(TNotaEntrada *pNota);
    /// The item's share of the invoice in percent. A typed invoice shares by its header liquid
    /// total; one whose header total is 0 or less shares by the items' sum, like an imported
    /// one, so that no value is counted once per item.
    double RetornaPercentualRateio(const TItemEntrada &pItem);
    /// Among the items with IPI; 100 when they add up to nothing.
    double RetornaPercentualRateioIPI(const TItemEntrada &pItem);
    /// Among the items with ST on the invoice; 100 when they add up to nothing.
    double RetornaPercentualRateioST(const TItemEntrada &pItem);

    // Loading an item's rates, codes and CFOP.
    void CarregaImpostosItem(TNotaEntrada &pNota, TItemEntrada &pItem);
    void CarregaDadosPisCofins(TNotaEntrada &pNota, TItemEntrada &pItem);
    /// Keeps the profile found (or none) in vPerfilImpostoNF.
    bool retornaPerfilImposto(const QString &pCodprod, const QString &pCodempresa,
                              const QString &pCodClasFiscal, const QString &pCodoper);
    /// Fills a missing ST rate (outside the invoice with pSTForaNF) from the logged branch's
    /// state, else from the product.
    void AliquotaIcmsST(TItemEntrada &pItem, bool pSTForaNF);
    /// The interstate rate of an item of the invoice last set: 4 for an imported product, else
    /// the rate from the supplier's state to the branch's; 0 when something is missing.
    double RetornaAliqIcmsInter(const TItemEntrada *pItem);
    /// 7 from the South or Southeast (but "ES") to the North, Northeast, Center-West or "ES";
    /// otherwise 12.
    static double RetornaAliqIcmsInter(const QString &pUFOrig, const QString &pUFDest);
    /// The destination state's share of the interstate difference, by year: 40, 60, 80, 100.
    static double RetornaAliqIcmsOpInterestadual(const QDateTime &pData);
    /// The header CFOP related to the product's CST: empty when none or two fit (the first
    /// with pRetornaPrimeiroCFOPEncontrado); CFOP1 for an item without product.
    QString RetornaCFOPItem(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                            bool pRetornaPrimeiroCFOPEncontrado);
    /// Pads the ICMS CST to three digits in the item; true when its register denies credit.
    bool CSTNaoGeraCreditoICMS(TItemEntrada &pItem);
    bool ValidaRelacaoCstCfop(const QString &pCST, const QString &pCFOP);
    bool ValidaRelacaoCstCfops(const QString &pCST);

    // Checks of typed values: false and one message to pCallBack for a breach.
    bool ValidaAliqICMS(const TCallBack &pCallBack, double pAliquota);
    bool ValidaBaseICMS(const TCallBack &pCallBack, double pBase);
    bool validaValorNegativo(const TCallBack &pCallBack, const QString &pNomeCampo, double pValor);
    /// Over 30 passes with no invoice set or on an imported invoice.
    bool ValidaAliqICMSST(const TCallBack &pCallBack, double pAliquota);
    bool ValidaLucroICMSST(const TCallBack &pCallBack, double pLucro);
    bool ValidaAliqICMSSTFora(const TCallBack &pCallBack, double pAliquota);
    bool ValidaBaseICMSSTFora(const TCallBack &pCallBack, double pBase);
    bool ValidaValorICMSSTFora(const TCallBack &pCallBack, double pValor);
    bool ValidaLucroICMSSTFora(const TCallBack &pCallBack, double pLucro);
    bool ValidaAliqFCP(const TCallBack &pCallBack, double pAliquota);
    bool ValidaAliqFCPSTFora(const TCallBack &pCallBack, double pValor);
    bool ValidaBaseFCPSTFora(const TCallBack &pCallBack, double pValor);
    bool ValidaValorFCPSTFora(const TCallBack &pCallBack, double pValor);
    /// Pads the CST to two digits in the item.
    bool ValidaPis(TItemEntrada &pItem, bool pValidaAliquota, const TCallBack &pCallBack,
                   bool pNaoGeraPisCofins);
    bool ValidaCofins(TItemEntrada &pItem, bool pValidaAliquota, const TCallBack &pCallBack,
                      bool pNaoGeraPisCofins);
    /// Pads the ICMS CST to three digits in the item; asks whether to go on for a CST ending
    /// "10" whose base is not 100 %.
    bool ValidaCST(TItemEntrada &pItem, const TCallBack &pCallBack);
    bool ValidaCSTIPI(const QString &pCST, const QString &pCFOP, const TCallBack &pCallBack);
    /// False, silently, also when the lookup fails.
    bool ValidaCSOSN(const QString &pCSOSN, const TCallBack &pCallBack);
    bool ValidaCFOPItem(const QString &pCFOP, const TNotaEntrada &pNota,
                        const TCallBack &pCallBack);
    bool ValidaCFOPItens(const TNotaEntrada &pNota, const TCallBack &pCallBack);
    bool ValidaRelacaoCstCfop(const QString &pCST, const TNotaEntrada &pNota,
                              const TCallBack &pCallBack);
    /// Value, rate and base of ICMS, ICMS-ST and IPI that do not go together, in one message.
    bool validaImpostoPorValor(const TItemEntrada &pItem, const TCallBack &pCallBack);

    TNotaEntrada *vNota = nullptr; ///< the invoice last handled; not owned
    TFbConexao *vConexao = nullptr;
    std::optional<TPerfilimposto> vPerfilImpostoNF;
    bool vTemPerfilImposto = false;

private:
    void CalculaIPI(TItemEntrada &pItem);
    void CalculaICMSST(TItemEntrada &pItem);
    double SimulaCalculoICMS(const TItemEntrada &pItem);
    static bool EstadoPertenceRegiao(const QString &pEstado, const QString &pRegiao);
    double totalRateio() const;
    double totalRateioIPI() const;
    double totalRateioST() const;
    double percentualRateio(const TItemEntrada &pItem, double pTotal) const;
    void RateiaDesconto();
    void RateiaFreteItens();
    void RateiaEncargos();
    void RateiaEncargosIPI();
    void RateiaICMSST();
    double RetornaAliquotaIPI(TItemEntrada &pItem);
    void CarregaAliquotaICMS(TItemEntrada &pItem);
    void CarregaAliquotaBaseICMSST(TItemEntrada &pItem);
    void CarregaAliquotaCSTPis(TItemEntrada &pItem);
    void CarregaAliquotaCSTCofins(TItemEntrada &pItem);
    void CarregaCFOPPerfil(TItemEntrada &pItem);
    void calculaPisOuCofins(TItemEntrada &pItem, bool pPis);
    void carregaPisOuCofins(TItemEntrada &pItem, bool pPis);
    bool validaPisOuCofins(TItemEntrada &pItem, bool pValidaAliquota, const TCallBack &pCallBack,
                           bool pNaoGeraPisCofins, bool pPis);
    const TNotaEntrada &nota() const;
    TNotaEntrada &nota();
    /// The profile's row of the supplier's state; null when none.
    const TPerfilimposto_tributacao_uf *linhaUfFornecedor() const;
    void carregaParametros();

    // Read once per engine (and connection).
    bool m_parametrosLidos = false;
    TParacad m_paraCad;
    TParafat m_paraFat;
    TParatlm m_paraTlm;
};
