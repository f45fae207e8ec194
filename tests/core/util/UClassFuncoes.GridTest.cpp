#include "core/util/UClassFuncoes.Grid.h"

#include "platform/ui/TClientDataSet.h"
#include "tests/core/ui/GridSelecaoTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinterInfo>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace UClassFuncoes::TFuncoes;

namespace {

// These routines keep MARCADOR as an integer, 1 ticked and 0 not.
class TGridMarcadorInteiroTest : public TGridSelecaoTeste
{
protected:
    QMetaType::Type tipoMarcador() const override { return QMetaType::Int; }
};

class TGridMarcadorTextoTest : public TGridSelecaoTeste
{
};

} // namespace

TEST_F(TGridMarcadorInteiroTest, MarcadorGenericoAcompanhaACaixaTodos)
{
    preenche({u"1"_s, u"0"_s, u"1"_s});
    ds.setRecNo(2);
    DBGridMarcadorGenerico(&grid, ds, &todos);
    EXPECT_EQ(marcadores(), (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_TRUE(todos.isChecked());
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_TRUE(grid.updatesEnabled());
    ds.setRecNo(1);
    DBGridMarcadorGenerico(&grid, ds, &todos);
    EXPECT_EQ(marcadores(), (QStringList{u"0"_s, u"1"_s, u"1"_s}));
    EXPECT_FALSE(todos.isChecked());
}

TEST_F(TGridMarcadorInteiroTest, MarcaTodosGenericoComUmEZero)
{
    preenche({u"0"_s, u"1"_s});
    todos.setChecked(true);
    DBGridMarcaTodosGenerico(ds, todos);
    EXPECT_EQ(marcadores(), (QStringList{u"1"_s, u"1"_s}));
    todos.setChecked(false);
    DBGridMarcaTodosGenerico(ds, todos);
    EXPECT_EQ(marcadores(), (QStringList{u"0"_s, u"0"_s}));
}

TEST_F(TGridMarcadorInteiroTest, OrdenaColunaComComplemento)
{
    preenche({u"1"_s, u"0"_s, u"1"_s, u"0"_s});
    ordenaColuna(grid.Columns(1), ds, u"MARCADOR;"_s);
    EXPECT_EQ(ds.IndexFieldNames(), u"MARCADOR;NOME"_s);
    EXPECT_EQ(nomes(), (QStringList{u"ARRUELA"_s, u"BROCA"_s, u"PARAFUSO"_s, u"PORCA"_s}));
    ordenaColuna(grid.Columns(1), ds, u"MARCADOR;"_s);
    const auto indice = ds.FindIndexDef(u"NOME_INV"_s);
    ASSERT_TRUE(indice);
    EXPECT_EQ(indice->Fields, u"MARCADOR;NOME"_s);
    EXPECT_TRUE(indice->Descending);
    EXPECT_EQ(nomes(), (QStringList{u"PORCA"_s, u"PARAFUSO"_s, u"BROCA"_s, u"ARRUELA"_s}));
}

TEST_F(TGridMarcadorTextoTest, RodaDoMouseMoveALinhaAtual)
{
    preenche({u"N"_s, u"N"_s, u"N"_s});
    grid.show();
    grid.setFocus();
    instalaPScrollDbGrid(grid.viewport());
    const auto roda = [this](int pDelta) {
        const QPointF ponto(10, 10);
        QWheelEvent evento(ponto, grid.viewport()->mapToGlobal(ponto), QPoint(), QPoint(0, pDelta),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &evento);
    };
    roda(-120); // towards the user
    EXPECT_EQ(ds.RecNo(), 2);
    roda(-120);
    roda(120);
    EXPECT_EQ(ds.RecNo(), 2);
}

TEST_F(TGridMarcadorTextoTest, ImagemDoMarcadorCentradaNaPrimeiraColuna)
{
    preenche({u"S"_s, u"N"_s});
    TImageList imagens(8, 8);
    QPixmap vermelho(8, 8);
    vermelho.fill(Qt::red);
    QPixmap verde(8, 8);
    verde.fill(Qt::green);
    imagens.Add(vermelho);
    imagens.Add(verde);
    grid.setColumnWidth(0, 40);
    grid.OnDrawColumnCell = [&](TDBGrid &pGrid, const QRect &pRect, int pDataCol, TColumn &pColuna,
                                TGridDrawState pEstado) {
        DBGridImgMarcadorGenerico(pGrid, pRect, pDataCol, pColuna, pEstado, imagens);
    };
    const QImage tela = grid.viewport()->grab().toImage();
    const auto pixel = [&](int pLinha, int pX) {
        const QRect celula = grid.visualRect(grid.model()->index(pLinha, 0));
        return tela.pixelColor(celula.left() + pX, celula.top() + 4);
    };
    // Left edge at 40 / 2 - 8 / 2 = 16: the image covers 16 to 23.
    EXPECT_EQ(pixel(0, 16), QColor(Qt::green));
    EXPECT_EQ(pixel(0, 23), QColor(Qt::green));
    EXPECT_NE(pixel(0, 15), QColor(Qt::green));
    EXPECT_EQ(pixel(1, 20), QColor(Qt::red));
}

TEST_F(TGridMarcadorTextoTest, DesenhaNoGridEmbrulhaOErro)
{
    preenche({u"S"_s});
    TImageList vazia(8, 8);
    QImage tela(100, 100, QImage::Format_ARGB32);
    QPainter pintor(&tela);
    grid.Canvas() = TCanvas(&pintor);
    EXPECT_NO_THROW(DesenhaNoGrid(grid, grid.Columns(1), QRect(0, 0, 20, 20), vazia, u"MARCADOR"_s,
                                  0)); // another column: nothing drawn
    EXPECT_TRUE(mensagemDe([&] {
                    DesenhaNoGrid(grid, grid.Columns(0), QRect(0, 0, 20, 20), vazia, u"marcador"_s,
                                  3);
                }).startsWith(u"Erro ao inserir imagem no grid.\r"_s));
}

TEST(UClassFuncoesGridTest, StringToStyleLeOsNomesDoConjunto)
{
    const struct
    {
        const char *texto;
        TFontStyles estilos;
    } casos[] = {
        {"[fsBold,fsUnderline]", TFontStyle::fsBold | TFontStyle::fsUnderline},
        {"[fsBold,fsFoo]", TFontStyle::fsBold},
        {"fsItalic,fsStrikeOut", TFontStyle::fsItalic | TFontStyle::fsStrikeOut},
        {"[]", {}},
        {"", {}},
        {"[", {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(StringToStyle(QString::fromUtf8(caso.texto)), caso.estilos);
    }
}

TEST(UClassFuncoesGridTest, AvisoDeImpressoraIndisponivel)
{
    const QString esperado = u"Não foi possível acessar a impressora padrão necessária para   \r"
                             u"prosseguir com a emissão/impressão da NFC-e.      \r\r"
                             u"Antes de continuar, verifique os seguintes itens:              \r\r"
                             u"- Se há uma impressora padrão instalada.                       \r"
                             u"- Se há permissão do usuário para usar a impressora.           \r"
                             u"- Se a impressora está corretamente conectada e configurada.   \r\r"
                             u"Defina uma outra impressora como padrão e saia do sistema para \r"
                             u"validar a mudança.                                             "_s;
    EXPECT_EQ(mensagemImpressoraIndisponivel(tDirNFCe, QString()), esperado);
    EXPECT_TRUE(
        mensagemImpressoraIndisponivel(tDirCTe, QString()).contains(u"impressão da .      \r"_s));
}

TEST(UClassFuncoesGridTest, SemImpressoraPadraoNaoDisponivel)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    TMensagensGravadas mensagens;
    EXPECT_FALSE(ImpressoraPadraoDisponivel(false, tDirNFe));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_FALSE(ImpressoraPadraoDisponivel(true, tDirNFe));
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().at(0).contains(u"emissão/impressão da NF-e."_s));
}

TEST(UClassFuncoesGridTest, CentralizaFormNaAreaDasJanelasFilhas)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QMdiSubWindow *filha = area.addSubWindow(new QWidget);
    filha->resize(300, 200);
    filha->show();
    CentralizaForm(filha);
    const QSize util = area.viewport()->size();
    EXPECT_EQ(filha->pos(), QPoint(util.width() / 2 - 150, util.height() / 2 - 100));

    QWidget form;
    form.resize(400, 300);
    QWidget controle(&form);
    controle.resize(100, 50);
    CentralizaForm(&controle);
    EXPECT_EQ(controle.pos(), QPoint(150, 125));
}
