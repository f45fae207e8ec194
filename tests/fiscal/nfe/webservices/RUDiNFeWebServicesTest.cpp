#include "fiscal/nfe/webservices/RUDiNFeWebServices.h"

#include "fiscal/nfe/component/ERUDiDFeException.h"
#include "fiscal/nfe/webservices/RUDiNFe.NotasFiscais.h"
#include "tests/fiscal/nfe/webservices/SefazDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/TRelogioFixo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString recibo = u"351000000012345"_s;

class TWebServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (pastaDeSchemas().isEmpty())
            GTEST_SKIP() << "esquemas oficiais ausentes";
    }

    /// The messages the fake received on a path, each checked against its schema.
    QStringList mensagensRecebidas(const QByteArray &pCaminho, const QString &pSchema) const
    {
        QStringList mensagens;
        for (const TRequisicaoRecebida &requisicao : sefaz->servidor.recebidas()) {
            if (requisicao.caminho != pCaminho)
                continue;
            EXPECT_EQ(requisicao.certificadoCliente, u"EMPRESA TESTE:07933914000154"_s);
            const QString mensagem = mensagemDoEnvelope(requisicao.corpo);
            EXPECT_TRUE(passaNoSchema(mensagem, pSchema));
            mensagens.append(mensagem);
        }
        return mensagens;
    }

    /// The saved files: only whole ones (no temporary file left), each named *.xml.
    QStringList arquivosSalvos() const
    {
        const QDir pasta(sefaz->pasta.Caminho());
        QStringList nomes;
        for (const QFileInfo &arquivo : pasta.entryInfoList(QDir::Files, QDir::Name)) {
            if (arquivo.fileName() == u"autoridades.pem"_s)
                continue;
            EXPECT_TRUE(arquivo.fileName().endsWith(u".xml"_s)) << arquivo.fileName().toStdString();
            QFile conteudo(arquivo.filePath());
            EXPECT_TRUE(conteudo.open(QIODevice::ReadOnly));
            EXPECT_TRUE(conteudo.readAll().startsWith("<?xml"));
            nomes.append(arquivo.fileName());
        }
        return nomes;
    }

    std::unique_ptr<TSefazDeTeste> sefaz = std::make_unique<TSefazDeTeste>();
};

} // namespace

TEST_F(TWebServicesTest, StatusDoServicoEmOperacaoEParalisado)
{
    TNFeStatusServico &status = sefaz->componente.WebServices().StatusServico();
    sefaz->componente.Configuracoes().WebServices.AjustaAguardaConsultaRet = true;
    const QString emOperacao = retConsStatServ(107, u"Serviço em Operação"_s);
    ASSERT_TRUE(passaNoSchema(emOperacao, u"retConsStatServ_v4.00.xsd"_s));
    sefaz->responde("/status", envelopeDeResposta(u"nfeResultMsg"_s, emOperacao));
    EXPECT_TRUE(status.Executar());
    EXPECT_EQ(status.cStat, 107);
    EXPECT_EQ(status.Msg, u"Serviço em Operação\r\n"_s);
    EXPECT_EQ(status.TMed, 3);
    EXPECT_EQ(sefaz->componente.Configuracoes().WebServices.AguardarConsultaRet, 3000);
    EXPECT_EQ(sefaz->componente.Status(), TStatusRUDiNFe::stIdle);

    sefaz->responde("/status", envelopeDeResposta(u"nfeResultMsg"_s,
                                                   retConsStatServ(108, u"Serviço Paralisado "
                                                                        "Momentaneamente"_s)));
    EXPECT_FALSE(status.Executar());
    EXPECT_EQ(status.cStat, 108);

    const QStringList pedidos = mensagensRecebidas("/status", u"consStatServ_v4.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0], u"<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                          "versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>"
                          "</consStatServ>"_s);
    const QByteArray tipo = sefaz->servidor.recebidas()[0].cabecalhos.value("content-type");
    EXPECT_TRUE(tipo.startsWith("application/soap+xml")) << tipo.toStdString();
    EXPECT_TRUE(tipo.contains("NFeStatusServico4/nfeStatusServicoNF")) << tipo.toStdString();
}

TEST_F(TWebServicesTest, EnvioSincronoAutorizaEGuardaONfeProc)
{
    NotaFiscal &nota = sefaz->notaAssinada(1);
    const QString protocolo =
        protNFe(nota.NumID(), nota.NFe().signature.DigestValue, 100, u"Autorizado o uso da NF-e"_s);
    const QString resposta = retEnviNFeSincrono(protocolo);
    ASSERT_TRUE(passaNoSchema(resposta, u"retEnviNFe_v4.00.xsd"_s));
    sefaz->responde("/autorizacao", envelopeDeResposta(u"nfeResultMsg"_s, resposta));

    EXPECT_TRUE(sefaz->componente.WebServices().Envia(u"42"_s, true));
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_EQ(nota.NFe().procNFe.nProt, u"135240000000"_s + nota.NumID().right(3));
    EXPECT_EQ(sefaz->componente.WebServices().Enviar().Protocolo, nota.NFe().procNFe.nProt);
    EXPECT_TRUE(passaNoSchema(nota.XMLOriginal(), u"procNFe_v4.00.xsd"_s));

    const QStringList pedidos = mensagensRecebidas("/autorizacao", u"enviNFe_v4.00.xsd"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].contains(u"<idLote>42</idLote><indSinc>1</indSinc><NFe"_s));
    EXPECT_TRUE(sefaz->componente.WebServices().Retorno().NFeRetorno().ProtDFe.Count() == 0);

    // The authorised document still carries a signature its certificate verifies.
    const QString xmlsec1 = caminhoPrograma(u"xmlsec1"_s);
    if (xmlsec1.isEmpty())
        return;
    const QString arquivo = sefaz->pasta.Escreve(u"nfeProc.xml"_s, nota.XMLOriginal().toUtf8());
    const QString autoridade = sefaz->pasta.Arquivo(u"autoridades.pem"_s);
    const TSaidaPrograma saida = executaPrograma(
        xmlsec1, {u"--verify"_s, u"--id-attr:Id"_s, u"infNFe"_s, u"--trusted-pem"_s, autoridade,
                  arquivo});
    EXPECT_EQ(saida.codigo, 0) << saida.texto.toStdString();
}

TEST_F(TWebServicesTest, EnvioSincronoRejeitadoDeixaANotaComoEstava)
{
    NotaFiscal &nota = sefaz->notaAssinada(1);
    const QString assinado = nota.XMLOriginal();
    const QString resposta = retEnviNFeSincrono(
        protNFe(nota.NumID(), nota.NFe().signature.DigestValue, 539,
                u"Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"_s));
    ASSERT_TRUE(passaNoSchema(resposta, u"retEnviNFe_v4.00.xsd"_s));
    sefaz->responde("/autorizacao", envelopeDeResposta(u"nfeResultMsg"_s, resposta));

    try {
        sefaz->componente.WebServices().Envia(u"7"_s, true);
        FAIL() << "a rejeição deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(),
                  u"Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"_s);
    }
    EXPECT_EQ(sefaz->componente.WebServices().Enviar().cStat, 539);
    EXPECT_EQ(nota.cStat(), 0);
    EXPECT_EQ(nota.XMLOriginal(), assinado);
    EXPECT_EQ(nota.XMLAssinado(), assinado);
}

namespace {

struct CasoRecibo
{
    const char *nome;
    int tentativas; // 0: the value after construction
    QList<int> respostas; // the receipt query's codes, in order
    int consultas;
    bool autorizada;
};

} // namespace

TEST_F(TWebServicesTest, EnvioAssincronoConsultaOReciboEntreEsperas)
{
    const CasoRecibo casos[] = {
        {"tres tentativas", 3, {105, 105, 104}, 3, true},
        {"valores iniciais", 0, {105, 105, 105, 105, 105, 105, 105}, 6, false},
        {"uma tentativa", 1, {105, 105, 104}, 2, false},
    };
    for (const CasoRecibo &caso : casos) {
        SCOPED_TRACE(caso.nome);
        sefaz = std::make_unique<TSefazDeTeste>();
        TWebServicesConf &webServices = sefaz->componente.Configuracoes().WebServices;
        if (caso.tentativas > 0)
            webServices.SetTentativas(caso.tentativas);
        webServices.SetIntervaloTentativas(500);
        NotaFiscal &nota = sefaz->notaAssinada(5);
        const QString autorizada =
            retConsReciNFe(104, u"Lote processado"_s,
                           protNFe(nota.NumID(), nota.NFe().signature.DigestValue, 100,
                                   u"Autorizado o uso da NF-e"_s));
        const QString emProcessamento = retConsReciNFe(105, u"Lote em processamento"_s);
        ASSERT_TRUE(passaNoSchema(autorizada, u"retConsReciNFe_v4.00.xsd"_s));
        ASSERT_TRUE(passaNoSchema(emProcessamento, u"retConsReciNFe_v4.00.xsd"_s));
        ASSERT_TRUE(passaNoSchema(retEnviNFeRecibo(recibo), u"retEnviNFe_v4.00.xsd"_s));
        sefaz->responde("/autorizacao",
                        envelopeDeResposta(u"nfeResultMsg"_s, retEnviNFeRecibo(recibo)));

        int respondidas = 0;
        const auto proximaResposta = [&] {
            const int codigo = caso.respostas.value(respondidas++, 105);
            sefaz->responde("/retautorizacao",
                            envelopeDeResposta(u"nfeResultMsg"_s,
                                               codigo == 104 ? autorizada : emProcessamento));
        };
        proximaResposta();
        QList<int> pausas;
        sefaz->componente.WebServices().Retorno().Pausa = [&](int pMilissegundos) {
            pausas.append(pMilissegundos);
            if (pMilissegundos > 0)
                proximaResposta();
        };

        bool levantou = false;
        try {
            sefaz->componente.WebServices().Envia(u"9"_s, false);
        } catch (const ERUDiDFeException &e) {
            levantou = true;
            EXPECT_EQ(e.Message(), u"Lote em processamento"_s);
        }
        EXPECT_EQ(levantou, !caso.autorizada);
        const QStringList consultas =
            mensagensRecebidas("/retautorizacao", u"consReciNFe_v4.00.xsd"_s);
        EXPECT_EQ(consultas.size(), caso.consultas);
        EXPECT_EQ(pausas.size(), caso.consultas);
        EXPECT_EQ(pausas.value(0, -1), 0);
        for (int i = 1; i < pausas.size(); ++i)
            EXPECT_EQ(pausas[i], 1000);
        EXPECT_TRUE(consultas.value(0).contains(u"<nRec>"_s + recibo + u"</nRec>"_s));
        EXPECT_EQ(nota.Confirmada(), caso.autorizada);
        if (caso.autorizada) {
            EXPECT_TRUE(passaNoSchema(nota.XMLOriginal(), u"procNFe_v4.00.xsd"_s));
        }
        const QStringList envios = mensagensRecebidas("/autorizacao", u"enviNFe_v4.00.xsd"_s);
        ASSERT_EQ(envios.size(), 1);
        EXPECT_TRUE(envios[0].contains(u"<indSinc>0</indSinc>"_s));
        EXPECT_EQ(sefaz->componente.Status(), TStatusRUDiNFe::stIdle);
    }
}

TEST_F(TWebServicesTest, DigestDivergenteNaoImpedeAsNotasSeguintes)
{
    NotaFiscal &primeira = sefaz->notaAssinada(1);
    NotaFiscal &segunda = sefaz->notaAssinada(2);
    NotaFiscal &terceira = sefaz->notaAssinada(3);
    const QString protocolos =
        protNFe(primeira.NumID(), u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s, 100, u"Autorizado o uso"_s)
        + protNFe(segunda.NumID(), segunda.NFe().signature.DigestValue, 539, u"Rejeição: Duplicidade"_s)
        + protNFe(terceira.NumID(), terceira.NFe().signature.DigestValue, 100, u"Autorizado o uso"_s);
    const QString resposta = retConsReciNFe(104, u"Lote processado"_s, protocolos);
    ASSERT_TRUE(passaNoSchema(resposta, u"retConsReciNFe_v4.00.xsd"_s));
    sefaz->responde("/retautorizacao", envelopeDeResposta(u"nfeResultMsg"_s, resposta));

    TNFeRetRecepcao &retorno = sefaz->componente.WebServices().Retorno();
    retorno.Pausa = [](int) {};
    retorno.SetRecibo(recibo);
    try {
        retorno.Executar();
        FAIL() << "o digest divergente deveria levantar";
    } catch (const ERUDiNFeException &e) {
        EXPECT_EQ(e.Message(),
                  u"DigestValue do documento "_s + primeira.NumID() + u" não confere."_s);
    }
    EXPECT_EQ(primeira.cStat(), 0);
    EXPECT_EQ(segunda.cStat(), 539);
    EXPECT_TRUE(terceira.Confirmada());
    EXPECT_TRUE(passaNoSchema(terceira.XMLOriginal(), u"procNFe_v4.00.xsd"_s));
    EXPECT_EQ(retorno.Msg, u"Nota(s) não confirmadas:\r\n1->0-\r\n2->539-Rejeição: "
                           "Duplicidade\r\n"_s);
}

TEST_F(TWebServicesTest, TempoEsgotadoERespostaMalformadaNaoTocamANota)
{
    NotaFiscal &nota = sefaz->notaAssinada(1);
    const QString assinado = nota.XMLOriginal();
    sefaz->componente.Configuracoes().WebServices.TimeOut = 300;
    sefaz->componente.Configuracoes().WebServices.Salvar = true;
    sefaz->servidor.responde("/autorizacao", {200, "application/soap+xml", "<a/>", {}, 2000});
    EXPECT_THROW(sefaz->componente.WebServices().Envia(u"1"_s, true), ERUDiDFeTimeOutException);
    try {
        sefaz->componente.WebServices().Envia(u"1"_s, true);
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"Connection Time Out"_s);
    }
    EXPECT_EQ(nota.XMLOriginal(), assinado);
    EXPECT_EQ(nota.cStat(), 0);
    const QStringList depoisDoTempo = arquivosSalvos();
    EXPECT_TRUE(depoisDoTempo.filter(u"-env-lot"_s).size() == 2) << depoisDoTempo.join(u' ').toStdString();
    EXPECT_TRUE(depoisDoTempo.filter(u"-pro-lot"_s).isEmpty());

    sefaz->componente.Configuracoes().WebServices.TimeOut = 5000;
    sefaz->responde("/autorizacao", "<soap:Envelope><soap:Body><nfeResultMsg>"
                                    "<retEnviNFe><cStat>1");
    try {
        sefaz->componente.WebServices().Envia(u"1"_s, true);
        FAIL() << "a resposta malformada deveria levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro ao obter resposta do webservice."_s))
            << e.Message().toStdString();
    }
    sefaz->responde("/autorizacao", envelopeDeResposta(u"nfeResultMsg"_s, u"<retEnviNFe>"_s));
    EXPECT_THROW(sefaz->componente.WebServices().Envia(u"1"_s, true), ERUDiDFeException);
    EXPECT_EQ(nota.XMLOriginal(), assinado);
    EXPECT_EQ(nota.cStat(), 0);
    arquivosSalvos();
}

TEST_F(TWebServicesTest, CertificadosRecusadosLevantamCadaUmOSeu)
{
    TNFeStatusServico &status = sefaz->componente.WebServices().StatusServico();
    sefaz->responde("/status", envelopeDeResposta(u"nfeResultMsg"_s,
                                                   retConsStatServ(107, u"Em Operação"_s)));
    TCertificadosConf &certificados = sefaz->componente.Configuracoes().Certificados;

    {
        SCOPED_TRACE("certificado vencido");
        const TRelogioFixo depoisDoVencimento(QDateTime(QDate(2200, 1, 1), QTime(0, 0)));
        try {
            status.Executar();
            FAIL() << "o certificado vencido deveria levantar";
        } catch (const ERUDiDFeException &e) {
            EXPECT_TRUE(e.Message().startsWith(u"Data de Validade do Certificado já expirou: "_s))
                << e.Message().toStdString();
        }
        certificados.VerificarValidade = false;
        EXPECT_TRUE(status.Executar());
        certificados.VerificarValidade = true;
    }
    {
        SCOPED_TRACE("autoridade do servidor desconhecida");
        const QString autoridades = certificados.ArquivoAutoridades;
        certificados.ArquivoAutoridades.clear();
        EXPECT_THROW(status.Executar(), ERUDiDFeException);
        certificados.ArquivoAutoridades = autoridades;
    }
    {
        SCOPED_TRACE("sem certificado do cliente");
        certificados.DadosPFX.clear();
        certificados.Senha.clear();
        try {
            status.Executar();
            FAIL() << "sem certificado a conexão deveria falhar";
        } catch (const ERUDiDFeException &e) {
            EXPECT_TRUE(e.Message().startsWith(u"WebService Consulta Status serviço:\r\n"
                                               "- Inativo ou Inoperante tente novamente."_s))
                << e.Message().toStdString();
        }
    }
    EXPECT_EQ(sefaz->servidor.recebidas().size(), 1);
}

TEST_F(TWebServicesTest, LotesAcimaDoLimite)
{
    for (int i = 0; i < 51; ++i)
        sefaz->componente.NotasFiscais().Add();
    try {
        sefaz->componente.Enviar(u"1"_s);
        FAIL() << "51 notas deveriam levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) "
                               "excedido. Quantidade atual: 51"_s);
    }

    sefaz->componente.NotasFiscais().Clear();
    sefaz->componente.Configuracoes().Geral().SetModeloDF(TpcnModeloDF::moNFCe);
    sefaz->componente.NotasFiscais().Add();
    sefaz->componente.NotasFiscais().Add();
    try {
        sefaz->componente.WebServices().Envia(u"1"_s, false);
        FAIL() << "duas NFC-e deveriam levantar";
    } catch (const ERUDiDFeException &e) {
        EXPECT_EQ(e.Message(), u"ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) "
                               "excedido. Quantidade atual: 2"_s);
    }
    EXPECT_TRUE(sefaz->servidor.recebidas().isEmpty());
}
