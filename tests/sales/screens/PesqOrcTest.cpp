#include "sales/screens/PesqOrc.h"

#include "core/funcoes/funcoes.Estado.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// Quotations of branch 01: 00000001 today, 00000002 yesterday but an exchange, 00000003 today
/// already passed to the register, 00000004 three days ago; 00000005 today of branch 02.
class TFPesqOrcTest : public ::testing::Test
{
protected:
    TFPesqOrcTest()
    {
        const QDate hoje = QDate::currentDate();
        const auto orcamento = [&](const QString &pEmpresa, const QString &pCodigo, int pDias,
                                   const QString &pFeed, const QString &pTroca) {
            return u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, "
                   "TOTALORCAMENTO, CONTATO, CODIGOFEED, VENDATROCA) VALUES ('%1', '%2', "
                   "'00000001', '%3', 1234.5, 'JOANA', %4, '%5')"_s
                .arg(pEmpresa, pCodigo, hoje.addDays(-pDias).toString(u"yyyy-MM-dd"_s),
                     pFeed.isEmpty() ? u"NULL"_s : u"'"_s + pFeed + u"'"_s, pTroca);
        };
        banco.Executa({
            u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MERCEARIA BOA VISTA')"_s,
            orcamento(u"01"_s, u"00000001"_s, 0, {}, u"V"_s),
            orcamento(u"01"_s, u"00000002"_s, 1, u"0000"_s, u"T"_s),
            orcamento(u"01"_s, u"00000003"_s, 0, u"0001"_s, u"V"_s),
            orcamento(u"01"_s, u"00000004"_s, 3, {}, u"V"_s),
            orcamento(u"02"_s, u"00000005"_s, 0, {}, u"V"_s),
        });
    }
    /// The code answered; pAcao drives the open screen.
    QString pesquisa(const QString &pEmpresa, const std::function<void(TFPesqOrc &)> &pAcao)
    {
        TFPesqOrc tela(banco.Conexao());
        aoAbrirModal([&](QDialog &) {
            pAcao(tela);
            if (tela.isVisible())
                tela.BtSair->click();
        });
        return tela.FPesquisaOrcamento(pEmpresa);
    }
    static QStringList codigos(const TFPesqOrc &pTela)
    {
        QStringList c;
        for (int i = 0; i < pTela.GridPesqOrc->rowCount(); ++i)
            if (const QTableWidgetItem *item = pTela.GridPesqOrc->item(i, 0))
                c << item->text();
        return c;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFPesqOrcTest, F9PesquisaDeOntemAHojeEEnterEscolhe)
{
    QStringList vistos;
    QStringList linha;
    const QString codigo = pesquisa(u"01"_s, [&](TFPesqOrc &t) {
        teclaEm(&t, Qt::Key_F9);
        vistos = codigos(t);
        for (int c = 0; c < t.GridPesqOrc->columnCount(); ++c)
            linha << t.GridPesqOrc->item(0, c)->text();
        EXPECT_EQ(t.GridPesqOrc->horizontalHeaderItem(2)->text(), u"Total Orc. "_s);
        EXPECT_EQ(t.DataIni->text(),
                  QDate::currentDate().addDays(-1).toString(funcoes::FormatoDataCurta));
        teclaEm(t.GridPesqOrc, Qt::Key_Return);
    });
    // The exchange quotation and the one already in the register are not listed.
    EXPECT_EQ(vistos, QStringList{u"00000001"_s});
    EXPECT_EQ(linha, (QStringList{u"00000001"_s,
                                  QDate::currentDate().toString(funcoes::FormatoDataCurta),
                                  u"1234,50"_s, u"MERCEARIA BOA VISTA"_s, u"JOANA"_s}));
    EXPECT_EQ(codigo, u"00000001"_s);
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TFPesqOrcTest, PeriodoSoComTrocasTodasAsFiliaisEOrdem)
{
    const QString ontem = QDate::currentDate().addDays(-1).toString(funcoes::FormatoDataCurta);
    // A period holding only an exchange quotation: an empty grid and no message.
    pesquisa(u"01"_s, [&](TFPesqOrc &t) {
        t.DataIni->setText(ontem);
        t.DataFim->setText(ontem);
        t.BtConfPesq->click();
        EXPECT_EQ(codigos(t), QStringList{});
    });
    EXPECT_TRUE(mensagens.todas().isEmpty());

    // Every branch, newest first.
    pesquisa({}, [&](TFPesqOrc &t) {
        t.DataIni->setText(QDate::currentDate().addDays(-5).toString(funcoes::FormatoDataCurta));
        t.rbDecrescente->setChecked(true);
        t.BtConfPesq->click();
        EXPECT_EQ(codigos(t), (QStringList{u"00000005"_s, u"00000001"_s, u"00000004"_s}));
    });
}

TEST_F(TFPesqOrcTest, ClienteSemResultadoESair)
{
    // Enter on an empty customer: the customer search; the one chosen fills code and name.
    pesquisa(u"01"_s, [&](TFPesqOrc &t) {
        t.PesquisaCliente = [](QString &pCodigo, QString &pNome) {
            pCodigo = u"00000001"_s;
            pNome = u"MERCEARIA BOA VISTA"_s;
            return true;
        };
        t.CodCliente->setFocus();
        teclaEm(t.CodCliente, Qt::Key_Return);
        EXPECT_EQ(t.CodCliente->text(), u"00000001"_s);
        EXPECT_EQ(t.MostraCliente->text(), u"MERCEARIA BOA VISTA"_s);
    });

    // 45 is looked up as 00000045.
    pesquisa(u"01"_s, [&](TFPesqOrc &t) {
        t.CodCliente->setFocus();
        t.CodCliente->setText(u"45"_s);
        teclaEm(t.CodCliente, Qt::Key_Return);
        EXPECT_EQ(t.CodCliente->text(), u"00000045"_s);
    });
    EXPECT_EQ(mensagens.alertas(), QStringList{u"Cliente não cadastrado!"_s});
    mensagens.limpa();

    // Nothing in the period of a branch: the message names it, the screen is cleared.
    const QString antes = QDate::currentDate().addDays(-30).toString(funcoes::FormatoDataCurta);
    const QString codigo = pesquisa(u"01"_s, [&](TFPesqOrc &t) {
        t.DataIni->setText(antes);
        t.DataFim->setText(antes);
        t.BtConfPesq->click();
        EXPECT_EQ(t.CodCliente->text(), QString());
        teclaEm(&t, Qt::Key_Escape);
    });
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Não há registro(s) para empresa 01 no período de "_s + antes
                          + u" até "_s + antes + u"."_s});
    EXPECT_EQ(codigo, QString());
}

} // namespace
