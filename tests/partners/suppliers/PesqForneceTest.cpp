#include "partners/suppliers/PesqFornece.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

TEST(TFPesqForneceTest, NomeDigitadoEscolhaOuNada)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM FORNECE"_s,
                   u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'ALFA LTDA')"_s,
                   u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000008', 'BETA SA')"_s,
                   u"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000009', 'ALFAMA')"_s});
    int linhas = 0;
    aoAbrirModal([&](QDialog &dialogo) {
        auto *nome = dialogo.findChild<QLineEdit *>(u"Nome"_s);
        auto *grade = dialogo.findChild<QTableWidget *>(u"GridFornece"_s);
        nome->setText(u"ALFA"_s);
        teclaEm(nome, Qt::Key_Return);
        linhas = grade->rowCount();
        grade->setCurrentCell(1, 0);
        teclaEm(grade, Qt::Key_Return);
    });
    EXPECT_EQ(PesqFornece::Pesquisa(banco.Conexao(), nullptr), u"000009"_s);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(PesqFornece::NomeFornecEscolhido, u"ALFAMA"_s);

    aoAbrirModal([](QDialog &dialogo) { teclaEm(&dialogo, Qt::Key_Escape); });
    EXPECT_EQ(PesqFornece::Pesquisa(banco.Conexao(), nullptr), QString());
    EXPECT_EQ(PesqFornece::CodFornecEscolhido, QString());
}

} // namespace
