#pragma once
// A fiscal classification (table CLASFISC): the short internal code of an NCM with its IPI rate
// and PIS/COFINS data.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TClasfisc
{
    Q_GADGET
    Q_PROPERTY(QString Codclasfis MEMBER Codclasfis)
    Q_PROPERTY(QString Codnbm MEMBER Codnbm)
    Q_PROPERTY(int Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(QString Pisconfretido MEMBER Pisconfretido)
    Q_PROPERTY(QString Codigoncm MEMBER Codigoncm)
    Q_PROPERTY(QString Codnatreceita MEMBER Codnatreceita)
    Q_PROPERTY(int Idclasfiscjava MEMBER Idclasfiscjava)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(int IdNatReceita MEMBER IdNatReceita)
    Q_PROPERTY(QString Coddctf_pis MEMBER Coddctf_pis)
    Q_PROPERTY(QString Coddctf_cofins MEMBER Coddctf_cofins)
public:
    QString Codclasfis;
    QString Codnbm;
    int Aliqipi = 0;
    QString Pisconfretido;
    QString Codigoncm;
    QString Codnatreceita;
    int Idclasfiscjava = 0;
    QDateTime Version;
    int IdNatReceita = 0;
    QString Coddctf_pis;
    QString Coddctf_cofins;

    friend bool operator==(const TClasfisc &, const TClasfisc &) = default;
};
Q_DECLARE_METATYPE(TClasfisc)

class TColClasfisc : public QList<TClasfisc>
{
};
