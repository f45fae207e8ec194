#include "stock/transit/ImportaEstoqueTransito.h"

#include "core/data/TFuncoesBD.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TImportaEstoqueTransitoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFbConexao &c = banco.Conexao();
        if (!TFuncoesBD::ExisteTabela(c, u"TRANSFESTOQUE"_s))
            banco.Executa(u"CREATE TABLE TRANSFESTOQUE (DOCUMENTO VARCHAR(10), CODPROD "
                          "VARCHAR(6), QUANTIDADE DOUBLE PRECISION, EMPRESAORIGEM VARCHAR(2), "
                          "EMPRESADESTINO VARCHAR(2))"_s);
        for (const auto &[campo, tipo] :
             {std::pair{u"DATACONFIRMACAO"_s, u"DATE"_s},
              std::pair{u"SAIDACONFIRMADA"_s, u"VARCHAR(1)"_s},
              std::pair{u"RECIBO"_s, u"VARCHAR(1)"_s},
              std::pair{u"QUANTIDADE"_s, u"DOUBLE PRECISION"_s}})
            if (!TFuncoesBD::ExisteCampo(c, u"TRANSFESTOQUE"_s, campo))
                banco.Executa(u"ALTER TABLE TRANSFESTOQUE ADD "_s + campo + u" "_s + tipo);
        if (!TFuncoesBD::ExisteCampo(c, u"PEDIDOC"_s, u"CODTRANSFESTOQUE"_s))
            banco.Executa(u"ALTER TABLE PEDIDOC ADD CODTRANSFESTOQUE VARCHAR(10)"_s);
        banco.Executa({
            u"DELETE FROM TRANSFESTOQUE"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO') "
            "MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'ARRUELA') "
            "MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'CENTRO') "
            "MATCHING (CODEMPRESA)"_s,
        });
        // T1 and T2 open; the rest received, unconfirmed, in a document, or of another branch.
        transferencia(u"T1"_s, u"000001"_s, 3);
        transferencia(u"T1"_s, u"000002"_s, 1);
        transferencia(u"T2"_s, u"000001"_s, 4);
        transferencia(u"T3"_s, u"000001"_s, 9, u"S"_s, u"S"_s);
        transferencia(u"T4"_s, u"000001"_s, 9, u"N"_s);
        transferencia(u"T5"_s, u"000001"_s, 9);
        transferencia(u"T6"_s, u"000001"_s, 9, u"S"_s, u"N"_s, u"03"_s);
        banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                      "CODTRANSFESTOQUE) VALUES ('01', '55', 'PT5', 'C1', 'T5')"_s);
    }

    void transferencia(const QString &pDocumento, const QString &pProduto, double pQuantidade,
                       const QString &pSaida = u"S"_s, const QString &pRecibo = u"N"_s,
                       const QString &pOrigem = u"01"_s)
    {
        banco.Executa(u"INSERT INTO TRANSFESTOQUE (DOCUMENTO, CODPROD, QUANTIDADE, "
                      "EMPRESAORIGEM, EMPRESADESTINO, DATACONFIRMACAO, SAIDACONFIRMADA, RECIBO) "
                      "VALUES ('%1', '%2', %3, '%4', '02', '2024-05-02', '%5', '%6')"_s
                          .arg(pDocumento, pProduto)
                          .arg(pQuantidade)
                          .arg(pOrigem, pSaida, pRecibo));
    }

    static QStringList documentos(QTableWidget &pGrade)
    {
        QStringList lista;
        for (int i = 0; i < pGrade.rowCount(); ++i)
            lista << pGrade.item(i, 1)->text().trimmed();
        return lista;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(TImportaEstoqueTransitoTest, ListaSoAbertasEDevolveATransferenciaDoCursor)
{
    TFImportarEstoqueTransito tela(banco.Conexao(), u"01"_s);
    QStringList listadas;
    aoAbrirModal([&](QDialog &) {
        listadas = documentos(*tela.GridEstoque);
        EXPECT_EQ(tela.LbTotalRegistro->text(), u"2"_s);
        EXPECT_FALSE(tela.BtExportar->isEnabled());
        tela.GridEstoque->setCurrentCell(0, 0);
        EXPECT_EQ(tela.GridItens->rowCount(), 2); // by description: ARRUELA, PARAFUSO
        EXPECT_EQ(tela.GridItens->item(0, 0)->text().trimmed(), u"000002"_s);
        teclaEm(tela.GridEstoque, Qt::Key_Space);
        tela.BtExportar->click();
    });
    const TEstoqueImportado importado = tela.FImportaEstoque(TTipoImportaEstoque::tET);
    EXPECT_EQ(listadas, (QStringList{u"T1"_s, u"T2"_s}));
    EXPECT_EQ(importado.CodDocumento.trimmed(), u"T1"_s);
    EXPECT_EQ(importado.CodEmpresaOrigem, u"01"_s);
    ASSERT_TRUE(importado.CDSItens.has_value());
    EXPECT_EQ(importado.CDSItens->size(), 2U);
    EXPECT_EQ(tela.GridEstoque->item(0, 4)->text(), u"02 - CENTRO"_s);
}

TEST_F(TImportaEstoqueTransitoTest, MarcaUmaSoEMarcarTodosSomaOsProdutos)
{
    TFImportarEstoqueTransito tela(banco.Conexao(), u"01"_s);
    aoAbrirModal([&](QDialog &) {
        tela.GridEstoque->setCurrentCell(0, 0);
        teclaEm(tela.GridEstoque, Qt::Key_Space);
        tela.GridEstoque->setCurrentCell(1, 0);
        teclaEm(tela.GridEstoque, Qt::Key_Space); // refused: one only
        EXPECT_EQ(tela.LbTotalMarcado->text(), u"1"_s);
        tela.MarcarTodos->trigger();
        EXPECT_EQ(tela.LbTotalMarcado->text(), u"2"_s);
        EXPECT_TRUE(tela.BtExportar->isEnabled());
        tela.BtExportar->click();
    });
    const std::vector<TItemEstoqueTransito> produtos = tela.FRetornaListaProdutos();
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{
                  u"Permitido marcar apenas uma Transferência com Estoque em Trânsito."_s});
    ASSERT_EQ(produtos.size(), 2U);
    EXPECT_EQ(produtos[0].CodProd.trimmed(), u"000002"_s);
    EXPECT_EQ(produtos[0].Quantidade, 1);
    EXPECT_EQ(produtos[1].CodProd.trimmed(), u"000001"_s);
    EXPECT_EQ(produtos[1].Quantidade, 7); // 3 of T1 and 4 of T2
}

TEST_F(TImportaEstoqueTransitoTest, SemTransferenciaAvisaENaoAbre)
{
    TFImportarEstoqueTransito tela(banco.Conexao(), u"09"_s);
    const TEstoqueImportado importado = tela.FImportaEstoque(TTipoImportaEstoque::tET);
    EXPECT_TRUE(importado.CodDocumento.isEmpty());
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Para os filtros indicados não foram encontrados registros na base "
                          "de dados."_s});
    EXPECT_FALSE(tela.isVisible());
}
