#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/RetratoCatalogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString g_passo1808 = u"ATUALIZANDO BANCO 18.08"_s;
const QString g_passoDevolucao = u"ATUALIZANDO BANCO 18.08 TPODEVOLUCAO"_s;
const QString g_passo1812 = u"ATUALIZANDO BANCO 18.12"_s;

class TPassos1808Test : public ::testing::Test
{
protected:
    /// Runs the one step of pChave again, as on a database where it is pending.
    void rodaPasso(const QString &pChave) { erros << rodaPassoHistorico(banco.Conexao(), pChave); }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// The columns of the key or index pNome, in order, joined by ",".
    QString camposDe(const QString &pNome)
    {
        return consulta(u"SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS S WHERE "
                        u"S.RDB$INDEX_NAME = COALESCE((SELECT RDB$INDEX_NAME FROM "
                        u"RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '"_s
                        + pNome + u"'), '"_s + pNome + u"') ORDER BY S.RDB$FIELD_POSITION"_s)
            .join(u',');
    }

    /// The domain of a column ("<none>" when the column is missing).
    QString dominio(const QString &pTabela, const QString &pCampo)
    {
        return consulta(u"SELECT TRIM(RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS WHERE "
                        u"RDB$RELATION_NAME = '"_s
                        + pTabela + u"' AND RDB$FIELD_NAME = '"_s + pCampo + u"'"_s)
            .value(0, u"<none>"_s);
    }

    TBancoModelo banco;
    QStringList erros;
};
} // namespace

TEST_F(TPassos1808Test, NovoBancoGravaCadaPassoUmaVezSemDiferencaDeEstrutura)
{
    EXPECT_EQ(TBancoModelo::ErrosDoModelo(), QStringList());
    for (const QString &chave : {g_passo1808, g_passoDevolucao, g_passo1812}) {
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s + chave + u"'"_s),
                  QStringList{u"1"_s});
    }
    EXPECT_EQ(TAtualizacaoBaseDados(banco.Conexao(), {}, {}, false).DiferencasEstrutura(),
              QStringList());
    esperaSegundaAtualizacaoSemMudanca();
}

TEST_F(TPassos1808Test, ChavesEColunasQueOsPassosDeixam)
{
    struct Caso
    {
        const char16_t *nome;
        const char16_t *campos;
    };
    const Caso chaves[] = {
        {u"PK_PARAURL", u"CODPARAURL"},
        {u"PK_HISTINTEGECOM", u"ID"},
        {u"PK_IMGPRODECOMMERCE", u"CODPROD,URLIMAGEM"},
        {u"PK_LOGERROECOM", u"ID"},
        {u"PK_PARANFCEXSD", u"IDNFCEXSD"},
        {u"PK_INUTILIZACAONFCE", u"IDINUTILIZACAONFCE"},
        {u"MOVIREC_IDX3", u"CODEMPRESA,DT_MOVIMENTO,NUMSEQECF"},
        {u"PK_DCTF_PISCOFINS", u"CODRECEITA,PISCOFINS"},
        {u"PK_SERVICO_CODATIVIDADE", u"CODPROD,CODMUNICIPIO"},
        {u"PK_COMPLEMENTOPEDIDOECOM", u"CODEMPRESA,TIPOPEDIDO,CODPEDIDO"},
        {u"PK_SUBGRADE_APELIDO", u"CODSUBGRADE"},
        {u"PK_IDMETA", u"CODMETA"},
        {u"PK_METAPORVALOR", u"CODVENDEDOR,MESANO"},
        {u"PK_PRODUTOBANDEIRACARTAO", u"CODPRODUTOBANDEIRA,CODOPERADORA"},
        {u"DOCUREC_IDX4", u"CODAUTORIZACAO,DOCTOAUTORIZACAO"},
        {u"DOCUREC_IDX5", u"DT_EMISSAO,CODEMPRESA"},
    };
    for (const Caso &caso : chaves) {
        SCOPED_TRACE(QString::fromUtf16(caso.nome).toStdString());
        EXPECT_EQ(camposDe(QString::fromUtf16(caso.nome)), QString::fromUtf16(caso.campos));
    }
    struct Coluna
    {
        const char16_t *tabela;
        const char16_t *campo;
        const char16_t *dominio;
    };
    const Coluna colunas[] = {
        {u"PARAFAT", u"FORMULAPC", u"BLOB50"},
        {u"PARAMAT", u"FORMULAPC", u"BLOB50"},
        {u"PARAREC", u"UTILIZACOBRANCAINFORMATIZADA", u"<none>"},
        {u"PARAFAT", u"BLVDPRVISTA", u"<none>"},
        {u"PARAFAT", u"BLOQPRLIQUIDOABAIXOPRVISTA", u"<none>"},
        {u"PARAFAT", u"BLOQUEARPRECOLIQMENORQUEAVISTA", u"INTEIRO"},
        {u"TIPOVENDA", u"USARPRECO", u"INTEIRO"},
        {u"TIPOVENDA", u"TEMP", u"<none>"},
        {u"RETORNOOPERADORASDECARTAO", u"CODOPERADORA", u"VARCHAR2"},
        {u"RETORNOOPERADORASDECARTAO", u"OPERADORA", u"<none>"},
        {u"CONTRATOOPERADORACARTAOCREDITO", u"CODOPERADORA", u"VARCHAR2"},
        {u"NFSAIDC", u"CODIGOOPERADOR", u"VARCHAR5"},
        {u"PARANFCE", u"SINCRONIZANFEKOV", u"VARCHAR1"},
        {u"VERSAOEXEKOV", u"VERSAOEXENFCE", u"VARCHAR15"},
    };
    for (const Coluna &c : colunas) {
        SCOPED_TRACE(QString::fromUtf16(c.campo).toStdString());
        EXPECT_EQ(dominio(QString::fromUtf16(c.tabela), QString::fromUtf16(c.campo)),
                  QString::fromUtf16(c.dominio));
    }
    // The schema files of the NFC-e numbered in the order listed (later steps add version 4.00).
    EXPECT_EQ(consulta(u"SELECT IDNFCEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML FROM "
                       u"PARANFCEXSD WHERE VERSAOXML = '3.10' ORDER BY IDNFCEXSD"_s),
              (QStringList{u"1|NFC|1|leiauteNFe_v3.10.xsd|3.10"_s, u"2|NFC|2|nfe_v3.10.xsd|3.10"_s,
                           u"3|NFC|3|tiposBasico_v3.10.xsd|3.10"_s,
                           u"4|PCN|1|envEventoCancNFe_v1.00.xsd|3.10"_s,
                           u"5|PCN|2|procEventoCancNFe_v1.00.xsd|3.10"_s}));
}

TEST_F(TPassos1808Test, FormulaDeCustoViraTextoLongoEmCadaLinha)
{
    // The cost formula as a text column, as before the step; PARAMAT with two rows.
    banco.Executa({u"ALTER TABLE PARAFAT DROP FORMULAPC"_s,
                   u"ALTER TABLE PARAFAT ADD FORMULAPC VARCHAR(500)"_s,
                   u"ALTER TABLE PARAMAT DROP FORMULAPC"_s,
                   u"ALTER TABLE PARAMAT ADD FORMULAPC VARCHAR(250)"_s});
    banco.Executa({u"DELETE FROM PARAMAT"_s, u"DELETE FROM PARAFAT"_s,
                   u"INSERT INTO PARAFAT (FORMULAPC) VALUES ('MF_PRECONF * 1.1')"_s,
                   u"INSERT INTO PARAMAT (FORMULAPC, CODMATERIALEMP) VALUES ('MF_A + 1', 'A')"_s,
                   u"INSERT INTO PARAMAT (FORMULAPC, CODMATERIALEMP) VALUES (NULL, 'B')"_s,
                   u"INSERT INTO PARAMAT (FORMULAPC, CODMATERIALEMP) VALUES ('MF_C', 'C')"_s});
    rodaPasso(g_passo1808);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(dominio(u"PARAFAT"_s, u"FORMULAPC"_s), u"BLOB50"_s);
    EXPECT_EQ(consulta(u"SELECT FORMULAPC FROM PARAFAT"_s), QStringList{u"MF_PRECONF * 1.1"_s});
    EXPECT_EQ(consulta(u"SELECT CODMATERIALEMP, FORMULAPC FROM PARAMAT ORDER BY 1"_s),
              (QStringList{u"A|MF_A + 1"_s, u"B|"_s, u"C|MF_C"_s}));
    EXPECT_EQ(dominio(u"PARAMAT"_s, u"FORMULAPC_ANTERIOR"_s), u"<none>"_s);
}

TEST_F(TPassos1808Test, SoAsColunasDaEntradaNomeiamONumeroOriginal)
{
    // As step 18.05 left them: every NUMERONF moved.
    banco.Executa({u"DELETE FROM VARCOREL"_s,
                   u"INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, TAMANHO) VALUES (1, "
                   u"'NFENTRC', 'NUMERONFORIGINAL', 'F1', 10)"_s,
                   u"INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, TAMANHO) VALUES (2, "
                   u"'NFSAIDC', 'NUMERONFORIGINAL', 'F2', 10)"_s});
    rodaPasso(g_passo1808);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT TABELA, CAMPO, TAMANHO FROM VARCOREL ORDER BY TABELA"_s),
              (QStringList{u"NFENTRC|NUMERONFORIGINAL|10"_s, u"NFSAIDC|NUMERONF|10"_s}));
}

TEST_F(TPassos1808Test, DevolucoesDeVendaEntramNoCustoUmaVez)
{
    struct Caso
    {
        const char *nome;
        bool comDevolucoes;
        const char16_t *antes;
        const char16_t *depois;
    };
    const Caso casos[] = {
        {"duas devolucoes", true, u"'01#'", u"01#12#15#"},
        {"lista vazia continua vazia", true, u"NULL", u""},
        {"sem devolucoes nada muda", false, u"'01#'", u"01#"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBancoModelo b;
        b.Executa({u"DELETE FROM PARAFAT"_s, u"INSERT INTO PARAFAT (GRAVACUSTO) VALUES ("_s
                                                 + QString::fromUtf16(caso.antes) + u")"_s});
        if (caso.comDevolucoes)
            b.Executa({u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA) VALUES ('12', 'A', "
                       u"'S')"_s,
                       u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA) VALUES ('15', 'A', "
                       u"'S')"_s,
                       u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA) VALUES ('16', 'B', "
                       u"'S')"_s});
        b.Executa(u"DELETE FROM SCRIPTS WHERE SCRIPT = '"_s + g_passoDevolucao + u"'"_s);
        EXPECT_EQ(rodaPassoHistorico(b.Conexao(), g_passo1808), QStringList());
        EXPECT_EQ(linhasDe(b.Conexao(), u"SELECT GRAVACUSTO FROM PARAFAT"_s),
                  QStringList{QString::fromUtf16(caso.depois)});
        // Recorded once: the next run leaves the list alone.
        EXPECT_EQ(rodaPassoHistorico(b.Conexao(), g_passo1808), QStringList());
        EXPECT_EQ(linhasDe(b.Conexao(), u"SELECT GRAVACUSTO FROM PARAFAT"_s),
                  QStringList{QString::fromUtf16(caso.depois)});
        EXPECT_EQ(linhasDe(b.Conexao(), u"SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '"_s
                                            + g_passoDevolucao + u"'"_s),
                  QStringList{u"1"_s});
    }
}

TEST_F(TPassos1808Test, LiquidacaoRecusadaSoEmRecebivelPago)
{
    struct Caso
    {
        const char *nome;
        const char16_t *pago; // VALORPAGO of a receivable of 100
        const char16_t *estornado;
        bool recusado;
    };
    const Caso casos[] = {
        {"recebivel pago com liquidacao", u"100", u"NULL", true},
        {"segunda liquidacao parcial", u"40", u"'N'", false},
        {"liquidacao anterior estornada", u"100", u"'S'", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.Executa({u"DELETE FROM MOVIREC"_s, u"DELETE FROM DOCUREC"_s,
                       u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, "
                       u"VALORDOCTO, VALORPAGO) VALUES ('01', 'DP', 'D1', 'C1', 100, "_s
                           + QString::fromUtf16(caso.pago) + u")"_s,
                       u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, "
                       u"NUMORD, TIPOMOV, ESTORNADO) VALUES ('01', 'DP', 'D1', 'C1', '1', '04', "_s
                           + QString::fromUtf16(caso.estornado) + u")"_s});
        QString erro;
        try {
            banco.Executa(u"INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, "
                          u"NUMORD, TIPOMOV) VALUES ('01', 'DP', 'D1', 'C1', '2', '04')"_s);
        } catch (const std::exception &e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro.contains(u"Documento já liquidado. Favor verificar!"_s), caso.recusado)
            << erro.toStdString();
    }
}

TEST_F(TPassos1808Test, HistoricoDaLojaNumeradoPeloGerador)
{
    banco.Executa({u"INSERT INTO HISTINTEGECOM (ENTIDADE) VALUES ('PRODUTO')"_s,
                   u"INSERT INTO HISTINTEGECOM (ID, ENTIDADE) VALUES (99, 'CLIENTE')"_s,
                   u"INSERT INTO LOGERROECOM (DESCRICAOERRO) VALUES ('falha')"_s});
    EXPECT_EQ(consulta(u"SELECT ID, ENTIDADE FROM HISTINTEGECOM ORDER BY ID"_s),
              (QStringList{u"1|PRODUTO"_s, u"2|CLIENTE"_s}));
    EXPECT_EQ(consulta(u"SELECT ID FROM LOGERROECOM"_s), QStringList{u"1"_s});
    // A new NFC-e branch synchronises and prints as its defaults say.
    banco.Executa(u"INSERT INTO PARANFCE (CODEMPRESA) VALUES ('01')"_s);
    EXPECT_EQ(consulta(u"SELECT SINCRONIZANFEKOV, IMPRIMIRDANFE FROM PARANFCE"_s),
              QStringList{u"S|0"_s});
}

TEST_F(TPassos1808Test, DadosDeSubstituicaoObrigatoriosSoComSubstituicaoNaSaida)
{
    banco.Executa({u"DELETE FROM PARACAD"_s,
                   u"INSERT INTO PARACAD (NUMORD, SUBSTRIBSAIDA) VALUES (1, 'S')"_s,
                   u"INSERT INTO PARACAD (NUMORD, SUBSTRIBSAIDA) VALUES (2, NULL)"_s,
                   u"INSERT INTO PARACAD (NUMORD, SUBSTRIBSAIDA) VALUES (3, 'N')"_s});
    rodaPasso(g_passo1808);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT NUMORD, OBRIGA_DADOS_ST_PRODUTO FROM PARACAD ORDER BY 1"_s),
              (QStringList{u"1|S"_s, u"2|N"_s, u"3|N"_s}));
}

TEST_F(TPassos1808Test, HoraDeEmissaoUmMinutoAntesDaSaida)
{
    banco.Executa({u"DELETE FROM NFSAIDC"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, HORASAIDA) VALUES ('01', "
                   u"'1', '1', '14:30')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, HORASAIDA) VALUES ('01', "
                   u"'2', '1', '08:00')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, HORASAIDA) VALUES ('01', "
                   u"'3', '1', '00:00')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, HORASAIDA) VALUES ('01', "
                   u"'4', '1', '9:05')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, HORASAIDA, HORAEMISSAO) "
                   u"VALUES ('01', '5', '1', '10:00', '09:00:00')"_s});
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    // A leaving time that is not HH:MM keeps the others from being lost.
    EXPECT_EQ(
        consulta(u"SELECT NUMNF, HORAEMISSAO FROM NFSAIDC ORDER BY NUMNF"_s),
        (QStringList{u"1|14:29:00"_s, u"2|07:59:00"_s, u"3|23:59:00"_s, u"4|"_s, u"5|09:00:00"_s}));
}

TEST_F(TPassos1808Test, PrazosDosTiposDeVenda)
{
    banco.Executa({u"DELETE FROM PRAZOSTIPOVENDA"_s, u"DELETE FROM TIPOVENDA"_s,
                   u"INSERT INTO TIPOVENDA (CODTVENDA, VALIDAPRAZOCONVENIO, "
                   u"VALIDAPRAZOFINANCEIRA) VALUES ('01', 'N', 'N')"_s,
                   u"INSERT INTO TIPOVENDA (CODTVENDA) VALUES ('02')"_s,
                   u"INSERT INTO TIPOVENDA (CODTVENDA, VALIDAPRAZOCONVENIO, "
                   u"VALIDAPRAZOFINANCEIRA) VALUES ('03', 'S', NULL)"_s,
                   u"INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('02', '001')"_s,
                   u"INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('03', '001')"_s});
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT CODTVENDA, VALIDAPRAZOCONVENIO, VALIDAPRAZOFINANCEIRA FROM "
                       u"TIPOVENDA ORDER BY 1"_s),
              (QStringList{u"01|S|S"_s, u"02|N|N"_s, u"03|S|"_s}));
}

TEST_F(TPassos1808Test, ParametrosDeTextoViramInteiros)
{
    // The pre-step shape: text flags.
    banco.Executa({u"ALTER TABLE TIPOVENDA DROP USARPRECO"_s,
                   u"ALTER TABLE TIPOVENDA ADD USARPRECO VARCHAR(1)"_s,
                   u"ALTER TABLE PARAFAT ADD BLVDPRVISTA VARCHAR(50)"_s,
                   u"ALTER TABLE PARAFAT ADD BLOQPRLIQUIDOABAIXOPRVISTA VARCHAR(1)"_s});
    banco.Executa({u"DELETE FROM TIPOVENDA"_s, u"DELETE FROM PARAFAT"_s,
                   u"INSERT INTO TIPOVENDA (CODTVENDA, USARPRECO) VALUES ('01', '1')"_s,
                   u"INSERT INTO TIPOVENDA (CODTVENDA, USARPRECO) VALUES ('02', NULL)"_s,
                   u"INSERT INTO PARAFAT (BLVDPRVISTA, BLOQPRLIQUIDOABAIXOPRVISTA) VALUES ('S', "
                   u"NULL)"_s});
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(dominio(u"TIPOVENDA"_s, u"USARPRECO"_s), u"INTEIRO"_s);
    EXPECT_EQ(consulta(u"SELECT CODTVENDA, USARPRECO FROM TIPOVENDA ORDER BY 1"_s),
              (QStringList{u"01|1"_s, u"02|"_s}));
    EXPECT_EQ(consulta(u"SELECT BLOQUEARPRECOMENORQUEAVISTA, PEDESENHAMENORQUEAVISTAQUANDO, "
                       u"BLOQUEARPRECOLIQMENORQUEAVISTA FROM PARAFAT"_s),
              QStringList{u"1|-1|0"_s});
    EXPECT_EQ(dominio(u"PARAFAT"_s, u"BLVDPRVISTA"_s), u"<none>"_s);
}

TEST_F(TPassos1808Test, CodigoDaOperadoraRenomeadoAntesDaChaveDosContratos)
{
    // The contracts table as step 18.05 makes it, with a one-character acquirer code.
    banco.Executa(u"DROP TABLE CONTRATOOPERADORACARTAOCREDITO"_s);
    banco.Executa({u"CREATE TABLE CONTRATOOPERADORACARTAOCREDITO (CODEMPRESA VARCHAR(2), "
                   u"OPERADORA VARCHAR(1), CONTRATO VARCHAR(10), CODBANCO VARCHAR(4))"_s});
    banco.Executa(u"INSERT INTO CONTRATOOPERADORACARTAOCREDITO (CODEMPRESA, OPERADORA, CONTRATO) "
                  u"VALUES ('01', '3', 'C1')"_s);
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(dominio(u"CONTRATOOPERADORACARTAOCREDITO"_s, u"OPERADORA"_s), u"<none>"_s);
    EXPECT_EQ(consulta(u"SELECT CODOPERADORA FROM CONTRATOOPERADORACARTAOCREDITO"_s),
              QStringList{u"3"_s});
    // Step 21.02 then keys the contracts by branch, acquirer and contract.
    rodaPasso(u"ATUALIZANDO BANCO 21.02"_s);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(camposDe(u"PK_CONTRATOOPERADORA"_s), u"CODEMPRESA,CODOPERADORA,CONTRATO"_s);
}

TEST_F(TPassos1808Test, NotasDoImobilizadoComAgenteEOrigem)
{
    // The fixed-asset invoice as step 18.05 makes it: the supplier in CODFORNEC.
    banco.Executa(u"DROP TABLE CIAP_NF"_s);
    banco.Executa({u"CREATE TABLE CIAP_NF (COD_IMOBILIZADO VARCHAR(20) NOT NULL, CODEMPRESA "
                   u"VARCHAR(2) NOT NULL, CODFORNEC VARCHAR(6) NOT NULL, NUMERONF VARCHAR(8) NOT "
                   u"NULL, SERIE VARCHAR(3) NOT NULL, MODELO VARCHAR(2) NOT NULL, "
                   u"CONSTRAINT PK_CIAP_NF PRIMARY KEY (COD_IMOBILIZADO, CODEMPRESA, CODFORNEC, "
                   u"NUMERONF, SERIE, MODELO))"_s});
    banco.Executa(u"INSERT INTO CIAP_NF (COD_IMOBILIZADO, CODEMPRESA, CODFORNEC, NUMERONF, "
                  u"SERIE, MODELO) VALUES ('I1', '01', 'F1', '123', '1', '55')"_s);
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(camposDe(u"PK_CIAP_NF"_s),
              u"COD_IMOBILIZADO,CODEMPRESA,CODAGENTE,NUMERONF,SERIE,MODELO,ORIGEMNOTA"_s);
    EXPECT_EQ(consulta(u"SELECT CODAGENTE, NUMERONF, ORIGEMNOTA FROM CIAP_NF"_s),
              QStringList{u"F1|123|T"_s});
    EXPECT_EQ(dominio(u"CIAP_NF"_s, u"CODAGENTE"_s), u"VARCHAR8"_s);
}

TEST_F(TPassos1808Test, OperadorDaNFCeEDatasAntigasDaOperadora)
{
    banco.Executa({u"DELETE FROM NFSAIDC"_s, u"DELETE FROM RETORNOOPERADORASDECARTAO"_s,
                   u"INSERT INTO CADOPER (CODOPER, USUARIO) VALUES ('00007', 'MARIA')"_s,
                   u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, USUARIO) "
                   u"VALUES ('01', '55', '00000001', '00000001', 'MARIA')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                   u"CANCELADO) VALUES ('01', '1', '65', '55', '00000001', 'N')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                   u"CANCELADO) VALUES ('01', '2', '1', '55', '00000001', 'N')"_s,
                   u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                   u"CANCELADO) VALUES ('01', '3', '65', '55', '00000001', 'S')"_s,
                   u"INSERT INTO RETORNOOPERADORASDECARTAO (TIPOMOVIMENTO, DTCREDITO, CONTRATO, "
                   u"CODAUTORIZACAO, CODOPERADORA, DTMOVIBAN, DATABAIXA) VALUES ('1', "
                   u"'2015-01-01', 'C', 'A1', '1', '1990-12-31', '1991-01-01')"_s});
    rodaPasso(g_passo1812);
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(consulta(u"SELECT NUMNF, CODIGOOPERADOR FROM NFSAIDC ORDER BY NUMNF"_s),
              (QStringList{u"1|00007"_s, u"2|"_s, u"3|"_s}));
    EXPECT_EQ(consulta(u"SELECT DTMOVIBAN, DATABAIXA FROM RETORNOOPERADORASDECARTAO"_s),
              QStringList{u"|01/01/1991"_s});
}
