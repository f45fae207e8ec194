#include "database/upgrade/UUtilsAtualizaBD.h"

#include "platform/EBase.h"
#include "platform/db/FbConexao.h"
#include "tests/database/upgrade/AtualizaBDTeste.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
class TUtilsAtualizaBDTest : public TAtualizaBDTeste
{
protected:
    TUtilsAtualizaBDTest() { executa(u"CREATE TABLE SCRIPTS (SCRIPT VARCHAR(40))"_s); }
};
} // namespace

TEST_F(TUtilsAtualizaBDTest, ScriptGravadoDeixaDePendente)
{
    const QString chave = u"ATUALIZANDO BANCO 10.09a"_s;
    EXPECT_TRUE(utils().FScriptPendente(chave));
    utils().PGravaScript(chave, true);
    utils().PGravaScript(chave, true); // a key may be recorded twice
    EXPECT_FALSE(utils().FScriptPendente(chave));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"2"_s);
    EXPECT_FALSE(conexao().EmTransacao());
}

TEST_F(TUtilsAtualizaBDTest, GravaScriptSemGravarSoLimpaOsPaineis)
{
    utils().PGravaScript(u"ATUALIZANDO BANCO 11.01a"_s, false);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"0"_s);
    const std::vector<std::pair<int, QString>> esperado{{0, QString()}, {1, QString()}};
    EXPECT_EQ(m_progresso, esperado);
}

TEST_F(TUtilsAtualizaBDTest, ScriptBaseSoComAChaveDeBase)
{
    executa(u"INSERT INTO SCRIPTS VALUES ('ATUALIZANDO BANCO 9.03')"_s);
    EXPECT_FALSE(utils().FScriptBaseExecutado());
    executa(u"INSERT INTO SCRIPTS VALUES ('ATUALIZANDO BANCO 9.03A')"_s);
    EXPECT_TRUE(utils().FScriptBaseExecutado());
}

TEST_F(TUtilsAtualizaBDTest, FalhaAoGravarScriptChegaAoCallbackEDesfaz)
{
    const QString chave = u"UMA CHAVE MAIS LONGA QUE AS QUARENTA LETRAS DA COLUNA"_s;
    EXPECT_THROW(utils().PGravaScript(chave, true), std::exception);
    ASSERT_EQ(m_erros.size(), 1u);
    EXPECT_EQ(m_erros[0].first, u"Grava Script. REGISTRO:"_s + chave);
    EXPECT_FALSE(m_erros[0].second.isEmpty());
    EXPECT_TRUE(utils().vPossuiErro);
    EXPECT_FALSE(conexao().EmTransacao());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"0"_s);
}

TEST_F(TUtilsAtualizaBDTest, RegistraErroDesfazETrazOErroAoCallback)
{
    conexao().IniciaTransacao();
    executa(u"INSERT INTO SCRIPTS VALUES ('X')"_s);
    EXPECT_TRUE(utils().RegistraErro(u"contexto"_s, u"Exceção: texto"_s));
    EXPECT_FALSE(conexao().EmTransacao());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"0"_s);
    EXPECT_EQ(m_erros, (std::vector<TErroRecebido>{{u"contexto"_s, u"Exceção: texto"_s}}));
    EXPECT_TRUE(utils().PossuiErro());
    utils().LimpaErro();
    EXPECT_FALSE(utils().PossuiErro());
}

TEST_F(TUtilsAtualizaBDTest, RegistraErroSemCallbackNaoFalha)
{
    TUtilsAtualizaBD semCallbacks(conexao(), {}, {}, false);
    EXPECT_TRUE(semCallbacks.RegistraErro(u"contexto"_s, u"erro"_s));
    EXPECT_TRUE(semCallbacks.vPossuiErro);
}

TEST_F(TUtilsAtualizaBDTest, PrimeiroInicioDentroDaTransacaoDoPassoNaoAConfirma)
{
    // The step holds the connection's transaction when the upgrader begins for the first time.
    conexao().IniciaTransacao();
    executa(u"INSERT INTO SCRIPTS VALUES ('PASSO')"_s);
    utils().IniciaTransacao(1);
    executa(u"INSERT INTO SCRIPTS VALUES ('OPERACAO')"_s);
    utils().ConfirmaTransacao(1);
    ASSERT_TRUE(conexao().EmTransacao()); // only the nested level was released
    conexao().CancelaTransacao();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"0"_s);

}

TEST_F(TUtilsAtualizaBDTest, CadaInicioDentroDaTransacaoDoPassoAninha)
{
    // Not only the object's first begin: a confirm or cancel before must not make later begins
    // take over the step's transaction.
    utils().IniciaTransacao(1);
    utils().ConfirmaTransacao(1);
    conexao().IniciaTransacao();
    executa(u"INSERT INTO SCRIPTS VALUES ('PASSO')"_s);
    utils().IniciaTransacao(1);
    utils().ConfirmaTransacao(1);
    utils().IniciaTransacao(1);
    utils().CancelaTransacao(1);
    ASSERT_TRUE(conexao().EmTransacao());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"1"_s);
    conexao().CancelaTransacao();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"0"_s);

    // Outside any transaction a begin starts one of its own and the confirm commits it.
    utils().IniciaTransacao(1);
    executa(u"INSERT INTO SCRIPTS VALUES ('OPERACAO')"_s);
    utils().ConfirmaTransacao(1);
    EXPECT_FALSE(conexao().EmTransacao());
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM SCRIPTS"_s), u"1"_s);
}

TEST_F(TUtilsAtualizaBDTest, ErroRegistradoDuasVezesDesfazSoAOperacao)
{
    const std::vector<std::pair<const char *, std::function<void()>>> casos{
        {"ExecutaSQL registrado de novo", [this] {
             utils().ExecutaSQL(u"INSERT INTO NAO_HA VALUES (1)"_s, u"interno"_s, false);
         }},
        {"cancela e registra", [this] {
             utils().IniciaTransacao(1);
             utils().CancelaTransacao(1);
             utils().RegistraErro(u"interno"_s, u"erro"_s);
             throw EBase(u"erro"_s);
         }},
    };
    for (const auto &[nome, passo] : casos) {
        SCOPED_TRACE(nome);
        conexao().IniciaTransacao();
        executa(u"INSERT INTO SCRIPTS VALUES ('PASSO')"_s);
        try {
            passo();
        } catch (const std::exception &e) {
            utils().RegistraErro(u"externo"_s, u"Exceção: "_s + mensagemDe(e));
        }
        ASSERT_TRUE(conexao().EmTransacao()); // the step ends its own work
        EXPECT_EQ(valor(u"SELECT LIST(SCRIPT) FROM SCRIPTS"_s), u"PASSO"_s);
        conexao().CancelaTransacao();
    }
    EXPECT_EQ(m_erros.size(), 4u);
}

TEST_F(TUtilsAtualizaBDTest, CancelaDentroDaTransacaoDoPassoVoltaAoPontoSalvo)
{
    conexao().IniciaTransacao();
    executa(u"INSERT INTO SCRIPTS VALUES ('PASSO')"_s);
    utils().IniciaTransacao(1);
    executa(u"INSERT INTO SCRIPTS VALUES ('OPERACAO')"_s);
    utils().CancelaTransacao(1);
    ASSERT_TRUE(conexao().EmTransacao());
    conexao().ConfirmaTransacao();
    EXPECT_EQ(valor(u"SELECT LIST(SCRIPT) FROM SCRIPTS"_s), u"PASSO"_s);
}

TEST_F(TUtilsAtualizaBDTest, ExecutaSQLConfirmaOuRegistraComOContexto)
{
    utils().ExecutaSQL(u"INSERT INTO SCRIPTS VALUES (:S)"_s, u"ctx"_s, true,
                       TCondicao().Valor(u"S"_s, u"it's"_s));
    EXPECT_EQ(valor(u"SELECT SCRIPT FROM SCRIPTS"_s), u"it's"_s);
    EXPECT_FALSE(conexao().EmTransacao());

    EXPECT_THROW(utils().ExecutaSQL(u"INSERT INTO NAO_HA VALUES (1)"_s, u"Meu contexto"_s, false),
                 std::exception);
    ASSERT_EQ(m_erros.size(), 1u);
    EXPECT_EQ(m_erros[0].first, u"Meu contexto"_s);
    EXPECT_TRUE(m_erros[0].second.startsWith(u"Exceção: "_s)) << m_erros[0].second.toStdString();
    EXPECT_TRUE(m_erros[0].second.contains(u"NAO_HA"_s));
}

TEST_F(TUtilsAtualizaBDTest, CorpoComVariaveisChegaAoBancoComoEscrito)
{
    utils().ExecutaSQL(u"EXECUTE BLOCK AS DECLARE VARIABLE V VARCHAR(10) = 'bloco'; BEGIN "
                       u"INSERT INTO SCRIPTS VALUES (:V); END"_s,
                       u"ctx"_s, false);
    EXPECT_EQ(valor(u"SELECT SCRIPT FROM SCRIPTS"_s), u"bloco"_s);
}

TEST_F(TUtilsAtualizaBDTest, ObtemValorDaPrimeiraLinha)
{
    EXPECT_EQ(utils().ObtemValor(u"SCRIPTS"_s, u"SCRIPT"_s), QString());
    executa({u"INSERT INTO SCRIPTS VALUES ('A')"_s, u"INSERT INTO SCRIPTS VALUES ('B')"_s});
    EXPECT_EQ(utils().ObtemValor(u"SCRIPTS"_s, u"SCRIPT"_s,
                                 TCondicao(u"SCRIPT = :S"_s).Valor(u"S"_s, u"B"_s)),
              u"B"_s);
    EXPECT_EQ(utils().ObtemValor(u"SCRIPTS"_s, u"SCRIPT"_s, u"SCRIPT = 'C'"_s), QString());
    EXPECT_THROW(utils().ObtemValor(u"SCRIPTS; DROP TABLE X"_s, u"SCRIPT"_s), EBase);
}

struct CasoTexto
{
    const char *nome;
    QString obtido;
    QString esperado;
};

TEST(TUtilsAtualizaBDTextoTest, RotinasDeTexto)
{
    using U = TUtilsAtualizaBD;
    const CasoTexto casos[] = {
        {"zeros em dois digitos", U::PreencheZerosEsquerda(u" 42 "_s, 5), u"00042"_s},
        {"zeros de texto vazio", U::PreencheZerosEsquerda(QString(), 3), u"000"_s},
        {"zeros guarda os ultimos", U::PreencheZerosEsquerda(u"1234567"_s, 5), u"34567"_s},
        {"substitui tira brancos",
         U::SubstituiTexto(u"CODEMPRESA, CODPROD , X"_s, u" "_s, QString(), false),
         u"CODEMPRESA,CODPROD,X"_s},
        {"substitui mantendo largura menor", U::SubstituiTexto(u"aXXb"_s, u"XX"_s, u"Y"_s, true),
         u"aY b"_s},
        {"substitui mantendo largura maior", U::SubstituiTexto(u"aXbcd"_s, u"X"_s, u"YZ"_s, true),
         u"aYZcd"_s},
        {"completa direita", U::CompletaDireita(u" ab  cdef"_s, 5), u"ab   "_s},
        {"alinha direita curta", U::AlinhaDireita(u"ab"_s, 4), u"  ab"_s},
        {"alinha direita longa", U::AlinhaDireita(u"abcdef"_s, 4), u"cdef"_s},
        {"espacos", U::Espacos(3), u"   "_s},
        {"espacos negativos", U::Espacos(-1), QString()},
    };
    for (const CasoTexto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.obtido, caso.esperado);
    }
    EXPECT_TRUE(U::ContemTexto(u"B"_s, u"ABC"_s));
    EXPECT_FALSE(U::ContemTexto(QString(), u"ABC"_s));
    EXPECT_THROW(U::SubstituiTexto(u"a b"_s, u" "_s, u"  "_s, false), EBase);
    EXPECT_EQ(U::IIf(true, 1, 2), QVariant(1));
}
