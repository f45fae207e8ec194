#pragma once
// The tax engine of outgoing documents: the company parameters it keeps, the context of the sale
// being worked on and the loading of an item's rates, codes and CFOP.
#include "core/session/UCidades.h"
#include "core/session/UEstados.h"
#include "core/session/UFiliais.h"
#include "parameters/company/UCdoperc.h"
#include "parameters/company/UParacad.h"
#include "parameters/company/UParafat.h"
#include "parameters/company/UParatlm.h"
#include "parameters/documents/UParanf.h"
#include "parameters/documents/UParanfe.h"
#include "parameters/documents/UParanfse.h"
#include "tax/config/UPerfilimposto.h"
#include "tax/engine/UItemTributado.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TFbConexao;
class TPerfilImpostoController;

class TImpostoBO
{
public:
    /// The one engine of the program. The first call creates it on pConexao; every call whose
    /// company differs from the one loaded loads that company's parameters again, so the engine
    /// follows a change of branch, and a call on another connection reads through that one from
    /// then on, its parameters loaded again. A failed load raises "Ocorreu um erro ao carregar
    /// os dados:" CR "Motivo: " + the reason, a new engine that failed is not kept, and after a
    /// failure on another connection the next call loads again.
    static TImpostoBO &getInstancia(TFbConexao &pConexao, const QString &pCodEmpresa);
    static void destruirInstancia();

    TImpostoBO(TFbConexao &pConexao, const QString &pCodEmpresa);

    /// Reads the parameter records of the company (raises as getInstancia).
    void CarregaParametros(const QString &pCodEmpresa);
    const QString &CodEmpresaCarregada() const { return m_codEmpresa; }

    // Sale context and look-ups shared by the loaders.
    /// Raises when the operation, a state or the customer's city is missing. A second call for
    /// the same sale, header and customer reads nothing again.
    void CarregaDadosOperacao(IVendaTributada &pVenda, bool pPreVenda);
    bool retornaPerfilImposto(const QString &pCodProd, const QString &pCodEmpresa,
                              const QString &pCodOper, const QString &pCodClasFiscal,
                              const QString &pCodSegmento);
    QString RetornaCSOSN(IItemTributado &pItem);
    QString RetornaCSOSN(const QString &pCodCli, const QString &pCodPrd);
    bool VerificaSeSegueRegraParaSimplesNacionalBahia(IItemTributado &pItem);
    QString RetornaCodOperPerfilImpostoSubst(const QString &pCodProd, const QString &pUf,
                                             const QString &pCodOper, const QString &pCodFilial);
    static bool EstadoNaRegiao(const TEstados &pEstado, const QString &pRegiao);
    static bool VerificaRetornoConsertoDemonstracao(const TCdoperc &pOperacao);
    void CarregaEnquadramentoIPI(IItemTributado &pItem);
    bool VerificaOperacaoImportacao(IVendaTributada &pVenda);

    /// Loads the rules of every tax of one item (rates, CST, CSOSN, CFOP, codes); nothing for an
    /// item without product. Raises "Ocorreu um erro ao calcular os impostos do produto." CR
    /// "Motivo: " + the reason.
    void CarregaImpostosItem(IItemTributado &pItem, bool pPrevenda);
    void CarregaICMSItem(IItemTributado &pItem);
    void CarregaICMSSTItem(IItemTributado &pItem);
    bool VerificaSeGeraIcmsStNaoContribuinte(IItemTributado &pItem);
    void DefineCFOPItem(IItemTributado &pItem);
    bool ExisteCSTCFOP(const QString &pCST, const QString &pCFOP);
    bool ValidaCST_CFOP(const QString &pCST, const QString &pCFOP);
    bool ValidaCSOSN_CFOP(const QString &pCSOSN, const QString &pCFOP);
    void CarregaPISItem(IItemTributado &pItem);
    void CarregaCOFINSItem(IItemTributado &pItem);
    double AliquotaIPI(IItemTributado &pItem);
    double AliquotaCreditoICMS(IItemTributado &pItem);
    double AliquotaIRRF(IItemTributado &pItem);
    double AliquotaCSLL(IItemTributado &pItem);
    int RetornaMotivoDesoneracao(IItemTributado &pItem);

    // Service taxes.
    /// The ISS rate of a service item: 0 where the operation, the customer or the city hall
    /// exempt it, else the product's rate, else PARACAD's default.
    double RetornaAliquotaISS(IItemTributado &pItem);
    double RetornaAliquotaCreditoISS(IItemTributado &pItem);
    QString BuscaPrefeitura();
    double RetornaAliqIRRFCidade(const QString &pCodCidade, bool pTpProd);
    /// Clears the retained PIS, COFINS and CSLL of every service item when their total is below
    /// PARATLM's minimum.
    void VerificaMinimoRetencaoPisCofins(IVendaTributada &pVenda);

    // Apportionment of the header values over the items. Cancelled items and services take no
    // share where the share is of the goods; each routine raises its own text + CR + "Motivo: ".
    /// The item's share, in percent, of the items of its sale (of the goods only, rounded per
    /// item, without pTodosItens); 0 when they add up to nothing.
    double RetornaPercentualRateio(IItemTributado &pItem, bool pTodosItens, bool pPreVenda);
    void RateiaValoresCabecalho(IVendaTributada &pVenda, bool pPreVenda, bool pNotaVariosPedidos);
    void RateiaDesconto(IVendaTributada &pVenda, bool pPreVenda);
    void RateiaFrete(IVendaTributada &pVenda, bool pPreVenda);
    void RateiaOutrasDespesas(IVendaTributada &pVenda, bool pPreVenda, bool pNotaVariosPedidos);
    void RateiaSeguro(IVendaTributada &pVenda, bool pPreVenda);
    void RateiaAFRMM(IVendaTributada &pVenda, bool pPreVenda);
    void RateiaDeducaoBaseISS(IVendaTributada &pVenda, bool pPreVenda);
    static double CalculaValorLiquidoItem(bool pTrunca, double pQuantidade, double pPrecoVenda,
                                          double pDesconto, double pAcrescimo,
                                          double pDescontoRateado);

    /// The total of the goods invoice: items, IPI, ST, FCP-ST, freight (none for freight kind
    /// "3"), insurance and other expenses, less the discounts (and the relieved ICMS where the
    /// operation says so), with the import charges PARANF's rule adds; rounded to 2 decimals.
    double CalculaTotalNFProduto(IVendaTributada &pVenda, bool pConsDescAtacado);
    /// The total of the service invoice: what the customer pays after the retentions.
    double CalculaTotalNFServico(IVendaTributada &pVenda);

    // What the engine holds, for the screens that show it.
    const std::optional<TCdoperc> &Cdoperc() const { return vCdoperc; }
    bool TemPerfilImposto() const { return vTemPerfilImposto; }
    const std::optional<TPerfilimposto> &PerfilImpostoNF() const { return vPerfilImpostoNF; }
    int Prefeitura() const { return vPrefeitura; }

private:
    struct TPisCofins;
    void rateiaPorMercadoria(IVendaTributada &pVenda, bool pPreVenda, double pMontante,
                             const std::function<double(IItemTributado &)> &pLe,
                             const std::function<void(IItemTributado &, double)> &pGrava);
    void carregaPisCofins(IItemTributado &pItem, const TPisCofins &pCampos);
    std::optional<TPerfilimposto> perfilBahia(IItemTributado &pItem, bool pSubstituicao);
    QString codOperItem(const TPedidoc &pCabecalho) const;
    int paraDivEmpLogada(const QString &pParametro);
    const TCdoperc &operacao() const;
    const TEstados &estadoEntrega() const;
    void aplicaFcpA(TICMS &pIcms, double pAliqFcp, double pAliqFcpSt) const;
    void aplicaFcpB(TICMS &pIcms) const;
    void aplicaDiferimento(TICMS &pIcms, const TProduto &pProduto) const;
    void isencaoSimplesNacional(IItemTributado &pItem);
    void icmsStNaoContribuinte(IItemTributado &pItem);
    bool icmsComPerfil(IItemTributado &pItem);
    void icmsSemPerfil(IItemTributado &pItem, double pAliqFcp, double pAliqFcpSt);

    std::reference_wrapper<TFbConexao> vConexao; // the one of the last getInstancia
    TParacad vParaCad;
    std::optional<TParanf> vParaNf;
    TParafat vParaFat;
    TParanfe vParaNfe;
    std::optional<TParanfse> vParaNfse;
    std::optional<TFiliais> vFiliais;
    std::optional<TCdoperc> vCdoperc;
    std::optional<TEstados> vUFdestino;
    std::optional<TEstados> vUForigem;
    std::optional<TEstados> vUFEntrega;
    std::optional<TCidades> vCidadeCliente;
    TPerfilImpostoController &vPerfilImpostoController;
    std::optional<TPerfilimposto> vPerfilImpostoNF;
    bool vTemPerfilImposto = false;
    QString vUFGerarDifalSimplesNacional;
    bool vInformaIPIOutrasDespesas = false;
    double vValorExclusaoIcmsBasePisCofins = 0.0;
    int vPrefeitura = 0;
    bool vPreVenda = false;
    TParatlm vParaTlm;

    QString m_codEmpresa; // company whose parameters are loaded
    // Read once per sale: the key of the sale whose context is loaded, its profiles by look-up
    // and the branch switches of PARADIVEMP.
    QString m_chaveVenda;
    QMap<QString, std::optional<TPerfilimposto>> m_perfis;
    QMap<QString, int> m_paraDivEmp;
};
