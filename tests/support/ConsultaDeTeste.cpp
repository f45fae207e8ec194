#include "tests/support/ConsultaDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"

QStringList linhasDe(TFbConexao &pConexao, const QString &pSql)
{
    QStringList linhas;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        QStringList colunas;
        for (int i = 0; i < qry.FieldCount(); ++i)
            colunas << qry.Fields(i).AsString().trimmed();
        linhas << colunas.join(u'|');
    }
    return linhas;
}
