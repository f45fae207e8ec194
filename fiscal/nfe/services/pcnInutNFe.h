#pragma once
// The request that voids a range of NF-e or NFC-e numbers (inutNFe), and its reading back from
// a request file or from the stored result with the authority's answer (ProcInutNFe).
#include "fiscal/nfe/component/pcnConversao.h"
#include "fiscal/nfe/model/pcnSignature.h"
#include "fiscal/nfe/services/pcnRetInutNFe.h"

#include <QString>

#include <memory>

namespace pcnInutNFe {

class TinutNFe
{
public:
    TinutNFe();

    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString ID;
    QString Versao;
    pcnRetInutNFe::TRetInutNFe &RetInutNFe() { return *m_retInutNFe; }
    TSignature signature;
    QString XML; // the last text read

    /// The request without line breaks; sets ID and turns a four-digit ano into two digits.
    QString GerarXML();
    /// The digits of ID and "-ped-inu.xml".
    QString ObterNomeArquivo() const;
    bool LerXML(const QString &CaminhoArquivo);
    /// Reads a request or a ProcInutNFe; false for a text that does not parse.
    bool LerXMLFromString(const QString &AXML);

private:
    std::unique_ptr<pcnRetInutNFe::TRetInutNFe> m_retInutNFe;
};

} // namespace pcnInutNFe
