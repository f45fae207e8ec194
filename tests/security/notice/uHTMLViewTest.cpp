#include "security/notice/uHTMLView.h"
#include "security/notice/ChatKOVBO.h"
#include "security/notice/uHTMLRecursosUtil.h"

#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/session/USessao.h"
#include "security/login/SenhaAlcada.h"
#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// JOAO is logged in; GERENTE (password "999") is a manager who may approve.
class THTMLViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa(
            {u"INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, GERENTE) VALUES ('GERENTE', '"_s
                 + funcoes::CodificaSenha(u"999"_s, 8) + u"', 'S', 'S')"_s,
             u"UPDATE CADUSUA SET GERENTE = 'S', ATIVO = 'S' WHERE USUARIO = 'ADMIN'"_s});
        funcoes::UsuarioAtual = u"JOAO"_s;
        TSessao::get().DefineUsuarioLogado(u"JOAO"_s);
        TSessao::get().DefineSistema(u"TRV"_s);
    }
    void TearDown() override { funcoes::UsuarioAtual.clear(); }

    QString registros()
    {
        return banco.Le(u"SELECT LIST(TRIM(NOMETAB) || ':' || TRIM(USUARIO), ' ') FROM MOVLOG"_s);
    }

    TBancoDoLogin banco;
};

void aprova(const QString &pUsuario, const QString &pSenha)
{
    aoAbrirModal([=](QDialog &pDialogo) {
        auto &alcada = static_cast<TFSenhaAlcada &>(pDialogo);
        alcada.EdUsuario->setText(pUsuario);
        alcada.EdSenha->setText(pSenha);
        alcada.BtOk->click();
        if (alcada.isVisible())
            alcada.BtCancelar->click();
    });
}

} // namespace

TEST_F(THTMLViewTest, CienciaDoBeneficioSoComAprovacaoDoSupervisor)
{
    TMensagensGravadas mensagens;
    // OK without ticking closes and records nothing: the notice comes again
    aoAbrirModal([](QDialog &pDialogo) {
        auto &janela = static_cast<TfHTMLView &>(pDialogo);
        EXPECT_EQ(janela.windowTitle(), u"Código de Benefício Fiscal (NT 2019.001)"_s);
        EXPECT_TRUE(janela.chkCiencia->isVisible());
        janela.btnOk->click();
    });
    EXPECT_EQ(TfHTMLView::ShowResource(u"CODIGOBENEFICIO"_s, true, u"NT2019001"_s, true),
              QDialog::Accepted);
    EXPECT_EQ(registros(), QString());
    // ticked, approval refused: stays open
    aoAbrirModal([](QDialog &pDialogo) {
        auto &janela = static_cast<TfHTMLView &>(pDialogo);
        janela.chkCiencia->setChecked(true);
        aprova(u"GERENTE"_s, u"errada"_s);
        janela.btnOk->click();
        EXPECT_TRUE(janela.isVisible());
        aprova(u"GERENTE"_s, u"999"_s);
        janela.btnOk->click();
    });
    TfHTMLView::ShowResource(u"CODIGOBENEFICIO"_s, true, u"NT2019001"_s, true);
    EXPECT_EQ(registros(), u"NT2019001:JOAO"_s);
    EXPECT_EQ(banco.Le(u"SELECT OBSERVACAO FROM MOVLOG"_s).right(25),
              u"e liberação do usuário: GERENTE"_s.right(25));
    // ADMIN approves without a record
    banco.Executa({u"DELETE FROM MOVLOG"_s});
    aoAbrirModal([](QDialog &pDialogo) {
        auto &janela = static_cast<TfHTMLView &>(pDialogo);
        janela.chkCiencia->setChecked(true);
        aprova(u"ADMIN"_s, u"ADMIN"_s);
        janela.btnOk->click();
    });
    TfHTMLView::ShowResource(u"CODIGOBENEFICIO"_s, true, u"NT2019001"_s, true);
    EXPECT_EQ(registros(), QString());
}

TEST_F(THTMLViewTest, CienciaSemAprovacaoExigeAMarca)
{
    TMensagensGravadas mensagens;
    aoAbrirModal([](QDialog &pDialogo) {
        auto &janela = static_cast<TfHTMLView &>(pDialogo);
        janela.reject();
        EXPECT_TRUE(janela.isVisible());
        janela.btnOk->click();
        EXPECT_TRUE(janela.isVisible());
        janela.chkCiencia->setChecked(true);
        janela.btnOk->click();
    });
    EXPECT_EQ(TfHTMLView::ShowResource(u"MUDANCANFE4_00"_s, true, u"AVISO"_s, false),
              QDialog::Accepted);
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"É obrigatório confirmar a ciência das informações apresentadas."_s,
                           u"Favor confirmar que está ciente das informações apresentadas."_s}));
    EXPECT_EQ(registros(), u"AVISO:JOAO"_s);
}

TEST_F(THTMLViewTest, SoEnderecosWeb)
{
    TMensagensGravadas mensagens;
    EXPECT_EQ(TfHTMLView::ShowURL(u"file:///etc/passwd"_s, false, false), QDialog::Rejected);
    EXPECT_EQ(TfHTMLView::ShowURL(u"javascript:alert(1)"_s, false, false), QDialog::Rejected);
    EXPECT_EQ(mensagens.alertas().size(), 2);
}

TEST(THTMLRecursoTest, EnderecoDoRecurso)
{
    EXPECT_EQ(THTMLRecurso::MakeResourceURL(u"Pelvora Mat.exe"_s, u"CODIGOBENEFICIO"_s),
              u"res://Pelvora%20Mat.exe/CODIGOBENEFICIO"_s);
    EXPECT_EQ(THTMLRecurso::MakeResourceURL(u"a.exe"_s, 23, u"HTML"_s),
              u"res://a.exe/HTML/%2323"_s);
    EXPECT_EQ(THTMLRecurso::Codifica(u"ç/~"_s), u"%E7%2F%7E"_s);
    EXPECT_THROW(THTMLRecurso::MakeResourceURL(u"a.exe"_s, QString()), std::exception);
    EXPECT_FALSE(THTMLRecurso::Documento(u"MUDANCANFE4_00"_s).isEmpty());
}

TEST(TChatKOVBOTest, NomeECodigoNoModelo)
{
    struct Caso
    {
        QString nome, usuario, codigo, esperado;
    };
    const QString modelo = u"https://chat.exemplo/?n=$NOME&c=$codCliente&x=$nome"_s;
    const Caso casos[] = {
        {u"Ana Maria"_s, u"ANA"_s, u"123"_s,
         u"https://chat.exemplo/?n=Ana%20Maria&c=00000123&x=Ana%20Maria"_s},
        {u"  "_s, u"JOAO"_s, u"5"_s, u"https://chat.exemplo/?n=JOAO&c=00000005&x=JOAO"_s},
        {u"A&B=C"_s, u"X"_s, u"1"_s, u"https://chat.exemplo/?n=A%26B%3DC&c=00000001&x=A%26B%3DC"_s},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(TChatKOVBO::MontaLink(modelo, caso.nome, caso.usuario, caso.codigo),
                  caso.esperado);
}
