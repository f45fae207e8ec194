#pragma once
// The agenda screens: the calendar "Agenda " picks a day and prints the agenda of a period;
// the day's window "Agenda - Cadastro de Compromissos" edits the texts of its hours and its
// reminder. Both belong to the logged user.
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QFrame;
class TFbConexao;
class TPrintFast;

class TFAgenda : public QWidget
{
    Q_OBJECT
public:
    TFAgenda(TFbConexao &pConexao, const QString &pUsuario, QWidget *pParent = nullptr);

    /// Shows the day, read again from the database.
    void MostraDia(const QDate &pData);
    const QDate &Data() const { return vData; }

    QLabel *LbTitulo;
    QTableWidget *GridAgenda;
    QLineEdit *Lembrete;
    QPushButton *BtOk;
    QPushButton *BtSair;

signals:
    void Fechou();

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void PMontaGrid();
    void PPreencheGrid();
    void BtOkClick();

    TFbConexao &vConexao;
    QString vUsuario;
    QDate vData;
};

class TFCalendAgenda : public QWidget
{
    Q_OBJECT
public:
    /// pDataMov: the movement date, the default print period.
    TFCalendAgenda(TFbConexao &pConexao, const QString &pUsuario, const QDate &pDataMov,
                   QWidget *pParent = nullptr);

    /// The print dialog's choice: "V" preview, "C" cancel, else print. The dialog unless replaced.
    using TEscolhaImpressao = std::function<QString(QWidget *pDono)>;
    void DefineEscolhaImpressao(TEscolhaImpressao pEscolha) { vEscolha = std::move(pEscolha); }
    /// Where the started job goes; the window's text-printer configuration unless replaced.
    /// False: nothing is printed.
    using TConfiguraImpressora = std::function<bool(TPrintFast &pImpressora)>;
    void DefineConfiguraImpressora(TConfiguraImpressora pConfigura)
    {
        vConfigura = std::move(pConfigura);
    }

    /// Opens the calendar's day in the agenda window, creating it when needed.
    void AbreDia();
    TFAgenda *JanelaAgenda() const { return vAgenda; }
    bool PainelImpressaoVisivel() const;

    QLabel *LbMes;
    QLabel *LbAno;
    QCalendarWidget *Calendario;
    QPushButton *RetornaMes;
    QPushButton *AvancaMes;
    QPushButton *RetornaAno;
    QPushButton *AvancaAno;
    QPushButton *BtImprimirAgenda;
    QPushButton *BtSair;
    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QCheckBox *HTodos;
    QCheckBox *UmPorPagina;
    QList<QCheckBox *> Horas; // H06 to H20
    QPushButton *BtImprimir;
    QPushButton *BtCancelar;

signals:
    void Fechou();

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;

private:
    void PAtualizaLabels();
    void mudaData(const QDate &pData);
    void MostraPainel();
    void CancelaPainel();
    void saiData(QLineEdit *pEdit, const QString &pQual);
    void BtImprimirClick();

    TFbConexao &vConexao;
    QString vUsuario;
    QDate vDataMov;
    QPointer<TFAgenda> vAgenda;
    QWidget *vVistaCalendario;
    QFrame *vPainel;
    TEscolhaImpressao vEscolha;
    TConfiguraImpressora vConfigura;
};
