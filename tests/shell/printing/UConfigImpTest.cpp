#include "shell/printing/UConfigImp.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/support/TabelasTelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class T> T *controleConfigImp(const TConfigImp &pTela, const QString &pNome)
{
    return pTela.findChild<T *>(pNome);
}

class TConfigImpTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;
    TMensagensGravadas mensagens;
    const QString computador = funcoes::NomeComputador();

    void SetUp() override
    {
        CriaTabelasTelas(banco, {u"RELATORP"_s, u"RLPADRAO"_s, u"PARACAD"_s});
        banco.Executa(
            u"INSERT INTO PARACAD (CODEMPRESA, CONFIGIMPRESSORAPORFILIAL) VALUES ('01', 'N')"_s);
        Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    }
    void TearDown() override
    {
        funcoes::ConfigImpressaoAvulsa.fill({});
        funcoes::NomeFormImpressao.clear();
    }
    void linha(const QString &pLocal, int pTamanho, const QString &pPorta = u"LPT2"_s)
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, NUMERORELATORIO, "
                "TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, PORTA, COMPRESSAO, NEGRITO, "
                "EXPANDIDO, XL_P, IMPRESSORA, ESTILOWINDOWS, PAISAGEM) VALUES ('TRV', 'FRelTest', "
                ":L, 0, :T, 3, 2, :P, 'pCompr175', 'V', 'F', 'V', 'pfRima', 'F', 'F')"_s);
        qry.ParamByName(u"L"_s).AsString(pLocal);
        qry.ParamByName(u"T"_s).AsInteger(pTamanho);
        qry.ParamByName(u"P"_s).AsString(pPorta);
        qry.ExecSql();
    }
    /// "local:tamanho:porta" per row, ordered by ConfigLocal.
    QStringList linhas()
    {
        TQueryBdeDbExpress qry(banco.Conexao());
        qry.SQL(u"SELECT CONFIGLOCAL, TAMANHOFORM, PORTA FROM RELATORP ORDER BY CONFIGLOCAL"_s);
        qry.Open();
        QStringList resultado;
        for (; !qry.Eof(); qry.Next())
            resultado << u"%1:%2:%3"_s.arg(qry.Fields(0).AsString(), qry.Fields(1).AsString(),
                                           qry.Fields(2).AsString());
        return resultado;
    }
};

} // namespace

TEST_F(TConfigImpTest, LinhaLocalMarcaConfiguracaoLocalENomeiaOComputador)
{
    linha(u"*DEFAULT*"_s, 66);
    linha(computador, 72, u"/dev/usb/lp0"_s);
    TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
    tela.show();
    const auto *local = controleConfigImp<QCheckBox>(tela, u"CheckLocal"_s);
    EXPECT_TRUE(local->isChecked());
    EXPECT_FALSE(local->isEnabled());
    EXPECT_TRUE(
        controleConfigImp<QLabel>(tela, u"Panel1"_s)->text().endsWith(u" ("_s + computador + u')'));
    EXPECT_EQ(controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->value(), 72);
    EXPECT_EQ(controleConfigImp<QSpinBox>(tela, u"Cabecalho"_s)->value(), 3);
    EXPECT_EQ(controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->currentText(),
              u"/dev/usb/lp0"_s);
    EXPECT_EQ(controleConfigImp<QComboBox>(tela, u"MostraImpressoras"_s)->currentText(), u"Rima"_s);
    EXPECT_TRUE(tela.findChildren<QRadioButton *>().at(2)->isChecked()); // 17.5 cpi
    EXPECT_TRUE(controleConfigImp<QCheckBox>(tela, u"CheckNegrito"_s)->isChecked());
    EXPECT_FALSE(controleConfigImp<QCheckBox>(tela, u"CheckExpandido"_s)->isChecked());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TConfigImpTest, SemMarcarNadaValeSoParaAProximaImpressao)
{
    linha(u"*DEFAULT*"_s, 66);
    TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
    tela.show();
    EXPECT_TRUE(controleConfigImp<QLabel>(tela, u"Panel1"_s)
                    ->text()
                    .startsWith(u"Opcões de Impressão para o : "_s));
    EXPECT_FALSE(controleConfigImp<QLabel>(tela, u"Panel1"_s)->text().contains(u'('));
    controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->setValue(40);
    controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->setCurrentIndex(0);
    controleConfigImp<QCheckBox>(tela, u"ChkImpWindows"_s)->setChecked(true);
    controleConfigImp<QPushButton>(tela, u"BtOK"_s)->click();
    EXPECT_EQ(linhas(), QStringList{u"*DEFAULT*:66:LPT2"_s});
    const std::array<QString, 11> esperado = {u"40"_s,        u"3"_s,    u"2"_s,    QString(),
                                              u"pCompr175"_s, u"True"_s, QString(), u"True"_s,
                                              u"pfRima"_s,    u"True"_s, u"False"_s};
    EXPECT_EQ(funcoes::ConfigImpressaoAvulsa, esperado);
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(TConfigImpTest, SalvarComoPadraoTiraALinhaLocalEMudaADefault)
{
    linha(u"*DEFAULT*"_s, 66);
    linha(computador, 72);
    funcoes::ConfigImpressaoAvulsa[0] = u"50"_s;
    TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
    tela.show();
    controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->setValue(70);
    auto *local = controleConfigImp<QCheckBox>(tela, u"CheckLocal"_s);
    ASSERT_TRUE(local->isEnabled()); // a changed length may go to every computer
    local->setChecked(false);
    controleConfigImp<QCheckBox>(tela, u"CheckPadrao"_s)->setChecked(true);
    controleConfigImp<QPushButton>(tela, u"BtOK"_s)->click();
    EXPECT_EQ(linhas(), QStringList{u"*DEFAULT*:70:LPT2"_s});
    EXPECT_TRUE(funcoes::ConfigImpressaoAvulsa[0].isEmpty());
    EXPECT_TRUE(mensagens.todas().isEmpty());
}

TEST_F(TConfigImpTest, PortaDigitadaGravaComoFoiDigitadaEVoltaNaTela)
{
    linha(u"*DEFAULT*"_s, 66);
    const QString caminho = u"/var/spool/tarnovelisk/relatorio.prn"_s;
    {
        TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
        tela.show();
        controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->setEditText(caminho);
        controleConfigImp<QCheckBox>(tela, u"CheckLocal"_s)->setChecked(true);
        controleConfigImp<QPushButton>(tela, u"BtOK"_s)->click();
    }
    EXPECT_EQ(linhas(), (QStringList{u"*DEFAULT*:66:LPT2"_s, computador + u":66:"_s + caminho}));
    TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
    tela.show();
    EXPECT_EQ(controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->currentText(), caminho);
}

TEST_F(TConfigImpTest, RecusaLinhasAbaixoDeDezEPortaQueNaoEhCaminhoNemFila)
{
    linha(u"*DEFAULT*"_s, 66);
    struct TCaso
    {
        const char *nome;
        int linhas;
        QString porta;
        QStringList informacoes;
        QStringList alertas;
        QString gravado;
    };
    const TCaso casos[] = {
        {"nove linhas",
         9,
         u"LPT1"_s,
         {u"A quantidade mínima permitida para o número de linhas é 10!"_s},
         {},
         u"*DEFAULT*:66:LPT2"_s},
        {"porta com comando",
         60,
         u"LPT1; rm -rf ~"_s,
         {},
         {u"Porta inválida!\rInforme o caminho de um arquivo ou dispositivo ou o nome de uma fila "
          "de impressão."_s},
         u"*DEFAULT*:66:LPT2"_s},
        {"dez linhas numa fila", 10, u"Termica"_s, {}, {}, u"*DEFAULT*:10:Termica"_s},
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.limpa();
        TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
        tela.show();
        controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->setValue(caso.linhas);
        controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->setEditText(caso.porta);
        controleConfigImp<QCheckBox>(tela, u"CheckPadrao"_s)->setChecked(true);
        controleConfigImp<QPushButton>(tela, u"BtOK"_s)->click();
        EXPECT_EQ(mensagens.informacoes(), caso.informacoes);
        EXPECT_EQ(mensagens.alertas(), caso.alertas);
        EXPECT_EQ(linhas(), QStringList{caso.gravado});
        EXPECT_EQ(tela.isVisible(), !caso.gravado.endsWith(caso.porta));
    }
}

TEST_F(TConfigImpTest, RestauraPadraoDoRelatorioOuAPrimeiraLinha)
{
    const int modulo = static_cast<int>(Util::Enum::TModuloSistema::TRV);
    banco.Executa(
        {u"INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
         "LINHASRODAPE, PORTA, IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P) VALUES "
         "(99, 'OUTRO', 33, 1, 1, 'COM2', 'pfBematech', 'pCompr20', 'F', 'V', 'F')"_s,
         u"INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, LINHASCABECALHO, "
         "LINHASRODAPE, PORTA, IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P) VALUES "
         "(%1, 'FRELTEST', 44, 2, 2, 'LPT3', 'pfRima', 'pElite12', 'V', 'F', 'F')"_s.arg(modulo)});
    struct TCaso
    {
        QString nomeForm;
        int linhas;
        QString porta;
        QString impressora;
        int compressao;
    } const casos[] = {{u"FRelTest"_s, 44, u"LPT3"_s, u"Rima"_s, 1},
                       {u"FRelNada"_s, 33, u"COM2"_s, u"Bematech MP-4200 TH"_s, 3}};
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.nomeForm.toStdString());
        // Without a stored row, the dialog opens with the defaults.
        TConfigImp tela(banco.Conexao(), caso.nomeForm);
        tela.show();
        EXPECT_EQ(controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->value(), caso.linhas);
        EXPECT_EQ(controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)->currentText(), caso.porta);
        EXPECT_EQ(controleConfigImp<QComboBox>(tela, u"MostraImpressoras"_s)->currentText(),
                  caso.impressora);
        EXPECT_TRUE(tela.findChildren<QRadioButton *>().at(caso.compressao)->isChecked());
        EXPECT_FALSE(controleConfigImp<QCheckBox>(tela, u"CheckLocal"_s)->isChecked());
    }
}

TEST_F(TConfigImpTest, FalhaAoGravarAvisaEMantemALinhaLocal)
{
    linha(u"*DEFAULT*"_s, 66);
    linha(computador, 72);
    TConfigImp tela(banco.Conexao(), u"FRelTest"_s);
    tela.show();
    controleConfigImp<QSpinBox>(tela, u"Linhas"_s)->setValue(70);
    controleConfigImp<QCheckBox>(tela, u"CheckLocal"_s)->setChecked(false);
    controleConfigImp<QCheckBox>(tela, u"CheckPadrao"_s)->setChecked(true);
    // Longer than the column: the write fails after this computer's row was deleted.
    controleConfigImp<QComboBox>(tela, u"MostraPorta"_s)
        ->setEditText(u"/dev/"_s + QString(70, u'x'));
    controleConfigImp<QPushButton>(tela, u"BtOK"_s)->click();
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas().first().startsWith(
        u"Ocorreu um erro durante a gravação dos dados:\r"_s));
    EXPECT_EQ(linhas(), (QStringList{u"*DEFAULT*:66:LPT2"_s, computador + u":72:LPT2"_s}));
    EXPECT_FALSE(banco.Conexao().EmTransacao());
}
