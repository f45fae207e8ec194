#pragma once
// The codes of the NF-e and NFC-e layouts and of the NF-e component: one-byte enumerations and
// their conversions to and from the code the XML (and the INI form) carries. The same tables
// serve every layout version.
#include "fiscal/nfe/component/pcnConversao.h"

#include <QString>

#include <cstdint>

enum class TpcnIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TpcnDeterminacaoBaseIcms : std::uint8_t { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum };
enum class TpcnDeterminacaoBaseIcmsST : std::uint8_t { dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao, dbisNaoInformado = 255 };
enum class TpcnMotivoDesoneracaoICMS : std::uint8_t { mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco, mdiNaoInformado = 255 };
enum class TpcnCstIpi : std::uint8_t { ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55 };
enum class TpcnIndicadorProcesso : std::uint8_t { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros };
enum class TpcnCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
enum class TpcnIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TpcnECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TpcnISSQNcSitTrib : std::uint8_t { ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA };
enum class TpcnDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum class TpcnConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
enum class TpcnPresencaComprador : std::uint8_t { pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros };
enum class TpcnFormaPagamento : std::uint8_t { fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao, fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento, fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico, fpCreditoEmLojaPorDevolucao, fpFalhaHardware };
enum class TpcnBandeiraCartao : std::uint8_t { bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper, bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros, bcNaoInformado = 255 };
enum class TpcnTipoViaTransp : std::uint8_t { tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto, tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque };
enum class TpcnTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
enum class TpcnindISS : std::uint8_t { iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial, iiExigSuspProcessoAdm };
enum class TpcnTipoAutor : std::uint8_t { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
enum class TpcnIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
enum class TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum class TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
enum class TpcnFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
enum class TpcnTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TpcnCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TpcnTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
enum class TpcnIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TpcnModalidadeFrete : std::uint8_t { mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete };
enum class TAutorizacao : std::uint8_t { taNaoPermite, taPermite, taNaoInformar };
enum class TindIntermed : std::uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum class TtpAto : std::uint8_t { taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS };
enum class TindImport : std::uint8_t { iiNacional, iiImportado };
enum class TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };
enum class TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum class TtpGuia : std::uint8_t { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };
enum class TtpNFDebito : std::uint8_t { tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao, tdDebitosNaoProcessadas, tdMultaJuros, tdTransferenciaCreditoSucessao };
enum class TtpNFCredito : std::uint8_t { tcNenhum, tc01 };
enum class TtpEnteGov : std::uint8_t { tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios };
enum class TLayOut : std::uint8_t { LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta, LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest, LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe, LayURLConsultaNFCe };
enum class TSchemaNFe : std::uint8_t { schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC, schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe, schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2, schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento, schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe, schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira };
enum class TStatusRUDiNFe : std::uint8_t { stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento, stNFeInutilizacao, stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento, stConsNFeDest, stDownloadNFe, stAdmCSCNFCe, stDistDFeInt, stEnvioWebService };
enum class TpcnindISSRet : std::uint8_t { iirSim, iirNao };

namespace pcnConversaoNFe {

// Table conversions: XToStr gives the empty text for a value without a code; StrToX sets ok to
// false for an unknown code and gives the table's first value. The four strict ones raise
// ERUDiDFeException with "Valor string inválido para <type>: <text>".
QString IndicadorPagamentoToStr(TpcnIndicadorPagamento pValor);
TpcnIndicadorPagamento StrToIndicadorPagamento(bool &ok, const QString &pTexto);
QString DeterminacaoBaseIcmsToStr(TpcnDeterminacaoBaseIcms pValor);
TpcnDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool &ok, const QString &pTexto);
QString DeterminacaoBaseIcmsSTToStr(TpcnDeterminacaoBaseIcmsST pValor);
TpcnDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool &ok, const QString &pTexto);
QString MotivoDesoneracaoICMSToStr(TpcnMotivoDesoneracaoICMS pValor);
TpcnMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool &ok, const QString &pTexto);
QString CstIpiToStr(TpcnCstIpi pValor);
TpcnCstIpi StrToCstIpi(bool &ok, const QString &pTexto);
QString IndicadorProcessoToStr(TpcnIndicadorProcesso pValor);
TpcnIndicadorProcesso StrToIndicadorProcesso(bool &ok, const QString &pTexto);
QString CRTToStr(TpcnCRT pValor);
TpcnCRT StrToCRT(bool &ok, const QString &pTexto);
QString IndicadorTotalToStr(TpcnIndicadorTotal pValor);
TpcnIndicadorTotal StrToIndicadorTotal(bool &ok, const QString &pTexto);
QString ECFModRefToStr(TpcnECFModRef pValor);
TpcnECFModRef StrToECFModRef(bool &ok, const QString &pTexto);
QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib pValor);
TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool &ok, const QString &pTexto);
QString DestinoOperacaoToStr(TpcnDestinoOperacao pValor);
TpcnDestinoOperacao StrToDestinoOperacao(bool &ok, const QString &pTexto);
QString ConsumidorFinalToStr(TpcnConsumidorFinal pValor);
TpcnConsumidorFinal StrToConsumidorFinal(bool &ok, const QString &pTexto);
QString PresencaCompradorToStr(TpcnPresencaComprador pValor);
TpcnPresencaComprador StrToPresencaComprador(bool &ok, const QString &pTexto);
QString FormaPagamentoToStr(TpcnFormaPagamento pValor);
TpcnFormaPagamento StrToFormaPagamento(bool &ok, const QString &pTexto);
QString BandeiraCartaoToStr(TpcnBandeiraCartao pValor);
TpcnBandeiraCartao StrToBandeiraCartao(bool &ok, const QString &pTexto);
QString TipoViaTranspToStr(TpcnTipoViaTransp pValor);
TpcnTipoViaTransp StrToTipoViaTransp(bool &ok, const QString &pTexto);
QString TipoIntermedioToStr(TpcnTipoIntermedio pValor);
TpcnTipoIntermedio StrToTipoIntermedio(bool &ok, const QString &pTexto);
QString indISSToStr(TpcnindISS pValor);
TpcnindISS StrToindISS(bool &ok, const QString &pTexto);
QString TipoAutorToStr(TpcnTipoAutor pValor);
TpcnTipoAutor StrToTipoAutor(bool &ok, const QString &pTexto);
QString IndOperacaoToStr(TpcnIndOperacao pValor);
TpcnIndOperacao StrToIndOperacao(bool &ok, const QString &pTexto);
QString IndSomaPISSTToStr(TIndSomaPISST pValor);
TIndSomaPISST StrToIndSomaPISST(bool &ok, const QString &pTexto);
QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST pValor);
TIndSomaCOFINSST StrToIndSomaCOFINSST(bool &ok, const QString &pTexto);
QString FinalidadeNFeToStr(TpcnFinalidadeNFe pValor);
TpcnFinalidadeNFe StrToFinalidadeNFe(bool &ok, const QString &pTexto);
QString VersaoQrCodeToStr(TpcnVersaoQrCode pValor);
QString ModeloDFToStr(TpcnModeloDF pValor);
TpcnModeloDF StrToModeloDF(bool &ok, const QString &pTexto);
QString VersaoDFToStr(TpcnVersaoDF pValor);
QString TipoOperacaoToStr(TpcnTipoOperacao pValor);
TpcnTipoOperacao StrToTipoOperacao(bool &ok, const QString &pTexto);
QString CondicaoVeiculoToStr(TpcnCondicaoVeiculo pValor);
TpcnCondicaoVeiculo StrToCondicaoVeiculo(bool &ok, const QString &pTexto);
QString TipoArmaToStr(TpcnTipoArma pValor);
TpcnTipoArma StrToTipoArma(bool &ok, const QString &pTexto);
QString IndEscalaToStr(TpcnIndEscala pValor);
TpcnIndEscala StrToIndEscala(bool &ok, const QString &pTexto);
QString ModalidadeFreteToStr(TpcnModalidadeFrete pValor);
TpcnModalidadeFrete StrToModalidadeFrete(bool &ok, const QString &pTexto);
QString AutorizacaoToStr(TAutorizacao pValor);
TAutorizacao StrToAutorizacao(bool &ok, const QString &pTexto);
QString indIntermedToStr(TindIntermed pValor);
TindIntermed StrToindIntermed(bool &ok, const QString &pTexto);
QString tpAtoToStr(TtpAto pValor);
TtpAto StrTotpAto(bool &ok, const QString &pTexto);
QString indImportToStr(TindImport pValor);
TindImport StrToindImport(bool &ok, const QString &pTexto);
QString motRedAdRemToStr(TmotRedAdRem pValor);
TmotRedAdRem StrTomotRedAdRem(bool &ok, const QString &pTexto);
QString tpMotivoToStr(TtpMotivo pValor);
TtpMotivo StrTotpMotivo(bool &ok, const QString &pTexto);
QString tpGuiaToStr(TtpGuia pValor);
TtpGuia StrTotpGuia(const QString &pTexto); // raises ZAZIzOdododudo for an unknown code
QString tpNFDebitoToStr(TtpNFDebito pValor);
TtpNFDebito StrTotpNFDebito(const QString &pTexto); // raises ZAZIzOdododudo for an unknown code
QString tpNFCreditoToStr(TtpNFCredito pValor);
TtpNFCredito StrTotpNFCredito(const QString &pTexto); // raises ZAZIzOdododudo for an unknown code
QString tpEnteGovToStr(TtpEnteGov pValor);
TtpEnteGov StrTotpEnteGov(const QString &pTexto); // raises ZAZIzOdododudo for an unknown code

QString IndicadorProcessoToDescrStr(TpcnIndicadorProcesso pValor);
/// "NFCe" for moNFCe, "NFe" for any other model.
QString ModeloDFToPrefixo(TpcnModeloDF pValor);
double VersaoDFToDbl(TpcnVersaoDF pValor);
/// ve200 below 3, ve300 below 3.10, ve310 below 4, ve400 from 4; a NaN gives ve310 with ok false.
TpcnVersaoDF DblToVersaoDF(bool &ok, double pVersao);
double VersaoQrCodeToDbl(TpcnVersaoQrCode pValor);
TpcnTpEvento StrToTpEventoNFe(bool &ok, const QString &pCodigo);
QString LayOutToServico(TLayOut pValor);
/// "RecepcaoEvento" gives LayNFeEventoAN, the last of its three layouts.
TLayOut ServicoToLayOut(bool &ok, const QString &pServico);
TSchemaNFe LayOutToSchema(TLayOut pValor);
/// The schema's base file name: the member's name without "sch".
QString SchemaNFeToStr(TSchemaNFe pValor);
/// "e" and the event code for the event schemas, empty for the others.
QString SchemaEventoToStr(TSchemaNFe pValor);

} // namespace pcnConversaoNFe
