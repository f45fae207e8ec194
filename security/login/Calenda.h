#pragma once
// The calendar: a month calendar stepped by month and by year, with the month's name and the
// year beside it.

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QPushButton;

class TFCalendario : public QWidget
{
    Q_OBJECT
public:
    explicit TFCalendario(QWidget *pParent = nullptr);

    static bool ValidaAnoBissexto(int Ano);

    void AvancaMes();
    void RetornaMes();
    void AvancaAno();
    void RetornaAno();

    QCalendarWidget *Calendario;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *BtAvancaMes;
    QPushButton *BtRetornaMes;
    QPushButton *BtRetornaAno;
    QPushButton *BtAvancaAno;

signals:
    void Fechou();

protected:
    void showEvent(QShowEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void defineData(int pDia, int pMes, int pAno);
    void AtualizaLabels();
};
