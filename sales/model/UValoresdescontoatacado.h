#pragma once
// The wholesale discount granted on a document item whose quantity reaches the wholesale
// quantity (table VALORESDESCONTOATACADO).
#include <QDateTime>
#include <QList>
#include <QString>

class TValoresdescontoatacado
{
public:
    QString Codempresa;
    QString Codpedido;
    QString Tipopedido;
    QString Codprod;
    QString Codgrade;
    int Id_item = 0;
    double Quantidade = 0.0;
    QDateTime Datapedido;
    // Not columns.
    double QuantidadeDescAtacado = 0.0;
    double Percdesconto = 0.0;
    bool DescPerc = false;
    double PrecoVenda = 0.0;

    /// The stored value; given as a percentage, Percdesconto % of PrecoVenda ×
    /// QuantidadeDescAtacado rounded to 2 decimals instead.
    double Vlrdesconto() const;
    void Vlrdesconto(double pValor) { m_vlrdesconto = pValor; }

private:
    double m_vlrdesconto = 0.0;
};

class TColValoresdescontoatacado : public QList<TValoresdescontoatacado>
{
public:
    /// None for a position outside the list.
    const TValoresdescontoatacado *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TValoresdescontoatacado &pObjValoresdescontoatacado)
    {
        append(pObjValoresdescontoatacado);
    }
    double TotalDesconto() const;
};
