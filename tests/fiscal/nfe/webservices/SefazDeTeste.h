#pragma once
// A fake tax authority on 127.0.0.1 for the NF-e web services: TLS with a certificate of a test
// authority, a client certificate required, and SOAP 1.2 answers shaped as the real ones.
#include "fiscal/nfe/model/RUDiNFe.Classes.h"
#include "fiscal/nfe/webservices/RUDiNFe.h"
#include "tests/fiscal/nfe/NotaDeTeste.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/TAutoridadeTeste.h"
#include "tests/support/TServidorHttpTeste.h"

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>

#include <gtest/gtest.h>

/// The official schema folder, empty where it is absent.
QString pastaDeSchemas();

/// The SOAP 1.2 envelope of a service's answer around the message.
QByteArray envelopeDeResposta(const QString &pResultado, const QString &pMensagem);
/// The message inside the body of a request's SOAP envelope.
QString mensagemDoEnvelope(const QByteArray &pEnvelope);

QString retConsStatServ(int pCStat, const QString &pXMotivo);
QString retEnviNFeRecibo(const QString &pRecibo);
QString protNFe(const QString &pChave, const QString &pDigVal, int pCStat,
                const QString &pXMotivo);
QString retEnviNFeSincrono(const QString &pProtNFe);
QString retConsReciNFe(int pCStat, const QString &pXMotivo, const QString &pProtocolos = {});

/// Whether the text passes the official schema; the validator's messages otherwise.
::testing::AssertionResult passaNoSchema(const QString &pXml, const QString &pSchema);

class TSefazDeTeste
{
public:
    /// pExigeCliente: the server asks for a client certificate.
    explicit TSefazDeTeste(bool pExigeCliente = true);

    TAutoridadeTeste autoridade;
    TCertificadoTeste certificadoServidor;
    TServidorHttpTeste servidor;
    TPastaTemporaria pasta;
    TRUDiNFe componente;

    /// The component's certificate: the test authority's, for the CNPJ given.
    void usaCertificado(const QByteArray &pNome);
    /// The answer of one service path ("/status", "/autorizacao", "/retautorizacao").
    void responde(const QByteArray &pCaminho, const QByteArray &pEnvelope);
    /// Adds a signed note of that number to the component's batch.
    NotaFiscal &notaAssinada(int pNumero);

private:
    QSslConfiguration tls(bool pExigeCliente) const;
};
