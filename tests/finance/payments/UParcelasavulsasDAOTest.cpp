#include "finance/payments/UParcelasavulsasDAO.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TParcelasavulsas parcela(int pNumero, const QString &pNota)
{
    TParcelasavulsas p;
    p.Codempresa = u"01"_s;
    p.Numparcela = pNumero;
    p.Tipodocto = u"DP"_s;
    p.Coddocto = pNota + u'-' + QString::number(pNumero);
    p.Tipoagente = 1;
    p.Codagente = u"F00001"_s;
    p.Doctoorigem = pNota;
    p.Dt_vencimento = QDateTime(QDate(2024, 3, 1).addMonths(pNumero), QTime(0, 0));
    p.Valor = 10 * pNumero;
    return p;
}

TCondicao daNota(const QString &pNota, const QString &pOrdem = {})
{
    return TCondicao(u"WHERE CODEMPRESA = :E AND TIPOAGENTE = 1 AND CODAGENTE = :F AND "
                     "DOCTOORIGEM = :N"_s
                     + pOrdem)
        .Valor(u"E"_s, u"01"_s)
        .Valor(u"F"_s, u"F00001"_s)
        .Valor(u"N"_s, pNota);
}

TEST(TParcelasavulsasDAOTest, ParcelasDaNota)
{
    TBancoModelo banco;
    const TParcelasavulsasDAO dao(banco.Conexao());
    EXPECT_TRUE(dao.InsereColecao(TColParcelasavulsas()));
    TColParcelasavulsas parcelas;
    for (int n = 13; n >= 1; --n)
        parcelas.Adiciona(parcela(n, u"123"_s));
    ASSERT_TRUE(dao.InsereColecao(parcelas));
    ASSERT_TRUE(dao.Insere(parcela(1, u"124"_s)));

    const std::optional<TColParcelasavulsas> lidas =
        dao.RetornaColecao(daNota(u"123"_s, u" ORDER BY PARCELASAVULSAS.NUMPARCELA"_s));
    ASSERT_TRUE(lidas.has_value());
    ASSERT_EQ(lidas->size(), 13);
    EXPECT_EQ(lidas->Retorna(0), parcela(1, u"123"_s));
    EXPECT_EQ(lidas->Retorna(12).Numparcela, 13);
    EXPECT_FALSE(dao.RetornaColecao(daNota(u"999"_s)).has_value());

    TParcelasavulsas alterada = parcela(2, u"123"_s);
    alterada.Valor = 99;
    EXPECT_TRUE(dao.UpdateColecao(TColParcelasavulsas{{alterada}}));
    EXPECT_EQ(
        dao.Retorna(u"01"_s, 2, u"DP"_s, u"123-2"_s, 1, u"F00001"_s, u"123"_s, QString(), QString())
            ->Valor,
        99.0);
    EXPECT_TRUE(dao.Deleta(u"01"_s, 2, u"DP"_s, u"123-2"_s, 1, u"F00001"_s, u"123"_s, QString(),
                           QString()));
    EXPECT_TRUE(dao.DeletaColecao(daNota(u"123"_s)));
    EXPECT_FALSE(dao.RetornaColecao(daNota(u"123"_s)).has_value());
    // No condition would empty the table: refused, nothing deleted.
    EXPECT_THROW(dao.DeletaColecao(TCondicao()), EBase);
    EXPECT_TRUE(dao.RetornaColecao(daNota(u"124"_s)).has_value());
    TColParcelasavulsas vazia;
    EXPECT_TRUE(vazia.LimpaColecao());
}

} // namespace
