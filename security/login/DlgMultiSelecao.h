#pragma once
// The multi-selection dialog: the operator marks codes of a table in a grid; the chosen codes
// come back joined by "/" ("001/005"), in the order they were chosen.

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

class TFDlgMultiSelecao : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgMultiSelecao(QWidget *pParent = nullptr);

    /// The new code list; only "&Ok" changes VFDefaults. VFHabilitaBtnInfo "InfoTpLancaBanc"
    /// shows the information button of the bank-entry types.
    QString FMultiSelecao(const QString &VFQuery, const QString &VFCaption,
                          const QString &VFDefaults, const QString &VFHabilitaBtnInfo);

    /// Marks the current row's code, or unmarks it when it is chosen.
    void AlternaLinhaAtual();
    void MarcarTodos();
    void DesmarcarTodos();

    QStringList MSelecao;
    int MKey = 0;

    QTableWidget *GridDados;
    QPushButton *BtOk;
    QPushButton *BtCancelar;
    QPushButton *BtInfo;
    QPushButton *BtMarcarTodos;
    QPushButton *BtDesmarcarTodos;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void PCarregaDados(const QString &pSql);
    void PPintaGrid();
};

namespace DlgMultiSelecao {

/// The table, fields and filter come from the calling code, never from the operator.
QString FSelecionaCodigos(const QString &Tabela, const QString &CampoCodigo,
                          const QString &CampoDescricao, const QString &Titulo,
                          const QString &Atual, const QString &Filtro, const QString &ChaveInfo);
QString FSelecionaCodigosSql(const QString &Sql, const QString &Titulo, const QString &Atual,
                             const QString &Tabela, const QString &ChaveInfo);
/// The query of FSelecionaCodigos.
QString SqlSelecionaCodigos(const QString &Tabela, const QString &CampoCodigo,
                            const QString &CampoDescricao, const QString &Filtro);

} // namespace DlgMultiSelecao
