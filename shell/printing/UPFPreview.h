#pragma once
// The preview window of text reports: the job's lines page by page, printed again on the job's
// printer, saved as text or exported as PDF pages.
#include "core/ui/MotorImpressaoTexto.h"

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class TPFPreview : public QDialog
{
public:
    explicit TPFPreview(QWidget *pParent = nullptr);

    QString Path;
    int NumLinhas = 60;
    int NumColunas = 80;
    bool FWin = false;
    bool Paisagem = false;
    QString PrinterPort;
    TPrinterName PrinterName = pfEpson9pinos;

    void AdicionaLinha(const QString &pLinha) { m_linhas.append(pLinha); }
    const QStringList &Linhas() const { return m_linhas; }
    /// Shows the lines; the window can close from now on.
    void PConcluiStatus();
    void SetStatus(const QString &pStatus);

    /// Writes the pages (NumLinhas lines each, the font fitted to NumColunas) as PDF; false when
    /// the file cannot be written.
    bool ExportaPdf(const QString &pArquivo) const;
    /// The largest font size (2 to 20 points) whose lines and columns fit the area, 1 at least.
    static int FCalculaTamanhoFonte(int pAltura, int pLinhas, int pColunas, int pLargura,
                                    int pResolucao);

private:
    void SpeedButton2Click();
    void SpeedButton5Click();
    void PdfBClick();

    QStringList m_linhas;
    QPlainTextEdit *RichEdit1;
    QStatusBar *StatusBar1;
};
