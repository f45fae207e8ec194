#include "finance/payables/UMovipagDao.h"
#include "finance/payables/UDocupagfaturaDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TMovipag movimentoMovipag(const QString &pEmpresa, const QString &pDocto, const QString &pNumord,
                          int pLote)
{
    TMovipag m;
    m.Codempresa = pEmpresa;
    m.Tipodocto = u"DP"_s;
    m.Coddocto = pDocto;
    m.Codfornec = u"F00001"_s;
    m.Numord = pNumord;
    m.Tipomov = u"9 "_s; // CHAR(2) comes back padded
    m.Dt_movimento = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    m.Valormov = 10;
    m.Sist_manu = u"S"_s;
    m.Codformapgto = u"01"_s;
    m.Estornado = u"N"_s;
    m.Ordemliqpagar = pLote;
    return m;
}

TDocupagfatura agrupado(const QString &pDocto, const QString &pFatura)
{
    TDocupagfatura f;
    f.Codempresa = u"01"_s;
    f.Tipodocto = u"DP"_s;
    f.Coddocto = pDocto.leftJustified(15); // CHAR columns come back padded
    f.Codfornec = u"F00001"_s.leftJustified(8);
    f.Fatura = pFatura;
    f.Valordocto = 50;
    f.Anotacoes = u"agrupado à mão"_s;
    f.Datafatura = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
    return f;
}

TEST(TMovipagDaoTest, MovimentosELiquidacaoEmLote)
{
    TBancoModelo banco;
    const TMovipagDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_TRUE(dao.RetornaColecaoPorLiquidacaoLote(3, QString()).isEmpty());
    TMovipag a = movimentoMovipag(u"01"_s, u"1-1"_s, u"000000000001"_s, 3);
    a.Observacao = u"Devolução"_s;
    ASSERT_TRUE(dao.FInsereColecao(
        TColMovipag{{a, movimentoMovipag(u"02"_s, u"1-2"_s, u"000000000001"_s, 3),
                     movimentoMovipag(u"01"_s, u"1-3"_s, u"000000000002"_s, 4)}}));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"DP"_s, u"1-1"_s, u"F00001"_s, u"000000000001"_s, u"9"_s), a);
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"DP"_s, u"1-1"_s, u"F00001"_s, u"000000000001"_s, u"4"_s));
    EXPECT_EQ(dao.RetornaColecaoPorLiquidacaoLote(3, QString()).size(), 2);
    EXPECT_EQ(dao.RetornaColecaoPorLiquidacaoLote(3, u"02"_s).size(), 1);
    a.Valormov = 12;
    EXPECT_TRUE(dao.FUpdateColecao(TColMovipag{{a}}));
    EXPECT_EQ(
        dao.FRetorna(u"01"_s, u"DP"_s, u"1-1"_s, u"F00001"_s, u"000000000001"_s, u"9"_s)->Valormov,
        12.0);
    EXPECT_TRUE(dao.FDeleta(u"000000000001"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"DP"_s, u"1-3"_s, u"F00001"_s, u"000000000002"_s, u"9"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TDocupagfaturaDaoTest, AgrupamentoDaEntrada)
{
    TBancoModelo banco;
    const TDocupagfaturaDao dao(banco.Conexao());
    ASSERT_TRUE(dao.FInsereColecao(
        TColDocupagfatura{{agrupado(u"123-1"_s, u"F1"_s), agrupado(u"1234-1"_s, u"F2"_s),
                           agrupado(u"NF9'"_s, u"F3"_s)}}));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"DP"_s, u"123-1"_s, u"F00001"_s),
              agrupado(u"123-1"_s, u"F1"_s));
    // By prefix: "1234-1" is no document of invoice 123.
    EXPECT_EQ(dao.DocumentoAgrupado(u"DP"_s, u"01"_s, u"123"_s, u"F00001"_s, {}), u"F1"_s);
    EXPECT_EQ(dao.DocumentoAgrupado(u"DP"_s, u"01"_s, u"12"_s, u"F00001"_s, {}), QString());
    EXPECT_EQ(dao.DocumentoAgrupado(u"DP"_s, u"01"_s, u"%"_s, u"F00001"_s, {}), QString());
    // By the supplier's documents: an invoice header of that number is needed.
    EXPECT_EQ(dao.DocumentoAgrupado(u"DP"_s, u"01"_s, u"9"_s, u"F00001"_s, {u"NF9'"_s}), QString());
    banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES "
                  "('01', 'F00001', '9')"_s);
    EXPECT_EQ(dao.DocumentoAgrupado(u"DP"_s, u"01"_s, u"9"_s, u"F00001"_s, {u"X"_s, u"NF9'"_s}),
              u"F3"_s);
    TDocupagfatura f = agrupado(u"123-1"_s, u"F9"_s);
    EXPECT_TRUE(dao.FUpdateColecao(TColDocupagfatura{{f}}));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"DP"_s, u"123-1"_s, u"F00001"_s)->Fatura, u"F9"_s);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"DP"_s, u"123-1"_s, u"F00001"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);
}

} // namespace
