#pragma once
// The authority's answer to a voiding request (retInutNFe), read alone or from inside the stored
// result that joins request and answer (ProcInutNFe).
#include "fiscal/nfe/component/pcnConversao.h"

#include <QDateTime>
#include <QString>

namespace pcnRetInutNFe {

class TRetInutNFe
{
public:
    QString versao;
    QString Id;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int Modelo = 0;
    int Serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString XmlRetorno;

    /// False for an empty or malformed text; what was read before stays.
    bool LerXml();
};

} // namespace pcnRetInutNFe
