#pragma once
// The search window of the menu search: a box whose words filter the list of the parent form's
// runnable menu entries (caption, then the path above it).

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;

/// One runnable menu entry.
struct TLinhaMenu
{
    QString Caption;      // without "&"
    QString Localizacao;  // the captions above it, top level first, joined by " > "
    QString Menu;         // the entry's object name on the parent form
    QString NomeCompleto; // Caption + "<| - |>" + Localizacao
};

class TfPelvoraDesktop : public QDialog
{
    Q_OBJECT
public:
    explicit TfPelvoraDesktop(QWidget *pParent = nullptr);

    /// Fills the list from the menu bar of pParentForm, ordered by caption.
    void PPreencheMenus(QWidget *pParentForm);
    /// Upper case, accents of A, E, I, O, U and the cedilla dropped (Î and Û stay).
    static QString FNormalizaTexto(const QString &pTexto);
    /// Whether every word occurs in the normalised text.
    static bool Confere(const QStringList &pPalavras, const QString &pNormalizado);
    /// Back to the grey prompt with every entry shown.
    void PModoPrompt();
    bool ModoDigitacao() const { return vDigitando; }

    /// The entries now shown, in order.
    QList<TLinhaMenu> Visiveis() const;
    /// The current entry; null when none.
    const TLinhaMenu *Atual() const;
    /// Runs the current entry (the parent form's action of that name); nothing for none.
    void Executa();
    /// The search words, in typing mode only.
    QStringList Palavras() const;

    QLabel *lblTitulo;
    QLineEdit *Edit;
    QListWidget *dbgMenu;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void showEvent(QShowEvent *pEvento) override;
    void wheelEvent(QWheelEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void filtra();
    void move(int pPasso);
    void vaiPara(bool pUltima);
    bool teclaNaCaixa(QKeyEvent &pTecla);
    void executaEFecha(bool pFechaAntes);

    QWidget *vParentForm = nullptr;
    QList<TLinhaMenu> vLinhas;
    bool vDigitando = false;
};
