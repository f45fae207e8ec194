#pragma once
// The one-button frame of a screen that opens the screen's training video.
#include <QWidget>

class QToolButton;
class TFbConexao;

class TFrameUnivTreinamento : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameUnivTreinamento(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Stores the screen name the video is registered under and sets the button's hint.
    virtual void createFrame(const QString &pNomeForm, const QString &pHintBotao);

    QToolButton *btnUnivTreinamento;
    QString vNomeForm;

private:
    void btnUnivTreinamentoClick();

    TFbConexao &vConexao;
};
