#include "sales/payments/UPagamentoDigitalDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPagamentoDigital pagamentoDigital(int pStatus, double pValor, int pCarteira = 1)
{
    TPagamentoDigital p;
    p.CodEmpresa = u"01"_s;
    p.TipoPedido = u"PV"_s;
    p.CodPedido = u"00000010"_s;
    p.Status = pStatus;
    p.Valor = pValor;
    p.IdCarteiraDigital = pCarteira;
    return p;
}

TEST(TColPagamentoDigitalTest, TotalSoDosPagosEDaCarteiraSemCobranca)
{
    TColPagamentoDigital lista;
    EXPECT_EQ(lista.Total(), 0.0);
    EXPECT_FALSE(lista.PossuiPagtoEfetivado());
    for (const auto &[status, carteira] : {std::pair{0, 1}, std::pair{0, 20}, std::pair{1, 1},
                                           std::pair{2, 1}, std::pair{3, 1}, std::pair{4, 20},
                                           std::pair{5, 1}})
        lista.Adiciona(pagamentoDigital(status, 10.0 + status, carteira));
    EXPECT_DOUBLE_EQ(lista.Total(), 10.0 + 12.0);
    EXPECT_TRUE(lista.PossuiPagtoEfetivado()); // an active charge already counts
    EXPECT_FALSE(lista.PossuiPagtoPixOffline());
    lista[3].PixOffline = 1;
    EXPECT_TRUE(lista.PossuiPagtoPixOffline());

    ASSERT_NE(lista.RetornaByUUID(lista.Retorna(2).UUID()), nullptr);
    EXPECT_EQ(lista.RetornaByUUID(lista.Retorna(2).UUID())->Status, 1);
    EXPECT_EQ(lista.RetornaByUUID(u"{00000000-0000-0000-0000-000000000000}"_s), nullptr);
    EXPECT_EQ(lista.Retorna(0).UUID().size(), 38);
    lista.Deleta(0);
    EXPECT_EQ(lista.size(), 6);
    lista.LimpaColecao();
    EXPECT_TRUE(lista.isEmpty());
}

TEST(TPagamentoDigitalDAOTest, InsereDevolveIdEDataVaziaFicaNula)
{
    TBancoModelo banco;
    TPagamentoDigitalDAO dao(banco.Conexao());
    TPagamentoDigital p = pagamentoDigital(1, 25.5);
    ASSERT_TRUE(dao.Insere(p));
    EXPECT_GT(p.Id, 0);
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM PAGAMENTODIGITAL WHERE DATA IS NULL"_s),
              QStringList{u"1"_s});

    p.Status = 2;
    p.EndToEndID = u"E123"_s;
    p.Data = QDate(2026, 5, 6);
    const int id = p.Id;
    ASSERT_TRUE(dao.AtualizaOuInsere(p));
    EXPECT_EQ(p.Id, id);
    TPagamentoDigital novo = pagamentoDigital(0, 1.0);
    ASSERT_TRUE(dao.AtualizaOuInsere(novo));
    EXPECT_NE(novo.Id, id);

    // A condition that already says WHERE gets no second one.
    const std::optional<TColPagamentoDigital> lidos =
        dao.RetornaLista(TCondicao(u"where ID = :ID"_s).Valor(u"ID"_s, id));
    ASSERT_TRUE(lidos.has_value());
    ASSERT_EQ(lidos->size(), 1);
    EXPECT_EQ(lidos->first().EndToEndID, u"E123"_s);
    EXPECT_EQ(lidos->first().Data, QDate(2026, 5, 6));
    EXPECT_DOUBLE_EQ(lidos->first().Valor, 25.5);
    EXPECT_FALSE(dao.RetornaLista(TCondicao(u"ID = -1"_s)).has_value());
    EXPECT_EQ(dao.RetornaLista(TCondicao())->size(), 2);
}

TEST(TPagamentoDigitalDAOTest, CancelaPagamentosDoPedido)
{
    TBancoModelo banco;
    TPagamentoDigitalDAO dao(banco.Conexao());
    TColPagamentoDigital lista{pagamentoDigital(2, 10.0), pagamentoDigital(1, 5.0)};
    ASSERT_TRUE(dao.InsereLista(lista));

    EXPECT_FALSE(dao.CancelaPagamentoDigitalDoDoPedido(u"01"_s, u"PV"_s, u" "_s, false));
    EXPECT_FALSE(dao.CancelaPagamentoDigitalDoDoPedido(u"01"_s, u"PV"_s, u"00000099"_s, false));
    EXPECT_TRUE(dao.CancelaPagamentoDigitalDoDoPedido(u"01"_s, u"PV"_s, u"00000010"_s, false));
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT DISTINCT STATUS FROM PAGAMENTODIGITAL"_s),
              QStringList{u"4"_s});
    EXPECT_TRUE(dao.CancelaPagamentoDigitalDoDoPedido(u"01"_s, u"PV"_s, u"00000010"_s, true));
    EXPECT_FALSE(dao.RetornaLista(TCondicao()).has_value());
}

} // namespace
