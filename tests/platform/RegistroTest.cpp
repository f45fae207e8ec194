#include "platform/Registro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
