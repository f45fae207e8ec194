#pragma once
// The search configuration: which columns a search shows, in what order and with how many
// decimals (table CONFPESQUISA, one row per search key), the window that edits it and the
// routines that turn it into the columns of a search grid.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTimer;
class TDBGrid;
class TFbConexao;
class TQueryBdeDbExpress;

namespace ConfPesq {

/// The configured names: upper case, a closing "#" added when missing, split at "#", each
/// trimmed (two "#" in a row give an empty name).
QStringList NomesConfigurados(const QString &pCampos);
/// The columns a search of the key may show: the product column set for a product key, the
/// customer, material or supplier sets, else the columns of the table the key names ("COMBO"
/// removed), each read from the database catalogue.
QStringList ColunasDisponiveis(TFbConexao &pConexao, const QString &pTabela);
/// Replaces the grid's columns by the configured ones of the key, read through pConfiguracao
/// ("Select * From ConfPesquisa Where Tabela = :Tabela"). A name that is not among the
/// available columns is skipped. A configuration that cannot be read leaves the grid as it was.
void ConfiguraColunasPesquisa(TQueryBdeDbExpress &pConfiguracao, const QString &pTabela,
                              TDBGrid &pGrade);
/// Every floating-point column shows its value with "##0." and pDecimais zeros.
void AplicaDecimaisColunas(TDBGrid &pGrade, int pDecimais);
/// Date and time-stamp columns get the width of " 99/99/9999 ".
void AjustaLarguraColunasData(TDBGrid &pGrade);
/// Columns whose field holds "CAMPOLIVRE" take as title the parameter column "CampoLivre" +
/// suffix + the field name's characters 11 and 12, when the parameters have it.
void AjustaTitulosCamposLivres(TDBGrid &pGrade, const TQueryBdeDbExpress &pParametros,
                               const QString &pSufixo);

} // namespace ConfPesq

class TFConfPesq : public QDialog
{
    Q_OBJECT
public:
    /// Edits the configuration of pTabela (upper-cased).
    TFConfPesq(TFbConexao &pConexao, const QString &pTabela, QWidget *pParent = nullptr);

    /// Whole entries LOCAL and LOCALIZACAO, in any position, follow the local stock control
    /// (PARATLM.CONTESTOQUELOCAL, read from the database unless given); a changed list is
    /// written at once.
    static void PAcertaCampoLocalizacao(TFbConexao &pConexao, const QString &pTabela);
    static void PAcertaCampoLocalizacao(TFbConexao &pConexao, const QString &pTabela,
                                        int pContEstoqueLocal);

    QListWidget *ListaCamposTabela;
    QListWidget *ListaCamposSelecionados;
    QPushButton *Lancar;
    QPushButton *LancarTodos;
    QPushButton *Voltar;
    QPushButton *VoltarTodos;
    QPushButton *Subir;
    QPushButton *Descer;
    QPushButton *Ok;
    QPushButton *Sair;
    QRadioButton *rbAlfabetica;
    QRadioButton *rbCriacao;
    QSpinBox *edDecimais;
    QCheckBox *ckSomenteFilialAtiva;
    QLabel *lbTabela;
    QLabel *lbAviso;
    QStatusBar *StatusBar;

    void PMontaListaSelecionados();
    void PMontaListaTabela();
    void PIncluiCampo(int VPPosicao);
    void PVoltaCampo(int VPPosicao);
    void PIncluiTodos();
    void PVoltaTodos();

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormCreate();
    void abreConfiguracao();
    QStringList colunasDaFonte();
    QStringList colunasDoCatalogo(const QString &pTabela);
    void SubirClick();
    void DescerClick();
    void OkClick();
    void ListaCamposTabelaEnter();
    void ListaCamposSelecionadosEnter();
    void TempoTimer();

    TFbConexao &vConexao;
    QString vTabela;
    QStringList vSelecionados;
    QString vCampos;
    bool vTemDecimais = true;
    bool vCriado = false;
    QTimer *Tempo;
};
