#pragma once
// The tax bundle of one document item: its fiscal codes and one value object per tax. The tax
// engine fills the objects; the document records only carry a bundle each. Rates are percent
// (18 means 18 %); a new object has every number at 0, every text empty, every flag false.
#include <QDate>
#include <QString>

class TISS
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    double AliqCredito = 0.0;    // ISS credit granted to the customer
    double ValorCredito = 0.0;
    double VlrDeducaoBase = 0.0; // apportioned from the document
    QString CodListaServico;
    QString CodAtividade;
};
class TCSLL
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
};
class TIRRF
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
};
/// PIS and COFINS share their fields; ExcluiuICMSBase: ICMS was taken out of the base.
class TPIS
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    QString CST;
    bool ST = false;
    bool ExcluiuICMSBase = false;
};
class TCOFINS
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    QString CST;
    bool ST = false;
    bool ExcluiuICMSBase = false;
};
class TINSS
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
};
class TIPI
{
public:
    QString CST;
    QString CodEnq; // legal framing code
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    int IPIPorValor = 0;
    bool NaoDestacaIPI = false;
    double IPIDevolucao = 0.0; // IPI of a purchase return kept out of the IPI fields
};
/// The poverty-fund share (FCP) of an ICMS value; the Devol fields are those of a returned item.
class TFCP
{
public:
    double Base = 0.0;
    double BasePerc = 0.0;
    double Aliquota = 0.0;
    double Valor = 0.0;
    double BaseDevol = 0.0;
    double AliquotaDevol = 0.0;
    double ValorDevol = 0.0;
};
class TICMS
{
public:
    double Aliquota = 0.0;
    double Base = 0.0;
    double Valor = 0.0;
    double BasePerc = 0.0;
    QString CST;   // origin digit + CST, e.g. "041"
    QString CSOSN; // origin digit + CSOSN, e.g. "0102"
    QString MensagemTrib;
    double Frete = 0.0;
    double FreteAutonomo = 0.0;
    double BaseFreteAutonomo = 0.0;
    double AliquotaAprovCreditoICMS = 0.0;
    double BaseAprovCreditoICMS = 0.0;
    double VlrAprovCreditoICMS = 0.0;
    double AliquotaICMSST = 0.0;
    double AliquotaICMSSTOrigem = 0.0;
    double PercMVAICMSST = 0.0;
    double BaseICMSST = 0.0;
    double BasePercICMSST = 0.0;
    double ValorICMSST = 0.0;
    double PercReducaoBaseST = 0.0;
    QString CodAntecipacaoST;
    double AliquotaICMSSTFora = 0.0;
    double BasePercICMSSTFora = 0.0;
    double BaseVlrICMSSTFora = 0.0;
    double BaseICMSSTFora = 0.0;
    double ValorICMSSTFora = 0.0;
    double PercMVAICMSSTFora = 0.0;
    QString CodAntecipacaoSTFora;
    double PercReducaoBase = 0.0;
    double ValorICMSReducao = 0.0;
    double BaseICMSReducao = 0.0;
    double AliqIcmsUfDest = 0.0;
    double AliqIcmsInter = 0.0;
    double AliqIcmsOpInterestadual = 0.0;
    double VlrIcmsUfDest = 0.0;
    double VlrIcmsUfOrig = 0.0;
    double AliqFCPUFDest = 0.0;
    double AliqFCPUFOrig = 0.0;
    double VlrFCPUFDest = 0.0;
    double VlrFCPUFOrig = 0.0;
    bool NaoGeraCreditoICMS = false;
    double BaseDest = 0.0;
    double ValorICMSDesonerado = 0.0;
    int IcmsDesonerado = 0;
    int MotivoDesoneracao = 9; // the one field that does not start at zero
    double VlrBaseICMSOPAnterior = 0.0;
    double AliquotaICMSOPAnterior = 0.0;
    double VlrICMSOPAnterior = 0.0;
    double VlrBaseICMSSTAnterior = 0.0;
    double AliquotaICMSSTAnterior = 0.0;
    double VlrICMSSTAnterior = 0.0;
    double VlrBaseFCPSTAnterior = 0.0;
    double AliquotaFCPSTAnterior = 0.0;
    double VlrFCPSTAnterior = 0.0;
    double VlrICMSDiferido = 0.0;
    double PercDiferimento = 0.0;
    TFCP FCP;
    TFCP FCPST;
    TFCP FCPSTFora;
    double ValorBCSTRetido = 0.0;
    double AliquotaSuportadaConsFinal = 0.0;
    double ValorICMSSTRetido = 0.0;
    double ValorICMSSubstituto = 0.0;
    double ValorBCSTDestino = 0.0;
    double ValorICMSSTDestino = 0.0;
    double PercReducaoBaseICMSEfetivo = 0.0;
    double ValorBCICMSEfetivo = 0.0;
    double AliquotaICMSEfetivo = 0.0;
    double ValorICMSEfetivo = 0.0;
    QString CodigoBeneficio;
    /// Direct billing of vehicles: the item's ICMS-ST adds neither to its cost nor to the total.
    bool FaturamentoDiretoVeiculos = false;
    double BCMonoRet = 0.0;
    double AdRemICMSRet = 0.0;
    double ICMSMonoRet = 0.0;
};
/// Import tax and import charges.
class TII
{
public:
    double Valor = 0.0;
    double AFRMM = 0.0;
    double DespAdu = 0.0;
    double Siscomex = 0.0;
};
/// The approximate tax burden shown to the consumer.
class TTribAproximados
{
public:
    QString Fonte;
    double TributoFederal = 0.0;
    double TributoEstadual = 0.0;
    double TributoMunicipal = 0.0;
    QDate VigenciaInicio;
    QDate VigenciaFim;
    QString ChaveIBPT;
};

/// Every tax object is made with the bundle and lives as long as it; assigning one replaces it.
class TImposto
{
public:
    QString CFOP;
    QString NCM;
    TISS ISS;
    TCSLL CSLL;
    TIRRF IRRF;
    TPIS PIS;
    TCOFINS COFINS;
    TINSS INSS;
    TIPI IPI;
    TICMS ICMS;
    TII II;
    TTribAproximados TributosAproximados;
};
