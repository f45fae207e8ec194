#pragma once
// One row of CAMPOSOBRIGATORIOS: whether a field of a screen routine must be filled.
#include <QList>
#include <QObject>
#include <QString>

class TCamposobrigatorios
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Rotina MEMBER Rotina)
    Q_PROPERTY(QString Campo MEMBER Campo)
    Q_PROPERTY(int Obrigatorio MEMBER Obrigatorio)

public:
    int Id = 0; // 0: not yet stored; the insert trigger numbers it
    QString Rotina;
    QString Campo;
    int Obrigatorio = 0;

    friend bool operator==(const TCamposobrigatorios &, const TCamposobrigatorios &) = default;
};

class TColCamposobrigatorios : public QList<TCamposobrigatorios>
{
public:
    const TCamposobrigatorios &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TCamposobrigatorios &pCamposobrigatorios) { append(pCamposobrigatorios); }
};
