#include "partners/customers/PesqCliente.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"

#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TFPesqClienteTest, PorNomeOuCodigoEAEscolha)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000045', 'MERCEARIA BOA "
                   "VISTA')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000046', 'PADARIA VISTA "
                   "ALEGRE')"_s,
                   u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000047', 'ACOUGUE')"_s});
    QStringList porNome;
    QStringList porCodigo;
    {
        TFPesqCliente pesquisa(banco.Conexao());
        EXPECT_EQ(PesqCliente::FPesqCliente, &pesquisa);
        aoAbrirModal([&](QDialog &) {
            pesquisa.EdtPesquisa->setText(u"vista"_s);
            teclaEm(pesquisa.EdtPesquisa, Qt::Key_Return);
            for (int i = 0; i < pesquisa.GridClientes->rowCount(); ++i)
                porNome << pesquisa.GridClientes->item(i, 0)->text();
            pesquisa.EdtPesquisa->setText(u"45"_s);
            teclaEm(pesquisa.EdtPesquisa, Qt::Key_Return);
            for (int i = 0; i < pesquisa.GridClientes->rowCount(); ++i)
                porCodigo << pesquisa.GridClientes->item(i, 1)->text();
            teclaEm(pesquisa.GridClientes, Qt::Key_Return);
        });
        EXPECT_EQ(pesquisa.exec(), QDialog::Accepted);
    }
    // Names holding the words, by name; a number is a code filled with zeros.
    EXPECT_EQ(porNome, (QStringList{u"00000045"_s, u"00000046"_s}));
    EXPECT_EQ(porCodigo, QStringList{u"MERCEARIA BOA VISTA"_s});
    EXPECT_EQ(PesqCliente::vPesqCodCliente, u"00000045"_s);
    EXPECT_EQ(PesqCliente::vPesqNome, u"MERCEARIA BOA VISTA"_s);
    EXPECT_TRUE(PesqCliente::FPesqCliente.isNull());

    // Leaving without a choice answers nothing.
    TFPesqCliente outra(banco.Conexao());
    EXPECT_TRUE(PesqCliente::vPesqCodCliente.isEmpty());
    aoAbrirModal([&](QDialog &d) { d.reject(); });
    EXPECT_EQ(outra.exec(), QDialog::Rejected);
    EXPECT_TRUE(PesqCliente::vPesqCodCliente.isEmpty());
}

} // namespace
