#pragma once
// A card brand of a card operator (table BANDEIRACARTAO), which card receivables refer to.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TBandeiracartao
{
    Q_GADGET
    Q_PROPERTY(QString Codoperadora MEMBER Codoperadora)
    Q_PROPERTY(QString Codbandeira MEMBER Codbandeira)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString Codoperadora;
    QString Codbandeira;
    QString Descricao;

    friend bool operator==(const TBandeiracartao &, const TBandeiracartao &) = default;
};
Q_DECLARE_METATYPE(TBandeiracartao)
