#include "sales/screens/uInconsistenciasImportacaoPedido.h"

#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TListaInconsistencias listaDeInconsistencias()
{
    TListaInconsistencias lista;
    lista.Adiciona(u"5"_s, u"O pedido possui inconsistências."_s, u"Aguardando liberação."_s);
    lista.Adiciona(u"8"_s, u"O pedido não possui itens."_s, QString());
    return lista;
}

} // namespace

TEST(TInconsistenciasImportacaoPedidoTest, SoInformaSemBotoesOpcionais)
{
    TInconsistenciasImportacaoPedido dialogo(u"55"_s, u"00000100"_s, tdNenhum,
                                             listaDeInconsistencias(), false);
    EXPECT_EQ(dialogo.windowTitle(), u"Inconsistências na importação do pedido"_s);
    EXPECT_EQ(dialogo.lblVlrCodPed->text(), u"00000100"_s);
    EXPECT_EQ(dialogo.lblValorTipoPedido->text(), u"55"_s);
    EXPECT_TRUE(dialogo.lblTipoDocumento->isHidden());
    EXPECT_TRUE(dialogo.btnCancelar->isHidden());
    EXPECT_EQ(dialogo.btnOk->text(), u"&Ok"_s);
    ASSERT_EQ(dialogo.dbgInconsistencias->rowCount(), 2);
    EXPECT_EQ(dialogo.mmDescricao->toPlainText(), u"Aguardando liberação."_s);
    dialogo.dbgInconsistencias->setCurrentCell(1, 0);
    EXPECT_TRUE(dialogo.mmDescricao->toPlainText().isEmpty());

    aoAbrirModal([&](QDialog &) { dialogo.btnOk->click(); });
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected); // the import stops
}

TEST(TInconsistenciasImportacaoPedidoTest, ContinuarComBotoesOpcionais)
{
    TInconsistenciasImportacaoPedido dialogo(u"55"_s, u"00000100"_s, tdOS,
                                             listaDeInconsistencias(), true);
    EXPECT_EQ(dialogo.btnOk->text(), u"C&ontinuar"_s);
    EXPECT_FALSE(dialogo.btnCancelar->isHidden());
    EXPECT_EQ(dialogo.lblImportacao->text(),
              u"Ocorreram inconsistências na importação do pedido conforme descrito abaixo."_s);
    EXPECT_FALSE(dialogo.lblValorTipoDocumento->isHidden());
    EXPECT_EQ(dialogo.lblValorTipoDocumento->text(), u"Ordem de Serviço"_s);
    aoAbrirModal([&](QDialog &) { dialogo.btnOk->click(); });
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    aoAbrirModal([&](QDialog &) { dialogo.btnCancelar->click(); });
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
}
