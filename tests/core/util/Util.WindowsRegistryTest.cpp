#include "core/util/Util.WindowsRegistry.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WindowsRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("TARNOVELISK_REGISTRO", pasta.Caminho().toLocal8Bit()); }
    void TearDown() override { qunsetenv("TARNOVELISK_REGISTRO"); }

    TPastaTemporaria pasta;
    TWindowsRegistryUtil &reg = TWindowsRegistryUtil::get();
};

} // namespace

TEST_F(WindowsRegistryTest, FormasDeNomearAMesmaChave)
{
    reg.WriteString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\KOV Dozudirudor"_s, u"Pelvora"_s,
                    u"CaminhoBD"_s, u"C:\\Dados\\PELVORA.FDB"_s);
    struct Caso
    {
        const char *nome;
        std::function<QString()> le;
    };
    const Caso casos[] = {
        {"D", [&] { return reg.ReadString(u"Pelvora"_s, u"CaminhoBD"_s); }},
        {"C",
         [&] {
             return reg.ReadString(u"SOFTWARE\\KOV Dozudirudor"_s, u"Pelvora"_s, u"CaminhoBD"_s);
         }},
        {"C com barra",
         [&] {
             return reg.ReadString(u"SOFTWARE\\KOV Dozudirudor\\"_s, u"Pelvora"_s, u"CaminhoBD"_s);
         }},
        {"B",
         [&] {
             return reg.ReadString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\KOV Dozudirudor\\Pelvora"_s,
                                   u"CaminhoBD"_s);
         }},
        {"B sem distinguir caixa",
         [&] {
             return reg.ReadString(HKEY_LOCAL_MACHINE, u"software\\kov dozudirudor\\PELVORA"_s,
                                   u"caminhobd"_s);
         }},
        {"A",
         [&] {
             return reg.ReadString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\KOV Dozudirudor\\"_s,
                                   u"Pelvora"_s, u"CaminhoBD"_s);
         }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.le(), u"C:\\Dados\\PELVORA.FDB"_s);
    }
    // Shape E is the product key itself, another key; and another root is another store.
    reg.WriteString(u"Versao"_s, u"9.03A"_s);
    EXPECT_EQ(reg.ReadString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\KOV Dozudirudor"_s, u"Versao"_s),
              u"9.03A"_s);
    EXPECT_FALSE(reg.ValueExists(HKEY_CURRENT_USER, u"SOFTWARE\\KOV Dozudirudor\\Pelvora"_s,
                                 u"CaminhoBD"_s));
}

TEST_F(WindowsRegistryTest, ChaveOuValorAusenteNaLeitura)
{
    reg.WriteString(u"Pelvora"_s, u"UsuarioBD"_s, u"x"_s);
    EXPECT_EQ(
        mensagemDe([&] { reg.ReadString(u"Pelvora"_s, u"CaminhoBD"_s); }),
        u"O valor \"CaminhoBD\" não existe na chave \"SOFTWARE\\KOV Dozudirudor\\Pelvora\"."_s);
    EXPECT_EQ(mensagemDe([&] { reg.ReadInteger(u"Outra"_s, u"Porta"_s); }),
              u"A chave \"SOFTWARE\\KOV Dozudirudor\\Outra\" não pôde ser aberta."_s);
    EXPECT_FALSE(reg.ValueExists(u"Outra"_s, u"Porta"_s)); // no raise for a missing key
    EXPECT_FALSE(reg.KeyExists(u"Outra"_s));
}

TEST_F(WindowsRegistryTest, EscritaCriaAChave)
{
    EXPECT_FALSE(reg.KeyExists(u"Nova\\Sub"_s));
    reg.WriteString(u"Nova\\Sub"_s, u"Valor"_s, u"1"_s);
    EXPECT_TRUE(reg.KeyExists(u"Nova\\Sub"_s));
    EXPECT_TRUE(reg.KeyExists(u"Nova"_s)); // and the keys above it
    EXPECT_TRUE(reg.KeyExists(HKEY_LOCAL_MACHINE, u"SOFTWARE"_s));
}

TEST_F(WindowsRegistryTest, ApagarValorDeChaveAusenteCriaAChave)
{
    EXPECT_TRUE(reg.DeleteValue(u"Vazia"_s, u"Nada"_s));
    EXPECT_TRUE(reg.KeyExists(u"Vazia"_s));
    reg.WriteInteger(u"Vazia"_s, u"N"_s, 5);
    EXPECT_TRUE(reg.DeleteValue(u"Vazia"_s, u"N"_s));
    EXPECT_FALSE(reg.ValueExists(u"Vazia"_s, u"N"_s));
}

TEST_F(WindowsRegistryTest, CriaEApagaChaves)
{
    EXPECT_TRUE(reg.CreateKey(u"A"_s));
    EXPECT_TRUE(reg.CreateKey(u"A"_s)); // already there
    reg.WriteString(u"A\\B"_s, u"v"_s, u"1"_s);
    EXPECT_TRUE(reg.DeleteKey(u"A"_s));
    EXPECT_FALSE(reg.KeyExists(u"A"_s));
    EXPECT_FALSE(reg.KeyExists(u"A\\B"_s));
    EXPECT_FALSE(reg.DeleteKey(u"A"_s));
}

TEST_F(WindowsRegistryTest, TiposVoltamComoForamGravados)
{
    const QString k = u"Tipos"_s;
    reg.WriteString(k, u"texto"_s, u"  linha 1\r\nlinha 2\tfim\\  "_s);
    reg.WriteExpandString(k, u"expandido"_s, u"%APPDATA%\\x"_s);
    reg.WriteInteger(k, u"inteiro"_s, -7);
    reg.WriteBool(k, u"logico"_s, true);
    reg.WriteFloat(k, u"real"_s, 3.25);
    reg.WriteCurrency(k, u"moeda"_s, 12.34567);
    reg.WriteDateTime(k, u"datahora"_s, QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    reg.WriteBinaryData(k, u"bytes"_s, QByteArray("\x00\x01\xFF", 3));
    EXPECT_EQ(reg.ReadString(k, u"texto"_s), u"  linha 1\r\nlinha 2\tfim\\  "_s);
    EXPECT_EQ(reg.ReadString(k, u"expandido"_s), u"%APPDATA%\\x"_s);
    EXPECT_EQ(reg.ReadInteger(k, u"inteiro"_s), -7);
    EXPECT_TRUE(reg.ReadBool(k, u"logico"_s));
    EXPECT_EQ(reg.ReadFloat(k, u"real"_s), 3.25);
    EXPECT_EQ(reg.ReadCurrency(k, u"moeda"_s), 12.3457); // four places
    EXPECT_EQ(reg.ReadDate(k, u"datahora"_s), QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
    EXPECT_EQ(reg.ReadFloat(k, u"datahora"_s), 45361.5); // days since 30/12/1899
    EXPECT_EQ(reg.ReadBinaryData(k, u"bytes"_s), QByteArray("\x00\x01\xFF", 3));
}

TEST_F(WindowsRegistryTest, TipoErradoNaLeitura)
{
    const QString k = u"Tipos"_s;
    reg.WriteString(k, u"texto"_s, u"12"_s);
    reg.WriteInteger(k, u"inteiro"_s, 12);
    reg.WriteBinaryData(k, u"curto"_s, QByteArray("\x01\x02", 2));
    struct Caso
    {
        const char *nome;
        std::function<void()> le;
        QString nomeValor;
    };
    const Caso casos[] = {
        {"inteiro de texto", [&] { reg.ReadInteger(k, u"texto"_s); }, u"texto"_s},
        {"texto de inteiro", [&] { reg.ReadString(k, u"inteiro"_s); }, u"inteiro"_s},
        {"real de inteiro", [&] { reg.ReadFloat(k, u"inteiro"_s); }, u"inteiro"_s},
        {"real de dois bytes", [&] { reg.ReadFloat(k, u"curto"_s); }, u"curto"_s},
        {"bytes de texto", [&] { reg.ReadBinaryData(k, u"texto"_s); }, u"texto"_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            caso.le();
            ADD_FAILURE() << "leu";
        } catch (const ERegistryException &e) {
            EXPECT_EQ(e.Message(), u"Tipo de dado inválido para '%1'"_s.arg(caso.nomeValor));
        }
    }
}

TEST_F(WindowsRegistryTest, ArmazenamentoSemEscrita)
{
    // A file where the storage folder should be: nothing can be created.
    const QString bloqueio = pasta.Escreve(u"bloqueio"_s, "x");
    qputenv("TARNOVELISK_REGISTRO", bloqueio.toLocal8Bit());
    EXPECT_EQ(mensagemDe([&] { reg.WriteString(u"Pelvora"_s, u"CaminhoBD"_s, u"x"_s); }),
              u"A chave \"SOFTWARE\\KOV Dozudirudor\\Pelvora\" não pôde ser criada/aberta."_s);
    EXPECT_FALSE(reg.CreateKey(u"Pelvora"_s));
    EXPECT_FALSE(reg.DeleteValue(u"Pelvora"_s, u"CaminhoBD"_s));
    EXPECT_FALSE(reg.KeyExists(u"Pelvora"_s));
}

TEST_F(WindowsRegistryTest, ArquivoEstragadoNaoDerruba)
{
    // Edited by hand or cut short: lines without a type, a bad number, junk bytes.
    pasta.Escreve(u"HKEY_LOCAL_MACHINE.ini"_s,
                  QByteArray("\x00\xFF\xFE", 3)
                      + "lixo\r\n[SOFTWARE\\KOV Dozudirudor\\Pelvora]\r\n"
                        "CaminhoBD=C:\\dados\r\nPorta=dword:zz\r\nUsuarioBD=sz:SYSDBA\r\n"
                        "[SOFTWARE\\KOV Dozudirudor\\Cortada");
    EXPECT_EQ(reg.ReadString(u"Pelvora"_s, u"UsuarioBD"_s), u"SYSDBA"_s);
    for (const QString &nome : {u"CaminhoBD"_s, u"Porta"_s}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(mensagemDe([&] { reg.ReadString(u"Pelvora"_s, nome); }),
                  u"Tipo de dado inválido para '%1'"_s.arg(nome));
        EXPECT_EQ(mensagemDe([&] { reg.ReadInteger(u"Pelvora"_s, nome); }),
                  u"Tipo de dado inválido para '%1'"_s.arg(nome));
    }
    EXPECT_FALSE(reg.ValueExists(u"Pelvora"_s, u"Senha"_s));
}

TEST_F(WindowsRegistryTest, PastaNoLugarDoArquivoLeComoVazio)
{
    QDir(pasta.Caminho()).mkdir(u"HKEY_LOCAL_MACHINE.ini"_s);
    EXPECT_FALSE(reg.KeyExists(u"Pelvora"_s));
    EXPECT_FALSE(reg.ValueExists(u"Pelvora"_s, u"CaminhoBD"_s));
    EXPECT_EQ(mensagemDe([&] { reg.ReadString(u"Pelvora"_s, u"CaminhoBD"_s); }),
              u"A chave \"SOFTWARE\\KOV Dozudirudor\\Pelvora\" não pôde ser aberta."_s);
}
