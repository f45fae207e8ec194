#include "database/upgrade/UUtilsAtualizaBD.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"

using namespace Qt::StringLiterals;

namespace {
QString chaves(const QString &pPrefixo)
{
    QStringList lista;
    for (int i = 0; i < 10; ++i)
        lista << pPrefixo + QString::number(i) + u" VARCHAR(50)"_s;
    return lista.join(u", "_s);
}

class TUtilsAtualizaBDIntegracaoTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDIntegracaoTest()
    {
        criaDominios();
        // A journal and a recording procedure shaped as the integration's own.
        executa(
            {u"CREATE TABLE PARATLM (INTEGGERAL INTEGER)"_s, u"INSERT INTO PARATLM VALUES (0)"_s,
             u"CREATE TABLE MVINTEGGERAL (ORDEM INTEGER, ACAO CHAR(1), TABELA VARCHAR(31), "_s
                 + chaves(u"CHAVE"_s) + u")"_s,
             u"CREATE PROCEDURE PGRAVA_MVINTEGGERAL (ACAO CHAR(1), TABELA VARCHAR(31), "_s
                 + chaves(u"CHAVE"_s)
                 + u") AS BEGIN IF ((SELECT FIRST 1 INTEGGERAL FROM PARATLM) = 0) THEN "
                   u"INSERT INTO MVINTEGGERAL VALUES ((SELECT COUNT(*) FROM MVINTEGGERAL), :ACAO, "
                   u":TABELA, "
                   u":CHAVE0, :CHAVE1, :CHAVE2, :CHAVE3, :CHAVE4, :CHAVE5, :CHAVE6, :CHAVE7, :CHAVE8, :CHAVE9); END"_s});
    }

    /// Three integration triggers of an older key: they journal only the first column. Their
    /// names are pNome (the table's by default) and the ending.
    void criaTriggersAntigas(const QString &pTabela, const QString &pColuna,
                             const QString &pNome = {})
    {
        const QString vazias = u", '', '', '', '', '', '', '', '', ''"_s;
        const std::pair<const char16_t *, const char16_t *> triggers[] = {
            {u"_INC", u"AFTER INSERT"}, {u"_ALT", u"AFTER UPDATE"}, {u"_EXC", u"AFTER DELETE"}};
        for (const auto &[fim, evento] : triggers)
            executa(
                u"CREATE TRIGGER "_s + (pNome.isEmpty() ? pTabela : pNome) + QString::fromUtf16(fim)
                + u" FOR "_s + pTabela + u" ACTIVE "_s + QString::fromUtf16(evento)
                + u" POSITION 0 AS BEGIN EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('X', '"_s + pTabela
                + u"', "_s + (QString::fromUtf16(fim) == u"_EXC"_s ? u"OLD."_s : u"NEW."_s)
                + pColuna + vazias + u"); END"_s);
    }

    QString journal()
    {
        return valor(u"SELECT LIST(L, ';') FROM (SELECT ACAO || ':' || TABELA || ':' || CHAVE0 || "
                     u"',' || CHAVE1 || ',' "
                     u"|| CHAVE2 || ',' || CHAVE9 AS L FROM MVINTEGGERAL ORDER BY ORDEM)"_s);
    }
};
} // namespace

TEST_F(TUtilsAtualizaBDIntegracaoTest, TriggersExistentesPassamANovaChave)
{
    executa(
        u"CREATE TABLE CLIENTES (CODEMPRESA CHAR2 NOT NULL, CODCLIENTE VARCHAR10 NOT NULL, NOME VARCHAR50)"_s);
    criaTriggersAntigas(u"CLIENTES"_s, u"CODCLIENTE"_s);
    auto chamada = [&] {
        utils().CriaTriggersIntegracao(u"clientes"_s, u"CODEMPRESA , CODCLIENTE"_s);
    };
    chamada();
    esperaSemMudanca(chamada);
    executa({u"INSERT INTO CLIENTES VALUES ('01', 'C1', 'a')"_s,
             u"UPDATE CLIENTES SET NOME = 'b'"_s, u"DELETE FROM CLIENTES"_s});
    EXPECT_EQ(journal(), u"I:CLIENTES:01,C1,,;A:CLIENTES:01,C1,,;E:CLIENTES:01,C1,,"_s);
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, TabelaSemTriggersNaoGanhaNenhuma)
{
    executa(u"CREATE TABLE CLIENTES (CODCLIENTE VARCHAR10 NOT NULL)"_s);
    esperaSemMudanca([&] { utils().CriaTriggersIntegracao(u"CLIENTES"_s, u"CODCLIENTE"_s); });
    esperaSemMudanca([&] { utils().CriaTriggersIntegracao(u"CLIENTES"_s, u" , "_s); });
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, SoAsDezPrimeirasColunasChegamAoJournal)
{
    QStringList colunas;
    for (int i = 0; i < 11; ++i)
        colunas << u"C"_s + QString::number(i);
    executa(u"CREATE TABLE LARGA ("_s + colunas.join(u" VARCHAR10, "_s) + u" VARCHAR10)"_s);
    criaTriggersAntigas(u"LARGA"_s, u"C0"_s);
    utils().CriaTriggersIntegracao(u"LARGA"_s, colunas.join(u','));
    executa(u"INSERT INTO LARGA VALUES ('a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k')"_s);
    EXPECT_EQ(journal(), u"I:LARGA:a,b,c,j"_s);
}

struct CasoAlteracao
{
    const char *nome;
    const char16_t *tabela;
    const char16_t *colunas; // key first, then the columns the body looks at
    const char16_t *chave;
    const char16_t *insercao;
    const char16_t *alteracao;
    const char16_t *esperado;
};

TEST_F(TUtilsAtualizaBDIntegracaoTest, AlteracaoDasTabelasEspeciais)
{
    const CasoAlteracao casos[] = {
        {"mvgeral com turno %", u"MVGERAL",
         u"ID VARCHAR10, TURNO VARCHAR10, CODIGOAGENTE VARCHAR10", u"ID", u"'1', '%', 'A'",
         u"CODIGOAGENTE = 'B'", u""},
        {"mvgeral troca de agente", u"MVGERAL",
         u"ID VARCHAR10, TURNO VARCHAR10, CODIGOAGENTE VARCHAR10", u"ID", u"'1', 'M', 'A'",
         u"CODIGOAGENTE = 'B'", u"E:MVGERAL:1,,,;A:MVGERAL:1,,,"},
        {"pedido marcado %", u"PEDIDOC",
         u"ID VARCHAR10, FLAGINTEGRACAO VARCHAR10, CODCLIENTE VARCHAR10", u"ID", u"'1', 'N', 'A'",
         u"FLAGINTEGRACAO = '%'", u""},
        {"pedido mesmo cliente", u"PEDIDOICOMPL",
         u"ID VARCHAR10, FLAGINTEGRACAO VARCHAR10, CODCLIENTE VARCHAR10", u"ID", u"'1', 'N', 'A'",
         u"FLAGINTEGRACAO = 'S'", u"A:PEDIDOICOMPL:1,,,"},
        {"itens de ordem de compra", u"OCITENS", u"ID VARCHAR10, QTD VARCHAR10", u"ID", u"'1', '1'",
         u"ID = '2'", u"E:OCITENS:1,,,;I:OCITENS:2,,,"},
    };
    for (const CasoAlteracao &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString tabela = QString::fromUtf16(caso.tabela);
        executa(u"CREATE TABLE "_s + tabela + u" ("_s + QString::fromUtf16(caso.colunas) + u")"_s);
        criaTriggersAntigas(tabela, QString::fromUtf16(caso.chave));
        utils().CriaTriggersIntegracao(tabela, QString::fromUtf16(caso.chave));
        executa({u"INSERT INTO "_s + tabela + u" VALUES ("_s + QString::fromUtf16(caso.insercao)
                     + u")"_s,
                 u"DELETE FROM MVINTEGGERAL"_s,
                 u"UPDATE "_s + tabela + u" SET "_s + QString::fromUtf16(caso.alteracao)});
        EXPECT_EQ(journal(), caso.esperado[0] ? QString::fromUtf16(caso.esperado) : u"<null>"_s);
        executa({u"DELETE FROM MVINTEGGERAL"_s, u"DROP TABLE "_s + tabela});
    }
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, JournalAntigoDasTresTabelasNaOrdemNova)
{
    // Old orders written by hand from the key changes of ENCERRA, VENDPDV and MVGERAL.
    executa({u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1, CHAVE2) "
             u"VALUES (0, 'I', 'ENCERRA', '2024', '000123', '01')"_s,
             u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1, CHAVE2, CHAVE3, "
             u"CHAVE4, CHAVE5, CHAVE6) "
             u"VALUES (1, 'I', 'VENDPDV', 'AAAA', 'BBBBBB', 'CCC', 'DDDDDD', 'EEEE', 'FF', 'G')"_s,
             u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1, CHAVE2, CHAVE3, "
             u"CHAVE4, CHAVE5, CHAVE6, "
             u"CHAVE7, CHAVE8) VALUES (2, 'I', 'MVGERAL', '01', 'PPPPPP', 'GGGG', '2024-01-01', "
             u"'T', 'AG', '02', "
             u"'DOC', '1')"_s,
             u"INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1, CHAVE2) "
             u"VALUES (3, 'I', 'ENCERRA', '01', '2024', '000123')"_s, // already in the new order
             u"CREATE TABLE T1 (A VARCHAR10 NOT NULL)"_s});
    const QString todas =
        u"SELECT LIST(L, ';') FROM (SELECT TABELA || ':' || COALESCE(CHAVE0, '') || ',' || "
        u"COALESCE(CHAVE1, '') || ',' || COALESCE(CHAVE2, '') || ',' || COALESCE(CHAVE3, '') || "
        u"',' || "
        u"COALESCE(CHAVE4, '') || ',' || COALESCE(CHAVE5, '') || ',' || COALESCE(CHAVE6, '') || "
        u"',' || "
        u"COALESCE(CHAVE7, '') || ',' || COALESCE(CHAVE8, '') L FROM MVINTEGGERAL ORDER BY ORDEM)"_s;
    const QString esperado = u"ENCERRA:01,2024,000123,,,,,,;"
                             u"VENDPDV:FF,AAAA,BBBBBB,CCC,DDDDDD,EEEE,G,,;"
                             u"MVGERAL:01,T,AG,DOC,PPPPPP,GGGG,2024-01-01,02,1;"
                             u"ENCERRA:01,2024,000123,,,,,,"_s;
    utils().CriaTriggersIntegracao(u"T1"_s, u"A"_s);
    EXPECT_EQ(valor(todas), esperado);
    utils().CriaTriggersIntegracao(u"T1"_s, u"A"_s);
    EXPECT_EQ(valor(todas), esperado);
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, FalhaNasTriggersChegaAoCallback)
{
    executa({u"CREATE TABLE CLIENTES (CODCLIENTE VARCHAR10 NOT NULL)"_s});
    criaTriggersAntigas(u"CLIENTES"_s, u"CODCLIENTE"_s);
    EXPECT_THROW(utils().CriaTriggersIntegracao(u"CLIENTES"_s, u"NAO_HA"_s), std::exception);
    ASSERT_EQ(m_erros.size(), 3u);
    EXPECT_EQ(m_erros[0].first, u"fbAtualizaTrigger TAB:CLIENTES TRIGGER:CLIENTES_INC"_s);
    EXPECT_EQ(m_erros[2].first, u"AtualizaTriggersOffline"_s);
    EXPECT_TRUE(m_erros[2].second.startsWith(u"Erro ao atualizar triggers o Offline: "_s));
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, ChavePrimariaNovaReescreveAsTriggers)
{
    executa(u"CREATE TABLE CLIENTES (CODEMPRESA CHAR2 NOT NULL, CODCLIENTE VARCHAR10 NOT NULL, "
            u"CONSTRAINT PK_CLIENTES PRIMARY KEY (CODCLIENTE))"_s);
    criaTriggersAntigas(u"CLIENTES"_s, u"CODCLIENTE"_s);
    utils().fbCriaConstraint(u"PK"_s, u"PK_CLIENTES"_s, u"CODEMPRESA, CODCLIENTE"_s, u"CLIENTES"_s);
    executa(u"INSERT INTO CLIENTES VALUES ('02', 'C9')"_s);
    EXPECT_EQ(journal(), u"I:CLIENTES:02,C9,,"_s);
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, ChaveAlargadaCompletaOJournalPendente)
{
    executa({u"CREATE TABLE CLIENTES (CODCLIENTE VARCHAR10 NOT NULL, CODEMPRESA CHAR2 NOT NULL, "
             u"CONSTRAINT PK_CLIENTES PRIMARY KEY (CODCLIENTE))"_s,
             u"INSERT INTO CLIENTES VALUES ('C1', '07')"_s});
    criaTriggersAntigas(u"CLIENTES"_s, u"CODCLIENTE"_s);
    executa(
        u"INSERT INTO MVINTEGGERAL VALUES (0, 'I', 'CLIENTES', 'C1', '', '', '', '', '', '', '', '', '')"_s);
    utils().fbCriaConstraint(u"PK"_s, u"PK_CLIENTES"_s, u"CODCLIENTE, CODEMPRESA"_s, u"CLIENTES"_s);
    EXPECT_EQ(journal(), u"I:CLIENTES:C1,07,,"_s);
    EXPECT_TRUE(m_erros.empty());
}

struct CasoNomeLongo
{
    const char16_t *tabela;
    const char16_t *triggers; // the name the triggers carry before their ending
    const char16_t *chave;
};

TEST_F(TUtilsAtualizaBDIntegracaoTest, TabelaDeNomeLongoTemTriggersDeNomeEncurtado)
{
    // Names hold 31 characters: from 28 on, the table's name is cut to 27 before the ending.
    const CasoNomeLongo casos[] = {
        {u"ITENS_DE_TROCA_COMPLEMENTOS", u"ITENS_DE_TROCA_COMPLEMENTOS", u"PK_ITENS_TROCA"},
        {u"TROCA_ITEM_COMPLEMENTO_SERIE", u"TROCA_ITEM_COMPLEMENTO_SERI", u"PK_TROCA_ITEM"},
        {u"CHAVENFEVINCULADACTE_NFENTRCMAT", u"CHAVENFEVINCULADACTE_NFENTR",
         u"PK_CHAVENFEVINCULADACTE"},
    };
    for (const CasoNomeLongo &caso : casos) {
        const QString tabela = QString::fromUtf16(caso.tabela);
        const QString chave = QString::fromUtf16(caso.chave);
        SCOPED_TRACE(tabela.toStdString());
        executa(u"CREATE TABLE "_s + tabela
                + u" (CODEMPRESA CHAR2 NOT NULL, CODIGO VARCHAR10 NOT NULL, CONSTRAINT "_s + chave
                + u" PRIMARY KEY (CODIGO))"_s);
        criaTriggersAntigas(tabela, u"CODIGO"_s, QString::fromUtf16(caso.triggers));
        auto chamada = [&] {
            utils().fbCriaConstraint(u"PK"_s, chave, u"CODEMPRESA, CODIGO"_s, tabela);
        };
        chamada();
        EXPECT_TRUE(m_erros.empty()) << m_erros.front().second.toStdString();
        esperaSemMudanca(chamada);
        esperaSemMudanca([&] { utils().CriaTriggersIntegracao(tabela, u"CODEMPRESA, CODIGO"_s); });
        executa(
            {u"INSERT INTO "_s + tabela + u" VALUES ('01', 'X')"_s, u"DELETE FROM "_s + tabela});
        EXPECT_EQ(journal(), u"I:"_s + tabela + u":01,X,,;E:"_s + tabela + u":01,X,,"_s);
        executa({u"DELETE FROM MVINTEGGERAL"_s, u"DROP TABLE "_s + tabela});
    }
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, ChavePrimariaDeTabelaLongaSemTriggers)
{
    executa(u"CREATE TABLE MUNICIPIODESCARREGAMENTOMDFE (CODIGO VARCHAR10 NOT NULL)"_s);
    auto chamada = [&] {
        utils().fbCriaConstraint(u"PK"_s, u"PK_MUNICIPIODESCARREGAMENTOMDFE"_s, u"CODIGO"_s,
                                 u"MUNICIPIODESCARREGAMENTOMDFE"_s);
    };
    chamada();
    EXPECT_TRUE(retrato().Contem(u"RESTRICAO PK_MUNICIPIODESCARREGAMENTOMDFE"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM RDB$TRIGGERS "
                    u"WHERE RDB$RELATION_NAME = 'MUNICIPIODESCARREGAMENTOMDFE'"_s),
              u"0"_s);
    esperaSemMudanca(chamada);
    EXPECT_TRUE(m_erros.empty());
}

// --- primary-key rebuilds ---

TEST_F(TUtilsAtualizaBDIntegracaoTest, RelPrFoGanhaAChaveDeQuatroColunas)
{
    executa({u"CREATE TABLE RELPRFO (CODPROD VARCHAR10 NOT NULL, CODFORNEC VARCHAR10 NOT NULL, "
             u"PRINCIPAL VARCHAR10 NOT NULL, CODPRODFORNEC VARCHAR20, CONSTRAINT PK_RELPRFO "
             u"PRIMARY KEY "
             u"(CODPROD, CODFORNEC, PRINCIPAL))"_s,
             u"INSERT INTO RELPRFO VALUES ('1', 'F', 'S', NULL)"_s,
             u"INSERT INTO RELPRFO VALUES ('2', 'F', 'S', 'X')"_s});
    utils().AtualizaChavePrimariaRELPRFO();
    EXPECT_EQ(
        retrato().Linha(u"RESTRICAO PK_RELPRFO"_s),
        u"RESTRICAO PK_RELPRFO | PRIMARY KEY | RELPRFO | PK_RELPRFO | CODPROD,CODFORNEC,PRINCIPAL,CODPRODFORNEC"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM RELPRFO WHERE CODPRODFORNEC = ''"_s), u"1"_s);
    EXPECT_TRUE(retrato().Linha(u"COLUNA RELPRFO.CODPRODFORNEC"_s).contains(u"| NOT NULL |"_s));
    esperaSemMudanca([&] { utils().AtualizaChavePrimariaRELPRFO(); });
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, DuplicadosDeixamATabelaComASuaChave)
{
    executa(
        {u"CREATE TABLE CSOSN_PROD (CODCSOSN VARCHAR10 NOT NULL, CODPROD VARCHAR10 NOT NULL, "
         u"TIPOPESSOA VARCHAR10, OPERACAO VARCHAR10, ID INTEGER NOT NULL, CONSTRAINT PK_CSOSN_ANTIGA PRIMARY KEY (ID))"_s,
         u"INSERT INTO CSOSN_PROD VALUES ('101', '1', NULL, 'V', 1)"_s,
         u"INSERT INTO CSOSN_PROD VALUES ('101', '1', '', 'V', 2)"_s});
    esperaSemMudanca([&] {
        try {
            utils().AtualizaChavePrimariaCSOSN_PROD();
            ADD_FAILURE() << "sem exceção";
        } catch (const EBase &e) {
            EXPECT_EQ(
                e.Message(),
                u"Existem registros duplicados em relação a chave primaria da tabela CSOSN_PROD"_s);
        }
    });
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CSOSN_PROD WHERE TIPOPESSOA IS NULL"_s), u"1"_s);
    EXPECT_TRUE(m_erros.empty()); // these rebuilds do not record

    executa(u"UPDATE CSOSN_PROD SET OPERACAO = 'C' WHERE ID = 2"_s);
    utils().AtualizaChavePrimariaCSOSN_PROD();
    EXPECT_TRUE(retrato()
                    .Linha(u"RESTRICAO PK_CSOSN_PROD"_s)
                    .endsWith(u"CODCSOSN,CODPROD,TIPOPESSOA,OPERACAO"_s));
    EXPECT_FALSE(retrato().Contem(u"RESTRICAO PK_CSOSN_ANTIGA"_s));
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, LiqReceberConvReescreveAsTriggers)
{
    executa({u"CREATE TABLE LIQRECEBERCONV (CODEMPRESA CHAR2 NOT NULL, ORDEMLIQRECEBER INTEIRO NOT "
             u"NULL, "
             u"CONVENIO VARCHAR10 NOT NULL, MATRICULA VARCHAR20, "
             u"CONSTRAINT PK_LIQRECEBERCONV PRIMARY KEY (CODEMPRESA, ORDEMLIQRECEBER, CONVENIO))"_s,
             u"INSERT INTO LIQRECEBERCONV VALUES ('01', 1, 'C', NULL)"_s});
    criaTriggersAntigas(u"LIQRECEBERCONV"_s, u"CONVENIO"_s);
    utils().AtualizaChavePrimariaLIQRECEBERCONV();
    EXPECT_TRUE(retrato()
                    .Linha(u"RESTRICAO PK_LIQRECEBERCONV"_s)
                    .endsWith(u"CODEMPRESA,ORDEMLIQRECEBER,CONVENIO,MATRICULA"_s));
    EXPECT_TRUE(retrato()
                    .Linha(u"TRIGGER LIQRECEBERCONV_INC"_s)
                    .contains(u"(\"I\", \"LIQRECEBERCONV\", NEW.CODEMPRESA"_s));
    executa(u"INSERT INTO LIQRECEBERCONV VALUES ('02', 7, 'D', 'M1')"_s);
    EXPECT_EQ(journal(), u"I:LIQRECEBERCONV:02,7,D,"_s);
    esperaSemMudanca([&] { utils().AtualizaChavePrimariaLIQRECEBERCONV(); });

    executa({u"ALTER TABLE LIQRECEBERCONV DROP CONSTRAINT PK_LIQRECEBERCONV"_s,
             u"INSERT INTO LIQRECEBERCONV VALUES ('02', 7, 'D', 'M1')"_s});
    EXPECT_THROW(utils().AtualizaChavePrimariaLIQRECEBERCONV(), std::exception);
    ASSERT_EQ(m_erros.size(), 1u);
    EXPECT_EQ(
        m_erros[0],
        (TErroRecebido{u"Atualização Tabela LIQRECEBERCONV"_s,
                       u"Exceção: Existem registros duplicados em relação a chave primaria da "
                       u"tabela LIQRECEBERCONV"_s}));
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, SubGradeFalhaComAMensagemDaAtualizacao)
{
    executa({u"CREATE TABLE SUBGRADE (CODSUBGRADE VARCHAR10 NOT NULL, TIPODIVISAO VARCHAR10)"_s,
             u"INSERT INTO SUBGRADE VALUES ('1', NULL)"_s});
    try {
        utils().AtualizaChavePrimariaSUBGRADE();
        ADD_FAILURE() << "sem exceção";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Houve um problema ao atualizar o banco de dados.\r"_s))
            << e.what();
    }
    EXPECT_FALSE(retrato().Contem(u"RESTRICAO PK_SUBGRADE"_s));
    executa(u"UPDATE SUBGRADE SET TIPODIVISAO = 'C'"_s);
    utils().AtualizaChavePrimariaSUBGRADE();
    EXPECT_TRUE(retrato().Linha(u"RESTRICAO PK_SUBGRADE"_s).endsWith(u"CODSUBGRADE,TIPODIVISAO"_s));
    esperaSemMudanca([&] { utils().AtualizaChavePrimariaSUBGRADE(); });
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, LocalizacoesNumeradasPorFilialAtiva)
{
    executa({u"CREATE TABLE FILIAIS (CODEMPRESA CHAR2, FILIALATIVA VARCHAR(1))"_s,
             u"INSERT INTO FILIAIS VALUES ('01', 'N')"_s,
             u"INSERT INTO FILIAIS VALUES ('02', 'S')"_s,
             u"INSERT INTO FILIAIS VALUES ('03', 'S')"_s,
             u"CREATE TABLE LOCALIZACAOESTOQUEFILIAL (CODEMPRESA CHAR2 NOT NULL, CODLOCALIZACAO "
             u"VARCHAR10 NOT NULL, "
             u"CONSTRAINT PK_LOCALESTOQUEFILIAL PRIMARY KEY (CODEMPRESA, CODLOCALIZACAO))"_s});
    for (const char16_t *linha :
         {u"'03', 'A'", u"'02', 'B'", u"'02', 'A'", u"'03', 'B'", u"'01', 'A'", u"'01', 'B'"})
        executa(u"INSERT INTO LOCALIZACAOESTOQUEFILIAL VALUES ("_s + QString::fromUtf16(linha)
                + u")"_s);
    utils().AtualizaChavePrimariaLOCALIZACAOESTOQUEFILIAL();
    EXPECT_EQ(valor(u"SELECT LIST(L, ' ') FROM (SELECT CODEMPRESA || CODLOCALIZACAO || '=' || "
                    u"ID_LOCALIZACAO L "
                    u"FROM LOCALIZACAOESTOQUEFILIAL ORDER BY ID_LOCALIZACAO)"_s),
              u"02A=1 02B=2 03A=3 03B=4 01A=5 01B=6"_s);
    EXPECT_TRUE(retrato()
                    .Linha(u"RESTRICAO PK_LOCALIZACAOESTOQUEFILIAL"_s)
                    .endsWith(u"ID_LOCALIZACAO,CODEMPRESA"_s));
    EXPECT_FALSE(retrato().Contem(u"RESTRICAO PK_LOCALESTOQUEFILIAL"_s));
    esperaSemMudanca([&] { utils().AtualizaChavePrimariaLOCALIZACAOESTOQUEFILIAL(); });
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, RessarcimentoGanhaIdentificadorEGenerator)
{
    executa({u"CREATE TABLE NFSAIDIRESSARCIMENTOST (CODEMPRESA CHAR2 NOT NULL, NUMNF VARCHAR10 NOT "
             u"NULL, "
             u"SERIE VARCHAR10 NOT NULL, CODPROD VARCHAR10 NOT NULL, CODGRADE VARCHAR10 NOT NULL, "
             u"CODITEM INTEIRO NOT NULL, CONSTRAINT PK_NFSAIDIRESSARCIMENTOST PRIMARY KEY "
             u"(CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, CODITEM))"_s,
             u"INSERT INTO NFSAIDIRESSARCIMENTOST VALUES ('01', '1', '1', 'P', '0000', 1)"_s,
             u"INSERT INTO NFSAIDIRESSARCIMENTOST VALUES ('01', '1', '1', 'P', '0000', 2)"_s,
             u"CREATE GENERATOR G_NFSAIDIRESSARCIMENTOST_ID"_s,
             u"SET GENERATOR G_NFSAIDIRESSARCIMENTOST_ID TO 9"_s});
    utils().AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST();
    EXPECT_EQ(valor(u"SELECT LIST(ID) FROM (SELECT ID FROM NFSAIDIRESSARCIMENTOST ORDER BY ID)"_s),
              u"1,2"_s);
    EXPECT_TRUE(retrato().Linha(u"RESTRICAO PK_NFSAIDIRESSARCIMENTOST"_s).endsWith(u"| ID"_s));
    EXPECT_EQ(retrato().Linha(u"GENERATOR G_NFSAIDIRESSARCIMENTOST_ID"_s),
              u"GENERATOR G_NFSAIDIRESSARCIMENTOST_ID | 9"_s); // never lowered
    executa(u"INSERT INTO NFSAIDIRESSARCIMENTOST VALUES ('01', '1', '1', 'P', '0000', 3, NULL)"_s);
    EXPECT_EQ(valor(u"SELECT ID FROM NFSAIDIRESSARCIMENTOST WHERE CODITEM = 3"_s), u"10"_s);
    esperaSemMudanca([&] { utils().AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST(); });
}

TEST_F(TUtilsAtualizaBDIntegracaoTest, RessarcimentoVazioSoCriaGeneratorETrigger)
{
    executa(u"CREATE TABLE NFSAIDIRESSARCIMENTOST (CODEMPRESA CHAR2 NOT NULL, NUMNF VARCHAR10, "
            u"SERIE VARCHAR10, "
            u"CODPROD VARCHAR10, CODGRADE VARCHAR10, CODITEM INTEIRO)"_s);
    utils().AtualizaChavePrimariaNFSAIDIRESSARCIMENTOST();
    EXPECT_EQ(retrato().Linha(u"GENERATOR G_NFSAIDIRESSARCIMENTOST_ID"_s),
              u"GENERATOR G_NFSAIDIRESSARCIMENTOST_ID | 0"_s);
    EXPECT_TRUE(retrato().Contem(u"TRIGGER NFSAIDIRESSARCIMENTOST_BI0"_s));
}
