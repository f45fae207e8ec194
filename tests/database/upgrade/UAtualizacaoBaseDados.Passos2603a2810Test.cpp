#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "database/upgrade/MensagensSefaz.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/database/upgrade/ChavesPassos2603a2810.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
/// A database made new and fully upgraded, shared by the suite: the tests only read it.
class TPassos2603a2810Test : public TSuiteDoBancoModelo
{
};

/// A copy of its own, where steps run again on rows written in their pre-step shape.
class TPassos2603a2810DadosTest : public ::testing::Test
{
protected:
    /// Makes pChaves pending again and runs the runner as the upgrade screen does: only those
    /// steps and the keyless routines run. The failures it reported.
    QStringList roda(const QStringList &pChaves = {})
    {
        for (const QString &chave : pChaves)
            banco.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s);
        QStringList erros;
        TAtualizacaoBaseDados::ProcessaAtualizacao(
            banco.Conexao(), {},
            [&erros](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false,
            QString());
        return erros;
    }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoModelo banco;
};

struct TCasoPassos2603a2810
{
    const char *nome;
    QString sql;
    QStringList esperado;
};
} // namespace

TEST_F(TPassos2603a2810Test, BancoNovoAtualizadoComCadaPassoGravadoUmaVez)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : chavesPassos2603a2810()) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    // Runs at every upgrade, so it is never recorded.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO BANCO 28.10'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(TAtualizacaoBaseDados(s_banco->Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
}

TEST_F(TPassos2603a2810Test, MarcaDeAtualizacaoLimpaAposAtualizacaoCompleta)
{
    // Other workstations log in again only once the mark is clear.
    EXPECT_EQ(consulta(u"SELECT ID_DESCRICAO, CAST(CAMPOINTEGER AS INTEGER), "
                       u"COALESCE(CAMPOSTRING, '') FROM PARADIV WHERE ID_DESCRICAO IN "
                       u"('ATUALIZANDO_BD', 'MAQUINA_ATLZ_BD') ORDER BY ID_DESCRICAO"_s),
              (QStringList{u"ATUALIZANDO_BD|0|"_s, u"MAQUINA_ATLZ_BD||"_s}));
}

TEST_F(TPassos2603a2810Test, MensagensDaSefazSaoExatamenteAsDaLista)
{
    QStringList codigos;
    for (const MensagensSefaz::TMensagemSefaz &mensagem : MensagensSefaz::Lista())
        codigos << QString::fromUtf16(mensagem.codigo);
    EXPECT_EQ(codigos.size(), 84);
    codigos << u"142"_s; // the EPEC row, written after the list
    codigos.sort();
    EXPECT_EQ(consulta(u"SELECT CODIGO FROM MENSAGENSNFE WHERE TIPO = 'SEFAZ' ORDER BY CODIGO"_s),
              codigos);
}

TEST_F(TPassos2603a2810Test, FatosQueOsPassosDeixam)
{
    const TCasoPassos2603a2810 casos[] = {
        {"mensagem 204",
         u"SELECT DESCRICAO_REGRA, MENSAGEMAMIGAVEL FROM MENSAGENSNFE WHERE CODIGO = '204'"_s,
         {u"Duplicidade de NF-e|A SEFAZ REJEITOU. MOTIVO: JA EXISTE UMA NFE COM A MESMA "
          u"NUMERACAO. FAVOR ACIONAR O SUPORTE"_s}},
        {"mensagem derivada da regra",
         u"SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE WHERE CODIGO = '215'"_s,
         {u"A SEFAZ REJEITOU. MOTIVO: FALHA NO SCHEMA XML"_s}},
        {"mensagem 854 do passo de unidades",
         u"SELECT DESCRICAO_REGRA FROM MENSAGENSNFE WHERE CODIGO = '854'"_s,
         {u"Unidade Tributável incompatível com produto informado."_s}},
        {"mensagens XSD e EPEC",
         u"SELECT CODIGO || '/' || TIPO, DESCRICAO_REGRA FROM MENSAGENSNFE WHERE CODIGO IN "
         u"('cMun', 'CST', '142') ORDER BY CODIGO"_s,
         {u"142/SEFAZ|Ambiente de Contingência EPEC bloqueado para o Emitente."_s,
          u"CST/XSD|Código de Situação Tributária inválido."_s,
          u"cMun/XSD|Código do município inválido."_s}},
        {"tipo de documento OC",
         u"SELECT TIPODOCTO, DESCTIPO, COALESCE(ULTDOCRECEBER, '<null>') FROM TIPODOC WHERE "
         u"TIPODOCTO = 'OC'"_s,
         {u"OC|ORDEM COMPRA|<null>"_s}},
        {"bandeiras",
         u"SELECT COUNT(*), MIN(TBAND), MAX(TBAND) FROM BANDEIRAOPERCART"_s,
         {u"28|01|99"_s}},
        {"bandeira 03",
         u"SELECT OPERADORA, ATIVO FROM BANDEIRAOPERCART WHERE TBAND = '03'"_s,
         {u"American Express|S"_s}},
        {"carteiras ativas",
         u"SELECT DISTINCT DESCRICAO FROM CARTEIRADIGITAL WHERE ATIVO = 1 ORDER BY DESCRICAO"_s,
         {u"Banco do Brasil"_s, u"Mercado Pago"_s, u"Ostrabank"_s, u"Pix Offline"_s,
          u"Pix SiTef"_s}},
        {"carteiras do componente PIX",
         u"SELECT COUNT(*) FROM CARTEIRADIGITAL WHERE RUDI = 1"_s,
         {u"15"_s}},
        {"códigos ANP novos",
         u"SELECT CODPRODANP, ADREMICMS, UNIDADETRIB FROM PRODUTOANP WHERE CODPRODANP IN "
         u"('210203003', '320103003') ORDER BY CODPRODANP"_s,
         {u"210203003|1,2571|KG"_s, u"320103003|1,22|L"_s}},
        {"esquemas CT-e 4.00",
         u"SELECT ID, NOMEARQUIVO FROM CTEXSD WHERE VERSAO = '4.00' ORDER BY ID"_s,
         {u"5|cte_v4.00.xsd"_s, u"6|cteTiposBasico_v4.00.xsd"_s, u"7|tiposGeralCTe_v4.00.xsd"_s}},
        {"serviços CT-e 4.00",
         u"SELECT COUNT(*) FROM WEBSERVICESCTE WHERE VERSAO = '4.00' AND TIPO <> '10'"_s,
         {u"56"_s}},
        {"recepção síncrona de MS em homologação",
         u"SELECT URL FROM WEBSERVICESCTE WHERE UF = '50' AND AMBIENTE = '2' AND TIPO = '11'"_s,
         {u"https://homologacao.cte.ms.gov.br/ws/CTeRecepcaoSincV4?wsdl"_s}},
        {"QR code NFC-e RJ",
         u"SELECT COUNT(*) FROM PARANFCEWS WHERE UFWS = 'RJ' AND TIPOWS = 'Q'"_s,
         {u"2"_s}},
        {"autorizador virtual",
         u"SELECT COUNT(*) FROM PARANFEWS WHERE UFWS = 'VA' AND VERSAOXML = '4.00' AND TIPOAMB = "
         u"'1'"_s,
         {u"7"_s}},
        {"leiautes SPED",
         u"SELECT TIPO_ARQUIVO || LEIAUTE_SPED, CAST(DATA_INICIAL AS DATE), CAST(DATA_FINAL AS "
         u"DATE) FROM VERSAO_LEIAUTE_SPED WHERE LEIAUTE_SPED IN ('18', '19') ORDER BY 1"_s,
         {u"018|01/01/2024|01/01/2025"_s, u"019|01/01/2025|01/01/2999"_s}},
        {"colunas de relatório",
         u"SELECT NOMEFORM, CAMPO, DESCRICAO, TAMANHO FROM VARCOREL WHERE TABELA IN ('CADMARCA', "
         u"'PRODUTO') AND NOMEFORM IN ('FRLESTPR', 'FPROPRODU') AND CAMPO IN ('DESCRICAO', "
         u"'ID', 'ESTOQUEDISPONIVEL') ORDER BY NOMEFORM, CAMPO"_s,
         {u"FPROPRODU|DESCRICAO|DESC. MARCA|30"_s, u"FPROPRODU|ID|COD. MARCA|0"_s,
          u"FRLESTPR|DESCRICAO|DESC. MARCA|30"_s,
          u"FRLESTPR|ESTOQUEDISPONIVEL|Est. Disponivel|12"_s, u"FRLESTPR|ID|COD. MARCA|5"_s}},
        {"limite de venda PE",
         u"SELECT UF, VALOR FROM LIMITE_CLIENTE_VENDA_UF WHERE UF = 'PE'"_s,
         {u"PE|5000"_s}},
        {"procedures de 28.10",
         u"SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN "
         u"('AJUSTA_SALDO_MOVIBAN', 'SP_ABATER_DOCUREC_PROPORCIONAL') ORDER BY 1"_s,
         {u"AJUSTA_SALDO_MOVIBAN"_s, u"SP_ABATER_DOCUREC_PROPORCIONAL"_s}},
        {"identidade de LOGSISTEMA",
         u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'GENLOGSISTEMA_BI0'"_s,
         {u"1"_s}},
        {"parâmetros de 28.10",
         u"SELECT ID_DESCRICAO, CAST(CAMPOINTEGER AS INTEGER) FROM PARADIV WHERE ID_DESCRICAO IN "
         u"('DOZEZIRUZ_STATUSBACKUP', 'ACIONATIMERLIMPAMEMORIA', "
         u"'REPROCESSAMENTOAUTOMATICOBANCOS') ORDER BY 1"_s,
         {u"ACIONATIMERLIMPAMEMORIA|0"_s, u"DOZEZIRUZ_STATUSBACKUP|-1"_s,
          u"REPROCESSAMENTOAUTOMATICOBANCOS|0"_s}},
        {"código de sangria",
         u"SELECT TRIM(F.RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS F WHERE "
         u"F.RDB$RELATION_NAME = 'SANGRIA' AND F.RDB$FIELD_NAME = 'CODSANGRIA'"_s,
         {u"CHAR8"_s}},
    };
    for (const TCasoPassos2603a2810 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2603a2810Test, SegundaAtualizacaoNaoMudaNada)
{
    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TPassos2603a2810DadosTest, MensagensNFeRefazemAsDaSefazEGuardamAsDeEsquema)
{
    banco.Executa(
        {u"INSERT INTO MENSAGENSNFE (CODIGO, TIPO, DESCRICAO_REGRA, MENSAGEMAMIGAVEL) "
         u"VALUES ('777', 'SEFAZ', 'regra', 'escrita à mão')"_s,
         u"UPDATE MENSAGENSNFE SET MENSAGEMAMIGAVEL = 'editada' WHERE CODIGO = '204'"_s,
         u"UPDATE MENSAGENSNFE SET MENSAGEMAMIGAVEL = 'editada' WHERE CODIGO = 'cMun'"_s});
    ASSERT_EQ(roda({u"ATUALIZA MENSAGEMNFE"_s}), QStringList());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM MENSAGENSNFE WHERE TIPO = 'SEFAZ'"_s),
              QStringList{u"84"_s}); // "142" goes with the hand-written one
    EXPECT_EQ(consulta(u"SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE WHERE CODIGO IN ('204', "
                       u"'cMun') ORDER BY CODIGO"_s),
              (QStringList{u"A SEFAZ REJEITOU. MOTIVO: JA EXISTE UMA NFE COM A MESMA NUMERACAO. "
                           u"FAVOR ACIONAR O SUPORTE"_s,
                           u"editada"_s}));
    // The single-row step writes over a hand edit once, and then its key is recorded.
    ASSERT_EQ(roda({u"ATUALIZA MENSAGEMNFE 27.08"_s}), QStringList());
    banco.Executa(u"UPDATE MENSAGENSNFE SET MENSAGEMAMIGAVEL = 'editada' WHERE CODIGO = 'cMun'"_s);
    ASSERT_EQ(roda(), QStringList());
    EXPECT_EQ(consulta(u"SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE WHERE CODIGO = 'cMun'"_s),
              QStringList{u"editada"_s});
}

TEST_F(TPassos2603a2810DadosTest, AbatimentoProporcionalNosTitulosAbertos)
{
    const QString titulo = u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                           u"NUMDOCORIG, SITUACAO, GEROUREMESSA, VALORDOCTO) VALUES ('01', "
                           u"'00000001', 'DP', '%1', '%2', '1', 'N', %3)"_s;
    banco.Executa({titulo.arg(u"A1", u"100", u"50"), titulo.arg(u"A2", u"100", u"30"),
                   titulo.arg(u"A3", u"100", u"20"), titulo.arg(u"B1", u"200", u"40"),
                   titulo.arg(u"B2", u"200", u"60"),
                   u"EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL('100', '01', '00000001', "
                   u"100)"_s,
                   u"EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL('200', '01', '00000001', "
                   u"100.02)"_s});
    EXPECT_EQ(consulta(u"SELECT CODDOCTO, SITUACAO, VALORDOCTO, VALORORIGABATIMENTO FROM DOCUREC "
                       u"ORDER BY CODDOCTO"_s),
              (QStringList{u"A1|6|0|50"_s, u"A2|6|0|30"_s, u"A3|6|0|20"_s,
                           // more than the open total plus one cent: nothing changes
                           u"B1|1|40|"_s, u"B2|1|60|"_s}));
    banco.Executa(u"EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL('200', '01', '00000001', "
                  u"50)"_s);
    EXPECT_EQ(consulta(u"SELECT CODDOCTO, SITUACAO, VALORDOCTO FROM DOCUREC WHERE NUMDOCORIG = "
                       u"'200' ORDER BY CODDOCTO"_s),
              (QStringList{u"B1|1|20"_s, u"B2|1|30"_s}));
}

TEST_F(TPassos2603a2810DadosTest, SaldoDaContaBancariaRecalculado)
{
    const QString movimento = u"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, "
                              u"DATAMOV, NUMORD, TIPOLANC, DC, VALORMOV, VLRSALDO) VALUES ('01', "
                              u"'0001', '1234', '99', '%1', '%2', 'DEP', '%3', %4, 0)"_s;
    banco.Executa({movimento.arg(u"02.01.2024", u"2", u"C", u"10"),
                   movimento.arg(u"01.01.2024", u"1", u"C", u"100"),
                   movimento.arg(u"03.01.2024", u"3", u"D", u"30"),
                   movimento.arg(u"03.01.2024", u"4", u"C", u"5"),
                   u"EXECUTE PROCEDURE AJUSTA_SALDO_MOVIBAN('01', '0001', '1234', '99')"_s});
    EXPECT_EQ(consulta(u"SELECT NUMORD, VLRSALDO FROM MOVIBAN ORDER BY DATAMOV, NUMORD"_s),
              (QStringList{u"1|100"_s, u"2|110"_s, u"3|80"_s, u"4|85"_s}));
}

TEST_F(TPassos2603a2810DadosTest, CodigosDeSangriaCurtosGanhamZerosUmaVez)
{
    // The table as an older program left it: five-character codes.
    banco.Executa(
        {u"DROP TABLE SANGRIA"_s,
         u"CREATE TABLE SANGRIA (CODSANGRIA CHAR5 NOT NULL, USUARIO CHAR10 NOT NULL, "
         u"VALOR NUMERICO, CONSTRAINT PK_SANGRIA PRIMARY KEY (CODSANGRIA, USUARIO))"_s,
         u"INSERT INTO SANGRIA (CODSANGRIA, USUARIO, VALOR) VALUES ('123', 'ANA', 10)"_s,
         u"INSERT INTO SANGRIA (CODSANGRIA, USUARIO, VALOR) VALUES ('45678', 'BIA', 5)"_s});
    ASSERT_EQ(roda(), QStringList());
    ASSERT_EQ(roda(), QStringList()); // 28.10 runs at every upgrade: codes filled only once
    EXPECT_EQ(consulta(u"SELECT CODSANGRIA, USUARIO FROM SANGRIA ORDER BY USUARIO"_s),
              (QStringList{u"00000123|ANA"_s, u"00045678|BIA"_s}));
    EXPECT_EQ(consulta(u"SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM (SELECT S.RDB$FIELD_NAME "
                       u"FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON "
                       u"S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = "
                       u"'SANGRIA' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY "
                       u"S.RDB$FIELD_POSITION)"_s),
              QStringList{u"CODSANGRIA,USUARIO"_s});
}

TEST_F(TPassos2603a2810DadosTest, LeiauteSpedFechaOAnteriorNoInicioDoNovo)
{
    banco.Executa({u"DELETE FROM VERSAO_LEIAUTE_SPED WHERE LEIAUTE_SPED IN ('18', '19')"_s,
                   u"UPDATE VERSAO_LEIAUTE_SPED SET DATA_FINAL = '01.01.2999' WHERE LEIAUTE_SPED "
                   u"= '17'"_s});
    const QStringList antes = consulta(u"SELECT COUNT(*) FROM VERSAO_LEIAUTE_SPED WHERE "
                                       u"LEIAUTE_SPED = '17'"_s);
    ASSERT_EQ(roda(), QStringList());
    ASSERT_EQ(roda(), QStringList()); // no row twice
    const QString sql = u"SELECT TIPO_ARQUIVO || LEIAUTE_SPED, CAST(DATA_INICIAL AS DATE), "
                        u"CAST(DATA_FINAL AS DATE) FROM VERSAO_LEIAUTE_SPED WHERE LEIAUTE_SPED IN "
                        u"('17', '18', '19') ORDER BY 1"_s;
    QStringList esperado;
    if (antes == QStringList{u"1"_s})
        esperado << u"017|01/01/2023|01/01/2024"_s;
    esperado << u"018|01/01/2024|01/01/2025"_s << u"019|01/01/2025|01/01/2999"_s;
    EXPECT_EQ(consulta(sql), esperado);
}

TEST_F(TPassos2603a2810DadosTest, BandeirasJaCadastradasFicamComoEstavam)
{
    banco.Executa({u"DELETE FROM BANDEIRAOPERCART"_s,
                   u"INSERT INTO BANDEIRAOPERCART (TBAND, OPERADORA, ATIVO) VALUES ('01', "
                   u"'Visa Própria', 'N')"_s});
    ASSERT_EQ(roda({u"ATUALIZA BANDEIRA OPERADORA CARTAO"_s}), QStringList());
    EXPECT_EQ(consulta(u"SELECT TBAND, OPERADORA, ATIVO FROM BANDEIRAOPERCART"_s),
              QStringList{u"01|Visa Própria|N"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZA BANDEIRA OPERADORA "
                       u"CARTAO'"_s),
              QStringList{u"1"_s});
}

TEST_F(TPassos2603a2810DadosTest, DocumentoDeTerceiroPeloCnpjDaChave)
{
    banco.Executa({u"ALTER TABLE CTENFE ADD CHAVEACESSO VARCHAR(44)"_s,
                   u"ALTER TABLE CTENFE ADD DOCUMENTOTERCEIRO INTEGER"_s,
                   u"ALTER TABLE MDFENFE ADD CHAVEACESSO VARCHAR(44)"_s,
                   u"ALTER TABLE MDFENFE ADD DOCUMENTOTERCEIRO INTEGER"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, CGC) VALUES ('01', '11222333000181')"_s,
                   u"INSERT INTO CTENFE (ID, CHAVEACESSO) VALUES (1, "
                   u"'35240111222333000181570010000000011000000010')"_s,
                   u"INSERT INTO CTENFE (ID, CHAVEACESSO) VALUES (2, "
                   u"'35240199888777000166570010000000011000000010')"_s,
                   u"INSERT INTO MDFENFE (NUMNF, CHAVEACESSO) VALUES ('123', "
                   u"'35240111222333000181580010000000011000000010')"_s,
                   u"INSERT INTO MDFENFE (NUMNF, CHAVEACESSO) VALUES ('456', "
                   u"'35240199888777000166580010000000011000000010')"_s});
    ASSERT_EQ(roda({u"ATUALIZA DOCUMENTOTERCEIRO"_s}), QStringList());
    EXPECT_EQ(consulta(u"SELECT ID, DOCUMENTOTERCEIRO FROM CTENFE ORDER BY ID"_s),
              (QStringList{u"1|0"_s, u"2|1"_s}));
    EXPECT_EQ(consulta(u"SELECT NUMNF, DOCUMENTOTERCEIRO FROM MDFENFE ORDER BY NUMNF"_s),
              (QStringList{u"0456|1"_s, u"123|0"_s}));
}

TEST_F(TPassos2603a2810DadosTest, RetidoPorEstadoEParametrosDasFiliais)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'PE')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'MG')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('03', 'SP')"_s,
                   u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   u"VALUES ('03', 'ENVIARSEMGTIN', 'I', 7)"_s});
    const QStringList chaves{u"ATUALIZANDO TAG ICMS-ST RETIDO POR UF"_s,
                             u"ATUALIZANDO PARADIVEMP TODAS FILIAIS"_s};
    ASSERT_EQ(roda(chaves), QStringList());
    const QString valores = u"SELECT ID_CODEMPRESA, CAST(CAMPOINTEGER AS INTEGER) FROM PARADIVEMP "
                            u"WHERE ID_DESCRICAO = '%1' ORDER BY ID_CODEMPRESA"_s;
    const TCasoPassos2603a2810 casos[] = {
        {"ST retido",
         valores.arg(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE"),
         {u"01|0"_s, u"02|1"_s, u"03|1"_s}},
        {"sem GTIN: o valor posto à mão fica",
         valores.arg(u"ENVIARSEMGTIN"),
         {u"01|1"_s, u"02|0"_s, u"03|7"_s}},
        {"parâmetro de todas as filiais",
         valores.arg(u"VALIDABLOQUEIAULTIMADATAHORASEFAZ"),
         {u"01|2"_s, u"02|2"_s, u"03|2"_s}},
        {"data de nota técnica",
         u"SELECT COUNT(*), MIN(CAST(CAMPODATE AS DATE)) FROM PARADIVEMP WHERE ID_DESCRICAO = "
         u"'DATA_NT_1.6'"_s,
         {u"3|03/09/2018"_s}},
    };
    for (const TCasoPassos2603a2810 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
    // The retained-ST step writes over a value set by hand; the bulk step did not.
    banco.Executa(u"UPDATE PARADIVEMP SET CAMPOINTEGER = 5 WHERE ID_CODEMPRESA = '01' AND "
                  u"ID_DESCRICAO LIKE 'ENVIARDADOS_STRET%'"_s);
    ASSERT_EQ(roda(chaves), QStringList());
    EXPECT_EQ(consulta(valores.arg(u"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE")),
              (QStringList{u"01|0"_s, u"02|1"_s, u"03|1"_s}));
}

TEST_F(TPassos2603a2810DadosTest, FormulaDifalPorDentroParaNaoContribuinte)
{
    const QString anterior =
        u"(((DF_VALORBASE /(1-(( DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * "
        u"(DF_ALIQICMSUFDESTINO /100)) -( (DF_VALORBASE /(1-((                 "
        u"DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100))) * (DF_ALIQICMSINTER    /100))) * "
        u"((DF_ALIQICMSOPINTERESTADUAL)/100)"_s;
    banco.Executa({u"INSERT INTO FORMULASDIFAL (DESCRICAO, FORMULAUFDESTINO) VALUES ('antiga', '"_s
                       + anterior + u"')"_s,
                   u"INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, "
                   u"FORMULACLINAOCONTRIB, BCDIFALNAOCONTRIBDENTRO) SELECT 'SP', 'MG', MIN(ID), 0 "
                   u"FROM FORMULASDIFAL WHERE CAST(FORMULAUFDESTINO AS VARCHAR(1000)) = '"_s
                       + anterior + u"'"_s,
                   u"INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, "
                   u"FORMULACLINAOCONTRIB, BCDIFALNAOCONTRIBDENTRO) VALUES ('SP', 'RJ', 1, 0)"_s});
    ASSERT_EQ(roda({u"ATUALIZANDO FORMULAS DIFAL BC POR DENTRO"_s}), QStringList());
    EXPECT_EQ(consulta(u"SELECT E.UFDESTINO, F.DESCRICAO, E.BCDIFALNAOCONTRIBDENTRO FROM "
                       u"FORMULASDIFALPORESTADO E LEFT JOIN FORMULASDIFAL F ON F.ID = "
                       u"E.FORMULACLINAOCONTRIB WHERE E.UFORIGEM = 'SP' ORDER BY 1"_s),
              (QStringList{u"MG|Venda para NÃO Contribuinte de ICMS - Base por dentro|1"_s,
                           u"RJ|"_s
                               + consulta(u"SELECT DESCRICAO FROM FORMULASDIFAL WHERE ID = "
                                          u"1"_s)
                                     .value(0)
                               + u"|0"_s}));
}

TEST_F(TPassos2603a2810DadosTest, EnviarGtinDesligadoSoParaReferenciasInvalidas)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, FILIALATIVA) VALUES ('01', 'SP', "
                   u"'S')"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, USARREFFABRICANTE, "
                   u"USARREFGRADE, USARREFUNIDADE) VALUES ('01', '1', 'N', 'N', 0)"_s});
    struct TProduto
    {
        const char16_t *codigo, *referencia, *fabricante;
        const char *esperado;
    };
    // Only the product reference is marked: a bad manufacturer reference keeps the switch.
    const TProduto produtos[] = {
        {u"000001", u"7891234567895", u"1", "1"}, {u"000002", u"1234567", u"7891234567895", "0"},
        {u"000003", u"0011234567890", u"", "0"},  {u"000004", u"", u"12", "1"},
        {u"000005", u"78912345", u"", "1"},
    };
    for (const TProduto &produto : produtos)
        banco.Executa(
            u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ENVIARGTIN) "
            u"VALUES ('%1', '%2', '%3', 1)"_s.arg(QString::fromUtf16(produto.codigo),
                                                  QString::fromUtf16(produto.referencia),
                                                  QString::fromUtf16(produto.fabricante)));
    banco.Executa(u"UPDATE MENSAGENSNFE SET MENSAGEMAMIGAVEL = 'editada' WHERE CODIGO = '888'"_s);
    ASSERT_EQ(roda({u"ATUALIZANDO ENVIARGTIN"_s}), QStringList());
    for (const TProduto &produto : produtos) {
        SCOPED_TRACE(QString::fromUtf16(produto.codigo).toStdString());
        EXPECT_EQ(consulta(u"SELECT ENVIARGTIN FROM PRODUTO WHERE CODPROD = '"_s
                           + QString::fromUtf16(produto.codigo) + u"'"_s),
                  QStringList{QString::fromLatin1(produto.esperado)});
    }
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = 'ATUALIZANDO ENVIARGTIN'"_s),
              QStringList{u"1"_s});
    EXPECT_NE(consulta(u"SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE WHERE CODIGO = '888'"_s),
              QStringList{u"editada"_s});
    // The triggers of PRODUTO are on again.
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'PRODUTO' "
                       u"AND RDB$TRIGGER_INACTIVE = 1"_s),
              QStringList{u"0"_s});
}

TEST_F(TPassos2603a2810DadosTest, Passo2608NasFiliaisEChavesQueRefaz)
{
    banco.Executa({u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'MG')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('02', 'SP')"_s,
                   u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('03', 'RS')"_s,
                   u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                   u"('UF_EMITEREGISTROSPED1601', 'S', 'PR,MG,BA')"_s,
                   u"INSERT INTO SCRIPTS (SCRIPT) VALUES ('ATUALIZANDO TRIGGER ATUALOCITENS_A')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO, NOTASUBSTITUIDA) "
                   u"VALUES ('01', '00000010', '1', 'S', 0)"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO, NOTASUBSTITUIDA) "
                   u"VALUES ('01', '00000011', '1', 'S', 0)"_s,
                   u"INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, MOTIVOCANC) VALUES ('01', "
                   u"'00000010', '1', 'NOTA EM CONTINGÊNCIA CANCELADA AUTOMATICAMENTE POR "
                   u"SUBSTITUIÇÃO')"_s});
    ASSERT_EQ(roda({u"ATUALIZANDO BANCO 26.08"_s, u"ATUALIZANDO NOTAS SUBSTITUIDAS CANC."_s}),
              QStringList());
    const QString valores = u"SELECT ID_CODEMPRESA, CAST(CAMPOINTEGER AS INTEGER) FROM PARADIVEMP "
                            u"WHERE ID_DESCRICAO = '%1' ORDER BY ID_CODEMPRESA"_s;
    const TCasoPassos2603a2810 casos[] = {
        {"registro 1601 pelo estado da lista",
         valores.arg(u"EMITEREGISTROSPED1601"),
         {u"01|1"_s, u"02|0"_s, u"03|0"_s}},
        {"lista apagada",
         u"SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO = 'UF_EMITEREGISTROSPED1601'"_s,
         {u"0"_s}},
        {"nota por meio eletrônico no RS",
         valores.arg(u"EMITE_NF_PAGTO_ELETRONICO"),
         {u"01|0"_s, u"02|0"_s, u"03|1"_s}},
        {"passo de gatilho refeito",
         u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ATUALIZANDO TRIGGER "
         u"ATUALOCITENS'"_s,
         {u"0"_s}},
        {"nota substituída",
         u"SELECT NUMNF, NOTASUBSTITUIDA FROM NFSAIDC ORDER BY NUMNF"_s,
         {u"00000010|1"_s, u"00000011|0"_s}},
        {"tipo de movimento 66",
         u"SELECT ABREVIATURA FROM TIPOMOVIMENTACAO WHERE CODIGO = '66'"_s,
         {u"Lanç. Saída Pedidos"_s}},
    };
    for (const TCasoPassos2603a2810 &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(consulta(caso.sql), caso.esperado);
    }
}

TEST_F(TPassos2603a2810DadosTest, LimiteDeVendaGravadoUmaVez)
{
    banco.Executa(u"UPDATE LIMITE_CLIENTE_VENDA_UF SET VALOR = 1234 WHERE UF = 'PE'"_s);
    ASSERT_EQ(roda(), QStringList());
    // The key is recorded: a value changed by hand stays.
    EXPECT_EQ(consulta(u"SELECT VALOR FROM LIMITE_CLIENTE_VENDA_UF WHERE UF = 'PE'"_s),
              QStringList{u"1234"_s});
    ASSERT_EQ(roda({u"ATUALIZA LIMITE CLIENTE VENDA PE 5000"_s}), QStringList());
    EXPECT_EQ(consulta(u"SELECT UF, VALOR, OBRIGA_NOME FROM LIMITE_CLIENTE_VENDA_UF WHERE UF = "
                       u"'PE'"_s),
              QStringList{u"PE|5000|0"_s});
}
