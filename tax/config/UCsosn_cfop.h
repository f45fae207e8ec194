#pragma once
// A row of CSOSN_CFOP: a CFOP that may be used with a CSOSN.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCsosn_cfop
{
    Q_GADGET
    Q_PROPERTY(QString Csosn MEMBER Csosn)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
public:
    QString Csosn;
    QString Cfop;

    friend bool operator==(const TCsosn_cfop &, const TCsosn_cfop &) = default;
};
Q_DECLARE_METATYPE(TCsosn_cfop)

class TColCsosn_cfop : public QList<TCsosn_cfop>
{
};
