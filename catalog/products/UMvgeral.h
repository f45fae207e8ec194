#pragma once
// One stock movement of a product (table MVGERAL), with the stock and average price before it.
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TMvgeral
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipoagente MEMBER Tipoagente)
    Q_PROPERTY(QString Codigoagente MEMBER Codigoagente)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QDate Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QString Tipomov MEMBER Tipomov)
    Q_PROPERTY(double Estoqant MEMBER Estoqant)
    Q_PROPERTY(double Precmedant MEMBER Precmedant)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Precocusto MEMBER Precocusto)
    Q_PROPERTY(double Precomedio MEMBER Precomedio)
    Q_PROPERTY(double Precovenda MEMBER Precovenda)
    Q_PROPERTY(double Precoentrada MEMBER Precoentrada)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Turno MEMBER Turno)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
public:
    QString Codempresa;
    QString Tipoagente; // "F" a supplier
    QString Codigoagente;
    QString Documento;
    QString Codprod;
    QString Codgrade; // "0000" for the standard grade
    QDate Dt_movimento;
    QString Tipomov;         // below 50 an entry, above an exit
    double Estoqant = 0.0;   // stock before the movement
    double Precmedant = 0.0; // average price before the movement
    double Quantidade = 0.0;
    double Precocusto = 0.0;
    double Precomedio = 0.0; // average price after the movement
    double Precovenda = 0.0;
    double Precoentrada = 0.0;
    QString Numord;
    QString Turno;
    int Sequencia = 0; // tie-break among movements of one date
    int Id_Item = 0;

    friend bool operator==(const TMvgeral &, const TMvgeral &) = default;
};
Q_DECLARE_METATYPE(TMvgeral)

class TColMvgeral : public QList<TMvgeral>
{
};
