#include "purchasing/ConsignacaoBO.h"

#include "core/funcoes/funcoes.Estado.h"
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TConsignacaoBOTest : public ::testing::Test
{
protected:
    void SetUp() override { funcoes::CodEmpresaAtual = u"01"_s; }
    void TearDown() override { funcoes::CodEmpresaAtual.clear(); }

    // A supplier's consignment of 10 units of product 000001 under pDocumento.
    int consignacao(const QString &pDocumento, const QString &pTipoAgente = u"F"_s)
    {
        TConsignacao c;
        c.Idconsignacao = bo.RetornaProximoIdConsignacao();
        c.Codempresa = u"01"_s;
        c.Tipoagente = pTipoAgente;
        c.Codigoagente = u"000010"_s;
        c.Documento = pDocumento;
        c.Codprod = u"000001"_s;
        c.Codgrade = u"0000"_s;
        c.Quantidade = 10;
        c.Situacao = u"0"_s;
        bo.GravaConsignacao(c);
        return c.Idconsignacao;
    }
    int movimento(int pConsignacao, const QString &pTipo, double pQuantidade,
                  const QStringList &pLotes = {})
    {
        TMvconsignacao m;
        m.Idmvconsignacao = bo.RetornaProximoMvIdConsignacao();
        m.Idconsignacao = pConsignacao;
        m.Tipomov = pTipo;
        m.Datamovimento = QDateTime(QDate(2026, 5, 6), QTime(0, 0));
        m.Documento = u"NF"_s + pTipo;
        m.Tipoagente = u"F"_s;
        m.Codigoagente = u"000010"_s;
        m.Quantidade = pQuantidade;
        bo.GravaMvConsignacao(m);
        for (const QString &codigo : pLotes) {
            TMvconsignacaolote lote;
            lote.Idmvconsignacaolote = bo.RetornaProximoMvIdConsignacaoLote();
            lote.Idmvconsignacao = m.Idmvconsignacao;
            lote.Codlote = codigo;
            lote.Quantidade = pQuantidade;
            bo.GravaMvConsignacaoLote(lote);
        }
        return m.Idmvconsignacao;
    }
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TConsignacaoBO bo{banco.Conexao()};
};

TEST_F(TConsignacaoBOTest, QuantidadeEmAbertoSegueOsMovimentos)
{
    const int id = consignacao(u"NF1"_s);
    movimento(id, u"05"_s, 10, {u"L1"_s});
    movimento(id, u"08"_s, 4, {u"L1"_s});
    movimento(id, u"02"_s, 1);
    EXPECT_DOUBLE_EQ(bo.QuantidadeDispConsig(id), 5);
    EXPECT_DOUBLE_EQ(bo.QuantidadeDispConsigLote(id, u"L1"_s), 6);
    EXPECT_DOUBLE_EQ(bo.QuantidadeDispConsig(0), 0);
    EXPECT_TRUE(bo.PossuiMovimentoConsignacao(id));
    EXPECT_FALSE(bo.PossuiMovimentoConsignacao(id + 1));
}

TEST_F(TConsignacaoBOTest, ValidaQuantidadeContraOQueEstaEmAberto)
{
    const int fornecedor = consignacao(u"NF1"_s);
    movimento(fornecedor, u"05"_s, 10);
    movimento(fornecedor, u"08"_s, 5);
    const int cliente = consignacao(u"PED1"_s, u"C"_s);
    movimento(cliente, u"01"_s, 10);
    movimento(cliente, u"02"_s, 5);

    const QString fim = u" 5,00 (na unidade de saída padrão)."_s;
    const struct
    {
        QString tipoAgente;
        QString documento;
        double quantidade;
        bool aceita;
        QString aviso;
    } casos[] = {
        {u"F"_s, u"NF1"_s, 5.0000004, true, {}}, // both are 5 at 6 decimals
        {u"F"_s, u"NF1"_s, 5.000001, false,
         u"A quantidade máxima deste produto que pode ser faturada para este fornecedor é de"_s
             + fim},
        {u"C"_s, u"PED1"_s, 6, false,
         u"A quantidade máxima deste produto que pode ser devolvida por este cliente é de"_s + fim},
        {u"F"_s, u"NF9"_s, 100, true, {}}, // no such consignment
    };
    for (const auto &caso : casos) {
        QStringList avisos;
        EXPECT_EQ(bo.ValidaQtdDisponivel(u"01"_s, u"000010"_s, caso.tipoAgente, caso.documento,
                                         u"000001"_s, u"0000"_s, caso.quantidade,
                                         [&](const QString &m) { avisos << m; }),
                  caso.aceita)
            << caso.quantidade;
        EXPECT_EQ(avisos, caso.aviso.isEmpty() ? QStringList() : QStringList{caso.aviso});
    }
}

TEST_F(TConsignacaoBOTest, ConsultasPorChaveDeNegocio)
{
    const int primeira = consignacao(u"NF1"_s);
    const int cliente = consignacao(u"PED7"_s, u"C"_s);
    const int mv = movimento(cliente, u"01"_s, 10);

    EXPECT_EQ(
        bo.RetornaIdConsignacao(u"01"_s, u"000010"_s, u"C"_s, u"PED7"_s, u"000001"_s, u"0000"_s),
        cliente);
    EXPECT_EQ(
        bo.RetornaIdConsignacao(u"01"_s, u"000010"_s, u"F"_s, u"PED7"_s, u"000001"_s, u"0000"_s),
        0);
    EXPECT_EQ(bo.RetornaIdConsignacao({}, {}, {}, QString(), {}, {}), primeira)
        << "with nothing given the first row answers";
    EXPECT_DOUBLE_EQ(bo.RetornaQuantidadeConsignacao(u"01"_s, u"000010"_s, u"C"_s, u"PED7"_s), 10);
    EXPECT_DOUBLE_EQ(bo.RetornaQuantidadeConsignacao(u"02"_s, {}, {}, QString()), 0);

    // A customer's consignment reached through the sales document of its invoice; the
    // subquery's value names meet those of the look-up and stay apart.
    banco.Executa(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODPEDIDO, "
                  "CANCELADO) VALUES ('01', '00000321', '1', '000010', 'PED7', 'N')"_s);
    TCondicao pedidoDaNota(
        u"(SELECT FIRST 1 CODPEDIDO FROM NFSAIDC WHERE NUMNF = :NUMNF AND "
        "CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLI AND CANCELADO <> 'S')"_s);
    pedidoDaNota.Valor(u"NUMNF"_s, u"00000321"_s)
        .Valor(u"CODEMPRESA"_s, u"01"_s)
        .Valor(u"CODCLI"_s, u"000010"_s);
    EXPECT_EQ(
        bo.RetornaIdConsignacao(u"01"_s, u"000010"_s, u"C"_s, pedidoDaNota, u"000001"_s, u"0000"_s),
        cliente);

    EXPECT_EQ(bo.RetornaIdMvConsignacao(u"000010"_s, u"F"_s, {}, {}), mv)
        << "any movement of the agent";
    EXPECT_EQ(bo.RetornaIdMvConsignacao(u"000010"_s, u"F"_s, u"NF01"_s, QString::number(cliente)),
              mv);
    EXPECT_EQ(bo.RetornaIdMvConsignacao(u"000010"_s, u"F"_s, u"NF08"_s, {}), 0);
    // A value with a quote is a value, not SQL.
    EXPECT_EQ(bo.RetornaIdMvConsignacao(u"000010"_s, u"F"_s, u"' OR 1=1"_s, {}), 0);

    EXPECT_TRUE(
        bo.ExisteConsignacao(u"01"_s, u"000010"_s, u"NF1"_s, u"000001"_s, u"0000"_s, u"0"_s, 10));
    EXPECT_FALSE(
        bo.ExisteConsignacao(u"01"_s, u"000010"_s, u"NF1"_s, u"000001"_s, u"0000"_s, u"1"_s, 10));
    EXPECT_TRUE(bo.ExisteMvConsignacao(u"000010"_s, u"NF01"_s, u"01"_s, u"000001"_s, u"0000"_s, 10,
                                       cliente));
}

TEST_F(TConsignacaoBOTest, GravaAtualizaEApaga)
{
    TConsignacao semId;
    semId.Documento = u"NF0"_s;
    EXPECT_TRUE(bo.GravaConsignacao(semId));
    EXPECT_EQ(linhas(u"SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO"_s),
              QStringList{u"0|NF0"_s})
        << "inserted unchanged";

    const int id = consignacao(u"NF1"_s);
    TConsignacao mudada =
        *bo.RetornaConsignacao(u"01"_s, u"000010"_s, u"000001"_s, u"0000"_s, u"NF1"_s)->begin();
    mudada.Quantidade = 8;
    EXPECT_TRUE(bo.GravaConsignacao(mudada));
    EXPECT_EQ(linhas(u"SELECT COUNT(*), CAST(SUM(QUANTIDADE) AS INTEGER) FROM CONSIGNACAO"_s),
              QStringList{u"2|8"_s});

    EXPECT_TRUE(bo.AtualizaSituacao(id, 2));
    EXPECT_EQ(bo.RetornaConsignacao(u"01"_s, u"000010"_s, u"000001"_s, u"0000"_s, u"NF1"_s)
                  ->first()
                  .Situacao,
              u"2"_s);
    EXPECT_FALSE(bo.AtualizaSituacao(id + 1000, 1)) << "nothing to update";

    for (const QString &codigo : {u"L1"_s, u"L2"_s}) {
        TConsignacaolote lote;
        lote.Idconsignacaolote = bo.RetornaProximoIdConsignacaoLote();
        lote.Idconsignacao = id;
        lote.Codlote = codigo;
        lote.Quantidade = 5;
        bo.GravaConsignacaoLote(lote);
    }
    ASSERT_TRUE(bo.RetornaConsignacaoLote(id).has_value());
    EXPECT_EQ(bo.RetornaConsignacaoLote(id)->size(), 2);

    const int abertura = movimento(id, u"05"_s, 10, {u"L1"_s, u"L2"_s});
    const int semLote = movimento(id, u"08"_s, 2);
    EXPECT_TRUE(bo.DeletaMVConsignacao(semLote));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVCONSIGNACAO"_s), QStringList{u"1"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVCONSIGNACAOLOTE"_s), QStringList{u"2"_s});

    EXPECT_TRUE(bo.DeletaConsignacao(id));
    EXPECT_FALSE(bo.RetornaConsignacaoLote(id).has_value());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVCONSIGNACAO"_s), QStringList{u"1"_s})
        << "its movements stay";

    EXPECT_TRUE(bo.DeletaMVConsignacao(abertura));
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVCONSIGNACAO"_s), QStringList{u"0"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVCONSIGNACAOLOTE"_s), QStringList{u"0"_s});
}

TEST_F(TConsignacaoBOTest, ValidaDevolucaoEFaturamentoPeloEstoqueConsignado)
{
    TNotaEntrada devolucao;
    devolucao.TipoOperacao.Atualest = u"S"_s;
    devolucao.TipoOperacao.Devconsig = u"S"_s;
    TNotaEntrada faturamento;
    faturamento.TipoOperacao.Atualest = u"N"_s;
    faturamento.TipoOperacao.Fatmercconsig = u"S"_s;
    TItemEntrada item;
    item.Produto->Codprod = u"000001"_s;
    item.Grade.Codgrade = u"0000"_s;

    const QString recusa =
        u"Este produto não possui nenhuma consignação que possa ser devolvida, pois a quantidade "
        "consignada do mesmo está zerada ou negativa."_s;
    QStringList avisos;
    const auto anota = [&](const QString &m) { avisos << m; };

    EXPECT_FALSE(bo.ValidaDevolucaoConsignacao(&devolucao, &item, anota))
        << "no stock row of the product in the branch";
    EXPECT_EQ(avisos, QStringList{recusa});

    banco.Executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUEEMCONSIG, "
                  "ESTOQUECONSIG, QUANTBLOQUEADA) VALUES ('000001', '01', '0000', 3, 1, 1)"_s);
    avisos.clear();
    EXPECT_TRUE(bo.ValidaDevolucaoConsignacao(&devolucao, &item, anota));
    EXPECT_FALSE(bo.ValidaFaturamentoConsignacao(&faturamento, &item, anota))
        << "held on consignment 1, blocked 1";
    EXPECT_EQ(avisos, QStringList{recusa});

    avisos.clear();
    EXPECT_TRUE(bo.ValidaFaturamentoConsignacao(&devolucao, &item, anota)) << "not an invoicing";
    EXPECT_TRUE(bo.ValidaDevolucaoConsignacao(&faturamento, &item, anota)) << "not a return";
    EXPECT_TRUE(bo.ValidaDevolucaoConsignacao(nullptr, &item, anota));
    EXPECT_TRUE(bo.ValidaFaturamentoConsignacao(&faturamento, nullptr, anota));
    EXPECT_TRUE(avisos.isEmpty());
}

} // namespace
