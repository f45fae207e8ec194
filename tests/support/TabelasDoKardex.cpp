#include "tests/support/TabelasDoKardex.h"

#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "tests/support/BancoDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void criaTabelasDoKardex(TBancoDeTeste &pBanco)
{
    pBanco.Executa({u"CREATE TABLE CAUSINV (CODCAUSA VARCHAR(3) NOT NULL PRIMARY KEY, "
                    "DESCRICAO VARCHAR(40))"_s,
                    u"CREATE TABLE TRANSFESTOQUE (EMPRESAORIGEM VARCHAR(2), EMPRESADESTINO "
                    "VARCHAR(2), DOCUMENTO VARCHAR(10), CODPROD VARCHAR(6), CODGRADE VARCHAR(4))"_s,
                    u"ALTER TABLE MVENTSAI ADD TIPOMOV VARCHAR(1)"_s});
    QStringList erros;
    TUtilsAtualizaBD utils(pBanco.Conexao(), {},
                           [&](const QString &pFuncao, const QString &pErro) {
                               erros << pFuncao + u": "_s + pErro;
                           },
                           false);
    TProceduresBanco::Instala(utils, {u"PKARDEX_PREENCHIMENTO"_s, u"PKARDEX"_s});
    ASSERT_EQ(erros, QStringList());
}
