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
/// Header and footer lines of the report last configured.
inline int LinhasCabecalho = 0;
inline int LinhasRodape = 0;

/// The key a report's configuration is stored under: the branch + pOpcaoMenu when
/// PARACAD.ConfigImpressoraPorFilial is "S", else pOpcaoMenu.
QString NomeConfigImpressora(TFbConexao &pConexao, const QString &pOpcaoMenu);
/// Ends every style: 17.5 and 20 cpi, elite, bold, expanded; 6 lines per inch.
void AplicaEstiloImpressao(TMotorImpressaoTexto &pImpressora);
void PulaLinhas(TMotorImpressaoTexto &pImpressora, int pQuantidade);
/// PARAFAT.UsarPreviewFastReport is "S" (false when the column does not exist).
bool UsaPreviewFastReport(TFbConexao &pConexao);
/// Opens the main window's RELATORP query (parameters Sistema, OpcaoMenu, ConfigLocal) for the
/// key; the menu option goes through NomeConfigImpressora.
void AbreConfigRelatorP(TQueryBdeDbExpress &pRelatorP, const QString &pSistema,
                        const QString &pOpcaoMenu, const QString &pConfigLocal);
/// Loads the configuration of the report pOpcaoMenu (its first 8 characters) into the engine,
/// starts the job and sets the starting styles. False, after the alert "Não conseguiu acessar a
/// impressora!", only when the job could not start. pPadrao is the open RLPADRAO table. A
/// one-shot length that is no number raises EConvertError; database errors pass to the caller.
bool ConfiguraImpressoraTexto(TMotorImpressaoTexto &pImpressora, const QString &pOpcaoMenu,
                              TQueryBdeDbExpress &pRelatorP, TQueryBdeDbExpress &pPadrao,
                              int pQuantidade, const QString &pNomeRelatorio);

} // namespace funcoes
