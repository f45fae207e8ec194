#pragma once
// An item of an outgoing invoice (table NFSAIDI), the list of an invoice's items and the
// corrected PIS/COFINS values of one item.
#include "catalog/products/UProduto.h"
#include "core/session/UFiliais.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

/// Each property is a column of NFSAIDI of the same name; branch and product are the records
/// whose codes CODEMPRESA and CODPROD hold. Serie is kept in its shown form.
class TNfsaidi
{
    Q_GADGET
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(double Precounit MEMBER Precounit)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(QString CSTIPI MEMBER CSTIPI)
    Q_PROPERTY(QString CodEnqIPI MEMBER CodEnqIPI)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(double Aliqiss MEMBER Aliqiss)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Unidadesaida MEMBER Unidadesaida)
    Q_PROPERTY(double Qtdeunidpadrao MEMBER Qtdeunidpadrao)
    Q_PROPERTY(double Percicmssubstribsaida MEMBER Percicmssubstribsaida)
    Q_PROPERTY(double Percbasesubstribsaida MEMBER Percbasesubstribsaida)
    Q_PROPERTY(double Valoripi MEMBER Valoripi)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
    Q_PROPERTY(double Descrateado MEMBER Descrateado)
    Q_PROPERTY(double Precomaxconsumidor MEMBER Precomaxconsumidor)
    Q_PROPERTY(int Pagina MEMBER Pagina)
    Q_PROPERTY(int Numformulario MEMBER Numformulario)
    Q_PROPERTY(double Volume MEMBER Volume)
    Q_PROPERTY(double Peso MEMBER Peso)
    Q_PROPERTY(QString Descremanuf MEMBER Descremanuf)
    Q_PROPERTY(double Percrateioitem MEMBER Percrateioitem)
    Q_PROPERTY(double Totdescitem MEMBER Totdescitem)
    Q_PROPERTY(double PercBaseICMS MEMBER PercBaseICMS)
    Q_PROPERTY(double Vlrbaseicms MEMBER Vlrbaseicms)
    Q_PROPERTY(double Vlrbaseicmsst MEMBER Vlrbaseicmsst)
    Q_PROPERTY(double Vlricms MEMBER Vlricms)
    Q_PROPERTY(double Vlricmsst MEMBER Vlricmsst)
    Q_PROPERTY(double Totalrateado MEMBER Totalrateado)
    Q_PROPERTY(QString Codcsosn MEMBER Codcsosn)
    Q_PROPERTY(double Vlripindest MEMBER Vlripindest)
    Q_PROPERTY(double Vlricmsstndest MEMBER Vlricmsstndest)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(double Vlrpis MEMBER Vlrpis)
    Q_PROPERTY(QString Cstpis MEMBER Cstpis)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(double Vlrcofins MEMBER Vlrcofins)
    Q_PROPERTY(QString Cstcofins MEMBER Cstcofins)
    Q_PROPERTY(double Basepis MEMBER Basepis)
    Q_PROPERTY(double Basecofins MEMBER Basecofins)
    Q_PROPERTY(double Linhapedidocompra MEMBER Linhapedidocompra)
    Q_PROPERTY(double Vlrbaseipi MEMBER Vlrbaseipi)
    Q_PROPERTY(double Percivasubstribsaida MEMBER Percivasubstribsaida)
    Q_PROPERTY(double ValorBaseISS MEMBER ValorBaseISS)
    Q_PROPERTY(double ValorISS MEMBER ValorISS)
    Q_PROPERTY(double AliquotaAprovCreditoICMS MEMBER AliquotaAprovCreditoICMS)
    Q_PROPERTY(double VlrBaseAprovCreditoICMS MEMBER VlrBaseAprovCreditoICMS)
    Q_PROPERTY(double VlrAprovCreditoICMS MEMBER VlrAprovCreditoICMS)
    Q_PROPERTY(double AliqIcmsReducao MEMBER AliqIcmsReducao)
    Q_PROPERTY(double VlrBaseIcmsReducao MEMBER VlrBaseIcmsReducao)
    Q_PROPERTY(double VlrIcmsReducao MEMBER VlrIcmsReducao)
    Q_PROPERTY(double VlrRateioDesc MEMBER VlrRateioDesc)
    Q_PROPERTY(double VlrRateioSeguro MEMBER VlrRateioSeguro)
    Q_PROPERTY(double VlrRateioFrete MEMBER VlrRateioFrete)
    Q_PROPERTY(double VlrRateioODespesas MEMBER VlrRateioODespesas)
    Q_PROPERTY(double AliqIcmsUfDest MEMBER AliqIcmsUfDest)
    Q_PROPERTY(double AliqIcmsInter MEMBER AliqIcmsInter)
    Q_PROPERTY(double AliqIcmsOpInterestadual MEMBER AliqIcmsOpInterestadual)
    Q_PROPERTY(double VlrIcmsUfDest MEMBER VlrIcmsUfDest)
    Q_PROPERTY(double VlrIcmsUfOrig MEMBER VlrIcmsUfOrig)
    Q_PROPERTY(double PercBaseRedST MEMBER PercBaseRedST)
    Q_PROPERTY(double VlrFCPUfDest MEMBER VlrFCPUfDest)
    Q_PROPERTY(double AliqFCPUfDest MEMBER AliqFCPUfDest)
    Q_PROPERTY(double VlrFCPUfOrig MEMBER VlrFCPUfOrig)
    Q_PROPERTY(double AliqFCPUfOrig MEMBER AliqFCPUfOrig)
    Q_PROPERTY(double BaseDest MEMBER BaseDest)
    Q_PROPERTY(int ID_Item MEMBER ID_Item)
    Q_PROPERTY(QString Codcidadeservprest MEMBER Codcidadeservprest)
    Q_PROPERTY(QString NumSerie MEMBER NumSerie)
    Q_PROPERTY(double Aliqfcp MEMBER Aliqfcp)
    Q_PROPERTY(double Valorfcp MEMBER Valorfcp)
    Q_PROPERTY(double Basefcp MEMBER Basefcp)
    Q_PROPERTY(double Basefcpst MEMBER Basefcpst)
    Q_PROPERTY(double Aliqfcpst MEMBER Aliqfcpst)
    Q_PROPERTY(double Valorfcpst MEMBER Valorfcpst)
    Q_PROPERTY(int Icmsdesonerado MEMBER Icmsdesonerado)
    Q_PROPERTY(double Vlricmsdesonerado MEMBER Vlricmsdesonerado)
    Q_PROPERTY(int Motivodesoneracao MEMBER Motivodesoneracao)
    Q_PROPERTY(double QtdePercDevolvida MEMBER QtdePercDevolvida)
    Q_PROPERTY(double ValorPartidaANP MEMBER ValorPartidaANP)
    Q_PROPERTY(double ValorBCSTRetido MEMBER ValorBCSTRetido)
    Q_PROPERTY(double ValorICMSSTRetido MEMBER ValorICMSSTRetido)
    Q_PROPERTY(double ValorBCSTDestino MEMBER ValorBCSTDestino)
    Q_PROPERTY(double ValorICMSSTDestino MEMBER ValorICMSSTDestino)
    Q_PROPERTY(QString CodBico MEMBER CodBico)
    Q_PROPERTY(double EncerranteInicial MEMBER EncerranteInicial)
    Q_PROPERTY(double EncerranteFinal MEMBER EncerranteFinal)
    Q_PROPERTY(double LitragemBomba MEMBER LitragemBomba)
    Q_PROPERTY(double ValorIPIDevolucao MEMBER ValorIPIDevolucao)
    Q_PROPERTY(QString CodigoBeneficio MEMBER CodigoBeneficio)
    Q_PROPERTY(bool AbateuICMSDesonerado MEMBER AbateuICMSDesonerado)
    Q_PROPERTY(double PercDiferim MEMBER PercDiferim)
    Q_PROPERTY(double ValorICMSDiferim MEMBER ValorICMSDiferim)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(QString CodFCI MEMBER CodFCI)
    Q_PROPERTY(double Quantidade_Adicional MEMBER Quantidade_Adicional)
    Q_PROPERTY(int FlagExcluiuICMSPisCofins MEMBER FlagExcluiuICMSPisCofins)
    Q_PROPERTY(double BCMonoRet MEMBER BCMonoRet)
    Q_PROPERTY(double adRemICMSRet MEMBER adRemICMSRet)
    Q_PROPERTY(double ICMSMonoRet MEMBER ICMSMonoRet)
    Q_PROPERTY(double VlrPautaFiscal MEMBER VlrPautaFiscal)
    Q_PROPERTY(double TotProduto MEMBER TotProduto)
    Q_PROPERTY(double TotDesconto MEMBER TotDesconto)
    Q_PROPERTY(double TotAcrescimo MEMBER TotAcrescimo)
public:
    TNfsaidi();
    /// Without branch and product records, for a reader that puts in those it finds.
    explicit TNfsaidi(std::nullptr_t) {}

    std::shared_ptr<TFiliais> Filial;
    std::shared_ptr<TProduto> Produto;

    QString Numnf;
    QString Serie;
    double Quantidade = 0.0;
    QString Codtribut;
    double Precounit = 0.0;
    double Descontovlr = 0.0;
    QString CSTIPI;
    QString CodEnqIPI;
    double Aliqipi = 0.0;
    double Aliqicm = 0.0;
    double Baseicm = 0.0;
    double Aliqiss = 0.0;
    QString Codpedido;
    QString Tipopedido;
    QString Codgrade;
    QString Unidadesaida;
    double Qtdeunidpadrao = 0.0;
    double Percicmssubstribsaida = 0.0;
    double Percbasesubstribsaida = 0.0;
    double Valoripi = 0.0;
    QString Cfop;
    double Descrateado = 0.0;
    double Precomaxconsumidor = 0.0;
    int Pagina = 0;
    int Numformulario = 0;
    double Volume = 0.0;
    double Peso = 0.0;
    QString Descremanuf;
    double Percrateioitem = 0.0;
    double Totdescitem = 0.0;
    double PercBaseICMS = 0.0;
    double Vlrbaseicms = 0.0;
    double Vlrbaseicmsst = 0.0;
    double Vlricms = 0.0;
    double Vlricmsst = 0.0;
    double Totalrateado = 0.0;
    QString Codcsosn;
    double Vlripindest = 0.0;
    double Vlricmsstndest = 0.0;
    double Aliqpis = 0.0;
    double Vlrpis = 0.0;
    QString Cstpis;
    double Aliqcofins = 0.0;
    double Vlrcofins = 0.0;
    QString Cstcofins;
    double Basepis = 0.0;
    double Basecofins = 0.0;
    double Linhapedidocompra = 0.0;
    double Vlrbaseipi = 0.0;
    double Percivasubstribsaida = 0.0;
    double ValorBaseISS = 0.0;
    double ValorISS = 0.0;
    double AliquotaAprovCreditoICMS = 0.0;
    double VlrBaseAprovCreditoICMS = 0.0;
    double VlrAprovCreditoICMS = 0.0;
    double AliqIcmsReducao = 0.0;
    double VlrBaseIcmsReducao = 0.0;
    double VlrIcmsReducao = 0.0;
    double VlrRateioDesc = 0.0;
    double VlrRateioSeguro = 0.0;
    double VlrRateioFrete = 0.0;
    double VlrRateioODespesas = 0.0;
    double AliqIcmsUfDest = 0.0;
    double AliqIcmsInter = 0.0;
    double AliqIcmsOpInterestadual = 0.0;
    double VlrIcmsUfDest = 0.0;
    double VlrIcmsUfOrig = 0.0;
    double PercBaseRedST = 0.0;
    double VlrFCPUfDest = 0.0;
    double AliqFCPUfDest = 0.0;
    double VlrFCPUfOrig = 0.0;
    double AliqFCPUfOrig = 0.0;
    double BaseDest = 0.0;
    int ID_Item = 0;
    QString Codcidadeservprest;
    QString NumSerie;
    double Aliqfcp = 0.0;
    double Valorfcp = 0.0;
    double Basefcp = 0.0;
    double Basefcpst = 0.0;
    double Aliqfcpst = 0.0;
    double Valorfcpst = 0.0;
    int Icmsdesonerado = 0;
    double Vlricmsdesonerado = 0.0;
    int Motivodesoneracao = 0;
    double QtdePercDevolvida = 0.0;
    double ValorPartidaANP = 0.0;
    double ValorBCSTRetido = 0.0;
    double ValorICMSSTRetido = 0.0;
    double ValorBCSTDestino = 0.0;
    double ValorICMSSTDestino = 0.0;
    QString CodBico;
    double EncerranteInicial = 0.0;
    double EncerranteFinal = 0.0;
    double LitragemBomba = 0.0;
    double ValorIPIDevolucao = 0.0;
    QString CodigoBeneficio;
    bool AbateuICMSDesonerado = false;
    double PercDiferim = 0.0;
    double ValorICMSDiferim = 0.0;
    int Sequencia = 0;
    QString CodFCI;
    double Quantidade_Adicional = 0.0;
    int FlagExcluiuICMSPisCofins = 0;
    double BCMonoRet = 0.0;
    double adRemICMSRet = 0.0;
    double ICMSMonoRet = 0.0;
    double VlrPautaFiscal = 0.0;
    double TotProduto = 0.0;
    double TotDesconto = 0.0;
    double TotAcrescimo = 0.0;

    QString CodEmpresa() const { return Filial ? Filial->Codempresa : QString(); }
    QString Codprod() const { return Produto ? Produto->Codprod : QString(); }
};
Q_DECLARE_METATYPE(TNfsaidi)

class TColNfsaidi : public QList<TNfsaidi>
{
public:
    using QList<TNfsaidi>::QList;
    const TNfsaidi &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfsaidi &pObjNfsaidi) { append(pObjNfsaidi); }
    /// The sum of the items' discounts, 0 for no item.
    double TotalDescontoItens() const;
};

/// The PIS/COFINS values of one item once the ICMS left their base.
struct TNfsaidiExclusaoPISCOFINS
{
    QString Codempresa;
    QString NumNf;
    QString Serie;
    QString CodProd;
    QString Codgrade;
    int Id_Item = 0;
    double BasePIS = 0.0;
    double ValorPIS = 0.0;
    double BaseCOFINS = 0.0;
    double ValorCOFINS = 0.0;
    int FlagAlteracao = 0;
};
