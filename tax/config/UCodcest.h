#pragma once
// A CEST code (table CODCEST) of goods subject to ICMS-ST; its data access belongs to the product
// and NF-e modules, which build this record.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCodcest
{
    Q_GADGET
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int IdCESTJava MEMBER IdCESTJava)
    Q_PROPERTY(QDateTime Version MEMBER Version)
public:
    QString Codigo; // seven digits
    QString Descricao;
    int IdCESTJava = 0; // an outside catalogue's identifier, carried unchanged
    QDateTime Version;  // date of the table version the row comes from

    friend bool operator==(const TCodcest &, const TCodcest &) = default;
};
Q_DECLARE_METATYPE(TCodcest)

class TColCodcest : public QList<TCodcest>
{
};
