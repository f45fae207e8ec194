#include "sales/screens/PedevendPdv.h"

#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Sellers: 0007 of every branch, 0008 inactive, 0009 of branch 02; branch 01 logged.
class TFPedeVenPdvTest : public ::testing::Test
{
protected:
    TFPedeVenPdvTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        banco.Executa({
            u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODBARRASVEND) VALUES ('0007', "
            "'ANA', 'S', '789000')"_s,
            u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0008', 'BETO', 'N')"_s,
            u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0009', "
            "'CAIO', 'S', '02')"_s,
        });
        funcoes::CodEmpresaAtual = u"01"_s;
    }
    ~TFPedeVenPdvTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    static void esc(QWidget *pTela)
    {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(pTela, &tecla);
    }

    TBancoModelo banco;
};

TEST_F(TFPedeVenPdvTest, PorCodigo)
{
    TMensagensGravadas mensagens;
    // "7" is seller 0007, given with OK.
    bool pediu = false;
    QTimer::singleShot(0, [] {
        auto *tela = qobject_cast<TFPedeVenPdv *>(QApplication::activeModalWidget());
        ASSERT_NE(tela, nullptr);
        tela->CodPedeVend->setText(u"7"_s);
        tela->BtOK->click();
    });
    EXPECT_EQ(TFPedeVenPdv::RetornaVendedor(pediu, u"N"_s, u"S"_s, false, QString()), u"0007"_s);
    EXPECT_TRUE(pediu);

    // Inactive, or of another branch with the filter on: refused.
    TFPedeVenPdv tela(TConexao::get().getConn(), u"N"_s, u"S"_s, false);
    for (const QString &codigo : {u"8"_s, u"9"_s}) {
        tela.CodPedeVend->setText(codigo);
        EXPECT_FALSE(tela.CodPedeVendExit());
        EXPECT_TRUE(tela.CodPedeVend->text().isEmpty());
    }
    EXPECT_EQ(mensagens.alertas(),
              QStringList(2, u"Código não cadastrado ou vendedor inativo!"_s));
    TFPedeVenPdv semFiltro(TConexao::get().getConn(), u"N"_s, u"N"_s, false);
    semFiltro.CodPedeVend->setText(u"9"_s);
    EXPECT_TRUE(semFiltro.CodPedeVendExit());

    // Outside exchange and barcode modes OK with no code closes without a seller.
    QTimer::singleShot(0, [] {
        qobject_cast<TFPedeVenPdv *>(QApplication::activeModalWidget())->BtOK->click();
    });
    EXPECT_EQ(TFPedeVenPdv::RetornaVendedor(pediu, u"N"_s, u"N"_s, false, QString()), QString());
    EXPECT_FALSE(pediu);
}

TEST_F(TFPedeVenPdvTest, CrachaETroca)
{
    TMensagensGravadas mensagens;
    // A badge closes the dialog without OK.
    bool pediu = false;
    QTimer::singleShot(0, [] {
        auto *tela = qobject_cast<TFPedeVenPdv *>(QApplication::activeModalWidget());
        tela->CodPedeVend->setText(u"789000"_s);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(tela->CodPedeVend, &enter);
    });
    EXPECT_EQ(TFPedeVenPdv::RetornaVendedor(pediu, u"S"_s, u"N"_s, false, QString()), u"0007"_s);
    EXPECT_TRUE(pediu);

    // In exchange mode Esc with no code keeps the dialog open; with a seller it closes.
    TFPedeVenPdv troca(TConexao::get().getConn(), u"N"_s, u"N"_s, true);
    troca.show();
    esc(&troca);
    EXPECT_TRUE(troca.isVisible());
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Código do vendedor não pode ficar em branco!"_s});
    EXPECT_TRUE(troca.BtSair->isHidden());
    troca.CodPedeVend->setText(u"7"_s);
    esc(&troca);
    EXPECT_FALSE(troca.isVisible());
}

} // namespace
