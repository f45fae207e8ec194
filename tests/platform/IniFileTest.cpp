#include "platform/IniFile.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file as another program leaves it: comments, blank lines, mixed case, Windows-1252 text.
const QByteArray kCaminhoIni = "; gerado pelo configurador\r\n"
                               "[DATABASE]\r\n"
                               "Caminho = C:\\Dados\\PELVORA.FDB\r\n"
                               "Usuario=\"  abc  \"\r\n"
                               "Senha=\r\n"
                               "\r\n"
                               "[Conexao]\r\n"
                               "Descri\xE7\xE3o=Ger\xEAncia \x80 \x93ok\x94\r\n"
                               "Porta=$BC3\r\n"
                               "Ativo=1\r\n"
                               "[database]\r\n"
                               "Caminho=segunda seção não vale\r\n";

QByteArray conteudo(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class IniFileTest : public ::testing::Test
{
protected:
    TPastaTemporaria pasta;
    QString arquivo = pasta.Escreve(u"Caminho.ini"_s, kCaminhoIni);
};

} // namespace

TEST_F(IniFileTest, LeituraSemDistinguirMaiusculas)
{
    struct Caso
    {
        const char *nome;
        QString secao, chave, esperado;
    };
    const Caso casos[] = {
        {"nomes exatos", u"DATABASE"_s, u"Caminho"_s, u"C:\\Dados\\PELVORA.FDB"_s},
        {"secao minuscula", u"database"_s, u"CAMINHO"_s, u"C:\\Dados\\PELVORA.FDB"_s},
        {"aspas retiradas", u"Database"_s, u"usuario"_s, u"  abc  "_s},
        {"valor vazio", u"DATABASE"_s, u"Senha"_s, u""_s},
        {"windows-1252", u"CONEXAO"_s, u"descrição"_s, u"Gerência € “ok”"_s},
        {"chave ausente", u"DATABASE"_s, u"Porta"_s, u"padrão"_s},
        {"secao ausente", u"NFe"_s, u"Caminho"_s, u"padrão"_s},
        {"comentario nao e chave", u"DATABASE"_s, u"; gerado pelo configurador"_s, u"padrão"_s},
    };
    const TIniFile ini(arquivo);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ini.ReadString(caso.secao, caso.chave, u"padrão"_s), caso.esperado);
    }
    EXPECT_EQ(ini.ReadInteger(u"conexao"_s, u"porta"_s, 0), 0xBC3);
    EXPECT_TRUE(ini.ReadBool(u"conexao"_s, u"ativo"_s, false));
    EXPECT_EQ(ini.ReadInteger(u"DATABASE"_s, u"Caminho"_s, -1), -1);
    EXPECT_TRUE(ini.ValueExists(u"Database"_s, u"SENHA"_s));
    EXPECT_FALSE(ini.ValueExists(u"Database"_s, u"Porta"_s));
    EXPECT_TRUE(ini.SectionExists(u"conexao"_s));
}

TEST_F(IniFileTest, OrdemECaixaOriginais)
{
    const TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadSections(), QStringList({u"DATABASE"_s, u"Conexao"_s}));
    EXPECT_EQ(ini.ReadSection(u"conexao"_s), QStringList({u"Descrição"_s, u"Porta"_s, u"Ativo"_s}));
}

TEST_F(IniFileTest, GravacaoMantemORestoDoArquivo)
{
    TIniFile ini(arquivo);
    ini.WriteString(u"database"_s, u"SENHA"_s, u"xyz"_s); // replaced where it stands
    ini.WriteString(u"DATABASE"_s, u"Novo"_s, u"ção"_s);  // after the section's last key
    ini.WriteBool(u"ATUALIZADOR"_s, u"Ativo"_s, true);    // new section at the end
    const QByteArray esperado = "; gerado pelo configurador\r\n"
                                "[DATABASE]\r\n"
                                "Caminho = C:\\Dados\\PELVORA.FDB\r\n"
                                "Usuario=\"  abc  \"\r\n"
                                "Senha=xyz\r\n"
                                "Novo=\xE7\xE3o\r\n"
                                "\r\n"
                                "[Conexao]\r\n"
                                "Descri\xE7\xE3o=Ger\xEAncia \x80 \x93ok\x94\r\n"
                                "Porta=$BC3\r\n"
                                "Ativo=1\r\n"
                                "[database]\r\n"
                                "Caminho=segunda seção não vale\r\n"
                                "[ATUALIZADOR]\r\n"
                                "Ativo=1\r\n";
    EXPECT_EQ(conteudo(arquivo), esperado);
}

TEST_F(IniFileTest, ApagaChaveESecao)
{
    TIniFile ini(arquivo);
    ini.DeleteKey(u"DATABASE"_s, u"usuario"_s);
    ini.EraseSection(u"conexao"_s);
    EXPECT_FALSE(ini.ValueExists(u"DATABASE"_s, u"Usuario"_s));
    EXPECT_FALSE(ini.SectionExists(u"Conexao"_s));
    EXPECT_EQ(ini.ReadSection(u"DATABASE"_s), QStringList({u"Caminho"_s, u"Senha"_s}));
}

TEST(IniFileSemArquivoTest, ArquivoAusenteLeComoVazio)
{
    TPastaTemporaria pasta;
    TIniFile ini(pasta.Arquivo(u"nao-existe.ini"_s));
    EXPECT_EQ(ini.ReadString(u"DATABASE"_s, u"Caminho"_s, u""_s), u""_s);
    EXPECT_EQ(ini.ReadInteger(u"DATABASE"_s, u"Porta"_s, 3050), 3050);
    EXPECT_FALSE(ini.SectionExists(u"DATABASE"_s));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteString(u"DATABASE"_s, u"Caminho"_s, u"x"_s);
    EXPECT_EQ(conteudo(ini.FileName()), QByteArray("[DATABASE]\r\nCaminho=x\r\n"));

    // A folder in place of the file is unreadable: still empty, never a crash.
    const TIniFile pastaNoLugar(pasta.Caminho());
    EXPECT_EQ(pastaNoLugar.ReadString(u"A"_s, u"B"_s, u"d"_s), u"d"_s);
}

TEST(IniFileSemArquivoTest, Utf8ComBomLidoEMantido)
{
    TPastaTemporaria pasta;
    const QString arquivo = pasta.Escreve(u"u.ini"_s, "\xEF\xBB\xBF[S]\nK=Ж\xC3\xA9\n");
    TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString(u"s"_s, u"k"_s, u""_s), u"Жé"_s);
    ini.WriteString(u"S"_s, u"L"_s, u"€"_s);
    EXPECT_EQ(conteudo(arquivo),
              QByteArray("\xEF\xBB\xBF[S]\r\nK=\xD0\x96\xC3\xA9\r\nL=\xE2\x82\xAC\r\n"));
}

TEST(IniFileSemArquivoTest, GravacaoMantemOsBytesDasOutrasLinhas)
{
    struct Caso
    {
        const char *nome;
        QByteArray antes;
        QByteArray depois;
    };
    const Caso casos[] = {
        {"utf-8 com sequencias invalidas",
         "\xEF\xBB\xBF[S]\r\nA=\xC3\x28 \xFF\xFE fim\r\nB=1\r\n; \xE2\x82 cortado\r\n",
         "\xEF\xBB\xBF[S]\r\nA=\xC3\x28 \xFF\xFE fim\r\nB=\xC3\xA9\r\n; \xE2\x82 cortado\r\n"},
        {"windows-1252 com bytes sem caractere", "[S]\r\nA=\x81\x8D\x8F\x90\x9D\r\nB=1\r\n",
         "[S]\r\nA=\x81\x8D\x8F\x90\x9D\r\nB=\xE9\r\n"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPastaTemporaria pasta;
        TIniFile ini(pasta.Escreve(u"x.ini"_s, caso.antes));
        ini.WriteString(u"S"_s, u"B"_s, u"é"_s);
        EXPECT_EQ(conteudo(ini.FileName()), caso.depois);
    }
}

TEST_F(IniFileTest, FalhaNaGravacaoNaoAlteraOArquivo)
{
    struct Caso
    {
        const char *nome;
        QString secao, chave, valor;
    };
    const Caso casos[] = {
        {"fora da pagina", u"DATABASE"_s, u"Senha"_s, u"Жук"_s},
        {"quebra de linha", u"DATABASE"_s, u"Senha"_s, u"a\r\n[X]"_s},
        {"chave com igual", u"DATABASE"_s, u"a=b"_s, u"1"_s},
        {"secao com colchete", u"A]B"_s, u"c"_s, u"1"_s},
    };
    TIniFile ini(arquivo);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_THROW(ini.WriteString(caso.secao, caso.chave, caso.valor), EIniFile);
        EXPECT_EQ(conteudo(arquivo), kCaminhoIni);
    }
}

TEST(IniFileSemArquivoTest, PastaSemPermissaoLevantaErro)
{
    TPastaTemporaria pasta;
    TIniFile ini(pasta.Arquivo(u"falta/sub/x.ini"_s));
    try {
        ini.WriteString(u"A"_s, u"B"_s, u"C"_s);
        FAIL() << "gravou numa pasta que não existe";
    } catch (const EIniFile &e) {
        EXPECT_TRUE(
            e.Message().startsWith(u"Não foi possível gravar o arquivo \""_s + ini.FileName()));
        EXPECT_TRUE(e.Message().contains(u"\rMotivo: "_s));
    }
    EXPECT_FALSE(QFileInfo::exists(ini.FileName()));
}
