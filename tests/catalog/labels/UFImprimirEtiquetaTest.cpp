#include "catalog/labels/UFImprimirEtiqueta.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

QString vendedorFImprimirEtiqueta(const QString &pCodigo, const QString &pNome)
{
    return u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO, CGCCPF, ESTADO, BAIRRO)"
           u" VALUES ('%1', '%2', 'V', 'S', '52998224725', 'SP', 'CENTRO')"_s.arg(pCodigo, pNome);
}

/// A seller template of the sheet and the columns given; the rest through pExtra/pValores.
QString modelo(const QString &pCodigo, const QString &pCampos, int pColunas, int pLinhas,
               const QString &pExtra = {}, const QString &pValores = {})
{
    return u"INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, MARGEMLATERAL, MARGEMSUPERIOR,"
           u" LARGURA, ALTURA, LINHA, COLUNA, FONTE, TAMANHOTEXTO, USACODBARRA, TABELA%5)"
           u" VALUES ('%1', 'VEND %1', ' Select %2 From Vendend ', 0.5, 0.3, 4, 1.7, %4, %3, 8,"
           u" 10, 'N', 'V'%6)"_s.arg(pCodigo, pCampos, QString::number(pColunas),
                                    QString::number(pLinhas), pExtra, pValores);
}

class TFImprimirEtiquetaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM VENDEND"_s, u"DELETE FROM CONFIGETIQUETACAMPOS"_s,
                       u"DELETE FROM CONFIGETIQUETA"_s, vendedorFImprimirEtiqueta(u"0001"_s, u"ANA"_s)});
        anterior = TRelatorioDesenhado::DefineExibicao(
            [this](const TRelatorioDesenhado &pRelatorio, QWidget *) {
                ++mostrados;
                paginas = pRelatorio.Paginas();
                alturaLinha = pRelatorio.AlturaLinha();
            });
    }
    void TearDown() override { TRelatorioDesenhado::DefineExibicao(anterior); }

    /// Header row plus one row per entry of {mark, values..., quantity}.
    static void preenche(QTableWidget &pGrade, const QList<QStringList> &pLinhas)
    {
        pGrade.setColumnCount(static_cast<int>(pLinhas.first().size()));
        pGrade.setRowCount(static_cast<int>(pLinhas.size()) + 1);
        for (int l = 0; l < pLinhas.size(); ++l)
            for (int c = 0; c < pLinhas.at(l).size(); ++c)
                pGrade.setItem(l + 1, c, new QTableWidgetItem(pLinhas.at(l).at(c)));
    }
    void imprime(QTableWidget &pGrade, int pSaltar = 0, const QString &pCodigo = u"001"_s)
    {
        TFImprimirEtiqueta impressao;
        impressao.PImprimirEtiqueta(banco.Conexao(), pGrade, pCodigo, pSaltar, u"VENDEND"_s);
    }
    QList<QPointF> posicoes(int pPagina = 0) const
    {
        QList<QPointF> lista;
        for (const TOperacaoDesenho &op : paginas.value(pPagina))
            lista << QPointF(op.X, op.Y);
        return lista;
    }

    TBancoModelo banco;
    TRelatorioDesenhado::TExibicao anterior;
    int mostrados = 0;
    QList<TRelatorioDesenhado::TPagina> paginas;
    double alturaLinha = 0;
};

TEST_F(TFImprimirEtiquetaTest, PosicoesSaltosEPaginas)
{
    banco.Executa(modelo(u"001"_s, u"VENDEND.NOME"_s, 5, 16));
    QTableWidget grade;
    // Unmarked rows and a quantity of 0 print nothing; "*" marks as "." does.
    preenche(grade, {{u"."_s, u"ANA"_s, u"3"_s},
                     {QString(), u"BIA"_s, u"9"_s},
                     {u"*"_s, u"CAU"_s, u"0"_s}});
    imprime(grade, 2);
    ASSERT_EQ(mostrados, 1);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(posicoes(), (QList<QPointF>{{8.5, 0.3}, {12.5, 0.3}, {16.5, 0.3}}));
    for (const TOperacaoDesenho &op : paginas.first())
        EXPECT_EQ(op.Texto, u"ANA"_s);

    // The sixth label goes to the next row; a full sheet starts no empty page.
    struct Caso
    {
        int quantidade;
        int saltar;
        int paginas;
        QPointF ultima;
    };
    for (const Caso &caso : {Caso{6, 0, 1, {0.5, 2.0}}, Caso{80, 0, 1, {16.5, 25.8}},
                             Caso{81, 0, 2, {0.5, 0.3}}, Caso{79, 1, 1, {16.5, 25.8}}}) {
        SCOPED_TRACE(caso.quantidade);
        preenche(grade, {{u"."_s, u"ANA"_s, QString::number(caso.quantidade)}});
        imprime(grade, caso.saltar);
        ASSERT_EQ(paginas.size(), caso.paginas);
        EXPECT_NEAR(paginas.last().last().X, caso.ultima.x(), 1e-9);
        EXPECT_NEAR(paginas.last().last().Y, caso.ultima.y(), 1e-9);
    }
}

TEST_F(TFImprimirEtiquetaTest, CamposRotulosMascarasEAlinhamentos)
{
    banco.Executa(
        {modelo(u"001"_s, u"VENDEND.CODVENDEDOR,VENDEND.NOME,VENDEND.COMISSAO,VENDEND.BAIRRO"_s, 2,
                10, u", USAROTULO, ROTULO"_s, u", 'S', 'Cód:;Nome:;R$:;B:'"_s),
         u"INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, ESPSUPERIOR, ALINHAMENTO)"
         u" VALUES ('001', 'VENDEND.NOME', 0.5, 'C')"_s,
         u"INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, MASCARA, ALINHAMENTO, ROTULO)"
         u" VALUES ('001', 'VENDEND.COMISSAO', '###,##0.00', 'D', 'Sal:')"_s,
         u"INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, NAOQUEBRALINHA, NEGRITO)"
         u" VALUES ('001', 'VENDEND.BAIRRO', 'S', 'S')"_s});
    QTableWidget grade;
    preenche(grade, {{u"."_s, u"0001"_s, u"ANA MARIA DE SOUZA"_s, u"1234,50"_s, u"CENTRO"_s,
                      u"1"_s},
                     {u"."_s, u"0002"_s, u"BIA"_s, u"1234,5"_s, u"SE"_s, u"1"_s}});
    imprime(grade);
    ASSERT_EQ(paginas.size(), 1);
    const TRelatorioDesenhado::TPagina &p = paginas.first();
    ASSERT_EQ(p.size(), 8);
    // The first field at the label's top, the spaced one at top + 0,5 whatever came before,
    // the next one line below it, and the one that does not break on that same line.
    EXPECT_EQ(p[0].Texto, u"Cód:0001"_s);
    EXPECT_DOUBLE_EQ(p[0].Y, 0.3);
    EXPECT_EQ(p[1].Texto, u"Nome:ANA MARIA "_s); // the value is cut, the caption is not
    EXPECT_EQ(p[1].Alinhamento, TOperacaoDesenho::TAlinhamento::Centro);
    EXPECT_DOUBLE_EQ(p[1].X, 0.5 + 2);
    EXPECT_DOUBLE_EQ(p[1].Y, 0.8);
    EXPECT_EQ(p[2].Texto, u"Sal:1.234,50"_s);
    EXPECT_EQ(p[2].Alinhamento, TOperacaoDesenho::TAlinhamento::Direita);
    EXPECT_DOUBLE_EQ(p[2].X, 0.5 + 4 - 0.5);
    EXPECT_NEAR(p[2].Y, 0.8 + alturaLinha, 1e-9);
    EXPECT_EQ(p[3].Texto, u"B:CENTRO"_s);
    EXPECT_DOUBLE_EQ(p[3].Y, p[2].Y);
    EXPECT_TRUE(p[3].Negrito);
    EXPECT_FALSE(p[2].Negrito);
    // Second label: the next column; a value without two decimals is printed as it is.
    EXPECT_DOUBLE_EQ(p[4].X, 4.5);
    EXPECT_EQ(p[6].Texto, u"Sal:1234,5"_s);
}

TEST_F(TFImprimirEtiquetaTest, CodificacaoCodigoDeBarrasEModeloSemColunas)
{
    banco.Executa(
        {modelo(u"001"_s, u"VENDEND.CODVENDEDOR,VENDEND.COMISSAO"_s, 3, 10),
         u"INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, CODIFICACAO)"
         u" VALUES ('001', 'VENDEND.COMISSAO', 'ABCDEFGHIJ/M')"_s,
         modelo(u"002"_s, u"VENDEND.CODVENDEDOR,VENDEND.COMISSAO"_s, 3, 10,
                u", LARGURACODBARRA, ALTURACODBARRA, CAMPOUSACODBARRA, MODELO"_s,
                u", 0.03, 1.2, 0, 1"_s),
         u"INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, MASCARA, ESPSUPERIOR)"
         u" VALUES ('002', 'VENDEND.COMISSAO', '###,##0.00', 0.2)"_s,
         u"UPDATE CONFIGETIQUETA SET USACODBARRA = 'S' WHERE CODETIQ = '002'"_s,
         modelo(u"003"_s, u"VENDEND.NOME"_s, 0, 10)});
    QTableWidget grade;
    preenche(grade, {{u"."_s, u"0001"_s, u"-12,50"_s, u"2"_s}});
    imprime(grade);
    ASSERT_EQ(paginas.first().size(), 4);
    EXPECT_EQ(paginas.first()[1].Texto, u"MBC/FA"_s);
    EXPECT_EQ(paginas.first()[3].Texto, u"MBC/FA"_s); // encoded once, the same on each copy
    EXPECT_EQ(grade.item(1, 2)->text(), u"MBC/FA"_s);

    preenche(grade, {{u"."_s, u"0001"_s, u"1234,50"_s, u"1"_s}});
    imprime(grade, 0, u"002"_s);
    const TRelatorioDesenhado::TPagina &p = paginas.first();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Tipo, TOperacaoDesenho::TTipo::CodigoBarras);
    EXPECT_EQ(p[0].Texto, u"0001"_s);
    EXPECT_EQ(p[0].Modelo, 1);
    EXPECT_DOUBLE_EQ(p[0].AlturaBarras, 1.2);
    EXPECT_DOUBLE_EQ(p[0].Y, 0.3);
    EXPECT_EQ(p[1].Texto, u"1234,50"_s); // no masks beside a bar code
    EXPECT_DOUBLE_EQ(p[1].Y, 0.5);

    const int antes = mostrados;
    try {
        imprime(grade, 0, u"003"_s);
        ADD_FAILURE() << "sem colunas";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(),
                  u"Não é possível imprimir sua etiqueta caso ela não esteja tabulada!"_s);
    }
    EXPECT_EQ(mostrados, antes);
}

TEST(TFImprimirEtiquetaNomes, ItensDoComando)
{
    const QString grade =
        u" Select COALESCE(PRODGRADE.CODGRADE, '') AS CODGRADE,Produto.Descricao"
        u" From Produto Left Join X"_s;
    EXPECT_EQ(TFImprimirEtiqueta::NomesDosCampos(grade, u"PRODUTO"_s, 2),
              (QStringList{u"PRODGRADE.CODGRADE"_s, u"PRODUTO.DESCRICAO"_s}));
    EXPECT_EQ(TFImprimirEtiqueta::NomesDosCampos(
                  u" Select Vendend.Codvendedor,Vendend.Nome From Vendend "_s, u"VENDEND"_s, 3),
              (QStringList{u"VENDEND.CODVENDEDOR"_s, u"VENDEND.NOME"_s, QString()}));
    EXPECT_EQ(TFImprimirEtiqueta::Codifica(u"10,5-"_s, u"ABCDEFGHIJ/M"_s), u"BA/FM"_s);
}

} // namespace
