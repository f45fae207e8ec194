#include "sales/screens/DlgSelUsu.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class TFDlgSelUsuTest : public ::testing::Test
{
protected:
    TFDlgSelUsuTest()
    {
        banco.Executa({u"DELETE FROM CADUSUA"_s, u"INSERT INTO CADUSUA (USUARIO) VALUES ('BETO')"_s,
                       u"INSERT INTO CADUSUA (USUARIO) VALUES ('ANAMARIA')"_s,
                       u"INSERT INTO CADUSUA (USUARIO) VALUES (' CARLOS ')"_s,
                       u"INSERT INTO CADUSUA (USUARIO) VALUES ('ANA')"_s});
    }
    /// Runs the dialog; pAcao acts on it while it is open.
    QString selecao(const QString &pAtual, const std::function<void(TFDlgSelUsu &)> &pAcao,
                    bool pGravaFatura = true)
    {
        TFDlgSelUsu dialogo;
        aoAbrirModal([&](QDialog &) {
            vistos.clear();
            for (int i = 0; i < dialogo.Lista->count(); ++i)
                vistos << dialogo.Lista->item(i)->text()
                              + (dialogo.Lista->item(i)->checkState() == Qt::Checked ? u"*"_s
                                                                                     : QString());
            titulo = dialogo.windowTitle();
            rotulos = QStringList{dialogo.Label2->text(), dialogo.Label6->text()};
            pAcao(dialogo);
        });
        return dialogo.FSelecao(banco.Conexao(), u"Usuários que faturam"_s, pGravaFatura, pAtual);
    }
    static void marca(TFDlgSelUsu &pDialogo, const QString &pNome, bool pMarcado)
    {
        const auto itens = pDialogo.Lista->findItems(pNome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        itens.first()->setCheckState(pMarcado ? Qt::Checked : Qt::Unchecked);
    }

    TBancoModelo banco;
    QStringList vistos;
    QString titulo;
    QStringList rotulos;
};

} // namespace

TEST_F(TFDlgSelUsuTest, MarcaPelaSelecaoAtualComAsBarras)
{
    const QString resultado = selecao(u"/ANA/ZECA/"_s, [](TFDlgSelUsu &d) { d.btOk->click(); });
    // Names trimmed, in name order; ANA ticked, ANAMARIA not.
    EXPECT_EQ(vistos, (QStringList{u"CARLOS"_s, u"ANA*"_s, u"ANAMARIA"_s, u"BETO"_s}));
    EXPECT_EQ(titulo, u"Usuários que faturam"_s);
    // ZECA is no longer a user: dropped on Ok.
    EXPECT_EQ(resultado, u"/ANA/"_s);
}

TEST_F(TFDlgSelUsuTest, OkDevolveOsMarcadosNaOrdemDaLista)
{
    struct Caso
    {
        const char *nome;
        QString atual;
        std::function<void(TFDlgSelUsu &)> acao;
        QString esperado;
    };
    const Caso casos[] = {
        {"marca mais dois", u"/ANA/"_s,
         [](TFDlgSelUsu &d) {
             marca(d, u"BETO"_s, true);
             marca(d, u"CARLOS"_s, true);
             d.btOk->click();
         },
         u"/CARLOS/ANA/BETO/"_s},
        {"nenhum marcado", u"/ANA/"_s,
         [](TFDlgSelUsu &d) {
             marca(d, u"ANA"_s, false);
             d.btOk->click();
         },
         u"/"_s},
        {"cancelar", u"/ANA/ZECA/"_s,
         [](TFDlgSelUsu &d) {
             marca(d, u"BETO"_s, true);
             d.btCancela->click();
         },
         u"/ANA/ZECA/"_s},
        {"esc", u"/BETO/"_s,
         [](TFDlgSelUsu &d) {
             marca(d, u"ANA"_s, true);
             teclaEm(&d, Qt::Key_Escape);
         },
         u"/BETO/"_s},
        {"enter nao faz nada com o cancelar visivel", u"/BETO/"_s,
         [](TFDlgSelUsu &d) {
             teclaEm(&d, Qt::Key_Return);
             EXPECT_TRUE(d.isVisible());
             d.btCancela->click();
         },
         u"/BETO/"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(selecao(caso.atual, caso.acao), caso.esperado);
    }
}

TEST_F(TFDlgSelUsuTest, AvisoDaPermissaoDeGravar)
{
    auto fecha = [](TFDlgSelUsu &d) { d.btCancela->click(); };
    selecao(u"/"_s, fecha);
    EXPECT_EQ(rotulos, (QStringList{u"As  permissões de faturamento  definidas aqui"_s,
                                    u"acesso/consulta  poderão  faturar pedidos se"_s}));
    selecao(u"/"_s, fecha, false);
    EXPECT_EQ(rotulos, (QStringList{u"As  permissões  de  gravação  definidas  aqui"_s,
                                    u"acesso/consulta  poderão  gravar  pedidos se"_s}));
}
