#pragma once
// Does the logged branch issue NF-e, NFC-e, SAT, NFS-e or REDF, and the few derived values the
// document code needs. A parameter table or column missing from an older database answers false.
#include <QString>

class TFbConexao;

namespace funcoes {

// The branch of these six is funcoes::CodEmpresaAtual.
bool UtilizaNFe(TFbConexao &pConexao);
bool UtilizaNFCe(TFbConexao &pConexao);
bool UtilizaSAT(TFbConexao &pConexao);
bool UtilizaNFSe(TFbConexao &pConexao);
bool UtilizaREDF(TFbConexao &pConexao);
bool UtilizaIntegracaoG2KA(TFbConexao &pConexao);

/// 1 production, 2 homologation, 0 when null or no row. Raises "Não foi possível consultar tipo
/// de ambiente eletrônico." + CR + reason.
int RetornaTipoAmbienteNFe(TFbConexao &pConexao, const QString &pCodEmpresa);
/// "VA" or "VR" by the branch's state; empty for an unknown branch or state.
void RetornaTipoContingenciaSVC(const QString &pCodEmpresa, TFbConexao &pConexao, QString &pCodigo);
void RetornaEstadoFilial(TFbConexao &pConexao, const QString &pCodEmpresa, QString &pEstado);
/// 0 for anything but the 27 upper-case abbreviations.
int CodigoIBGEEstado(const QString &pEstado);
/// The denial text of a denied NF-e; empty otherwise.
void RetornaStatusProcNFe(const QString &pCodEmpresa, const QString &pNumNF, const QString &pSerie,
                          TFbConexao &pConexao, bool pUsoDenegado, bool pSerieArquivoEletronico,
                          QString &pTexto);

} // namespace funcoes
