// The small records around a document: freight, kits, wholesale discounts, reservations,
// complement, DAV closing, environments and vehicles.
#include "sales/model/UComppedidoc.h"
#include "sales/model/UDocumentoambiente.h"
#include "sales/model/UDocumentokit.h"
#include "sales/model/UPedidocfretes.h"
#include "sales/model/UReservas.h"
#include "sales/model/UValoresdescontoatacado.h"

#include "platform/EBase.h"

#include <gtest/gtest.h>

namespace {

TEST(TDetalhesDoDocumentoTest, FreteTabelado)
{
    TFrete frete;
    EXPECT_FALSE(frete.Tabelado());
    EXPECT_EQ(frete.Tipo, tpCif);
    frete.Fretes->PAdiciona(TPedidocfretes());
    EXPECT_TRUE(frete.Tabelado());
}

TEST(TDetalhesDoDocumentoTest, DescontoAtacado)
{
    TValoresdescontoatacado desconto;
    desconto.Vlrdesconto(9.99);
    EXPECT_EQ(desconto.Vlrdesconto(), 9.99);
    desconto.DescPerc = true;
    desconto.Percdesconto = 5;
    desconto.PrecoVenda = 10.25;
    desconto.QuantidadeDescAtacado = 3;
    EXPECT_DOUBLE_EQ(desconto.Vlrdesconto(), 1.54); // 1.5375, whatever was stored
    TColValoresdescontoatacado lista;
    EXPECT_EQ(lista.TotalDesconto(), 0.0);
    lista.PAdiciona(desconto);
    TValoresdescontoatacado outro;
    outro.Vlrdesconto(0.46);
    lista.PAdiciona(outro);
    EXPECT_DOUBLE_EQ(lista.TotalDesconto(), 2.0);
}

TEST(TDetalhesDoDocumentoTest, KitsDoDocumento)
{
    const auto kit = [](int pIdKit, int pSeq) {
        auto resultado = std::make_shared<TDocumentokit>();
        resultado->Id_kit = pIdKit;
        resultado->Idseqkit = pSeq;
        return resultado;
    };
    TColDocumentokit lista;
    const auto primeiro = kit(10, 1);
    const auto segundo = kit(20, 1);
    lista.PAdiciona(primeiro);
    lista.PAdiciona(segundo);
    EXPECT_EQ(lista.getDocumentoPeloIdKit(1), segundo); // the later of the same sequence
    EXPECT_EQ(lista.getDocumentoPeloIdKit(2), nullptr);
    EXPECT_TRUE(lista.JaExisteOKitNaColecao(10, 1));
    EXPECT_FALSE(lista.JaExisteOKitNaColecao(10, 2));
    lista.Remover(segundo);
    EXPECT_EQ(lista.size(), 1);
    EXPECT_EQ(segundo->Id_kit, 20);
    EXPECT_THROW(lista.FRetorna(1), EBase);
}

TEST(TDetalhesDoDocumentoTest, RegistrosNovos)
{
    const TReservasc reserva;
    EXPECT_EQ(reserva.Codreserva, 0);
    EXPECT_TRUE(reserva.Itens->isEmpty());
    ASSERT_TRUE(reserva.Filial && reserva.Vendedor && reserva.Cliente);
    const TReservasi item;
    EXPECT_TRUE(item.Baixado.isEmpty());
    ASSERT_TRUE(item.Produto);

    const TComppedidoc complemento;
    EXPECT_TRUE(complemento.Filial && complemento.Cliente && complemento.Profissional
                && complemento.Filialprof);
    EXPECT_EQ(complemento.ParamEfetuarReserva, 0);
    const TDav_encerramento encerramento;
    EXPECT_EQ(encerramento.Id_Encerra, 0);
    EXPECT_EQ(encerramento.TrocoGerado + encerramento.CreditoGerado, 0.0);

    const TDocumentoambiente ambiente;
    EXPECT_EQ(ambiente.Id_item, 0);
    EXPECT_EQ(ambiente.Orcdav, 0);
    EXPECT_EQ(ambiente.Ambiente, nullptr);
}

TEST(TDetalhesDoDocumentoTest, QuantidadeDosAmbientes)
{
    TColDocumentoambiente lista;
    EXPECT_EQ(lista.Quantidade(), 0.0);
    TDocumentoambiente ambiente;
    ambiente.Quantidade = 2;
    lista.Adiciona(ambiente);
    ambiente.Quantidade = 3.5;
    lista.Adiciona(ambiente);
    EXPECT_EQ(lista.Quantidade(), 5.5);
}

} // namespace
