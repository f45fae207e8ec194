#include "security/users/GeraCartaoIdentificacaoView.h"

#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TCartaoIdentificacaoTest : public ::testing::Test
{
protected:
    void SetUp() override { TfrmGeraCartaoIdentificacao::DefineChaveCartao("chave-de-teste"); }
    void TearDown() override { TfrmGeraCartaoIdentificacao::DefineChaveCartao({}); }
    TBancoDoLogin banco;
};

} // namespace

TEST_F(TCartaoIdentificacaoTest, CodigoDoCartaoNomeiaOUsuarioEAssina)
{
    EXPECT_EQ(TfrmGeraCartaoIdentificacao::TextoCartao(7, u"JOAO"_s), u"07$JOAO"_s);
    const QString codigo = TfrmGeraCartaoIdentificacao::FCodificaCodigoCartao(u"07$JOAO"_s);
    EXPECT_TRUE(codigo.startsWith(u"07$JOAO$"_s));
    EXPECT_EQ(codigo.size(), 18);
    for (const QChar c : codigo) // within what Code 128 subset B encodes
        EXPECT_TRUE(c.unicode() >= 32 && c.unicode() <= 126);
    EXPECT_EQ(TfrmGeraCartaoIdentificacao::UsuarioDoCartao(codigo), u"JOAO"_s);
    // a card made up, or of another number, does not name anybody
    QString outro = codigo;
    outro[1] = u'8';
    EXPECT_EQ(TfrmGeraCartaoIdentificacao::UsuarioDoCartao(outro), std::nullopt);
    EXPECT_EQ(TfrmGeraCartaoIdentificacao::UsuarioDoCartao(u"07$JOAO"_s), std::nullopt);
    // without the installation's key no card is made
    TfrmGeraCartaoIdentificacao::DefineChaveCartao({});
    qputenv("TARNOVELISK_CHAVE_CARTAO", QByteArray());
    EXPECT_THROW(TfrmGeraCartaoIdentificacao::FCodificaCodigoCartao(u"07$JOAO"_s), std::exception);
}

TEST_F(TCartaoIdentificacaoTest, NumeroSempreOutroEDentroDeZeroANoventaENove)
{
    for (int atual : {0, 7, 99, -1}) {
        for (int vez = 0; vez < 300; ++vez) {
            const int numero = TfrmGeraCartaoIdentificacao::SorteiaNumero(atual);
            EXPECT_NE(numero, atual);
            EXPECT_GE(numero, 0);
            EXPECT_LE(numero, 99);
        }
    }
}

TEST_F(TCartaoIdentificacaoTest, EtiquetaComBarrasDentroDasMargens)
{
    const TDimensoesCartao medidas{8, 3, 0.5, 0.5, 1, 1};
    const QImage imagem = TfrmGeraCartaoIdentificacao::RenderizaCartao(
        TfrmGeraCartaoIdentificacao::FCodificaCodigoCartao(u"07$JOAO"_s), medidas, 40);
    ASSERT_EQ(imagem.size(), QSize(320, 120));
    const int meio = imagem.height() / 2;
    int primeira = -1;
    int ultima = -1;
    for (int x = 0; x < imagem.width(); ++x) {
        if (qGray(imagem.pixel(x, meio)) < 128) {
            if (primeira < 0)
                primeira = x;
            ultima = x;
        }
    }
    EXPECT_GE(primeira, 40); // left margin of 1 cm
    EXPECT_LE(ultima, 280);
    EXPECT_GT(ultima - primeira, 200);
    EXPECT_EQ(qGray(imagem.pixel(primeira, 10)), 255); // top margin left blank
}

TEST_F(TCartaoIdentificacaoTest, ConfiguracaoChecadaEGravada)
{
    TMensagensGravadas mensagens;
    TfrmGeraCartaoIdentificacao tela;
    tela.btnConfigurar->click();
    tela.edtLargura->setText(u"7,5"_s);
    EXPECT_FALSE(tela.ValidaCampo(0));
    EXPECT_EQ(tela.edtLargura->text(), u"8,00"_s);
    tela.edtAltura->setText(u"4"_s);
    tela.edtMargemSup->setText(u"0,2"_s);
    tela.edtMargemInf->setText(u"0"_s);
    tela.edtMargemEsq->setText(u"-1"_s);
    tela.edtMargemDir->setText(u"0"_s);
    EXPECT_FALSE(tela.btnOKClick());
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"A largura não pode ser menor que 8 centímetros."_s,
                           u"A margem esquerda não pode ser menor que zero."_s}));
    EXPECT_TRUE(tela.btnOKClick());
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Dados gravados com sucesso."_s});
    // hundredths of a centimetre, in parameter order
    EXPECT_EQ(banco.Le(u"SELECT LIST(CAST(CAMPOFLOAT * 100 AS INTEGER) || TRIM(TIPO), ' ') FROM "
                       "(SELECT * FROM PARADIV WHERE ID_DESCRICAO STARTING WITH "
                       "'CONFIGCARTAOIDENT' ORDER BY ID_DESCRICAO)"_s),
              u"400F 800F 0F 0F 0F 20F"_s);
}

TEST_F(TCartaoIdentificacaoTest, GerarDaUmNumeroNovoSoQuandoConfirmado)
{
    TMensagensGravadas mensagens;
    mensagens.respondePerguntas({false});
    int numero = 7;
    aoAbrirModal([](QDialog &pDialogo) {
        auto &tela = static_cast<TfrmGeraCartaoIdentificacao &>(pDialogo);
        tela.btnGerar->click(); // answered no: nothing changes, the screen stays
        EXPECT_TRUE(tela.isVisible());
        tela.btnSair->click();
    });
    EXPECT_FALSE(TfrmGeraCartaoIdentificacao::ExibeTela(u"JOAO"_s, numero));
    EXPECT_EQ(numero, 7);

    mensagens.respondePerguntas({true});
    aoAbrirModal([](QDialog &pDialogo) {
        aoAbrirModal([](QDialog &pPrevia) { pPrevia.reject(); }); // the print preview
        static_cast<TfrmGeraCartaoIdentificacao &>(pDialogo).btnGerar->click();
    });
    EXPECT_TRUE(TfrmGeraCartaoIdentificacao::ExibeTela(u"JOAO"_s, numero));
    EXPECT_NE(numero, 7);
    EXPECT_EQ(mensagens.informacoes().size(), 1);
}
