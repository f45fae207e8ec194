#pragma once
// The authorisation protocol of an NF-e and the distribution document nfeProc that joins the
// signed NFe with its protNFe.
#include "core/xml/pcnGerador.h"
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

class TProcNFe
{
public:
    TProcNFe() = default;
    // a copy takes every value, not the writer with its output and alerts
    TProcNFe(const TProcNFe &pOrigem) { Assign(pOrigem); }
    TProcNFe &operator=(const TProcNFe &pOrigem)
    {
        Assign(pOrigem);
        return *this;
    }
    // a document that is moved takes its writer along
    TProcNFe(TProcNFe &&) = default;
    TProcNFe &operator=(TProcNFe &&) = default;

    TGerador Gerador;
    QString PathNFe;
    QString PathRetConsReciNFe;
    QString PathRetConsSitNFe;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    QString chNFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XML_NFe;
    QString XML_prot;

    void Assign(const TProcNFe &pOrigem);
    /// Writes nfeProc into Gerador.ArquivoFormatoXML from XML_NFe and XML_prot, or, when both are
    /// empty, from the files and the protocol fields. Problems become alerts: true when none was
    /// recorded and the document was written; nothing is written otherwise.
    bool GerarXML();

private:
    void protocoloDoRecibo();
    void protocoloDaConsulta();
    QString protocoloDasPropriedades() const;
};
