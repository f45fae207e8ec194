#pragma once
// A copy of the upgraded template that the program's shared connection points at, for the tax
// controllers that work on it (and write their audit rows through it). Parameters the shared
// parameter object kept from another test are forgotten.
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "tests/support/BancoModelo.h"

#include <gtest/gtest.h>

class TBancoTributarioTest : public ::testing::Test
{
protected:
    TBancoTributarioTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), QStringLiteral("SYSDBA"),
                                                    QStringLiteral("x"));
        TParametrosBO::DestroyInstancia();
    }
    ~TBancoTributarioTest() override
    {
        TSessao::DefineFonteFiliais({});
        TParametrosBO::DestroyInstancia();
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    /// The shared connection, where the controllers work.
    static TFbConexao &compartilhada() { return TConexao::get().getConn(); }
    QStringList linhas(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    /// Logs branch 01 in the session: its tax regime, its state and its NF-e regime code.
    void logaFilial(const QString &pRegime, const QString &pEstado, const QString &pCodRegTribut)
    {
        banco.Executa({QStringLiteral("DELETE FROM PARANFE WHERE CODEMPRESA = '01'"),
                       QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES "
                                      "('01', '%1')")
                           .arg(pCodRegTribut)});
        TParametrosBO::DestroyInstancia();
        TFiliais filial;
        filial.Codempresa = QStringLiteral("01");
        filial.Regimetributario = pRegime;
        filial.Estado = pEstado;
        filial.UF.Estado = pEstado;
        TSessao::DefineFonteFiliais(
            {[filial](const QString &) { return std::optional<TFiliais>(filial); }, {}});
        TSessao::get().DefineFilialLogada(QStringLiteral("01"));
    }

    TBancoModelo banco;
};
