#include "sales/model/UReservascDaoImpl.h"
#include "sales/model/UReservasiDaoImpl.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TReservasDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TReservascDaoImpl cabecalhos{banco.Conexao()};
    TReservasiDaoImpl itens{banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TReservasc reserva(int pCodigo, const QString &pPedido, const QString &pTipo)
    {
        TReservasc r;
        r.Codreserva = pCodigo;
        r.Datareserva = QDateTime(QDate(2024, 3, 15), QTime());
        r.Filial->Codempresa = u"01"_s;
        r.Vendedor->Codvendedor = u"0001"_s;
        r.Cliente->Codcliente = u"00000001"_s;
        r.Codpedido = pPedido;
        r.TipoPedido = pTipo;
        return r;
    }
    static TReservasi item(int pReserva, int pSequencia, double pQtde, const QString &pBaixado,
                           const QString &pGrade = u"0000"_s)
    {
        TReservasi i;
        i.Codreserva = pReserva;
        i.Produto->Codprod = u"000001"_s;
        i.Quantidade = pQtde;
        i.Baixado = pBaixado;
        i.Codgrade = pGrade;
        i.Sequencia = pSequencia;
        return i;
    }
};

} // namespace

TEST_F(TReservasDaoTest, ReservaDoPedidoPeloTipo)
{
    ASSERT_TRUE(cabecalhos.FInsere(reserva(1, u"00000100"_s, u"55"_s)));
    ASSERT_TRUE(cabecalhos.FInsere(reserva(2, u"00000200"_s, QString())));
    ASSERT_TRUE(cabecalhos.FInsere(reserva(3, u"00000300"_s, u"51"_s)));

    struct Caso
    {
        const char *pedido;
        const char *tipo;
        int esperado; // 0: none
    };
    const Caso casos[] = {
        {"00000100", "55", 1}, {"00000100", " ", 1}, {"00000200", "55", 2},
        {"00000300", "55", 0}, {"00000300", "", 3},  {"00000300", "51", 3},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.pedido) + "/" + caso.tipo);
        const auto lida = cabecalhos.FRetorna(u"01"_s, QString::fromLatin1(caso.pedido),
                                              QString::fromLatin1(caso.tipo), false);
        EXPECT_EQ(lida ? lida->Codreserva : 0, caso.esperado);
        EXPECT_EQ(cabecalhos.ExisteReservaPedido(u"01"_s, QString::fromLatin1(caso.pedido),
                                                 QString::fromLatin1(caso.tipo)),
                  caso.esperado != 0);
    }
    EXPECT_TRUE(cabecalhos.ExisteReserva(3, u"01"_s, u"51"_s));
    EXPECT_FALSE(cabecalhos.ExisteReserva(3, u"01"_s, u"55"_s));
    const auto lida = cabecalhos.FRetorna(1, false);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Cliente->Codcliente, u"00000001"_s);
    EXPECT_EQ(lida->TipoPedido, u"55"_s);
    EXPECT_EQ(cabecalhos.FRetornaColecao(TCondicao(), false)->size(), 3);
    EXPECT_EQ(
        cabecalhos
            .FRetornaColecao(TCondicao(u"CODPEDIDO = :P"_s).Valor(u"P"_s, u"00000200"_s), false)
            ->size(),
        1);
    EXPECT_FALSE(cabecalhos.FRetornaColecao(TCondicao(u"CODPEDIDO = 'X'"_s), false));
}

TEST_F(TReservasDaoTest, ItensQuantidadeReservadaEExclusao)
{
    ASSERT_TRUE(cabecalhos.FInsere(reserva(1, u"00000100"_s, u"55"_s)));
    ASSERT_TRUE(itens.FInsereColecao(
        TColReservasi{{item(1, 1, 2, u"N"_s), item(1, 2, 3, u"S"_s), item(1, 3, 5, QString())}}));
    EXPECT_EQ(itens.RetornaQuantidadeReservasProduto(u"01"_s, u"000001"_s, u"0000"_s), 2.0);
    EXPECT_EQ(itens.RetornaQuantidadeReservasProduto(u"02"_s, u"000001"_s, u"0000"_s), 0.0);

    // Retorna ignores the grade; FRetorna does not.
    EXPECT_TRUE(itens.Retorna(1, u"000001"_s, u"9999"_s, 2));
    EXPECT_FALSE(itens.FRetorna(1, u"000001"_s, u"9999"_s, 2));
    EXPECT_TRUE(itens.fRetorna(1, u"000001"_s, u"0000"_s, true, 2));
    EXPECT_TRUE(itens.FRetorna(1, u"000001"_s));

    // One row per product and grade when matched without sequence.
    TReservasi unica = item(2, 1, 1, u"N"_s);
    EXPECT_TRUE(itens.fInsereUpdate(unica, true));
    unica.Sequencia = 5;
    unica.Quantidade = 9;
    EXPECT_TRUE(itens.fInsereUpdate(unica, true));
    EXPECT_EQ(consulta(u"SELECT SEQUENCIA, QUANTIDADE FROM RESERVASI WHERE CODRESERVA = 2"_s),
              QStringList{u"5|9"_s});

    const auto comItens = cabecalhos.FRetorna(1, true);
    ASSERT_TRUE(comItens);
    EXPECT_EQ(comItens->Itens->size(), 3);

    ASSERT_TRUE(cabecalhos.FInsere(reserva(3, u"00000300"_s, u"55"_s)));
    EXPECT_TRUE(cabecalhos.FDeleta(3));
    EXPECT_FALSE(cabecalhos.FDeleta(3));
    EXPECT_TRUE(cabecalhos.DeletaReservaDoPedido(u"01"_s, u"00000100"_s, u"55"_s));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASI WHERE CODRESERVA = 1"_s),
              QStringList{u"0"_s});
    EXPECT_FALSE(cabecalhos.FRetorna(1, false));
    EXPECT_TRUE(cabecalhos.DeletaReservaDoPedido(u"01"_s, u"00000999"_s, u"55"_s));
    EXPECT_FALSE(itens.FDeletaSemSequencia(1, u"000001"_s, u"0000"_s));
    EXPECT_TRUE(itens.FDeletaSemSequencia(2, u"000001"_s, u"0000"_s));
}

TEST_F(TReservasDaoTest, CodigoDoGeradorEFalhasComTexto)
{
    const int primeiro = cabecalhos.GetProximoCodReserva();
    EXPECT_EQ(cabecalhos.GetProximoCodReserva(), primeiro + 1);
    TReservasc r = reserva(10, u"00000100"_s, u"55"_s);
    ASSERT_TRUE(cabecalhos.FInsertUpdate(r));
    r.Usuario = u"ANA"_s;
    ASSERT_TRUE(cabecalhos.FInsertUpdate(r));
    EXPECT_EQ(consulta(u"SELECT USUARIO FROM RESERVASC WHERE CODRESERVA = 10"_s),
              QStringList{u"ANA"_s});
    EXPECT_FALSE(cabecalhos.FUpdate(reserva(11, u"1"_s, u"55"_s)));
    try {
        cabecalhos.FInsere(r);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao tentar inserir os dados da "
                                           "TReservascDaoImpl.\rMotivo: "_s))
            << e.Message().toStdString();
    }
}
