#pragma once
// The benefit code (NF-e cBenef) of a product in a state for one tax code (table
// CODIGOBENEFICIO). Tax codes are stored without their origin digit: two characters for a CST,
// three for a CSOSN.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

/// What kind of tax code an item carries; stored as its ordinal (0 CST, 1 CSOSN).
enum class TTipoCodTribBeneficio { tbCST, tbCSOSN };

class TCodigobeneficio
{
    Q_GADGET
    Q_PROPERTY(QString UF MEMBER UF)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codigotributario MEMBER Codigotributario)
    Q_PROPERTY(int Tipocodtributario MEMBER Tipocodtributario)
    Q_PROPERTY(QString Codigobeneficio MEMBER Codigobeneficio)
public:
    QString UF;
    QString Codprod;
    QString Codigotributario;  // without the origin digit
    int Tipocodtributario = 0; // 0 CST, 1 CSOSN
    QString Codigobeneficio;
    QString CodigobeneficioAnt; // not stored: the code a save with substitution replaces

    friend bool operator==(const TCodigobeneficio &, const TCodigobeneficio &) = default;
};
Q_DECLARE_METATYPE(TCodigobeneficio)

class TColCodigobeneficio : public QList<TCodigobeneficio>
{
public:
    const TCodigobeneficio &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TCodigobeneficio &pCodigobeneficio) { append(pCodigobeneficio); }
};
