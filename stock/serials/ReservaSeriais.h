#pragma once
// The orders whose serials the serial reservation offers: one order, or with it the order it
// was imported from, grouped by branch and order type for the search.
#include <QString>
#include <QStringList>

#include <vector>

namespace ReservaSeriais {

class TInformacoesPedido
{
public:
    QString FCodEmpresa;
    QString FTipoPedido;
    QString FCodPedido;
};

class TColecaoInformacoesPedido
{
public:
    void Add(const TInformacoesPedido &vfPedido) { FListaPedidos.push_back(vfPedido); }
    /// A bad index leaves the list as it is.
    void Delete(int vfIndice);
    void Clear() { FListaPedidos.clear(); }
    int Count() const { return static_cast<int>(FListaPedidos.size()); }
    /// Throws std::out_of_range outside the list.
    const TInformacoesPedido &Pedido(int vfIndice) const;

    /// The distinct branches, in order of first appearance.
    QStringList FRetornaCodEmpresas() const;
    /// The distinct order types of the branch.
    QStringList FRetornaTiposDePedido(const QString &vfCodEmpresa) const;
    /// The distinct order codes of the branch and type.
    QStringList FRetornaCodigosDePedido(const QString &vfCodEmpresa,
                                        const QString &vfTiposDePedido) const;
    /// Each value as an SQL text literal (inner quotes doubled), joined by "," without blanks.
    static QString FRetornaStringParaInDaQuery(const QStringList &Lista);

private:
    std::vector<TInformacoesPedido> FListaPedidos;
};

} // namespace ReservaSeriais
