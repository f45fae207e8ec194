#include "core/funcoes/funcoes.Pesquisa.h"

#include "core/data/QueryBdeDbExpress.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"
#include "platform/ui/TStringGrid.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class PesquisaTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TQueryBdeDbExpress configuracao{banco.Conexao()};
    TDBGrid grade;

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"CONFPESQUISA"_s});
        configuracao.SQL(u"Select * From ConfPesquisa Where Tabela = :Tabela"_s);
    }
    void TearDown() override { funcoes::TabelaPesquisa.clear(); }

    void configura(const QString &pTabela, const QString &pCampos, int pDecimais = 2)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES (:T, :C, :D)"_s);
        qry.ParamByName(u"T"_s).AsString(pTabela);
        qry.ParamByName(u"C"_s).AsString(pCampos);
        qry.ParamByName(u"D"_s).AsInteger(pDecimais);
        qry.ExecSql();
    }
    QStringList colunas()
    {
        QStringList lista;
        for (int i = 0; i < grade.ColumnCount(); ++i)
            lista << grade.Columns(i).FieldName + u'|' + grade.Columns(i).Title;
        return lista;
    }
};

TEST_F(PesquisaTest, ColunasDaConfiguracaoNaOrdemComTitulosDoProduto)
{
    struct Caso { const char *nome; const char *tabelaPesquisa; const char *campos; QStringList esperado; };
    const Caso casos[] = {
        {"produto com titulos", "COMBOPRODUTO", "codprod#descricao#lucro",
         {u"CODPROD|PROD"_s, u"DESCRICAO|DESCRICAO"_s, u"LUCRO|LUCRO %"_s}},
        {"companheira do grupo", "COMBOPRODUTO", "CODGRUPO#DESCRICAO",
         {u"CODGRUPO|CODGRUPO"_s, u"GRUPO|GRUPO"_s, u"DESCRICAO|DESCRICAO"_s}},
        {"fornecedor principal", "COMBOPRODUTO", "PRINCIPALFORNEC#LOCALIZACAO#",
         {u"PRINCIPALFORNEC|CODFORNEC"_s, u"FORNECEDOR|FORNECEDOR"_s, u"LOCALIZACAO|LOCALIZACAO"_s,
          u"LOCALIZACAO|LOCALIZACAO"_s}},
        {"outra tabela sem titulos", "FORNECE", " codprod # lucro", {u"CODPROD|CODPROD"_s, u"LUCRO|LUCRO"_s}},
        {"nome vazio entre separadores", "FORNECE", "NOME##CGC", {u"NOME|NOME"_s, u"|"_s, u"CGC|CGC"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM CONFPESQUISA"_s);
        funcoes::TabelaPesquisa = QString::fromUtf8(caso.tabelaPesquisa);
        configura(funcoes::TabelaPesquisa, QString::fromUtf8(caso.campos));
        funcoes::ConfiguraColunasPesquisa(configuracao, grade);
        EXPECT_EQ(colunas(), caso.esperado);
    }
}

TEST_F(PesquisaTest, SemConfiguracaoOuIlegivelAGradeFicaComoEstava)
{
    grade.AddColumn(u"CODIGO"_s, u"Código"_s);
    funcoes::TabelaPesquisa = u"CLIENTE"_s;
    funcoes::ConfiguraColunasPesquisa(configuracao, grade);
    EXPECT_EQ(colunas(), QStringList{u"CODIGO|Código"_s});

    TQueryBdeDbExpress quebrada(banco.Conexao());
    quebrada.SQL(u"Select * From TabelaQueNaoExiste Where Tabela = :Tabela"_s);
    funcoes::ConfiguraColunasPesquisa(quebrada, grade);
    EXPECT_EQ(colunas(), QStringList{u"CODIGO|Código"_s});
}

TEST_F(PesquisaTest, DecimaisDaConfiguracaoNosCamposDeValor)
{
    struct Caso { const char *nome; int decimais; const char *mascara; const char *texto; };
    const Caso casos[] = {
        {"tres casas", 3, "##0.000", "1234,500"},
        {"zero deixa sem padrao", 0, "", "1234,5"},
    };
    const TLocaleDoTeste locale(TLocaleDoTeste::brasil());
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM CONFPESQUISA"_s);
        funcoes::TabelaPesquisa = u"PRODUTO"_s;
        configura(u"PRODUTO"_s, u"CODPROD#PRECO"_s, caso.decimais);
        TClientDataSet dados;
        dados.AddField(u"CODPROD"_s);
        dados.AddField(u"PRECO"_s, QMetaType::Double);
        dados.CreateDataSet();
        dados.Append();
        dados.FieldByName(u"CODPROD"_s).setAsString(u"000001"_s);
        dados.FieldByName(u"PRECO"_s).setValue(1234.5);
        dados.Post();
        dados.FieldByName(u"PRECO"_s).setEditMask(u"#0.0"_s);
        funcoes::ConfiguraDecimaisPesquisa(configuracao, dados);
        EXPECT_EQ(dados.FieldByName(u"PRECO"_s).EditMask(), QString::fromUtf8(caso.mascara));
        EXPECT_EQ(dados.FieldByName(u"CODPROD"_s).EditMask(), QString());
        EXPECT_EQ(dados.textoEm(0, 1), QString::fromUtf8(caso.texto));
        EXPECT_EQ(dados.textoEm(0, 0), u"000001"_s);
    }
}

TEST_F(PesquisaTest, ComandoDoClienteComCidadeEJuncao)
{
    CriaTabelasTelas(banco, {u"CLIENTE"_s, u"CIDADES"_s});
    banco.Executa({u"INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('00001', 'CURITIBA')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000001', 'ANA', '00001')"_s});
    configura(u"CLIENTE"_s, u"nome#cidade"_s);
    TQueryBdeDbExpress dados(banco.Conexao());
    funcoes::ConfiguraColunasPesquisaCliente(configuracao, dados, u"cliente"_s, grade);
    EXPECT_EQ(dados.Texto(), u"select\r\nCLIENTE.NOME,CIDADES.CIDADE,\r\nCODCLIENTE\r\n\r\nfrom CLIENTE\r\n"
                             "\r\nleft join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r\n"_s);
    dados.Open();
    EXPECT_EQ(dados.FieldByName(u"NOME"_s).AsString(), u"ANA"_s);
    EXPECT_EQ(dados.FieldByName(u"CIDADE"_s).AsString(), u"CURITIBA"_s);
    EXPECT_EQ(dados.FieldByName(u"CODCLIENTE"_s).AsString(), u"00000001"_s);
    EXPECT_EQ(colunas(), (QStringList{u"NOME|NOME"_s, u"CIDADE|CIDADE"_s}));
}

TEST_F(PesquisaTest, ComandoDeOutraTabelaESemNomes)
{
    EXPECT_EQ(funcoes::SqlPesquisaCliente(u"FORNECE"_s, {u"NOME"_s, u"CODCLIENTE"_s}),
              u"select\r\nNOME,CODCLIENTE,\r\nCODCLIENTE\r\n\r\nfrom FORNECE\r\n"_s);
    EXPECT_EQ(funcoes::SqlPesquisaCliente(u"CLIENTE"_s, {}), u"select * from CLIENTE"_s);
    // A configured name is pasted into the statement, so anything but a column name is refused.
    EXPECT_ANY_THROW(funcoes::SqlPesquisaCliente(u"CLIENTE"_s, {u"NOME FROM CADUSUA --"_s}));
}

TEST_F(PesquisaTest, ErroAoLerConfiguracaoDoClienteAvisaEContinua)
{
    TMensagensGravadas mensagens;
    TQueryBdeDbExpress quebrada(banco.Conexao());
    quebrada.SQL(u"Select * From NaoExiste Where Tabela = :Tabela"_s);
    TQueryBdeDbExpress dados(banco.Conexao());
    dados.SQL(u"select 1 from RDB$DATABASE"_s);
    funcoes::ConfiguraColunasPesquisaCliente(quebrada, dados, u"CLIENTE"_s, grade);
    ASSERT_EQ(mensagens.erros().size(), 1);
    EXPECT_TRUE(mensagens.erros().first().startsWith(
        u"Ocorreu um erro durante a abertura da configuração de pesquisa:\r"_s));
    EXPECT_TRUE(mensagens.erros().first().endsWith(u"\rEntre em contato com o suporte!"_s));
    EXPECT_EQ(dados.Texto(), u"select 1 from RDB$DATABASE"_s);
}

std::unique_ptr<TStringGrid> gradeTexto(const QList<QStringList> &pLinhas)
{
    auto grade = std::make_unique<TStringGrid>();
    grade->setColCount(int(pLinhas.first().size()));
    grade->setRowCount(int(pLinhas.size()));
    for (int linha = 0; linha < pLinhas.size(); ++linha)
        for (int coluna = 0; coluna < pLinhas[linha].size(); ++coluna)
            grade->setCells(coluna, linha, pLinhas[linha][coluna]);
    return grade;
}

QStringList coluna(const TStringGrid &pGrade, int pColuna)
{
    QStringList celulas;
    for (int linha = 0; linha < pGrade.RowCount(); ++linha)
        celulas << pGrade.Cells(pColuna, linha);
    return celulas;
}

TEST(PesquisaGradeTest, LocalizaLinhaGrid)
{
    const std::unique_ptr<TStringGrid> grade(
        gradeTexto({{u"Lote"_s}, {u"A1"_s}, {u"a2"_s}, {u"B3"_s}}));
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 0, -1, u"a2"_s), 2);
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 0, -1, u"Lote"_s), 0);
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 0, -1, u"A2"_s), -1);
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 0, 3, u"B3"_s), -1);
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 0, -1, u"   "_s), -1);
    EXPECT_EQ(funcoes::LocalizaLinhaGrid(*grade, 7, -1, u"A1"_s), -1);
}

TEST(PesquisaGradeTest, OrdenaGridPorColunaPorValorDataOuTexto)
{
    struct Caso { const char *nome; short tipo; QStringList chaves; QStringList esperado; };
    const Caso casos[] = {
        {"valor", 1, {u"10,00"_s, u"9,50"_s, u"1.200,00"_s}, {u"9,50"_s, u"10,00"_s, u"1.200,00"_s}},
        {"data", 2, {u"01/01/2024"_s, u"31/12/2023"_s, u"15/06/2023"_s},
         {u"15/06/2023"_s, u"31/12/2023"_s, u"01/01/2024"_s}},
        {"texto sem caixa", 0, {u"banana"_s, u"Abacaxi"_s, u"caju"_s}, {u"Abacaxi"_s, u"banana"_s, u"caju"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::unique_ptr<TStringGrid> grade(gradeTexto(
            {{u"Chave"_s, u"Linha"_s}, {caso.chaves[0], u"1"_s}, {caso.chaves[1], u"2"_s},
             {caso.chaves[2], u"3"_s}}));
        funcoes::OrdenaGridPorColuna(*grade, 0, 2, caso.tipo);
        EXPECT_EQ(coluna(*grade, 0), QStringList{u"Chave"_s} + caso.esperado);
        // the whole row travels with its key
        for (int linha = 1; linha < 4; ++linha)
            EXPECT_EQ(grade->Cells(1, linha), QString::number(caso.chaves.indexOf(caso.esperado[linha - 1]) + 1));
    }
}

TEST(PesquisaGradeTest, DesenhaCelulaDireitaSoNaColunaPedida)
{
    const std::unique_ptr<TStringGrid> grade(gradeTexto({{u"T"_s, u"V"_s}, {u"x"_s, u"1,00"_s}}));
    QImage imagem(100, 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    const QRect celula(0, 0, 100, 20);
    grade->OnDrawCell = [](TStringGrid &g, int c, int l, const QRect &r, TGridDrawState) {
        g.Canvas().BrushColor = Qt::red;
        funcoes::DesenhaCelulaDireita(g, c, l, r, 1);
    };
    grade->desenhaCelula(&pintor, celula, 0, 1, {});
    grade->desenhaCelula(&pintor, celula, 1, 0, {});
    EXPECT_EQ(imagem.pixelColor(50, 10), QColor(Qt::white)); // other column and title row
    grade->desenhaCelula(&pintor, celula, 1, 1, {});
    EXPECT_EQ(imagem.pixelColor(2, 2), QColor(Qt::red)); // filled with the canvas's brush
}

} // namespace
