#include "sales/model/UPedidoIRelacionadoDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A sale invoice (NF 000100, series 1) of 10 units, item 1; shipments take from it.
class TPedidoIRelacionadoDAOTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TPedidoIRelacionadoDAO dao{banco.Conexao()};

    void executa(const QString &pSql) { banco.Executa(pSql); }

    void remessa(const QString &pCodPedido, double pQuantidade, const QString &pFaturado,
                 const QString &pLote = QString())
    {
        executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES"
                " ('01', '51', '%1', '%2')"_s.arg(pCodPedido, pFaturado));
        TPedidoIRelacionado r;
        r.Codempresa = u"01"_s;
        r.Tipopedido = u"51"_s;
        r.Codpedido = pCodPedido;
        r.Codprod = u"000001"_s;
        r.Codgrade = u"0000"_s;
        r.Sequencia = 1;
        r.Id_item = 1;
        r.CodEstoque = pLote;
        r.DoctoOrigem = u"000100"_s;
        r.CompDoctoOrigem = u"1"_s;
        r.TipoDoctoOrigem = u"NF"_s;
        r.Id_itemOrigem = 1;
        r.Quantidade = pQuantidade;
        r.QuantidadeOrigem = 10;
        ASSERT_TRUE(dao.Insere(r));
    }

    double tomado(const QString &pCodPedido, bool pFaturado, const QString &pLote = QString())
    {
        return dao.RetornaQuantidade(0, u"01"_s, u"51"_s, pCodPedido, u"1"_s, u"000100"_s,
                                     u"000001"_s, u"0000"_s, pLote, 1, -1, pFaturado);
    }
};

TEST_F(TPedidoIRelacionadoDAOTest, QuantidadeJaRetirada)
{
    EXPECT_EQ(tomado(u"00000203"_s, false), 0.0);
    remessa(u"00000201"_s, 3, u"S"_s, u"L1"_s);
    remessa(u"00000202"_s, 4, u"N"_s, u"L1"_s);
    EXPECT_EQ(tomado(u"00000203"_s, false), 7.0);
    EXPECT_EQ(tomado(u"00000202"_s, false), 3.0); // its own rows left out
    EXPECT_EQ(tomado(u"00000203"_s, true), 3.0);  // only invoiced shipments

    executa(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM,"
            " QUANTRESERVADA) VALUES ('01', '51', '00000201', '000001', 'L1', 1, 0)"_s);
    EXPECT_EQ(tomado(u"00000203"_s, false, u"L1"_s), 4.0);
    EXPECT_EQ(tomado(u"00000203"_s, false), 7.0);
    EXPECT_EQ(dao.RetornaQuantidadeLote(0, u"01"_s, u"51"_s, u"00000203"_s, u"1"_s, u"000100"_s,
                                        u"000001"_s, u"0000"_s, QString(), 1, -1),
              4.0);
}

TEST_F(TPedidoIRelacionadoDAOTest, AtualizaEApaga)
{
    remessa(u"00000201"_s, 3, u"S"_s);
    remessa(u"00000202"_s, 4, u"S"_s);
    auto linhas = dao.RetornaColecao(TCondicao(u"CODPEDIDO = :C"_s).Valor(u"C"_s, u"00000201"_s));
    ASSERT_TRUE(linhas);
    TPedidoIRelacionado mudado = *linhas->Retorna(0);
    mudado.Quantidade = 5;
    EXPECT_TRUE(dao.Update(mudado));
    mudado.DoctoOrigem = u"000999"_s; // another origin: no row
    EXPECT_FALSE(dao.Update(mudado));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT CODPEDIDO, QUANTIDADE FROM PEDIDOIRELACIONADO ORDER BY 1"_s),
              (QStringList{u"00000201|5"_s, u"00000202|4"_s}));

    EXPECT_TRUE(dao.Deleta(-1, u"01"_s, u"51"_s, u"00000201"_s, {}, {}, 0, 0, {}, {}, {}, {}, {},
                           0));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODPEDIDO FROM PEDIDOIRELACIONADO"_s),
              QStringList{u"00000202"_s});
    EXPECT_FALSE(dao.Deleta(-1, {}, {}, {}, {}, {}, 0, 0, {}, {}, {}, {}, {}, 0));
    EXPECT_FALSE(dao.RetornaColecao(TCondicao(u"CODPEDIDO = 'X'"_s)));
}

TEST_F(TPedidoIRelacionadoDAOTest, RemessasDaVendaParaEntregaFutura)
{
    executa(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
    executa(u"INSERT INTO CDOPERC (CODOPER, STNFNAODESTACA, FATURAMENTOENTREGAFUTURA) VALUES"
            " ('001', 'N', 1)"_s);
    executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES"
            " ('01', '51', '00000100', 'S')"_s);
    executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER,"
            " CODCLIENTE, CANCELADO) VALUES ('01', '000100', '1', '51', '00000100', '001',"
            " '00000001', 'N')"_s);
    remessa(u"00000201"_s, 3, u"S"_s);
    remessa(u"00000202"_s, 4, u"N"_s);
    auto daVenda = [&] {
        return dao.RetornaColNFVendaEntregaFutura(true, u"01"_s, {}, {}, u"1"_s, u"000100"_s,
                                                  u"000001"_s, u"0000"_s, 1);
    };
    const auto remessas = daVenda();
    ASSERT_TRUE(remessas);
    ASSERT_EQ(remessas->size(), 1); // the shipment not invoiced is left out
    EXPECT_EQ(remessas->Retorna(0)->Codpedido, u"00000201"_s);
    executa(u"UPDATE NFSAIDC SET CANCELADO = 'S'"_s);
    EXPECT_FALSE(daVenda());
}

} // namespace
