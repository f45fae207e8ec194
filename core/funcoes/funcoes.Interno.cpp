#include "core/funcoes/funcoes.Interno.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/uDateUtil.h"
#include "platform/EBase.h"

namespace funcoes::interno {

QDateTime dataHoraDe(const QString &pTexto)
{
    return TDateUtil::StrToDateFormat(pTexto, QChar(), QChar(), QString(), QString());
}

QString primeiroValor(TFbConexao &pConexao, const QString &pSQL, const QString &pParametro,
                      const QString &pValor)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSQL);
    qry.ParamByName(pParametro).AsString(pValor);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}


} // namespace funcoes::interno
