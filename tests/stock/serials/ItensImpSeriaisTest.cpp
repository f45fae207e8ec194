#include "stock/serials/ItensImpSeriais.h"

#include "stock/serials/InfSeries.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TColSerial> listaItensImpSeriais(const QStringList &pSeriais)
{
    auto lista = std::make_unique<TColSerial>();
    for (const QString &s : pSeriais) {
        auto serie = std::make_unique<TSeries>();
        serie->Serial = s;
        lista->Add(std::move(serie));
    }
    return lista;
}

class TFItensInfSeriaisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM CONTSER"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES "
            "('000001', 'Celular', 'S') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES "
            "('000002', 'Chip', 'S') MATCHING (CODPROD)"_s,
            u"DELETE FROM PARAFAT"_s,
            u"INSERT INTO PARAFAT (CONTROLESERIE, MASCQUANT) VALUES ('S', '###,##0.00')"_s,
        });
        for (const QString &s : {u"C1"_s, u"C2"_s, u"C3"_s})
            banco.Executa(
                u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, "
                "DOCUMENTO, MOVATUAL, DT_MOVIMENTO, CODIGOAGENTE) VALUES ('%1', '000001', "
                "'01', '01', 'NF1', 'S', '2026-01-01', '000001')"_s.arg(s));
        componente(u"000001"_s, 2);
        componente(u"000002"_s, 1);
    }
    void componente(const QString &pCodProd, double pQuant)
    {
        auto c = std::make_unique<TComponenteKit>();
        c->CodigoProduto = pCodProd;
        c->Quantidade = pQuant;
        kit.Add(std::move(c));
    }
    TColSerial *anexa(int pComponente, const QStringList &pSeriais)
    {
        listas.push_back(listaItensImpSeriais(pSeriais));
        kit.getComponenteKit(pComponente)->ListaSerial = listas.back().get();
        return listas.back().get();
    }
    static QString falta(const QString &pCod, const QString &pPedidos, const QString &pInformados)
    {
        return u"Não foram informados todos os Seriais para o Produto "_s + pCod
               + u".\rTotal de Seriais solicitados: "_s + pPedidos
               + u"\rTotal de Seriais informados: "_s + pInformados;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
    TComponentesKit kit;
    std::vector<std::unique_ptr<TColSerial>> listas;
};

} // namespace

TEST_F(TFItensInfSeriaisTest, OkSoComCadaComponenteCompletoEmOrdem)
{
    anexa(0, {u"X1"_s, u"X2"_s, u"X3"_s}); // three for two
    TFItensInfSeriais dialogo(banco.Conexao(), u"01"_s);
    QStringList mostrados;
    aoAbrirModal([&](QDialog &) {
        dialogo.BtOK->click();
        // The first component's serials typed again through the serial dialog.
        aoAbrirModal([&](QDialog &d) {
            auto &series = static_cast<TFInfSeries &>(d);
            EXPECT_EQ(series.Quantidade->text(), u"2"_s);
            EXPECT_EQ(series.MostraProd->text(), u"CELULAR"_s);
            EXPECT_EQ(series.GridSeries->rowCount(), 1); // starts empty
            series.GridSeries->setItem(0, 0, new QTableWidgetItem(u"C3"_s));
            series.PEnterNaGrade();
            series.GridSeries->setItem(1, 0, new QTableWidgetItem(u"C1"_s));
            series.BtOk->click();
        });
        dialogo.GridComp->setCurrentCell(0, 0);
        dialogo.BtSeries->click();
        mostrados = dialogo.SeriaisMostrados();
        dialogo.BtOK->click();
        EXPECT_TRUE(dialogo.isVisible());
        anexa(1, {u"K1"_s});
        dialogo.BtOK->click();
    });
    dialogo.FInformaSeriaisProdImp(kit, u"PED1"_s, listas);
    EXPECT_EQ(mensagens.informacoes(), QStringList({falta(u"000001"_s, u"2,00"_s, u"3,00"_s),
                                                    falta(u"000002"_s, u"1,00"_s, u"0,00"_s)}));
    EXPECT_EQ(mostrados, QStringList({u"C1"_s, u"C3"_s}));
    ASSERT_TRUE(kit.getComponenteKit(0)->ListaSerial);
    EXPECT_EQ(kit.getComponenteKit(0)->ListaSerial->getSerie(0)->Serial, u"C3"_s);
    EXPECT_EQ(kit.getComponenteKit(0)->ListaSerial->Count(), 2);
    EXPECT_EQ(kit.getComponenteKit(1)->ListaSerial->Count(), 1);
}

TEST_F(TFItensInfSeriaisTest, CancelarTiraAsListasEAsSeriesAparecemEmOrdem)
{
    anexa(0, {u"B2"_s, u"A1"_s, u"C3"_s});
    anexa(1, {u"K1"_s});
    TFItensInfSeriais dialogo(banco.Conexao(), u"01"_s);
    QStringList mostrados;
    aoAbrirModal([&](QDialog &) {
        mostrados = dialogo.SeriaisMostrados();
        // Cancelling the serial dialog keeps the component's list.
        aoAbrirModal([](QDialog &d) { static_cast<TFInfSeries &>(d).BtCancelar->click(); });
        dialogo.BtSeries->click();
        EXPECT_EQ(dialogo.SeriaisMostrados(), QStringList({u"A1"_s, u"B2"_s, u"C3"_s}));
        dialogo.BtCancelar->click();
    });
    dialogo.FInformaSeriaisProdImp(kit, u"PED1"_s, listas);
    EXPECT_EQ(mostrados, QStringList({u"A1"_s, u"B2"_s, u"C3"_s}));
    EXPECT_FALSE(kit.getComponenteKit(0)->ListaSerial);
    EXPECT_FALSE(kit.getComponenteKit(1)->ListaSerial);
}

TEST_F(TFItensInfSeriaisTest, QuantidadeComMilharLidaInteira)
{
    TComponentesKit grande;
    auto c = std::make_unique<TComponenteKit>();
    c->CodigoProduto = u"000002"_s;
    c->Quantidade = 1000;
    grande.Add(std::move(c));
    TFItensInfSeriais dialogo(banco.Conexao(), u"01"_s);
    aoAbrirModal([&](QDialog &) {
        EXPECT_EQ(dialogo.GridComp->item(0, 2)->text(), u"1.000,00"_s);
        dialogo.BtOK->click();
        dialogo.BtCancelar->click();
    });
    dialogo.FInformaSeriaisProdImp(grande, u"PED1"_s, listas);
    EXPECT_EQ(mensagens.informacoes(), QStringList{falta(u"000002"_s, u"1.000,00"_s, u"0,00"_s)});
}
