#include "catalog/products/UMvgeralDao.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TMvgeral movimentoMvgeral(const QString &pDocumento, const QDate &pData, const QString &pTipomov,
                          double pQuantidade, double pCusto, const QString &pEmpresa = u"01"_s)
{
    TMvgeral m;
    m.Codempresa = pEmpresa;
    m.Tipoagente = u"F"_s;
    m.Codigoagente = u"0000000001"_s;
    m.Documento = pDocumento;
    m.Codprod = u"000001"_s;
    m.Codgrade = u"0000"_s;
    m.Dt_movimento = pData;
    m.Tipomov = pTipomov;
    m.Quantidade = pQuantidade;
    m.Precocusto = pCusto;
    m.Sequencia = 1;
    return m;
}

class TMvgeralDaoTest : public ::testing::Test
{
protected:
    void SetUp() override { banco.Executa({u"DELETE FROM MVGERAL"_s, u"DELETE FROM COMPPROD"_s}); }
    std::optional<TMvgeral> lido(const TMvgeral &pMovimento)
    {
        return dao.FRetorna(pMovimento.Codempresa, pMovimento.Tipoagente, pMovimento.Codigoagente,
                            pMovimento.Documento, pMovimento.Codprod, pMovimento.Codgrade,
                            pMovimento.Dt_movimento, pMovimento.Tipomov, pMovimento.Id_Item);
    }

    TBancoModelo banco;
    const TMvgeralDao dao{banco.Conexao()};
};

TEST_F(TMvgeralDaoTest, PrecoMedioDasEntradas)
{
    const TMvgeral primeira = movimentoMvgeral(u"NF1"_s, QDate(2024, 5, 1), u"01"_s, 10, 4);
    const TMvgeral segunda = movimentoMvgeral(u"NF2"_s, QDate(2024, 5, 2), u"01"_s, 10, 5);
    const TMvgeral saida = movimentoMvgeral(u"PED1"_s, QDate(2024, 5, 3), u"55"_s, 3, 0);
    EXPECT_TRUE(dao.FInsereColecao(TColMvgeral{{primeira, segunda, saida}}));
    const auto entrada = lido(segunda);
    ASSERT_TRUE(entrada.has_value());
    EXPECT_EQ(entrada->Estoqant, 10.0);
    EXPECT_EQ(entrada->Precmedant, 4.0);
    EXPECT_EQ(entrada->Precomedio, 4.5);
    EXPECT_EQ(lido(saida)->Precomedio, 4.5); // an exit keeps the average
    EXPECT_EQ(lido(saida)->Estoqant, 20.0);
}

TEST_F(TMvgeralDaoTest, MovimentoAnterior)
{
    TMvgeral cedo = movimentoMvgeral(u"A"_s, QDate(2024, 5, 2), u"01"_s, 1, 1);
    TMvgeral depois = movimentoMvgeral(u"B"_s, QDate(2024, 5, 2), u"01"_s, 1, 2);
    depois.Sequencia = 2;
    TMvgeral outraFilial = movimentoMvgeral(u"C"_s, QDate(2024, 5, 2), u"01"_s, 1, 3, u"02"_s);
    outraFilial.Sequencia = 5;
    TMvgeral amanha = movimentoMvgeral(u"D"_s, QDate(2024, 5, 3), u"01"_s, 1, 4);
    ASSERT_TRUE(dao.FInsereColecao(TColMvgeral{{cedo, depois, outraFilial, amanha}}));
    // Stored sequences come from the database; order them as the test needs.
    banco.Executa({u"UPDATE MVGERAL SET SEQUENCIA = 1 WHERE DOCUMENTO = 'A'"_s,
                   u"UPDATE MVGERAL SET SEQUENCIA = 2 WHERE DOCUMENTO = 'B'"_s,
                   u"UPDATE MVGERAL SET SEQUENCIA = 5 WHERE DOCUMENTO = 'C'"_s});

    struct Caso
    {
        const char *nome;
        const char *empresa;
        const char *tipo;
        QDate data;
        const char *documento; // "" for none
    };
    const Caso casos[] = {
        {"maior sequencia do dia, o seguinte fora", "01", "", QDate(2024, 5, 2), "B"},
        {"qualquer filial", "", "", QDate(2024, 5, 2), "C"},
        {"nada antes", "01", "", QDate(2024, 5, 1), ""},
        {"por tipo", "01", "55", QDate(2024, 5, 9), ""},
        {"depois de tudo", "01", "01", QDate(2024, 5, 9), "D"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto anterior =
            dao.RetornaMovimentoAnterior(u"000001"_s, u"0000"_s, QString::fromUtf8(caso.empresa),
                                         QString::fromUtf8(caso.tipo), u"F"_s, caso.data);
        EXPECT_EQ(anterior ? anterior->Documento.trimmed() : QString(), // CHAR(10)
                  QString::fromUtf8(caso.documento));
    }
    banco.Executa(u"UPDATE MVGERAL SET DT_MOVIMENTO = '2024-05-02 18:30:00' WHERE DOCUMENTO = 'A'"
                  " AND CODEMPRESA = '01'"_s);
    banco.Executa(u"UPDATE MVGERAL SET SEQUENCIA = 9 WHERE DOCUMENTO = 'A'"_s);
    EXPECT_EQ(dao.RetornaMovimentoAnterior(u"000001"_s, u"0000"_s, u"01"_s, QString(), QString(),
                                           QDate(2024, 5, 2))
                  ->Documento.trimmed(),
              u"A"_s); // later on the same day still counts
}

TEST_F(TMvgeralDaoTest, ExisteMovimentoEmQualquerFilial)
{
    ASSERT_TRUE(dao.FInsere(movimentoMvgeral(u"X"_s, QDate(2024, 5, 2), u"01"_s, 1, 1, u"02"_s)));
    EXPECT_TRUE(dao.ExisteMovimentacaoProdutoTodasFiliais(u"000001"_s, u"'0001','0000'"_s));
    EXPECT_FALSE(dao.ExisteMovimentacaoProdutoTodasFiliais(u"000001"_s, u"'0001'"_s));
    EXPECT_FALSE(dao.ExisteMovimentacaoProdutoTodasFiliais(u"000002"_s, u"'0000'"_s));
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"  "_s))->size(), 1);
    EXPECT_TRUE(dao.FDeleta(u"02"_s, u"F"_s, u"0000000001"_s, u"X"_s, u"000001"_s, u"0000"_s,
                            QDate(2024, 5, 2), u"01"_s, 0));
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
}

} // namespace
