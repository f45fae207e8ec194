#include "platform/SegredoGuardado.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SegredoGuardadoTest : public ::testing::Test
{
protected:
    void SetUp() override { SegredoGuardado::DefineChave(u"chave de teste"_s); }
    void TearDown() override { SegredoGuardado::DefineChave(QString()); }
};

TEST_F(SegredoGuardadoTest, CifraEDecifraSemGuardarEmClaro)
{
    const QString guardado = SegredoGuardado::Cifra(u"Senha#Çã1"_s);
    EXPECT_TRUE(SegredoGuardado::EstaCifrado(guardado));
    EXPECT_FALSE(guardado.contains(u"Senha"_s));
    EXPECT_NE(SegredoGuardado::Cifra(u"Senha#Çã1"_s), guardado); // a new nonce each time
    EXPECT_EQ(SegredoGuardado::Decifra(guardado), u"Senha#Çã1"_s);
    EXPECT_EQ(SegredoGuardado::Cifra(guardado), guardado); // never twice
}

TEST_F(SegredoGuardadoTest, ValorAntigoEmClaroEVazioPassamComoEstao)
{
    EXPECT_EQ(SegredoGuardado::Decifra(u"antiga"_s), u"antiga"_s);
    EXPECT_EQ(SegredoGuardado::Cifra(QString()), QString());
    EXPECT_EQ(SegredoGuardado::Resumo(QString()), QString());
}

TEST_F(SegredoGuardadoTest, OutraChaveOuTextoAlteradoNaoDecifram)
{
    const QString guardado = SegredoGuardado::Cifra(u"token"_s);
    QString alterado = guardado;
    alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_THROW(SegredoGuardado::Decifra(alterado), EBase);
    SegredoGuardado::DefineChave(u"outra"_s);
    try {
        SegredoGuardado::Decifra(guardado);
        FAIL() << "decifrou com outra chave";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Não foi possível decifrar um segredo guardado."_s);
    }
}

TEST_F(SegredoGuardadoTest, ResumoConfereSoASenhaCerta)
{
    const QString resumo = SegredoGuardado::Resumo(u"12345678"_s);
    EXPECT_TRUE(SegredoGuardado::EhResumo(resumo));
    EXPECT_EQ(SegredoGuardado::Resumo(resumo), resumo);
    struct Caso
    {
        const char *nome;
        QString guardado;
        QString digitada;
        bool confere;
    };
    const Caso casos[] = {
        {"resumo certo", resumo, u"12345678"_s, true},
        {"resumo errado", resumo, u"12345679"_s, false},
        {"antiga em claro", u"abc"_s, u"abc"_s, true},
        {"antiga em claro, outra caixa", u"abc"_s, u"ABC"_s, false},
        {"vazia", QString(), QString(), true},
        {"vazia contra digitada", QString(), u"x"_s, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(SegredoGuardado::Confere(caso.guardado, caso.digitada), caso.confere);
    }
}

} // namespace
