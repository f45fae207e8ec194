#pragma once
// An entry of a municipality's NFS-e service list (table LISTASERVICOSNFSE): an activity code
// under a list-of-services code, with its ISS rate.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TListaservicosnfse
{
    Q_GADGET
    Q_PROPERTY(QString Codigoatividade MEMBER Codigoatividade)
    Q_PROPERTY(QString Descricaoatividade MEMBER Descricaoatividade)
    Q_PROPERTY(double Aliquotaiss MEMBER Aliquotaiss)
    Q_PROPERTY(QString Codigolistaservico MEMBER Codigolistaservico)
    Q_PROPERTY(QString Descricaolistaservico MEMBER Descricaolistaservico)
    Q_PROPERTY(QString Codmunicipio MEMBER Codmunicipio)
    Q_PROPERTY(QString Isento MEMBER Isento)
    Q_PROPERTY(QString Solicita_art_cei MEMBER Solicita_art_cei)
public:
    QString Codigoatividade;
    QString Descricaoatividade;
    double Aliquotaiss = 0;
    QString Codigolistaservico;
    QString Descricaolistaservico;
    QString Codmunicipio;
    QString Isento;
    QString Solicita_art_cei;

    friend bool operator==(const TListaservicosnfse &, const TListaservicosnfse &) = default;
};
Q_DECLARE_METATYPE(TListaservicosnfse)

class TColListaservicosnfse : public QList<TListaservicosnfse>
{
};
