#include "core/net/Util.JSON.h"

#include "platform/EBase.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString exemplo = uR"({"cep":"01001-000","numero":12,"preco":10.50,"ativo":true,
    "endereco":{"uf":"SP","cidades":["São Paulo","Santos"]},"taxas":[1,2.0,{"v":1E3}],
    "grande":123456789012345678901234567890,"nulo":null})"_s;

} // namespace

TEST(TJSONParserTest, RetornaCampoPorCaminho)
{
    const TJSONParser leitor(exemplo);
    const struct
    {
        const char *caminho;
        QString esperado;
    } casos[] = {
        {"cep", u"01001-000"_s},
        {"numero", u"12"_s},
        {"preco", u"10.50"_s}, // numbers as the document writes them
        {"taxas[1]", u"2.0"_s},
        {"taxas[2].v", u"1E3"_s},
        {"grande", u"123456789012345678901234567890"_s},
        {"ativo", u"true"_s},
        {"endereco.uf", u"SP"_s},
        {"endereco.cidades[1]", u"Santos"_s},
        {"endereco.cidades[2]", QString()},
        {"endereco", QString()}, // an object is no simple value
        {"nulo", QString()},
        {"falta", QString()},
        {"cep.mais", QString()},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caminho);
        EXPECT_EQ(leitor.RetornaCampo(QString::fromUtf8(caso.caminho)), caso.esperado);
    }
}

TEST(TJSONParserTest, RetornaObjetoGuardaAsAspas)
{
    const TJSONParser leitor(exemplo);
    EXPECT_EQ(leitor.RetornaCampo(u"cep"_s), u"01001-000"_s);
    EXPECT_EQ(leitor.RetornaObjeto(u"cep"_s), u"\"01001-000\""_s);
    EXPECT_EQ(leitor.RetornaObjeto(u"endereco"_s),
              uR"({"uf":"SP","cidades":["São Paulo","Santos"]})"_s);
    EXPECT_TRUE(leitor.RetornaObjeto(u"falta"_s).isEmpty());
    EXPECT_EQ(TJSONParser(u"\"texto\""_s).RetornaValor(), u"\"texto\""_s);
}

TEST(TJSONParserTest, ListaDeObjetos)
{
    const TJSONParser lista(uR"([{"id":1},{"id":2,"nome":"b"}])"_s);
    EXPECT_EQ(lista.TamanhoLista(), 2);
    EXPECT_EQ(lista.RetornaElemento(1).RetornaCampo(u"nome"_s), u"b"_s);
    EXPECT_EQ(lista.RetornaElemento(0).RetornaValor(), uR"({"id":1})"_s);
    EXPECT_TRUE(lista.RetornaElemento(2).RetornaValor().isEmpty());
    EXPECT_TRUE(lista.RetornaElemento(-1).RetornaValor().isEmpty());
    EXPECT_EQ(TJSONParser(exemplo).TamanhoLista(), 0); // not an array
}

TEST(TJSONParserTest, TextoQueNaoEhJSONDaVazios)
{
    for (const QString &texto : {u"<html>erro</html>"_s, u"{\"a\":"_s, QString()}) {
        SCOPED_TRACE(texto.toStdString());
        const TJSONParser leitor(texto);
        EXPECT_TRUE(leitor.RetornaValor().isEmpty());
        EXPECT_TRUE(leitor.RetornaCampo(u"a"_s).isEmpty());
        EXPECT_TRUE(leitor.RetornaObjeto(u"a"_s).isEmpty());
        EXPECT_TRUE(leitor.RetornaElemento(0).RetornaValor().isEmpty());
        EXPECT_EQ(leitor.TamanhoLista(), 0);
    }
}

TEST(TJSONParserTest, AninhamentoAlemDoLimiteRecusadoComMensagem)
{
    const QString mensagem = u"O JSON tem mais de 512 níveis de aninhamento e não pode ser lido."_s;
    const auto aninhado = [](int pNiveis, const QString &pDentro = QString()) {
        return u"["_s.repeated(pNiveis) + pDentro + u"]"_s.repeated(pNiveis);
    };
    try {
        TJSONParser(u"["_s.repeated(150000));
        FAIL() << "aninhamento aceito";
    } catch (const EBase &e) {
        EXPECT_EQ(e.Message(), mensagem);
    }
    EXPECT_THROW(TJSONParser(u"{\"a\":"_s.repeated(513) + u"1"_s + u"}"_s.repeated(513)), EBase);

    const QString limite = aninhado(512);
    EXPECT_EQ(TJSONParser(limite).RetornaValor(), limite);
    // Brackets inside strings, escaped quotes included, are text and never count.
    const QString textos = aninhado(3, u"\"\\\"%1\""_s.arg(u"[{"_s.repeated(1000)));
    EXPECT_EQ(TJSONParser(textos).RetornaValor(), textos);
}
