#include "sales/screens/ValidaDescontoGrupoView.h"

#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "security/login/ISenhaAlcada.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TSenhaAlcadaDeTeste : public ISenhaAlcada
{
public:
    bool Libera(QWidget *, QString &pUsuario) override
    {
        ++pedidos;
        pUsuario = u"SUPERVISOR"_s;
        return libera;
    }
    bool libera = false;
    int pedidos = 0;
};

class TValidaDescontoGrupoViewTest : public ::testing::Test
{
protected:
    TValidaDescontoGrupoViewTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
    }
    ~TValidaDescontoGrupoViewTest() override
    {
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    void defineParametro(int pValor)
    {
        banco.Executa({u"UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = %1"_s.arg(pValor),
                       u"INSERT INTO PARAFAT (ULTRAPASSARDESCONTOMAXIMOGRUPO) SELECT %1 FROM "
                       "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)"_s.arg(pValor)});
        TParametrosBO::DestroyInstancia();
    }
    static TColProdutoSimplificado produtos(int pQuantos)
    {
        TColProdutoSimplificado lista;
        for (int i = 1; i <= pQuantos; ++i) {
            TProdutoSimplificado p;
            p.CodProd = u"00000%1"_s.arg(i);
            p.Descricao = u"PRODUTO %1"_s.arg(i);
            p.Grade = u"0000 - GRADE PADRÃO"_s;
            p.IdItem = i;
            lista.PAdiciona(p);
        }
        return lista;
    }

    TBancoModelo banco;
    std::shared_ptr<TSenhaAlcadaDeTeste> senha = std::make_shared<TSenhaAlcadaDeTeste>();
};

TEST_F(TValidaDescontoGrupoViewTest, TextoEBotaoPeloNumeroDeItensEParametro)
{
    struct Caso
    {
        int itens, parametro;
        bool botao;
        const char *inicio;
    };
    const Caso casos[] = {
        {1, 1, false, "O item a seguir ultrapassa"},
        {1, 2, true, "O item a seguir ultrapassa"},
        {2, 1, false, "Os itens a seguir ultrapassam"},
        {2, 2, true, "Os itens a seguir ultrapassam"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " " << c.parametro);
        defineParametro(c.parametro);
        TValidaDescontoGrupoView tela(nullptr, senha);
        tela.setItens(produtos(c.itens));
        tela.show();
        EXPECT_EQ(tela.windowTitle(), u"Inconsistências no Desconto Máximo por Grupo"_s);
        EXPECT_EQ(tela.dbgItens->rowCount(), c.itens);
        EXPECT_EQ(tela.dbgItens->item(0, 1)->text(), u"000001"_s);
        EXPECT_EQ(tela.btnSenhaAlcada->isVisible(), c.botao);
        EXPECT_TRUE(tela.lblTexto->text().startsWith(QString::fromUtf8(c.inicio)));
        EXPECT_EQ(tela.lblTexto->text().endsWith(u"senha alçada."_s), c.botao);
    }
}

TEST_F(TValidaDescontoGrupoViewTest, LiberacaoPelaSenhaAlcada)
{
    defineParametro(2);
    TValidaDescontoGrupoView tela(nullptr, senha);
    tela.vEcf = true;
    tela.setItens(produtos(2));
    tela.show();
    tela.btnSenhaAlcada->click();
    EXPECT_EQ(senha->pedidos, 1);
    EXPECT_TRUE(tela.isVisible()); // not released: the dialog stays

    senha->libera = true;
    tela.btnSenhaAlcada->click();
    EXPECT_EQ(tela.result(), int(QDialogButtonBox::Yes));
    EXPECT_FALSE(tela.isVisible());

    TValidaDescontoGrupoView recusa(nullptr, senha);
    recusa.show();
    recusa.btnOk->click();
    EXPECT_EQ(recusa.result(), int(QDialog::Rejected));
}

} // namespace
