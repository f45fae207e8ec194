#pragma once
// A row of the approximate tax burden table (CARGATRIB): the published national, import, state and
// municipal rates of an NCM or service code, per branch.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TRegistroCargatrib
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(int Codigo MEMBER Codigo)
    Q_PROPERTY(int Ex MEMBER Ex)
    Q_PROPERTY(QString Tabela MEMBER Tabela)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(double Aliqnac MEMBER Aliqnac)
    Q_PROPERTY(double Aliqimp MEMBER Aliqimp)
    Q_PROPERTY(double AliqEst MEMBER AliqEst)
    Q_PROPERTY(double AliqMun MEMBER AliqMun)
    Q_PROPERTY(QDateTime DataIni MEMBER DataIni)
    Q_PROPERTY(QDateTime DataFim MEMBER DataFim)
    Q_PROPERTY(QString Chave MEMBER Chave)
    Q_PROPERTY(QString Versao MEMBER Versao)
public:
    QString CodEmpresa;
    int Codigo = 0; // the NCM or service code as a number
    int Ex = 0;     // exception number, 0 when none
    QString Tabela; // "0" goods, "1" services, "2" the fallback of both
    QString Descricao;
    double Aliqnac = 0.0;
    double Aliqimp = 0.0;
    double AliqEst = 0.0;
    double AliqMun = 0.0;
    QDateTime DataIni;
    QDateTime DataFim; // none: the row has no end of validity
    QString Chave;
    QString Versao;

    friend bool operator==(const TRegistroCargatrib &, const TRegistroCargatrib &) = default;
};
Q_DECLARE_METATYPE(TRegistroCargatrib)

class TColCargatrib : public QList<TRegistroCargatrib>
{
};
