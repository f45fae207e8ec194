#include "sales/model/UDocumentoambienteDao.h"

#include "sales/model/UCadAmbientesDao.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDocumentoambienteDaoTest : public ::testing::Test
{
protected:
    TBancoModelo banco;
    TCadAmbientesDao ambientes{banco.Conexao()};
    TDocumentoambienteDao documentos{banco.Conexao()};

    static TDocumentoambiente linha(int pId, int pAmbiente, int pIdItem, double pQuantidade)
    {
        TDocumentoambiente d;
        d.Coddocumentoambiente = pId;
        d.Codambiente = pAmbiente;
        d.Quantidade = pQuantidade;
        d.Codempresa = u"01"_s;
        d.Codorc = u"00000100"_s;
        d.Codprod = u"000001"_s;
        d.Codgrade = u"0000"_s;
        d.Id_item = pIdItem;
        d.Orcdav = 1;
        if (pAmbiente == 0)
            d.Descambienteavulso = u"Varanda"_s;
        return d;
    }
};

TEST_F(TDocumentoambienteDaoTest, CadastroDeAmbientes)
{
    TCadAmbientes cozinha;
    cozinha.CodAmbiente = 40; // not used: the register numbers its rooms
    cozinha.Descricao = u"Cozinha"_s;
    EXPECT_TRUE(ambientes.FInsere(cozinha));
    TCadAmbientes sala;
    sala.Descricao = u"Sala de estar"_s;
    EXPECT_TRUE(ambientes.FInsere(sala));

    const auto porNome = ambientes.FRetorna(u"Sala de estar"_s);
    ASSERT_TRUE(porNome);
    EXPECT_EQ(porNome->CodAmbiente, 2);
    const auto porCodigo = ambientes.FRetornaConsulta(u"1"_s);
    ASSERT_TRUE(porCodigo);
    EXPECT_EQ(porCodigo->Descricao, u"Cozinha"_s);
    EXPECT_FALSE(ambientes.FRetornaConsulta(u"3"_s));
    EXPECT_EQ(ambientes.FRetornaColecao()->size(), 2);

    TCadAmbientes renomeada = *porCodigo;
    renomeada.Descricao = u"Cozinha gourmet"_s;
    EXPECT_TRUE(ambientes.FUpdate(renomeada));
    EXPECT_EQ(ambientes.FRetornaConsulta(u"1"_s)->Descricao, u"Cozinha gourmet"_s);
    EXPECT_TRUE(ambientes.FDeleta(u"2"_s));
    EXPECT_FALSE(ambientes.FRetorna(u"Sala de estar"_s));
}

TEST_F(TDocumentoambienteDaoTest, RateioDoItemPelosAmbientes)
{
    EXPECT_EQ(documentos.RetornaProximoCodAmbiente(), 1);
    TCadAmbientes cozinha;
    cozinha.Descricao = u"Cozinha"_s;
    ASSERT_TRUE(ambientes.FInsere(cozinha));

    TColDocumentoambiente rateio;
    rateio.Adiciona(linha(1, 1, 7, 3));
    rateio.Adiciona(linha(2, 0, 7, 2));
    rateio.Adiciona(linha(3, 1, 8, 5));
    EXPECT_TRUE(documentos.InsereColecao(rateio));
    EXPECT_EQ(documentos.RetornaProximoCodAmbiente(), 4);

    const auto item7 =
        documentos.RetornaColecao(u"01"_s, u"00000100"_s, u"000001"_s, u"0000"_s, 7, 1);
    ASSERT_TRUE(item7);
    ASSERT_EQ(item7->size(), 2);
    EXPECT_EQ(item7->Quantidade(), 5.0);
    const TDocumentoambiente &registrado = item7->at(0).Codambiente ? item7->at(0) : item7->at(1);
    const TDocumentoambiente &avulso = item7->at(0).Codambiente ? item7->at(1) : item7->at(0);
    ASSERT_TRUE(registrado.Ambiente);
    EXPECT_EQ(registrado.Ambiente->Descricao, u"Cozinha"_s);
    EXPECT_FALSE(avulso.Ambiente);
    EXPECT_EQ(avulso.Descambienteavulso, u"Varanda"_s);
    EXPECT_FALSE(documentos.RetornaColecao(u"01"_s, u"00000100"_s, u"000001"_s, u"0000"_s, 7, 2));

    TDocumentoambiente mudado = *documentos.Retorna(2);
    mudado.Quantidade = 4;
    EXPECT_TRUE(documentos.Update(mudado));
    EXPECT_EQ(documentos.Retorna(2)->Quantidade, 4.0);

    EXPECT_TRUE(documentos.Deleta(u"01"_s, u"00000100"_s, 7));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT CODDOCUMENTOAMBIENTE FROM DOCUMENTOAMBIENTE"_s),
              QStringList{u"3"_s});
    TColDocumentoambiente item7DeNovo;
    item7DeNovo.Adiciona(rateio.at(0));
    item7DeNovo.Adiciona(rateio.at(1));
    EXPECT_TRUE(documentos.InsereColecao(item7DeNovo));
    EXPECT_TRUE(documentos.Deleta(u"01"_s, u"00000100"_s, 0));
    EXPECT_FALSE(documentos.RetornaColecao(TCondicao()));
    EXPECT_FALSE(documentos.Deleta(5));
}

} // namespace
