#include "core/funcoes/funcoes.Grid.h"

#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TFontStyles.h"
#include "tests/core/ui/GridSelecaoTeste.h"
#include "tests/support/PrintTo.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TGridSelecaoTest : public TGridSelecaoTeste
{
};

struct CasoMarca
{
    const char *nome;
    QStringList antes;
    int linha;
    QStringList depois;
    bool todosMarcado;
};

const CasoMarca casosMarca[] = {
    {"marca a ultima desmarcada", {u"S"_s, u"N"_s, u"S"_s}, 2, {u"S"_s, u"S"_s, u"S"_s}, true},
    {"ainda falta uma", {u"N"_s, u"N"_s, u"S"_s}, 1, {u"S"_s, u"N"_s, u"S"_s}, false},
    {"outro valor conta como marcado", {u"X"_s, u"N"_s}, 2, {u"X"_s, u"S"_s}, true},
    {"desmarca", {u"S"_s, u"S"_s, u"S"_s}, 3, {u"S"_s, u"S"_s, u"N"_s}, false},
};

} // namespace

TEST_F(TGridSelecaoTest, MarcaRegistroGridAcompanhaACaixaTodos)
{
    for (const auto &caso : casosMarca) {
        SCOPED_TRACE(caso.nome);
        ds.Close();
        ds.CreateDataSet();
        preenche(caso.antes);
        todos.setChecked(!caso.todosMarcado);
        ds.setRecNo(caso.linha);
        funcoes::MarcaRegistroGrid(&grid, ds, &todos);
        EXPECT_EQ(marcadores(), caso.depois);
        EXPECT_EQ(todos.isChecked(), caso.todosMarcado);
        EXPECT_EQ(ds.RecNo(), caso.linha);
        EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
        EXPECT_FALSE(ds.ControlsDisabled());
    }
}

TEST_F(TGridSelecaoTest, MarcaRegistroGridSemLinhasNaoFazNada)
{
    todos.setChecked(true);
    funcoes::MarcaRegistroGrid(&grid, ds, &todos);
    EXPECT_TRUE(todos.isChecked());
}

TEST_F(TGridSelecaoTest, InverteMarcadorNosDoisPares)
{
    const struct
    {
        const char *antes;
        const char *depois;
    } casos[] = {{"1", "0"}, {"0", "1"}, {"S", "N"}, {"N", "S"}, {"", "1"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.antes);
        ds.Close();
        ds.CreateDataSet();
        preenche({u"S"_s, QString::fromUtf8(caso.antes)});
        ds.setRecNo(2);
        funcoes::InverteMarcador(nullptr, ds);
        EXPECT_EQ(marcadores(), (QStringList{u"S"_s, QString::fromUtf8(caso.depois)}));
        EXPECT_EQ(ds.RecNo(), 2);
    }
}

TEST_F(TGridSelecaoTest, MarcaTodosSegueACaixa)
{
    preenche({u"N"_s, u"S"_s, u"N"_s});
    ds.Last();
    todos.setChecked(true);
    funcoes::MarcaTodos(ds, todos);
    EXPECT_EQ(marcadores(), (QStringList{u"S"_s, u"S"_s, u"S"_s}));
    EXPECT_EQ(ds.RecNo(), 1);
    todos.setChecked(false);
    funcoes::MarcaTodos(ds, todos);
    EXPECT_EQ(marcadores(), (QStringList{u"N"_s, u"N"_s, u"N"_s}));
    funcoes::MarcaTodosValor(ds, u"1"_s);
    EXPECT_EQ(marcadores(), (QStringList{u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(TGridSelecaoTest, MarcaTodosNaoFazNadaComControlesDesligadosOuVazio)
{
    EXPECT_NO_THROW(funcoes::MarcaTodos(ds, todos));
    preenche({u"N"_s});
    todos.setChecked(true);
    ds.DisableControls(); // as while a single row is being toggled
    funcoes::MarcaTodos(ds, todos);
    ds.EnableControls();
    EXPECT_EQ(marcadores(), QStringList{u"N"_s});
}

TEST_F(TGridSelecaoTest, CliquesNoTituloAlternamOrdem)
{
    preenche({u"N"_s, u"N"_s, u"N"_s, u"N"_s});
    grid.OnTitleClick = [this](TColumn &pColuna) { funcoes::OrdenaColunaGridCds(pColuna, ds); };
    const QStringList crescente{u"ARRUELA"_s, u"BROCA"_s, u"PARAFUSO"_s, u"PORCA"_s};
    const QStringList decrescente{u"PORCA"_s, u"PARAFUSO"_s, u"BROCA"_s, u"ARRUELA"_s};
    const QStringList porCodigo{u"PORCA"_s, u"ARRUELA"_s, u"PARAFUSO"_s, u"BROCA"_s};

    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), crescente);
    ds.Last();
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), decrescente);
    EXPECT_EQ(ds.IndexName(), u"NOME_INV"_s);
    EXPECT_EQ(ds.RecNo(), 1);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), crescente);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), decrescente);
    EXPECT_EQ(ds.IndexDefs().size(), 1); // made once
    emit grid.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(nomes(), porCodigo);
}

TEST_F(TGridSelecaoTest, OrdenarComConjuntoFechadoNaoFazNada)
{
    preenche({u"N"_s, u"N"_s});
    TClientDataSet fechado;
    funcoes::OrdenaColunaGridCds(grid.Columns(1), fechado);
    EXPECT_EQ(ds.IndexFieldNames(), QString());
}

TEST_F(TGridSelecaoTest, CursorDeMaoSoNoTitulo)
{
    preenche({u"N"_s});
    grid.show();
    const int meioTitulo = grid.horizontalHeader()->geometry().center().y();
    funcoes::CursorTituloGrid(grid, 20, meioTitulo);
    EXPECT_EQ(grid.cursor().shape(), Qt::PointingHandCursor);
    funcoes::CursorTituloGrid(grid, 20, grid.horizontalHeader()->geometry().bottom() + 10);
    EXPECT_EQ(grid.cursor().shape(), Qt::ArrowCursor);
}

namespace {

QPixmap quadrado(const QColor &pCor)
{
    QPixmap imagem(8, 8);
    imagem.fill(pCor);
    return imagem;
}

} // namespace

TEST_F(TGridSelecaoTest, DesenhaMarcadorComAsImagensDaLista)
{
    preenche({u"S"_s, u"N"_s, u"1"_s});
    TImageList imagens(8, 8);
    imagens.Add(quadrado(Qt::red));   // unticked
    imagens.Add(quadrado(Qt::green)); // ticked
    grid.OnDrawColumnCell = [&](TDBGrid &pGrid, const QRect &pRect, int pDataCol, TColumn &pColuna,
                                TGridDrawState pEstado) {
        funcoes::DesenhaMarcadorGrid(pGrid, pRect, pDataCol, imagens, pEstado, pColuna);
    };
    ds.setRecNo(2);
    const QImage tela = grid.viewport()->grab().toImage();
    const auto pixelImagem = [&](int pLinha) {
        const QRect celula = grid.visualRect(grid.model()->index(pLinha, 0));
        return tela.pixelColor(celula.left() + 4, celula.top() + 4);
    };
    EXPECT_EQ(pixelImagem(0), QColor(Qt::green));
    EXPECT_EQ(pixelImagem(1), QColor(Qt::red));
    EXPECT_EQ(pixelImagem(2), QColor(Qt::green));
    // Beside the image: the selected row light blue, the others white.
    const QRect selecionada = grid.visualRect(grid.model()->index(1, 1));
    EXPECT_EQ(tela.pixelColor(selecionada.right() - 2, selecionada.top() + 2),
              QColor(166, 202, 240));
    const QRect outra = grid.visualRect(grid.model()->index(0, 1));
    EXPECT_EQ(tela.pixelColor(outra.right() - 2, outra.top() + 2), QColor(Qt::white));
}

TEST_F(TGridSelecaoTest, LinhaZebradaAlternaCoresEDestacaASelecionada)
{
    preenche({u"N"_s, u"N"_s, u"N"_s, u"N"_s});
    const QColor creme = corVcl(0xF0FBFF);
    grid.OnDrawColumnCell = [&](TDBGrid &pGrid, const QRect &pRect, int pDataCol, TColumn &pColuna,
                                TGridDrawState pEstado) {
        funcoes::DesenhaLinhaZebrada(ds, pGrid, pRect, pDataCol, pColuna, pEstado, creme, Qt::white,
                                     false);
    };
    ds.setRecNo(4);
    const QImage tela = grid.viewport()->grab().toImage();
    const auto fundo = [&](int pLinha) {
        const QRect celula = grid.visualRect(grid.model()->index(pLinha, 1));
        return tela.pixelColor(celula.right() - 2, celula.top() + 2);
    };
    EXPECT_EQ(fundo(0), QColor(Qt::white)); // record 1: odd
    EXPECT_EQ(fundo(1), QColor(255, 251, 240));
    EXPECT_EQ(fundo(2), QColor(Qt::white));
    EXPECT_EQ(fundo(3), QColor(0, 0, 128)); // selected: navy
    EXPECT_EQ(ds.RecNo(), 4);
}
