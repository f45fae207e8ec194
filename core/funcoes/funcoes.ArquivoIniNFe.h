#pragma once
// The NF-e helper program's configuration file "KOV_NFe.ini" (section "NFe") beside the
// executable: the certificate part stored per branch and computer in NFECERT, plus the keys of
// the NF-e download from the national environment.
#include "core/funcoes/funcoes.Estado.h"

#include <QString>

class TFbConexao;

namespace funcoes {

/// The certificate text of the branch for this computer, else of another computer of the branch;
/// empty without a row. Without table NFECERT pTexto stays as given.
void RetornaTextoCertificado(TFbConexao &pConexao, const QString &pCodEmpresa, QString &pTexto);
/// Writes the file and fills the record. Database and file errors reach the caller.
void GeraArquivoIniNFe(TFbConexao &pConexao, const QString &pNumeroLote, const QString &pCodEmpresa,
                       TArquivoIni &pArquivoIni);

} // namespace funcoes
