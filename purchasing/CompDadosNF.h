#pragma once
// "Complementa dados NFS": the fiscal data of a utility invoice, asked according to its model.
#include "purchasing/model/uClassCompDadosNF.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TFbConexao;

class TFCompDadosNF : public QDialog
{
    Q_OBJECT
public:
    explicit TFCompDadosNF(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFCompDadosNF() override;

    /// Shows the page of the model and waits; true after "&Ok", and true at once for a model
    /// that needs no complementary data.
    bool FBuscaDados(const QString &Modelo, const TChaveNotaEntrada &objChaveNota,
                     TTipoTela TipoTela);
    /// The data the dialog filled; the caller stores it.
    TCompDadosNF FRetornaClasse() const { return vDados; }

    QStackedWidget *Paginas;
    QPushButton *btnOk;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TCampoCodigo
    {
        QLineEdit *Edit = nullptr;
        QComboBox *Lookup = nullptr;
        const QMap<QString, QString> *Tabela = nullptr;
        int Largura = 1;
        QString MensagemVazio;
        QString TCompDadosNF::*Destino = nullptr;
    };
    QWidget *criaPagina(const QString &pNome, const QString &pTitulo);
    TCampoCodigo *campoCodigo(QWidget *pPagina, const QString &pNome, const QString &pRotulo,
                              int pLargura, const QMap<QString, QString> &pTabela,
                              QString TCompDadosNF::*pDestino, const QString &pMensagem);
    QLineEdit *campoAliquota(QWidget *pPagina, const QString &pNome);
    /// Pads, looks up and copies the code; false (with the message) when it is unknown.
    bool validaCodigo(TCampoCodigo &pCampo);
    bool validaAliquotaAoSair(QLineEdit *pCampo);
    void btnOkClick();
    void carregaTabelas();
    void preencheCampos();

    TFbConexao &vConexao;
    QString vModelo;
    TCompDadosNF vDados;
    double vAliquota = 0.0;
    QMap<QString, QString> vClassesEnergia, vTiposLigacao, vGruposTensao, vClassesAgua,
        vTiposAssinante;
    std::vector<std::unique_ptr<TCampoCodigo>> vCampos;
    QList<QLineEdit *> vAliquotas;
    QMap<QString, int> vPaginaDoModelo;
};
