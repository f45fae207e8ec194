#include "purchasing/model/UOccabecDao.h"
#include "purchasing/model/UOcitensDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TOcitens item(const QString &pProduto, const QString &pGrade, const QString &pEmpresa = u"01"_s)
{
    TOcitens i;
    i.Numerooc = u"000123"_s;
    i.Codempresa = pEmpresa;
    i.Coditem = pProduto;
    i.Tipoitem = u"P"_s;
    i.Codgrade = pGrade;
    i.Dt_entrega = QDateTime(QDate(2024, 7, 1), QTime(0, 0));
    i.Quantidade = 3;
    i.Precounit = 10;
    i.Desconto = 1;
    i.Aliqipi = 10;
    return i;
}

TEST(TOcitensTest, TotaisDoItem)
{
    const TOcitens i = item(u"000123"_s, u"0000"_s);
    TContextoTotaisOC contexto;
    EXPECT_DOUBLE_EQ(i.TotalBruto(contexto), 30.0);
    EXPECT_DOUBLE_EQ(i.TotalLiquido(contexto), 27.0);
    EXPECT_DOUBLE_EQ(i.TotalIPI(contexto), 3.00);
    contexto.DescontoAbateIPI = true; // PARANF.DESCABATEIPI "S"
    EXPECT_DOUBLE_EQ(i.TotalIPI(contexto), 2.70);

    // a price in currency "02" is converted to "01"; an empty currency is not
    QStringList convertidas;
    contexto.ConverteParaMoedaPadrao = [&](const QString &pMoeda, double pValor) {
        convertidas << pMoeda;
        return pValor * 5;
    };
    EXPECT_DOUBLE_EQ(i.TotalBruto(contexto), 30.0);
    TOcitens estrangeiro = i;
    estrangeiro.Codmoeda = u"02"_s;
    EXPECT_DOUBLE_EQ(estrangeiro.TotalBruto(contexto), 150.0);
    EXPECT_DOUBLE_EQ(estrangeiro.TotalLiquido(contexto), 135.0);
    EXPECT_EQ(convertidas, (QStringList{u"02"_s, u"02"_s}));
}

TEST(TOcitensTest, ListaETotaisDaOrdem)
{
    TOccabec ordem;
    ordem.vItens = {item(u"000123"_s, u"0001"_s), item(u"000123"_s, u"0002"_s),
                    item(u"000124"_s, u"0000"_s)};
    ordem.vItens[2].Quantentregue = 1;
    EXPECT_EQ(ordem.vItens.Retorna(u"000123"_s, QString())->Codgrade, u"0001"_s);
    EXPECT_EQ(ordem.vItens.Retorna(u"000123"_s, u"0002"_s)->Codgrade, u"0002"_s);
    EXPECT_EQ(ordem.vItens.Retorna(u"000125"_s, QString()), nullptr);
    EXPECT_DOUBLE_EQ(ordem.vItens.TotalQuantidade(), 9.0);
    EXPECT_DOUBLE_EQ(ordem.QtdRestante(), 8.0);

    const TContextoTotaisOC contexto;
    EXPECT_EQ(ordem.TotalOC(contexto), 0.0); // no number yet
    ordem.Numerooc = u"000123"_s;
    ordem.Icmsubstit = 5;
    ordem.Vlrfrete = 100; // freight is in no total
    EXPECT_DOUBLE_EQ(ordem.TotalBruto(contexto), 90.0);
    EXPECT_DOUBLE_EQ(ordem.TotalComIPI(contexto), 90.0 + 9.0 + 5.0);
    EXPECT_DOUBLE_EQ(ordem.TotalOC(contexto), 81.0 + 9.0 + 5.0);
}

TEST(TOcitensDaoTest, ItensPorChaveEExclusaoPorPartes)
{
    TBancoModelo banco;
    const TOcitensDao dao(banco.Conexao());
    TOcitens a = modeloPreenchido<TOcitens>();
    a.Numerooc = u"000123"_s;
    a.Codempresa = u"01"_s;
    a.Coditem = u"000001"_s;
    a.Codgrade = u"0000"_s;
    ASSERT_TRUE(dao.FInsereColecao(
        {a, item(u"000123"_s, u"0001"_s), item(u"000123"_s, u"0002"_s),
         item(u"000123"_s, u"0001"_s, u"02"_s)}));
    EXPECT_EQ(*dao.FRetorna(a.Numerooc, a.Codempresa, a.Coditem, a.Tipoitem, a.Codgrade,
                            a.Dt_entrega),
              a);
    const TCondicao daOrdem = TCondicao(u" where OcItens.NumeroOc = :N order by OcItens.CODITEM"_s)
                                  .Valor(u"N"_s, u"000123"_s);
    EXPECT_EQ(dao.FRetornaColecao(daOrdem)->size(), 4);

    TOcitens alterado = item(u"000123"_s, u"0002"_s);
    alterado.Aliqicms = 12;
    EXPECT_TRUE(dao.UpdateAliqICMSItem(alterado)); // every grade and branch of the product
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"WHERE ALIQICMS = 12"_s))->size(), 3);

    // a call without any key part would empty the table: refused
    EXPECT_THROW(dao.FDeleta(QString(), QString(), QString(), QString(), QString(), QDateTime()),
                 EBase);
    EXPECT_EQ(dao.FRetornaColecao(daOrdem)->size(), 4);
    // the order and branch only: all items of that order in that branch
    EXPECT_TRUE(dao.FDeleta(u"000123"_s, u"01"_s, QString(), QString(), QString(), QDateTime()));
    const auto resto = dao.FRetornaColecao(daOrdem);
    ASSERT_TRUE(resto.has_value());
    ASSERT_EQ(resto->size(), 1);
    EXPECT_EQ(resto->first().Codempresa, u"02"_s);
}

TEST(TOccabecDaoTest, CabecalhoEMaiorNumero)
{
    TBancoModelo banco;
    const TOccabecDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaMaxNumeroOC(), 0);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"NUMEROOC = '1'"_s)).has_value());

    TOccabec c = modeloPreenchido<TOccabec>();
    c.Numerooc = u"000150"_s;
    c.Codempresa = u"01"_s;
    c.CodPedidoB2B = u"123"_s;
    c.Observacao = u"Entregar pela manhã"_s;
    ASSERT_TRUE(dao.FInsere(c));
    EXPECT_EQ(*dao.FRetorna(u"000150"_s, u"01"_s), c);
    TOccabec d;
    d.Numerooc = u"000099"_s;
    d.Codempresa = u"02"_s;
    d.Codcomprador = u"001"_s;
    d.Codfornec = u"F00001"_s;
    d.Dt_emissao = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    ASSERT_TRUE(dao.FInsereColecao({d}));
    EXPECT_EQ(d.StatusB2B, -1);
    EXPECT_EQ(dao.FRetorna(u"000099"_s, u"02"_s)->StatusB2B, -1);

    EXPECT_EQ(dao.RetornaMaxNumeroOC(), 150); // over every branch
    EXPECT_EQ(dao.RetornaNumeroOCTituloCobranca(123), u"000150"_s);
    EXPECT_EQ(dao.RetornaNumeroOCTituloCobranca(124), QString());
    EXPECT_EQ(dao.FRetorna(TCondicao(u" where OcCabec.CODPEDIDOB2B   = :C"_s).Valor(u"C"_s, u"123"_s))
                  ->Numerooc,
              u"000150"_s);
    c.Fechado = u"S"_s;
    EXPECT_TRUE(dao.FUpdateColecao({c}));
    EXPECT_EQ(dao.FRetorna(u"000150"_s, u"01"_s)->Fechado, u"S"_s);
    EXPECT_THROW(dao.FInsere(c), EBase);
    EXPECT_TRUE(dao.FDeleta(u"000150"_s, u"01"_s));
    EXPECT_EQ(dao.RetornaMaxNumeroOC(), 99);
}

} // namespace
