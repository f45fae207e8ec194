#include "security/login/DlgMultiSelecao.h"
#include "security/login/USelecaoAvulso.h"

#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TFDlgMultiSelecao &comoMultiSelecao(QDialog &pDialogo)
{
    return static_cast<TFDlgMultiSelecao &>(pDialogo);
}

/// Puts the grid's current row on the code.
void vaiPara(TFDlgMultiSelecao &pDialogo, const QString &pCodigo)
{
    for (int linha = 0; linha < pDialogo.GridDados->rowCount(); ++linha) {
        if (pDialogo.GridDados->item(linha, 1)->text() == pCodigo)
            pDialogo.GridDados->setCurrentCell(linha, 1);
    }
}

QString seleciona(const QString &pAtual, std::function<void(TFDlgMultiSelecao &)> pAcao)
{
    aoAbrirModal([pAcao](QDialog &dialogo) { pAcao(comoMultiSelecao(dialogo)); });
    return DlgMultiSelecao::FSelecionaCodigos(u"TIPOSPED"_s, u"CODIGO"_s, u"DESCRICAO"_s,
                                              u"Tipos"_s, pAtual, {}, {});
}

class TDlgMultiSelecaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE TIPOSPED (CODIGO VARCHAR(3), DESCRICAO VARCHAR(30))"_s});
        banco.Executa({u"INSERT INTO TIPOSPED VALUES ('001', 'VENDA')"_s,
                       u"INSERT INTO TIPOSPED VALUES ('005', 'TROCA')"_s,
                       u"INSERT INTO TIPOSPED VALUES ('009', 'BRINDE')"_s});
    }
    /// The template's tables keep only some columns: the missing ones are added.
    void garanteCampos(const QString &pTabela, const QList<QPair<QString, QString>> &pCampos)
    {
        for (const auto &[campo, tipo] : pCampos) {
            if (banco.Le(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '"_s
                         + pTabela + u"' AND RDB$FIELD_NAME = '"_s + campo + u"'"_s)
                == u"0"_s)
                banco.Executa({u"ALTER TABLE "_s + pTabela + u" ADD "_s + campo + u' ' + tipo});
        }
    }

    TBancoDoLogin banco;
};

} // namespace

TEST_F(TDlgMultiSelecaoTest, OkDevolveAListaNaOrdemDeEscolha)
{
    const auto ok = [](TFDlgMultiSelecao &d) { d.BtOk->click(); };
    EXPECT_EQ(seleciona(u"001/005/"_s, ok), u"001/005"_s);
    EXPECT_EQ(seleciona(QString(), ok), QString());
    // off and on again: the code goes to the end
    EXPECT_EQ(seleciona(u"001/005"_s,
                        [](TFDlgMultiSelecao &d) {
                            vaiPara(d, u"001"_s);
                            teclaEm(d.GridDados, Qt::Key_Space);
                            EXPECT_EQ(d.MSelecao, QStringList{u"005"_s});
                            teclaEm(d.GridDados, Qt::Key_Return);
                            d.BtOk->click();
                        }),
              u"005/001"_s);
    EXPECT_EQ(seleciona(u"001/"_s,
                        [](TFDlgMultiSelecao &d) {
                            vaiPara(d, u"009"_s);
                            d.AlternaLinhaAtual();
                            d.BtCancelar->click();
                        }),
              u"001/"_s);
    EXPECT_EQ(seleciona(u"005"_s,
                        [](TFDlgMultiSelecao &d) {
                            EXPECT_FALSE(d.BtMarcarTodos->isVisibleTo(&d));
                            EXPECT_FALSE(d.BtInfo->isVisibleTo(&d));
                            teclaEm(&d, Qt::Key_Escape);
                        }),
              u"005"_s);
}

TEST_F(TDlgMultiSelecaoTest, TiposDeLancamentoEStatusDaPreVenda)
{
    garanteCampos(u"TIPOLAN"_s, {{u"CODIGO"_s, u"VARCHAR(3)"_s},
                                 {u"DESCRICAO"_s, u"VARCHAR(30)"_s},
                                 {u"TIPO"_s, u"VARCHAR(1)"_s}});
    garanteCampos(u"STATUSPREVENDA"_s, {{u"ID"_s, u"INTEGER NOT NULL"_s},
                                        {u"DESCRICAO"_s, u"VARCHAR(30)"_s}});
    banco.Executa({u"DELETE FROM TIPOLAN"_s, u"DELETE FROM STATUSPREVENDA"_s,
                   u"INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('01', 'TARIFA', 'D')"_s,
                   u"INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('02', 'ESTORNO', 'C')"_s,
                   u"INSERT INTO STATUSPREVENDA (ID, DESCRICAO) VALUES (3, 'SEPARADA')"_s});
    TMensagensGravadas mensagens;
    aoAbrirModal([](QDialog &dialogo) {
        TFDlgMultiSelecao &d = comoMultiSelecao(dialogo);
        ASSERT_EQ(d.GridDados->rowCount(), 1);
        EXPECT_EQ(d.GridDados->item(0, 2)->text(), u"TARIFA - DÉBITO"_s);
        d.BtInfo->click();
        d.BtOk->click();
    });
    DlgMultiSelecao::FSelecionaCodigos(u"TIPOLAN"_s, u"CODIGO"_s, u"DESCRICAO"_s,
                                       u"Tipos de lançamento"_s, {}, u"TIPO = 'D'"_s,
                                       u"InfoTpLancaBanc"_s);
    EXPECT_EQ(mensagens.informacoes().size(), 1);

    aoAbrirModal([](QDialog &dialogo) {
        TFDlgMultiSelecao &d = comoMultiSelecao(dialogo);
        ASSERT_EQ(d.GridDados->rowCount(), 2);
        EXPECT_TRUE(d.BtMarcarTodos->isVisible());
        d.BtMarcarTodos->click();
        EXPECT_EQ(d.GridDados->currentRow(), 0);
        d.BtOk->click();
    });
    const QString todos = DlgMultiSelecao::FSelecionaCodigos(
        u"STATUSPREVENDA"_s, u"ID"_s, u"DESCRICAO"_s, u"Status"_s, u"3"_s, {}, {});
    EXPECT_EQ(todos, u"3/0"_s);
}

TEST(TFSelecaoAvulsoTest, PrecosNaFormaCanonica)
{
    struct Caso
    {
        const char *nome;
        QString entrada;
        const char *botao;
        QString saida;
    };
    const Caso casos[] = {
        {"cancelado normaliza", u"1/2/3/4/C/"_s, "BtCancela", u"1/2/3/4/C"_s},
        {"só o custo", u"C"_s, "BtOk", u"C"_s},
        {"vazio", QString(), "BtOk", QString()},
        {"marca todos", u"2/"_s, "BtMarcaTodos", u"1/2/3/4/C"_s},
        {"desmarca todos", u"1/3/C"_s, "BtDesmarcaTodos", QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        aoAbrirModal([&caso](QDialog &dialogo) {
            auto &d = static_cast<TFSelecaoAvulso &>(dialogo);
            if (caso.entrada == u"C"_s) {
                EXPECT_TRUE(d.CkPrecoCusto->isChecked());
                EXPECT_FALSE(d.CkPreco1->isChecked());
            }
            d.findChild<QPushButton *>(QString::fromLatin1(caso.botao))->click();
            if (d.isVisible())
                teclaEm(&d, Qt::Key_Return);
        });
        TFSelecaoAvulso dialogo;
        EXPECT_EQ(dialogo.FRetornaPrecos(caso.entrada), caso.saida);
    }
}
