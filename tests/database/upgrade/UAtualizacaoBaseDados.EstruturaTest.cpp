#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "tests/support/BancoDeTeste.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A small dictionary in the built-in one's format.
const char *const g_dicionario = R"(<?xml version="1.0"?>
<DicionarioDeDados Version="1.0">
	<Tabelas>
		<Tabela Descricao="Caixas abertos" Nome="CAIXAS">
			<Campos>
				<Campo Descricao="Filial" Dominio="VARCHAR2" Nome="CODEMPRESA" Obrigatorio="S" Valor_Defaut="00"/>
				<Campo Descricao="" Dominio="INTEIRO" Nome="IDCAIXA" Obrigatorio="N" Valor_Defaut=""/>
				<Campo Descricao="Sequência" Dominio="INTEIRO" Nome="ID" Obrigatorio="N" Valor_Defaut="0"/>
				<Campo Descricao="" Dominio="VARCHAR10" Nome="USUARIO" Obrigatorio="s" Valor_Defaut=""/>
			</Campos>
			<PK>
				<Campo Nome="CODEMPRESA"/>
				<Campo Nome="IDCAIXA"/>
			</PK>
			<UNQS>
				<UNQ Campos="CODEMPRESA,USUARIO" Nome="UNQ1_CAIXAS"/>
			</UNQS>
			<Indices>
				<Indice Campos="USUARIO, ID" Nome="IDX1_CAIXAS"/>
			</Indices>
		</Tabela>
		<Tabela Descricao="" Nome="ESQUISITA">
			<Campos>
				<Campo Descricao="" Dominio="INEXISTENTE" Nome="A" Obrigatorio="N" Valor_Defaut=""/>
				<Campo Descricao="" Dominio="INTEIRO" Nome="B" Obrigatorio="N" Valor_Defaut=""/>
			</Campos>
		</Tabela>
		<Tabela Descricao="" Nome="DEPOIS">
			<Campos>
				<Campo Descricao="" Dominio="INTEIRO" Nome="X" Obrigatorio="S" Valor_Defaut=""/>
			</Campos>
		</Tabela>
	</Tabelas>
</DicionarioDeDados>
)";

class TEstruturaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"CREATE DOMAIN VARCHAR2 AS VARCHAR(2)"_s,
                       u"CREATE DOMAIN VARCHAR10 AS VARCHAR(10)"_s,
                       u"CREATE DOMAIN INTEIRO AS INTEGER"_s,
                       u"CREATE DOMAIN NUMERICO AS DOUBLE PRECISION"_s});
        arquivo = banco.Pasta().Escreve(u"DICIONARIO.XML"_s, QByteArray(g_dicionario));
    }

    QStringList valida()
    {
        QStringList erros;
        TAtualizacaoBaseDados atualizacao(
            banco.Conexao(), {},
            [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        atualizacao.DefineDicionario(arquivo);
        atualizacao.PValidaEstruturaMetadata();
        return erros;
    }

    QStringList diferencas()
    {
        TAtualizacaoBaseDados atualizacao(banco.Conexao(), {}, {}, false);
        atualizacao.DefineDicionario(arquivo);
        return atualizacao.DiferencasEstrutura();
    }

    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    TBancoDeTeste banco;
    QString arquivo;
};

const QString g_colunas =
    u"SELECT RF.RDB$FIELD_NAME, RF.RDB$FIELD_SOURCE, COALESCE(RF.RDB$NULL_FLAG, 0), "
    u"COALESCE(RF.RDB$DEFAULT_SOURCE, ''), COALESCE(RF.RDB$DESCRIPTION, '') FROM "
    u"RDB$RELATION_FIELDS RF "
    u"WHERE RF.RDB$RELATION_NAME = 'CAIXAS' ORDER BY RF.RDB$FIELD_POSITION"_s;
} // namespace

TEST_F(TEstruturaTest, TabelaNovaComColunasDefaultsChavesEIndice)
{
    valida();
    // Every default kept, the first column's too; key columns NOT NULL; "s" is not "S".
    EXPECT_EQ(consulta(g_colunas),
              (QStringList{u"CODEMPRESA|VARCHAR2|1|DEFAULT '00'|Filial"_s, u"IDCAIXA|INTEIRO|1||"_s,
                           u"ID|INTEIRO|0|DEFAULT '0'|Sequência"_s, u"USUARIO|VARCHAR10|0||"_s}));
    EXPECT_EQ(
        consulta(u"SELECT RDB$CONSTRAINT_NAME, RDB$CONSTRAINT_TYPE FROM RDB$RELATION_CONSTRAINTS "
                 u"WHERE RDB$RELATION_NAME = 'CAIXAS' AND RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', "
                 u"'UNIQUE') "
                 u"ORDER BY 1"_s),
        (QStringList{u"PK_CAIXAS|PRIMARY KEY"_s, u"UNQ_CAIXAS|UNIQUE"_s}));
    EXPECT_EQ(
        consulta(
            u"SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = 'IDX1_CAIXAS' "
            u"ORDER BY RDB$FIELD_POSITION"_s),
        (QStringList{u"USUARIO"_s, u"ID"_s}));
    EXPECT_EQ(
        consulta(u"SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CAIXAS'"_s),
        QStringList{u"Caixas abertos"_s});
}

TEST_F(TEstruturaTest, DominioInexistenteRelatadoSemDeterAsOutrasTabelas)
{
    const QStringList erros = valida();
    EXPECT_TRUE(
        erros.contains(u"fbAtualizaEstruturaCampo | Exceção: Dominio não existe INEXISTENTE"_s))
        << erros.join(u'\n').toStdString();
    EXPECT_EQ(
        consulta(
            u"SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ESQUISITA'"_s),
        QStringList{u"B"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'DEPOIS'"_s),
              QStringList{u"1"_s});
    EXPECT_EQ(diferencas(), QStringList{u"coluna ESQUISITA.A"_s});
}

TEST_F(TEstruturaTest, ColunaDeChaveComparadaPeloNomeInteiro)
{
    banco.Executa(
        {u"CREATE TABLE CAIXAS (CODEMPRESA VARCHAR2 NOT NULL, IDCAIXA NUMERICO NOT NULL, "
         u"ID INTEIRO NOT NULL, USUARIO VARCHAR10, CONSTRAINT PK_CAIXAS PRIMARY KEY (CODEMPRESA, IDCAIXA))"_s});
    valida();
    // IDCAIXA is a key column of a table that has its key: left as it is. ID only looks like
    // part of "CODEMPRESA,IDCAIXA": it loses the NOT NULL the dictionary does not ask for.
    const QStringList colunas = consulta(g_colunas);
    EXPECT_EQ(colunas.value(1), u"IDCAIXA|NUMERICO|1||"_s);
    EXPECT_EQ(colunas.value(2), u"ID|INTEIRO|0||Sequência"_s);
}

TEST_F(TEstruturaTest, SegundaVerificacaoNaoEncontraDiferencas)
{
    valida();
    EXPECT_EQ(diferencas(), QStringList{u"coluna ESQUISITA.A"_s});
    banco.Executa(u"DROP INDEX IDX1_CAIXAS"_s);
    EXPECT_EQ(diferencas(),
              (QStringList{u"índice CAIXAS.IDX1_CAIXAS (USUARIO, ID)"_s, u"coluna ESQUISITA.A"_s}));
}

// A text column is widened to the dictionary but never narrowed: a customer's wider column keeps
// its domain and data and is only reported.
TEST_F(TEstruturaTest, ColunaDeTextoSoSeAlarga)
{
    struct Caso
    {
        const char *dominioExistente;
        const char *usuario;
        const char *dominioDepois;
        const char *diferenca; // what the check reports of the column beforehand
    };
    const Caso casos[] = {
        {"VARCHAR20", "GERENTE DA LOJA", "VARCHAR20",
         "coluna mais larga que o dicionário CAIXAS.USUARIO (VARCHAR20, no dicionário VARCHAR10)"},
        {"VARCHAR2", "AB", "VARCHAR10", "coluna CAIXAS.USUARIO"},
        {"VARCHAR10", "VENDEDORAS", "VARCHAR10", ""},
    };
    banco.Executa(u"CREATE DOMAIN VARCHAR20 AS VARCHAR(20)"_s);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dominioExistente);
        const QString usuario = QString::fromLatin1(caso.usuario);
        banco.Executa({u"CREATE TABLE CAIXAS (CODEMPRESA VARCHAR2 NOT NULL, IDCAIXA INTEIRO NOT "
                       u"NULL, ID INTEIRO, USUARIO "_s
                           + QString::fromLatin1(caso.dominioExistente)
                           + u", CONSTRAINT PK_CAIXAS PRIMARY KEY (CODEMPRESA, IDCAIXA))"_s,
                       u"INSERT INTO CAIXAS VALUES ('01', 1, 0, '"_s + usuario + u"')"_s});
        const QStringList diferenca =
            QString::fromUtf8(caso.diferenca).split(u'|', Qt::SkipEmptyParts);
        EXPECT_EQ(diferencas().filter(u"CAIXAS.USUARIO"_s), diferenca);

        QStringList erros;
        QStringList progresso;
        TAtualizacaoBaseDados atualizacao(
            banco.Conexao(), [&](const QString &m, int) { progresso << m; },
            [&](const QString &f, const QString &e) { erros << f + u" | "_s + e; }, false);
        atualizacao.DefineDicionario(arquivo);
        atualizacao.PValidaEstruturaMetadata();
        EXPECT_TRUE(erros.filter(u"CAIXAS"_s).isEmpty()) << erros.join(u'\n').toStdString();
        EXPECT_EQ(progresso.filter(u"mais larga"_s), diferenca.filter(u"mais larga"_s));
        EXPECT_EQ(consulta(g_colunas).value(3),
                  u"USUARIO|"_s + QString::fromLatin1(caso.dominioDepois) + u"|0||"_s);
        EXPECT_EQ(consulta(u"SELECT USUARIO FROM CAIXAS"_s), QStringList{usuario});
        banco.Executa(u"DROP TABLE CAIXAS"_s);
    }
}

TEST(EstruturaEmbutidaTest, NenhumArquivoNaPastaAtualNemTemporario)
{
    TBancoModelo banco;
    TPastaTemporaria pastaAtual;
    TPastaTemporaria temporaria;
    const QString anterior = QDir::currentPath();
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    QDir::setCurrent(pastaAtual.Caminho());
    qputenv("TMPDIR", temporaria.Caminho().toLocal8Bit());
    QStringList erros;
    TAtualizacaoBaseDados atualizacao(
        banco.Conexao(), {}, [&](const QString &f, const QString &e) { erros << f + e; }, false);
    const QString extraido = atualizacao.PExtraiMetadataXML();
    const bool naTemporaria =
        QFileInfo(extraido).absolutePath() == QDir(temporaria.Caminho()).absolutePath();
    QFile::remove(extraido);
    atualizacao.PValidaEstruturaMetadata();
    QDir::setCurrent(anterior);
    qputenv("TMPDIR", tmpAnterior);
    EXPECT_TRUE(naTemporaria) << extraido.toStdString();
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(QDir(pastaAtual.Caminho()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(temporaria.Caminho()).entryList(QDir::Files), QStringList());
}
