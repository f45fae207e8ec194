#include "tests/support/TabelasAusentes.h"

#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/ConsultaDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
void instala(TBancoDeTeste &pBanco, const QStringList &pNomes)
{
    QStringList erros;
    TUtilsAtualizaBD utils(
        pBanco.Conexao(), {},
        [&](const QString &pFuncao, const QString &pErro) { erros << pFuncao + u": "_s + pErro; },
        false);
    TProceduresBanco::Instala(utils, pNomes);
    EXPECT_EQ(erros, QStringList());
}

/// Runs the creation of each table (name, statement) the database lacks.
template <std::size_t N>
void criaSeFaltar(TBancoDeTeste &pBanco,
                  const std::pair<const char16_t *, const char16_t *> (&pTabelas)[N])
{
    for (const auto &[tabela, criacao] : pTabelas)
        if (linhasDe(pBanco.Conexao(), u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '"_s
                                           + QString::fromUtf16(tabela) + u"'"_s)
                .isEmpty())
            pBanco.Executa(QString::fromUtf16(criacao));
}
} // namespace

void criaTabelasDoKardex(TBancoDeTeste &pBanco)
{
    pBanco.Executa(
        {u"CREATE TABLE CAUSINV (CODCAUSA VARCHAR(3) NOT NULL PRIMARY KEY, "
         "DESCRICAO VARCHAR(40))"_s,
         u"CREATE TABLE TRANSFESTOQUE (EMPRESAORIGEM VARCHAR(2), EMPRESADESTINO "
         "VARCHAR(2), DOCUMENTO VARCHAR(10), CODPROD VARCHAR(6), CODGRADE VARCHAR(4))"_s});
    instala(pBanco, {u"PKARDEX_PREENCHIMENTO"_s, u"PKARDEX"_s});
}

void criaTabelasDaReserva(TBancoDeTeste &pBanco)
{
    // The sales II tables step makes them in an upgraded database; an older one may lack them.
    const std::pair<const char16_t *, const char16_t *> tabelas[] = {
        {u"RESERVAPROD", u"CREATE TABLE RESERVAPROD (CODEMPRESA VARCHAR(2) NOT NULL, TIPOPEDIDO "
         "VARCHAR(2) NOT NULL, CODPEDIDO VARCHAR(8) NOT NULL, CODCLIENTE VARCHAR(8) NOT "
         "NULL, CODPROD VARCHAR(6) NOT NULL, CODGRADE VARCHAR(4) NOT NULL, PRODRESERVADO "
         "VARCHAR(6) NOT NULL, QUANTIDADE DOUBLE PRECISION, SEQUENCIA INTEGER NOT NULL, "
         "CONSTRAINT PK_RESERVAPROD PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
         "CODCLIENTE, CODPROD, CODGRADE, PRODRESERVADO, SEQUENCIA))"},
        {u"LAUDO", u"CREATE TABLE LAUDO (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), CODPEDIDO "
         "VARCHAR(8), CODPROD VARCHAR(6), CODLAUDO VARCHAR(10))"},
        {u"RASTREASERIE", u"CREATE TABLE RASTREASERIE (DATAHORA TIMESTAMP, CODEMPRESA VARCHAR(2), "
         "TIPOPEDIDO VARCHAR(2), CODPEDIDO VARCHAR(8), CODLAUDO VARCHAR(10), CODPRODUTO "
         "VARCHAR(6), NUMEROSERIE VARCHAR(60), STATUS VARCHAR(2))"},
        {u"PEDSUSI", u"CREATE TABLE PEDSUSI (CODEMPRESA VARCHAR(2), TIPOPEDIDO VARCHAR(2), "
         "CODPEDIDO VARCHAR(8), CODCLIENTE VARCHAR(8), CODPROD VARCHAR(6), CODGRADE "
         "VARCHAR(4), SEQUENCIA INTEGER, QUANTIDADE DOUBLE PRECISION, FORMULA "
         "VARCHAR(6))"},
    };
    criaSeFaltar(pBanco, tabelas);
    // The formulas come with the materials module, which an upgraded database has.
    if (linhasDe(pBanco.Conexao(),
                 u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FORMULAI'"_s)
            .isEmpty())
        pBanco.Executa({u"CREATE TABLE FORMULAC (CODIGO VARCHAR(15) NOT NULL PRIMARY KEY)"_s,
                        u"CREATE TABLE FORMULAI (CODIGO VARCHAR(15), CODITEM VARCHAR(15), "
                        "CONSUMO DOUBLE PRECISION)"_s});
    instala(pBanco, {u"INSERIR_RESERVA_PRODUTO"_s, u"ATUALIZA_RESERVA_PRODUTO"_s,
                     u"APAGAR_RESERVA_PRODUTO"_s, u"PEDIDOI_RASTREASERIE"_s, u"PEDIDOI_AD1"_s,
                     u"APAGA_RESERVA_PRODUTO"_s, u"INSERE_RESERVA_PRODUTO"_s});
}

void criaTabelasDoEstoqueLocal(TBancoDeTeste &pBanco, bool pInstalaObjetos)
{
    // The upgrade makes these tables in a new database; an older one may lack them.
    const std::pair<const char16_t *, const char16_t *> tabelas[] = {
        {u"CONFIGESTOQUELOCAL", u"CREATE TABLE CONFIGESTOQUELOCAL (CODEMPRESA VARCHAR(2) NOT NULL "
                                u"PRIMARY KEY, DT_INICIOESTLOCAL DATE)"},
        {u"CONFIGMOVESTOQUELOCAL", u"CREATE TABLE CONFIGMOVESTOQUELOCAL (CODEMPRESA VARCHAR(2), "
                                   u"CODTIPOMOV VARCHAR(2), CODLOCALIZACAO VARCHAR(8))"},
        {u"INVENTARIOESTOQUELOCAL",
         u"CREATE TABLE INVENTARIOESTOQUELOCAL (CODEMPRESA VARCHAR(2), DOCUMENTO VARCHAR(10), "
         u"CODPROD VARCHAR(6), CODGRADE VARCHAR(4), DT_INVENTARIO DATE, CODLOCALIZACAO "
         u"VARCHAR(8), QUANTIDADE DOUBLE PRECISION, PROCESSADO INTEGER)"},
    };
    criaSeFaltar(pBanco, tabelas);
    pBanco.Executa(u"INSERT INTO PARATLM (CONTESTOQUELOCAL, IMP_PADRAO_BOL_MANUAL, "
                   "UN_SAIDA_PROD_FATOR_CONVERSAO) VALUES (1, 'N', 'N')"_s);
    if (pInstalaObjetos)
        instala(pBanco, TProceduresBanco::ObjetosEstoqueLocal());
}
