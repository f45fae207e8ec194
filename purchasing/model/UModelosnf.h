#pragma once
// A fiscal document model a document may declare (table MODELOSNF).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TModelosnf
{
    Q_GADGET
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Modelo;
    QString Descricao;

    friend bool operator==(const TModelosnf &, const TModelosnf &) = default;
};
Q_DECLARE_METATYPE(TModelosnf)

class TColModelosnf : public QList<TModelosnf>
{
public:
    using QList<TModelosnf>::QList;
    const TModelosnf &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TModelosnf &pObjModelosnf) { append(pObjModelosnf); }
};
