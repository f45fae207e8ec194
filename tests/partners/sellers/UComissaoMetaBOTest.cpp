#include "partners/sellers/UComissaoMetaBO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TComissaoMetaBOTest, TabelasPorVendedorEValidade)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM METACOMISSAO"_s, u"DELETE FROM METAVENDEDOR"_s,
                   u"DELETE FROM META"_s, u"INSERT INTO META VALUES (1, 3000)"_s,
                   u"INSERT INTO META VALUES (2, 1000)"_s, u"INSERT INTO META VALUES (3, 2000)"_s,
                   u"INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, PADRAO)"
                   u" VALUES (7, '0009', 1)"_s});
    EXPECT_EQ(validadeDigitada(u"05/2024"_s), QDate(2024, 5, 1));
    EXPECT_TRUE(validadeDigitada(u"13/2024"_s).isNull());

    TComissaoMetaBO bo(banco.Conexao());
    TComissaoMeta maio;
    maio.CodVendedor = u"0001"_s;
    maio.DataValidade = validadeDigitada(u"05/2024"_s);
    EXPECT_EQ(mensagemDe([&] { bo.Grava(maio); }),
              u"Comissão deve ter ao menos uma meta cadastrada."_s);
    maio.Linhas = {{1, 5}, {2, 3}};
    // The seller's first table is number 1 whatever other sellers use.
    EXPECT_EQ(bo.Grava(maio), 1);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODIGOCOMISSAO, PADRAO, DATAVALIDADE FROM"
                                        u" METAVENDEDOR WHERE CODVENDEDOR = '0001'"_s),
              QStringList{u"1|0|01/05/2024"_s});
    EXPECT_EQ(mensagemDe([&] { bo.Grava(maio); }),
              u"Já existe comissão cadastrada para a validade informada."_s);

    TComissaoMeta padrao;
    padrao.CodVendedor = u"0001"_s;
    padrao.Padrao = true;
    padrao.Linhas = {{3, 1}};
    EXPECT_EQ(bo.Grava(padrao), 2);
    padrao.CodigoComissao = 0;
    EXPECT_EQ(mensagemDe([&] { bo.Grava(padrao); }),
              u"Já existe uma comissão padrão cadastrada."_s);

    // Altering: goal 2 removed, goal 3 added, goal 1 changed; lines come by maximum value.
    std::optional<TComissaoMeta> lida = bo.FRetorna(u"0001"_s, QDate(2024, 5, 1));
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Linhas, (QList<TLinhaComissaoMeta>{{2, 3, 1000}, {1, 5, 3000}}));
    lida->Linhas = {{1, 6}, {3, 2}};
    EXPECT_EQ(bo.Grava(*lida), 1);
    EXPECT_EQ(bo.FRetorna(u"0001"_s, QDate(2024, 5, 1))->Linhas,
              (QList<TLinhaComissaoMeta>{{3, 2, 2000}, {1, 6, 3000}}));

    bo.Exclui(u"0001"_s, 1);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODVENDEDOR, CODIGOCOMISSAO FROM METAVENDEDOR"
                                        u" ORDER BY 1, 2"_s),
              (QStringList{u"0001|2"_s, u"0009|7"_s}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODMETA FROM METACOMISSAO"_s),
              QStringList{u"3"_s});
}

} // namespace
