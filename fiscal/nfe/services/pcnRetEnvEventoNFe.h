#pragma once
// Reader of the XML of the NF-e event exchange: the authority's answer to a batch
// (retEnvEvento), a batch (envEvento), one signed event (evento) and an event with its answer
// (procEventoNFe), into the event model.
#include "fiscal/nfe/model/pcnSignature.h"
#include "fiscal/nfe/services/pcnEventoNFe.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TRUDiXmlNode;

namespace pcnRetEnvEventoNFe {

class TRetInfEventoCollectionItem
{
public:
    pcnEventoNFe::TRetInfEvento RetInfEvento;
};

class TRetEventoNFe
{
public:
    QString XmlRetorno;
    QString versao;
    qint64 idLote = 0;
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    TColecao<TRetInfEventoCollectionItem> retEvento;
    pcnEventoNFe::TInfEvento InfEvento;
    TSignature signature;
    QByteArray XML; // free for callers

    /// False for an empty text or one that cannot be parsed or read; what was read stays.
    bool LerXml();

private:
    void leEvento(const TRUDiXmlNode &pInfEvento);
    void leLote(const TRUDiXmlNode &pRaiz);
};

/// Reads a reply with pLeitura over its root element: false for an empty text, one that does not
/// parse, or a reading that raised or answered false; what was read before stays.
bool LeResposta(const QString &pXml, const std::function<bool(const TRUDiXmlNode &)> &pLeitura);

/// The clock time written in an element ("2024-05-31T14:05:09-03:00" gives 14:05:09); a null
/// date-time when absent or malformed.
QDateTime DataHoraDoRelogio(const QString &pTexto);

} // namespace pcnRetEnvEventoNFe
