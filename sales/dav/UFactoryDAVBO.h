#pragma once
// Picks the processor that saves a kind of sales document.
#include "sales/UVenda.h"

#include <QString>

#include <memory>

class TFbConexao;
class TParamdav;

class TFactoryDAV
{
public:
    TFactoryDAV() = delete;
    /// DAV and pre-sale: the online processor when stock is reserved item by item
    /// (EFETUARRESERVA 1); quotation and order: their own; a billed DAV with a branch and outside
    /// the PAF-ECF rules its own, online or not as a DAV (as a DAV otherwise); any other kind: none.
    static std::shared_ptr<ITipoVenda> Get(TFbConexao &pConexao, TTipoDePedido pTipo,
                                           const TParamdav &pConfiguracoes,
                                           const QString &pCodEmpresa);
};
