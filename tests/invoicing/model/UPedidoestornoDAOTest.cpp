#include "invoicing/model/UPedidoestornoDAO.h"
#include "invoicing/model/UNfSaidcCreditoICMSDao.h"

#include "platform/EBase.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPedidoestorno estorno(const QString &pNumero, const QString &pSerie)
{
    return {u"01"_s,
            pNumero,
            pSerie,
            u"51"_s,
            u"00000077"_s,
            u"35240300000000000191550010000000011000000010"_s,
            u"Prazo de cancelamento vencido"_s};
}

TEST(TPedidoestornoDAOTest, EstornoDeUmaNotaESeuDocumento)
{
    TBancoModelo banco;
    const TPedidoestornoDAO dao(banco.Conexao());
    EXPECT_FALSE(dao.RetornaNFEstornoPedidoC(u"01"_s, u"51"_s, u"00000077"_s));
    ASSERT_TRUE(dao.Insere(estorno(u"00000010"_s, u"1"_s)));
    // the series is stored coded; the reads by document and by condition show it
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT SERIE FROM PEDIDOESTORNO"_s),
              QStringList{u"01"_s});
    EXPECT_EQ(*dao.RetornaNFEstornoPedidoC(u"01"_s, u"51"_s, u"00000077"_s),
              estorno(u"00000010"_s, u"01"_s));
    EXPECT_EQ(
        dao.RetornaColecao(TCondicao(u"where NUMNF = :N"_s).Valor(u"N"_s, u"00000010"_s))->size(),
        1);
    EXPECT_TRUE(dao.Retorna(u"01"_s, u"00000010"_s, u"1"_s));

    try {
        dao.Insere(estorno(u"00000010"_s, u"01"_s));
        ADD_FAILURE() << "a second reversal of the invoice was written";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Ocorreu um erro ao tentar inserir os dados da TPedidoestornoDAO.\rMotivo: "_s));
    }
    TPedidoestorno alterado = estorno(u"00000010"_s, u"01"_s);
    alterado.Justificativa = u"Outro motivo"_s;
    EXPECT_TRUE(dao.Update(alterado));
    EXPECT_EQ(dao.Retorna(u"01"_s, u"00000010"_s, u"01"_s)->Justificativa, u"Outro motivo"_s);
    EXPECT_FALSE(dao.Update(estorno(u"00000011"_s, u"01"_s)));

    EXPECT_TRUE(dao.DeletaNFEstornoPedidoC(u"01"_s, u"51"_s, u"00000077"_s));
    EXPECT_FALSE(dao.Deleta(u"01"_s, u"00000010"_s, u"01"_s));
}

TEST(TPedidoestornoDAOTest, CreditoDeIcmsDaNotaDigitada)
{
    TBancoModelo banco;
    TNfSaidcCreditoICMSDao dao(banco.Conexao());
    TNfSaidcCreditoICMS credito;
    credito.CodEmpresa = u"01"_s;
    credito.TipoPedido = u"51"_s;
    credito.CodPedido = u"00000077"_s;
    credito.Descricao = u"Creditamento de ICMS"_s;
    credito.Valor_Credito_ICMS = 123.45;
    credito.Data_Emissao = QDateTime(QDate(2024, 3, 11), QTime(0, 0));
    ASSERT_TRUE(dao.Insere(credito, u"CODEMPRESA"_s));
    // written before the invoice: empty texts, not nulls
    EXPECT_EQ(linhasDe(banco.Conexao(), u"SELECT COUNT(*) FROM NFSAIDC_CREDITO_ICMS WHERE "
                                        "NUMNF = '' AND SERIE = ''"_s),
              QStringList{u"1"_s});

    const TCondicao documento =
        TNfSaidcCreditoICMSDao::CondicaoDocumento(u"01"_s, u"51"_s, u"00000077"_s);
    credito.NumNF = u"00000010"_s;
    credito.Serie = u"01"_s;
    EXPECT_TRUE(dao.Atualiza(credito, documento));
    EXPECT_EQ(*dao.Retorna(documento), credito);
    // a quote in a value stays text
    EXPECT_FALSE(
        dao.Retorna(TNfSaidcCreditoICMSDao::CondicaoDocumento(u"01"_s, u"51"_s, u"0'--"_s)));
    EXPECT_TRUE(dao.Deleta(documento));
    EXPECT_FALSE(dao.RetornaLista(documento));
}

} // namespace
