#include "fiscal/nfe/model/pcnConversaoNFe.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

// The tables are constants of this file (internal linkage); each pair of functions reads one.
namespace pcnConversaoNFe {

namespace {

// The strict conversions: the first code equal to the text, compared exactly.
template <typename E, std::size_t N>
E porArranjo(const char16_t *const (&pCodigos)[N], const QString &pTexto, const QString &pTipo)
{
    for (std::size_t i = 0; i < N; ++i)
        if (pTexto == QStringView(pCodigos[i]))
            return E(i);
    throw ERUDiDFeException(u"Valor string inválido para %1: %2"_s.arg(pTipo, pTexto));
}

} // namespace

constexpr TLinhaConversao<TpcnIndicadorPagamento> tabIndicadorPagamento[] = {
    {u"0", TpcnIndicadorPagamento::ipVista},
    {u"1", TpcnIndicadorPagamento::ipPrazo},
    {u"2", TpcnIndicadorPagamento::ipOutras},
    {u"", TpcnIndicadorPagamento::ipNenhum},
};

QString IndicadorPagamentoToStr(TpcnIndicadorPagamento pValor)
{
    return paraTexto(tabIndicadorPagamento, pValor);
}

TpcnIndicadorPagamento StrToIndicadorPagamento(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndicadorPagamento, pTexto);
}

constexpr TLinhaConversao<TpcnDeterminacaoBaseIcms> tabDeterminacaoBaseIcms[] = {
    {u"0", TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado},
    {u"1", TpcnDeterminacaoBaseIcms::dbiPauta},
    {u"2", TpcnDeterminacaoBaseIcms::dbiPrecoTabelado},
    {u"3", TpcnDeterminacaoBaseIcms::dbiValorOperacao},
    {u"", TpcnDeterminacaoBaseIcms::dbiNenhum},
};

QString DeterminacaoBaseIcmsToStr(TpcnDeterminacaoBaseIcms pValor)
{
    return paraTexto(tabDeterminacaoBaseIcms, pValor);
}

TpcnDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabDeterminacaoBaseIcms, pTexto);
}

constexpr TLinhaConversao<TpcnDeterminacaoBaseIcmsST> tabDeterminacaoBaseIcmsST[] = {
    {u"0", TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado},
    {u"1", TpcnDeterminacaoBaseIcmsST::dbisListaNegativa},
    {u"2", TpcnDeterminacaoBaseIcmsST::dbisListaPositiva},
    {u"3", TpcnDeterminacaoBaseIcmsST::dbisListaNeutra},
    {u"4", TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado},
    {u"5", TpcnDeterminacaoBaseIcmsST::dbisPauta},
    {u"6", TpcnDeterminacaoBaseIcmsST::dbisValordaOperacao},
    {u"", TpcnDeterminacaoBaseIcmsST::dbisNaoInformado},
};

QString DeterminacaoBaseIcmsSTToStr(TpcnDeterminacaoBaseIcmsST pValor)
{
    return paraTexto(tabDeterminacaoBaseIcmsST, pValor);
}

TpcnDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabDeterminacaoBaseIcmsST, pTexto);
}

constexpr TLinhaConversao<TpcnMotivoDesoneracaoICMS> tabMotivoDesoneracaoICMS[] = {
    {u"1", TpcnMotivoDesoneracaoICMS::mdiTaxi},
    {u"2", TpcnMotivoDesoneracaoICMS::mdiDeficienteFisico},
    {u"3", TpcnMotivoDesoneracaoICMS::mdiProdutorAgropecuario},
    {u"4", TpcnMotivoDesoneracaoICMS::mdiFrotistaLocadora},
    {u"5", TpcnMotivoDesoneracaoICMS::mdiDiplomaticoConsular},
    {u"6", TpcnMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio},
    {u"7", TpcnMotivoDesoneracaoICMS::mdiSuframa},
    {u"8", TpcnMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos},
    {u"9", TpcnMotivoDesoneracaoICMS::mdiOutros},
    {u"10", TpcnMotivoDesoneracaoICMS::mdiDeficienteCondutor},
    {u"11", TpcnMotivoDesoneracaoICMS::mdiDeficienteNaoCondutor},
    {u"12", TpcnMotivoDesoneracaoICMS::mdiOrgaoFomento},
    {u"16", TpcnMotivoDesoneracaoICMS::mdiOlimpiadaRio2016},
    {u"90", TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco},
    {u"", TpcnMotivoDesoneracaoICMS::mdiNaoInformado},
};

QString MotivoDesoneracaoICMSToStr(TpcnMotivoDesoneracaoICMS pValor)
{
    return paraTexto(tabMotivoDesoneracaoICMS, pValor);
}

TpcnMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabMotivoDesoneracaoICMS, pTexto);
}

constexpr TLinhaConversao<TpcnCstIpi> tabCstIpi[] = {
    {u"00", TpcnCstIpi::ipi00},
    {u"49", TpcnCstIpi::ipi49},
    {u"50", TpcnCstIpi::ipi50},
    {u"99", TpcnCstIpi::ipi99},
    {u"01", TpcnCstIpi::ipi01},
    {u"02", TpcnCstIpi::ipi02},
    {u"03", TpcnCstIpi::ipi03},
    {u"04", TpcnCstIpi::ipi04},
    {u"05", TpcnCstIpi::ipi05},
    {u"51", TpcnCstIpi::ipi51},
    {u"52", TpcnCstIpi::ipi52},
    {u"53", TpcnCstIpi::ipi53},
    {u"54", TpcnCstIpi::ipi54},
    {u"55", TpcnCstIpi::ipi55},
};

QString CstIpiToStr(TpcnCstIpi pValor)
{
    return paraTexto(tabCstIpi, pValor);
}

TpcnCstIpi StrToCstIpi(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCstIpi, pTexto);
}

constexpr TLinhaConversao<TpcnIndicadorProcesso> tabIndicadorProcesso[] = {
    {u"0", TpcnIndicadorProcesso::ipSEFAZ},
    {u"1", TpcnIndicadorProcesso::ipJusticaFederal},
    {u"2", TpcnIndicadorProcesso::ipJusticaEstadual},
    {u"3", TpcnIndicadorProcesso::ipSecexRFB},
    {u"4", TpcnIndicadorProcesso::ipCONFAZ},
    {u"9", TpcnIndicadorProcesso::ipOutros},
};

QString IndicadorProcessoToStr(TpcnIndicadorProcesso pValor)
{
    return paraTexto(tabIndicadorProcesso, pValor);
}

TpcnIndicadorProcesso StrToIndicadorProcesso(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndicadorProcesso, pTexto);
}

constexpr TLinhaConversao<TpcnCRT> tabCRT[] = {
    {u"", TpcnCRT::crtRegimeNormal},
    {u"1", TpcnCRT::crtSimplesNacional},
    {u"2", TpcnCRT::crtSimplesExcessoReceita},
    {u"3", TpcnCRT::crtRegimeNormal},
    {u"4", TpcnCRT::crtMEI},
};

QString CRTToStr(TpcnCRT pValor)
{
    return paraTexto(tabCRT, pValor);
}

TpcnCRT StrToCRT(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCRT, pTexto);
}

constexpr TLinhaConversao<TpcnIndicadorTotal> tabIndicadorTotal[] = {
    {u"0", TpcnIndicadorTotal::itNaoSomaTotalNFe},
    {u"1", TpcnIndicadorTotal::itSomaTotalNFe},
};

QString IndicadorTotalToStr(TpcnIndicadorTotal pValor)
{
    return paraTexto(tabIndicadorTotal, pValor);
}

TpcnIndicadorTotal StrToIndicadorTotal(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndicadorTotal, pTexto);
}

constexpr TLinhaConversao<TpcnECFModRef> tabECFModRef[] = {
    {u"", TpcnECFModRef::ECFModRefVazio},
    {u"2B", TpcnECFModRef::ECFModRef2B},
    {u"2C", TpcnECFModRef::ECFModRef2C},
    {u"2D", TpcnECFModRef::ECFModRef2D},
};

QString ECFModRefToStr(TpcnECFModRef pValor)
{
    return paraTexto(tabECFModRef, pValor);
}

TpcnECFModRef StrToECFModRef(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabECFModRef, pTexto);
}

constexpr TLinhaConversao<TpcnISSQNcSitTrib> tabISSQNcSitTrib[] = {
    {u"", TpcnISSQNcSitTrib::ISSQNcSitTribVazio},
    {u"N", TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL},
    {u"R", TpcnISSQNcSitTrib::ISSQNcSitTribRETIDA},
    {u"S", TpcnISSQNcSitTrib::ISSQNcSitTribSUBSTITUTA},
    {u"I", TpcnISSQNcSitTrib::ISSQNcSitTribISENTA},
};

QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib pValor)
{
    return paraTexto(tabISSQNcSitTrib, pValor);
}

TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabISSQNcSitTrib, pTexto);
}

constexpr TLinhaConversao<TpcnDestinoOperacao> tabDestinoOperacao[] = {
    {u"1", TpcnDestinoOperacao::doInterna},
    {u"2", TpcnDestinoOperacao::doInterestadual},
    {u"3", TpcnDestinoOperacao::doExterior},
};

QString DestinoOperacaoToStr(TpcnDestinoOperacao pValor)
{
    return paraTexto(tabDestinoOperacao, pValor);
}

TpcnDestinoOperacao StrToDestinoOperacao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabDestinoOperacao, pTexto);
}

constexpr TLinhaConversao<TpcnConsumidorFinal> tabConsumidorFinal[] = {
    {u"0", TpcnConsumidorFinal::cfNao},
    {u"1", TpcnConsumidorFinal::cfConsumidorFinal},
};

QString ConsumidorFinalToStr(TpcnConsumidorFinal pValor)
{
    return paraTexto(tabConsumidorFinal, pValor);
}

TpcnConsumidorFinal StrToConsumidorFinal(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabConsumidorFinal, pTexto);
}

constexpr TLinhaConversao<TpcnPresencaComprador> tabPresencaComprador[] = {
    {u"0", TpcnPresencaComprador::pcNao},
    {u"1", TpcnPresencaComprador::pcPresencial},
    {u"2", TpcnPresencaComprador::pcInternet},
    {u"3", TpcnPresencaComprador::pcTeleatendimento},
    {u"4", TpcnPresencaComprador::pcEntregaDomicilio},
    {u"5", TpcnPresencaComprador::pcPresencialForaEstabelecimento},
    {u"9", TpcnPresencaComprador::pcOutros},
};

QString PresencaCompradorToStr(TpcnPresencaComprador pValor)
{
    return paraTexto(tabPresencaComprador, pValor);
}

TpcnPresencaComprador StrToPresencaComprador(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabPresencaComprador, pTexto);
}

constexpr TLinhaConversao<TpcnFormaPagamento> tabFormaPagamento[] = {
    {u"01", TpcnFormaPagamento::fpDinheiro},
    {u"02", TpcnFormaPagamento::fpCheque},
    {u"03", TpcnFormaPagamento::fpCartaoCredito},
    {u"04", TpcnFormaPagamento::fpCartaoDebito},
    {u"05", TpcnFormaPagamento::fpCreditoLoja},
    {u"10", TpcnFormaPagamento::fpValeAlimentacao},
    {u"11", TpcnFormaPagamento::fpValeRefeicao},
    {u"12", TpcnFormaPagamento::fpValePresente},
    {u"13", TpcnFormaPagamento::fpValeCombustivel},
    {u"14", TpcnFormaPagamento::fpDuplicataMercantil},
    {u"15", TpcnFormaPagamento::fpBoletoBancario},
    {u"16", TpcnFormaPagamento::fpDepositoBancario},
    {u"17", TpcnFormaPagamento::fpPagamentoInstantaneo},
    {u"18", TpcnFormaPagamento::fpTransfBancario},
    {u"19", TpcnFormaPagamento::fpProgramaFidelidade},
    {u"90", TpcnFormaPagamento::fpSemPagamento},
    {u"98", TpcnFormaPagamento::fpRegimeEspecial},
    {u"99", TpcnFormaPagamento::fpOutro},
    {u"20", TpcnFormaPagamento::fpPagamentoInstantaneoEstatico},
    {u"21", TpcnFormaPagamento::fpCreditoEmLojaPorDevolucao},
    {u"22", TpcnFormaPagamento::fpFalhaHardware},
};

QString FormaPagamentoToStr(TpcnFormaPagamento pValor)
{
    return paraTexto(tabFormaPagamento, pValor);
}

TpcnFormaPagamento StrToFormaPagamento(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabFormaPagamento, pTexto);
}

constexpr TLinhaConversao<TpcnBandeiraCartao> tabBandeiraCartao[] = {
    {u"01", TpcnBandeiraCartao::bcVisa},
    {u"02", TpcnBandeiraCartao::bcMasterCard},
    {u"03", TpcnBandeiraCartao::bcAmericanExpress},
    {u"04", TpcnBandeiraCartao::bcSorocred},
    {u"05", TpcnBandeiraCartao::bcDinersClub},
    {u"06", TpcnBandeiraCartao::bcElo},
    {u"07", TpcnBandeiraCartao::bcHipercard},
    {u"08", TpcnBandeiraCartao::bcAura},
    {u"09", TpcnBandeiraCartao::bcCabal},
    {u"10", TpcnBandeiraCartao::bcAlelo},
    {u"11", TpcnBandeiraCartao::bcBanesCard},
    {u"12", TpcnBandeiraCartao::bcCalCard},
    {u"13", TpcnBandeiraCartao::bcCredz},
    {u"14", TpcnBandeiraCartao::bcDiscover},
    {u"15", TpcnBandeiraCartao::bcGoodCard},
    {u"16", TpcnBandeiraCartao::bcGreenCard},
    {u"17", TpcnBandeiraCartao::bcHiper},
    {u"18", TpcnBandeiraCartao::bcJcB},
    {u"19", TpcnBandeiraCartao::bcMais},
    {u"20", TpcnBandeiraCartao::bcMaxVan},
    {u"21", TpcnBandeiraCartao::bcPolicard},
    {u"22", TpcnBandeiraCartao::bcRedeCompras},
    {u"23", TpcnBandeiraCartao::bcSodexo},
    {u"24", TpcnBandeiraCartao::bcValeCard},
    {u"25", TpcnBandeiraCartao::bcVerocheque},
    {u"26", TpcnBandeiraCartao::bcVR},
    {u"27", TpcnBandeiraCartao::bcTicket},
    {u"99", TpcnBandeiraCartao::bcOutros},
    {u"", TpcnBandeiraCartao::bcNaoInformado},
};

QString BandeiraCartaoToStr(TpcnBandeiraCartao pValor)
{
    return paraTexto(tabBandeiraCartao, pValor);
}

TpcnBandeiraCartao StrToBandeiraCartao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabBandeiraCartao, pTexto);
}

constexpr TLinhaConversao<TpcnTipoViaTransp> tabTipoViaTransp[] = {
    {u"1", TpcnTipoViaTransp::tvMaritima},
    {u"2", TpcnTipoViaTransp::tvFluvial},
    {u"3", TpcnTipoViaTransp::tvLacustre},
    {u"4", TpcnTipoViaTransp::tvAerea},
    {u"5", TpcnTipoViaTransp::tvPostal},
    {u"6", TpcnTipoViaTransp::tvFerroviaria},
    {u"7", TpcnTipoViaTransp::tvRodoviaria},
    {u"8", TpcnTipoViaTransp::tvConduto},
    {u"9", TpcnTipoViaTransp::tvMeiosProprios},
    {u"10", TpcnTipoViaTransp::tvEntradaSaidaFicta},
    {u"11", TpcnTipoViaTransp::tvCourier},
    {u"12", TpcnTipoViaTransp::tvEmMaos},
    {u"13", TpcnTipoViaTransp::tvPorReboque},
};

QString TipoViaTranspToStr(TpcnTipoViaTransp pValor)
{
    return paraTexto(tabTipoViaTransp, pValor);
}

TpcnTipoViaTransp StrToTipoViaTransp(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoViaTransp, pTexto);
}

constexpr TLinhaConversao<TpcnTipoIntermedio> tabTipoIntermedio[] = {
    {u"1", TpcnTipoIntermedio::tiContaPropria},
    {u"2", TpcnTipoIntermedio::tiContaOrdem},
    {u"3", TpcnTipoIntermedio::tiEncomenda},
};

QString TipoIntermedioToStr(TpcnTipoIntermedio pValor)
{
    return paraTexto(tabTipoIntermedio, pValor);
}

TpcnTipoIntermedio StrToTipoIntermedio(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoIntermedio, pTexto);
}

constexpr TLinhaConversao<TpcnindISS> tabindISS[] = {
    {u"1", TpcnindISS::iiExigivel},
    {u"2", TpcnindISS::iiNaoIncidencia},
    {u"3", TpcnindISS::iiIsencao},
    {u"4", TpcnindISS::iiExportacao},
    {u"5", TpcnindISS::iiImunidade},
    {u"6", TpcnindISS::iiExigSuspDecisaoJudicial},
    {u"7", TpcnindISS::iiExigSuspProcessoAdm},
};

QString indISSToStr(TpcnindISS pValor)
{
    return paraTexto(tabindISS, pValor);
}

TpcnindISS StrToindISS(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabindISS, pTexto);
}

constexpr TLinhaConversao<TpcnTipoAutor> tabTipoAutor[] = {
    {u"1", TpcnTipoAutor::taEmpresaEmitente},
    {u"2", TpcnTipoAutor::taEmpresaDestinataria},
    {u"3", TpcnTipoAutor::taEmpresa},
    {u"5", TpcnTipoAutor::taFisco},
    {u"6", TpcnTipoAutor::taRFB},
    {u"9", TpcnTipoAutor::taOutros},
};

QString TipoAutorToStr(TpcnTipoAutor pValor)
{
    return paraTexto(tabTipoAutor, pValor);
}

TpcnTipoAutor StrToTipoAutor(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoAutor, pTexto);
}

constexpr TLinhaConversao<TpcnIndOperacao> tabIndOperacao[] = {
    {u"1", TpcnIndOperacao::ioConsultaCSC},
    {u"2", TpcnIndOperacao::ioNovoCSC},
    {u"3", TpcnIndOperacao::ioRevogaCSC},
};

QString IndOperacaoToStr(TpcnIndOperacao pValor)
{
    return paraTexto(tabIndOperacao, pValor);
}

TpcnIndOperacao StrToIndOperacao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndOperacao, pTexto);
}

constexpr TLinhaConversao<TIndSomaPISST> tabIndSomaPISST[] = {
    {u"", TIndSomaPISST::ispNenhum},
    {u"0", TIndSomaPISST::ispPISSTNaoCompoe},
    {u"1", TIndSomaPISST::ispPISSTCompoe},
};

QString IndSomaPISSTToStr(TIndSomaPISST pValor)
{
    return paraTexto(tabIndSomaPISST, pValor);
}

TIndSomaPISST StrToIndSomaPISST(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndSomaPISST, pTexto);
}

constexpr TLinhaConversao<TIndSomaCOFINSST> tabIndSomaCOFINSST[] = {
    {u"", TIndSomaCOFINSST::iscNenhum},
    {u"0", TIndSomaCOFINSST::iscCOFINSSTNaoCompoe},
    {u"1", TIndSomaCOFINSST::iscCOFINSSTCompoe},
};

QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST pValor)
{
    return paraTexto(tabIndSomaCOFINSST, pValor);
}

TIndSomaCOFINSST StrToIndSomaCOFINSST(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndSomaCOFINSST, pTexto);
}

constexpr TLinhaConversao<TpcnFinalidadeNFe> tabFinalidadeNFe[] = {
    {u"1", TpcnFinalidadeNFe::fnNormal},
    {u"2", TpcnFinalidadeNFe::fnComplementar},
    {u"3", TpcnFinalidadeNFe::fnAjuste},
    {u"4", TpcnFinalidadeNFe::fnDevolucao},
    {u"5", TpcnFinalidadeNFe::fnCredito},
    {u"6", TpcnFinalidadeNFe::fnDebito},
};

QString FinalidadeNFeToStr(TpcnFinalidadeNFe pValor)
{
    return paraTexto(tabFinalidadeNFe, pValor);
}

TpcnFinalidadeNFe StrToFinalidadeNFe(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabFinalidadeNFe, pTexto);
}

constexpr TLinhaConversao<TpcnVersaoQrCode> tabVersaoQrCode[] = {
    {u"0", TpcnVersaoQrCode::veqr000},
    {u"1", TpcnVersaoQrCode::veqr100},
    {u"2", TpcnVersaoQrCode::veqr200},
    {u"3", TpcnVersaoQrCode::veqr300},
};

QString VersaoQrCodeToStr(TpcnVersaoQrCode pValor)
{
    return paraTexto(tabVersaoQrCode, pValor);
}

constexpr TLinhaConversao<TpcnModeloDF> tabModeloDF[] = {
    {u"55", TpcnModeloDF::moNFe},
    {u"65", TpcnModeloDF::moNFCe},
};

QString ModeloDFToStr(TpcnModeloDF pValor)
{
    return paraTexto(tabModeloDF, pValor);
}

TpcnModeloDF StrToModeloDF(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabModeloDF, pTexto);
}

constexpr TLinhaConversao<TpcnVersaoDF> tabVersaoDF[] = {
    {u"2.00", TpcnVersaoDF::ve200},
    {u"3.00", TpcnVersaoDF::ve300},
    {u"3.10", TpcnVersaoDF::ve310},
    {u"4.00", TpcnVersaoDF::ve400},
};

QString VersaoDFToStr(TpcnVersaoDF pValor)
{
    return paraTexto(tabVersaoDF, pValor);
}

constexpr TLinhaConversao<TpcnTipoOperacao> tabTipoOperacao[] = {
    {u"1", TpcnTipoOperacao::toVendaConcessionaria},
    {u"2", TpcnTipoOperacao::toFaturamentoDireto},
    {u"3", TpcnTipoOperacao::toVendaDireta},
    {u"0", TpcnTipoOperacao::toOutros},
};

QString TipoOperacaoToStr(TpcnTipoOperacao pValor)
{
    return paraTexto(tabTipoOperacao, pValor);
}

TpcnTipoOperacao StrToTipoOperacao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoOperacao, pTexto);
}

constexpr TLinhaConversao<TpcnCondicaoVeiculo> tabCondicaoVeiculo[] = {
    {u"1", TpcnCondicaoVeiculo::cvAcabado},
    {u"2", TpcnCondicaoVeiculo::cvInacabado},
    {u"3", TpcnCondicaoVeiculo::cvSemiAcabado},
};

QString CondicaoVeiculoToStr(TpcnCondicaoVeiculo pValor)
{
    return paraTexto(tabCondicaoVeiculo, pValor);
}

TpcnCondicaoVeiculo StrToCondicaoVeiculo(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCondicaoVeiculo, pTexto);
}

constexpr TLinhaConversao<TpcnTipoArma> tabTipoArma[] = {
    {u"0", TpcnTipoArma::taUsoPermitido},
    {u"1", TpcnTipoArma::taUsoRestrito},
};

QString TipoArmaToStr(TpcnTipoArma pValor)
{
    return paraTexto(tabTipoArma, pValor);
}

TpcnTipoArma StrToTipoArma(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoArma, pTexto);
}

constexpr TLinhaConversao<TpcnIndEscala> tabIndEscala[] = {
    {u"S", TpcnIndEscala::ieRelevante},
    {u"N", TpcnIndEscala::ieNaoRelevante},
    {u"", TpcnIndEscala::ieNenhum},
};

QString IndEscalaToStr(TpcnIndEscala pValor)
{
    return paraTexto(tabIndEscala, pValor);
}

TpcnIndEscala StrToIndEscala(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndEscala, pTexto);
}

constexpr TLinhaConversao<TpcnModalidadeFrete> tabModalidadeFrete[] = {
    {u"0", TpcnModalidadeFrete::mfContaEmitente},
    {u"1", TpcnModalidadeFrete::mfContaDestinatario},
    {u"2", TpcnModalidadeFrete::mfContaTerceiros},
    {u"3", TpcnModalidadeFrete::mfProprioRemetente},
    {u"4", TpcnModalidadeFrete::mfProprioDestinatario},
    {u"9", TpcnModalidadeFrete::mfSemFrete},
};

QString ModalidadeFreteToStr(TpcnModalidadeFrete pValor)
{
    return paraTexto(tabModalidadeFrete, pValor);
}

TpcnModalidadeFrete StrToModalidadeFrete(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabModalidadeFrete, pTexto);
}

constexpr TLinhaConversao<TAutorizacao> tabAutorizacao[] = {
    {u"0", TAutorizacao::taNaoPermite},
    {u"1", TAutorizacao::taPermite},
    {u"", TAutorizacao::taNaoInformar},
};

QString AutorizacaoToStr(TAutorizacao pValor)
{
    return paraTexto(tabAutorizacao, pValor);
}

TAutorizacao StrToAutorizacao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabAutorizacao, pTexto);
}

constexpr TLinhaConversao<TindIntermed> tabindIntermed[] = {
    {u"", TindIntermed::iiSemOperacao},
    {u"0", TindIntermed::iiOperacaoSemIntermediador},
    {u"1", TindIntermed::iiOperacaoComIntermediador},
};

QString indIntermedToStr(TindIntermed pValor)
{
    return paraTexto(tabindIntermed, pValor);
}

TindIntermed StrToindIntermed(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabindIntermed, pTexto);
}

constexpr TLinhaConversao<TtpAto> tabtpAto[] = {
    {u"", TtpAto::taNenhum},
    {u"08", TtpAto::taTermoAcordo},
    {u"10", TtpAto::taRegimeEspecial},
    {u"12", TtpAto::taAutorizacaoEspecifica},
    {u"14", TtpAto::taAjusteSNIEF},
    {u"15", TtpAto::taConvenioICMS},
};

QString tpAtoToStr(TtpAto pValor)
{
    return paraTexto(tabtpAto, pValor);
}

TtpAto StrTotpAto(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabtpAto, pTexto);
}

constexpr TLinhaConversao<TindImport> tabindImport[] = {
    {u"0", TindImport::iiNacional},
    {u"1", TindImport::iiImportado},
};

QString indImportToStr(TindImport pValor)
{
    return paraTexto(tabindImport, pValor);
}

TindImport StrToindImport(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabindImport, pTexto);
}

constexpr TLinhaConversao<TmotRedAdRem> tabmotRedAdRem[] = {
    {u"1", TmotRedAdRem::motTranspColetivo},
    {u"9", TmotRedAdRem::motOutros},
};

QString motRedAdRemToStr(TmotRedAdRem pValor)
{
    return paraTexto(tabmotRedAdRem, pValor);
}

TmotRedAdRem StrTomotRedAdRem(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabmotRedAdRem, pTexto);
}

constexpr TLinhaConversao<TtpMotivo> tabtpMotivo[] = {
    {u"1", TtpMotivo::tmNaoEncontrado},
    {u"2", TtpMotivo::tmRecusa},
    {u"3", TtpMotivo::tmInexistente},
    {u"4", TtpMotivo::tmOutro},
};

QString tpMotivoToStr(TtpMotivo pValor)
{
    return paraTexto(tabtpMotivo, pValor);
}

TtpMotivo StrTotpMotivo(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabtpMotivo, pTexto);
}

constexpr const char16_t *codtpGuia[] = {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7"};

QString tpGuiaToStr(TtpGuia pValor)
{
    return QString::fromUtf16(codtpGuia[std::size_t(pValor)]);
}

TtpGuia StrTotpGuia(const QString &pTexto)
{
    return porArranjo<TtpGuia>(codtpGuia, pTexto, u"TtpGuia"_s);
}

constexpr const char16_t *codtpNFDebito[] = {u"", u"01", u"02", u"03", u"04", u"05"};

QString tpNFDebitoToStr(TtpNFDebito pValor)
{
    return QString::fromUtf16(codtpNFDebito[std::size_t(pValor)]);
}

TtpNFDebito StrTotpNFDebito(const QString &pTexto)
{
    return porArranjo<TtpNFDebito>(codtpNFDebito, pTexto, u"TtpNFDebito"_s);
}

constexpr const char16_t *codtpNFCredito[] = {u"", u"01"};

QString tpNFCreditoToStr(TtpNFCredito pValor)
{
    return QString::fromUtf16(codtpNFCredito[std::size_t(pValor)]);
}

TtpNFCredito StrTotpNFCredito(const QString &pTexto)
{
    return porArranjo<TtpNFCredito>(codtpNFCredito, pTexto, u"TtpNFCredito"_s);
}

constexpr const char16_t *codtpEnteGov[] = {u"1", u"2", u"3", u"4"};

QString tpEnteGovToStr(TtpEnteGov pValor)
{
    return QString::fromUtf16(codtpEnteGov[std::size_t(pValor)]);
}

TtpEnteGov StrTotpEnteGov(const QString &pTexto)
{
    return porArranjo<TtpEnteGov>(codtpEnteGov, pTexto, u"TtpEnteGov"_s);
}

QString IndicadorProcessoToDescrStr(TpcnIndicadorProcesso pValor)
{
    switch (pValor) {
    case TpcnIndicadorProcesso::ipSEFAZ:
        return u"SEFAZ"_s;
    case TpcnIndicadorProcesso::ipJusticaFederal:
        return u"JUSTIÇA FEDERAL"_s;
    case TpcnIndicadorProcesso::ipJusticaEstadual:
        return u"JUSTIÇA ESTADUAL"_s;
    case TpcnIndicadorProcesso::ipSecexRFB:
        return u"SECEX / RFB"_s;
    case TpcnIndicadorProcesso::ipCONFAZ:
        return u"CONFAZ"_s;
    case TpcnIndicadorProcesso::ipOutros:
        return u"OUTROS"_s;
    }
    return {};
}

QString ModeloDFToPrefixo(TpcnModeloDF pValor)
{
    return pValor == TpcnModeloDF::moNFCe ? u"NFCe"_s : u"NFe"_s;
}

double VersaoDFToDbl(TpcnVersaoDF pValor)
{
    switch (pValor) {
    case TpcnVersaoDF::ve200:
        return 2;
    case TpcnVersaoDF::ve300:
        return 3;
    case TpcnVersaoDF::ve310:
        return 3.1;
    case TpcnVersaoDF::ve400:
        return 4;
    }
    return 0;
}

TpcnVersaoDF DblToVersaoDF(bool &ok, double pVersao)
{
    ok = true;
    if (pVersao == 2 || pVersao < 3)
        return TpcnVersaoDF::ve200;
    if (pVersao >= 3 && pVersao < 3.1)
        return TpcnVersaoDF::ve300;
    if (pVersao >= 3.1 && pVersao < 4)
        return TpcnVersaoDF::ve310;
    if (pVersao >= 4)
        return TpcnVersaoDF::ve400;
    ok = false;
    return TpcnVersaoDF::ve310;
}

double VersaoQrCodeToDbl(TpcnVersaoQrCode pValor)
{
    return double(pValor);
}

constexpr TLinhaConversao<TpcnTpEvento> tabTpEventoNFe[] = {
    {u"-99999", TpcnTpEvento::teNaoMapeado},
    {u"110110", TpcnTpEvento::teCCe},
    {u"110111", TpcnTpEvento::teCancelamento},
    {u"110112", TpcnTpEvento::teCancSubst},
    {u"110140", TpcnTpEvento::teEPECNFe},
    {u"111500", TpcnTpEvento::tePedProrrog1},
    {u"111501", TpcnTpEvento::tePedProrrog2},
    {u"111502", TpcnTpEvento::teCanPedProrrog1},
    {u"111503", TpcnTpEvento::teCanPedProrrog2},
    {u"210200", TpcnTpEvento::teManifDestConfirmacao},
    {u"210210", TpcnTpEvento::teManifDestCiencia},
    {u"210220", TpcnTpEvento::teManifDestDesconhecimento},
    {u"210240", TpcnTpEvento::teManifDestOperNaoRealizada},
    {u"610600", TpcnTpEvento::teRegistroCTe},
    {u"610614", TpcnTpEvento::teMDFeAutorizadoComCTe},
    {u"790700", TpcnTpEvento::teAverbacaoExportacao},
    {u"990900", TpcnTpEvento::teVistoriaSuframa},
    {u"990910", TpcnTpEvento::teConfInternalizacao},
    {u"110180", TpcnTpEvento::teComprEntrega},
    {u"610554", TpcnTpEvento::teRegPasAutMDFeComCte},
    {u"610510", TpcnTpEvento::teRegPasNfeProMDFe},
    {u"610615", TpcnTpEvento::teCancelamentoMDFeAutComCTe},
    {u"610610", TpcnTpEvento::teMDFeAutorizado},
    {u"110130", TpcnTpEvento::teComprEntregaNFe},
    {u"110131", TpcnTpEvento::teCancComprEntregaNFe},
    {u"110150", TpcnTpEvento::teAtorInteressadoNFe},
    {u"610130", TpcnTpEvento::teComprEntregaCTe},
    {u"610131", TpcnTpEvento::teCancComprEntregaCTe},
    {u"610601", TpcnTpEvento::teCTeCancelado},
    {u"110192", TpcnTpEvento::teInsucessoEntregaNFe},
    {u"110193", TpcnTpEvento::teCancInsucessoEntregaNFe},
    {u"610514", TpcnTpEvento::teRegPasNfeProMDFeCte},
    {u"610500", TpcnTpEvento::teRegistroPassagemNFe},
    {u"110750", TpcnTpEvento::teConcFinanceira},
    {u"110751", TpcnTpEvento::teCancConcFinanceira},
    {u"510630", TpcnTpEvento::teRegistroPassagemMDFe},
};

TpcnTpEvento StrToTpEventoNFe(bool &ok, const QString &pCodigo)
{
    return deTexto(ok, tabTpEventoNFe, pCodigo);
}

constexpr TLinhaConversao<TLayOut> tabServico[] = {
    {u"NfeRecepcao", TLayOut::LayNfeRecepcao},
    {u"NfeRetRecepcao", TLayOut::LayNfeRetRecepcao},
    {u"NfeCancelamento", TLayOut::LayNfeCancelamento},
    {u"NfeInutilizacao", TLayOut::LayNfeInutilizacao},
    {u"NfeConsultaProtocolo", TLayOut::LayNfeConsulta},
    {u"NfeStatusServico", TLayOut::LayNfeStatusServico},
    {u"NfeConsultaCadastro", TLayOut::LayNfeCadastro},
    {u"RecepcaoEvento", TLayOut::LayNFeCCe},
    {u"RecepcaoEvento", TLayOut::LayNFeEvento},
    {u"RecepcaoEvento", TLayOut::LayNFeEventoAN},
    {u"NfeConsultaDest", TLayOut::LayNFeConsNFeDest},
    {u"NfeDownloadNF", TLayOut::LayNFeDownloadNFe},
    {u"NfeAutorizacao", TLayOut::LayNfeAutorizacao},
    {u"NfeRetAutorizacao", TLayOut::LayNfeRetAutorizacao},
    {u"AdministrarCSCNFCe", TLayOut::LayAdministrarCSCNFCe},
    {u"NFeDistribuicaoDFe", TLayOut::LayDistDFeInt},
    {u"EventoEPEC", TLayOut::LayNFCeEPEC},
};

QString LayOutToServico(TLayOut pValor)
{
    return paraTexto(tabServico, pValor);
}

TLayOut ServicoToLayOut(bool &ok, const QString &pServico)
{
    return deTexto(ok, tabServico, pServico);
}

constexpr TSchemaNFe schemaDoLayOut[] = {
    TSchemaNFe::schNfe,
    TSchemaNFe::schconsReciNFe,
    TSchemaNFe::schcancNFe,
    TSchemaNFe::schInutNFe,
    TSchemaNFe::schconsSitNFe,
    TSchemaNFe::schconsStatServ,
    TSchemaNFe::schconsCad,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schenvEvento,
    TSchemaNFe::schconsNFeDest,
    TSchemaNFe::schdownloadNFe,
    TSchemaNFe::schNfe,
    TSchemaNFe::schretEnviNFe,
    TSchemaNFe::schadmCscNFCe,
    TSchemaNFe::schdistDFeInt,
    TSchemaNFe::scheventoEPEC,
    TSchemaNFe::schErro,
    TSchemaNFe::schErro,
    TSchemaNFe::schErro,
};

TSchemaNFe LayOutToSchema(TLayOut pValor)
{
    return schemaDoLayOut[std::size_t(pValor)];
}

constexpr const char16_t *nomeDoSchema[] = {
    u"Erro",
    u"Nfe",
    u"cancNFe",
    u"InutNFe",
    u"EnvCCe",
    u"EnvEventoCancNFe",
    u"EnvConfRecebto",
    u"EnvEPEC",
    u"consReciNFe",
    u"consSitNFe",
    u"consStatServ",
    u"consCad",
    u"envEvento",
    u"consNFeDest",
    u"downloadNFe",
    u"retEnviNFe",
    u"admCscNFCe",
    u"distDFeInt",
    u"eventoEPEC",
    u"CancSubst",
    u"PedProrrog1",
    u"PedProrrog2",
    u"CanPedProrrog1",
    u"CanPedProrrog2",
    u"ManifDestConfirmacao",
    u"ManifDestCiencia",
    u"ManifDestDesconhecimento",
    u"ManifDestOperNaoRealizada",
    u"CompEntrega",
    u"CancCompEntrega",
    u"AtorInteressadoNFe",
    u"InsucessoEntregaNFe",
    u"CancInsucessoEntregaNFe",
    u"ConcFinanceira",
    u"CancConcFinanceira",
};

QString SchemaNFeToStr(TSchemaNFe pValor)
{
    const auto indice = std::size_t(pValor);
    return indice < std::size(nomeDoSchema) ? QString::fromUtf16(nomeDoSchema[indice]) : QString();
}

constexpr TLinhaConversao<TSchemaNFe> tabSchemaEvento[] = {
    {u"e110110", TSchemaNFe::schEnvCCe},
    {u"e110111", TSchemaNFe::schcancNFe},
    {u"e110112", TSchemaNFe::schCancSubst},
    {u"e110140", TSchemaNFe::schEnvEPEC},
    {u"e111500", TSchemaNFe::schPedProrrog1},
    {u"e111501", TSchemaNFe::schPedProrrog2},
    {u"e111502", TSchemaNFe::schCanPedProrrog1},
    {u"e111503", TSchemaNFe::schCanPedProrrog2},
    {u"e210200", TSchemaNFe::schManifDestConfirmacao},
    {u"e210210", TSchemaNFe::schManifDestCiencia},
    {u"e210220", TSchemaNFe::schManifDestDesconhecimento},
    {u"e210240", TSchemaNFe::schManifDestOperNaoRealizada},
    {u"e110130", TSchemaNFe::schCompEntrega},
    {u"e110131", TSchemaNFe::schCancCompEntrega},
    {u"e110150", TSchemaNFe::schAtorInteressadoNFe},
    {u"e110192", TSchemaNFe::schInsucessoEntregaNFe},
    {u"e110193", TSchemaNFe::schCancInsucessoEntregaNFe},
    {u"e110750", TSchemaNFe::schConcFinanceira},
    {u"e110751", TSchemaNFe::schCancConcFinanceira},
};

QString SchemaEventoToStr(TSchemaNFe pValor)
{
    return paraTexto(tabSchemaEvento, pValor);
}

} // namespace pcnConversaoNFe
