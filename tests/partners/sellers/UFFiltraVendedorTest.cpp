#include "partners/sellers/UFFiltraVendedor.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST(TFFiltraVendedorTest, EscListaTodasAsRotasECancelarNada)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM ROTAS"_s,
                   u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00007', 'SUL')"_s});
    TMensagensGravadas mensagens;
    QString rota = u"X"_s;
    bool desativados = true;

    aoAbrirModal([](QDialog &dialogo) { teclaEm(&dialogo, Qt::Key_Escape); });
    mensagens.respondePerguntas({false});
    EXPECT_TRUE(PerguntaFiltroListagem(banco.Conexao(), nullptr, rota, desativados));
    EXPECT_EQ(rota, QString());
    EXPECT_FALSE(desativados);
    EXPECT_EQ(mensagens.perguntas(),
              QStringList{u"Deseja visualizar os vendedores desativados?"_s});

    aoAbrirModal([](QDialog &dialogo) {
        dialogo.findChild<QPushButton *>(u"BtCancelar"_s)->click();
    });
    EXPECT_FALSE(PerguntaFiltroListagem(banco.Conexao(), nullptr, rota, desativados));
    EXPECT_EQ(mensagens.perguntas().size(), 1);

    // A route that is not registered cannot be confirmed; a typed 7 is route 00007.
    aoAbrirModal([](QDialog &dialogo) {
        auto *codigo = dialogo.findChild<QLineEdit *>(u"CodRota"_s);
        auto *ok = dialogo.findChild<QPushButton *>(u"BtOk"_s);
        codigo->setText(u"8"_s);
        ok->click();
        codigo->setText(u"7"_s);
        ok->click();
    });
    mensagens.respondePerguntas({true});
    EXPECT_TRUE(PerguntaFiltroListagem(banco.Conexao(), nullptr, rota, desativados));
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Rota não cadastrada !"_s});
    EXPECT_EQ(rota, u"00007"_s);
    EXPECT_TRUE(desativados);
}

} // namespace
