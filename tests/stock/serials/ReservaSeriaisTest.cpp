#include "stock/serials/ReservaSeriais.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

ReservaSeriais::TInformacoesPedido pedidoReservaSeriais(const QString &pEmpresa,
                                                        const QString &pTipo,
                                                        const QString &pCodigo)
{
    return {pEmpresa, pTipo, pCodigo};
}

} // namespace

TEST(TColecaoInformacoesPedidoTest, AgrupaPorFilialETipo)
{
    ReservaSeriais::TColecaoInformacoesPedido pedidos;
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P1"_s));
    pedidos.Add(pedidoReservaSeriais(u"01"_s, u"55"_s, u"P2"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"55"_s, u"P3"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P4"_s));
    pedidos.Add(pedidoReservaSeriais(u"02"_s, u"51"_s, u"P1"_s));

    EXPECT_EQ(pedidos.FRetornaCodEmpresas(), QStringList({u"02"_s, u"01"_s}));
    EXPECT_EQ(pedidos.FRetornaTiposDePedido(u"02"_s), QStringList({u"51"_s, u"55"_s}));
    EXPECT_EQ(pedidos.FRetornaCodigosDePedido(u"02"_s, u"51"_s),
              QStringList({u"P1"_s, u"P4"_s}));
    EXPECT_TRUE(pedidos.FRetornaCodigosDePedido(u"01"_s, u"51"_s).isEmpty());

    pedidos.Delete(0);
    pedidos.Delete(9);
    ASSERT_EQ(pedidos.Count(), 4);
    EXPECT_EQ(pedidos.Pedido(0).FCodPedido, u"P2"_s);
    EXPECT_THROW(pedidos.Pedido(4), std::out_of_range);
    pedidos.Clear();
    EXPECT_EQ(pedidos.Count(), 0);
}

TEST(TColecaoInformacoesPedidoTest, ListaParaInComAspasDobradas)
{
    EXPECT_EQ(ReservaSeriais::TColecaoInformacoesPedido::FRetornaStringParaInDaQuery(
                  {u"P1"_s, u"O'BRIEN"_s}),
              u"'P1','O''BRIEN'"_s);
    EXPECT_EQ(ReservaSeriais::TColecaoInformacoesPedido::FRetornaStringParaInDaQuery({}),
              QString());
}
