#include "sales/PrecoBO.h"

#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPrecosespeciais preco(const char *pGrade, const char *pPara, double pValor)
{
    TPrecosespeciais p;
    p.Codgrade = QString::fromLatin1(pGrade);
    p.Codcliente_status = QString::fromLatin1(pPara);
    p.Preco = pValor;
    p.Datafinal = QDate(2024, 12, 31);
    return p;
}

TEST(TPrecoBOTest, PrecoEspecialPelaOrdemDaLista)
{
    const TColPrecosespeciais lista{{preco("0002", "000123", 1), preco("0001", "TVENAV", 2),
                                     preco("0001", "000123", 3), preco("0001", "CLCLIVIP", 4),
                                     preco("0001", "ZZZZZZZZ", 5)}};
    struct Caso
    {
        const char *grade, *cliente, *tipoVenda, *classe;
        double valor;
        const char *motivo;
    };
    const Caso casos[] = {
        {"0001", "000123", " AV ", "VIP", 2, "tipo de venda"}, // the first row wins
        {"0001", "000123", "PZ", "VIP", 3, "cliente"},
        {"0001", "000999", "PZ", " VIP", 4, "classificação do cliente"},
        {"0001", "000999", "PZ", "X", 5, "período"},
        {"0002", "000123", "PZ", "X", 1, "cliente"},
        {"0003", "000123", "AV", "VIP", 0, nullptr},
        {" ", "000123", "AV", "VIP", 0, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.grade) + " " + c.cliente);
        QString descricao;
        EXPECT_EQ(TPrecoBO::RetornaPrecoEspecial(
                      QString::fromLatin1(c.grade), QString::fromLatin1(c.cliente), descricao,
                      lista, QString::fromLatin1(c.tipoVenda), QString::fromLatin1(c.classe)),
                  c.valor);
        if (c.motivo) {
            EXPECT_EQ(descricao, u"Preço especial por "_s + QString::fromUtf8(c.motivo)
                                     + u", válido até: 31/12/2024."_s);
        }
    }
    QString descricao;
    EXPECT_EQ(TPrecoBO::RetornaPrecoEspecial(u"0001"_s, u"1"_s, descricao, std::nullopt, {}, {}),
              0);
}

/// Product 000001 of prices 100/200/300/400 and cost 10 in branch 01; sale types "DA" (10 %
/// discount, 5 % surcharge, price 1), "P4" (price 4), "NN" ("Nenhum": price 1) and "CA"
/// (calculated, 30 % then 50 % on cost).
class TPrecoBODoBancoTest : public ::testing::Test
{
protected:
    TPrecoBODoBancoTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, PRECO3, PRECO4) "
            "VALUES ('000001', 'CAMISA', 100, 200, 300, 400) MATCHING (CODPROD)"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD = '000001'"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, "
            "PRECOMEDIO) VALUES ('000001', '01', '0000', 5, 10, 12)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, "
            "PRECOMEDIO) VALUES ('000001', '02', '0000', 5, 10, 12)"_s,
            u"INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCPERC, ACRESCIMOPERC) "
            "VALUES ('DA', 'DESCONTO', 1, 10, 5)"_s,
            u"INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('P4', 'P4', 5)"_s,
            u"INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('NN', 'NN', 4)"_s,
            u"INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, PERC_LUCRO_P1, "
            "PERC_LUCRO_P3) VALUES ('CA', 'CALCULADO', 8, 30, 50)"_s,
        });
    }
    ~TPrecoBODoBancoTest() override
    {
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }

    TBancoModelo banco;
};

TEST_F(TPrecoBODoBancoTest, PrecoPeloTipoDeVenda)
{
    struct Caso
    {
        TTipoDePedido tipo;
        const char *tipoVenda;
        double preco;
        int usado;
    };
    const Caso casos[] = {
        {tpDavPreVenda, "DA", 94.5, 1}, // 100 − 10 % = 90, + 5 % = 94.50
        {tpPedido, "DA", 100, 1},       // only the DAV kinds take them
        {tpPedido, "P4", 400, 5},       {tpPedido, "NN", 100, 4},
        {tpPedido, "CA", 15, 8}, // the last positive percentage on the cost
        {tpPedido, "XX", 0, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipoVenda);
        const TPrecoBO bo(conexao(), u"01"_s, c.tipo);
        int usado = -1;
        EXPECT_NEAR(bo.RetornaPrecoPorTipoDeVenda(usado, QString::fromLatin1(c.tipoVenda),
                                                  u"000001"_s, u"0000"_s, false, false),
                    c.preco, 1e-9);
        EXPECT_EQ(usado, c.usado);
    }
    const TPrecoBO preVenda(conexao(), u"01"_s, tpDavPreVenda);
    EXPECT_NEAR(preVenda.DescAcresPorTipoDeVenda(100, u"DA"_s, u"D"_s), 10, 1e-9);
    EXPECT_NEAR(preVenda.DescAcresPorTipoDeVenda(100, u"DA"_s, u"A"_s), 5, 1e-9);
    EXPECT_EQ(
        TPrecoBO(conexao(), u"01"_s, tpNotaFiscal).DescAcresPorTipoDeVenda(100, u"DA"_s, u"A"_s),
        0);
    EXPECT_EQ(preVenda.RetornaPrecoPraticado(3, u"000001"_s, u"0000"_s, false, false), 400);
    EXPECT_FALSE(preVenda.RetornaPrecosDoProduto(u"999999"_s, u"0000"_s, false));
}

TEST_F(TPrecoBODoBancoTest, CadaFilialComSeusPrecos)
{
    banco.Executa({u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s,
                   u"INSERT INTO PARAFAT (PRECOPORFILIAL) SELECT 'S' FROM RDB$DATABASE WHERE NOT "
                   "EXISTS (SELECT 1 FROM PARAFAT)"_s,
                   u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', "
                   "'000001', 110)"_s,
                   u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('02', "
                   "'000001', 220)"_s});
    TParametrosBO::DestroyInstancia();
    TPrecoBO &primeira = TPrecoBO::getInstancia(u"01"_s, tpPedido);
    TPrecoBO &segunda = TPrecoBO::getInstancia(u"02"_s, tpPedido);
    EXPECT_NE(&primeira, &segunda);
    EXPECT_EQ(&primeira, &TPrecoBO::getInstancia(u"01"_s, tpPedido));
    EXPECT_EQ(segunda.CodEmp(), u"02"_s);
    EXPECT_EQ(primeira.RetornaPrecoPraticado(0, u"000001"_s, u"0000"_s, false, false), 110);
    EXPECT_EQ(segunda.RetornaPrecoPraticado(0, u"000001"_s, u"0000"_s, false, false), 220);
}

TEST(TPrecoPromEspTest, VigenteAteOUltimoDia)
{
    TPrecoPromEsp promocao;
    EXPECT_FALSE(promocao.Vigente());
    promocao.DataIni = QDate::currentDate().addDays(-3);
    promocao.DataFim = QDate::currentDate();
    EXPECT_TRUE(promocao.Vigente());
    promocao.DataFim = QDate::currentDate().addDays(-1);
    EXPECT_FALSE(promocao.Vigente());
}

} // namespace
