#pragma once
// The municipality where the services of a sales document are rendered (table MUNICIPIONFSE).
#include <QMetaType>
#include <QObject>
#include <QString>

class TMunicipionfse
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Uf MEMBER Uf)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Uf;
    QString Codcidade;

    friend bool operator==(const TMunicipionfse &, const TMunicipionfse &) = default;
};
Q_DECLARE_METATYPE(TMunicipionfse)
