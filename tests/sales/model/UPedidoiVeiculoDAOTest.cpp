#include "sales/model/UPedidoiVeiculoDAO.h"

#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TPedidoiVeiculo veiculo(int pIdItem, const QString &pChassi)
{
    TPedidoiVeiculo v;
    v.CodEmpresa = u"01"_s;
    v.TipoPedido = u"51"_s;
    v.CodPedido = u"00000100"_s;
    v.CodProd = u"000001"_s;
    v.CodGrade = u"0000"_s;
    v.Id_Item = pIdItem;
    v.Chassi = pChassi;
    v.PesoBruto = 1250.5;
    v.AnoModeloFabricacao = u"2024"_s;
    v.InfAdProd = u"Veículo zero quilômetro"_s;
    return v;
}

TEST(TPedidoiVeiculoDAOTest, GravaLeEAtualizaSoOItem)
{
    TBancoModelo banco;
    TPedidoiVeiculoDAO dao(banco.Conexao());
    const TCondicao item1 = TPedidoiVeiculoDAO::CondicaoDoItem(u"01"_s, u"51"_s, u"00000100"_s,
                                                               u"000001"_s, u"0000"_s, 1);
    EXPECT_FALSE(dao.Retorna(item1));
    EXPECT_FALSE(dao.RetornaLista(item1));

    TColPedidoiVeiculo lista;
    lista.Adiciona(veiculo(1, u"9BWZZZ377VT004251"_s));
    lista.Adiciona(veiculo(2, u"9BWZZZ377VT004252"_s));
    EXPECT_TRUE(dao.InsereLista(lista));

    std::optional<TPedidoiVeiculo> lido = dao.Retorna(item1);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Chassi, u"9BWZZZ377VT004251"_s);
    EXPECT_EQ(lido->PesoBruto, 1250.5);
    EXPECT_EQ(lido->InfAdProd, u"Veículo zero quilômetro"_s);

    lido->Chassi = u"CHASSI-NOVO"_s;
    EXPECT_TRUE(dao.Atualiza(*lido, item1));
    EXPECT_EQ(linhasDe(banco.Conexao(),
                       u"SELECT ID_ITEM, CHASSI FROM PEDIDOIVEICULO ORDER BY ID_ITEM"_s),
              (QStringList{u"1|CHASSI-NOVO"_s, u"2|9BWZZZ377VT004252"_s}));
    EXPECT_EQ(dao.RetornaLista(TCondicao(u"CODPEDIDO = :C"_s).Valor(u"C"_s, u"00000100"_s))->size(),
              2);
}

} // namespace
