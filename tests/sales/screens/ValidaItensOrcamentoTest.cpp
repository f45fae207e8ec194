#include "sales/screens/ValidaItensOrcamento.h"

#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// Quotation 00000007 of branch 01: 12 of 000001 (barcode 789001, multiple 6, 100 in stock) and
/// 2 of 000002 (789002, no multiple, 1 in stock); 000003 (789003) is not in it.
class TFValidaItensOrcamentoTest : public ::testing::Test
{
protected:
    TFValidaItensOrcamentoTest()
    {
        funcoes::CodEmpresaAtual = u"01"_s;
        banco.Executa({
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, MULTIPLO, GRADE, TIPOPROD) "
            "VALUES ('000001', 'CADERNO', '789001', 6, 0, 'P')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, MULTIPLO, GRADE, TIPOPROD) "
            "VALUES ('000002', 'BORRACHA', '789002', 0, 0, 'P')"_s,
            u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, MULTIPLO, GRADE, TIPOPROD) "
            "VALUES ('000003', 'LAPIS', '789003', 0, 0, 'P')"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000001', '01', '0000', 100, 0)"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
            "VALUES ('000002', '01', '0000', 1, 0)"_s,
            u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE) VALUES "
            "('01', '00000007', '000001', '0000', 12)"_s,
            u"INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE) VALUES "
            "('01', '00000007', '000002', '0000', 2)"_s,
        });
        parametros(u"A"_s, 0);
        itens.AddField(u"CodProd"_s);
        itens.AddField(u"CodGrade"_s);
        itens.AddField(u"Descricao"_s);
        itens.AddField(u"Quantidade"_s, QMetaType::Double);
        itens.CreateDataSet();
    }
    void parametros(const QString &pValidaEstoque, int pForma)
    {
        banco.Executa({
            u"UPDATE PARAFAT SET VALIDARESTOQUEPDV = '%1', MASCQUANT = '0.000'"_s.arg(pValidaEstoque),
            u"INSERT INTO PARAFAT (VALIDARESTOQUEPDV, MASCQUANT) SELECT '%1', '0.000' FROM "
            "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)"_s.arg(pValidaEstoque),
            u"UPDATE PARAPDV SET FORMACONFERENCIA = %1"_s.arg(pForma),
            u"INSERT INTO PARAPDV (FORMACONFERENCIA) SELECT %1 FROM RDB$DATABASE WHERE NOT "
            "EXISTS (SELECT 1 FROM PARAPDV)"_s.arg(pForma),
        });
    }
    bool confere(const std::function<void(TFValidaItensOrcamento &)> &pAcao)
    {
        TFValidaItensOrcamento tela(banco.Conexao());
        tela.ImprimeDivergencias = [&](const QString &pTitulo, const QStringList &pLinhas) {
            titulo = pTitulo;
            divergencias = pLinhas;
        };
        aoAbrirModal([&](QDialog &) {
            pAcao(tela);
            if (tela.isVisible())
                tela.btnSair->click();
        });
        return tela.FValidaItens(u"00000007"_s, u"01"_s, &itens);
    }
    /// Reads a barcode; a quantity other than 0 is typed and confirmed.
    static void le(TFValidaItensOrcamento &pTela, const QString &pCodigo, double pQuantidade = 0)
    {
        pTela.CodBarra->setText(pCodigo);
        teclaEm(pTela.CodBarra, Qt::Key_Return);
        if (pQuantidade > 0)
            pTela.Quantidade->setValue(pQuantidade);
        if (pTela.Quantidade->isEnabled())
            teclaEm(pTela.Quantidade, Qt::Key_Return);
    }
    QList<std::pair<QString, double>> lidos()
    {
        QList<std::pair<QString, double>> l;
        for (itens.First(); !itens.Eof(); itens.Next())
            l.append({itens.FieldByName(u"CodProd"_s).AsString(),
                      itens.FieldByName(u"Quantidade"_s).AsFloat()});
        return l;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TClientDataSet itens;
    QString titulo;
    QStringList divergencias;
};

TEST_F(TFValidaItensOrcamentoTest, ConferenciaImediata)
{
    double proposta1 = 0, proposta2 = 0;
    int casas = 0;
    const bool ok = confere([&](TFValidaItensOrcamento &t) {
        casas = t.Quantidade->decimals();
        le(t, u"789003"_s);
        t.CodBarra->setText(u"789001"_s);
        teclaEm(t.CodBarra, Qt::Key_Return);
        proposta1 = t.Quantidade->value();
        teclaEm(t.Quantidade, Qt::Key_Return);
        le(t, u"789001"_s); // the same barcode again: one row, both quantities
        t.CodBarra->setText(u"789002"_s);
        teclaEm(t.CodBarra, Qt::Key_Return);
        proposta2 = t.Quantidade->value();
        t.Quantidade->setValue(2);
        teclaEm(t.Quantidade, Qt::Key_Return); // a shortage only warns
        t.btnOk->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(casas, 3);
    EXPECT_EQ(proposta1, 6);
    EXPECT_EQ(proposta2, 1);
    EXPECT_EQ(lidos(), (QList<std::pair<QString, double>>{{u"000001"_s, 12}, {u"000002"_s, 2}}));
    EXPECT_EQ(mensagens.alertas(), (QStringList{u"Produto não informado no orçamento!"_s,
                                                u"Não há estoque para este produto!"_s}));
}

TEST_F(TFValidaItensOrcamentoTest, FaltaItemOuEstoqueQueBloqueia)
{
    parametros(u"S"_s, 0);
    const bool ok = confere([&](TFValidaItensOrcamento &t) {
        le(t, u"789002"_s, 2); // refused: 1 in stock
        le(t, u"789001"_s, 12);
        t.btnOk->click();
        EXPECT_TRUE(t.isVisible());
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lidos(), (QList<std::pair<QString, double>>{{u"000001"_s, 12}}));
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Não há estoque para este produto!"_s,
                           u"O produto \"000002\" não foi encontrado na validação!"_s}));
}

TEST_F(TFValidaItensOrcamentoTest, ConferenciaNoFinalListaDivergencias)
{
    parametros(u"S"_s, 1);
    mensagens.respondePerguntas({true});
    const bool ok = confere([&](TFValidaItensOrcamento &t) {
        le(t, u"789001"_s); // confirmed at once with the multiple, 6
        le(t, u"789001"_s);
        t.btnOk->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lidos(), (QList<std::pair<QString, double>>{{u"000001"_s, 12}}));
    EXPECT_EQ(titulo, u"  DIVERGÊNCIAS AO IMPORTAR ORÇAMENTO (00000007)"_s);
    EXPECT_EQ(divergencias,
              QStringList{u"000002 789002          2,00      0,00       2,00   BORRACHA"_s
                          + QString(42, u' ')});
    EXPECT_EQ(mensagens.perguntas().size(), 1);
}

TEST_F(TFValidaItensOrcamentoTest, EscSemNadaLidoFechaSemPergunta)
{
    EXPECT_FALSE(confere([&](TFValidaItensOrcamento &t) { teclaEm(&t, Qt::Key_Escape); }));
    EXPECT_TRUE(mensagens.perguntas().isEmpty());
}

} // namespace
