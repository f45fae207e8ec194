#include "sales/model/USelecaoDoctoOrigem.h"

TColDocumentoOrigemItem TColDocumentoOrigemItem::RetornaItens(const QString &pDocumento) const
{
    TColDocumentoOrigemItem itens;
    for (const auto &item : *this) {
        if (!item)
            break;
        if (item->Documento == pDocumento)
            itens.Adiciona(item);
    }
    return itens;
}

double TColDocumentoOrigemItem::TotalQuantidade() const
{
    double total = 0.0;
    for (const auto &item : *this)
        if (item)
            total += item->Quantidade;
    return total;
}

std::shared_ptr<TColDocumentoOrigemItem>
TColDocumentoOrigem::RetornaItens(const QString &pDocumento) const
{
    for (const auto &documento : *this) {
        if (!documento)
            break;
        if (documento->Documento == pDocumento)
            return documento->Itens;
    }
    return nullptr;
}

double TColDocumentoOrigem::TotalQuantidade() const
{
    double total = 0.0;
    for (const auto &documento : *this)
        if (documento && documento->Itens)
            total += documento->Itens->TotalQuantidade();
    return total;
}
