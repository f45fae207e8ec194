#include "database/upgrade/MensagensSefaz.h"

using namespace Qt::StringLiterals;

namespace MensagensSefaz {
namespace {
// clang-format off
const TMensagemSefaz g_mensagens[] = {
    {u"201", u"O numero maximo de numeracao de NF-e a inutilizar ultrapassou o limite",
     u"A SEFAZ REJEITOU. MOTIVO: VOCE PODE INUTILIZAR APENAS 10 MIL NUMERACOES POR VEZ"},
    {u"203", u"Emissor nao habilitado para emissao da NF-e", nullptr},
    {u"204", u"Duplicidade de NF-e",
     u"A SEFAZ REJEITOU. MOTIVO: JA EXISTE UMA NFE COM A MESMA NUMERACAO. FAVOR ACIONAR O SUPORTE"},
    {u"205", u"NF-e esta denegada na base de dados da SEFAZ", nullptr},
    {u"206", u"NF-e ja esta inutilizada na base de dados da SEFAZ", nullptr},
    {u"207", u"CNPJ do emitente invalido", nullptr},
    {u"208", u"CNPJ do destinatario invalido", nullptr},
    {u"209", u"IE do emitente invalida", nullptr},
    {u"210", u"IE do destinatario invalida", nullptr},
    {u"212", u"Data de emissao NF-e posterior a data de recebimento", nullptr},
    {u"213", u"CNPJ-Base do Emitente difere do CNPJ-Base do Certificado Digital", nullptr},
    {u"215", u"Falha no schema XML", nullptr},
    {u"216", u"Chave de Acesso difere da cadastrada", nullptr},
    {u"217", u"NF-e nao consta na base de dados da SEFAZ", nullptr},
    {u"218", u"NF-e ja esta cancelada na base de dados da SEFAZ", nullptr},
    {u"219", u"Circulacao da NF-e verificada", nullptr},
    {u"220", u"NF-e autorizada ha mais de 7 dias (168 horas)",
     u"A SEFAZ REJEITOU. MOTIVO: NAO E POSSIVEL CANCELAR A NFE PORQUE JA FOI ULTRAPASSADO O PRAZO "
     u"FISCAL MAXIMO PARA REALIZAR CANCELAMENTOS. SUGERIMOS REALIZAR UMA DEVOLUCAO DE VENDA CASO "
     u"TENHA SIDO DESFEITA"},
    {u"221", u"Confirmado o recebimento da NF-e pelo destinatario", nullptr},
    {u"224", u"A faixa inicial e maior que a faixa final", nullptr},
    {u"226", u"Codigo da UF do Emitente diverge da UF autorizadora", nullptr},
    {u"228", u"Data de Emissao muito atrasada", nullptr},
    {u"229", u"IE do emitente nao informada", nullptr},
    {u"230", u"IE do emitente nao cadastrada", nullptr},
    {u"231", u"IE do emitente nao vinculada ao CNPJ", nullptr},
    {u"232", u"IE do destinatario nao informada", nullptr},
    {u"233", u"IE do destinatario nao cadastrada", nullptr},
    {u"234", u"IE do destinatario nao vinculada ao CNPJ", nullptr},
    {u"237", u"CPF do destinatario invalido", nullptr},
    {u"240", u"Cancelamento/Inutilizacao - Irregularidade Fiscal do Emitente", nullptr},
    {u"241", u"Um numero da faixa ja foi utilizado", nullptr},
    {u"245", u"CNPJ Emitente nao cadastrado", nullptr},
    {u"246", u"CNPJ Destinatario nao cadastrado", nullptr},
    {u"257", u"Solicitante nao habilitado para emissao da NF-e", nullptr},
    {u"266", u"Serie utilizada nao permitida no Web Service", nullptr},
    {u"267", u"NF Complementar referencia uma NF-e inexistente", nullptr},
    {u"268", u"NF Complementar referencia uma outra NF-e Complementar", nullptr},
    {u"269", u"CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada", nullptr},
    {u"270", u"Codigo Municipio do Fato Gerador: digito invalido", nullptr},
    {u"271", u"Codigo Municipio do Fato Gerador: difere da UF do emitente", nullptr},
    {u"272", u"Codigo Municipio do Emitente: digito invalido", nullptr},
    {u"273", u"Codigo Municipio do Emitente: difere da UF do emitente", nullptr},
    {u"274", u"Codigo Municipio do Destinatario: digito invalido", nullptr},
    {u"275", u"Codigo Municipio do Destinatario: difere da UF do Destinatario", nullptr},
    {u"280", u"Certificado Transmissor invalido", nullptr},
    {u"281", u"Certificado Transmissor Data Validade", nullptr},
    {u"282", u"Certificado Transmissor sem CNPJ",
     u"A SEFAZ REJEITOU. MOTIVO: O SEU CERTIFICADO E INVALIDO. PROCURE IMEDIATAMENTE A EMPRESA ONDE "
     u"ADQUIRIU ESSE CERTIFICADO INFORMANDO ESSA REJEICAO 282 PARA REGULARIZACAO"},
    {u"283", u"Certificado Transmissor - erro Cadeia de Certificacao", nullptr},
    {u"284", u"Certificado Transmissor revogado", nullptr},
    {u"291", u"Certificado Assinatura Data Validade", nullptr},
    {u"292", u"Certificado Assinatura sem CNPJ", nullptr},
    {u"293", u"Certificado Assinatura - erro Cadeia de Certificacao", nullptr},
    {u"294", u"Certificado Assinatura revogado", nullptr},
    {u"401", u"CPF do remetente invalido", nullptr},
    {u"402", u"XML da area de dados com codificacao diferente de UTF-8", nullptr},
    {u"420", u"Cancelamento para NF-e ja cancelada", nullptr},
    {u"503", u"Serie utilizada fora da faixa permitida no SCAN (900-999)", nullptr},
    {u"506", u"Data de Entrada/Saida posterior ao permitido", nullptr},
    {u"509", u"Informado codigo de municipio diferente de 9999999 para operacao com o exterior",
     nullptr},
    {u"518", u"CFOP de entrada para NF-e de saida", nullptr},
    {u"519", u"CFOP de saida para NF-e de entrada", nullptr},
    {u"520", u"CFOP de Operacao com Exterior e UF destinatario difere de EX", nullptr},
    {u"521", u"CFOP de Operacao Estadual e UF do emitente difere da UF do destinatario", nullptr},
    {u"522", u"CFOP de Operacao Estadual e UF emitente difere da UF remetente", nullptr},
    {u"523", u"CFOP nao e de Operacao Estadual e UF emitente igual a UF destinatario", nullptr},
    {u"524", u"CFOP de Operacao com Exterior e nao informado NCM", nullptr},
    {u"544", u"CPF do Local de Retirada invalido", nullptr},
    {u"554", u"Hora de Emissao posterior a hora de recebimento", nullptr},
    {u"559", u"UF do Transportador nao informada", nullptr},
    {u"563", u"Ja existe pedido de Inutilizacao com a mesma faixa de inutilizacao", nullptr},
    {u"321", u"NF-e de devolucao de mercadoria nao possui documento fiscal referenciado", nullptr},
    {u"327", u"CFOP invalido para NF-e com finalidade de devolucao", nullptr},
    {u"600", u"CSOSN incompativel na operacao com Nao Contribuinte", nullptr},
    {u"778", u"Informado NCM inexistente", nullptr},
    {u"779", u"NFC-e com NCM incompativel", nullptr},
    {u"999", u"Erro nao catalogado",
     u"A SEFAZ ESTA COM PROBLEMAS. VOCE NAO VAI CONSEGUIR EMITIR NFE ATE QUE ELA VOLTE AO NORMAL. "
     u"FAVOR AGUARDAR"},
    {u"854", u"Unidade Tributável (tag: uTrib) incompatível com produto informado",
     u"A SEFAZ REJEITOU. MOTIVO: SEMPRE QUE O CODIGO ANP FOR IGUAL A 210203001, E OBRIGATORIO QUE O "
     u"CAMPO UNIDADE DE SAIDA SEJA PREENCHIDO COM VALOR KG"},
    {u"434", u"NF-e sem indicativo do intermediador", nullptr},
    {u"805", u"A SEFAZ do destinatário não permite Contribuinte Isento de Inscrição Estadual",
     u"A SEFAZ REJEITOU. MOTIVO: SE O SEU CLIENTE PERTENCE AOS ESTADOS AM, BA, CE, GO, MG, MS, MT, "
     u"PA, PE, RN, SE, SP E PROIBIDO QUE NO CADASTRO DELE A INSCRICAO ESTADUAL SEJA IGUAL A ISENTO"},
    {u"890", u"GTIN da unidade tributável com prefixo inválido",
     u"O produto possui uma referência da unidade tributável (código de barras) com o prefixo (3 "
     u"primeiros dígitos) inválido, ou seja, não consta na tabela oficial do GS1. Faça a correção "
     u"no cadastro do produto"},
    {u"888", u"GTIN não informado",
     u"O produto não possui referência (código de barras). Complete o cadastro do produto ou ligue "
     u"no painel de regras o envio da NF-e com o termo SEM GTIN"},
    {u"884", u"GTIN com dígito verificador inválido",
     u"O produto possui uma referência (código de barras) com o dígito verificador inválido. Faça a "
     u"correção no cadastro do produto"},
    {u"894", u"GTIN da unidade tributável não informado",
     u"O produto não possui referência da unidade tributável (código de barras). Complete o "
     u"cadastro do produto ou ligue no painel de regras o envio da NF-e com o termo SEM GTIN"},
    {u"883", u"GTIN com tamanho inválido",
     u"O produto possui uma referência (código de barras) com tamanho diferente de 8, 12, 13 ou 14 "
     u"dígitos. Faça a correção no cadastro do produto"},
    {u"882", u" GTIN com prefixo inválido",
     u"O produto possui uma referência de produto (código de barras) com o prefixo (3 primeiros "
     u"dígitos) inválidos, ou seja, não constam na tabela oficial do GS1. Faça a correção no "
     u"cadastro do produto"},
};
// clang-format on
} // namespace

std::span<const TMensagemSefaz> Lista()
{
    return g_mensagens;
}

QString MensagemAmigavel(const TMensagemSefaz &pMensagem)
{
    if (pMensagem.amigavel)
        return QString::fromUtf16(pMensagem.amigavel);
    // The rest of the list tells the rule itself, as the authority words it, in capitals.
    QString motivo = QString::fromUtf16(pMensagem.regra).trimmed().toUpper();
    QString semAcento;
    for (const QChar c : motivo.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            semAcento += c;
    return u"A SEFAZ REJEITOU. MOTIVO: "_s + semAcento;
}
const TMensagemSefaz *Mensagem(QStringView pCodigo)
{
    for (const TMensagemSefaz &mensagem : g_mensagens)
        if (pCodigo == QStringView(mensagem.codigo))
            return &mensagem;
    return nullptr;
}

} // namespace MensagensSefaz
