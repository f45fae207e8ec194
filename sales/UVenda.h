#pragma once
// The sale being worked on: for now only its header, which the document DAO marks as invoiced
// and printed.
#include "sales/model/UPedidoc.h"

#include <memory>
#include <utility>

class TVenda
{
public:
    TVenda() = default;
    explicit TVenda(std::shared_ptr<TPedidoc> pCabecalho)
        : vCabecalho(std::move(pCabecalho))
    {}

    /// May be null: a sale not yet given its header.
    const std::shared_ptr<TPedidoc> &Cabecalho() const { return vCabecalho; }
    void Cabecalho(std::shared_ptr<TPedidoc> pCabecalho) { vCabecalho = std::move(pCabecalho); }

private:
    std::shared_ptr<TPedidoc> vCabecalho;
};
