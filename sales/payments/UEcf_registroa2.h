#pragma once
// A daily total of the fiscal-printer register A2 (table ECF_REGISTROA2): what a branch took on
// one date, for one document type, by one payment type.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TEcf_registroa2
{
    Q_GADGET
    Q_PROPERTY(int vID MEMBER vID)
    Q_PROPERTY(QString vCodempresa MEMBER vCodempresa)
    Q_PROPERTY(QDateTime vData MEMBER vData)
    Q_PROPERTY(QString vCodtipodocto MEMBER vCodtipodocto)
    Q_PROPERTY(int vTipopagamento MEMBER vTipopagamento)
    Q_PROPERTY(QString vDescricao MEMBER vDescricao)
    Q_PROPERTY(double vValor MEMBER vValor)
public:
    int vID = 0; ///< given by the database on insert
    QString vCodempresa;
    QDateTime vData;
    QString vCodtipodocto;
    int vTipopagamento = 0; ///< the payment type's identifier
    QString vDescricao;     ///< the payment type's name
    double vValor = 0.0;

    friend bool operator==(const TEcf_registroa2 &, const TEcf_registroa2 &) = default;
};
Q_DECLARE_METATYPE(TEcf_registroa2)

class TColEcf_registroa2 : public QList<TEcf_registroa2>
{
public:
    using QList<TEcf_registroa2>::QList;
};
