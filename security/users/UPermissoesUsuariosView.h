#pragma once
// A small dialog over the users' selection frame: which users have one permission column of
// CADUSUA, with a "Todos" box.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TSelecaoUsuariosFrame;

class TfrmPermissaoUsuarios : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPermissaoUsuarios(QWidget *pParent = nullptr);

    void chkTodosClick();
    void btnConfirmarClick();

    QString vCampoCadUsua;
    bool vExibirBtnInfo = false;
    QString vTituloGroupBox;
    bool vAlteraSemClick = false;

    QGroupBox *grpUsuarios;
    TSelecaoUsuariosFrame *frmUsuarios;
    QCheckBox *chkTodos;
    QPushButton *btnInfo;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void marcaTodosSemAgir(bool pMarcado);
};
