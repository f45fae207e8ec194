#pragma once
// A product group (table GRUPROD): days of stock, the markups its products follow when they have
// none of their own, the maximum discount and the safety coefficient.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TGruprod
{
    Q_GADGET
    Q_PROPERTY(QString Codgrupo MEMBER Codgrupo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(int Diasestminimo MEMBER Diasestminimo)
    Q_PROPERTY(int Diasestmaximo MEMBER Diasestmaximo)
    Q_PROPERTY(double Markuppreco1 MEMBER Markuppreco1)
    Q_PROPERTY(double Markuppreco2 MEMBER Markuppreco2)
    Q_PROPERTY(double Markuppreco3 MEMBER Markuppreco3)
    Q_PROPERTY(double Markuppreco4 MEMBER Markuppreco4)
    Q_PROPERTY(double DescontoMaximo MEMBER DescontoMaximo)
    Q_PROPERTY(double CoeficienteSeguranca MEMBER CoeficienteSeguranca)
    Q_PROPERTY(int IntegraCatalogoDigital MEMBER IntegraCatalogoDigital)
    Q_PROPERTY(QString TipoProd MEMBER TipoProd)
public:
    QString Codgrupo;
    QString Descricao;
    int Diasestminimo = 0;
    int Diasestmaximo = 0;
    double Markuppreco1 = 0;
    double Markuppreco2 = 0;
    double Markuppreco3 = 0;
    double Markuppreco4 = 0;
    double DescontoMaximo = 0;       // column DESCONTOMAXIMOGRUPO
    double CoeficienteSeguranca = 0; // percent
    int IntegraCatalogoDigital = 0;
    QString TipoProd;

    double SomaMarkups() const { return Markuppreco1 + Markuppreco2 + Markuppreco3 + Markuppreco4; }

    friend bool operator==(const TGruprod &, const TGruprod &) = default;
};
Q_DECLARE_METATYPE(TGruprod)

class TColGruprod : public QList<TGruprod>
{
public:
    /// None for an index outside the list.
    const TGruprod *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TGruprod &pObjGruprod) { append(pObjGruprod); }
};
