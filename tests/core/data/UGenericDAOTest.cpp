#include "core/data/UGenericDAO.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"
#include "platform/db/EBancoDados.h"
#include "platform/ui/TClientDataSet.h"
#include "tests/core/data/BancoCompartilhado.h"
#include "tests/core/data/ClienteTeste.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
using TClienteDAO = TGenericDAOTipado<TClienteTeste>;

class TGenericDAOTest : public TBancoCompartilhadoTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"CREATE TABLE CLIENTETESTE (ID INTEGER NOT NULL, CODIGO VARCHAR(10) NOT "
                       u"NULL PRIMARY KEY, "
                       "NOME VARCHAR(40), VALOR NUMERIC(15,2), DATACAD DATE, ATIVO SMALLINT)"_s,
                       u"CREATE GENERATOR G_CLIENTETESTE"_s,
                       u"CREATE TRIGGER CLIENTETESTE_ID FOR CLIENTETESTE BEFORE INSERT AS BEGIN "
                       "IF (NEW.ID = 0) THEN NEW.ID = GEN_ID(G_CLIENTETESTE, 1); END"_s});
    }

    TClienteTeste cliente(const QString &pCodigo, const QString &pNome)
    {
        TClienteTeste c;
        c.CODIGO = pCodigo;
        c.NOME = pNome;
        c.VALOR = 12.5;
        c.ATIVO = true;
        return c;
    }

    TCondicao porCodigo(const QString &pCodigo)
    {
        return TCondicao(u"CODIGO = :CODIGO"_s).Valor(u"CODIGO"_s, pCodigo);
    }

    TClienteDAO dao{TConexao::get().getConn(), u"CLIENTETESTE"_s};
};
} // namespace

TEST_F(TGenericDAOTest, TextosDosComandos)
{
    EXPECT_EQ(
        dao.MontaSQLInsert(),
        u"INSERT INTO CLIENTETESTE(\r       ATIVO,\r       CODIGO,\r       DATACAD,\r"
        "       ID,\r       NOME,\r       VALOR\r)\rVALUES(\r       :ATIVO,\r       :CODIGO,\r"
        "       :DATACAD,\r       :ID,\r       :NOME,\r       :VALOR\r)"_s);
    EXPECT_EQ(dao.MontaSQLUpdate(),
              u"UPDATE CLIENTETESTE SET\r       ATIVO = :ATIVO,\r       CODIGO = :CODIGO,\r"
              "       DATACAD = :DATACAD,\r       ID = :ID,\r       NOME = :NOME,\r"
              "       VALOR = :VALOR"_s);
    EXPECT_TRUE(dao.MontaSQLAtualizaOuInsere(u"CODIGO"_s).endsWith(u"\r)\rMATCHING(CODIGO)"_s));
}

TEST_F(TGenericDAOTest, IdaEVoltaDeUmModelo)
{
    TClienteTeste c = cliente(u"C1"_s, u"Conceição"_s);
    ASSERT_TRUE(dao.Insere(c, u"ID"_s));
    EXPECT_EQ(c.ID, 1); // the value the trigger gave comes back into the model

    const std::optional<TClienteTeste> lido = dao.Retorna(porCodigo(u"C1"_s));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(*lido, c);
    // No date is stored as NULL; a Boolean as 1.
    EXPECT_EQ(conta(u"CLIENTETESTE"_s, u"DATACAD IS NULL AND ATIVO = 1"_s), 1);

    c.NOME = u"Outro nome"_s;
    c.DATACAD = QDate(2024, 1, 31);
    EXPECT_TRUE(dao.Atualiza(c, porCodigo(u"C1"_s)));
    EXPECT_EQ(dao.Retorna(porCodigo(u"C1"_s))->NOME, u"Outro nome"_s);
    EXPECT_EQ(dao.Retorna(porCodigo(u"C1"_s))->DATACAD, QDate(2024, 1, 31));

    TClienteTeste novo = cliente(u"C2"_s, u"Novo"_s);
    EXPECT_TRUE(dao.AtualizaOuInsere(novo, u"CODIGO"_s, u"ID"_s));
    EXPECT_EQ(novo.ID, 2);
    novo.NOME = u"Novo alterado"_s;
    EXPECT_TRUE(dao.AtualizaOuInsere(novo, u"CODIGO"_s));
    EXPECT_EQ(conta(u"CLIENTETESTE"_s), 2);

    const std::optional<QList<TClienteTeste>> todos =
        dao.RetornaLista(TCondicao(u"1 = 1 ORDER BY CODIGO"_s));
    ASSERT_TRUE(todos.has_value());
    ASSERT_EQ(todos->size(), 2);
    EXPECT_EQ(todos->at(1).NOME, u"Novo alterado"_s);
    EXPECT_EQ(dao.RetornaLista(1, TCondicao())->size(), 1);

    EXPECT_TRUE(dao.Deleta(porCodigo(u"C1"_s)));
    EXPECT_FALSE(dao.Retorna(porCodigo(u"C1"_s)).has_value());
    EXPECT_FALSE(dao.RetornaLista(porCodigo(u"C1"_s)).has_value()); // none, not an empty list
}

TEST_F(TGenericDAOTest, CampoDefaultEExiste)
{
    EXPECT_EQ(dao.RetornaCampoDefault(TCondicao(), u"MAX(VALOR) AS TOTAL"_s, 0).toDouble(),
              0.0); // NULL keeps default
    EXPECT_FALSE(dao.Existe(porCodigo(u"C1"_s)));
    TClienteTeste c = cliente(u"C1"_s, u"A"_s);
    dao.Insere(c);
    c.CODIGO = u"C2"_s;
    c.VALOR = 30;
    dao.Insere(c);
    EXPECT_DOUBLE_EQ(dao.RetornaCampoDefault(TCondicao(), u"MAX(VALOR) AS TOTAL"_s, 0).toDouble(),
                     30.0);
    EXPECT_EQ(dao.RetornaCampoDefault(porCodigo(u"XX"_s), u"NOME"_s, u"nada"_s).toString(),
              u"nada"_s);
    EXPECT_TRUE(dao.Existe(porCodigo(u"C1"_s)));
}

TEST_F(TGenericDAOTest, CondicaoComNomeDePropriedadeNaoTrocaOValorGravado)
{
    TClienteTeste c = cliente(u"C1"_s, u"ANA"_s);
    dao.Insere(c);
    TClienteTeste outro = cliente(u"C2"_s, u"BIA"_s);
    dao.Insere(outro);

    c.CODIGO = u"C9"_s; // the new code; the condition still names the old one
    EXPECT_TRUE(dao.Atualiza(c, porCodigo(u"C1"_s)));
    EXPECT_FALSE(dao.Existe(porCodigo(u"C1"_s)));
    EXPECT_EQ(dao.Retorna(porCodigo(u"C9"_s))->NOME, u"ANA"_s);
    EXPECT_EQ(dao.Retorna(porCodigo(u"C2"_s))->NOME, u"BIA"_s);

    EXPECT_FALSE(dao.Atualiza(c, porCodigo(u"NINGUEM"_s))) << "no row matched";
    EXPECT_FALSE(dao.Deleta(porCodigo(u"NINGUEM"_s))) << "no row matched";
    EXPECT_TRUE(dao.Deleta(porCodigo(u"C9"_s)));
}

TEST(TCondicaoTest, NomesLivresMudamSoOsParametrosOcupados)
{
    const TCondicao condicao = TCondicao(u"codigo = :codigo AND NOME <> ':CODIGO' AND X = :X"_s)
                                   .Valor(u"codigo"_s, u"C1"_s)
                                   .Valor(u"X"_s, 3);
    const TCondicao livre = condicao.ComNomesLivres({u"CODIGO"_s, u"NOME"_s});
    EXPECT_EQ(livre.Fragmento(),
              u"codigo = :CODIGO_CONDICAO AND NOME <> ':CODIGO' AND X = :X"_s);
    ASSERT_EQ(livre.Valores().size(), 2);
    EXPECT_EQ(livre.Valores().at(0).first, u"CODIGO_CONDICAO"_s);
    EXPECT_EQ(livre.Valores().at(1).first, u"X"_s);
    EXPECT_EQ(condicao.ComNomesLivres({u"CODIGO_CONDICAO"_s, u"CODIGO"_s}).Fragmento(),
              u"codigo = :CODIGO_CONDICAO2 AND NOME <> ':CODIGO' AND X = :X"_s);
    // Without a value of its own the parameter takes the model's, as written.
    EXPECT_EQ(TCondicao(u"ID = :ID"_s).ComNomesLivres({u"ID"_s}).Fragmento(), u"ID = :ID"_s);
}

TEST_F(TGenericDAOTest, NomesColadosNoComandoSaoConferidos)
{
    TClienteTeste c = cliente(u"C1"_s, u"ANA"_s);
    dao.Insere(c);
    const char *recusados[] = {
        "NOME FROM CLIENTETESTE UNION SELECT SENHA",
        "NOME, CODIGO",
        "NOME AS X; DELETE FROM CLIENTETESTE",
        "MAX(VALOR) + (SELECT 1 FROM RDB$DATABASE)",
        "",
    };
    for (const char *campo : recusados) {
        SCOPED_TRACE(campo);
        EXPECT_THROW(dao.RetornaCampoDefault(TCondicao(), QString::fromUtf8(campo), 0), EBase);
    }
    EXPECT_EQ(dao.RetornaCampoDefault(TCondicao(), u"nome"_s, QString()).toString(), u"ANA"_s);
    EXPECT_EQ(dao.RetornaCampoDefault(TCondicao(), u"count(*) as n"_s, 0).toInt(), 1);

    TClienteDAO tabelaForjada(TConexao::get().getConn(), u"CLIENTETESTE WHERE 1 = 0 --"_s);
    TClientDataSet dados;
    EXPECT_THROW(tabelaForjada.CarregaLista(dados, TCondicao()), EBase);
    EXPECT_FALSE(dados.Active());
}

TEST_F(TGenericDAOTest, FalhasComAsMensagensDaTabela)
{
    TClienteTeste c = cliente(u"C1"_s, u"A"_s);
    dao.Insere(c);
    {
        const QString erro = mensagemDe([&] { dao.Insere(c); });
        EXPECT_TRUE(erro.startsWith(u"Não foi possível inserir o registro da tabela CLIENTETESTE. "
                                    "Já existe um registro com a mesma chave."_s))
            << erro.toStdString();
    }
    TClienteTeste estranho = cliente(u"C9"_s, u"Preço em ₽"_s);
    {
        const QString erro = mensagemDe([&] { dao.Insere(estranho); });
        EXPECT_TRUE(erro.startsWith(
            u"Não foi possível inserir o registro da tabela CLIENTETESTE. O caractere"_s))
            << erro.toStdString();
    }
    EXPECT_EQ(conta(u"CLIENTETESTE"_s), 1);
    EXPECT_THROW(dao.Atualiza(c, TCondicao(u"COLUNA_INEXISTENTE = 1"_s)), EBase);

    TClienteDAO semTabela(TConexao::get().getConn(), QString());
    EXPECT_EQ(mensagemDe([&] { semTabela.Retorna(TCondicao()); }), u"Entidade não definida."_s);
    TClienteDAO tabelaInexistente(TConexao::get().getConn(), u"NAO_EXISTE"_s);
    {
        const QString erro = mensagemDe([&] { tabelaInexistente.RetornaLista(TCondicao()); });
        EXPECT_TRUE(erro.startsWith(u"Não foi possível retornar os registros da tabela NAO_EXISTE. "
                                    "Tabela ou visão inexistente"_s))
            << erro.toStdString();
    }
}

TEST_F(TGenericDAOTest, DicionarioEDescricao)
{
    EXPECT_TRUE(dao.Dicionario().isEmpty());
    EXPECT_EQ(dao.DescricaoTabela(), u"CLIENTETESTE"_s);
    banco.Executa({u"COMMENT ON TABLE CLIENTETESTE IS 'Clientes de teste'"_s,
                   u"COMMENT ON COLUMN CLIENTETESTE.NOME IS 'Nome do cliente'"_s});
    TClienteDAO outro(TConexao::get().getConn(), u"CLIENTETESTE"_s);
    EXPECT_EQ(outro.Dicionario(), QStringList{u"NOME=Nome do cliente"_s});
    EXPECT_EQ(outro.DescricaoTabela(), u"Clientes de teste"_s);
    EXPECT_TRUE(dao.Dicionario().isEmpty()); // cached for the life of the DAO
}

TEST(ErroDaoTest, MensagensDasOperacoes)
{
    struct Caso
    {
        TOperacaoDao operacao;
        QString esperado;
    };
    const std::runtime_error interno("falhou");
    const Caso casos[] = {
        {TOperacaoDao::Insercao,
         u"Ocorreu um erro ao tentar inserir os dados da TEstadosDao.\rMotivo: falhou"_s},
        {TOperacaoDao::Atualizacao,
         u"Ocorreu um erro ao tentar atualizar os dados da TEstadosDao.\rMotivo: falhou"_s},
        {TOperacaoDao::Exclusao,
         u"Ocorreu um erro ao tentar apagar os dados da TEstadosDao.\rMotivo: falhou"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.esperado.toStdString());
        EXPECT_EQ(erroDao(caso.operacao, u"TEstadosDao"_s, interno).Message(), caso.esperado);
    }
}

TEST(ErroDaoTest, RelancaComMotivoMantemCodigosEMostraAClasse)
{
    struct Caso
    {
        QString texto;
        TClasseDoErro classe;
        QString esperado;
    };
    const EBancoDados interno(u"deadlock"_s, {335544336L});
    const Caso casos[] = {
        {u"Falha ao gravar."_s, TClasseDoErro::Mostra,
         u"Falha ao gravar.\rdeadlock\rEBancoDados"_s},
        {QString(), TClasseDoErro::Mostra, u"deadlock\rEBancoDados"_s},
        {u"Falha ao gravar."_s, TClasseDoErro::Omite, u"Falha ao gravar.\rdeadlock"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.esperado.toStdString());
        try {
            relancaComMotivo(caso.texto, interno, caso.classe);
        } catch (const EBancoDados &e) {
            EXPECT_EQ(e.Message(), caso.esperado);
            EXPECT_EQ(e.Codigos(), interno.Codigos());
        }
    }
    // Any other failure comes back as an EBase with its own class name.
    try {
        relancaComMotivo(u"Texto"_s, std::runtime_error("falhou"));
    } catch (const EBancoDados &) {
        ADD_FAILURE() << "só um erro do banco mantém os códigos";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), u"Texto\rfalhou\rruntime_error"_s);
    }
    int chamadas = 0;
    EXPECT_EQ(comPrefixoDeErro(u"Ignorado"_s, [&] { return ++chamadas; }), 1);
    try {
        comPrefixoDeErro(u"Prefixo: "_s, [&]() -> int { throw interno; });
        ADD_FAILURE() << "a falha deveria subir";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Message(), u"Prefixo: deadlock"_s);
        EXPECT_EQ(e.Codigos(), interno.Codigos());
    }
}

TEST_F(TGenericDAOTest, CarregaListaRefazCamposELinhasDoConjunto)
{
    TClienteTeste c = cliente(u"C1"_s, u"ANA"_s);
    dao.Insere(c);
    c = cliente(u"C2"_s, u"BIA"_s);
    c.VALOR = 7.25;
    dao.Insere(c);
    TClientDataSet dados;
    dados.AddField(u"ANTIGO"_s);
    dados.CreateDataSet();
    dao.CarregaLista(dados, TCondicao(u"VALOR > :VALOR"_s).Valor(u"VALOR"_s, 1));
    EXPECT_TRUE(dados.Active());
    EXPECT_EQ(dados.FieldNames(),
              (QStringList{u"ID"_s, u"CODIGO"_s, u"NOME"_s, u"VALOR"_s, u"DATACAD"_s, u"ATIVO"_s}));
    ASSERT_EQ(dados.RecordCount(), 2);
    dados.setIndexFieldNames(u"VALOR"_s);
    dados.First();
    EXPECT_EQ(dados.FieldByName(u"NOME"_s).AsString(), u"BIA"_s);
    EXPECT_DOUBLE_EQ(dados.FieldByName(u"VALOR"_s).AsFloat(), 7.25);
    EXPECT_TRUE(dados.FieldByName(u"DATACAD"_s).IsNull());

    dao.CarregaLista(dados, porCodigo(u"NINGUEM"_s));
    EXPECT_TRUE(dados.Active());
    EXPECT_TRUE(dados.IsEmpty());
}

TEST_F(TGenericDAOTest, CarregaListaComFalhaDeixaOConjuntoComoEstava)
{
    TClientDataSet dados;
    dados.AddField(u"ANTIGO"_s);
    dados.CreateDataSet();
    EXPECT_THROW(dao.CarregaLista(dados, TCondicao(u"COLUNA_QUE_NAO_EXISTE = 1"_s)), EBase);
    EXPECT_EQ(dados.FieldNames(), QStringList{u"ANTIGO"_s});
}
