#include "sales/model/uClassSolProdNaoDispDAO.h"

#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace solProdNaoDispTeste = uClassSolProdNaoDisp;

namespace {

solProdNaoDispTeste::TClassSolicitacaoProduto solicitacao(int pNumero, const QString &pEmpresa)
{
    solProdNaoDispTeste::TClassSolicitacaoProduto s;
    s.Num_Solicitacao = pNumero;
    s.Data = QDate(2024, 5, 10);
    s.CodEmpresa = pEmpresa;
    s.CodVendedor = u"0001"_s;
    s.Nome_Cliente = u"MARIA"_s;
    s.Email_Cliente = u"maria@example.com"_s;
    s.Status = u"A"_s;
    return s;
}

class TSolProdNaoDispDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TClassSolProdNaoDispDAO dao{banco.Conexao()};
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
};

TEST_F(TSolProdNaoDispDaoTest, NumeroContinuaEntreFiliais)
{
    EXPECT_EQ(dao.FRetornaMaxNumSolicitacao(), 1);
    dao.PInsereCabecalho(solicitacao(1, u"01"_s));
    dao.PInsereCabecalho(solicitacao(2, u"02"_s));
    EXPECT_EQ(dao.FRetornaMaxNumSolicitacao(), 3);

    solProdNaoDispTeste::TClassSolicitacaoProduto nova = solicitacao(0, u"01"_s);
    EXPECT_EQ(dao.FInsereCabecalhoNumerado(nova), 3);
    EXPECT_EQ(nova.Num_Solicitacao, 3);
    EXPECT_EQ(consulta(u"select count(*) from SOL_PROD_IND_C"_s), QStringList{u"3"_s});
}

TEST_F(TSolProdNaoDispDaoTest, CabecalhoGravadoLidoAlteradoEApagado)
{
    dao.PIniciaTransacao();
    dao.PInsereCabecalho(solicitacao(7, u"01"_s));
    dao.PConfirmaTransacao();

    auto lida = dao.FPreencheObjCabecalho({7, u"01"_s});
    EXPECT_EQ(lida->Num_Solicitacao, 7);
    EXPECT_EQ(lida->Data, QDate(2024, 5, 10));
    EXPECT_EQ(lida->Nome_Cliente, u"MARIA"_s);
    EXPECT_EQ(lida->Email_Cliente, u"maria@example.com"_s);
    EXPECT_EQ(lida->Email_Enviado, 0);

    lida->Observacao = u"LIGAR À TARDE"_s;
    dao.PAlteraCabecalho(*lida);
    EXPECT_EQ(dao.FPreencheObjCabecalho({7, u"01"_s})->Observacao, u"LIGAR À TARDE"_s);

    // Another branch's key reads nothing, and the e-mail mark leaves the request alone.
    auto outra = dao.FPreencheObjCabecalho({7, u"02"_s});
    EXPECT_EQ(outra->Num_Solicitacao, 0);
    EXPECT_TRUE(outra->Nome_Cliente.isEmpty());
    dao.MarcaEmailEnviado(7, u"02"_s);
    EXPECT_EQ(dao.FPreencheObjCabecalho({7, u"01"_s})->Email_Enviado, 0);
    dao.MarcaEmailEnviado(7, u"01"_s);
    EXPECT_EQ(dao.FPreencheObjCabecalho({7, u"01"_s})->Email_Enviado, 1);

    dao.PIniciaTransacao();
    dao.PDeletaCabecalho({7, u"01"_s});
    dao.PCancelaTransacao();
    EXPECT_EQ(consulta(u"select count(*) from SOL_PROD_IND_C"_s), QStringList{u"1"_s});
    dao.PDeletaCabecalho({7, u"01"_s});
    EXPECT_EQ(consulta(u"select count(*) from SOL_PROD_IND_C"_s), QStringList{u"0"_s});
}

TEST_F(TSolProdNaoDispDaoTest, ItensComUnidadeEGradeVazia)
{
    banco.Executa(
        {u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, PRECO) "
         "VALUES ('000010', 'CANETA', 'CX', 0, 12.5)"_s});
    solProdNaoDispTeste::TClassItensSolicitacao item;
    item.Num_Solicitacao = 4;
    item.CodProd = u"000010"_s;
    item.Descricao = u"CANETA"_s;
    item.CodGrade = u" "_s;
    item.Qtde_Sol = 3;
    item.Preco_Atual = 12.5;
    item.Enviar_Email = 1;
    dao.PInsereItens(item);
    EXPECT_EQ(consulta(u"select CODGRADE from SOL_PROD_IND_I"_s), QStringList{u"0000"_s});

    item.Qtde_Sol = 5;
    item.CodGrade.clear();
    dao.PAlteraItens(item);
    auto itens = dao.FPreencheObjItens(4);
    ASSERT_EQ(itens->Count(), 1);
    EXPECT_EQ(itens->FItem(0).Qtde_Sol, 5);
    EXPECT_EQ(itens->FItem(0).CodGrade, u"0000"_s);
    EXPECT_EQ(itens->FItem(0).Unidade, u"CX"_s);
    EXPECT_EQ(itens->FItem(0).Enviar_Email, 1);

    TDadosProduto produto;
    dao.FRetornaDadosProduto(produto, u"000010"_s);
    EXPECT_EQ(produto.Descricao, u"CANETA"_s);
    EXPECT_EQ(produto.Preco, 12.5);
    EXPECT_EQ(produto.Unidade, u"CX"_s);
    dao.FRetornaDadosProduto(produto, u"999999"_s);
    EXPECT_TRUE(produto.CodProd.isEmpty());
    EXPECT_EQ(produto.Preco, 0);

    dao.PDeletaItens(4);
    EXPECT_EQ(dao.FPreencheObjItens(4)->Count(), 0);
}

TEST_F(TSolProdNaoDispDaoTest, DescricaoDasGradesPeloTipo)
{
    banco.Executa(
        {u"DELETE FROM SUBGRADE"_s,
         u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL')"_s,
         u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'VERDE', 1)"_s,
         u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'P', 2)"_s,
         u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000021', 'CAMISA', 3)"_s,
         u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000022', 'BONE', 1)"_s,
         u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000023', 'LAPIS', 0)"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000021', '0102')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000021', '0199')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000021', '9999')"_s,
         u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000022', '0001')"_s});
    struct Caso
    {
        const char *produto;
        QStringList descricoes;
    };
    const Caso casos[] = {{"000021", {u"VERDE P"_s, u"VERDE"_s, QString()}},
                          {"000022", {u"AZUL"_s}},
                          {"000023", {QString()}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.produto);
        auto grades = dao.FPreencheObjGrade(QString::fromUtf8(caso.produto));
        ASSERT_EQ(grades->Count(), caso.descricoes.size());
        for (int n = 0; n < grades->Count(); ++n) {
            EXPECT_EQ(grades->FGrade(n).Grade, caso.descricoes[n]);
            EXPECT_EQ(grades->FGrade(n).CodProd, QString::fromUtf8(caso.produto));
        }
    }
}

} // namespace
