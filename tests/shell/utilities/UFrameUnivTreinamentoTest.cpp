#include "shell/utilities/UFrameUnivTreinamento.h"

#include "tests/security/login/LoginDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QDesktopServices>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the addresses the desktop would open, so the test opens no browser.
class TNavegadorDeTeste : public QObject
{
    Q_OBJECT
public:
    TNavegadorDeTeste()
    {
        QDesktopServices::setUrlHandler(u"https"_s, this, "abre");
        QDesktopServices::setUrlHandler(u"http"_s, this, "abre");
    }
    ~TNavegadorDeTeste() override
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }
    QList<QUrl> abertas;

public slots:
    void abre(const QUrl &pUrl) { abertas << pUrl; }
};

} // namespace

TEST(TFrameUnivTreinamentoTest, AbreOVideoCadastradoDaTela)
{
    TBancoDoLogin banco;
    TMensagensGravadas mensagens;
    TNavegadorDeTeste navegador;
    banco.Executa({u"INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES "
                   "('TFRMPRODUTOS', 'https://videos.exemplo.com.br/produtos')"_s,
                   u"INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES "
                   "('TFRMCAIXA', 'file:///etc/passwd')"_s});
    TFrameUnivTreinamento quadro(banco.Conexao());
    quadro.createFrame(u"TFRMPRODUTOS"_s, u"Vídeo de treinamento"_s);
    EXPECT_EQ(quadro.btnUnivTreinamento->toolTip(), u"Vídeo de treinamento"_s);
    quadro.btnUnivTreinamento->click();
    EXPECT_EQ(navegador.abertas, QList<QUrl>{QUrl(u"https://videos.exemplo.com.br/produtos"_s)});
    EXPECT_TRUE(mensagens.todas().isEmpty());

    // A screen without a video, and an address that is not a web one, open nothing.
    quadro.createFrame(u"TFRMSEMVIDEO"_s, QString());
    quadro.btnUnivTreinamento->click();
    quadro.createFrame(u"TFRMCAIXA"_s, QString());
    quadro.btnUnivTreinamento->click();
    EXPECT_EQ(navegador.abertas.size(), 1);
    EXPECT_EQ(mensagens.alertas(),
              (QStringList{u"Falha ao abrir a URL da explicação do relatório.\nNenhum vídeo de "
                           "treinamento cadastrado para esta tela."_s,
                           u"Falha ao abrir a URL da explicação do relatório.\nEndereço inválido: "
                           "file:///etc/passwd"_s}));
}

#include "UFrameUnivTreinamentoTest.moc"
