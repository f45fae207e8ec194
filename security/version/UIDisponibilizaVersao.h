#pragma once
// The product line's version-history web service (SOAP 1.1, RPC style): the one operation the
// daily report calls. The endpoint is the address its service description gives.

#include "platform/net/THttpTransporte.h"

#include <QString>
#include <QUrl>

class IwebVersoesClientes
{
public:
    static constexpr const char *Namespace = "urn:webVersoesClientesIntf-IwebVersoesClientes";
    static constexpr const char *Servico = "IwsHistVersClieservice";
    static constexpr const char *Porta = "IwsHistVersCliePort";

    /// Reads the service description at pWsdl to find the endpoint; raises EHttp or EBase
    /// ("... não informa o endereço do serviço") when it cannot.
    IwebVersoesClientes(const QUrl &pWsdl, const TConfiguracaoHttp &pConfiguracao);

    /// The service's answer; a fault or an answer that is no SOAP envelope raises EBase.
    bool SincronizaVersao(const QString &pCodCliente, const QString &pModulo,
                          const QString &pVersao, const QString &pMaquina) const;

    const QUrl &Endereco() const { return m_endereco; }

    /// The soap:address of the named service and port in a service description; empty when it
    /// has none.
    static QUrl EnderecoDoWsdl(const QByteArray &pWsdl, const QUrl &pBase);
    /// The request envelope of SincronizaVersao.
    static QByteArray EnvelopeSincronizaVersao(const QString &pCodCliente, const QString &pModulo,
                                               const QString &pVersao, const QString &pMaquina);

private:
    THttpTransporte m_transporte;
    QUrl m_endereco;
};
