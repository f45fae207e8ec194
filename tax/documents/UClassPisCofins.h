#pragma once
// The PIS/COFINS data of one product line (CSTs, rates, values read from the database, an extra
// base amount) and a list of them, as the goods-receipt and invoice typing screens keep them.
#include <QList>
#include <QString>

#include <memory>

class TClassPisCofins
{
public:
    virtual ~TClassPisCofins() = default;

    QString CodProd;
    QString CodGrade;
    double Quantidade = 0.0;
    double VlrProduto = 0.0;
    double VlrIPI = 0.0;
    double AliqIPI = 0.0;
    QString PisCST;
    double AliqPis = 0.0;
    double VlrPisBD = 0.0;
    bool STPis = false;
    QString CofinsCST;
    double AliqCofins = 0.0;
    double VlrCofinsBD = 0.0;
    bool STCofins = false;
    double VlrST = 0.0;
    double IncidenciaBasePisCofins = 0.0;

    /// VlrProduto plus the incidence, rounded to 2 decimals; a document entry has its own.
    virtual double BasePis() const;
    double BaseCofins() const { return BasePis(); }
    /// Rounded to 2 decimals, on the base of the entry's kind.
    double VlrPis() const;
    double VlrCofins() const;
    /// The share of a grade quantity; the whole value for a quantity 0. Not rounded.
    double BasePisDaGrade(double pQuantidadeDaGrade) const;
    double BaseCofinsDaGrade(double pQuantidadeDaGrade) const;
    double VlrPisDaGrade(double pQuantidadeDaGrade) const;
    double VLrCofinsDaGrade(double pQuantidadeDaGrade) const;
};

/// The entries are shared: one taken out with PDeletaItem lives on with whoever holds it.
class TClassColPisCofins
{
public:
    virtual ~TClassColPisCofins() = default;

    void PAdiciona(std::shared_ptr<TClassPisCofins> ObjPisCofins);
    TClassPisCofins *Item(int Indice) const { return m_itens.at(Indice).get(); }
    TClassPisCofins *FGetItem(int VfIndice) const { return Item(VfIndice); }
    /// The number of entries minus 1.
    int PContador() const { return int(m_itens.size()) - 1; }
    void PDeletaItem(int VpIndice) { m_itens.removeAt(VpIndice); }
    void PLimpaCol() { m_itens.clear(); }

protected:
    QList<std::shared_ptr<TClassPisCofins>> m_itens;
};
