#include "invoicing/model/UInfoImportacaoNFE.h"

#include "core/util/UClassFuncoes.Fiscal.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<TProdutoAdicao> adicaoInfoImportacaoNFE(const QString &pCodProd, double pImposto,
                                                        double pBase)
{
    auto a = std::make_shared<TProdutoAdicao>();
    a->CodProd = pCodProd;
    a->VlrImposto = pImposto;
    a->VlrBasePisCoFins = pBase;
    return a;
}

TEST(TInfoImportacaoNFETest, ListaDeAdicoesETotais)
{
    TInfoImportacaoNFE vazia;
    EXPECT_EQ(vazia.TipoIntermedio, 0);
    EXPECT_DOUBLE_EQ(vazia.TotalImposto(), 0.0);
    const TInfoImportacaoNFE doPedido(u"00000009"_s, u"01"_s, u"51"_s, u"00000077"_s);
    EXPECT_EQ(doPedido.TipoIntermedio, 1);
    EXPECT_EQ(doPedido.CodExportador() + doPedido.CodPedido(), u"0000000900000077"_s);

    TInfoImportacaoNFE info(u"00000009"_s);
    info.Add(adicaoInfoImportacaoNFE(u"A"_s, 10.0, 100.0));
    info.Add(adicaoInfoImportacaoNFE(u"B"_s, 5.0, 50.0));
    info.Add(adicaoInfoImportacaoNFE(u"A"_s, 1.0, 1.0));
    EXPECT_EQ(info.Count(), 3);
    EXPECT_DOUBLE_EQ(info.TotalImposto(), 16.0);
    EXPECT_DOUBLE_EQ(info.TotalBasePisCofins(), 151.0);
    EXPECT_EQ(info.IndexOf(u"A"_s), 0);
    EXPECT_EQ(info.IndexOf(u"a"_s), -1);
    EXPECT_EQ(info.ProdutoAdicao(u"c"_s), nullptr);
    EXPECT_EQ(info.ProdutoAdicao(1)->NumAdicao(), 1);

    // Taken out, the addition lives on with whoever holds it.
    const std::shared_ptr<TProdutoAdicao> b = info.ProdutoAdicao(u"B"_s);
    info.Delete(u"B"_s);
    info.Delete(u"Z"_s);
    EXPECT_EQ(info.Count(), 2);
    EXPECT_DOUBLE_EQ(b->VlrImposto, 5.0);
    info.Delete(0);
    EXPECT_DOUBLE_EQ(info.ProdutoAdicao(u"A"_s)->VlrImposto, 1.0);
    info.Clear();
    EXPECT_EQ(info.Count(), 0);

    TProdutoExporta exporta;
    exporta.CodProd = u"A"_s;
    exporta.CodGrade = u"0001"_s;
    exporta.QuantExport = 3.0;
    exporta.Clear();
    EXPECT_TRUE(exporta.CodProd.isEmpty());
    EXPECT_EQ(exporta.CodGrade, u"0001"_s);
    EXPECT_DOUBLE_EQ(exporta.QuantExport, 0.0);
}

TEST(TInfoImportacaoNFETest, DadosDeImportacaoDaNotaEDoPedido)
{
    TBancoModelo banco;
    const QString serie = UClassFuncoes::TFuncoes::RetornaSerieConvertida(u"1"_s, true, false);
    banco.Executa(
        {u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('100', 'IMPORTACAO', "
         "'a')"_s,
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, NOP, NOP2) VALUES "
         "('01', '00000001', '%1', '00000009', '100', '5.102', '3.102')"_s.arg(serie),
         u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, NOP) VALUES "
         "('01', '00000002', '%1', '00000009', '100', '5.102')"_s.arg(serie),
         u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, DTREGDI, DTDESEMBARACO, "
         "UFLOCEMBARQUE, NOMELOCEMBARQUE, VIATRANSP, AFRMM, SISCOMEX) VALUES ('01', '00000001', "
         "'%1', '2024-02-01', '2024-02-05', 'SP', 'SANTOS', '1', 25, 12)"_s.arg(serie),
         u"INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CHAVENFEORIGEM, ID_ITEM, "
         "CODFABRIC, VLRBCII, VLRII, AFRMMITEM) VALUES ('01', '00000001', '%1', '000001', ' ', 1, "
         "'F1', 1000, 60, 25)"_s.arg(serie),
         u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
         "CODGRADE, CHAVENFEORIGEM, VLRIOF, TOTALITEM) VALUES ('01', '51', '00000077', "
         "'00000009', '000001', '0000', ' ', 4, 1500)"_s});

    // Callers give the series as stored.
    const TInfoImportacaoNFE nota(banco.Conexao(), u"01"_s, u"00000001"_s, serie);
    EXPECT_EQ(nota.CodExportador(), u"00000009"_s);
    EXPECT_EQ(nota.NumDocumentoImportacao, u"0"_s); // no DI number stored
    EXPECT_EQ(nota.DataRegistroDI.date(), QDate(2024, 2, 1));
    EXPECT_EQ(nota.LocalDesembaraco, u"SANTOS"_s);
    EXPECT_EQ(nota.TipoViaTransp, 1);
    EXPECT_DOUBLE_EQ(nota.ValorAFRMM, 25.0);
    EXPECT_EQ(nota.TipoIntermedio, 1);
    ASSERT_EQ(nota.Count(), 1);
    EXPECT_EQ(nota.ProdutoAdicao(0)->CodFabricante, u"F1"_s);
    EXPECT_DOUBLE_EQ(nota.TotalImposto(), 60.0);
    EXPECT_TRUE(nota.CodEmpresa().isEmpty());

    // Not an operation with another country; no invoice at all.
    EXPECT_EQ(TInfoImportacaoNFE(banco.Conexao(), u"01"_s, u"00000002"_s, serie).Count(), 0);
    EXPECT_TRUE(
        TInfoImportacaoNFE(banco.Conexao(), u"01"_s, u"00000003"_s, u"1"_s).CodExportador().isEmpty());

    const TInfoImportacaoNFE pedido(banco.Conexao(), u"01"_s, u"00000009"_s, u"51"_s,
                                    u"00000077"_s);
    ASSERT_EQ(pedido.Count(), 1);
    EXPECT_DOUBLE_EQ(pedido.ProdutoAdicao(u"000001"_s)->VlrImpostoOpFinanceira, 4.0);
    EXPECT_DOUBLE_EQ(pedido.ProdutoAdicao(u"000001"_s)->TotalItem, 1500.0);
    EXPECT_EQ(pedido.TipoIntermedio, 0);
}

} // namespace
