#include "security/version/ClassTransmiteVersaoCliente.h"
#include "security/version/UIDisponibilizaVersao.h"
#include "security/version/UVersaoSistemaController.h"
#include "security/version/UVersaoSistemaDao.h"

#include "core/session/USessao.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.GlobalVAR.h"
#include "core/util/Util.InfoMaquina.h"
#include "security/login/SenhaIni.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TServidorHttpTeste.h"
#include "tests/support/TVariavelAmbiente.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray wsdl(const QUrl &pEndereco)
{
    return R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" name="IwsHistVersClieservice">
  <service name="OutroServico">
    <port name="IwsHistVersCliePort"><soap:address location="http://127.0.0.1:1/errado"/></port>
  </service>
  <service name="IwsHistVersClieservice">
    <port name="IwsHistVersCliePort"><soap:address location=")"
           + pEndereco.toEncoded() + R"("/></port>
  </service>
</definitions>)";
}

constexpr auto RespostaSoap = R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"><SOAP-ENV:Body>
<NS1:SincronizaVersaoResponse xmlns:NS1="urn:webVersoesClientesIntf-IwebVersoesClientes">
<return>true</return></NS1:SincronizaVersaoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)";

/// The login's database with the version-history service of the test, a customer code and the
/// program's version "1.0.0".
class TVersaoSistemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTransmiteVersaoCliente::NovaExecucao();
        TRespostaTeste descricao;
        descricao.tipoConteudo = "text/xml";
        descricao.corpo = wsdl(servidor.url(u"/soap"_s));
        servidor.responde("/wsdl", descricao);
        TRespostaTeste resposta;
        resposta.tipoConteudo = "text/xml; charset=utf-8";
        resposta.corpo = RespostaSoap;
        servidor.responde("/soap", resposta);
        defineServico(servidor.url(u"/wsdl"_s).toString());
        TSessao::getInstancia().CodClienteKOV(u"00042"_s);
        Util::GlobalVAR::DefineVersaoSoftware(u"1.0.0"_s);
        TJanelaDoLogin janela;
        janela.Menu = [this] { return &menu; };
        tela = std::make_unique<TTelaSenha>(banco.Conexao(), std::move(janela));
        tela->show();
    }

    void TearDown() override
    {
        TTransmiteVersaoCliente::NovaExecucao();
        TSessao::getInstancia().CodClienteKOV(QString());
        Util::GlobalVAR::DefineVersaoSoftware(QString());
    }

    void defineServico(const QString &pWsdl)
    {
        banco.Executa(
            {u"DELETE FROM PARALOGIN"_s,
             u"INSERT INTO PARALOGIN (WSKOVVERSAOCLIENTE) VALUES ('"_s + pWsdl + u"')"_s});
    }

    void entra(const QString &pUsuario, const QString &pSenha)
    {
        TTransmiteVersaoCliente::NovaExecucao(); // each login a new run of the program
        tela->show();
        tela->Usuario->setText(pUsuario);
        tela->Senha->setText(pSenha);
        tela->CodEmpresa->setText(u"01"_s);
        tela->BtOk->click();
        ASSERT_EQ(tela->result(), QDialog::Accepted);
    }

    /// The calls of the operation that reached the service (each after reading its description).
    int chamadas(int pEsperadas)
    {
        servidor.aguardaRequisicoes(pEsperadas * 2, pEsperadas > 0 ? 5000 : 300);
        TTransmiteVersaoCliente::Instancia().wait(5000);
        servidor.aguardaRequisicoes(1000, 50);
        int soap = 0;
        for (const TRequisicaoRecebida &pedido : servidor.recebidas())
            soap += pedido.caminho == "/soap";
        return soap;
    }

    QString versao() { return banco.Le(u"SELECT VERSAO FROM VERSAO_SISTEMA"_s); }

    TVariavelAmbiente id{"TARNOVELISK_ID_MAQUINA", "3d1219c7c4c5404aaa1f6d2a48adfda4"};
    TServidorHttpTeste servidor;
    TBancoDoLogin banco;
    QMenuBar menu;
    std::unique_ptr<TTelaSenha> tela;
};

} // namespace

TEST_F(TVersaoSistemaTest, PrimeiroLoginDoDiaRelataUmaVezEOMesmoDiaNaoRepete)
{
    TMensagensGravadas mensagens;
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(1), 1);
    EXPECT_EQ(versao(), u"1.0.0"_s);
    EXPECT_EQ(banco.LeData(u"SELECT DATA FROM VERSAO_SISTEMA"_s), QDate::currentDate());
    EXPECT_EQ(banco.Le(u"SELECT SISTEMA FROM VERSAO_SISTEMA"_s), u"TRV"_s);
    const TRequisicaoRecebida *soap = nullptr;
    for (const TRequisicaoRecebida &pedido : servidor.recebidas())
        if (pedido.caminho == "/soap")
            soap = &pedido;
    ASSERT_TRUE(soap);
    EXPECT_EQ(soap->metodo, "POST");
    EXPECT_EQ(soap->cabecalhos.value("soapaction"),
              "\"urn:webVersoesClientesIntf-IwebVersoesClientes#SincronizaVersao\"");
    const QString corpo = QString::fromUtf8(soap->corpo);
    for (const QString &valor :
         {u">00042</pCodCliente>"_s, u">TRV</pModulo>"_s, u">1.0.0</pVersao>"_s,
          u">"_s + TInfoMaquina::get().NomeMaquina().toUpper() + u"</pMaquina>"_s})
        EXPECT_TRUE(corpo.contains(valor)) << valor.toStdString();
    // Same day, same version: nothing written and nothing sent.
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(0), 1);
    EXPECT_EQ(banco.Le(u"SELECT COUNT(*) FROM VERSAO_SISTEMA"_s), u"1"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TVersaoSistemaTest, OutraVersaoNoMesmoDiaSomaAVersaoERelata)
{
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(1), 1);
    Util::GlobalVAR::DefineVersaoSoftware(u"1.1.0"_s);
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(2), 2);
    EXPECT_EQ(versao(), u"1.0.0,1.1.0"_s);
    // Back to the old version the same day: already reported.
    Util::GlobalVAR::DefineVersaoSoftware(u"1.0.0"_s);
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(0), 2);
    EXPECT_EQ(versao(), u"1.0.0,1.1.0"_s);
}

TEST_F(TVersaoSistemaTest, LinhaDeOntemFicaComAVersaoDeHoje)
{
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(1), 1);
    banco.Executa({u"UPDATE VERSAO_SISTEMA SET DATA = CAST('YESTERDAY' AS DATE), VERSAO = "
                   "'0.9,1.0.0'"_s});
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(2), 2);
    EXPECT_EQ(versao(), u"1.0.0"_s);
    EXPECT_EQ(banco.LeData(u"SELECT DATA FROM VERSAO_SISTEMA"_s), QDate::currentDate());
}

TEST_F(TVersaoSistemaTest, AdminESemCodigoDeClienteNuncaRelatam)
{
    entra(u"ADMIN"_s, u"ADMIN"_s);
    TSessao::getInstancia().CodClienteKOV(QString());
    entra(u"JOAO"_s, u"123"_s);
    EXPECT_EQ(chamadas(0), 0);
    EXPECT_EQ(banco.Le(u"SELECT COUNT(*) FROM VERSAO_SISTEMA"_s), u"0"_s);
}

TEST_F(TVersaoSistemaTest, ServicoForaDoArNaoAparece)
{
    TMensagensGravadas mensagens;
    defineServico(u"http://127.0.0.1:"_s + QString::number(TServidorHttpTeste::portaFechada())
                  + u"/wsdl"_s);
    entra(u"JOAO"_s, u"123"_s);
    TTransmiteVersaoCliente::Instancia().wait(10000);
    EXPECT_FALSE(TTransmiteVersaoCliente::Instancia().Transmite());
    EXPECT_TRUE(mensagens.todas().isEmpty());
    // The day still counts as reported.
    EXPECT_EQ(versao(), u"1.0.0"_s);
}

TEST_F(TVersaoSistemaTest, UmaExecucaoSoRelataUmaVez)
{
    EXPECT_TRUE(TTransmiteVersaoCliente::Executar(banco.Conexao(), u"7"_s, u"2.0"_s, u"trv"_s));
    EXPECT_FALSE(TTransmiteVersaoCliente::Executar(banco.Conexao(), u"7"_s, u"2.1"_s, u"trv"_s));
    EXPECT_EQ(chamadas(1), 1);
    EXPECT_EQ(TTransmiteVersaoCliente::Instancia().Modulo(), u"TRV"_s);
    EXPECT_EQ(TTransmiteVersaoCliente::Instancia().Versao(), u"2.0"_s);
}

TEST_F(TVersaoSistemaTest, ProxyDoParaloginComSenhaDecifrada)
{
    const QString embaralhada =
        Util::Criptografia::TCriptografia().encriptaString(u"s3gr3do"_s, 10);
    banco.Executa({u"UPDATE PARALOGIN SET UTILIZAPROXY = 'S', PROXY = 'proxy.local', PORTAPROXY = "
                   "3128, AUTENTICACAOPROXY = 'S', USUARIOPROXY = 'ana', SENHAPROXY = '"_s
                   + embaralhada + u"'"_s});
    const TConfiguracaoVersaoCliente lida = TConfiguracaoVersaoCliente::Le(banco.Conexao());
    EXPECT_TRUE(lida.UtilizaProxy);
    EXPECT_EQ(lida.Proxy, u"proxy.local"_s);
    EXPECT_EQ(lida.PortaProxy, 3128);
    EXPECT_TRUE(lida.AutenticacaoProxy);
    EXPECT_EQ(lida.UsuarioProxy, u"ana"_s);
    EXPECT_EQ(lida.SenhaProxy, embaralhada);
}

TEST(TVersaoSistemaControllerTest, VersaoEnviadaComoListaSeparadaPorVirgulas)
{
    const struct
    {
        QString enviadas;
        QString versao;
        bool contem;
    } casos[] = {
        {u"1.0,1.1"_s, u"1.1"_s, true}, {u"1.0, 1.1"_s, u"1.0"_s, true},
        {u"1.0 1.1"_s, u"1.1"_s, true}, {u"\"1.0 beta\",2.0"_s, u"1.0 beta"_s, true},
        {u"v1.0A"_s, u"V1.0a"_s, true}, {u"1.0,1.1"_s, u"1.0,1.1"_s, false},
        {u"1.10"_s, u"1.1"_s, false},   {QString(), u"1.0"_s, false},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TVersaoSistemaModelController::ValidaVersao(caso.enviadas, caso.versao),
                  caso.contem)
            << caso.enviadas.toStdString() << " / " << caso.versao.toStdString();
}

TEST(TVersaoSistemaDaoTest, ValoresEmBrancoNaoGravamNemLeem)
{
    TBancoDoLogin banco;
    TVersaoSistemaDao dao(banco.Conexao());
    const QDate hoje = QDate::currentDate();
    EXPECT_FALSE(dao.InsereRegistroVersaoSistema(u" "_s, u"1"_s, hoje, u"TRV"_s, u"PC1"_s));
    EXPECT_FALSE(dao.InsereRegistroVersaoSistema(u"SN"_s, u"1"_s, QDate(), u"TRV"_s, u"PC1"_s));
    EXPECT_FALSE(dao.InsereRegistroVersaoSistema(u"SN"_s, u""_s, hoje, u"TRV"_s, u"PC1"_s));
    EXPECT_TRUE(dao.InsereRegistroVersaoSistema(u"SN"_s, u"1"_s, hoje, u"TRV"_s, u"PC1"_s));
    EXPECT_TRUE(dao.InsereRegistroVersaoSistema(u"SN"_s, u"7"_s, hoje, u"FAT"_s, u"PC1"_s));
    EXPECT_EQ(dao.ValidaRegistroVersaoSistema(u"PC1"_s, u"SN"_s, u"TRV"_s), hoje);
    EXPECT_FALSE(dao.ValidaRegistroVersaoSistema(u"PC1"_s, u""_s, u"TRV"_s).isValid());
    EXPECT_EQ(dao.ValidaModuloRegistro(u"PC1"_s, u"SN"_s, u"FAT"_s), u"7"_s);
    EXPECT_FALSE(dao.AtualizaRegistroVersaoSistema(u"SN"_s, u"PC1"_s, hoje, u"TRV"_s, u" "_s));
    EXPECT_TRUE(dao.AtualizaRegistroVersaoSistema(u"SN"_s, u"PC1"_s, hoje, u"TRV"_s, u"2"_s));
    EXPECT_EQ(dao.ValidaModuloRegistro(u"PC1"_s, u"SN"_s, u"TRV"_s), u"2"_s);
    EXPECT_EQ(dao.ValidaModuloRegistro(u"PC1"_s, u"SN"_s, u"FAT"_s), u"7"_s);
    // Ids come from the generator.
    EXPECT_EQ(banco.Le(u"SELECT COUNT(DISTINCT ID) FROM VERSAO_SISTEMA WHERE ID > 0"_s), u"2"_s);
}

TEST(TIwebVersoesClientesTest, EnderecoDaPortaDoServicoNaDescricao)
{
    const QUrl base(u"http://exemplo.local/servico/wsdl"_s);
    EXPECT_EQ(IwebVersoesClientes::EnderecoDoWsdl(wsdl(QUrl(u"http://h:8080/soap/x"_s)), base),
              QUrl(u"http://h:8080/soap/x"_s));
    EXPECT_TRUE(IwebVersoesClientes::EnderecoDoWsdl("<definitions/>", base).isEmpty());
}
