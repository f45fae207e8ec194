#pragma once
// The import-declaration data of an invoice: its document number and one addition per imported
// product, with the values the addition carries into the item's taxes.
#include <QList>
#include <QString>

#include <optional>

class TProdutoAdicao
{
public:
    QString CodProd;
    double VlrBasePisCoFins = 0.0; ///< PIS/COFINS base of the addition
    double VlrImposto = 0.0;       ///< import tax of the addition
};

class TInfoImportacaoNFE
{
public:
    QString NumDocumentoImportacao;
    QList<TProdutoAdicao> Adicoes;

    /// The first addition of the product; none when the declaration has none.
    std::optional<TProdutoAdicao> ProdutoAdicao(const QString &vfCodProd) const
    {
        for (const TProdutoAdicao &adicao : Adicoes)
            if (adicao.CodProd == vfCodProd)
                return adicao;
        return std::nullopt;
    }
    double TotalImposto() const
    {
        double total = 0.0;
        for (const TProdutoAdicao &adicao : Adicoes)
            total += adicao.VlrImposto;
        return total;
    }
};
