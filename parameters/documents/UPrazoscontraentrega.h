#pragma once
// A payment term of pre-sales treated as cash on delivery (table PRAZOSCONTRAENTREGA).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPrazoscontraentrega
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
public:
    QString Codempresa;
    QString Codprazo;

    friend bool operator==(const TPrazoscontraentrega &, const TPrazoscontraentrega &) = default;
};
Q_DECLARE_METATYPE(TPrazoscontraentrega)

class TColPrazoscontraentrega : public QList<TPrazoscontraentrega>
{
};
