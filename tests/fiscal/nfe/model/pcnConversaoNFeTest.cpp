#include "fiscal/nfe/model/pcnConversaoNFe.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One row of a code table: the value written gives the code, the code read gives the value.
struct CasoConversao
{
    const char *tipo;
    QString codigo;
    std::function<QString()> escreve;
    std::function<bool()> leOValor; // reading the code gives the value, with ok when it has ok
    int valor;
};

template <typename E>
CasoConversao caso(const char *pTipo, QString (*pParaTexto)(E), E (*pDeTexto)(bool &, const QString &),
                   E pValor, const char16_t *pCodigo)
{
    const QString codigo = QString::fromUtf16(pCodigo);
    return {pTipo, codigo, [=] { return pParaTexto(pValor); },
            [=] {
                bool ok = false;
                return pDeTexto(ok, codigo) == pValor && ok;
            },
            int(pValor)};
}

template <typename E>
CasoConversao casoEstrito(const char *pTipo, QString (*pParaTexto)(E), E (*pDeTexto)(const QString &),
                          E pValor, const char16_t *pCodigo)
{
    const QString codigo = QString::fromUtf16(pCodigo);
    return {pTipo, codigo, [=] { return pParaTexto(pValor); },
            [=] { return pDeTexto(codigo) == pValor; }, int(pValor)};
}

template <typename E>
CasoConversao casoEscrita(const char *pTipo, QString (*pParaTexto)(E), E pValor,
                          const char16_t *pCodigo)
{
    return {pTipo, QString::fromUtf16(pCodigo), [=] { return pParaTexto(pValor); },
            [] { return true; }, int(pValor)};
}

struct CasoDesconhecido
{
    const char *tipo;
    std::function<bool()> daAPrimeiraLinha;
};

template <typename E>
CasoDesconhecido casoDesconhecido(const char *pTipo, E (*pDeTexto)(bool &, const QString &),
                                  E pPrimeira)
{
    return {pTipo, [=] {
                bool ok = true;
                return pDeTexto(ok, u"código que nenhuma tabela tem"_s) == pPrimeira && !ok;
            }};
}

// The codes of the NF-e layout and of the shared fiscal-document layer, member by member.
const std::vector<CasoConversao> &casosDeConversao()
{
    static const std::vector<CasoConversao> casos = {
    caso<TpcnIndicadorPagamento>("TpcnIndicadorPagamento", &pcnConversaoNFe::IndicadorPagamentoToStr, &pcnConversaoNFe::StrToIndicadorPagamento, TpcnIndicadorPagamento::ipVista, u"0"),
    caso<TpcnIndicadorPagamento>("TpcnIndicadorPagamento", &pcnConversaoNFe::IndicadorPagamentoToStr, &pcnConversaoNFe::StrToIndicadorPagamento, TpcnIndicadorPagamento::ipPrazo, u"1"),
    caso<TpcnIndicadorPagamento>("TpcnIndicadorPagamento", &pcnConversaoNFe::IndicadorPagamentoToStr, &pcnConversaoNFe::StrToIndicadorPagamento, TpcnIndicadorPagamento::ipOutras, u"2"),
    caso<TpcnIndicadorPagamento>("TpcnIndicadorPagamento", &pcnConversaoNFe::IndicadorPagamentoToStr, &pcnConversaoNFe::StrToIndicadorPagamento, TpcnIndicadorPagamento::ipNenhum, u""),
    caso<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::DeterminacaoBaseIcmsToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado, u"0"),
    caso<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::DeterminacaoBaseIcmsToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiPauta, u"1"),
    caso<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::DeterminacaoBaseIcmsToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiPrecoTabelado, u"2"),
    caso<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::DeterminacaoBaseIcmsToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiValorOperacao, u"3"),
    caso<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::DeterminacaoBaseIcmsToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiNenhum, u""),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado, u"0"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisListaNegativa, u"1"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisListaPositiva, u"2"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisListaNeutra, u"3"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado, u"4"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisPauta, u"5"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisValordaOperacao, u"6"),
    caso<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::DeterminacaoBaseIcmsSTToStr, &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisNaoInformado, u""),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiTaxi, u"1"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiDeficienteFisico, u"2"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiProdutorAgropecuario, u"3"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiFrotistaLocadora, u"4"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiDiplomaticoConsular, u"5"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio, u"6"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiSuframa, u"7"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos, u"8"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiOutros, u"9"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiDeficienteCondutor, u"10"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiDeficienteNaoCondutor, u"11"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiOrgaoFomento, u"12"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiOlimpiadaRio2016, u"16"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco, u"90"),
    caso<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::MotivoDesoneracaoICMSToStr, &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiNaoInformado, u""),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi00, u"00"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi49, u"49"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi50, u"50"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi99, u"99"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi01, u"01"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi02, u"02"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi03, u"03"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi04, u"04"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi05, u"05"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi51, u"51"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi52, u"52"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi53, u"53"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi54, u"54"),
    caso<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::CstIpiToStr, &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi55, u"55"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipSEFAZ, u"0"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipJusticaFederal, u"1"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipJusticaEstadual, u"2"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipSecexRFB, u"3"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipCONFAZ, u"4"),
    caso<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::IndicadorProcessoToStr, &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipOutros, u"9"),
    caso<TpcnCRT>("TpcnCRT", &pcnConversaoNFe::CRTToStr, &pcnConversaoNFe::StrToCRT, TpcnCRT::crtSimplesNacional, u"1"),
    caso<TpcnCRT>("TpcnCRT", &pcnConversaoNFe::CRTToStr, &pcnConversaoNFe::StrToCRT, TpcnCRT::crtSimplesExcessoReceita, u"2"),
    caso<TpcnCRT>("TpcnCRT", &pcnConversaoNFe::CRTToStr, &pcnConversaoNFe::StrToCRT, TpcnCRT::crtRegimeNormal, u"3"),
    caso<TpcnCRT>("TpcnCRT", &pcnConversaoNFe::CRTToStr, &pcnConversaoNFe::StrToCRT, TpcnCRT::crtMEI, u"4"),
    caso<TpcnIndicadorTotal>("TpcnIndicadorTotal", &pcnConversaoNFe::IndicadorTotalToStr, &pcnConversaoNFe::StrToIndicadorTotal, TpcnIndicadorTotal::itSomaTotalNFe, u"1"),
    caso<TpcnIndicadorTotal>("TpcnIndicadorTotal", &pcnConversaoNFe::IndicadorTotalToStr, &pcnConversaoNFe::StrToIndicadorTotal, TpcnIndicadorTotal::itNaoSomaTotalNFe, u"0"),
    caso<TpcnECFModRef>("TpcnECFModRef", &pcnConversaoNFe::ECFModRefToStr, &pcnConversaoNFe::StrToECFModRef, TpcnECFModRef::ECFModRefVazio, u""),
    caso<TpcnECFModRef>("TpcnECFModRef", &pcnConversaoNFe::ECFModRefToStr, &pcnConversaoNFe::StrToECFModRef, TpcnECFModRef::ECFModRef2B, u"2B"),
    caso<TpcnECFModRef>("TpcnECFModRef", &pcnConversaoNFe::ECFModRefToStr, &pcnConversaoNFe::StrToECFModRef, TpcnECFModRef::ECFModRef2C, u"2C"),
    caso<TpcnECFModRef>("TpcnECFModRef", &pcnConversaoNFe::ECFModRefToStr, &pcnConversaoNFe::StrToECFModRef, TpcnECFModRef::ECFModRef2D, u"2D"),
    caso<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::ISSQNcSitTribToStr, &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribVazio, u""),
    caso<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::ISSQNcSitTribToStr, &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL, u"N"),
    caso<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::ISSQNcSitTribToStr, &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribRETIDA, u"R"),
    caso<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::ISSQNcSitTribToStr, &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribSUBSTITUTA, u"S"),
    caso<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::ISSQNcSitTribToStr, &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribISENTA, u"I"),
    caso<TpcnDestinoOperacao>("TpcnDestinoOperacao", &pcnConversaoNFe::DestinoOperacaoToStr, &pcnConversaoNFe::StrToDestinoOperacao, TpcnDestinoOperacao::doInterna, u"1"),
    caso<TpcnDestinoOperacao>("TpcnDestinoOperacao", &pcnConversaoNFe::DestinoOperacaoToStr, &pcnConversaoNFe::StrToDestinoOperacao, TpcnDestinoOperacao::doInterestadual, u"2"),
    caso<TpcnDestinoOperacao>("TpcnDestinoOperacao", &pcnConversaoNFe::DestinoOperacaoToStr, &pcnConversaoNFe::StrToDestinoOperacao, TpcnDestinoOperacao::doExterior, u"3"),
    caso<TpcnConsumidorFinal>("TpcnConsumidorFinal", &pcnConversaoNFe::ConsumidorFinalToStr, &pcnConversaoNFe::StrToConsumidorFinal, TpcnConsumidorFinal::cfNao, u"0"),
    caso<TpcnConsumidorFinal>("TpcnConsumidorFinal", &pcnConversaoNFe::ConsumidorFinalToStr, &pcnConversaoNFe::StrToConsumidorFinal, TpcnConsumidorFinal::cfConsumidorFinal, u"1"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcNao, u"0"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcPresencial, u"1"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcInternet, u"2"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcTeleatendimento, u"3"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcEntregaDomicilio, u"4"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcPresencialForaEstabelecimento, u"5"),
    caso<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::PresencaCompradorToStr, &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcOutros, u"9"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpDinheiro, u"01"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpCheque, u"02"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpCartaoCredito, u"03"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpCartaoDebito, u"04"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpCreditoLoja, u"05"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpValeAlimentacao, u"10"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpValeRefeicao, u"11"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpValePresente, u"12"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpValeCombustivel, u"13"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpDuplicataMercantil, u"14"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpBoletoBancario, u"15"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpDepositoBancario, u"16"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpPagamentoInstantaneo, u"17"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpTransfBancario, u"18"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpProgramaFidelidade, u"19"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpSemPagamento, u"90"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpRegimeEspecial, u"98"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpOutro, u"99"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpPagamentoInstantaneoEstatico, u"20"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpCreditoEmLojaPorDevolucao, u"21"),
    caso<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::FormaPagamentoToStr, &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpFalhaHardware, u"22"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcVisa, u"01"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcMasterCard, u"02"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcAmericanExpress, u"03"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcSorocred, u"04"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcDinersClub, u"05"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcElo, u"06"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcHipercard, u"07"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcAura, u"08"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcCabal, u"09"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcAlelo, u"10"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcBanesCard, u"11"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcCalCard, u"12"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcCredz, u"13"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcDiscover, u"14"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcGoodCard, u"15"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcGreenCard, u"16"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcHiper, u"17"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcJcB, u"18"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcMais, u"19"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcMaxVan, u"20"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcPolicard, u"21"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcRedeCompras, u"22"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcSodexo, u"23"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcValeCard, u"24"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcVerocheque, u"25"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcVR, u"26"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcTicket, u"27"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcOutros, u"99"),
    caso<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::BandeiraCartaoToStr, &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcNaoInformado, u""),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvMaritima, u"1"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvFluvial, u"2"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvLacustre, u"3"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvAerea, u"4"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvPostal, u"5"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvFerroviaria, u"6"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvRodoviaria, u"7"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvConduto, u"8"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvMeiosProprios, u"9"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvEntradaSaidaFicta, u"10"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvCourier, u"11"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvEmMaos, u"12"),
    caso<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::TipoViaTranspToStr, &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvPorReboque, u"13"),
    caso<TpcnTipoIntermedio>("TpcnTipoIntermedio", &pcnConversaoNFe::TipoIntermedioToStr, &pcnConversaoNFe::StrToTipoIntermedio, TpcnTipoIntermedio::tiContaPropria, u"1"),
    caso<TpcnTipoIntermedio>("TpcnTipoIntermedio", &pcnConversaoNFe::TipoIntermedioToStr, &pcnConversaoNFe::StrToTipoIntermedio, TpcnTipoIntermedio::tiContaOrdem, u"2"),
    caso<TpcnTipoIntermedio>("TpcnTipoIntermedio", &pcnConversaoNFe::TipoIntermedioToStr, &pcnConversaoNFe::StrToTipoIntermedio, TpcnTipoIntermedio::tiEncomenda, u"3"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiExigivel, u"1"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiNaoIncidencia, u"2"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiIsencao, u"3"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiExportacao, u"4"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiImunidade, u"5"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiExigSuspDecisaoJudicial, u"6"),
    caso<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::indISSToStr, &pcnConversaoNFe::StrToindISS, TpcnindISS::iiExigSuspProcessoAdm, u"7"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taEmpresaEmitente, u"1"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taEmpresaDestinataria, u"2"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taEmpresa, u"3"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taFisco, u"5"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taRFB, u"6"),
    caso<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::TipoAutorToStr, &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taOutros, u"9"),
    caso<TpcnIndOperacao>("TpcnIndOperacao", &pcnConversaoNFe::IndOperacaoToStr, &pcnConversaoNFe::StrToIndOperacao, TpcnIndOperacao::ioConsultaCSC, u"1"),
    caso<TpcnIndOperacao>("TpcnIndOperacao", &pcnConversaoNFe::IndOperacaoToStr, &pcnConversaoNFe::StrToIndOperacao, TpcnIndOperacao::ioNovoCSC, u"2"),
    caso<TpcnIndOperacao>("TpcnIndOperacao", &pcnConversaoNFe::IndOperacaoToStr, &pcnConversaoNFe::StrToIndOperacao, TpcnIndOperacao::ioRevogaCSC, u"3"),
    caso<TIndSomaPISST>("TIndSomaPISST", &pcnConversaoNFe::IndSomaPISSTToStr, &pcnConversaoNFe::StrToIndSomaPISST, TIndSomaPISST::ispNenhum, u""),
    caso<TIndSomaPISST>("TIndSomaPISST", &pcnConversaoNFe::IndSomaPISSTToStr, &pcnConversaoNFe::StrToIndSomaPISST, TIndSomaPISST::ispPISSTNaoCompoe, u"0"),
    caso<TIndSomaPISST>("TIndSomaPISST", &pcnConversaoNFe::IndSomaPISSTToStr, &pcnConversaoNFe::StrToIndSomaPISST, TIndSomaPISST::ispPISSTCompoe, u"1"),
    caso<TIndSomaCOFINSST>("TIndSomaCOFINSST", &pcnConversaoNFe::IndSomaCOFINSSTToStr, &pcnConversaoNFe::StrToIndSomaCOFINSST, TIndSomaCOFINSST::iscNenhum, u""),
    caso<TIndSomaCOFINSST>("TIndSomaCOFINSST", &pcnConversaoNFe::IndSomaCOFINSSTToStr, &pcnConversaoNFe::StrToIndSomaCOFINSST, TIndSomaCOFINSST::iscCOFINSSTNaoCompoe, u"0"),
    caso<TIndSomaCOFINSST>("TIndSomaCOFINSST", &pcnConversaoNFe::IndSomaCOFINSSTToStr, &pcnConversaoNFe::StrToIndSomaCOFINSST, TIndSomaCOFINSST::iscCOFINSSTCompoe, u"1"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnNormal, u"1"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnComplementar, u"2"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnAjuste, u"3"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnDevolucao, u"4"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnCredito, u"5"),
    caso<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::FinalidadeNFeToStr, &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnDebito, u"6"),
    casoEscrita<TpcnVersaoQrCode>("TpcnVersaoQrCode", &pcnConversaoNFe::VersaoQrCodeToStr, TpcnVersaoQrCode::veqr000, u"0"),
    casoEscrita<TpcnVersaoQrCode>("TpcnVersaoQrCode", &pcnConversaoNFe::VersaoQrCodeToStr, TpcnVersaoQrCode::veqr100, u"1"),
    casoEscrita<TpcnVersaoQrCode>("TpcnVersaoQrCode", &pcnConversaoNFe::VersaoQrCodeToStr, TpcnVersaoQrCode::veqr200, u"2"),
    casoEscrita<TpcnVersaoQrCode>("TpcnVersaoQrCode", &pcnConversaoNFe::VersaoQrCodeToStr, TpcnVersaoQrCode::veqr300, u"3"),
    caso<TpcnModeloDF>("TpcnModeloDF", &pcnConversaoNFe::ModeloDFToStr, &pcnConversaoNFe::StrToModeloDF, TpcnModeloDF::moNFe, u"55"),
    caso<TpcnModeloDF>("TpcnModeloDF", &pcnConversaoNFe::ModeloDFToStr, &pcnConversaoNFe::StrToModeloDF, TpcnModeloDF::moNFCe, u"65"),
    casoEscrita<TpcnVersaoDF>("TpcnVersaoDF", &pcnConversaoNFe::VersaoDFToStr, TpcnVersaoDF::ve200, u"2.00"),
    casoEscrita<TpcnVersaoDF>("TpcnVersaoDF", &pcnConversaoNFe::VersaoDFToStr, TpcnVersaoDF::ve300, u"3.00"),
    casoEscrita<TpcnVersaoDF>("TpcnVersaoDF", &pcnConversaoNFe::VersaoDFToStr, TpcnVersaoDF::ve310, u"3.10"),
    casoEscrita<TpcnVersaoDF>("TpcnVersaoDF", &pcnConversaoNFe::VersaoDFToStr, TpcnVersaoDF::ve400, u"4.00"),
    caso<TpcnTipoOperacao>("TpcnTipoOperacao", &pcnConversaoNFe::TipoOperacaoToStr, &pcnConversaoNFe::StrToTipoOperacao, TpcnTipoOperacao::toVendaConcessionaria, u"1"),
    caso<TpcnTipoOperacao>("TpcnTipoOperacao", &pcnConversaoNFe::TipoOperacaoToStr, &pcnConversaoNFe::StrToTipoOperacao, TpcnTipoOperacao::toFaturamentoDireto, u"2"),
    caso<TpcnTipoOperacao>("TpcnTipoOperacao", &pcnConversaoNFe::TipoOperacaoToStr, &pcnConversaoNFe::StrToTipoOperacao, TpcnTipoOperacao::toVendaDireta, u"3"),
    caso<TpcnTipoOperacao>("TpcnTipoOperacao", &pcnConversaoNFe::TipoOperacaoToStr, &pcnConversaoNFe::StrToTipoOperacao, TpcnTipoOperacao::toOutros, u"0"),
    caso<TpcnCondicaoVeiculo>("TpcnCondicaoVeiculo", &pcnConversaoNFe::CondicaoVeiculoToStr, &pcnConversaoNFe::StrToCondicaoVeiculo, TpcnCondicaoVeiculo::cvAcabado, u"1"),
    caso<TpcnCondicaoVeiculo>("TpcnCondicaoVeiculo", &pcnConversaoNFe::CondicaoVeiculoToStr, &pcnConversaoNFe::StrToCondicaoVeiculo, TpcnCondicaoVeiculo::cvInacabado, u"2"),
    caso<TpcnCondicaoVeiculo>("TpcnCondicaoVeiculo", &pcnConversaoNFe::CondicaoVeiculoToStr, &pcnConversaoNFe::StrToCondicaoVeiculo, TpcnCondicaoVeiculo::cvSemiAcabado, u"3"),
    caso<TpcnTipoArma>("TpcnTipoArma", &pcnConversaoNFe::TipoArmaToStr, &pcnConversaoNFe::StrToTipoArma, TpcnTipoArma::taUsoPermitido, u"0"),
    caso<TpcnTipoArma>("TpcnTipoArma", &pcnConversaoNFe::TipoArmaToStr, &pcnConversaoNFe::StrToTipoArma, TpcnTipoArma::taUsoRestrito, u"1"),
    caso<TpcnIndEscala>("TpcnIndEscala", &pcnConversaoNFe::IndEscalaToStr, &pcnConversaoNFe::StrToIndEscala, TpcnIndEscala::ieRelevante, u"S"),
    caso<TpcnIndEscala>("TpcnIndEscala", &pcnConversaoNFe::IndEscalaToStr, &pcnConversaoNFe::StrToIndEscala, TpcnIndEscala::ieNaoRelevante, u"N"),
    caso<TpcnIndEscala>("TpcnIndEscala", &pcnConversaoNFe::IndEscalaToStr, &pcnConversaoNFe::StrToIndEscala, TpcnIndEscala::ieNenhum, u""),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfContaEmitente, u"0"),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfContaDestinatario, u"1"),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfContaTerceiros, u"2"),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfProprioRemetente, u"3"),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfProprioDestinatario, u"4"),
    caso<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::ModalidadeFreteToStr, &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfSemFrete, u"9"),
    caso<TAutorizacao>("TAutorizacao", &pcnConversaoNFe::AutorizacaoToStr, &pcnConversaoNFe::StrToAutorizacao, TAutorizacao::taNaoPermite, u"0"),
    caso<TAutorizacao>("TAutorizacao", &pcnConversaoNFe::AutorizacaoToStr, &pcnConversaoNFe::StrToAutorizacao, TAutorizacao::taPermite, u"1"),
    caso<TAutorizacao>("TAutorizacao", &pcnConversaoNFe::AutorizacaoToStr, &pcnConversaoNFe::StrToAutorizacao, TAutorizacao::taNaoInformar, u""),
    caso<TindIntermed>("TindIntermed", &pcnConversaoNFe::indIntermedToStr, &pcnConversaoNFe::StrToindIntermed, TindIntermed::iiSemOperacao, u""),
    caso<TindIntermed>("TindIntermed", &pcnConversaoNFe::indIntermedToStr, &pcnConversaoNFe::StrToindIntermed, TindIntermed::iiOperacaoSemIntermediador, u"0"),
    caso<TindIntermed>("TindIntermed", &pcnConversaoNFe::indIntermedToStr, &pcnConversaoNFe::StrToindIntermed, TindIntermed::iiOperacaoComIntermediador, u"1"),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taNenhum, u""),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taTermoAcordo, u"08"),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taRegimeEspecial, u"10"),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taAutorizacaoEspecifica, u"12"),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taAjusteSNIEF, u"14"),
    caso<TtpAto>("TtpAto", &pcnConversaoNFe::tpAtoToStr, &pcnConversaoNFe::StrTotpAto, TtpAto::taConvenioICMS, u"15"),
    caso<TindImport>("TindImport", &pcnConversaoNFe::indImportToStr, &pcnConversaoNFe::StrToindImport, TindImport::iiNacional, u"0"),
    caso<TindImport>("TindImport", &pcnConversaoNFe::indImportToStr, &pcnConversaoNFe::StrToindImport, TindImport::iiImportado, u"1"),
    caso<TmotRedAdRem>("TmotRedAdRem", &pcnConversaoNFe::motRedAdRemToStr, &pcnConversaoNFe::StrTomotRedAdRem, TmotRedAdRem::motTranspColetivo, u"1"),
    caso<TmotRedAdRem>("TmotRedAdRem", &pcnConversaoNFe::motRedAdRemToStr, &pcnConversaoNFe::StrTomotRedAdRem, TmotRedAdRem::motOutros, u"9"),
    caso<TtpMotivo>("TtpMotivo", &pcnConversaoNFe::tpMotivoToStr, &pcnConversaoNFe::StrTotpMotivo, TtpMotivo::tmNaoEncontrado, u"1"),
    caso<TtpMotivo>("TtpMotivo", &pcnConversaoNFe::tpMotivoToStr, &pcnConversaoNFe::StrTotpMotivo, TtpMotivo::tmRecusa, u"2"),
    caso<TtpMotivo>("TtpMotivo", &pcnConversaoNFe::tpMotivoToStr, &pcnConversaoNFe::StrTotpMotivo, TtpMotivo::tmInexistente, u"3"),
    caso<TtpMotivo>("TtpMotivo", &pcnConversaoNFe::tpMotivoToStr, &pcnConversaoNFe::StrTotpMotivo, TtpMotivo::tmOutro, u"4"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgNenhum, u""),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgGTA, u"1"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgTTA, u"2"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgDTA, u"3"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgATV, u"4"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgPTV, u"5"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgGTV, u"6"),
    casoEstrito<TtpGuia>("TtpGuia", &pcnConversaoNFe::tpGuiaToStr, &pcnConversaoNFe::StrTotpGuia, TtpGuia::tpgGuiaFlorestal, u"7"),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdNenhum, u""),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdTransferenciaCreditoCooperativa, u"01"),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdAnulacao, u"02"),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdDebitosNaoProcessadas, u"03"),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdMultaJuros, u"04"),
    casoEstrito<TtpNFDebito>("TtpNFDebito", &pcnConversaoNFe::tpNFDebitoToStr, &pcnConversaoNFe::StrTotpNFDebito, TtpNFDebito::tdTransferenciaCreditoSucessao, u"05"),
    casoEstrito<TtpNFCredito>("TtpNFCredito", &pcnConversaoNFe::tpNFCreditoToStr, &pcnConversaoNFe::StrTotpNFCredito, TtpNFCredito::tcNenhum, u""),
    casoEstrito<TtpNFCredito>("TtpNFCredito", &pcnConversaoNFe::tpNFCreditoToStr, &pcnConversaoNFe::StrTotpNFCredito, TtpNFCredito::tc01, u"01"),
    casoEstrito<TtpEnteGov>("TtpEnteGov", &pcnConversaoNFe::tpEnteGovToStr, &pcnConversaoNFe::StrTotpEnteGov, TtpEnteGov::tcgUniao, u"1"),
    casoEstrito<TtpEnteGov>("TtpEnteGov", &pcnConversaoNFe::tpEnteGovToStr, &pcnConversaoNFe::StrTotpEnteGov, TtpEnteGov::tcgEstados, u"2"),
    casoEstrito<TtpEnteGov>("TtpEnteGov", &pcnConversaoNFe::tpEnteGovToStr, &pcnConversaoNFe::StrTotpEnteGov, TtpEnteGov::tcgDistritoFederal, u"3"),
    casoEstrito<TtpEnteGov>("TtpEnteGov", &pcnConversaoNFe::tpEnteGovToStr, &pcnConversaoNFe::StrTotpEnteGov, TtpEnteGov::tcgMunicipios, u"4"),
    caso<TpcnTipoNFe>("TpcnTipoNFe", &pcnConversao::TipoNFeToStr, &pcnConversao::StrToTipoNFe, TpcnTipoNFe::tnEntrada, u"0"),
    caso<TpcnTipoNFe>("TpcnTipoNFe", &pcnConversao::TipoNFeToStr, &pcnConversao::StrToTipoNFe, TpcnTipoNFe::tnSaida, u"1"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiSemGeracao, u"0"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiRetrato, u"1"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiPaisagem, u"2"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiSimplificado, u"3"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiNFCe, u"4"),
    caso<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::TipoImpressaoToStr, &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiMsgEletronica, u"5"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teNormal, u"1"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teContingencia, u"2"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teSCAN, u"3"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teDPEC, u"4"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teFSDA, u"5"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teSVCAN, u"6"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teSVCRS, u"7"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teSVCSP, u"8"),
    caso<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::TipoEmissaoToStr, &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teOffLine, u"9"),
    caso<TpcnTipoAmbiente>("TpcnTipoAmbiente", &pcnConversao::TipoAmbienteToStr, &pcnConversao::StrToTipoAmbiente, TpcnTipoAmbiente::taProducao, u"1"),
    caso<TpcnTipoAmbiente>("TpcnTipoAmbiente", &pcnConversao::TipoAmbienteToStr, &pcnConversao::StrToTipoAmbiente, TpcnTipoAmbiente::taHomologacao, u"2"),
    caso<TpcnProcessoEmissao>("TpcnProcessoEmissao", &pcnConversao::ProcessoEmissaoToStr, &pcnConversao::StrToProcessoEmissao, TpcnProcessoEmissao::peAplicativoContribuinte, u"0"),
    caso<TpcnProcessoEmissao>("TpcnProcessoEmissao", &pcnConversao::ProcessoEmissaoToStr, &pcnConversao::StrToProcessoEmissao, TpcnProcessoEmissao::peAvulsaFisco, u"1"),
    caso<TpcnProcessoEmissao>("TpcnProcessoEmissao", &pcnConversao::ProcessoEmissaoToStr, &pcnConversao::StrToProcessoEmissao, TpcnProcessoEmissao::peAvulsaContribuinte, u"2"),
    caso<TpcnProcessoEmissao>("TpcnProcessoEmissao", &pcnConversao::ProcessoEmissaoToStr, &pcnConversao::StrToProcessoEmissao, TpcnProcessoEmissao::peContribuinteAplicativoFisco, u"3"),
    caso<TpcnindIEDest>("TpcnindIEDest", &pcnConversao::indIEDestToStr, &pcnConversao::StrToindIEDest, TpcnindIEDest::inContribuinte, u"1"),
    caso<TpcnindIEDest>("TpcnindIEDest", &pcnConversao::indIEDestToStr, &pcnConversao::StrToindIEDest, TpcnindIEDest::inIsento, u"2"),
    caso<TpcnindIEDest>("TpcnindIEDest", &pcnConversao::indIEDestToStr, &pcnConversao::StrToindIEDest, TpcnindIEDest::inNaoContribuinte, u"9"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacional, u"0"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta, u"1"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil, u"2"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40, u"3"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacionalProcessosBasicos, u"4"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40, u"5"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar, u"6"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar, u"7"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70, u"8"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeReservadoParaUsoFuturo, u"9"),
    caso<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::OrigemMercadoriaToStr, &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeVazio, u""),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosnVazio, u""),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn101, u"101"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn102, u"102"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn103, u"103"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn201, u"201"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn202, u"202"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn203, u"203"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn300, u"300"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn400, u"400"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn500, u"500"),
    caso<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::CSOSNIcmsToStr, &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosn900, u"900"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis01, u"01"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis02, u"02"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis03, u"03"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis04, u"04"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis05, u"05"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis06, u"06"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis07, u"07"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis08, u"08"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis09, u"09"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis49, u"49"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis50, u"50"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis51, u"51"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis52, u"52"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis53, u"53"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis54, u"54"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis55, u"55"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis56, u"56"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis60, u"60"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis61, u"61"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis62, u"62"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis63, u"63"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis64, u"64"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis65, u"65"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis66, u"66"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis67, u"67"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis70, u"70"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis71, u"71"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis72, u"72"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis73, u"73"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis74, u"74"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis75, u"75"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis98, u"98"),
    caso<TpcnCstPis>("TpcnCstPis", &pcnConversao::CstPisToStr, &pcnConversao::StrToCstPis, TpcnCstPis::pis99, u"99"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof01, u"01"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof02, u"02"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof03, u"03"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof04, u"04"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof05, u"05"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof06, u"06"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof07, u"07"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof08, u"08"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof09, u"09"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof49, u"49"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof50, u"50"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof51, u"51"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof52, u"52"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof53, u"53"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof54, u"54"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof55, u"55"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof56, u"56"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof60, u"60"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof61, u"61"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof62, u"62"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof63, u"63"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof64, u"64"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof65, u"65"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof66, u"66"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof67, u"67"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof70, u"70"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof71, u"71"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof72, u"72"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof73, u"73"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof74, u"74"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof75, u"75"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof98, u"98"),
    caso<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::CstCofinsToStr, &pcnConversao::StrToCstCofins, TpcnCstCofins::cof99, u"99"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSMicroempresaMunicipal, u"1"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSEstimativa, u"2"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSSociedadeProfissionais, u"3"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSCooperativa, u"4"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSMEI, u"5"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSMEEPP, u"6"),
    caso<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::RegTribISSQNToStr, &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSNenhum, u"0"),
    caso<TpcnindIncentivo>("TpcnindIncentivo", &pcnConversao::indIncentivoToStr, &pcnConversao::StrToindIncentivo, TpcnindIncentivo::iiSim, u"1"),
    caso<TpcnindIncentivo>("TpcnindIncentivo", &pcnConversao::indIncentivoToStr, &pcnConversao::StrToindIncentivo, TpcnindIncentivo::iiNao, u"2"),
    caso<TtpIntegra>("TtpIntegra", &pcnConversao::tpIntegraToStr, &pcnConversao::StrTotpIntegra, TtpIntegra::tiNaoInformado, u""),
    caso<TtpIntegra>("TtpIntegra", &pcnConversao::tpIntegraToStr, &pcnConversao::StrTotpIntegra, TtpIntegra::tiPagIntegrado, u"1"),
    caso<TtpIntegra>("TtpIntegra", &pcnConversao::tpIntegraToStr, &pcnConversao::StrTotpIntegra, TtpIntegra::tiPagNaoIntegrado, u"2"),
    caso<TIndicadorEx>("TIndicadorEx", &pcnConversao::IndicadorExToStr, &pcnConversao::StrToIndicadorEx, TIndicadorEx::tieNenhum, u""),
    caso<TIndicadorEx>("TIndicadorEx", &pcnConversao::IndicadorExToStr, &pcnConversao::StrToIndicadorEx, TIndicadorEx::tieSim, u"1"),
    caso<TIndicadorEx>("TIndicadorEx", &pcnConversao::IndicadorExToStr, &pcnConversao::StrToIndicadorEx, TIndicadorEx::tieNao, u"0"),
    };
    return casos;
}

} // namespace

TEST(pcnConversaoNFeTest, CadaCodigoDaTabelaNosDoisSentidos)
{
    for (const CasoConversao &c : casosDeConversao()) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.valor) + " \"" + c.codigo.toStdString() + "\"");
        EXPECT_EQ(c.escreve(), c.codigo);
        EXPECT_TRUE(c.leOValor());
    }
}

TEST(pcnConversaoNFeTest, CodigoDesconhecidoDaAPrimeiraLinhaSemOk)
{
    const std::vector<CasoDesconhecido> casos = {
    casoDesconhecido<TpcnIndicadorPagamento>("TpcnIndicadorPagamento", &pcnConversaoNFe::StrToIndicadorPagamento, TpcnIndicadorPagamento::ipVista),
    casoDesconhecido<TpcnDeterminacaoBaseIcms>("TpcnDeterminacaoBaseIcms", &pcnConversaoNFe::StrToDeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms::dbiMargemValorAgregado),
    casoDesconhecido<TpcnDeterminacaoBaseIcmsST>("TpcnDeterminacaoBaseIcmsST", &pcnConversaoNFe::StrToDeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado),
    casoDesconhecido<TpcnMotivoDesoneracaoICMS>("TpcnMotivoDesoneracaoICMS", &pcnConversaoNFe::StrToMotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS::mdiTaxi),
    casoDesconhecido<TpcnCstIpi>("TpcnCstIpi", &pcnConversaoNFe::StrToCstIpi, TpcnCstIpi::ipi00),
    casoDesconhecido<TpcnIndicadorProcesso>("TpcnIndicadorProcesso", &pcnConversaoNFe::StrToIndicadorProcesso, TpcnIndicadorProcesso::ipSEFAZ),
    casoDesconhecido<TpcnCRT>("TpcnCRT", &pcnConversaoNFe::StrToCRT, TpcnCRT::crtRegimeNormal),
    casoDesconhecido<TpcnIndicadorTotal>("TpcnIndicadorTotal", &pcnConversaoNFe::StrToIndicadorTotal, TpcnIndicadorTotal::itNaoSomaTotalNFe),
    casoDesconhecido<TpcnECFModRef>("TpcnECFModRef", &pcnConversaoNFe::StrToECFModRef, TpcnECFModRef::ECFModRefVazio),
    casoDesconhecido<TpcnISSQNcSitTrib>("TpcnISSQNcSitTrib", &pcnConversaoNFe::StrToISSQNcSitTrib, TpcnISSQNcSitTrib::ISSQNcSitTribVazio),
    casoDesconhecido<TpcnDestinoOperacao>("TpcnDestinoOperacao", &pcnConversaoNFe::StrToDestinoOperacao, TpcnDestinoOperacao::doInterna),
    casoDesconhecido<TpcnConsumidorFinal>("TpcnConsumidorFinal", &pcnConversaoNFe::StrToConsumidorFinal, TpcnConsumidorFinal::cfNao),
    casoDesconhecido<TpcnPresencaComprador>("TpcnPresencaComprador", &pcnConversaoNFe::StrToPresencaComprador, TpcnPresencaComprador::pcNao),
    casoDesconhecido<TpcnFormaPagamento>("TpcnFormaPagamento", &pcnConversaoNFe::StrToFormaPagamento, TpcnFormaPagamento::fpDinheiro),
    casoDesconhecido<TpcnBandeiraCartao>("TpcnBandeiraCartao", &pcnConversaoNFe::StrToBandeiraCartao, TpcnBandeiraCartao::bcVisa),
    casoDesconhecido<TpcnTipoViaTransp>("TpcnTipoViaTransp", &pcnConversaoNFe::StrToTipoViaTransp, TpcnTipoViaTransp::tvMaritima),
    casoDesconhecido<TpcnTipoIntermedio>("TpcnTipoIntermedio", &pcnConversaoNFe::StrToTipoIntermedio, TpcnTipoIntermedio::tiContaPropria),
    casoDesconhecido<TpcnindISS>("TpcnindISS", &pcnConversaoNFe::StrToindISS, TpcnindISS::iiExigivel),
    casoDesconhecido<TpcnTipoAutor>("TpcnTipoAutor", &pcnConversaoNFe::StrToTipoAutor, TpcnTipoAutor::taEmpresaEmitente),
    casoDesconhecido<TpcnIndOperacao>("TpcnIndOperacao", &pcnConversaoNFe::StrToIndOperacao, TpcnIndOperacao::ioConsultaCSC),
    casoDesconhecido<TIndSomaPISST>("TIndSomaPISST", &pcnConversaoNFe::StrToIndSomaPISST, TIndSomaPISST::ispNenhum),
    casoDesconhecido<TIndSomaCOFINSST>("TIndSomaCOFINSST", &pcnConversaoNFe::StrToIndSomaCOFINSST, TIndSomaCOFINSST::iscNenhum),
    casoDesconhecido<TpcnFinalidadeNFe>("TpcnFinalidadeNFe", &pcnConversaoNFe::StrToFinalidadeNFe, TpcnFinalidadeNFe::fnNormal),
    casoDesconhecido<TpcnModeloDF>("TpcnModeloDF", &pcnConversaoNFe::StrToModeloDF, TpcnModeloDF::moNFe),
    casoDesconhecido<TpcnTipoOperacao>("TpcnTipoOperacao", &pcnConversaoNFe::StrToTipoOperacao, TpcnTipoOperacao::toVendaConcessionaria),
    casoDesconhecido<TpcnCondicaoVeiculo>("TpcnCondicaoVeiculo", &pcnConversaoNFe::StrToCondicaoVeiculo, TpcnCondicaoVeiculo::cvAcabado),
    casoDesconhecido<TpcnTipoArma>("TpcnTipoArma", &pcnConversaoNFe::StrToTipoArma, TpcnTipoArma::taUsoPermitido),
    casoDesconhecido<TpcnIndEscala>("TpcnIndEscala", &pcnConversaoNFe::StrToIndEscala, TpcnIndEscala::ieRelevante),
    casoDesconhecido<TpcnModalidadeFrete>("TpcnModalidadeFrete", &pcnConversaoNFe::StrToModalidadeFrete, TpcnModalidadeFrete::mfContaEmitente),
    casoDesconhecido<TAutorizacao>("TAutorizacao", &pcnConversaoNFe::StrToAutorizacao, TAutorizacao::taNaoPermite),
    casoDesconhecido<TindIntermed>("TindIntermed", &pcnConversaoNFe::StrToindIntermed, TindIntermed::iiSemOperacao),
    casoDesconhecido<TtpAto>("TtpAto", &pcnConversaoNFe::StrTotpAto, TtpAto::taNenhum),
    casoDesconhecido<TindImport>("TindImport", &pcnConversaoNFe::StrToindImport, TindImport::iiNacional),
    casoDesconhecido<TmotRedAdRem>("TmotRedAdRem", &pcnConversaoNFe::StrTomotRedAdRem, TmotRedAdRem::motTranspColetivo),
    casoDesconhecido<TtpMotivo>("TtpMotivo", &pcnConversaoNFe::StrTotpMotivo, TtpMotivo::tmNaoEncontrado),
    casoDesconhecido<TpcnTipoNFe>("TpcnTipoNFe", &pcnConversao::StrToTipoNFe, TpcnTipoNFe::tnEntrada),
    casoDesconhecido<TpcnTipoImpressao>("TpcnTipoImpressao", &pcnConversao::StrToTipoImpressao, TpcnTipoImpressao::tiSemGeracao),
    casoDesconhecido<TpcnTipoEmissao>("TpcnTipoEmissao", &pcnConversao::StrToTipoEmissao, TpcnTipoEmissao::teNormal),
    casoDesconhecido<TpcnTipoAmbiente>("TpcnTipoAmbiente", &pcnConversao::StrToTipoAmbiente, TpcnTipoAmbiente::taProducao),
    casoDesconhecido<TpcnProcessoEmissao>("TpcnProcessoEmissao", &pcnConversao::StrToProcessoEmissao, TpcnProcessoEmissao::peAplicativoContribuinte),
    casoDesconhecido<TpcnindIEDest>("TpcnindIEDest", &pcnConversao::StrToindIEDest, TpcnindIEDest::inContribuinte),
    casoDesconhecido<TpcnOrigemMercadoria>("TpcnOrigemMercadoria", &pcnConversao::StrToOrigemMercadoria, TpcnOrigemMercadoria::oeNacional),
    casoDesconhecido<TpcnCSOSNIcms>("TpcnCSOSNIcms", &pcnConversao::StrToCSOSNIcms, TpcnCSOSNIcms::csosnVazio),
    casoDesconhecido<TpcnCstPis>("TpcnCstPis", &pcnConversao::StrToCstPis, TpcnCstPis::pis01),
    casoDesconhecido<TpcnCstCofins>("TpcnCstCofins", &pcnConversao::StrToCstCofins, TpcnCstCofins::cof01),
    casoDesconhecido<TpcnRegTribISSQN>("TpcnRegTribISSQN", &pcnConversao::StrToRegTribISSQN, TpcnRegTribISSQN::RTISSNenhum),
    casoDesconhecido<TpcnindIncentivo>("TpcnindIncentivo", &pcnConversao::StrToindIncentivo, TpcnindIncentivo::iiSim),
    casoDesconhecido<TtpIntegra>("TtpIntegra", &pcnConversao::StrTotpIntegra, TtpIntegra::tiNaoInformado),
    casoDesconhecido<TIndicadorEx>("TIndicadorEx", &pcnConversao::StrToIndicadorEx, TIndicadorEx::tieNenhum),
    };
    for (const CasoDesconhecido &c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_TRUE(c.daAPrimeiraLinha());
    }
}

TEST(pcnConversaoNFeTest, LeituraIgnoraMaiusculasEVazioTemLinhaPropria)
{
    bool ok = false;
    EXPECT_EQ(pcnConversaoNFe::StrToIndEscala(ok, u"s"_s), TpcnIndEscala::ieRelevante);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToCRT(ok, {}), TpcnCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToBandeiraCartao(ok, {}), TpcnBandeiraCartao::bcNaoInformado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToModeloDF(ok, u"nfe"_s), TpcnModeloDF::moNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToIndicadorTotal(ok, u"X"_s),
              TpcnIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pcnConversao::StrToRegTribISSQN(ok, u"X"_s), TpcnRegTribISSQN::RTISSNenhum);
}

TEST(pcnConversaoNFeTest, ConversoesEstritasLevantamComOTexto)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> le;
        QString mensagem;
    };
    const Caso casos[] = {
        {"guia 8", [] { pcnConversaoNFe::StrTotpGuia(u"8"_s); },
         u"Valor string inválido para TtpGuia: 8"_s},
        {"guia 01, comparação exata", [] { pcnConversaoNFe::StrTotpGuia(u"01"_s); },
         u"Valor string inválido para TtpGuia: 01"_s},
        {"ente vazio", [] { pcnConversaoNFe::StrTotpEnteGov({}); },
         u"Valor string inválido para TtpEnteGov: "_s},
        {"débito 6", [] { pcnConversaoNFe::StrTotpNFDebito(u"6"_s); },
         u"Valor string inválido para TtpNFDebito: 6"_s},
        {"crédito 02", [] { pcnConversaoNFe::StrTotpNFCredito(u"02"_s); },
         u"Valor string inválido para TtpNFCredito: 02"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.le();
            ADD_FAILURE() << "não levantou";
        } catch (const ERUDiDFeException &e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
    EXPECT_EQ(pcnConversaoNFe::StrTotpGuia({}), TtpGuia::tpgNenhum);
}

TEST(pcnConversaoNFeTest, CSTDoICMSTemTabelasDeEscritaEDeLeitura)
{
    struct Caso
    {
        const char *codigo;
        TpcnCSTIcms lido;
        bool ok;
    };
    const Caso leituras[] = {
        {"91", TpcnCSTIcms::cstICMSOutraUF, true}, {"10part", TpcnCSTIcms::cstPart10, true},
        {"90PART", TpcnCSTIcms::cstPart90, true},  {"41rep", TpcnCSTIcms::cstRep41, true},
        {"60rep", TpcnCSTIcms::cstRep60, true},    {"10", TpcnCSTIcms::cst10, true},
        {"", TpcnCSTIcms::cstVazio, true},         {"ABC", TpcnCSTIcms::cstVazio, false},
        {"sn", TpcnCSTIcms::cstICMSSN, true},      {"61", TpcnCSTIcms::cst61, true},
    };
    for (const Caso &c : leituras) {
        SCOPED_TRACE(c.codigo);
        bool ok = !c.ok;
        EXPECT_EQ(pcnConversao::StrToCSTICMS(ok, QString::fromUtf8(c.codigo)), c.lido);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cstICMSOutraUF), u"90"_s);
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cstPart10), u"10"_s);
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cstRep60), u"60"_s);
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cst00), u"00"_s);
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cst74), QString());
    EXPECT_EQ(pcnConversao::CSTICMSToStr(TpcnCSTIcms::cstVazio), QString());
}

TEST(pcnConversaoNFeTest, VersaoDoLeiauteDeUmNumero)
{
    struct Caso
    {
        double numero;
        TpcnVersaoDF versao;
        bool ok;
    };
    const Caso casos[] = {
        {1.1, TpcnVersaoDF::ve200, true},  {2.5, TpcnVersaoDF::ve200, true},
        {3.05, TpcnVersaoDF::ve300, true}, {3.1, TpcnVersaoDF::ve310, true},
        {3.99, TpcnVersaoDF::ve310, true}, {4.01, TpcnVersaoDF::ve400, true},
        {std::numeric_limits<double>::quiet_NaN(), TpcnVersaoDF::ve310, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        bool ok = !c.ok;
        EXPECT_EQ(pcnConversaoNFe::DblToVersaoDF(ok, c.numero), c.versao);
        EXPECT_EQ(ok, c.ok);
    }
    bool ok = false;
    EXPECT_EQ(pcnConversaoNFe::DblToVersaoDF(ok, pcnConversaoNFe::VersaoDFToDbl(TpcnVersaoDF::ve310)),
              TpcnVersaoDF::ve310);
    EXPECT_EQ(pcnConversaoNFe::VersaoQrCodeToDbl(TpcnVersaoQrCode::veqr200), 2.0);
}

TEST(pcnConversaoNFeTest, ServicosSchemasEEventos)
{
    bool ok = false;
    EXPECT_EQ(pcnConversaoNFe::ServicoToLayOut(ok, u"recepcaoevento"_s), TLayOut::LayNFeEventoAN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pcnConversaoNFe::ServicoToLayOut(ok, u"Outro"_s), TLayOut::LayNfeRecepcao);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pcnConversaoNFe::LayOutToServico(TLayOut::LayNfeConsulta), u"NfeConsultaProtocolo"_s);
    EXPECT_EQ(pcnConversaoNFe::LayOutToServico(TLayOut::LayNFeURLQRCode), QString());
    EXPECT_EQ(pcnConversaoNFe::LayOutToSchema(TLayOut::LayNfeAutorizacao), TSchemaNFe::schNfe);
    EXPECT_EQ(pcnConversaoNFe::LayOutToSchema(TLayOut::LayURLConsultaNFCe), TSchemaNFe::schErro);
    EXPECT_EQ(pcnConversaoNFe::SchemaNFeToStr(TSchemaNFe::schdistDFeInt), u"distDFeInt"_s);
    EXPECT_EQ(pcnConversaoNFe::SchemaNFeToStr(TSchemaNFe::schErro), u"Erro"_s);
    EXPECT_EQ(pcnConversaoNFe::SchemaEventoToStr(TSchemaNFe::schcancNFe), u"e110111"_s);
    EXPECT_EQ(pcnConversaoNFe::SchemaEventoToStr(TSchemaNFe::schEnvEventoCancNFe), QString());
    EXPECT_EQ(pcnConversaoNFe::StrToTpEventoNFe(ok, u"-99999"_s), TpcnTpEvento::teNaoMapeado);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToTpEventoNFe(ok, u"110113"_s), TpcnTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pcnConversaoNFe::StrToTpEventoNFe(ok, u"510630"_s),
              TpcnTpEvento::teRegistroPassagemMDFe);
    EXPECT_EQ(pcnConversaoNFe::ModeloDFToPrefixo(TpcnModeloDF::moNFCe), u"NFCe"_s);
    EXPECT_EQ(pcnConversaoNFe::ModeloDFToPrefixo(TpcnModeloDF::moNFe), u"NFe"_s);
    EXPECT_EQ(pcnConversaoNFe::IndicadorProcessoToDescrStr(TpcnIndicadorProcesso::ipSecexRFB),
              u"SECEX / RFB"_s);
}
