#pragma once
// One row of CAMPOSHABILITADOSUSUARIO: whether a user may edit a field of a screen.
#include <QList>
#include <QObject>
#include <QString>

class TCamposhabilitadosusuario
{
    Q_GADGET
    Q_PROPERTY(int Id_CadastroCamposRotina MEMBER Id_CadastroCamposRotina)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(int Permitido MEMBER Permitido)

public:
    int Id_CadastroCamposRotina = 0; // the field's id in CADASTROCAMPOSROTINA
    QString Usuario;
    int Permitido = 0;

    friend bool operator==(const TCamposhabilitadosusuario &,
                           const TCamposhabilitadosusuario &) = default;
};

class TColCamposhabilitadosusuario : public QList<TCamposhabilitadosusuario>
{
public:
    const TCamposhabilitadosusuario &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TCamposhabilitadosusuario &pObjCamposhabilitadosusuario)
    {
        append(pObjCamposhabilitadosusuario);
    }
};
