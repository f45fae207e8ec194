#include "core/net/Util.JSON.h"

TJSONParser::TJSONParser(const QString &xJSON)
    : vBase(xJSON)
{}

TJSONParser TJSONParser::RetornaElemento(qint32 pIndice) const
{
    return TJSONParser(vBase.GetElement(pIndice));
}
