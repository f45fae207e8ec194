#include "partners/records/UVendedorDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TVendedor vendedorVendedor(const QString &pCodigo, const QString &pEmpresa)
{
    TVendedor v;
    v.Codvendedor = pCodigo;
    v.Nome = u"VENDEDOR "_s + pCodigo;
    v.CodEmpresa = pEmpresa;
    v.Comissao = 1.5;
    v.Ativo = u"S"_s;
    v.Codrota10 = u"00010"_s;
    v.Senhatransf = u"s3nh4"_s;
    v.Codbarrasvend = u"B"_s + pCodigo;
    v.Dataultimavisita = QDateTime(QDate(2024, 2, 3), QTime(0, 0));
    v.Cod_vendedor_java = u"J"_s + pCodigo;
    v.Precovendedor = 7;
    return v;
}

TEST(TVendedorDaoImplTest, VendedoresIdaEVoltaComFilial)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM VENDEND"_s, u"DELETE FROM FILIAIS"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')"_s});
    TVendedorDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    EXPECT_FALSE(dao.FRetornaColecaoSimples(TCondicao()).has_value());

    const TColVendend lista{
        {vendedorVendedor(u"0001"_s, u"01"_s), vendedorVendedor(u"0'2"_s, u"99"_s)}};
    EXPECT_TRUE(dao.FInsereColecao(lista));
    std::optional<TVendedor> lido = dao.FRetorna(u"0001"_s, false);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Filial->Nomeempresa, u"MATRIZ"_s);
    lido->Filial = lista[0].Filial;
    EXPECT_EQ(lido, lista[0]);
    // A branch code that names no branch gives no branch.
    EXPECT_FALSE(dao.FRetorna(u"0'2"_s, false)->Filial.has_value());
    // By badge: a code that is only a seller code finds nothing.
    EXPECT_FALSE(dao.FRetorna(u"0001"_s, true).has_value());
    EXPECT_EQ(dao.FRetorna(u"B0'2"_s, true)->Codvendedor, u"0'2"_s);
    EXPECT_EQ(dao.FRetorna2(u"J0001"_s)->Codvendedor, u"0001"_s);
    EXPECT_EQ(dao.FRetornaNomeVendedor(u"0'2"_s), u"VENDEDOR 0'2"_s);
    EXPECT_EQ(dao.FRetornaNomeVendedor(u"9999"_s), QString());

    // The light list: a condition with its own WHERE, in any case, gets no second one.
    EXPECT_EQ(dao.FRetornaColecaoSimples(TCondicao())->size(), 2);
    const std::optional<TColVendendSimples> simples =
        dao.FRetornaColecaoSimples(TCondicao(u"where CODEMPRESA = :E"_s).Valor(u"E"_s, u"01"_s));
    ASSERT_TRUE(simples.has_value());
    ASSERT_EQ(simples->size(), 1);
    EXPECT_EQ(simples->first().Comissao, 1.5);
    EXPECT_EQ(simples->first().Nome, u"VENDEDOR 0001"_s);
    EXPECT_TRUE(
        mensagemDe([&] {
            dao.FRetornaColecaoSimples(TCondicao(u"NAOEXISTE = 1"_s));
        }).startsWith(u"Houve um problema na montagem dos vendedores do DAV/Pré-Venda.\r"_s));

    TVendedor alterado = lista[1];
    alterado.Nome = u"OUTRO"_s;
    EXPECT_TRUE(dao.FUpdate(alterado));
    EXPECT_EQ(dao.FRetornaNomeVendedor(u"0'2"_s), u"OUTRO"_s);
    EXPECT_FALSE(dao.FUpdateColecao(TColVendend{{vendedorVendedor(u"9999"_s, u"01"_s), alterado}}));
    EXPECT_TRUE(dao.FDeleta(u"0'2"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);

    // A failure in the middle of a list leaves the ones before it written.
    EXPECT_NE(mensagemDe([&] {
                  dao.FInsereColecao(TColVendend{{vendedorVendedor(u"0003"_s, u"01"_s), lista[0]}});
              }),
              u"(nada levantado)"_s);
    EXPECT_TRUE(dao.FRetorna(u"0003"_s, false).has_value());
}

} // namespace
