#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
struct TPassoDaTarefa
{
    const char16_t *chave;
    const char16_t *contexto;
    void (TAtualizaBaseDados::*metodo)();
};

const TPassoDaTarefa g_passosPassos2105[] = {
    {u"ATUALIZANDO BANCO 21.05", u"Script 21.05", &TAtualizaBaseDados::pAtualizaScript2105},
    {u"ATUALIZANDO BANCO 21.07", u"Script 21.07", &TAtualizaBaseDados::pAtualizaScript2107},
    {u"ATUALIZANDO BANCO 21.08", u"Script 21.08", &TAtualizaBaseDados::pAtualizaScript2108},
};

const QString g_chavePrimaria =
    u"SELECT MAX(TRIM(NOME)) || ' (' || LIST(TRIM(CAMPO), ',') || ')' FROM (SELECT "
    u"C.RDB$CONSTRAINT_NAME NOME, S.RDB$FIELD_NAME CAMPO FROM RDB$RELATION_CONSTRAINTS C JOIN "
    u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = "
    u"'%1' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION)"_s;

/// A database already upgraded once, shared by the suite.
class TPassos2105Test : public TSuiteDoBancoModelo
{
};

/// A copy of its own, where one step runs again on rows written in its pre-step shape.
class TPassos2105DadosTest : public ::testing::Test
{
protected:
    QStringList roda(int pPasso)
    {
        const TPassoDaTarefa &passo = g_passosPassos2105[pPasso];
        return rodaPassoHistorico(banco.Conexao(), QString::fromUtf16(passo.chave),
                                  QString::fromUtf16(passo.contexto), passo.metodo);
    }
    bool gravado(int pPasso)
    {
        return consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                        + QString::fromUtf16(g_passosPassos2105[pPasso].chave) + u"'"_s)
               == QStringList{u"1"_s};
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
    TMensagensGravadas mensagens;
};
} // namespace

TEST_F(TPassos2105Test, BancoNovoAtualizadoComCadaPassoGravadoUmaVez)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    QStringList chaves{u"ATUALIZANDO BANCO NOVO DAV"_s};
    for (const TPassoDaTarefa &passo : g_passosPassos2105)
        chaves << QString::fromUtf16(passo.chave);
    for (const QString &chave : chaves) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(s_banco->Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassos2105Test, SegundaAtualizacaoNaoMudaNada)
{
    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TPassos2105Test, ChavesLinhasEObjetosQueOsPassosDeixam)
{
    struct Caso
    {
        const char *nome;
        QString sql;
        QStringList esperado;
    };
    const Caso casos[] = {
        // A key of the dictionary that holds the columns a step asks for stays as it is.
        {"chave de PRODUNID",
         g_chavePrimaria.arg(u"PRODUNID"_s),
         {u"PK_PRODUNID (CODPROD,UNIDADE,CODEMPRESA)"_s}},
        {"chave de UNIDADES", g_chavePrimaria.arg(u"UNIDADES"_s), {u"PK_UNIDADES (UNIDADE)"_s}},
        {"chave de VALORESDESCONTOATACADO",
         g_chavePrimaria.arg(u"VALORESDESCONTOATACADO"_s),
         {u"PK_VALORESDESCONTOATACADO (CODEMPRESA,CODPEDIDO,TIPOPEDIDO,CODPROD,CODGRADE,"
          u"ID_ITEM)"_s}},
        {"chave de CNAEPORFILIAL",
         g_chavePrimaria.arg(u"CNAEPORFILIAL"_s),
         {u"PK_CNAEPORFILIAL (CODIGOCNAE,CODEMPRESA)"_s}},
        {"chave de REGIMEESPECIAL",
         g_chavePrimaria.arg(u"REGIMEESPECIAL"_s),
         {u"PK_REGIMEESPECIAL (ID,CODEMPRESA)"_s}},
        {"chave de GREL_QUERY_USUARIOS",
         g_chavePrimaria.arg(u"GREL_QUERY_USUARIOS"_s),
         {u"PK_GREL_QUERY_USUARIOS (CODQUERY,USUARIO)"_s}},
        {"chave de LIBERAPELVORAGESTOR",
         g_chavePrimaria.arg(u"LIBERAPELVORAGESTOR"_s),
         {u"PK_LIBERAPELVORAGESTOR (USUARIO,CODEMPRESA)"_s}},
        {"tabelas novas",
         u"SELECT LIST(TRIM(RDB$RELATION_NAME), ',') FROM (SELECT RDB$RELATION_NAME FROM "
         u"RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('PRODUTOAUT', 'CLIENTEAUT', "
         u"'PRODUTODESCONTOATACADO', 'USUARIOAGENTE') ORDER BY 1)"_s,
         {u"CLIENTEAUT,PRODUTOAUT,PRODUTODESCONTOATACADO"_s}},
        {"gerador",
         u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
         u"'GEN_REGIMEESPECIAL'"_s,
         {u"1"_s}},
        {"indices",
         u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN ('ENCERRA_IDXCUPOM', "
         u"'VENDPDV_IDXITEM', 'PRODUNID_IDX1', 'PEDIDOI_IDXCSOSN', "
         u"'VALORESDESCONTOATACADO_IDX3')"_s,
         {u"5"_s}},
        {"PADRAOALTINFOITENSNF",
         u"SELECT TIPO, CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'PADRAOALTINFOITENSNF'"_s,
         {u"I|0"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2105DadosTest, CfopsQueNaoGeramDifal)
{
    banco.Executa({u"INSERT INTO CFOP (CFOP) VALUES ('5102')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('6929')"_s,
                   u"INSERT INTO CFOP (CFOP) VALUES ('5414')"_s});
    ASSERT_EQ(roda(0), QStringList());
    EXPECT_EQ(consulta(u"SELECT CFOP, NAOGERADIFAL FROM CFOP WHERE CFOP IN ('5102', '5414', "
                       u"'6929') ORDER BY CFOP"_s),
              (QStringList{u"5102|0"_s, u"5414|1"_s, u"6929|1"_s}));
    EXPECT_TRUE(gravado(0));
}

TEST_F(TPassos2105DadosTest, UnidadesQueDividemSaoAvisadasSemMudanca)
{
    banco.Executa({u"INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE) VALUES ('UN', 'D')"_s,
                   u"INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE) VALUES ('CX', 'D')"_s,
                   u"INSERT INTO UNIDADES (UNIDADE, MULTDIVIDE) VALUES ('KG', 'M')"_s});
    ASSERT_EQ(roda(0), QStringList());
    ASSERT_EQ(mensagens.alertas().size(), 1);
    EXPECT_TRUE(mensagens.alertas()[0].startsWith(
        u"Foram encontradas unidades configuradas com o multiplicador igual a <D>ivide. \r"_s));
    EXPECT_TRUE(mensagens.alertas()[0].endsWith(
        u"ajustar o fator de conversão das seguintes unidades:\"CX\", \"UN\"."_s))
        << mensagens.alertas()[0].toStdString();
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM UNIDADES WHERE MULTDIVIDE = 'D'"_s),
              QStringList{u"2"_s});

    // Without such a unit there is no box.
    mensagens.limpa();
    banco.Executa(u"UPDATE UNIDADES SET MULTDIVIDE = 'M'"_s);
    ASSERT_EQ(roda(0), QStringList());
    EXPECT_EQ(mensagens.alertas(), QStringList());
}

TEST_F(TPassos2105DadosTest, ChaveDeProdUnidGanhaAFilialSemPerderLinhas)
{
    // The table as it stood before the step: keyed by product and unit, the branch optional.
    banco.Executa({u"DROP TABLE PRODUNID"_s,
                   u"CREATE TABLE PRODUNID (CODPROD VARCHAR6 NOT NULL, UNIDADE VARCHAR6 NOT NULL, "
                   u"CODEMPRESA VARCHAR2, CODBARRA VARCHAR20, FATORCONVERSAO NUMERICO, "
                   u"CONSTRAINT PK_PRODUNID PRIMARY KEY (CODPROD, UNIDADE))"_s,
                   u"INSERT INTO PRODUNID VALUES ('000001', 'CX', NULL, '789', 12)"_s,
                   u"INSERT INTO PRODUNID VALUES ('000001', 'UN', '01', NULL, 1)"_s});
    ASSERT_EQ(roda(1), QStringList());
    EXPECT_EQ(consulta(g_chavePrimaria.arg(u"PRODUNID"_s)),
              QStringList{u"PK_PRODUNID_NOVA (CODPROD,CODEMPRESA,UNIDADE)"_s});
    EXPECT_EQ(consulta(u"SELECT CODPROD, UNIDADE, '[' || CODEMPRESA || ']', CODBARRA, "
                       u"FATORCONVERSAO FROM PRODUNID ORDER BY UNIDADE"_s),
              (QStringList{u"000001|CX|[ ]|789|12"_s, u"000001|UN|[01]||1"_s}));
    EXPECT_TRUE(gravado(1));
}

TEST_F(TPassos2105DadosTest, ProdUnidQueANovaChaveRecusariaFicaComAChaveAntiga)
{
    // Two rows the old key told apart only by a column the new key leaves out.
    banco.Executa({u"DROP TABLE PRODUNID"_s,
                   u"CREATE TABLE PRODUNID (CODPROD VARCHAR6 NOT NULL, UNIDADE VARCHAR6 NOT NULL, "
                   u"CODEMPRESA VARCHAR2, CODBARRA VARCHAR20 NOT NULL, "
                   u"CONSTRAINT PK_PRODUNID PRIMARY KEY (CODPROD, UNIDADE, CODBARRA))"_s,
                   u"INSERT INTO PRODUNID VALUES ('000001', 'CX', '01', '789')"_s,
                   u"INSERT INTO PRODUNID VALUES ('000001', 'CX', '01', '790')"_s});
    const QStringList erros = roda(1);
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros[0].startsWith(u"Script 21.07 | Exceção: Houve um problema ao ajustar os "
                                    u"campos da tabela PRODUNID.\r"_s))
        << erros[0].toStdString();
    EXPECT_EQ(consulta(g_chavePrimaria.arg(u"PRODUNID"_s)),
              QStringList{u"PK_PRODUNID (CODPROD,UNIDADE,CODBARRA)"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PRODUNID"_s), QStringList{u"2"_s});
    EXPECT_FALSE(gravado(1));
}

TEST_F(TPassos2105DadosTest, NotNullSoOndeUmaRestricaoUsaAColuna)
{
    banco.Executa({u"CREATE TABLE COMCHAVE (CODEMPRESA VARCHAR2 NOT NULL, CODPROD VARCHAR6 NOT "
                   u"NULL, CONSTRAINT PK_COMCHAVE PRIMARY KEY (CODEMPRESA))"_s,
                   u"CREATE TABLE SEMCHAVE (CODEMPRESA VARCHAR2 NOT NULL, OUTRO VARCHAR2 NOT "
                   u"NULL)"_s});
    ASSERT_EQ(roda(1), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) || ' ' || "
                       u"COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                       u"RDB$RELATION_NAME IN ('COMCHAVE', 'SEMCHAVE') ORDER BY 1"_s),
              (QStringList{u"COMCHAVE.CODEMPRESA 1"_s, u"COMCHAVE.CODPROD 0"_s,
                           u"SEMCHAVE.CODEMPRESA 0"_s, u"SEMCHAVE.OUTRO 1"_s}));
}

TEST_F(TPassos2105DadosTest, CsosnPorProdutoSoNumaTabelaVazia)
{
    banco.Executa({u"DELETE FROM CSOSN_PROD"_s, u"DELETE FROM PRODUTODETALHE"_s,
                   u"INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000001', '102')"_s,
                   u"INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000002', '')"_s,
                   u"INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000003', NULL)"_s});
    ASSERT_EQ(roda(1), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO FROM CSOSN_PROD"_s),
              QStringList{u"102|000001|0|0|1"_s});

    // A table that holds a row is left alone.
    banco.Executa(u"INSERT INTO PRODUTODETALHE (CODPROD, CODCSOSN) VALUES ('000004', '500')"_s);
    ASSERT_EQ(roda(1), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CSOSN_PROD"_s), QStringList{u"1"_s});
}

TEST_F(TPassos2105DadosTest, CnaeDaFilialEntraUmaVez)
{
    banco.Executa({u"DELETE FROM CNAEPORFILIAL"_s, u"DELETE FROM CNAE"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, CODCNAE) VALUES ('01', '4711302')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, CODCNAE) VALUES ('02', '4711302')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, CODCNAE) VALUES ('03', ' ')"_s,
                   u"INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('4711302', 'Mercados')"_s});
    ASSERT_EQ(roda(2), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODIGOCNAE, DESCRICAO FROM CNAE"_s),
              QStringList{u"4711302|Mercados"_s});
    EXPECT_EQ(consulta(u"SELECT CODIGOCNAE, CODEMPRESA, CNAEPRINCIPAL FROM CNAEPORFILIAL ORDER "
                       u"BY CODEMPRESA"_s),
              (QStringList{u"4711302|01|1"_s, u"4711302|02|1"_s}));
    EXPECT_TRUE(gravado(2));
}

TEST_F(TPassos2105DadosTest, EnderecosDeNFCeEDistribuicaoDFe)
{
    banco.Executa({u"DELETE FROM PARANFCEWS WHERE UFWS IN ('MS', 'ES', 'PR', 'PI', 'PE')"_s,
                   u"DELETE FROM PARANFEWS WHERE UFWS = 'AN' AND TIPOWS = 'D'"_s,
                   u"INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) VALUES "
                   u"('AN', 'D', '1', '1.00', 'antiga')"_s,
                   u"INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) VALUES "
                   u"('AN', 'D', '2', '1.00', 'antiga')"_s});
    for (int passo = 0; passo < 3; ++passo)
        ASSERT_EQ(roda(passo), QStringList());
    struct Caso
    {
        const char *uf;
        const char *linhas;
    };
    // Each service in production and homologation: MS and PR all eight, the others the
    // consultation page and the QR code.
    const Caso casos[] = {{"MS", "16"}, {"PR", "16"}, {"ES", "4"}, {"PI", "4"}, {"PE", "4"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.uf);
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PARANFCEWS WHERE UFWS = '"_s
                           + QString::fromUtf8(caso.uf) + u"'"_s),
                  QStringList{QString::fromUtf8(caso.linhas)});
    }
    EXPECT_EQ(consulta(u"SELECT DISTINCT VERSAOXML FROM PARANFCEWS WHERE UFWS = 'PR' AND TIPOWS "
                       u"= '4'"_s),
              QStringList{u"1.00"_s});
    EXPECT_EQ(consulta(u"SELECT TIPOAMB, VERSAOXML, URLWS FROM PARANFEWS WHERE UFWS = 'AN' AND "
                       u"TIPOWS = 'D' ORDER BY TIPOAMB"_s),
              (QStringList{u"1|1.01|https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/"
                           u"NFeDistribuicaoDFe.asmx"_s,
                           u"2|1.01|https://hom.nfe.fazenda.gov.br/NFeDistribuicaoDFe/"
                           u"NFeDistribuicaoDFe.asmx"_s}));
}
