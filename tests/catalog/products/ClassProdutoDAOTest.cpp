#include "catalog/products/ClassProdutoDAO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TImage.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QBuffer>
#include <QImage>

using namespace Qt::StringLiterals;
using namespace ClassProdutoDAO;

namespace {

class ClassProdutoDAOTest : public TProdutoDeTeste
{
protected:
    TClassProdutoBaseComGrade busca(const QString &pTexto, bool pSomenteCodBarra = false)
    {
        return TClassProdutoDAO::FPreencheObjProdutoBase(conexao(), pTexto, pSomenteCodBarra,
                                                         false);
    }
    void codigoEmpresa(const QString &pRegra)
    {
        parametros(u"PARACAD"_s, u"CODEMPRESAPROD"_s, pRegra);
        TParametrosBO::DestroyInstancia();
    }
    void foto(const QString &pCodProd, const QByteArray &pDados)
    {
        TQueryBdeDbExpress qry(conexao());
        qry.SQL(u"INSERT INTO PRODIMG (CODPROD, FOTO) VALUES (:C, :F)"_s);
        qry.ParamByName(u"C"_s).AsString(pCodProd);
        qry.ParamByName(u"F"_s).AsBlob(pDados);
        qry.ExecSql();
    }
    static QByteArray imagem(const char *pFormato, QColor pCor)
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(pCor);
        QByteArray dados;
        QBuffer saida(&dados);
        saida.open(QIODevice::WriteOnly);
        img.save(&saida, pFormato);
        return dados;
    }
};

TEST_F(ClassProdutoDAOTest, TabelaDoEcommerceConsultadaUmaVezPorConexao)
{
    const bool antes = TClassProdutoDAO(conexao()).MExiste_ECom_Produto_Filho;
    executa(antes ? u"DROP TABLE ECOM_PRODUTO_FILHO"_s
                  : u"CREATE TABLE ECOM_PRODUTO_FILHO (ID INTEGER)"_s);
    // the readers of the same attachment keep the answer of the first one
    EXPECT_EQ(TClassProdutoDAO(conexao()).MExiste_ECom_Produto_Filho, antes);
    const TFbParametros parametros = conexao().Parametros();
    conexao().Fecha();
    conexao().Abre(parametros);
    EXPECT_EQ(TClassProdutoDAO(conexao()).MExiste_ECom_Produto_Filho, !antes);
}

TEST_F(ClassProdutoDAOTest, OQueFoiDigitadoEncontraOProdutoPelaChaveCerta)
{
    produto(u"000012"_s, u"REF12"_s);
    produto(u"000013"_s, u"7891234567895"_s, u"FAB13"_s);
    produto(u"S00007"_s);
    produto(u"000020"_s, u"NOVA"_s);
    produto(u"000030"_s, {}, {}, u"GRADE"_s, u"1"_s);
    executa(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0101', 'AZUL')"_s);
    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, ATIVA) VALUES "
            "('000030', '0101', '7890000000301', 'S')"_s);
    produto(u"000040"_s);
    executa(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES "
            "('000040', 'CX', '', 'cx40')"_s);
    executa(u"INSERT INTO RELACIONAREFANT (REFERENCIAATUAL, REFERENCIAANTIGA) VALUES "
            "('NOVA', 'VELHA')"_s);

    struct Caso
    {
        const char *nome;
        QString texto;
        QString codigo;
        TChavePesquisaParaPesq chave;
        bool valida;
    };
    const Caso casos[] = {
        {"código curto completado", u"12"_s, u"000012"_s, tpCodProduto, true},
        {"EAN é referência, não código", u"7891234567895"_s, u"000013"_s, tpReferencia, true},
        {"referência do fabricante", u"fab13"_s, u"000013"_s, tpReferenciaFabricante, true},
        {"letra e número", u"S7"_s, u"S00007"_s, tpCodProduto, false},
        {"referência antiga", u"VELHA"_s, u"000020"_s, tpReferencia, true},
        {"código de barras da grade", u"7890000000301"_s, u"000030"_s, tpNenhum, true},
        {"produto e grade juntos", u"0000300101"_s, u"000030"_s, tpNenhum, true},
        {"código de barras da unidade", u"CX40"_s, u"000040"_s, tpReferenciaUnidade, false},
        {"nada", u"INEXISTENTE"_s, QString(), tpNenhum, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TClassProdutoBaseComGrade achado = busca(caso.texto);
        EXPECT_EQ(achado.CodProd(), caso.codigo);
        EXPECT_EQ(achado.ChaveEncontrada, caso.chave);
        EXPECT_EQ(achado.validaReferencia, caso.valida);
    }
    const TClassProdutoBaseComGrade grade = busca(u"7890000000301"_s);
    ASSERT_EQ(grade.ColGrade.Count(), 1);
    EXPECT_EQ(grade.ColGrade.FGrade(0).CodGrade(), u"0101"_s);
    EXPECT_EQ(grade.ColGrade.FGrade(0).Grade, u"AZUL"_s);
    EXPECT_EQ(grade.Referencia, u"7890000000301"_s);
    EXPECT_TRUE(grade.Ativo);
}

TEST_F(ClassProdutoDAOTest, SomenteCodigoDeBarrasNaoBuscaPeloCodigo)
{
    produto(u"000012"_s);
    EXPECT_EQ(busca(u"12"_s, true).CodProd(), QString());
    produto(u"000099"_s, u"12"_s);
    const TClassProdutoBaseComGrade achado = busca(u"12"_s, true);
    EXPECT_EQ(achado.CodProd(), u"000099"_s);
    EXPECT_EQ(achado.ChaveEncontrada, tpReferencia);
    EXPECT_TRUE(achado.validaReferencia);
}

TEST_F(ClassProdutoDAOTest, PrefixoDaFilialLimitaOsCodigos)
{
    produto(u"100001"_s, u"IGUAL"_s);
    produto(u"200001"_s, u"IGUAL"_s);
    codigoEmpresa(u"E"_s);
    TSessao::get().DefineFilialLogada(u"02"_s);
    EXPECT_EQ(busca(u"100001"_s).CodProd(), QString());
    EXPECT_EQ(busca(u"200001"_s).CodProd(), u"200001"_s);
    EXPECT_EQ(busca(u"IGUAL"_s).CodProd(), u"200001"_s);

    codigoEmpresa(u"S"_s);
    produto(u"021234"_s);
    EXPECT_EQ(busca(u"021234"_s).CodProd(), u"021234"_s);
    EXPECT_EQ(busca(u"200001"_s).CodProd(), QString());
    // While cloning, the caller's mode stands.
    EXPECT_EQ(
        TClassProdutoDAO(conexao()).FPreencheObjProdutoBase(u"200001"_s, false, -1, true).CodProd(),
        u"200001"_s);
}

TEST_F(ClassProdutoDAOTest, GradesDoProduto)
{
    produto(u"000001"_s);
    produto(u"000002"_s, {}, {}, u"GRADE"_s, u"3"_s);
    executa(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES "
            "('01', 'AZUL', 1)"_s);
    executa(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES "
            "('02', 'P', 2)"_s);
    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES "
            "('000002', '0102', 'B1')"_s);
    executa(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES "
            "('000002', '0109', 'B2')"_s);

    const TColGrade padrao = TClassProdutoDAO::FPreencheObjGrade(conexao(), u"000001"_s);
    ASSERT_EQ(padrao.Count(), 1);
    EXPECT_EQ(padrao.FGrade(0).CodGrade(), u"0000"_s);
    EXPECT_EQ(padrao.FGrade(0).Grade, u"GRADE PADRÃO"_s);
    EXPECT_EQ(padrao.FGrade(0).TipoGrade, 0);

    const TColGrade compostas = TClassProdutoDAO::FPreencheObjGrade(conexao(), u"000002"_s);
    ASSERT_EQ(compostas.Count(), 2);
    EXPECT_EQ(compostas.FGrade(0).Grade, u"AZUL P"_s);
    EXPECT_EQ(compostas.FGrade(0).Codbarra, u"B1"_s);
    EXPECT_EQ(compostas.FGrade(0).TipoGrade, 3);
    // Subgrade "09" of the second division does not exist: its part is left out.
    EXPECT_EQ(compostas.FGrade(1).Grade, u"AZUL"_s);

    const TColSubGrade usadas =
        TClassProdutoDAO(conexao()).FPreencheObjSubGrade(u"000002"_s, false);
    ASSERT_EQ(usadas.Count(), 2);
    EXPECT_EQ(usadas.FSubGrade(0).CodSubGrade, u"01"_s);
    EXPECT_EQ(usadas.FSubGrade(1).DescSubGrade, u"P"_s);
    EXPECT_EQ(TClassProdutoDAO::FPreencheObjGrade(conexao(), u"000001"_s, u"7"_s, 0).CodGrade(),
              u"0007"_s);
}

TEST_F(ClassProdutoDAOTest, CamposAvulsos)
{
    produto(u"000005"_s, {}, {}, u"GRADE, TIPOPROD, FRACIONADO"_s, u"2, 'R', 'S'"_s);
    EXPECT_EQ(TClassProdutoDAO::FRetornaTipoGrade(conexao(), u"000005"_s), 2);
    EXPECT_EQ(TClassProdutoDAO::FRetornaTipoProd(conexao(), u"000005"_s), u"R"_s);
    EXPECT_TRUE(TClassProdutoDAO::FVerificaProdutoFracionado(conexao(), u"000005"_s));
    EXPECT_EQ(TClassProdutoDAO::FRetornaDescricaoProduto(conexao(), u" 000005 "_s),
              u"PRODUTO 000005"_s);
    EXPECT_EQ(TClassProdutoDAO::FRetornaTipoGrade(conexao(), u"999999"_s), 0);
    EXPECT_EQ(TClassProdutoDAO::FRetornaNCM(conexao(), u"999999"_s), QString());
    EXPECT_EQ(TClassProdutoDAO::FBuscaReferenciaAntiga(conexao(), QString(21, u'A')), QString());
}

TEST_F(ClassProdutoDAOTest, ImagemDoProduto)
{
    TMensagensGravadas mensagens;
    TImage controle;
    produto(u"000001"_s);
    produto(u"000002"_s);
    produto(u"000003"_s);
    foto(u"000001"_s, imagem("JPEG", Qt::red));
    foto(u"ZZZZZZ"_s, imagem("BMP", Qt::blue));
    foto(u"000003"_s, imagem("PNG", Qt::green));

    parametros(u"PARACAD"_s, u"PESQUISAMOSTRAFOTOPROD"_s, u"N"_s);
    TClassCarregaImagem::PCarregaImagem(conexao(), u"000001"_s, controle, u"UM"_s);
    EXPECT_TRUE(controle.Picture().isNull());

    parametros(u"PARACAD"_s, u"PESQUISAMOSTRAFOTOPROD"_s, u"S"_s);
    TClassCarregaImagem::PCarregaImagem(conexao(), u"000001"_s, controle, u"UM"_s);
    EXPECT_EQ(controle.Picture().width(), 4);
    EXPECT_GT(qRed(controle.Picture().pixel(1, 1)), 200);
    TClassCarregaImagem::PCarregaImagem(conexao(), u"000002"_s, controle, u"DOIS"_s);
    EXPECT_EQ(controle.Picture().pixel(1, 1), QColor(Qt::blue).rgb()); // the shared picture
    TClassCarregaImagem::PCarregaImagem(conexao(), u"000003"_s, controle, u"TRES"_s);
    EXPECT_TRUE(controle.Picture().isNull());
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Não foi possível carregar a imagem do produto: \r\n000003 - TRES."_s});

    const std::optional<QByteArray> jpeg =
        TClassCarregaImagem::RetornaImagemProduto(conexao(), u"000001"_s);
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_TRUE(QImage::fromData(*jpeg, "JPEG").width() == 4);
    EXPECT_FALSE(TClassCarregaImagem::RetornaImagemProduto(conexao(), u"000002"_s).has_value());
    EXPECT_FALSE(TClassCarregaImagem::RetornaImagemProduto(conexao(), u"000003"_s).has_value());
}

} // namespace
