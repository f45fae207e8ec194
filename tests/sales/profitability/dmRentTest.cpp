#include "sales/profitability/dmRent.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tests/support/BancoModelo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TEST(TdmRentabilidadeTest, ParcelasDaCondicao)
{
    TFbConexao semBanco;
    TdmRentabilidade dm(semBanco);
    const QDate hoje(2026, 3, 1);

    dm.CondPag.Prazo = {30, 60, 90};
    QList<double> valores(7, 9);
    QList<QDate> vencimentos(7);
    int qtde = 0;
    dm.ColocaDadosNasParcelas(valores, hoje, qtde, vencimentos, 100);
    EXPECT_EQ(qtde, 3);
    EXPECT_DOUBLE_EQ(valores[0], 33.33);
    EXPECT_DOUBLE_EQ(valores[1], 33.33);
    EXPECT_NEAR(valores[2], 33.34, 1e-9);
    EXPECT_EQ(vencimentos[2], hoje.addDays(90));
    EXPECT_EQ(valores[3], 9); // past the count: untouched

    // Every term at 0: the whole total on the receive date.
    dm.CondPag.Prazo = {};
    dm.ColocaDadosNasParcelas(valores, hoje, qtde, vencimentos, 100);
    EXPECT_EQ(qtde, 1);
    EXPECT_DOUBLE_EQ(valores[0], 100);
    EXPECT_EQ(vencimentos[0], hoje);

    // Twelve instalments into lists of seven; percentages where given.
    for (int i = 0; i < 12; ++i)
        dm.CondPag.Prazo[i] = 30 * (i + 1);
    dm.CondPag.Percent[0] = 50;
    dm.ColocaDadosNasParcelas(valores, hoje, qtde, vencimentos, 120);
    EXPECT_EQ(qtde, 12);
    EXPECT_EQ(valores.size(), 7);
    EXPECT_DOUBLE_EQ(valores[0], 60);
    EXPECT_DOUBLE_EQ(valores[1], 10);

    TdmRentabilidade::LimpaArray(valores, vencimentos);
    for (double v : valores)
        EXPECT_EQ(v, 0);
}

TEST(TdmRentabilidadeTest, ValorPresente)
{
    TFbConexao semBanco;
    TdmRentabilidade dm(semBanco);

    // Card or agreement of an order: with no interest the retention alone.
    TEntradaValorPresente cartao;
    cartao.Documento = u"Ped"_s;
    cartao.TipoPagamento = u"C"_s;
    cartao.ValorBase = 1000;
    cartao.TaxaRetencao = 3;
    cartao.DiasCompensacao = 30;
    EXPECT_DOUBLE_EQ(dm.FValorPresente(cartao), 30);
    EXPECT_DOUBLE_EQ(dm.MVlrTxRentencao, 30);
    EXPECT_EQ(dm.MPreValorPresente, 0);

    // With interest each term loses A - A / (1 + d)^n.
    cartao.TaxaDiaria = TdmRentabilidade::TaxaDiaria(0.03);
    EXPECT_NEAR(dm.FValorPresente(cartao), 30 + 970 - 970 / 1.03, 1e-9);

    // Financing in instalments of an order; none when there is no instalment.
    TEntradaValorPresente financ;
    financ.Documento = u"Ped"_s;
    financ.TipoPagamento = u"F"_s;
    financ.TipoIntegracao = u"3"_s;
    financ.ValorParcela = 100;
    financ.NumParcelas = 2;
    financ.DiasCompensacao = 30;
    financ.TaxaDiaria = TdmRentabilidade::TaxaDiaria(0.03);
    EXPECT_NEAR(dm.FValorPresente(financ), (100 - 100 / 1.03) + (100 - 100 / std::pow(1.03, 2)),
                1e-9);
    financ.NumParcelas = 0;
    financ.TaxaRetencao = 5;
    const double semParcelas = dm.FValorPresente(financ);
    EXPECT_TRUE(std::isfinite(semParcelas));
    EXPECT_EQ(semParcelas, 0);

    // A quotation's financing with no instalment adds nothing.
    financ.Documento = u"Orc"_s;
    EXPECT_EQ(dm.FValorPresente(financ), 0);

    // Other kinds give nothing; a monthly rate of -1 or less gives no daily rate.
    financ.TipoPagamento = u"X"_s;
    financ.Documento = u"Ped"_s;
    EXPECT_EQ(dm.FValorPresente(financ), 0);
    EXPECT_EQ(TdmRentabilidade::TaxaDiaria(0), 0);
    EXPECT_EQ(TdmRentabilidade::TaxaDiaria(-1), 0);
    EXPECT_EQ(TdmRentabilidade::PerdaValorPresente(500, 0, 90), 0);
}

/// Branch 01, product 000001 costing 7.50; seller 0001 at 5 %; term 001 with DESCPRAZOS rules
/// of 5 % and a 60-day maximum, term 002 without.
class TdmRentabilidadeDoBancoTest : public ::testing::Test
{
protected:
    TdmRentabilidadeDoBancoTest()
    {
        PastaAplicacao::DefineCaminho(banco.Pasta().Caminho());
        TConexao::get().DefineParametrosConexaoTemp(banco.Caminho(), u"SYSDBA"_s, u"x"_s);
        banco.Executa({
            u"DELETE FROM PARARENTABILIDADE"_s,
            u"INSERT INTO PARARENTABILIDADE (TIPOCUSTO, TIPOCOMISSAO) VALUES (2, 1)"_s,
            u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, COMISSAO) "
            "VALUES ('000001', 'CAMISA', 0) MATCHING (CODPROD)"_s,
            u"UPDATE OR INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, "
            "PRECOMEDIO) VALUES ('000001', '01', '0000', 7.5, 6) MATCHING (CODPROD, "
            "CODEMPRESA, CODGRADE)"_s,
            u"UPDATE OR INSERT INTO VENDEND (CODVENDEDOR, COMISSAO) VALUES ('0001', 5) "
            "MATCHING (CODVENDEDOR)"_s,
            u"UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) "
            "VALUES ('001', 'TRINTA', 1) MATCHING (CODPRAZO)"_s,
            u"UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TIPOVENDA) "
            "VALUES ('002', 'SEM REGRA', 1) MATCHING (CODPRAZO)"_s,
            u"INSERT INTO DESCPRAZOS (CODPRAZO, COMISSAOINICIAL, DESCONTOMAXIMO, PERDADESCONTO, "
            "PERDAPRAZO, PRAZOMAXIMO) VALUES ('001', 5, 100, 0.2, 0.1, 60)"_s,
        });
        parametros(u"S"_s, 0);
    }
    ~TdmRentabilidadeDoBancoTest() override
    {
        TConexao::get().getConn().Fecha();
        PastaAplicacao::DefineCaminho(QString());
    }
    void parametros(const QString &pInclui, double pMinima, double pPrazoMaxCob = 90)
    {
        banco.Executa({
            u"UPDATE PARAPDV SET INCLUICOMISSAORENTABILIDADE = '%1', TXJUROSCH = 0"_s.arg(pInclui),
            u"INSERT INTO PARAPDV (INCLUICOMISSAORENTABILIDADE, TXJUROSCH) SELECT '%1', 0 "
            "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAPDV)"_s.arg(pInclui),
            u"UPDATE PARATLM SET COMISSAOMINIMA = %1, COMISSAOPADRAO = 5, PRAZOMAXCOB = %2, "
            "PERCPERDADEVOL = 0, PERCENTUALPERDA_DESC = 0, PERCENTUALPERDA_EXCE = 0"_s
                .arg(pMinima)
                .arg(pPrazoMaxCob),
            u"INSERT INTO PARATLM (COMISSAOMINIMA, COMISSAOPADRAO, PRAZOMAXCOB) SELECT %1, 5, "
            "%2 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARATLM)"_s.arg(pMinima)
                .arg(pPrazoMaxCob),
        });
    }
    /// A sale of 1000 paid in two instalments of 500 at 30 and 60 days.
    static TOrcamentoComissao orcamento(const QString &pCodPrazo)
    {
        TOrcamentoComissao o;
        o.CodPrazo = pCodPrazo;
        o.VendaTroca = u"V"_s;
        o.TotalOrcamento = 1000;
        o.DataOrcamento = QDate(2026, 3, 1);
        o.VlrParc[0] = 500;
        o.VlrParc[1] = 500;
        o.VencParc[0] = o.DataOrcamento.addDays(30);
        o.VencParc[1] = o.DataOrcamento.addDays(60);
        return o;
    }

    TBancoModelo banco;
};

TEST_F(TdmRentabilidadeDoBancoTest, CustoEComissaoDaLinha)
{
    TdmRentabilidade dm(TConexao::get().getConn());
    // No movement on or before the date: the cost of the stock record.
    EXPECT_DOUBLE_EQ(dm.FCustoAquisicao(u"01"_s, u"000001"_s, QDate(2026, 3, 1), u"0000"_s), 7.5);
    banco.Executa({u"UPDATE PARARENTABILIDADE SET TIPOCUSTO = 4"_s});
    EXPECT_DOUBLE_EQ(dm.FCustoAquisicao(u"01"_s, u"000001"_s, QDate(2026, 3, 1), u"0000"_s), 6);
    EXPECT_EQ(dm.FCustoAquisicao(u"01"_s, u"999999"_s, QDate(2026, 3, 1), u"0000"_s), 0);

    // Kind 1: the product's, else the DAV's, else the seller's.
    EXPECT_DOUBLE_EQ(dm.FComissaoLinha(100, 2, u"0001"_s, u"000001"_s), 2);
    EXPECT_DOUBLE_EQ(dm.FComissaoLinha(100, 0, u"0001"_s, u"000001"_s), 5);
    banco.Executa({u"UPDATE PARARENTABILIDADE SET TIPOCOMISSAO = 3"_s});
    EXPECT_DOUBLE_EQ(dm.FComissaoLinha(100, 2, u"0001"_s, u"000001"_s), 5);
    parametros(u"N"_s, 0);
    EXPECT_EQ(dm.FComissaoLinha(100, 2, u"0001"_s, u"000001"_s), 0);
}

TEST_F(TdmRentabilidadeDoBancoTest, ComissaoDoOrcamento)
{
    TdmRentabilidade dm(TConexao::get().getConn());

    // No discount, within the term's maximum: the whole 5 %.
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(1, orcamento(u"001"_s)), 50, 1e-9);

    // 10 discount points at 0.2 each: 3 %, on the instalments' sum.
    TOrcamentoComissao comDesconto = orcamento(u"001"_s);
    comDesconto.TotalOrcamento = 900;
    comDesconto.DescontoValor = 100;
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(1, comDesconto), 30, 1e-9);
    EXPECT_NEAR(dm.grPerdaDesconto, 2, 1e-9);
    EXPECT_NEAR(dm.grComissaoFinal, 3, 1e-9);
    // Raised to the minimum.
    parametros(u"S"_s, 4);
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(1, comDesconto), 40, 1e-9);

    // Without rules, average days beyond PRAZOMAXCOB: 0.4 % of the base.
    parametros(u"S"_s, 0, 30);
    TOrcamentoComissao semRegra = orcamento(u"002"_s);
    semRegra.VlrParc = {};
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(1, semRegra), 50, 1e-9); // paid at once: 5 %
    semRegra = orcamento(u"002"_s);
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(1, semRegra), 4, 1e-9);

    // Not a sale: the base is the total itself, never its negative.
    parametros(u"S"_s, 0);
    TOrcamentoComissao troca = orcamento(u"002"_s);
    troca.VendaTroca = u"T"_s;
    troca.VlrParc = {};
    const double comissaoTroca = dm.PCalculaComissaoFinalOrc(1, troca);
    EXPECT_GT(comissaoTroca, 0);
    EXPECT_NEAR(comissaoTroca, 50, 1e-9);

    // The second payment, and any other.
    TOrcamentoComissao segundo = orcamento(u"001"_s);
    segundo.VlrParc01_2 = 200;
    segundo.VencParc01_2 = segundo.DataOrcamento.addDays(30);
    EXPECT_NEAR(dm.PCalculaComissaoFinalOrc(2, segundo), 10, 1e-9);
    EXPECT_EQ(dm.PCalculaComissaoFinalOrc(3, segundo), 0);

    // Stored quotation reads the same values.
    banco.Executa({u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPRAZO, VENDATROCA, "
                   "TOTALORCAMENTO, DATAORCAMENTO, VLRPARC01, VENCPARC01, VLRPARC02, VENCPARC02) "
                   "VALUES ('01', '00000123', '001', 'V', 1000, '2026-03-01', 500, "
                   "'2026-03-31', 500, '2026-04-30')"_s});
    EXPECT_NEAR(dm.PCalculaComissao(1, u"01"_s, u"00000123"_s), 50, 1e-9);
    EXPECT_EQ(dm.PCalculaComissao(1, u"01"_s, u"00000999"_s), 0);

    // Commission out of the profitability: 0.
    parametros(u"N"_s, 0);
    EXPECT_EQ(dm.PCalculaComissaoFinalOrc(1, orcamento(u"001"_s)), 0);
    EXPECT_EQ(dm.PCalculaComissao(1, u"01"_s, u"00000123"_s), 0);
}

TEST_F(TdmRentabilidadeDoBancoTest, VendaEmEncerramento)
{
    funcoes::CodEmpresaAtual = u"01"_s;
    banco.Executa({u"UPDATE PRODUTO SET CUSTOOPERC = 0.05 WHERE CODPROD = '000001'"_s,
                   u"UPDATE PARARENTABILIDADE SET TIPOCOMISSAO = 0"_s});
    TdmRentabilidade dm(TConexao::get().getConn());

    // Cash: no financial cost and no slip fee; the line carries its share of the discount.
    TEntradaRentEncPDV e;
    e.VfOpcaoDeCalculo = u"Produto"_s;
    e.VfCodProd = u"000001"_s;
    e.VfDtPedido = QDate(2026, 3, 1);
    e.VfQuantidade = 2;
    e.VfPrecoUnit = 50;
    e.VfTotalPedido = 200;
    e.VfDescontoVlr = 20;
    e.VfCustoVd = 10;
    TResultadoRentabilidade r;
    dm.PCalculaValoresRentEncPDV(e, r);
    const double v = 100 - 20.0 / 220 * 100;
    EXPECT_DOUBLE_EQ(r.MValorDaVenda, v);
    EXPECT_DOUBLE_EQ(r.MAquisicao, 7.5);
    EXPECT_DOUBLE_EQ(r.MOperacional, 0.05 * v / 2);
    EXPECT_DOUBLE_EQ(r.MImpostos, v / 10);
    EXPECT_EQ(r.MDescontoPV, 0);
    EXPECT_EQ(r.MTxEmissaoBoleto, 0);
    EXPECT_DOUBLE_EQ(r.MMargemBrtLcr, v - (7.5 + 0.05 * v / 2) * 2);

    // The freight: its cost is its value, no operating cost; the totals go on adding.
    e.VfOpcaoDeCalculo = u"Frete"_s;
    e.VfFrete = 15;
    dm.PCalculaValoresRentEncPDV(e, r);
    EXPECT_EQ(r.MMargemBrtLcr, 0);
    EXPECT_EQ(r.MOperacional, 0);
    EXPECT_DOUBLE_EQ(r.MTotValorDaVenda, v + 15);

    // Nothing sold and no total: every division left open gives 0.
    TEntradaRentEncPDV vazio;
    vazio.VfOpcaoDeCalculo = u"Produto"_s;
    vazio.VfCodProd = u"000001"_s;
    vazio.VfCustoOp = 5;
    TResultadoRentabilidade rv;
    dm.PCalculaValoresRentEncPDV(vazio, rv);
    for (double x : {rv.MOperacional, rv.MPercLucroBrt, rv.MPercLucroOpe, rv.MTotPercLucroBrt,
                     rv.MTotPercLucroOpe, rv.MTxEmissaoBoleto, rv.MDescontoPV}) {
        EXPECT_TRUE(std::isfinite(x));
    }
    EXPECT_EQ(rv.MPercLucroBrt, 0);
}

TEST_F(TdmRentabilidadeDoBancoTest, CustoFinanceiroDaVendaEmEncerramento)
{
    funcoes::CodEmpresaAtual = u"01"_s;
    banco.Executa({
        u"UPDATE PARAPDV SET TXJUROSCH = 0.03"_s,
        u"INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, CODPRAZO) VALUES ('01', "
        "'00000001', '002')"_s,
        u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, DESCFORMAPGTO, "
        "NUMPARC, TAXARETENCAO) VALUES ('01', '01', '0001', 'Carnet', 10, 2.5)"_s,
    });
    TdmRentabilidade dm(TConexao::get().getConn());
    const double d = TdmRentabilidade::TaxaDiaria(0.03);

    // Financed: the retention alone, whatever the plan's instalments.
    TEntradaRentEncPDV e;
    e.VfDtPedido = QDate(2026, 3, 1);
    e.VfDadosFinanc.CodFinanc = u"01"_s;
    e.VfDadosFinanc.CodPlano = u"0001"_s;
    e.VfDadosFinanc.VlrFinanc = 1000;
    double boletos = 0;
    double pagamentos = 0;
    EXPECT_DOUBLE_EQ(dm.FCustoFinanceiroPDV(e, boletos, pagamentos), 25);
    EXPECT_DOUBLE_EQ(dm.MVlrTotTxRentencao, 25);
    EXPECT_DOUBLE_EQ(pagamentos, 1000);

    // Cheques stop at the first without a number; typed instalments at the first without value.
    TdmRentabilidade dm2(TConexao::get().getConn());
    TEntradaRentEncPDV chq;
    chq.VfDtPedido = QDate(2026, 3, 1);
    TRegCheque c;
    c.MNumCheque = u"123"_s;
    c.MValor = 100;
    c.MDt_Entrada = u"31/03/2026"_s;
    chq.VfArrayChq = {c, TRegCheque(), c};
    chq.VfVlrReceber = 300;
    funcoes::Registro reg;
    reg.MValorParcela = 200;
    reg.MDataVencimento = u"30/04/2026"_s;
    chq.VfMatrizGeraRec = {reg, funcoes::Registro(), reg};
    EXPECT_NEAR(dm2.FCustoFinanceiroPDV(chq, boletos, pagamentos),
                TdmRentabilidade::PerdaValorPresente(100, d, 30) +
                    TdmRentabilidade::PerdaValorPresente(200, d, 60),
                1e-9);
    EXPECT_DOUBLE_EQ(pagamentos, 100);
}

TEST_F(TdmRentabilidadeDoBancoTest, DocumentoGravado)
{
    funcoes::CodEmpresaAtual = u"01"_s;
    banco.Executa({
        u"UPDATE PARARENTABILIDADE SET TIPOCOMISSAO = 0"_s,
        u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DESCONTOPERC, "
        "TOTALPEDIDO, DATAPEDIDO) VALUES ('01', '55', '00000001', 'N', 10, 990, '2026-03-01')"_s,
        u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
        "NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, PRECOUNIT, QUANTIDADE, DESCONTOVLR) "
        "VALUES ('01', '55', '00000001', 'C1', '000001', '0000', '', '', 1, 1, 0, 100, 1, 0)"_s,
        u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
        "NUMSERIE, CONTRATO, SEQUENCIA, ID_ITEM, IDSEQKIT, PRECOUNIT, QUANTIDADE, DESCONTOVLR) "
        "VALUES ('01', '55', '00000001', 'C1', '000002', '0000', '', '', 2, 2, 0, 450, 2, 0)"_s,
        u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, TOTALORCAMENTO, FRETE, QTDFRETE01, "
        "QTDFRETE02, QTDFRETE03, DATAORCAMENTO) VALUES ('01', '00000007', 330, 30, 1, 1, 1, "
        "'2026-03-01')"_s,
    });
    TdmRentabilidade dm(TConexao::get().getConn());

    // An order not yet invoiced: 10 % of the line, shared over the items' 1000.
    TQueryBdeDbExpress cabec(TConexao::get().getConn());
    cabec.SQL(u"select * from PEDIDOC where CODPEDIDO = '00000001'"_s);
    cabec.Open();
    TQueryBdeDbExpress item(TConexao::get().getConn());
    item.SQL(u"select * from PEDIDOI where CODPEDIDO = '00000001' and SEQUENCIA = 1"_s);
    item.Open();
    TResultadoRentabilidade r;
    dm.PCalculaValoresRentabilidade(u"Ped"_s, u"Produto"_s, 0, 0, 0, {}, {}, item, cabec, r);
    EXPECT_DOUBLE_EQ(r.MValorDaVenda, 99);
    EXPECT_DOUBLE_EQ(r.MAquisicao, 7.5);
    // Paid in cash: no financial rate.
    EXPECT_EQ(r.MDescontoPV, 0);
    EXPECT_DOUBLE_EQ(r.MMargemBrtLcr, 99 - (7.5 + 0.0) * 1);

    // Results come back with 2 places; the total sale value keeps its decimals.
    banco.Executa({u"UPDATE PEDIDOC SET DESCONTOPERC = 0, DESCONTOVLR = 1 WHERE CODPEDIDO = "
                   "'00000001'"_s});
    cabec.Open();
    TResultadoRentabilidade arredondado;
    dm.PCalculaValoresRentabilidade(u"Ped"_s, u"Produto"_s, 0, 0, 0, {}, {}, item, cabec,
                                    arredondado);
    EXPECT_DOUBLE_EQ(arredondado.MValorDaVenda, 99.9);
    EXPECT_DOUBLE_EQ(arredondado.MTotValorDaVenda, 100 - 1.0 / 1000 * 100);

    // A quotation's freight spread over its three quantities.
    TQueryBdeDbExpress orc(TConexao::get().getConn());
    orc.SQL(u"select * from ORCCABE where CODORC = '00000007'"_s);
    orc.Open();
    TResultadoRentabilidade f;
    dm.PCalculaValoresRentabilidade(u"Orc"_s, u"Frete"_s, 0, 0, 0, QList<double>(6, 0),
                                    QList<QDate>(6), orc, orc, f);
    EXPECT_DOUBLE_EQ(f.MAquisicao, 10);
    EXPECT_DOUBLE_EQ(f.MQtdeVendida, 3);
    EXPECT_DOUBLE_EQ(f.MValorDaVenda, 30);
    EXPECT_EQ(f.MMargemBrtLcr, 0);
    EXPECT_EQ(f.MDescontoPV, 0); // nothing paid later: no rate, never the quotation's total

    // No freight quantity: no division by 0.
    banco.Executa({u"UPDATE ORCCABE SET QTDFRETE01 = 0, QTDFRETE02 = 0, QTDFRETE03 = 0"_s});
    orc.Open();
    TResultadoRentabilidade semQtde;
    dm.PCalculaValoresRentabilidade(u"Orc"_s, u"Frete"_s, 0, 0, 0, QList<double>(6, 0),
                                    QList<QDate>(6), orc, orc, semQtde);
    EXPECT_EQ(semQtde.MAquisicao, 0);
    EXPECT_TRUE(std::isfinite(semQtde.MPercLucroBrt));
}

} // namespace
