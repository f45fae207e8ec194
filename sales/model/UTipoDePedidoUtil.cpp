#include "sales/model/UTipoDePedidoUtil.h"

#include "core/ui/uMessageUtil.h"
#include "sales/model/UVerificaUtilizacaoDoDAV.h"

using namespace Qt::StringLiterals;

QString TTipoDePedidoUtil::getSigla(TTipoDePedido pTipoDePedido)
{
    switch (pTipoDePedido) {
    case tpDAV:
        return u"D"_s;
    case tpDavPreVenda:
        return u"P"_s;
    case tpDavOrcamento:
        return u"O"_s;
    case tpDavFaturado:
        return u"F"_s;
    default:
        return QString();
    }
}

QString TTipoDePedidoUtil::getDescricaoAmigavel(TTipoDePedido pTipoDePedido)
{
    switch (pTipoDePedido) {
    case tpDAV:
        return u"DAV"_s;
    case tpDavPreVenda:
    case tpDavFaturado:
        return u"Pré-venda"_s;
    case tpDavOrcamento:
    case tpOrcamento:
        return u"Orçamento"_s;
    case tpPdv:
        return u"PDV"_s;
    case tpECF:
        return u"ECF"_s;
    case tpPedido:
        return u"Pedido"_s;
    case tpListaEscolar:
        return u"Lista escolar"_s;
    case tpNotaFiscal:
        return u"Nota Fiscal"_s;
    default:
        return QString();
    }
}

QString TTipoDePedidoUtil::getDescricaoAmigavelEstadoPedido(TTipoDePedido pTipoPedido,
                                                            const QString &pEstado)
{
    QString estado = u"NÃO FATURAD"_s;
    if (pEstado == u"X"_s)
        estado = u"CANCELAD"_s;
    else if (pEstado == u"S"_s)
        estado = u"FATURAD"_s;
    switch (pTipoPedido) {
    case tpDAV:
        return u"DAV "_s + estado + u'O';
    case tpDavPreVenda:
    case tpDavFaturado:
        return u"PRÉ-VENDA "_s + estado + u'A';
    case tpDavOrcamento:
    case tpOrcamento:
        return u"ORÇAMENTO "_s + estado + u'O';
    case tpPedido:
        return u"PEDIDO "_s + estado + u'O';
    default:
        return QString();
    }
}

TTipoDePedido TTipoDePedidoUtil::getTipo(const QString &pTipoDePedido)
{
    const QString nome = pTipoDePedido.toUpper();
    if (nome == u"DAV"_s)
        return tpDAV;
    if (nome == u"DAVPREVENDA"_s)
        return tpDavPreVenda;
    if (nome == u"DAVORCAMENTO"_s)
        return tpDavOrcamento;
    if (nome == u"PDV"_s)
        return tpPdv;
    if (nome == u"ORCAMENTO"_s)
        return tpOrcamento;
    if (nome == u"ECF"_s)
        return tpECF;
    if (nome == u"PEDIDO"_s)
        return tpPedido;
    return tpNenhum;
}

TTipoDePedido TTipoDePedidoUtil::getTipo(const QString &pSigla, bool pOpcao)
{
    Q_UNUSED(pOpcao);
    const QString sigla = pSigla.toUpper();
    if (sigla == u"P"_s)
        return tpDavPreVenda;
    if (sigla == u"O"_s)
        return tpDavOrcamento;
    if (sigla == u"F"_s)
        return tpDavFaturado;
    if (sigla == u"3"_s)
        return tpPedido;
    if (sigla == u"4"_s)
        return tpPdv;
    if (sigla == u"5"_s)
        return tpOrcamento;
    return tpDAV;
}

TTipoDePedido TTipoDePedidoUtil::getTipoPorFilial(TFbConexao &pConexao)
{
    try {
        switch (TVerificaUtilizacaoDoDAV::Verifica(pConexao)) {
        case 1:
        case 3:
            return tpDAV;
        case 2:
            return tpDavFaturado;
        default:
            return tpNenhum;
        }
    } catch (const std::exception &) {
        // The user is told; the caller goes on without a kind.
        TMessageUtil::Erro(u"Não foi possível buscar o tipo de pedido usado por essa Filial"_s);
        return tpNenhum;
    }
}
