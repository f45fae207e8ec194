#include "stock/reservations/ClassReserva.h"

#include "core/data/TFuncoesBD.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TClassReservaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kit compositions come with a later upgrade step.
        if (!TFuncoesBD::ExisteTabela(banco.Conexao(), u"KITPADRAO"_s))
            banco.Executa(u"CREATE TABLE KITPADRAO (CODKIT VARCHAR(6) NOT NULL, CODPROD "
                          "VARCHAR(6) NOT NULL, QUANTIDADE DOUBLE PRECISION, PRIMARY KEY "
                          "(CODKIT, CODPROD))"_s);
        banco.Executa({
            u"DELETE FROM PARAPDV"_s,
            u"DELETE FROM PARAFAT"_s,
            u"DELETE FROM PARATLM"_s,
            u"INSERT INTO PARAPDV (VALIDARESERVA, RESERVAESTOQUE, PRECOKIT) VALUES ('S', 'S', "
            "2)"_s,
            u"INSERT INTO PARAFAT (USARESERVA) VALUES ('S')"_s,
            u"INSERT INTO PARATLM (BAIXAESTGRVPDV) VALUES ('N')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2) VALUES "
            "('000001', 'PARAFUSO', 1, 1.5) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2) VALUES "
            "('000002', 'PORCA', 2, 2.5) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO) VALUES ('000009', "
            "'JOGO', 20) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000008', "
            "'MONTAGEM', 'S') MATCHING (CODPROD)"_s,
            u"DELETE FROM KITPADRAO"_s,
            u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000009', '000001', "
            "2)"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD IN ('000001', '000002', '000009')"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000001', '01', '0000', 100, 0)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000002', '01', '0000', 4, 0)"_s,
            u"DELETE FROM RESERVASC"_s,
            u"DELETE FROM PEDIDOI"_s,
            u"DELETE FROM PEDIDOC"_s,
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
            "CODVENDEDOR, USUARIO, FATURADO) VALUES ('01', '55', 'P1', 'C1', '2024-03-15', "
            "'0001', 'ANA', 'N')"_s,
        });
    }

    void linha(int pSequencia, const QString &pProduto, double pQuantidade,
               const QString &pCancelado = u"N"_s)
    {
        banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                      "CODPROD, CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, QUANTIDADE, "
                      "PRECOUNIT, CANCELADO) VALUES ('01', '55', 'P1', 'C1', '%1', '0000', '', "
                      "'', %2, %2, %3, 10, '%4')"_s.arg(pProduto)
                          .arg(pSequencia)
                          .arg(pQuantidade)
                          .arg(pCancelado));
    }
    QStringList itens()
    {
        return consulta(u"SELECT TRIM(CODPROD), CODGRADE, QUANTIDADE, PRECO FROM RESERVASI "
                        "ORDER BY CODPROD"_s);
    }
    double bloqueada(const QString &pProduto)
    {
        return consulta(u"SELECT COALESCE(QUANTBLOQUEADA, 0) FROM COMPPROD WHERE CODPROD = '"_s
                        + pProduto + u"' AND CODEMPRESA = '01' AND CODGRADE = '0000'"_s)
            .value(0)
            .toDouble();
    }
    void reservaP1()
    {
        TClassReserva::PGravaReservaCabecalhoEItem(banco.Conexao(), u"01"_s, u"P1"_s, u"55"_s,
                                                   u"C1"_s, false);
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
};

} // namespace

TEST_F(TClassReservaTest, PedidoReservaSomandoLinhasEExplodindoKit)
{
    linha(1, u"000001"_s, 3);
    linha(2, u"000001"_s, 4);
    linha(3, u"000009"_s, 3);         // 3 kits of 2 of 000001
    linha(4, u"000002"_s, 1, u"S"_s); // cancelled line
    reservaP1();

    // 3 + 4 + 6, under grade "0000", one row; the kit itself is not reserved.
    ASSERT_EQ(itens().size(), 1);
    EXPECT_TRUE(itens().at(0).startsWith(u"000001|0000|13|"_s)) << itens().at(0).toStdString();
    EXPECT_EQ(bloqueada(u"000001"_s), 13);
    const int codigo = TClassReserva::FRetornaCodigoReserva(banco.Conexao(), u"01"_s, u"P1"_s);
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, TRIM(USUARIO), DATARESERVA, CODORC FROM RESERVASC"_s),
              QStringList{u"P1|ANA|15/03/2024|"_s});
    EXPECT_TRUE(TClassReserva::FPedidoGerouReserva(banco.Conexao(), u"01"_s, u"P1"_s));
    EXPECT_FALSE(TClassReserva::FPedidoGerouReserva(banco.Conexao(), u"01"_s, QString()));
    EXPECT_EQ(TClassReserva::FRetornaCodigoReserva(banco.Conexao(), u"01"_s, u"P2"_s), 0);
    EXPECT_EQ(TClassReserva::FQuantReservadaPeloPDV(banco.Conexao(), u"P1"_s, u"000001"_s,
                                                    u"0000"_s),
              13);
    EXPECT_FALSE(TClassReserva::FValidaImportacaoReservaParaPdv(banco.Conexao(), u"01"_s,
                                                               QString::number(codigo)));
    EXPECT_TRUE(
        TClassReserva::FValidaImportacaoReservaParaPdv(banco.Conexao(), u"01"_s, u"999999"_s));

    // Invoicing cancelled: released, then made again from the order. The header made from an
    // order carries no order type, so it goes by its code.
    TClassReserva::PExcluiReservas(banco.Conexao(), u"01"_s, codigo);
    EXPECT_EQ(bloqueada(u"000001"_s), 0);
    EXPECT_FALSE(TClassReserva::FPedidoGerouReserva(banco.Conexao(), u"01"_s, u"P1"_s));
    ASSERT_TRUE(TClassReserva::FGeraReservaCancelamento(banco.Conexao(), u"01"_s, u"P1"_s));
    reservaP1();
    EXPECT_EQ(bloqueada(u"000001"_s), 13);
    EXPECT_NE(TClassReserva::FRetornaCodigoReserva(banco.Conexao(), u"01"_s, u"P1"_s), codigo);
}

TEST_F(TClassReservaTest, ValidaReservaDeixaDeForaItemSemEstoque)
{
    linha(1, u"000002"_s, 5); // 4 in stock
    linha(2, u"000001"_s, 100); // exactly what is free
    reservaP1();
    EXPECT_EQ(itens().size(), 1);
    EXPECT_TRUE(itens().value(0).startsWith(u"000001|0000|100|"_s));
    EXPECT_FALSE(TClassReserva::FVerfificaSeGravaReservaItem(banco.Conexao(), u"01"_s,
                                                             u"000003"_s, u"0000"_s, 1));

    // Without the check everything goes.
    banco.Executa(u"UPDATE PARAPDV SET VALIDARESERVA = 'N'"_s);
    TClassReserva::PExcluiReservas(
        banco.Conexao(), u"01"_s,
        TClassReserva::FRetornaCodigoReserva(banco.Conexao(), u"01"_s, u"P1"_s));
    reservaP1();
    EXPECT_EQ(itens().size(), 2);
}

TEST_F(TClassReservaTest, PedidoCanceladoNaoReservaELinhasCanceladasDeixamCabecalho)
{
    linha(1, u"000001"_s, 1, u"S"_s);
    reservaP1();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASC"_s), QStringList{u"1"_s});
    EXPECT_TRUE(itens().isEmpty());

    banco.Executa({u"DELETE FROM RESERVASC"_s, u"UPDATE PEDIDOC SET FATURADO = 'X'"_s});
    reservaP1();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASC"_s), QStringList{u"0"_s});
}

TEST_F(TClassReservaTest, ExcluiItemApagaBaixaERecusaMais)
{
    linha(1, u"000001"_s, 5);
    reservaP1();
    const int codigo = TClassReserva::FRetornaCodigoReserva(banco.Conexao(), u"01"_s, u"P1"_s);
    TFbConexao &c = banco.Conexao();

    TClassReserva::PExcluiReservaItem(c, codigo, u"000001"_s, u"0000"_s, QString(), u"01"_s, 2);
    EXPECT_TRUE(itens().value(0).startsWith(u"000001|0000|3|"_s));
    EXPECT_EQ(bloqueada(u"000001"_s), 3);

    const QString erro = mensagemDe([&] {
        TClassReserva::PExcluiReservaItem(c, codigo, u"000001"_s, u"0000"_s, QString(), u"01"_s,
                                          4);
    });
    EXPECT_EQ(erro, u"Não é possível retirar 4 do produto 000001 da reserva %1: estão reservados "
                    "apenas 3."_s.arg(codigo));
    EXPECT_EQ(bloqueada(u"000001"_s), 3); // untouched

    TClassReserva::PLimpaReservaSemItem(c, codigo); // still has its item
    EXPECT_TRUE(TClassReserva::FPedidoGerouReserva(c, u"01"_s, u"P1"_s));
    TClassReserva::PExcluiReservaItem(c, codigo, u"000001"_s, u"0000"_s, QString(), u"01"_s, 3);
    EXPECT_TRUE(itens().isEmpty());
    EXPECT_EQ(bloqueada(u"000001"_s), 0);
    TClassReserva::PLimpaReservaSemItem(c, codigo);
    EXPECT_FALSE(TClassReserva::FPedidoGerouReserva(c, u"01"_s, u"P1"_s));
}

TEST_F(TClassReservaTest, SegundaFormaMarcaSerieUmaVezERecalculaSemSerie)
{
    TFbConexao &c = banco.Conexao();
    banco.Executa({u"DELETE FROM CONTSER WHERE CODPROD = '000001'"_s,
                   u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                   "CODIGOAGENTE, MOVATUAL) VALUES ('S1', '000001', '01', '01', 'NF1', '000001', "
                   "'S')"_s});
    auto monta = [&](bool pSerie) {
        auto reserva = std::make_unique<TReserva>(c, pSerie);
        reserva->CodReserva = 50;
        reserva->CodEmpresa = u"01"_s;
        reserva->CodPedido = u"P1"_s;
        reserva->TipoPedido = u"55"_s;
        reserva->CodCliente = u"C1"_s;
        auto item = std::make_unique<TItemReservaSerie>();
        item->CodProd = u"000001"_s;
        item->CodGrade = u"0000"_s;
        item->Quantidade = 1;
        item->Baixado = u"N"_s;
        item->NumSerie = u"S1"_s;
        reserva->PAdicionaItemReservaSerie(std::move(item));
        return reserva;
    };
    TClassReserva::PGravaReserva(*monta(true), false);
    TClassReserva::PGravaReserva(*monta(true), true); // the same serial again
    EXPECT_TRUE(itens().value(0).startsWith(u"000001|0000|1|"_s));
    EXPECT_EQ(consulta(u"SELECT TRIM(DOCTORESERVA), TIPODOCRESERVA FROM CONTSER WHERE "
                       "NUMSERIE = 'S1'"_s),
              QStringList{u"P1|55"_s});
    EXPECT_EQ(consulta(u"SELECT TIPOPEDIDO FROM RESERVASC"_s), QStringList{u"55"_s});

    // Without serial control the item takes the order's current total of the product.
    linha(1, u"000001"_s, 7);
    linha(2, u"000001"_s, 2, u"S"_s);
    TClassReserva::PGravaReserva(*monta(false), true);
    EXPECT_TRUE(itens().value(0).startsWith(u"000001|0000|7|"_s));

    // Taking the serial out releases it even without a row to lower.
    TClassReserva::PExcluiReservaItem(c, 50, u"000002"_s, u"0000"_s, u"S1"_s, u"01"_s, 1);
    EXPECT_EQ(consulta(u"SELECT TRIM(DOCTORESERVA), TIPODOCRESERVA FROM CONTSER WHERE "
                       "NUMSERIE = 'S1'"_s),
              QStringList{u"P1|55"_s}); // another product: untouched
    TClassReserva::PExcluiReservaItem(c, 50, u"000001"_s, u"0001"_s, u"S1"_s, u"01"_s, 1);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NULL AND "
                       "TIPODOCRESERVA IS NULL AND NUMSERIE = 'S1'"_s),
              QStringList{u"1"_s});

    // Released by the order (this header carries the order type).
    EXPECT_EQ(bloqueada(u"000001"_s), 7);
    TClassReserva::PExcluiReservas(c, u"P1"_s, u"55"_s, u"01"_s);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASC"_s), QStringList{u"0"_s});
    EXPECT_EQ(bloqueada(u"000001"_s), 0);
}

TEST_F(TClassReservaTest, ItemAvulsoDeKitEComponentesPeloPreco)
{
    banco.Executa(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000009', "
                  "'000008', 1)"_s);
    const auto componentes = TClassReserva::FRetornaComponentesKit(banco.Conexao(), u"000009"_s,
                                                                   false);
    ASSERT_EQ(componentes->Count(), 2); // services included here
    EXPECT_EQ(componentes->FRetornaItemReserva(0)->Preco, 1.5); // PrecoKit 2
    EXPECT_EQ(componentes->FRetornaItemReserva(0)->CodGrade, u"0000"_s);

    banco.Executa(u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (70, '01')"_s);
    TClassReserva::PGravaReservaI(banco.Conexao(), 70, 2, 40, u"000009"_s, u"0001"_s);
    TClassReserva::PGravaReservaI(banco.Conexao(), 70, 1, 2, u"000002"_s, u"0000"_s);
    EXPECT_EQ(itens(), (QStringList{u"000001|0000|4|1,5"_s, u"000002|0000|1|2"_s}));
    EXPECT_EQ(bloqueada(u"000001"_s), 4);

    TClassReserva::PExcluiReservas(banco.Conexao(), u"01"_s, 70);
    EXPECT_TRUE(itens().isEmpty());
    EXPECT_EQ(bloqueada(u"000001"_s), 0);
}

TEST_F(TClassReservaTest, Parametros)
{
    TFbConexao &c = banco.Conexao();
    EXPECT_TRUE(TClassReserva::FVerfificaSeGravaReserva(c));
    EXPECT_EQ(TClassReserva::FParametroTipoPrecoParaPdv(c), 2);
    banco.Executa({u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, GERARESERVA) VALUES ('01', 'O1', "
                   "'S')"_s});
    EXPECT_TRUE(TClassReserva::FParametroGeraReservaOrcCabe(c, u"01"_s, u"O1"_s));
    EXPECT_TRUE(TClassReserva::validarReservaOrcamento(c, u"01"_s, u"O1"_s));
    banco.Executa(u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES (80, '01', "
                  "'O1')"_s);
    EXPECT_FALSE(TClassReserva::validarReservaOrcamento(c, u"01"_s, u"O1"_s));
    banco.Executa(u"UPDATE PARATLM SET BAIXAESTGRVPDV = 'S'"_s);
    EXPECT_FALSE(TClassReserva::FVerfificaSeGravaReserva(c));
    EXPECT_TRUE(TClassReserva::FGeraReservaCancelamento(c, u"01"_s, u"P1"_s));
    banco.Executa(u"DELETE FROM PARAPDV"_s);
    EXPECT_TRUE(TClassReserva::FParametroValidaReservaParaPdv(c)); // "S" without a row
    EXPECT_FALSE(TClassReserva::FGeraReservaCancelamento(c, u"01"_s, u"P1"_s));
}
