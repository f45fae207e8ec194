#include "platform/db/FbComando.h"
#include "platform/CodePage1252.h"
#include "platform/db/EBancoDados.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
class FbComandoTest : public ::testing::Test
{
protected:
    TBancoDeTeste banco;

    void criaTabelaTipos()
    {
        banco.Executa(
            u"CREATE TABLE TIPOS (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(60), "
            "FIXO CHAR(6), GRANDE NUMERIC(18,0), VALOR NUMERIC(9,2), PRECO NUMERIC(15,4), "
            "DUPLO DOUBLE PRECISION, DATA DATE, MEMO BLOB SUB_TYPE 1, BINARIO BLOB SUB_TYPE 0)"_s);
    }

    int conta(const QString &pTabela)
    {
        TFbComando c(banco.Conexao());
        c.DefineSql(u"SELECT COUNT(*) AS N FROM "_s + pTabela);
        c.Executa();
        return c.Campo(u"N"_s).AsInteger();
    }
};
} // namespace

TEST_F(FbComandoTest, TextoComAcentosEAspasDuplasIdaEVolta)
{
    banco.Executa(u"CREATE TABLE NOTAS (ID INTEGER, TEXTO VARCHAR(80))"_s);
    TFbComando insere(banco.Conexao());
    insere.DefineSql(u"INSERT INTO NOTAS (ID, TEXTO) VALUES (1, :TEXTO)"_s);
    insere.Parametro(u"TEXTO"_s).AsString(u"Ação, coração e pão — “aspas” €"_s);
    insere.Executa();
    // Dialect 1 takes double-quoted literals, as the program's own SQL texts write them.
    banco.Executa(u"INSERT INTO NOTAS (ID, TEXTO) VALUES (2, \"Está \"\"ótimo\"\"\")"_s);

    TFbComando le(banco.Conexao());
    le.DefineSql(u"SELECT TEXTO FROM NOTAS ORDER BY ID"_s);
    le.Executa();
    EXPECT_EQ(le.Campo(u"TEXTO"_s).AsString(), u"Ação, coração e pão — “aspas” €"_s);
    le.Proximo();
    EXPECT_EQ(le.Campo(u"texto"_s).AsString(), u"Está \"ótimo\""_s);
    le.Proximo();
    EXPECT_TRUE(le.Eof());
}

TEST_F(FbComandoTest, TiposVoltamComoForamGravados)
{
    criaTabelaTipos();
    TFbComando insere(banco.Conexao());
    insere.DefineSql(
        u"INSERT INTO TIPOS VALUES (:ID, :TEXTO, :FIXO, :GRANDE, :VALOR, :PRECO, :DUPLO, "
        ":DATA, :MEMO, :BINARIO)"_s);
    // Dialect 1 keeps NUMERIC(18,0) as a double: exact up to 2^53.
    const qint64 grande = 9007199254740991LL;
    const QByteArray binario("\x00\x01\xFF\x80", 4);
    const QString memo = QString(u"Observação longa "_s).repeated(3000);
    insere.Parametro(u"ID"_s).AsInteger(1);
    insere.Parametro(u"TEXTO"_s).AsString(u"Olá"_s);
    insere.Parametro(u"FIXO"_s).AsString(u"AB"_s);
    insere.Parametro(u"GRANDE"_s).AsLargeInt(grande);
    insere.Parametro(u"VALOR"_s).AsDecimal(1234567, 2);
    insere.Parametro(u"PRECO"_s).AsFloat(0.1);
    insere.Parametro(u"DUPLO"_s).AsFloat(1.5);
    insere.Parametro(u"DATA"_s).AsDateTime(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    insere.Parametro(u"MEMO"_s).AsMemo(memo);
    insere.Parametro(u"BINARIO"_s).AsBlob(binario);
    insere.Executa();
    EXPECT_EQ(insere.LinhasAfetadas(), 1);

    TFbComando le(banco.Conexao());
    le.DefineSql(u"SELECT * FROM TIPOS"_s);
    le.Executa();
    EXPECT_EQ(le.Campo(u"TEXTO"_s).AsString(), u"Olá"_s);
    EXPECT_EQ(le.Campo(u"FIXO"_s).AsString(), u"AB    "_s); // CHAR keeps its padding
    EXPECT_EQ(le.Campo(u"GRANDE"_s).AsLargeInt(), grande);
    EXPECT_EQ(le.Campo(u"VALOR"_s).Tipo(), TFbTipoCampo::Decimal);
    EXPECT_EQ(le.Campo(u"VALOR"_s).Escala(), 2);
    EXPECT_EQ(le.Campo(u"VALOR"_s).AsLargeInt(), 1234567);
    EXPECT_EQ(le.Campo(u"VALOR"_s).AsString(), u"12345,67"_s);
    EXPECT_DOUBLE_EQ(le.Campo(u"PRECO"_s).AsFloat(), 0.1);
    EXPECT_DOUBLE_EQ(le.Campo(u"DUPLO"_s).AsFloat(), 1.5);
    // Dialect 1: DATE carries the time of day.
    EXPECT_EQ(le.Campo(u"DATA"_s).AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    EXPECT_EQ(le.Campo(u"DATA"_s).AsString(), u"29/02/2024 13:45:10"_s);
    EXPECT_EQ(le.Campo(u"MEMO"_s).AsString(), memo);
    EXPECT_EQ(le.Campo(u"BINARIO"_s).AsBytes(), binario);
}

TEST_F(FbComandoTest, DataComoNumeroDeDias)
{
    // Days since 30/12/1899 and the fraction of the day; before it, the fraction still counts
    // forward within the day.
    const struct
    {
        const char16_t *literal;
        double esperado;
    } casos[] = {
        {u"30.12.1899 00:00:00", 0.0},
        {u"01.01.1900 12:00:00", 2.5},
        {u"29.12.1899 06:00:00", -1.25},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(QString::fromUtf16(caso.literal).toStdString());
        TFbComando c(banco.Conexao());
        c.DefineSql(u"SELECT CAST('%1' AS TIMESTAMP) AS D FROM RDB$DATABASE"_s.arg(
            QString::fromUtf16(caso.literal)));
        c.Executa();
        EXPECT_DOUBLE_EQ(c.Campo(u"D"_s).AsFloat(), caso.esperado);
    }
}

TEST_F(FbComandoTest, MarcaSemNomeRecusadaEmCadaExecucao)
{
    TFbComando c(banco.Conexao());
    c.DefineSql(u"SELECT 1 AS N FROM RDB$DATABASE WHERE 1 = ?"_s);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        try {
            c.Executa();
            ADD_FAILURE() << "a marca sem nome foi aceita";
        } catch (const EBancoDados &e) {
            EXPECT_EQ(e.Message(),
                      u"O comando SQL tem parâmetros sem nome, que não podem ser informados."_s);
        }
    }
}

TEST_F(FbComandoTest, NuloIdaEVolta)
{
    criaTabelaTipos();
    TFbComando insere(banco.Conexao());
    insere.DefineSql(
        u"INSERT INTO TIPOS (ID, TEXTO, DATA, MEMO) VALUES (1, :TEXTO, :DATA, :MEMO)"_s);
    insere.Parametro(u"TEXTO"_s).Value(QVariant());
    insere.Parametro(u"DATA"_s).AsDate(QDate());
    insere.Executa();
    TFbComando le(banco.Conexao());
    le.DefineSql(u"SELECT TEXTO, DATA, MEMO, VALOR FROM TIPOS"_s);
    le.Executa();
    for (int i = 0; i < le.QuantidadeCampos(); ++i) {
        SCOPED_TRACE(le.Campo(i).FieldName().toStdString());
        EXPECT_TRUE(le.Campo(i).IsNull());
        EXPECT_FALSE(le.Campo(i).AsVariant().isValid());
    }
}

TEST_F(FbComandoTest, PrimeiroProximoUltimo)
{
    banco.Executa(u"CREATE TABLE NUMEROS (N INTEGER)"_s);
    banco.Executa(
        u"INSERT INTO NUMEROS SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE "
        "UNION ALL SELECT 3 FROM RDB$DATABASE"_s);
    TFbComando c(banco.Conexao());
    c.DefineSql(u"SELECT N FROM NUMEROS ORDER BY N"_s);
    c.Executa();
    EXPECT_EQ(c.QuantidadeLinhas(), 3);
    c.Ultimo();
    EXPECT_EQ(c.Campo(0).AsInteger(), 3);
    c.Proximo();
    EXPECT_TRUE(c.Eof());
    c.Primeiro();
    EXPECT_EQ(c.Campo(u"N"_s).AsInteger(), 1);

    c.DefineSql(u"SELECT N FROM NUMEROS WHERE N > 10"_s);
    c.Executa();
    EXPECT_TRUE(c.Vazio());
    EXPECT_TRUE(c.Eof());
}

TEST_F(FbComandoTest, ForaDeTransacaoCadaComandoConfirmaSozinho)
{
    banco.Executa(u"CREATE TABLE T (N INTEGER)"_s);
    banco.Executa(u"INSERT INTO T VALUES (1)"_s);
    TFbConexao outra;
    outra.Abre(banco.Parametros());
    TFbComando c(outra);
    c.DefineSql(u"SELECT COUNT(*) FROM T"_s);
    c.Executa();
    EXPECT_EQ(c.Campo(0).AsInteger(), 1);
}

TEST_F(FbComandoTest, TransacaoCanceladaNaoDeixaNada)
{
    banco.Executa({u"CREATE TABLE A (N INTEGER)"_s, u"CREATE TABLE B (N INTEGER NOT NULL)"_s});
    TFbConexao &conexao = banco.Conexao();
    conexao.IniciaTransacao();
    try {
        TFbComando c(conexao);
        c.DefineSql(u"INSERT INTO A VALUES (1)"_s);
        c.Executa();
        c.DefineSql(u"INSERT INTO B VALUES (:N)"_s);
        c.Executa(); // N is NULL: the second table refuses it
        FAIL() << "deveria falhar";
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Valor inválido para a coluna"_s)) << e.what();
        conexao.CancelaTransacao();
    }
    EXPECT_FALSE(conexao.EmTransacao());
    EXPECT_EQ(conta(u"A"_s), 0);
    EXPECT_EQ(conta(u"B"_s), 0);
}

TEST_F(FbComandoTest, ErrosClarosEmPortugues)
{
    TFbComando c(banco.Conexao());
    c.DefineSql(u"SELECT * FROM NAO_EXISTE"_s);
    try {
        c.Executa();
        FAIL();
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Tabela ou visão inexistente no banco de dados.\r\n"_s))
            << e.what();
    }
    c.DefineSql(u"SELECT * FROM RDB$DATABASE WHERE RDB$RELATION_ID = :ID"_s);
    try {
        c.Parametro(u"IDX"_s);
        FAIL();
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Message(), u"O parâmetro \"IDX\" não existe no comando SQL."_s);
    }
    TFbConexao conexao;
    TFbParametros p = banco.Parametros();
    p.Banco = banco.Pasta().Arquivo(u"nao/existe.fdb"_s);
    try {
        conexao.Abre(p);
        FAIL();
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(
            e.Message().startsWith(u"Não foi possível abrir o arquivo do banco de dados."_s))
            << e.what();
    }
    EXPECT_FALSE(conexao.Aberta());
}

TEST_F(FbComandoTest, TextoForaDaPaginaNaoGravaNada)
{
    banco.Executa(u"CREATE TABLE T (A VARCHAR(10), B VARCHAR(10))"_s);
    TFbComando c(banco.Conexao());
    c.DefineSql(u"INSERT INTO T VALUES (:A, :B)"_s);
    c.Parametro(u"A"_s).AsString(u"ok"_s);
    EXPECT_THROW(c.Parametro(u"B"_s).AsString(u"日本"_s), ECodePage1252);
    EXPECT_EQ(conta(u"T"_s), 0);
}

TEST_F(FbComandoTest, LinhaComByteSemCaractereGravadaDeNovoIgual)
{
    // Written by another program: bytes 0x81 and 0x9D, which the code page leaves undefined.
    banco.Executa(u"CREATE TABLE NOTAS (ID INTEGER, TEXTO VARCHAR(20))"_s);
    banco.Executa(
        u"INSERT INTO NOTAS VALUES (1, 'a' || ASCII_CHAR(129) || 'b' || ASCII_CHAR(157))"_s);
    TFbComando le(banco.Conexao());
    le.DefineSql(u"SELECT TEXTO FROM NOTAS WHERE ID = 1"_s);
    le.Executa();
    const QString lido = le.Campo(u"TEXTO"_s).AsString();
    EXPECT_EQ(lido, u"a\u0081b\u009D"_s);

    TFbComando grava(banco.Conexao());
    grava.DefineSql(u"INSERT INTO NOTAS (ID, TEXTO) VALUES (2, :TEXTO)"_s);
    grava.Parametro(u"TEXTO"_s).AsString(lido);
    grava.Executa();
    TFbComando bytes(banco.Conexao());
    bytes.DefineSql(
        u"SELECT CAST(TEXTO AS VARCHAR(20) CHARACTER SET OCTETS) AS B FROM NOTAS ORDER BY ID"_s);
    bytes.Executa();
    const QByteArray original = QByteArray("a\x81") + 'b' + '\x9D';
    EXPECT_EQ(bytes.Campo(u"B"_s).AsBytes(), original);
    bytes.Proximo();
    EXPECT_EQ(bytes.Campo(u"B"_s).AsBytes(), original);
}

TEST_F(FbComandoTest, TextoDoMotorLidoNoCodigoDePagina)
{
    banco.Executa(u"CREATE TABLE U (NOME VARCHAR(10) NOT NULL PRIMARY KEY)"_s);
    TFbComando insere(banco.Conexao());
    insere.DefineSql(u"INSERT INTO U (NOME) VALUES (:NOME)"_s);
    insere.Parametro(u"NOME"_s).AsString(u"€ “ç”"_s);
    insere.Executa();
    try {
        insere.Executa();
        FAIL() << "chave repetida aceita";
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Já existe um registro com a mesma chave.\r\n"_s));
        EXPECT_TRUE(e.Message().contains(u"'€ “ç”'"_s)) << e.what();
    }
}

TEST_F(FbComandoTest, DoisPontosDentroDeLiteralQNaoEParametro)
{
    TFbComando c(banco.Conexao());
    c.DefineSql(u"SELECT q'{:NAO}' AS A, Q'x:NAO'x' AS B FROM RDB$DATABASE WHERE 1 = :SIM"_s);
    c.Parametro(u"SIM"_s).AsInteger(1);
    c.Executa();
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Campo(u"A"_s).AsString(), u":NAO"_s);
    EXPECT_EQ(c.Campo(u"B"_s).AsString(), u":NAO'"_s);
}

TEST_F(FbComandoTest, ConflitoDeAtualizacaoReconhecidoPeloCodigo)
{
    banco.Executa({u"CREATE TABLE T (ID INTEGER, N INTEGER)"_s, u"INSERT INTO T VALUES (1, 0)"_s});
    TFbConexao &primeira = banco.Conexao();
    primeira.IniciaTransacao();
    TFbComando c(primeira);
    c.DefineSql(u"UPDATE T SET N = 1 WHERE ID = 1"_s);
    c.Executa();

    std::atomic<bool> conflito = false;
    std::thread segunda([&] {
        TFbConexao outra;
        outra.Abre(banco.Parametros());
        TFbComando u(outra);
        u.DefineSql(u"UPDATE T SET N = 2 WHERE ID = 1"_s);
        try {
            u.Executa(); // waits for the first transaction, then conflicts
        } catch (const EBancoDados &e) {
            conflito = e.ConflitoDeAtualizacao();
        }
    });
    banco.EsperaOutraConexaoBloqueada();
    primeira.ConfirmaTransacao();
    segunda.join();
    EXPECT_TRUE(conflito);
}

TEST(FbComandoDialeto3Test, InteiroDe64BitsIntegro)
{
    TPastaTemporaria pasta;
    TFbParametros p;
    p.Banco = pasta.Arquivo(u"D3.FDB"_s);
    p.Usuario = u"SYSDBA"_s;
    p.Dialeto = 3;
    TFbConexao conexao;
    conexao.CriaBanco(p, 8192, false);
    {
        TFbComando c(conexao);
        c.DefineSql(u"CREATE TABLE G (N BIGINT, V NUMERIC(18,4))"_s);
        c.Executa();
        c.DefineSql(u"INSERT INTO G VALUES (:N, :V)"_s);
        c.Parametro(u"N"_s).AsLargeInt(9007199254740993LL); // 2^53 + 1: lost through a double
        c.Parametro(u"V"_s).AsDecimal(123456789012345678LL, 4);
        c.Executa();
        c.DefineSql(u"SELECT N, V FROM G"_s);
        c.Executa();
        EXPECT_EQ(c.Campo(u"N"_s).AsLargeInt(), 9007199254740993LL);
        EXPECT_EQ(c.Campo(u"V"_s).AsLargeInt(), 123456789012345678LL);
        EXPECT_EQ(c.Campo(u"V"_s).AsString(), u"12345678901234,5678"_s);
    }
    conexao.ApagaBanco();
}

TEST_F(FbComandoTest, ConexaoImpossivelDizOMotivo)
{
    struct Caso
    {
        const char *nome;
        QString banco;
        QString motivo;
    };
    const QString naoEBanco = banco.Pasta().Escreve(u"texto.fdb"_s, QByteArray(8192, 'x'));
    const Caso casos[] = {
        {"arquivo inexistente", banco.Pasta().Arquivo(u"nao/existe.fdb"_s),
         u"Não foi possível abrir o arquivo do banco de dados."_s},
        {"arquivo que nao e banco", naoEBanco,
         u"O arquivo informado não é um banco de dados válido."_s},
        // Port 1 on this machine: nothing listens, the refusal comes at once.
        {"servidor fora do ar", u"127.0.0.1/1:"_s + banco.Caminho(),
         u"Não foi possível comunicar com o servidor do banco de dados."_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TFbConexao conexao;
        TFbParametros p = banco.Parametros();
        p.Banco = caso.banco;
        try {
            conexao.Abre(p);
            ADD_FAILURE() << "abriu";
        } catch (const EBancoDados &e) {
            EXPECT_TRUE(e.Message().startsWith(caso.motivo)) << e.what();
        }
        EXPECT_FALSE(conexao.Aberta());
    }
}

TEST_F(FbComandoTest, LinhasAfetadasDaUltimaExecucao)
{
    banco.Executa({u"CREATE TABLE CONTAGEM (ID INTEGER NOT NULL PRIMARY KEY, GRUPO INTEGER)"_s,
                   u"INSERT INTO CONTAGEM VALUES (1, 1)"_s, u"INSERT INTO CONTAGEM VALUES (2, 1)"_s,
                   u"INSERT INTO CONTAGEM VALUES (3, 2)"_s});
    TFbComando muda(banco.Conexao());
    muda.DefineSql(u"UPDATE CONTAGEM SET GRUPO = GRUPO WHERE GRUPO = :GRUPO"_s);
    const struct
    {
        int grupo;
        qint64 afetadas;
    } casos[] = {{1, 2}, {2, 1}, {9, 0}, {1, 2}};
    for (const auto &caso : casos) {
        muda.Parametro(u"GRUPO"_s).AsInteger(caso.grupo);
        muda.Executa();
        EXPECT_EQ(muda.LinhasAfetadas(), caso.afetadas) << caso.grupo;
        EXPECT_EQ(muda.LinhasAfetadas(), caso.afetadas) << caso.grupo;
    }
    // Not read before the next execution: the count is that of the last one.
    muda.Parametro(u"GRUPO"_s).AsInteger(2);
    muda.Executa();
    muda.Parametro(u"GRUPO"_s).AsInteger(1);
    muda.Executa();
    EXPECT_EQ(muda.LinhasAfetadas(), 2);
    // A new text keeps the count of the statement it replaces until it runs.
    muda.Parametro(u"GRUPO"_s).AsInteger(2);
    muda.Executa();
    muda.DefineSql(u"DELETE FROM CONTAGEM WHERE ID = :ID"_s);
    EXPECT_EQ(muda.LinhasAfetadas(), 1);
    // A failed execution changed nothing.
    TFbComando insere(banco.Conexao());
    insere.DefineSql(u"INSERT INTO CONTAGEM (ID, GRUPO) VALUES (:ID, 1)"_s);
    insere.Parametro(u"ID"_s).AsInteger(4);
    insere.Executa();
    EXPECT_ANY_THROW(insere.Executa());
    EXPECT_EQ(insere.LinhasAfetadas(), 0);
}

TEST_F(FbComandoTest, ParametrosEmQualquerOrdemECaixa)
{
    banco.Executa(u"CREATE TABLE ORDEM (A INTEGER, B INTEGER, C INTEGER)"_s);
    TFbComando insere(banco.Conexao());
    insere.DefineSql(u"INSERT INTO ORDEM (A, B, C) VALUES (:A, :B, :C)"_s);
    // In the order of the marks, in another order, in lower case and a name twice in a row.
    const QStringList ordens[] = {{u"A"_s, u"B"_s, u"C"_s},
                                  {u"C"_s, u"A"_s, u"B"_s},
                                  {u"b"_s, u"c"_s, u"a"_s},
                                  {u"B"_s, u"B"_s, u"C"_s, u"A"_s}};
    int linha = 0;
    for (const QStringList &ordem : ordens) {
        ++linha;
        for (const QString &nome : ordem)
            insere.Parametro(nome).AsInteger(linha * 100 + int(nome.toUpper().at(0).unicode()));
        insere.Executa();
    }
    EXPECT_THROW(insere.Parametro(u"D"_s), EBancoDados);
    TFbComando le(banco.Conexao());
    le.DefineSql(u"SELECT A, B, C FROM ORDEM ORDER BY A"_s);
    le.Executa();
    for (int i = 1; i <= 4; ++i, le.Proximo()) {
        EXPECT_EQ(le.Campo(u"A"_s).AsInteger(), i * 100 + 'A');
        EXPECT_EQ(le.Campo(u"B"_s).AsInteger(), i * 100 + 'B');
        EXPECT_EQ(le.Campo(u"C"_s).AsInteger(), i * 100 + 'C');
    }
    EXPECT_TRUE(le.Eof());
}
