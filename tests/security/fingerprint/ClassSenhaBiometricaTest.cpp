#include "security/fingerprint/ClassSenhaBiometrica.h"

#include "platform/EBase.h"
#include "security/fingerprint/classNitgenFingerPrint.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include "tests/security/fingerprint/DispositivoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A ZK reader over the test device, recording what each capture told the screen.
class TLeitorZKTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto novo = std::make_unique<TDispositivoDeTeste>();
        dispositivo = novo.get();
        leitor = std::make_unique<TZKFingerPrint>(std::move(novo));
        leitor->OnAfterCapture = [this](TSenhaBiometrica *, const QString &pMensagem) {
            mensagens << pMensagem;
        };
        ASSERT_TRUE(leitor->AtivarLeitor());
    }

    TDispositivoDeTeste *dispositivo = nullptr;
    std::unique_ptr<TZKFingerPrint> leitor;
    QStringList mensagens;
};

TColecaoUsuarioBiometrico usuarios()
{
    TColecaoUsuarioBiometrico colecao;
    colecao.AdicionaUsuario({u"ANA"_s, u"111"_s, {u"A1"_s, u"A2"_s, u"A3"_s}});
    colecao.AdicionaUsuario({u"BETO"_s, u"222"_s, {u"B1"_s, u"B2"_s, u"B3"_s}});
    return colecao;
}

} // namespace

TEST_F(TLeitorZKTest, CadastroPreencheDaTerceiraAPrimeiraEIgnoraOutroDedo)
{
    leitor->IniciaCaptura(sCadastrando);
    dispositivo->coloca(u"POLEGAR"_s);
    dispositivo->coloca(u"INDICADOR"_s);
    EXPECT_EQ(leitor->Resultado(), rRejeitado);
    EXPECT_EQ(leitor->Digitais().Digital3, u"POLEGAR"_s);
    EXPECT_TRUE(leitor->Digitais().Digital2.isEmpty());
    dispositivo->coloca(u"POLEGAR"_s);
    dispositivo->coloca(u"POLEGAR"_s);
    EXPECT_EQ(mensagens, (QStringList{u"Posicione o dedo mais 2 vezes."_s,
                                      u"Digital não confere com digital anterior."_s,
                                      u"Posicione o dedo mais 1 vez."_s,
                                      u"Captura realizada com sucesso."_s}));
    EXPECT_EQ(leitor->Resultado(), rAceito);
    EXPECT_EQ(leitor->Digitais().Digital1, u"POLEGAR"_s);
    EXPECT_EQ(leitor->Digitais().Digital2, u"POLEGAR"_s);
    // The engine goes on comparing what comes next.
    EXPECT_EQ(leitor->Status(), sComparando);
    EXPECT_EQ(leitor->FGetDigital(), u"POLEGAR"_s);
}

TEST_F(TLeitorZKTest, ComparacaoComOsModelosDoUsuario)
{
    TMensagensGravadas caixas;
    caixas.respondePerguntas({false, true});
    leitor->IniciaCaptura(sComparando);
    dispositivo->coloca(u"A2"_s); // no templates set yet
    leitor->Digitais(TDigitais{u"A1"_s, u"A2"_s, u"A3"_s});
    dispositivo->coloca(u"A3"_s);
    EXPECT_EQ(leitor->Resultado(), rAceito);
    dispositivo->coloca(u"X"_s);
    EXPECT_EQ(leitor->Resultado(), rRejeitado);
    dispositivo->coloca(u"X"_s);
    EXPECT_EQ(mensagens,
              (QStringList{u"Não foi encontrado digitais para conferência."_s,
                           u"Digitais comparadas com sucesso."_s, u"Digitais não conferem."_s,
                           u"Posicione o dedo 3 vezes."_s}));
    EXPECT_EQ(caixas.perguntas().size(), 2);
    EXPECT_EQ(caixas.perguntas().first(),
              u"Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?"_s);
    // Yes: a new enrolment of three placements.
    EXPECT_EQ(leitor->Status(), sCadastrando);
    EXPECT_TRUE(leitor->Digitais().Digital1.isEmpty() && leitor->Digitais().Digital3.isEmpty());
}

TEST_F(TLeitorZKTest, LeituraIdentificaOUsuarioEEsqueceOsModelos)
{
    leitor->IniciaCaptura(sVerificando);
    dispositivo->coloca(u"B2"_s);
    EXPECT_EQ(mensagens, QStringList{u"Leitura biomêtrica feita com sucesso."_s});
    const TColecaoUsuarioBiometrico colecao = usuarios();
    const auto achado = leitor->FVerificaUsuario(colecao);
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->Usuario, u"BETO"_s);
    EXPECT_EQ(achado->Senha, u"222"_s);
    EXPECT_TRUE(leitor->Digitais().Digital1.isEmpty());
    // Cleared: nobody is found again, and an empty list finds nobody.
    EXPECT_FALSE(leitor->FVerificaUsuario(colecao));
    dispositivo->coloca(u"B2"_s);
    EXPECT_FALSE(leitor->FVerificaUsuario(TColecaoUsuarioBiometrico()));
    dispositivo->coloca(u"Z9"_s);
    EXPECT_FALSE(leitor->FVerificaUsuario(colecao));
}

TEST_F(TLeitorZKTest, FalhaDoSensorEntregaERelancaAMensagem)
{
    leitor->Digitais(TDigitais{u"A1"_s, {}, {}});
    leitor->IniciaCaptura(sComparando);
    dispositivo->FalhaAoConferir = true;
    const QString esperada = u"Erro ao efetuar comparação biomêtrica.(falha do sensor)."_s;
    EXPECT_EQ(mensagemDe([&] { dispositivo->coloca(u"A1"_s); }), esperada);
    EXPECT_EQ(mensagens, QStringList{esperada});
    EXPECT_EQ(leitor->Resultado(), rRejeitado);
}

TEST(TClassNitgenFingerPrintTest, CadastroPedeTresCapturasEVoltaAoRepouso)
{
    auto novo = std::make_unique<TDispositivoDeTeste>();
    TDispositivoDeTeste &dispositivo = *novo;
    TClassNitgenFingerPrint leitor(std::move(novo));
    QStringList mensagens;
    leitor.OnAfterCapture = [&](TSenhaBiometrica *, const QString &pMensagem) {
        mensagens << pMensagem;
    };
    EXPECT_TRUE(leitor.AtivarLeitor()); // always active: nothing is captured here
    dispositivo.Dedos = {u"D"_s, u"D"_s, u"D"_s};
    leitor.IniciaCaptura(sCadastrando);
    EXPECT_EQ(mensagens.last(), u"Captura realizada com sucesso."_s);
    EXPECT_EQ(leitor.Digitais().Digital1, u"D"_s);
    EXPECT_EQ(leitor.Status(), sNone);
    // Identification compares every enrolled template with the reading.
    dispositivo.Dedos = {u"A3"_s};
    leitor.IniciaCaptura(sVerificando);
    EXPECT_EQ(mensagens.last(), u"Leitura biométrica feita com sucesso."_s);
    const auto achado = leitor.FVerificaUsuario(usuarios());
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->Usuario, u"ANA"_s);
    // No finger: the capture fails, the screen is told and the error raised.
    const QString esperada = u"Erro ao efetuar leitura biométrica.(nenhum dedo posicionado)."_s;
    EXPECT_EQ(mensagemDe([&] { leitor.IniciaCaptura(sVerificando); }), esperada);
    EXPECT_EQ(mensagens.last(), esperada);
    EXPECT_EQ(leitor.Resultado(), rRejeitado);
    EXPECT_EQ(leitor.Status(), sNone);
}

TEST(TSenhaBiometricaTest, SemLeitorNaPlataformaACriacaoFalhaComAMensagemDoDriver)
{
    const struct
    {
        QString modelo;
        QString inicio;
    } casos[] = {
        {u"0"_s, u"Erro ao inicializar Leitor Biomêtrico.\rVerifique se o mesmo possui seu "
                 "respectivo driver instalado e se está conectado\rErro: "_s},
        {u"1"_s, u"Erro ao inicializar leitor biométrico.\rVerifique se o mesmo possui seu "
                 "respectivo driver instalado e se está conectado\rErro: "_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.modelo.toStdString());
        const QString erro = mensagemDe([&] { ClassSenhaBiometrica::CriaLeitor(caso.modelo); });
        EXPECT_TRUE(erro.startsWith(caso.inicio)) << erro.toStdString();
        EXPECT_TRUE(erro.contains(u"não está disponível"_s));
    }
    EXPECT_FALSE(ClassSenhaBiometrica::CriaLeitor(u"2"_s));
    EXPECT_FALSE(ClassSenhaBiometrica::PreparaLeitor(u""_s));
}

TEST(TSenhaBiometricaTest, DispositivoQueNaoAbreNaoAtivaEReativarFalha)
{
    auto novo = std::make_unique<TDispositivoDeTeste>();
    novo->NaoAbre();
    TZKFingerPrint leitor(std::move(novo));
    EXPECT_FALSE(leitor.AtivarLeitor());
    EXPECT_FALSE(leitor.FAtivo());
    EXPECT_EQ(leitor.FLeitorAtual(), -1);
    EXPECT_TRUE(leitor.DesativarLeitor()); // nothing open, nothing to close
    EXPECT_FALSE(leitor.ReAtivarLeitor());
}
