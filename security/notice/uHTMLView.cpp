#include "security/notice/uHTMLView.h"

#include "core/funcoes/funcoes.Estado.h"
#include "core/log/ULogBO.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "platform/net/THttpTransporte.h"
#include "security/login/SenhaAlcada.h"
#include "security/notice/uHTMLRecursosUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool enderecoWeb(const QUrl &pUrl)
{
    const QString esquema = pUrl.scheme().toLower();
    return pUrl.isValid() && (esquema == u"http"_s || esquema == u"https"_s)
           && !pUrl.host().isEmpty();
}

QString usuarioLogado()
{
    return funcoes::UsuarioAtual.trimmed().toUpper();
}

} // namespace

TfHTMLView::TfHTMLView(QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"fHTMLView"_s);
    resize(771, 442);
    auto *layout = new QVBoxLayout(this);
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(u"WebBrowser1"_s);
    WebBrowser1->setOpenLinks(false);
    layout->addWidget(WebBrowser1, 1);
    auto *rodape = new QHBoxLayout;
    chkCiencia = new QCheckBox(
        u"Confirmo que estou ciente das informações e não quero que seja apresentada novamente"_s,
        this);
    chkCiencia->setObjectName(u"chkCiencia"_s);
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setAutoDefault(false);
    rodape->addWidget(chkCiencia, 1);
    rodape->addWidget(btnOk);
    layout->addLayout(rodape);
    connect(btnOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnOkClick(); }); });
    // links open outside, web addresses only
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [](const QUrl &pUrl) {
        if (enderecoWeb(pUrl))
            QDesktopServices::openUrl(pUrl);
    });
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(WebBrowser1->documentTitle()); });
}

void TfHTMLView::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    setWindowTitle(WebBrowser1->documentTitle());
    TThreadDataAnalyticsRest::EnviaRotina(u"uHTMLView"_s, windowTitle());
}

int TfHTMLView::ShowURL(const QString &pURL, bool pSolicitaCiencia, bool pSolicitaSenhaAlcada)
{
    const QUrl url(pURL.trimmed(), QUrl::StrictMode);
    if (!enderecoWeb(url)) {
        TMessageUtil::Alerta(u"Endereço inválido: "_s + pURL.trimmed());
        return QDialog::Rejected;
    }
    TfHTMLView janela(QApplication::activeWindow());
    janela.chkCiencia->setVisible(pSolicitaCiencia);
    janela.vSolicitaSenhaAlcada = pSolicitaSenhaAlcada;
    try {
        TRequisicaoHttp requisicao;
        requisicao.url = url;
        const TRespostaHttp resposta = THttpTransporte().Executa(requisicao);
        janela.WebBrowser1->setHtml(QString::fromUtf8(resposta.corpo));
    } catch (const std::exception &erro) {
        // a page that cannot be loaded shows as the reason
        janela.WebBrowser1->setPlainText(QString::fromUtf8(erro.what()));
    }
    return janela.exec();
}

int TfHTMLView::ShowResource(const QString &pRecurso, bool pSolicitaCiencia, const QString &pID_Log,
                             bool pSolicitaSenhaAlcada)
{
    TfHTMLView janela(QApplication::activeWindow());
    janela.chkCiencia->setVisible(pSolicitaCiencia);
    janela.vSolicitaSenhaAlcada = pSolicitaSenhaAlcada;
    janela.WebBrowser1->setHtml(QString::fromUtf8(THTMLRecurso::Documento(pRecurso)));
    const int resultado = janela.exec();
    if (resultado == QDialog::Accepted && janela.vCiente && !pID_Log.isEmpty())
        TLogBO::getInstancia().RegistraLog(
            pID_Log, u"X"_s, TTipoAcaoLog::tpInclusao,
            u"Registrado ciência de informação para "_s + janela.windowTitle()
                + u" através do login de usuário: "_s + usuarioLogado());
    return resultado;
}

void TfHTMLView::btnOkClick()
{
    const bool ciencia = chkCiencia->isVisibleTo(this);
    if (ciencia && !chkCiencia->isChecked() && !vSolicitaSenhaAlcada) {
        TMessageUtil::Alerta(u"Favor confirmar que está ciente das informações apresentadas."_s);
        return;
    }
    // a reading is recorded only when it was confirmed, and approved where approval is asked
    vCiente = !ciencia || (chkCiencia->isChecked() && !vSolicitaSenhaAlcada);
    if (ciencia && chkCiencia->isChecked() && vSolicitaSenhaAlcada
        && usuarioLogado() != u"ADMIN"_s) {
        TFSenhaAlcada alcada(this);
        alcada.exec();
        if (!alcada.MLiberado)
            return;
        if (alcada.MUsuLibera.trimmed().toUpper() != u"ADMIN"_s)
            TLogBO::getInstancia().RegistraLog(
                u"NT2019001"_s, u"X"_s, TTipoAcaoLog::tpInclusao,
                u"Registrado ciência de informação para "_s + windowTitle()
                    + u" através do login de usuário: "_s + usuarioLogado()
                    + u" e liberação do usuário: "_s + alcada.MUsuLibera.trimmed());
    }
    vFechandoComOk = true;
    accept();
}

bool TfHTMLView::podeFecharSemOk()
{
    if (vFechandoComOk || !chkCiencia->isVisibleTo(this) || vSolicitaSenhaAlcada)
        return true;
    TMessageUtil::Alerta(u"É obrigatório confirmar a ciência das informações apresentadas."_s);
    return false;
}

void TfHTMLView::reject()
{
    if (podeFecharSemOk())
        QDialog::reject();
}

void TfHTMLView::closeEvent(QCloseEvent *pEvento)
{
    if (!podeFecharSemOk()) {
        pEvento->ignore();
        return;
    }
    QDialog::closeEvent(pEvento);
}
