#include "fiscal/nfe/services/pcnEventoNFe.h"

#include <array>

using namespace Qt::StringLiterals;

namespace pcnEventoNFe {

namespace {

// The codes in the order of TpcnTpEvento: several kinds of document share a code.
constexpr std::array<const char16_t *, 79> codigos = {
    u"-99999", u"110110", u"110111", u"210200", u"210210", u"210220", u"210240", u"110112",
    u"110113", u"110114", u"110160", u"310620", u"510620", u"110140", u"610600", u"610501",
    u"610550", u"610601", u"610611", u"990900", u"111500", u"111501", u"111502", u"111503",
    u"411500", u"411501", u"411502", u"411503", u"610500", u"990910", u"000000", u"610610",
    u"610110", u"110170", u"310610", u"110115", u"310611", u"610614", u"610510", u"610514",
    u"610554", u"610615", u"790700", u"240130", u"240131", u"240140", u"240150", u"240160",
    u"240170", u"440130", u"440140", u"440150", u"440160", u"110112", u"110116", u"110180",
    u"110181", u"110115", u"240140", u"240150", u"240170", u"110116", u"110117", u"310112",
    u"110130", u"110131", u"110150", u"610130", u"610131", u"110117", u"110118", u"610111",
    u"110190", u"110191", u"110192", u"110193", u"110750", u"110751", u"510630"};

struct TextoEvento
{
    TpcnTpEvento tipo;
    const char16_t *curto;
    const char16_t *exibicao; // nullptr: the short text
};

constexpr TextoEvento textos[] = {
    {TpcnTpEvento::teCCe, u"Carta de Correcao", u"CARTA DE CORREÇÃO ELETRÔNICA"},
    {TpcnTpEvento::teCancelamento, u"Cancelamento", u"CANCELAMENTO DE NF-e"},
    {TpcnTpEvento::teManifDestConfirmacao, u"Confirmacao da Operacao", u"CONFIRMAÇÃO DA OPERAÇÃO"},
    {TpcnTpEvento::teManifDestCiencia, u"Ciencia da Operacao", u"CIÊNCIA DA OPERAÇÃO"},
    {TpcnTpEvento::teManifDestDesconhecimento, u"Desconhecimento da Operacao",
     u"DESCONHECIMENTO DA OPERAÇÃO"},
    {TpcnTpEvento::teManifDestOperNaoRealizada, u"Operacao nao Realizada",
     u"OPERAÇÃO NÃO REALIZADA"},
    {TpcnTpEvento::teEncerramento, u"Encerramento", u"ENCERRAMENTO"},
    {TpcnTpEvento::teEPEC, u"EPEC", nullptr},
    {TpcnTpEvento::teInclusaoCondutor, u"Inclusao Condutor", u"INCLUSAO CONDUTOR"},
    {TpcnTpEvento::teMultiModal, u"Registro Multimodal", u"REGISTRO MULTIMODAL"},
    {TpcnTpEvento::teRegistroPassagem, u"Registro de Passagem", u"REGISTRO DE PASSAGEM"},
    {TpcnTpEvento::teRegistroPassagemBRId, u"Registro de Passagem BRId",
     u"REGISTRO DE PASSAGEM BRId"},
    {TpcnTpEvento::teEPECNFe, u"EPEC", nullptr},
    {TpcnTpEvento::teRegistroCTe, u"CT-e Autorizado para NF-e", nullptr},
    {TpcnTpEvento::teRegistroPassagemNFeCancelado, u"Registro de Passagem para NF-e Cancelado",
     nullptr},
    {TpcnTpEvento::teRegistroPassagemNFeRFID, u"Registro de Passagem para NF-e RFID", nullptr},
    {TpcnTpEvento::teCTeCancelado, u"CT-e Cancelado", nullptr},
    {TpcnTpEvento::teMDFeCancelado, u"MDF-e Cancelado", nullptr},
    {TpcnTpEvento::teMDFeCancelado2, u"MDF-e Cancelado", nullptr},
    {TpcnTpEvento::teVistoriaSuframa, u"Vistoria SUFRAMA", nullptr},
    {TpcnTpEvento::tePedProrrog1, u"Pedido de Prorrogacao", nullptr},
    {TpcnTpEvento::tePedProrrog2, u"Pedido de Prorrogacao", nullptr},
    {TpcnTpEvento::teCanPedProrrog1, u"Cancelamento de Pedido de Prorrogacao", nullptr},
    {TpcnTpEvento::teCanPedProrrog2, u"Cancelamento de Pedido de Prorrogacao", nullptr},
    {TpcnTpEvento::teEventoFiscoPP1, u"Evento Fisco", nullptr},
    {TpcnTpEvento::teEventoFiscoPP2, u"Evento Fisco", nullptr},
    {TpcnTpEvento::teEventoFiscoCPP1, u"Evento Fisco", nullptr},
    {TpcnTpEvento::teEventoFiscoCPP2, u"Evento Fisco", nullptr},
    {TpcnTpEvento::teRegistroPassagemNFe, u"Registro de Passagem NF-e",
     u"REGISTRO DE PASSAGEM NF-e"},
    {TpcnTpEvento::teConfInternalizacao, u"Confirmacao de Internalizacao da Mercadoria na SUFRAMA",
     nullptr},
    {TpcnTpEvento::teCTeAutorizado, u"CT-e Autorizado", nullptr},
    {TpcnTpEvento::teMDFeAutorizado, u"MDF-e Autorizado", nullptr},
    {TpcnTpEvento::teMDFeAutorizado2, u"MDF-e Autorizado", nullptr},
    {TpcnTpEvento::teCancSubst, u"Cancelamento por substituicao", nullptr},
    {TpcnTpEvento::teComprEntrega, u"Comprovante de Entrega do CT-e", nullptr},
    {TpcnTpEvento::teComprEntregaNFe, u"Comprovante de Entrega da NF-e", nullptr},
    {TpcnTpEvento::teCancComprEntregaNFe, u"Cancelamento Comprovante de Entrega da NF-e", nullptr},
    {TpcnTpEvento::teAtorInteressadoNFe, u"Ator interessado na NF-e", nullptr},
    {TpcnTpEvento::teInsucessoEntregaNFe, u"Insucesso na Entrega da NF-e", nullptr},
    {TpcnTpEvento::teCancInsucessoEntregaNFe, u"Cancelamento Insucesso na Entrega da NF-e",
     nullptr},
    {TpcnTpEvento::teConcFinanceira, u"ECONF", nullptr},
    {TpcnTpEvento::teCancConcFinanceira, u"Cancelamento Conciliação Financeira", nullptr},
};

const TextoEvento *textoDe(TpcnTpEvento pTipo)
{
    for (const TextoEvento &texto : textos)
        if (texto.tipo == pTipo)
            return &texto;
    return nullptr;
}

} // namespace

QString CondicaoUsoCCe()
{
    return u"A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, "
           "de 15 de dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido "
           "na emissao de documento fiscal, desde que o erro nao esteja relacionado com: I - as "
           "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
           "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao "
           "de dados cadastrais que implique mudanca do remetente ou do destinatario; III - a "
           "data de emissao ou de saida."_s;
}

QString TpEventoToStr(TpcnTpEvento pTipo)
{
    const auto indice = std::size_t(pTipo);
    return indice < codigos.size() ? QString::fromUtf16(codigos[indice]) : QString();
}

void TDetEvento::setXCondUso(const QString &pTexto)
{
    m_xCondUso = pTexto.isEmpty() ? CondicaoUsoCCe() : pTexto;
}

int TInfEvento::cOrgao() const
{
    if (m_cOrgao != 0)
        return m_cOrgao;
    bool ok = false;
    const int uf = chNFe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

QString TInfEvento::DescEvento() const
{
    const TextoEvento *texto = textoDe(tpEvento);
    return texto ? QString::fromUtf16(texto->curto) : QString();
}

QString TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento)
{
    const TextoEvento *texto = textoDe(TipoEvento);
    if (!texto)
        return u"Não Definido"_s;
    return QString::fromUtf16(texto->exibicao ? texto->exibicao : texto->curto);
}

} // namespace pcnEventoNFe
