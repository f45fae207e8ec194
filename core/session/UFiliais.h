#pragma once
// The branch record of table FILIAIS, as far as the session reads it. It sits below the session
// so that the session can hold the logged branch; the branch DAO and business object live with
// the company parameters.
#include <QList>
#include <QObject>
#include <QString>

class TFiliais
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Nomeempresa MEMBER Nomeempresa)
    Q_PROPERTY(QString Cgc MEMBER Cgc)

public:
    QString Codempresa;
    QString Nomeempresa; // company name
    QString Cgc;         // CNPJ as stored

    friend bool operator==(const TFiliais &, const TFiliais &) = default;
};

class TColFiliais : public QList<TFiliais>
{
};
