#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasAusentes.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Branch 01 controls its stock by location from 5 January 2024: entries go to the default
// location DEP, sales ("51") to LOJA.
class TEstoqueLocal : public TEstoqueDeTeste
{
public:
    TEstoqueLocal()
    {
        criaTabelasDoEstoqueLocal(*this);
        Executa({u"INSERT INTO CONFIGESTOQUELOCAL (CODEMPRESA, DT_INICIOESTLOCAL) "
                 "VALUES ('01', '2024-01-05')"_s,
                 u"INSERT INTO LOCALIZACAOESTOQUEFILIAL (ID_LOCALIZACAO, CODEMPRESA, "
                 "CODLOCALIZACAO, LOCALIZACAOPADRAO) VALUES (1, '01', 'DEP', 1)"_s,
                 u"INSERT INTO CONFIGMOVESTOQUELOCAL (CODEMPRESA, CODTIPOMOV, CODLOCALIZACAO) "
                 "VALUES ('01', '51', 'LOJA')"_s});
    }
    double Local(const QString &pLocal)
    {
        return Valor(u"SELECT COALESCE(MAX(ESTOQUE), -999) FROM ESTOQUELOCAL "
                     "WHERE CODLOCALIZACAO = '%1'"_s.arg(pLocal))
            .toDouble();
    }
    /// "location previous-stock quantity" of the booked movement of document pDocumento.
    QString Movimento(const QString &pDocumento)
    {
        return Valor(u"SELECT CODLOCALIZACAO || ' ' || CAST(ESTOQUEANTERIOR AS INTEGER) || ' ' || "
                     "CAST(QUANTIDADE AS INTEGER) "
                     "FROM MOVESTOQUELOCAL WHERE DOCUMENTO = '%1'"_s.arg(pDocumento));
    }
};
} // namespace

TEST(TProceduresBancoEstoqueLocalTest, MovimentosReservamOLocalDeCadaTipo)
{
    TEstoqueLocal banco;
    banco.Move({"01", 6, 10, 5, "NF1"});
    banco.Move({"01", 7, 5, 5, "NF2"});
    banco.Move({"51", 8, 3, 0, "S1", "C", "000009"});
    EXPECT_EQ(banco.Movimento(u"NF2"_s), u"DEP 10 5"_s);
    EXPECT_EQ(banco.Movimento(u"S1"_s), u"LOJA 0 3"_s);
    EXPECT_DOUBLE_EQ(banco.Local(u"DEP"_s), 15);
    EXPECT_DOUBLE_EQ(banco.Local(u"LOJA"_s), -3);

    banco.Move({"01", 6, 10, 5, "NF1"}, u"E"_s);
    EXPECT_EQ(banco.Movimento(u"NF1"_s), QString());
    EXPECT_EQ(banco.Movimento(u"NF2"_s), u"DEP 0 5"_s);
    EXPECT_DOUBLE_EQ(banco.Local(u"DEP"_s), 5);
}

TEST(TProceduresBancoEstoqueLocalTest, ControleDesligadoNaoReservaNada)
{
    TEstoqueLocal banco;
    banco.Executa(u"UPDATE PARATLM SET CONTESTOQUELOCAL = 0"_s);
    banco.Move({"01", 6, 10, 5, "NF1"});
    EXPECT_EQ(banco.Valor(u"SELECT COUNT(*) FROM MOVESTOQUELOCAL"_s), u"0"_s);
}

TEST(TProceduresBancoEstoqueLocalTest, MovimentoAntesDoInicioViraSaldoDeAbertura)
{
    TEstoqueLocal banco;
    banco.Move({"01", 2, 10, 5, "NF1"});
    EXPECT_EQ(banco.Movimento(u"NF1"_s), QString());
    EXPECT_EQ(banco.Valor(
                  u"SELECT TIPOMOV || ' ' || CODLOCALIZACAO || ' ' || CAST(QUANTIDADE AS INTEGER) "
                  "FROM MOVESTOQUELOCAL WHERE DOCUMENTO = '02012024'"_s),
              u"04 DEP 10"_s);
}

TEST(TProceduresBancoEstoqueLocalTest, ContagemDeInventarioLancaADiferenca)
{
    struct Caso
    {
        const char *nome;
        double contado;
        QString tipo;
        double diferenca;
    };
    const Caso casos[] = {{"contagem acima do estoque", 14, u"02"_s, 4},
                          {"contagem abaixo do estoque", 7, u"52"_s, 3}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueLocal banco;
        banco.Move({"01", 6, 10, 5, "NF1"});
        banco.Executa(
            u"INSERT INTO INVENTARIOESTOQUELOCAL (CODEMPRESA, DOCUMENTO, CODPROD, "
            "CODGRADE, DT_INVENTARIO, CODLOCALIZACAO, QUANTIDADE, PROCESSADO) VALUES "
            "('01', 'INV1', '000001', '0000', '2024-01-07', 'DEP', %1, 0)"_s.arg(caso.contado));
        banco.Move({"02", 7, caso.diferenca, 0, "INV1", "A", "0000000000"});
        EXPECT_EQ(banco.Valor(
                      u"SELECT TIPOMOV || ' ' || CAST(QUANTIDADE AS INTEGER) FROM MOVESTOQUELOCAL "
                      "WHERE DOCUMENTO = 'INV1'"_s),
                  caso.tipo + u" "_s + QString::number(caso.diferenca));
        EXPECT_DOUBLE_EQ(banco.Local(u"DEP"_s), caso.contado);
        EXPECT_EQ(banco.Valor(u"SELECT PROCESSADO FROM INVENTARIOESTOQUELOCAL"_s), u"1"_s);
    }
}

// A movement posted before the control was switched on was never booked on a location: deleting
// it, or posting before it (which reprocesses it), leaves every location's stock as its own
// ledger gives it.
TEST(TProceduresBancoEstoqueLocalTest, MovimentoDeAntesDoControleNaoEsvaziaOLocal)
{
    struct Caso
    {
        const char *nome;
        bool exclui; // else an entry of 3 on day 5
        QString nf2;
        double dep;
    };
    const Caso casos[] = {{"exclusao do movimento", true, u"DEP 0 4"_s, 4},
                          {"entrada datada antes dele", false, u"DEP 3 4"_s, 7}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueLocal banco;
        banco.Executa(u"UPDATE PARATLM SET CONTESTOQUELOCAL = 0"_s);
        banco.Move({"01", 6, 10, 5, "NF1"});
        banco.Executa(u"UPDATE PARATLM SET CONTESTOQUELOCAL = 1"_s);
        banco.Move({"01", 7, 4, 5, "NF2"});
        if (caso.exclui)
            banco.Move({"01", 6, 10, 5, "NF1"}, u"E"_s);
        else
            banco.Move({"01", 5, 3, 5, "NF3"});
        EXPECT_EQ(banco.Movimento(u"NF1"_s), QString());
        EXPECT_EQ(banco.Movimento(u"NF2"_s), caso.nf2);
        EXPECT_DOUBLE_EQ(banco.Local(u"DEP"_s), caso.dep);
    }
}

// A reprocessing that is given no location takes the one of the movement type, else the
// branch's default one, and recomputes it from its own ledger.
TEST(TProceduresBancoEstoqueLocalTest, ReprocessamentoSemLocalUsaOLocalDoTipoOuOPadrao)
{
    struct Caso
    {
        const char *nome;
        const char *filial;
        const char *tipo;
        double dep, loja;
    };
    const Caso casos[] = {{"local do tipo", "01", "51", 99, -3},
                          {"local padrao da filial", "01", "01", 10, 99},
                          {"filial sem local nao mexe em nada", "02", "01", 99, 99}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstoqueLocal banco;
        banco.Move({"01", 6, 10, 5, "NF1"});
        banco.Move({"51", 8, 3, 0, "S1", "C", "000009"});
        banco.Executa(u"UPDATE ESTOQUELOCAL SET ESTOQUE = 99"_s);
        banco.Executa(u"EXECUTE PROCEDURE PREPROCESSAMOVESTOQUELOCAL('%1', '000001', '0000', "
                      "'2024-01-06', '%2', 5, NULL, NULL, NULL, NULL, 0)"_s.arg(
                          QString::fromUtf8(caso.filial), QString::fromUtf8(caso.tipo)));
        EXPECT_DOUBLE_EQ(banco.Local(u"DEP"_s), caso.dep);
        EXPECT_DOUBLE_EQ(banco.Local(u"LOJA"_s), caso.loja);
    }
}
