#pragma once
// A branch where a tax profile applies (table PERFILIMPOSTO_FILIAL).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPerfilimposto_filial
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Id_perfilimposto MEMBER Id_perfilimposto)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
public:
    int Id = 0; // 0: numbered by the database
    int Id_perfilimposto = 0;
    QString Codempresa;

    friend bool operator==(const TPerfilimposto_filial &, const TPerfilimposto_filial &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto_filial)

class TColPerfilimposto_filial : public QList<TPerfilimposto_filial>
{
public:
    const TPerfilimposto_filial &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto_filial &pFilial) { append(pFilial); }
};
