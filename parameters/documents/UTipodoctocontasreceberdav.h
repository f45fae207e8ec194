#pragma once
// The receivables document types of the payment parts of a sales document, per branch
// (table TIPODOCTOCONTASRECEBERDAV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TTipodoctocontasreceberdav
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString TipoDocpgreceber MEMBER TipoDocpgreceber)
    Q_PROPERTY(QString TipoDocpgconvenio MEMBER TipoDocpgconvenio)
    Q_PROPERTY(QString TipoDocpgcartao MEMBER TipoDocpgcartao)
    Q_PROPERTY(QString TipoDocpgfinanceira MEMBER TipoDocpgfinanceira)
public:
    QString Codempresa;
    QString TipoDocpgreceber;
    QString TipoDocpgconvenio;
    QString TipoDocpgcartao;
    QString TipoDocpgfinanceira;

    friend bool operator==(const TTipodoctocontasreceberdav &,
                           const TTipodoctocontasreceberdav &) = default;
};
Q_DECLARE_METATYPE(TTipodoctocontasreceberdav)

class TColTipodoctocontasreceberdav : public QList<TTipodoctocontasreceberdav>
{
};
