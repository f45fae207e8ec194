#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_chave = u"ATUALIZANDO BANCO 28.01"_s;

class TPassos2801Test : public TSuiteDoBancoModelo
{
};

class TPassos2801DadosTest : public TPassoRotuladoTeste
{
protected:
    QStringList roda()
    {
        return TPassoRotuladoTeste::roda(g_chave, &TAtualizacaoBaseDados::pAtualizaScript2801);
    }
};

struct TCasoPassos2801
{
    const char *nome;
    QString sql;
    QStringList esperado;
};
} // namespace

TEST_F(TPassos2801Test, FatosQueOPassoDeixa)
{
    const TCasoPassos2801 casos[] = {
        {"cadastros tributários, sem o código 5",
         u"SELECT LIST(COD_TRIBUTARIO || '=' || DESCRICAO, ',') FROM (SELECT COD_TRIBUTARIO, "
         u"DESCRICAO FROM CADASTROTRIBUTARIO ORDER BY COD_TRIBUTARIO)"_s,
         {u"0=INDUSTRIAL,1=DISTRIBUIDOR,2=ATACADISTA,3=VAREJISTA,4=PRODUTOR RURAL PJ,6=PRODUTOR "
          u"RURAL PF,7=NÃO CONT. DO ICMS PJ,8=NÃO CONT. DO ICMS PF,9=ARMAZÉM GERAL"_s}},
        {"recepção síncrona do MDF-e: 27 estados nos dois ambientes",
         u"SELECT COUNT(*), COUNT(DISTINCT UF), MIN(URL), MAX(URL) FROM WEBSERVICESMDFE WHERE "
         u"TIPO = '11' AND VERSAO = '3.00'"_s,
         {u"54|27|https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/"
          u"MDFeRecepcaoSinc.asmx|https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/"
          u"MDFeRecepcaoSinc.asmx"_s}},
        {"colunas do relatório de marcas",
         u"SELECT TABELA, CAMPO, DESCRICAO, TAMANHO FROM VARCOREL WHERE NOMEFORM = 'FRLLISTPR' "
         u"ORDER BY CAMPO"_s,
         {u"CADMARCA|DESCRICAO|DESC. MARCA|30"_s, u"CADMARCA|ID|COD. MARCA|5"_s}},
        {"banco da boleta",
         u"SELECT CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO FROM BANCOS WHERE CODBANCO = '0097'"_s,
         {u"0097|CREDISIS|2"_s}},
        {"parâmetros novos",
         u"SELECT ID_DESCRICAO, TIPO, CAST(CAMPOINTEGER AS INTEGER), CAMPOSTRING FROM PARADIV "
         u"WHERE ID_DESCRICAO IN ('UTILIZAEXPORTADOR_IMPORTADOR', 'TRANSMISSAONFECONTIGENCIA', "
         u"'VALIDAETIQUETAMULTUNIDADE', 'EMITENFVEICULO', 'EMITENFVEICULOGRUPO') ORDER BY 1"_s,
         {u"EMITENFVEICULO|I|0|"_s, u"EMITENFVEICULOGRUPO|S||"_s,
          u"TRANSMISSAONFECONTIGENCIA|I|0|"_s, u"UTILIZAEXPORTADOR_IMPORTADOR|I|0|"_s,
          u"VALIDAETIQUETAMULTUNIDADE|I|0|"_s}},
        {"endereços sem configuração ficam de fora",
         u"SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO IN ('WEBSERVICE_TOKEN_VOVI', "
         u"'URL_API_SMART_TEF', 'LINKINTEGRAAPIAUTOCENTER')"_s,
         {u"0"_s}},
        {"geradores",
         u"SELECT LIST(TRIM(RDB$GENERATOR_NAME), ',') FROM (SELECT RDB$GENERATOR_NAME FROM "
         u"RDB$GENERATORS WHERE RDB$GENERATOR_NAME IN ('G_INTEGRADOR_WEB_ID', "
         u"'G_LIQPAGTODIGITAL', 'G_VERSAO_SISTEMA_ID', 'G_CODSTATUS_ID', "
         u"'G_NOSSONUMERO_CREDISIS') ORDER BY 1)"_s,
         {u"G_CODSTATUS_ID,G_INTEGRADOR_WEB_ID,G_LIQPAGTODIGITAL,G_NOSSONUMERO_CREDISIS,"
          u"G_VERSAO_SISTEMA_ID"_s}},
        {"gatilhos de identidade",
         u"SELECT TRIM(RDB$TRIGGER_NAME) || ' ' || TRIM(RDB$RELATION_NAME) FROM RDB$TRIGGERS "
         u"WHERE RDB$TRIGGER_NAME IN ('G_INTEGRADOR_WEB_ID_BI0', 'G_VERSAO_SISTEMA_ID_BI0', "
         u"'G_CODSTATUS_ID_BI0') ORDER BY 1"_s,
         {u"G_CODSTATUS_ID_BI0 STATUSPREVENDA"_s, u"G_INTEGRADOR_WEB_ID_BI0 INTEGRADOR_WEB"_s,
          u"G_VERSAO_SISTEMA_ID_BI0 VERSAO_SISTEMA"_s}},
        {"chaves das aplicações e da conciliação",
         u"SELECT TRIM(RDB$CONSTRAINT_NAME) || ' ' || TRIM(RDB$RELATION_NAME) || ' ' || "
         u"TRIM(RDB$CONSTRAINT_TYPE) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME IN "
         u"('APLICACOES', 'PRODAPLIC', 'CONCILIACAOOFX') AND RDB$CONSTRAINT_TYPE IN ('PRIMARY "
         u"KEY', 'UNIQUE', 'FOREIGN KEY') ORDER BY 1"_s,
         {u"PK_APLICACOES APLICACOES PRIMARY KEY"_s, u"PK_PRODAPLIC PRODAPLIC PRIMARY KEY"_s,
          u"UNQ_CONCILIACAOOFX CONCILIACAOOFX UNIQUE"_s}},
        // A new database has no branch yet: the panel's NSU waits for one.
        {"sub-passo do NSU pendente sem filial",
         u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZA NSU CONSUMO INDEVIDO'"_s,
         {u"0"_s}},
    };
    for (const TCasoPassos2801 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2801Test, IndicesComSuasColunasNaOrdem)
{
    const std::pair<const char *, QString> indices[] = {
        {"IDX_ENCEFAT",
         u"ENCEFAT|CODEMPRESA,DT_MOVIMENTO,TURNO,CODIGOOPERADOR,CODPEDIDO,TIPOPEDIDO"_s},
        {"IDX_CADOPER", u"CADOPER|CODOPER"_s},
        {"IDX_CARTCON", u"CARTCON|CODIGO,TIPO,MODELOCARTAO"_s},
        {"IDX_ENCCARTAO", u"ENCCARTAO|CODEMPRESA,CONVENIO,DATA,CODAUTORIZACAO"_s},
        {"IDX_CONVENCEFAT",
         u"CONVENCEFAT|CODEMPRESA,CONVENIO,CODPEDIDO,TIPOPEDIDO,CODAUTORIZACAO"_s},
        {"IDX_ENCELIQ", u"ENCELIQ|CODEMPRESA,IDLIQPAGTODIGITAL,VLRCARTDIGITAL,CODTURNO,DATALIQ"_s},
        {"IDX_PAGAMENTODIGITAL", u"PAGAMENTODIGITAL|CODEMPRESA,IDLIQPAGTODIGITAL,VALOR"_s},
        {"PRODAPLIC_IDX1", u"PRODAPLIC|CODAPLIC"_s},
    };
    for (const auto &[nome, esperado] : indices) {
        SCOPED_TRACE(nome);
        const QString condicao =
            u" WHERE RDB$INDEX_NAME = '"_s + QString::fromLatin1(nome) + u"'"_s;
        const QStringList tabela =
            consulta(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$INDICES"_s + condicao);
        const QStringList campos = consulta(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS"_s
                                            + condicao + u" ORDER BY RDB$FIELD_POSITION"_s);
        EXPECT_EQ(tabela.value(0) + u"|"_s + campos.join(u","_s), esperado);
    }
}

TEST_F(TPassos2801DadosTest, CodigosDeAplicacaoGanhamSeisDigitosUmaVez)
{
    // The tables as an older program left them: four-character codes, the key of the product's
    // applications pointing to the applications, the index on both columns.
    banco.Executa(
        {u"DROP TABLE PRODAPLIC"_s, u"DROP TABLE APLICACOES"_s,
         u"CREATE TABLE APLICACOES (CODAPLIC VARCHAR(4) NOT NULL, APLICACAO VARCHAR(50), "
         u"CONSTRAINT PK_APLICACOES PRIMARY KEY (CODAPLIC))"_s,
         u"CREATE TABLE PRODAPLIC (CODPROD VARCHAR(6) NOT NULL, CODAPLIC VARCHAR(4) NOT NULL, "
         u"CONSTRAINT PK_PRODAPLIC PRIMARY KEY (CODPROD, CODAPLIC), CONSTRAINT FK_PRODAPLIC_1 "
         u"FOREIGN KEY (CODAPLIC) REFERENCES APLICACOES (CODAPLIC))"_s,
         u"CREATE INDEX PRODAPLIC_IDX1 ON PRODAPLIC (CODPROD, CODAPLIC)"_s,
         u"INSERT INTO APLICACOES VALUES ('12', 'FREIO')"_s,
         u"INSERT INTO APLICACOES VALUES ('7', 'MOTOR')"_s,
         u"INSERT INTO PRODAPLIC VALUES ('000001', '12')"_s,
         u"INSERT INTO PRODAPLIC VALUES ('000001', '7')"_s});
    ASSERT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODAPLIC, APLICACAO FROM APLICACOES ORDER BY 1"_s),
              (QStringList{u"000007|MOTOR"_s, u"000012|FREIO"_s}));
    EXPECT_EQ(consulta(u"SELECT CODPROD, CODAPLIC FROM PRODAPLIC ORDER BY 2"_s),
              (QStringList{u"000001|000007"_s, u"000001|000012"_s}));
    const QString dominios = u"SELECT TRIM(RDB$RELATION_NAME) || ' ' || TRIM(RDB$FIELD_SOURCE) "
                             u"FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'CODAPLIC' AND "
                             u"RDB$RELATION_NAME IN ('APLICACOES', 'PRODAPLIC') ORDER BY 1"_s;
    EXPECT_EQ(consulta(dominios), (QStringList{u"APLICACOES CHAR6"_s, u"PRODAPLIC CHAR6"_s}));
    // The foreign key is not made again; the keys and the index are.
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                       u"RDB$RELATION_NAME IN ('APLICACOES', 'PRODAPLIC') AND RDB$CONSTRAINT_TYPE "
                       u"<> 'NOT NULL' ORDER BY 1"_s),
              (QStringList{u"PK_APLICACOES"_s, u"PK_PRODAPLIC"_s}));
    EXPECT_EQ(consulta(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM RDB$INDEX_SEGMENTS WHERE "
                       u"RDB$INDEX_NAME = 'PRODAPLIC_IDX1'"_s),
              QStringList{u"CODAPLIC"_s});

    // A code of six characters says the codes were made so: another run pads nothing more.
    banco.Executa(u"INSERT INTO APLICACOES VALUES ('9', 'RODA')"_s);
    ASSERT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(CODAPLIC) FROM APLICACOES ORDER BY APLICACAO"_s),
              (QStringList{u"000012"_s, u"000007"_s, u"9"_s}));
}

TEST_F(TPassos2801DadosTest, ChaveDaConciliacaoComIdentificadorLargo)
{
    // The table before the step: a numeric identifier under the key.
    banco.Executa(
        {u"DROP TABLE CONCILIACAOOFX"_s,
         u"CREATE TABLE CONCILIACAOOFX (IDCONCILIACAOITEM INTEIRO, TIPOMOVIMENTOOFX VARCHAR20, "
         u"VALOROFX NUMERICO, IDOFX INTEIRO, DOCUMENTOOFX VARCHAR50, DESCRICAOOFX VARCHAR100, "
         u"CONSTRAINT UNQ_CONCILIACAOOFX UNIQUE (IDCONCILIACAOITEM, TIPOMOVIMENTOOFX, VALOROFX, "
         u"IDOFX, DOCUMENTOOFX, DESCRICAOOFX))"_s,
         u"INSERT INTO CONCILIACAOOFX VALUES (1, 'DEBIT', 10, 123, 'D1', 'TARIFA')"_s});
    ASSERT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT TRIM(RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS WHERE "
                       u"RDB$RELATION_NAME = 'CONCILIACAOOFX' AND RDB$FIELD_NAME = 'IDOFX'"_s),
              QStringList{u"VARCHAR100"_s});
    EXPECT_EQ(consulta(u"SELECT IDOFX FROM CONCILIACAOOFX"_s), QStringList{u"123"_s});
    banco.Executa(u"INSERT INTO CONCILIACAOOFX VALUES (1, 'DEBIT', 10, "
                  u"'2024010112345678901234567890', 'D1', 'TARIFA')"_s);
    EXPECT_ANY_THROW(banco.Executa(u"INSERT INTO CONCILIACAOOFX VALUES (1, 'DEBIT', 10, '123', "
                                   u"'D1', 'TARIFA')"_s));
}

TEST_F(TPassos2801DadosTest, ParametrosPorFilialEstadoEAvisos)
{
    banco.Executa(
        {u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, UTILIZAPELVORACHECKOUT) VALUES ('01', 'RS', "
         u"1)"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, UTILIZAPELVORACHECKOUT) VALUES ('02', 'SP', "
         u"0)"_s,
         u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('01')"_s,
         u"INSERT INTO PARANFE (CODEMPRESA) VALUES ('02')"_s,
         u"INSERT INTO NFE_DISTRIBUICAO_DFE (ID, NSU, CODEMPRESA, NUMERONF, SERIE) VALUES (1, "
         u"'000000000000041', '01', '1', '1')"_s,
         u"INSERT INTO NFE_DISTRIBUICAO_DFE (ID, NSU, CODEMPRESA, NUMERONF, SERIE) VALUES (2, "
         u"'000000000000007', '01', '2', '1')"_s,
         u"INSERT INTO PARANFCE (CODEMPRESA, AGRUPARITENSREPETIDOS) VALUES ('01', 1)"_s,
         u"INSERT INTO PARANFCE (CODEMPRESA, AGRUPARITENSREPETIDOS) VALUES ('02', 1)"_s,
         u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
         u"('UF_OBRIGA_CBENEF', 'S', ',PR,RJ') MATCHING (ID_DESCRICAO)"_s,
         u"INSERT INTO PARAPDV (MENSAGEM) VALUES ('Aviso mudado à mão')"_s,
         u"UPDATE PARAPDV SET MENSAGEM = 'Aviso mudado à mão'"_s,
         u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, POSSUIACESSO) VALUES ('00001', "
         u"15, 1)"_s,
         u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, POSSUIACESSO) VALUES ('00002', "
         u"15, 0)"_s,
         u"DELETE FROM SCRIPTS WHERE SCRIPT IN ('ATUALIZA NSU CONSUMO INDEVIDO', 'DESABILITA "
         u"AGRUPAMENTO ITENS')"_s});
    ASSERT_EQ(roda(), QStringList());
    ASSERT_EQ(roda(), QStringList()); // nothing twice
    const TCasoPassos2801 casos[] = {
        {"NSU do painel: o maior da filial, zeros sem notas",
         u"SELECT CODEMPRESA, PNL_NF_CONSUMO_INDEVIDO, PNL_NF_ULTNSU_CONSUMOINDEVIDO FROM PARANFE "
         u"ORDER BY 1"_s,
         {u"01|0|000000000000041"_s, u"02|0|000000000000000"_s}},
        {"agrupamento desligado só na filial do checkout",
         u"SELECT CODEMPRESA, AGRUPARITENSREPETIDOS FROM PARANFCE ORDER BY 1"_s,
         {u"01|0"_s, u"02|1"_s}},
        {"PIX na tag do contribuinte só no RS",
         u"SELECT ID_CODEMPRESA, CAMPOINTEGER, UTILIZA_PAINEL_REGRAS FROM PARADIVEMP WHERE "
         u"ID_DESCRICAO = 'GERA_OBSCONT_PIX' ORDER BY 1"_s,
         {u"01|1|1"_s, u"02|0|1"_s}},
        {"ES acrescentado uma vez",
         u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UF_OBRIGA_CBENEF'"_s,
         {u",PR,RJ,ES"_s}},
        {"aviso escrito em toda linha quando nenhuma o tinha",
         u"SELECT DISTINCT MENSAGEM FROM PARAPDV"_s,
         {u"Realize a Migração do PDV para a Pré-Venda - Em 2025 o PDV será desligado! Clique "
          u"aqui e saiba mais"_s}},
        {"fechamento de caixa para quem tem a permissão 15",
         u"SELECT CODOPER, ID_PERMISSAO, DESCRICAO, POSSUIACESSO FROM CADOPER_PERMISSOES WHERE "
         u"ID_PERMISSAO = 21 ORDER BY 1"_s,
         {u"00001|21|Fechamento de Caixa|1"_s}},
        {"sub-passos gravados",
         u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT IN ('ATUALIZA NSU CONSUMO INDEVIDO', "
         u"'DESABILITA AGRUPAMENTO ITENS', 'ATUALIZANDO BANCO 28.01')"_s,
         {u"3"_s}},
    };
    for (const TCasoPassos2801 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2801DadosTest, CodigoTributarioJaCadastradoNaoTravaOPasso)
{
    banco.Executa({u"DELETE FROM CADASTROTRIBUTARIO WHERE COD_TRIBUTARIO <> '3'"_s,
                   u"UPDATE CADASTROTRIBUTARIO SET DESCRICAO = 'VAREJO' WHERE COD_TRIBUTARIO = "
                   u"'3'"_s,
                   u"DELETE FROM SCRIPTS WHERE SCRIPT = 'INSERE CADASTROS TRIBUTÁRIOS'"_s});
    ASSERT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*), MAX(IIF(COD_TRIBUTARIO = '3', DESCRICAO, NULL)) FROM "
                       u"CADASTROTRIBUTARIO"_s),
              QStringList{u"9|VAREJO"_s});
    EXPECT_TRUE(gravado(u"INSERE CADASTROS TRIBUTÁRIOS"_s));
    EXPECT_TRUE(gravado(g_chave));
}
