#pragma once
// The user search: users by the beginning of the name, status and access type; the chosen
// user's name goes back to the caller.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFrmPesquisaUsuarios : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesquisaUsuarios(QWidget *pParent = nullptr);

    /// The chosen user's name; empty when none was chosen.
    static QString RetornaUsuario();

    void btnPesquisarClick();
    void btnLimparClick();
    void btnOKClick();

    QString vUsuario;

    QLineEdit *edtUsuario;
    QComboBox *cmbStatus;
    QComboBox *cmbAcesso;
    QTableWidget *grdUsuarios;
    QLabel *lblContador;
    QPushButton *btnPesquisar;
    QPushButton *btnLimpar;
    QPushButton *btnOK;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool temResultado() const;
};
