#pragma once
// The situation query of one NF-e by its access key (consSitNFe) and the reader of its reply
// (retConsSitNFe), which also reads the synchronous answer of a batch send.
#include "fiscal/nfe/services/pcnProcDFe.h"
#include "fiscal/nfe/services/pcnRetEnvEventoNFe.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace pcnConsSitNFe {

class TConsSitNFe
{
public:
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString chNFe;
    QString Versao;

    QString GerarXML() const;
    /// The key's digits and "-ped-sit.xml".
    QString ObterNomeArquivo() const;
};

class TRetCancNFe
{
public:
    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chNFE;
    QDateTime dhRecbto;
    QString nProt;
};

class TRetEventoNFeCollectionItem
{
public:
    pcnRetEnvEventoNFe::TRetEventoNFe RetEventoNFe;
};

class TRetConsSitNFe
{
public:
    explicit TRetConsSitNFe(const QString &Versao);

    QString versao;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNfe;
    QString nRec;
    pcnProcDFe::TProcDFe protNFe;
    QString XMLprotNFe;
    TRetCancNFe retCancNFe;
    /// Made new by each reading.
    std::unique_ptr<TColecao<TRetEventoNFeCollectionItem>> procEventoNFe;
    QString XmlRetorno;

    /// False for an empty or broken reply; the fields read so far stay.
    bool LerXml();
};

} // namespace pcnConsSitNFe
