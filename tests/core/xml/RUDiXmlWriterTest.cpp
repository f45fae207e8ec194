#include "core/xml/RUDiXmlWriter.h"

#include "tests/support/PrintTo.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A writer as a subclass gives it: default options and one document.
class TEscritorDeTeste : public TRUDiXmlWriter
{
public:
    bool GerarXml() override
    {
        TRUDiXmlElemento raiz = CreateElement(u"raiz"_s, u"http://exemplo/ns"_s);
        raiz.SetAttribute(u"versao"_s, u"1.00"_s);
        if (auto campo = AddChild(TpcnTipoCampo::tcInt64, u"#1"_s, u"idLote"_s, 1, 15, 1, 42))
            raiz.AppendChild(std::move(*campo));
        if (auto campo = AddChild(TpcnTipoCampo::tcStr, u"#2"_s, u"obs"_s, 0, 10, 0, QString()))
            raiz.AppendChild(std::move(*campo));
        TRUDiXmlElemento filho = CreateElement(u"filho"_s, u"http://exemplo/ns"_s);
        filho.SetAttribute(u"Id"_s, u"a<b&\"c\""_s);
        if (auto campo = AddChild(TpcnTipoCampo::tcStr, u"#3"_s, u"xNome"_s, 1, 10, 1, u"Ana"_s))
            filho.AppendChild(std::move(*campo));
        raiz.AppendChild(std::move(filho));
        Document.SetRoot(std::move(raiz));
        return ListaDeAlertas.isEmpty();
    }

protected:
    std::unique_ptr<TRUDiXmlWriterOptions> CriarOpcoes() const override
    {
        auto opcoes = std::make_unique<TRUDiXmlWriterOptions>();
        opcoes->FormatoAlerta = u"%ID%|%TAG%|%MSG%"_s;
        return opcoes;
    }
};

struct CasoCampoRUDiXmlWriter
{
    const char *nome;
    TpcnTipoCampo tipo;
    int min;
    int max;
    int ocorrencias;
    QVariant valor;
    const char *xml;    // "" when no element is made
    const char *alerta; // "" when none
};

TEST(TRUDiXmlWriterTest, CamposPorTipo)
{
    const CasoCampoRUDiXmlWriter casos[] = {
        {"texto aparado", TpcnTipoCampo::tcStr, 1, 10, 1, u"  Ana  "_s, "<c>Ana</c>", ""},
        {"opcional vazio fica de fora", TpcnTipoCampo::tcStr, 1, 10, 0, u"  "_s, "", ""},
        {"obrigatorio vazio", TpcnTipoCampo::tcStr, 1, 10, 1, QString(), "<c/>",
         "#9|c|Nenhum valor informado"},
        {"menor com valor", TpcnTipoCampo::tcStr, 3, 10, 1, u"AB"_s, "<c>AB</c>",
         "#9|c|Tamanho menor que o mínimo permitido [AB]"},
        {"um caractere nao e menor", TpcnTipoCampo::tcStr, 3, 10, 1, u"A"_s, "<c>A</c>", ""},
        {"maior com valor", TpcnTipoCampo::tcStr, 1, 3, 1, u"ABCD"_s, "<c>ABCD</c>",
         "#9|c|Tamanho maior que o máximo permitido [ABCD]"},
        {"inteiro com zeros", TpcnTipoCampo::tcInt, 8, 8, 1, 1234, "<c>00001234</c>", ""},
        {"inteiro zero opcional", TpcnTipoCampo::tcInt, 1, 2, 0, 0, "", ""},
        {"inteiro 64", TpcnTipoCampo::tcInt64, 1, 15, 1, Q_INT64_C(123456789012345),
         "<c>123456789012345</c>", ""},
        {"data", TpcnTipoCampo::tcDat, 10, 10, 1, QDate(2024, 3, 5), "<c>2024-03-05</c>", ""},
        {"data zero opcional", TpcnTipoCampo::tcDat, 10, 10, 0, QDate(), "", ""},
        {"duas casas", TpcnTipoCampo::tcDe2, 1, 15, 1, 12.345, "<c>12.35</c>",
         "#9|c|Numero máximo de casas decimais permitidas 2 [12.345]"},
        {"duas casas exatas", TpcnTipoCampo::tcDe2, 1, 15, 1, -0.5, "<c>-0.50</c>", ""},
        {"seis casas", TpcnTipoCampo::tcDe6, 1, 15, 1, 1.5, "<c>1.500000</c>", ""},
        {"decimal zero opcional", TpcnTipoCampo::tcDe2, 1, 15, 0, 0.0, "", ""},
        {"escapa xml", TpcnTipoCampo::tcStr, 1, 30, 1, u"A&B <c> \"d\" 'e'"_s,
         "<c>A&amp;B &lt;c&gt; &quot;d&quot; &#39;e&#39;</c>", ""},
        {"tira acentos e espacos duplos", TpcnTipoCampo::tcStr, 1, 30, 1, u"Ação  São   João"_s,
         "<c>Acao Sao Joao</c>", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEscritorDeTeste escritor;
        const auto elemento = escritor.AddChild(caso.tipo, u" #9 "_s, u"c"_s, caso.min, caso.max,
                                                caso.ocorrencias, caso.valor);
        EXPECT_EQ(elemento ? elemento->OuterXml() : QString(), QString::fromUtf8(caso.xml));
        const QString alerta = QString::fromUtf8(caso.alerta);
        EXPECT_EQ(escritor.ListaDeAlertas, alerta.isEmpty() ? QStringList() : QStringList{alerta});
    }
}

TEST(TRUDiXmlWriterTest, OpcoesDeDecimalEAcentos)
{
    TEscritorDeTeste escritor;
    escritor.Opcoes().DecimalChar = u',';
    escritor.Opcoes().RetirarAcentos = false;
    EXPECT_EQ(escritor.AddChild(TpcnTipoCampo::tcDe2, u"#1"_s, u"v"_s, 1, 15, 1, 1234.5)
                  ->OuterXml(),
              u"<v>1234,50</v>"_s);
    EXPECT_EQ(escritor.AddChild(TpcnTipoCampo::tcStr, u"#2"_s, u"x"_s, 1, 15, 1, u"Ação"_s)
                  ->OuterXml(),
              u"<x>Ação</x>"_s);
    escritor.Opcoes().SomenteValidar = true;
    EXPECT_FALSE(escritor.AddChild(TpcnTipoCampo::tcStr, u"#3"_s, u"y"_s, 1, 1, 1, u"AB"_s));
    EXPECT_EQ(escritor.ListaDeAlertas.size(), 1);
}

TEST(TRUDiXmlWriterTest, FormatoDoAlerta)
{
    TEscritorDeTeste escritor;
    escritor.Opcoes().FormatoAlerta = u"TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."_s;
    escritor.wAlerta(u"HP07"_s, u"ID"_s, u" Identificador "_s, u"ID de Evento inválido"_s);
    escritor.wAlerta(u"HP07"_s, u"ID"_s, u"Identificador"_s, u"   "_s);
    EXPECT_EQ(escritor.ListaDeAlertas,
              QStringList{u"TAG: ID:HP07/ID(Identificador) - ID de Evento inválido."_s});
}

TEST(TRUDiXmlWriterTest, ParCNPJCPF)
{
    struct Caso
    {
        const char *nome;
        const char *numero;
        const char *xml;
        QStringList alertas;
    };
    const Caso casos[] = {
        {"cnpj", "11.222.333/0001-81", "<CNPJ>11222333000181</CNPJ>", {}},
        {"cpf", "529.982.247-25", "<CPF>52998224725</CPF>", {}},
        {"cpf curto completado", "52998224", "<CPF>00052998224</CPF>",
         {u"HP11|CPF|Conteúdo inválido"_s}},
        {"cnpj com digito errado", "11222333000182", "<CNPJ>11222333000182</CNPJ>",
         {u"HP10|CNPJ|Conteúdo inválido"_s}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEscritorDeTeste escritor;
        const auto elemento = escritor.AddChildCNPJCPF(u"HP10"_s, u"HP11"_s,
                                                       QString::fromUtf8(caso.numero));
        ASSERT_TRUE(elemento);
        EXPECT_EQ(elemento->OuterXml(), QString::fromUtf8(caso.xml));
        EXPECT_EQ(escritor.ListaDeAlertas, caso.alertas);
    }
    TEscritorDeTeste semPreencher;
    semPreencher.AddChildCNPJCPF(u"HP10"_s, u"HP11"_s, u"1234567890123"_s, true, false);
    EXPECT_TRUE(semPreencher.ListaDeAlertas.contains(u"HP10-HP11|CNPJ-CPF|Conteúdo inválido"_s));
}

TEST(TRUDiXmlWriterTest, DocumentoRenderizado)
{
    TEscritorDeTeste escritor;
    EXPECT_EQ(escritor.Xml(), QString());
    EXPECT_TRUE(escritor.GerarXml());
    EXPECT_EQ(escritor.Xml(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<raiz xmlns=\"http://exemplo/ns\" versao=\"1.00\"><idLote>42</idLote>"
              "<filho Id=\"a&lt;b&amp;&quot;c&quot;\"><xNome>Ana</xNome></filho></raiz>"_s);
    escritor.Document.Clear();
    EXPECT_EQ(escritor.Xml(), QString());
}

} // namespace
