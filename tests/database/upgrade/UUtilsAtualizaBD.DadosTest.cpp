#include "database/upgrade/UUtilsAtualizaBD.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"

using namespace Qt::StringLiterals;

namespace {
class TUtilsAtualizaBDDadosTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDDadosTest()
    {
        criaDominios();
        executa(
            {u"CREATE TABLE PARATLM (INTEGGERAL INTEGER, CONTESTOQUELOCAL INTEGER)"_s,
             u"INSERT INTO PARATLM VALUES (0, 0)"_s,
             u"CREATE TABLE CORES (CODIGO INTEGER NOT NULL, NOME VARCHAR(20), ALTERADO VARCHAR(1))"_s,
             u"CREATE TABLE PARADIV (ID_DESCRICAO VARCHAR50 NOT NULL, TIPO VARCHAR(1), CAMPOSTRING "
             u"VARCHAR(500), "
             u"CAMPOCHAR VARCHAR(1), CAMPODATE DATA, CAMPOINTEGER NUMERICO, CAMPOFLOAT NUMERICO, "
             u"CAMPOBLOB BLOB SUB_TYPE TEXT)"_s});
    }
};
} // namespace

TEST_F(TUtilsAtualizaBDDadosTest, InsereAlteraEExcluiLinhas)
{
    utils().fbAtualizaDados(u"I"_s, u"CORES"_s, u"CODIGO, NOME"_s,
                            TCondicao(u"1, :NOME"_s).Valor(u"NOME"_s, u"d'água"_s));
    utils().fbAtualizaDados(u"I"_s, u"CORES"_s, u"CODIGO, NOME"_s,
                            u"SELECT CODIGO + 1, 'verde' FROM CORES"_s);
    EXPECT_EQ(valor(u"SELECT LIST(NOME, '/') FROM (SELECT NOME FROM CORES ORDER BY CODIGO)"_s),
              u"d'água/verde"_s);
    utils().fbAtualizaDados(u"A"_s, u"CORES"_s, u"NOME = 'azul'"_s, u"CODIGO = 2"_s);
    EXPECT_EQ(valor(u"SELECT NOME FROM CORES WHERE CODIGO = 2"_s), u"azul"_s);
    utils().fbAtualizaDados(u"E"_s, u"CORES"_s, QString(), u"CODIGO = 1"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CORES"_s), u"1"_s);
    utils().fbAtualizaDados(u"D"_s, u"CORES"_s, QString(), QString()); // no condition: every row
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CORES"_s), u"0"_s);
    EXPECT_EQ(m_progresso.back(), std::make_pair(1, u"Atualizando Dados na Tabela CORES"_s));
    EXPECT_FALSE(conexao().EmTransacao());
}

TEST_F(TUtilsAtualizaBDDadosTest, SelectComBrancoNaFrenteViraValues)
{
    EXPECT_THROW(
        utils().fbAtualizaDados(u"I"_s, u"CORES"_s, u"CODIGO"_s, u" SELECT 1 FROM RDB$DATABASE"_s),
        std::exception);
    ASSERT_EQ(m_erros.size(), 2u);
    EXPECT_EQ(m_erros[0].first, u"fbAtualizaDados/INSERT TAB:CORES"_s);
    EXPECT_TRUE(m_erros[0].second.startsWith(u"Exceção: "_s));
    EXPECT_EQ(m_erros[1].first, u"fbAtualizaDados:CORES"_s);
}

struct CasoFalhaDados
{
    const char *nome;
    const char16_t *operacao;
    const char16_t *campos;
    const char16_t *fragmento;
    const char16_t *contexto;
};

TEST_F(TUtilsAtualizaBDDadosTest, FalhasTrazemOContextoDaOperacao)
{
    const CasoFalhaDados casos[] = {
        {"insercao", u"I", u"CODIGO", u"NULL", u"fbAtualizaDados/INSERT TAB:CORES"},
        {"alteracao", u"A", u"NAO_HA = 1", u"", u"fbAtualizaDados/UPDATE TAB:CORES"},
        {"exclusao", u"E", u"", u"NAO_HA = 1", u"fbAtualizaDados/DELETE TAB:CORES"},
    };
    for (const CasoFalhaDados &caso : casos) {
        SCOPED_TRACE(caso.nome);
        m_erros.clear();
        EXPECT_THROW(utils().fbAtualizaDados(QString::fromUtf16(caso.operacao), u"CORES"_s,
                                             QString::fromUtf16(caso.campos),
                                             QString::fromUtf16(caso.fragmento)),
                     std::exception);
        ASSERT_EQ(m_erros.size(), 2u);
        EXPECT_EQ(m_erros[0].first, QString::fromUtf16(caso.contexto));
        EXPECT_EQ(m_erros[1].first, u"fbAtualizaDados:CORES"_s);
        EXPECT_FALSE(conexao().EmTransacao());
        EXPECT_EQ(valor(u"SELECT INTEGGERAL FROM PARATLM"_s), u"0"_s);
    }
}

TEST_F(TUtilsAtualizaBDDadosTest, AlteracaoSemTriggersQueVoltamComoEstavam)
{
    executa(
        {u"INSERT INTO CORES VALUES (1, 'a', 'N')"_s,
         u"CREATE TRIGGER CORES_BU FOR CORES ACTIVE BEFORE UPDATE POSITION 0 AS BEGIN NEW.ALTERADO = 'S'; END"_s,
         u"CREATE TRIGGER CORES_BU2 FOR CORES INACTIVE BEFORE UPDATE POSITION 1 AS BEGIN NEW.ALTERADO = 'X'; END"_s});
    const TRetratoCatalogo antes = retrato();
    utils().fbAtualizaDados(u"A"_s, u"CORES"_s, u"NOME = 'b'"_s, QString());
    EXPECT_EQ(valor(u"SELECT NOME || ALTERADO FROM CORES"_s), u"bN"_s); // no trigger fired
    const TRetratoCatalogo depois = retrato();
    EXPECT_TRUE(antes == depois) << depois.Diferencas(antes).toStdString();

    // Also when the update fails.
    EXPECT_THROW(utils().fbAtualizaDados(u"A"_s, u"CORES"_s, u"CODIGO = NULL"_s, QString()),
                 std::exception);
    const TRetratoCatalogo aposFalha = retrato();
    EXPECT_TRUE(antes == aposFalha) << aposFalha.Diferencas(antes).toStdString();
}

TEST_F(TUtilsAtualizaBDDadosTest, ChaveDeIntegracaoVoltaAoQueEra)
{
    executa({u"UPDATE PARATLM SET INTEGGERAL = 1"_s, u"CREATE TABLE REGISTRO (INTEG INTEGER)"_s,
             u"CREATE TRIGGER CORES_AI FOR CORES ACTIVE AFTER INSERT POSITION 0 AS BEGIN "
             u"INSERT INTO REGISTRO SELECT INTEGGERAL FROM PARATLM; END"_s});
    utils().fbAtualizaDados(u"I"_s, u"CORES"_s, u"CODIGO"_s, u"1"_s);
    EXPECT_EQ(valor(u"SELECT INTEG FROM REGISTRO"_s), u"1"_s); // held on during the change
    EXPECT_EQ(valor(u"SELECT INTEGGERAL FROM PARATLM"_s), u"1"_s);
    executa(u"UPDATE PARATLM SET INTEGGERAL = 0"_s);
    utils().fbAtualizaDados(u"I"_s, u"CORES"_s, u"CODIGO"_s, u"2"_s);
    EXPECT_EQ(valor(u"SELECT LIST(INTEG) FROM REGISTRO"_s), u"1,1"_s);
    EXPECT_EQ(valor(u"SELECT INTEGGERAL FROM PARATLM"_s), u"0"_s);
}

TEST_F(TUtilsAtualizaBDDadosTest, ParaDivInsereSoSeFaltarSalvoSobrescrita)
{
    utils().AtualizaParaDiv(u"UTILIZA_X"_s, u"S"_s, u"sim"_s, false);
    utils().AtualizaParaDiv(u"PERC_X"_s, u"F"_s, u"12.5"_s, false);
    utils().AtualizaParaDiv(u"DATA_X"_s, u"D"_s, u"31.12.2024"_s, false);
    utils().AtualizaParaDiv(u"QTD_X"_s, u"I"_s, u"7"_s, false);
    EXPECT_EQ(
        valor(u"SELECT TIPO || '|' || CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZA_X'"_s),
        u"S|sim"_s);
    EXPECT_EQ(valor(u"SELECT CAMPOFLOAT * 2 FROM PARADIV WHERE ID_DESCRICAO = 'PERC_X'"_s),
              u"25"_s);
    EXPECT_EQ(
        valor(u"SELECT EXTRACT(YEAR FROM CAMPODATE) FROM PARADIV WHERE ID_DESCRICAO = 'DATA_X'"_s),
        u"2024"_s);
    EXPECT_EQ(valor(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'PERC_X'"_s),
              u"<null>"_s);

    utils().AtualizaParaDiv(u"UTILIZA_X"_s, u"S"_s, u"não"_s, false);
    EXPECT_EQ(valor(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZA_X'"_s),
              u"sim"_s);
    utils().AtualizaParaDiv(u"UTILIZA_X"_s, u"S"_s, u"não"_s, true);
    EXPECT_EQ(valor(u"SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZA_X'"_s),
              u"não"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PARADIV"_s), u"4"_s);
    EXPECT_THROW(utils().AtualizaParaDiv(u"Y"_s, u"s"_s, u"x"_s, false), EBase);
}

TEST_F(TUtilsAtualizaBDDadosTest, VarCoRelPreservaAEscolhaDoUsuario)
{
    executa(
        u"CREATE TABLE VARCOREL (ORDPAD INTEGER, TABELA VARCHAR(31), CAMPO VARCHAR(31), NOMEFORM "
        u"VARCHAR(60), "
        u"DESCRICAO VARCHAR(60), ORDEM INTEGER, PADRAO VARCHAR(1), SELECIONADO VARCHAR(1), TAMANHO "
        u"INTEGER, "
        u"MASCARA VARCHAR(30), CALCULADO VARCHAR(1), FORMULA VARCHAR(200), TOTALCOL VARCHAR(1))"_s);
    EXPECT_TRUE(utils().AtualizaVarCoRel(u"PEDIDOC"_s, u"TOTALPEDIDO"_s, u"frmPedidos"_s,
                                         u"Total"_s, 12, u"#,##0.00"_s, false, QString(), true));
    EXPECT_EQ(valor(u"SELECT ORDPAD || NOMEFORM || ORDEM || PADRAO || SELECIONADO || TAMANHO || "
                    u"CALCULADO || TOTALCOL "
                    u"FROM VARCOREL"_s),
              u"999FRMPEDIDOS999NN12NS"_s);
    executa(u"UPDATE VARCOREL SET PADRAO = 'S', SELECIONADO = 'S', ORDEM = 3, ORDPAD = 4"_s);
    EXPECT_FALSE(utils().AtualizaVarCoRel(u"PEDIDOC"_s, u"TOTALPEDIDO"_s, u"FRMPEDIDOS"_s,
                                          u"Total do pedido"_s, 15, QString(), true, u"A+B"_s,
                                          false));
    EXPECT_EQ(valor(u"SELECT ORDPAD || ORDEM || PADRAO || SELECIONADO || DESCRICAO || TAMANHO || "
                    u"CALCULADO || "
                    u"FORMULA || TOTALCOL FROM VARCOREL"_s),
              u"43SSTotal do pedido15SA+BN"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VARCOREL"_s), u"1"_s);
}

TEST_F(TUtilsAtualizaBDDadosTest, VideoSenhaEEstoqueLocal)
{
    executa(
        {u"CREATE TABLE VIDEOS_TREINAMENTO (NOME_FORM VARCHAR(60) NOT NULL, URL_VIDEO VARCHAR(200))"_s,
         u"CREATE TABLE CADUSUA (USUARIO VARCHAR(20), SENHA VARCHAR(40))"_s,
         u"INSERT INTO CADUSUA VALUES ('ADMIN', 'antiga')"_s});
    utils().AtualizaVideoTreinamento(u"FRMX"_s, u"https://v/1"_s);
    utils().AtualizaVideoTreinamento(u"FRMX"_s, u"https://v/2"_s);
    EXPECT_EQ(valor(u"SELECT LIST(URL_VIDEO) FROM VIDEOS_TREINAMENTO"_s), u"https://v/2"_s);
    EXPECT_EQ(m_progresso.back(), std::make_pair(1, u"Atualizando Vídeos Treinamento FRMX"_s));

    utils().AlteraSenhaUsuario(u"kov dozudirudor e filhos"_s, u"ADMIN"_s, u"nova"_s);
    EXPECT_EQ(valor(u"SELECT SENHA FROM CADUSUA"_s), u"antiga"_s);
    utils().AlteraSenhaUsuario(u"Loja da Esquina"_s, u"ADMIN"_s, u"x'nova"_s);
    EXPECT_EQ(valor(u"SELECT SENHA FROM CADUSUA"_s), u"x'nova"_s);

    EXPECT_FALSE(utils().UsaEstoqueLocal());
    executa(u"UPDATE PARATLM SET CONTESTOQUELOCAL = 1"_s);
    EXPECT_TRUE(utils().UsaEstoqueLocal());
    executa(u"DELETE FROM PARATLM"_s);
    EXPECT_FALSE(utils().UsaEstoqueLocal());
}

TEST_F(TUtilsAtualizaBDDadosTest, FalhasDeVideoESenhaChegamAoCallback)
{
    EXPECT_THROW(utils().AtualizaVideoTreinamento(u"FRMX"_s, u"u"_s), std::exception);
    EXPECT_THROW(utils().AlteraSenhaUsuario(u"Loja"_s, u"ADMIN"_s, u"x"_s), std::exception);
    ASSERT_EQ(m_erros.size(), 2u);
    EXPECT_EQ(m_erros[0].first, u"Erro ao atualizar tabela \"VIDEOS_TREINAMENTO\""_s);
    EXPECT_EQ(m_erros[1].first, u"MUDA SENHA ADMIN"_s);
    EXPECT_TRUE(m_erros[1].second.startsWith(u"Exceção: "_s));
}
