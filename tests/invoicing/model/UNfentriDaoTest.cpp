#include "invoicing/model/UNfentriDao.h"
#include "invoicing/model/UNfentriicmsstDao.h"

#include "platform/EBase.h"
#include "tests/invoicing/model/ComparaPropriedades.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModeloPreenchido.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TNfentriDaoTest : public ::testing::Test
{
protected:
    TNfentriDaoTest()
    {
        banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'PORCA')"_s});
    }

    TNfentri item(const QString &pNumero, int pIdItem, const QString &pGrade = u"0000"_s)
    {
        TNfentri i;
        i.CodEmpresa = u"01"_s;
        i.Numeronf = pNumero;
        i.Codfornec = u"F00001"_s;
        i.Codprod = u"000001"_s;
        i.Codgrade = pGrade;
        i.Id_Item = pIdItem;
        return i;
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
};

TEST_F(TNfentriDaoTest, IdaEVoltaDeTodasAsColunas)
{
    TNfentriDao dao(banco.Conexao());
    TNfentri i = modeloPreenchido<TNfentri>();
    i.CodEmpresa = u"01"_s;
    i.Numeronf = u"0000000001"_s;
    i.Codfornec = u"F00001"_s;
    i.Codprod = u"000001"_s;
    i.Codgrade = u"0000"_s;
    i.Id_Item = 4;
    ASSERT_TRUE(dao.FInsere(i));

    std::optional<TNfentri> lido =
        dao.FRetorna(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 4, false);
    ASSERT_TRUE(lido);
    EXPECT_EQ(diferencas(*lido, i), QStringList());
    EXPECT_FALSE(lido->Produto);
    lido = dao.FRetorna(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 4, true);
    ASSERT_TRUE(lido->Produto);
    EXPECT_EQ(lido->Produto->Descricao, u"PARAFUSO"_s);

    // a date of none is stored as NULL by the generic access and read as none
    i.Datareajustepreco = QDateTime();
    i.Quantidade = 12;
    ASSERT_TRUE(dao.FUpdate(i));
    EXPECT_EQ(consulta(u"SELECT DATAREAJUSTEPRECO, QUANTIDADE FROM NFENTRI"_s),
              QStringList{u"|12"_s});
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"NUMERONF = '9'"_s)));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao())->size(), 1);
}

TEST_F(TNfentriDaoTest, NumeracaoProdutoECondicoes)
{
    TNfentriDao dao(banco.Conexao());
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"0000000001"_s, u"F00001"_s), 1);
    for (int id : {1, 2, 5}) {
        TNfentri i = item(u"0000000001"_s, id);
        ASSERT_TRUE(dao.FInsere(i));
    }
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"0000000001"_s, u"F00001"_s), 6);
    EXPECT_EQ(dao.ProximoID_Item(u"01"_s, u"0000000001"_s, u"F00002"_s), 1);

    TNfentri semNumero = item(u"0000000001"_s, 0);
    ASSERT_TRUE(dao.FInsere(semNumero));
    EXPECT_EQ(semNumero.Id_Item, 6);
    TNfentri comNumero = item(u"0000000001"_s, 3);
    ASSERT_TRUE(dao.FInsere(comNumero));
    EXPECT_EQ(comNumero.Id_Item, 3);

    // the product's code wins over the typed one
    TNfentri outro = item(u"0000000001"_s, 7);
    outro.Codprod = u"000999"_s;
    outro.Produto = std::make_shared<TProduto>();
    outro.Produto->Codprod = u"000123"_s;
    ASSERT_TRUE(dao.FInsere(outro));
    EXPECT_EQ(outro.Codprod, u"000123"_s);
    EXPECT_EQ(consulta(u"SELECT CODPROD FROM NFENTRI WHERE ID_ITEM = 7"_s),
              QStringList{u"000123"_s});

    for (const QString &condicao :
         {u"WHERE ID_ITEM = 7"_s, u"where ID_ITEM = 7"_s, u"ID_ITEM = 7"_s}) {
        const std::optional<TNfentri> lido = dao.FRetorna(TCondicao(condicao));
        ASSERT_TRUE(lido) << condicao.toStdString();
        ASSERT_TRUE(lido->Produto);
        EXPECT_EQ(lido->Produto->Descricao, u"PORCA"_s);
    }
    // the WHERE of a sub-select stays
    EXPECT_TRUE(dao.FRetorna(TCondicao(
        u"WHERE ID_ITEM = (SELECT MAX(ID_ITEM) FROM NFENTRI WHERE CODPROD = '000001')"_s)));
}

TEST_F(TNfentriDaoTest, GradeTrocadaDeleteECorrecaoDePisCofins)
{
    TNfentriDao dao(banco.Conexao());
    TNfentri i = item(u"0000000001"_s, 1, u"0001"_s);
    ASSERT_TRUE(dao.FInsere(i));
    i.Codgrade = u"0002"_s;
    EXPECT_FALSE(dao.FUpdate(i));
    EXPECT_TRUE(dao.FUpdateSemGrade(i));
    EXPECT_EQ(consulta(u"SELECT CODGRADE FROM NFENTRI"_s), QStringList{u"0002"_s});

    TNfentriExclusaoPISCOFINS correcao{u"01"_s,     u"0000000001"_s,
                                       u"F00001"_s, QString(),
                                       u"000001"_s, u"0002"_s,
                                       1,           90,
                                       1.49,        90,
                                       6.84,        1};
    EXPECT_FALSE(dao.RealizaExclusaoDeValoresDePISCOFINS(nullptr));
    EXPECT_TRUE(dao.RealizaExclusaoDeValoresDePISCOFINS(&correcao));
    EXPECT_EQ(consulta(u"SELECT VLRBASEPIS, VLRPIS, VLRCOFINS, FLAGEXCLUIUICMSPISCOFINS "
                       "FROM NFENTRI"_s),
              QStringList{u"90|1,49|6,84|1"_s});
    correcao.Id_Item = 2;
    EXPECT_FALSE(dao.RealizaExclusaoDeValoresDePISCOFINS(&correcao));

    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0001"_s, 1));
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0002"_s, 1));
}

TEST_F(TNfentriDaoTest, IcmsStRetidoAnteriormente)
{
    // entry of 10 March: ICMS-ST 30.00 on 10 units (no stock-unit quantity); sale of 12 March:
    // 10.00 on 4 units; entry of 8 March with ICMS-ST only outside the invoice: 5.00 on 5 units.
    banco.Executa(
        {u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP) VALUES ('001', 'A', 'N', "
         "'N')"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', "
         "'F00001', '0000000010', '2024-03-10')"_s,
         u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, ID_ITEM, "
         "QUANTIDADE, QTDUNIDSAIDA, VALORSUBSTRIB, BASESTVALOR, VLRICMS, ALIQFCPUFDEST) VALUES "
         "('01', 'F00001', '0000000010', '000001', '0000', 1, 10, 0, 30, 100, 12, 2)"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODOPER) VALUES ('01', "
         "'00000001', '01', '2024-03-12', '001')"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
         "QUANTIDADE, VLRICMSST, VLRBASEICMSST, VLRICMS) VALUES ('01', '00000001', '01', "
         "'000001', '0000', 1, 4, 10, 40, 4)"_s,
         u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', "
         "'F00001', '0000000008', '2024-03-08')"_s,
         u"INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, ID_ITEM, "
         "QUANTIDADE, VALORSUBSTRIB, VLRICMS) VALUES ('01', 'F00001', '0000000008', '000001', "
         "'0000', 1, 5, 0, 6)"_s,
         u"INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
         "ID_ITEM, BASESTFORANF, VLRBASESTFORANF, VALORSTFORANF) VALUES ('01', '0000000008', "
         "'F00001', '000001', '0000', 1, 100, 50, 5)"_s});
    TNfentriDao dao(banco.Conexao());
    const struct
    {
        int dia;
        bool fcp;
        double base, valor, proprio, aliqFcp;
    } casos[] = {
        {11, false, 10.0, 3.0, 1.2, 2.0}, // the entry
        {12, false, 10.0, 2.5, 1.0, 0.0}, // the sale, later
        {9, false, 10.0, 1.0, 1.2, 0.0},  // only the ICMS-ST outside the invoice: base per unit
        {9, true, 0.0, 0.0, 0.0, 0.0},    {7, false, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto &c : casos) {
        const TValoresRetidos v = dao.RetornaValoresRetidosAnteriormente(
            u"01"_s, u"000001"_s, u"0000"_s, QDateTime(QDate(2024, 3, c.dia), QTime(0, 0)), c.fcp);
        SCOPED_TRACE(c.dia);
        EXPECT_DOUBLE_EQ(v.BaseAnterior, c.base);
        EXPECT_DOUBLE_EQ(v.ValorAnterior, c.valor);
        EXPECT_DOUBLE_EQ(v.ValorIcmsProprio, c.proprio);
        EXPECT_DOUBLE_EQ(v.AliqFCPAnterior, c.aliqFcp);
    }

    // a stock-unit quantity above 0.000001 is the divisor
    banco.Executa(u"UPDATE NFENTRI SET QTDUNIDSAIDA = 0.000002 WHERE NUMERONF = '0000000010'"_s);
    EXPECT_DOUBLE_EQ(
        dao.RetornaValoresRetidosAnteriormente(u"01"_s, u"000001"_s, u"0000"_s,
                                               QDateTime(QDate(2024, 3, 11), QTime(0, 0)), false)
            .ValorAnterior,
        30 / 0.000002);
}

TEST_F(TNfentriDaoTest, IcmsStForaDaNota)
{
    TNfentriicmsstDao dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao());
    TNfentriicmsst r = modeloPreenchido<TNfentriicmsst>();
    r.Codempresa = u"01"_s;
    r.Numeronf = u"0000000001"_s;
    r.Codfornec = u"F00001"_s;
    r.Codprod = u"000001"_s;
    r.CodGrade = u"0000"_s;
    r.ID_Item = 2;
    ASSERT_TRUE(dao.FInsere(r));
    EXPECT_EQ(*dao.FRetorna(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 2), r);
    TNfentriicmsst outra = r;
    outra.Codempresa = u"02"_s;
    ASSERT_TRUE(dao.FInsere(outra));
    EXPECT_EQ(dao.FRetornaColecao()->size(), 2);

    r.Valorstforanf = 7.5;
    EXPECT_TRUE(dao.FUpdate(r));
    EXPECT_EQ(dao.FRetorna(u"01"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 2)
                  ->Valorstforanf,
              7.5);
    TNfentriicmsst semLinha = r;
    semLinha.ID_Item = 9;
    EXPECT_FALSE(dao.FUpdate(semLinha));
    try {
        dao.FInsere(r);
        ADD_FAILURE() << "the key was written twice";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Não foi possível inserir o registro da tabela NFENTRIICMSST. "_s));
    }
    EXPECT_TRUE(dao.FDeleta(u"02"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 2));
    EXPECT_FALSE(dao.FDeleta(u"02"_s, u"0000000001"_s, u"F00001"_s, u"000001"_s, u"0000"_s, 2));
}

} // namespace
