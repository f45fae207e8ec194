#include "catalog/labels/UFEtqVend.h"

#include "platform/ui/TRelatorioDesenhado.h"
#include "platform/ui/TStringGrid.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

QString vendedor(const QString &pCodigo, const QString &pNome)
{
    return u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO, CGCCPF, ESTADO, BAIRRO)"
           u" VALUES ('%1', '%2', 'V', 'S', '52998224725', 'SP', 'CENTRO')"_s.arg(pCodigo, pNome);
}

QString modelo(const QString &pCodigo, const QString &pTabela, const QString &pComando)
{
    return u"INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, LARGURA, ALTURA, LINHA, COLUNA,"
           u" FONTE, TAMANHOTEXTO, USACODBARRA, TABELA) VALUES ('%1', 'ETQ %1', '%3', 4, 2, 10,"
           u" 2, 8, 20, 'N', '%2')"_s.arg(pCodigo, pTabela, pComando);
}

class TFEtqVendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM VENDEND"_s, u"DELETE FROM CONFIGETIQUETACAMPOS"_s,
                       u"DELETE FROM CONFIGETIQUETA"_s, vendedor(u"0002"_s, u"CARLA"_s),
                       vendedor(u"0001"_s, u"BRUNO"_s),
                       modelo(u"001"_s, u"V"_s,
                              u" Select Vendend.Codvendedor,Vendend.Nome From Vendend "_s),
                       modelo(u"002"_s, u"V"_s,
                              u" Select Vendend.Nome From Vendend Where Vendend.Nome = ''X''"_s),
                       modelo(u"003"_s, u"C"_s, u" SELECT CLIENTE.NOME FROM CLIENTE"_s)});
        anterior = TRelatorioDesenhado::DefineExibicao(
            [this](const TRelatorioDesenhado &pRelatorio, QWidget *) {
                paginas = pRelatorio.Paginas();
                ++mostrados;
            });
        tela = std::make_unique<TFEtqVend>(banco.Conexao());
        tela->show();
    }
    void TearDown() override
    {
        tela.reset();
        TRelatorioDesenhado::DefineExibicao(anterior);
    }

    void lista(const QString &pCodigo)
    {
        tela->CodEtiq->setText(pCodigo);
        tela->CodEtiqExit();
        tela->BtOk->click();
    }
    QStringList linha(int pLinha) const
    {
        QStringList celulas;
        for (int c = 0; c < tela->GridVend->ColCount(); ++c)
            celulas << tela->GridVend->Cells(c, pLinha);
        return celulas;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TRelatorioDesenhado::TExibicao anterior;
    QList<TRelatorioDesenhado::TPagina> paginas;
    int mostrados = 0;
    std::unique_ptr<TFEtqVend> tela;
};

TEST_F(TFEtqVendTest, CodigoListagemEQuantidades)
{
    // Only seller templates are offered; a code is zero-filled and must be one of them.
    EXPECT_EQ(tela->MostraEtiq->count(), 2);
    EXPECT_EQ(tela->MostraEtiq->currentIndex(), -1);
    tela->BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Escolha a etiqueta antes de fazer qualquer filtro!"_s});
    mensagens.limpa();
    tela->CodEtiq->setText(u"3"_s);
    EXPECT_FALSE(tela->CodEtiqExit());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Etiqueta não cadastrada!"_s});
    EXPECT_TRUE(tela->CodEtiq->text().isEmpty());
    mensagens.limpa();

    tela->NumeroEtiquetas->setValue(2);
    lista(u"1"_s);
    EXPECT_EQ(tela->CodEtiq->text(), u"001"_s);
    ASSERT_EQ(tela->GridVend->RowCount(), 3);
    EXPECT_EQ(linha(0), (QStringList{QString(), u"CODVENDEDOR"_s, u"NOME"_s, u"Nº Etq."_s}));
    EXPECT_EQ(linha(1), (QStringList{QString(), u"0001"_s, u"BRUNO"_s, u"2"_s}));
    EXPECT_EQ(linha(2), (QStringList{QString(), u"0002"_s, u"CARLA"_s, u"2"_s}));
    EXPECT_TRUE(tela->BtImprimir->isEnabled());
    EXPECT_TRUE(tela->GridVend->isEnabled());
    // A later change of the default leaves the listed rows alone; only the count is editable.
    tela->NumeroEtiquetas->setValue(5);
    EXPECT_EQ(tela->GridVend->Cells(3, 1), u"2"_s);
    EXPECT_TRUE(tela->GridVend->item(1, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(tela->GridVend->item(1, 2)->flags() & Qt::ItemIsEditable);

    // The code emptied with a template still chosen: nothing happens.
    tela->CodEtiq->clear();
    tela->BtOk->click();
    EXPECT_EQ(tela->GridVend->RowCount(), 3);
    EXPECT_TRUE(mensagens.todas().isEmpty());

    lista(u"002"_s);
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Nenhum item foi selecionado."_s});
    EXPECT_FALSE(tela->BtImprimir->isEnabled());
    EXPECT_EQ(tela->GridVend->RowCount(), 2);

    tela->BtLimpar->click();
    EXPECT_TRUE(tela->CodEtiq->text().isEmpty());
    EXPECT_EQ(tela->MostraEtiq->currentIndex(), -1);
    EXPECT_FALSE(tela->GridVend->isEnabled());
    EXPECT_EQ(tela->NumeroEtiquetas->value(), 1);
    EXPECT_FALSE(tela->BtConfigurar->isEnabled());
}

TEST_F(TFEtqVendTest, MarcasEImpressao)
{
    lista(u"001"_s);
    tela->BtImprimir->click();
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Escolha um dos vendedores para a impressão da etiqueta."_s});
    EXPECT_EQ(mostrados, 0);

    tela->ChkMarca->click();
    EXPECT_EQ(tela->GridVend->Cells(0, 1), u"."_s);
    EXPECT_EQ(tela->GridVend->Cells(0, 2), u"."_s);
    tela->ChkMarca->click();
    EXPECT_TRUE(tela->GridVend->Cells(0, 1).isEmpty());

    // Space on the mark column toggles; the second seller gets no label with a count of 0.
    tela->GridVend->setCurrentCell(1, 0);
    teclaEm(tela->GridVend, Qt::Key_Space);
    tela->GridVend->setCurrentCell(2, 0);
    teclaEm(tela->GridVend, Qt::Key_Space);
    tela->GridVend->setCells(3, 2, u"0"_s);
    tela->NumSaltarEtq->setValue(1);
    tela->BtImprimir->click();
    ASSERT_EQ(mostrados, 1);
    ASSERT_EQ(paginas.size(), 1);
    ASSERT_EQ(paginas.first().size(), 2);
    EXPECT_EQ(paginas.first()[0].Texto, u"0001"_s);
    EXPECT_EQ(paginas.first()[1].Texto, u"BRUNO"_s);
    EXPECT_DOUBLE_EQ(paginas.first()[0].X, 4); // the first position skipped
}

} // namespace
