#pragma once
// A row of GRADE, as far as the shared routines read it.
#include <QMetaType>
#include <QObject>
#include <QString>

class TGrade
{
    Q_GADGET
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codgrade;
    QString Descricao;
    friend bool operator==(const TGrade &, const TGrade &) = default;
};
Q_DECLARE_METATYPE(TGrade)
