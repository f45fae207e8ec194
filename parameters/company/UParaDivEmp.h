#pragma once
// One per-branch key-value parameter of table PARADIVEMP.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParaDivEmp
{
    Q_GADGET
    Q_PROPERTY(QString Id_CodEmpresa MEMBER Id_CodEmpresa)
    Q_PROPERTY(QString Id_Descricao MEMBER Id_Descricao)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
    Q_PROPERTY(QString CampoString MEMBER CampoString)
    Q_PROPERTY(QString CampoChar MEMBER CampoChar)
    Q_PROPERTY(QDateTime CampoDate MEMBER CampoDate)
    Q_PROPERTY(int CampoInteger MEMBER CampoInteger)
    Q_PROPERTY(double CampoFloat MEMBER CampoFloat)
    Q_PROPERTY(QString CampoBlob MEMBER CampoBlob)
    Q_PROPERTY(QString Legenda MEMBER Legenda)
    Q_PROPERTY(int Utiliza_Painel_Regras MEMBER Utiliza_Painel_Regras)
public:
    QString Id_CodEmpresa;
    QString Id_Descricao;
    QString Tipo;
    QString CampoString;
    QString CampoChar;
    QDateTime CampoDate;
    int CampoInteger = 0;
    double CampoFloat = 0.0;
    QString CampoBlob;
    QString Legenda;               // caption of the panel of rules
    int Utiliza_Painel_Regras = 0; // 1: shown in the panel of rules

    friend bool operator==(const TParaDivEmp &, const TParaDivEmp &) = default;
};
Q_DECLARE_METATYPE(TParaDivEmp)

class TColParaDivEmp : public QList<TParaDivEmp>
{
};
