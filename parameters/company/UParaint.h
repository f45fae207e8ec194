#pragma once
// The integration switches of table PARAINT ("S" or "N"), one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParaint
{
    Q_GADGET
    Q_PROPERTY(QString Impestent MEMBER Impestent)
    Q_PROPERTY(QString Expestent MEMBER Expestent)
    Q_PROPERTY(QString Impestsai MEMBER Impestsai)
    Q_PROPERTY(QString Expestsai MEMBER Expestsai)
    Q_PROPERTY(QString Imporc MEMBER Imporc)
    Q_PROPERTY(QString Exporc MEMBER Exporc)
    Q_PROPERTY(QString Imprec MEMBER Imprec)
    Q_PROPERTY(QString Exprec MEMBER Exprec)
    Q_PROPERTY(QString Imppag MEMBER Imppag)
    Q_PROPERTY(QString Exppag MEMBER Exppag)
    Q_PROPERTY(QString Impban MEMBER Impban)
    Q_PROPERTY(QString Expban MEMBER Expban)
    Q_PROPERTY(QString Impcxa MEMBER Impcxa)
    Q_PROPERTY(QString Expcxa MEMBER Expcxa)
    Q_PROPERTY(QString Impcontaspagar MEMBER Impcontaspagar)
    Q_PROPERTY(QString Integranfsaida MEMBER Integranfsaida)
    Q_PROPERTY(QString Imppdvnaofiscal MEMBER Imppdvnaofiscal)
    Q_PROPERTY(QString Impentradas_saidas MEMBER Impentradas_saidas)
    Q_PROPERTY(QString Impreceber MEMBER Impreceber)
    Q_PROPERTY(QString Impcontasreceber MEMBER Impcontasreceber)
    Q_PROPERTY(QString Impcaixa MEMBER Impcaixa)
    Q_PROPERTY(QString Exportanfentrada MEMBER Exportanfentrada)
    Q_PROPERTY(QString Intentsaibanco MEMBER Intentsaibanco)
    Q_PROPERTY(QString Expocprods MEMBER Expocprods)
public:
    QString Impestent;
    QString Expestent;
    QString Impestsai;
    QString Expestsai;
    QString Imporc;
    QString Exporc;
    QString Imprec;
    QString Exprec;
    QString Imppag;
    QString Exppag;
    QString Impban;
    QString Expban;
    QString Impcxa;
    QString Expcxa;
    QString Impcontaspagar;
    QString Integranfsaida;
    QString Imppdvnaofiscal;
    QString Impentradas_saidas;
    QString Impreceber;
    QString Impcontasreceber;
    QString Impcaixa;
    QString Exportanfentrada;
    QString Intentsaibanco;
    QString Expocprods;

    friend bool operator==(const TParaint &, const TParaint &) = default;
};
Q_DECLARE_METATYPE(TParaint)

class TColParaint : public QList<TParaint>
{
};
