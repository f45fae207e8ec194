#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const char16_t *const g_chavesPasso1608[] = {u"ATUALIZANDO BANCO 16.08", u"ATUALIZANDO ECF 15.06"};

QString texto(const char16_t *pTexto)
{
    return QString::fromUtf16(pTexto);
}

/// One upgraded database for the suite: these tests only read it.
class TPasso1608NovoBancoTest : public TSuiteDoBancoModelo
{
};

/// A database of its own per test, with an upgrader and the failures it reported.
class TPasso1608Test : public ::testing::Test
{
protected:
    TPasso1608Test()
        : atualizacao(
            banco.Conexao(), {},
            [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false)
    {}
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }
    void executa(const QStringList &pComandos) { banco.Executa(pComandos); }

    TBancoModelo banco;
    QStringList erros;
    TAtualizaBaseDados atualizacao;
};
} // namespace

TEST_F(TPasso1608NovoBancoTest, NovoBancoGravaCadaPassoUmaVezSemDiferencas)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const char16_t *chave : g_chavesPasso1608) {
        SCOPED_TRACE(texto(chave).toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + texto(chave)
                           + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(conexao(), {}, {}, false).DiferencasEstrutura(), QStringList());
}

TEST_F(TPasso1608NovoBancoTest, ColunasChavesEObjetosDosPassos)
{
    struct CasoChave
    {
        const char16_t *tabela;
        const char16_t *campos;
    };
    // Key columns in their order; a key a later release widened keeps the columns given here
    // first.
    const CasoChave chaves[] = {
        {u"NATRECEITA", u"ID"},
        {u"CCE", u"CODEMPRESA,NUMNF,SERIE,SEQUENCIAL"},
        {u"MANIFDEST", u"CODEMPRESA,NUMNF,SERIE,ID"},
        {u"ENCEFATBANCO", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODBANCO,CODAGEN,CONTA,NUMORD"},
        {u"DIFERENCIALALIQC", u"CODINTERNO"},
        {u"DIFERENCIALALIQI", u"CODEMPRESA,NUMERONF,CODFORNEC,CODPROD"},
        {u"ANEXOS", u"CODANEXO"},
        {u"CARTAS_CANCELAMENTO", u"CODANEXO,CODCLIENTE"},
        {u"VINCULOPEDIDO", u"CODEMPRESA,CODPEDIDOVP,CODEMPRESAPEDIDO,TIPOPEDIDO,CODPEDIDO"},
        {u"OCCABEC", u"NUMEROOC,CODEMPRESA"},
        {u"NFENTRCMAT", u"CODEMPRESA,CODFORNEC,NUMERONF"},
        {u"ESTOQUEULTIMAREDZ", u"CODEMPRESA,CODPROD,CODGRADE"},
        {u"ESTOQUEULTIMAREDZ_C", u"CODEMPRESA,NUMSERIE"},
        {u"ITENSDAVTXT", u"CODEMPRESA,CODDAV,CODITEM"},
        {u"ESPELHODEMAISDOCUMENTOSECF", u"CODEMPRESA,MAQUINA,NUMSERIE,DATAMOVIMENTO,COO"},
        {u"ESPELHOENCERRA", u"CODEMPRESA,PDV,CUPOM"},
        {u"ESPELHOVENDPDV", u"CODEMPRESA,CODPROD,CODGRADE,PDV,CUPOM,ITEM"},
        {u"ESPELHOPEDIDOI", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE,SEQUENCIA"},
        {u"ESPELHOPRODUTODETALHE", u"CODPROD"},
        {u"NCLIENTE", u"CODEMPRESA"},
    };
    for (const CasoChave &caso : chaves) {
        SCOPED_TRACE(texto(caso.tabela).toStdString());
        const QStringList campos = consulta(
            u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC JOIN "
            u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME WHERE "
            u"RC.RDB$RELATION_NAME = '"_s
            + texto(caso.tabela)
            + u"' AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION"_s);
        const QStringList esperados = texto(caso.campos).split(u',');
        EXPECT_EQ(campos.mid(0, esperados.size()), esperados);
    }
    struct CasoColuna
    {
        const char16_t *tabela;
        const char16_t *campo;
        const char16_t *dominio;
    };
    const CasoColuna colunas[] = {
        {u"NFENTRC", u"DESCCALCICMSITEM", u"VARCHAR1"},
        {u"TIPOVENDA", u"PERC_LUCRO_P4", u"NUMERICO"},
        {u"NATRECEITA", u"DESCRECEITA", u"BLOBBINARIO"},
        {u"PEDIDOI", u"CODEMPRESAPEDIDOANT", u"VARCHAR2"},
        {u"PARACTB", u"CONF_ECF_FINANCEIRA", u"VARCHAR60"},
        {u"DIFERENCIALALIQC", u"PERIODOREFERENCIA", u"VARCHAR7"},
        {u"ANEXOS", u"ARQUIVO", u"BLOBBINARIO"},
        {u"NFENTRI", u"VLRBASECOFINS", u"NUMERICO"},
        {u"MVABAST", u"NUMNF", u"VARCHAR8"},
        {u"ESTOQUEULTIMAREDZ", u"ESTOQUE", u"VALORNUMERICO"},
        {u"ESPELHOENCERRA", u"MD5R7", u"VARCHAR32"},
        {u"ESPELHOSANGRIA", u"MD5", u"VARCHAR32"},
        {u"PARAMECF", u"PESQCLIENTEPOR", u"INTEIRO"},
        {u"ITENSDAVTXT", u"CANCELADO", u"VARCHAR1"},
    };
    for (const CasoColuna &caso : colunas) {
        SCOPED_TRACE((texto(caso.tabela) + u"."_s + texto(caso.campo)).toStdString());
        EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                           u"RDB$RELATION_NAME = '"_s
                           + texto(caso.tabela) + u"' AND RDB$FIELD_NAME = '"_s
                           + texto(caso.campo) + u"'"_s),
                  QStringList{texto(caso.dominio)});
    }
    const TRetratoCatalogo retrato = TRetratoCatalogo::Tira(conexao());
    const char16_t *const objetos[] = {
        u"GENERATOR GEN_NATRECEITA_ID", u"GENERATOR G_DIFERENCIALALIQC",
        u"GENERATOR GEN_COD_CLASFISC",  u"TRIGGER NATRECEITA_BI",
        u"PROCEDURE PGRAVACLIENTE",     u"PROCEDURE PGRAVAUF",
        u"PROCEDURE PGRAVACIDADE",      u"PROCEDURE PGRAVASUBGRUPOPROD",
        u"PROCEDURE PGRAVAGRUPOPROD",   u"PROCEDURE PGRAVAPRODUTO",
        u"PROCEDURE PGRAVADAVTXT",      u"PROCEDURE PGRAVAITENSDAVTXT",
    };
    for (const char16_t *objeto : objetos) {
        SCOPED_TRACE(texto(objeto).toStdString());
        EXPECT_TRUE(retrato.Contem(texto(objeto)));
    }
    for (const char16_t *fk : {u"FK_RATNFEMAT", u"FK_ITENSDAVTXT", u"FK_CARTAS_CANCELAMENTO_ANEXOS",
                               u"FK_CARTAS_CANCELAMENTO_CLIENTE"}) {
        SCOPED_TRACE(texto(fk).toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                           u"RDB$CONSTRAINT_NAME = '"_s
                           + texto(fk) + u"' AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TPasso1608NovoBancoTest, CodigosANPSemeados)
{
    // The codes of the fuel product table and the descriptions known for them.
    EXPECT_EQ(consulta(u"SELECT COUNT(*), MIN(CODPRODANP), MAX(CODPRODANP) FROM PRODUTOANP "
                       u"WHERE CODPRODANP NOT IN ('210203003', '210203004', '210203005', "
                       u"'320102005', '320103003')"_s),
              QStringList{u"170|210101001|820101034"_s});
    EXPECT_EQ(consulta(u"SELECT CODPRODANP, TRIM(DESCPRODANP) FROM PRODUTOANP WHERE CODPRODANP IN "
                       u"('810201001', '820101001', '810101001', '220101005', '820101032') ORDER "
                       u"BY CODPRODANP"_s),
              (QStringList{u"220101005|GÁS NATURAL VEICULAR"_s,
                           u"810101001|ETANOL HIDRATADO COMUM"_s,
                           u"810201001|ÁLCOOL METÍLICO"_s, u"820101001|BIODIESEL B100"_s,
                           u"820101032|DIESEL B S50 PARA GERAÇÃO DE ENERGIA ELÉTRICA"_s}));
}

TEST_F(TPasso1608Test, SegundaExecucaoNaoMudaNada)
{
    const TRetratoCatalogo antes = TRetratoCatalogo::Tira(banco.Conexao());
    const QStringList anp = consulta(u"SELECT CODPRODANP, DESCPRODANP FROM PRODUTOANP"_s);
    AtualizaBaseDados(banco.Conexao(), false, {},
                      [this](const QString &f, const QString &e) { erros << f + u" | "_s + e; });
    EXPECT_EQ(erros, QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();
    EXPECT_EQ(consulta(u"SELECT CODPRODANP, DESCPRODANP FROM PRODUTOANP"_s), anp);
}

TEST_F(TPasso1608Test, CodigoANPDoUsuarioFicaEOsQueFaltamEntram)
{
    executa({u"DELETE FROM PRODUTOANP"_s,
             u"INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP) VALUES ('810201001', 'MEU "
             u"METANOL')"_s});
    atualizacao.PInsereProdutoANP();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PRODUTOANP"_s), QStringList{u"170"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(DESCPRODANP) FROM PRODUTOANP WHERE CODPRODANP IN "
                       u"('810201001', '820101001', '640301001') ORDER BY CODPRODANP"_s),
              (QStringList{u"640301001"_s, u"MEU METANOL"_s, u"BIODIESEL B100"_s}));
}

TEST_F(TPasso1608Test, CotacoesSemFilialTomamAdoCabecalho)
{
    executa({u"DELETE FROM COTACAOI"_s, u"DELETE FROM COTACAOC"_s});
    // Quotation 000001 is held by two headers: before any item has its branch, both go, and
    // so do their items; quotation 000002 has one header and its item takes its branch.
    executa({u"INSERT INTO COTACAOC (CODEMPRESA, CODCOTACAO) VALUES ('01', '000001')"_s,
             u"INSERT INTO COTACAOC (CODEMPRESA, CODCOTACAO) VALUES ('02', '000001')"_s,
             u"INSERT INTO COTACAOC (CODEMPRESA, CODCOTACAO) VALUES ('03', '000002')"_s,
             u"INSERT INTO COTACAOI (CODEMPRESA, CODCOTACAO, CODITEM, TIPOITEM, CODGRADE, "
             u"ID_ITEM) VALUES ('', '000001', '000001', 'P', '0000', 1)"_s,
             u"INSERT INTO COTACAOI (CODEMPRESA, CODCOTACAO, CODITEM, TIPOITEM, CODGRADE, "
             u"ID_ITEM) VALUES ('', '000002', '000001', 'P', '0000', 1)"_s,
             u"INSERT INTO COTACAOI (CODEMPRESA, CODCOTACAO, CODITEM, TIPOITEM, CODGRADE, "
             u"ID_ITEM) VALUES ('', '000003', '000001', 'P', '0000', 1)"_s});
    atualizacao.PCotacoesPorFilial();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, CODCOTACAO FROM COTACAOC"_s),
              QStringList{u"03|000002"_s});
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, CODCOTACAO FROM COTACAOI"_s),
              QStringList{u"03|000002"_s});
}

TEST_F(TPasso1608Test, OrdensDeCompraSemFilialTomamAdosItens)
{
    executa({u"DELETE FROM OCITENS"_s, u"DELETE FROM OCCABEC"_s});
    const QString cabecalho = u"INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, CODFORNEC, "
                              u"CODCOMPRADOR, DT_EMISSAO) VALUES ('%1', '%2', '000001', '001', "
                              u"'2016-08-01')"_s;
    const QString item = u"INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, TIPOITEM, "
                         u"CODGRADE, DT_ENTREGA) VALUES ('%1', '%2', '000001', 'P', '0000', "
                         u"'2016-08-10')"_s;
    // 000001: no branch and no item; 000002: no branch, items of 01 and 02; 000003: a branch
    // of its own and no item yet.
    executa({cabecalho.arg(u"000001"_s, u""_s), cabecalho.arg(u"000002"_s, u""_s),
             cabecalho.arg(u"000003"_s, u"03"_s), item.arg(u"000002"_s, u"01"_s),
             item.arg(u"000002"_s, u"02"_s)});
    atualizacao.POrdensDeCompraPorFilial();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT NUMEROOC, CODEMPRESA FROM OCCABEC ORDER BY NUMEROOC"_s),
              (QStringList{u"000002|02"_s, u"000003|03"_s}));
}

TEST_F(TPasso1608Test, PassoRateiaDescontoEMarcaPedidosDeTransferencia)
{
    executa({u"DELETE FROM NFSAIDI"_s, u"DELETE FROM NFSAIDC"_s});
    executa({u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DESCONTOVLR, DESCONTOPERC) VALUES "
             u"('01', '00000001', '1', 5, 10)"_s,
             u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, "
             u"PRECOUNIT, DESCONTOVLR, ID_ITEM) VALUES ('01', '00000001', '1', '000001', '0000', "
             u"2, 10, 0, 1)"_s,
             u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, "
             u"PRECOUNIT, DESCONTOVLR, ID_ITEM) VALUES ('01', '00000001', '1', '000002', '0000', "
             u"1, 30, 0, 2)"_s});
    const QString item =
        u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
        u"CODGRADE, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, CODEMPRESAPEDIDOANT) "
        u"VALUES ('01', '66', '00000001', '00000001', '%1', '0000', %2, '', '', %2, 0, %3)"_s;
    executa({item.arg(u"000001"_s, u"1"_s, u"'03'"_s), item.arg(u"000002"_s, u"2"_s, u"''"_s),
             item.arg(u"000003"_s, u"3"_s, u"NULL"_s)});
    // The apportionment as the steps before this one left it; later releases replaced it.
    atualizacao.PAlteraProcedurePRateia_Desc_NFSaidI(u"rateio"_s);
    executa({u"DELETE FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 16.08'"_s});
    atualizacao.pAtualizaScript1608(u"ATUALIZANDO BANCO 16.08"_s, true);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 16.08'"_s),
              QStringList{u"1"_s});
    // T = 50, D = 5 + 5 = 10, H = 50 * 0.9 - 5 = 40.
    EXPECT_EQ(consulta(u"SELECT DESCRATEADO, TOTALRATEADO FROM NFSAIDI ORDER BY CODPROD"_s),
              (QStringList{u"4|16"_s, u"6|24"_s}));
    EXPECT_EQ(consulta(u"SELECT CODEMPRESAPEDIDOANT FROM PEDIDOI ORDER BY CODPROD"_s),
              (QStringList{u"03"_s, u"01"_s, u"01"_s}));
}

TEST_F(TPasso1608Test, NumeroDaNotaDeEntradaComNoveCaracteres)
{
    // The material entry tables in their shape before the step: an eight-character number.
    if (consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'RATNFEMAT'"_s)
        == QStringList{u"1"_s})
        executa({u"DROP TABLE RATNFEMAT"_s});
    executa({u"CREATE TABLE RATNFEMAT (CODEMPRESA VARCHAR2 NOT NULL, CODFORNEC VARCHAR6 NOT "
             u"NULL, NUMERONF VARCHAR8 NOT NULL, CONTACXA VARCHAR7 NOT NULL, VALOR NUMERICO, "
             u"CONSTRAINT RATNFEMAT_ANTIGA PRIMARY KEY (CODEMPRESA, CODFORNEC, NUMERONF, "
             u"CONTACXA))"_s,
             u"INSERT INTO RATNFEMAT (CODEMPRESA, CODFORNEC, NUMERONF, CONTACXA, VALOR) VALUES "
             u"('01', '000001', '12345678', '1010101', 7)"_s,
             u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF) VALUES ('01', '000001', "
             u"'12345678')"_s});
    atualizacao.PNumeroNFEntradaNove();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE "
                       u"RDB$RELATION_NAME = 'RATNFEMAT' AND RDB$FIELD_NAME = 'NUMERONF'"_s),
              QStringList{u"VARCHAR9"_s});
    EXPECT_EQ(consulta(u"SELECT NUMERONF, VALOR FROM RATNFEMAT"_s),
              QStringList{u"12345678|7"_s});
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME), RDB$CONSTRAINT_TYPE FROM "
                       u"RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'RATNFEMAT' AND "
                       u"RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'FOREIGN KEY') ORDER BY 1"_s),
              (QStringList{u"FK_RATNFEMAT|FOREIGN KEY"_s, u"PK_RATNFEMAT|PRIMARY KEY"_s}));
}
