#pragma once
// The company parameters of table PARACAD (one row for the whole company), as far as the shared
// routines read them.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParacad
{
    Q_GADGET
    Q_PROPERTY(QString Usarlog MEMBER Usarlog)
    Q_PROPERTY(QString Codempresaprod MEMBER Codempresaprod)
public:
    QString Usarlog;        // "S": write audit rows
    QString Codempresaprod; // "S": product codes begin with the branch code; "E": with its second
                            // character
    friend bool operator==(const TParacad &, const TParacad &) = default;
};
Q_DECLARE_METATYPE(TParacad)

class TColParacad : public QList<TParacad>
{
};
