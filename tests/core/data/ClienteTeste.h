#pragma once
// A model for the generic DAO tests: one property per column of table CLIENTETESTE.
#include <QDate>
#include <QMetaType>
#include <QString>

class TClienteTeste
{
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString CODIGO MEMBER CODIGO)
    Q_PROPERTY(QString NOME MEMBER NOME)
    Q_PROPERTY(double VALOR MEMBER VALOR)
    Q_PROPERTY(QDate DATACAD MEMBER DATACAD)
    Q_PROPERTY(bool ATIVO MEMBER ATIVO)
public:
    int ID = 0;
    QString CODIGO;
    QString NOME;
    double VALOR = 0.0;
    QDate DATACAD;
    bool ATIVO = false;
    friend bool operator==(const TClienteTeste &, const TClienteTeste &) = default;
};
Q_DECLARE_METATYPE(TClienteTeste)
