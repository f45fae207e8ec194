#include "fiscal/nfe/model/RUDiNFe.Classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(RUDiNFeClassesTest, DocumentoNovoTemOsValoresIniciais)
{
    const TNFe nfe;
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL"_s);
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"BRASIL"_s);
    EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtRegimeNormal);
    EXPECT_EQ(nfe.infNFe.Versao, 0.0);
    EXPECT_EQ(nfe.Retirada.cPais, 0);
    EXPECT_TRUE(nfe.Retirada.xPais.isEmpty());
    EXPECT_EQ(nfe.Ide.indIntermed, TindIntermed::iiSemOperacao);
    EXPECT_EQ(nfe.Total.ISSQNtot.cRegTrib, TpcnRegTribISSQN::RTISSNenhum);
    EXPECT_EQ(nfe.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgNenhum);
    EXPECT_EQ(nfe.pag.vTroco, Currency());

    TNFe outra;
    TDetCollectionItem &item = outra.Det.New();
    EXPECT_EQ(item.Prod.indEscala, TpcnIndEscala::ieNenhum);
    EXPECT_EQ(item.Prod.IndTot, TpcnIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(item.Prod.DI.Count() + item.Prod.NVE.Count() + item.Prod.rastro.Count(), 0);
    EXPECT_EQ(item.Imposto.ICMS.CST, TpcnCSTIcms::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosnVazio);
    EXPECT_EQ(item.Imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(item.Imposto.PISST.indSomaPISST, TIndSomaPISST::ispNenhum);
    EXPECT_EQ(item.Imposto.ISSQN.cSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribVazio);
    EXPECT_EQ(item.Imposto.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet, 0.0);

    TpagCollectionItem &pagamento = outra.pag.New();
    EXPECT_EQ(pagamento.indPag, TpcnIndicadorPagamento::ipNenhum);
    EXPECT_EQ(pagamento.tBand, TpcnBandeiraCartao::bcNaoInformado);
    EXPECT_EQ(pcnConversaoNFe::BandeiraCartaoToStr(pagamento.tBand), QString());
}

TEST(RUDiNFeClassesTest, CopiaNaoCompartilhaNadaComAOrigem)
{
    auto origem = std::make_unique<TNFe>();
    origem->Ide.NFref.New().refNFe = u"35190000000000000000550010000000011000000010"_s;
    origem->Ide.NFref.Add().RefNF.nNF = 7;
    origem->Ide.cMunFGIBS = 3550308;
    origem->Ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgMunicipios;
    origem->autXML.New().CNPJCPF = u"11111111000111"_s;
    origem->autXML.New().CNPJCPF = u"22222222222"_s;
    TDetCollectionItem &item = origem->Det.New();
    item.Prod.xProd = u"PARAFUSO"_s;
    item.DFeReferenciado.chaveAcesso = u"chave"_s;
    item.DFeReferenciado.nItem = 3;
    for (int i = 0; i < 2; ++i) {
        TDICollectionItem &di = item.Prod.DI.New();
        for (int j = 0; j < 3; ++j)
            di.adi.New().nAdicao = j + 1;
    }
    item.Imposto.IBSCBS.gIBSCBS.gCBS.pCBS = 0.9;
    item.Imposto.ISel.vIS = 1.5;
    origem->Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = 12.5;
    origem->Total.IBSCBSTot.gMono.vIBSMonoRet = 3.25;
    origem->pag.vTroco = 5.50;
    origem->pag.New().vPag = 10;
    origem->pag.New().vPag = 20;
    TVolCollectionItem &volume = origem->Transp.Vol.New();
    for (int i = 0; i < 3; ++i)
        volume.Lacres.New().nLacre = QString::number(i);
    origem->Transp.Vol.New();
    origem->agropecuario.defensivo.New().nReceituario = u"R1"_s;
    origem->agropecuario.guiaTransito.tpGuia = TtpGuia::tpgGTV;
    origem->cana.qTotMes = 1.23456789;
    origem->cana.vFor = 10.12345;
    origem->signature.DigestValue = u"digest"_s;
    origem->procNFe.nProt = u"135000000000001"_s;

    TNFe copia;
    copia.Assign(*origem);
    copia.Ide.NFref.Items(0).refNFe = u"alterada"_s;
    copia.Det.Items(0).Prod.xProd = u"PORCA"_s;
    copia.Det.Items(0).Imposto.IBSCBS.gIBSCBS.gCBS.pCBS = 0.1;
    EXPECT_EQ(origem->Ide.NFref.Items(0).refNFe, u"35190000000000000000550010000000011000000010"_s);
    EXPECT_EQ(origem->Det.Items(0).Prod.xProd, u"PARAFUSO"_s);
    EXPECT_EQ(origem->Det.Items(0).Imposto.IBSCBS.gIBSCBS.gCBS.pCBS, 0.9);

    origem.reset();
    EXPECT_EQ(copia.Ide.NFref.Count(), 2);
    EXPECT_EQ(copia.Ide.NFref.Items(1).RefNF.nNF, 7);
    EXPECT_EQ(copia.Ide.cMunFGIBS, 3550308);
    EXPECT_EQ(copia.Ide.gCompraGov.tpEnteGov, TtpEnteGov::tcgMunicipios);
    EXPECT_EQ(copia.autXML.Items(1).CNPJCPF, u"22222222222"_s);
    EXPECT_EQ(copia.Det.Items(0).DFeReferenciado.nItem, 3);
    EXPECT_EQ(copia.Det.Items(0).Prod.DI.Items(1).adi.Count(), 3);
    EXPECT_EQ(copia.Det.Items(0).Imposto.ISel.vIS, 1.5);
    EXPECT_EQ(copia.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF, 12.5);
    EXPECT_EQ(copia.Total.IBSCBSTot.gMono.vIBSMonoRet, 3.25);
    EXPECT_EQ(copia.pag.vTroco, Currency(5.5));
    EXPECT_EQ(copia.pag.Count(), 2);
    EXPECT_EQ(copia.Transp.Vol.Items(0).Lacres.Count(), 3);
    EXPECT_EQ(copia.agropecuario.defensivo.Items(0).nReceituario, u"R1"_s);
    EXPECT_EQ(copia.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgGTV);
    EXPECT_EQ(copia.cana.qTotMes, 1.23456789);
    EXPECT_EQ(copia.cana.vFor, Currency(10.1235));
    EXPECT_EQ(copia.signature.DigestValue, u"digest"_s);
    EXPECT_EQ(copia.procNFe.nProt, u"135000000000001"_s);
}

TEST(RUDiNFeClassesTest, ListaDadaInteiraEhCopiada)
{
    TNFe nfe;
    TautXMLCollection dada;
    for (int i = 0; i < 3; ++i)
        dada.New().CNPJCPF = QString::number(i);
    nfe.autXML.Assign(dada);
    dada.Clear();
    EXPECT_EQ(nfe.autXML.Count(), 3);
    EXPECT_EQ(nfe.autXML.Items(2).CNPJCPF, u"2"_s);

    EXPECT_THROW(nfe.autXML.Items(3), std::out_of_range);
    EXPECT_THROW(nfe.autXML.Items(-1), std::out_of_range);
    TautXMLCollectionItem nova;
    nova.CNPJCPF = u"9"_s;
    nfe.autXML.SetItems(1, nova);
    nfe.autXML.Delete(0);
    EXPECT_EQ(nfe.autXML.Items(0).CNPJCPF, u"9"_s);
}

TEST(RUDiNFeClassesTest, DescricaoDoCombustivel)
{
    struct Caso
    {
        const char *tpComb;
        const char *descricao;
    };
    const Caso casos[] = {{"02", "02 - GASOLINA"}, {"2", "02 - GASOLINA"},
                          {"18", "18 - GASOLINA/ELETRICO"}, {"0", "0"}, {"99", "99"},
                          {"", ""}, {"X", "X"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tpComb);
        TveicProd veiculo;
        veiculo.tpComb = QString::fromUtf8(c.tpComb);
        EXPECT_EQ(veiculo.CombDescricao(), QString::fromUtf8(c.descricao));
    }
}
