#include "sales/model/UPedidocfretesDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPedidocfretes = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CODLOCAL"_s, u"Codlocal"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Inteiro},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
};

const QString g_documentoPedidocfretes =
    u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"_s;

TCondicao doDocumento(const QString &pCodempresa, const QString &pTipopedido,
                      const QString &pCodpedido, const QString &pMais = QString())
{
    return TCondicao(g_documentoPedidocfretes + pMais)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido);
}

TCondicao porChavePedidocfretes(const QString &pCodempresa, const QString &pTipopedido,
                   const QString &pCodpedido, const QString &pCodlocal)
{
    return doDocumento(pCodempresa, pTipopedido, pCodpedido, u" AND CODLOCAL = :CODLOCAL"_s)
        .Valor(u"CODLOCAL"_s, pCodlocal);
}

} // namespace

TPedidocfretesDaoImpl::TPedidocfretesDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PEDIDOCFRETES"_s, g_colunasPedidocfretes,
                   {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, u"CODLOCAL"_s},
                   u"TPedidocfretesDaoImpl"_s)
{}

std::optional<TColPedidocfretes>
TPedidocfretesDaoImpl::FRetornaColecao(const QString &pCodempresa, const QString &pTipopedido,
                                       const QString &pCodpedido) const
{
    return lista(doDocumento(pCodempresa, pTipopedido, pCodpedido));
}

std::optional<TPedidocfretes> TPedidocfretesDaoImpl::FRetorna(const QString &pCodempresa,
                                                              const QString &pTipopedido,
                                                              const QString &pCodpedido,
                                                              const QString &pCodlocal) const
{
    if (pCodlocal.isEmpty())
        return primeiro(doDocumento(pCodempresa, pTipopedido, pCodpedido));
    return primeiro(porChavePedidocfretes(pCodempresa, pTipopedido, pCodpedido, pCodlocal));
}

bool TPedidocfretesDaoImpl::FInsere(const TPedidocfretes &pPedidocfretes) const
{
    return insere(pPedidocfretes);
}

bool TPedidocfretesDaoImpl::FUpdate(const TPedidocfretes &pPedidocfretes) const
{
    return atualiza(pPedidocfretes);
}

bool TPedidocfretesDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                                    const QString &pCodpedido, const QString &pCodlocal) const
{
    return deleta(porChavePedidocfretes(pCodempresa, pTipopedido, pCodpedido, pCodlocal));
}

bool TPedidocfretesDaoImpl::FInsereColecao(const TColPedidocfretes &pPedidocfretes) const
{
    return ParaCadaElemento(pPedidocfretes, [this](const TPedidocfretes &f) { return FInsere(f); });
}

bool TPedidocfretesDaoImpl::FUpdateColecao(const TColPedidocfretes &pPedidocfretes) const
{
    return ParaCadaElemento(pPedidocfretes, [this](const TPedidocfretes &f) { return FUpdate(f); });
}
