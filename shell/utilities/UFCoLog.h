#pragma once
// "Consulta Log do Sistema": the audit trail and the configuration log of the sales documents,
// filtered, shown in a grid and printed as a text report.
#include "shell/utilities/UConsultaLog.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

class TFCoLog : public QWidget
{
public:
    explicit TFCoLog(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// The codes and texts of the module list, in its order.
    static const QStringList &TextosModulos();

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void FormActivate();
    void btnPesquisarClick();
    void btnImprimirClick();
    void LimpaConsulta();
    bool FiltrosVazios() const;
    bool leDatas(TFiltroLog &pFiltro);
    void ModulosExit();
    void RegraModulo();
    void MostraModulosChange(int pIndice);
    /// False (the box cleared and focused) when the typed user is not registered.
    bool UsuarioExit();

    TFbConexao &vConexao;
    QList<TLinhaLog> m_linhas;
    QLineEdit *Usuario;
    QLineEdit *DataIni;
    QLineEdit *DataFim;
    QLineEdit *Modulos;
    QComboBox *MostraModulos;
    QComboBox *NomeTab;
    QLineEdit *Chave;
    QCheckBox *ckBuscaParcial;
    QComboBox *Acao;
    QPushButton *btnImprimir;
    QPushButton *btnPesquisar;
    QPushButton *btnLimpar;
    QPushButton *btnSair;
    QTableWidget *GridMovLog;
};
