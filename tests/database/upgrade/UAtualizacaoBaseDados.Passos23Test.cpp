#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/database/upgrade/PassoRotuladoTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using TMetodoPassoPassos23 = void (TAtualizacaoBaseDados::*)(const QString &, bool);

struct TPassoDaSeriePassos23
{
    const char16_t *chave;
    TMetodoPassoPassos23 metodo;
};

// The labelled steps built here that a new database records.
const TPassoDaSeriePassos23 g_passosPassos23[] = {
    {u"ATUALIZANDO MDFE", &TAtualizacaoBaseDados::PAtualizaScriptMDFE},
    {u"ATUALIZANDO BANCO 23.08", &TAtualizacaoBaseDados::PAtualizaScript2308},
    {u"ATUALIZANDO BANCO 23.09", &TAtualizacaoBaseDados::PAtualizaScript2309},
    {u"TEXTODENAOCOBRANCAFCP", &TAtualizacaoBaseDados::PAtualizaTextoNaoCobrancaFCP},
    {u"ATUALIZANDO CONCILIACAO", &TAtualizacaoBaseDados::PAtualizaConciliacao},
    {u"ATUALIZANDO SCRIPT SPC E SERASA", &TAtualizacaoBaseDados::PAtualizaScriptNegativacao},
    {u"ATUALIZANDO BANCO 24.01", &TAtualizacaoBaseDados::PAtualizaScript2401},
};

/// A database already upgraded once, shared by the suite: the tests only read it.
class TPassos23Test : public TSuiteDoBancoModelo
{
};

/// Runs a step of the table again on rows written in their pre-step shape.
class TPassos23DadosTest : public TPassoRotuladoTeste
{
protected:
    /// The failures the step of pChave reported; it is recorded exactly when it reported none.
    QStringList roda(const QString &pChave)
    {
        for (const TPassoDaSeriePassos23 &passo : g_passosPassos23) {
            if (pChave != QStringView(passo.chave))
                continue;
            const QStringList erros = TPassoRotuladoTeste::roda(pChave, passo.metodo);
            EXPECT_EQ(gravado(pChave), erros.isEmpty());
            return erros;
        }
        ADD_FAILURE() << "passo desconhecido";
        return {};
    }
};
} // namespace

TEST_F(TPassos23Test, BancoNovoAtualizadoComCadaPassoGravadoUmaVez)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const TPassoDaSeriePassos23 &passo : g_passosPassos23) {
        const QString chave = QString::fromUtf16(passo.chave);
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(s_banco->Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassos23Test, SegundaAtualizacaoNaoMudaNada)
{
    const QString contagens =
        u"SELECT (SELECT COUNT(*) FROM WEBSERVICESMDFE) || '|' || (SELECT COUNT(*) FROM "
        u"MENSAGEMCODIGOHTTP) || '|' || (SELECT COUNT(*) FROM MOTIVO_DESONERACAO) FROM "
        u"RDB$DATABASE"_s;
    esperaSegundaAtualizacaoSemMudanca();
    TBancoSegundaAtualizacao depois;
    EXPECT_EQ(linhasDe(depois.Conexao(), contagens), consulta(contagens));
}

TEST_F(TPassos23Test, LinhasSemeadasPelosPassos)
{
    struct Caso
    {
        const char *nome;
        QString sql;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"servicos do mdf-e por ambiente",
         u"SELECT AMBIENTE, COUNT(*), COUNT(DISTINCT UF) FROM WEBSERVICESMDFE WHERE VERSAO = "
         u"'3.00' AND TIPO IN ('1', '2', '3', '4', '6') GROUP BY 1 ORDER BY 1"_s,
         {u"1|135|27"_s, u"2|135|27"_s}},
        {"qr code do mdf-e",
         u"SELECT COUNT(*), COUNT(DISTINCT URL) FROM WEBSERVICESMDFE WHERE TIPO = '10'"_s,
         {u"54|1"_s}},
        {"endereco de um servico do mdf-e",
         u"SELECT URL FROM WEBSERVICESMDFE WHERE UF = '31' AND AMBIENTE = '2' AND TIPO = '4'"_s,
         {u"https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeRecepcaoEvento/"
          u"MDFeRecepcaoEvento.asmx"_s}},
        {"esquemas do mdf-e",
         u"SELECT ID, ORDEM, NOMEARQUIVO, VERSAO FROM MDFEXSD ORDER BY ID"_s,
         {u"1|1|mdfe_v3.00.xsd|3.00"_s, u"2|2|mdfeTiposBasico_v3.00.xsd|3.00"_s,
          u"3|3|tiposGeralMDFe_v3.00.xsd|3.00"_s, u"4|4|enviMDFe_v3.00.xsd|3.00"_s}},
        {"data da versao do mdf-e",
         u"SELECT TIPO, COALESCE(CAST(CAMPODATE AS VARCHAR(20)), 'nula') FROM PARADIV WHERE "
         u"ID_DESCRICAO = 'DATAVERSAOMDFE'"_s,
         {u"I|nula"_s}},
        {"motivos de desoneracao",
         u"SELECT COUNT(*), LIST(CODIGO_MOTIVO, ',') FROM (SELECT CODIGO_MOTIVO FROM "
         u"MOTIVO_DESONERACAO ORDER BY 1)"_s,
         {u"13|1,3,4,5,6,7,8,9,10,11,12,16,90"_s}},
        {"motivo de produtor",
         u"SELECT DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO WHERE "
         u"CODIGO_MOTIVO = 3"_s,
         {u"Produtor Agropecuário|20,40,41,50,70,90"_s}},
        {"ajustes da base de pis e cofins",
         u"SELECT CODIGO, CHAR_LENGTH(DESCRICAO), DATA_INICIO FROM CODAJUSTESBCPISCOFINS WHERE "
         u"CODIGO IN (21, 42) ORDER BY 1"_s,
         {u"21|41|01/01/2011"_s, u"42|59|01/01/2011"_s}},
        {"naturezas da base de credito",
         u"SELECT COUNT(*), MIN(CODIGO), MAX(CODIGO) FROM NATUREZABASECALCULOCREDITO"_s,
         {u"18|1|18"_s}},
        {"situacoes de pis e cofins",
         u"SELECT COUNT(*), SUM(CAST(CSTPIS AS INTEGER)), SUM(CAST(CSTCOFINS AS INTEGER)) FROM "
         u"CSTPISCOFINS"_s,
         {u"33|33|33"_s}},
        {"situacao 49",
         u"SELECT DESCRICAO FROM CSTPISCOFINS WHERE CST IN ('01', '49', '98', '99') ORDER BY "
         u"CST"_s,
         {u"Operação Tributável com Alíquota Básica"_s, u"Outras Operações de Saída"_s,
          u"Outras Operações de Entrada"_s, u"Outras Operações"_s}},
        {"mensagens http",
         u"SELECT COUNT(*), SUM(IIF(MENSAGEMAMIGAVEL = '', 1, 0)) FROM MENSAGEMCODIGOHTTP"_s,
         {u"64|22"_s}},
        {"mensagem http 403",
         u"SELECT MENSAGEMAMIGAVEL FROM MENSAGEMCODIGOHTTP WHERE CODIGO = 403"_s,
         {u"Acesso proibido, verifique as credênciais de acesso [403]."_s}},
        // The authority's messages 23.08 adds are gone after a full upgrade: a later step
        // restores exactly the authority's own list of them.
        {"orgaos de negativacao",
         u"SELECT IDORGAO, NOMEORGAO FROM ORGAONEGATIVACAO ORDER BY 1"_s,
         {u"1|SPC"_s, u"2|SERASA"_s}},
        {"parametros de 23.08 e 23.09",
         u"SELECT ID_DESCRICAO, TIPO, COALESCE(CAMPOSTRING, CAST(CAMPOINTEGER AS INTEGER)) FROM "
         u"PARADIV WHERE ID_DESCRICAO IN ('UF_OBRIGA_CBENEF', 'CST_AJUSTES_PIS_COFINS', "
         u"'UFSNFCESV', 'UF_GERARDIFALSIMPLESNACIONAL', 'NOMEAPLICATIVOACESSOREMOTO', "
         u"'HORARIO_VERAO_ATIVO', 'TIMEOUTCAPPTA', 'UFS_ACEITAM_CSOSN_900') ORDER BY 1"_s,
         {u"CST_AJUSTES_PIS_COFINS|S|01,02,03,04,05,06,07,08,09,49,99"_s,
          u"HORARIO_VERAO_ATIVO|I|0"_s, u"NOMEAPLICATIVOACESSOREMOTO|S|Support-LogMeInRescue.exe"_s,
          u"TIMEOUTCAPPTA|I|10"_s,
          u"UFSNFCESV|I|AC;AL;AP;BA;DF;ES;MA;PA;PB;PI;RJ;RN;RO;RR;SE;TO;"_s,
          u"UFS_ACEITAM_CSOSN_900|S|AC/BA/MT/PR/RD/SP"_s, u"UF_GERARDIFALSIMPLESNACIONAL|S|MG"_s,
          // Step 28.01 appends ES to the list.
          u"UF_OBRIGA_CBENEF|S|PR,RJ,RS,ES"_s}},
        {"parametros do checkout",
         u"SELECT ID_DESCRICAO, TIPO, CAST(CAMPOINTEGER AS INTEGER) FROM PARAMCHECKOUT WHERE "
         u"ID_DESCRICAO IN ('NUMVIASSANGSUP', 'EXIBETELAKITINCLUSAO') ORDER BY 1"_s,
         {u"EXIBETELAKITINCLUSAO|I|1"_s, u"NUMVIASSANGSUP|I|1"_s}},
        {"nfc-e de pb e pe",
         u"SELECT UFWS, TIPOWS, TIPOAMB FROM PARANFCEWS WHERE VERSAOXML = '4.00' AND UFWS IN "
         u"('PB', 'PE') ORDER BY 1, 2, 3"_s,
         {u"PB|C|1"_s, u"PB|C|2"_s, u"PB|Q|1"_s, u"PB|Q|2"_s, u"PE|C|2"_s, u"PE|Q|2"_s}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos23Test, GeradoresEGatilhosDeIdentidade)
{
    // Trigger, its table and the generator its body names.
    const std::tuple<const char16_t *, const char16_t *, const char16_t *> casos[] = {
        {u"MDFE_BI0", u"MDFE", u"GEN_MDFE_ID"},
        {u"MUNICARREGAMDFE_BI0", u"MUNICIPIOCARREGAMENTOMDFE", u"GEN_MUNICARREGAMDFE_ID"},
        {u"PERCURSOMDFE_BI0", u"PERCURSOMDFE", u"GEN_PERCURSOMDFE_ID"},
        {u"RESTITUICAOICMSSTENTDEV_BI0", u"RESTITUICAOICMSSTENTDEV",
         u"GEN_RESTITUICAOICMSSTENTDEV_ID"},
        {u"AJUSTESBCPISCOFINS_BI0", u"AJUSTESBCPISCOFINS", u"GEN_AJUSTESBCPISCOFINS_ID"},
        {u"DEMAISOPERACOESCREDITO_BI0", u"DEMAISOPERACOESCREDITO", u"GEN_DEMAISOPERACOES_ID"},
        {u"CONCILIACAOITEM_BI0", u"CONCILIACAOITEM", u"GEN_CONCILIACAOITEM_ID"},
        {u"NCM_BI0", u"NCM", u"G_NCM_ID"},
        {u"CONTRATORECORRENCIA_BI0", u"CONTRATORECORRENCIA", u"GEN_CONTRATORECORRENCIA"},
        {u"LOTES_ID", u"LOTES", u"GEN_LOTES_ID"},
    };
    for (const auto &[trigger, tabela, gerador] : casos) {
        const QString nome = QString::fromUtf16(trigger);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(consulta(u"SELECT TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, "
                           u"IIF(RDB$TRIGGER_SOURCE CONTAINING '"_s
                           + QString::fromUtf16(gerador)
                           + u"', 'S', 'N') FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '"_s + nome
                           + u"'"_s),
                  QStringList{QString::fromUtf16(tabela) + u"|1|S"_s});
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '"_s
                           + QString::fromUtf16(gerador) + u"'"_s),
                  QStringList{u"1"_s});
    }
    for (const QString &gerador : {u"GEN_MDFE_LOTE"_s, u"GEN_CODGRADE_JAVA"_s,
                                   u"GEN_NEGATIVACAO_ID"_s, u"GEN_CODNEGATIVACAO"_s}) {
        SCOPED_TRACE(gerador.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '"_s
                           + gerador + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TPassos23Test, IdentificadoresHexadecimaisEUuid)
{
    const std::pair<int, const char16_t *> casos[] = {
        {255, u"FF"}, {16, u"10"}, {0, u"0"}, {10, u"A"}, {4096, u"1000"}};
    for (const auto &[numero, esperado] : casos) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(consulta(u"SELECT OUTPUTNUMBER FROM KOV_INTTOHEX(%1)"_s.arg(numero)),
                  QStringList{QString::fromUtf16(esperado)});
    }
    EXPECT_EQ(consulta(u"SELECT UUID FROM KOV_UUID_TO_CHAR(X'0A0102030405060708090A0B0C0D0EFF')"_s),
              QStringList{u"0A010203-0405-0607-0809-0A0B0C0D0EFF"_s});
    const QStringList uuid = consulta(u"SELECT ID FROM KOV_UUID"_s);
    ASSERT_EQ(uuid.size(), 1);
    EXPECT_EQ(uuid.front().size(), 36);
    for (const int posicao : {8, 13, 18, 23})
        EXPECT_EQ(uuid.front().at(posicao), u'-');
}

TEST_F(TPassos23DadosTest, IdentidadeSoQuandoNulaOuZeroESempreNoContrato)
{
    banco.Executa({u"INSERT INTO MDFE (ID) VALUES (0)"_s, u"INSERT INTO MDFE (ID) VALUES (57)"_s,
                   u"INSERT INTO CONTRATORECORRENCIA (ID) VALUES (50)"_s,
                   u"INSERT INTO PRECLIENTE (ID) VALUES ('')"_s,
                   u"INSERT INTO PRECLIENTE (ID) VALUES ('MEU-ID')"_s});
    EXPECT_EQ(consulta(u"SELECT ID FROM MDFE ORDER BY ID"_s), (QStringList{u"1"_s, u"57"_s}));
    EXPECT_EQ(consulta(u"SELECT ID FROM CONTRATORECORRENCIA"_s), QStringList{u"1"_s});
    const QStringList preClientes = consulta(u"SELECT ID FROM PRECLIENTE ORDER BY ID"_s);
    ASSERT_EQ(preClientes.size(), 2);
    EXPECT_EQ(preClientes.at(0).size(), 36);
    EXPECT_EQ(preClientes.at(1), u"MEU-ID"_s);
}

TEST_F(TPassos23DadosTest, MdfeDeNovoSubstituiEnderecosSemDuplicarLinhas)
{
    banco.Executa(
        {u"UPDATE WEBSERVICESMDFE SET URL = 'http://antigo' WHERE UF = '31' AND AMBIENTE = '1' "
         u"AND TIPO = '2' AND VERSAO = '3.00'"_s,
         u"INSERT INTO WEBSERVICESMDFE (UF, AMBIENTE, TIPO, URL, VERSAO) VALUES ('31', '1', '2', "
         u"'http://versao1', '1.00')"_s,
         u"UPDATE PARADIV SET CAMPODATE = '01.02.2020' WHERE ID_DESCRICAO = 'DATAVERSAOMDFE'"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO MDFE"_s), QStringList());
    EXPECT_EQ(
        consulta(u"SELECT VERSAO, URL FROM WEBSERVICESMDFE WHERE UF = '31' AND AMBIENTE = "
                 u"'1' AND TIPO = '2' ORDER BY VERSAO"_s),
        (QStringList{u"1.00|http://versao1"_s, u"3.00|https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcao/"
                                               u"MDFeRecepcao.asmx"_s}));
    // The synchronous reception rows (service 11) are step 28.01's.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM WEBSERVICESMDFE WHERE VERSAO = '3.00' AND TIPO <> "
                       u"'11'"_s),
              QStringList{u"324"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MDFEXSD"_s), QStringList{u"4"_s});
    EXPECT_EQ(consulta(u"SELECT CAMPODATE FROM PARADIV WHERE ID_DESCRICAO = 'DATAVERSAOMDFE'"_s),
              QStringList{u"01/02/2020"_s});
}

TEST_F(TPassos23DadosTest, CodigosDeBeneficioHabilitadosPelasNotasEObrigatorios)
{
    banco.Executa(
        {u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('01', 'SP', 'S')"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('02', 'RJ', 'S')"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, CODTRIBUT) "
         u"VALUES ('01', '1', '1', '000001', '0000', 1, '040')"_s,
         u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, CODTRIBUT) "
         u"VALUES ('01', '1', '1', '000002', '0000', 2, '000')"_s,
         u"INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
         u"HABILITADO) VALUES ('SP', '00', 0, 0)"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 23.08"_s), QStringList());
    // The active branches' states get the ten situations; only those the invoices used are on,
    // and situation 00 never is.
    EXPECT_EQ(consulta(u"SELECT UF, CODIGOTRIBUTARIO FROM CODIGOBENEFICIO_CONFIG WHERE "
                       u"HABILITADO = 1 ORDER BY 1, 2"_s),
              QStringList{u"SP|40"_s});
    EXPECT_EQ(consulta(u"SELECT LIST(CODIGOTRIBUTARIO, ',') FROM (SELECT CODIGOTRIBUTARIO FROM "
                       u"CODIGOBENEFICIO_CONFIG WHERE OBRIGATORIO = 1 AND UF = 'RJ' ORDER BY 1)"_s),
              QStringList{u"20,30,40,51,70"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM CODIGOBENEFICIO_CONFIG WHERE OBRIGATORIO = 1 AND "
                       u"UF <> 'RJ'"_s),
              QStringList{u"0"_s});
}

TEST_F(TPassos23DadosTest, LinhasDoSiteFicamEMensagemPassaASefaz)
{
    banco.Executa(
        {u"UPDATE MOTIVO_DESONERACAO SET CODIGOS_TRIBUTARIOS = '90' WHERE CODIGO_MOTIVO = 9"_s,
         u"DELETE FROM MOTIVO_DESONERACAO WHERE CODIGO_MOTIVO = 16"_s,
         u"UPDATE MENSAGENSNFE SET TIPO = 'XSD', MENSAGEMAMIGAVEL = 'antiga' WHERE CODIGO = "
         u"'303'"_s,
         u"UPDATE PARADIV SET CAMPOSTRING = 'SP' WHERE ID_DESCRICAO = 'UF_OBRIGA_CBENEF'"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 23.08"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT CODIGO_MOTIVO, CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO "
                       u"WHERE CODIGO_MOTIVO IN (9, 16) ORDER BY 1"_s),
              (QStringList{u"9|90"_s, u"16|40,41,50"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*), MIN(TIPO), CAST(MIN(MENSAGEMAMIGAVEL) AS VARCHAR(100)) "
                       u"FROM MENSAGENSNFE WHERE CODIGO = '303'"_s),
              QStringList{u"1|SEFAZ|Este destinatário se encontra com o CNPJ não habilitado na "
                          u"UF."_s});
    EXPECT_EQ(consulta(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = "
                       u"'UF_OBRIGA_CBENEF'"_s),
              QStringList{u"SP"_s});
}

TEST_F(TPassos23DadosTest, EmbasamentoSoNosRegimesAntigosDoTipoUmSemTexto)
{
    // ID: the case; TIPO, PERIODOFINAL, EMBASAMENTOFISCAL.
    banco.Executa(
        {u"INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, TIPO, PERIODOFINAL) "
         u"VALUES (1, '01', 'R', 1, "
         u"'01.08.2017')"_s,
         u"INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, TIPO, PERIODOFINAL) "
         u"VALUES (2, '01', 'R', 2, "
         u"'01.08.2017')"_s,
         u"INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, TIPO, PERIODOFINAL) "
         u"VALUES (3, '01', 'R', 1, "
         u"'03.08.2017')"_s,
         u"INSERT INTO REGIMEESPECIAL (ID, CODEMPRESA, CODREGIMEESPECIAL, TIPO, PERIODOFINAL, "
         u"EMBASAMENTOFISCAL) VALUES (4, '01', 'R', 1, '01.08.2017', 'Outro')"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 23.09"_s), QStringList());
    EXPECT_EQ(
        consulta(u"SELECT ID, COALESCE(EMBASAMENTOFISCAL, '-') FROM REGIMEESPECIAL ORDER "
                 u"BY ID"_s),
        (QStringList{u"1|Art. 11 da Resolução nº 4929/2016"_s, u"2|-"_s, u"3|-"_s, u"4|Outro"_s}));
}

TEST_F(TPassos23DadosTest, GeradoresDeLocalizacaoPorFilialMantemOValor)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'SP')"_s,
                   u"CREATE SEQUENCE GEN_LOCALIZACAO01"_s,
                   u"ALTER SEQUENCE GEN_LOCALIZACAO01 RESTART WITH 40"_s});
    EXPECT_EQ(roda(u"ATUALIZANDO BANCO 23.09"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT GEN_ID(GEN_LOCALIZACAO01, 0), GEN_ID(GEN_LOCALIZACAO02, 0) FROM "
                       u"RDB$DATABASE"_s),
              QStringList{u"40|0"_s});
}

TEST_F(TPassos23DadosTest, TextoDoFcpSoNasFiliaisAtivasDoRio)
{
    banco.Executa(
        {u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('01', 'RJ', 'S')"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('02', 'RJ', 'N')"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('03', 'SP', 'S')"_s,
         u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('04', 'RJ', NULL)"_s});
    for (const QString &filial : {u"01"_s, u"02"_s, u"03"_s, u"04"_s})
        banco.Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOSTRING) "
                      u"VALUES ('"_s
                      + filial + u"', 'TEXTODENAOCOBRANCAFCP', 'S', '')"_s);
    EXPECT_EQ(roda(u"TEXTODENAOCOBRANCAFCP"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT ID_CODEMPRESA, CHAR_LENGTH(CAMPOSTRING) FROM PARADIVEMP WHERE "
                       u"ID_DESCRICAO = 'TEXTODENAOCOBRANCAFCP' ORDER BY 1"_s),
              (QStringList{u"01|84"_s, u"02|0"_s, u"03|0"_s, u"04|0"_s}));
}

TEST_F(TPassos23DadosTest, OrgaoDeNegativacaoRenomeado)
{
    banco.Executa(u"UPDATE ORGAONEGATIVACAO SET NOMEORGAO = 'OUTRO' WHERE IDORGAO = 2"_s);
    EXPECT_EQ(roda(u"ATUALIZANDO SCRIPT SPC E SERASA"_s), QStringList());
    EXPECT_EQ(consulta(u"SELECT NOMEORGAO FROM ORGAONEGATIVACAO WHERE IDORGAO = 2"_s),
              QStringList{u"SERASA"_s});
}
