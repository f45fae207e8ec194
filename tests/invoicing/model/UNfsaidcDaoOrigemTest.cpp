// Outgoing invoices as the origin of later documents: returns, transfers, future deliveries and
// substitutions.
#include "invoicing/model/UNfsaidcDao.h"

#include "core/util/UClassFuncoes.Fiscal.h"
#include "sales/model/USelecaoDoctoOrigem.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString g_serieNfsaidcOrigem = UClassFuncoes::TFuncoes::RetornaSerieConvertida(u"1"_s, true,
                                                                                      false);

class TNfsaidcDaoOrigemTest : public ::testing::Test
{
protected:
    TNfsaidcDaoOrigemTest()
    {
        banco.Executa(
            {u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
             u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '1')"_s,
             u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000005', 'FILIAL 01', "
             "'11222333000181')"_s,
             u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('100', 'VENDA', "
             "'A')"_s,
             u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('200', 'TERCEIROS', "
             "'T')"_s});
    }

    /// An invoice of series "1" with items (quantity each), ids from 1.
    void nota(const QString &pNumero, const QString &pCancelado, const QString &pOper,
              std::initializer_list<double> pItens, const QString &pEmpresa = u"01"_s,
              const QString &pCliente = u"00000001"_s, const QString &pCodPedido = {})
    {
        const QString pedido = pCodPedido.isEmpty() ? pNumero : pCodPedido;
        banco.Executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, "
                      "CANCELADO, TIPOPEDIDO, CODPEDIDO, DT_EMISSAO) VALUES ('%1', '%2', '%3', "
                      "'%4', '%5', %6, '51', '%7', '2024-03-10')"_s.arg(
                          pEmpresa, pNumero, g_serieNfsaidcOrigem, pCliente, pOper,
                          pCancelado.isEmpty() ? u"NULL"_s : u"'"_s + pCancelado + u"'"_s,
                          pedido));
        banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES "
                      "('%1', '51', '%2', 'S')"_s.arg(pEmpresa, pedido));
        int id = 0;
        for (double quantidade : pItens)
            banco.Executa(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, "
                          "QUANTIDADE, ID_ITEM, TIPOPEDIDO) VALUES ('%1', '%2', '%3', '000001', "
                          "'0000', %4, %5, '51')"_s.arg(pEmpresa, pNumero, g_serieNfsaidcOrigem)
                              .arg(quantidade)
                              .arg(++id));
    }

    TBancoModelo banco;
};

TEST_F(TNfsaidcDaoOrigemTest, ProdutoEQuantidadeNaNotaDeOrigem)
{
    nota(u"00000001"_s, u"N"_s, u"100"_s, {2, 3});
    nota(u"00000002"_s, {}, u"100"_s, {2});
    nota(u"00000003"_s, u"N"_s, u"200"_s, {1});
    const TNfsaidcDao dao(banco.Conexao());

    struct TCaso
    {
        const char *nome;
        QString numero, produto, cliente;
        bool naoValidaCliente;
        QString tipo;
        bool existe;
    };
    const std::vector<TCaso> casos = {
        {"com produto e cliente", u"00000001"_s, u"000001"_s, u"00000001"_s, false, {}, true},
        {"outro cliente", u"00000001"_s, u"000001"_s, u"00000009"_s, false, {}, false},
        {"cliente sem validar", u"00000001"_s, u"000001"_s, u"00000009"_s, true, {}, true},
        {"outro produto", u"00000001"_s, u"000002"_s, u"00000001"_s, false, {}, false},
        {"produto em branco", u"00000001"_s, u" "_s, u"00000001"_s, false, {}, true},
        {"propria", u"00000001"_s, u"000001"_s, u"00000001"_s, false, u" NP "_s, true},
        {"de terceiros como propria", u"00000003"_s, u"000001"_s, u"00000001"_s, false, u"NP"_s,
         false},
        {"de terceiros", u"00000003"_s, u"000001"_s, u"00000001"_s, false, u"NF"_s, true},
        {"cancelamento nulo", u"00000002"_s, u"000001"_s, u"00000001"_s, false, {}, false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(dao.ExisteDocumento(c.numero, u"1"_s, c.produto, u"0000"_s, u"01"_s, c.cliente,
                                      c.naoValidaCliente, c.tipo),
                  c.existe)
            << c.nome;

    EXPECT_DOUBLE_EQ(dao.QuantidadeNotaOrigem(u"00000001"_s, u"1"_s, u"000001"_s, u"0000"_s,
                                              u"01"_s, u"00000001"_s, false, 0),
                     5.0);
    EXPECT_DOUBLE_EQ(dao.QuantidadeNotaOrigem(u"00000001"_s, u"1"_s, u"000001"_s, u"0000"_s,
                                              u"01"_s, u"00000001"_s, false, 2),
                     3.0);
    EXPECT_DOUBLE_EQ(dao.QuantidadeNotaOrigem(u"00000001"_s, u"1"_s, u"000001"_s, u"0000"_s,
                                              u"01"_s, u"00000009"_s, false, 0),
                     0.0);
    EXPECT_DOUBLE_EQ(dao.QuantidadeNotaOrigem(u"00000001"_s, u"1"_s, u"000001"_s, u"0000"_s,
                                              u"01"_s, u"00000009"_s, true, 0),
                     5.0);
    EXPECT_TRUE(dao.ExisteProdutoNotaOrigem(u"000001"_s, u"0000"_s, u"00000001"_s, u"01"_s,
                                            u"00000001"_s, u"1"_s));
    EXPECT_FALSE(dao.ExisteProdutoNotaOrigem(u"000001"_s, u"0000"_s, u"00000009"_s, u"01"_s,
                                             u"00000001"_s, u"1"_s));
}

TEST_F(TNfsaidcDaoOrigemTest, NotasComSaldoADevolver)
{
    nota(u"00000001"_s, u"N"_s, u"100"_s, {2, 3});
    nota(u"00000003"_s, u"N"_s, u"200"_s, {4});
    // The first invoice came back whole; the second in part.
    const auto devolve = [&](const QString &pNumero, int pId, double pQuantidade) {
        banco.Executa(u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                      "CODGRADE, DOCTOORIGEM, COMPDOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, SEQUENCIA, "
                      "ID_ITEM, CODESTOQUE, TIPOESTOQUE, TIPODOCTOORIGEM) VALUES ('01', '52', "
                      "'D%2', '000001', '0000', '%1', '%3', %2, %4, %2, %2, '01', 'P', 'NF')"_s
                          .arg(pNumero)
                          .arg(pId)
                          .arg(g_serieNfsaidcOrigem)
                          .arg(pQuantidade));
    };
    devolve(u"00000001"_s, 1, 2);
    devolve(u"00000001"_s, 2, 3);
    devolve(u"00000003"_s, 1, 1);
    const TNfsaidcDao dao(banco.Conexao());
    const auto condicao = [](const QString &pCliente) {
        return TCondicao(u"WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.CODCLIENTE = "
                         ":CODCLIENTE GROUP BY 1, 2, 3, 4, 5, 6, 7, 8"_s)
            .Valor(u"CODEMPRESA"_s, u"01"_s)
            .Valor(u"CODCLIENTE"_s, pCliente);
    };
    const std::optional<TColDocumentoOrigem> docs = dao.FRetornaColecaoDevolucao(condicao(u"00000001"_s));
    ASSERT_TRUE(docs.has_value());
    ASSERT_EQ(docs->size(), 1);
    const TDocumentoOrigem &doc = *docs->first();
    EXPECT_EQ(doc.NumeroNf, u"00000003"_s);
    EXPECT_EQ(doc.TipoDocto, u"Nota Fiscal"_s);
    EXPECT_EQ(doc.Tipo, u"51"_s);
    EXPECT_EQ(doc.NomeCliente, u"MARIA"_s);
    EXPECT_EQ(doc.Serie, UClassFuncoes::TFuncoes::RetornaSerieConvertida(g_serieNfsaidcOrigem,
                                                                          false, false));
    EXPECT_EQ(doc.Data.date(), QDate(2024, 3, 10));

    // Everything returned: a list, but empty; no invoice at all: no list.
    banco.Executa(u"UPDATE PEDIDOIDEVOLUCAO SET QUANTIDADE = 4 WHERE DOCTOORIGEM = '00000003'"_s);
    const auto nada = dao.FRetornaColecaoDevolucao(condicao(u"00000001"_s));
    ASSERT_TRUE(nada.has_value());
    EXPECT_TRUE(nada->isEmpty());
    EXPECT_FALSE(dao.FRetornaColecaoDevolucao(condicao(u"00000009"_s)).has_value());
}

TEST_F(TNfsaidcDaoOrigemTest, TransferenciasAReceber)
{
    banco.Executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('300', "
                  "'TRANSFERENCIA', 1)"_s);
    const auto transferencia = [&](const QString &pNumero, const QString &pEmpresa,
                                   const QString &pCancelado, bool pXml) {
        nota(pNumero, pCancelado, u"300"_s, {1}, pEmpresa, u"00000005"_s);
        if (pXml)
            banco.Executa(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFEASSINADAXML) "
                          "VALUES ('%1', '%2', '%3', '<NFe/>')"_s.arg(pEmpresa, pNumero,
                                                                      g_serieNfsaidcOrigem));
    };
    transferencia(u"00000001"_s, u"02"_s, u"N"_s, true);
    transferencia(u"00000002"_s, u"02"_s, {}, true); // no flag counts as not cancelled
    transferencia(u"00000003"_s, u"02"_s, u"S"_s, true);
    transferencia(u"00000004"_s, u"02"_s, u"N"_s, false);
    transferencia(u"00000005"_s, u"01"_s, u"N"_s, true);
    transferencia(u"00000006"_s, u"02"_s, u"N"_s, true);
    banco.Executa(u"UPDATE NFSAIDC SET NFTRANSF = 'S' WHERE NUMNF = '00000006'"_s);
    const TNfsaidcDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaQtdeNotasTransfEntrada(u"01"_s, u"11222333000181"_s), 2);
    EXPECT_EQ(dao.RetornaQtdeNotasTransfEntrada(u"01"_s, u"99"_s), 0);
}

TEST_F(TNfsaidcDaoOrigemTest, VendasParaEntregaFuturaComSaldo)
{
    banco.Executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, FATURAMENTOENTREGAFUTURA) VALUES "
                  "('400', 'VENDA ENTREGA FUTURA', 1)"_s);
    nota(u"00000010"_s, u"N"_s, u"400"_s, {5});
    nota(u"00000011"_s, u"N"_s, u"400"_s, {5});
    nota(u"00000012"_s, u"N"_s, u"100"_s, {5});
    const auto entregue = [&](const QString &pNumero, double pQuantidade) {
        banco.Executa(u"INSERT INTO PEDIDOIRELACIONADO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                      "CODPROD, CODGRADE, DOCTOORIGEM, COMPDOCTOORIGEM, QUANTIDADE, TIPORELACIONADO, "
                      "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, TIPODOCTOORIGEM, "
                      "ID_ITEMORIGEM) VALUES ('01', '53', '%1', '000001', '0000', '%1', '%2', %3, "
                      "1, 1, 1, '01', 'P', 'NF', 1)"_s.arg(pNumero)
                          .arg(g_serieNfsaidcOrigem)
                          .arg(pQuantidade));
    };
    entregue(u"00000010"_s, 5);
    entregue(u"00000011"_s, 2);
    const TNfsaidcDao dao(banco.Conexao());
    const auto numeros = [](const std::optional<TColNfsaidc> &pNotas) {
        QStringList lista;
        if (pNotas)
            for (const TNfsaidc &n : *pNotas)
                lista << n.Numnf;
        lista.sort();
        return lista;
    };
    EXPECT_EQ(numeros(dao.RetornaColNFVendaEntregaFutura(u"1"_s, {}, {}, {}, {}, {}, false,
                                                         false)),
              (QStringList{u"00000010"_s, u"00000011"_s}));
    const auto comSaldo = dao.RetornaColNFVendaEntregaFutura(
        u"1"_s, u"01/03/2024"_s, u"10/03/2024"_s, u"01, 02"_s, u"00000001"_s, u"400"_s, true,
        true);
    ASSERT_EQ(numeros(comSaldo), QStringList{u"00000011"_s});
    EXPECT_EQ(comSaldo->first().Itens.size(), 1);
    EXPECT_EQ(comSaldo->first().Codoper, u"400"_s);
    EXPECT_FALSE(dao.RetornaColNFVendaEntregaFutura(u"1"_s, {}, {}, u"'02'"_s, {}, {}, false,
                                                    false)
                     .has_value());
    EXPECT_FALSE(dao.RetornaColNFVendaEntregaFutura(u"1"_s, u"11/03/2024"_s, u"31/03/2024"_s, {},
                                                    {}, {}, false, false)
                     .has_value());
    // A quote in a branch code stays part of the value.
    EXPECT_FALSE(dao.RetornaColNFVendaEntregaFutura(u"1"_s, {}, {}, u"0'"_s, {}, {}, false, false)
                     .has_value());
}

TEST_F(TNfsaidcDaoOrigemTest, NotaSubstituta)
{
    nota(u"00000001"_s, u"N"_s, u"100"_s, {1});
    nota(u"00000009"_s, u"N"_s, u"100"_s, {1}, u"01"_s, u"00000001"_s, u"00000099"_s);
    banco.Executa({u"UPDATE NFSAIDC SET NUMNFSUBSTITUIDA = '00000001', SERIENFSUBSTITUIDA = "
                   "SERIE WHERE NUMNF = '00000009'"_s,
                   u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFSUBSTITUIDASVC) VALUES "
                   "('01', '00000001', '%1', 1)"_s.arg(g_serieNfsaidcOrigem)});
    const TNfsaidcDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaNFSubstituida(u"01"_s, u"00000001"_s, g_serieNfsaidcOrigem),
              u"00000009-"_s + g_serieNfsaidcOrigem);
    EXPECT_EQ(dao.RetornaNFSubstituida(u"02"_s, u"00000001"_s, g_serieNfsaidcOrigem), QString());
    banco.Executa(u"UPDATE COMPLNFE SET NFSUBSTITUIDASVC = 0"_s);
    EXPECT_EQ(dao.RetornaNFSubstituida(u"01"_s, u"00000001"_s, g_serieNfsaidcOrigem), QString());

    const auto notas = dao.RetornaColecaoSubistituida(
        TCondicao(u"WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA ORDER BY NFSAIDC.NUMNF"_s)
            .Valor(u"CODEMPRESA"_s, u"01"_s),
        true, false);
    ASSERT_TRUE(notas.has_value());
    ASSERT_EQ(notas->size(), 2);
    EXPECT_EQ(notas->at(0).Codpedido, u"00000099"_s);
    EXPECT_EQ(notas->at(0).Tipopedido, u"51"_s);
    EXPECT_EQ(notas->at(0).Itens.size(), 1);
    EXPECT_EQ(notas->at(1).Codpedido, QString());
}

} // namespace
