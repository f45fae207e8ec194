#include "purchasing/model/UItemEntrada.h"

double TItemEntrada::TotalImpostos() const
{
    double total = TotalLiquido() - DescRateado + FreteRateado + EncargosRateado;
    total += Impostos.IPI.Valor;
    total += Impostos.ICMS.FaturamentoDiretoVeiculos ? 0.0 : Impostos.ICMS.ValorICMSST;
    total += Impostos.ICMS.FCPST.Valor;
    return total;
}

bool TColItemEntrada::Adiciona(const TItemEntrada &pItem)
{
    append(pItem);
    last().ItemIndex = static_cast<int>(size() - 1);
    return true;
}

TItemEntrada *TColItemEntrada::Retorna(const QString &pCodProd, const QString &pCodGrade,
                                       int pId_Item)
{
    for (TItemEntrada &item : *this) {
        const QString codprod = item.Produto ? item.Produto->Codprod : QString();
        if (codprod != pCodProd)
            continue;
        if (!pCodGrade.isEmpty() && item.Grade.Codgrade != pCodGrade)
            continue;
        if (pId_Item != 0 && item.Id_Item != pId_Item)
            continue;
        return &item;
    }
    return nullptr;
}

void TColItemEntrada::Remove(const TItemEntrada &pItem)
{
    for (qsizetype i = 0; i < size(); ++i)
        if (&at(i) == &pItem) {
            removeAt(i);
            break;
        }
    for (qsizetype i = 0; i < size(); ++i)
        (*this)[i].ItemIndex = static_cast<int>(i);
}

double TColItemEntrada::TotalLiquido() const
{
    double total = 0.0;
    for (const TItemEntrada &item : *this)
        total += item.TotalLiquido();
    return total;
}
