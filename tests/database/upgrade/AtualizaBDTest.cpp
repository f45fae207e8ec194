#include "database/upgrade/AtualizaBD.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
class TFrmAtualizaBDTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFrmAtualizaBD::FinalizaPrograma() = [this] { ++finalizacoes; };
    }
    void TearDown() override { TFrmAtualizaBD::FinalizaPrograma() = {}; }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    int finalizacoes = 0;
};
} // namespace

TEST_F(TFrmAtualizaBDTest, ListaDeErrosCortaEm100Caracteres)
{
    TFrmAtualizaBD tela(banco.Conexao());
    tela.RegistraErroTela(QString(120, u'R'), QString(130, u'D'));
    tela.MostraProgresso(u"ATUALIZANDO BANCO 22.08"_s, 0);
    ASSERT_EQ(tela.TabErro->rowCount(), 1);
    EXPECT_EQ(tela.TabErro->item(0, 0)->text(), QString(100, u'R'));
    EXPECT_EQ(tela.TabErro->item(0, 1)->text(), QString(100, u'D'));
    EXPECT_EQ(tela.TextoPainel(0), u"ATUALIZANDO BANCO 22.08"_s);
    EXPECT_EQ(tela.TabErro->headerData(1, Qt::Horizontal).toString(), u"Descrição do Erro"_s);
}

TEST_F(TFrmAtualizaBDTest, AtualizacaoSemErrosTerminaEFechaATela)
{
    TFrmAtualizaBD tela(banco.Conexao());
    tela.show();
    EXPECT_FALSE(tela.LabelMensagem->isVisible());
    tela.findChild<QPushButton *>(u"BtOk"_s)->click();
    EXPECT_EQ(tela.TabErro->rowCount(), 0);
    EXPECT_EQ(tela.TextoPainel(0), u"Fim das atualizações"_s);
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Fim das atualizações"_s});
    // Every table the key check names has its key: the only alert is the closing notice.
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"O sistema será finalizado para que as alterações façam efeito."_s});
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(finalizacoes, 1);
}

TEST_F(TFrmAtualizaBDTest, OutroUsuarioConectadoAvisaERecusa)
{
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TFrmAtualizaBD tela(banco.Conexao());
    tela.show();
    EXPECT_TRUE(tela.LabelMensagem->isVisible());
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"Outros usuários estão conectados ao banco de dados. A atualização da "
                          u"base de dados só "
                          u"pode ser executada quando nenhuma outra conexão estiver aberta."_s});
    EXPECT_FALSE(tela.MAtualizou);
    EXPECT_TRUE(tela.BtOk->isEnabled());
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(TFrmAtualizaBDTest, ErrosDaAtualizacaoFicamNaListaETelaAberta)
{
    // A table the dictionary wants with a key, made here with rows that make the key impossible.
    banco.Executa({u"ALTER TABLE CADUSUA DROP CONSTRAINT PK_CADUSUA"_s,
                   u"INSERT INTO CADUSUA (USUARIO) VALUES ('ADMIN')"_s});
    TFrmAtualizaBD tela(banco.Conexao());
    tela.show();
    tela.BtOk->click();
    ASSERT_GT(tela.TabErro->rowCount(), 0);
    EXPECT_EQ(tela.TabErro->item(0, 0)->text(),
              u"fbAtualizaEstruturaConstraint TAB:CADUSUA CAMP:PK_CADUSUA"_s);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_TRUE(tela.MAtualizou);
    tela.BtCancelar->click();
    EXPECT_EQ(finalizacoes, 1); // closing after a completed run still ends the program
}

TEST_F(TFrmAtualizaBDTest, SairDuranteAAtualizacaoERecusado)
{
    TFrmAtualizaBD tela(banco.Conexao());
    tela.show();
    tela.MEmAtualizacao = true;
    tela.BtCancelar->click();
    EXPECT_EQ(
        mensagens.alertas(),
        QStringList{u"O Processo de atualização está em execução e não poderá ser finalizado."_s});
    EXPECT_TRUE(tela.isVisible());
    tela.MEmAtualizacao = false;
}

TEST_F(TFrmAtualizaBDTest, PedidoSemChaveOfereceARecriacaoDaChave)
{
    // Two customers' orders under one number: no key can be made until one of them goes.
    const QString insere = u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                           u"VALUES ('01', '51', '00000001', '%1')"_s;
    banco.Executa({u"ALTER TABLE PEDIDOC DROP CONSTRAINT PK_PEDIDOC"_s,
                   insere.arg(u"00000001"_s), insere.arg(u"00000002"_s)});
    TFrmAtualizaBD tela(banco.Conexao());
    tela.show();
    tela.BtOk->click();
    ASSERT_FALSE(mensagens.informacoes().isEmpty());
    EXPECT_TRUE(mensagens.informacoes().first().startsWith(
        u"Ocorreram problemas na atualização da base de dados.\rNão encontrada chave para a "
        u"tabela PedidoC\r"_s))
        << mensagens.informacoes().first().toStdString();
    ASSERT_TRUE(tela.BtAtualizaChave->isVisible());

    banco.Executa(u"DELETE FROM PEDIDOC WHERE CODCLIENTE = '00000002'"_s);
    const int errosAntes = tela.TabErro->rowCount();
    tela.BtAtualizaChave->click();
    EXPECT_EQ(tela.TabErro->rowCount(), errosAntes);
    EXPECT_FALSE(tela.BtAtualizaChave->isVisible());
    EXPECT_TRUE(TAtualizaBaseDados::ExisteChavePrimaria(banco.Conexao(), u"PEDIDOC"_s));
}
