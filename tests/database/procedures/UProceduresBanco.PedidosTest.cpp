#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct ItemDePedido
{
    double quantidade, preco;
    const char *cancelado;
    double totalItem, totalRateado; // expected
};

struct CasoPedido
{
    const char *nome;
    std::optional<double> acrescimo, descontoPerc, descontoVlr;
    std::vector<ItemDePedido> itens;
    std::optional<double> totalPedido; // none: NULL
};

QVariant valor(const std::optional<double> &pValor)
{
    return pValor ? QVariant(*pValor) : QVariant();
}
} // namespace

TEST(TProceduresBancoPedidosTest, TotalizaPedidoERateiaNosItens)
{
    const CasoPedido casos[] = {
        {"acrescimo e desconto percentual",
         5,
         10,
         std::nullopt,
         {{3, 10, "N", 30, 30}, {1, 20, nullptr, 20, 20}},
         50},
        {"descontos de valor e percentual",
         2,
         10,
         5,
         {{1, 40, "N", 40, 34.8}, {1, 60, "N", 60, 52.2}},
         87},
        {"desconto percentual cortado em duas casas",
         std::nullopt,
         10,
         std::nullopt,
         {{1, 33.335, "N", 33.335, 33.335 * 30.005 / 33.335}},
         30.005},
        {"descontos nulos", std::nullopt, std::nullopt, std::nullopt, {{2, 7, " ", 14, 14}}, 14},
        {"itens que somam zero",
         2,
         std::nullopt,
         std::nullopt,
         {{1, 10, "N", 10, 10}, {1, -10, "N", -10, -10}},
         2},
    };
    for (const CasoPedido &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(
            u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRACRESCIMO, "
            "DESCONTOPERC, DESCONTOVLR) VALUES ('01', '51', 'P1', 'C1', :A, :P, :V)"_s);
        qry.ParamByName(u"A"_s).Value(valor(caso.acrescimo));
        qry.ParamByName(u"P"_s).Value(valor(caso.descontoPerc));
        qry.ParamByName(u"V"_s).Value(valor(caso.descontoVlr));
        qry.ExecSql();
        int sequencia = 0;
        for (const ItemDePedido &item : caso.itens) {
            qry.SQL(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                    "CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
                    "ACRESCIMOVLR, CANCELADO) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', "
                    "'', '', :S, :Q, :PRECO, 0, 0, :C)"_s);
            qry.ParamByName(u"S"_s).AsInteger(++sequencia);
            qry.ParamByName(u"Q"_s).AsFloat(item.quantidade);
            qry.ParamByName(u"PRECO"_s).AsFloat(item.preco);
            qry.ParamByName(u"C"_s).Value(
                item.cancelado ? QVariant(QString::fromUtf8(item.cancelado)) : QVariant());
            qry.ExecSql();
        }
        banco.Executa(u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI('01', '51', 'P1', 'C1')"_s);

        qry.SQL(u"SELECT TOTALPEDIDO, FLAGINTEGRACAO FROM PEDIDOC"_s);
        qry.Open();
        EXPECT_EQ(qry.Fields(0).IsNull(), !caso.totalPedido.has_value());
        if (caso.totalPedido) {
            EXPECT_NEAR(qry.Fields(0).AsFloat(), *caso.totalPedido, 1e-9);
        }
        EXPECT_EQ(qry.Fields(1).AsString(), u" "_s);
        qry.SQL(u"SELECT TOTALITEM, TOTALRATEADO FROM PEDIDOI ORDER BY SEQUENCIA"_s);
        qry.Open();
        for (const ItemDePedido &item : caso.itens) {
            ASSERT_FALSE(qry.Eof());
            EXPECT_NEAR(qry.Fields(0).AsFloat(), item.totalItem, 1e-9);
            EXPECT_NEAR(qry.Fields(1).AsFloat(), item.totalRateado, 1e-9);
            qry.Next();
        }
    }
}

TEST(TProceduresBancoPedidosTest, PedidoSemItemVivoFicaSemTotal)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   "TOTALPEDIDO) VALUES ('01', '51', 'P1', 'C1', 99)"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                   "CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
                   "ACRESCIMOVLR, CANCELADO) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', '', "
                   "'', 1, 1, 10, 0, 0, 'S')"_s,
                   u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI('01', '51', 'P1', 'C1')"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT TOTALPEDIDO FROM PEDIDOC"_s);
    qry.Open();
    EXPECT_TRUE(qry.Fields(0).IsNull());
    qry.SQL(u"SELECT FLAGINTEGRACAO, TOTALITEM FROM PEDIDOI"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsString(), u"%"_s);
    EXPECT_TRUE(qry.Fields(1).IsNull());
}

TEST(TProceduresBancoPedidosTest, RateiaDescontoDaNotaNosItens)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DESCONTOVLR) "
                   "VALUES ('01', '00000001', '1', 10)"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000001', '1', '000001', "
                   "'0000', 1, 3, 10, 0)"_s,
                   u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '00000001', '1', '000002', "
                   "'0000', 2, 1, 75, 5)"_s,
                   u"EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI('01', '00000001', '1')"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT DESCRATEADO FROM NFSAIDI ORDER BY ID_ITEM"_s);
    qry.Open();
    EXPECT_NEAR(qry.Fields(0).AsFloat(), 3, 1e-9);
    qry.Next();
    EXPECT_NEAR(qry.Fields(0).AsFloat(), 7, 1e-9);
}

TEST(TProceduresBancoPedidosTest, EnderecoDoClienteVemDoComplemento)
{
    struct Caso
    {
        const char *nome;
        QString endereco, numero, complemento;
        QString esperado;
    };
    const QString longa = QString(58, u'R');
    const Caso casos[] = {
        {"sem complemento", u"RUA DAS FLORES"_s, u"120"_s, QString(), u"RUA DAS FLORES, 120"_s},
        {"com complemento", u"RUA DAS FLORES"_s, u"120"_s, u"AP 3"_s,
         u"RUA DAS FLORES, 120 AP 3"_s},
        {"cortado em 60", longa, u"120"_s, QString(), longa + u", "_s},
        {"sem número", u"RUA DAS FLORES"_s, u"S/N"_s, QString(), u"RUA DAS FLORES, S/N"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa(u"INSERT INTO CLIENTE (CODCLIENTE, ENDERECO) VALUES ('C1', 'ANTIGO')"_s);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) "
                "VALUES ('C1', :E, :N, :C)"_s);
        qry.ParamByName(u"E"_s).AsString(caso.endereco);
        qry.ParamByName(u"N"_s).AsString(caso.numero);
        qry.ParamByName(u"C"_s).AsString(caso.complemento);
        qry.ExecSql();
        qry.SQL(u"SELECT ENDERECO FROM CLIENTE"_s);
        qry.Open();
        EXPECT_EQ(qry.Fields(0).AsString(), caso.esperado);
    }
}

TEST(TProceduresBancoPedidosTest, DataDoConhecimentoDeFreteVemDaEmissao)
{
    TBancoModelo banco;
    banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO) "
                  "VALUES ('01', '000001', 'NF1', '2024-03-10')"_s);
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT DT_CONHECFRETE FROM NFENTRC"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsDate(), QDate(2024, 3, 10));
}
