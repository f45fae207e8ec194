#pragma once
// The text-print engine as the report configuration sees it: the settings it loads and the calls
// it makes. The printing subsystem's engine derives from it and writes the job (to a port, a
// file or the preview); tests use a recording engine.
#include "platform/ui/TFontStyles.h"

#include <QString>

class TFbConexao;

/// Printer models, in the order the stored configurations name them.
enum TPrinterName {
    pfPadraoIBM,
    pfDeskjet500,
    pfDeskjet600,
    pfRima,
    pfEpson9pinos,
    pfEmiliaPS,
    pfEpsonStylusC2,
    pfCanonBJC4000,
    pfEpson24pinos,
    pfBematech
};

/// Roles of the engine's print-style sequences (each model has its own bytes).
enum class TEstiloImpressao {
    pCompr175,
    pFimCompr175,
    pCompr20,
    pFimCompr20,
    pElite12,
    pFimElite12,
    pNegrito,
    pFimNegrito,
    pExpandido,
    pFimExpandido,
    p8Linhas,
    p6Linhas
};

struct TPrintWin
{
    bool PrintForWindows = false;
};

class TMotorImpressaoTexto
{
public:
    virtual ~TMotorImpressaoTexto() = default;

    int QtLines = 60;
    /// Columns of a line.
    int PageWidth = 80;
    int LinesHeader = 0;
    int LinesFooter = 0;
    QString PrinterPort;
    TPrinterName PrinterName = pfEpson9pinos;
    TPrintWin Windows;
    bool Paisagem = false;
    int Zoom = 0;
    bool UtilizarFastReport = false;
    bool Preview = false;
    QString Pages;
    bool AllPages = true;
    QString NameFilePage;
    bool PrintFileSaved = false;
    // The configuration key the job was configured with.
    QString Sistema;
    QString OpcaoMenu;
    QString ConfigLocal;
    // Font of Windows-style printing and the report template.
    int TamFonteWin = 0;
    QString NomeFonte;
    TFontStyles EstiloFonte;

    /// A report chose Windows-style printing (one job at a time runs in the process).
    static inline bool EstiloWindowsAtivo = false;

    /// Starts the job on the configured port or printer (or the preview); true when the output
    /// is ready.
    virtual bool IniciaImpr(TFbConexao &pConexao) = 0;
    /// The model's control sequence of the role.
    virtual QString Sequencia(TEstiloImpressao pEstilo) const = 0;
    /// Writes a control sequence into the job.
    virtual void ImprComo(const QString &pEfeito) = 0;
    /// Writes the text at the column of the current line after the sequence; with pFimLinha the
    /// line is sent.
    virtual void ImprString(const QString &pEfeito, const QString &pTexto, bool pFimLinha,
                            int pColuna) = 0;
    /// Ejects the page (form feed); an engine that keeps no pages ignores it.
    virtual void Ejeta() {}
    /// Ends the job: prints it or shows the preview; an engine that sends each line as it comes
    /// has nothing left to do.
    virtual void FimImpr() {}
};
