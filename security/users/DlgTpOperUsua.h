#pragma once
// The operation types a user may use: one CDOPERC_CADUSUA row per allowed pair; a user without
// rows is not restricted. The users register keeps one instance for a whole edit and has it
// write the choice inside its save.

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

class TFDlgTpOperUsua : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgTpOperUsua(QWidget *pParent = nullptr);

    /// Loads the active operation types with the user's marks; a choice confirmed earlier in
    /// this edit replaces the stored marks.
    void FSelecionaTpOperUsua(const QString &VFUsuario);
    /// Writes MRegTpOperUsua for MTpOperUsuario in one transaction (the caller's, when open).
    void PGravaTpOperUsua();
    static void PDeletaTpOperUsua(const QString &VPUsuario);

    /// Toggles the mark of a grid row (1-based, row 0 holds the titles).
    void AlternaMarca(int pLinha);
    void BtOkClick();

    QString MTpOperUsuario;
    bool MHaRegistros = false;
    bool MHaMarca = false;
    /// Empty: nothing to write; {"XXX"}: the user keeps no rows.
    QStringList MRegTpOperUsua;

    QTableWidget *GridDados;
    QPushButton *BtOk;
    QPushButton *BtCancela;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    bool vAlternou = false; // a toggle in this showing
};
