#include "catalog/products/ULotes.h"

#include <algorithm>
#include <functional>

namespace {

double soma(const TColLotes &pLotes, const std::function<double(const TLotes &)> &pValor)
{
    double total = 0.0;
    for (const TLotes &lote : pLotes)
        total += pValor(lote);
    return total;
}

const TLotes *primeiroQue(const TColLotes &pLotes,
                          const std::function<bool(const TLotes &)> &pCondicao)
{
    const auto it = std::find_if(pLotes.cbegin(), pLotes.cend(), pCondicao);
    return it == pLotes.cend() ? nullptr : &*it;
}

} // namespace

const TLotes *TColLotes::FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                                  const QString &pCodFornec, const QString &pDocumento,
                                  const QString &pCodProd, const QString &pCodlote,
                                  const QString &pNumdocorig) const
{
    return primeiroQue(*this, [&](const TLotes &l) {
        return l.CodEmpresa == pCodEmpresa && l.Tipomov == pTipomov && l.CodFornec == pCodFornec
               && l.Documento == pDocumento && l.CodProd == pCodProd && l.Codlote == pCodlote
               && l.Numdocorig == pNumdocorig;
    });
}

const TLotes *TColLotes::FRetorna(const QString &pCodLote, const QString &pCodProd) const
{
    return primeiroQue(*this, [&](const TLotes &l) {
        return l.Codlote == pCodLote && (pCodProd.isEmpty() || l.CodProd == pCodProd);
    });
}

double TColLotes::TotalQuantidade() const
{
    return soma(*this, [](const TLotes &l) { return l.Quantidade; });
}

double TColLotes::TotalQuantidadeBaixada() const
{
    return soma(*this, [](const TLotes &l) { return l.Qtdebaixada; });
}

double TColLotes::TotalQuantidadeDisponivel() const
{
    return soma(*this, [](const TLotes &l) { return l.Quantidade - l.Qtdebaixada; });
}

double TColLotes::TotalValor() const
{
    return soma(*this, [](const TLotes &l) { return l.Quantidade * l.Preco; });
}
