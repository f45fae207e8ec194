#pragma once
// A row of CST_CFOP: a CFOP that may be used with a CST.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCst_cfop
{
    Q_GADGET
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
public:
    QString Codtribut; // CST code
    QString Cfop;      // four characters
    friend bool operator==(const TCst_cfop &, const TCst_cfop &) = default;
};
Q_DECLARE_METATYPE(TCst_cfop)

class TColCst_cfop : public QList<TCst_cfop>
{
};
