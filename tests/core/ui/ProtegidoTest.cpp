#include "core/ui/Protegido.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(ProtegidoTest, ExcecaoViraMensagemDeErro)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> acao;
        QString esperado;
    };
    const Caso casos[] = {
        {"EBase", [] { throw EBase(u"Cliente não cadastrado!"_s); }, u"Cliente não cadastrado!"_s},
        {"std::exception", [] { throw std::runtime_error("falha de leitura"); },
         u"falha de leitura"_s},
        {"outra", [] { throw 42; }, u"Ocorreu um erro inesperado."_s},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        EXPECT_FALSE(protegido(nullptr, caso.acao));
        EXPECT_EQ(mensagens.erros(), QStringList{caso.esperado});
    }
}

TEST(ProtegidoTest, AcaoSemFalhaNaoMostraNada)
{
    TMensagensGravadas mensagens;
    bool rodou = false;
    EXPECT_TRUE(protegido(nullptr, [&] { rodou = true; }));
    EXPECT_TRUE(rodou);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}
