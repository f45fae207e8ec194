#include "invoicing/model/UPedidoestornoDAO.h"

#include "core/util/UClassFuncoes.Fiscal.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPedidoestorno = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMNF"_s, u"Numnf"_s},
    {u"SERIE"_s, u"Serie"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CHAVEACESSO"_s, u"Chaveacesso"_s},
    {u"JUSTIFICATIVA"_s, u"Justificativa"_s, TTipoColuna::Memo},
};

QString seriePedidoestorno(const QString &pSerie, bool pCodigo)
{
    return UClassFuncoes::TFuncoes::RetornaSerieConvertida(pSerie, pCodigo, false);
}

TPedidoestorno comSerieGravada(TPedidoestorno pRegistro)
{
    pRegistro.Serie = seriePedidoestorno(pRegistro.Serie, true);
    return pRegistro;
}

TCondicao notaPedidoestorno(const QString &pCodempresa, const QString &pNumnf,
                            const QString &pSerie)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMNF"_s, pNumnf)
        .Valor(u"SERIE"_s, seriePedidoestorno(pSerie, true));
}

TCondicao documentoPedidoestorno(const QString &pCodempresa, const QString &pTipoPedido,
                                 const QString &pCodPedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                     "CODPEDIDO = :CODPEDIDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"CODPEDIDO"_s, pCodPedido);
}

std::optional<TColPedidoestorno> comSerie(std::optional<TColPedidoestorno> pLista, bool pCodigo)
{
    if (pLista)
        for (TPedidoestorno &r : *pLista)
            r.Serie = seriePedidoestorno(r.Serie, pCodigo);
    return pLista;
}

} // namespace

TPedidoestornoDAO::TPedidoestornoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PEDIDOESTORNO"_s, g_colunasPedidoestorno,
                   {u"CODEMPRESA"_s, u"NUMNF"_s, u"SERIE"_s}, u"TPedidoestornoDAO"_s)
{}

std::optional<TColPedidoestorno> TPedidoestornoDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return comSerie(lista(pCondicao), false);
}

std::optional<TPedidoestorno> TPedidoestornoDAO::Retorna(const QString &pCodempresa,
                                                         const QString &pNumnf,
                                                         const QString &pSerie) const
{
    const auto linhas = comSerie(lista(notaPedidoestorno(pCodempresa, pNumnf, pSerie)), true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TPedidoestorno>
TPedidoestornoDAO::RetornaNFEstornoPedidoC(const QString &pCodempresa, const QString &pTipoPedido,
                                           const QString &pCodPedido) const
{
    const auto linhas =
        comSerie(lista(documentoPedidoestorno(pCodempresa, pTipoPedido, pCodPedido)), false);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TPedidoestornoDAO::Insere(const TPedidoestorno &pPedidoestorno) const
{
    return insere(comSerieGravada(pPedidoestorno));
}

bool TPedidoestornoDAO::Update(const TPedidoestorno &pPedidoestorno) const
{
    return atualiza(comSerieGravada(pPedidoestorno));
}

bool TPedidoestornoDAO::InsereColecao(const TColPedidoestorno &pLista) const
{
    for (const TPedidoestorno &r : pLista)
        if (!Insere(r))
            return false;
    return true;
}

bool TPedidoestornoDAO::UpdateColecao(const TColPedidoestorno &pLista) const
{
    for (const TPedidoestorno &r : pLista)
        if (!Update(r))
            return false;
    return true;
}

bool TPedidoestornoDAO::Deleta(const QString &pCodempresa, const QString &pNumnf,
                               const QString &pSerie) const
{
    return deleta(notaPedidoestorno(pCodempresa, pNumnf, pSerie));
}

bool TPedidoestornoDAO::DeletaNFEstornoPedidoC(const QString &pCodempresa,
                                               const QString &pTipoPedido,
                                               const QString &pCodPedido) const
{
    return deleta(documentoPedidoestorno(pCodempresa, pTipoPedido, pCodPedido));
}
