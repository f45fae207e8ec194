#pragma once
// The menu search of the main window: finds any runnable entry of the window's menu by words of
// its caption or of the path leading to it (Ctrl+F12 or the window's button), and runs it.

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;
class TfPelvoraDesktop;

class TPelvoraDesktop : public QObject
{
    Q_OBJECT
public:
    /// ParentForm is AOwner; Ctrl+F12 in its window clicks Control.
    explicit TPelvoraDesktop(QWidget *AOwner);
    ~TPelvoraDesktop() override;

    /// Opens the search window over ParentForm and waits for it to close.
    void Search();
    /// Where the window opens (the caller's settings give Width, Heigth, Top and Left).
    void PPosicionaForm();

    int Heigth = 0;
    int Width = 0;
    int Top = 0;
    int Left = 0;
    QPointer<QAbstractButton> Control;
    QPointer<QWidget> ParentForm;
    /// The search window while it is open.
    TfPelvoraDesktop *Form = nullptr;

private:
    void atalho();
};
