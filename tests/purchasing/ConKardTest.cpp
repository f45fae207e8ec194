#include "purchasing/ConKard.h"

#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"
#include "purchasing/ConfigKardex.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasAusentes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TFCoKardexTextoTest, TipoDasSaidasEspeciais)
{
    const struct
    {
        const char *tipoMov;
        const char *documento;
        bool utilizaDav;
        QString esperado;
    } casos[] = {
        {"55", "00000001", true, u"Saída Pré-venda"_s},
        {"55", "00000001", false, u"Saída PDV"_s},
        {"51", "OS000012", false, u"Saída OS"_s},
        {"56", "OS000012", true, u"Saída NFC-e"_s},
        {"03", "NF1", false, QString()}, // a type without text stays empty
    };
    for (const auto &caso : casos) {
        const QString tipoMov = QString::fromLatin1(caso.tipoMov);
        const QString tipo = tipoMov == u"55"_s   ? u"Saída PDV"_s
                             : tipoMov == u"51"_s ? u"Saida "_s
                             : tipoMov == u"56"_s ? u"Saída NFC-e"_s
                                                  : QString();
        EXPECT_EQ(TFCoKardex::TextoTipo(tipoMov, tipo, QString::fromLatin1(caso.documento),
                                        caso.utilizaDav),
                  caso.esperado)
            << caso.tipoMov << ' ' << caso.documento;
    }
}

/// Product 000001 in branch 01 (the only active one), the template copy on the shared
/// connection.
class TFCoKardexTest : public ::testing::Test
{
protected:
    TFCoKardexTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
        TParametrosBO::DestroyInstancia();
        criaTabelasDoKardex(banco);
        banco.Executa({
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES "
            "('000001', 'ARROZ', 'UN') MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES "
            "('01', 'MATRIZ', 'S') MATCHING (CODEMPRESA)"_s,
            u"UPDATE FILIAIS SET FILIALATIVA = 'N' WHERE CODEMPRESA <> '01'"_s,
            u"DELETE FROM COMPPROD WHERE CODPROD = '000001'"_s,
            u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOMEDIO, "
            "PRECOCUSTO) VALUES ('000001', '01', '0000', 0, 10, 10)"_s,
        });
        if (linhasDe(conexao(), u"SELECT COUNT(*) FROM PARAPDV"_s) == QStringList{u"0"_s})
            banco.Executa(u"INSERT INTO PARAPDV (NUMERODIASEXIBICAOKARDEX) VALUES (0)"_s);
    }
    ~TFCoKardexTest() override
    {
        TParametrosBO::DestroyInstancia();
        TSessao::get().DefineFilialLogada(u"99"_s);
        TSessao::DefineFonteFiliais({});
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    // The grid's text of the first row in the column of that title.
    static QString celula(TDBGrid &pGrid, const QString &pTitulo, int pLinha = 0)
    {
        for (int i = 0; i < pGrid.ColumnCount(); ++i)
            if (pGrid.Columns(i).Title == pTitulo)
                return pGrid.model()->index(pLinha, i).data().toString();
        return u"(sem coluna)"_s;
    }
    static QStringList titulos(TDBGrid &pGrid)
    {
        QStringList lista;
        for (int i = 0; i < pGrid.ColumnCount(); ++i)
            lista << pGrid.Columns(i).Title;
        return lista;
    }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};

TEST_F(TFCoKardexTest, SaidaAlemDoEstoqueMostraValorZero)
{
    // An entry of 3, then an exit of 5: stock −2, whose value is shown as 0.
    TProceduresBD::get().Grava_MvGeral_Com_Id(
        u"01"_s, u"000001"_s, u"0000"_s, u"F"_s, u"000001"_s, u"05"_s, u"E1"_s, QDate(2026, 2, 5),
        1, 3, 10, 0, 10, QString(), u"UN"_s, u"N"_s, u"N"_s, u"I"_s, &conexao());
    TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, u"000001"_s, u"0000"_s, u"C"_s,
                                              u"00000001"_s, u"51"_s, u"00000009"_s,
                                              QDate(2026, 2, 10), 1, 5, 10, 15, 0, QString(),
                                              u"UN"_s, u"N"_s, u"N"_s, u"I"_s, &conexao());
    TFCoKardex tela(conexao());
    tela.show();
    EXPECT_EQ(tela.CodFilial->text(), u"01"_s) << "the only active branch";
    EXPECT_FALSE(tela.CodFilial->isEnabled());
    tela.CodProd->setText(u"1"_s);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(tela.CodProd, &enter);
    EXPECT_EQ(tela.CodProd->text(), u"000001"_s);
    EXPECT_EQ(tela.Descricao->text(), u"ARROZ"_s);
    EXPECT_EQ(tela.cbGrade->currentText(), u"0000 - GRADE PADRÃO"_s);
    EXPECT_FALSE(tela.cbGrade->isEnabled());
    tela.DataIni->setText(u"10/02/2026"_s); // the exit alone
    tela.DataFim->setText(u"28/02/2026"_s);
    tela.BtOk->click();
    EXPECT_TRUE(mensagens.todas().isEmpty())
        << (mensagens.todas().isEmpty() ? std::string()
                                        : mensagens.todas().first().texto.toStdString());
    ASSERT_EQ(tela.cdsKardex->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(tela.cdsKardex->FieldByName(u"ESTOQUE"_s).AsFloat(), -2);
    EXPECT_DOUBLE_EQ(tela.cdsKardex->FieldByName(u"VLRESTOQUE"_s).AsFloat(), 0);
    EXPECT_EQ(celula(*tela.GridKardex, u"Estoque"_s), u"-2,000"_s);
    EXPECT_EQ(celula(*tela.GridKardex, u"Vlr. Estoque"_s), u"0,00"_s);
    EXPECT_EQ(celula(*tela.GridKardex, u"Saída"_s), u"5,000"_s);
    EXPECT_EQ(tela.EstoqueAnterior->text(), u"3,00"_s);
    EXPECT_EQ(tela.TotalSaidas->text(), u"5,00"_s);
    EXPECT_EQ(tela.TotalEntradas->text(), u"0,00"_s);
    EXPECT_TRUE(tela.BtProximo->isVisible());
    EXPECT_FALSE(tela.CodProd->isEnabled());

    // A period without movements: an empty card and zeros.
    EXPECT_FALSE(
        tela.FLocalizaMvGeral(u"01"_s, u"000001"_s, u"0000"_s, u"01/03/2026"_s, u"31/03/2026"_s));
    tela.NovaConsulta->click();
    EXPECT_TRUE(tela.CodProd->isEnabled());
    EXPECT_EQ(tela.CodFilial->text(), u"01"_s);
    EXPECT_EQ(tela.TotalSaidas->text(), u"0,00"_s);
    EXPECT_FALSE(tela.BtProximo->isVisible());
}

TEST_F(TFCoKardexTest, DocumentoDaLinhaNoPainel)
{
    banco.Executa({
        u"UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('001', 'COMPRA DE "
        "MERCADORIA REVENDA') MATCHING (CODOPER)"_s,
        u"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, TOTALNF, CODOPER) "
        "VALUES ('01', '000001', 'E1', '2026-02-04', 1234.5, '001')"_s,
        u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, "
        "TOTALNF, CANCELADO) VALUES ('01', '00000321', '1', '00000001', '51', '2026-02-10', 80, "
        "'N')"_s,
        u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO) VALUES ('01', "
        "'00000321', '1', '00000009', '51')"_s,
    });
    TProceduresBD::get().Grava_MvGeral_Com_Id(
        u"01"_s, u"000001"_s, u"0000"_s, u"F"_s, u"000001"_s, u"01"_s, u"E1"_s, QDate(2026, 2, 5),
        1, 3, 10, 0, 10, QString(), u"UN"_s, u"N"_s, u"N"_s, u"I"_s, &conexao());
    TProceduresBD::get().Grava_MvGeral_Com_Id(u"01"_s, u"000001"_s, u"0000"_s, u"C"_s,
                                              u"00000001"_s, u"51"_s, u"00000009"_s,
                                              QDate(2026, 2, 10), 1, 1, 10, 15, 0, QString(),
                                              u"UN"_s, u"N"_s, u"N"_s, u"I"_s, &conexao());
    TFCoKardex tela(conexao());
    tela.show();
    ASSERT_TRUE(
        tela.FLocalizaMvGeral(u"01"_s, u"000001"_s, u"0000"_s, u"01/02/2026"_s, u"28/02/2026"_s));
    ASSERT_EQ(tela.cdsKardex->RecordCount(), 2);
    tela.cdsKardex->First();
    tela.GridKardexDblClick();
    EXPECT_TRUE(tela.pnlDadosAdicionais->isVisible());
    QStringList linhas = tela.MemoDados->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas.at(0), u"Tipo Operacao.: 001 COMPRA DE MERCADORIA REVE"_s);
    EXPECT_EQ(linhas.at(2), u"Emissao Nf....: 04/02/2026"_s);
    EXPECT_EQ(linhas.at(3), u"Total Nf......: 1.234,50"_s);
    tela.BtVoltar->click();
    EXPECT_FALSE(tela.pnlDadosAdicionais->isVisible());

    tela.cdsKardex->Next();
    tela.GridKardexDblClick();
    linhas = tela.MemoDados->toPlainText().split(u'\n');
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas.at(2), u"Número Nf.....: 00000321/1 (vários pedidos agrupados)"_s);
    EXPECT_EQ(linhas.at(4), u"Total Nf......: 80,00"_s);
}

TEST_F(TFCoKardexTest, PeriodoPadraoEColunasPelosParametros)
{
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    const QString antes = QDate::currentDate().addDays(-30).toString(u"dd/MM/yyyy"_s);
    banco.Executa(u"UPDATE PARAPDV SET NUMERODIASEXIBICAOKARDEX = 30, KARDEXMOSTRAPRECOVENDA = "
                  "0, KARDEXMOSTRAPRECOCUSTO = 1"_s);
    {
        TFCoKardex tela(conexao());
        tela.show();
        EXPECT_EQ(tela.DataIni->text(), antes);
        EXPECT_EQ(tela.DataFim->text(), hoje);
        EXPECT_EQ(titulos(*tela.GridKardex),
                  (QStringList{u"Data"_s, u"Documento"_s, u"Tipo"_s, u"Entrada"_s, u"Saída"_s,
                               u"Preço Médio"_s, u"Preço Entrada"_s, u"Preço Custo"_s, u"Estoque"_s,
                               u"Vlr. Estoque"_s, u"Código/Descrição"_s}));
    }
    banco.Executa(u"UPDATE PARAPDV SET NUMERODIASEXIBICAOKARDEX = 0"_s);
    TFCoKardex tela(conexao());
    tela.show();
    EXPECT_EQ(tela.DataIni->text(), u"01/01/1901"_s);
    EXPECT_EQ(tela.DataFim->text(), u"01/01/2999"_s);
}

TEST_F(TFCoKardexTest, ValidacoesDaConsulta)
{
    TFCoKardex tela(conexao());
    tela.show();
    tela.DataIni->setText(u"10/02/2026"_s);
    tela.DataFim->setText(u"01/02/2026"_s);
    tela.CodProd->setText(u"000001"_s);
    tela.BtOk->click();
    EXPECT_EQ(mensagens.alertas(),
              QStringList{u"A data Inicial não pode ser maior que a final!"_s});
    EXPECT_TRUE(tela.DataIni->text().isEmpty());
    EXPECT_TRUE(tela.CodProd->isEnabled()) << "nothing was asked";
}

TEST_F(TFCoKardexTest, ConfiguracaoGravaEmTodasAsLinhas)
{
    {
        TFConfigKardex dialogo(conexao());
        dialogo.NumeroDias->setValue(15);
        dialogo.ckOrdemDescricao->setChecked(true);
        dialogo.ckPrecoVenda->setChecked(false);
        dialogo.ckPrecoCusto->setChecked(true);
        dialogo.PGravaConfiguracao();
    }
    EXPECT_EQ(mensagens.informacoes(),
              QStringList{u"Parâmetros gravados com sucesso!\rReinicie a tela para que as "
                          "alterações surtam efeito."_s});
    const TConfiguracaoKardex lida = TFCoKardex::LeConfiguracao(conexao());
    EXPECT_EQ(lida.NumeroDias, 15);
    EXPECT_TRUE(lida.OrdemAlfabetica);
    EXPECT_FALSE(lida.MostraPrecoVenda);
    EXPECT_TRUE(lida.MostraPrecoCusto);

    TFConfigKardex outro(conexao());
    outro.PCarregaConfiguracao();
    EXPECT_EQ(outro.NumeroDias->value(), 15);
    EXPECT_TRUE(outro.ckOrdemDescricao->isChecked());
    EXPECT_FALSE(outro.ckPrecoVenda->isChecked());
    EXPECT_TRUE(outro.ckPrecoCusto->isChecked());
}

} // namespace
