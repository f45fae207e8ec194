#pragma once
// Records compared property by property, for round trips of records that also hold references.
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

template <class T> QVariant propriedade(const T &pModelo, const QString &pNome)
{
    const QMetaObject &meta = T::staticMetaObject;
    return meta.property(meta.indexOfProperty(pNome.toLatin1().constData())).readOnGadget(&pModelo);
}

/// The names of the properties whose values differ, but those of pFora.
template <class T> QStringList diferencas(const T &pA, const T &pB, const QStringList &pFora = {})
{
    QStringList nomes;
    const QMetaObject &meta = T::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        const QString nome = QString::fromLatin1(p.name());
        if (!pFora.contains(nome) && p.readOnGadget(&pA) != p.readOnGadget(&pB))
            nomes << nome;
    }
    return nomes;
}
