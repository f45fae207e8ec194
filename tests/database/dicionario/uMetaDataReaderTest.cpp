#include "database/dicionario/uMetaDataReader.h"

#include "platform/EBase.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using uMetaDataReader::LoadDicionarioDeDados;

namespace {

// Two tables in the shape of the built-in file: CRLF, tabs, attributes in any order, a second
// Indices that must be ignored and a default spelled Value_Defaut.
const QByteArray dicionarioPequeno =
    "<?xml version=\"1.0\"?>\r\n"
    "<DicionarioDeDados Version=\"1.0\">\r\n"
    "\t<Tabelas>\r\n"
    "\t\t<Tabela Descricao=\"Item a baixar\" Nome=\"ITEMBAIXAR\">\r\n"
    "\t\t\t<Campos>\r\n"
    "\t\t\t\t<Campo Descricao=\"Produto base\" Dominio=\"VARCHAR6\" Nome=\"CODPRODBASE\" "
    "Obrigatorio=\"S\" Valor_Defaut=\"\"/>\r\n"
    "\t\t\t\t<Campo Descricao=\"Percentual estoque (%)\" Dominio=\"NUMERICO\" Nome=\"PERCENTUAL\" "
    "Obrigatorio=\"N\" Valor_Defaut=\"0\"/>\r\n"
    "\t\t\t\t<Campo Dominio=\"INTEIRO\" Nome=\"ID\" Obrigatorio=\"S\" Value_Defaut=\"0\"/>\r\n"
    "\t\t\t</Campos>\r\n"
    "\t\t\t<PK>\r\n"
    "\t\t\t\t<Campo Nome=\"CODPRODBASE\"/>\r\n"
    "\t\t\t\t<Campo Nome=\"ID\"/>\r\n"
    "\t\t\t</PK>\r\n"
    "\t\t\t<FKS>\r\n"
    "\t\t\t\t<FK Nome=\"FK_PRODUTOBASE\" Campos=\"CODPRODBASE\" Tabela=\"PRODUTO\" "
    "FKCampos=\"CODPROD\"/>\r\n"
    "\t\t\t</FKS>\r\n"
    "\t\t\t<Indices>\r\n"
    "\t\t\t\t<Indice Campos=\"CODPRODBASE, ID\" Nome=\"IDX1_ITEMBAIXAR\"/>\r\n"
    "\t\t\t</Indices>\r\n"
    "\t\t\t<Indices>\r\n"
    "\t\t\t\t<Indice Campos=\"PERCENTUAL\" Nome=\"IDX_NUNCA_LIDO\"/>\r\n"
    "\t\t\t</Indices>\r\n"
    "\t\t</Tabela>\r\n"
    "\t\t<Tabela Descricao=\"Movimentação\" Nome=\"MOVLOG\">\r\n"
    "\t\t\t<Campos>\r\n"
    "\t\t\t\t<Campo Dominio=\"VARCHAR30\" Nome=\"NOMETAB\" Obrigatorio=\"\" Valor_Defaut=\"\"/>\r\n"
    "\t\t\t</Campos>\r\n"
    "\t\t\t<UNQS>\r\n"
    "\t\t\t\t<UNQ Campos=\"NOMETAB\" Nome=\"UNQ1_MOVLOG\"/>\r\n"
    "\t\t\t</UNQS>\r\n"
    "\t\t</Tabela>\r\n"
    "\t</Tabelas>\r\n"
    "</DicionarioDeDados>\r\n";

class TMetaDataReaderTest : public ::testing::Test
{
protected:
    IXMLDicionarioDeDadosType carrega(const QByteArray &pConteudo = dicionarioPequeno)
    {
        return LoadDicionarioDeDados(m_pasta.Escreve(u"METADATA.XML"_s, pConteudo));
    }
    TPastaTemporaria m_pasta;
};

} // namespace

TEST_F(TMetaDataReaderTest, LeTabelasECamposNaOrdemDoArquivo)
{
    const IXMLDicionarioDeDadosType dicionario = carrega();
    EXPECT_EQ(dicionario.Version(), u"1.0"_s);
    const IXMLTabelasType tabelas = dicionario.Tabelas();
    ASSERT_EQ(tabelas.Count(), 2);
    EXPECT_EQ(tabelas.Tabela(0).Nome(), u"ITEMBAIXAR"_s);
    EXPECT_EQ(tabelas.Tabela(1).Descricao(), u"Movimentação"_s);

    const IXMLCamposType campos = tabelas.Tabela(0).Campos();
    ASSERT_EQ(campos.Count(), 3);
    const IXMLCampoType percentual = campos.Campo(1);
    EXPECT_EQ(percentual.Nome(), u"PERCENTUAL"_s);
    EXPECT_EQ(percentual.Dominio(), u"NUMERICO"_s);
    EXPECT_EQ(percentual.Obrigatorio(), u"N"_s);
    EXPECT_EQ(percentual.Valor_Defaut(), u"0"_s);
    EXPECT_EQ(percentual.Descricao(), u"Percentual estoque (%)"_s);

    const IXMLPKType pk = tabelas.Tabela(0).PK();
    ASSERT_EQ(pk.Count(), 2);
    EXPECT_EQ(pk.Campo(0).Nome(), u"CODPRODBASE"_s);
    EXPECT_EQ(pk.Campo(1).Nome(), u"ID"_s);

    const IXMLFKType fk = tabelas.Tabela(0).FKS().FK(0);
    EXPECT_EQ(fk.Nome(), u"FK_PRODUTOBASE"_s);
    EXPECT_EQ(fk.Tabela(), u"PRODUTO"_s);
    EXPECT_EQ(fk.FKCampos(), u"CODPROD"_s);
    EXPECT_EQ(fk.RegraDelete(), QString());

    EXPECT_EQ(tabelas.Tabela(1).UNQS().UNQ(0).Campos(), u"NOMETAB"_s);
}

TEST_F(TMetaDataReaderTest, AtributoAusenteLeVazio)
{
    const IXMLTabelaType itembaixar = carrega().Tabelas().Tabela(0);
    // ID spells its default Value_Defaut: read by name, it has none, and no Descricao either.
    const IXMLCampoType id = itembaixar.Campos().Campo(2);
    EXPECT_EQ(id.Valor_Defaut(), QString());
    EXPECT_EQ(id.Descricao(), QString());
    EXPECT_EQ(carrega().Tabelas().Tabela(1).Campos().Campo(0).Obrigatorio(), QString());
}

TEST_F(TMetaDataReaderTest, FilhoAusenteLeComoListaVazia)
{
    const IXMLTabelaType movlog = carrega().Tabelas().Tabela(1);
    EXPECT_EQ(movlog.PK().Count(), 0);
    EXPECT_EQ(movlog.FKS().Count(), 0);
    EXPECT_EQ(movlog.Indices().Count(), 0);
    EXPECT_EQ(carrega().Tabelas().Tabela(0).UNQS().Count(), 0);
}

TEST_F(TMetaDataReaderTest, SoOPrimeiroIndicesELido)
{
    const IXMLIndicesType indices = carrega().Tabelas().Tabela(0).Indices();
    ASSERT_EQ(indices.Count(), 1);
    EXPECT_EQ(indices.Indice(0).Nome(), u"IDX1_ITEMBAIXAR"_s);
    EXPECT_EQ(indices.Indice(0).Campos(), u"CODPRODBASE, ID"_s); // blank kept as written
}

TEST_F(TMetaDataReaderTest, IndiceForaDaListaLevantaErro)
{
    const IXMLTabelasType tabelas = carrega().Tabelas();
    EXPECT_THROW(tabelas.Tabela(2), EBase);
    EXPECT_THROW(tabelas.Tabela(-1), EBase);
}

TEST_F(TMetaDataReaderTest, AcrescentaEInsereNaCopiaCarregada)
{
    IXMLCamposType campos = carrega().Tabelas().Tabela(1).Campos();
    IXMLCampoType novo = campos.Insert(0);
    novo.SetNome(u"ID"_s);
    campos.Add().SetNome(u"OBSERVACAO"_s);
    ASSERT_EQ(campos.Count(), 3);
    EXPECT_EQ(campos.Campo(0).Nome(), u"ID"_s);
    EXPECT_EQ(campos.Campo(1).Nome(), u"NOMETAB"_s);
    EXPECT_EQ(campos.Campo(2).Nome(), u"OBSERVACAO"_s);
}

TEST_F(TMetaDataReaderTest, ArquivoInvalidoLevantaErroEmPortugues)
{
    struct Caso
    {
        const char *nome;
        QByteArray conteudo;
        QString trecho;
    };
    const Caso casos[] = {
        {"tag sem fechar", "<?xml version=\"1.0\"?>\r\n<DicionarioDeDados><Tabelas>",
         u"não é um XML válido"_s},
        {"vazio", QByteArray(), u"não é um XML válido"_s},
        {"outra raiz", "<?xml version=\"1.0\"?>\r\n<Outro/>", u"não é um dicionário de dados"_s},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            carrega(caso.conteudo);
            ADD_FAILURE() << "sem exceção";
        } catch (const EBase &erro) {
            EXPECT_TRUE(erro.Message().contains(caso.trecho)) << erro.Message().toStdString();
        }
    }
}

TEST_F(TMetaDataReaderTest, ArquivoAusenteLevantaErro)
{
    EXPECT_THROW(LoadDicionarioDeDados(m_pasta.Arquivo(u"NAOEXISTE.XML"_s)), EBase);
}
