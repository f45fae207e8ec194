#include "tests/support/PrintTo.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString &pValor, std::ostream *pSaida)
{
    *pSaida << '"' << pValor.toStdString() << '"';
}

void PrintTo(const QByteArray &pValor, std::ostream *pSaida)
{
    *pSaida << "bytes(" << pValor.toHex(' ').toStdString() << ')';
}

void PrintTo(const QDate &pValor, std::ostream *pSaida)
{
    *pSaida << (pValor.isValid() ? pValor.toString(Qt::ISODate).toStdString() : "(sem data)");
}

void PrintTo(const QDateTime &pValor, std::ostream *pSaida)
{
    *pSaida << (pValor.isValid() ? pValor.toString(Qt::ISODateWithMs).toStdString() : "(sem data)");
}

void PrintTo(const QVariant &pValor, std::ostream *pSaida)
{
    *pSaida << pValor.typeName() << '(' << pValor.toString().toStdString() << ')';
}
QT_END_NAMESPACE
