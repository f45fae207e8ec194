#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_passo2208 = u"ATUALIZANDO BANCO 22.08"_s;
const QString g_passoTotaliza = u"ATUALIZANDO BANCO PRJ_REFACTORY 20.01"_s;

class TPasso2208Test : public TPassoRotuladoTeste
{
protected:
    QStringList roda2208() { return roda(g_passo2208, &TAtualizacaoBaseDados::PAtualizaScript2208); }
};

/// A database already upgraded once, shared by the suite.
class TPasso2208LeituraTest : public TSuiteDoBancoModelo
{
};
} // namespace

TEST_F(TPasso2208LeituraTest, BancoNovoGravaCadaChaveUmaVezSemDiferencaDeEstrutura)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : {g_passo2208, g_passoTotaliza}) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPasso2208LeituraTest, ObjetosELinhasDoPasso)
{
    struct Caso
    {
        const char *nome;
        QString sql;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"gatilhos dos combustiveis",
         u"SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_TYPE FROM RDB$TRIGGERS WHERE "
         u"RDB$RELATION_NAME = 'NFENTRI' AND RDB$TRIGGER_NAME STARTING WITH "
         u"'NFENTRI_GRUPOREPASSE' ORDER BY 1"_s,
         {u"NFENTRI_GRUPOREPASSE_AD|6"_s, u"NFENTRI_GRUPOREPASSE_AI|2"_s,
          u"NFENTRI_GRUPOREPASSE_AU|4"_s}},
        {"geradores",
         u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN "
         u"('GEN_CADASTROCAMPOSROTINA', 'GEN_IDMOTIVOTROCA', 'GEN_IDTROCA', "
         u"'GEN_DAV_ENCERRAMENTO', 'GEN_LOGCONFIGDAV', 'GEN_CONFIGURAALERTAFISCAL', "
         u"'GEN_USUARIOALERTAFISCAL', 'GEN_LOGALERTAFISCAL', 'GEN_PARANFSEWS', "
         u"'G_PRODUTOSHOTCOLOR', 'GEN_ABERTURACAIXA', 'GEN_FUNDOCAIXAUTILIZADO', "
         u"'GEN_CORRECAOAPONTAMENTOCAB', 'GEN_CORRECAOAPONTAMENTOITENS')"_s,
         {u"14"_s}},
        {"gatilhos de identidade",
         u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
         u"('CADASTROCAMPOSROTINA_BI0', 'TROCA_MOTIVOS_BI0', 'DAV_ENCERRAMENTO_BI0', "
         u"'LOGCONFIGDAV_BI0', 'CONFIGURAALERTAFISCAL_BI0', 'USUARIOALERTAFISCAL_BI0', "
         u"'LOGALERTAFISCAL_BI0', 'PARANFSEWS_BI0', 'ABERTURACAIXA_BI0', "
         u"'FUNDOCAIXAUTILIZADO_BI0', 'CORRECAOAPONTAMENTOCAB_BI0', "
         u"'CORRECAOAPONTAMENTOITENS_BI0') AND RDB$TRIGGER_TYPE = 1 ORDER BY 1"_s,
         {u"ABERTURACAIXA"_s, u"CADASTROCAMPOSROTINA"_s, u"CONFIGURAALERTAFISCAL"_s,
          u"CORRECAOAPONTAMENTOCAB"_s, u"CORRECAOAPONTAMENTOITENS"_s, u"DAV_ENCERRAMENTO"_s,
          u"FUNDOCAIXAUTILIZADO"_s, u"LOGALERTAFISCAL"_s, u"LOGCONFIGDAV"_s, u"PARANFSEWS"_s,
          u"TROCA_MOTIVOS"_s, u"USUARIOALERTAFISCAL"_s}},
        {"chaves",
         u"SELECT TRIM(RDB$CONSTRAINT_NAME), TRIM(RDB$CONSTRAINT_TYPE) FROM "
         u"RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME IN ('PK_CADASTROCAMPOSROTINA', "
         u"'FK_CAMPOSHABILITADOSUSUARIO_1', 'PK_DAVPV_CREDITO', 'PK_DAVPV_CONVENIO') ORDER BY 1"_s,
         {u"FK_CAMPOSHABILITADOSUSUARIO_1|FOREIGN KEY"_s, u"PK_CADASTROCAMPOSROTINA|PRIMARY KEY"_s,
          u"PK_DAVPV_CONVENIO|PRIMARY KEY"_s, u"PK_DAVPV_CREDITO|PRIMARY KEY"_s}},
        {"parametros",
         u"SELECT ID_DESCRICAO, TIPO, COALESCE(CAMPOSTRING, CAST(CAST(CAMPOINTEGER AS INTEGER) AS VARCHAR(11)), "
         u"CAST(CAST(CAMPODATE AS DATE) AS VARCHAR(24)), 'nulo') FROM "
         u"PARADIV WHERE ID_DESCRICAO IN ('DATAVERSAODAV', 'DATA_NFCE_4.0', 'DATA_NT_1.5_NFCE', "
         u"'HORARIOVERAO', 'PERIODOMUDAHORARIO', 'FUSOHORARIOWINDOWS', 'GERAREGISTROBLOCO_B', "
         u"'UF_EMITEPRODSERVNFE', 'LOGCAPPTA', 'DIASPARAATUALIZAR', 'ORDEM_CLASFISCAL_PERFIL', "
         u"'ORDEM_SEGMENTO_PERFIL', 'VERSAOLAYOUTBOLETOSAFRA') ORDER BY 1"_s,
         {u"DATAVERSAODAV|I|nulo"_s, u"DATA_NFCE_4.0|D|01-OCT-2018"_s,
          u"DATA_NT_1.5_NFCE|D|04-JUN-2018"_s, u"DIASPARAATUALIZAR|I|20"_s,
          u"FUSOHORARIOWINDOWS|I|1"_s, u"GERAREGISTROBLOCO_B|S|DF"_s,
          u"HORARIOVERAO|D|04-NOV-2018"_s, u"LOGCAPPTA|I|0"_s, u"ORDEM_CLASFISCAL_PERFIL|I|0"_s,
          u"ORDEM_SEGMENTO_PERFIL|I|0"_s, u"PERIODOMUDAHORARIO|I|60"_s,
          u"UF_EMITEPRODSERVNFE|S|DF"_s, u"VERSAOLAYOUTBOLETOSAFRA|S|045"_s}},
        {"esquemas da nfc-e",
         u"SELECT IDNFCEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML FROM PARANFCEXSD WHERE "
         u"IDNFCEXSD BETWEEN 6 AND 10 ORDER BY 1"_s,
         {u"6|NFC|3|leiauteNFe_v4.00.xsd|4.00"_s, u"7|NFC|4|nfe_v4.00.xsd|4.00"_s,
          u"8|NFC|2|tiposBasico_v4.00.xsd|4.00"_s, u"9|PCN|1|envEventoCancNFe_v1.00.xsd|4.00"_s,
          u"10|PCN|2|procEventoCancNFe_v1.00.xsd|4.00"_s}},
        {"tipos de movimentacao",
         u"SELECT CODIGO, ABREVIATURA FROM TIPOMOVIMENTACAO WHERE CODIGO IN ('18', '19', '70', "
         u"'72') ORDER BY 1"_s,
         {u"18|Ent. Correcao Apont."_s, u"19|Ent. Desmontagem Mercad."_s,
          u"70|Saida Correcao Apont."_s, u"72|Saida Desmontagem Mercad."_s}},
        {"evento nacional",
         u"SELECT UFWS, TIPOAMB, URLWS FROM PARANFEWS WHERE UFWS = 'SN' AND TIPOWS = '8' AND "
         u"VERSAOXML = '4.00' ORDER BY 2"_s,
         {u"SN|1|https://www.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"_s,
          u"SN|2|https://hom1.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx"_s}},
        {"rotina de campos",
         u"SELECT COUNT(*) FROM CADASTROCAMPOSROTINA WHERE ROTINA = 'CLIENTES' AND CAMPO = "
         u"'TIPO DE VENDA' AND ID > 0"_s,
         {u"1"_s}},
        {"configuracao do perfil de imposto",
         u"SELECT COUNT(*) FROM PERFILIMPOSTO_CONFIG WHERE USACLASSIFICACAOFISCAL = 0"_s,
         {u"1"_s}},
        {"tabela antiga de verticais", u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                       u"RDB$RELATION_NAME = 'PARAMDAVVERTICAIS'"_s,
         {u"0"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPasso2208Test, SegundaExecucaoNaoMudaNada)
{
    const QString contagens =
        u"SELECT (SELECT COUNT(*) FROM PARADIV) || '|' || (SELECT COUNT(*) FROM PARANFEWS) || '|' "
        u"|| (SELECT COUNT(*) FROM PARANFCEXSD) || '|' || (SELECT COUNT(*) FROM "
        u"CADASTROCAMPOSROTINA) || '|' || (SELECT COUNT(*) FROM PERFILIMPOSTO_CONFIG) || '|' || "
        u"(SELECT COUNT(*) FROM TIPOMOVIMENTACAO) || '|' || (SELECT COUNT(*) FROM VERTICAIS) FROM "
        u"RDB$DATABASE"_s;
    // Run once, as on a database where the steps are pending, then once more.
    ASSERT_EQ(roda2208(), QStringList());
    ASSERT_EQ(rodaPassoHistorico(banco.Conexao(), g_passoTotaliza), QStringList());
    const QStringList antes = consulta(contagens);
    const TRetratoCatalogo catalogo = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_EQ(roda2208(), QStringList());
    EXPECT_EQ(rodaPassoHistorico(banco.Conexao(), g_passoTotaliza), QStringList());
    const TRetratoCatalogo depois = TRetratoCatalogo::Tira(banco.Conexao());
    EXPECT_TRUE(catalogo == depois) << depois.Diferencas(catalogo).toStdString();
    EXPECT_EQ(consulta(contagens), antes);
    EXPECT_TRUE(gravado(g_passo2208));
    EXPECT_TRUE(gravado(g_passoTotaliza));
}

TEST_F(TPasso2208Test, ParametroExistenteMantemSeuValor)
{
    struct Caso
    {
        const char *nome;
        const char16_t *antes; ///< nullptr: the key is missing
        QString esperado;
    };
    const Caso casos[] = {
        {"sem a chave", nullptr, u"100"_s},
        {"com a chave", u"200", u"200"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"DELETE FROM PARADIV WHERE ID_DESCRICAO = 'VERSAOQRCODE'"_s);
        if (caso.antes)
            banco.Executa(u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                          u"('VERSAOQRCODE', 'S', '"_s
                          + QString::fromUtf16(caso.antes) + u"')"_s);
        ASSERT_EQ(roda2208(), QStringList());
        EXPECT_EQ(consulta(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = "
                           u"'VERSAOQRCODE'"_s),
                  QStringList{caso.esperado});
    }
}

TEST_F(TPasso2208Test, IntervaloDeTrintaDiasSoNasCondicoesComParcelas)
{
    banco.Executa({u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, INTERVALODIASPARCELAS) VALUES "
                   u"('001', 3, 0)"_s,
                   u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, INTERVALODIASPARCELAS) VALUES "
                   u"('002', 0, 0)"_s,
                   u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, INTERVALODIASPARCELAS) VALUES "
                   u"('003', 2, 15)"_s});
    ASSERT_EQ(roda2208(), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODPRAZO, INTERVALODIASPARCELAS FROM CONDPAG ORDER BY 1"_s),
              (QStringList{u"001|30"_s, u"002|0"_s, u"003|15"_s}));
}

TEST_F(TPasso2208Test, GeradorDePreVendaDepoisDaMaiorPreVendaDaFilial)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA) VALUES ('03')"_s,
                   u"CREATE GENERATOR GENPREVENDA03"_s, u"SET GENERATOR GENPREVENDA03 TO 5"_s});
    // As text "99" and "X1" come after "120"; only the numbers count.
    for (const QString &codigo : {u"120"_s, u"99"_s, u"X1"_s})
        banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                      u"VALUES ('01', '55', '"_s
                      + codigo + u"', '1')"_s);
    banco.Executa({u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   u"('01', '51', '900', '1')"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   u"('03', '55', '700', '1')"_s,
                   u"CREATE TABLE PARAMDAVVERTICAIS (CODVERTICAL INTEGER)"_s});
    ASSERT_EQ(roda2208(), QStringList());
    EXPECT_EQ(consulta(u"SELECT GEN_ID(GENPREVENDA01, 0), GEN_ID(GENPREVENDA02, 0), "
                       u"GEN_ID(GENPREVENDA03, 0) FROM RDB$DATABASE"_s),
              QStringList{u"121|0|5"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                       u"'PARAMDAVVERTICAIS'"_s),
              QStringList{u"0"_s});
}

TEST_F(TPasso2208Test, TotaisDeCombustivelAcompanhamOsItensDaCompra)
{
    banco.Executa(
        {u"INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('GO', 17, 0)"_s,
         u"INSERT INTO FORNECE (CODFORNEC, ESTADO) VALUES ('000001', 'GO')"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODPRODANP, LUCROSUBSTRIB) VALUES ('000001', "
         u"'210203001', 40)"_s,
         u"INSERT INTO PRODUTO (CODPROD, CODPRODANP, LUCROSUBSTRIB) VALUES ('000002', NULL, 40)"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000001', '0000')"_s,
         u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE) VALUES ('01', '000002', '0000')"_s});
    ASSERT_EQ(roda2208(), QStringList());
    const auto item = [&](const QString &pProduto, const QString &pResto) {
        banco.Executa(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                      u"ID_ITEM, QUANTIDADE, PRECONF, DESCVLR, VLRRATEIOENCARGOS, VLRRATEIOFRETE, "
                      u"QTDUNIDSAIDA, BASESTVALOR, VALORBCSTRETIDO, VALORSUBSTRIB, "
                      u"VALORICMSSTRETIDO) VALUES ('01', '1', '000001', '"_s
                      + pProduto + u"', '0000', "_s + pResto + u")"_s);
    };
    const QString totais = u"SELECT CODPROD, COALESCE(QUANTIDADEENTRADA, 0), "
                           u"COALESCE(VALORBCSTENTRADA, 0), COALESCE(VALORICMSSTENTRADA, 0) FROM "
                           u"COMPPROD WHERE CODEMPRESA = '01' ORDER BY 1"_s;
    // Gross 10 * (5 - 1) + 3 + 7 = 50: base 40 % of it, tax 17 %; the product without an ANP
    // code changes nothing.
    item(u"000001"_s, u"1, 10, 5, 1, 3, 7, 10, 0, 0, 0, NULL"_s);
    item(u"000002"_s, u"2, 10, 5, 1, 3, 7, 10, 0, 0, 0, NULL"_s);
    // Given base and tax are taken as they are.
    item(u"000001"_s, u"3, 1, 1, 0, 0, 0, 2, 30, 0, 4, 0"_s);
    EXPECT_EQ(consulta(totais), (QStringList{u"000001|12|50|12,5"_s, u"000002|0|0|0"_s}));
    banco.Executa(u"UPDATE NFENTRI SET QUANTIDADE = 20, QTDUNIDSAIDA = 20 WHERE ID_ITEM = 1"_s);
    // Gross 20 * 4 + 10 = 90.
    EXPECT_EQ(consulta(totais), (QStringList{u"000001|22|66|19,3"_s, u"000002|0|0|0"_s}));
    // Deleting takes back what the items added, the computed base and tax too.
    banco.Executa(u"DELETE FROM NFENTRI"_s);
    EXPECT_EQ(consulta(totais), (QStringList{u"000001|0|0|0"_s, u"000002|0|0|0"_s}));
}

TEST_F(TPasso2208Test, LinhasSemClassificacaoViramPadraoDoPerfil)
{
    // Several rows per profile: the upgrade drops the one-row key before its steps run.
    banco.Executa(
        {u"ALTER TABLE PERFILIMPOSTO_TRIBUTACAO DROP CONSTRAINT UNQ_PERFILIMPOSTO_TRIBUTACAO"_s,
         u"DELETE FROM PERFILIMPOSTO_CONFIG"_s,
         u"INSERT INTO PERFILIMPOSTO_CONFIG (USACLASSIFICACAOFISCAL) VALUES (1)"_s,
         u"INSERT INTO PERFILIMPOSTO (ID) VALUES (1)"_s,
         u"INSERT INTO PERFILIMPOSTO (ID) VALUES (2)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (11, 1, 0)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (12, 1, 0)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, CODCLASSIFICACAOFISCAL, "
         u"PADRAO) VALUES (13, 1, '0001', 0)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, CODCLASSIFICACAOFISCAL, "
         u"PADRAO) VALUES (21, 2, '0001', 0)"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
         u"ID_PERFILIMPOSTO_TRIBUTACAO, UF) VALUES (1, 1, 0, 'SP')"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
         u"ID_PERFILIMPOSTO_TRIBUTACAO, UF) VALUES (2, 1, 13, 'MG')"_s,
         u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
         u"ID_PERFILIMPOSTO_TRIBUTACAO, UF) VALUES (3, 2, 0, 'SP')"_s});
    ASSERT_EQ(roda2208(), QStringList());
    EXPECT_EQ(consulta(u"SELECT ID, PADRAO FROM PERFILIMPOSTO_TRIBUTACAO ORDER BY ID"_s),
              (QStringList{u"11|1"_s, u"12|1"_s, u"13|0"_s, u"21|0"_s}));
    EXPECT_EQ(consulta(u"SELECT ID, ID_PERFILIMPOSTO_TRIBUTACAO FROM PERFILIMPOSTO_TRIBUTACAO_UF "
                       u"ORDER BY ID"_s),
              (QStringList{u"1|11"_s, u"2|13"_s, u"3|0"_s}));
    // A configuration that uses the classification gets no second row.
    EXPECT_EQ(consulta(u"SELECT USACLASSIFICACAOFISCAL FROM PERFILIMPOSTO_CONFIG"_s),
              QStringList{u"1"_s});
}

TEST_F(TPasso2208Test, TotalizacaoDoPedidoNaFormaAtualSobreAAntiga)
{
    // An older body in place, as a database that passed only the earlier steps holds it.
    banco.Executa(u"CREATE OR ALTER PROCEDURE PTOTALIZA_PEDIDOCI (PCODEMPRESA VARCHAR(2), "
                  u"PTIPOPEDIDO VARCHAR(2), PCODPEDIDO VARCHAR(8), PCODCLIENTE VARCHAR(8)) AS "
                  u"BEGIN UPDATE PEDIDOC SET TOTALPEDIDO = 0 WHERE CODPEDIDO = :PCODPEDIDO; END"_s);
    EXPECT_EQ(rodaPassoHistorico(banco.Conexao(), g_passoTotaliza), QStringList());
    EXPECT_TRUE(gravado(g_passoTotaliza));
    struct Caso
    {
        const char *nome;
        QString pedido;
        QString cabecalho; ///< VLRACRESCIMO, DESCONTOPERC, DESCONTOVLR
        QStringList itens; ///< QUANTIDADE, PRECOUNIT, CANCELADO
        QString total;
    };
    const Caso casos[] = {
        {"acrescimo e desconto percentual", u"P1"_s, u"5, 10, 0"_s,
         {u"3, 10, 'N'"_s, u"1, 20, NULL"_s, u"7, 10, 'S'"_s}, u"50"_s},
        // 10 % of 33.335 is cut to 3.33.
        {"desconto cortado em dois decimais", u"P2"_s, u"0, 10, 0"_s, {u"1, 33.335, 'N'"_s},
         u"30,005"_s},
        {"cabecalho sem valores", u"P3"_s, u"NULL, NULL, NULL"_s, {u"2, 4, 'N'"_s}, u"8"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                      u"VLRACRESCIMO, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '51', '"_s
                      + caso.pedido + u"', 'C1', "_s + caso.cabecalho + u")"_s);
        int sequencia = 0;
        for (const QString &item : caso.itens) {
            ++sequencia;
            banco.Executa(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                          u"CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, "
                          u"DESCONTOVLR, ACRESCIMOVLR, QUANTIDADE, PRECOUNIT, CANCELADO) VALUES "
                          u"('01', '51', '"_s
                          + caso.pedido + u"', 'C1', '00000"_s + QString::number(sequencia)
                          + u"', '0000', "_s + QString::number(sequencia)
                          + u", ' ', ' ', 0, 0, 0, 0, "_s + item + u")"_s);
        }
        banco.Executa(u"EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI '01', '51', '"_s + caso.pedido
                      + u"', 'C1'"_s);
        EXPECT_EQ(consulta(u"SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '"_s + caso.pedido
                           + u"'"_s),
                  QStringList{caso.total});
    }
}

TEST_F(TPasso2208Test, IdentidadeSoParaLinhasSemNumero)
{
    ASSERT_EQ(roda2208(), QStringList());
    banco.Executa({u"INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (50, 'AVARIA')"_s,
                   u"INSERT INTO TROCA_MOTIVOS (MOTIVO) VALUES ('TAMANHO')"_s});
    // The row written with its number keeps it; the other is numbered.
    EXPECT_EQ(consulta(u"SELECT MOTIVO, IIF(IDMOTIVO = 50, 'proprio', IIF(IDMOTIVO > 0, "
                       u"'gerado', 'nenhum')) FROM TROCA_MOTIVOS ORDER BY MOTIVO"_s),
              (QStringList{u"AVARIA|proprio"_s, u"TAMANHO|gerado"_s}));
}
