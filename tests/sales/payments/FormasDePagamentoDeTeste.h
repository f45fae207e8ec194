#pragma once
// A template copy that is also the program's shared connection (the movement numbers come from
// it), for the writers and the business object of the payment forms.
#include "core/data/Util.Conexao.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"

#include <gtest/gtest.h>

class TFormasDePagamentoDeTeste : public ::testing::Test
{
protected:
    TFormasDePagamentoDeTeste()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), QStringLiteral("SYSDBA"),
                                                    QStringLiteral("x"));
    }
    ~TFormasDePagamentoDeTeste() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    TFbConexao &conexao() { return TConexao::get().getConn(); }
    QStringList linhas(const QString &pSql) { return linhasDe(conexao(), pSql); }
    void executa(const QStringList &pComandos) { banco.Executa(pComandos); }

    TBancoModelo banco;
};
