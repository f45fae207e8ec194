#include "database/upgrade/UUtilsAtualizaBD.h"

#include "platform/EBase.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"

using namespace Qt::StringLiterals;

namespace {
class TUtilsAtualizaBDCatalogoTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDCatalogoTest()
    {
        criaDominios();
        executa(
            {u"CREATE TABLE CLIENTES (CODEMPRESA CHAR2 NOT NULL, CODCLIENTE VARCHAR10 NOT NULL, "
             u"NOME VARCHAR50, OUTRO VARCHAR(5), CONSTRAINT PK_CLIENTES PRIMARY KEY (CODEMPRESA, CODCLIENTE))"_s,
             u"CREATE UNIQUE INDEX IDX_NOME ON CLIENTES (NOME, CODEMPRESA)"_s,
             u"ALTER TABLE CLIENTES ADD CONSTRAINT UNQ_OUTRO UNIQUE (OUTRO) USING INDEX IX_OUTRO"_s,
             u"CREATE VIEW VCLIENTES AS SELECT NOME FROM CLIENTES"_s,
             u"CREATE GENERATOR G_CLIENTES"_s, u"CREATE EXCEPTION E_CLIENTE 'sem cliente'"_s,
             u"CREATE PROCEDURE P_NADA AS BEGIN END"_s,
             u"CREATE TRIGGER CLIENTES_BI FOR CLIENTES INACTIVE BEFORE INSERT POSITION 0 AS BEGIN END"_s,
             u"COMMENT ON TABLE CLIENTES IS 'Clientes'"_s,
             u"COMMENT ON COLUMN CLIENTES.NOME IS 'Nome do cliente'"_s,
             u"INSERT INTO CLIENTES VALUES ('01', '1', 'D''Avila', NULL)"_s});
    }
};
} // namespace

struct CasoExistencia
{
    const char *nome;
    QString pNome;
    QString pTabela;
    int pTipo;
    QString pConteudo;
    bool esperado;
};

TEST_F(TUtilsAtualizaBDCatalogoTest, VerificaExistenciaDeCadaTipo)
{
    const CasoExistencia casos[] = {
        {"dominio", u"varchar10"_s, {}, 0, {}, true},
        {"dominio ausente", u"VARCHAR99"_s, {}, 0, {}, false},
        {"tabela", {}, u"clientes"_s, 1, {}, true},
        {"visao conta como tabela", {}, u"VCLIENTES"_s, 1, {}, true},
        {"tabela ausente", {}, u"NAO_HA"_s, 1, {}, false},
        {"coluna", u"nome"_s, u"clientes"_s, 2, {}, true},
        {"coluna ausente", u"IDADE"_s, u"CLIENTES"_s, 2, {}, false},
        {"indice", u"idx_nome"_s, u"CLIENTES"_s, 3, {}, true},
        {"indice de outra tabela", u"IDX_NOME"_s, u"VCLIENTES"_s, 3, {}, false},
        {"restricao", u"PK_CLIENTES"_s, u"CLIENTES"_s, 4, {}, true},
        {"indice que sustenta a restricao", u"ix_outro"_s, u"CLIENTES"_s, 4, {}, true},
        {"restricao unica", u"UNQ_OUTRO"_s, u"CLIENTES"_s, 4, {}, true},
        {"procedure", u"p_nada"_s, {}, 5, {}, true},
        {"trigger inativa", u"CLIENTES_BI"_s, u"CLIENTES"_s, 6, {}, true},
        {"trigger de outra tabela", u"CLIENTES_BI"_s, u"VCLIENTES"_s, 6, {}, false},
        {"generator", u"g_clientes"_s, {}, 7, {}, true},
        {"not null", u"CODCLIENTE"_s, u"CLIENTES"_s, 8, {}, true},
        {"nulo permitido", u"NOME"_s, u"CLIENTES"_s, 8, {}, false},
        {"not null de coluna ausente", u"IDADE"_s, u"CLIENTES"_s, 8, {}, false},
        {"excecao", u"E_CLIENTE"_s, u"   "_s, 9, {}, true},
        {"excecao pela tabela", u"NAO_HA"_s, u"E_CLIENTE"_s, 9, {}, true},
        {"linha com apostrofo", u"NOME"_s, u"CLIENTES"_s, 10, u"D'Avila"_s, true},
        {"linha por expressao", u"CODEMPRESA||CODCLIENTE"_s, u"CLIENTES"_s, 10, u"011"_s, true},
        {"linha ausente", u"NOME"_s, u"CLIENTES"_s, 10, u"X"_s, false},
        {"descricao da tabela", {}, u"CLIENTES"_s, 11, u"Clientes"_s, true},
        {"descricao da tabela em outra caixa", {}, u"CLIENTES"_s, 11, u"clientes"_s, false},
        {"descricao da coluna", u"NOME"_s, u"CLIENTES"_s, 12, u"Nome do cliente"_s, true},
        {"descricao com branco a mais", u"NOME"_s, u"CLIENTES"_s, 12, u"Nome do cliente "_s, false},
    };
    for (const CasoExistencia &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(utils().VerificaExistencia(caso.pNome, caso.pTabela, caso.pTipo, caso.pConteudo),
                  caso.esperado);
    }
    EXPECT_THROW(utils().VerificaExistencia(u"X"_s, u"Y"_s, 13), EBase);
    EXPECT_THROW(utils().VerificaExistencia(u"NOME"_s, u"CLIENTES WHERE 1=1 OR 1"_s, 10, u"X"_s),
                 EBase);
}

TEST_F(TUtilsAtualizaBDCatalogoTest, NomeMaiorQueOCatalogoNaoExiste)
{
    // Firebird 3 keeps names of up to 31 characters; 32 can never be there.
    const QString longo = u"TROCA_ITEM_COMPLEMENTO_SERIE_INC"_s;
    const CasoExistencia casos[] = {
        {"dominio", longo, {}, 0, {}, false},
        {"tabela", {}, longo, 1, {}, false},
        {"coluna", longo, u"CLIENTES"_s, 2, {}, false},
        {"coluna de tabela longa", u"NOME"_s, longo, 2, {}, false},
        {"indice", longo, u"CLIENTES"_s, 3, {}, false},
        {"restricao", longo, u"CLIENTES"_s, 4, {}, false},
        {"procedure", longo, {}, 5, {}, false},
        {"trigger", longo, longo.left(28), 6, {}, false},
        {"generator", longo, {}, 7, {}, false},
        {"not null", longo, u"CLIENTES"_s, 8, {}, false},
        {"excecao", longo, {}, 9, {}, false},
        {"excecao achada pelo outro nome", longo, u"E_CLIENTE"_s, 9, {}, true},
        {"descricao da tabela", {}, longo, 11, u"Clientes"_s, false},
        {"descricao da coluna", longo, u"CLIENTES"_s, 12, u"Nome do cliente"_s, false},
    };
    for (const CasoExistencia &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(utils().VerificaExistencia(caso.pNome, caso.pTabela, caso.pTipo, caso.pConteudo),
                  caso.esperado);
    }
    EXPECT_EQ(utils().RetornaTipoCampo(longo, u"NOME"_s), QString());
    EXPECT_EQ(utils().RetornaNomeChavePrimaria(longo), QString());
    EXPECT_EQ(utils().RetornaNomeChaveUnica(longo), QString());
    EXPECT_FALSE(utils().ComparaChavePrimaria(u"PK_"_s + longo, u"CODEMPRESA"_s));
    EXPECT_FALSE(utils().RetornaCamposIndice(longo, u"NOME"_s));
    EXPECT_TRUE(utils().RetornaListaCamposIndice(longo).isEmpty());
    EXPECT_TRUE(m_erros.empty());
}

TEST_F(TUtilsAtualizaBDCatalogoTest, DominioENomesDasChaves)
{
    EXPECT_EQ(utils().RetornaTipoCampo(u"clientes"_s, u"nome"_s), u"VARCHAR50"_s);
    EXPECT_TRUE(utils().RetornaTipoCampo(u"CLIENTES"_s, u"OUTRO"_s).startsWith(u"RDB$"_s));
    EXPECT_EQ(utils().RetornaTipoCampo(u"CLIENTES"_s, u"IDADE"_s), QString());
    EXPECT_EQ(utils().RetornaNomeChavePrimaria(u"CLIENTES"_s).trimmed(), u"PK_CLIENTES"_s);
    EXPECT_EQ(utils().RetornaNomeChavePrimaria(u"VCLIENTES"_s), QString());
    EXPECT_EQ(utils().RetornaNomeChaveUnica(u"CLIENTES"_s).trimmed(), u"UNQ_OUTRO"_s);
}

TEST_F(TUtilsAtualizaBDCatalogoTest, ComparaColunasDeIndicesEChaves)
{
    EXPECT_TRUE(utils().RetornaCamposIndice(u"IDX_NOME"_s, u"NOME, CODEMPRESA"_s));
    EXPECT_TRUE(utils().RetornaCamposIndice(u"idx_nome"_s, u"nome,codempresa"_s));
    EXPECT_FALSE(utils().RetornaCamposIndice(u"IDX_NOME"_s, u"CODEMPRESA, NOME"_s));
    EXPECT_TRUE(utils().ComparaChavePrimaria(u"pk_clientes"_s, u"codempresa , codcliente"_s));
    EXPECT_FALSE(utils().ComparaChavePrimaria(u"PK_CLIENTES"_s, u"CODEMPRESA"_s));
    EXPECT_FALSE(utils().ComparaChavePrimaria(u"PK_NAO_HA"_s, u"CODEMPRESA"_s));
    EXPECT_EQ(utils().RetornaListaCamposIndice(u"idx_nome"_s),
              (QStringList{u"NOME"_s, u"CODEMPRESA"_s}));
    EXPECT_TRUE(utils().RetornaListaCamposIndice(u"NAO_HA"_s).isEmpty());
}

TEST(TUtilsAtualizaBDListasTest, ComparaCamposIndice)
{
    const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
    EXPECT_TRUE(TUtilsAtualizaBD::ComparaCamposIndice(abc, {u"A"_s, u"B"_s}));
    EXPECT_FALSE(TUtilsAtualizaBD::ComparaCamposIndice({u"A"_s}, abc));
    EXPECT_FALSE(TUtilsAtualizaBD::ComparaCamposIndice(abc, {u" "_s}));
    EXPECT_FALSE(TUtilsAtualizaBD::ComparaCamposIndice({}, abc));
    EXPECT_FALSE(TUtilsAtualizaBD::ComparaCamposIndice(abc, {u"a"_s}));
}
