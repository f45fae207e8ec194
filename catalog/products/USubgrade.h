#pragma once
// A row of SUBGRADE: one half of a composite grade code, in division 1 (first two characters)
// or 2 (last two).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TSubgrade
{
    Q_GADGET
    Q_PROPERTY(QString Codsubgrade MEMBER Codsubgrade)
    Q_PROPERTY(QString Descsubgrade MEMBER Descsubgrade)
    Q_PROPERTY(int Tipodivisao MEMBER Tipodivisao)
    Q_PROPERTY(QString Descsubgradecompleta MEMBER Descsubgradecompleta)
    Q_PROPERTY(int Idsubgradeecom MEMBER Idsubgradeecom)
public:
    QString Codsubgrade;  // two characters
    QString Descsubgrade; // the short description grade texts use
    int Tipodivisao = 0;  // 1 or 2
    QString Descsubgradecompleta;
    int Idsubgradeecom = 0;

    friend bool operator==(const TSubgrade &, const TSubgrade &) = default;
};
Q_DECLARE_METATYPE(TSubgrade)

class TColSubgrade : public QList<TSubgrade>
{
};
