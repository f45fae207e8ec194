#include "catalog/products/UPrecofilialDaoImpl.h"

#include "tests/parameters/company/AmostraModelo.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The table's triggers keep the last adjustment: the record read back carries theirs.
TPrecofilial comReajusteDe(TPrecofilial pEsperado, const std::optional<TPrecofilial> &pLido)
{
    if (pLido) {
        pEsperado.Data_ult_reajuste = pLido->Data_ult_reajuste;
        pEsperado.Preco_anterior = pLido->Preco_anterior;
    }
    return pEsperado;
}

TPrecofilial precos(const QString &pCodempresa, const QString &pCodprod, double pPreco)
{
    TPrecofilial p = amostra<TPrecofilial>();
    p.Codempresa = pCodempresa;
    p.Codprod = pCodprod;
    p.Preco = pPreco;
    return p;
}

TEST(TPrecofilialDaoImplTest, PrecosDaFilialIdaEVolta)
{
    TBancoModelo banco;
    const TPrecofilialDaoImpl dao(banco.Conexao());
    const TPrecofilial matriz = precos(u"01"_s, u"000001"_s, 10);
    EXPECT_FALSE(dao.FUpdate(matriz)); // no row: nothing written
    EXPECT_FALSE(dao.FRetorna(u"01"_s, u"000001"_s).has_value());
    EXPECT_TRUE(dao.FUpdateInsert(matriz));
    const std::optional<TPrecofilial> lido = dao.FRetorna(u"01"_s, u"000001"_s);
    EXPECT_EQ(lido, comReajusteDe(matriz, lido));
    EXPECT_TRUE(dao.FInsereColecao(
        TColPrecofilial{{precos(u"02"_s, u"000001"_s, 11), precos(u"02"_s, u"000002"_s, 12)}}));
    TPrecofilial alterado = matriz;
    alterado.Preco4 = 99;
    alterado.Datafimpromo = QDate();
    EXPECT_TRUE(dao.FUpdateOrInsertColecao(TColPrecofilial{{alterado}}));
    const std::optional<TPrecofilial> relido = dao.FRetorna(u"01"_s, u"000001"_s);
    EXPECT_EQ(relido, comReajusteDe(alterado, relido));

    const std::optional<TColPrecofilial> filial2 = dao.FRetornaColecao(
        TCondicao(u"WHERE CODEMPRESA = :EMPRESA ORDER BY CODPROD DESC"_s)
            .Valor(u"EMPRESA"_s, u"02"_s));
    ASSERT_TRUE(filial2.has_value());
    ASSERT_EQ(filial2->size(), 2);
    EXPECT_EQ(filial2->at(0).Preco, 12);
    EXPECT_EQ(dao.FRetornaColecao(TCondicao(u"ORDER BY CODPROD"_s))->size(), 3);
    EXPECT_FALSE(dao.FRetornaColecao(TCondicao(u"WHERE CODEMPRESA = '99'"_s)).has_value());

    EXPECT_TRUE(dao.FDeleta(u"02"_s, u"000002"_s));
    EXPECT_FALSE(dao.FDeleta(u"02"_s, u"000002"_s));
    EXPECT_EQ(mensagemDe([&] { dao.FInsere(matriz); }).section(u'\r', 0, 0),
              u"Ocorreu um erro ao tentar inserir os dados da TPrecofilialDaoImpl."_s);
    EXPECT_TRUE(mensagemDe([&] { dao.FInsere(matriz); }).section(u'\r', 1).startsWith(u"Motivo: "_s));
}

TEST(TPrecofilialDaoImplTest, TabelaSemAsColunasTardiasAindaLe)
{
    TBancoModelo banco;
    banco.Executa({u"INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000001', 5)"_s,
                   u"ALTER TABLE PRECOFILIAL DROP MARKUPPRECO4"_s,
                   u"ALTER TABLE PRECOFILIAL DROP CODPROMOCAO"_s});
    const std::optional<TPrecofilial> lido =
        TPrecofilialDaoImpl(banco.Conexao()).FRetorna(u"01"_s, u"000001"_s);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Preco, 5);
    EXPECT_EQ(lido->Markuppreco4, 0);
}

} // namespace
