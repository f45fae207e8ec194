#include "core/util/Util.Criptografia.h"

#include "core/util/UCriptografiaUtil.h"
#include "platform/EBase.h"
#include "platform/EConvertError.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Util::Criptografia::TCriptografia;

namespace {

const TCriptografia &cripto()
{
    return TCriptografia::get();
}

QString todosOsCaracteresDeUmByte()
{
    QString texto;
    for (char16_t c = 1; c <= 255; ++c)
        texto += QChar(c);
    return texto;
}

} // namespace

TEST(TCriptografiaTest, IdaEVoltaDevolvemOTexto)
{
    struct Caso
    {
        const char *nome;
        QString valor;
        int tamanho;
        qsizetype tamanhoSaida;
    };
    const Caso casos[] = {
        {"vazio", QString(), 32, 64},
        {"usuario", u"SYSDBA"_s, 32, 64},
        {"senha com acentos", u"Senha çã ÉÜ ÿ"_s, 32, 64},
        {"maior que o tamanho", QString(40, u'x'), 32, 80},
        {"sem preenchimento", u"masterkey"_s, 0, 18},
        {"todos os codigos de 1 a 255", todosOsCaracteresDeUmByte(), 32, 510},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString embaralhado = cripto().encriptaString(caso.valor, caso.tamanho);
        EXPECT_EQ(embaralhado.size(), caso.tamanhoSaida);
        for (const QChar c : embaralhado)
            EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << int(c.unicode());
        EXPECT_EQ(cripto().decriptaString(embaralhado), caso.valor);
        EXPECT_EQ(UCriptografiaUtil::TCriptografia().decriptaString(embaralhado), caso.valor);
        EXPECT_EQ(UCriptografiaUtil::TCriptografia().encriptaString(caso.valor, caso.tamanho),
                  embaralhado);
    }
}

TEST(TCriptografiaTest, FormaGuardadaNaoMuda)
{
    // Installations hold values in this form: the key, alphabet and constants must not change.
    // The expected text was worked out apart from this code, from the constants it documents.
    EXPECT_EQ(TCriptografia::chave(), u"QUBIRM"_s);
    EXPECT_EQ(cripto().encriptaString(u"SYSDBA"_s, 6), u"ZMM80CTDFWA1"_s);
}

TEST(TCriptografiaTest, MesmoValorMesmoTextoEUltimoCaractereSoMudaOFim)
{
    const QString a = cripto().encriptaString(u"segredo1"_s, 8);
    const QString b = cripto().encriptaString(u"segredo2"_s, 8);
    EXPECT_EQ(cripto().encriptaString(u"segredo1"_s, 8), a);
    EXPECT_EQ(a.left(14), b.left(14));
    EXPECT_NE(a.right(2), b.right(2));
}

TEST(TCriptografiaTest, RecusaCaracteresQueNaoVoltam)
{
    EXPECT_THROW(cripto().encriptaString(u"preço €10"_s, 32), EBase);
    EXPECT_THROW(cripto().encriptaString(QString(1, QChar(u'\0')), 32), EBase);
}

TEST(TCriptografiaTest, DecriptaIgnoraUltimoCaractereImparENuncaFalha)
{
    const QString embaralhado = cripto().encriptaString(u"abc"_s, 3);
    EXPECT_EQ(cripto().decriptaString(embaralhado + u"Q"_s), u"abc"_s);
    EXPECT_NO_THROW(cripto().decriptaString(u"**--!!"_s));
}

TEST(TCriptografiaTest, AsciiEmGruposDeTresDigitos)
{
    EXPECT_EQ(cripto().EncriptaASCII(u"ab"_s, 2), u"098097"_s);
    EXPECT_EQ(cripto().DecriptaASCII(u"098097"_s, 2), u"ab"_s);
    const QString senha = u"masterkey12"_s;
    const QString codigos = cripto().EncriptaASCII(senha, 11);
    EXPECT_EQ(codigos.size(), 33);
    EXPECT_EQ(cripto().DecriptaASCII(codigos, quint16(codigos.size() / 3)), senha);
    EXPECT_THROW(cripto().EncriptaASCII(u"curto"_s, 12), EBase);
    EXPECT_THROW(cripto().DecriptaASCII(u"09x097"_s, 2), EConvertError);
}

TEST(TCriptografiaTest, Base64EmLinhasDe76)
{
    EXPECT_EQ(cripto().EncriptaBase64(u"Ação"_s), u"QcOnw6Nv"_s);
    EXPECT_EQ(cripto().DecriptaBase64(u"QcOnw6Nv"_s), u"Ação"_s);
    const QString longo = cripto().EncriptaBase64(QString(60, u'x'));
    EXPECT_EQ(longo, QString(76, u'e').replace(0, 76, u"eHh4"_s.repeated(19)) + u"\r\neHh4"_s);
    EXPECT_EQ(cripto().DecriptaBase64(longo), QString(60, u'x'));
}

TEST(TCriptografiaTest, ArquivoEmbaralhadoERestaurado)
{
    TPastaTemporaria pasta;
    const QByteArray conteudo("conteudo do arquivo\x01\xff", 21);
    const QString original = pasta.Escreve(u"notas.txt"_s, conteudo);
    int chamadas = 0;
    cripto().encriptaArquivo(original, u"abc"_s, [&chamadas] { ++chamadas; });
    EXPECT_EQ(chamadas, conteudo.size());

    QFile embaralhado(pasta.Arquivo(u"notas.kov"_s));
    ASSERT_TRUE(embaralhado.open(QIODevice::ReadOnly));
    const QByteArray bytes = embaralhado.readAll();
    ASSERT_EQ(bytes.size(), conteudo.size());
    EXPECT_EQ(bytes[0], conteudo[0]); // first of each cycle of 4 unchanged
    EXPECT_EQ(bytes[1], char(conteudo[1] ^ 'a'));
    EXPECT_EQ(bytes[4], conteudo[4]);
    EXPECT_EQ(bytes[7], char(conteudo[7] ^ 'c'));

    cripto().decriptaArquivo(pasta.Arquivo(u"notas.kov"_s), u"abc"_s, u"out"_s);
    QFile restaurado(pasta.Arquivo(u"notas.out"_s));
    ASSERT_TRUE(restaurado.open(QIODevice::ReadOnly));
    EXPECT_EQ(restaurado.readAll(), conteudo);
    EXPECT_THROW(cripto().encriptaArquivo(pasta.Arquivo(u"falta.txt"_s), u"abc"_s), EBase);
}

TEST(TManipulaMD5Test, DigestosEmHexadecimalMaiusculo)
{
    // Expected digests: RFC 1321 test suite and Python's hashlib.
    struct Caso
    {
        const char *nome;
        QString texto;
        const char *esperado;
    };
    const Caso casos[] = {
        {"vazio", QString(), "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", u"abc"_s, "900150983CD24FB0D6963F7D28E17F72"},
        {"frase", u"The quick brown fox jumps over the lazy dog"_s,
         "9E107D9D372BB6826BD81D3542A419D6"},
        {"acentos viram interrogacao", u"Ação"_s, "7C4FEA48C8A8477002D80630B7C6028B"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TManipulaMD5::getMd5Str(caso.texto), QString::fromLatin1(caso.esperado));
    }
    EXPECT_EQ(TManipulaMD5::getMd5(QStringList{u"a"_s, u"b"_s}),
              u"59B0D7772F0561EFB95518F3CB8ABC60"_s);
}

TEST(TManipulaMD5Test, ArquivoEArquivoQueFalta)
{
    TPastaTemporaria pasta;
    const QString arquivo = pasta.Escreve(u"espelho.txt"_s, "abc");
    EXPECT_EQ(TManipulaMD5::getMd5(arquivo), u"900150983CD24FB0D6963F7D28E17F72"_s);
    const QString falta = pasta.Arquivo(u"falta.txt"_s);
    EXPECT_EQ(mensagemDe([&] { TManipulaMD5::getMd5(falta); }),
              u"Erro ao gerar MD5 do arquivo \""_s + falta + u"\"\rArquivo inexiste."_s);
}
