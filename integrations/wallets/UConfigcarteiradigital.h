#pragma once
// The configuration of a digital wallet (table CONFIGCARTEIRADIGITAL), as far as the booking of
// its payments on the bank reads it.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

/// Every property is a column of CONFIGCARTEIRADIGITAL of the same name.
class TConfigcarteiradigital
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Banco MEMBER Banco)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(int IdCarteiraDigital MEMBER IdCarteiraDigital)
    Q_PROPERTY(QString DescricaoCarteira MEMBER DescricaoCarteira)
    Q_PROPERTY(int TipoTaxaDescontoPix MEMBER TipoTaxaDescontoPix)
    Q_PROPERTY(double TaxaDescontoPix MEMBER TaxaDescontoPix)
    Q_PROPERTY(QString TipoLancamentoTaxaPix MEMBER TipoLancamentoTaxaPix)
    Q_PROPERTY(QString ContaCaixaTaxaPix MEMBER ContaCaixaTaxaPix)
public:
    int Id = 0;
    QString Codempresa;
    QString Banco;
    QString Agencia;
    QString Conta;
    int IdCarteiraDigital = 0;
    QString DescricaoCarteira;
    int TipoTaxaDescontoPix = 0; ///< 0 none, 1 percentage, any other a fixed value
    double TaxaDescontoPix = 0.0;
    QString TipoLancamentoTaxaPix;
    QString ContaCaixaTaxaPix;

    friend bool operator==(const TConfigcarteiradigital &,
                           const TConfigcarteiradigital &) = default;
};
Q_DECLARE_METATYPE(TConfigcarteiradigital)

class TColConfigcarteiradigital : public QList<TConfigcarteiradigital>
{
public:
    using QList<TConfigcarteiradigital>::QList;
};
