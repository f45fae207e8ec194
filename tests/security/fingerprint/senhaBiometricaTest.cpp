#include "security/fingerprint/senhaBiometrica.h"

#include "core/funcoes/funcoes.Biometria.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include "security/login/SenhaLiberacao.h"
#include "tests/security/fingerprint/DispositivoDeTeste.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The customer 00000123 has her fingers enrolled; a ZK reader over a test device identifies.
class TSenhaBiometricaClienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM PARACAD"_s,
                       u"INSERT INTO PARACAD (MODELOLEITORDIGITAL) VALUES ('0')"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3) "
                       "VALUES ('00000123', 'MARIA DA SILVA E SOUZA DE TAL', 'C1', 'C2', 'C3')"_s});
        auto novo = std::make_unique<TDispositivoDeTeste>();
        dispositivo = novo.get();
        ClassSenhaBiometrica::DefineLeitor(std::make_unique<TZKFingerPrint>(std::move(novo)));
        funcoes::MCancelouBiometria = true;
        funcoes::MCodClienteBiometria.clear();
    }
    void TearDown() override { ClassSenhaBiometrica::DefineLeitor(nullptr); }

    TBancoDoLogin banco;
    TDispositivoDeTeste *dispositivo = nullptr;
};

} // namespace

TEST_F(TSenhaBiometricaClienteTest, IdentificaQualquerCliente)
{
    TMensagensGravadas mensagens;
    TFSenhaBiometrica tela;
    tela.show();
    dispositivo->coloca(u"C1"_s);
    EXPECT_EQ(tela.lbCodigo->text(), u"00000123"_s);
    EXPECT_EQ(tela.lbNome->text(), u" - MARIA DA SILVA E SOU"_s);
    EXPECT_EQ(tela.imgFoto->text(), u"Sem foto"_s);
    EXPECT_EQ(funcoes::MCodClienteBiometria, u"00000123"_s);
    tela.BtOk->click();
    EXPECT_EQ(tela.result(), QDialog::Accepted);
    EXPECT_FALSE(funcoes::MCancelouBiometria);
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Coloque o dedo sobre o leitor, clique em \"OK\" e aguarde a "
                          "identificação."_s});
}

TEST_F(TSenhaBiometricaClienteTest, OutroClienteTresVezesPedeASenhaDeAlcada)
{
    TMensagensGravadas mensagens;
    TFSenhaBiometrica tela;
    tela.MConsultaDigitalCliente = u"00000999"_s;
    tela.show();
    dispositivo->coloca(u"C1"_s);
    dispositivo->coloca(u"C1"_s);
    bool pediu = false;
    aoAbrirModal([&pediu](QDialog &pDialogo) {
        pediu = static_cast<TFSenhaLiberacao &>(pDialogo).MGerente;
        static_cast<TFSenhaLiberacao &>(pDialogo).BtCancelar->click();
    });
    dispositivo->coloca(u"C1"_s);
    EXPECT_TRUE(pediu);
    const QString aviso = u"Digital não corresponde ao cliente informado no cabeçalho."_s;
    EXPECT_EQ(
        mensagens.alertas(),
        (QStringList{aviso + u" Tentativas restantes: 2."_s, aviso + u" Tentativas restantes: 1."_s,
                     u"Limite de tentativas expirado, informe a senha de alçada."_s}));
    EXPECT_TRUE(tela.lbCodigo->text().isEmpty());
    tela.BtCancelar->click();
    EXPECT_TRUE(funcoes::MCancelouBiometria);
    EXPECT_TRUE(funcoes::MCodClienteBiometria.isEmpty());
}

TEST_F(TSenhaBiometricaClienteTest, ClienteEsperadoConfere)
{
    TMensagensGravadas mensagens;
    TFSenhaBiometrica tela;
    tela.MConsultaDigitalCliente = u"00000123"_s;
    tela.show();
    dispositivo->coloca(u"X"_s);
    EXPECT_EQ(tela.MCont, 1);
    dispositivo->coloca(u"C1"_s);
    EXPECT_EQ(tela.MCont, 0);
    EXPECT_TRUE(tela.MAchouCliente);
    // a check does not name the customer found: the caller knows it
    EXPECT_TRUE(funcoes::MCodClienteBiometria.isEmpty());
}
