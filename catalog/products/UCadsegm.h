#pragma once
// A market segment of products (table CADSEGM).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCadsegm
{
    Q_GADGET
    Q_PROPERTY(QString Codsegmento MEMBER Codsegmento)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Retempiscofins MEMBER Retempiscofins)
public:
    QString Codsegmento;
    QString Descricao;
    QString Retempiscofins;

    friend bool operator==(const TCadsegm &, const TCadsegm &) = default;
};
Q_DECLARE_METATYPE(TCadsegm)

class TColCadsegm : public QList<TCadsegm>
{
};
