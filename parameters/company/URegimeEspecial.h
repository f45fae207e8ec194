#pragma once
// A special tax regime granted to a branch (table REGIMEESPECIAL).
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TRegimeEspecial
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString CodRegimeEspecial MEMBER CodRegimeEspecial)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int Tipo MEMBER Tipo)
    Q_PROPERTY(QDate PeriodoInicial MEMBER PeriodoInicial)
    Q_PROPERTY(QDate PeriodoFinal MEMBER PeriodoFinal)
    Q_PROPERTY(QString EmbasamentoFiscal MEMBER EmbasamentoFiscal)
public:
    int Id = 0;
    QString CodEmpresa;
    QString CodRegimeEspecial; // number granted by the state
    QString Descricao;
    int Tipo = 0; // 1: ICMS credit reversal on stock with presumed credit, cited on invoices
    QDate PeriodoInicial;
    QDate PeriodoFinal;
    QString EmbasamentoFiscal; // legal ground cited on invoices

    friend bool operator==(const TRegimeEspecial &, const TRegimeEspecial &) = default;
};
Q_DECLARE_METATYPE(TRegimeEspecial)

class TColRegimeEspecial : public QList<TRegimeEspecial>
{
};
