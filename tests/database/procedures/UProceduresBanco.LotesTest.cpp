#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Two lots of the same code with 10 units each, the first one older.
class TLotes : public TBancoModelo
{
public:
    TLotes()
    {
        Executa({
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "NUMDOCORIG, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA, ID) VALUES "
            "('01', '01', '000001', 'D1', '000001', 'L1', 'X', '2024-01-01', 10, 0, 0, 1)"_s,
            u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
            "NUMDOCORIG, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA, ID) VALUES "
            "('01', '01', '000001', 'D2', '000001', 'L1', 'X', '2024-01-05', 10, 0, 0, 2)"_s,
        });
    }
    void Baixa(const QString &pTipo, const QString &pDocumento, double pQuantidade,
               double pReservada = 0, int pIdLote = 0)
    {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                "ID_ITEM, QUANTIDADE, QUANTRESERVADA, ID_LOTE) VALUES ('01', :TIPO, :DOCUMENTO, "
                "'000001', 'L1', 0, :QUANTIDADE, :RESERVADA, :LOTE)"_s);
        qry.ParamByName(u"TIPO"_s).AsString(pTipo);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
        qry.ParamByName(u"QUANTIDADE"_s).AsFloat(pQuantidade);
        qry.ParamByName(u"RESERVADA"_s).AsFloat(pReservada);
        qry.ParamByName(u"LOTE"_s).AsInteger(pIdLote);
        qry.ExecSql();
    }
    /// QTDEBAIXADA and QTDERESERVADA of the lot row of document pDocumento.
    std::pair<double, double> Lote(const QString &pDocumento)
    {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"SELECT QTDEBAIXADA, QTDERESERVADA FROM LOTES WHERE DOCUMENTO = :DOCUMENTO"_s);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
        qry.Open();
        return {qry.Fields(0).AsFloat(), qry.Fields(1).AsFloat()};
    }
};

using TPar = std::pair<double, double>;
} // namespace

TEST(TProceduresBancoLotesTest, BaixaDoMaisAntigoEDevolveAoMaisNovo)
{
    TLotes banco;
    banco.Baixa(u"51"_s, u"S1"_s, 15);
    EXPECT_EQ(banco.Lote(u"D1"_s), TPar(10, 0));
    EXPECT_EQ(banco.Lote(u"D2"_s), TPar(5, 0));
    banco.Baixa(u"51"_s, u"S2"_s, 3);
    EXPECT_EQ(banco.Lote(u"D2"_s), TPar(8, 0));
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'S2'"_s);
    EXPECT_EQ(banco.Lote(u"D1"_s), TPar(10, 0));
    EXPECT_EQ(banco.Lote(u"D2"_s), TPar(5, 0));
}

TEST(TProceduresBancoLotesTest, ReservaNaInclusaoELiberaNaExclusao)
{
    struct Caso
    {
        const char *nome;
        double reservada;
        TPar d1, d2;
    };
    const Caso casos[] = {
        {"reserva do lote mais antigo", 4, {0, 4}, {0, 0}},
        {"reserva que passa ao lote seguinte", 13, {0, 10}, {0, 3}},
        {"sem quantidade reservada", 0, {0, 0}, {0, 0}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TLotes banco;
        banco.Baixa(u"58"_s, u"R1"_s, 0, caso.reservada);
        EXPECT_EQ(banco.Lote(u"D1"_s), caso.d1);
        EXPECT_EQ(banco.Lote(u"D2"_s), caso.d2);
        banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'R1'"_s);
        EXPECT_EQ(banco.Lote(u"D1"_s), TPar(0, 0));
        EXPECT_EQ(banco.Lote(u"D2"_s), TPar(0, 0));
    }
}

TEST(TProceduresBancoLotesTest, ModoDavComLoteIndicadoSoMexeNele)
{
    TLotes banco;
    banco.Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                  "VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    banco.Baixa(u"55"_s, u"V1"_s, 3, 0, 2);
    EXPECT_EQ(banco.Lote(u"D1"_s), TPar(0, 0));
    EXPECT_EQ(banco.Lote(u"D2"_s), TPar(3, 0));
    banco.Baixa(u"55"_s, u"V2"_s, 4); // without a lot id: as outside DAV mode
    EXPECT_EQ(banco.Lote(u"D1"_s), TPar(4, 0));
    banco.Executa(u"DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V1'"_s);
    EXPECT_EQ(banco.Lote(u"D2"_s), TPar(0, 0));
}

TEST(TProceduresBancoLotesTest, ReservaNumeradaPeloGeradorEItensApagadosComOCabecalho)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (0, '01')"_s,
                   u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (NULL, '01')"_s,
                   u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (55, '01')"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODRESERVA FROM RESERVASC ORDER BY 1"_s),
              (QStringList{u"1"_s, u"2"_s, u"55"_s}));

    banco.Executa({u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE) "
                   "VALUES (1, '000001', 1, 2)"_s,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE) "
                   "VALUES (1, '000002', 2, 3)"_s,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE) "
                   "VALUES (2, '000001', 1, 1)"_s,
                   u"DELETE FROM RESERVASC WHERE CODRESERVA = 1"_s});
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODRESERVA FROM RESERVASI"_s),
              QStringList{u"2"_s});
}

TEST(TProceduresBancoLotesTest, QuantidadeEntregueDaOrdemDeCompra)
{
    struct Caso
    {
        const char *nome;
        const char *ordem; // of the invoice
        double entregueAntes;
        double depoisDaAlteracao; // entered with QTDUNIDSAIDA 10, then changed to 4
        double depoisDaExclusao;
    };
    const Caso casos[] = {
        {"pode ficar negativa na alteracao, nunca na exclusao", "OC1", 2, -4, 0},
        {"entregue acima do item", "OC1", 20, 14, 10},
        {"nota sem ordem de compra", "", 20, 20, 20},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        // The order item comes after the invoice item, so that the delivered quantity starts
        // from the case's value and not from what the insert adds.
        banco.Executa({
            u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMEROOC) VALUES "
            "('01', '000001', 'NF1', '%1')"_s.arg(QString::fromUtf8(caso.ordem)),
            u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, INTEIRO, "
            "ID_ITEM, QTDUNIDSAIDA) VALUES ('01', 'NF1', '000001', '000001', '0000', 0, 0, 10)"_s,
            u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, CODGRADE, DT_ENTREGA, "
            "QUANTENTREGUE) VALUES ('OC1', '01', '000001', 'P', '0000', '2024-01-01', %1)"_s.arg(
                caso.entregueAntes),
        });
        banco.Executa(u"UPDATE NFENTRI SET QTDUNIDSAIDA = 4"_s);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT QUANTENTREGUE FROM OCITENS"_s);
        qry.Open();
        EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), caso.depoisDaAlteracao);
        banco.Executa(u"DELETE FROM NFENTRI"_s);
        qry.Open();
        EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), caso.depoisDaExclusao);
    }
}

// Written switched off; once switched on, a change of the blocked quantity takes the reserved
// quantity of the items not yet written off instead.
TEST(TProceduresBancoLotesTest, QuantidadeBloqueadaVemDasReservasQuandoAtivo)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                   "VALUES ('000001', '01', '0000', 0)"_s,
                   u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (1, '01')"_s,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE, BAIXADO) "
                   "VALUES (1, '000001', 1, 2, 'N')"_s,
                   u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE, BAIXADO) "
                   "VALUES (1, '000001', 2, 5, 'S')"_s,
                   u"UPDATE COMPPROD SET QUANTBLOQUEADA = 9"_s});
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT QUANTBLOQUEADA FROM COMPPROD"_s);
    qry.Open();
    EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), 9);
    banco.Executa(
        {u"ALTER TRIGGER COMPPROD_BU1 ACTIVE"_s, u"UPDATE COMPPROD SET QUANTBLOQUEADA = 8"_s});
    qry.Open();
    EXPECT_DOUBLE_EQ(qry.Fields(0).AsFloat(), 2);
}

TEST(TProceduresBancoLotesTest, ReservaNuncaTomaParteNegativaDeUmLote)
{
    struct Caso
    {
        const char *nome;
        const char *d1; // UPDATE LOTES SET ... of the older lot
        double reserva;
        TPar d1Depois, d2Depois;
    };
    const Caso casos[] = {
        {"lote ja tomado passa ao seguinte",
         "QTDEBAIXADA = 9, QTDERESERVADA = 2",
         3,
         {9, 2},
         {0, 3}},
        {"lote com parte livre", "QTDEBAIXADA = 5, QTDERESERVADA = 2", 5, {5, 5}, {0, 2}},
        {"baixa nula conta como nenhuma", "QTDEBAIXADA = NULL", 4, {0, 4}, {0, 0}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TLotes banco;
        banco.Executa(
            u"UPDATE LOTES SET %1 WHERE DOCUMENTO = 'D1'"_s.arg(QString::fromUtf8(caso.d1)));
        banco.Baixa(u"58"_s, u"R1"_s, 0, caso.reserva);
        EXPECT_EQ(banco.Lote(u"D1"_s), caso.d1Depois);
        EXPECT_EQ(banco.Lote(u"D2"_s), caso.d2Depois);
    }
}
