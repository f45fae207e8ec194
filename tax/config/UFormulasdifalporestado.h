#pragma once
// Which DIFAL formula applies to a pair of states for each kind of customer, and whether their
// bases are computed by inside (table FORMULASDIFALPORESTADO).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TFormulasdifalporestado
{
    Q_GADGET
    Q_PROPERTY(QString Uforigem MEMBER Uforigem)
    Q_PROPERTY(QString Ufdestino MEMBER Ufdestino)
    Q_PROPERTY(int Formulaclicontrib MEMBER Formulaclicontrib)
    Q_PROPERTY(int Formulaclinaocontrib MEMBER Formulaclinaocontrib)
    Q_PROPERTY(int BCICMSContribDentro MEMBER BCICMSContribDentro)
    Q_PROPERTY(int BCDifalContribDentro MEMBER BCDifalContribDentro)
    Q_PROPERTY(int BCICMSNaoContribDentro MEMBER BCICMSNaoContribDentro)
    Q_PROPERTY(int BCDifalNaoContribDentro MEMBER BCDifalNaoContribDentro)
public:
    QString Uforigem;
    QString Ufdestino;
    int Formulaclicontrib = 0;    // formula of a customer that pays ICMS; 0: none
    int Formulaclinaocontrib = 0; // of one that does not
    int BCICMSContribDentro = 0;  // 1: computed by inside
    int BCDifalContribDentro = 0;
    int BCICMSNaoContribDentro = 0;
    int BCDifalNaoContribDentro = 0;

    friend bool operator==(const TFormulasdifalporestado &,
                           const TFormulasdifalporestado &) = default;
};
Q_DECLARE_METATYPE(TFormulasdifalporestado)

class TColFormulasdifalporestado : public QList<TFormulasdifalporestado>
{
};
