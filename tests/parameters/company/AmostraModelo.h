#pragma once
// A model with every property set to a value of its type that fits any column ("S", 7, 2.5, a
// date, true), so that a write and a read back show every column travelling.
#include "core/util/Util.Propriedades.h"

#include <QDate>
#include <QDateTime>

#include <functional>

template <TModelo T> T amostra(const std::function<QString(const QString &)> &pTexto = {})
{
    T modelo;
    for (const TPropriedade &p : TRegistroPropriedades::tipo<T>().propriedades()) {
        QVariant valor;
        switch (p.Tipo.id()) {
        case QMetaType::QString:
            valor = pTexto ? pTexto(p.Nome) : QStringLiteral("S");
            break;
        case QMetaType::Int:
            valor = 7;
            break;
        case QMetaType::Double:
            valor = 2.5;
            break;
        case QMetaType::Bool:
            valor = true;
            break;
        case QMetaType::QDate:
            valor = QDate(2024, 3, 15);
            break;
        case QMetaType::QDateTime:
            valor = QDateTime(QDate(2024, 3, 15), QTime(10, 20));
            break;
        default:
            valor = 1; // enumerations: their second member
        }
        Propriedades::preenche(TObjeto(modelo), p.Nome, valor);
    }
    return modelo;
}
