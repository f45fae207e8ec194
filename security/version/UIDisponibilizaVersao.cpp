#include "security/version/UIDisponibilizaVersao.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace {

constexpr auto NsSoap = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto NsWsdl = "http://schemas.xmlsoap.org/wsdl/";
constexpr auto NsWsdlSoap = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr auto NsSoapEnc = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr auto NsXsd = "http://www.w3.org/2001/XMLSchema";
constexpr auto NsXsi = "http://www.w3.org/2001/XMLSchema-instance";

} // namespace

QUrl IwebVersoesClientes::EnderecoDoWsdl(const QByteArray &pWsdl, const QUrl &pBase)
{
    QXmlStreamReader leitor(pWsdl);
    bool noServico = false;
    bool naPorta = false;
    const QString nsWsdl = QString::fromLatin1(NsWsdl);
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            const QString nome = leitor.name().toString();
            const QString ns = leitor.namespaceUri().toString();
            const QString atributoNome = leitor.attributes().value(u"name"_s).toString();
            if (ns == nsWsdl && nome == u"service"_s)
                noServico = atributoNome == QLatin1String(Servico);
            else if (ns == nsWsdl && nome == u"port"_s)
                naPorta = noServico && atributoNome == QLatin1String(Porta);
            else if (naPorta && nome == u"address"_s && ns == QLatin1String(NsWsdlSoap)) {
                const QString local = leitor.attributes().value(u"location"_s).toString().trimmed();
                return local.isEmpty() ? QUrl() : pBase.resolved(QUrl(local));
            }
        } else if (leitor.isEndElement() && leitor.namespaceUri() == nsWsdl) {
            if (leitor.name() == u"port"_s)
                naPorta = false;
            else if (leitor.name() == u"service"_s)
                noServico = false;
        }
    }
    return {};
}

QByteArray IwebVersoesClientes::EnvelopeSincronizaVersao(const QString &pCodCliente,
                                                         const QString &pModulo,
                                                         const QString &pVersao,
                                                         const QString &pMaquina)
{
    QByteArray saida;
    QXmlStreamWriter xml(&saida);
    xml.writeStartDocument();
    xml.writeNamespace(QString::fromLatin1(NsSoap), u"SOAP-ENV"_s);
    xml.writeNamespace(QString::fromLatin1(NsXsd), u"xsd"_s);
    xml.writeNamespace(QString::fromLatin1(NsXsi), u"xsi"_s);
    xml.writeNamespace(QString::fromLatin1(NsSoapEnc), u"SOAP-ENC"_s);
    xml.writeStartElement(QString::fromLatin1(NsSoap), u"Envelope"_s);
    xml.writeStartElement(QString::fromLatin1(NsSoap), u"Body"_s);
    xml.writeAttribute(QString::fromLatin1(NsSoap), u"encodingStyle"_s,
                       QString::fromLatin1(NsSoapEnc));
    xml.writeNamespace(QString::fromLatin1(Namespace), u"NS1"_s);
    xml.writeStartElement(QString::fromLatin1(Namespace), u"SincronizaVersao"_s);
    const std::pair<QString, QString> argumentos[] = {{u"pCodCliente"_s, pCodCliente},
                                                      {u"pModulo"_s, pModulo},
                                                      {u"pVersao"_s, pVersao},
                                                      {u"pMaquina"_s, pMaquina}};
    for (const auto &[nome, valor] : argumentos) {
        xml.writeStartElement(nome);
        xml.writeAttribute(QString::fromLatin1(NsXsi), u"type"_s, u"xsd:string"_s);
        xml.writeCharacters(valor);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return saida;
}

IwebVersoesClientes::IwebVersoesClientes(const QUrl &pWsdl, const TConfiguracaoHttp &pConfiguracao)
    : m_transporte(pConfiguracao)
{
    TRequisicaoHttp pedido;
    pedido.url = pWsdl;
    const TRespostaHttp resposta = m_transporte.Executa(pedido);
    if (resposta.status != 200)
        throw EBase(u"A descrição do serviço de versões não pôde ser lida (HTTP "_s
                    + QString::number(resposta.status) + u")."_s);
    m_endereco = EnderecoDoWsdl(resposta.corpo, resposta.url);
    if (!m_endereco.isValid() || m_endereco.isEmpty())
        throw EBase(u"A descrição do serviço de versões não informa o endereço do serviço."_s);
}

bool IwebVersoesClientes::SincronizaVersao(const QString &pCodCliente, const QString &pModulo,
                                           const QString &pVersao, const QString &pMaquina) const
{
    TRequisicaoHttp pedido;
    pedido.metodo = "POST";
    pedido.url = m_endereco;
    pedido.cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"},
                         {"SOAPAction", QByteArray("\"") + Namespace + "#SincronizaVersao\""}};
    pedido.corpo = EnvelopeSincronizaVersao(pCodCliente, pModulo, pVersao, pMaquina);
    const TRespostaHttp resposta = m_transporte.Executa(pedido);
    QXmlStreamReader leitor(resposta.corpo);
    bool envelope = false;
    bool noRetorno = false;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!leitor.isStartElement())
            continue;
        if (leitor.namespaceUri() == QLatin1String(NsSoap)) {
            if (leitor.name() == u"Envelope"_s)
                envelope = true;
            else if (leitor.name() == u"Fault"_s)
                throw EBase(u"O serviço de versões recusou o pedido."_s);
        } else if (leitor.name() == u"SincronizaVersaoResponse"_s) {
            noRetorno = true;
        } else if (noRetorno) {
            return leitor.readElementText().trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        }
    }
    if (!envelope || resposta.status != 200)
        throw EBase(u"O serviço de versões não respondeu como esperado (HTTP "_s
                    + QString::number(resposta.status) + u")."_s);
    return false;
}
