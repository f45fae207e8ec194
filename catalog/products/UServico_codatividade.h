#pragma once
// The municipal activity code of a service product in one municipality (table
// SERVICO_CODATIVIDADE).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TServico_codatividade
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codmunicipio MEMBER Codmunicipio)
    Q_PROPERTY(QString Codigoatividade MEMBER Codigoatividade)
    Q_PROPERTY(QString Codigolistaservico MEMBER Codigolistaservico)
public:
    QString Codprod;
    QString Codmunicipio; // IBGE code
    QString Codigoatividade;
    QString Codigolistaservico; // item of the service list

    friend bool operator==(const TServico_codatividade &, const TServico_codatividade &) = default;
};
Q_DECLARE_METATYPE(TServico_codatividade)

class TColServico_codatividade : public QList<TServico_codatividade>
{
};
