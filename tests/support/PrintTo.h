#pragma once
// Failures print QString, QByteArray, QDate and QVariant as text.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString &pValor, std::ostream *pSaida);
void PrintTo(const QByteArray &pValor, std::ostream *pSaida);
void PrintTo(const QDate &pValor, std::ostream *pSaida);
void PrintTo(const QDateTime &pValor, std::ostream *pSaida);
void PrintTo(const QVariant &pValor, std::ostream *pSaida);
QT_END_NAMESPACE
