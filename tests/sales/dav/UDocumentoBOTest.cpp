#include "sales/dav/UDocumentoBO.h"

#include "finance/payments/classFormaPagamentoPelvora.h"
#include "sales/model/UPedidoi.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDocumentoBOTest : public TVendaDeTeste
{
protected:
    /// Quotation 00000007 of branch 01 for customer 00000001, three items of product 000001.
    static TOrccabe orcamento(bool pComVendedor)
    {
        TOrccabe o;
        o.Filial->Codempresa = u"01"_s;
        o.Codorc = u"00000007"_s;
        o.Cliente->Codcliente = u"00000001"_s;
        o.Descontovalor = 5;
        o.Frete = 12;
        o.Codprazo = u"030"_s;
        o.Codtvenda = u"02"_s;
        o.Observacao = u"ENTREGAR CEDO"_s;
        o.Dataorcamento = QDateTime(QDate(2024, 3, 10), QTime());
        if (pComVendedor)
            o.Vendedor->Comissao = 3.5;
        else
            o.Vendedor.reset();
        for (int i = 0; i < 3; ++i) {
            TOrcitem item;
            item.Filial->Codempresa = u"01"_s;
            item.Codorc = o.Codorc;
            item.Produto->Codprod = u"000001"_s;
            item.Produto->Unidadesaida = u"UN"_s;
            item.Codgrade = u"0000"_s;
            item.Quantidade = i + 1;
            item.Precounit = 10;
            o.Itens->append(item);
        }
        return o;
    }
    static TPedidoi itemDePedido(double pPreco, double pDesconto, double pAcrescimo,
                                 double pQuantidade)
    {
        TPedidoi i;
        i.Precounit = pPreco;
        i.Descontovlr = pDesconto;
        i.Acrescimovlr = pAcrescimo;
        i.Quantidade = pQuantidade;
        return i;
    }
};

} // namespace

TEST_F(TDocumentoBOTest, OrcamentoViraPedidoInternoOuDavOrcamento)
{
    TDocumentoBO &bo = TDocumentoBO::get();
    const auto interno = bo.OrccabeToPedidoc(orcamento(false), false, false);
    EXPECT_EQ(interno->Tipopedido, u"99"_s);
    EXPECT_EQ(interno->Codorc, u"00000007"_s);
    EXPECT_EQ(interno->Filialorc->Codempresa, u"01"_s);
    EXPECT_TRUE(interno->Codpedido.isEmpty());
    EXPECT_EQ(interno->Tipofrete, u"1"_s);
    EXPECT_DOUBLE_EQ(interno->Vlracrescimo, 0.0);
    EXPECT_DOUBLE_EQ(interno->Comissao, 0.0); // no seller
    EXPECT_EQ(interno->Observacao1, u"ENTREGAR CEDO"_s);
    EXPECT_EQ(interno->TipoVenda->Codtvenda, u"02"_s);
    ASSERT_EQ(interno->Itens->size(), 3);
    for (int i = 0; i < 3; ++i) {
        const TPedidoi &item = interno->Itens->at(i);
        EXPECT_EQ(item.Id_item, i);
        EXPECT_EQ(item.Tipopedido, u"99"_s);
        EXPECT_DOUBLE_EQ(item.Qtdeunidpadrao, item.Quantidade);
        EXPECT_EQ(item.CodCliente, u"00000001"_s);
        EXPECT_EQ(item.Unidadesaida, u"UN"_s);
        EXPECT_FALSE(item.ItemOrcAntigo);
    }

    const auto dav = bo.OrccabeToPedidoc(orcamento(true), false, true);
    EXPECT_EQ(dav->Tipopedido, u"55"_s);
    EXPECT_EQ(dav->Tipodav, u"O"_s);
    EXPECT_EQ(dav->Codpedido, u"00000007"_s);
    EXPECT_EQ(dav->OrcAntigo, u"00000007"_s);
    EXPECT_DOUBLE_EQ(dav->Comissao, 3.5);
    for (const TPedidoi &item : *dav->Itens) {
        EXPECT_TRUE(item.ItemOrcAntigo);
        EXPECT_EQ(item.Tipopedido, u"99"_s);
    }
}

TEST_F(TDocumentoBOTest, OrcamentoConvertidoPerdeAReservaQuandoPedido)
{
    executa(u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC, CODCLIENTE) VALUES "
            "(1, '01', '00000007', '00000001')"_s);
    executa(u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
            "VALUES (1, '000001', '0000', 1, 6)"_s);
    TDocumentoBO::get().OrccabeToPedidoc(orcamento(false), false, false);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASI"_s), QStringList{u"1"_s});
    TDocumentoBO::get().OrccabeToPedidoc(orcamento(false), true, false);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASI"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM RESERVASC"_s), QStringList{u"0"_s});
}

TEST_F(TDocumentoBOTest, TotaisCortadosOuArredondadosComFretePorTipo)
{
    TPedidoc pedido;
    pedido.Itens->append(itemDePedido(3.337, 0, 0, 1));
    TDocumentoBO &bo = TDocumentoBO::get();
    EXPECT_DOUBLE_EQ(bo.Totaliza(&pedido, true, false, false).Itens(), 3.33);
    EXPECT_DOUBLE_EQ(bo.Totaliza(&pedido, false, false, false).Itens(), 3.34);
    pedido.Itens->clear();
    pedido.Itens->append(itemDePedido(10, 1, 0.5, 3));
    EXPECT_DOUBLE_EQ(bo.Totaliza(&pedido, false, false, false).Itens(), 28.5);

    pedido.Frete = 7;
    pedido.Descontovlr = 2.5;
    struct Caso
    {
        QString tipoFrete;
        double documento;
    };
    const Caso casos[] = {{u"1"_s, 26.0}, {u"2"_s, 33.0}, {u"3"_s, 33.0},
                          {u"5"_s, 33.0}, {QString(), 33.0}, {u"9"_s, 26.0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipoFrete.toStdString());
        pedido.Tipofrete = c.tipoFrete;
        EXPECT_DOUBLE_EQ(bo.Totaliza(&pedido, false, true, false).Documento(), c.documento);
    }
    EXPECT_DOUBLE_EQ(bo.Totaliza(nullptr, false, true, true).Documento(), 0.0);
}

TEST_F(TDocumentoBOTest, TrocoVenceCreditoEFinanceiroPorTabela)
{
    executa(u"INSERT INTO DAV_ENCERRAMENTO (CODEMPRESA, ID_DAV, TROCOGERADO, "
            "CREDITOGERADO) VALUES ('01', '2024000000001', 5, 7)"_s);
    TFormaPagamentoPelvora pagamento;
    pagamento.CodEmpresaLogada = u"01"_s;
    EXPECT_EQ(TDocumentoBO::get().davGerouTrocoCredito(pagamento), 0);
    TPedidos pedido;
    pedido.CodDav = u"2024000000001"_s;
    pagamento.ColecaoPedidos.append(pedido);
    EXPECT_EQ(TDocumentoBO::get().davGerouTrocoCredito(pagamento), 1);
    executa(u"UPDATE DAV_ENCERRAMENTO SET TROCOGERADO = 0"_s);
    EXPECT_EQ(TDocumentoBO::get().davGerouTrocoCredito(pagamento), 2);

    EXPECT_FALSE(TDocumentoBO::get().gerouFinanceiro(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_FALSE(TDocumentoBO::get().gerouFinanceiroPreVenda(u"01"_s, u"55"_s, u"00000100"_s,
                                                             u"00000001"_s, u"PEDIDOC"_s));
}

TEST_F(TDocumentoBOTest, AlteracaoDoPedidoDentroDaTolerancia)
{
    gravaCabecalho(u"00000100"_s);
    executa(u"UPDATE PEDIDOC SET TOTALPEDIDO = 100.0005"_s);
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    const auto item = novoItem(*venda, u"000001"_s, 1, 100);
    itemBO()->InsereItem(*itemBO()->getItem(*item, false));
    venda->Cabecalho()->Totalpedido = 100.0;
    bool cancelado = true;
    EXPECT_FALSE(TDocumentoBO::get().VerificaSeHouveAlteracaoNoPedido(venda.get(), false,
                                                                      cancelado));
    EXPECT_FALSE(cancelado);
    executa(u"UPDATE PEDIDOC SET FATURADO = 'X'"_s);
    EXPECT_TRUE(TDocumentoBO::get().VerificaSeHouveAlteracaoNoPedido(venda.get(), false,
                                                                     cancelado));
    EXPECT_TRUE(cancelado);
}
