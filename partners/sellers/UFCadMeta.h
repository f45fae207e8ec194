#pragma once
// The register of sales goals: a number and its maximum value.
#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

class TFCadMeta : public QDialog
{
    Q_OBJECT
public:
    TFCadMeta(QWidget *AOwner, TFbConexao &Conexao);

    /// Loads the goals and shows the dialog modally.
    void PAbreTela();

    QLineEdit *CodMeta;
    QLineEdit *ValorMaximo;
    QTableWidget *dbgMetas;
    QPushButton *BtInc;
    QPushButton *BtAlt;
    QPushButton *BtExc;
    QPushButton *BtCons;
    QPushButton *BtPesq;
    QPushButton *BtAnt;
    QPushButton *BtProx;
    QPushButton *BtOk;
    QPushButton *BtCancel;
    QPushButton *BtSair;
    QLabel *Status;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void Reset();
    void ajustaBotoes();
    void iniciaModo(const QString &pOpcao);
    void recarrega();
    void mostraAtual();
    void CodMetaExit();
    void BtOkClick();
    void exclui();
    void BtProxClick();
    void BtAntClick();
    void escolheNaGrade();
    double valorDigitado() const;
    bool trataTecla(QObject *pObjeto, int pTecla);

    TFbConexao &MConexao;
    QString MOpcao;
    bool MPesquisou = false;
    QList<std::pair<int, double>> m_metas; // the goal list, by number
    qsizetype m_atual = -1;                // its current row
    bool m_alemDoFim = false;              // "next" on the last row stays there once
};
