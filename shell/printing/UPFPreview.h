#pragma once
// The preview window of text reports. Three views of one text: the lines as they go to a text
// printer; the page report (one block of lines an A4 page) of Windows-style printing; and the
// report view with its toolbar of prints, prepared-report files and exports.
#include "core/ui/MotorImpressaoTexto.h"
#include "shell/printing/URPFQReport.h"

#include <QDialog>
#include <QPageLayout>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class TFbConexao;
class TPreviewPaginas;

class TPFPreview : public QDialog
{
public:
    /// pMotor: the engine whose job is previewed (its configuration keys and fonts are read and
    /// written); pConexao: where the print configuration of the report is saved.
    explicit TPFPreview(QWidget *pParent = nullptr, TMotorImpressaoTexto *pMotor = nullptr,
                        TFbConexao *pConexao = nullptr);
    ~TPFPreview() override;

    // The job, as the engine gives it.
    QString Path;
    int NumLinhas = 60;
    int NumColunas = 80;
    int NumPaginas = 0;
    bool FWin = false; // the page view is on screen
    bool Paisagem = false;
    int RowSp = 0;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QString PrinterPort;
    TPrinterName PrinterName = pfEpson9pinos;
    // The report view.
    bool UtilizarFastReport = false;
    bool AbrirRelSalvoFastReport = false;
    bool RelatorioVazio = false;
    QString MCaminhoArqFastReport;
    int TamanhoFonte = 0; // below 1: fitted to the page
    QString NomeFonte;
    TFontStyles EstiloFonte;
    QPageLayout::Orientation OrientacaoPagina = QPageLayout::Portrait;

    void SetPath(const QString &pValor);
    bool PrintFileSaved() const { return m_printFileSaved; }
    void SetPrintFileSaved(bool pValor) { m_printFileSaved = pValor; }

    void AdicionaLinha(const QString &pLinha) { m_linhas.append(pLinha); }
    const QStringList &Linhas() const { return m_linhas; }

    void SetProgress(int pValor);
    void SetProgressMin(int pValor);
    void SetProgressMax(int pValor);
    int Progress() const;
    int ProgressMax() const;
    void SetStatus(const QString &pStatus);
    QString Status() const;
    void PZeraStatus();
    void PAguardaStatus();
    void PPaginaStatus(int pPagina);
    /// The lines are all in: the text view shows them and the window can close.
    void PConcluiStatus();

    void PAplicaModoExibicao();
    /// Searches the text view from after the selection to the end, ignoring case.
    void FindDialog1Find(const QString &pTexto);
    void SwitchToFullScreen();
    bool TelaCheia() const { return m_telaCheia; }

    /// The page size in points for the text: pTamanho when 1 or more, else the largest size
    /// (from 20 down, never below 1) whose columns and lines fit the area in screen pixels.
    static int FCalculaTamanhoFonte(const QString &pTexto, int pAltura, int pLinhas, int pColunas,
                                    int pTamanho, int pLargura);
    /// "[fsBold,fsUnderline]": the stored form of a style set.
    static QString FEstiloFonteTexto(TFontStyles pEstilo);
    /// Writes the font and zoom of the report into its print configuration, in one transaction;
    /// a failure is shown and undone.
    void PSalvaConfigImpressao(const QString &pSistema, const QString &pOpcaoMenu,
                               const QString &pConfigLocal, int pZoom, int pTamFonte,
                               TFontStyles pEstilo, const QString &pNomeFonte);

    /// Opens a prepared-report file in a report view of its own, or shows the preview the owner
    /// already has.
    static void AbrirArquivoRel(QWidget *pOwner, const QString &pCaminho);

    /// The pages of the view on screen: the page report's, or the report view's.
    const TPaginasTexto &PaginasPreparadas() const { return m_paginas; }
    /// Writes the pages as PDF; false when the file cannot be written.
    bool ExportaPdf(const QString &pArquivo) const;
    /// Word: an RTF document with the lines of each page in the report's font.
    bool ExportaRtf(const QString &pArquivo) const;
    /// One picture of each page at 300 dpi (name_2.ext and on for the pages after the first).
    bool ExportaImagens(const QString &pArquivo, const char *pFormato) const;
    /// The lines as one-field rows, ";"-separated, in the Windows code page.
    bool ExportaCsv(const QString &pArquivo) const;
    bool SalvaPreparado(const QString &pArquivo) const;
    bool AbrePreparado(const QString &pArquivo);

    // The report view's commands.
    void ZoomCBClick();
    void PAtualizaZoom();
    void PPaginaAlterada(int pPagina);
    void PageEClick();
    void PExportaFiltro(int pIndice);
    void PExportaArquivoTexto();
    void speTamFonteChange();
    void PAtualizaControles();
    /// The export filters of the report view, in their order: description and extension.
    static const QList<QPair<QString, QString>> &FiltrosExportacao();

protected:
    /// The system's printer dialog (set-up only: the print runs afterwards); false when the user
    /// gives up.
    virtual bool DialogoImpressora(QPrinter &pImpressora);
    /// The page set-up dialog of the report view; false when the user gives up.
    virtual bool DialogoConfiguraPagina(QPageLayout &pLayout);
    QPrinter &Impressora();

    void showEvent(QShowEvent *pEvento) override;
    void changeEvent(QEvent *pEvento) override;
    void closeEvent(QCloseEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void montaBarraTexto();
    void montaBarraPacote();
    void FormShow();
    void FormActivate();
    void PConfiguraFastReport();
    void preparaRelatorioPaginas();
    void preparaPacote();
    void mostraPaginas();
    void CheckBoxClick(QCheckBox *pClicado);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton13Click();
    void ZoomChange();
    void FonteChange();
    void PrintBClick();
    void OpenBClick();
    void SaveBClick();
    void PageSettingsBClick();
    void FindBClick();
    void localizaNasPaginas(const QString &pTexto, bool pMaiusculas, bool pDoInicio);
    void mostraPainelLateral(bool pEstrutura, bool pLigado);
    void montaMenuDireito();
    bool exportaComo(int pIndice, const QString &pArquivo) const;
    QString nomeExportacao(const QString &pExtensao) const;
    QString textoRelatorio() const;
    TPaginasTexto paginasParaExportar() const;
    bool imprimePaginas();

    TMotorImpressaoTexto *m_motor;
    TFbConexao *m_conexao;
    QStringList m_linhas;
    bool m_printFileSaved = false;
    bool m_carregado = false;
    bool m_telaCheia = false;
    Qt::WindowStates m_estadoAnterior;
    std::unique_ptr<TRPFQReport> m_relatorio; // the page report, once the page view is used
    TPaginasTexto m_paginas;
    QPageLayout m_layoutPacote;
    std::unique_ptr<QPrinter> m_impressora;
    QString m_ultimaBusca;
    int m_buscaPagina = 0;
    int m_buscaLinha = -1;

    // Text view and its toolbar.
    QWidget *Panel1;
    QPlainTextEdit *RichEdit1;
    QCheckBox *CheckBox1;
    QLabel *lblCancelamento;
    QWidget *PanWindows;
    QLabel *PanStatus;
    QSpinBox *Fonte;
    QSpinBox *Zoom;
    TPreviewPaginas *QRPreview1;
    QWidget *CoolBar1;
    QStatusBar *StatusBar1;
    QLabel *m_status;
    QProgressBar *ProgressBar1;
    QDialog *FindDialog1 = nullptr;
    // Report view.
    QToolBar *ToolBar;
    QCheckBox *CheckBox2;
    QAction *m_acaoCheckBox2;
    QComboBox *ZoomCB;
    QSpinBox *speTamFonte;
    QLineEdit *PageE;
    QMenu *ExportPopup;
    QMenu *RightMenu;
    QStatusBar *StatusBar;
    QLabel *m_painelPagina;
    QLabel *m_painel2;
    QLabel *m_painel3;
    TPreviewPaginas *FPreview;
    QTreeWidget *m_estrutura;
    QListWidget *m_miniaturas;
};
