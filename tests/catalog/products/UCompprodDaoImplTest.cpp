#include "catalog/products/UCompprodDaoImpl.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TRelogioFixo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCompprod linha(const QString &pCodprod, const QString &pCodempresa, const QString &pCodgrade,
                double pEstoque = 1)
{
    TCompprod c = amostra<TCompprod>();
    c.Codprod = pCodprod;
    c.Codempresa = pCodempresa;
    c.Codgrade = pCodgrade;
    c.Estoque = pEstoque;
    c.DescricaoGrade.clear(); // no column
    return c;
}

QStringList chaves(const std::optional<TColCompprod> &pLinhas)
{
    QStringList resultado;
    for (const TCompprod &c : pLinhas.value())
        resultado << c.Codempresa + u'/' + c.Codgrade;
    resultado.sort();
    return resultado;
}

QString insereCusto(const char *pProduto, const char *pEmpresa, const char *pGrade, double pCusto)
{
    return u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) "
           "VALUES ('%1', '%2', '%3', %4)"_s.arg(QString::fromLatin1(pProduto),
                                                 QString::fromLatin1(pEmpresa),
                                                 QString::fromLatin1(pGrade))
        .arg(pCusto);
}

TEST(TCompprodDaoImplTest, EstoqueDaFilialIdaEVolta)
{
    TBancoModelo banco;
    const TCompprodDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
    EXPECT_FALSE(dao.LimpaTabela());
    const TCompprod matriz = linha(u"000001"_s, u"01"_s, u"0000"_s);
    EXPECT_FALSE(dao.FUpdate(matriz));
    EXPECT_TRUE(dao.FInsere(matriz));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"01"_s, u"0000"_s), matriz);
    EXPECT_FALSE(dao.FRetorna(u"1"_s, u"1"_s, u"0"_s).has_value()); // keys bound as given

    TCompprod filial2 = linha(u"000001"_s, u"02"_s, u"0000"_s, 2);
    EXPECT_TRUE(dao.UpdateInsere(filial2));
    filial2.Estoque = 3;
    EXPECT_TRUE(dao.UpdateInsere(filial2));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"02"_s, u"0000"_s), filial2);

    // The second record matches no row: the first is written, the third is not.
    TColCompprod tres{{linha(u"000001"_s, u"01"_s, u"0000"_s, 10),
                       linha(u"000001"_s, u"03"_s, u"0000"_s, 20),
                       linha(u"000001"_s, u"02"_s, u"0000"_s, 30)}};
    EXPECT_FALSE(dao.FUpdateColecao(tres));
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"01"_s, u"0000"_s)->Estoque, 10);
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"02"_s, u"0000"_s)->Estoque, 3);
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);

    TCompprod longa = filial2;
    longa.Condicoes = QString(40, u'x');
    EXPECT_EQ(mensagemDe([&] { dao.UpdateInsere(longa); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir/alterar os dados da TCompprodDaoImpl."_s);
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(matriz); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TCompprodDaoImpl."_s);
    EXPECT_TRUE(dao.FDeleta(u"000001"_s, u"02"_s, u"0000"_s));
    EXPECT_FALSE(dao.FDeleta(u"000001"_s, u"02"_s, u"0000"_s));
    EXPECT_TRUE(dao.FInsereColecao(TColCompprod{{linha(u"000002"_s, u"01"_s, u"0000"_s)}}));
    EXPECT_TRUE(dao.DeletaGeral(u"000001"_s));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 1);
    EXPECT_TRUE(dao.LimpaTabela());
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST(TCompprodDaoImplTest, SoGradesUsaveisDoProduto)
{
    TBancoModelo banco;
    const TCompprodDaoImpl dao(banco.Conexao());
    dao.FInsereColecao(TColCompprod{{linha(u"000001"_s, u"01"_s, u"0000"_s),
                                     linha(u"000001"_s, u"01"_s, u"0102"_s),
                                     linha(u"000001"_s, u"02"_s, u"0102"_s),
                                     linha(u"000002"_s, u"01"_s, u"0102"_s)}});
    const QStringList soPadrao{u"01/0000"_s};
    EXPECT_EQ(chaves(dao.FRetornaColecao(u"000001"_s, u"01"_s)), soPadrao); // no grade record
    banco.Executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000001', '0102', "
                  "'N')"_s);
    EXPECT_EQ(chaves(dao.FRetornaColecao(u"000001"_s, u"01"_s)), soPadrao);
    EXPECT_EQ(dao.retornaColecaoSemEmpresa(u"000001"_s, u"0102"_s)->size(), 0);
    banco.Executa(u"UPDATE PRODGRADE SET ATIVA = 'S'"_s);
    EXPECT_EQ(chaves(dao.FRetornaColecao(u"000001"_s, u"01"_s)),
              (QStringList{u"01/0000"_s, u"01/0102"_s}));
    EXPECT_EQ(chaves(dao.retornaColecaoSemEmpresa(u"000001"_s, u"0102"_s)),
              (QStringList{u"01/0102"_s, u"02/0102"_s}));
    // Rows, but none of a usable grade: an empty list; no row at all: none.
    EXPECT_EQ(dao.FRetornaColecao(u"000002"_s, u"01"_s)->size(), 0);
    EXPECT_FALSE(dao.FRetornaColecao(u"000003"_s, u"01"_s).has_value());
    EXPECT_FALSE(dao.retornaColecaoSemEmpresa(u"000003"_s, u"0000"_s).has_value());

    banco.Executa(u"UPDATE COMPPROD SET ESTMINIMO = 4, ESTMAXIMO = 9"_s);
    EXPECT_EQ(dao.retornaColecaoSemEmpresaSemGrade(u"000001"_s)->size(), 2); // a row per branch
    banco.Executa(u"UPDATE COMPPROD SET ESTMINIMO = 5 WHERE CODGRADE = '0102'"_s);
    const std::optional<TColCompprod> ajustes = dao.retornaColecaoSemEmpresaSemGrade(u"000001"_s);
    ASSERT_EQ(ajustes->size(), 3); // branch 01 has two settings
    EXPECT_EQ(ajustes->at(0).Estmaximo, 9);
    EXPECT_TRUE(ajustes->at(0).Codgrade.isEmpty());
    EXPECT_FALSE(dao.retornaColecaoSemEmpresaSemGrade(u"000009"_s).has_value());
}

TEST(TCompprodDaoImplTest, PrecoDeCustoDoProduto)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARANF"_s, insereCusto("000123", "01", "0007", 5.5),
                   insereCusto("000123", "02", "0007", 6)});
    const TCompprodDaoImpl dao(banco.Conexao());
    EXPECT_EQ(dao.retornaPrecoCusto(u"123"_s, u"1"_s, u"7"_s), 5.5);
    EXPECT_EQ(dao.retornaPrecoCusto(u"123"_s, u"1"_s, u"9"_s), 0);
    banco.Executa(u"INSERT INTO PARANF (ATUALIZATODASGRADES) VALUES ('S')"_s);
    EXPECT_EQ(dao.retornaPrecoCusto(u"123"_s, u"1"_s, u"9"_s), 5.5); // one cost for all grades
    EXPECT_EQ(dao.retornaPrecoCusto(u"124"_s, u"1"_s, u"7"_s), 0);
}

TEST(TCompprodDaoImplTest, AtualizaPrecosDeCusto)
{
    TBancoModelo banco;
    banco.Executa(
        {u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (DECIMAISPRECOCUSTO) VALUES (2)"_s,
         u"INSERT INTO PRODUTO (CODPROD) VALUES ('000001')"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODPRODBAIXA) VALUES ('000002', '000001')"_s,
         insereCusto("000001", "01", "0000", 1), insereCusto("000001", "01", "0001", 1),
         insereCusto("000001", "02", "0000", 1), insereCusto("000002", "01", "0000", 1)});
    const TRelogioFixo relogio(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 15)));
    const TCompprodDaoImpl dao(banco.Conexao());
    // Costs in thousandths: what was stored, whatever the decimal sign of the locale.
    const auto custos = [&](const QString &pProduto) {
        return linhasDe(banco.Conexao(),
                        u"SELECT CODEMPRESA, CODGRADE, CAST(PRECOCUSTO * 1000 AS INTEGER) FROM "
                        "COMPPROD WHERE CODPROD = '"_s
                            + pProduto + u"' ORDER BY 1, 2"_s);
    };
    struct Caso
    {
        double custo;
        const char *gravado;
    };
    const Caso casos[] = {{10.12345, "10120"}, {2.345, "2350"}, {-2.345, "-2350"}};
    for (const Caso &caso : casos) {
        EXPECT_TRUE(dao.AtualizaPrecoCustoComItemABaixar(u"000001"_s, u"01"_s, caso.custo, false));
        const QString gravado = QString::fromLatin1(caso.gravado);
        EXPECT_EQ(custos(u"000001"_s),
                  (QStringList{u"01|0000|"_s + gravado, u"01|0001|"_s + gravado,
                               u"02|0000|1000"_s}));
    }
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT DISTINCT DATACUSTOCALC FROM COMPPROD "
                                        "WHERE CODEMPRESA = '01' AND CODPROD = '000001'"_s)
                  .size(),
              1);
    EXPECT_EQ(dao.FRetorna(u"000001"_s, u"01"_s, u"0000"_s)->Datacustocalc,
              QDateTime(QDate(2026, 12, 17), QTime(9, 30, 15)));

    // In the products sold from its stock, not in itself.
    EXPECT_TRUE(dao.AtualizaPrecoCustoComItemABaixar(u"000001"_s, QString(), 7, true));
    EXPECT_EQ(custos(u"000002"_s), QStringList{u"01|0000|7000"_s});
    EXPECT_EQ(custos(u"000001"_s).last(), u"02|0000|1000"_s);
    EXPECT_FALSE(dao.AtualizaPrecoCustoComItemABaixar(u"000002"_s, QString(), 7, true));
    EXPECT_FALSE(dao.AtualizaPrecoCustoComItemABaixar(u"  "_s, QString(), 7, false));

    EXPECT_TRUE(dao.UpdatePrecoCusto(u"000001"_s, QString(), QString(), 3.333));
    EXPECT_EQ(custos(u"000001"_s),
              (QStringList{u"01|0000|3333"_s, u"01|0001|3333"_s, u"02|0000|3333"_s}));
    EXPECT_TRUE(dao.UpdatePrecoCusto(u"000001"_s, u"0001"_s, u"01"_s, 4));
    EXPECT_EQ(custos(u"000001"_s),
              (QStringList{u"01|0000|3333"_s, u"01|0001|4000"_s, u"02|0000|3333"_s}));
    EXPECT_FALSE(dao.UpdatePrecoCusto(u"000009"_s, QString(), QString(), 4));

    EXPECT_TRUE(dao.AtualizaInternoIntegTribut(u" 000001 "_s, u"01"_s, true));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODEMPRESA, CODGRADE, INTERNOINTEGTRIBUT FROM "
                                        "COMPPROD WHERE CODPROD = '000001' ORDER BY 1, 2"_s),
              (QStringList{u"01|0000|1"_s, u"01|0001|1"_s, u"02|0000|0"_s}));
    EXPECT_TRUE(dao.AtualizaInternoIntegTribut(u"000009"_s, u"01"_s, false));
}

TEST(TCompprodDaoImplTest, CustoDosProdutosCompostos)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (DECIMAISPRECOCUSTO) VALUES (2)"_s,
                   u"INSERT INTO PRODUTO (CODPROD) VALUES ('00000B')"_s,
                   u"INSERT INTO PRODUTO (CODPROD) VALUES ('00000X')"_s,
                   u"INSERT INTO PRODUTO (CODPROD) VALUES ('00000Y')"_s,
                   u"INSERT INTO PRODUTO (CODPROD, CODPRODBAIXA) VALUES ('00000P', '00000X')"_s,
                   u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, FATORCONVERSAO) "
                   "VALUES ('00000B', '00000X', 50)"_s,
                   u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, FATORCONVERSAO) "
                   "VALUES ('00000B', '00000Y', 100)"_s,
                   insereCusto("00000X", "01", "0000", 10), insereCusto("00000Y", "01", "0000", 4),
                   insereCusto("00000B", "01", "0000", 0), insereCusto("00000B", "01", "0001", 0),
                   insereCusto("00000B", "02", "0000", 0), insereCusto("00000P", "01", "0000", 0)});
    const TCompprodDaoImpl dao(banco.Conexao());
    const auto custo = [&](const char *pProduto) {
        return linhasDe(banco.Conexao(), u"SELECT CODEMPRESA, CODGRADE, PRECOCUSTO FROM COMPPROD "
                                         "WHERE CODPROD = '%1' ORDER BY 1, 2"_s.arg(
                                             QString::fromLatin1(pProduto)));
    };
    EXPECT_FALSE(dao.AtualizaListadePrecosDeCusto(u" "_s, QString(), false));
    EXPECT_TRUE(dao.AtualizaListadePrecosDeCusto(u"00000X"_s, QString(), false));
    // 10 x 50% + 4 x 100%, on every grade of B in branch 01; branch 02 holds no item.
    EXPECT_EQ(custo("00000B"), (QStringList{u"01|0000|9"_s, u"01|0001|9"_s, u"02|0000|0"_s}));
    EXPECT_EQ(custo("00000P"), QStringList{u"01|0000|0"_s});

    banco.Executa(u"UPDATE COMPPROD SET PRECOCUSTO = 12 WHERE CODPROD = '00000X'"_s);
    EXPECT_TRUE(dao.AtualizaListadePrecosDeCusto(u"00000X"_s, u"01"_s, true));
    EXPECT_EQ(custo("00000B"), (QStringList{u"01|0000|10"_s, u"01|0001|10"_s, u"02|0000|0"_s}));
    EXPECT_EQ(custo("00000P"), QStringList{u"01|0000|12"_s}); // sold from the stock of X
    EXPECT_FALSE(dao.AtualizaListadePrecosDeCusto(u"00000Y"_s, u"02"_s, false));
}

TEST(TCompprodDaoImplTest, TabelaSemAsColunasTardiasAindaLe)
{
    TBancoModelo banco;
    const TCompprodDaoImpl dao(banco.Conexao());
    TCompprod matriz = linha(u"000001"_s, u"01"_s, u"0000"_s, 5);
    matriz.InternoIntegTribut = 1;
    matriz.ValorICMSSTEntrada = 2.5;
    ASSERT_TRUE(dao.FInsere(matriz));
    // VALORICMSSTENTRADA stays: the upgraded database's triggers read it.
    banco.Executa(u"ALTER TABLE COMPPROD DROP INTERNOINTEGTRIBUT"_s);
    const std::optional<TCompprod> lido = dao.FRetorna(u"000001"_s, u"01"_s, u"0000"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Estoque, 5);
    EXPECT_EQ(lido->InternoIntegTribut, 0);
    EXPECT_EQ(lido->ValorICMSSTEntrada, 2.5);
    const std::optional<TColCompprod> daFilial = dao.FRetornaColecao(u"000001"_s, u"01"_s);
    ASSERT_TRUE(daFilial.has_value());
    ASSERT_EQ(daFilial->size(), 1);
    EXPECT_EQ(daFilial->first().Estoque, 5);
}

} // namespace
