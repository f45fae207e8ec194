#pragma once
// Lists the inconsistencies that keep a sales document from being imported: one line per
// inconsistency and its full description below. With the optional buttons the user may go on
// (Continuar, the dialog accepted) or stop; without them the dialog only informs.
#include "sales/dav/UValidaImportacaoDAV.h"
#include "sales/model/UPedidoc.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TInconsistenciasImportacaoPedido : public QDialog
{
    Q_OBJECT
public:
    TInconsistenciasImportacaoPedido(const QString &pTipoPedido, const QString &pCodPedido,
                                     TTipoDocumentoPedido pTipoDocumento,
                                     const TListaInconsistencias &pListaInconsistencias,
                                     bool pBotoesOpcionais, QWidget *pParent = nullptr);
    ~TInconsistenciasImportacaoPedido() override;

    QLabel *lblImportacao;
    QLabel *lblVlrCodPed;
    QLabel *lblValorTipoPedido;
    QLabel *lblTipoDocumento;
    QLabel *lblValorTipoDocumento;
    QTableWidget *dbgInconsistencias;
    QPlainTextEdit *mmDescricao;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void mostraDescricao();

    bool vBtnOpcional = false;
    QStringList m_descricoes;
};
