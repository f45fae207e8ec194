#include "security/login/View.ConfiguraBancoDados.h"

#include "core/data/Util.Conexao.h"
#include "core/util/Util.Criptografia.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TfrmConfiguraBancoDadosTest : public ::testing::Test
{
protected:
    void SetUp() override { PastaAplicacao::DefineCaminho(pasta()); }
    void TearDown() override
    {
        // Whatever the dialog left in the shared connection, it ends on this test's database,
        // closed.
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }

    QString pasta() const { return banco.Pasta().Caminho() + u"/"_s; }
    QString arquivo(const QString &pNome) const { return pasta() + pNome; }

    /// Opens the dialog, lets pAcao fill it and press its buttons, and gives back the result.
    bool configura(const std::function<void(TfrmConfiguraBancoDados &)> &pAcao)
    {
        aoAbrirModal([&](QDialog &pDialogo) {
            auto &dialogo = static_cast<TfrmConfiguraBancoDados &>(pDialogo);
            pAcao(dialogo);
            if (dialogo.isVisible())
                dialogo.btnCancelar->click();
        });
        return TfrmConfiguraBancoDados::Configurar(false);
    }

    TBancoModelo banco;
};

} // namespace

TEST_F(TfrmConfiguraBancoDadosTest, SemConfiguracaoOfereceOBancoEmbutidoDaPasta)
{
    QString caminho, usuario, senha;
    EXPECT_FALSE(configura([&](TfrmConfiguraBancoDados &pDialogo) {
        caminho = pDialogo.edtCaminhoBD->text();
        usuario = pDialogo.edtUsuarioBD->text();
        senha = pDialogo.edtSenhaBD->text();
    }));
    EXPECT_EQ(caminho, arquivo(u"TARNOVELISK.FDB"_s));
    EXPECT_EQ(usuario, u"SYSDBA"_s);
    EXPECT_EQ(senha, TConexao::SenhaPadrao());
}

TEST_F(TfrmConfiguraBancoDadosTest, SoCaminhoDirMostraSeuCaminhoComOUsuarioPadrao)
{
    QFile dir(arquivo(u"Caminho.dir"_s));
    ASSERT_TRUE(dir.open(QIODevice::WriteOnly));
    dir.write("  /srv/banco/LOJA.FDB  \r\n");
    dir.close();
    QString caminho, usuario;
    configura([&](TfrmConfiguraBancoDados &pDialogo) {
        caminho = pDialogo.edtCaminhoBD->text();
        usuario = pDialogo.edtUsuarioBD->text();
    });
    EXPECT_EQ(caminho, u"/srv/banco/LOJA.FDB"_s);
    EXPECT_EQ(usuario, u"SYSDBA"_s);
}

TEST_F(TfrmConfiguraBancoDadosTest, UsuarioPadraoGravaSoCaminhoDir)
{
    TMensagensGravadas mensagens;
    EXPECT_TRUE(configura([&](TfrmConfiguraBancoDados &pDialogo) {
        pDialogo.edtCaminhoBD->setText(banco.Caminho());
        pDialogo.edtUsuarioBD->setText(u"sysdba"_s);
        pDialogo.edtSenhaBD->setText(TConexao::SenhaPadrao().toUpper());
        pDialogo.btnOk->click();
    }));
    EXPECT_TRUE(mensagens.todas().isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo(u"Caminho.ini"_s)));
    QFile dir(arquivo(u"Caminho.dir"_s));
    ASSERT_TRUE(dir.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(dir.readLine()).trimmed(), banco.Caminho());
}

TEST_F(TfrmConfiguraBancoDadosTest, OutroUsuarioGravaCaminhoIniCifrado)
{
    TMensagensGravadas mensagens;
    EXPECT_TRUE(configura([&](TfrmConfiguraBancoDados &pDialogo) {
        pDialogo.edtCaminhoBD->setText(banco.Caminho());
        pDialogo.edtUsuarioBD->setText(u"LOJA"_s);
        pDialogo.edtSenhaBD->setText(u"segredo"_s);
        pDialogo.btnOk->click();
    }));
    EXPECT_FALSE(QFile::exists(arquivo(u"Caminho.dir"_s)));
    const TIniFile ini(arquivo(u"Caminho.ini"_s));
    const auto &cripto = Util::Criptografia::TCriptografia::get();
    EXPECT_EQ(ini.ReadString(u"DATABASE"_s, u"Caminho"_s, QString()), banco.Caminho());
    const QString senha = ini.ReadString(u"DATABASE"_s, u"Senha"_s, QString());
    EXPECT_NE(senha, u"segredo"_s);
    EXPECT_EQ(cripto.decriptaString(senha), u"segredo"_s);
    EXPECT_EQ(cripto.decriptaString(ini.ReadString(u"DATABASE"_s, u"Usuario"_s, QString())),
              u"LOJA"_s);
}

TEST_F(TfrmConfiguraBancoDadosTest, CamposRecusadosNaoGravamNada)
{
    struct Caso
    {
        const char *nome;
        QString caminho;
        QString usuario;
        QString senha;
        QString mensagem;
    };
    const Caso casos[] = {
        {"caminho em branco", u"  "_s, u"SYSDBA"_s, u"x"_s,
         u"Caminho do banco de dados não pode ficar em branco."_s},
        {"pasta que não existe", u"/nao/existe/BANCO.FDB"_s, u"SYSDBA"_s, u"x"_s,
         u"Caminho do banco de dados não é válido."_s},
        {"usuário em branco", banco.Caminho(), QString(), u"x"_s,
         u"Usuário do banco de dados não pode ficar em branco."_s},
        {"senha em branco", banco.Caminho(), u"SYSDBA"_s, QString(),
         u"Senha do banco de dados não pode ficar em branco."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMensagensGravadas mensagens;
        EXPECT_FALSE(configura([&](TfrmConfiguraBancoDados &pDialogo) {
            pDialogo.edtCaminhoBD->setText(caso.caminho);
            pDialogo.edtUsuarioBD->setText(caso.usuario);
            pDialogo.edtSenhaBD->setText(caso.senha);
            pDialogo.btnOk->click();
        }));
        EXPECT_EQ(mensagens.alertas(), QStringList{caso.mensagem});
        EXPECT_FALSE(QFile::exists(arquivo(u"Caminho.dir"_s)));
        EXPECT_FALSE(QFile::exists(arquivo(u"Caminho.ini"_s)));
    }
}
