#include "tests/database/procedures/EstoqueDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TabelasAusentes.h"

#include "core/data/QueryBdeDbExpress.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct LinhaEsperada
{
    const char *documento;
    double entrada, saida, estoque;
    QString agente;
    QString tipo;
    double vlrEstoque;
    double precoNf;
};
} // namespace

TEST(TProceduresBancoKardexTest, FichaDeEstoqueDoProduto)
{
    TEstoqueDeTeste banco;
    criaTabelasDoKardex(banco);
    banco.Executa({
        u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ACME LTDA')"_s,
        u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')"_s,
        u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, DEVVENDA) VALUES ('001', 'N', 'N')"_s,
        u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER) "
        "VALUES ('01', '000001', 'NF1', '001')"_s,
        u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, INTEIRO, "
        "ID_ITEM, PRECONF, DESCVLR, FATORCONVERSAO, FATCONV_OPERACAO) "
        "VALUES ('01', 'NF1', '000001', '000001', '0000', 0, 0, 120, 0, 12, 'M')"_s,
        u"INSERT INTO TRANSF_ESTOQUE (ID_TRANSF_ESTOQUE, DOCUMENTO, DATATRANSFERENCIA, "
        "HORATRANSFERENCIA, CODEMPRESA_ORIGEM, CODEMPRESA_DESTINO, CODUSUA, SITUACAO) "
        "VALUES (1, 'TR1', '2024-01-03', '10:00', '02', '01', 'ADMIN', 1)"_s,
        u"UPDATE PARAFAT SET CONTROLERECEITUARIO = 'N'"_s,
    });
    banco.Move({"01", 1, 10, 12, "NF1"});
    banco.Move({"51", 2, 15, 0, "S1", "C", "000099"});
    banco.Move({"12", 3, 5, 0, "TR1", "A", "0000000000"});

    const std::vector<LinhaEsperada> esperadas = {
        {"NF1", 10, 0, 10, u"000001 - ACME LTDA"_s, u"Entrada"_s, 120, 10},
        {"S1", 0, 15, -5, u"000099 - Cliente Sem Cadastro"_s, u"Saida "_s, 0, 0},
        {"TR1", 5, 0, 0, u"02 -- FILIAL NORTE"_s, u"Ent. Tranf. Estoque"_s, 0, 0},
    };
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT * FROM PKARDEX('01', '000001', '0000', '2024-01-01', '2024-01-31')"_s);
    qry.Open();
    for (const LinhaEsperada &esperada : esperadas) {
        SCOPED_TRACE(esperada.documento);
        ASSERT_FALSE(qry.Eof());
        EXPECT_EQ(qry.FieldByName(u"DOCUMENTO"_s).AsString().trimmed(),
                  QString::fromUtf8(esperada.documento));
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"ENTRADA"_s).AsFloat(), esperada.entrada);
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"SAIDA"_s).AsFloat(), esperada.saida);
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"ESTOQUE"_s).AsFloat(), esperada.estoque);
        EXPECT_EQ(qry.FieldByName(u"AGENTE"_s).AsString(), esperada.agente);
        EXPECT_EQ(qry.FieldByName(u"TIPO"_s).AsString(), esperada.tipo);
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"VLRESTOQUE"_s).AsFloat(), esperada.vlrEstoque);
        EXPECT_DOUBLE_EQ(qry.FieldByName(u"PRECONF"_s).AsFloat(), esperada.precoNf);
        EXPECT_EQ(qry.FieldByName(u"NUMRECEITUARIO"_s).AsString(), QString());
        qry.Next();
    }
    EXPECT_TRUE(qry.Eof());
}

TEST(TProceduresBancoKardexTest, DevolucaoDeVendaNaoMostraPrecoDaNota)
{
    TEstoqueDeTeste banco;
    criaTabelasDoKardex(banco);
    banco.Executa({
        u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, DEVVENDA) VALUES ('002', 'N', 'S')"_s,
        u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER) "
        "VALUES ('01', '000001', 'NF1', '002')"_s,
        u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, INTEIRO, "
        "ID_ITEM, PRECONF, DESCVLR) VALUES ('01', 'NF1', '000001', '000001', '0000', 0, 0, 120, 0)"_s,
        u"INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
        "NUMRECEITUARIO) VALUES ('01', '01', 'NF1', '000001', '0000', 'R-77')"_s,
        u"UPDATE PARAFAT SET CONTROLERECEITUARIO = NULL"_s,
    });
    banco.Move({"01", 1, 10, 12, "NF1"});
    TQueryBdeDbExpress qry(banco.Conexao());
    qry.SQL(u"SELECT PRECONF, NUMRECEITUARIO FROM PKARDEX('01', '000001', '0000', "
            "'2024-01-01', '2024-01-31')"_s);
    qry.Open();
    ASSERT_FALSE(qry.Eof());
    EXPECT_DOUBLE_EQ(qry.FieldByName(u"PRECONF"_s).AsFloat(), 0);
    // CONTROLERECEITUARIO NULL counts as prescription control
    EXPECT_EQ(qry.FieldByName(u"NUMRECEITUARIO"_s).AsString(), u"R-77"_s);
}

// The card after an entry's date was changed is the card of the same movements posted on that
// date from the start (the sequences aside, which only order one date's movements).
TEST(TProceduresBancoKardexTest, MudancaDeDataDaOMesmoKardexQueLancarNaNovaData)
{
    const auto ficha = [](const std::vector<TMovimentoDeTeste> &pMovimentos,
                          const QString &pMudanca) {
        TEstoqueDeTeste banco;
        criaTabelasDoKardex(banco);
        banco.Executa(u"UPDATE PARAFAT SET CONTROLERECEITUARIO = 'N'"_s);
        for (const TMovimentoDeTeste &movimento : pMovimentos)
            banco.Move(movimento);
        if (!pMudanca.isEmpty())
            banco.Executa(pMudanca);
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT * FROM PKARDEX('01', '000001', '0000', '2024-01-01', '2024-01-31')"_s);
        qry.Open();
        QStringList linhas;
        for (; !qry.Eof(); qry.Next()) {
            QStringList colunas;
            for (int c = 0; c < qry.FieldCount(); ++c)
                if (qry.Fields(c).FieldName() != u"SEQUENCIA"_s)
                    colunas << qry.Fields(c).FieldName() + u"="_s + qry.Fields(c).AsString();
            linhas << colunas.join(u' ');
        }
        return linhas;
    };
    const QStringList mudada = ficha(
        {{"01", 1, 10, 5, "NF1"}, {"01", 10, 5, 8, "NF2"}, {"51", 8, 3, 0, "S1", "C", "000009"}},
        u"UPDATE MVGERAL SET DT_MOVIMENTO = '2024-01-05' "
        "WHERE DOCUMENTO = 'NF2'"_s);
    const QStringList lancada = ficha(
        {{"01", 1, 10, 5, "NF1"}, {"01", 5, 5, 8, "NF2"}, {"51", 8, 3, 0, "S1", "C", "000009"}},
        {});
    ASSERT_EQ(lancada.size(), 3);
    EXPECT_EQ(mudada, lancada);
}
