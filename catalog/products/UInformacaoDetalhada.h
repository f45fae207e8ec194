#pragma once
// A small borderless window that shows in full the values a grid cell cuts short. While it is
// open the mouse wheel does nothing anywhere in the program.
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class TInformacaoDetalhada : public QDialog
{
    Q_OBJECT
public:
    explicit TInformacaoDetalhada(QWidget *pParent = nullptr);
    ~TInformacaoDetalhada() override;

    /// Appends the line "pNomeCampo: pDescricao".
    void AdicionaInformacao(const QString &pNomeCampo, const QString &pDescricao);

    QPlainTextEdit *memDadosAdic;
    QPushButton *btnVoltarDadosAdic;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};
