#include "fiscal/integrator/pcnVFPe.h"

#include "platform/EConvertError.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using enum TpcnTipoCampo;

namespace pcnVFPe {

namespace {

const QString componente = u"VFP-e"_s;

struct TParametroVFPe
{
    QString nome;
    QVariant valor;
    TpcnTipoCampo tipo;
};

// the integrator's envelope with the validator key as the constructor parameter
QString escreveComando(int pIdentificador, const QString &pMetodo, const QString &pChave,
                       const std::vector<TParametroVFPe> &pParametros)
{
    TGerador gerador;
    TMetodo metodo(gerador);
    metodo.AdicionarParametros = false;
    metodo.GerarMetodo(pIdentificador, componente, pMetodo);
    TConstrutor(gerador).GerarConstructor(u"chaveAcessoValidador"_s, pChave);
    gerador.wGrupo(u"Parametros"_s);
    TParametro parametro(gerador);
    for (const TParametroVFPe &p : pParametros)
        parametro.GerarParametro(p.nome, p.valor, p.tipo);
    metodo.AdicionarParametros = true;
    metodo.FinalizarMetodo();
    return gerador.ArquivoFormatoXML;
}

TLeitor leitorDe(const QString &pXml)
{
    TLeitor leitor;
    leitor.Arquivo = pXml;
    leitor.Grupo = pXml;
    return leitor;
}

QString texto(TLeitor &pLeitor, const QString &pTag)
{
    return pLeitor.rCampo(tcStr, pTag).toString();
}

int inteiro(TLeitor &pLeitor, const QString &pTag)
{
    return pLeitor.rCampo(tcInt, pTag).toInt();
}

double decimal(TLeitor &pLeitor, const QString &pTag)
{
    return pLeitor.rCampo(tcDe2, pTag).toDouble();
}

// an answer without retorno nor the integrator's envelope is the result itself
bool respostaSimples(const QString &pXml)
{
    const QString maiusculo = pXml.toUpper();
    return !maiusculo.contains(u"RETORNO"_s) && !maiusculo.contains(u"INTEGRADOR"_s);
}

template <typename Resposta, typename Pedido>
std::unique_ptr<Resposta> executa(TRUDiIntegrador &pIntegrador, Pedido &pPedido,
                                  const QString &pNome)
{
    auto resposta = std::make_unique<Resposta>();
    const int sessao = pIntegrador.GerarNumeroSessao();
    pPedido.Identificador = sessao;
    const QString comando = pPedido.AsXMLString();
    pIntegrador.DoLog(pNome + u"( "_s + comando + u" )"_s);
    pIntegrador.ComandoIntegrador().EnviaComando(sessao, pNome, comando, 0);
    resposta->SetXML(pIntegrador.ComandoIntegrador().Resposta());
    return resposta;
}

} // namespace

QString ChaveValidadorValorComVirgula()
{
    return qEnvironmentVariable("TARNOVELISK_CHAVE_VALIDADOR_VFPE").trimmed();
}

void TEnviarPagamento::Clear()
{
    Identificador = 0;
    ChaveAcessoValidador.clear();
    ChaveRequisicao.clear();
    Estabelecimento.clear();
    SerialPOS.clear();
    CNPJ.clear();
    IcmsBase = 0;
    ValorTotalVenda = 0;
}

QString TEnviarPagamento::AsXMLString() const
{
    const QString chaveEspecial = ChaveValidadorValorComVirgula();
    // that validator takes the total as plain text with a decimal comma
    const bool comVirgula = !chaveEspecial.isEmpty() && ChaveAcessoValidador == chaveEspecial;
    const TParametroVFPe total =
        comVirgula
            ? TParametroVFPe{u"ValorTotalVenda"_s,
                             QString::number(ValorTotalVenda, 'g', 15).replace(u'.', u','), tcStr}
            : TParametroVFPe{u"ValorTotalVenda"_s, ValorTotalVenda, tcDe2};
    return escreveComando(
        Identificador, u"EnviarPagamento"_s, ChaveAcessoValidador,
        {{u"ChaveRequisicao"_s, ChaveRequisicao, tcStr},
         {u"Estabelecimento"_s, Estabelecimento, tcStr},
         {u"SerialPos"_s, SerialPOS, tcStr},
         {u"Cnpj"_s, CNPJ, tcStr},
         {u"IcmsBase"_s, IcmsBase, tcDe2},
         total,
         {u"HabilitarMultiplosPagamentos"_s, HabilitarMultiplosPagamentos, tcBoolStr},
         {u"HabilitarControleAntiFraude"_s, HabilitarControleAntiFraude, tcBoolStr},
         {u"CodigoMoeda"_s, CodigoMoeda, tcStr},
         {u"EmitirCupomNFCE"_s, EmitirCupomNFCE, tcBoolStr},
         {u"OrigemPagamento"_s, OrigemPagamento, tcStr}});
}

void TEnviarPagamento::SetAsXMLString(const QString &pXml)
{
    Clear();
    TLeitor leitor = leitorDe(pXml);
    QString identificador = texto(leitor, u"identificador"_s);
    // the integrator's envelope carries the number inside Valor
    if (identificador.contains(u'<')) {
        TLeitor valor = leitorDe(identificador);
        identificador = texto(valor, u"Valor"_s);
    }
    bool ok = identificador.isEmpty();
    Identificador = ok ? 0 : identificador.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' is not a valid integer value"_s.arg(identificador));
    ChaveAcessoValidador = texto(leitor, u"chaveAcessoValidador"_s);
    ChaveRequisicao = texto(leitor, u"chaveRequisicao"_s);
    Estabelecimento = texto(leitor, u"Estabelecimento"_s);
    CNPJ = texto(leitor, u"CNPJ"_s);
    SerialPOS = texto(leitor, u"SerialPOS"_s);
    IcmsBase = decimal(leitor, u"IcmsBase"_s);
    ValorTotalVenda = decimal(leitor, u"ValorTotalVenda"_s);
}

QString TStatusPagamento::AsXMLString() const
{
    return escreveComando(Identificador, u"EnviarStatusPagamento"_s, ChaveAcessoValidador,
                          {{u"CodigoAutorizacao"_s, CodigoAutorizacao, tcStr},
                           {u"Bin"_s, Bin, tcStr},
                           {u"DonoCartao"_s, DonoCartao, tcStr},
                           {u"DataExpiracao"_s, DataExpiracao, tcStr},
                           {u"InstituicaoFinanceira"_s, InstituicaoFinanceira, tcStr},
                           {u"Parcelas"_s, Parcelas, tcInt},
                           {u"CodigoPagamento"_s, CodigoPagamento, tcStr},
                           {u"ValorPagamento"_s, ValorPagamento, tcDe2},
                           {u"idFila"_s, IDFila, tcInt},
                           {u"Tipo"_s, Tipo, tcStr},
                           {u"UltimosQuatroDigitos"_s, UltimosQuatroDigitos, tcInt}});
}

QString TVerificarStatusValidador::AsXMLString() const
{
    return escreveComando(Identificador, u"VerificarStatusValidador"_s, ChaveAcessoValidador,
                          {{u"idFila"_s, IDFila, tcInt}, {u"cnpj"_s, CNPJ, tcStr}});
}

QString TRespostaFiscal::AsXMLString() const
{
    return escreveComando(Identificador, u"RespostaFiscal"_s, ChaveAcessoValidador,
                          {{u"idFila"_s, IDFila, tcInt},
                           {u"ChaveAcesso"_s, ChaveAcesso, tcStr},
                           {u"Nsu"_s, Nsu, tcStr},
                           {u"NumerodeAprovacao"_s, NumerodeAprovacao, tcStr},
                           {u"Bandeira"_s, Bandeira, tcStr},
                           {u"Adquirente"_s, Adquirente, tcStr},
                           {u"CNPJ"_s, CNPJ, tcStr},
                           {u"ImpressaoFiscal"_s, ImpressaoFiscal, tcStr},
                           {u"NumeroDocumento"_s, NumeroDocumento, tcStr}});
}

void TRespostaPagamento::Clear()
{
    IntegradorResposta.Clear();
    IDPagamento = 0;
    Mensagem.clear();
    StatusPagamento.clear();
    Retorno.clear();
}

void TRespostaPagamento::SetXML(const QString &pXml)
{
    XML = pXml;
    Clear();
    TLeitor leitor = leitorDe(pXml);
    IDPagamento = inteiro(leitor, u"IDPagamento"_s);
    Mensagem = texto(leitor, u"Mensagem"_s);
    StatusPagamento = texto(leitor, u"StatusPagamento"_s);
    Retorno = texto(leitor, u"retorno"_s);
    IntegradorResposta.LerResposta(pXml);
}

void TRespostaStatusPagamento::Clear()
{
    IntegradorResposta.Clear();
    Retorno.clear();
}

void TRespostaStatusPagamento::SetXML(const QString &pXml)
{
    XML = pXml;
    Clear();
    if (respostaSimples(pXml)) {
        Retorno = pXml;
        return;
    }
    TLeitor leitor = leitorDe(pXml);
    Retorno = texto(leitor, u"retorno"_s);
    IntegradorResposta.LerResposta(pXml);
}

void TRespostaVerificarStatusValidador::Clear()
{
    const QString xml = XML;
    *this = TRespostaVerificarStatusValidador();
    XML = xml;
}

void TRespostaVerificarStatusValidador::SetXML(const QString &pXml)
{
    XML = pXml;
    Clear();
    TLeitor leitor = leitorDe(pXml);
    CodigoAutorizacao = texto(leitor, u"CodigoAutorizacao"_s);
    Bin = texto(leitor, u"Bin"_s);
    DonoCartao = texto(leitor, u"DonoCartao"_s);
    DataExpiracao = texto(leitor, u"DataExpiracao"_s);
    InstituicaoFinanceira = texto(leitor, u"InstituicaoFinanceira"_s);
    Parcelas = inteiro(leitor, u"Parcelas"_s);
    UltimosQuatroDigitos = inteiro(leitor, u"UltimosQuatroDigitos"_s);
    CodigoPagamento = texto(leitor, u"CodigoPagamento"_s);
    ValorPagamento = decimal(leitor, u"ValorPagamento"_s);
    IDFila = inteiro(leitor, u"idFila"_s);
    Tipo = texto(leitor, u"Tipo"_s);
    Retorno = texto(leitor, u"retorno"_s);
    IntegradorResposta.LerResposta(pXml);
}

void TRetornoRespostaFiscal::Clear()
{
    IntegradorResposta.Clear();
    IdRespostaFiscal.clear();
}

void TRetornoRespostaFiscal::SetXML(const QString &pXml)
{
    XML = pXml;
    Clear();
    if (respostaSimples(pXml)) {
        IdRespostaFiscal = pXml;
        return;
    }
    TLeitor leitor = leitorDe(pXml);
    IdRespostaFiscal = texto(leitor, u"retorno"_s);
    IntegradorResposta.LerResposta(pXml);
}

std::unique_ptr<TRespostaPagamento> EnviarPagamento(TRUDiIntegrador &AIntegrador,
                                                    TEnviarPagamento &Pagamento)
{
    return executa<TRespostaPagamento>(AIntegrador, Pagamento, u"EnviarPagamento"_s);
}

std::unique_ptr<TRespostaStatusPagamento> EnviarStatusPagamento(TRUDiIntegrador &AIntegrador,
                                                                TStatusPagamento &StatusPagamento)
{
    return executa<TRespostaStatusPagamento>(AIntegrador, StatusPagamento,
                                             u"EnviarStatusPagamento"_s);
}

std::unique_ptr<TRespostaVerificarStatusValidador>
VerificarStatusValidador(TRUDiIntegrador &AIntegrador,
                         TVerificarStatusValidador &AVerificarStatusValidador)
{
    return executa<TRespostaVerificarStatusValidador>(AIntegrador, AVerificarStatusValidador,
                                                      u"VerificarStatusValidador"_s);
}

std::unique_ptr<TRetornoRespostaFiscal> RespostaFiscal(TRUDiIntegrador &AIntegrador,
                                                       TRespostaFiscal &ARespostaFiscal)
{
    return executa<TRetornoRespostaFiscal>(AIntegrador, ARespostaFiscal, u"RespostaFiscal"_s);
}

} // namespace pcnVFPe
