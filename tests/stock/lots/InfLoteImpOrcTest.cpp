#include "stock/lots/InfLoteImpOrc.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The invoice typing screen: its exchange table, and a lot entry screen that types given lots.
class TDigEmNfLotesFalso : public IDigEmNfLotes
{
public:
    std::vector<TLinhaMvLotesTmp> MvLotesTmp() const override { return tabela; }
    void EsvaziaMvLotesTmp() override { tabela.clear(); }
    void LancaLote(const QString &pProduto, const QString &pTotalLancar) override
    {
        chamadas << pProduto + u" | "_s + pTotalLancar;
        tabela = lancados;
    }
    std::vector<TLinhaMvLotesTmp> tabela;
    std::vector<TLinhaMvLotesTmp> lancados;
    QStringList chamadas;
};

TLinhaMvLotesTmp itemInfLoteImpOrc(const QString &pCodProd, double pQuantidade,
                                   const QString &pCodLote = {})
{
    TLinhaMvLotesTmp linha;
    linha.CodProd = pCodProd;
    linha.CodLote = pCodLote;
    linha.Quantidade = pQuantidade;
    return linha;
}

QString lotesInfLoteImpOrc(const ClassLote::TColProdsLotes &pProdutos, const QString &pCodProd)
{
    const int i = pProdutos.IndexOf(pCodProd);
    const ClassLote::TColLotes *lotes = i < 0 ? nullptr : pProdutos.getItems(i)->getColLotes();
    QStringList partes;
    for (int j = 0; lotes && j < lotes->Count(); ++j)
        partes << lotes->getLotes(j)->getCodLote() + u" "_s +
                      QString::number(lotes->getLotes(j)->getQuantidade());
    return partes.join(u", "_s);
}

class TInfLoteImpOrcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM LOTEMOVBAIXA"_s,
            u"DELETE FROM LOTES"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'SEMENTE') "
            "MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'ADUBO') "
            "MATCHING (CODPROD)"_s,
            u"DELETE FROM PARAFAT"_s,
            u"INSERT INTO PARAFAT (CONFLOTESAIDA, MASCQUANT) VALUES (0, '###,##0.00')"_s,
        });
    }
    void lote(const QString &pCodProd, const QString &pCodLote, const QString &pValidade,
              double pQuantidade, double pBaixada, const QString &pTipoMov = u"01"_s,
              const QString &pEmpresa = u"01"_s)
    {
        banco.Executa(u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                      "CODFORNEC, DT_FABRICACAO, DT_VALIDADE, QUANTIDADE, QTDEBAIXADA) VALUES "
                      "('%1', '%2', 'NF1', '%3', '%4', '000009', '2026-01-01', '%5', %6, %7)"_s
                          .arg(pEmpresa, pTipoMov, pCodProd, pCodLote, pValidade)
                          .arg(pQuantidade)
                          .arg(pBaixada));
    }
    std::unique_ptr<ClassLote::TColProdsLotes> informa(std::function<void(QDialog &)> pAcao)
    {
        TFInfLoteImpOrc dialogo(banco.Conexao(), digEmNf, u"01"_s);
        aoAbrirModal(std::move(pAcao));
        return dialogo.FInformaLotes();
    }
    static void clica(QDialog &pDialogo, const QString &pBotao)
    {
        pDialogo.findChild<QPushButton *>(pBotao)->click();
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TDigEmNfLotesFalso digEmNf;
};

} // namespace

TEST_F(TInfLoteImpOrcTest, PropoeLotesDoQueVenceAntes)
{
    lote(u"000001"_s, u"B"_s, u"2026-06-30"_s, 20, 0);
    lote(u"000001"_s, u"A"_s, u"2026-05-31"_s, 5, 1);
    lote(u"000001"_s, u"Z"_s, u"2026-01-31"_s, 3, 3); // nothing left
    lote(u"000001"_s, u"S"_s, u"2026-01-31"_s, 9, 0, u"54"_s); // an exit, not a lot to use
    lote(u"000001"_s, u"O"_s, u"2026-01-31"_s, 9, 0, u"01"_s, u"02"_s); // another branch
    lote(u"000002"_s, u"D"_s, u"2026-03-01"_s, 10, 0);
    lote(u"000002"_s, u"C"_s, u"2026-03-01"_s, 10, 0);
    digEmNf.tabela = {itemInfLoteImpOrc(u"000001"_s, 10), itemInfLoteImpOrc(u"000002"_s, 10)};

    QString lotesMostrados;
    auto produtos = informa([&](QDialog &d) {
        auto *grade = d.findChild<QTableWidget *>(u"GridLotes"_s);
        lotesMostrados = grade->item(0, 0)->text() + u" "_s + grade->item(0, 1)->text();
        clica(d, u"BtOk"_s);
    });
    ASSERT_TRUE(produtos);
    EXPECT_EQ(lotesMostrados, u"A 4,00"_s);
    EXPECT_EQ(lotesInfLoteImpOrc(*produtos, u"000001"_s), u"A 4, B 6"_s);
    // Same expiry: the lot code decides; the first one covers the whole quantity.
    EXPECT_EQ(lotesInfLoteImpOrc(*produtos, u"000002"_s), u"C 10"_s);
    EXPECT_TRUE(mensagens.informacoes().isEmpty());
}

TEST_F(TInfLoteImpOrcTest, OkRecusadoQuandoOsLotesNaoSomamOPedido)
{
    lote(u"000001"_s, u"A"_s, u"2026-05-31"_s, 7, 0);
    digEmNf.tabela = {itemInfLoteImpOrc(u"000001"_s, 10)};
    mensagens.respondePerguntas({true});

    auto produtos = informa([&](QDialog &d) {
        clica(d, u"BtOk"_s);
        EXPECT_TRUE(d.isVisible());
        clica(d, u"BtCancelar"_s);
    });
    EXPECT_FALSE(produtos);
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"A quantidade total do Lote do Produto 000001 - SEMENTE\rnão confere "
                          "com a quantidade do Pedido."_s});
    EXPECT_EQ(mensagens.perguntas().size(), 1);
}

TEST_F(TInfLoteImpOrcTest, LotesEscolhidosPeloUsuarioSemProposta)
{
    banco.Executa(u"UPDATE PARAFAT SET CONFLOTESAIDA = 1"_s);
    lote(u"000001"_s, u"A"_s, u"2026-05-31"_s, 50, 0);
    digEmNf.tabela = {itemInfLoteImpOrc(u"000001"_s, 10)};
    digEmNf.lancados = {itemInfLoteImpOrc(u"000001"_s, 4, u"X"_s),
                        itemInfLoteImpOrc(u"000001"_s, 6, u"Y"_s)};
    mensagens.respondePerguntas({false});

    int linhasAntes = -1;
    auto produtos = informa([&](QDialog &d) {
        linhasAntes = d.findChild<QTableWidget *>(u"GridLotes"_s)->rowCount();
        clica(d, u"BtOk"_s); // no lots yet
        clica(d, u"BtCancelar"_s); // "Não": stays open
        clica(d, u"BtLotes"_s);
        digEmNf.lancados.clear();
        clica(d, u"BtLotes"_s); // closed without rows: the lots typed before stay
        clica(d, u"BtOk"_s);
    });
    ASSERT_TRUE(produtos);
    EXPECT_EQ(linhasAntes, 0);
    EXPECT_EQ(mensagens.informacoes().size(), 1);
    EXPECT_EQ(digEmNf.chamadas,
              QStringList({u"000001 - SEMENTE | 10,00"_s, u"000001 - SEMENTE | 10,00"_s}));
    EXPECT_EQ(lotesInfLoteImpOrc(*produtos, u"000001"_s), u"X 4, Y 6"_s);
}
