#pragma once
// The codes the fiscal documents share (NF-e, CT-e, MDF-e): one-byte enumerations in the layout's
// order, and the table conversions between a value and the code the XML carries.
#include <QString>

#include <cstddef>
#include <cstdint>

enum class TpcnTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
enum class TpcnModeloDF : std::uint8_t { moNFe, moNFCe };
enum class TpcnVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum class TpcnVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };
enum class TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };

enum class TpcnTipoNFe : std::uint8_t { tnEntrada, tnSaida };
enum class TpcnTipoImpressao : std::uint8_t { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum class TpcnTipoEmissao : std::uint8_t { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
enum class TpcnProcessoEmissao : std::uint8_t { peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco };
enum class TpcnindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };
enum class TpcnOrigemMercadoria : std::uint8_t { oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil, oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos, oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar, oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70, oeReservadoParaUsoFuturo, oeVazio };
enum class TpcnCSOSNIcms : std::uint8_t { csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900 };
enum class TpcnCstPis : std::uint8_t { pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74, pis75, pis98, pis99 };
enum class TpcnCstCofins : std::uint8_t { cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74, cof75, cof98, cof99 };
enum class TpcnRegTribISSQN : std::uint8_t { RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI, RTISSMEEPP, RTISSNenhum };
enum class TpcnindIncentivo : std::uint8_t { iiSim, iiNao };
enum class TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TIndicadorEx : std::uint8_t { tieNenhum, tieSim, tieNao };
enum class TpcnCSTIcms : std::uint8_t { cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90, cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60, cst02, cst15, cst53, cst61, cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74 };
/// The event kinds of every fiscal document; the NF-e maps its codes to them.
enum class TpcnTpEvento : std::uint8_t { teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor, teMultiModal, teRegistroPassagem, teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID, teCTeCancelado, teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2, teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV, teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar, teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC, teLiberacaoPrazoCanc, teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao, teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teComprEntrega, teCancComprEntrega, teInclusaoDFe, teAutorizadoSubstituicao, teAutorizadoAjuste, teLiberacaoPrazoCancelado, tePagamentoOperacao, teExcessoBagagem, teEncerramentoFisco, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teComprEntregaCTe, teCancComprEntregaCTe, teConfirmaServMDFe, teAlteracaoPagtoServMDFe, teCancPrestDesacordo, teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe, teConcFinanceira, teCancConcFinanceira, teRegistroPassagemMDFe };

/// One row of a code table: a code and the value it stands for.
template <typename E> struct TLinhaConversao
{
    const char16_t *codigo;
    E valor;
};

/// The code of the last row holding the value; empty when no row holds it.
template <typename E, std::size_t N>
QString paraTexto(const TLinhaConversao<E> (&pTabela)[N], E pValor)
{
    const char16_t *codigo = u"";
    for (const auto &linha : pTabela)
        if (linha.valor == pValor)
            codigo = linha.codigo;
    return QString::fromUtf16(codigo);
}

/// The value of the last row whose code equals the text without regard to case; when none does,
/// ok is false and the value is that of the table's first row.
template <typename E, std::size_t N>
E deTexto(bool &ok, const TLinhaConversao<E> (&pTabela)[N], const QString &pTexto)
{
    ok = false;
    E valor = pTabela[0].valor;
    for (const auto &linha : pTabela)
        if (pTexto.compare(QStringView(linha.codigo), Qt::CaseInsensitive) == 0) {
            valor = linha.valor;
            ok = true;
        }
    return valor;
}

namespace pcnConversao {

QString TipoNFeToStr(TpcnTipoNFe pValor);
TpcnTipoNFe StrToTipoNFe(bool &ok, const QString &pTexto);
QString TipoImpressaoToStr(TpcnTipoImpressao pValor);
TpcnTipoImpressao StrToTipoImpressao(bool &ok, const QString &pTexto);
QString TipoEmissaoToStr(TpcnTipoEmissao pValor);
TpcnTipoEmissao StrToTipoEmissao(bool &ok, const QString &pTexto);
QString TipoAmbienteToStr(TpcnTipoAmbiente pValor);
TpcnTipoAmbiente StrToTipoAmbiente(bool &ok, const QString &pTexto);
QString ProcessoEmissaoToStr(TpcnProcessoEmissao pValor);
TpcnProcessoEmissao StrToProcessoEmissao(bool &ok, const QString &pTexto);
QString indIEDestToStr(TpcnindIEDest pValor);
TpcnindIEDest StrToindIEDest(bool &ok, const QString &pTexto);
QString OrigemMercadoriaToStr(TpcnOrigemMercadoria pValor);
TpcnOrigemMercadoria StrToOrigemMercadoria(bool &ok, const QString &pTexto);
QString CSOSNIcmsToStr(TpcnCSOSNIcms pValor);
TpcnCSOSNIcms StrToCSOSNIcms(bool &ok, const QString &pTexto);
QString CstPisToStr(TpcnCstPis pValor);
TpcnCstPis StrToCstPis(bool &ok, const QString &pTexto);
QString CstCofinsToStr(TpcnCstCofins pValor);
TpcnCstCofins StrToCstCofins(bool &ok, const QString &pTexto);
QString RegTribISSQNToStr(TpcnRegTribISSQN pValor);
TpcnRegTribISSQN StrToRegTribISSQN(bool &ok, const QString &pTexto);
QString indIncentivoToStr(TpcnindIncentivo pValor);
TpcnindIncentivo StrToindIncentivo(bool &ok, const QString &pTexto);
QString tpIntegraToStr(TtpIntegra pValor);
TtpIntegra StrTotpIntegra(bool &ok, const QString &pTexto);
QString IndicadorExToStr(TIndicadorEx pValor);
TIndicadorEx StrToIndicadorEx(bool &ok, const QString &pTexto);
/// Several values share a code ("90" is written for cst90, cstPart90 and cstICMSOutraUF); the
/// sharing and transfer variants are read from "10part", "90part", "41rep", "60rep" and "91".
QString CSTICMSToStr(TpcnCSTIcms pValor);
TpcnCSTIcms StrToCSTICMS(bool &ok, const QString &pTexto);

} // namespace pcnConversao
