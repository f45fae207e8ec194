#include "shell/utilities/uFConfigCorPedidos.h"

#include "core/data/QueryBdeDbExpress.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFConfigCorPedidosTest : public ::testing::Test
{
protected:
    QString cores()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT COR_PEDIDOFATURADO || '|' || COR_PEDIDONAOFATURADO FROM PARACAD"_s);
        qry.Open();
        return qry.Eof() ? QString() : qry.Fields(0).AsString();
    }

    TBancoModelo banco;
};

} // namespace

TEST(TextoDaCorTest, CorSemNomeVaiEVolta)
{
    // The stored value's lowest byte is red: orange (255, 128, 0) is $000080FF.
    const QColor laranja(255, 128, 0);
    EXPECT_EQ(TextoDaCor(laranja), u"$000080FF"_s);
    EXPECT_EQ(CorDoTexto(u"$000080FF"_s), laranja);
    EXPECT_EQ(TextoDaCor(QColor(255, 0, 0)), u"clRed"_s);
    EXPECT_EQ(CorDoTexto(u"clNavy"_s), QColor(0, 0, 128));
    EXPECT_FALSE(CorDoTexto(u"azul"_s));
}

TEST_F(TFConfigCorPedidosTest, CorQueFaltaGravaAPadraoNasDuas)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (COR_PEDIDOFATURADO) VALUES ('clRed')"_s});
    TFConfigCorPedidos dialogo(banco.Conexao());
    dialogo.show();
    EXPECT_EQ(cores(), u"clWindowText|clWindowText"_s);
    EXPECT_EQ(dialogo.TextoFaturado(), u"clWindowText"_s);
    EXPECT_EQ(dialogo.TextoNaoFaturado(), u"clWindowText"_s);
}

TEST_F(TFConfigCorPedidosTest, EscolhaCanceladaGravaCorDoBotao)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO) VALUES "
                   "('clRed', 'clBlue')"_s});
    TMensagensGravadas mensagens;
    TFConfigCorPedidos dialogo(banco.Conexao());
    dialogo.show();
    QList<std::optional<QColor>> respostas = {std::nullopt, QColor(255, 128, 0)};
    dialogo.DefineEscolhaCor([&](const QColor &) { return respostas.takeFirst(); });
    dialogo.BtFaturado->click();
    dialogo.BtNaoFaturado->click();
    dialogo.BtGravar->click();
    EXPECT_EQ(cores(), u"clBtnFace|$000080FF"_s);
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"A alteração entrará em vigor na próxima vez que abrir o Cadastro de "
                          "Clientes."_s});
}

TEST_F(TFConfigCorPedidosTest, GravacaoQueFalhaSoAvisa)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO) VALUES "
                   "('clRed', 'clBlue')"_s,
                   u"CREATE EXCEPTION E_CORES_BLOQUEADAS 'cores bloqueadas'"_s,
                   u"CREATE TRIGGER PARACAD_BU_TESTE FOR PARACAD BEFORE UPDATE AS BEGIN "
                   "EXCEPTION E_CORES_BLOQUEADAS; END"_s});
    TMensagensGravadas mensagens;
    TFConfigCorPedidos dialogo(banco.Conexao());
    dialogo.show();
    dialogo.DefineEscolhaCor([](const QColor &) { return QColor(0, 255, 0); });
    dialogo.BtFaturado->click();
    dialogo.BtGravar->click();
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().at(0).startsWith(u"Problema ao gravar a configuração.\rMotivo: "_s));
    EXPECT_EQ(cores(), u"clRed|clBlue"_s);
    EXPECT_FALSE(banco.Conexao().EmTransacao());
}
