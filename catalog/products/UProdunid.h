#pragma once
// An alternative unit of a product (table PRODUNID): its barcode, conversion factor and four
// prices, for one branch or (empty branch) for all.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TProdunid
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(QString Multdivide MEMBER Multdivide)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codbarra MEMBER Codbarra)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(double Preco2 MEMBER Preco2)
    Q_PROPERTY(double Preco3 MEMBER Preco3)
    Q_PROPERTY(double Preco4 MEMBER Preco4)
public:
    QString Codprod;
    QString Unidade;
    QString Multdivide;
    double Fatorconversao = 0;
    QString Codempresa;
    QString Codbarra;
    double Preco = 0;
    double Preco2 = 0;
    double Preco3 = 0;
    double Preco4 = 0;
    /// The quantity in the product's stock unit of pQuantidade in this unit: "D" divides by the
    /// factor, anything else multiplies; a factor of 0 counts as 1, as for a unit without row.
    double QuantidadeEmEstoque(double pQuantidade) const
    {
        const double fator = Fatorconversao == 0 ? 1 : Fatorconversao;
        return Multdivide == u"D" ? pQuantidade / fator : pQuantidade * fator;
    }

    friend bool operator==(const TProdunid &, const TProdunid &) = default;
};
Q_DECLARE_METATYPE(TProdunid)

class TColProdunid : public QList<TProdunid>
{
public:
    /// The first unit of the list with exactly this product and unit; none when absent.
    std::optional<TProdunid> RetornaUnidade(const QString &pCodProd, const QString &pUnidade) const
    {
        for (const TProdunid &unidade : *this)
            if (unidade.Codprod == pCodProd && unidade.Unidade == pUnidade)
                return unidade;
        return std::nullopt;
    }
};
