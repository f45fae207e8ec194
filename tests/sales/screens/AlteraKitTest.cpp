#include "sales/screens/AlteraKit.h"

#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TComponenteKit> componente(const QString &pCodigo, double pQuantidade,
                                           double pPreco)
{
    auto c = std::make_unique<TComponenteKit>();
    c->CodigoProduto = pCodigo;
    c->Quantidade = pQuantidade;
    c->Preco = pPreco;
    return c;
}

class TFAlteraKitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM PARAPESQ"_s,
            u"INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) "
            "VALUES ('Referência', 'Código Produto', '')"_s,
            u"DELETE FROM PARAPDV"_s,
            u"INSERT INTO PARAPDV (PRECOKIT) VALUES (2)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000100', 'KIT ESCOLAR', 'S', 0, 50, 45, 'UN', 'UN', 1, 'M')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000012', 'CADERNO', 'S', 0, 10, 9, 'UN', 'UN', 1, 'M')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000013', 'LAPIS', 'S', 0, 2, 1.5, 'UN', 'UN', 1, 'M')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE, PRODBLOQUEADO) "
            "VALUES ('000014', 'BORRACHA', 'S', 0, 1, 1, 'UN', 'UN', 1, 'M', 'S')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000015', 'CAMISETA', 'S', 1, 1, 1, 'UN', 'UN', 1, 'M')"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000017', 'ESTOJO', 'S', 0, 1, 1, 'UN', 'UN', 1, 'M')"_s,
            u"INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (1, '000017', 0)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, PRECO, PRECO2, "
            "UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('000016', 'CAIXA', 'S', 0, 1, 1, 'CX', 'UN', 0, 'M')"_s,
        });
    }

    QString celula(int pLinha, int pColuna) const
    {
        const QTableWidgetItem *item = tela.GridItens->item(pLinha, pColuna);
        return item ? item->text() : QString();
    }
    void digita(int pLinha, int pColuna, const QString &pTexto)
    {
        if (!tela.GridItens->item(pLinha, pColuna))
            tela.GridItens->setItem(pLinha, pColuna, new QTableWidgetItem);
        tela.GridItens->item(pLinha, pColuna)->setText(pTexto);
    }

    TBancoModelo banco;
    TFAlteraKit tela{banco.Conexao()};
};

TEST_F(TFAlteraKitTest, KitVazioECancelar)
{
    TComponentesKit vazio;
    tela.Prepara(u"000100"_s, vazio, true);
    EXPECT_EQ(tela.DescricaoKit->text(), u"KIT ESCOLAR"_s);
    EXPECT_EQ(tela.GridItens->rowCount(), 1);
    EXPECT_TRUE(tela.BtSalvar->isEnabled());
    EXPECT_EQ(tela.MontaLista().Count(), 0);

    TComponentesKit dado;
    dado.Add(componente(u"000012"_s, 2, 9));
    QTimer::singleShot(0, &tela, [this] { tela.BtCancelar->click(); });
    const TComponentesKit volta = tela.FRetornaComponentes(u"000100"_s, dado, false);
    ASSERT_EQ(volta.Count(), 1);
    EXPECT_EQ(volta.getComponenteKit(0)->Quantidade, 2);
    EXPECT_FALSE(tela.BtSalvar->isEnabled());
    EXPECT_TRUE(tela.LbExclui->isHidden());
}

TEST_F(TFAlteraKitTest, ProdutoPelasChavesDePesquisa)
{
    TMensagensGravadas mensagens;
    TComponentesKit dado;
    dado.Add(componente(u"000013"_s, 3, 1.5));
    tela.Prepara(u"000100"_s, dado, true);
    tela.IncluiLinha();
    ASSERT_EQ(tela.GridItens->rowCount(), 2);

    digita(1, 0, u"12"_s);
    EXPECT_TRUE(tela.ResolveProduto(1));
    EXPECT_EQ(celula(1, 0), u"000012"_s);
    EXPECT_EQ(celula(1, 1), u"CADERNO"_s);
    EXPECT_EQ(celula(1, 3), u"9"_s); // second price, as the point of sale asks

    // Already listed, even without the leading zeros.
    digita(1, 0, u"13"_s);
    EXPECT_FALSE(tela.ResolveProduto(1));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Produto já informado para essa listagem."_s});

    struct Caso
    {
        const char *codigo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"999", "Produto não encontrado."},
        {"14", "Produto bloqueado para venda."},
        {"15", "Este produto controla grade e não poderá fazer parte da composição de um kit."},
        {"16", "O produto possui fator de conversão zerado ou em branco e possui unidade de "
               "entrada\n\rdiferente da unidade de saída. O produto deve ser desativado e "
               "cadastrado novamente."},
        {"100", "Produto não pode ser o mesmo produto do kit."},
        {"17", "Este produto é um kit é não poderá fazer parte da composição de um kit."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        mensagens.limpa();
        digita(1, 0, QString::fromUtf8(caso.codigo));
        EXPECT_FALSE(tela.ResolveProduto(1));
        EXPECT_EQ(mensagens.alertas(), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_TRUE(celula(1, 0).isEmpty());
    }
}

TEST_F(TFAlteraKitTest, QuantidadeExclusaoEOK)
{
    TMensagensGravadas mensagens;
    TComponentesKit dado;
    dado.Add(componente(u"000012"_s, 1, 9));
    dado.Add(componente(u"000013"_s, 2, 1.5));
    dado.Add(componente(u"000100"_s, 3, 45)); // a row that OK will refuse later, deleted first
    tela.Prepara(u"000999"_s, dado, true);

    mensagens.respondePerguntas({true});
    tela.GridItens->setCurrentCell(1, 0);
    tela.ExcluiLinha();
    ASSERT_EQ(tela.GridItens->rowCount(), 2);
    EXPECT_EQ(celula(1, 0), u"000100"_s);
    EXPECT_EQ(celula(1, 2), u"3"_s);

    digita(1, 2, u"0"_s);
    EXPECT_FALSE(tela.ValidaQuantidade(1));
    EXPECT_EQ(
        mensagens.informacoes(),
        QStringList{u"Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"_s});
    digita(1, 2, u"2,5"_s);
    tela.BtSalvarClick();
    EXPECT_EQ(tela.result(), QDialog::Accepted);
    const TComponentesKit lista = tela.MontaLista();
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.getComponenteKit(1)->CodigoProduto, u"000100"_s);
    EXPECT_EQ(lista.getComponenteKit(1)->Quantidade, 2.5);
    EXPECT_EQ(lista.getComponenteKit(0)->Preco, 9);
}

} // namespace

namespace {

TEST_F(TFAlteraKitTest, PesquisaNoCodigoVazioEFormatosDasCelulas)
{
    TMensagensGravadas mensagens;
    banco.Executa({u"UPDATE PARAFAT SET MASCQUANT = '#,##0.000', MASCPRECO = '#,##0.00'"_s,
                   u"INSERT INTO PARAFAT (MASCQUANT, MASCPRECO) SELECT '#,##0.000', '#,##0.00' "
                   "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)"_s});
    TFAlteraKit kit(banco.Conexao());
    TComponentesKit dado;
    dado.Add(componente(u"000013"_s, 2.5, 1234.5));
    kit.Prepara(u"000100"_s, dado, true);
    // Fractions go through the grid and come back whole.
    const TComponentesKit lista = kit.MontaLista();
    EXPECT_EQ(lista.getComponenteKit(0)->Quantidade, 2.5);
    EXPECT_EQ(lista.getComponenteKit(0)->Preco, 1234.5);

    // Quantity and price in their display formats; a cell that is no number shows zero in the
    // quantity format.
    const auto exibe = [&](int pColuna, const QString &pTexto) {
        return static_cast<QStyledItemDelegate *>(kit.GridItens->itemDelegateForColumn(pColuna))
            ->displayText(pTexto, QLocale());
    };
    EXPECT_EQ(exibe(2, kit.GridItens->item(0, 2)->text()), u"2,500"_s);
    EXPECT_EQ(exibe(3, kit.GridItens->item(0, 3)->text()), u"1.234,50"_s);
    EXPECT_EQ(exibe(2, u"abc"_s), u"0,000"_s);
    EXPECT_EQ(exibe(3, u"abc"_s), u"0,000"_s);

    // Enter on an empty code opens the product search; its choice is resolved on the row.
    int pesquisas = 0;
    QString escolha = u"000012"_s;
    kit.PesquisaProduto = [&] {
        ++pesquisas;
        return escolha;
    };
    kit.IncluiLinha();
    kit.GridItens->setCurrentCell(1, 0);
    teclaEm(kit.GridItens, Qt::Key_Return);
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(kit.GridItens->item(1, 0)->text(), u"000012"_s);
    EXPECT_EQ(kit.GridItens->item(1, 1)->text(), u"CADERNO"_s);
    EXPECT_EQ(kit.GridItens->currentColumn(), 1);

    // Nothing chosen: the cursor stays on the empty code.
    escolha.clear();
    kit.IncluiLinha();
    kit.GridItens->setCurrentCell(2, 0);
    teclaEm(kit.GridItens, Qt::Key_Return);
    EXPECT_EQ(pesquisas, 2);
    EXPECT_EQ(kit.GridItens->currentRow(), 2);
    EXPECT_EQ(kit.GridItens->currentColumn(), 0);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

} // namespace
