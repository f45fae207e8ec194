#include "platform/MemIniFile.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sections and keys spelled in several cases, a repeated key and a repeated section.
const QString kTexto = u"; comentario\r\n"
                       "[Evento]\r\n"
                       "idLote =12\r\n"
                       "xJust=texto = com igual \r\n"
                       "Vazio=\r\n"
                       "IDLOTE=99\r\n"
                       "[Outro]\r\n"
                       "a=1\r\n"
                       "[EVENTO]\r\n"
                       "nova=sim\r\n"_s;

TEST(TMemIniFileTest, LeituraComNomesSemCaixaEPrimeiraChaveValendo)
{
    TMemIniFile ini;
    ini.SetText(kTexto);
    EXPECT_EQ(ini.ReadString(u"evento"_s, u"IDLOTE"_s, u"x"_s), u"12"_s);
    EXPECT_EQ(ini.ReadString(u"EVENTO"_s, u"xjust"_s, {}), u"texto = com igual"_s);
    EXPECT_EQ(ini.ReadString(u"Evento"_s, u"Vazio"_s, u"padrao"_s), QString());
    EXPECT_EQ(ini.ReadString(u"Evento"_s, u"ausente"_s, u"padrao"_s), u"padrao"_s);
    EXPECT_EQ(ini.ReadString(u"evento"_s, u"nova"_s, {}), u"sim"_s);
    EXPECT_TRUE(ini.ValueExists(u"EVENTO"_s, u"vazio"_s));
    EXPECT_FALSE(ini.ValueExists(u"EVENTO"_s, u"ausente"_s));
    EXPECT_EQ(ini.ReadInteger(u"Outro"_s, u"A"_s, 7), 1);
    EXPECT_EQ(ini.ReadInteger(u"Evento"_s, u"xJust"_s, 7), 7);
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"Evento"_s, u"Outro"_s}));
}

TEST(TMemIniFileTest, EscritaGuardaOrdemDaPrimeiraEscrita)
{
    TMemIniFile ini;
    ini.WriteString(u"B"_s, u"um"_s, u"1"_s);
    ini.WriteString(u"A"_s, u"x"_s, u" valor com espaços "_s);
    ini.WriteInteger(u"B"_s, u"dois"_s, -2);
    ini.WriteString(u"b"_s, u"UM"_s, u"trocado"_s);
    EXPECT_EQ(ini.Text(), u"[B]\r\num=trocado\r\ndois=-2\r\n\r\n"
                          "[A]\r\nx= valor com espaços \r\n\r\n"_s);
    EXPECT_EQ(ini.ReadSection(u"B"_s), (QStringList{u"um"_s, u"dois"_s}));

    // sections after an erased one are still found by any case, and a new one goes last
    ini.EraseSection(u"b"_s);
    EXPECT_FALSE(ini.SectionExists(u"B"_s));
    EXPECT_EQ(ini.ReadString(u"a"_s, u"X"_s, {}), u" valor com espaços "_s);
    ini.WriteString(u"C"_s, u"k"_s, u"v"_s);
    ini.WriteString(u"B"_s, u"k"_s, u"w"_s);
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    EXPECT_EQ(ini.ReadString(u"c"_s, u"K"_s, {}), u"v"_s);
    ini.Clear();
    EXPECT_FALSE(ini.SectionExists(u"A"_s));
}

TEST(TMemIniFileTest, CarregaTextoComEscapesOuArquivo)
{
    const TMemIniFile texto = CarregaIni(u"[A]\nobs=linha1\\x0D\\x0Alinha2\\xZZ\\x00fim\\x"_s);
    EXPECT_EQ(texto.ReadString(u"A"_s, u"obs"_s, {}), u"linha1\r\nlinha2\\xZZ fim\\x"_s);

    const TMemIniFile umaLinha = CarregaIni(u"[A]\nobs=a\\x3Bb\\xE7\\xZZ\\x00c"_s);
    EXPECT_EQ(umaLinha.ReadString(u"A"_s, u"obs"_s, {}), u"a;bç\\xZZ c"_s);

    TPastaTemporaria pasta;
    const QString arquivo = pasta.Escreve(u"evento.ini"_s, "[A]\r\nnome=Jo\xE3o\r\n");
    EXPECT_EQ(CarregaIni(arquivo).ReadString(u"a"_s, u"NOME"_s, {}), u"João"_s);

    struct Caso
    {
        QString entrada;
        QString mensagem;
    };
    const Caso casos[] = {
        {pasta.Arquivo(u"falta.ini"_s),
         u"Arquivo: %1 não encontrado."_s.arg(pasta.Arquivo(u"falta.ini"_s))},
        {QString(), u"String INI informada não é válida."_s},
        {u"<a>x</a>"_s, u"String INI informada não é válida."_s},
    };
    for (const Caso &caso : casos) {
        try {
            CarregaIni(caso.entrada);
            ADD_FAILURE() << caso.entrada.toStdString();
        } catch (const EBase &e) {
            EXPECT_EQ(e.Message(), caso.mensagem);
        }
    }
}

} // namespace
