#include "purchasing/LotesBO.h"

#include "purchasing/model/UCadfabrDao.h"
#include "purchasing/model/UNfentrilotesDao.h"
#include "stock/lots/ULotesDaoImpl.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLotes loteLotesBO(const QString &pDocumento, double pQuantidade, double pBaixada)
{
    TLotes l;
    l.CodEmpresa = u"01"_s;
    l.Tipomov = u"01"_s;
    l.CodFornec = u"000001"_s;
    l.Documento = pDocumento;
    l.CodProd = u"000001"_s;
    l.Codlote = u"L1"_s;
    l.Numdocorig = pDocumento;
    l.Dt_fabricacao = QDate(2024, 1, 2);
    l.Dt_validade = QDate(2025, 1, 2);
    l.Dt_entrada = QDate(2024, 1, 10);
    l.Codfabr = u"00007"_s;
    l.Quantidade = pQuantidade;
    l.Qtdebaixada = pBaixada;
    return l;
}

class TLotesBOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s,
                       u"DELETE FROM CADFABR"_s, u"DELETE FROM NFENTRILOTES"_s});
    }
    void grava(TLotes pLote) { TLotesDaoImpl(banco.Conexao()).FInsere(pLote); }

    TBancoModelo banco;
    TLotesBO bo{banco.Conexao()};
};

TEST_F(TLotesBOTest, LoteRepetido)
{
    QString mensagem;
    std::optional<TLotes> lote;
    EXPECT_TRUE(bo.ValidaLoteRepetido(u"000001"_s, u" L1 "_s, u"01"_s, u"00007"_s, u"02/01/2024"_s,
                                      u"02/01/2025"_s, mensagem, lote));
    EXPECT_FALSE(lote.has_value()) << "a new lot code";

    grava(loteLotesBO(u"NF1"_s, 2, 2)); // all of it written off: still a new lot
    EXPECT_TRUE(bo.ValidaLoteRepetido(u"000001"_s, u"L1"_s, u"01"_s, u"00001"_s, QString(),
                                      QString(), mensagem, lote));
    EXPECT_FALSE(lote.has_value());

    grava(loteLotesBO(u"NF2"_s, 5, 3));
    EXPECT_TRUE(bo.ValidaLoteRepetido(u"000001"_s, u"L1"_s, u"01"_s, u"00007"_s, u"02/01/2024"_s,
                                      u"02/01/2025"_s, mensagem, lote));
    ASSERT_TRUE(lote.has_value()) << "same dates and manufacturer";
    EXPECT_TRUE(mensagem.isEmpty());

    EXPECT_FALSE(bo.ValidaLoteRepetido(u"000001"_s, u" L1 "_s, u"01"_s, u"00007"_s, u"02/01/2024"_s,
                                       u"03/01/2025"_s, mensagem, lote));
    EXPECT_EQ(mensagem,
              u"O lote L1 já foi informado para o item 000001 em outro documento.\r"
              "Portanto, a data de fabricação, data de validade e fabricante devem ser os mesmos.\r"
              "Verifique os dados abaixo:\r\r"
              "Documento:  NF2\r"
              "Tipo:               Entrada de Nota Fiscal\r"
              "Lote:               L1\r"
              "Fabricação:   02/01/2024\r"
              "Validade:       02/01/2025\r\r"
              "Deseja prosseguir com os dados acima?"_s);

    EXPECT_EQ(mensagemDe([&] {
                  bo.ValidaLoteRepetido(u"000001"_s, u"L1"_s, u"01"_s, u"00007"_s, u"31/02/2024"_s,
                                        QString(), mensagem, lote);
              }),
              u"Falha ao validar lote."_s);
}

TEST_F(TLotesBOTest, LoteRepetidoSemEstoqueTotalPassa)
{
    // Other dates and manufacturer, but only 0.0005 left of the lot.
    grava(loteLotesBO(u"NF2"_s, 1, 0.9995));
    QString mensagem;
    std::optional<TLotes> lido;
    EXPECT_TRUE(bo.ValidaLoteRepetido(u"000001"_s, u"L1"_s, u"01"_s, u"00009"_s, QString(),
                                      QString(), mensagem, lido));
    EXPECT_TRUE(lido.has_value());
}

TEST_F(TLotesBOTest, ConsultasDosLotesDaNota)
{
    grava(loteLotesBO(u"NF1"_s, 10, 0));
    TLotes baixado = loteLotesBO(u"NF1"_s, 10, 2.5);
    baixado.CodProd = u"000002"_s;
    baixado.Dt_entrada = QDate(2024, 2, 1);
    grava(baixado);

    EXPECT_TRUE(bo.ExisteLoteBaixado(u"01"_s, u"000001"_s, u"NF1"_s, QString()));
    EXPECT_FALSE(bo.ExisteLoteBaixado(u"01"_s, u"000001"_s, u"NF1"_s, u"000001"_s));
    EXPECT_EQ(bo.RetornaLotes(u"01"_s, u"000001"_s, u"NF1"_s, QString(), QString())->size(), 2);
    EXPECT_EQ(bo.RetornaLotes(u"01"_s, u"000001"_s, u"NF1"_s, u"000002"_s, u"L1"_s)->size(), 1);
    EXPECT_FALSE(bo.RetornaLotes(u"01"_s, u"000001"_s, u"NF9"_s, QString(), QString()));
    EXPECT_EQ(bo.RetornaLotes(u"01"_s, u"000001"_s, u"NF1"_s, u"NF1"_s)->size(), 2);
    EXPECT_TRUE(bo.RetornaLote(u"01"_s, u"000002"_s, u"'01','05'"_s).has_value());
    EXPECT_FALSE(bo.RetornaLote(u"01"_s, u"000002"_s, u"'02'"_s).has_value());
    EXPECT_EQ(bo.EstoqueDisponivel(u"01"_s, u"000002"_s, u"L1"_s, u"000001"_s), 7.5);
    EXPECT_EQ(bo.EstoqueDisponivel(u"01"_s, u"000009"_s, u"L1"_s, u"000001"_s), 0);
    EXPECT_TRUE(bo.RetornaUltimoLote(u"01"_s, u"000002"_s, u"L1"_s, 2.5).has_value());
    EXPECT_FALSE(bo.RetornaUltimoLote(u"01"_s, u"000002"_s, u"L1"_s, 2.51).has_value());
}

TEST_F(TLotesBOTest, Fabricantes)
{
    const TCadfabrDao dao(banco.Conexao());
    EXPECT_EQ(dao.RetornaProxCod(), u"00001"_s);
    TCadfabr fabricante;
    fabricante.Codfabric = u"00099"_s;
    fabricante.Descricao = u"ACME LTDA"_s;
    ASSERT_TRUE(dao.FInsere(fabricante));
    EXPECT_EQ(dao.RetornaProxCod(), u"00100"_s);
    ASSERT_TRUE(dao.FRetornaPorDescricao(u"acme ltda"_s).has_value());
    EXPECT_EQ(bo.RetornaNomeFabricante(u"00099"_s), u"ACME LTDA"_s);
    EXPECT_TRUE(bo.RetornaNomeFabricante(u"00001"_s).isEmpty());
    fabricante.Cgccpf = u"12345678000195"_s;
    EXPECT_TRUE(dao.FUpdate(fabricante));
    EXPECT_EQ(dao.FRetorna(u"00099"_s)->Cgccpf, u"12345678000195"_s);
    EXPECT_TRUE(dao.FDeleta(u"00099"_s));
    EXPECT_FALSE(dao.FRetornaColecao().has_value());
}

TEST_F(TLotesBOTest, LotesDosItensDaNota)
{
    const TNfentrilotesDao dao(banco.Conexao());
    TNfentrilotes linha;
    linha.Codempresa = u"01"_s;
    linha.Numeronf = u"NF1"_s;
    linha.Codfornec = u"000001"_s;
    linha.Codprod = u"000001"_s;
    linha.Codgrade = u"0000"_s;
    linha.Id_item = 1;
    linha.Codlote = u"A"_s;
    linha.Numdocorig = u"NF1"_s;
    linha.Quantidade = 3;
    TNfentrilotes outra = linha;
    outra.Codlote = u"B"_s;
    ASSERT_TRUE(dao.FInsereColecao({linha, outra}));
    linha.Quantidade = 4;
    EXPECT_TRUE(dao.FUpdate(linha));
    const auto lida =
        dao.FRetorna(u"01"_s, u"NF1"_s, u"000001"_s, u"000001"_s, u"0000"_s, 1, u"A"_s, u"NF1"_s);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->Quantidade, 4);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"WHERE CODLOTE = 'B'"_s))->size(), 1);
    // No lot code and no origin: every lot row of the item goes.
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"NF1"_s, u"000001"_s, u"000001"_s, u"0000"_s, 1, QString(),
                            QString()));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

} // namespace
