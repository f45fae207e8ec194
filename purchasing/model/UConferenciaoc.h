#pragma once
// The check (conferência) of a purchase order (table CONFERENCIAOC), one row per order number
// whatever the branch.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TConferenciaoc
{
    Q_GADGET
    Q_PROPERTY(QString Numerooc MEMBER Numerooc)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_entrega MEMBER Dt_entrega)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codcomprador MEMBER Codcomprador)
    Q_PROPERTY(int Codstatusconf MEMBER Codstatusconf)
    Q_PROPERTY(QDateTime Dt_conferencia MEMBER Dt_conferencia)
public:
    QString Numerooc;
    QDateTime Dt_emissao;
    QDateTime Dt_entrega;
    QString Codfornec;
    QString Codcomprador;
    int Codstatusconf = 0; ///< 2: the check is finished
    QDateTime Dt_conferencia;

    friend bool operator==(const TConferenciaoc &, const TConferenciaoc &) = default;
};
Q_DECLARE_METATYPE(TConferenciaoc)

class TColConferenciaoc : public QList<TConferenciaoc>
{
public:
    using QList<TConferenciaoc>::QList;
    const TConferenciaoc &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TConferenciaoc &pObjConferenciaoc) { append(pObjConferenciaoc); }
};
