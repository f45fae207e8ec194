#pragma once
// The in-memory NF-e or NFC-e: one class per group of the layout, one field per tag. Every class
// holds its groups and lists by value, so a copy (Assign) is deep and shares nothing. The model
// stores what it is given; it neither checks nor computes.
#include "fiscal/nfe/model/Currency.h"
#include "fiscal/nfe/model/TColecao.h"
#include "fiscal/nfe/model/pcnConversaoNFe.h"
#include "fiscal/nfe/model/pcnProcNFe.h"
#include "fiscal/nfe/model/pcnSignature.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Identification, references and parties

class TinfNFe : public TAtribuivel<TinfNFe>
{
public:
    QString ID;
    double Versao = 0;
};

class TgCompraGov : public TAtribuivel<TgCompraGov>
{
public:
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgUniao;
    double pRedutor = 0;
};

class TRefNF : public TAtribuivel<TRefNF>
{
public:
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
};

class TRefNFP : public TAtribuivel<TRefNFP>
{
public:
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;
    int serie = 0;
    int nNF = 0;
};

class TRefECF : public TAtribuivel<TRefECF>
{
public:
    TpcnECFModRef modelo = TpcnECFModRef::ECFModRefVazio;
    QString nECF;
    QString nCOO;
};

class TNFrefCollectionItem : public TAtribuivel<TNFrefCollectionItem>
{
public:
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

class TIde : public TAtribuivel<TIde>
{
public:
    int cUF = 0;
    int cNF = 0;
    QString natOp;
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipVista;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    QDateTime dEmi;
    QDateTime dSaiEnt;
    QTime hSaiEnt;
    TpcnTipoNFe tpNF = TpcnTipoNFe::tnEntrada;
    TpcnDestinoOperacao idDest = TpcnDestinoOperacao::doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TpcnTipoImpressao tpImp = TpcnTipoImpressao::tiSemGeracao;
    TpcnTipoEmissao tpEmis = TpcnTipoEmissao::teNormal;
    int cDV = 0;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    TpcnFinalidadeNFe finNFe = TpcnFinalidadeNFe::fnNormal;
    TpcnConsumidorFinal indFinal = TpcnConsumidorFinal::cfNao;
    TpcnPresencaComprador indPres = TpcnPresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TpcnProcessoEmissao procEmi = TpcnProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    QDateTime dhCont;
    QString xJust;
    int cMunFGIBS = 0;
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
    TtpNFCredito tpNFCredito = TtpNFCredito::tcNenhum;
    TgCompraGov gCompraGov;
};

/// The address of the issuer (TenderEmit) and of the recipient (TEnderDest).
class TEndereco : public TAtribuivel<TEndereco>
{
public:
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0; // a number: leading zeros are not kept
    int cPais = 0;
    QString xPais;
    QString fone;
};
using TenderEmit = TEndereco;
using TEnderDest = TEndereco;

class TEmit : public TAtribuivel<TEmit>
{
public:
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TpcnCRT CRT = TpcnCRT::crtRegimeNormal;
};

class TAvulsa : public TAtribuivel<TAvulsa>
{
public:
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDate dEmi;
    Currency vDAR;
    QString repEmi;
    QDate dPag;
};

class TDest : public TAtribuivel<TDest>
{
public:
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TEnderDest EnderDest;
    TpcnindIEDest indIEDest = TpcnindIEDest::inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString Email;
};

/// The pickup place (TRetirada) and the delivery place (TEntrega).
class TLocal : public TAtribuivel<TLocal>
{
public:
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString Email;
    QString IE;
};
using TRetirada = TLocal;
using TEntrega = TLocal;

class TautXMLCollectionItem : public TAtribuivel<TautXMLCollectionItem>
{
public:
    QString CNPJCPF;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;

// Items and product details

/// An observation for the taxpayer or the tax office: of an item (TobsItem) or of the additional
/// information (TobsContCollectionItem, TobsFiscoCollectionItem).
class TObservacao : public TAtribuivel<TObservacao>
{
public:
    QString xCampo;
    QString xTexto;
};
using TobsItem = TObservacao;

class TDFeReferenciado : public TAtribuivel<TDFeReferenciado>
{
public:
    QString chaveAcesso;
    int nItem = 0;
};

class TNVECollectionItem : public TAtribuivel<TNVECollectionItem>
{
public:
    QString NVE;
};
using TNVECollection = TColecao<TNVECollectionItem>;

class TAdiCollectionItem : public TAtribuivel<TAdiCollectionItem>
{
public:
    int nAdicao = 0;
    int nSeqAdi = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

class TDICollectionItem : public TAtribuivel<TDICollectionItem>
{
public:
    QString nDi;
    QDate dDi;
    QString xLocDesemb;
    QString UFDesemb;
    QDate dDesemb;
    TpcnTipoViaTransp tpViaTransp = TpcnTipoViaTransp::tvMaritima;
    Currency vAFRMM;
    TpcnTipoIntermedio tpIntermedio = TpcnTipoIntermedio::tiContaPropria;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TAdiCollection adi;
};
using TDICollection = TColecao<TDICollectionItem>;

class TdetExportCollectionItem : public TAtribuivel<TdetExportCollectionItem>
{
public:
    QString nDraw;
    QString nRE;
    QString chNFe;
    Currency qExport;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

class TRastroCollectionItem : public TAtribuivel<TRastroCollectionItem>
{
public:
    QString nLote;
    Currency qLote;
    QDate dFab;
    QDate dVal;
    QString cAgreg;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

class TveicProd : public TAtribuivel<TveicProd>
{
public:
    TpcnTipoOperacao tpOP = TpcnTipoOperacao::toVendaConcessionaria;
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString Cilin;
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TpcnCondicaoVeiculo condVeic = TpcnCondicaoVeiculo::cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;

    /// The printable fuel type: "02 - GASOLINA" for "2" or "02"; a code outside 1 to 18 as it is.
    QString CombDescricao() const;
};

class TMedCollectionItem : public TAtribuivel<TMedCollectionItem>
{
public:
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    Currency qLote;
    QDate dFab;
    QDate dVal;
    Currency vPMC;
};
using TMedCollection = TColecao<TMedCollectionItem>;

class TArmaCollectionItem : public TAtribuivel<TArmaCollectionItem>
{
public:
    TpcnTipoArma tpArma = TpcnTipoArma::taUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
using TArmaCollection = TColecao<TArmaCollectionItem>;

class TCIDE : public TAtribuivel<TCIDE>
{
public:
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCIDE;
};

class TICMSComb : public TAtribuivel<TICMSComb>
{
public:
    Currency vBCICMS;
    Currency vICMS;
    Currency vBCICMSST;
    Currency vICMSST;
};

class TICMSInter : public TAtribuivel<TICMSInter>
{
public:
    Currency vBCICMSSTDest;
    Currency vICMSSTDest;
};

class TICMSCons : public TAtribuivel<TICMSCons>
{
public:
    Currency vBCICMSSTCons;
    Currency vICMSSTCons;
    QString UFcons;
};

class Tencerrante : public TAtribuivel<Tencerrante>
{
public:
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    Currency vEncIni;
    Currency vEncFin;
};

class TorigCombCollectionItem : public TAtribuivel<TorigCombCollectionItem>
{
public:
    TindImport indImport = TindImport::iiNacional;
    int cUFOrig = 0;
    Currency pOrig;
};
using TorigCombCollection = TColecao<TorigCombCollectionItem>;

class TComb : public TAtribuivel<TComb>
{
public:
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP;
    Currency pGNn;
    Currency pGNi;
    Currency vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
};

class TCredPresumidoCollectionItem : public TAtribuivel<TCredPresumidoCollectionItem>
{
public:
    QString cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
using TCredPresumidoCollection = TColecao<TCredPresumidoCollectionItem>;

class TProd : public TAtribuivel<TProd>
{
public:
    QString cProd;
    int nItem = 0;
    QString cEAN;
    QString cBarra;
    QString xProd;
    QString NCM;
    TNVECollection NVE;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    QString cEANTrib;
    QString cBarraTrib;
    QString uTrib;
    Currency qTrib;
    double vUnTrib = 0;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vOutro;
    TpcnIndicadorTotal IndTot = TpcnIndicadorTotal::itSomaTotalNFe;
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    QString CEST;
    TpcnIndEscala indEscala = TpcnIndEscala::ieNenhum;
    QString CNPJFab;
    QString cBenef;
    TCredPresumidoCollection CredPresumido;
};

// Item taxes

/// Every ICMS group of the layout in one object; CST or CSOSN says which one a document carries.
class TICMS : public TAtribuivel<TICMS>
{
public:
    TpcnOrigemMercadoria orig = TpcnOrigemMercadoria::oeNacional;
    TpcnCSTIcms CST = TpcnCSTIcms::cst00;
    TpcnCSOSNIcms CSOSN = TpcnCSOSNIcms::csosnVazio;
    TpcnDeterminacaoBaseIcms modBC = TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado;
    Currency pRedBC;
    Currency vBC;
    Currency pICMS;
    Currency vICMS;
    TpcnDeterminacaoBaseIcmsST modBCST = TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado;
    Currency pMVAST;
    Currency pRedBCST;
    Currency vBCST;
    Currency pICMSST;
    Currency vICMSST;
    QString UFST;
    Currency pBCOp;
    Currency vBCSTRet;
    Currency vICMSSTRet;
    TpcnMotivoDesoneracaoICMS motDesICMS = TpcnMotivoDesoneracaoICMS::mdiTaxi;
    Currency pCredSN;
    Currency vCredICMSSN;
    Currency vBCSTDest;
    Currency vICMSSTDest;
    Currency vICMSDeson;
    Currency vICMSOp;
    Currency pDif;
    Currency vICMSDif;
    Currency vBCFCP;
    Currency pFCP;
    Currency vFCP;
    Currency vBCFCPST;
    Currency pFCPST;
    Currency vFCPST;
    Currency vBCFCPSTRet;
    Currency pFCPSTRet;
    Currency vFCPSTRet;
    Currency pST;
    Currency pRedBCEfet;
    Currency vBCEfet;
    Currency pICMSEfet;
    Currency vICMSEfet;
    Currency vICMSSubstituto;
    Currency vICMSSTDeson;
    TpcnMotivoDesoneracaoICMS motDesICMSST = TpcnMotivoDesoneracaoICMS::mdiTaxi;
    Currency pFCPDif;
    Currency vFCPDif;
    Currency vFCPEfet;
    Currency adRemICMS;
    Currency vICMSMono;
    Currency qBCMono;
    Currency adRemICMSReten;
    Currency vICMSMonoReten;
    Currency qBCMonoReten;
    Currency pRedAdRem;
    TmotRedAdRem motRedAdRem = TmotRedAdRem::motTranspColetivo;
    Currency vICMSMonoOp;
    Currency vICMSMonoDif;
    Currency adRemICMSRet;
    Currency vICMSMonoRet;
    Currency qBCMonoRet;
    TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
    QString cBenefRBC;
};

class TIPI : public TAtribuivel<TIPI>
{
public:
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TpcnCstIpi CST = TpcnCstIpi::ipi00;
    Currency vBC;
    Currency qUnid;
    Currency vUnid;
    Currency pIPI;
    Currency vIPI;
};

class TII : public TAtribuivel<TII>
{
public:
    Currency vBc;
    Currency vDespAdu;
    Currency vII;
    Currency vIOF;
};

class TPIS : public TAtribuivel<TPIS>
{
public:
    TpcnCstPis CST = TpcnCstPis::pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
};

class TPISST : public TAtribuivel<TPISST>
{
public:
    Currency vBc;
    Currency pPis;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
    TIndSomaPISST indSomaPISST = TIndSomaPISST::ispNenhum;
};

class TCOFINS : public TAtribuivel<TCOFINS>
{
public:
    TpcnCstCofins CST = TpcnCstCofins::cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency vBCProd;
    Currency vAliqProd;
    Currency qBCProd;
};

class TCOFINSST : public TAtribuivel<TCOFINSST>
{
public:
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST = TIndSomaCOFINSST::iscNenhum;
};

class TISSQN : public TAtribuivel<TISSQN>
{
public:
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TpcnISSQNcSitTrib cSitTrib = TpcnISSQNcSitTrib::ISSQNcSitTribVazio;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    TpcnindISSRet indISSRet = TpcnindISSRet::iirSim;
    Currency vISSRet;
    TpcnindISS indISS = TpcnindISS::iiExigivel;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TpcnindIncentivo indIncentivo = TpcnindIncentivo::iiSim;
};

class TICMSUFDest : public TAtribuivel<TICMSUFDest>
{
public:
    Currency vBCUFDest;
    Currency vBCFCPUFDest;
    Currency pFCPUFDest;
    Currency pICMSUFDest;
    Currency pICMSInter;
    Currency pICMSInterPart;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
};

// Tax-reform groups: amounts, rates and quantities are doubles, codes integers

class TgIS : public TAtribuivel<TgIS>
{
public:
    int CSTIS = 0;
    int cClassTribIS = 0;
    double vBCIS = 0;
    double pIS = 0;
    double pISEspec = 0;
    QString uTrib;
    double qTrib = 0;
    double vIS = 0;
};

class TgDif
{
public:
    double pDif = 0;
    double vDif = 0;
};

class TgDifCBS
{
public:
    double pDif = 0;
    double vCBSOp = 0;
    double vDif = 0;
};

class TgDevTrib
{
public:
    double vDevTrib = 0;
};

class TgRed
{
public:
    double pRedAliq = 0;
    double pAliqEfet = 0;
};

class TgIBSUF : public TAtribuivel<TgIBSUF>
{
public:
    double pIBSUF = 0;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSUF = 0;
};

class TgIBSMun : public TAtribuivel<TgIBSMun>
{
public:
    double pIBSMun = 0;
    TgDifCBS gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vIBSMun = 0;
};

class TgCBS : public TAtribuivel<TgCBS>
{
public:
    double pCBS = 0;
    TgDifCBS gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    double vCBS = 0;
};

class TgTribRegular
{
public:
    int CSTReg = 0;
    int cClassTribReg = 0;
    double pAliqEfetRegIBSUF = 0;
    double vTribRegIBSUF = 0;
    double pAliqEfetRegIBSMun = 0;
    double vTribRegIBSMun = 0;
    double pAliqEfetRegCBS = 0;
    double vTribRegCBS = 0;
};

class TgIBSCBSCredPres
{
public:
    int cCredPres = 0;
    double pCredPres = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgIBSCBS : public TAtribuivel<TgIBSCBS>
{
public:
    double vBC = 0;
    TgIBSUF gIBSUF;
    TgIBSMun gIBSMun;
    TgCBS gCBS;
    TgTribRegular gTribRegular;
    TgIBSCBSCredPres gIBSCredPres;
    TgIBSCBSCredPres gCBSCredPres;
};

class TgIBSCBSMono : public TAtribuivel<TgIBSCBSMono>
{
public:
    double qBCMono = 0;
    double adRemIBS = 0;
    double adRemCBS = 0;
    double vIBSMono = 0;
    double vCBSMono = 0;
    double qBCMonoReten = 0;
    double adRemIBSReten = 0;
    double vIBSMonoReten = 0;
    double adRemCBSReten = 0;
    double vCBSMonoReten = 0;
    double qBCMonoRet = 0;
    double adRemIBSRet = 0;
    double vIBSMonoRet = 0;
    double adRemCBSRet = 0;
    double vCBSMonoRet = 0;
    double pDifIBS = 0;
    double vIBSMonoDif = 0;
    double pDifCBS = 0;
    double vCBSMonoDif = 0;
    double vTotIBSMonoItem = 0;
    double vTotCBSMonoItem = 0;
};

class TIBSCBS
{
public:
    int CST = 0;
    int cClassTrib = 0;
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
};

class TImposto : public TAtribuivel<TImposto>
{
public:
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TgIS ISel;
    TIBSCBS IBSCBS;
};

class TDetCollectionItem : public TAtribuivel<TDetCollectionItem>
{
public:
    TProd Prod;
    TImposto Imposto;
    Currency pDevol;
    Currency vIPIDevol;
    QString infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;
    Currency vItem;
    TDFeReferenciado DFeReferenciado;
};
using TDetCollection = TColecao<TDetCollectionItem>;

// Totals

class TICMSTot : public TAtribuivel<TICMSTot>
{
public:
    Currency vBC;
    Currency vICMS;
    Currency vICMSDeson;
    Currency vFCPUFDest;
    Currency vICMSUFDest;
    Currency vICMSUFRemet;
    Currency vFCP;
    Currency vBCST;
    Currency vST;
    Currency vFCPST;
    Currency vFCPSTRet;
    Currency vProd;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vII;
    Currency vIPI;
    Currency vIPIDevol;
    Currency vPIS;
    Currency vCOFINS;
    Currency vOutro;
    Currency vNF;
    Currency vTotTrib;
    Currency vICMSMono;
    Currency vICMSMonoReten;
    Currency vICMSMonoRet;
    Currency qBCMono;
    Currency qBCMonoReten;
    Currency qBCMonoRet;
};

class TISSQNtot : public TAtribuivel<TISSQNtot>
{
public:
    Currency vServ;
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    QDate dCompet;
    Currency vDeducao;
    Currency vOutro;
    Currency vDescIncond;
    Currency vDescCond;
    Currency vISSRet;
    // no regime until one is given (the first member would claim regime "1")
    TpcnRegTribISSQN cRegTrib = TpcnRegTribISSQN::RTISSNenhum;
};

class TretTrib : public TAtribuivel<TretTrib>
{
public:
    Currency vRetPIS;
    Currency vRetCOFINS;
    Currency vRetCSLL;
    Currency vBCIRRF;
    Currency vIRRF;
    Currency vBCRetPrev;
    Currency vRetPrev;
};

class TISTot : public TAtribuivel<TISTot>
{
public:
    double vIS = 0;
};

class TgIBSUFTot
{
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSUF = 0;
};

class TgIBSMunTot
{
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vIBSMun = 0;
};

class TgIBSTot : public TAtribuivel<TgIBSTot>
{
public:
    TgIBSUFTot gIBSUFTot;
    TgIBSMunTot gIBSMunTot;
    double vIBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgCBSTot
{
public:
    double vDif = 0;
    double vDevTrib = 0;
    double vCBS = 0;
    double vCredPres = 0;
    double vCredPresCondSus = 0;
};

class TgMono
{
public:
    double vIBSMono = 0;
    double vCBSMono = 0;
    double vIBSMonoReten = 0;
    double vCBSMonoReten = 0;
    double vIBSMonoRet = 0;
    double vCBSMonoRet = 0;
};

class TIBSCBSTot : public TAtribuivel<TIBSCBSTot>
{
public:
    double vBCIBSCBS = 0;
    TgIBSTot gIBS;
    TgCBSTot gCBS;
    TgMono gMono;
};

class TTotal : public TAtribuivel<TTotal>
{
public:
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
    TISTot ISTot;
    TIBSCBSTot IBSCBSTot;
    double vNFTot = 0;
};

// Transport

class TTransporta : public TAtribuivel<TTransporta>
{
public:
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};

class TretTransp : public TAtribuivel<TretTransp>
{
public:
    Currency vServ;
    Currency vBCRet;
    Currency pICMSRet;
    Currency vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

/// A vehicle (TveicTransp) or a trailer (TReboqueCollectionItem).
class TVeiculo : public TAtribuivel<TVeiculo>
{
public:
    QString placa;
    QString UF;
    QString RNTC;
};
using TveicTransp = TVeiculo;
using TReboqueCollectionItem = TVeiculo;
using TReboqueCollection = TColecao<TReboqueCollectionItem>;

class TLacresCollectionItem : public TAtribuivel<TLacresCollectionItem>
{
public:
    QString nLacre;
};
using TLacresCollection = TColecao<TLacresCollectionItem>;

class TVolCollectionItem : public TAtribuivel<TVolCollectionItem>
{
public:
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    Currency pesoL;
    Currency pesoB;
    TLacresCollection Lacres;
};
using TVolCollection = TColecao<TVolCollectionItem>;

class TTransp : public TAtribuivel<TTransp>
{
public:
    TpcnModalidadeFrete modFrete = TpcnModalidadeFrete::mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TReboqueCollection Reboque;
    QString vagao;
    QString balsa;
};

// Billing and payment

class TFat : public TAtribuivel<TFat>
{
public:
    QString nFat;
    Currency vOrig;
    Currency vDesc;
    Currency vLiq;
};

class TDupCollectionItem : public TAtribuivel<TDupCollectionItem>
{
public:
    QString nDup;
    QDate dVenc;
    Currency vDup;
};
using TDupCollection = TColecao<TDupCollectionItem>;

class TCobr : public TAtribuivel<TCobr>
{
public:
    TFat Fat;
    TDupCollection Dup;
};

class TpagCollectionItem : public TAtribuivel<TpagCollectionItem>
{
public:
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipNenhum;
    TpcnFormaPagamento tPag = TpcnFormaPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
    QString CNPJ;
    TpcnBandeiraCartao tBand = TpcnBandeiraCartao::bcNaoInformado;
    QString cAut;
    QDate dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
};

class TpagCollection : public TColecao<TpagCollectionItem>
{
public:
    Currency vTroco;

    void Assign(const TpagCollection &pOrigem) { *this = pOrigem; }
};

// Closing groups

class TinfIntermed : public TAtribuivel<TinfIntermed>
{
public:
    QString CNPJ;
    QString idCadIntTran;
};

using TobsContCollectionItem = TObservacao;
using TobsFiscoCollectionItem = TObservacao;
using TobsContCollection = TColecao<TobsContCollectionItem>;
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

class TprocRefCollectionItem : public TAtribuivel<TprocRefCollectionItem>
{
public:
    QString nProc;
    TpcnIndicadorProcesso indProc = TpcnIndicadorProcesso::ipSEFAZ;
    TtpAto tpAto = TtpAto::taNenhum;
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

class TInfAdic : public TAtribuivel<TInfAdic>
{
public:
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

class TExporta : public TAtribuivel<TExporta>
{
public:
    QString UFembarq;
    QString xLocEmbarq;
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
};

class TCompra : public TAtribuivel<TCompra>
{
public:
    QString xNEmp;
    QString xPed;
    QString xCont;
};

class TForDiaCollectionItem : public TAtribuivel<TForDiaCollectionItem>
{
public:
    int dia = 0;
    Currency qtde;
};
using TForDiaCollection = TColecao<TForDiaCollectionItem>;

class TDeducCollectionItem : public TAtribuivel<TDeducCollectionItem>
{
public:
    QString xDed;
    Currency vDed;
};
using TDeducCollection = TColecao<TDeducCollectionItem>;

class Tcana : public TAtribuivel<Tcana>
{
public:
    QString safra;
    QString ref;
    TForDiaCollection fordia;
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    Currency vFor;
    Currency vTotDed;
    Currency vLiqFor;
};

class TinfRespTec : public TAtribuivel<TinfRespTec>
{
public:
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
};

class TinfNFeSupl : public TAtribuivel<TinfNFeSupl>
{
public:
    QString qrCode;
    QString urlChave;
};

class TdefensivoCollectionItem : public TAtribuivel<TdefensivoCollectionItem>
{
public:
    QString nReceituario;
    QString CPFRespTec;
};
using TdefensivoCollection = TColecao<TdefensivoCollectionItem>;

class TguiaTransito
{
public:
    QString UFGuia;
    TtpGuia tpGuia = TtpGuia::tpgNenhum;
    QString serieGuia;
    QString nGuia;
};

class Tagropecuario
{
public:
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
};

// The document

class TNFe : public TAtribuivel<TNFe>
{
public:
    TNFe();

    TinfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
};
