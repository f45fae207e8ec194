#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"

#include "fiscal/nfe/component/RUDiDFeSSL.h"
#include "fiscal/nfe/component/RUDiDFeUtil.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"

#include <QRegularExpression>
#include <QSslSocket>

using namespace Qt::StringLiterals;

namespace {

const QString nsSefazDeTeste = u"http://www.portalfiscal.inf.br/nfe"_s;
const QString cabecalhoResposta = u"<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"_s;

} // namespace

QString pastaDeSchemas()
{
#ifdef TK_DOCUMENTOS_PUBLICOS
    return QStringLiteral(TK_DOCUMENTOS_PUBLICOS) + u"/nfe-schemas/PL_009_V4"_s;
#else
    return {};
#endif
}

QByteArray envelopeDeResposta(const QString &pResultado, const QString &pMensagem)
{
    return (u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><"_s
            + pResultado + u" xmlns=\""_s + nsSefazDeTeste + u"/wsdl/servico\">"_s + pMensagem
            + u"</"_s + pResultado + u"></soap:Body></soap:Envelope>"_s)
        .toUtf8();
}

QString mensagemDoEnvelope(const QByteArray &pEnvelope)
{
    const QString texto = QString::fromUtf8(pEnvelope);
    for (const QString &corpo : {u"nfeDadosMsg"_s, u"nfeDadosMsgZip"_s}) {
        const QString conteudo = RUDiDFeUtil::SepararDados(texto, corpo);
        if (!conteudo.isEmpty())
            return conteudo;
    }
    return {};
}

QString retConsStatServ(int pCStat, const QString &pXMotivo)
{
    return u"<retConsStatServ xmlns=\""_s + nsSefazDeTeste + u"\" versao=\"4.00\">"_s
           + cabecalhoResposta
           + u"<cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>3</tMed>"
             "</retConsStatServ>"_s.arg(pCStat)
                 .arg(pXMotivo);
}

QString retEnviNFeRecibo(const QString &pRecibo)
{
    return u"<retEnviNFe xmlns=\""_s + nsSefazDeTeste + u"\" versao=\"4.00\">"_s + cabecalhoResposta
           + u"<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><infRec><nRec>%1</nRec>"
             "<tMed>1</tMed></infRec></retEnviNFe>"_s.arg(pRecibo);
}

QString protNFe(const QString &pChave, const QString &pDigVal, int pCStat, const QString &pXMotivo)
{
    QString protocolo = u"<protNFe versao=\"4.00\"><infProt>"_s + cabecalhoResposta + u"<chNFe>"_s
                        + pChave + u"</chNFe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto>"_s;
    if (pCStat == 100)
        protocolo += u"<nProt>135240000000"_s + pChave.right(3) + u"</nProt>"_s;
    return protocolo + u"<digVal>"_s + pDigVal + u"</digVal><cStat>%1</cStat><xMotivo>%2</xMotivo>"
                                                 "</infProt></protNFe>"_s.arg(pCStat)
                                                     .arg(pXMotivo);
}

QString retEnviNFeSincrono(const QString &pProtNFe)
{
    return u"<retEnviNFe xmlns=\""_s + nsSefazDeTeste + u"\" versao=\"4.00\">"_s + cabecalhoResposta
           + u"<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto>"_s
           + pProtNFe + u"</retEnviNFe>"_s;
}

QString retConsReciNFe(int pCStat, const QString &pXMotivo, const QString &pProtocolos)
{
    return u"<retConsReciNFe xmlns=\""_s + nsSefazDeTeste + u"\" versao=\"4.00\">"_s
           + cabecalhoResposta
           + u"<nRec>351000000012345</nRec><cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto>"_s.arg(pCStat)
                 .arg(pXMotivo)
           + pProtocolos + u"</retConsReciNFe>"_s;
}

::testing::AssertionResult passaNoSchema(const QString &pXml, const QString &pSchema)
{
    QString mensagens;
    if (TDFeSSL::Validar(pXml, pastaDeSchemas() + u'/' + pSchema, mensagens))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mensagens.toStdString() << "\n" << pXml.toStdString();
}

TSefazDeTeste::TSefazDeTeste(bool pExigeCliente)
    : certificadoServidor(autoridade.emiteServidor())
    , servidor(tls(pExigeCliente))
{
    TConfiguracoesNFe &configuracoes = componente.Configuracoes();
    const QString base = servidor.url(u"/"_s).toString();
    configuracoes.WebServices.Params =
        u"[NFe_SP_H]\nNfeStatusServico_4.00=%1status\nNfeStatusServico_3.10=%1status\n"
        "NfeAutorizacao_4.00=%1autorizacao\n"
        "NfeRetAutorizacao_4.00=%1retautorizacao\n"
        "NfeConsultaProtocolo_4.00=%1consulta\nNfeInutilizacao_4.00=%1inutilizacao\n"
        "RecepcaoEvento_1.00=%1evento\nNfeConsultaCadastro_2.00=%1cadastro\n"
        "[NFe_AN_H]\nNFeDistribuicaoDFe_1.00=%1distribuicao\nRecepcaoEvento_1.00=%1eventoan\n"
        "[NFe_MT_H]\nNfeConsultaCadastro_2.00=%1cadastromt\n"
        "[NFCe_SP_H]\nNfeStatusServico_4.00=%1status\nNfeAutorizacao_4.00=%1autorizacao\n"
        "NfeRetAutorizacao_4.00=%1retautorizacao\nAdministrarCSCNFCe_1.00=%1csc\n"
        "URL-QRCode_1.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
        "URL-QRCode_2.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
        "URL-QRCode_3.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
        "URL-ConsultaNFCe_2.00=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n"
        "[NFCe_RJ_H]\nURL-QRCode_1.00=http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode\n"_s.arg(
            base);
    configuracoes.WebServices.Ambiente = TpcnTipoAmbiente::taHomologacao;
    configuracoes.WebServices.UF = u"SP"_s;
    configuracoes.WebServices.UFCodigo = 35;
    configuracoes.WebServices.TimeOut = 5000;
    configuracoes.Arquivos().PathSchemas = pastaDeSchemas();
    configuracoes.Arquivos().PathSalvar = pasta.Caminho();
    configuracoes.Certificados.ArquivoAutoridades =
        pasta.Escreve(u"autoridades.pem"_s, autoridade.pemAutoridade());
    usaCertificado("EMPRESA TESTE:07933914000154");
}

QSslConfiguration TSefazDeTeste::tls(bool pExigeCliente) const
{
    QSslConfiguration configuracao = QSslConfiguration::defaultConfiguration();
    configuracao.setLocalCertificate(certificadoServidor.certificado);
    configuracao.setPrivateKey(certificadoServidor.chave);
    if (pExigeCliente) {
        configuracao.setPeerVerifyMode(QSslSocket::VerifyPeer);
        configuracao.setCaCertificates({autoridade.certificado()});
    } else {
        configuracao.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    return configuracao;
}

void TSefazDeTeste::usaCertificado(const QByteArray &pNome)
{
    TCertificadosConf &certificados = componente.Configuracoes().Certificados;
    certificados.DadosPFX = autoridade.emitePkcs12(pNome, "s3nh@", false);
    certificados.Senha = u"s3nh@"_s;
}

void TSefazDeTeste::responde(const QByteArray &pCaminho, const QByteArray &pEnvelope)
{
    servidor.responde(pCaminho, {200, "application/soap+xml; charset=utf-8", pEnvelope, {}, 0});
}

NotaFiscal &TSefazDeTeste::notaAssinada(int pNumero)
{
    NotaFiscal &nota = componente.NotasFiscais().Add();
    nota.NFe() = notaDeTeste(pNumero);
    nota.Assinar();
    return nota;
}
