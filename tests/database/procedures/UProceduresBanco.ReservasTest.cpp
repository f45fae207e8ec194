#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasAusentes.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// An order of the sales module with products 000001 (sold as it is) and 000002 (a component).
class TPedido : public TBancoModelo
{
public:
    explicit TPedido(const QString &pOrigem = u"CP"_s)
    {
        criaTabelasDaReserva(*this);
        Executa({u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000001', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000002', 'P')"_s,
                 u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                 "VALUES ('000001', '01', '0000', 0)"_s,
                 u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                 "VALUES ('000002', '01', '0000', 0)"_s,
                 u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                 "SISTEMAORIGEM) VALUES ('01', '51', 'P1', 'C1', '%1')"_s.arg(pOrigem)});
    }
    void Item(int pSequencia, const QVariant &pStatus, double pQuantidade,
              const QString &pFormula = QString())
    {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                "CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, STATUS, QUANTIDADE, FORMULA) VALUES "
                "('01', '51', 'P1', 'C1', '000001', '0000', 'SN-1', '', :S, :STATUS, :Q, :F)"_s);
        qry.ParamByName(u"S"_s).AsInteger(pSequencia);
        qry.ParamByName(u"STATUS"_s).Value(pStatus);
        qry.ParamByName(u"Q"_s).AsFloat(pQuantidade);
        qry.ParamByName(u"F"_s).Value(pFormula.isNull() ? QVariant() : QVariant(pFormula));
        qry.ExecSql();
    }
    double Bloqueada(const QString &pProduto)
    {
        return Numero(u"SELECT QUANTBLOQUEADA FROM COMPPROD WHERE CODPROD = '%1'"_s.arg(pProduto));
    }
    /// The reserved quantity of pProduto; -1 when there is no reservation.
    double Reservada(const QString &pProduto)
    {
        const QString sql =
            u"SELECT COALESCE(MAX(QUANTIDADE), -1) FROM RESERVAPROD WHERE PRODRESERVADO = '%1'"_s;
        return Numero(sql.arg(pProduto));
    }
    double Numero(const QString &pSql) { return linhasDe(Conexao(), pSql).value(0).toDouble(); }
};
} // namespace

TEST(TProceduresBancoReservasTest, ItemReservaAcompanhaQuantidadeEStatus)
{
    TPedido pedido;
    pedido.Item(1, u"01"_s, 3);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), 3);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 3);
    pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '03', QUANTIDADE = 5"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), 5);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 5);
    pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '08'"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), -1);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 0);
    pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '07'"_s); // brought back to "ready"
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), 5);
    pedido.Executa(u"DELETE FROM PEDIDOI"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), -1);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 0);
}

TEST(TProceduresBancoReservasTest, SemStatusOuDeOutraOrigemNaoReserva)
{
    struct Caso
    {
        const char *nome;
        QString origem;
        QVariant status;
    };
    const Caso casos[] = {{"sem status", u"CP"_s, QVariant()},
                          {"pedido de outra origem", u"PV"_s, u"01"_s}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedido pedido(caso.origem);
        pedido.Item(1, caso.status, 3);
        EXPECT_DOUBLE_EQ(pedido.Reservada(u"000001"_s), -1);
        EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 0);
    }
}

TEST(TProceduresBancoReservasTest, KitReservaSeusComponentes)
{
    TPedido pedido;
    pedido.Executa(u"INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, "
                   "QUANTIDADE) VALUES ('01', '51', 'P1', 'K1', '000002', 2)"_s);
    pedido.Item(1, u"01"_s, 3, u"K1"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000002"_s), 6);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000002"_s), 6);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000001"_s), 0);
    pedido.Executa(u"UPDATE PEDIDOI SET QUANTIDADE = 4"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000002"_s), 8);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000002"_s), 8);
    pedido.Executa(u"DELETE FROM PEDIDOI"_s);
    EXPECT_DOUBLE_EQ(pedido.Reservada(u"000002"_s), -1);
    EXPECT_DOUBLE_EQ(pedido.Bloqueada(u"000002"_s), 0);
    EXPECT_DOUBLE_EQ(pedido.Numero(u"SELECT COUNT(*) FROM PEDIDOIKIT"_s), 0);
}

TEST(TProceduresBancoReservasTest, StatusDoCabecalhoSegueOsItens)
{
    TPedido pedido;
    for (int sequencia = 1; sequencia <= 3; ++sequencia)
        pedido.Item(sequencia, u"03"_s, 1);
    pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '04'"_s);
    TQueryBdeDbExpress qry(pedido.Conexao());
    qry.SQL(u"SELECT STATUSPEDIDO FROM PEDIDOC"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsString(), u"04"_s);
    pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '06' WHERE SEQUENCIA = 2"_s);
    qry.Open();
    EXPECT_EQ(qry.Fields(0).AsString(), u"05"_s);
    // each status change of an item leaves one trace of its serial number
    EXPECT_DOUBLE_EQ(
        pedido.Numero(u"SELECT COUNT(*) FROM RASTREASERIE WHERE NUMEROSERIE = 'SN-1'"_s), 4);
    pedido.Executa(u"UPDATE PEDIDOI SET QUANTIDADE = 2 WHERE SEQUENCIA = 1"_s);
    EXPECT_DOUBLE_EQ(pedido.Numero(u"SELECT COUNT(*) FROM RASTREASERIE"_s), 4);
}

// Suspending an item gives its reservation back; taking it back reserves again.
TEST(TProceduresBancoReservasTest, ItemSuspensoLiberaEVoltaAReservar)
{
    struct Caso
    {
        const char *nome;
        const char *formula; // null: a plain item
        const char *produto; // the one reserved
        double reservada;
    };
    const Caso casos[] = {{"item simples", nullptr, "000001", 3},
                          {"item de formula", "F1", "000002", 6}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedido pedido;
        const QString produto = QString::fromUtf8(caso.produto);
        pedido.Executa(
            {u"INSERT INTO PEDSUSC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
             "('01', '51', 'P1', 'C1')"_s,
             u"INSERT INTO FORMULAC (CODIGO) VALUES ('F1')"_s,
             u"INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', '000002', 2)"_s,
             u"INSERT INTO RESERVAPROD VALUES ('01', '51', 'P1', 'C1', '000001', '0000', "
             "'%1', %2, 1)"_s.arg(produto)
                 .arg(caso.reservada),
             u"UPDATE COMPPROD SET QUANTBLOQUEADA = %1 WHERE CODPROD = '%2'"_s.arg(caso.reservada)
                 .arg(produto)});
        TQueryBdeDbExpress qry(pedido.Conexao());
        qry.SQL(u"INSERT INTO PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                "CODGRADE, SEQUENCIA, QUANTIDADE, FORMULA) VALUES ('01', '51', 'P1', 'C1', "
                "'000001', '0000', 1, 3, :F)"_s);
        qry.ParamByName(u"F"_s).Value(caso.formula ? QVariant(QString::fromUtf8(caso.formula))
                                                   : QVariant());
        qry.ExecSql();
        EXPECT_DOUBLE_EQ(pedido.Reservada(produto), -1);
        EXPECT_DOUBLE_EQ(pedido.Bloqueada(produto), 0);
        pedido.Executa(u"DELETE FROM PEDSUSI"_s);
        EXPECT_DOUBLE_EQ(pedido.Reservada(produto), caso.reservada);
        EXPECT_DOUBLE_EQ(pedido.Bloqueada(produto), caso.reservada);
    }
}
