#pragma once
// An item of a purchase order (table OCITENS) and the list of an order's items.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

/// What the item totals need from outside the record: the conversion of a price in a foreign
/// currency to the system's own ("01"), and whether the discount lowers the IPI base
/// (PARANF.DESCABATEIPI). The purchase-order business object gives the ones of the run.
struct TContextoTotaisOC
{
    std::function<double(const QString &pMoeda, double pValor)> ConverteParaMoedaPadrao;
    bool DescontoAbateIPI = false;
};

class TOcitens
{
    Q_GADGET
    Q_PROPERTY(QString Numerooc MEMBER Numerooc)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Coditem MEMBER Coditem)
    Q_PROPERTY(QString Tipoitem MEMBER Tipoitem)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QDateTime Dt_entrega MEMBER Dt_entrega)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Precounit MEMBER Precounit)
    Q_PROPERTY(double Quantentregue MEMBER Quantentregue)
    Q_PROPERTY(QString Ordem MEMBER Ordem)
    Q_PROPERTY(double Desconto MEMBER Desconto)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Aliqicms MEMBER Aliqicms)
    Q_PROPERTY(QString Codmoeda MEMBER Codmoeda)
    Q_PROPERTY(double Cotacao MEMBER Cotacao)
public:
    QString Numerooc;
    QString Codempresa;
    QString Coditem; ///< the product
    QString Tipoitem;
    QString Codgrade; ///< "0000" when no grade was chosen
    QDateTime Dt_entrega;
    double Quantidade = 0.0;
    double Precounit = 0.0; ///< in the item's currency
    double Quantentregue = 0.0;
    QString Ordem;
    double Desconto = 0.0; ///< per unit, in the item's currency
    double Aliqipi = 0.0;
    double Aliqicms = 0.0;
    QString Codmoeda; ///< empty or "01": the system's own currency
    double Cotacao = 0.0;

    /// Quantity times the unit price in the system's currency.
    double TotalBruto(const TContextoTotaisOC &pContexto) const;
    double TotalLiquido(const TContextoTotaisOC &pContexto) const;
    /// On the net total when the discount lowers the IPI base, else on the gross one; rounded to
    /// 2 decimals, halves away from zero.
    double TotalIPI(const TContextoTotaisOC &pContexto) const;

    friend bool operator==(const TOcitens &, const TOcitens &) = default;
};
Q_DECLARE_METATYPE(TOcitens)

class TColOcitens : public QList<TOcitens>
{
public:
    using QList<TOcitens>::QList;
    const TOcitens &Retorna(qsizetype pIndex) const { return at(pIndex); }
    /// The first item of the product; an empty grade matches any. None when there is none.
    const TOcitens *Retorna(const QString &pCodProd, const QString &pCodGrade) const;
    void PAdiciona(const TOcitens &pObjOcitens) { append(pObjOcitens); }
    double TotalQuantidade() const;
    double TotalQuantidadeEntregue() const;
};
