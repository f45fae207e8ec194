#include "fiscal/nfe/webservices/RUDiNFe.IniWriter.h"

#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/reader/pcnNFeR.h"
#include "fiscal/nfe/webservices/RUDiNFe.IniReader.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "fiscal/nfe/writer/pcnNFeW.h"
#include "tests/fiscal/nfe/NotaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

void comChave(TNFe &n)
{
    n.infNFe.ID =
        u"NFe"_s
        + RUDiDFeUtil::MontarChaveAcesso(n.Ide.cUF, n.Ide.dEmi.date(), n.Emit.CNPJCPF, n.Ide.modelo,
                                         n.Ide.serie, n.Ide.nNF, 1, n.Ide.cNF);
}

QString ini(const TNFe &n)
{
    return TNFeIniWriter(n).GravarIni();
}

TNFe leIniWriter(const QString &pIni)
{
    TNFe nfe;
    TNFeIniReader leitor(nfe);
    leitor.VersaoDF = TpcnVersaoDF::ve400;
    leitor.Ambiente = 2;
    leitor.tpEmis = 1;
    leitor.LerIni(pIni);
    return nfe;
}

QString mensagemIniWriter(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const EBase &e) {
        return e.Message();
    }
    return u"<nenhuma>"_s;
}

QStringList linhasIniWriter(const QString &pTexto)
{
    return pTexto.split(u"\r\n"_s);
}

// The value of a key in the written text, or "<ausente>".
QString valor(const QString &pTexto, const QString &pSecao, const QString &pChave)
{
    bool naSecao = false;
    for (const QString &linha : linhasIniWriter(pTexto)) {
        if (linha.startsWith(u'['))
            naSecao = linha == u'[' + pSecao + u']';
        else if (naSecao && linha.startsWith(pChave + u'='))
            return linha.mid(pChave.size() + 1);
    }
    return u"<ausente>"_s;
}

// A note holding every group of the form, each with values that travel.
TNFe notaCompleta()
{
    TNFe n = notaDeTeste(77);
    TIde &i = n.Ide;
    i.dSaiEnt = QDateTime(QDate(2024, 3, 16), QTime(8, 5, 9));
    i.dhCont = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
    i.xJust = u"SEM CONEXAO COM A SEFAZ DO ESTADO"_s;
    i.indIntermed = TindIntermed::iiOperacaoComIntermediador;
    i.cMunFGIBS = 3550308;
    i.tpNFDebito = TtpNFDebito::tdAnulacao;
    i.tpNFCredito = TtpNFCredito::tc01;
    i.gCompraGov.pRedutor = 12.5;
    i.gCompraGov.tpEnteGov = TtpEnteGov::tcgEstados;
    i.NFref.New().refNFe = u"35240307933914000154550010000000011000000010"_s;
    TRefNF &nf = i.NFref.New().RefNF;
    nf = {};
    nf.cUF = 35;
    nf.AAMM = u"2401"_s;
    nf.CNPJ = u"07933914000154"_s;
    nf.modelo = 1;
    nf.serie = 2;
    nf.nNF = 3;
    TRefNFP &nfp = i.NFref.New().RefNFP;
    nfp.cUF = 35;
    nfp.AAMM = u"2402"_s;
    nfp.CNPJCPF = u"12345678909"_s;
    nfp.IE = u"ISENTO"_s;
    nfp.modelo = u"04"_s;
    nfp.serie = 1;
    nfp.nNF = 9;
    i.NFref.New().refCTe = u"35240307933914000154570010000000011000000015"_s;
    TRefECF &ecf = i.NFref.New().RefECF;
    ecf.modelo = TpcnECFModRef::ECFModRef2D;
    ecf.nECF = u"001"_s;
    ecf.nCOO = u"000123"_s;
    n.Emit.xFant = u"LOJA \"TESTE\" & CIA; 100% = ok"_s;
    n.Emit.IEST = u"123"_s;
    n.Emit.IM = u"456"_s;
    n.Emit.CNAE = u"4751201"_s;
    n.Emit.EnderEmit.xCpl = u"SALA 2"_s;
    n.Emit.EnderEmit.fone = u"1133334444"_s;
    TAvulsa &a = n.Avulsa;
    a.CNPJ = u"11222333000181"_s;
    a.xOrgao = u"SEFAZ"_s;
    a.matr = u"9"_s;
    a.xAgente = u"AGENTE"_s;
    a.UF = u"SP"_s;
    a.nDAR = u"1"_s;
    a.dEmi = QDate(2024, 3, 1);
    a.vDAR = 10.01;
    a.dPag = QDate(2024, 3, 2);
    n.Dest.idEstrangeiro = u"X1"_s;
    n.Dest.Email = u"a@b.com.br"_s;
    n.Dest.IE = u"ISENTO"_s;
    n.Dest.ISUF = u"123"_s;
    for (TLocal *l : {&n.Retirada, &n.Entrega}) {
        l->CNPJCPF = u"11222333000181"_s;
        l->xLgr = u"RUA B"_s;
        l->nro = u"5"_s;
        l->xCpl = u"FUNDOS"_s;
        l->xBairro = u"CENTRO"_s;
        l->cMun = 3550308;
        l->xMun = u"São Paulo"_s;
        l->UF = u"SP"_s;
        l->cPais = 1058;
        l->xPais = u"BRASIL"_s;
    }
    n.autXML.New().CNPJCPF = u"11222333000181"_s;
    n.autXML.New().CNPJCPF = u"12345678909"_s;

    TDetCollectionItem &d = n.Det.Items(0);
    TProd &p = d.Prod;
    p.cEAN = u"7891234567895"_s;
    p.cEANTrib = u"7891234567895"_s;
    p.CEST = u"0100100"_s;
    p.indEscala = TpcnIndEscala::ieRelevante;
    p.CNPJFab = u"11222333000181"_s;
    p.cBenef = u"SP123456"_s;
    p.EXTIPI = u"01"_s;
    p.vFrete = 1.1;
    p.vSeg = 2.2;
    p.vDesc = 3.3;
    p.vOutro = 4.4;
    p.xPed = u"PED1"_s;
    p.nItemPed = u"1"_s;
    p.nFCI = u"B01F70AF-10BF-4B1F-848C-65FF57F616FE"_s;
    p.vUnCom = 50.1234567891;
    p.NVE.New().NVE = u"AA0001"_s;
    TRastroCollectionItem &r = p.rastro.New();
    r.nLote = u"L1"_s;
    r.qLote = 2.5;
    r.dFab = QDate(2024, 1, 2);
    r.dVal = QDate(2025, 1, 2);
    r.cAgreg = u"AG"_s;
    TDICollectionItem &di = p.DI.New();
    di.nDi = u"DI1"_s;
    di.dDi = QDate(2024, 2, 1);
    di.xLocDesemb = u"SANTOS"_s;
    di.UFDesemb = u"SP"_s;
    di.dDesemb = QDate(2024, 2, 3);
    di.vAFRMM = 7.5;
    di.tpIntermedio = TpcnTipoIntermedio::tiContaOrdem;
    di.CNPJ = u"11222333000181"_s;
    di.UFTerceiro = u"RJ"_s;
    di.cExportador = u"EXP"_s;
    TAdiCollectionItem &adi = di.adi.New();
    adi.nAdicao = 1;
    adi.nSeqAdi = 1;
    adi.cFabricante = u"FAB"_s;
    adi.vDescDI = 0.5;
    adi.nDraw = u"20240000001"_s;
    TdetExportCollectionItem &e = p.detExport.New();
    e.nDraw = u"20240000001"_s;
    e.nRE = u"240000000001"_s;
    e.chNFe = u"35240307933914000154550010000000011000000010"_s;
    e.qExport = 2;
    d.pDevol = 10;
    d.vIPIDevol = 1.5;
    TveicProd &v = p.veicProd;
    v.tpOP = TpcnTipoOperacao::toVendaDireta;
    v.chassi = u"9BWZZZ377VT004251"_s;
    v.cCor = u"1"_s;
    v.xCor = u"PRATA"_s;
    v.pot = u"100"_s;
    v.Cilin = u"1600"_s;
    v.pesoL = u"1000"_s;
    v.pesoB = u"1100"_s;
    v.nSerie = u"S1"_s;
    v.tpComb = u"16"_s;
    v.nMotor = u"M1"_s;
    v.CMT = u"1500"_s;
    v.dist = u"2500"_s;
    v.anoMod = 2024;
    v.anoFab = 2023;
    v.tpPint = u"M"_s;
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = u"N"_s;
    v.condVeic = TpcnCondicaoVeiculo::cvInacabado;
    v.cMod = u"123456"_s;
    v.cCorDENATRAN = u"10"_s;
    v.lota = 5;
    v.tpRest = 0;
    TMedCollectionItem &m = p.med.New();
    m.cProdANVISA = u"1234567890123"_s;
    m.xMotivoIsencao = u"ISENTO"_s;
    m.vPMC = 12.34;
    TArmaCollectionItem &arma = p.arma.New();
    arma.tpArma = TpcnTipoArma::taUsoRestrito;
    arma.nSerie = u"A1"_s;
    arma.nCano = u"C1"_s;
    arma.descr = u"ARMA"_s;
    TComb &c = p.comb;
    c.cProdANP = 210203001;
    c.pMixGN = 1;
    c.descANP = u"GLP"_s;
    c.pGLP = 50;
    c.pGNn = 30;
    c.pGNi = 20;
    c.vPart = 3.5;
    c.CODIF = u"123"_s;
    c.qTemp = 100;
    c.UFcons = u"SP"_s;
    c.pBio = 12;
    TorigCombCollectionItem &o = c.origComb.New();
    o.indImport = TindImport::iiImportado;
    o.cUFOrig = 35;
    o.pOrig = 100;
    c.CIDE.qBCProd = 1;
    c.CIDE.vAliqProd = 0.1;
    c.CIDE.vCIDE = 0.1;
    c.encerrante.nBico = 1;
    c.encerrante.nBomba = 2;
    c.encerrante.nTanque = 3;
    c.encerrante.vEncIni = 100;
    c.encerrante.vEncFin = 200;
    c.ICMS.vBCICMS = 1;
    c.ICMS.vICMS = 2;
    c.ICMS.vBCICMSST = 3;
    c.ICMS.vICMSST = 4;
    c.ICMSInter.vBCICMSSTDest = 5;
    c.ICMSInter.vICMSSTDest = 6;
    c.ICMSCons.vBCICMSSTCons = 7;
    c.ICMSCons.vICMSSTCons = 8;
    c.ICMSCons.UFcons = u"RJ"_s;
    TCredPresumidoCollectionItem &cp = p.CredPresumido.New();
    cp.cCredPresumido = u"SP000001"_s;
    cp.pCredPresumido = 1.5;
    cp.vCredPresumido = 1.5;
    TImposto &imp = d.Imposto;
    imp.vTotTrib = 20.5;
    TICMS &icms = imp.ICMS;
    icms.CST = TpcnCSTIcms::cst90;
    icms.orig = TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta;
    icms.modBCST = TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    icms.pMVAST = 40;
    icms.vBCST = 140;
    icms.pICMSST = 18;
    icms.vICMSST = 7.2;
    icms.motDesICMS = TpcnMotivoDesoneracaoICMS::mdiOutros;
    icms.motDesICMSST = TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco;
    icms.vICMSDeson = 1;
    icms.pFCP = 2;
    icms.vFCP = 2;
    icms.vBCFCP = 100;
    icms.cBenefRBC = u"SP1"_s;
    icms.UFST = u"RJ"_s;
    icms.motRedAdRem = TmotRedAdRem::motOutros;
    icms.indDeduzDeson = TIndicadorEx::tieSim;
    icms.pFCPDif = 0.00000123;
    imp.ICMSUFDest.vBCUFDest = 100;
    imp.ICMSUFDest.pICMSUFDest = 18;
    imp.ICMSUFDest.pICMSInter = 12;
    imp.ICMSUFDest.pICMSInterPart = 100;
    imp.ICMSUFDest.vICMSUFDest = 6;
    imp.IPI.cEnq = u"999"_s;
    imp.IPI.CST = TpcnCstIpi::ipi50;
    imp.IPI.vBC = 100;
    imp.IPI.pIPI = 5;
    imp.IPI.vIPI = 5;
    imp.IPI.qSelo = 2;
    imp.IPI.cSelo = u"S"_s;
    imp.II.vBc = 100;
    imp.II.vDespAdu = 1;
    imp.II.vII = 2;
    imp.II.vIOF = 3;
    imp.PIS.CST = TpcnCstPis::pis99;
    imp.PIS.vBC = 100;
    imp.PIS.pPIS = 1.65;
    imp.PIS.qBCProd = 2;
    imp.PIS.vAliqProd = 0.5;
    imp.PIS.vPIS = 1.65;
    imp.PISST.vBc = 12.5;
    imp.PISST.pPis = 1;
    imp.PISST.vPIS = 0.13;
    imp.PISST.indSomaPISST = TIndSomaPISST::ispPISSTCompoe;
    imp.COFINS.CST = TpcnCstCofins::cof03;
    imp.COFINS.qBCProd = 2;
    imp.COFINS.vAliqProd = 1.5;
    imp.COFINS.vCOFINS = 3;
    imp.COFINSST.vBC = 12.5;
    imp.COFINSST.pCOFINS = 3;
    imp.COFINSST.indSomaCOFINSST = TIndSomaCOFINSST::iscCOFINSSTNaoCompoe;
    imp.ISSQN.vBC = 50;
    imp.ISSQN.vAliq = 5;
    imp.ISSQN.vISSQN = 2.5;
    imp.ISSQN.cMunFG = 3550308;
    imp.ISSQN.cListServ = u"01.01"_s;
    imp.ISSQN.indISS = TpcnindISS::iiIsencao;
    imp.ISSQN.cPais = 1058;
    imp.ISSQN.indIncentivo = TpcnindIncentivo::iiNao;
    imp.ISel.CSTIS = 0;
    imp.ISel.cClassTribIS = 1;
    imp.ISel.vBCIS = 100;
    imp.ISel.pIS = 1;
    imp.ISel.uTrib = u"UN"_s;
    imp.ISel.qTrib = 2;
    imp.ISel.vIS = 1;
    TIBSCBS &t = imp.IBSCBS;
    t.CST = 0;
    t.cClassTrib = 1;
    t.gIBSCBS.vBC = 100;
    t.gIBSCBS.gIBSUF.pIBSUF = 0.1;
    t.gIBSCBS.gIBSUF.vIBSUF = 0.1;
    t.gIBSCBS.gIBSUF.gDif.pDif = 1;
    t.gIBSCBS.gIBSMun.pIBSMun = 0.05;
    t.gIBSCBS.gIBSMun.gDif.vCBSOp = 2;
    t.gIBSCBS.gCBS.pCBS = 0.9;
    t.gIBSCBS.gCBS.vCBS = 0.9;
    t.gIBSCBS.gCBS.gRed.pRedAliq = 60;
    t.gIBSCBS.gTribRegular.CSTReg = 200;
    t.gIBSCBS.gTribRegular.pAliqEfetRegIBSUF = 0.1;
    t.gIBSCBS.gIBSCredPres.cCredPres = 1;
    t.gIBSCBS.gIBSCredPres.pCredPres = 1;
    t.gIBSCBS.gIBSCredPres.vCredPres = 1;
    t.gIBSCBS.gCBSCredPres.cCredPres = 2;
    t.gIBSCBS.gCBSCredPres.pCredPres = 2;
    t.gIBSCBS.gCBSCredPres.vCredPresCondSus = 2;
    d.infAdProd = u"linha 1\r\nlinha 2 com \\x41 escrito"_s;
    d.obsCont = {{}, u"C"_s, u"T"_s};
    d.obsFisco = {{}, u"F"_s, u"X"_s};
    d.vItem = 98.5;
    d.DFeReferenciado.chaveAcesso = u"35240307933914000154550010000000011000000010"_s;
    d.DFeReferenciado.nItem = 1;

    TDetCollectionItem &segundo = n.Det.New();
    segundo = n.Det.Items(0);
    segundo.Prod = {};
    segundo.Prod.nItem = 2;
    segundo.Prod.cProd = u"002"_s;
    segundo.Imposto = {};
    segundo.Imposto.IBSCBS.gIBSCBSMono.adRemIBS = 1.25;
    segundo.Imposto.IBSCBS.gIBSCBSMono.qBCMono = 10;
    segundo.Imposto.IBSCBS.gIBSCBSMono.vTotCBSMonoItem = 3;
    segundo.pDevol = 0;
    segundo.vIPIDevol = 0;

    TTotal &tot = n.Total;
    tot.ICMSTot.vST = 7.2;
    tot.ICMSTot.qBCMono = 10;
    tot.vNFTot = 120;
    tot.ISTot.vIS = 1;
    tot.IBSCBSTot.vBCIBSCBS = 100;
    tot.IBSCBSTot.gIBS.vIBS = 0.15;
    tot.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = 0.1;
    tot.IBSCBSTot.gIBS.gIBSMunTot.vIBSMun = 0.05;
    tot.IBSCBSTot.gCBS.vCBS = 0.9;
    tot.IBSCBSTot.gMono.vIBSMono = 1;
    tot.ISSQNtot.vServ = 50;
    tot.ISSQNtot.dCompet = QDate(2024, 3, 1);
    tot.ISSQNtot.cRegTrib = TpcnRegTribISSQN::RTISSMEEPP;
    tot.retTrib.vRetPIS = 1;
    tot.retTrib.vRetPrev = 2;
    TTransp &tr = n.Transp;
    tr.modFrete = TpcnModalidadeFrete::mfContaTerceiros;
    tr.Transporta = {{},         u"11222333000181"_s, u"TRANSP"_s, u"ISENTO"_s,
                     u"RUA C"_s, u"Santos"_s,         u"SP"_s};
    tr.retTransp.vServ = 10;
    tr.retTransp.CFOP = u"5353"_s;
    tr.retTransp.cMunFG = 3548500;
    tr.veicTransp = {{}, u"ABC1D23"_s, u"SP"_s, u"RNTC1"_s};
    tr.Reboque.New() = {{}, u"XYZ9A87"_s, u"RJ"_s, u""_s};
    tr.vagao = u"V1"_s;
    tr.balsa = u"B1"_s;
    TVolCollectionItem &vol = tr.Vol.New();
    vol.qVol = 3;
    vol.esp = u"CAIXA"_s;
    vol.marca = u"M"_s;
    vol.nVol = u"1-3"_s;
    vol.pesoL = 10.5;
    vol.pesoB = 11.25;
    vol.Lacres.New().nLacre = u"L1"_s;
    vol.Lacres.New().nLacre = u"L2"_s;
    n.Cobr.Fat = {{}, u"F1"_s, 100, 0, 100};
    TDupCollectionItem &dup = n.Cobr.Dup.New();
    dup.nDup = u"001"_s;
    dup.dVenc = QDate(2024, 4, 15);
    dup.vDup = 100;
    n.pag.Items(0).indPag = TpcnIndicadorPagamento::ipVista;
    TpagCollectionItem &cartao = n.pag.New();
    cartao.tPag = TpcnFormaPagamento::fpCartaoCredito;
    cartao.vPag = 5;
    cartao.dPag = QDate(2024, 3, 15);
    cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
    cartao.CNPJ = u"11222333000181"_s;
    cartao.tBand = TpcnBandeiraCartao::bcElo;
    cartao.cAut = u"AUT1"_s;
    n.pag.vTroco = 5;
    n.infIntermed = {{}, u"11222333000181"_s, u"LOJA1"_s};
    n.InfAdic.infAdFisco = u"FISCO"_s;
    n.InfAdic.infCpl = u"Primeira linha\nSegunda; [não] é seção\rTerceira"_s;
    n.InfAdic.obsCont.New() = {{}, u"CAMPO"_s, u"TEXTO"_s};
    n.InfAdic.obsFisco.New() = {{}, u"CAMPOF"_s, u"TEXTOF"_s};
    TprocRefCollectionItem &proc = n.InfAdic.procRef.New();
    proc.nProc = u"123"_s;
    proc.indProc = TpcnIndicadorProcesso::ipJusticaFederal;
    proc.tpAto = TtpAto::taTermoAcordo;
    n.exporta = {{}, u"SP"_s, u"SANTOS"_s, u""_s, u""_s, u""_s};
    n.compra = {{}, u""_s, u"PEDIDO 9"_s, u""_s};
    n.cana.safra = u"2023/2024"_s;
    n.cana.ref = u"03/2024"_s;
    n.cana.qTotMes = 10.5;
    n.cana.vFor = 100;
    TForDiaCollectionItem &dia = n.cana.fordia.New();
    dia.dia = 1;
    dia.qtde = 10.5;
    n.cana.deduc.New() = {{}, u"TAXA"_s, 1};
    n.infNFeSupl = {{}, u"https://qr"_s, u"https://url"_s};
    n.infRespTec.CNPJ = u"11222333000181"_s;
    n.infRespTec.xContato = u"FULANO"_s;
    n.infRespTec.email = u"f@x.com"_s;
    n.infRespTec.fone = u"11999990000"_s;
    n.agropecuario.defensivo.New() = {{}, u"R1"_s, u"12345678909"_s};
    n.agropecuario.guiaTransito = {u"MT"_s, TtpGuia::tpgGTA, u"1"_s, u"99"_s};
    n.procNFe.nProt = u"135240000000001"_s;
    n.procNFe.cStat = 100;
    comChave(n);
    return n;
}

// What a note keeps that the INI form does not carry back, set as the reader leaves it.
TNFe semOQueNaoVolta(TNFe n)
{
    n.procNFe = TProcNFe();
    n.signature = TSignature();
    n.Ide.cDV = 0;
    n.Ide.hSaiEnt = QTime();
    n.infRespTec.idCSRT = 0;
    n.infRespTec.hashCSRT.clear();
    for (TLocal *l : {&n.Retirada, &n.Entrega})
        if (!l->xLgr.isEmpty()) {
            l->xNome.clear();
            l->CEP = 0;
            l->cPais = 1058;
            l->xPais = u"BRASIL"_s;
            l->fone.clear();
            l->Email.clear();
            l->IE.clear();
        }
    int posicao = 0;
    for (TDetCollectionItem &d : n.Det)
        d.Prod.nItem = ++posicao;
    return n;
}

QString xml(TNFe n)
{
    TNFeW escritor(n);
    escritor.TimeZoneModo = TTimeZoneModoDeteccao::tzManual;
    escritor.TimeZone = u"-03:00"_s;
    escritor.Gerador.Opcoes.RetirarAcentos = false;
    escritor.Opcoes.CamposFatObrigatorios = false;
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

// Written, read back and written again: the same text, and the same XML as the note itself.
void confereIdaEVolta(const TNFe &pNota)
{
    const QString texto = ini(pNota);
    TNFe lida = leIniWriter(texto);
    EXPECT_TRUE(lida.infNFe.ID.isEmpty()); // the reader leaves the key to the XML writer
    lida.infNFe.ID = pNota.infNFe.ID;
    QString esperado = texto;
    if (const qsizetype proc = esperado.indexOf(u"[procNFe]"_s); proc >= 0)
        esperado.truncate(proc);
    const QString segundo = ini(lida);
    EXPECT_EQ(segundo, esperado);
    const QStringList a = linhasIniWriter(segundo), b = linhasIniWriter(esperado);
    for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
        if (a[k] != b[k]) {
            ADD_FAILURE() << a[k].toStdString() << " != " << b[k].toStdString();
            break;
        }
    EXPECT_EQ(xml(lida), xml(semOQueNaoVolta(pNota)));
}

} // namespace

TEST(TNFeIniWriterTest, ChaveInvalidaNaoGeraTexto)
{
    TNFe nfe = notaDeTeste();
    comChave(nfe);
    const QString chave = nfe.infNFe.ID.mid(3);
    const QString digito = QString::number((chave.right(1).toInt() + 1) % 10);
    for (const QString &id : {chave.left(43), chave + u"1"_s, chave.left(43) + digito, QString()}) {
        SCOPED_TRACE(id.toStdString());
        nfe.infNFe.ID = u"NFe"_s + id;
        EXPECT_EQ(mensagemIniWriter([&] { ini(nfe); }),
                  u"NFe Inconsistente para gerar INI. Chave Inválida."_s);
    }
    nfe.infNFe.ID = chave; // without the prefix
    EXPECT_TRUE(ini(nfe).startsWith(u"[infNFe]\r\nID="_s + chave + u"\r\n"_s));

    TRUDiNFe componente;
    EXPECT_TRUE(componente.NotasFiscais().GerarIni().isEmpty());
    NotaFiscal &nota = componente.NotasFiscais().Add();
    nota.NFe() = notaDeTeste();
    nota.NFe().infNFe.ID = u"NFe123"_s;
    EXPECT_EQ(mensagemIniWriter([&] { componente.NotasFiscais().GerarIni(); }),
              u"NFe Inconsistente para gerar INI. Chave Inválida."_s);
    comChave(nota.NFe());
    EXPECT_EQ(componente.NotasFiscais().GerarIni(), ini(nota.NFe()));
}

TEST(TNFeIniWriterTest, FormaDoTexto)
{
    TNFe nfe = notaDeTeste();
    comChave(nfe);
    nfe.Ide.NFref.New().refNFe = u"35240307933914000154550010000000011000000010"_s;
    nfe.Ide.NFref.New();
    nfe.Ide.NFref.New().refCTe = u"35240307933914000154570010000000011000000015"_s;
    nfe.Total.ICMSTot.vNF = 1234.5;
    nfe.pag.New().vPag = 1;
    nfe.pag.vTroco = 0.25;
    nfe.cana.qTotMes = 0.000001;
    nfe.cana.qTotAnt = 1e16;
    nfe.InfAdic.infCpl = u"a\r\nb"_s;
    nfe.compra.xCont = u"CONTRATO"_s;
    TDICollectionItem &di = nfe.Det.Items(0).Prod.DI.New();
    di.nDi = u"1"_s;
    di.tpViaTransp = TpcnTipoViaTransp::tvRodoviaria;
    di.vAFRMM = 5;
    nfe.Det.Items(0).Prod.med.New().nLote = u"L"_s;
    nfe.Transp.Vol.New().marca = u"M"_s;
    const QString texto = ini(nfe);

    EXPECT_TRUE(texto.startsWith(u"[infNFe]\r\n"_s));
    EXPECT_TRUE(texto.endsWith(u"\r\n"_s));
    EXPECT_FALSE(texto.contains(u"\r\n\r\n"_s));
    EXPECT_EQ(texto.count(u'\n'), texto.count(u"\r\n"_s));
    const struct
    {
        const char16_t *secao, *chave, *valor;
    } valores[] = {
        {u"infNFe", u"Versao", u"4"},
        {u"Identificacao", u"dhEmi", u"15/03/2024 10:30:00"},
        {u"Identificacao", u"dhSaiEnt", u"30/12/1899"},
        {u"Identificacao", u"dhCont", u"30/12/1899 00:00:00"},
        {u"Identificacao", u"tpemis", u"1"},
        {u"Identificacao", u"tpNFDebito", u""},
        {u"Total", u"vNF", u"1234,5"},
        {u"Total", u"vICMSDeson", u"0"},
        {u"cana", u"qTotMes", u"1E-6"},
        {u"cana", u"qTotAnt", u"1E16"},
        {u"NFRef001", u"Tipo", u"NFe"},
        {u"NFRef002", u"Tipo", u"<ausente>"},
        {u"NFRef003", u"Tipo", u"CTe"},
        {u"pag001", u"tPag", u"01"},
        {u"pag001", u"vTroco", u"<ausente>"},
        {u"pag002", u"vTroco", u"0,25"},
        {u"pag002", u"tBand", u""},
        {u"DadosAdicionais", u"infCpl", u"a\\x0D\\x0Ab"},
        {u"Compra", u"xCont", u"CONTRATO"},
        {u"Produto001", u"IndTot", u"1"},
        {u"ICMSUFDEST001", u"vBCUFDest", u"0"},
        {u"CIDE001", u"qBCprod", u"0"},
        {u"PIS001", u"pPIS", u"0"},
        {u"PIS001", u"qBCProd", u"<ausente>"},
        {u"Retirada", u"CNPJCPF", u"<ausente>"},
        {u"procNFe", u"nProt", u"<ausente>"},
        {u"DI001001", u"tpViaTransp", u"7"},
        {u"DI001001", u"vAFRMM", u"<ausente>"},
        {u"DI001001", u"tpIntermedio", u"1"},
        {u"DI001001", u"CNPJ", u"<ausente>"},
        {u"Medicamento001001", u"cProdANVISA", u""},
        {u"Medicamento001001", u"nLote", u"<ausente>"},
        {u"Volume001", u"marca", u"M"},
    };
    for (const auto &v : valores) {
        SCOPED_TRACE(QString::fromUtf16(v.secao).toStdString() + "/"
                     + QString::fromUtf16(v.chave).toStdString());
        EXPECT_EQ(valor(texto, QString::fromUtf16(v.secao), QString::fromUtf16(v.chave)),
                  QString::fromUtf16(v.valor));
    }
    EXPECT_EQ(linhasIniWriter(texto).filter(u"vTroco="_s).size(), 1);
    EXPECT_EQ(linhasIniWriter(texto)[linhasIniWriter(texto).indexOf(u"vTroco=0,25"_s) - 1],
              u"idTermPag="_s);

    nfe.infNFe.Versao = 3.10;
    EXPECT_EQ(valor(ini(nfe), u"infNFe"_s, u"Versao"_s), u"3,1"_s);
    EXPECT_EQ(valor(ini(nfe), u"Medicamento001001"_s, u"nLote"_s), u"L"_s);
    EXPECT_EQ(valor(ini(nfe), u"Medicamento001001"_s, u"dFab"_s), u"30/12/1899"_s);

    // no payment: the change has no section to go to
    nfe.pag.Clear();
    EXPECT_FALSE(ini(nfe).contains(u"vTroco"_s));
}

// A list longer than the digits of its section number would write over earlier sections.
TEST(TNFeIniWriterTest, ListasAlemDoNumeroDaSecaoLevantam)
{
    struct Caso
    {
        std::function<void(TNFe &)> ajuste;
        QString motivo;
    };
    const Caso casos[] = {
        {[](TNFe &n) {
             while (n.Det.Count() < 1000)
                 n.Det.New() = n.Det.Items(0);
         },
         u"Mais de 999 itens."_s},
        {[](TNFe &n) {
             for (int k = 0; k < 10; ++k)
                 n.Det.Items(0).Prod.CredPresumido.New().cCredPresumido = u"X"_s;
         },
         u"Mais de 9 créditos presumidos no item 1."_s},
        {[](TNFe &n) {
             for (int k = 0; k < 100; ++k)
                 n.Det.Items(0).Prod.comb.origComb.New();
         },
         u"Mais de 99 origens de combustível no item 1."_s},
        {[](TNFe &n) {
             for (int k = 0; k < 100; ++k)
                 n.autXML.New().CNPJCPF = u"1"_s;
         },
         u"Mais de 99 autorizados a obter o XML."_s},
    };
    for (const Caso &caso : casos) {
        TNFe nfe = notaDeTeste();
        comChave(nfe);
        caso.ajuste(nfe);
        EXPECT_EQ(mensagemIniWriter([&] { ini(nfe); }),
                  u"NFe Inconsistente para gerar INI. "_s + caso.motivo);
    }
    TNFe cheia = notaDeTeste();
    comChave(cheia);
    while (cheia.Det.Count() < 999)
        cheia.Det.New() = cheia.Det.Items(0);
    for (int k = 0; k < 9; ++k)
        cheia.Det.Items(998).Prod.CredPresumido.New().cCredPresumido = u"X"_s;
    const TNFe lida = leIniWriter(ini(cheia));
    ASSERT_EQ(lida.Det.Count(), 999);
    EXPECT_EQ(lida.Det.Items(998).Prod.CredPresumido.Count(), 9);
}

TEST(TNFeIniWriterTest, IdaEVoltaDeNotasDeTeste)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TNFe &)> ajuste;
    };
    const Caso casos[] = {
        {"nota de teste", [](TNFe &) {}},
        {"nota completa", [](TNFe &n) { n = notaCompleta(); }},
        {"simples nacional",
         [](TNFe &n) {
             n.Emit.CRT = TpcnCRT::crtSimplesNacional;
             n.Det.Items(0).Imposto.ICMS.CST = TpcnCSTIcms::cstVazio;
             n.Det.Items(0).Imposto.ICMS.CSOSN = TpcnCSOSNIcms::csosn101;
             n.Det.Items(0).Imposto.ICMS.pCredSN = 1.25;
             n.Det.Items(0).Imposto.ICMS.vCredICMSSN = 1.25;
         }},
        {"NFC-e",
         [](TNFe &n) {
             n.Ide.modelo = 65;
             n.Ide.tpImp = TpcnTipoImpressao::tiNFCe;
             n.Ide.indFinal = TpcnConsumidorFinal::cfConsumidorFinal;
             n.Dest = TDest();
             n.infNFeSupl = {{}, u"http://qr?p=1|2"_s, u"http://consulta"_s};
         }},
        {"exterior",
         [](TNFe &n) {
             n.Ide.idDest = TpcnDestinoOperacao::doExterior;
             n.Dest.CNPJCPF.clear();
             n.Dest.idEstrangeiro = u"ABC123"_s;
             n.Dest.EnderDest.UF = u"EX"_s;
             n.Dest.EnderDest.cMun = 9999999;
             n.Dest.EnderDest.xMun = u"EXTERIOR"_s;
             n.Dest.EnderDest.cPais = 1600;
             n.Dest.EnderDest.xPais = u"CHINA"_s;
             n.exporta.UFSaidaPais = u"SP"_s;
             n.exporta.xLocExporta = u"SANTOS"_s;
         }},
        {"devolução referenciada",
         [](TNFe &n) {
             n.Ide.finNFe = TpcnFinalidadeNFe::fnDevolucao;
             n.Ide.NFref.New().refNFe = u"35240307933914000154550010000000011000000010"_s;
             n.Det.Items(0).pDevol = 100;
             n.Det.Items(0).vIPIDevol = 0;
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe = notaDeTeste();
        caso.ajuste(nfe);
        comChave(nfe);
        confereIdaEVolta(nfe);
    }
    // every ICMS situation with a code of its own, and every Simples Nacional one
    for (int cst = 0; cst <= int(TpcnCSTIcms::cst61); ++cst) {
        const auto situacao = TpcnCSTIcms(cst);
        bool ok = false;
        const QString codigo = pcnConversao::CSTICMSToStr(situacao);
        // the sharing and transfer variants are written with the plain code and read as it
        if (codigo.isEmpty() || pcnConversao::StrToCSTICMS(ok, codigo) != situacao)
            continue;
        SCOPED_TRACE(pcnConversao::CSTICMSToStr(situacao).toStdString());
        TNFe nfe = notaDeTeste();
        TICMS &i = nfe.Det.Items(0).Imposto.ICMS;
        i.CST = situacao;
        i.vBCST = 120;
        i.pICMSST = 18;
        i.vICMSST = 3.6;
        i.pRedBC = 10;
        i.vICMSDeson = 1;
        i.motDesICMS = TpcnMotivoDesoneracaoICMS::mdiOutros;
        i.vBCSTRet = 50;
        i.vICMSSTRet = 9;
        i.qBCMono = 100;
        i.adRemICMS = 1.2;
        i.vICMSMono = 120;
        comChave(nfe);
        confereIdaEVolta(nfe);
    }
    for (int csosn = 1; csosn <= int(TpcnCSOSNIcms::csosn900); ++csosn) {
        TNFe nfe = notaDeTeste();
        nfe.Emit.CRT = TpcnCRT::crtSimplesNacional;
        TICMS &i = nfe.Det.Items(0).Imposto.ICMS;
        i.CSOSN = TpcnCSOSNIcms(csosn);
        SCOPED_TRACE(pcnConversao::CSOSNIcmsToStr(i.CSOSN).toStdString());
        i.pCredSN = 1.25;
        i.vCredICMSSN = 1.25;
        i.vBCST = 120;
        i.pICMSST = 18;
        i.vICMSST = 3.6;
        comChave(nfe);
        confereIdaEVolta(nfe);
    }
    // the ECF model travels under "modelo" and comes back
    const TNFe completa = leIniWriter(ini(notaCompleta()));
    EXPECT_EQ(completa.Ide.NFref.Items(4).RefECF.modelo, TpcnECFModRef::ECFModRef2D);
    EXPECT_EQ(completa.Det.Items(0).infAdProd, notaCompleta().Det.Items(0).infAdProd);
    EXPECT_EQ(completa.InfAdic.infCpl, notaCompleta().InfAdic.infCpl);
    EXPECT_DOUBLE_EQ(completa.Total.vNFTot, 120);
    EXPECT_DOUBLE_EQ(completa.Total.IBSCBSTot.gCBS.vCBS, 0.9);
    EXPECT_EQ(completa.compra.xPed, u"PEDIDO 9"_s);
}

#ifdef TK_DOCUMENTOS_PUBLICOS
TEST(TNFeIniWriterTest, DocumentosPublicosIdaEVolta)
{
    const QDir pasta(QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-samples/leiauteNFe"_s);
    const QStringList arquivos = pasta.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 17);
    for (const QString &nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        QFile arquivo(pasta.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        TNFe nfe;
        TNFeR leitor(nfe);
        leitor.Leitor.Arquivo = QString::fromUtf8(arquivo.readAll());
        leitor.LerXml();
        if (!RUDiDFeUtil::ValidaChaveAcessoDFe(nfe.infNFe.ID))
            comChave(nfe); // a sample its publisher edited after the key was made
        confereIdaEVolta(nfe);
    }
}
#endif
