#pragma once
// The JSON answer reader the web-service clients use.
#include "core/net/BO.JSON.h"

#include <QString>

class TJSONParser
{
public:
    explicit TJSONParser(const QString &xJSON);

    QString RetornaValor() const { return vBase.Get(); }
    QString RetornaCampo(const QString &pCampo) const { return vBase.GetField(pCampo); }
    QString RetornaObjeto(const QString &pCampo) const { return vBase.GetObject(pCampo); }
    qint32 TamanhoLista() const { return vBase.Count(); }
    /// A reader over an element of the top-level array (over an empty text when there is none).
    TJSONParser RetornaElemento(qint32 pIndice) const;

private:
    TJSONParserBase vBase;
};
