#include "stock/lots/ULotesDaoImpl.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TLotes loteLotes(const QString &pCodlote, const QDate &pValidade)
{
    TLotes l;
    l.CodEmpresa = u"01"_s;
    l.Tipomov = u"01"_s;
    l.CodFornec = u"000001"_s;
    l.Documento = u"NF10"_s;
    l.CodProd = u"000001"_s;
    l.Codlote = pCodlote;
    l.Numdocorig = u"NF10"_s;
    l.Dt_fabricacao = QDate(2024, 1, 2);
    l.Dt_validade = pValidade;
    l.Dt_entrada = QDate(2024, 1, 10);
    l.Quantidade = 10;
    l.Preco = 1.25;
    l.Percgerminacao = 98.5;
    l.Partida = u"P1"_s;
    l.Codfabr = u"F1"_s;
    l.Precovenda = 2.5;
    l.Precovenda2 = 2.4;
    return l;
}

// Fixed-width columns come back padded with blanks.
TLotes aparado(TLotes pLote)
{
    for (QString *texto : {&pLote.Documento, &pLote.Codlote, &pLote.Numdocorig})
        *texto = texto->trimmed();
    return pLote;
}

class TLotesDaoImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM LOTEMOVBAIXA"_s, u"DELETE FROM LOTES"_s});
    }

    /// Drops the column with the triggers that use it.
    void semColuna(const QString &pTabela, const QString &pColuna)
    {
        for (
            const QString &gatilho : linhasDe(
                banco.Conexao(),
                u"SELECT DISTINCT TRIM(RDB$DEPENDENT_NAME) FROM RDB$DEPENDENCIES WHERE "
                "RDB$DEPENDED_ON_NAME = '%1' AND RDB$FIELD_NAME = '%2' AND RDB$DEPENDENT_TYPE = 2"_s
                    .arg(pTabela, pColuna)))
            banco.Executa(u"DROP TRIGGER %1"_s.arg(gatilho));
        banco.Executa(u"ALTER TABLE %1 DROP %2"_s.arg(pTabela, pColuna));
    }

    TBancoModelo banco;
};

TEST_F(TLotesDaoImplTest, GravaELeOsLotesPelaValidade)
{
    const TLotesDaoImpl dao(banco.Conexao());
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao()).has_value());
    TLotes tardio = loteLotes(u"B"_s, QDate(2026, 5, 1));
    TLotes cedo = loteLotes(u"A"_s, QDate(2025, 5, 1));
    EXPECT_TRUE(dao.FInsere(tardio));
    EXPECT_TRUE(dao.FInsere(cedo));
    EXPECT_GT(tardio.ID, 0); // the database numbers the lots
    EXPECT_NE(cedo.ID, tardio.ID);

    const auto lidos =
        dao.FRetornaColecao(TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
                                .Valor(u"CODPROD"_s, u"000001"_s)
                                .Valor(u"CODEMPRESA"_s, u"01"_s));
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 2);
    EXPECT_EQ(aparado(lidos->at(0)), cedo); // by expiry date
    EXPECT_EQ(aparado(lidos->at(1)), tardio);

    cedo.Qtdebaixada = 3;
    cedo.QtdeReservada = 1;
    cedo.Precovenda4 = 9;
    cedo.Dt_validade = QDate(2027, 1, 1);
    EXPECT_TRUE(dao.FUpdate(cedo));
    const auto depois = dao.FRetornaColecao(TCondicao(u"CODLOTE = 'A'"_s));
    ASSERT_TRUE(depois.has_value());
    EXPECT_EQ(aparado(depois->first()), cedo);
}

TEST_F(TLotesDaoImplTest, SemNumeracaoDoBancoNaoGrava)
{
    for (const QString &gatilho :
         linhasDe(banco.Conexao(), u"SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS"
                                   " WHERE RDB$RELATION_NAME = 'LOTES'"_s))
        banco.Executa(u"ALTER TRIGGER %1 INACTIVE"_s.arg(gatilho));
    TLotes semId = loteLotes(u"A"_s, QDate(2025, 5, 1));
    EXPECT_EQ(mensagemDe([&] { TLotesDaoImpl(banco.Conexao()).FInsere(semId); }),
              u"Não foi possível gravar o lote. As triggers no banco de dados possívelmente "
              "estão desativadas."_s);
}

TEST_F(TLotesDaoImplTest, CodigosVaziosNaoGravam)
{
    TLotes semProduto = loteLotes(u"A"_s, QDate(2025, 5, 1));
    semProduto.CodProd.clear(); // goes as null, which the key refuses
    EXPECT_EQ(mensagemDe([&] {
                  TLotesDaoImpl(banco.Conexao()).FInsere(semProduto);
              }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TLotesDaoImpl."_s);
    EXPECT_TRUE(linhasDe(banco.Conexao(), u"SELECT CODLOTE FROM LOTES"_s).isEmpty());
}

TEST_F(TLotesDaoImplTest, TabelaSemAsColunasTardiasAindaLe)
{
    const TLotesDaoImpl dao(banco.Conexao());
    TLotes semPreco4 = loteLotes(u"A"_s, QDate(2025, 5, 1));
    semPreco4.Precovenda4 = 9;
    ASSERT_TRUE(dao.FInsere(semPreco4));
    banco.Executa(u"ALTER TABLE LOTES DROP PRECOVENDA4"_s);
    const auto lidos = dao.FRetornaColecao(TCondicao(u"CODLOTE = 'A'"_s));
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 1);
    EXPECT_EQ(lidos->first().Precovenda2, 2.4);
    EXPECT_EQ(lidos->first().Precovenda4, 0);
}

TEST_F(TLotesDaoImplTest, LeituraPelaChaveEGravacaoSemAColunaId)
{
    // Older databases have no ID: the lot is addressed by its key, and reads leave ID 0.
    semColuna(u"LOTES"_s, u"ID"_s);
    const TLotesDaoImpl dao(banco.Conexao());
    TLotes lote = loteLotes(u"A"_s, QDate(2025, 5, 1));
    lote.Numdocorig.clear(); // stored as a blank by the database
    EXPECT_TRUE(dao.FInsere(lote));
    EXPECT_EQ(lote.ID, 0);

    std::optional<TLotes> lido =
        dao.FRetorna(u"01"_s, u"01"_s, u"000001"_s, u"NF10"_s, u"000001"_s, u"A"_s, QString());
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Quantidade, 10);
    EXPECT_EQ(lido->Codfabr, u"F1"_s);
    lido->Quantidade = 12;
    lido->Partida = u"P2"_s;
    lido->Percgerminacao = 90;
    EXPECT_TRUE(dao.FUpdate(*lido));
    const std::optional<TLotes> depois = dao.FRetorna(u"01"_s, u"000001"_s, u"A"_s);
    ASSERT_TRUE(depois.has_value());
    EXPECT_EQ(depois->Quantidade, 12);
    EXPECT_EQ(depois->Partida, u"P2"_s);
    EXPECT_EQ(depois->Percgerminacao, 90);
    EXPECT_TRUE(dao.FDeleta(u"01"_s, u"01"_s, u"000001"_s, u"NF10"_s, u"000001"_s, u"A"_s,
                            lido->Numdocorig));
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"000001"_s, u"A"_s).has_value());
}

TEST_F(TLotesDaoImplTest, LoteLidoSemIdNaoAtualizaNada)
{
    const TLotesDaoImpl dao(banco.Conexao());
    TLotes lote = loteLotes(u"A"_s, QDate(2025, 5, 1));
    ASSERT_TRUE(dao.FInsere(lote));
    const std::optional<TLotes> lido = dao.fRetorna(TCondicao(u"CODLOTE = 'A'"_s));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->ID, 0);
    EXPECT_FALSE(dao.FUpdate(*lido));
    TColLotes dois{lote, loteLotes(u"B"_s, QDate(2025, 6, 1))};
    dois[0].Quantidade = 4;
    EXPECT_TRUE(dao.FUpdateColecao({dois[0]}));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT QUANTIDADE FROM LOTES"_s), QStringList{u"4"_s});
}

TEST_F(TLotesDaoImplTest, SaldosDoLote)
{
    const TLotesDaoImpl dao(banco.Conexao());
    EXPECT_EQ(dao.FRetornaEstoqueLote(u"01"_s, u"000001"_s, u"A"_s), 0);
    TLotes dez = loteLotes(u"A"_s, QDate(2025, 5, 1));
    dez.Qtdebaixada = 3;
    dez.QtdeReservada = 4;
    TLotes cinco = loteLotes(u"A"_s, QDate(2025, 5, 1));
    cinco.Documento = u"NF11"_s;
    cinco.Numdocorig = u"NF11"_s;
    cinco.Quantidade = 5;
    TLotes outro = loteLotes(u"B"_s, QDate(2024, 5, 1));
    TColLotes lotes{dez, cinco, outro};
    EXPECT_TRUE(dao.FInsereColecao(lotes));
    EXPECT_EQ(dao.FRetornaEstoqueLote(u"01"_s, u"000001"_s, u"A"_s), 12); // reserved not taken
    EXPECT_EQ(dao.RetornaTotalBaixa(u"000001"_s, u"A"_s, u"01"_s), 3);

    const std::optional<TColLotes> grupos = dao.FRetornaColecao(u"000001"_s, u"01"_s);
    ASSERT_TRUE(grupos.has_value());
    ASSERT_EQ(grupos->size(), 2);
    EXPECT_EQ(grupos->at(0).Codlote.trimmed(), u"B"_s); // expires first
    EXPECT_EQ(grupos->at(1).Quantidade, 15);
    EXPECT_EQ(grupos->at(1).Qtdebaixada, 3);
    EXPECT_EQ(grupos->at(1).QtdeReservada, 4);
    EXPECT_TRUE(grupos->at(1).Documento.isEmpty());

    const std::optional<TColLotes> codigos = dao.RetornaLotesProduto(u"000001"_s);
    ASSERT_TRUE(codigos.has_value());
    EXPECT_EQ(codigos->size(), 2);
    EXPECT_EQ(codigos->at(0).Codlote, u"A"_s);

    EXPECT_TRUE(dao.AlteraQuantidadeBaixada(
        TCondicao(u"DOCUMENTO = :QTDEBAIXA"_s).Valor(u"QTDEBAIXA"_s, u"NF11"_s), 2));
    EXPECT_FALSE(dao.AlteraQuantidadeBaixada(TCondicao(), 9)); // no condition: nothing changes
    EXPECT_EQ(dao.RetornaTotalBaixa(u"000001"_s, u"A"_s, u"01"_s), 5);
}

TEST_F(TLotesDaoImplTest, ExclusoesPorDocumento)
{
    const TLotesDaoImpl dao(banco.Conexao());
    TLotes entrada = loteLotes(u"A"_s, QDate(2025, 5, 1));
    TLotes inventario = loteLotes(u"A"_s, QDate(2025, 5, 1));
    inventario.Tipomov = u"02"_s;
    TLotes outroProduto = loteLotes(u"A"_s, QDate(2025, 5, 1));
    outroProduto.CodProd = u"000002"_s;
    TColLotes lotes{entrada, inventario, outroProduto};
    ASSERT_TRUE(dao.FInsereColecao(lotes));
    EXPECT_TRUE(dao.FDeletaDocto(u"01"_s, u"01"_s, u"NF10"_s, u"000002"_s));
    EXPECT_FALSE(dao.FDeleta(u"01"_s, u"05"_s, u"000001"_s, u"NF10"_s, QString()));
    EXPECT_TRUE(dao.DeletaPorDocumento(u"01"_s, u"  "_s, u"NF10"_s)); // every type
    EXPECT_TRUE(linhasDe(banco.Conexao(), u"SELECT CODLOTE FROM LOTES"_s).isEmpty());
    EXPECT_FALSE(dao.DeletaPorDocumento(u"01"_s, QString(), u"NF10"_s));
}

TEST(TLotesDaoImplSaldoTest, SaldoDoLoteDaNota)
{
    struct Caso
    {
        const char *quando;
        double lote, baixada, daNota, esperado;
    };
    const Caso casos[] = {
        {"a nota trouxe o lote todo: o lote menos o baixado", 6, 1, 6, 5},
        {"só parte dele: a parte da nota menos o baixado", 10, 3, 4, 1},
        {"baixado mais do que a nota trouxe: o lote menos o baixado", 10, 7, 4, 3},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.quando);
        EXPECT_DOUBLE_EQ(TLotesDaoImpl::ProcessaLotesBaixados(caso.lote, caso.baixada, caso.daNota),
                         caso.esperado);
    }
}

} // namespace
