#include "core/funcoes/funcoes.Acessos.h"

#include "core/data/ClassTratamentoOffline.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AcessosTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void SetUp() override
    {
        funcoes::CarregaTabelaAcessos(banco.Conexao());
        acesso(u"FCADPROD"_s, u"1"_s);
        acesso(u"FCADCLI"_s, u"2"_s);
        acesso(u"FPDVNFISC"_s, u"3"_s);
        acesso(u"FCADFORN"_s, u"3"_s);
        acesso(u"FBLOQUEADO"_s, u"0"_s);
        funcoes::UsuarioAtual = u"JOAO"_s;
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual.clear();
        TTratamentoOffline::PSetUsuarioApenasConsulta(false);
    }
    static void acesso(const QString &pForm, const QString &pNivel)
    {
        TClientDataSet &tabela = funcoes::TabelaAcessos();
        tabela.Append();
        tabela.FieldByName(u"FORM"_s).setAsString(pForm);
        tabela.FieldByName(u"NIVEL"_s).setAsString(pNivel);
        tabela.Post();
    }
    static QString nivel(QWidget *pForm)
    {
        QString resultado = u"?"_s;
        funcoes::NivelAcessoUsuario(pForm, resultado);
        return resultado;
    }
};

/// A screen with its name and two buttons.
template <class T>
std::unique_ptr<T> tela(const QString &pNome)
{
    auto form = std::make_unique<T>();
    form->setObjectName(pNome);
    new QPushButton(u"Gravar"_s, form.get()); // owned by the form
    new QPushButton(u"Excluir"_s, form.get());
    return form;
}

bool algumBotaoHabilitado(const QWidget &pForm)
{
    for (const QPushButton *botao : pForm.findChildren<QPushButton *>())
        if (botao->isEnabled())
            return true;
    return false;
}

TEST_F(AcessosTest, NivelDeCadaTelaPeloNomeEmMaiusculas)
{
    struct Caso { const char *form; const char *nivel; };
    const Caso casos[] = {{"FCadProd", "1"}, {"fcadcli", "2"}, {"FCADFORN", "3"},
                          {"FBLOQUEADO", "0"}, {"FNAOCADASTRADA", "0"}, {"", "0"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.form);
        EXPECT_EQ(funcoes::NivelAcessoForm(QString::fromUtf8(caso.form)), QString::fromUtf8(caso.nivel));
    }
}

TEST_F(AcessosTest, TelaForaDaTabelaNaoTemAcessoNemBotoes)
{
    // In a child window of the main window as in a dialog.
    QMdiArea principal;
    const auto filha = tela<QWidget>(u"FNaoCadastrada"_s);
    QWidget *widget = filha.get();
    QMdiSubWindow *janela = principal.addSubWindow(widget);
    EXPECT_EQ(nivel(widget), u"0"_s);
    EXPECT_FALSE(algumBotaoHabilitado(*widget));
    janela->setWidget(nullptr);

    const auto dialogo = tela<QDialog>(u"FDialogoNovo"_s);
    EXPECT_EQ(nivel(dialogo.get()), u"0"_s);
    EXPECT_FALSE(algumBotaoHabilitado(*dialogo));
}

TEST_F(AcessosTest, CadaNivelDaTabelaComSeusBotoes)
{
    struct Caso { const char *form; bool apenasConsulta; const char *nivel; bool botoes; };
    const Caso casos[] = {
        {"FCADPROD", false, "1", true},  {"FCADCLI", false, "2", true},
        {"FCADFORN", false, "3", true},  {"FBLOQUEADO", false, "0", false},
        {"FCADFORN", true, "1", true},   {"FCADCLI", true, "1", true},
        {"FCADPROD", true, "1", true},   {"FPDVNFISC", true, "3", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.form) + (caso.apenasConsulta ? " consulta" : ""));
        TTratamentoOffline::PSetUsuarioApenasConsulta(caso.apenasConsulta);
        const auto form = tela<QDialog>(QString::fromUtf8(caso.form));
        EXPECT_EQ(nivel(form.get()), QString::fromUtf8(caso.nivel));
        EXPECT_EQ(algumBotaoHabilitado(*form), caso.botoes);
    }
}

TEST_F(AcessosTest, AdminEMestreSemLinhaNaTabela)
{
    struct Caso { const char *usuario; bool apenasConsulta; const char *nivel; };
    const Caso casos[] = {{"ADMIN", false, "3"}, {"MESTRE", false, "3"}, {"ADMIN", true, "1"},
                          {"admin", false, "0"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        funcoes::UsuarioAtual = QString::fromUtf8(caso.usuario);
        TTratamentoOffline::PSetUsuarioApenasConsulta(caso.apenasConsulta);
        const auto form = tela<QDialog>(u"FNAOCADASTRADA"_s);
        EXPECT_EQ(nivel(form.get()), QString::fromUtf8(caso.nivel));
    }
}

TEST_F(AcessosTest, SemFormNemJanelaAtivaNaoHaAcesso)
{
    EXPECT_EQ(nivel(nullptr), u"0"_s);
}

TEST_F(AcessosTest, TabelaAindaNaoCarregadaNaoDaAcesso)
{
    funcoes::TabelaAcessos().Close();
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCADFORN"_s), u"0"_s);
    funcoes::DefineNivelFormsAcesso(u"3"_s); // nothing to change, nothing raised
}

TEST_F(AcessosTest, DefineNivelEmTodasMenosAsExcecoes)
{
    funcoes::DefineNivelFormsAcesso(u"2"_s, QStringList{u"fcadprod"_s, u"FBLOQUEADO"_s});
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCADPROD"_s), u"1"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FBLOQUEADO"_s), u"0"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FCADFORN"_s), u"2"_s);
    EXPECT_EQ(funcoes::TabelaAcessos().RecNo(), 1);
    funcoes::DefineNivelFormsAcesso(u"1"_s);
    EXPECT_EQ(funcoes::NivelAcessoForm(u"FBLOQUEADO"_s), u"1"_s);
}

} // namespace
