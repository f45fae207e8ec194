#include "core/util/Util.Funcoes.h"

#include "platform/EConvertError.h"
#include "tests/support/ConfereTextos.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const Util::Funcoes::TFuncoes &funcoesTexto()
{
    return Util::Funcoes::TFuncoes::get();
}

} // namespace

TEST(TFuncoesTest, ConversoesDeTexto)
{
    confere({
        {"sem zeros a esquerda", funcoesTexto().RetiraZeroAEsquerda(u"007"_s), "7"},
        {"nao inteiro", funcoesTexto().RetiraZeroAEsquerda(u"abc"_s), ""},
        {"hexadecimal", funcoesTexto().AsciiToHex(QByteArray("\x01\xab", 2)), "01AB"},
        {"CPF", funcoesTexto().FormataCNPJCPF(u"12345678901"_s), "123.456.789-01"},
        {"CNPJ", funcoesTexto().FormataCNPJCPF(u"12345678000195"_s), "12.345.678/0001-95"},
        {"mascara 10 e 2", funcoesTexto().MontaMascara(10, 2), "###,##0.00"},
        {"mascara sem decimais", funcoesTexto().MontaMascara(5, 0), "###0."},
        {"PadL do singleton", funcoesTexto().PadL(u"ab"_s, 4), "  ab"},
        {"StrZero do singleton", funcoesTexto().StrZero(u"5"_s, 3), "005"},
    });
    EXPECT_EQ(funcoesTexto().CharToInt(u'7'), 7);
    EXPECT_EQ(funcoesTexto().CharToInt(u'A'), 17);
    EXPECT_EQ(funcoesTexto().IntToChar(7), QChar(u'7'));
    EXPECT_EQ(funcoesTexto().StrToAnsiChar(u"Ação €1 ✓"_s), QByteArray("A\xe7\xe3o \x80"
                                                                       "1 ?"));
    EXPECT_TRUE(funcoesTexto().isNumero(QString()));
    EXPECT_FALSE(funcoesTexto().isNumero(u"-1"_s));
}

TEST(TFuncoesTest, VersaoEmNumero)
{
    struct Caso
    {
        const char *versao;
        int esperado;
    };
    const Caso casos[] = {
        {"2.3.15.12", 2315120},       {"", 0},         {"   ", 0},
        {"1.0.0.0 (beta)", 1000},     {"9.03A", 9031}, {"1.2.3.4.5.6", 1234560},
        {"1.2.3.4.5.6.7.8", 1234567}, {"...", 0},      {"G1", 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.versao);
        EXPECT_EQ(funcoesTexto().VersaoEmNumero(QString::fromUtf8(caso.versao)), caso.esperado);
    }
}

TEST(TFuncoesTest, BuscaETroca)
{
    confere({
        {"troca da esquerda", funcoesTexto().Troca(u"aaa"_s, u"aa"_s, u"b"_s), "ba"},
        {"troca vazio", funcoesTexto().Troca(u"abc"_s, QString(), u"x"_s), "abc"},
        {"entre sem marcas",
         funcoesTexto().RetornarConteudoEntre(u"um [dois] tres"_s, u"["_s, u"]"_s, false), "dois"},
        {"entre com marcas",
         funcoesTexto().RetornarConteudoEntre(u"um [dois] tres"_s, u"["_s, u"]"_s, true), "[dois]"},
        {"sem fim", funcoesTexto().RetornarConteudoEntre(u"um [dois"_s, u"["_s, u"]"_s, false), ""},
        {"sem inicio", funcoesTexto().RetornarConteudoEntre(u"abc"_s, u"["_s, u"]"_s, false), ""},
        {"direita", funcoesTexto().CopyRight(u"abcdef"_s, 2), "ef"},
        {"direita maior", funcoesTexto().CopyRight(u"ab"_s, 5), "ab"},
        {"direita zero", funcoesTexto().CopyRight(u"ab"_s, 0), ""},
        {"arquivo da URL", funcoesTexto().ExtractFileNameFromURL(u"http://x.com/a/b.zip"_s),
         "b.zip"},
        {"depois de dois pontos", funcoesTexto().ExtractFileNameFromURL(u"C:arq.txt"_s), "arq.txt"},
        {"so o nome", funcoesTexto().ExtractFileNameFromURL(u"nome"_s), "nome"},
    });
    EXPECT_EQ(funcoesTexto().PosLast("aa", "aaaa"), 3);
    EXPECT_EQ(funcoesTexto().PosLast("x", "abc"), 0);
}

TEST(TFuncoesTest, BrancosEQuebras)
{
    confere({
        {"espaco duplo", funcoesTexto().EliminaEspacoDuplo(u"  a   b "_s), "a b "},
        {"quebra no multiplo", funcoesTexto().AdicionaQuebraLinha(u"abcdef"_s, 3),
         "abc\r\ndef\r\n"},
        {"quebra com resto", funcoesTexto().AdicionaQuebraLinha(u"abcd"_s, 3), "abc\r\nd"},
    });
}

TEST(TFuncoesTest, CodigosEEmbaralhadores)
{
    const QString codigo = funcoesTexto().geraCodigoAleatorio();
    ASSERT_EQ(codigo.size(), 11);
    EXPECT_TRUE(codigo.contains(u"10"_s));
    EXPECT_EQ(codigo.count(u'1'), 2);
    EXPECT_EQ(codigo.count(u'0'), 1);
    for (char digito = '2'; digito <= '9'; ++digito)
        EXPECT_EQ(codigo.count(QChar::fromLatin1(digito)), 1) << digito;

    EXPECT_EQ(funcoesTexto().Descripta(u"098097"_s, 2), u"ab"_s);
    EXPECT_THROW(funcoesTexto().Descripta(u"0a8097"_s, 2), EConvertError);

    const QByteArray embaralhado = funcoesTexto().StrCrypt("texto", "chave");
    EXPECT_EQ(embaralhado[0], char('t' ^ 'c'));
    EXPECT_EQ(embaralhado[4], char('o' ^ 'e')); // position 5 mod 5 = 0: the key's last byte
    EXPECT_EQ(funcoesTexto().StrCrypt(embaralhado, "chave"), QByteArray("texto"));
    EXPECT_EQ(funcoesTexto().StrCrypt("aba", "a"), QByteArray("a\x03"
                                                              "a")); // equal bytes stay
    EXPECT_EQ(funcoesTexto().StrCrypt("texto", ""), QByteArray("texto"));
}
