#include "sales/dav/UVendaBO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "core/ui/UListaGenericaView.h"
#include "core/util/Util.Criptografia.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "platform/EBase.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/model/UComppedidoc.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidocfretes.h"
#include "sales/model/UPedidoi.h"
#include "sales/payments/UPagamentoColecao.h"
#include "sales/UVendaNF.h"
#include "tax/engine/UImposto.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/sales/dav/VendaDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

#include <QHash>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class TVendaBOTest : public TVendaDeTeste
{
};

QString proximaDe(TVendaBO &pBO, TTipoDePedido pTipo)
{
    return pBO.GetGenerator(u"01"_s, pTipo);
}

} // namespace

TEST_F(TVendaBOTest, NumerosDoDavEDaPreVendaComLarguraEVolta)
{
    sequencia(u"GEN_DAV01"_s, 41);
    sequencia(u"GEN_PREVENDA01"_s, 41);
    TVendaBO bo(conexao());
    EXPECT_EQ(proximaDe(bo, tpDAV), u"000000042"_s);
    EXPECT_EQ(proximaDe(bo, tpDavPreVenda), u"0000000042"_s);
    EXPECT_EQ(proximaDe(bo, tpDavOrcamento), u"000000043"_s);

    // The DAV sequence starts again after its last nine-digit value...
    sequencia(u"GEN_DAV01"_s, 999999998);
    EXPECT_EQ(proximaDe(bo, tpDAV), u"999999999"_s);
    EXPECT_EQ(proximaDe(bo, tpDAV), u"000000001"_s);
    // ...but a billed DAV never restarts it.
    sequencia(u"GEN_DAV01"_s, 999999998);
    EXPECT_EQ(proximaDe(bo, tpDavFaturado), u"999999999"_s);
    EXPECT_EQ(proximaDe(bo, tpDavFaturado), u"1000000000"_s);

    try {
        proximaDe(bo, tpPdv);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro ao obter generator do DAV.\r"_s))
            << e.Message().toStdString();
    }
    const int id = bo.GetIdItem();
    EXPECT_EQ(bo.GetIdItem(), id + 1);
}

TEST_F(TVendaBOTest, NovoDavPulaCodigoOcupadoEFicaEmUso)
{
    sequencia(u"GENPREVENDA01"_s, 99);
    sequencia(u"GEN_DAV01"_s, 5);
    gravaCabecalho(u"00000100"_s);

    auto venda = novaVenda();
    venda->CabecalhoComplemento(std::make_shared<TComppedidoc>());
    venda->Cabecalho()->Dtvalidadedocto = QDateTime(QDate(2024, 4, 1), QTime());
    TVendaBO bo(conexao());
    ASSERT_TRUE(bo.fInserePedidoC(*venda));

    EXPECT_EQ(venda->CodigoPedido(), u"00000101"_s);
    EXPECT_EQ(venda->CodigoDAV(), u"2025000000001"_s);
    EXPECT_EQ(consulta(u"SELECT ID_DAVPV, FATURADO, REGISTROEMUSO, USADOPOR, "
                       "APLICATIVOUSANDOREGISTRO FROM PEDIDOC WHERE CODPEDIDO = '00000101'"_s),
              QStringList{u"2025000000001|N|S|JOSE|PREVENDA"_s});
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, DATAVALIDADE FROM COMPPEDIDOC"_s),
              QStringList{u"00000101|01/04/2024"_s});
}

TEST_F(TVendaBOTest, NumeracaoSemCodigoLivreTerminaComMensagem)
{
    // Without a pre-sale sequence the branch's highest code comes back every time. The DAV
    // numbers are raised past that code, never lowered.
    gravaCabecalho(u"00000007"_s, u"02"_s);
    for (const auto &[inicio, depois] : {std::pair{3, u"7"_s}, std::pair{50, u"50"_s}}) {
        sequencia(u"GEN_DAV02"_s, inicio);
        auto venda = novaVenda(u"02"_s);
        TVendaBO bo(conexao());
        try {
            bo.fInserePedidoC(*venda);
            FAIL();
        } catch (const EBase &e) {
            EXPECT_TRUE(
                e.Message().startsWith(u"Erro ao inserir cabeçalho na PedidoC\rClasse: "_s))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"Não foi possível obter um código livre para o "
                                             "pedido após 50 tentativas."_s))
                << e.Message().toStdString();
        }
        EXPECT_EQ(consulta(u"SELECT GEN_ID(GEN_DAV02, 0) FROM RDB$DATABASE"_s),
                  QStringList{depois});
    }
}

TEST_F(TVendaBOTest, RegistroD3EspelhoEReordenacao)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Cabecalho()->Id_davpv = u"2025000000001"_s;
    auto item = novoItem(*venda, u"000001"_s, 2, 10, 1.5, 0.25);
    TVendaBO bo(conexao(), itemBO());

    bo.GravaRegistroD3(*item);
    EXPECT_EQ(consulta(u"SELECT NUMITEM, QUANTIDADE, VLRUNIT, VLRDESC, VLRACRESC, TOTALLIQUIDO, "
                       "SITTRIBUT, CANCELADO FROM ECF_REGISTROD3"_s),
              QStringList{u"1|2|10|3|0,5|17,5|F|N"_s});
    const QStringList linhas = bo.MontaLayoutEspelhoPedidoI(*item, u"N"_s);
    EXPECT_TRUE(linhas.contains(u"Desconto: 3,00"_s)) << linhas.join(u'|').toStdString();
    EXPECT_TRUE(linhas.contains(u"Acréscimo: 0,25"_s)) << linhas.join(u'|').toStdString();
    // The mirror describes the product as the D3 row does.
    EXPECT_TRUE(linhas.contains(u"Descricao: PRODUTO 000001"_s)) << linhas.join(u'|').toStdString();
    EXPECT_EQ(consulta(u"SELECT DESCRICAO, SITTRIBUT FROM ECF_REGISTROD3"_s),
              QStringList{u"PRODUTO 000001|F"_s});
    EXPECT_TRUE(linhas.contains(u"Totalizador Parcial: F"_s)) << linhas.join(u'|').toStdString();
    const TGravaLog ajuste = bo.fPreparaLogRegistroD3(*item);
    EXPECT_DOUBLE_EQ(ajuste.VlrDesc, 1.5);
    EXPECT_DOUBLE_EQ(ajuste.VlrAcresc, 0.25);

    // The old D3 of a change: read back, then a D4 of the change carries it.
    const auto antigo = bo.RetornaD3Antigo(conexao(), u"01"_s, u"2025000000001"_s, u"000001"_s);
    ASSERT_TRUE(antigo);
    EXPECT_DOUBLE_EQ(antigo->VlrDesc, 3);
    item->Quantidade = 5;
    bo.GravaRegistroD4(*item, TOperacao::toAlterar, &*antigo);
    bo.GravaRegistroD4(*item, TOperacao::toAlterar, nullptr);
    EXPECT_EQ(consulta(u"SELECT TIPOALTERACAO, QUANTIDADE, VLRDESC FROM ECF_REGISTROD4 "
                       "ORDER BY ID"_s),
              (QStringList{u"A|2|3"_s, u"A|0|0"_s}));

    // A cancelled item whose D3 exists takes the row away.
    item->Status = TStatusItem::tsCancelado;
    bo.GravaRegistroD3(*item);
    EXPECT_TRUE(consulta(u"SELECT NUMITEM FROM ECF_REGISTROD3"_s).isEmpty());
}

TEST_F(TVendaBOTest, ReordenacaoPulaCanceladosEReescreveD3)
{
    for (const bool faturado : {false, true}) {
        executa(u"DELETE FROM ECF_REGISTROD3"_s);
        executa(u"DELETE FROM PEDIDOI"_s);
        auto venda = novaVenda();
        venda->TipoDAV(faturado ? tpDavFaturado : tpDAV);
        venda->Cabecalho()->Codpedido = u"00000100"_s;
        venda->Cabecalho()->Id_davpv = u"2025000000001"_s;
        auto a = novoItem(*venda, u"000001"_s, 1, 10);
        auto b = novoItem(*venda, u"000002"_s, 1, 10);
        auto c = novoItem(*venda, u"000003"_s, 1, 10);
        for (const auto &item : {a, b, c}) {
            const auto linha = itemBO()->getItem(*item, false);
            itemBO()->InsereItem(*linha);
        }
        b->Status = TStatusItem::tsCancelado;
        c->Sequencial = 7;
        TVendaBO bo(conexao(), itemBO());
        bo.AjustaSequencialDAV(venda.get());
        EXPECT_EQ(a->Sequencial, 1);
        EXPECT_EQ(b->Sequencial, -1);
        EXPECT_EQ(c->Sequencial, 2);
        EXPECT_EQ(consulta(u"SELECT NUMITEM, CODPROD, VLRDESC FROM ECF_REGISTROD3 "
                           "ORDER BY NUMITEM"_s),
                  faturado ? QStringList() : (QStringList{u"1|000001|0"_s, u"2|000003|0"_s}));
    }
    EXPECT_FALSE(TVendaBO(conexao()).AjustaSequencialDAV(nullptr));
}

TEST_F(TVendaBOTest, EspelhoDoCabecalhoComDigestoFixo)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Cabecalho()->Id_davpv = u"2025000000001"_s;
    TVendaBO bo(conexao());
    const QStringList linhas = bo.MontaLayoutEspelhoPedidoC(*venda);
    EXPECT_EQ(linhas, (QStringList{u"Numero COO:      0"_s, u"Numero COODAV: 2025000000001"_s,
                                   u"Numero ECF:   0"_s, u"Cliente: MARIA"_s,
                                   u"CNPJ Cliente: 123.456.789-09"_s,
                                   u"Numero DAV: 2025000000001"_s, u"Data DAV: 10/03/2024"_s,
                                   u"Valor DAV: 100,00"_s}));
    bo.PGeraEspelhoPedidoC(*venda, TOperacao::toIncluir);
    // MD5 of those eight lines, each ended by CR LF.
    EXPECT_EQ(consulta(u"SELECT CODPEDIDO, CODCLIENTE, MD5 FROM ESPELHOPEDIDOC"_s),
              QStringList{u"00000100|00000001|"_s + QString::fromLatin1(g_md5EspelhoCabecalho)});
    bo.PGeraEspelhoPedidoC(*venda, TOperacao::toExcluir);
    EXPECT_TRUE(consulta(u"SELECT MD5 FROM ESPELHOPEDIDOC"_s).isEmpty());

    venda->Cabecalho()->Numcupom = u"12A"_s;
    try {
        bo.MontaLayoutEspelhoPedidoC(*venda);
        FAIL();
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Houve um problema na geração do layout do MD5 da EspelhoPedidoC.\r"_s));
    }
}

TEST_F(TVendaBOTest, MarcaDeUsoComparaSMaiusculoAparado)
{
    gravaCabecalho(u"00000100"_s);
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    TVendaBO bo(conexao());
    TRegistroEmUso registro;

    EXPECT_TRUE(bo.AtualizaUsoDoDAV(venda.get(), u" S "_s));
    EXPECT_EQ(bo.VerificaUsoDoDAV(*venda, registro), u"JOSE"_s);
    EXPECT_EQ(registro.AppUsandoRegistro, u"PREVENDA"_s);

    EXPECT_TRUE(bo.AtualizaUsoDoDAV(venda.get(), u" s "_s));
    TRegistroEmUso livre;
    livre.UsadoPor = u"ANTES"_s;
    EXPECT_EQ(bo.VerificaUsoDoDAV(*venda, livre), QString());
    EXPECT_EQ(livre.UsadoPor, u"ANTES"_s);

    venda->Cabecalho()->Codpedido.clear();
    EXPECT_FALSE(bo.AtualizaUsoDoDAV(venda.get(), u"S"_s));
    EXPECT_FALSE(bo.AtualizaUsoDoDAV(nullptr, u"S"_s));
}

TEST_F(TVendaBOTest, MarcasDeFaturamentoECancelamento)
{
    gravaCabecalho(u"00000100"_s);
    TVendaBO bo(conexao());
    const QDateTime dia(QDate(2024, 3, 20), QTime());
    EXPECT_TRUE(bo.AtualizaDataFaturamentoDAV(dia, u"01"_s, u"00000100"_s));
    EXPECT_TRUE(bo.AtualizaCampoFaturadoNoDAV(u"S"_s, u"01"_s, u"00000100"_s));
    // Invoiced: the date stays.
    EXPECT_FALSE(bo.AtualizaDataFaturamentoDAV(dia.addDays(1), u"01"_s, u"00000100"_s));
    EXPECT_EQ(consulta(u"SELECT FATURADO, DATAFATURA FROM PEDIDOC"_s),
              QStringList{u"S|20/03/2024"_s});

    EXPECT_FALSE(bo.ExclusaoLogicaDePrevenda(u"01"_s, u"00000100"_s, u"  "_s));
    EXPECT_TRUE(bo.ExclusaoLogicaDePrevenda(u"01"_s, u"00000100"_s, u"JOSE"_s));
    EXPECT_EQ(consulta(u"SELECT FATURADO, USUARIOQUECANCELOU, CODPEDIDOIMPORTADO FROM PEDIDOC"_s),
              QStringList{u"X|JOSE|"_s});
    EXPECT_FALSE(bo.AtualizaCampoFaturadoNoDAV(u"S"_s, u"01"_s, u"00000999"_s));

    EXPECT_TRUE(bo.VerificaSeTodosItensEstaoCancelados(std::make_shared<TColItens>(nullptr).get()));
    EXPECT_FALSE(bo.VerificaSeTodosItensEstaoCancelados(nullptr));
}

TEST_F(TVendaBOTest, VolumesEPesoPelaUnidadeEPeloMultiplo)
{
    executa(u"DELETE FROM UNIDADES WHERE UNIDADE = 'CX'"_s);
    executa(u"INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) "
            "VALUES ('CX', 'CAIXA', 12, 'M')"_s);
    auto venda = novaVenda();
    auto item = novoItem(*venda, u"000001"_s, 2, 10);
    item->Unidade = u"CX"_s;
    item->Produto->Unidadesaida = u"UN"_s;
    item->Produto->Multiplo = 6;
    item->Produto->Peso = 0.5;
    TVendaBO bo(conexao());
    for (const auto &[volumeMultiplo, volumes] :
         {std::pair{u"S"_s, 4.0}, std::pair{u"N"_s, 24.0}}) {
        parametros(u"PARANF"_s, u"VOLUMEMULTIPLO"_s, volumeMultiplo);
        TParametrosBO::DestroyInstancia();
        EXPECT_DOUBLE_EQ(bo.CalculaQuantidadeVolumeTransporte(*venda), volumes) << volumeMultiplo.toStdString();
    }
    EXPECT_DOUBLE_EQ(bo.CalculaPesoTransporte(*venda), 12);
    // A unit without a record is counted as it stands.
    item->Unidade = u"PC"_s;
    EXPECT_DOUBLE_EQ(bo.CalculaPesoTransporte(*venda), 1);
}

TEST_F(TVendaBOTest, PagamentosSubstituidosPorTipo)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Cabecalho()->Id_davpv = u"2025000000001"_s;
    executa(u"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) "
            "VALUES ('01', '2025000000001', 5)"_s);
    TColPagamentos &pag = *venda->Pagamentos();
    pag.Dinheiro = 0;
    pag.Receber.InformouManualmente = true;
    pag.Receber.TipoDocto = u"1"_s;
    pag.Receber.Parcelas.PAdiciona(TParcela(
        1, 60, 0, QDateTime(QDate(2024, 3, 10), QTime()), QDateTime(QDate(2024, 4, 10), QTime())));
    pag.Receber.Parcelas.PAdiciona(TParcela(
        2, 40, 0, QDateTime(QDate(2024, 3, 10), QTime()), QDateTime(QDate(2024, 5, 10), QTime())));
    pag.Dav_encerramento.TrocoGerado = 2.5;
    TVendaBO bo(conexao());
    ASSERT_TRUE(bo.fInserePagamentos(*venda));
    bo.GravaEncerramento(*venda);

    EXPECT_TRUE(consulta(u"SELECT VALOR FROM DAVPV_DINHEIRO"_s).isEmpty());
    EXPECT_EQ(consulta(u"SELECT NUMEROPARCELAS, VALORRECEBER FROM DAVPV_RECEBERMANUALCAB"_s),
              QStringList{u"2|100"_s});
    EXPECT_EQ(consulta(u"SELECT NUMEROPARCELA, VALOR FROM DAVPV_RECEBERMANUALPARC "
                       "ORDER BY NUMEROPARCELA"_s),
              (QStringList{u"1|60"_s, u"2|40"_s}));
    EXPECT_TRUE(consulta(u"SELECT VALOR FROM DAVPV_RECEBER"_s).isEmpty());
    EXPECT_EQ(consulta(u"SELECT ID_DAV, TROCOGERADO FROM DAV_ENCERRAMENTO"_s),
              QStringList{u"2025000000001|2,5"_s});

    // Typed by hand no more: the term writes DAVPV_RECEBER and the manual rows go.
    pag.Receber.InformouManualmente = false;
    pag.Receber.Prazo.Codprazo = u"001"_s;
    pag.Receber.ValorSemJuros = 100;
    pag.Dinheiro = 7;
    ASSERT_TRUE(bo.fInserePagamentos(*venda));
    EXPECT_EQ(consulta(u"SELECT VALOR FROM DAVPV_DINHEIRO"_s), QStringList{u"7"_s});
    EXPECT_TRUE(consulta(u"SELECT VALORRECEBER FROM DAVPV_RECEBERMANUALCAB"_s).isEmpty());
    EXPECT_EQ(consulta(u"SELECT CODPRAZO, VALOR FROM DAVPV_RECEBER"_s), QStringList{u"001|100"_s});

    bo.PExcluiFormasDePagamento(u"01"_s, u"2025000000001"_s, &pag, conexao());
    EXPECT_TRUE(consulta(u"SELECT VALOR FROM DAVPV_DINHEIRO"_s).isEmpty());
    EXPECT_TRUE(consulta(u"SELECT VALOR FROM DAVPV_RECEBER"_s).isEmpty());
}

TEST_F(TVendaBOTest, RegistroD2UmPorDav)
{
    auto venda = novaVenda();
    venda->Cabecalho()->Codpedido = u"00000100"_s;
    venda->Cabecalho()->Id_davpv = u"2025000000001"_s;
    TVendaBO bo(conexao());
    for (const auto &[tipodav, titulo] : {std::pair{u"O"_s, u"ORÇAMENTO"_s},
                                          std::pair{u"F"_s, u"PEDIDO"_s},
                                          std::pair{QString(), u"PEDIDO"_s}}) {
        venda->Cabecalho()->Tipodav = tipodav;
        bo.GravaRegistroD2(*venda);
        EXPECT_EQ(consulta(u"SELECT TITULODAV, VALORDAV FROM ECF_REGISTROD2"_s),
                  QStringList{titulo + u"|100"_s});
    }
}

TEST_F(TVendaBOTest, LeituraDoDavComFretePagamentosEPixRecusado)
{
    gravaCabecalho(u"00000100"_s);
    executa(u"UPDATE PEDIDOC SET ID_DAVPV = '2025000000001', TIPOFRETE = '5', TIPODAV = NULL, "
            "FRETE = 7"_s);
    executa(u"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) "
            "VALUES ('01', '2025000000001', 30)"_s);
    for (const auto &[status, valor] : {std::pair{3, 10}, std::pair{4, 20}})
        executa(u"INSERT INTO PAGAMENTODIGITAL (CODEMPRESA, ID_DAVPV, CODPEDIDO, TIPOPEDIDO, "
                "VALOR, STATUS, PIXOFFLINE) VALUES ('01', '2025000000001', '00000100', '55', "
                "%1, %2, 1)"_s.arg(valor)
                    .arg(status));
    auto cabecalho = TPedidocDaoImpl(conexao()).FRetorna(u"01"_s, u"55"_s, u"00000100"_s, false);
    ASSERT_TRUE(cabecalho);
    cabecalho->Itens = nullptr;
    const auto venda = TVendaBO(conexao()).FConsultaVenda(cabecalho, {}, tpNenhum, false);
    EXPECT_EQ(cabecalho->Tipodav, u"F"_s);
    EXPECT_EQ(venda->TipoDAV(), tpDavFaturado);
    EXPECT_TRUE(venda->Gravada);
    EXPECT_EQ(venda->Cabecalho(), cabecalho);
    EXPECT_EQ(venda->Frete()->Tipo, tpFob);
    EXPECT_DOUBLE_EQ(venda->Frete()->Valor, 7);
    EXPECT_DOUBLE_EQ(venda->Pagamentos()->Dinheiro, 30);
    ASSERT_EQ(venda->Pagamentos()->CartDigitais.size(), 1);
    EXPECT_DOUBLE_EQ(venda->Pagamentos()->CartDigitais.at(0).Valor, 10);
}

TEST_F(TVendaBOTest, ComissaoEscalonadaSoComChaveEOperacaoQuePaga)
{
    gravaCabecalho(u"00000100"_s);
    executa(u"UPDATE PEDIDOC SET ID_DAVPV = '2025000000001', CODOPER = '901'"_s);
    executa(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, COMISSAO) VALUES ('901', 'VENDA', 'N')"_s);
    TVendaBO bo(conexao(), itemBO());
    EXPECT_FALSE(bo.atualizaPercentualComissaoEscalonada(u"01"_s, u"55"_s, u" "_s));
    EXPECT_TRUE(bo.atualizaPercentualComissaoEscalonada(u"01"_s, u"55"_s, u"00000100"_s));
    EXPECT_TRUE(bo.atualizaPercentualComissaoEscalonada(u"01"_s, u"55"_s, u"00000999"_s));
}

TEST_F(TVendaBOTest, NotaDeRemessaAusente)
{
    TVendaBO bo(conexao());
    EXPECT_FALSE(bo.BuscaNotaRemessa(u"01"_s, u"00000001"_s, u"000123"_s, u"1"_s));
    EXPECT_TRUE(bo.NotaRemessaDisponivel(u"01"_s, u"00000001"_s, u"000123"_s, u"1"_s));
}

namespace {

/// Benefit codes checked in a branch of PR: CST 20 needs a code (000001 has one, 000002 not),
/// CST 90 needs one too unless PR is in UF_INFO_SEM_CBENEF.
class TVendaBOBeneficioTest : public TVendaBOTest
{
protected:
    void SetUp() override
    {
        TVendaBOTest::SetUp();
        executa(u"DELETE FROM CODIGOBENEFICIO"_s);
        executa(u"DELETE FROM CODIGOBENEFICIO_CONFIG"_s);
        for (const char *cst : {"20", "90"})
            executa(u"INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, "
                    "TIPOCODTRIBUTARIO, HABILITADO, OBRIGATORIO) VALUES ('PR', '%1', 0, 1, 1)"_s
                        .arg(QString::fromLatin1(cst)));
        executa(u"INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                "CODIGOBENEFICIO) VALUES ('PR', '000001', '20', 0, 'PR800001')"_s);
        TFiliais filial;
        filial.Codempresa = u"01"_s;
        filial.Estado = u"PR"_s;
        filial.UF.Estado = u"PR"_s;
        TSessao::DefineFonteFiliais(
            {[filial](const QString &) { return std::optional<TFiliais>(filial); }, {}});
        TSessao::get().DefineFilialLogada(u"01"_s);
    }
    void TearDown() override
    {
        TfrmListaGenerica::destroiTela();
        TVendaBOTest::TearDown();
    }
    void semCBenef(const QString &pEstados)
    {
        TParametrosBO::AlteraOuInsereParaDiv(u"UF_INFO_SEM_CBENEF"_s, u"S"_s, pEstados);
        TParametrosBO::DestroyInstancia();
    }
    static void cst(TItem &pItem, const QString &pCST) { pItem.Impostos()->ICMS.CST = pCST; }
    static QStringList mensagens()
    {
        QStringList r;
        for (const TLinhaListaGenerica &l : TfrmListaGenerica::Tela().Linhas())
            r << l.Codigo + u" "_s + QString::number(l.TipoMensagem) + u" "_s + l.Mensagem;
        return r;
    }
};

} // namespace

TEST_F(TVendaBOBeneficioTest, CodigoDeBeneficioPorCstEEstado)
{
    struct Caso
    {
        const char *nome, *estados, *produto, *cst;
        bool resultado;
    };
    const Caso casos[] = {
        {"produto com codigo", "", "000001", "020", true},
        {"produto sem codigo", "", "000002", "020", false},
        {"cst sem obrigacao", "", "000002", "000", true},
        {"90 sem codigo fora da lista", "SC", "000002", "090", false},
        {"90 de estado da lista", "SC,PR", "000002", "090", true},
        {"lista so casa codigos inteiros", "SPRJ", "000002", "090", false},
        {"000 de estado da lista", "PR", "000002", "000", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmListaGenerica::limpaGrid();
        semCBenef(QString::fromLatin1(c.estados));
        TVendaNF venda(*novaVenda());
        cst(*novoItem(venda, QString::fromLatin1(c.produto), 1, 10), QString::fromLatin1(c.cst));
        EXPECT_EQ(TVendaBO::VerficaCodigoBeneficioProduto(nullptr, &venda), c.resultado);
        EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), c.resultado ? 0 : 1);
    }
}

TEST_F(TVendaBOBeneficioTest, ListaDeNotasMensagensEItemSemIcms)
{
    semCBenef(QString());
    TVendaNF primeira(*novaVenda());
    cst(*novoItem(primeira, u"000002"_s, 1, 10), u"020"_s);
    TVendaNF segunda(*novaVenda());
    novoItem(segunda, u"000003"_s, 1, 10); // no ICMS situation: reported, not passed
    cst(*novoItem(segunda, u"000001"_s, 1, 10), u"020"_s);
    TColVendaNF notas;
    notas.Adiciona(&primeira);
    notas.Adiciona(&segunda);

    EXPECT_FALSE(TVendaBO::VerficaCodigoBeneficioProduto(&notas, nullptr));
    const QStringList vistas = mensagens();
    ASSERT_EQ(vistas.size(), 2) << vistas.join(u" | "_s).toStdString();
    EXPECT_EQ(vistas[0], u"000002 2 CST: 020 não foi informado código de benefício."_s);
    EXPECT_TRUE(vistas[1].startsWith(u"000003 2 CST de ICMS não informado"_s));
    const QString detalhe = TfrmListaGenerica::Tela().Linhas().value(0).MensagemDetalhe;
    EXPECT_TRUE(detalhe.contains(u"para o estado PR\r é obrigatório informar o código de "
                                 "benefício fiscal para o CST informado (020).\r\r"_s))
        << detalhe.toStdString();

    TfrmListaGenerica::limpaGrid();
    TVendaBO::ListaProdutosComCodigoBeneficio(&notas, nullptr);
    EXPECT_EQ(mensagens(),
              QStringList{u"000001 0 CST: 020 - Código de benefício: PR800001"_s});
    EXPECT_EQ(TfrmListaGenerica::Tela().Linhas().value(0).MensagemDetalhe,
              u"Não há detalhes para exibir."_s);
}

namespace {

/// Item lists read back by document type, as the test lays them out.
class TItemBOReservaVendaBO : public TItemBOVendaDeTeste
{
public:
    using TItemBOVendaDeTeste::TItemBOVendaDeTeste;
    std::shared_ptr<TColItens> getItensDoPedido(TVenda &pVenda, bool, bool) override
    {
        auto itens = std::make_shared<TColItens>(&pVenda);
        for (const auto &[produto, id, sequencial, quantidade] :
             linhas.value(pVenda.Cabecalho()->Tipopedido)) {
            auto item = std::make_shared<TItem>();
            item->Venda = &pVenda;
            item->Produto = std::make_shared<TProduto>();
            item->Produto->Codprod = produto;
            item->Produto->Unidadesaida = u"UN"_s;
            item->Unidade = u"UN"_s;
            item->CodGrade = u"0000"_s;
            item->Quantidade = quantidade;
            item->PrecoVenda = 10;
            item->IdItem(id);
            itens->Adicionar(item);
            item->Sequencial = sequencial;
        }
        return itens;
    }
    QHash<QString, QList<std::tuple<QString, int, int, double>>> linhas;
};

} // namespace

TEST_F(TVendaBOTest, ReservaRefeitaNoDavAposCancelarFaturamento)
{
    auto itemBO = std::make_shared<TItemBOReservaVendaBO>(conexao());
    // DAV item 1 has its counterpart (order item of id 1); DAV item 2 has none.
    itemBO->linhas[u"55"_s] = {{u"000001"_s, 11, 1, 3}, {u"000002"_s, 12, 2, 2}};
    itemBO->linhas[u"51"_s] = {{u"000001"_s, 1, 1, 3}, {u"000003"_s, 5, 2, 1}};
    TVendaBO::DefineFabricaItemBO([itemBO](TFbConexao &) { return itemBO; });
    gravaCabecalho(u"00000100"_s);
    executa(u"UPDATE PEDIDOC SET TIPODAV = 'P' WHERE CODPEDIDO = '00000100'"_s);
    executa(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
            "FATURADO, TOTALPEDIDO) VALUES ('01', '51', '00000200', '00000001', '2024-03-11', "
            "'S', 40)"_s);
    executa(u"INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
            "VALUES (901, '01', '00000200', '51')"_s);
    executa(u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, CODGRADE, SEQUENCIA) "
            "VALUES (901, '000001', 3, '0000', 1)"_s);
    executa(u"INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, CODGRADE, SEQUENCIA) "
            "VALUES (901, '000003', 1, '0000', 2)"_s);

    TVendaBO bo(conexao());
    bo.RefazReservaDAV(u"01"_s, u"00000100"_s, u"01"_s, u"00000200"_s, false);
    EXPECT_EQ(consulta(u"SELECT C.TIPOPEDIDO, C.CODPEDIDO, I.CODPROD, CAST(I.QUANTIDADE AS "
                       "INTEGER) FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = "
                       "I.CODRESERVA ORDER BY 1, 3"_s),
              (QStringList{u"51|00000200|000003|1"_s, u"55|00000100|000001|3"_s}));

    try {
        bo.RefazReservaDAV(u"01"_s, u"00000999"_s, u"01"_s, u"00000200"_s, false);
        ADD_FAILURE() << "a missing DAV was accepted";
    } catch (const std::exception &e) {
        EXPECT_EQ(mensagemDe(e), u"Erro ao refazer a reserva do DAV.\rNão foi possível localizar "
                                 "o DAV informado."_s);
    }
    TVendaBO::DefineFabricaItemBO({});
}
