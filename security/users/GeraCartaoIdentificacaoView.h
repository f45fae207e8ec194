#pragma once
// A manager's identification card: a label with a Code 128 barcode whose code names the user
// and the card number (CADUSUA.CODIGOALEATORIO); a new card draws a new number, so an older
// card of the same user stops matching. The code carries a keyed signature, so a card cannot be
// made without the installation's card key.

#include <QDialog>
#include <QImage>
#include <QSizeF>

#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;

/// The label's size and margins, in centimetres.
struct TDimensoesCartao
{
    double Largura = 8;
    double Altura = 3;
    double MargemS = 0;
    double MargemI = 0;
    double MargemE = 0;
    double MargemD = 0;
};

class TfrmGeraCartaoIdentificacao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGeraCartaoIdentificacao(QWidget *pParent = nullptr);

    /// Shows the screen for the user; true, with the new number in pCodAleatorio, when a card
    /// was generated. The caller stores the number.
    static bool ExibeTela(const QString &pUsuario, int &pCodAleatorio);

    /// The card text: the number as two digits, "$" and the user ("07$JOAO").
    static QString TextoCartao(int pNumero, const QString &pUsuario);
    /// The card code: the text, "$" and its signature (10 hexadecimal digits, an HMAC-SHA256
    /// keyed by the card key); characters Code 128 subset B encodes. Raises without a key.
    static QString FCodificaCodigoCartao(const QString &pTexto);
    /// The user a card code names, when its signature holds.
    static std::optional<QString> UsuarioDoCartao(const QString &pCodigo);
    /// The installation's card key (TARNOVELISK_CHAVE_CARTAO unless set here); the checkouts
    /// that read the cards need the same key.
    static void DefineChaveCartao(const QByteArray &pChave);
    /// A number from 0 to 99 other than the current one.
    static int SorteiaNumero(int pAtual);
    /// The label drawn at the resolution, barcode in its margins.
    static QImage RenderizaCartao(const QString &pCodigo, const TDimensoesCartao &pDimensoes,
                                  int pPontosPorCm = 80);

    void PGeraCodigoCartao();
    bool btnOKClick();
    /// The check of one field (0 width to 5 right margin); a failure fixes the value.
    bool ValidaCampo(int pIndice);

    QString vUsuario;
    int vCodAleatorio = 0;

    QWidget *pnlOpcoes;
    QPushButton *btnGerar;
    QPushButton *btnConfigurar;
    QPushButton *btnSair;
    QLineEdit *edtLargura;
    QLineEdit *edtAltura;
    QLineEdit *edtMargemSup;
    QLineEdit *edtMargemInf;
    QLineEdit *edtMargemEsq;
    QLineEdit *edtMargemDir;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void carregaConfiguracao();
    TDimensoesCartao dimensoes() const;
    QList<QLineEdit *> campos() const;
};
