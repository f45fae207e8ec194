#include "platform/Registro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
/// The exit code of pLeitura run as a user without root's rights: in a child process as "nobody"
/// when the tests run as root (root may write any file), else here.
int comoUsuarioComum(const std::function<int()> &pLeitura)
{
    if (geteuid() != 0)
        return pLeitura();
    const passwd *ninguem = getpwnam("nobody");
    if (ninguem == nullptr)
        return 98;
    const pid_t filho = fork();
    if (filho == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(ninguem->pw_gid) != 0
            || setuid(ninguem->pw_uid) != 0)
            _exit(99);
        _exit(pLeitura());
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 97;
}
} // namespace

TEST(RegistroTest, ArquivoDaMaquinaSoParaLeituraELidoPorTodos)
{
    TPastaTemporaria pasta;
    qputenv("TARNOVELISK_REGISTRO", pasta.Caminho().toLocal8Bit());
    // What an installer running as root left: a file nobody else may write.
    const QString maquina = pasta.Arquivo(u"maquina"_s);
    ASSERT_TRUE(QDir().mkpath(maquina));
    const QString arquivo = maquina + u"/HKEY_LOCAL_MACHINE.ini"_s;
    pasta.Escreve(u"maquina/HKEY_LOCAL_MACHINE.ini"_s,
                  "[SOFTWARE\\KOV Dozudirudor\\Pelvora]\r\nCaminhoBD=sz:/srv/dados/BANCO.FDB\r\n");
    const auto leitura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto travessia = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(arquivo, leitura);
    QFile::setPermissions(maquina, leitura | travessia);
    QFile::setPermissions(pasta.Caminho(), leitura | travessia | QFile::WriteOwner);

    const int resultado = comoUsuarioComum([&] {
        const TRegistro registro(HKEY_LOCAL_MACHINE);
        const std::optional<TValorRegistro> valor =
            registro.LeValor(u"SOFTWARE\\KOV Dozudirudor\\Pelvora"_s, u"CaminhoBD"_s);
        if (!valor || valor->texto != u"/srv/dados/BANCO.FDB"_s)
            return 1;
        if (!registro.KeyExists(u"software\\kov dozudirudor"_s))
            return 2;
        if (TRegistro::ArquivoDaRaiz(HKEY_LOCAL_MACHINE) == arquivo)
            return 3; // never written by this user
        return 0;
    });
    QFile::setPermissions(maquina, leitura | travessia | QFile::WriteOwner);
    QFile::setPermissions(arquivo, leitura | QFile::WriteOwner);
    qunsetenv("TARNOVELISK_REGISTRO");
    EXPECT_EQ(resultado, 0);
}

TEST(RegistroTest, UmArquivoPorRaiz)
{
    qunsetenv("TARNOVELISK_REGISTRO");
    EXPECT_EQ(TRegistro::ArquivoDaRaiz(HKEY_CURRENT_USER),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + u"/tarnovelisk/HKEY_CURRENT_USER.ini"_s);
    const QString maquina = TRegistro::ArquivoDaRaiz(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(maquina == u"/etc/xdg/tarnovelisk/HKEY_LOCAL_MACHINE.ini"_s
                || maquina.endsWith(u"/tarnovelisk/HKEY_LOCAL_MACHINE.ini"_s))
        << maquina.toStdString();

    TPastaTemporaria pasta;
    qputenv("TARNOVELISK_REGISTRO", pasta.Caminho().toLocal8Bit());
    EXPECT_EQ(TRegistro::ArquivoDaRaiz(HKEY_LOCAL_MACHINE),
              pasta.Arquivo(u"HKEY_LOCAL_MACHINE.ini"_s));
    qunsetenv("TARNOVELISK_REGISTRO");
}

TEST(RegistroTest, ArquivoIniLegivel)
{
    TPastaTemporaria pasta;
    qputenv("TARNOVELISK_REGISTRO", pasta.Caminho().toLocal8Bit());
    const TRegistro registro(HKEY_LOCAL_MACHINE);
    TValorRegistro texto;
    texto.tipo = TTipoValorRegistro::Texto;
    texto.texto = u"C:\\Ação"_s;
    registro.GravaValor(u"SOFTWARE\\KOV Dozudirudor\\Pelvora"_s, u"CaminhoBD"_s, texto);
    TValorRegistro numero;
    numero.tipo = TTipoValorRegistro::Inteiro;
    numero.inteiro = 26;
    registro.GravaValor(u"SOFTWARE\\KOV Dozudirudor\\Pelvora"_s, QString(),
                        numero); // default value
    QFile arquivo(pasta.Arquivo(u"HKEY_LOCAL_MACHINE.ini"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("\xEF\xBB\xBF[SOFTWARE\\KOV Dozudirudor\\Pelvora]\r\n"
                                            "CaminhoBD=sz:C:\\\\A\xC3\xA7\xC3\xA3o\r\n"
                                            "@=dword:0000001a\r\n"));
    qunsetenv("TARNOVELISK_REGISTRO");
}
