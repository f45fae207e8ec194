#include "shell/utilities/UFrameUnivTreinamento.h"

#include "core/funcoes/funcoes.Formularios.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "shell/utilities/AbreLink.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFrameUnivTreinamento::TFrameUnivTreinamento(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FrameUnivTreinamento"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    btnUnivTreinamento = new QToolButton(this);
    btnUnivTreinamento->setObjectName(u"btnUnivTreinamento"_s);
    btnUnivTreinamento->setAutoRaise(true);
    btnUnivTreinamento->setFixedSize(25, 25);
    btnUnivTreinamento->setFocusPolicy(Qt::NoFocus);
    btnUnivTreinamento->setText(u"?"_s);
    layout->addWidget(btnUnivTreinamento);
    connect(btnUnivTreinamento, &QToolButton::clicked, this,
            [this] { protegido(this, [this] { btnUnivTreinamentoClick(); }); });
}

void TFrameUnivTreinamento::createFrame(const QString &pNomeForm, const QString &pHintBotao)
{
    vNomeForm = pNomeForm;
    btnUnivTreinamento->setToolTip(pHintBotao);
}

void TFrameUnivTreinamento::btnUnivTreinamentoClick()
{
    QString url;
    funcoes::RetornaUrlVideoTreinamento(vConexao, vNomeForm, url);
    url = url.trimmed();
    // The video addresses come only from VIDEOS_TREINAMENTO; a screen without one says so.
    const QString motivo = url.isEmpty()
                               ? u"Nenhum vídeo de treinamento cadastrado para esta tela."_s
                               : AbreLinkWeb(url);
    if (!motivo.isEmpty())
        TMessageUtil::Alerta(u"Falha ao abrir a URL da explicação do relatório.\n"_s + motivo);
}
