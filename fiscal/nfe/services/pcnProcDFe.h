#pragma once
// The authorisation protocol of one document, filled by the situation and receipt replies, and
// builder of the document's proc wrapper (nfeProc) from texts or from files.
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

namespace pcnProcDFe {

class TProcDFe
{
public:
    /// ANameSpace is the namespace attribute text ("xmlns=\"...\""); AtagGrupo the wrapper
    /// ("nfeProc"), AtagDFe the document element ("NFe").
    TProcDFe(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupo,
             const QString &AtagDFe);

    QString PathDFe;
    QString PathRetConsReciDFe;
    QString PathRetConsSitDFe;
    QString Id;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XML_DFe;
    QString XML_prot;

    /// Copies every value but the fixed tags.
    void Assign(const TProcDFe &Source);
    /// The wrapper with the document and its protocol; empty when either is missing. With both
    /// texts empty they come from the files: raises EBase with "Arquivo não encontrado" or
    /// "Nenhum valor informado" when a file or the key is missing.
    QString GerarXML();

private:
    QString protocoloDoRecibo();
    QString protocoloDaConsulta();
    QString protocoloDosCampos() const;

    QString m_versao;
    QString m_nameSpace;
    QString m_tagGrupo;
    QString m_tagDFe;
};

} // namespace pcnProcDFe
