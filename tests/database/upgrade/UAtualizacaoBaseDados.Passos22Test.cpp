#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
class TPassos22Test : public TPassoRotuladoTeste
{
};

/// A database already upgraded once, shared by the suite: the tests only read it.
class TPassos22LeituraTest : public TSuiteDoBancoModelo
{
};
} // namespace

TEST_F(TPassos22LeituraTest, LinhasSemeadasPelosPassos)
{
    struct Caso
    {
        const char *nome;
        QString sql;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"limites por estado",
         u"SELECT COUNT(*), SUM(OBRIGA_NOME) FROM LIMITE_CLIENTE_VENDA_UF"_s,
         {u"27|1"_s}},
        {"limites de excecao",
         u"SELECT UF, CAST(VALOR AS INTEGER) FROM LIMITE_CLIENTE_VENDA_UF WHERE VALOR <> 10000 "
         u"ORDER BY UF"_s,
         // MG goes up to 10000 with a later step.
         {u"BA|500"_s, u"PB|500"_s, u"PE|5000"_s, u"SE|5000"_s, u"TO|3000"_s}},
        {"adquirentes",
         u"SELECT LIST(DESCRICAO, ',') FROM (SELECT DESCRICAO FROM OPERADORASADQUIRENTES ORDER BY "
         u"ID)"_s,
         {u"CIELO,REDECARD,STONE,GETNET"_s}},
        // The message text of 231 that 22.06B writes is replaced by the authority's list of a
        // later step, which restores exactly its own rows.
        {"cfop de estorno",
         u"SELECT LIST(CFOP, ',') FROM (SELECT CFOP FROM CFOP_OPERACAO WHERE TABELA = "
         u"'PEDIDOESTORNO' ORDER BY CFOP)"_s,
         {u"1949,2102,2949,5949,6949"_s}},
        {"segmentos",
         u"SELECT COUNT(*) FROM VERTICAIS WHERE CODVERTICAL BETWEEN 1 AND 6"_s,
         {u"6"_s}},
        {"traducoes do ct-e",
         u"SELECT COUNT(*), MAX(ID), COUNT(DISTINCT CODIGO) FROM TRADUCAOEXCECOES"_s,
         {u"22|22|17"_s}},
        {"servicos do ct-e",
         u"SELECT TIPO, COUNT(*) FROM WEBSERVICESCTE WHERE VERSAO = '3.00' GROUP BY TIPO ORDER BY "
         u"CHAR_LENGTH(TIPO), TIPO"_s,
         {u"1|14"_s, u"2|14"_s, u"3|14"_s, u"4|14"_s, u"5|14"_s, u"6|14"_s, u"10|16"_s}},
        {"esquemas do ct-e",
         u"SELECT LIST(NOMEARQUIVO, ',') FROM (SELECT NOMEARQUIVO FROM CTEXSD ORDER BY ID)"_s,
         // The 4.00 schemas come after them with the CT-e 4.00 step.
         {u"CTe_v3.00.xsd,cteTiposBasico_v3.00.xsd,tiposGeralCTe_v3.00.xsd,enviCTe_v3.00.xsd,"
          u"cte_v4.00.xsd,cteTiposBasico_v4.00.xsd,tiposGeralCTe_v4.00.xsd"_s}},
        {"nomes dos movimentos",
         u"SELECT (SELECT MRETORNO FROM PTIPO_MOV('18')), COALESCE((SELECT MRETORNO FROM "
         u"PTIPO_MOV('03')), 'nulo') FROM RDB$DATABASE"_s,
         {u"Ent. Correc. Apont.|nulo"_s}},
        {"nfc-e de minas",
         u"SELECT TIPOAMB, COUNT(*) FROM PARANFCEWS WHERE UFWS = 'MG' AND VERSAOXML = '4.00' "
         u"GROUP BY 1 ORDER BY 1"_s,
         {u"1|8"_s, u"2|8"_s}},
        {"mensagens da sefaz de 23.04",
         u"SELECT CODIGO, TIPO FROM MENSAGENSNFE WHERE CODIGO IN ('207', '273', 'CNPJFab') ORDER "
         u"BY CODIGO"_s,
         {u"207|SEFAZ"_s, u"273|SEFAZ"_s, u"CNPJFab|XSD"_s}},
        {"estados do responsavel tecnico",
         u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UF_GERARESPONSAVELTECNICO'"_s,
         {u"AM,MS,PE,PR,SC,TO"_s}},
        {"responsavel tecnico por estado",
         u"SELECT COUNT(*), COUNT(DISTINCT UF) FROM DADOSRESPONSAVELTECNICO"_s,
         {u"27|27"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos22Test, PermissoesSoParaOsOperadoresQueNaoAsTem)
{
    banco.Executa({u"INSERT INTO CADOPER (CODOPER) VALUES ('00001')"_s,
                   u"INSERT INTO CADOPER (CODOPER) VALUES ('00002')"_s,
                   u"INSERT INTO CADOPER (CODOPER) VALUES ('00003')"_s,
                   u"INSERT INTO CADOPER_PERMISSOES (CODOPER, ID_PERMISSAO, DESCRICAO, "
                   u"POSSUIACESSO) VALUES ('00002', 7, 'Cancelar NFC-e', 1)"_s,
                   u"UPDATE LIMITE_CLIENTE_VENDA_UF SET VALOR = 2000 WHERE UF = 'SP'"_s});
    EXPECT_EQ(
        roda(u"ATUALIZANDO BANCO NOVA NFCE"_s, &TAtualizacaoBaseDados::PAtualizaScriptNovaNFCe),
        QStringList());
    EXPECT_EQ(consulta(u"SELECT CODOPER, POSSUIACESSO FROM CADOPER_PERMISSOES WHERE ID_PERMISSAO "
                       u"= 7 ORDER BY CODOPER"_s),
              (QStringList{u"00001|0"_s, u"00002|1"_s, u"00003|0"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*), SUM(POSSUIACESSO) FROM CADOPER_PERMISSOES WHERE "
                       u"ID_PERMISSAO = 18"_s),
              QStringList{u"3|3"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM OPERADORASADQUIRENTES"_s), QStringList{u"4"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*), CAST(MAX(IIF(UF = 'SP', VALOR, 0)) AS INTEGER) FROM "
                       u"LIMITE_CLIENTE_VENDA_UF"_s),
              QStringList{u"27|2000"_s});
}

TEST_F(TPassos22Test, CodigosIpmDaBahiaSoOsQueFaltam)
{
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CODIGOS_IPM WHERE UF = 'BA'"_s), QStringList{u"0"_s});
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'BA')"_s,
                   u"INSERT INTO CODIGOS_IPM (ID, UF, CODIGOIPM) VALUES (1, 'BA', 'BAE06')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.12"_s, &TAtualizacaoBaseDados::PAtualizaScript2212),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT ID, CODIGOIPM FROM CODIGOS_IPM WHERE UF = 'BA' ORDER BY ID"_s),
              (QStringList{u"1|BAE06"_s, u"2|BAS06"_s}));
}

TEST_F(TPassos22Test, SincronizacaoSoDasNotasDoInicioDeJaneiroDe2019)
{
    banco.Executa(
        {u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, DATAHORAEMISSAO, SINCEMISSAO) "
         u"VALUES ('01', '1', '1', '10.01.2019', 0)"_s,
         u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, DATAHORAEMISSAO, SINCEMISSAO) "
         u"VALUES ('01', '2', '1', '16.01.2019', 0)"_s,
         u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, DATAHORAPROTOCOLO, SINCEMISSAO) "
         u"VALUES ('01', '1', '1', '01.01.2019', 0)"_s});
    const QString senha = u"SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ADMIN'"_s;
    const QStringList senhaAntes = consulta(senha);
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 22.12"_s, &TAtualizacaoBaseDados::PAtualizaScript2212),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT NUMNFCE, SINCEMISSAO FROM COMPLNFCE ORDER BY NUMNFCE"_s),
              (QStringList{u"1|1"_s, u"2|0"_s}));
    EXPECT_EQ(consulta(u"SELECT SINCEMISSAO FROM COMPLNFE"_s), QStringList{u"1"_s});
    // The ADMIN password stays as the site set it.
    EXPECT_EQ(consulta(senha), senhaAntes);
}

TEST_F(TPassos22Test, IdentidadesDoCteETraducoesSemRepetir)
{
    EXPECT_EQ(roda(u"ATUALIZANDO CTE"_s, &TAtualizacaoBaseDados::PAtualizaScriptCTe),
              QStringList());
    banco.Executa({u"INSERT INTO CTE (ID) VALUES (0)"_s, u"INSERT INTO CTE (ID) VALUES (57)"_s,
                   u"INSERT INTO TRADUCAOEXCECOES (CODIGO, EXCECAO, RETORNO) VALUES ('1', 'a', "
                   u"'b')"_s});
    EXPECT_EQ(consulta(u"SELECT ID FROM CTE ORDER BY ID"_s), (QStringList{u"1"_s, u"57"_s}));
    // A new translation follows the 22 the step writes with their own IDs.
    EXPECT_EQ(consulta(u"SELECT MAX(ID), COUNT(*) FROM TRADUCAOEXCECOES"_s),
              QStringList{u"23|23"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM WEBSERVICESCTE WHERE VERSAO = '3.00'"_s),
              QStringList{u"100"_s});
}

TEST_F(TPassos22Test, TipoDeEmissaoRenumeradoSemMoverDuasVezes)
{
    for (int codigo = 1; codigo <= 6; ++codigo)
        banco.Executa(u"INSERT INTO CTE (ID, TIPOEMISSAO) VALUES (%1, %1)"_s.arg(codigo));
    for (int codigo : {1, 2, 5})
        banco.Executa(u"INSERT INTO MDFE (ID, TIPOEMISSAO) VALUES (%1, %1)"_s.arg(codigo));
    EXPECT_EQ(roda(u"ATUALIZA TIPOEMISSAO CTE-MDFE"_s,
                   &TAtualizacaoBaseDados::PAtualizaTipoEmissaoCTeMDFe),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT LIST(TIPOEMISSAO, ',') FROM (SELECT TIPOEMISSAO FROM CTE ORDER BY "
                       u"ID)"_s),
              QStringList{u"3,4,6,7,4,6"_s});
    EXPECT_EQ(consulta(u"SELECT LIST(TIPOEMISSAO, ',') FROM (SELECT TIPOEMISSAO FROM MDFE ORDER "
                       u"BY ID)"_s),
              QStringList{u"1,4,4"_s});
}

TEST_F(TPassos22Test, ParametrosDe2304PorEstadoDaFilial)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'RS')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('03', 'SP')"_s,
                   u"UPDATE PARADIV SET CAMPOSTRING = 'SP' WHERE ID_DESCRICAO = "
                   u"'UF_GERARESPONSAVELTECNICO'"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 23.04"_s, &TAtualizacaoBaseDados::PAtualizaScript2304),
              QStringList());
    EXPECT_EQ(consulta(u"SELECT ID_CODEMPRESA, CAST(CAMPOINTEGER AS INTEGER) FROM PARADIVEMP WHERE "
                       u"ID_DESCRICAO = 'ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE' ORDER BY 1"_s),
              (QStringList{u"01|1"_s, u"02|1"_s, u"03|0"_s}));
    EXPECT_EQ(consulta(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = "
                       u"'UF_GERARESPONSAVELTECNICO'"_s),
              QStringList{u"AM,MS,PE,PR,SC,TO"_s});
}

TEST_F(TPassos22Test, LinksDosServicosSoOsConfigurados)
{
    banco.Executa(u"UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                  u"('APITRIBUTARIA_URL', 'S', 'http://do-site') MATCHING (ID_DESCRICAO)"_s);
    qputenv("TARNOVELISK_LINK_ACESSO_REMOTO", "https://suporte.exemplo");
    qunsetenv("TARNOVELISK_URL_API_TRIBUTARIA");
    QStringList erros;
    TAtualizacaoBaseDados atualizacao(
        banco.Conexao(), {}, [&erros](const QString &f, const QString &e) { erros << f + e; },
        false);
    atualizacao.ExecutaAtualizacao();
    qunsetenv("TARNOVELISK_LINK_ACESSO_REMOTO");
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT ID_DESCRICAO, CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO IN "
                       u"('LINKACESSOREMOTOKOV', 'APITRIBUTARIA_URL') ORDER BY 1"_s),
              (QStringList{u"APITRIBUTARIA_URL|http://do-site"_s,
                           u"LINKACESSOREMOTOKOV|https://suporte.exemplo"_s}));
}
