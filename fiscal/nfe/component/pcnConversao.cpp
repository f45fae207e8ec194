#include "fiscal/nfe/component/pcnConversao.h"

// The tables are constants of this file (internal linkage); each pair of functions reads one.
namespace pcnConversao {

constexpr TLinhaConversao<TpcnTipoNFe> tabTipoNFe[] = {
    {u"0", TpcnTipoNFe::tnEntrada},
    {u"1", TpcnTipoNFe::tnSaida},
};

QString TipoNFeToStr(TpcnTipoNFe pValor)
{
    return paraTexto(tabTipoNFe, pValor);
}

TpcnTipoNFe StrToTipoNFe(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoNFe, pTexto);
}

constexpr TLinhaConversao<TpcnTipoImpressao> tabTipoImpressao[] = {
    {u"0", TpcnTipoImpressao::tiSemGeracao},
    {u"1", TpcnTipoImpressao::tiRetrato},
    {u"2", TpcnTipoImpressao::tiPaisagem},
    {u"3", TpcnTipoImpressao::tiSimplificado},
    {u"4", TpcnTipoImpressao::tiNFCe},
    {u"5", TpcnTipoImpressao::tiMsgEletronica},
};

QString TipoImpressaoToStr(TpcnTipoImpressao pValor)
{
    return paraTexto(tabTipoImpressao, pValor);
}

TpcnTipoImpressao StrToTipoImpressao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoImpressao, pTexto);
}

constexpr TLinhaConversao<TpcnTipoEmissao> tabTipoEmissao[] = {
    {u"1", TpcnTipoEmissao::teNormal},
    {u"2", TpcnTipoEmissao::teContingencia},
    {u"3", TpcnTipoEmissao::teSCAN},
    {u"4", TpcnTipoEmissao::teDPEC},
    {u"5", TpcnTipoEmissao::teFSDA},
    {u"6", TpcnTipoEmissao::teSVCAN},
    {u"7", TpcnTipoEmissao::teSVCRS},
    {u"8", TpcnTipoEmissao::teSVCSP},
    {u"9", TpcnTipoEmissao::teOffLine},
};

QString TipoEmissaoToStr(TpcnTipoEmissao pValor)
{
    return paraTexto(tabTipoEmissao, pValor);
}

TpcnTipoEmissao StrToTipoEmissao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoEmissao, pTexto);
}

constexpr TLinhaConversao<TpcnTipoAmbiente> tabTipoAmbiente[] = {
    {u"1", TpcnTipoAmbiente::taProducao},
    {u"2", TpcnTipoAmbiente::taHomologacao},
};

QString TipoAmbienteToStr(TpcnTipoAmbiente pValor)
{
    return paraTexto(tabTipoAmbiente, pValor);
}

TpcnTipoAmbiente StrToTipoAmbiente(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabTipoAmbiente, pTexto);
}

constexpr TLinhaConversao<TpcnProcessoEmissao> tabProcessoEmissao[] = {
    {u"0", TpcnProcessoEmissao::peAplicativoContribuinte},
    {u"1", TpcnProcessoEmissao::peAvulsaFisco},
    {u"2", TpcnProcessoEmissao::peAvulsaContribuinte},
    {u"3", TpcnProcessoEmissao::peContribuinteAplicativoFisco},
};

QString ProcessoEmissaoToStr(TpcnProcessoEmissao pValor)
{
    return paraTexto(tabProcessoEmissao, pValor);
}

TpcnProcessoEmissao StrToProcessoEmissao(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabProcessoEmissao, pTexto);
}

constexpr TLinhaConversao<TpcnindIEDest> tabindIEDest[] = {
    {u"1", TpcnindIEDest::inContribuinte},
    {u"2", TpcnindIEDest::inIsento},
    {u"9", TpcnindIEDest::inNaoContribuinte},
};

QString indIEDestToStr(TpcnindIEDest pValor)
{
    return paraTexto(tabindIEDest, pValor);
}

TpcnindIEDest StrToindIEDest(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabindIEDest, pTexto);
}

constexpr TLinhaConversao<TpcnOrigemMercadoria> tabOrigemMercadoria[] = {
    {u"0", TpcnOrigemMercadoria::oeNacional},
    {u"1", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta},
    {u"2", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil},
    {u"3", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior40},
    {u"4", TpcnOrigemMercadoria::oeNacionalProcessosBasicos},
    {u"5", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoInferiorIgual40},
    {u"6", TpcnOrigemMercadoria::oeEstrangeiraImportacaoDiretaSemSimilar},
    {u"7", TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasilSemSimilar},
    {u"8", TpcnOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70},
    {u"9", TpcnOrigemMercadoria::oeReservadoParaUsoFuturo},
    {u"", TpcnOrigemMercadoria::oeVazio},
};

QString OrigemMercadoriaToStr(TpcnOrigemMercadoria pValor)
{
    return paraTexto(tabOrigemMercadoria, pValor);
}

TpcnOrigemMercadoria StrToOrigemMercadoria(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabOrigemMercadoria, pTexto);
}

constexpr TLinhaConversao<TpcnCSOSNIcms> tabCSOSNIcms[] = {
    {u"", TpcnCSOSNIcms::csosnVazio},
    {u"101", TpcnCSOSNIcms::csosn101},
    {u"102", TpcnCSOSNIcms::csosn102},
    {u"103", TpcnCSOSNIcms::csosn103},
    {u"201", TpcnCSOSNIcms::csosn201},
    {u"202", TpcnCSOSNIcms::csosn202},
    {u"203", TpcnCSOSNIcms::csosn203},
    {u"300", TpcnCSOSNIcms::csosn300},
    {u"400", TpcnCSOSNIcms::csosn400},
    {u"500", TpcnCSOSNIcms::csosn500},
    {u"900", TpcnCSOSNIcms::csosn900},
};

QString CSOSNIcmsToStr(TpcnCSOSNIcms pValor)
{
    return paraTexto(tabCSOSNIcms, pValor);
}

TpcnCSOSNIcms StrToCSOSNIcms(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCSOSNIcms, pTexto);
}

constexpr TLinhaConversao<TpcnCstPis> tabCstPis[] = {
    {u"01", TpcnCstPis::pis01},
    {u"02", TpcnCstPis::pis02},
    {u"03", TpcnCstPis::pis03},
    {u"04", TpcnCstPis::pis04},
    {u"05", TpcnCstPis::pis05},
    {u"06", TpcnCstPis::pis06},
    {u"07", TpcnCstPis::pis07},
    {u"08", TpcnCstPis::pis08},
    {u"09", TpcnCstPis::pis09},
    {u"49", TpcnCstPis::pis49},
    {u"50", TpcnCstPis::pis50},
    {u"51", TpcnCstPis::pis51},
    {u"52", TpcnCstPis::pis52},
    {u"53", TpcnCstPis::pis53},
    {u"54", TpcnCstPis::pis54},
    {u"55", TpcnCstPis::pis55},
    {u"56", TpcnCstPis::pis56},
    {u"60", TpcnCstPis::pis60},
    {u"61", TpcnCstPis::pis61},
    {u"62", TpcnCstPis::pis62},
    {u"63", TpcnCstPis::pis63},
    {u"64", TpcnCstPis::pis64},
    {u"65", TpcnCstPis::pis65},
    {u"66", TpcnCstPis::pis66},
    {u"67", TpcnCstPis::pis67},
    {u"70", TpcnCstPis::pis70},
    {u"71", TpcnCstPis::pis71},
    {u"72", TpcnCstPis::pis72},
    {u"73", TpcnCstPis::pis73},
    {u"74", TpcnCstPis::pis74},
    {u"75", TpcnCstPis::pis75},
    {u"98", TpcnCstPis::pis98},
    {u"99", TpcnCstPis::pis99},
};

QString CstPisToStr(TpcnCstPis pValor)
{
    return paraTexto(tabCstPis, pValor);
}

TpcnCstPis StrToCstPis(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCstPis, pTexto);
}

constexpr TLinhaConversao<TpcnCstCofins> tabCstCofins[] = {
    {u"01", TpcnCstCofins::cof01},
    {u"02", TpcnCstCofins::cof02},
    {u"03", TpcnCstCofins::cof03},
    {u"04", TpcnCstCofins::cof04},
    {u"05", TpcnCstCofins::cof05},
    {u"06", TpcnCstCofins::cof06},
    {u"07", TpcnCstCofins::cof07},
    {u"08", TpcnCstCofins::cof08},
    {u"09", TpcnCstCofins::cof09},
    {u"49", TpcnCstCofins::cof49},
    {u"50", TpcnCstCofins::cof50},
    {u"51", TpcnCstCofins::cof51},
    {u"52", TpcnCstCofins::cof52},
    {u"53", TpcnCstCofins::cof53},
    {u"54", TpcnCstCofins::cof54},
    {u"55", TpcnCstCofins::cof55},
    {u"56", TpcnCstCofins::cof56},
    {u"60", TpcnCstCofins::cof60},
    {u"61", TpcnCstCofins::cof61},
    {u"62", TpcnCstCofins::cof62},
    {u"63", TpcnCstCofins::cof63},
    {u"64", TpcnCstCofins::cof64},
    {u"65", TpcnCstCofins::cof65},
    {u"66", TpcnCstCofins::cof66},
    {u"67", TpcnCstCofins::cof67},
    {u"70", TpcnCstCofins::cof70},
    {u"71", TpcnCstCofins::cof71},
    {u"72", TpcnCstCofins::cof72},
    {u"73", TpcnCstCofins::cof73},
    {u"74", TpcnCstCofins::cof74},
    {u"75", TpcnCstCofins::cof75},
    {u"98", TpcnCstCofins::cof98},
    {u"99", TpcnCstCofins::cof99},
};

QString CstCofinsToStr(TpcnCstCofins pValor)
{
    return paraTexto(tabCstCofins, pValor);
}

TpcnCstCofins StrToCstCofins(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCstCofins, pTexto);
}

constexpr TLinhaConversao<TpcnRegTribISSQN> tabRegTribISSQN[] = {
    {u"0", TpcnRegTribISSQN::RTISSNenhum},
    {u"1", TpcnRegTribISSQN::RTISSMicroempresaMunicipal},
    {u"2", TpcnRegTribISSQN::RTISSEstimativa},
    {u"3", TpcnRegTribISSQN::RTISSSociedadeProfissionais},
    {u"4", TpcnRegTribISSQN::RTISSCooperativa},
    {u"5", TpcnRegTribISSQN::RTISSMEI},
    {u"6", TpcnRegTribISSQN::RTISSMEEPP},
};

QString RegTribISSQNToStr(TpcnRegTribISSQN pValor)
{
    return paraTexto(tabRegTribISSQN, pValor);
}

TpcnRegTribISSQN StrToRegTribISSQN(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabRegTribISSQN, pTexto);
}

constexpr TLinhaConversao<TpcnindIncentivo> tabindIncentivo[] = {
    {u"1", TpcnindIncentivo::iiSim},
    {u"2", TpcnindIncentivo::iiNao},
};

QString indIncentivoToStr(TpcnindIncentivo pValor)
{
    return paraTexto(tabindIncentivo, pValor);
}

TpcnindIncentivo StrToindIncentivo(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabindIncentivo, pTexto);
}

constexpr TLinhaConversao<TtpIntegra> tabtpIntegra[] = {
    {u"", TtpIntegra::tiNaoInformado},
    {u"1", TtpIntegra::tiPagIntegrado},
    {u"2", TtpIntegra::tiPagNaoIntegrado},
};

QString tpIntegraToStr(TtpIntegra pValor)
{
    return paraTexto(tabtpIntegra, pValor);
}

TtpIntegra StrTotpIntegra(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabtpIntegra, pTexto);
}

constexpr TLinhaConversao<TIndicadorEx> tabIndicadorEx[] = {
    {u"", TIndicadorEx::tieNenhum},
    {u"1", TIndicadorEx::tieSim},
    {u"0", TIndicadorEx::tieNao},
};

QString IndicadorExToStr(TIndicadorEx pValor)
{
    return paraTexto(tabIndicadorEx, pValor);
}

TIndicadorEx StrToIndicadorEx(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabIndicadorEx, pTexto);
}

constexpr TLinhaConversao<TpcnCSTIcms> tabCSTICMSEscrita[] = {
    {u"00", TpcnCSTIcms::cst00}, {u"10", TpcnCSTIcms::cst10}, {u"20", TpcnCSTIcms::cst20},
    {u"30", TpcnCSTIcms::cst30}, {u"40", TpcnCSTIcms::cst40}, {u"41", TpcnCSTIcms::cst41},
    {u"45", TpcnCSTIcms::cst45}, {u"50", TpcnCSTIcms::cst50}, {u"51", TpcnCSTIcms::cst51},
    {u"60", TpcnCSTIcms::cst60}, {u"70", TpcnCSTIcms::cst70}, {u"80", TpcnCSTIcms::cst80},
    {u"81", TpcnCSTIcms::cst81}, {u"90", TpcnCSTIcms::cst90},
    {u"10", TpcnCSTIcms::cstPart10}, {u"90", TpcnCSTIcms::cstPart90},
    {u"41", TpcnCSTIcms::cstRep41}, {u"60", TpcnCSTIcms::cstRep60},
    {u"", TpcnCSTIcms::cstVazio}, {u"90", TpcnCSTIcms::cstICMSOutraUF},
    {u"SN", TpcnCSTIcms::cstICMSSN}, {u"02", TpcnCSTIcms::cst02}, {u"15", TpcnCSTIcms::cst15},
    {u"53", TpcnCSTIcms::cst53}, {u"61", TpcnCSTIcms::cst61},
};

// cstVazio first: an unknown code reads as no CST.
constexpr TLinhaConversao<TpcnCSTIcms> tabCSTICMSLeitura[] = {
    {u"", TpcnCSTIcms::cstVazio},
    {u"00", TpcnCSTIcms::cst00}, {u"10", TpcnCSTIcms::cst10}, {u"20", TpcnCSTIcms::cst20},
    {u"30", TpcnCSTIcms::cst30}, {u"40", TpcnCSTIcms::cst40}, {u"41", TpcnCSTIcms::cst41},
    {u"45", TpcnCSTIcms::cst45}, {u"50", TpcnCSTIcms::cst50}, {u"51", TpcnCSTIcms::cst51},
    {u"60", TpcnCSTIcms::cst60}, {u"70", TpcnCSTIcms::cst70}, {u"80", TpcnCSTIcms::cst80},
    {u"81", TpcnCSTIcms::cst81}, {u"90", TpcnCSTIcms::cst90},
    {u"10part", TpcnCSTIcms::cstPart10}, {u"90part", TpcnCSTIcms::cstPart90},
    {u"41rep", TpcnCSTIcms::cstRep41}, {u"60rep", TpcnCSTIcms::cstRep60},
    {u"91", TpcnCSTIcms::cstICMSOutraUF}, {u"SN", TpcnCSTIcms::cstICMSSN},
    {u"02", TpcnCSTIcms::cst02}, {u"15", TpcnCSTIcms::cst15}, {u"53", TpcnCSTIcms::cst53},
    {u"61", TpcnCSTIcms::cst61},
};

QString CSTICMSToStr(TpcnCSTIcms pValor)
{
    return paraTexto(tabCSTICMSEscrita, pValor);
}

TpcnCSTIcms StrToCSTICMS(bool &ok, const QString &pTexto)
{
    return deTexto(ok, tabCSTICMSLeitura, pTexto);
}

} // namespace pcnConversao
