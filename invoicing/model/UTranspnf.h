#pragma once
// The transport data of an outgoing invoice (table TRANSPNF): carrier, volumes, weights, seal
// and vehicle, as the NF-e transport group carries them.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TTranspnf
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codtransp MEMBER Codtransp)
    Q_PROPERTY(double Qtdvolumes MEMBER Qtdvolumes)
    Q_PROPERTY(double Pesobruto MEMBER Pesobruto)
    Q_PROPERTY(double Pesoliq MEMBER Pesoliq)
    Q_PROPERTY(QString Especie MEMBER Especie)
    Q_PROPERTY(QString Marcavolume MEMBER Marcavolume)
    Q_PROPERTY(QString Numeracaovolume MEMBER Numeracaovolume)
    Q_PROPERTY(QString Numerolacre MEMBER Numerolacre)
    Q_PROPERTY(QString Placa MEMBER Placa)
    Q_PROPERTY(QString Ufplaca MEMBER Ufplaca)
    Q_PROPERTY(QString Rntc MEMBER Rntc)
public:
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Codtransp;
    double Qtdvolumes = 0.0;
    double Pesobruto = 0.0;
    double Pesoliq = 0.0;
    QString Especie;
    QString Marcavolume;
    QString Numeracaovolume;
    QString Numerolacre;
    QString Placa;
    QString Ufplaca;
    QString Rntc;

    friend bool operator==(const TTranspnf &, const TTranspnf &) = default;
};
Q_DECLARE_METATYPE(TTranspnf)

/// Its records in the order they were added.
class TColTranspnf : public QList<TTranspnf>
{
public:
    using QList<TTranspnf>::QList;
    const TTranspnf &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TTranspnf &pObj) { append(pObj); }
};
