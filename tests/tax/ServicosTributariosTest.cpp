#include "tax/ServicosTributarios.h"

#include "core/funcoes/funcoes.Servicos.h"
#include "core/funcoes/funcoes.Tributos.h"
#include "core/util/UClassFuncoes.Fiscal.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UCst_ipiDaoImpl.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasLeitura.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ServicosTributariosTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TFbConexao &conexao = banco.Conexao();

    void SetUp() override
    {
        CriaTabelasLeitura(banco, {u"CST_CFOP"_s, u"CST_IPI"_s});
        banco.Executa({u"INSERT INTO CST_IPI VALUES ('05', 'Entrada com suspensão')"_s,
                       u"INSERT INTO CST_CFOP VALUES ('060', '5405')"_s});
        RegistraServicosTributarios();
    }
    void TearDown() override { funcoes::Servicos() = funcoes::TServicos(); }
};

TEST_F(ServicosTributariosTest, DaosDeCSTeCFOP)
{
    EXPECT_EQ(TCst_cfopDao(conexao).FRetorna(u"060"_s, u"5405"_s),
              (TCst_cfop{u"060"_s, u"5405"_s}));
    EXPECT_FALSE(TCst_cfopDao(conexao).FRetorna(u"060"_s, u"5'05"_s).has_value());
    EXPECT_EQ(TCst_ipiDaoImpl(conexao).FRetorna(u"05"_s)->Descricao, u"Entrada com suspensão"_s);
    EXPECT_FALSE(TCst_ipiDaoImpl(conexao).FRetorna(u"'5"_s).has_value());
    EXPECT_TRUE(
        mensagemDe([&] {
            TCst_cfopDao(conexao).FInsere(TCst_cfop{u"060"_s, u"5405"_s});
        }).startsWith(u"Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: "_s));
}

TEST_F(ServicosTributariosTest, RotinasCompartilhadasUsamOsDaos)
{
    QLineEdit edit;
    edit.setText(u"5"_s);
    EXPECT_TRUE(funcoes::ValidaCSTIPI(conexao, &edit));
    edit.setText(u"'9"_s);
    TMensagensGravadas mensagens;
    EXPECT_FALSE(funcoes::ValidaCSTIPI(conexao, &edit));

    EXPECT_TRUE(UClassFuncoes::TFuncoes::InsereCST_CFOP(&conexao, u"060"_s, u"5102, 6102"_s));
    EXPECT_TRUE(TCst_cfopDao(conexao).FRetorna(u"060"_s, u"6102"_s).has_value());
    EXPECT_TRUE(
        UClassFuncoes::TFuncoes::ValidaCSTCFOP(&conexao, u"060"_s, u"5102"_s, QString(), 1));
    EXPECT_FALSE(
        UClassFuncoes::TFuncoes::InsereCST_CFOP(&conexao, u"060"_s, u"5102"_s)); // already linked
    EXPECT_EQ(mensagens.informacoes().size(), 1);
}

} // namespace
