#include "partners/sellers/UPracTraBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList praticas(TBancoModelo &pBanco)
{
    return linhasDe(pBanco.Conexao(),
                    u"SELECT CODPRACA, CODCIDADE, DESCRICAO FROM PRACTRA ORDER BY 1, 2"_s);
}

TEST(TPracTraBOTest, CodigosCidadesEGravacaoNaConfirmacao)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PRACTRA"_s, u"DELETE FROM VENDEND"_s, u"DELETE FROM CIDADES"_s,
                   u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00123', 'BETA', 'SP')"_s,
                   u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00200', 'ALFA', 'SP')"_s});
    TPracTraBO bo(banco.Conexao());
    EXPECT_EQ(bo.FProximoCodigo(), u"0001"_s);

    // The first territory is edited in memory: nothing is written while the user works, so
    // cancelling it leaves PRACTRA, and what another screen wrote meanwhile, as they were.
    TPracaTrabalho praca;
    praca.CodPraca = bo.FProximoCodigo();
    praca.Descricao = u"CENTRO"_s;
    EXPECT_TRUE(praca.AdicionaCidade(u"123"_s));
    EXPECT_FALSE(praca.AdicionaCidade(u"00123"_s));
    EXPECT_TRUE(bo.FCidadeExiste(u"123"_s));
    EXPECT_FALSE(bo.FCidadeExiste(u"999"_s));
    banco.Executa(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'OUTRA TELA')"_s);
    praca = TPracaTrabalho(); // cancelled
    EXPECT_TRUE(praticas(banco).isEmpty());
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT NOME FROM VENDEND"_s),
              QStringList{u"OUTRA TELA"_s});

    EXPECT_EQ(mensagemDe([&] { bo.Grava(praca); }),
              u"Nenhuma cidade cadastrada para esta praça!"_s);

    praca.CodPraca = u"0001"_s;
    praca.Descricao = u"CENTRO"_s;
    praca.AdicionaCidade(u"123"_s);
    praca.AdicionaCidade(u"200"_s);
    bo.Grava(praca);
    // The description typed last is on every row; cities come by name.
    praca.Descricao = u"CENTRO NOVO"_s;
    praca.RemoveCidade(u"123"_s);
    bo.Grava(praca);
    praca.CodPraca = u"0007"_s;
    bo.Grava(praca);
    EXPECT_EQ(praticas(banco), (QStringList{u"0001|00200|CENTRO NOVO"_s,
                                            u"0007|00200|CENTRO NOVO"_s}));
    EXPECT_EQ(bo.FProximoCodigo(), u"0008"_s);
    EXPECT_EQ(bo.FCodigos(), (QStringList{u"0001"_s, u"0007"_s}));
    ASSERT_TRUE(bo.FRetorna(u"7"_s).has_value());
    EXPECT_EQ(bo.FRetorna(u"7"_s)->Cidades, QStringList{u"00200"_s});

    // A failing write keeps the rows stored before it.
    praca.Descricao = QString(41, u'X');
    EXPECT_NE(mensagemDe([&] { bo.Grava(praca); }), u"(nada levantado)"_s);
    EXPECT_EQ(praticas(banco).size(), 2);

    EXPECT_FALSE(bo.FPracaVinculada(u"0007"_s));
    banco.Executa(u"UPDATE VENDEND SET CODPRACA = '0007'"_s);
    EXPECT_TRUE(bo.FPracaVinculada(u"0007"_s));
    bo.Exclui(u"0001"_s);
    EXPECT_EQ(bo.FCodigos(), QStringList{u"0007"_s});
}

} // namespace
