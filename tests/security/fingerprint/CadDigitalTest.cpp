#include "security/fingerprint/CadDigital.h"

#include "security/fingerprint/classZKFingerPrint.h"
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

// BETO has his three fingers enrolled; JOAO is being enrolled on a ZK reader over a test device.
class TCadDigitaisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"INSERT INTO CADUSUA (USUARIO, ATIVO, DIGITAL1, DIGITAL2, DIGITAL3) VALUES "
                       "('BETO', 'S', 'B1', 'B1', 'B1')"_s});
        auto novo = std::make_unique<TDispositivoDeTeste>();
        dispositivo = novo.get();
        leitor = std::make_unique<TZKFingerPrint>(std::move(novo));
        ASSERT_TRUE(leitor->AtivarLeitor());
    }

    TDigitais cadastra(const TDigitais &pAntigas, const std::function<void(TCadDigitais &)> &pAcao)
    {
        TCadDigitais tela(nullptr, *leitor);
        aoAbrirModal([&](QDialog &pDialogo) { pAcao(static_cast<TCadDigitais &>(pDialogo)); });
        return tela.FRetornaDigitais(pAntigas, u"JOAO"_s);
    }

    TBancoDoLogin banco;
    TDispositivoDeTeste *dispositivo = nullptr;
    std::unique_ptr<TZKFingerPrint> leitor;
};

} // namespace

TEST_F(TCadDigitaisTest, CadastroDeTresPosicoes)
{
    const TDigitais novas = cadastra({}, [this](TCadDigitais &pTela) {
        EXPECT_EQ(pTela.BtCadastrar->text(), u"&Inclusão"_s);
        EXPECT_EQ(pTela.lbMensagem->text(), u"Dispositivo pronto."_s);
        pTela.BtCadastrar->click();
        EXPECT_EQ(pTela.lbMensagem->text(), u"Posicione o dedo 3 vezes."_s);
        for (int i = 0; i < 3; ++i)
            dispositivo->coloca(u"J1"_s);
        EXPECT_EQ(pTela.lbMensagem->text(), u"Captura realizada com sucesso."_s);
        EXPECT_EQ(pTela.BtCadastrar->text(), u"&Alteração"_s);
        pTela.BtSair->click();
    });
    EXPECT_EQ(novas.Digital1 + novas.Digital2 + novas.Digital3, u"J1J1J1"_s);
}

TEST_F(TCadDigitaisTest, DedoDeOutroUsuarioRecusado)
{
    TMensagensGravadas mensagens;
    const TDigitais antigas{u"A"_s, u"A"_s, u"A"_s};
    const TDigitais resultado = cadastra(antigas, [this](TCadDigitais &pTela) {
        EXPECT_EQ(pTela.BtCadastrar->text(), u"&Alteração"_s);
        pTela.BtCadastrar->click();
        dispositivo->coloca(u"B1"_s);
        dispositivo->coloca(u"B1"_s); // checked against the placement so far
        EXPECT_EQ(pTela.lbMensagem->text(), u"Informe outra digital no leitor biométrico."_s);
        EXPECT_TRUE(leitor->Digitais().Digital3.isEmpty());
        EXPECT_EQ(leitor->Status(), sNone);
        pTela.BtSair->click();
    });
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Digital já cadastrada na base de dados."_s});
    EXPECT_EQ(resultado.Digital1 + resultado.Digital2 + resultado.Digital3, u"AAA"_s);
}

TEST_F(TCadDigitaisTest, CancelarDepoisDeCadastroParcialDevolveAsAntigas)
{
    const TDigitais antigas{u"A"_s, u"A"_s, u"A"_s};
    // a full enrolment accepted, then a new one begun and abandoned
    const TDigitais resultado = cadastra(antigas, [this](TCadDigitais &pTela) {
        pTela.BtCadastrar->click();
        for (int i = 0; i < 3; ++i)
            dispositivo->coloca(u"J1"_s);
        pTela.BtCadastrar->click();
        dispositivo->coloca(u"J2"_s);
        pTela.BtSair->click();
    });
    EXPECT_EQ(resultado.Digital1 + resultado.Digital2 + resultado.Digital3, u"AAA"_s);
}

TEST_F(TCadDigitaisTest, TesteSemDigitaisAvisa)
{
    cadastra({}, [](TCadDigitais &pTela) {
        pTela.BtTestar->click();
        EXPECT_EQ(pTela.lbMensagem->text(), u"Não existem digitais cadastradas."_s);
        pTela.BtSair->click();
    });
}
