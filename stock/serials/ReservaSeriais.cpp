#include "stock/serials/ReservaSeriais.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace ReservaSeriais {

void TColecaoInformacoesPedido::Delete(int vfIndice)
{
    if (vfIndice >= 0 && vfIndice < Count())
        FListaPedidos.erase(FListaPedidos.begin() + vfIndice);
}

const TInformacoesPedido &TColecaoInformacoesPedido::Pedido(int vfIndice) const
{
    if (vfIndice < 0 || vfIndice >= Count())
        throw std::out_of_range("Índice fora da lista de pedidos.");
    return FListaPedidos[static_cast<size_t>(vfIndice)];
}

QStringList TColecaoInformacoesPedido::FRetornaCodEmpresas() const
{
    QStringList empresas;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (!empresas.contains(pedido.FCodEmpresa))
            empresas << pedido.FCodEmpresa;
    return empresas;
}

QStringList TColecaoInformacoesPedido::FRetornaTiposDePedido(const QString &vfCodEmpresa) const
{
    QStringList tipos;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (pedido.FCodEmpresa == vfCodEmpresa && !tipos.contains(pedido.FTipoPedido))
            tipos << pedido.FTipoPedido;
    return tipos;
}

QStringList TColecaoInformacoesPedido::FRetornaCodigosDePedido(
    const QString &vfCodEmpresa, const QString &vfTiposDePedido) const
{
    QStringList codigos;
    for (const TInformacoesPedido &pedido : FListaPedidos)
        if (pedido.FCodEmpresa == vfCodEmpresa && pedido.FTipoPedido == vfTiposDePedido &&
            !codigos.contains(pedido.FCodPedido))
            codigos << pedido.FCodPedido;
    return codigos;
}

QString TColecaoInformacoesPedido::FRetornaStringParaInDaQuery(const QStringList &Lista)
{
    QStringList literais;
    for (QString valor : Lista)
        literais << u"'"_s + valor.replace(u"'"_s, u"''"_s) + u"'"_s;
    return literais.join(u","_s);
}

} // namespace ReservaSeriais
