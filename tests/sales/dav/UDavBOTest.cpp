#include "sales/dav/UDavBO.h"

#include "catalog/products/UProdunid.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "sales/dav/UDavOrcamentoBO.h"
#include "sales/dav/UDavPreVendaBO.h"
#include "sales/dav/UFactoryDAVBO.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UOrccabe.h"
#include "sales/model/UPedidoc.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class TDavTest : public TVendaDeTeste
{
protected:
    void SetUp() override
    {
        TVendaDeTeste::SetUp();
        TVendaBO::DefineFabricaItemBO([this](TFbConexao &) { return itemBO(); });
        sequencia(u"GEN_DAV01"_s, 41);
        sequencia(u"GEN_PREVENDA01"_s, 41);
        sequencia(u"GENPREVENDA01"_s, 99);
        for (const char *codigo : {"000001", "000002", "000003"})
            executa(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                    "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 100, 0)"_s.arg(
                        QString::fromLatin1(codigo)));
    }
    void TearDown() override
    {
        TVendaBO::DefineFabricaItemBO({});
        TVendaDeTeste::TearDown();
    }

    /// A sale of that kind handled by the processor the factory gives.
    std::shared_ptr<TVenda> vendaCom(TTipoDePedido pTipo, int pEfetuarReserva = 0)
    {
        auto venda = novaVenda();
        venda->TipoDAV(pTipo);
        TParamdav parametros;
        parametros.Efetuarreserva = pEfetuarReserva;
        venda->Tipo(TFactoryDAV::Get(conexao(), pTipo, parametros, u"01"_s));
        return venda;
    }
    QString ano() const { return QString::number(QDate::currentDate().year()); }
};

template <class T> bool eh(const std::shared_ptr<ITipoVenda> &p)
{
    return p && typeid(*p) == typeid(T);
}

} // namespace

TEST_F(TDavTest, FabricaPorTipoEReserva)
{
    TParamdav nenhuma;
    TParamdav online;
    online.Efetuarreserva = 1;
    EXPECT_EQ(TFactoryDAV::Get(conexao(), tpPdv, online, u"01"_s), nullptr);
    EXPECT_TRUE(eh<TDav>(TFactoryDAV::Get(conexao(), tpDavFaturado, nenhuma, QString())));
    EXPECT_TRUE(eh<TDavOnLine>(TFactoryDAV::Get(conexao(), tpDavFaturado, online, QString())));
    EXPECT_TRUE(eh<TDavOnLine>(TFactoryDAV::Get(conexao(), tpDAV, online, u"01"_s)));
    EXPECT_TRUE(eh<TDavPreVendaOnLine>(TFactoryDAV::Get(conexao(), tpDavPreVenda, online, u"01"_s)));
    nenhuma.Efetuarreserva = 2;
    EXPECT_TRUE(eh<TDavPreVenda>(TFactoryDAV::Get(conexao(), tpDavPreVenda, nenhuma, u"01"_s)));
    EXPECT_TRUE(eh<TDavOrcamento>(TFactoryDAV::Get(conexao(), tpDavOrcamento, online, u"01"_s)));
    EXPECT_TRUE(eh<TtpPedido>(TFactoryDAV::Get(conexao(), tpPedido, nenhuma, u"01"_s)));
}

TEST_F(TDavTest, NumerosPorProcessador)
{
    auto orcamento = vendaCom(tpDavOrcamento);
    EXPECT_EQ(orcamento->Tipo()->GetNumeroDAV(*orcamento), ano() + u"000000042"_s);
    auto prevenda = vendaCom(tpDavPreVenda);
    EXPECT_EQ(prevenda->Tipo()->GetNumeroDAV(*prevenda), u"0000000042"_s);
    auto dav = vendaCom(tpDAV);
    EXPECT_EQ(dav->Tipo()->GetNumeroDAV(*dav), ano() + u"000000043"_s);
}

TEST_F(TDavTest, DavGravadoNoFimComRegistrosEEspelhos)
{
    auto venda = vendaCom(tpDAV);
    auto a = novoItem(*venda, u"000001"_s, 2, 10);
    auto b = novoItem(*venda, u"000002"_s, 1, 5);
    ASSERT_TRUE(venda->Finalizar());

    EXPECT_TRUE(venda->Gravada);
    EXPECT_EQ(venda->CodigoPedido(), u"00000100"_s);
    EXPECT_EQ(venda->CodigoDAV(), ano() + u"000000042"_s);
    EXPECT_EQ(consulta(u"SELECT CODPROD, SEQUENCIA FROM PEDIDOI ORDER BY SEQUENCIA"_s),
              (QStringList{u"000001|1"_s, u"000002|2"_s}));
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ECF_REGISTROD3"_s), QStringList{u"2"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ECF_REGISTROD4"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ECF_REGISTROD2"_s), QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ESPELHOPEDIDOI"_s), QStringList{u"2"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM ESPELHOPEDIDOC"_s), QStringList{u"1"_s});
    EXPECT_EQ(consulta(u"SELECT CODPROD, QUANTIDADE FROM RESERVASI ORDER BY CODPROD"_s),
              (QStringList{u"000001|2"_s, u"000002|1"_s}));
    EXPECT_FALSE(a->Alterado);

    // Saved again after removing one item and changing the other: renumbered, D4 for both.
    a->Status = TStatusItem::tsCancelado;
    a->Alterado = true;
    b->Status = TStatusItem::tsAlterado;
    b->Gravado = true;
    b->Quantidade = 3;
    b->Alterado = true;
    ASSERT_TRUE(venda->Finalizar());
    EXPECT_EQ(consulta(u"SELECT CODPROD, SEQUENCIA FROM PEDIDOI"_s), QStringList{u"000002|1"_s});
    EXPECT_EQ(consulta(u"SELECT TIPOALTERACAO FROM ECF_REGISTROD4 ORDER BY ID"_s),
              (QStringList{u"E"_s, u"A"_s}));
    EXPECT_EQ(b->Sequencial, 1);
    EXPECT_EQ(consulta(u"SELECT CODPROD, QUANTIDADE FROM RESERVASI"_s),
              QStringList{u"000002|3"_s});
}

TEST_F(TDavTest, FalhaNoPagamentoDesfazTudoENaoDeixaNumero)
{
    auto venda = vendaCom(tpDAV);
    novoItem(*venda, u"000001"_s, 2, 10);
    executa(u"CREATE EXCEPTION E_TESTE_DINHEIRO 'Dinheiro recusado.'"_s);
    executa(u"CREATE TRIGGER T_TESTE_DINHEIRO FOR DAVPV_DINHEIRO BEFORE INSERT AS BEGIN "
            "EXCEPTION E_TESTE_DINHEIRO; END"_s);
    venda->Pagamentos()->Dinheiro = 10;
    try {
        venda->Finalizar();
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Foram detectadas inconsistências na venda.\r"_s))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(venda->Gravada);
    EXPECT_TRUE(venda->CodigoPedido().isEmpty());
    EXPECT_TRUE(venda->CodigoDAV().isEmpty());
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOC"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOI"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT OBSERVACAO FROM MOVLOG WHERE OBSERVACAO LIKE 'Exceção%'"_s),
              QStringList{u"Exceção na gravação/atualização do pedido 00000100"_s});
}

TEST_F(TDavTest, DavOnLineComPrimeiroItemFalhoVoltaSemNumero)
{
    auto venda = vendaCom(tpDAV, 1);
    itemBO()->falhaNaInsercao = true;
    auto item = std::make_shared<TItem>();
    item->Venda = venda.get();
    item->Produto = std::make_shared<TProduto>();
    item->Produto->Codprod = u"000001"_s;
    item->Quantidade = 1;
    item->PrecoVenda = 10;
    item->Alterado = true;
    EXPECT_THROW(venda->AdicionarItem(item), EBase);
    EXPECT_EQ(venda->Itens()->QtdDeItens(), 0);
    EXPECT_TRUE(venda->CodigoPedido().isEmpty());
    EXPECT_TRUE(venda->CodigoDAV().isEmpty());
    EXPECT_FALSE(venda->Gravada);
    EXPECT_EQ(consulta(u"SELECT COUNT(*) FROM PEDIDOC"_s), QStringList{u"0"_s});
    EXPECT_EQ(consulta(u"SELECT ACAO, OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'"_s),
              QStringList{u"Desativou|Exceção no Item 0, produto 000001. Mensagem: Falha de "
                          "teste ao inserir o item."_s});
}

TEST_F(TDavTest, ExclusaoOnLineRenumeraDavMasNaoPedido)
{
    for (const TTipoDePedido tipo : {tpDAV, tpPedido}) {
        executa(u"DELETE FROM PEDIDOI"_s);
        auto venda = vendaCom(tipo, 1);
        // An order takes its numbers from the pre-sale sequence.
        if (tipo == tpPedido)
            venda->TipoDAV(tpDavPreVenda);
        std::shared_ptr<TItem> itens[3];
        for (int i = 0; i < 3; ++i) {
            itens[i] = novoItem(*venda, u"00000%1"_s.arg(i + 1), 1, 10);
            venda->Itens()->Remover(itens[i]);
            venda->AdicionarItem(itens[i]);
        }
        itens[0]->Status = TStatusItem::tsCancelado;
        itens[0]->Alterado = true;
        venda->AdicionarItem(itens[0]);
        const QStringList esperado = tipo == tpDAV
            ? QStringList{u"000002|1"_s, u"000003|2"_s}
            : QStringList{u"000001|1|S"_s, u"000002|2|N"_s, u"000003|3|N"_s};
        EXPECT_EQ(consulta(tipo == tpDAV
                               ? u"SELECT CODPROD, SEQUENCIA FROM PEDIDOI ORDER BY CODPROD"_s
                               : u"SELECT CODPROD, SEQUENCIA, CANCELADO FROM PEDIDOI "
                                 "ORDER BY CODPROD"_s),
                  esperado);
    }
}

TEST_F(TDavTest, ValidadeDoDavConvertido)
{
    for (const auto &[dias, validade] :
         {std::pair{0, QDate(2999, 12, 31)}, std::pair{15, QDate(2024, 3, 16)}}) {
        executa(u"DELETE FROM PARAMDAV"_s);
        executa(u"INSERT INTO PARAMDAV (CODEMPRESA, VALIDADEDAVPREVENDA) VALUES ('01', %1)"_s.arg(
            dias));
        TParametrosBO::DestroyInstancia();
        auto venda = vendaCom(tpDAV);
        venda->Cabecalho()->Datapedido = QDateTime(QDate(2024, 3, 1), QTime());
        TVendaBO(conexao()).GeraInformacoesDAV(*venda, u"PEDIDOC"_s, u"0155"_s);
        EXPECT_EQ(venda->Cabecalho()->Dtvalidadedocto.date(), validade) << dias;
        EXPECT_EQ(venda->CodigoDAV().size(), 13);
    }
}

TEST_F(TDavTest, OrcamentoAvisaItensSemEstoqueEGravaMesmoAssim)
{
    executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER)"
            " VALUES ('01', 'UTILIZADAV', 'I', 1)"_s);
    const QString aviso = u"Os itens relacionados abaixo não possuem estoque suficiente:\r\r"
                          "000002 - PRODUTO 000002\r000003 - PRODUTO 000003"_s;
    struct Caso
    {
        int validarEstoque, efetuarReserva;
        QStringList avisos;
    };
    const Caso casos[] = {
        {0, 0, {aviso}},  // validated at each item, reserved at the end: warned
        {1, 0, {}},       // stock not validated
        {0, 2, {}},       // stock never reserved
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.validarEstoque * 10 + c.efetuarReserva);
        executa(u"DELETE FROM PARAMDAV"_s);
        executa(u"INSERT INTO PARAMDAV (CODEMPRESA, VALIDARESTOQUE, EFETUARRESERVA) "
                "VALUES ('01', %1, %2)"_s.arg(c.validarEstoque).arg(c.efetuarReserva));
        TParametrosBO::DestroyInstancia();
        auto venda = vendaCom(tpDavOrcamento);
        novoItem(*venda, u"000001"_s, 100, 10); // exactly the free stock
        novoItem(*venda, u"000002"_s, 101, 5);
        auto caixa = novoItem(*venda, u"000003"_s, 2, 5); // 2 boxes of 60 = 120 units
        caixa->Unidade = u"CX"_s;
        TProdunid unidade;
        unidade.Codprod = u"000003"_s;
        unidade.Unidade = u"CX"_s;
        unidade.Fatorconversao = 60;
        caixa->Produto->ColProdutoUnidade = TColProdunid();
        caixa->Produto->ColProdutoUnidade->append(unidade);
        auto cancelado = novoItem(*venda, u"000002"_s, 500, 5);
        cancelado->Status = TStatusItem::tsCancelado;
        cancelado->Gravado = true;

        TMensagensGravadas mensagens;
        ASSERT_TRUE(venda->Finalizar());
        EXPECT_EQ(mensagens.informacoes(), c.avisos);
        EXPECT_TRUE(venda->Gravada);
    }
}

TEST(TDavPesquisaTest, OrcamentosComoDocumentosDeVendaNaOrdem)
{
    TColOrccabe orcamentos;
    for (const auto &[codigo, vendedor] :
         {std::pair{u"00000007"_s, u"0003"_s}, std::pair{u"00000005"_s, u"  "_s}}) {
        TOrccabe o;
        o.Filial->Codempresa = u"02"_s;
        o.Codorc = codigo;
        o.Cliente->Codcliente = u"00000001"_s;
        o.Cliente->Nome = u"MARIA"_s;
        o.Cliente->Nomefantasia = u"LOJA DA MARIA"_s;
        o.Dataorcamento = QDateTime(QDate(2024, 3, 10), QTime());
        o.Horafechamento = u"10:15"_s;
        o.Descontovalor = 2.5;
        o.Totalorcamento = 97.5;
        o.Observacao = u"ENTREGAR CEDO"_s;
        o.Frete = 12;
        o.Vendedor->Codvendedor = vendedor;
        o.Vendedor->Nome = u"JOAO"_s;
        orcamentos.append(o);
    }
    const auto lista = TDav::RetornaColecaoPesquisaPedidosOrc(nullptr, orcamentos);
    ASSERT_EQ(lista->size(), 2);
    const TPedidoc &primeiro = *lista->at(0);
    EXPECT_EQ(primeiro.Filial->Codempresa, u"02"_s);
    EXPECT_EQ(primeiro.Codpedido, u"00000007"_s);
    EXPECT_EQ(primeiro.Tipopedido, u"99"_s);
    EXPECT_EQ(primeiro.Tipodav, u"O"_s);
    EXPECT_EQ(primeiro.OrcAntigo, u"00000007"_s);
    EXPECT_EQ(primeiro.Cliente->Nomefantasia, u"LOJA DA MARIA"_s);
    EXPECT_EQ(primeiro.Datapedido.date(), QDate(2024, 3, 10));
    EXPECT_EQ(primeiro.Hora, u"10:15"_s);
    EXPECT_DOUBLE_EQ(primeiro.Descontovlr, 2.5);
    EXPECT_DOUBLE_EQ(primeiro.Totalpedido, 97.5);
    EXPECT_DOUBLE_EQ(primeiro.Frete, 12);
    EXPECT_EQ(primeiro.Observacao, u"ENTREGAR CEDO"_s);
    EXPECT_EQ(primeiro.Vendedor->Codvendedor, u"0003"_s);
    EXPECT_EQ(primeiro.Vendedor->Nome, u"JOAO"_s);
    EXPECT_EQ(lista->at(1)->Codpedido, u"00000005"_s);
    EXPECT_TRUE(lista->at(1)->Vendedor->Nome.isEmpty()); // a blank seller code: no seller

    // A list given is appended to and answered.
    auto pedidos = std::make_shared<TColPedidoc>();
    pedidos->PAdiciona(std::make_shared<TPedidoc>());
    EXPECT_EQ(TDav::RetornaColecaoPesquisaPedidosOrc(pedidos, orcamentos), pedidos);
    EXPECT_EQ(pedidos->size(), 3);
}
