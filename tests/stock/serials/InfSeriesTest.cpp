#include "stock/serials/InfSeries.h"

#include "stock/serials/ReservaSeriais.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TColSerial> listaInfSeries(const QStringList &pSeriais)
{
    auto lista = std::make_unique<TColSerial>();
    for (const QString &s : pSeriais) {
        auto serie = std::make_unique<TSeries>();
        serie->Serial = s;
        lista->Add(std::move(serie));
    }
    return lista;
}

QStringList seriaisInfSeries(const TColSerial &pLista)
{
    QStringList s;
    for (int i = 0; i < pLista.Count(); ++i)
        s << pLista.getSerie(i)->Serial;
    return s;
}

class TFInfSeriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({
            u"DELETE FROM CONTSER"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES "
            "('000001', 'CELULAR', 'S') MATCHING (CODPROD)"_s,
            u"DELETE FROM PARAFAT"_s,
            u"INSERT INTO PARAFAT (CONTROLESERIE) VALUES ('S')"_s,
        });
        for (const QString &s : {u"S1"_s, u"S2"_s, u"S3"_s, u"12345678901234567890"_s})
            serie(s);
    }
    void serie(const QString &pSerie, const QString &pExtra = {})
    {
        banco.Executa(u"INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                      "MOVATUAL, DT_MOVIMENTO, CODIGOAGENTE) VALUES ('%1', '000001', '01', '01', "
                      "'NF1', 'S', '2026-01-01', '000001')"_s.arg(pSerie));
        if (!pExtra.isEmpty())
            banco.Executa(u"UPDATE CONTSER SET %1 WHERE NUMSERIE = '%2'"_s.arg(pExtra, pSerie));
    }
    void prepara(TFInfSeries &d, int pQuant)
    {
        d.CodProd->setText(u"000001"_s);
        d.MostraProd->setText(u"CELULAR"_s);
        d.Quantidade->setText(QString::number(pQuant));
    }
    static void digita(TFInfSeries &d, int pLinha, const QString &pSerial)
    {
        d.GridSeries->setCurrentCell(pLinha, 0);
        d.GridSeries->item(pLinha, 0)
            ? d.GridSeries->item(pLinha, 0)->setText(pSerial)
            : d.GridSeries->setItem(pLinha, 0, new QTableWidgetItem(pSerial));
        d.PEnterNaGrade();
    }
    static QStringList grade(const TFInfSeries &d)
    {
        QStringList s;
        for (int i = 0; i < d.GridSeries->rowCount(); ++i)
            s << (d.GridSeries->item(i, 0) ? d.GridSeries->item(i, 0)->text() : QString());
        return s;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

} // namespace

TEST_F(TFInfSeriesTest, SeriaisRecebidosFaltandoUmECancelarDevolveALista)
{
    TFInfSeries dialogo(banco.Conexao(), u"01"_s);
    prepara(dialogo, 3);
    auto recebida = listaInfSeries({u"S1"_s, u"S2"_s});
    TColSerial *original = recebida.get();
    QStringList vista;
    aoAbrirModal([&](QDialog &) {
        vista = grade(dialogo);
        dialogo.BtOk->click();
        EXPECT_TRUE(dialogo.isVisible());
        digita(dialogo, 1, u"S3"_s); // typed, then cancelled
        dialogo.BtCancelar->click();
    });
    auto devolvida = dialogo.FRetornaSeriaisComponente(std::move(recebida), u"PED1"_s);
    EXPECT_EQ(vista, QStringList({u"S1"_s, u"S2"_s}));
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Não foram informados todos os Seriais para o Produto CELULAR\r"
                          "Total de Seriais: 3\rTotal informado: 2"_s});
    EXPECT_EQ(devolvida.get(), original);
    EXPECT_EQ(seriaisInfSeries(*devolvida), QStringList({u"S1"_s, u"S2"_s}));
}

TEST_F(TFInfSeriesTest, SerialRepetidoOuIndisponivelRecusado)
{
    serie(u"R1"_s, u"DOCTORESERVA = 'PED9', TIPODOCRESERVA = '51'"_s);
    serie(u"R2"_s, u"DOCTORESERVA = 'PED1', TIPODOCRESERVA = '51'"_s); // this document's
    serie(u"B1"_s, u"MOTIVOBLOQUEIO = 'ROUBO'"_s);
    serie(u"V1"_s, u"TIPOMOV = '54'"_s);
    serie(u"M1"_s, u"MOVATUAL = 'N'"_s);
    serie(u"F1"_s, u"CODEMPRESA = '02'"_s);
    struct Caso
    {
        QString serial;
        QString alerta;
    } casos[] = {
        {u"R1"_s, u"O Serial R1 não está disponível para este Produto."_s},
        {u"B1"_s, u"O Serial B1 não está disponível para este Produto."_s},
        {u"V1"_s, u"O Serial V1 não está disponível para este Produto."_s},
        {u"M1"_s, u"O Serial M1 não está disponível para este Produto."_s},
        {u"F1"_s, u"O Serial F1 não está disponível para este Produto."_s},
        {u"123456789012345678901"_s,
         u"O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20."_s},
        {u"R2"_s, {}},
        {u"12345678901234567890"_s, {}},
    };
    TFInfSeries dialogo(banco.Conexao(), u"01"_s);
    prepara(dialogo, 9);
    aoAbrirModal([&](QDialog &) {
        for (const Caso &caso : casos) {
            mensagens.limpa();
            const int linhas = dialogo.GridSeries->rowCount();
            digita(dialogo, 0, caso.serial);
            EXPECT_EQ(mensagens.alertas(),
                      caso.alerta.isEmpty() ? QStringList() : QStringList{caso.alerta})
                << caso.serial.toStdString();
            EXPECT_EQ(dialogo.GridSeries->item(0, 0)->text(),
                      caso.alerta.isEmpty() ? caso.serial : QString())
                << caso.serial.toStdString();
            // An available serial moves on to a new row while rows are missing.
            if (!caso.alerta.isEmpty() && caso.serial.size() <= 20) {
                EXPECT_EQ(dialogo.GridSeries->rowCount(), linhas);
            }
        }
        // The same serial in a second row: reported, cleared; the grid still moves on.
        mensagens.limpa();
        const int linhas = dialogo.GridSeries->rowCount();
        digita(dialogo, 1, u"12345678901234567890"_s);
        EXPECT_EQ(mensagens.informacoes(),
                  QStringList{u"O Serial 12345678901234567890 já foi informado para o Produto."_s});
        EXPECT_EQ(dialogo.GridSeries->item(1, 0)->text(), u""_s);
        EXPECT_EQ(dialogo.GridSeries->rowCount(), linhas + 1);
        dialogo.BtCancelar->click();
    });
    dialogo.FRetornaSeriaisComponente(std::make_unique<TColSerial>(), u"PED1"_s);
}

TEST_F(TFInfSeriesTest, BuscaNaCelulaVaziaEOkDevolveNovaLista)
{
    TFInfSeries dialogo(banco.Conexao(), u"01"_s);
    prepara(dialogo, 3);
    QString tituloBusca;
    aoAbrirModal([&](QDialog &) {
        digita(dialogo, 0, u"S3"_s);
        ASSERT_EQ(dialogo.GridSeries->rowCount(), 2);
        // Empty cell: the search offers the serials still missing (two), oldest first.
        aoAbrirModal([&](QDialog &busca) {
            tituloBusca = busca.windowTitle();
            auto &reserva = static_cast<TFReservaSeriais &>(busca);
            EXPECT_EQ(reserva.EQuant->text(), u"2"_s);
            reserva.BtProcessarClick();
            reserva.BtOk->click();
        });
        digita(dialogo, 1, {});
        EXPECT_EQ(grade(dialogo), QStringList({u"S3"_s, u"12345678901234567890"_s, u"S1"_s}));
        dialogo.BtOk->click();
    });
    auto lista = dialogo.FRetornaSeriaisComponente(std::make_unique<TColSerial>(), u"PED1"_s);
    EXPECT_EQ(tituloBusca, u"Seriais"_s);
    ASSERT_TRUE(lista);
    EXPECT_EQ(seriaisInfSeries(*lista), QStringList({u"S3"_s, u"12345678901234567890"_s, u"S1"_s}));
    EXPECT_TRUE(mensagens.alertas().isEmpty());
}
