#include "security/login/UPesquisaUsuarioView.h"

#include "core/session/UCadusuaDao.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The login's users (ADMIN, JOAO, MARIA inactive) and a few more: ANA with the full-access
// marker despite a customised row, ALVARO with two access types in two modules.
class TPesquisaUsuarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (banco.Le(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                     "'ACESSOMODULO'"_s)
            == u"0"_s) {
            banco.Executa({u"CREATE TABLE ACESSOMODULO (USUARIO VARCHAR(10) NOT NULL, "
                           "SISTEMAC VARCHAR(3) NOT NULL, TIPOACESSO INTEGER DEFAULT 0)"_s});
        }
        banco.Executa({u"DELETE FROM ACESSOMODULO"_s,
                       u"INSERT INTO CADUSUA (USUARIO, ATIVO, ALFA) VALUES ('ANA', 'S', '"_s
                           + TCadusuaDao::MarcadorAcessoTotal() + u"')"_s,
                       u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('ALVARO', 'S')"_s,
                       u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('BETO', NULL)"_s,
                       u"INSERT INTO ACESSOMODULO VALUES ('ANA', 'MAT', 2)"_s,
                       u"INSERT INTO ACESSOMODULO VALUES ('ALVARO', 'MAT', 1)"_s,
                       u"INSERT INTO ACESSOMODULO VALUES ('ALVARO', 'VEN', 2)"_s});
    }

    static QStringList linhas(const TFrmPesquisaUsuarios &pTela)
    {
        QStringList lista;
        for (int linha = 0; linha < pTela.grdUsuarios->rowCount(); ++linha) {
            lista << pTela.grdUsuarios->item(linha, 0)->text() + u' '
                         + pTela.grdUsuarios->item(linha, 1)->text() + u' '
                         + pTela.grdUsuarios->item(linha, 2)->text();
        }
        return lista;
    }

    TBancoDoLogin banco;
};

} // namespace

TEST_F(TPesquisaUsuarioTest, FiltrosEFormaDasLinhas)
{
    struct Caso
    {
        const char *nome;
        QString usuario;
        int status;
        int acesso;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"começo do nome", u"A"_s, 0, 0,
         {u"ADMIN ATIVO TOTAL"_s, u"ALVARO ATIVO TOTAL AO MÓDULO"_s,
          u"ALVARO ATIVO PERSONALIZADO"_s, u"ANA ATIVO TOTAL"_s}},
        {"nome exato", u"ANA"_s, 0, 0, {u"ANA ATIVO TOTAL"_s}},
        {"inativos, nulo conta como N", QString(), 2, 0,
         {u"BETO INATIVO TOTAL"_s, u"MARIA INATIVO TOTAL"_s}},
        {"personalizado", u"AL"_s, 1, 3, {u"ALVARO ATIVO PERSONALIZADO"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        TFrmPesquisaUsuarios tela;
        tela.edtUsuario->setText(caso.usuario);
        tela.cmbStatus->setCurrentIndex(caso.status);
        tela.cmbAcesso->setCurrentIndex(caso.acesso);
        tela.btnPesquisarClick();
        QStringList obtido = linhas(tela);
        // one user may come once per access type; their order among themselves is free
        QStringList esperado = caso.esperado;
        obtido.sort();
        esperado.sort();
        EXPECT_EQ(obtido, esperado);
        EXPECT_TRUE(tela.btnOK->isEnabled());
        EXPECT_EQ(tela.lblContador->text(),
                  esperado.size() == 1
                      ? u"1 usuário encontrado."_s
                      : QString::number(esperado.size()) + u" usuários encontrados."_s);
        EXPECT_TRUE(mensagens.alertas().isEmpty());
    }
}

TEST_F(TPesquisaUsuarioTest, NadaEncontradoLimpaOsFiltros)
{
    TMensagensGravadas mensagens;
    TFrmPesquisaUsuarios tela;
    tela.edtUsuario->setText(u"ZE"_s);
    tela.cmbStatus->setCurrentIndex(1);
    tela.btnPesquisarClick();
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Usuário não encontrado."_s});
    EXPECT_TRUE(tela.edtUsuario->text().isEmpty());
    EXPECT_EQ(tela.cmbStatus->currentText(), u"TODOS"_s);
    EXPECT_FALSE(tela.btnOK->isEnabled());
}

TEST_F(TPesquisaUsuarioTest, RetornaUsuarioEscolhidoOuVazio)
{
    aoAbrirModal([](QDialog &dialogo) {
        auto &tela = static_cast<TFrmPesquisaUsuarios &>(dialogo);
        tela.edtUsuario->setText(u"JO"_s);
        tela.btnPesquisar->click();
        tela.btnOK->click();
    });
    EXPECT_EQ(TFrmPesquisaUsuarios::RetornaUsuario(), u"JOAO"_s);

    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({true});
    aoAbrirModal([](QDialog &dialogo) {
        auto &tela = static_cast<TFrmPesquisaUsuarios &>(dialogo);
        tela.btnPesquisar->click();
        teclaEm(&tela, Qt::Key_Escape);
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(tela.grdUsuarios->rowCount(), 0);
        teclaEm(&tela, Qt::Key_Escape);
    });
    EXPECT_EQ(TFrmPesquisaUsuarios::RetornaUsuario(), QString());
    EXPECT_EQ(mensagens.perguntas(), QStringList{u"Deseja sair da pesquisa?"_s});
}
