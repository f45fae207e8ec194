#include "purchasing/SubDivBO.h"

#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "purchasing/PrecoCustoBO.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Principal "000001" of item 1 of invoice NF10, subdivided on 10 March into "000002" and
/// "000003"; the template copy is the program's shared connection.
class TSubDivBOTest : public ::testing::Test
{
protected:
    TSubDivBOTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TParametrosBO::DestroyInstancia();
        funcoes::CodEmpresaAtual = u"01"_s;
        // The product look-up works in the logged branch.
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        TSessao::DefineFonteFiliais(
            {[filial](const QString &) { return std::optional(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        banco.Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'SACO')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'PACOTE')"_s,
                       u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000003', 'CAIXA')"_s,
                       u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s,
                       u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s});
        move(u"01"_s, u"000001"_s, u"NF09"_s, 1, 20, 3); // the principal in stock
        move(u"17"_s, u"000002"_s, u"OUTRA"_s, 1, 2, 5); // an earlier subdivision
        fixture = movimentos();
        move(u"71"_s, u"000001"_s, u"NF10"_s, 10, 10, 3);
        move(u"17"_s, u"000002"_s, u"NF10"_s, 10, 6, 6);
        move(u"17"_s, u"000003"_s, u"NF10"_s, 10, 4, 2);
        banco.Executa(
            {u"INSERT INTO SUBDIV_C (CODSUBDIV, CODEMPRESA, NUMERONF, CODFORNEC, USUARIO, DATA) "
             "VALUES (7, '01', 'NF10', '000001', 'ADMIN', '2024-03-10')"_s,
             u"INSERT INTO SUBDIV_I (CODSUBDIV, CODPRODPRINCIPAL, CODPRODSUBDIV, PERCENTUAL, "
             "QTDE_PRODPRINCIPAL, QTDE_PRODSUBDIV, ID_ITEMPRINCIPAL, FATORCONVERSAO, VALORCUSTO, "
             "VALORTOTALPRODPRINCIPAL) VALUES (7, '000001', '000002', 60, 10, 6, 1, 1, 6, 30)"_s,
             u"INSERT INTO SUBDIV_I (CODSUBDIV, CODPRODPRINCIPAL, CODPRODSUBDIV, PERCENTUAL, "
             "QTDE_PRODPRINCIPAL, QTDE_PRODSUBDIV, ID_ITEMPRINCIPAL, FATORCONVERSAO, VALORCUSTO, "
             "VALORTOTALPRODPRINCIPAL) VALUES (7, '000001', '000003', 40, 10, 4, 1, 1, 2, 30)"_s});
    }
    ~TSubDivBOTest() override
    {
        funcoes::CodEmpresaAtual.clear();
        TSessao::DefineFonteFiliais(
            {[](const QString &) { return std::optional<TFiliais>(); }, {}});
        TSessao::get().DefineFilialLogada(QString());
        TSessao::DefineFonteFiliais({});
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    void move(const QString &pTipo, const QString &pProduto, const QString &pDocumento, int pDia,
              double pQuantidade, double pCusto)
    {
        TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, pProduto, u"0000"_s, u"F"_s, u"000001"_s,
                                                  pTipo, pDocumento, QDate(2024, 3, pDia), 1,
                                                  pQuantidade, pCusto, 0, pCusto, QString(),
                                                  QString(), u"N"_s, u"N"_s, u"I"_s, &conexao());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList consulta(const QString &pSql) { return linhasDe(conexao(), pSql); }
    QStringList movimentos()
    {
        return consulta(u"SELECT TIPOMOV, CODPROD, DOCUMENTO, QUANTIDADE FROM MVGERAL "
                        "ORDER BY CODPROD, DT_MOVIMENTO"_s);
    }
    QString custo(const QString &pProduto)
    {
        return consulta(u"SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1'"_s.arg(pProduto))
            .value(0);
    }

    TBancoModelo banco;
    QStringList fixture;
};

TEST_F(TSubDivBOTest, DesfazAsMovimentacoesDaSubdivisao)
{
    TSubDivBO bo(&conexao());
    EXPECT_TRUE(bo.existeSubDivisao(u"NF10"_s, u"000001"_s, u"01"_s));
    EXPECT_FALSE(bo.existeSubDivisao(u"NF11"_s, u"000001"_s, u"01"_s));
    EXPECT_TRUE(bo.ExisteSubdivisao(u"000001"_s));
    EXPECT_EQ(bo.RetornaSubdivisao(u"000001"_s, u" "_s)->size(), 2);
    EXPECT_FALSE(bo.RetornaSubdivisao(u"000001"_s, u"8"_s).has_value());
    banco.Executa(u"UPDATE COMPPROD SET PRECOCUSTO = 6 WHERE CODPROD = '000002'"_s);

    QString mensagem = u"antiga"_s;
    conexao().IniciaTransacao();
    EXPECT_TRUE(bo.desfazMovimentacoes(u"NF10"_s, u"000001"_s, u"01"_s, true, mensagem))
        << mensagem.toStdString();
    conexao().ConfirmaTransacao();
    EXPECT_TRUE(mensagem.isEmpty());
    EXPECT_EQ(movimentos(), fixture) << "two entries of the derived products, one exit";
    EXPECT_TRUE(consulta(u"SELECT CODSUBDIV FROM SUBDIV_C"_s).isEmpty());
    EXPECT_TRUE(consulta(u"SELECT CODSUBDIV FROM SUBDIV_I"_s).isEmpty());
    EXPECT_EQ(custo(u"000002"_s), u"5"_s) << "the cost of the earlier subdivision back";
    EXPECT_FALSE(bo.existeSubDivisao(u"NF10"_s, u"000001"_s, u"01"_s));
    EXPECT_TRUE(bo.desfazMovimentacoes(u"NF10"_s, u"000001"_s, u"01"_s, true, mensagem));
}

TEST_F(TSubDivBOTest, FalhaNoMeioDevolveAMensagem)
{
    TSubDivBO bo(&conexao());
    banco.Executa(u"DELETE FROM MVGERAL WHERE TIPOMOV = '71'"_s);
    QString mensagem;
    conexao().IniciaTransacao();
    EXPECT_FALSE(bo.desfazMovimentacoes(u"NF10"_s, u"000001"_s, u"01"_s, false, mensagem));
    conexao().CancelaTransacao();
    EXPECT_FALSE(mensagem.isEmpty());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SUBDIV_I"_s), QStringList{u"2"_s});
}

TEST_F(TSubDivBOTest, CustoAnteriorSemMovimentoAnterior)
{
    TProduto produto;
    produto.Codprod = u"000003"_s;
    QString semCusto;
    const TPrecoCustoBO bo(conexao());
    EXPECT_TRUE(bo.RetornaPrecoCustoAnterior(u"01"_s, u"17"_s, u"F"_s, QDate(2024, 3, 9), produto,
                                             u"0000"_s, semCusto));
    EXPECT_EQ(semCusto, u" Cód.: 000003; "_s);
    EXPECT_EQ(bo.RetornaPrecoCustoAtual(u"000003"_s, u"0000"_s, u"01"_s), 2);
    EXPECT_EQ(bo.RetornaPrecoCustoAtual(u"000009"_s, u"0000"_s, u"01"_s), 0);
    EXPECT_TRUE(bo.GravaPrecoCusto(u"01"_s, u"0000"_s, u"000003"_s, 2.75));
    EXPECT_EQ(bo.RetornaPrecoCustoAtual(u"000003"_s, u"0000"_s, u"01"_s), 2.75);
    EXPECT_TRUE(bo.GravaPrecoCusto(u"01"_s, u"0000"_s, u"000009"_s, 1)); // no row: nothing
}

} // namespace
