#pragma once
// An item of a received invoice (table NFENTRI), the list of an invoice's items, the ICMS-ST
// withheld earlier for a product and the corrected PIS/COFINS values of one item.
#include "catalog/products/UProduto.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

/// Every property is a column of NFENTRI of the same name: the generic DAO writes them all.
class TNfentri
{
    Q_GADGET
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Qtdunidsaida MEMBER Qtdunidsaida)
    Q_PROPERTY(double Preconf MEMBER Preconf)
    Q_PROPERTY(double Precounidsaida MEMBER Precounidsaida)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(QString Tipofisc MEMBER Tipofisc)
    Q_PROPERTY(double Descvlr MEMBER Descvlr)
    Q_PROPERTY(double Descvlrunidsaida MEMBER Descvlrunidsaida)
    Q_PROPERTY(double Descperc MEMBER Descperc)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
    Q_PROPERTY(QString Nop MEMBER Nop)
    Q_PROPERTY(double Aliqinternadif MEMBER Aliqinternadif)
    Q_PROPERTY(QString Unidadeent MEMBER Unidadeent)
    Q_PROPERTY(double Precocustodigitado MEMBER Precocustodigitado)
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(QString Substrib MEMBER Substrib)
    Q_PROPERTY(double Quantidadeoc MEMBER Quantidadeoc)
    Q_PROPERTY(double Lucrosubstrib MEMBER Lucrosubstrib)
    Q_PROPERTY(double Valorsubstrib MEMBER Valorsubstrib)
    Q_PROPERTY(double Basest MEMBER Basest)
    Q_PROPERTY(QDateTime Datareajustepreco MEMBER Datareajustepreco)
    Q_PROPERTY(int Sequenciadigitacao MEMBER Sequenciadigitacao)
    Q_PROPERTY(double Aliqinternast MEMBER Aliqinternast)
    Q_PROPERTY(int Consvaloritem MEMBER Consvaloritem)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
    Q_PROPERTY(QString Fatconv_operacao MEMBER Fatconv_operacao)
    Q_PROPERTY(double Acrescimocusto MEMBER Acrescimocusto)
    Q_PROPERTY(QString Codantecicmsst MEMBER Codantecicmsst)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(double Vlrpis MEMBER Vlrpis)
    Q_PROPERTY(QString Cstpis MEMBER Cstpis)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(double Vlrcofins MEMBER Vlrcofins)
    Q_PROPERTY(QString Cstcofins MEMBER Cstcofins)
    Q_PROPERTY(double Vlrbasepis MEMBER Vlrbasepis)
    Q_PROPERTY(double Vlrbasecofins MEMBER Vlrbasecofins)
    Q_PROPERTY(double Basestvalor MEMBER Basestvalor)
    Q_PROPERTY(double Aliqicmssn MEMBER Aliqicmssn)
    Q_PROPERTY(double Baseicmssn MEMBER Baseicmssn)
    Q_PROPERTY(double Valoricmssn MEMBER Valoricmssn)
    Q_PROPERTY(QString Naogeracreditoicms MEMBER Naogeracreditoicms)
    Q_PROPERTY(double Frete MEMBER Frete)
    Q_PROPERTY(QString CSTIPI MEMBER CSTIPI)
    Q_PROPERTY(QString CodCSOSN MEMBER CodCSOSN)
    Q_PROPERTY(double BaseIPI MEMBER BaseIPI)
    Q_PROPERTY(double VlrBaseIPI MEMBER VlrBaseIPI)
    Q_PROPERTY(double VlrIPI MEMBER VlrIPI)
    Q_PROPERTY(int IPIPorValor MEMBER IPIPorValor)
    Q_PROPERTY(double VlrBaseICMS MEMBER VlrBaseICMS)
    Q_PROPERTY(double VlrICMS MEMBER VlrICMS)
    Q_PROPERTY(double VlrRateioDesc MEMBER VlrRateioDesc)
    Q_PROPERTY(double VlrRateioFrete MEMBER VlrRateioFrete)
    Q_PROPERTY(double VlrRateioEncargos MEMBER VlrRateioEncargos)
    Q_PROPERTY(double VlrRateioEncargosIPI MEMBER VlrRateioEncargosIPI)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
    Q_PROPERTY(double BaseDest MEMBER BaseDest)
    Q_PROPERTY(double AliqFCPUfDest MEMBER AliqFCPUfDest)
    Q_PROPERTY(double AliqIcmsUfDest MEMBER AliqIcmsUfDest)
    Q_PROPERTY(double AliqIcmsInter MEMBER AliqIcmsInter)
    Q_PROPERTY(double AliqIcmsOpInterestadual MEMBER AliqIcmsOpInterestadual)
    Q_PROPERTY(double VlrFCPUfDest MEMBER VlrFCPUfDest)
    Q_PROPERTY(double VlrIcmsUfDest MEMBER VlrIcmsUfDest)
    Q_PROPERTY(double VlrIcmsUfOrig MEMBER VlrIcmsUfOrig)
    Q_PROPERTY(double VlrICMSDesonerado MEMBER VlrICMSDesonerado)
    Q_PROPERTY(double VlrBaseICMSOPAnterior MEMBER VlrBaseICMSOPAnterior)
    Q_PROPERTY(double AliquotaICMSOPAnterior MEMBER AliquotaICMSOPAnterior)
    Q_PROPERTY(double VlrICMSOPAnterior MEMBER VlrICMSOPAnterior)
    Q_PROPERTY(double VlrBaseICMSSTAnterior MEMBER VlrBaseICMSSTAnterior)
    Q_PROPERTY(double AliquotaICMSSTAnterior MEMBER AliquotaICMSSTAnterior)
    Q_PROPERTY(double VlrICMSSTAnterior MEMBER VlrICMSSTAnterior)
    Q_PROPERTY(double VlrBaseFCPSTAnterior MEMBER VlrBaseFCPSTAnterior)
    Q_PROPERTY(double AliquotaFCPSTAnterior MEMBER AliquotaFCPSTAnterior)
    Q_PROPERTY(double VlrFCPSTAnterior MEMBER VlrFCPSTAnterior)
    Q_PROPERTY(double ValorFcpSt MEMBER ValorFcpSt)
    Q_PROPERTY(double ValorBCSTRetido MEMBER ValorBCSTRetido)
    Q_PROPERTY(double ValorICMSSTRetido MEMBER ValorICMSSTRetido)
    Q_PROPERTY(double BaseFcpSt MEMBER BaseFcpSt)
    Q_PROPERTY(double AliqFcpSt MEMBER AliqFcpSt)
    Q_PROPERTY(double BaseFCP MEMBER BaseFCP)
    Q_PROPERTY(double AliqFCP MEMBER AliqFCP)
    Q_PROPERTY(double ValorFCP MEMBER ValorFCP)
    Q_PROPERTY(QString CodigoBeneficio MEMBER CodigoBeneficio)
    Q_PROPERTY(bool FaturamentoDiretoVeiculos MEMBER FaturamentoDiretoVeiculos)
    Q_PROPERTY(double PercDiferim MEMBER PercDiferim)
    Q_PROPERTY(double ValorICMSDiferim MEMBER ValorICMSDiferim)
    Q_PROPERTY(double Quantidade_Adicional MEMBER Quantidade_Adicional)
    Q_PROPERTY(int FlagExcluiuICMSPisCofins MEMBER FlagExcluiuICMSPisCofins)
public:
    QString Numeronf;
    QString CodEmpresa;
    QString Codfornec;
    QString Codprod;
    double Quantidade = 0.0;
    double Qtdunidsaida = 0.0;
    double Preconf = 0.0;
    double Precounidsaida = 0.0;
    double Aliqipi = 0.0;
    double Aliqicm = 0.0;
    double Baseicm = 0.0;
    QString Tipofisc;
    double Descvlr = 0.0;
    double Descvlrunidsaida = 0.0;
    double Descperc = 0.0;
    QString Codgrade;
    QString Cfop;
    QString Nop;
    double Aliqinternadif = 0.0;
    QString Unidadeent;
    double Precocustodigitado = 0.0;
    QString Codtribut;
    QString Substrib;
    double Quantidadeoc = 0.0;
    double Lucrosubstrib = 0.0;
    double Valorsubstrib = 0.0;
    double Basest = 0.0;
    QDateTime Datareajustepreco;
    int Sequenciadigitacao = 0;
    double Aliqinternast = 0.0;
    int Consvaloritem = 0;
    double Fatorconversao = 0.0;
    QString Fatconv_operacao;
    double Acrescimocusto = 0.0;
    QString Codantecicmsst;
    double Aliqpis = 0.0;
    double Vlrpis = 0.0;
    QString Cstpis;
    double Aliqcofins = 0.0;
    double Vlrcofins = 0.0;
    QString Cstcofins;
    double Vlrbasepis = 0.0;
    double Vlrbasecofins = 0.0;
    double Basestvalor = 0.0;
    double Aliqicmssn = 0.0;
    double Baseicmssn = 0.0;
    double Valoricmssn = 0.0;
    QString Naogeracreditoicms;
    double Frete = 0.0;
    QString CSTIPI;
    QString CodCSOSN;
    double BaseIPI = 0.0;
    double VlrBaseIPI = 0.0;
    double VlrIPI = 0.0;
    int IPIPorValor = 0;
    double VlrBaseICMS = 0.0;
    double VlrICMS = 0.0;
    double VlrRateioDesc = 0.0;
    double VlrRateioFrete = 0.0;
    double VlrRateioEncargos = 0.0;
    double VlrRateioEncargosIPI = 0.0;
    int Id_Item = 0;
    double BaseDest = 0.0;
    double AliqFCPUfDest = 0.0;
    double AliqIcmsUfDest = 0.0;
    double AliqIcmsInter = 0.0;
    double AliqIcmsOpInterestadual = 0.0;
    double VlrFCPUfDest = 0.0;
    double VlrIcmsUfDest = 0.0;
    double VlrIcmsUfOrig = 0.0;
    double VlrICMSDesonerado = 0.0;
    double VlrBaseICMSOPAnterior = 0.0;
    double AliquotaICMSOPAnterior = 0.0;
    double VlrICMSOPAnterior = 0.0;
    double VlrBaseICMSSTAnterior = 0.0;
    double AliquotaICMSSTAnterior = 0.0;
    double VlrICMSSTAnterior = 0.0;
    double VlrBaseFCPSTAnterior = 0.0;
    double AliquotaFCPSTAnterior = 0.0;
    double VlrFCPSTAnterior = 0.0;
    double ValorFcpSt = 0.0;
    double ValorBCSTRetido = 0.0;
    double ValorICMSSTRetido = 0.0;
    double BaseFcpSt = 0.0;
    double AliqFcpSt = 0.0;
    double BaseFCP = 0.0;
    double AliqFCP = 0.0;
    double ValorFCP = 0.0;
    QString CodigoBeneficio;
    bool FaturamentoDiretoVeiculos = false;
    double PercDiferim = 0.0;
    double ValorICMSDiferim = 0.0;
    double Quantidade_Adicional = 0.0;
    int FlagExcluiuICMSPisCofins = 0;

    /// The product of Codprod, loaded on request and never stored; a goods-receipt item loaded
    /// from this record shares it.
    std::shared_ptr<TProduto> Produto;
};
Q_DECLARE_METATYPE(TNfentri)

class TColNfentri : public QList<TNfentri>
{
public:
    using QList<TNfentri>::QList;
    const TNfentri &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfentri &pObjNfentri) { append(pObjNfentri); }
};

/// Per unit, of the latest earlier document of a product.
struct TValoresRetidos
{
    double BaseAnterior = 0.0;
    double ValorAnterior = 0.0;
    double ValorIcmsProprio = 0.0;
    double AliqFCPAnterior = 0.0;
};

/// The PIS/COFINS values of one item once the ICMS left their base.
struct TNfentriExclusaoPISCOFINS
{
    QString Codempresa;
    QString NumeroNf;
    QString CodFornece;
    QString Serie;
    QString CodProd;
    QString Codgrade;
    int Id_Item = 0;
    double VlrBasePIS = 0.0;
    double ValorPIS = 0.0;
    double VlrBaseCOFINS = 0.0;
    double ValorCOFINS = 0.0;
    int FlagAlteracao = 0;
};
