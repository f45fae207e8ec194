#include "security/users/UPermissoesUsuariosView.h"
#include "security/users/FrameSelecaoUsuarios.h"

#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ADMIN and JOAO active (JOAO without the price tab), MARIA inactive with it.
class TPermissaoUsuariosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"UPDATE CADUSUA SET ATIVO = 'S', PERMISSAOABAPRECO = 1 WHERE USUARIO = "
                       "'ADMIN'"_s,
                       u"UPDATE CADUSUA SET PERMISSAOABAPRECO = 0 WHERE USUARIO = 'JOAO'"_s,
                       u"UPDATE CADUSUA SET PERMISSAOABAPRECO = 1 WHERE USUARIO = 'MARIA'"_s});
    }
    QString permissoes()
    {
        return banco.Le(u"SELECT LIST(TRIM(USUARIO) || '=' || PERMISSAOABAPRECO, ' ') FROM "
                        "(SELECT * FROM CADUSUA ORDER BY USUARIO)"_s);
    }
    TBancoDoLogin banco;
};

} // namespace

TEST_F(TPermissaoUsuariosTest, TodosMarcaOuDesmarcaEConfirmarGrava)
{
    TMensagensGravadas mensagens;
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TfrmPermissaoUsuarios &>(pDialogo);
        EXPECT_EQ(dialogo.grpUsuarios->title(), u"Usuários"_s);
        EXPECT_TRUE(dialogo.btnInfo->isVisible());
        ASSERT_EQ(dialogo.frmUsuarios->clbUsuarios->count(), 2); // inactive users left out
        EXPECT_FALSE(dialogo.chkTodos->isChecked());
        dialogo.chkTodos->click(); // one unchecked: everybody checked
        EXPECT_TRUE(dialogo.frmUsuarios->MarcarTodos());
        EXPECT_TRUE(dialogo.chkTodos->isChecked());
        dialogo.chkTodos->click(); // all checked: everybody unchecked
        EXPECT_EQ(dialogo.frmUsuarios->clbUsuarios->item(0)->checkState(), Qt::Unchecked);
        dialogo.frmUsuarios->clbUsuarios->item(1)->setCheckState(Qt::Checked);
        dialogo.btnConfirmar->click();
    });
    TfrmPermissaoUsuarios dialogo;
    dialogo.vCampoCadUsua = u"PermissaoAbaPreco"_s;
    dialogo.vExibirBtnInfo = true;
    dialogo.vTituloGroupBox = u"Usuários"_s;
    dialogo.exec();
    EXPECT_EQ(permissoes(), u"ADMIN=0 JOAO=1 MARIA=1"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TPermissaoUsuariosTest, CancelarNaoGrava)
{
    aoAbrirModal([](QDialog &pDialogo) {
        auto &dialogo = static_cast<TfrmPermissaoUsuarios &>(pDialogo);
        dialogo.chkTodos->click();
        dialogo.frmUsuarios->clbUsuarios->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(dialogo.chkTodos->isChecked()); // unchecking a user unchecks "Todos"
        dialogo.btnCancelar->click();
    });
    TfrmPermissaoUsuarios dialogo;
    dialogo.vCampoCadUsua = u"PERMISSAOABAPRECO"_s;
    dialogo.exec();
    EXPECT_EQ(permissoes(), u"ADMIN=1 JOAO=0 MARIA=1"_s);
}

TEST_F(TPermissaoUsuariosTest, FramePorColunaInteiraOuLogica)
{
    banco.Executa({u"UPDATE CADUSUA SET LIBERANFDEVOLUCAOCOMDIFERENCA = 1 WHERE USUARIO = "
                   "'JOAO'"_s});
    TSelecaoUsuariosFrame frame;
    frame.Carregar(u"Liberanfdevolucaocomdiferenca"_s);
    ASSERT_EQ(frame.clbUsuarios->count(), 2);
    EXPECT_EQ(frame.clbUsuarios->item(1)->text(), u"JOAO"_s);
    EXPECT_EQ(frame.clbUsuarios->item(1)->checkState(), Qt::Checked);
    frame.MarcarTodos(true);
    frame.Gravar();
    EXPECT_EQ(banco.Le(u"SELECT LIST(LIBERANFDEVOLUCAOCOMDIFERENCA) FROM CADUSUA WHERE ATIVO = "
                       "'S'"_s),
              u"1,1"_s);
}
