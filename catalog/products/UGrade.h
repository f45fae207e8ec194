#pragma once
// A grade (table GRADE): the code that tells apart the variants of one product (colours, sizes).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TGrade
{
    Q_GADGET
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Codgrupo MEMBER Codgrupo)
    Q_PROPERTY(QString Codsubgrupo MEMBER Codsubgrupo)
    Q_PROPERTY(QString Descgradecompleta MEMBER Descgradecompleta)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Cod_grade_java MEMBER Cod_grade_java)
    Q_PROPERTY(int Idgradeecom MEMBER Idgradeecom)
public:
    QString Codgrade;
    QString Descricao;
    QString Codgrupo;    // empty: tied to no product group
    QString Codsubgrupo; // empty: tied to no subgroup
    QString Descgradecompleta;
    QDateTime Version;
    QString Cod_grade_java; // the grade in the synchronisation with the other application
    int Idgradeecom = 0;    // the grade in the e-commerce integration

    friend bool operator==(const TGrade &, const TGrade &) = default;
};
Q_DECLARE_METATYPE(TGrade)

class TColGrade : public QList<TGrade>
{
};
