#pragma once
// A test database that the program's shared connection (TConexao::get()) points at, with the
// application folder in the test's temporary folder; the shared connection is closed at the end
// so that the database can be dropped.
#include "tests/support/BancoDeTeste.h"

#include <gtest/gtest.h>

class TBancoCompartilhadoTest : public ::testing::Test
{
protected:
    TBancoCompartilhadoTest();
    ~TBancoCompartilhadoTest() override;

    /// Minimal stand-ins of the stock-movement schema whose real bodies come with the upgrade:
    /// MVGERAL, COMPPROD and PRODUTO, PGRAVA_MVGERAL(_COM_ID) (stock, sequence and previous
    /// stock kept; operation "X" raises; turn "DL" deadlocks while G_DEADLOCKS_TESTE is above 0),
    /// PCONV_BAIXA_QUANT_PRECO_DESC, GETNUMEROOC, G_NUMORD,
    /// G_NLANCCTB.
    void criaEsquemaDeMovimento();
    /// A minimal PEDIDOC for the point-of-sale generators.
    void criaPedidoc();
    int conta(const QString &pTabela, const QString &pCondicao = QString());

    TBancoDeTeste banco;
};
