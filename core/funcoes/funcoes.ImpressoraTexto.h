#pragma once
// Text reports: the printer configuration that applies to a report (its RELATORP row for this
// computer, else the "*DEFAULT*" row, else the default layout RLPADRAO, or a one-shot setting of
// the printer dialog), loaded into the print engine before the job starts.
#include <QString>

#include <array>

class TFbConexao;
class TMotorImpressaoTexto;
class TQueryBdeDbExpress;

namespace funcoes {

// Written by the print dialog: the page choice, copied into the engine.
inline QString PaginasImpressao;
inline bool TodasPaginas = true;
inline QString ArquivoPaginas;
inline bool ImprimeArquivoSalvo = false;
/// The one-shot setting: [0] form length, [1] header, [2] footer, [3] port, [4] compression,
/// [5] bold, [6] expanded, [7] 8 lines per inch, [8] model, [9] Windows, [10] landscape (flags
/// "True"). Present when [0] is not empty; used by the next report, then [0] to [8] emptied.
inline std::array<QString, 11> ConfigImpressaoAvulsa;
/// When set, the configuration key of the print and configuration dialogs, uncut.
inline QString NomeFormImpressao;
/// When set, PARACAD.Configurar "S" keeps the print dialog's configure button disabled.
inline bool ControlaConfigImpressao = false;
/// Above 0, the print dialog configures the key "FAbCotaMat".
inline int ContadorFAbCotaMat = 0;
/// Header and footer lines of the report last configured.
inline int LinhasCabecalho = 0;
inline int LinhasRodape = 0;

/// The ConfigLocal of the configuration every computer shares.
inline const QString ConfigLocalPadrao = QStringLiteral("*DEFAULT*");

/// The print columns RELATORP and RLPADRAO share.
struct TConfigImpressao
{
    int tamanho = 0;
    int cabecalho = 0;
    int rodape = 0;
    QString porta;
    QString impressora;
    QString compressao;
    bool negrito = false;
    bool expandido = false;
    bool oitoLinhas = false;
};

/// The current row's print columns; an empty or closed set reads as zeros and empty texts.
TConfigImpressao LeConfigImpressao(const TQueryBdeDbExpress &pDados);

/// The key a report's configuration is stored under: the branch + pOpcaoMenu when
/// PARACAD.ConfigImpressoraPorFilial is "S", else pOpcaoMenu.
QString NomeConfigImpressora(TFbConexao &pConexao, const QString &pOpcaoMenu);
/// Ends every style: 17.5 and 20 cpi, elite, bold, expanded; 6 lines per inch.
void AplicaEstiloImpressao(TMotorImpressaoTexto &pImpressora);
void PulaLinhas(TMotorImpressaoTexto &pImpressora, int pQuantidade);
/// PARAFAT.UsarPreviewFastReport is "S" (false when the column does not exist).
bool UsaPreviewFastReport(TFbConexao &pConexao);
/// The text of the RELATORP query the functions below open (parameters Sistema, OpcaoMenu,
/// ConfigLocal).
QString SqlConfigRelatorP();
/// Opens the main window's RELATORP query (parameters Sistema, OpcaoMenu, ConfigLocal) for the
/// key; the menu option goes through NomeConfigImpressora.
void AbreConfigRelatorP(TQueryBdeDbExpress &pRelatorP, const QString &pSistema,
                        const QString &pOpcaoMenu, const QString &pConfigLocal);
/// Opens RELATORP for this computer, else for "*DEFAULT*"; true when a row came.
bool AbreConfigLocalOuPadrao(TQueryBdeDbExpress &pRelatorP, const QString &pSistema,
                             const QString &pOpcaoMenu);
/// Moves the open RLPADRAO table to the row of this module and report, else to its first row.
void LocalizaPadrao(TQueryBdeDbExpress &pPadrao, const QString &pOpcaoMenu);
/// Loads the configuration of the report pOpcaoMenu (its first 8 characters) into the engine,
/// starts the job and sets the starting styles. False, after the alert "Não conseguiu acessar a
/// impressora!", only when the job could not start. pPadrao is the open RLPADRAO table. A
/// one-shot length that is no number raises EConvertError; database errors pass to the caller.
bool ConfiguraImpressoraTexto(TMotorImpressaoTexto &pImpressora, const QString &pOpcaoMenu,
                              TQueryBdeDbExpress &pRelatorP, TQueryBdeDbExpress &pPadrao,
                              int pQuantidade, const QString &pNomeRelatorio);
/// The same for a screen that holds no RELATORP and RLPADRAO queries of its own: reads them on
/// pConexao.
bool ConfiguraImpressoraTexto(TMotorImpressaoTexto &pImpressora, TFbConexao &pConexao,
                              const QString &pOpcaoMenu);

} // namespace funcoes
