#include "parameters/company/UParametrosBO.h"

#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasLeitura.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TParametrosBOTest, ParaCadLidoUmaVez)
{
    TBancoDeTeste banco;
    CriaTabelasLeitura(banco, {u"PARACAD"_s});
    banco.Executa(u"INSERT INTO PARACAD (USARLOG, CODEMPRESAPROD) VALUES ('S', 'E')"_s);
    TParametrosBO parametros(banco.Conexao());
    EXPECT_EQ(parametros.ParaCad(), (TParacad{u"S"_s, u"E"_s}));
    banco.Executa(u"UPDATE PARACAD SET CODEMPRESAPROD = 'S'"_s);
    EXPECT_EQ(parametros.ParaCad().Codempresaprod, u"E"_s); // kept
}

TEST(TParametrosBOTest, TabelaVaziaOuAusente)
{
    TBancoDeTeste banco;
    EXPECT_EQ(
        mensagemDe([&] { TParametrosBO(banco.Conexao()).ParaCad(); }).section(u'\r', 0, 0),
        u"Falha ao buscar ParaCad."_s);
    CriaTabelasLeitura(banco, {u"PARACAD"_s});
    EXPECT_EQ(TParametrosBO(banco.Conexao()).ParaCad(), TParacad());
}

} // namespace
