#pragma once
// A row of SUBGRADE: one half of a composite grade.
#include <QMetaType>
#include <QObject>
#include <QString>

class TSubgrade
{
    Q_GADGET
    Q_PROPERTY(QString Codsubgrade MEMBER Codsubgrade)
    Q_PROPERTY(QString Descsubgrade MEMBER Descsubgrade)
    Q_PROPERTY(int Tipodivisao MEMBER Tipodivisao)
public:
    QString Codsubgrade;  // two characters
    QString Descsubgrade; // the short description grade texts use
    int Tipodivisao = 0;  // 1 or 2
    friend bool operator==(const TSubgrade &, const TSubgrade &) = default;
};
Q_DECLARE_METATYPE(TSubgrade)
