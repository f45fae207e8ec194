#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/UNovoBanco.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QStringList g_chaves = {u"CRIANDO TABELAS VENDAS 2"_s,     u"ATUALIZANDO VENDAS II 3.01cd"_s,
                              u"ATUALIZANDO VENDAS II 3.03ca"_s, u"ATUALIZANDO VENDAS II 3.05"_s,
                              u"ATUALIZANDO VENDAS II 3.09"_s,   u"ATUALIZANDO BANCO 12.03"_s,
                              u"ATUALIZANDO BANCO 12.04"_s};

QString chavePrimaria(const QString &pTabela)
{
    return u"SELECT TRIM(RC.RDB$CONSTRAINT_NAME) || ' (' || LIST(TRIM(S.RDB$FIELD_NAME), ', ') "
           u"|| ')' FROM RDB$RELATION_CONSTRAINTS RC JOIN (SELECT * FROM RDB$INDEX_SEGMENTS "
           u"ORDER BY RDB$FIELD_POSITION) S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
           u"WHERE RC.RDB$RELATION_NAME = '"_s
           + pTabela
           + u"' AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' GROUP BY RC.RDB$CONSTRAINT_NAME"_s;
}

class TAtualizaBaseDadosVendasIITest : public ::testing::Test
{
protected:
    // One upgraded database for the suite: the tests that read it only read it.
    static void SetUpTestSuite() { s_banco = std::make_unique<TBancoModelo>(); }
    static void TearDownTestSuite() { s_banco.reset(); }

    static QStringList consulta(const QString &pSql) { return linhasDe(s_banco->Conexao(), pSql); }
    static QStringList consultaEm(TBancoDeTeste &pBanco, const QString &pSql)
    {
        return linhasDe(pBanco.Conexao(), pSql);
    }
    /// Runs one step of this series on pBanco, key recorded; the failures it reported.
    static QStringList rodaPasso(TBancoDeTeste &pBanco,
                                 void (TAtualizaBaseDados::*pPasso)(const QString &, bool),
                                 const QString &pChave)
    {
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(pBanco.Conexao(), {},
                                    [&](const QString &f, const QString &e) {
                                        erros << f + u" | "_s + e;
                                    },
                                    false);
        (atualiza.*pPasso)(pChave, true);
        EXPECT_EQ(mensagens.informacoes(), QStringList());
        return erros;
    }

    static std::unique_ptr<TBancoModelo> s_banco;
};
std::unique_ptr<TBancoModelo> TAtualizaBaseDadosVendasIITest::s_banco;

/// An order "P1" of customer "C1" in branch "01", products 000001 (type "P"), 000002 and 000003
/// (components of formula "F1", consumption 2 and 0.5) and 000004 (no type), each with a
/// balance in branch "01"; the sales II triggers as the tables step writes them.
class TPedidoVendas2 : public TBancoModelo
{
public:
    TPedidoVendas2()
    {
        Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'CRIANDO TABELAS VENDAS 2'"_s);
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(
            Conexao(), {}, [&](const QString &f, const QString &e) { erros << f + e; }, false);
        atualiza.pAtualizaScriptTabelasVendas2(u"CRIANDO TABELAS VENDAS 2"_s, true);
        EXPECT_EQ(erros, QStringList());
        Executa({u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000001', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000002', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000003', 'P')"_s,
                 u"INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000004', NULL)"_s,
                 u"INSERT INTO FORMULAC (CODIGO) VALUES ('F1')"_s,
                 u"INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', '000002', 2)"_s,
                 u"INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', '000003', 0.5)"_s,
                 u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                 u"VALUES ('01', '51', 'P1', 'C1')"_s});
        for (const char *produto : {"000001", "000002", "000003", "000004"})
            Executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                    u"VALUES ('%1', '01', '0000', 0)"_s.arg(QString::fromUtf8(produto)));
    }
    void Item(int pSequencia, const QString &pProduto, const QVariant &pStatus, double pQuantidade,
              const QVariant &pFormula = {})
    {
        TQueryBdeDbExpress qry(Conexao());
        qry.SQL(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, STATUS, QUANTIDADE, FORMULA) VALUES "
                u"('01', '51', 'P1', 'C1', :P, '0000', 'SN', '', :S, :STATUS, :Q, :F)"_s);
        qry.ParamByName(u"P"_s).AsString(pProduto);
        qry.ParamByName(u"S"_s).AsInteger(pSequencia);
        qry.ParamByName(u"STATUS"_s).Value(pStatus);
        qry.ParamByName(u"Q"_s).AsFloat(pQuantidade);
        qry.ParamByName(u"F"_s).Value(pFormula);
        qry.ExecSql();
    }
    /// "product|blocked|reserved" (whole units) of each balance with something blocked or reserved.
    QStringList Reservas()
    {
        return linhasDe(Conexao(),
                        u"SELECT C.CODPROD, CAST(C.QUANTBLOQUEADA AS INTEGER), "
                        u"(SELECT CAST(SUM(R.QUANTIDADE) AS INTEGER) FROM RESERVAPROD R "
                        u"WHERE R.PRODRESERVADO = C.CODPROD) FROM COMPPROD C WHERE "
                        u"C.QUANTBLOQUEADA <> 0 OR EXISTS (SELECT 1 FROM RESERVAPROD R WHERE "
                        u"R.PRODRESERVADO = C.CODPROD) ORDER BY 1"_s);
    }
};
} // namespace

TEST_F(TAtualizaBaseDadosVendasIITest, PassosGravadosUmaVezSemErros)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : g_chaves) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, ChavesDasTabelasDeVendas2)
{
    struct Caso
    {
        const char16_t *tabela;
        const char16_t *chave; // name (columns in order); empty: none
    };
    const Caso casos[] = {
        {u"CONSULTAAV", u"PK_CONSULTAAV (TABELA, CAMPO)"},
        {u"FORMULAC", u"PK_FORMULAC (CODIGO)"},
        {u"FORMULAI", u"PK_FORMULAI (CODIGO, CODITEM)"},
        {u"TIPOSERVICO", u"PK_TIPOSERVICO (CODTIPOSERV)"},
        {u"TIPOSERVICOI", u"PK_TIPOSERVICOI (CODTIPOSERV, CODITEM)"},
        {u"TECNICO", u"PK_TECNICO (CODTECNICO)"},
        {u"LAUDO", u"PK_LAUDO (CODEMPRESA, CODLAUDO, TIPOPEDIDO, CODPEDIDO, CODPROD, SEQUENCIA)"},
        {u"LAUDOI", u"PK_LAUDOI (CODEMPRESA, CODLAUDO, CODPROD, CODTIPOSERV, CODITEM, SEQUENCIA)"},
        {u"REPROVP", u"PK_REPROVP (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                     u"CODGRADE, SEQUENCIA)"},
        {u"RASTREASERIE", u""},
        {u"RESERVAPROD", u"PK_RESERVAPROD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                         u"CODGRADE, SEQUENCIA, PRODRESERVADO)"},
        {u"PEDSUSC", u"PK_PEDSUSC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE)"},
        {u"PEDSUSI", u"PK_PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                     u"CODGRADE, SEQUENCIA)"},
        {u"LIQRECEBERCHEQUEPREESTORNO", u"PK_LIQRECEBERCHEQUEPREESTORNO (ORDEMLIQRECEBER, "
                                        u"CODBANCO, AGENCIA, CONTA, NUMCHEQUE)"},
        {u"LIQPAGARCHPREESTORNO",
         u"PK_LIQPAGARCHPREESTORNO (ORDEMLIQPAGAR, CODBANCO, CODAGEN, CONTA, NUMCHEQUE)"},
        {u"PDVPORMAQUINA", u"PK_PDVPORMAQUINA (CODEMPRESA, NOMEMAQUINA)"},
        {u"ENTMATPRIMAI", u"PK_ENTMATPRIMAI (IDCABMATPRIMA, IDITEMMATPRIMA)"},
        {u"REQUISPRODUCAOC", u"PK_REQUISPRODUCAOC (CODREQUISICAO, CODPRODUCAO)"},
        {u"MOVPRODUCAO", u"PK_MOVPRODUCAO (NUMREG)"},
        {u"TROCADEVOID", u"PK_TROCADEVOID (IDTROCAVOID)"},
        {u"SINTEGRA60I", u"PK_SINTEGRA60I (CODEMPRESA, NUMSERIE, DATAEMISSAO, CODPROD, ALIQICM, "
                         u"CUPOM, ITEM)"},
    };
    for (const Caso &caso : casos) {
        const QString tabela = QString::fromUtf16(caso.tabela);
        SCOPED_TRACE(tabela.toStdString());
        const QString chave = QString::fromUtf16(caso.chave);
        EXPECT_EQ(consulta(chavePrimaria(tabela)),
                  chave.isEmpty() ? QStringList() : QStringList{chave});
    }
    // Orders of a new database are not keyed by customer: nothing points to them by customer.
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND RDB$CONSTRAINT_NAME IN "
                       u"('FK_FORMULAI', 'FK_TIPOSERVICOI', 'FK_PEDSUSI', 'FK_COMPPEDIDOC', "
                       u"'FK_PEDIDOI') ORDER BY 1"_s),
              (QStringList{u"FK_FORMULAI"_s, u"FK_PEDSUSI"_s, u"FK_TIPOSERVICOI"_s}));
}

TEST_F(TAtualizaBaseDadosVendasIITest, ColunasDosPassos)
{
    struct Caso
    {
        const char16_t *coluna;   // TABELA.COLUNA
        const char16_t *esperado; // domain, nullability, default
    };
    const Caso casos[] = {
        {u"PARAVEN2.ATUALIZAAUTO", u"VARCHAR8|NULL|"},
        {u"PARAVEN2.ALTERAVENDPEDIDO", u"VARCHAR1|NULL|DEFAULT 'S'"},
        {u"PARAVEN2.RASTREASERIE", u"CHAR1|NULL|DEFAULT 'N'"},
        {u"PARAVEN2.PREENCHEDADOSADICFATURA", u"VARCHAR1|NULL|DEFAULT 'N'"},
        {u"PARAVEN2.VENDACLIENTEEMATRASO", u"INTEIRO|NULL|"},
        {u"PARAVEN2.ALTERAPRECONAENTRADANF", u"VARCHAR1|NULL|DEFAULT 'N'"},
        {u"PEDSUSC.DESCONTOPERC", u"NUMERICO|NULL|DEFAULT '0'"},
        {u"PEDSUSI.SEQUENCIA", u"INTEIRO|NOT NULL|"},
        {u"LAUDO.CONCLUSAO", u"BLOB50|NULL|"},
        {u"FORMULAC.ORDEM", u"INTEIRO|NULL|"},
        {u"RASTREASERIE.DATAHORA", u"DATA|NOT NULL|"},
        {u"PARAREC.CONTACXADIFLIQUIDACAO", u"VARCHAR7|NULL|"},
        {u"CADUSUA.ATIVO", u"VARCHAR1|NULL|DEFAULT 'S'"},
        {u"PCONTAS.FIXOVARIAVEL", u"VARCHAR1|NULL|DEFAULT 'V'"},
        {u"PDVPORMAQUINA.LETRA", u"VARCHAR2|NOT NULL|"},
        {u"PEDIDOI.QTAUXRECPORCFOP", u"NUMERICO|NULL|DEFAULT '0'"},
    };
    for (const Caso &caso : casos) {
        const QStringList partes = QString::fromUtf16(caso.coluna).split(u'.');
        SCOPED_TRACE(partes.join(u'.').toStdString());
        EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_SOURCE), IIF(RDB$NULL_FLAG = 1, 'NOT NULL', "
                           u"'NULL'), CAST(RDB$DEFAULT_SOURCE AS VARCHAR(50)) "
                           u"FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '"_s
                           + partes[0] + u"' AND RDB$FIELD_NAME = '"_s + partes[1] + u"'"_s),
                  QStringList{QString::fromUtf16(caso.esperado)});
    }
    // Older reservation triggers insert without a column list.
    EXPECT_EQ(consulta(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT RDB$FIELD_NAME FROM "
                       u"RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESERVAPROD' ORDER BY "
                       u"RDB$FIELD_POSITION)"_s),
              QStringList{u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE,CODPROD,CODGRADE,"
                          u"PRODRESERVADO,QUANTIDADE,SEQUENCIA"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARAVEN2"_s), QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, SegundaExecucaoNaoMudaNada)
{
    TBancoModelo banco;
    for (const QString &chave : g_chaves)
        banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
    TMensagensGravadas mensagens;
    QStringList erros;
    AtualizaBaseDados(banco.Conexao(), false, {},
                      [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; });
    EXPECT_EQ(erros, QStringList());
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    AtualizaBaseDados(banco.Conexao(), false, {},
                      [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; });
    EXPECT_EQ(erros, QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    for (const QString &chave : g_chaves)
        EXPECT_EQ(
            consultaEm(banco, u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
            QStringList{u"1"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

// A database of the release before the sales II module: orders keyed by customer, items
// without a sequence, no sales parameters and the old table of rejected items.
TEST_F(TAtualizaBaseDadosVendasIITest, BancoAnteriorGanhaAsTabelasEAChaveDosItens)
{
    TBancoDeTeste banco;
    QStringList comandos;
    for (const auto &[nome, tipo] : TNovoBanco::Dominios())
        comandos << u"CREATE DOMAIN "_s + nome + u" AS "_s + tipo;
    comandos << u"CREATE TABLE REPROVPI (CODPROD VARCHAR(6))"_s
             << u"CREATE TABLE PRODUTO (CODPROD CHAR6 NOT NULL PRIMARY KEY, TIPOPROD VARCHAR1)"_s
             << u"CREATE TABLE COMPPROD (CODPROD CHAR6 NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
                u"QUANTBLOQUEADA NUMERICO, PRIMARY KEY (CODPROD, CODEMPRESA))"_s
             << u"CREATE TABLE PEDIDOC (CODEMPRESA CHAR2 NOT NULL, TIPOPEDIDO CHAR2 NOT NULL, "
                u"CODPEDIDO CHAR8 NOT NULL, CODCLIENTE CHAR8 NOT NULL, STATUSPEDIDO VARCHAR2, "
                u"CONSTRAINT PK_PEDIDOC PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                u"CODCLIENTE))"_s
             << u"CREATE TABLE PEDIDOI (CODEMPRESA CHAR2 NOT NULL, TIPOPEDIDO CHAR2 NOT NULL, "
                u"CODPEDIDO CHAR8 NOT NULL, CODCLIENTE CHAR8 NOT NULL, CODPROD CHAR6 NOT NULL, "
                u"CODGRADE GRADE NOT NULL, NUMSERIE VARCHAR20, QUANTIDADE NUMERICO, "
                u"CONSTRAINT PK_PEDIDOI PRIMARY KEY (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                u"CODCLIENTE, CODPROD, CODGRADE))"_s
             << u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                u"('01', '51', 'P1', 'C1')"_s
             << u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', 2)"_s
             << u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                u"CODGRADE, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', '000002', '0000', 3)"_s;
    banco.Executa(comandos);
    banco.Executa(u"CREATE TABLE SCRIPTS (SCRIPT VARCHAR(100))"_s);

    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                u"'REPROVPI'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT '[' || ATUALIZAAUTO || ']' FROM PARAVEN2"_s),
              QStringList{u"[  ]"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT CODPROD, SEQUENCIA FROM PEDIDOI ORDER BY 1"_s),
              (QStringList{u"000001|1"_s, u"000002|1"_s}));
    EXPECT_EQ(consultaEm(banco, chavePrimaria(u"PEDIDOI"_s)),
              QStringList{u"PK_PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                          u"CODGRADE, SEQUENCIA)"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                u"WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' ORDER BY 1"_s),
              (QStringList{u"FK_COMPPEDIDOC"_s, u"FK_FORMULAI"_s, u"FK_PEDIDOI"_s,
                           u"FK_PEDSUSI"_s, u"FK_TIPOSERVICOI"_s}));
    // Without the order-totals procedure the two triggers that call it wait for it.
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0"_s),
              QStringList{u"11"_s});
    // Run again, the step adds no second parameter row.
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM PARAVEN2"_s), QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, CopiaDosRelatoriosSoDosQueFaltam)
{
    TBancoModelo banco;
    banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = 'CRIANDO TABELAS VENDAS 2'"_s);
    if (consultaEm(banco, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                          u"'RELATORP'"_s)
        == QStringList{u"0"_s})
        banco.Executa(u"CREATE TABLE RELATORP (SISTEMA VARCHAR(3) NOT NULL, OPCAOMENU "
                      u"VARCHAR(30) NOT NULL, NUMERORELATORIO INTEGER, TAMANHOFORM INTEGER, "
                      u"LINHASRODAPE INTEGER, LINHASCABECALHO INTEGER, PORTA VARCHAR(20), "
                      u"COMPRESSAO VARCHAR(1), NEGRITO VARCHAR(1), EXPANDIDO VARCHAR(1), XL_P "
                      u"VARCHAR(1), IMPRESSORA VARCHAR(100), ESTILOWINDOWS VARCHAR(1), "
                      u"CONFIGLOCAL VARCHAR(50) NOT NULL, TAMFONTEWIN INTEGER, ZOOM INTEGER, "
                      u"PAISAGEM VARCHAR(1), PRIMARY KEY (SISTEMA, OPCAOMENU, CONFIGLOCAL))"_s);
    banco.Executa({u"DELETE FROM RELATORP"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('FAT', 'R1', ' ', 80)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('FAT', 'R2', ' ', 90)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('VD2', 'R2', ' ', 120)"_s,
                   u"INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, ZOOM) VALUES "
                   u"('CXA', 'R3', ' ', 70)"_s});
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptTabelasVendas2,
                        u"CRIANDO TABELAS VENDAS 2"_s),
              QStringList());
    EXPECT_EQ(consultaEm(banco, u"SELECT SISTEMA, OPCAOMENU, ZOOM FROM RELATORP ORDER BY 1, 2"_s),
              (QStringList{u"CXA|R3|70"_s, u"FAT|R1|80"_s, u"FAT|R2|90"_s, u"VD2|R1|80"_s,
                           u"VD2|R2|120"_s}));
    EXPECT_EQ(consultaEm(banco, u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = "
                                u"'CRIANDO TABELAS VENDAS 2'"_s),
              QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, ReservaDoItemPorProdutoOuFormula)
{
    struct Caso
    {
        const char *nome;
        const char16_t *produto;
        const char16_t *status; // nullptr: NULL
        const char16_t *formula;
        QStringList reservas; // product|blocked|reserved
    };
    const Caso casos[] = {
        {"produto vendido como esta", u"000001", u"01", nullptr, {u"000001|4|4"_s}},
        {"sem status nada reserva", u"000001", nullptr, nullptr, {}},
        {"produto sem tipo nada reserva", u"000004", u"01", nullptr, {}},
        {"formula reserva os componentes", u"000004", u"01", u"F1",
         {u"000002|8|8"_s, u"000003|2|2"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoVendas2 pedido;
        pedido.Item(1, QString::fromUtf16(caso.produto),
                    caso.status ? QVariant(QString::fromUtf16(caso.status)) : QVariant(), 4,
                    caso.formula ? QVariant(QString::fromUtf16(caso.formula)) : QVariant());
        EXPECT_EQ(pedido.Reservas(), caso.reservas);
        pedido.Executa(u"DELETE FROM PEDIDOI"_s);
        // The deletion gives back what the insertion reserved, and no more.
        for (const QString &linha : pedido.Reservas())
            EXPECT_TRUE(linha.endsWith(u"|0|"_s)) << linha.toStdString();
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, ItemTiradoDaSuspensaoVoltaAReservar)
{
    TPedidoVendas2 pedido;
    // Only the trigger of this step: a later one releases the reservation on suspension.
    pedido.Executa({u"DROP TRIGGER APAGA_RESERVA_PRODUTO"_s,
                    u"INSERT INTO PEDSUSC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                    u"VALUES ('01', '51', 'P1', 'C1')"_s,
                    u"INSERT INTO PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                    u"CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES ('01', '51', 'P1', 'C1', "
                    u"'000001', '0000', 1, 3)"_s});
    EXPECT_EQ(pedido.Reservas(), QStringList());
    pedido.Executa(u"DELETE FROM PEDSUSI"_s);
    EXPECT_EQ(pedido.Reservas(), QStringList{u"000001|3|3"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, StatusDoPedidoSegueOsItens)
{
    struct Caso
    {
        const char *nome;
        QStringList status; // the items' status after the update
        const char16_t *cabecalho;
    };
    const Caso casos[] = {
        {"tres laudos emitidos e um buscando", {u"04"_s, u"04"_s, u"04"_s, u"02"_s}, u"05"},
        {"todos com laudo emitido", {u"04"_s, u"04"_s, u"04"_s, u"04"_s}, u"04"},
        {"todos buscando", {u"02"_s, u"02"_s, u"02"_s, u"02"_s}, u"02"},
        {"nenhuma regra deixa como estava", {u"01"_s, u"07"_s, u"07"_s, u"07"_s}, u"XX"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPedidoVendas2 pedido;
        // Services: nothing reserved and never forced to "07" by the header.
        pedido.Executa(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
        for (int i = 1; i <= 4; ++i)
            pedido.Item(i, u"000001"_s, u"01"_s, 1);
        pedido.Executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = 'XX'"_s);
        for (int i = 1; i <= 4; ++i)
            pedido.Executa(u"UPDATE PEDIDOI SET STATUS = '%1' WHERE SEQUENCIA = %2"_s
                               .arg(caso.status[i - 1])
                               .arg(i));
        EXPECT_EQ(consultaEm(pedido, u"SELECT STATUSPEDIDO FROM PEDIDOC"_s),
                  QStringList{QString::fromUtf16(caso.cabecalho)});
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, CabecalhoProntoPoeOsItensEmServicoPronto)
{
    TPedidoVendas2 pedido;
    pedido.Executa({u"UPDATE PRODUTO SET PASSAPELOLAUDO = 'N'"_s,
                    u"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"_s,
                    u"UPDATE PRODUTO SET PASSAPELOLAUDO = 'S' WHERE CODPROD = '000003'"_s});
    pedido.Item(1, u"000001"_s, u"06"_s, 1);
    pedido.Item(2, u"000002"_s, u"06"_s, 1);
    pedido.Item(3, u"000003"_s, u"06"_s, 1);
    pedido.Item(4, u"000001"_s, QVariant(), 1);
    EXPECT_EQ(rodaPasso(pedido, &TAtualizaBaseDados::pAtualizaScriptVendasII0301cd,
                        u"ATUALIZANDO VENDAS II 3.01cd"_s),
              QStringList());
    pedido.Executa(u"UPDATE PEDIDOC SET STATUSPEDIDO = '06'"_s);
    EXPECT_EQ(consultaEm(pedido, u"SELECT SEQUENCIA, STATUS FROM PEDIDOI ORDER BY 1"_s),
              (QStringList{u"1|07"_s, u"2|06"_s, u"3|06"_s, u"4|"_s}));
    // Each change of a status that had one leaves its trace.
    EXPECT_EQ(consultaEm(pedido, u"SELECT CODPRODUTO, STATUS FROM RASTREASERIE"_s),
              QStringList{u"000001|07"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, PrecoDeRevendaSegueOCusto)
{
    struct Caso
    {
        const char *nome;
        const char16_t *tipo;
        const char16_t *lucro; // SQL value
        const char16_t *altera;
        const char16_t *preco; // after a cost of 10.00 with expenses of 0.40
    };
    const Caso casos[] = {
        {"margem 25", u"R", u"25", u"S", u"13"},
        {"margem 24 arredonda para cima", u"R", u"24", u"S", u"13"},
        {"margem 20 arredonda para baixo", u"R", u"20", u"S", u"12"},
        {"produto que nao e de revenda", u"P", u"25", u"S", u"1"},
        {"parametro desligado", u"R", u"25", u"N", u"1"},
        {"parametro vazio", u"R", u"25", nullptr, u"1"},
        {"margem vazia", u"R", u"NULL", u"S", u"1"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo banco;
        banco.Executa(
            {u"DELETE FROM PARAVEN2"_s,
             u"INSERT INTO PARAVEN2 (ALTERAPRECONAENTRADANF) VALUES (%1)"_s.arg(
                 caso.altera ? u"'"_s + QString::fromUtf16(caso.altera) + u"'"_s : u"NULL"_s),
             u"INSERT INTO PRODUTO (CODPROD, TIPOPROD, DVV, LUCRO, LUCRO2, LUCRO3, PRECO, PRECO2, "
             u"PRECO3) VALUES ('000001', '%1', 0.4, %2, 30, 0, 1, 1, 1)"_s.arg(
                 QString::fromUtf16(caso.tipo), QString::fromUtf16(caso.lucro)),
             u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('000001', '01', "
             u"'0000')"_s,
             u"UPDATE COMPPROD SET PRECOCUSTO = 10"_s});
        const QString preco = QString::fromUtf16(caso.preco);
        const bool mudou = preco != u"1"_s;
        EXPECT_EQ(consultaEm(banco, u"SELECT CAST(PRECO AS INTEGER), CAST(PRECO2 AS INTEGER), "
                                    u"CAST(PRECO3 AS INTEGER) FROM PRODUTO"_s),
                  QStringList{mudou ? preco + u"|14|10"_s : u"1|1|1"_s});
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, RastreioDeSerieImpedeAlterarPedidoComLaudo)
{
    TBancoModelo banco;
    banco.Executa(u"UPDATE PARAVEN2 SET RASTREASERIE = 'S', ALTERAPEDIDOCOMLAUDO = 'S'"_s);
    EXPECT_EQ(consultaEm(banco, u"SELECT ALTERAPEDIDOCOMLAUDO FROM PARAVEN2"_s),
              QStringList{u"N"_s});
    banco.Executa(u"UPDATE PARAVEN2 SET RASTREASERIE = 'N', ALTERAPEDIDOCOMLAUDO = 'S'"_s);
    EXPECT_EQ(consultaEm(banco, u"SELECT ALTERAPEDIDOCOMLAUDO FROM PARAVEN2"_s),
              QStringList{u"S"_s});
}

namespace {
/// A database of the release before step 12.03: reservations keyed by reservation and product
/// under a key of another name, lots without their originating document, the TEF number kept in
/// the company parameters.
class TBancoAnterior1203 : public TBancoDeTeste
{
public:
    explicit TBancoAnterior1203(const QString &pNumeroTef)
    {
        QStringList comandos;
        for (const auto &[nome, tipo] : TNovoBanco::Dominios())
            comandos << u"CREATE DOMAIN "_s + nome + u" AS "_s + tipo;
        comandos
            << u"CREATE TABLE RESERVASC (CODRESERVA INTEGER NOT NULL PRIMARY KEY, CODEMPRESA "
               u"CHAR2)"_s
            << u"CREATE TABLE RESERVASI (CODRESERVA INTEGER NOT NULL, CODPROD CHAR6 NOT NULL, "
               u"QUANTIDADE NUMERICO, BAIXADO VARCHAR1, CONSTRAINT CHAVE_RESERVA PRIMARY KEY "
               u"(CODRESERVA, CODPROD))"_s
            << u"CREATE TABLE COMPPROD (CODPROD CHAR6 NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
               u"CODGRADE GRADE NOT NULL, QUANTBLOQUEADA NUMERICO)"_s
            << u"CREATE TABLE LOTES (CODEMPRESA CHAR2 NOT NULL, TIPOMOV CHAR2 NOT NULL, "
               u"CODFORNEC CHAR6 NOT NULL, DOCUMENTO CHAR10 NOT NULL, CODPROD CHAR6 NOT NULL, "
               u"CODLOTE CHAR20 NOT NULL, QUANTIDADE NUMERICO, CONSTRAINT PK_LOTES PRIMARY KEY "
               u"(CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE))"_s
            << u"CREATE TABLE PARACAD (NUMIDENTTEF VARCHAR10)"_s
            << u"CREATE TABLE ENTREGAC (CODEMPRESA CHAR2, DOCUMENTO VARCHAR10, CODCLIENTE "
               u"VARCHAR8)"_s
            << u"CREATE TABLE SCRIPTS (SCRIPT VARCHAR(100))"_s;
        Executa(comandos);
        Executa({u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                 u"CODLOTE, QUANTIDADE) VALUES ('01', '01', '000001', 'NF1', '000001', 'L1', 5)"_s,
                 u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                 u"CODLOTE, QUANTIDADE) VALUES ('01', '01', '000001', 'NF2', '000001', 'L1', 7)"_s,
                 u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, BAIXADO) VALUES "
                 u"(9, '000009', 1, 'N')"_s,
                 u"INSERT INTO PARACAD (NUMIDENTTEF) VALUES ('%1')"_s.arg(pNumeroTef)});
    }
    QStringList Passo()
    {
        TMensagensGravadas mensagens;
        QStringList erros;
        TAtualizaBaseDados atualiza(
            Conexao(), {}, [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; },
            false);
        atualiza.pAtualizaScript1203(u"ATUALIZANDO BANCO 12.03"_s, true);
        return erros;
    }
    QStringList Consulta(const QString &pSql) { return linhasDe(Conexao(), pSql); }
};
} // namespace

TEST_F(TAtualizaBaseDadosVendasIITest, LotesEReservasGanhamSuasChaves)
{
    TBancoAnterior1203 banco(u"000125"_s);
    EXPECT_EQ(banco.Passo(), QStringList());
    EXPECT_EQ(banco.Consulta(chavePrimaria(u"LOTES"_s)),
              QStringList{u"PK_LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                          u"NUMDOCORIG)"_s});
    // The lots the database held keep their quantities under a single blank document.
    EXPECT_EQ(banco.Consulta(u"SELECT DOCUMENTO, QUANTIDADE, '[' || TRIM(NUMDOCORIG) || ']', "
                             u"CHAR_LENGTH(NUMDOCORIG) FROM LOTES ORDER BY 1"_s),
              (QStringList{u"NF1|5|[]|12"_s, u"NF2|7|[]|12"_s}));
    banco.Executa(u"INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                  u"CODLOTE, NUMDOCORIG) VALUES ('01', '01', '000001', 'NF3', '000001', 'L1', "
                  u"NULL)"_s);
    EXPECT_EQ(banco.Consulta(u"SELECT COUNT(*) FROM LOTES WHERE NUMDOCORIG = ' '"_s),
              QStringList{u"3"_s});
    EXPECT_EQ(banco.Consulta(chavePrimaria(u"RESERVASI"_s)),
              QStringList{u"PK_RESERVASI (CODRESERVA, CODPROD, CODGRADE)"_s});
    EXPECT_EQ(banco.Consulta(u"SELECT CODPROD, CODGRADE FROM RESERVASI"_s),
              QStringList{u"000009|0000"_s});
    EXPECT_EQ(banco.Consulta(u"SELECT COUNT(*) FROM SCRIPTS"_s), QStringList{u"1"_s});
}

TEST_F(TAtualizaBaseDadosVendasIITest, GeradorTefNuncaRecua)
{
    struct Caso
    {
        const char *nome;
        const char16_t *numero; // PARACAD.NUMIDENTTEF
        int antes;              // G_NUMIDENTTEF before the step; -1: missing
        const char16_t *depois;
    };
    const Caso casos[] = {
        {"numero guardado acima do gerador", u"000125", 0, u"125"},
        {"gerador adiante fica", u"000125", 300, u"300"},
        {"numero vazio", u"", 40, u"40"},
        {"gerador que falta nasce no numero", u"7", -1, u"7"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoAnterior1203 banco(QString::fromUtf16(caso.numero));
        if (caso.antes >= 0)
            banco.Executa({u"CREATE GENERATOR G_NUMIDENTTEF"_s,
                           u"SET GENERATOR G_NUMIDENTTEF TO %1"_s.arg(caso.antes)});
        EXPECT_EQ(banco.Passo(), QStringList());
        EXPECT_EQ(banco.Consulta(u"SELECT GEN_ID(G_NUMIDENTTEF, 0) FROM RDB$DATABASE"_s),
                  QStringList{QString::fromUtf16(caso.depois)});
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, ItemDeReservaBloqueiaOEstoqueDaFilialDaReserva)
{
    struct Caso
    {
        const char *nome;
        QStringList comandos; // after an item of 5 reserved in branch "01"
        const char16_t *bloqueada;
    };
    const QString item = u"UPDATE RESERVASI SET %1 WHERE CODRESERVA = 1"_s;
    const Caso casos[] = {
        {"inclusao", {}, u"5"},
        {"quantidade de 5 para 3", {item.arg(u"QUANTIDADE = 3"_s)}, u"3"},
        {"baixa depois da alteracao",
         {item.arg(u"QUANTIDADE = 3"_s), item.arg(u"BAIXADO = 'S'"_s)},
         u"0"},
        {"baixado nao muda mais",
         {item.arg(u"BAIXADO = 'S'"_s), item.arg(u"QUANTIDADE = 10"_s),
          u"DELETE FROM RESERVASI WHERE CODRESERVA = 1"_s},
         u"0"},
        {"quantidade e baixa juntas so aplicam a diferenca",
         {item.arg(u"QUANTIDADE = 8, BAIXADO = 'S'"_s)},
         u"8"},
        {"exclusao devolve", {u"DELETE FROM RESERVASI WHERE CODRESERVA = 1"_s}, u"0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoAnterior1203 banco(QString{});
        ASSERT_EQ(banco.Passo(), QStringList());
        banco.Executa({u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (1, '01')"_s,
                       u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                       u"VALUES ('000001', '01', '0000', 0)"_s,
                       u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, QUANTBLOQUEADA) "
                       u"VALUES ('000001', '02', '0000', 0)"_s,
                       u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, "
                       u"BAIXADO) VALUES (1, '000001', '0000', 5, 'N')"_s});
        banco.Executa(caso.comandos);
        EXPECT_EQ(banco.Consulta(u"SELECT CODEMPRESA, CAST(QUANTBLOQUEADA AS INTEGER) FROM "
                                 u"COMPPROD ORDER BY 1"_s),
                  (QStringList{u"01|"_s + QString::fromUtf16(caso.bloqueada), u"02|0"_s}));
    }
}

TEST_F(TAtualizaBaseDadosVendasIITest, CabecalhoDeixaDeForcarOStatusERetotalizaNoDesconto)
{
    // The header's status no longer reaches the items once the step ran.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                       u"'PDC_ATUA_STATUS_PDI'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
                       u"('GEN_ENTMATPRIMAC_IDCABMATPRIMA', 'GEN_REQUISPRODUCI_IDITEMREQUIS', "
                       u"'GEN_TROCADEVOID_IDTROCAVOID', 'G_NUMIDENTTEF', 'G_SEQ_ENTREGAI')"_s),
              QStringList{u"5"_s});
    TBancoModelo banco;
    EXPECT_EQ(rodaPasso(banco, &TAtualizaBaseDados::pAtualizaScriptVendasII0309,
                        u"ATUALIZANDO VENDAS II 3.09"_s),
              QStringList());
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                   u"DESCONTOPERC, DESCONTOVLR, VLRACRESCIMO, TOTALPEDIDO) VALUES ('01', '51', "
                   u"'P1', 'C1', 0, 0, 0, 0)"_s,
                   u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                   u"CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, "
                   u"ACRESCIMOVLR) VALUES ('01', '51', 'P1', 'C1', '000001', '0000', '', '', 1, 2, "
                   u"10, 0, 0)"_s,
                   u"UPDATE PEDIDOC SET DESCONTOVLR = 5"_s});
    EXPECT_EQ(consultaEm(banco, u"SELECT CAST(TOTALPEDIDO AS INTEGER) FROM PEDIDOC"_s),
              QStringList{u"15"_s});
}
