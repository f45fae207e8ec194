#pragma once
// The dialog "Digite o lote" of the manual stock movement: for an exit a lot of the product that
// still has a balance, for an entry a new lot code with its dates and manufacturer.
#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFbConexao;

/// The lot typed: code (20), product (6), dates, quantity written off and manufacturer (5).
class TLote
{
public:
    TLote() = default;
    TLote(const QString &pLote, const QString &pCodProd, const QDate &pDtFabricacao,
          const QDate &pDtValidade, double pQuantidadeBaixada, const QString &pFabricante);

    QString getLote() const { return vLote; }
    void setLote(const QString &pValor) { vLote = pValor.left(20); }
    QString getCodProd() const { return vCodProd; }
    void setCodProd(const QString &pValor) { vCodProd = pValor.left(6); }
    QDate getDtFabricacao() const { return vDtFabricacao; }
    void setDtFabricacao(const QDate &pValor) { vDtFabricacao = pValor; }
    QDate getDtValidade() const { return vDtValidade; }
    void setDtValidade(const QDate &pValor) { vDtValidade = pValor; }
    double getQuantidadeBaixada() const { return vQuantidadeBaixada; }
    void setQuantidadeBaixada(double pValor) { vQuantidadeBaixada = pValor; }
    QString getFabricante() const { return vFabricante; }
    void setFabricante(const QString &pValor) { vFabricante = pValor.left(5); }

private:
    QString vLote;
    QString vCodProd;
    QDate vDtFabricacao;
    QDate vDtValidade;
    double vQuantidadeBaixada = 0;
    QString vFabricante;
};

class TFDigLotes : public QDialog
{
    Q_OBJECT
public:
    explicit TFDigLotes(TFbConexao &pConexao, QWidget *pParent = nullptr);

    QLineEdit *edtCodLote = nullptr;
    QListWidget *lokListaLote = nullptr;
    QLineEdit *CodFabr = nullptr;
    QLineEdit *dtFabricacao = nullptr;
    QLineEdit *dtValidade = nullptr;
    QLabel *QtdeBaixada = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnLimpar = nullptr;
    QPushButton *btnSair = nullptr;

    /// Shows the dialog modally; the lot typed, or none when the user gave up.
    std::optional<TLote> FPreencheLote(const QString &pTipoMov, const QString &pOpcao,
                                       const QString &pCodProd, const QString &pMascara,
                                       const QString &pDocumento, const QString &pLote,
                                       double pQuantidadeBaixada, const QDate &pDtFabricacao,
                                       const QDate &pDtValidade, const QString &pFabricante);

    bool FValidaLote();
    bool FValidaDataFabricacao();
    bool FValidaDataValidade();
    bool FValidaFabricante();
    /// For an exit: the typed lot's dates and balance, or the list of lots with a balance.
    void edtCodLoteExit();
    void btnOkClick();
    void btnLimparClick();

private:
    struct TLinhaLote
    {
        QString CodLote;
        QString Id;
        QDate Fabricacao;
        QDate Validade;
        double Saldo = 0;
        QString Descricao;
    };
    QList<TLinhaLote> FPesquisaLotes(const QString &pLote, const QString &pTipoMov,
                                     const QString &pDocumento) const;
    QDate dataMovimento() const;

    TFbConexao &vConexao; // not owned
    QString vTipoMov;
    QString vOpcao;
    QString vCodProd;
    QString vMascara;
    QString vDocumento;
    QString xDoctoAux;
    bool vAvisaNaoExisteLote = false;
    double vQuantidadeBaixada = 0;
};
