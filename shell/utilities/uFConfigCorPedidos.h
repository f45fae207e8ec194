#pragma once
// The two colours the customer history paints orders with (invoiced and not yet invoiced), kept
// in PARACAD in the colour notation other modules of the line read: a colour's name, or "$" and
// the eight hexadecimal digits of the value whose lowest byte is red.

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class TFbConexao;

/// The notation of a colour, and back.
QString TextoDaCor(const QColor &pCor);
/// None for a text that names no colour.
std::optional<QColor> CorDoTexto(const QString &pTexto);

class TFConfigCorPedidos : public QDialog
{
    Q_OBJECT
public:
    /// pConexao: the shared connection, written in transaction 1.
    explicit TFConfigCorPedidos(TFbConexao &pConexao, QWidget *pParent = nullptr);

    /// What answers a colour choice (none: cancelled); Qt's colour dialog unless replaced.
    using TEscolhaCor = std::function<std::optional<QColor>(const QColor &pAtual)>;
    void DefineEscolhaCor(TEscolhaCor pEscolha) { vEscolhaCor = std::move(pEscolha); }

    /// The colours shown, in the stored notation.
    const QString &TextoFaturado() const { return vTextos[0]; }
    const QString &TextoNaoFaturado() const { return vTextos[1]; }

    QLineEdit *EFaturado;
    QLineEdit *ENaoFaturado;
    QPushButton *BtFaturado;
    QPushButton *BtNaoFaturado;
    QPushButton *BtGravar;
    QPushButton *BtLimpar;
    QPushButton *BtSair;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void CarregaCores();
    void SelecionaCor(int pIndice);
    bool gravaCores(const QString &pFaturado, const QString &pNaoFaturado);
    void SalvaConfiguracao();
    void Limpa();
    void pinta(int pIndice, const QString &pTexto);

    TFbConexao &vConexao;
    TEscolhaCor vEscolhaCor;
    QString vTextos[2];
};
