#include "partners/customers/Service.CEP.h"

#include "platform/net/THttpTransporte.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QUrl enderecoConfigurado()
{
    const QString configurado = qEnvironmentVariable("TARNOVELISK_URL_CEP").trimmed();
    return QUrl(configurado.isEmpty() ? u"https://brasilapi.com.br/api/cep/v1/"_s : configurado);
}

} // namespace

TCEPService &TCEPService::Get()
{
    // Kept while the setting stays the same; a changed setting takes effect without a restart.
    static std::unique_ptr<TCEPService> servico;
    const QUrl endereco = enderecoConfigurado();
    if (!servico || servico->m_endereco != endereco)
        servico = std::make_unique<TCEPService>(endereco);
    return *servico;
}

TCEPService::TCEPService(QUrl pEndereco)
    : m_endereco(std::move(pEndereco))
{}

std::unique_ptr<TJSONConsultaCEP> TCEPService::RetornaCEP(const QString &pCep) const
{
    QString digitos;
    for (const QChar c : pCep)
        if (c.isDigit())
            digitos += c;
    if (digitos.isEmpty())
        throw EBase(u"CEP inválido."_s);
    TRequisicaoHttp requisicao;
    QString caminho = m_endereco.path();
    if (!caminho.endsWith(u'/'))
        caminho += u'/';
    requisicao.url = m_endereco;
    requisicao.url.setPath(caminho + digitos);
    requisicao.cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    const TRespostaHttp resposta = THttpTransporte().Executa(requisicao);

    QJsonParseError erro;
    const QJsonDocument json = QJsonDocument::fromJson(resposta.corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !json.isObject())
        throw EBase(u"Resposta inválida do serviço de CEP."_s);
    const QJsonObject objeto = json.object();
    if (resposta.status < 200 || resposta.status > 299) {
        const QString mensagem = objeto.value(u"message"_s).toString();
        throw EBase(mensagem.isEmpty() ? u"CEP não encontrado."_s : mensagem);
    }
    auto consulta = std::make_unique<TJSONConsultaCEP>();
    consulta->Cep = objeto.value(u"cep"_s).toString();
    consulta->Estado = objeto.value(u"state"_s).toString();
    consulta->Cidade = objeto.value(u"city"_s).toString();
    consulta->Bairro = objeto.value(u"neighborhood"_s).toString();
    consulta->Rua = objeto.value(u"street"_s).toString();
    return consulta;
}
