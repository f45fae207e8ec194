#pragma once
// Ticks the users who hold a special permission (invoicing or saving orders) and hands them back
// as one text: "/" and each name followed by "/".
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class TFbConexao;

class TFDlgSelUsu : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgSelUsu(QWidget *pParent = nullptr);
    ~TFDlgSelUsu() override;

    /// Lists the users of VFConnection ticking those of VFSelAtual and shows the dialog: the new
    /// selection on Ok, VFSelAtual unchanged otherwise. VfGravaFatura false words the warning for
    /// the permission to save orders.
    QString FSelecao(TFbConexao &VFConnection, const QString &VFTitulo, bool VfGravaFatura,
                     const QString &VFSelAtual);

    QListWidget *Lista;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPushButton *btOk;
    QPushButton *btCancela;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
};
