#include "core/session/ClassParametrosMenu.h"
#include "core/util/Util.Criptografia.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString embaralhado(const QString &pValor, int pTamanho)
{
    return Util::Criptografia::TCriptografia::get().encriptaString(pValor, pTamanho);
}

/// A stand-in for the launcher: a process whose executable is named MENUPELVORA.EXE.
class TLancadorDeTeste
{
public:
    TLancadorDeTeste()
    {
        const QString executavel = m_pasta.Caminho() + u"/MENUPELVORA.EXE"_s;
        QFile::copy(u"/bin/sleep"_s, executavel);
        QFile(executavel).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        m_processo.start(executavel, {u"30"_s});
        m_processo.waitForStarted();
    }
    ~TLancadorDeTeste()
    {
        m_processo.kill();
        m_processo.waitForFinished();
    }

private:
    TPastaTemporaria m_pasta;
    QProcess m_processo;
};

class TParametrosMenuTest : public ::testing::Test
{
protected:
    void TearDown() override { TParametrosMenu::DefinePrimeiroParametro(std::nullopt); }
};

} // namespace

TEST_F(TParametrosMenuTest, IdaEVolta)
{
    const TColParametros casos[] = {
        {u"MARIA"_s, u"000000000065066067"_s, u"01"_s, u"09/03/2024"_s},
        {u"JOÃO DA CONCEIÇÃO"_s, u"S3nh@;com;pontos"_s, u"A1"_s, u"31/12/2999"_s},
        {QString(32, u'U'), QString(32, u'9'), u"99"_s, u"01/01/1900"_s},
    };
    for (const TColParametros &caso : casos) {
        SCOPED_TRACE(caso.Usuario.toStdString());
        const QString parametro = TParametrosMenu::FEncriptaParametros(
            caso.Usuario, caso.Senha, caso.CodEmpresa, caso.DataMov);
        EXPECT_TRUE(parametro.startsWith(u"ControlePelvora;"_s));
        EXPECT_FALSE(parametro.contains(caso.Senha));
        EXPECT_EQ(TParametrosMenu::FDecriptaParametros(parametro), caso);
    }
}

TEST_F(TParametrosMenuTest, FormaDoTexto)
{
    // Fixed widths: 32, 32, 2 and 10 characters, two scrambled characters each.
    const QString parametro =
        TParametrosMenu::FEncriptaParametros(u"ANA"_s, u"123"_s, u"01"_s, u"09/03/2024"_s);
    EXPECT_EQ(parametro, u"ControlePelvora;"_s + embaralhado(u"ANA"_s, 32) + u';'
                             + embaralhado(u"123"_s, 32) + u';' + embaralhado(u"01"_s, 2) + u';'
                             + embaralhado(u"09/03/2024"_s, 10) + u';');
    EXPECT_EQ(parametro.size(), 16 + 64 + 1 + 64 + 1 + 4 + 1 + 20 + 1);
}

TEST_F(TParametrosMenuTest, TextosEstranhos)
{
    const QString u = embaralhado(u"ANA"_s, 32);
    const QString s = embaralhado(u"123"_s, 32);
    const QString f = embaralhado(u"01"_s, 2);
    const QString d = embaralhado(u"09/03/2024"_s, 10);
    struct Caso
    {
        const char *nome;
        QString parametro;
        TColParametros esperado;
    };
    const Caso casos[] = {
        {"sem prefixo", u"Outro;"_s + u + u';' + s + u';' + f + u';' + d + u';', {}},
        {"vazio", QString(), {}},
        {"data sem ponto e virgula",
         u"ControlePelvora;"_s + u + u';' + s + u';' + f + u';' + d,
         {u"ANA"_s, u"123"_s, u"01"_s, QString()}},
        {"usuario vazio sobe a senha",
         u"ControlePelvora;;"_s + s + u';' + f + u';' + d + u';',
         {u"123"_s, u"01"_s, u"09/03/2024"_s, QString()}},
        {"campo a mais",
         u"ControlePelvora;"_s + u + u';' + s + u';' + f + u';' + d + u';' + u + u';',
         {u"ANA"_s, u"123"_s, u"01"_s, u"09/03/2024"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TParametrosMenu::FDecriptaParametros(caso.parametro), caso.esperado);
    }
}

TEST_F(TParametrosMenuTest, SenhaQueNaoSeEmbaralhaNaoApareceNoErro)
{
    const QString erro = mensagemDe(
        [] { TParametrosMenu::FEncriptaParametros(u"ANA"_s, u"pré€"_s, u"01"_s, {}); });
    EXPECT_EQ(erro, u"A senha contém um caractere que não pode ser criptografado."_s);
}

TEST_F(TParametrosMenuTest, BotaoDoLancador)
{
    TParametrosMenu::DefinePrimeiroParametro(u"-x"_s);
    EXPECT_EQ(mensagemDe([] { TParametrosMenu::PAtivaMenuPelvora(false); }),
              u"Este módulo não foi aberto pelo Menu Pelvora."_s);
    TParametrosMenu::DefinePrimeiroParametro(u"ControlePelvora;"_s);
    EXPECT_FALSE(TParametrosMenu::FMenuAberto()) << "launcher closed";
    EXPECT_EQ(mensagemDe([] { TParametrosMenu::PAtivaMenuPelvora(true); }),
              u"O Menu Pelvora não está sendo executado."_s);

    TLancadorDeTeste lancador;
    EXPECT_TRUE(ClassParametrosMenu::ProcessoEmExecucao(u"menupelvora.exe"_s));
    EXPECT_TRUE(TParametrosMenu::FMenuAberto());
    EXPECT_EQ(mensagemDe([] { TParametrosMenu::PAtivaMenuPelvora(true); }),
              u"O Menu Pelvora não pode ser aberto pois o usuário foi trocado."_s);
    EXPECT_EQ(mensagemDe([] { TParametrosMenu::PAtivaMenuPelvora(false); }),
              u"O Menu Pelvora está em execução, mas não pode ser trazido para a frente por este "
              "módulo. Alterne para ele pela barra de tarefas."_s);
    TParametrosMenu::DefinePrimeiroParametro(u"-x"_s);
    EXPECT_FALSE(TParametrosMenu::FMenuAberto()) << "not started by the launcher";
}

TEST(ClassParametrosMenuTest, ProcessoEmExecucao)
{
    EXPECT_TRUE(ClassParametrosMenu::ProcessoEmExecucao(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    EXPECT_FALSE(ClassParametrosMenu::ProcessoEmExecucao(u"NAOEXISTE.EXE"_s));
}
