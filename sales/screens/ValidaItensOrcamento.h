#pragma once
// The conference of a quotation's goods by barcode before it is imported: each product read by
// its reference with its quantity, checked against the quotation at once or compared with it at
// the end. What was read is left in the caller's item set.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TDBGrid;
class TFbConexao;

class TFValidaItensOrcamento : public QDialog
{
    Q_OBJECT
public:
    /// The connection is not owned.
    explicit TFValidaItensOrcamento(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// Shows the conference of the quotation into pCdsItens (CodProd, CodGrade, Descricao,
    /// Quantidade; the caller's, emptied by it); true when it ends with OK.
    bool FValidaItens(const QString &pCodOrc, const QString &pCodEmpresaOrc,
                      TClientDataSet *pCdsItens);

    /// Prints the difference lines (the print dialog and the engine live with the caller); unset,
    /// the answer to print them is not offered a printer.
    std::function<void(const QString &pTitulo, const QStringList &pLinhas)> ImprimeDivergencias;

    /// The barcode lookup, as on leaving the barcode with Enter.
    void CodBarraExit();
    void PConfirmaItem();
    void PLimpa();
    bool FValidaConferencia();
    bool FValidaEstoque(const QString &pCodProd, const QString &pCodGrade, double pQuantidade);
    /// One difference line: code, reference, quotation, read and difference quantities and the
    /// description, in their fixed widths.
    static QString LinhaDivergencia(const QString &pCodProd, const QString &pReferencia,
                                    double pQtdeOrcamento, double pQtdeLida,
                                    const QString &pDescricao);

    QString vCodOrc;
    QString vCodEmpresaOrc;
    QString vValidaEstoque;
    bool MValidaItensNoFinal = false;
    QStringList MListaDivergencias;
    TClientDataSet *cdsItens = nullptr;

    TDBGrid *grdItens;
    QLineEdit *CodBarra;
    QDoubleSpinBox *Quantidade;
    QPushButton *btnOk;
    QPushButton *btnLimpar;
    QPushButton *btnSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TProdutoLido
    {
        QString CodProd;
        QString CodGrade;
        QString Referencia;
        QString Descricao;
        double Multiplo = 0;
        bool achou = false;
    };
    TProdutoLido PLocalizaProduto(const QString &pCodBarra);
    void PAdicionaItem(const QString &pCodBarra, double pQuantidade);
    double FEstoqueDisponivel(const QString &pCodProd, const QString &pCodGrade);
    bool FTodosItensConferidos(bool pComMensagem);
    bool FValidaNoFinal();
    bool localizaLinha(const QString &pCodProd, const QString &pCodGrade);

    TFbConexao &m_conexao;
    TProdutoLido m_lido;
};
