#pragma once
// A model with every writable property set to a value of its own, for round trips through a
// table: texts one character long (the narrowest column holds one), numbers and dates that
// differ per property. The caller then sets the keys and any text that must be wider.
#include <QDate>
#include <QDateTime>
#include <QMetaProperty>
#include <QString>
#include <QTime>

template <class T> T modeloPreenchido()
{
    T modelo;
    const QMetaObject &meta = T::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        if (!p.isWritable())
            continue;
        QVariant valor;
        switch (p.metaType().id()) {
        case QMetaType::QString:
            valor = QString(QChar(u'A' + i % 26));
            break;
        case QMetaType::Double:
            valor = i + 0.25;
            break;
        case QMetaType::Int:
            valor = i;
            break;
        case QMetaType::Bool:
            valor = true;
            break;
        case QMetaType::QDateTime:
            valor = QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0));
            break;
        default:
            continue;
        }
        p.writeOnGadget(&modelo, valor);
    }
    return modelo;
}
