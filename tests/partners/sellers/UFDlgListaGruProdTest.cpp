#include "partners/sellers/UFDlgListaGruProd.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

/// Ticks (or unticks) the group of the code in the open dialog.
void alterna(QDialog &pDialogo, const QString &pCodigo)
{
    auto *grade = pDialogo.findChild<QTableWidget *>(u"GridGrupos"_s);
    const QList<QTableWidgetItem *> achados = grade->findItems(pCodigo, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    grade->setCurrentCell(achados.first()->row(), 1);
    teclaEm(grade, Qt::Key_Space);
}

TEST(TFDlgListaGruProdTest, MarcadosNaOrdemConfirmarECancelar)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM GRUPROD"_s);
    for (const char *codigo : {"01", "05", "07"})
        banco.Executa(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('%1', 'G%1')"_s.arg(
            QString::fromUtf8(codigo)));

    aoAbrirModal([](QDialog &dialogo) {
        alterna(dialogo, u"07"_s);
        teclaEm(dialogo.findChild<QTableWidget *>(u"GridGrupos"_s), Qt::Key_Return);
    });
    EXPECT_EQ(DlgListaGruProd::SelecionaGruposProduto(banco.Conexao(), u"01/05"_s),
              u"01/05/07"_s);

    // A code no longer in GRUPROD stays; unticking every listed group leaves it alone.
    aoAbrirModal([](QDialog &dialogo) {
        alterna(dialogo, u"01"_s);
        alterna(dialogo, u"05"_s);
        dialogo.findChild<QPushButton *>(u"btOk"_s)->click();
    });
    EXPECT_EQ(DlgListaGruProd::SelecionaGruposProduto(banco.Conexao(), u"01/99/05"_s), u"99"_s);

    aoAbrirModal([](QDialog &dialogo) {
        alterna(dialogo, u"01"_s);
        dialogo.findChild<QPushButton *>(u"btOk"_s)->click();
    });
    EXPECT_EQ(DlgListaGruProd::SelecionaGruposProduto(banco.Conexao(), u"01"_s), QString());

    aoAbrirModal([](QDialog &dialogo) {
        alterna(dialogo, u"07"_s);
        teclaEm(&dialogo, Qt::Key_Escape);
    });
    EXPECT_EQ(DlgListaGruProd::SelecionaGruposProduto(banco.Conexao(), u"01/05"_s), u"01/05"_s);
}

} // namespace
