#pragma once
// Fiscal helpers of the invoice, NF-e and tax screens (class methods): contingency series codes,
// the checks made before NF-e work, the XML folders, and the link between a CST and the CFOPs
// of an operation.
#include <QString>

class QWidget;
class TFbConexao;

enum class TTipoDiretorio { tDirNFe, tDirNFCe, tDirCTe, tDirMDFe, tDirNFSe };

namespace UClassFuncoes::TFuncoes {

/// A number above 909, or a text holding a capital A to G.
bool VerificaSerieContingencia(const QString &pSerie);
/// Between the three-digit series and the two-character form of contingency series 910 to 979
/// (A0 to G9). Never raises.
QString RetornaSerieConvertida(const QString &pSerie, bool pRetornarCodigo, bool pNormalizada);
/// NF-e is set up for the session's branch; false without a logged branch or without PARANFE.
bool EmitirNFe(TFbConexao &pConexao);
bool VerificaInfParaNFe(TFbConexao &pConexao, const QString &VfCodEmpresa);
/// 0 nothing to do, 1 the user asked for the contingency transmission screen, 2 it must open.
int ValidaContingenciaEpec(TFbConexao &pConexao, const QString &VfCodEmpresa, QWidget *VpForm);
bool ValidaDiretorioXML(const QString &pDir, TTipoDiretorio pTipoDir, bool pMostraMensagem);
/// One level inside the application folder; a failure is ignored.
void CriaPastaNoFilePath(const QString &pNomePasta);
/// The files directly inside; sub-folders and files that cannot go stay.
void DeletaTodosArquivosNoDiretorio(const QString &pPasta);
/// pCFOP: one CFOP, or up to four at positions 1, 7, 13 and 19. Failures are shown, not raised.
bool InsereCST_CFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP);
bool AssociaCSTCFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP,
                    const QString &pCodProd, int pQtdeCFOP);
bool ValidaCSTCFOP(TFbConexao *pConexao, const QString &pCST, const QString &pCFOP,
                   const QString &pCodProd, int pQtdeCFOP);

} // namespace UClassFuncoes::TFuncoes
