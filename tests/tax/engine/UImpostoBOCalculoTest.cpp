#include "tax/engine/UImpostoBO.h"

#include "catalog/products/UProduto.h"
#include "core/session/USessao.h"
#include "partners/records/UCliente.h"
#include "platform/db/FbConexao.h"
#include "sales/model/UPedidoc.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/tax/config/BancoTributario.h"
#include "tests/tax/engine/ItemTributadoDeTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEstados estadoCalculo(const QString &pUf, double pAliqicm)
{
    TEstados e;
    e.Estado = pUf;
    e.Aliqicm = pAliqicm;
    return e;
}

/// Branch 01 of Paraná sells product 000001 (rate 18 %, whole base) under operation 001 (sale
/// with ICMS, CFOPs 5102/6102) to C1, a company of Paraná. Each test sets what it is about, then
/// loads the sale's context and runs the routine it checks.
class TCalculoImpostoBOTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM FILIAIS"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES "
                       "('01', 'PR', 'N')"_s,
                       u"DELETE FROM PARACAD"_s,
                       u"INSERT INTO PARACAD (ICMSPADRAO, ICMSPORREGIAO, SUBSTRIBSAIDA) VALUES "
                       "(17, 'N', 'S')"_s,
                       u"DELETE FROM PARAFAT"_s,
                       u"INSERT INTO PARAFAT (REGIAO00, USARMVACADPRODREDUCAOBASE) VALUES "
                       "('PR', 'N')"_s,
                       u"DELETE FROM PARATLM"_s,
                       u"INSERT INTO PARATLM (VLRMINIMOIRRF) VALUES (10)"_s,
                       u"DELETE FROM PARANF"_s,
                       u"INSERT INTO PARANF (DESCABATEICMS, USASTNASAIDAPORUF) VALUES ('N', 'S')"_s,
                       u"DELETE FROM PERFILIMPOSTO"_s});
        logaFilial(u"N"_s, u"PR"_s, u"3"_s);

        TPedidoc &c = *venda.cabecalho;
        c.Codpedido = u"000100"_s;
        c.Codoper = u"001"_s;
        c.Tipofrete = u"1"_s;
        TCdoperc &op = *c.Operacao;
        op.Codoper = u"001"_s;
        op.Tpoperacao = u"2"_s;
        op.Icms = u"S"_s;
        op.Ipi = u"S"_s;
        op.Nop = u"5102"_s;
        op.Devcmp = u"N"_s;
        op.Devvenda = u"N"_s;
        op.PisCofinsIncideICMS = 1;
        c.Filial->Codempresa = u"01"_s;
        c.Filial->Estado = u"PR"_s;
        c.Filial->Regimetributario = u"N"_s;
        c.Filial->UF = estadoCalculo(u"PR"_s, 18);
        cliente(u"PR"_s, 18);
        c.Cliente->Codcliente = u"C1"_s;
        c.Cliente->Nome = u"MARIA"_s;
        c.Cliente->Pessoa_fj = u"J"_s;
        c.Cliente->Tipocliente = u"1"_s;
        c.Cliente->ContribuinteICMS = 1;

        TProduto &p = *item.produto;
        p.Codprod = u"000001"_s;
        p.Descricao = u"PARAFUSO"_s;
        p.Tipoprod = u"0"_s;
        p.ProdutoDetalhe.Codprod = p.Codprod;
        TICMS &icms = item.impostos.ICMS;
        icms.CST = u"000"_s;
        icms.Aliquota = 18;
        icms.BasePerc = 100;
        venda.itens = {&item};
    }
    void TearDown() override { TImpostoBO::destruirInstancia(); }

    void cliente(const QString &pUf, double pAliqicm)
    {
        TCliente &c = *venda.cabecalho->Cliente;
        c.Estado = pUf;
        c.UF = estadoCalculo(pUf, pAliqicm);
        c.UFEntrega = c.UF;
        c.Cidade = TCidades();
        c.Cidade->Codcidade = u"1"_s;
        c.Codcidade = u"1"_s;
    }
    /// A new engine with the context of the sale loaded: the engine keeps the operation it read
    /// for the sale, and the tests change it.
    TImpostoBO &motor()
    {
        TImpostoBO::destruirInstancia();
        TImpostoBO &m = TImpostoBO::getInstancia(compartilhada(), u"01"_s);
        m.CarregaDadosOperacao(venda, false);
        return m;
    }
    TCdoperc &operacao() { return *venda.cabecalho->Operacao; }
    TICMS &icms() { return item.impostos.ICMS; }

    TVendaDeTeste venda;
    TItemDeTeste item{&venda};
};

// ---------------------------------------------------------------------------------------------
// ICMS

TEST_F(TCalculoImpostoBOTest, BaseEValorDoICMS)
{
    struct Caso
    {
        const char *nome;
        double liquido, basePerc, aliquota;
        bool devolucaoQueTrunca;
        double base, valor;
    } casos[] = {
        {"meio centavo arredonda para cima", 100.005, 100, 18, false, 100.01, 18.0},
        {"base reduzida sobre a base arredondada", 100.005, 61.11, 18, false, 61.12, 11.0},
        {"devolução de compra corta", 123.45, 100, 17, true, 123.45, 20.98},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        item.liquido = caso.liquido;
        icms().BasePerc = caso.basePerc;
        icms().Aliquota = caso.aliquota;
        operacao().Devcmp = caso.devolucaoQueTrunca ? u"S"_s : u"N"_s;
        operacao().TruncaValoresDevCompra = caso.devolucaoQueTrunca ? 1 : 0;
        motor().CalculaICMS(item, false);
        EXPECT_DOUBLE_EQ(icms().Base, caso.base);
        EXPECT_DOUBLE_EQ(icms().Valor, caso.valor);
        EXPECT_DOUBLE_EQ(icms().BaseDest, caso.base);
    }
}

TEST_F(TCalculoImpostoBOTest, PautaFiscalPelaUnidade)
{
    item.produto->ProdutoDetalhe.VlrPautaFiscal = 10.00;
    item.unidade = u"CX12"_s;
    item.quantidade = 2;
    item.liquido = 999.99; // the item's price does not count
    motor().CalculaICMS(item, false);
    EXPECT_DOUBLE_EQ(icms().Base, 240.00);
    EXPECT_DOUBLE_EQ(icms().Valor, 43.20);

    icms().BasePerc = 50;
    motor().CalculaICMS(item, false);
    EXPECT_DOUBLE_EQ(icms().Base, 120.00);
}

TEST_F(TCalculoImpostoBOTest, DiferimentoSaiDoValor)
{
    item.liquido = 1000.00;
    icms().Aliquota = 10;
    icms().PercDiferimento = 33.33;
    motor().CalculaICMS(item, false);
    EXPECT_DOUBLE_EQ(icms().VlrICMSDiferido, 33.33);
    EXPECT_DOUBLE_EQ(icms().Valor, 66.67);
}

TEST_F(TCalculoImpostoBOTest, CstCobradoAnteriormenteZeraOICMS)
{
    const auto cst060 = [this] {
        item.liquido = 100.00;
        icms() = TICMS();
        icms().CST = u"060"_s;
        icms().Aliquota = 18;
        icms().BasePerc = 100;
        icms().Base = icms().Valor = 5;
        icms().MensagemTrib = u"ICMS COBRADO ANTERIORMENTE"_s;
        icms().FCP.Aliquota = 2;
        icms().FCP.Valor = 2;
        motor().CalculaICMS(item, false);
    };
    cst060();
    EXPECT_EQ(std::make_tuple(icms().Aliquota, icms().BasePerc, icms().Base, icms().Valor),
              std::make_tuple(0.0, 0.0, 0.0, 0.0));
    EXPECT_TRUE(icms().MensagemTrib.isEmpty());
    EXPECT_EQ(icms().FCP.Aliquota, 0.0);

    operacao().Devcmp = u"S"_s; // a purchase return keeps its FCP
    cst060();
    EXPECT_EQ(icms().Valor, 0.0);
    EXPECT_EQ(icms().FCP.Aliquota, 2.0);
}

TEST_F(TCalculoImpostoBOTest, SimplesNacionalSaiComCst041)
{
    venda.cabecalho->Filial->Regimetributario = u"S"_s;
    item.liquido = 100.00;
    icms().CSOSN = u"0102"_s;
    icms().FCPST.Aliquota = 2;
    motor().CalculaICMS(item, false);
    EXPECT_EQ(icms().CST, u"041"_s);
    EXPECT_EQ(std::make_tuple(icms().Aliquota, icms().Base, icms().Valor),
              std::make_tuple(0.0, 0.0, 0.0));
    EXPECT_EQ(icms().FCPST.Aliquota, 0.0);

    icms().CST = u"000"_s; // CSOSN 900 keeps the computation
    icms().CSOSN = u"0900"_s;
    icms().Aliquota = 18;
    icms().BasePerc = 100;
    motor().CalculaICMS(item, false);
    EXPECT_EQ(icms().CST, u"000"_s);
    EXPECT_DOUBLE_EQ(icms().Valor, 18.00);
}

TEST_F(TCalculoImpostoBOTest, FcpDaOperacaoPropria)
{
    banco.Executa(u"INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'PR', 2)"_s);
    item.liquido = 1000.00;
    motor().CalculaICMS(item, false);
    EXPECT_DOUBLE_EQ(icms().FCP.Base, 1000.00);
    EXPECT_DOUBLE_EQ(icms().FCP.Valor, 20.00);
}

TEST_F(TCalculoImpostoBOTest, VendaInteiraNaOrdemDosImpostos)
{
    venda.cabecalho->Filial->Usaripi = u"S"_s;
    operacao().Ipisemprebaseicm = u"S"_s;
    operacao().PisCofinsIncideICMS = 0;
    item.liquido = 1000.00;
    TImposto &i = item.impostos;
    i.IPI.Aliquota = 10;
    i.PIS.Aliquota = 1.65;
    motor().CalculaImpostos(venda, false, false);
    EXPECT_DOUBLE_EQ(i.IPI.Valor, 100.00);
    EXPECT_DOUBLE_EQ(icms().Base, 1100.00); // the IPI in the ICMS base
    EXPECT_DOUBLE_EQ(icms().Valor, 198.00);
    EXPECT_DOUBLE_EQ(i.PIS.Valor, 13.23); // 1.65 % of 1000.00 less the ICMS
    EXPECT_EQ(item.idTributacao, 0);      // no tax profile
    EXPECT_FALSE(item.bloqueado);

    i.PIS.Valor = -1; // a pre-sale leaves the goods' PIS as it was
    motor().CalculaImpostos(venda, true, false);
    EXPECT_EQ(i.PIS.Valor, -1.0);

    item.produto->ProdutoDetalhe.Codprod.clear();
    EXPECT_EQ(mensagemDe([&] { motor().CalculaImpostos(venda, false, false); }),
              u"Ocorreu um erro ao calcular os impostos de produtos.\r\r"
              "O cadastro do produto 000001 - PARAFUSO encontra-se desatualizado. Acesse o "
              "cadastro deste produto, atualize suas informações e salve."_s);
}

// ---------------------------------------------------------------------------------------------
// ICMS-ST and FCP-ST

class TCalculoStImpostoBOTest : public TCalculoImpostoBOTest
{
protected:
    /// ST at 18 % on the whole base with the margin given, own ICMS at 12 %.
    void st(double pLiquido, double pMva, double pIcmsProprio)
    {
        item.liquido = pLiquido;
        icms().Aliquota = 12;
        icms().Valor = pIcmsProprio;
        icms().AliquotaICMSST = 18;
        icms().BasePercICMSST = 100;
        icms().PercMVAICMSST = pMva;
        motor().CalculaICMSST(item);
    }
};

TEST_F(TCalculoStImpostoBOTest, MargemSobreABaseMenosOICMSProprio)
{
    st(1000.00, 40, 120.00);
    EXPECT_DOUBLE_EQ(icms().BaseICMSST, 1400.00);
    EXPECT_DOUBLE_EQ(icms().ValorICMSST, 132.00);

    st(1000.00, 0, 200.00); // an ST of 0 or less clears rate, base and value
    EXPECT_EQ(std::make_tuple(icms().AliquotaICMSST, icms().BaseICMSST, icms().ValorICMSST),
              std::make_tuple(0.0, 0.0, 0.0));
}

TEST_F(TCalculoStImpostoBOTest, PrecoMaximoDeVenda)
{
    item.produto->ProdutoDetalhe.Precomaxvenda = 10.00;
    item.quantidade = 3;
    item.preco = 10.01;
    st(30.03, 40, 3.60);
    EXPECT_EQ(icms().BasePercICMSST, 0.0);
    EXPECT_EQ(icms().AliquotaICMSST, 0.0);

    item.preco = 10.00;
    st(30.00, 40, 3.60);
    EXPECT_EQ(icms().BasePercICMSST, 100.0);
    EXPECT_DOUBLE_EQ(icms().BaseICMSST, 30.00);
}

TEST_F(TCalculoStImpostoBOTest, FcpStCortadoEMenosOFcpProprio)
{
    icms().CST = u"010"_s;
    icms().FCPST.Aliquota = 2;
    st(1234.56, 0, 0.0);
    EXPECT_DOUBLE_EQ(icms().FCPST.Base, 1234.56);
    EXPECT_DOUBLE_EQ(icms().FCPST.Valor, 24.69);

    icms().FCP.Base = 1000.00;
    icms().FCP.Aliquota = 2;
    icms().FCP.Valor = 20.00;
    st(1234.56, 0, 0.0);
    EXPECT_DOUBLE_EQ(icms().FCPST.Valor, 4.69);
}

TEST_F(TCalculoStImpostoBOTest, CombustivelSemEstoqueParaAVenda)
{
    item.produto->Codprodanp = u"210203001"_s;
    item.liquido = 100.00;
    EXPECT_EQ(mensagemDe([&] { motor().CalculaImpostos(venda, false, false); }),
              u"Ocorreu um erro ao calcular os impostos de produtos.\r\r"
              "Ocorreu um erro ao calcular o ICMS ST:\r"
              "Motivo: Ocorreu um erro ao buscar os dados do produto:\r"
              "Motivo: Produto 000001 não possui dados de estoque para a filial.\r"
              "Em caso de dúvidas entre em contato com o suporte. "
              "(Tabela \"Compprod\" não encontrada)."_s);
}

// ---------------------------------------------------------------------------------------------
// IPI, PIS and COFINS

TEST_F(TCalculoImpostoBOTest, IPIDoItem)
{
    venda.cabecalho->Filial->Usaripi = u"S"_s;
    operacao().Ipiincidefrete = u"S"_s;
    item.liquido = 1000.00;
    item.rateio.FreteRateado = 50.00;
    TIPI &ipi = item.impostos.IPI;
    ipi.Aliquota = 10;
    motor().CalculaIPI(item, false);
    EXPECT_DOUBLE_EQ(ipi.Base, 1050.00);
    EXPECT_DOUBLE_EQ(ipi.Valor, 105.00);

    ipi.CST = u"52"_s; // keeps the base, no value
    motor().CalculaIPI(item, false);
    EXPECT_DOUBLE_EQ(ipi.Base, 1050.00);
    EXPECT_EQ(ipi.Aliquota, 0.0);
    EXPECT_EQ(ipi.Valor, 0.0);
}

TEST_F(TCalculoImpostoBOTest, IPIDaDevolucaoDeCompraComoOutrasDespesas)
{
    banco.Executa(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                  "VALUES ('01', 'INFORMAIPIOUTRASDESPEDASDECRETO7212_2010', 'I', 1)"_s);
    venda.cabecalho->Filial->Usaripi = u"S"_s;
    operacao().Devcmp = u"S"_s;
    item.liquido = 1000.00;
    TIPI &ipi = item.impostos.IPI;
    ipi.Aliquota = 10;
    motor().CalculaIPI(item, false);
    EXPECT_DOUBLE_EQ(ipi.IPIDevolucao, 100.00);
    EXPECT_EQ(ipi.Base, 0.0);
    EXPECT_EQ(ipi.Valor, 0.0);
}

TEST_F(TCalculoImpostoBOTest, IPIDeFilialQueNaoPaga)
{
    item.liquido = 1000.00;
    TIPI &ipi = item.impostos.IPI;
    ipi.Aliquota = 10;
    ipi.Base = ipi.Valor = 1;
    motor().CalculaIPI(item, false);
    EXPECT_EQ(std::make_pair(ipi.Base, ipi.Valor), std::make_pair(0.0, 0.0));
}

TEST_F(TCalculoImpostoBOTest, PISECOFINSComESemOICMSNaBase)
{
    item.liquido = 1000.00;
    icms().Valor = 180.00;
    item.impostos.PIS.Aliquota = 1.65;
    item.impostos.COFINS.Aliquota = 7.6;
    struct Caso
    {
        int incideIcms;
        double pis, cofins;
    } casos[] = {{1, 16.50, 76.00}, {0, 13.53, 62.32}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.incideIcms);
        operacao().PisCofinsIncideICMS = caso.incideIcms;
        motor().CalculaPIS(item);
        motor().CalculaCOFINS(item);
        EXPECT_DOUBLE_EQ(item.impostos.PIS.Valor, caso.pis);
        EXPECT_DOUBLE_EQ(item.impostos.COFINS.Valor, caso.cofins);
    }
}

TEST_F(TCalculoImpostoBOTest, PISECOFINSSobreABaseDaDeclaracaoDeImportacao)
{
    item.liquido = 1000.00;
    item.rateio.FreteRateado = 40.00;
    icms().Valor = 180.00;
    operacao().Piscofinsincidefrete = u"S"_s;
    operacao().PisCofinsIncideICMS = 0;
    struct Caso
    {
        const char *nome;
        bool baseDI;
        std::map<QString, double> adicoes;
        double base, pis, cofins;
    } casos[] = {
        // The declaration's base stands alone: no freight added, no ICMS taken out.
        {"base da DI", true, {{u"000001"_s, 1234.56}}, 1234.56, 20.37, 93.83},
        {"chave desligada", false, {{u"000001"_s, 1234.56}}, 860.00, 14.19, 65.36},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        venda.basePisCofinsDI = caso.baseDI;
        venda.basesPisCofinsDI = caso.adicoes;
        item.impostos.PIS.Aliquota = 1.65;
        item.impostos.COFINS.Aliquota = 7.6;
        motor().CalculaPIS(item);
        motor().CalculaCOFINS(item);
        EXPECT_DOUBLE_EQ(item.impostos.PIS.Base, caso.base);
        EXPECT_DOUBLE_EQ(item.impostos.COFINS.Base, caso.base);
        EXPECT_DOUBLE_EQ(item.impostos.PIS.Valor, caso.pis);
        EXPECT_DOUBLE_EQ(item.impostos.COFINS.Valor, caso.cofins);
    }
}

TEST_F(TCalculoImpostoBOTest, PISDeProdutoForaDaDeclaracaoDeImportacao)
{
    item.liquido = 1000.00;
    venda.basePisCofinsDI = true;
    venda.basesPisCofinsDI = {{u"000002"_s, 500.00}};
    item.impostos.PIS.Aliquota = 1.65;
    EXPECT_EQ(mensagemDe([&] { motor().CalculaPIS(item); }),
              u"Ocorreu um erro ao realizar o cálculo de PIS produto:\rMotivo: O produto "
              "000001 não tem adição na declaração de importação da nota, da qual sai a base "
              "de PIS/COFINS."_s);
    // Without a rate there is nothing to take from the declaration.
    item.impostos.PIS.Aliquota = 0;
    item.impostos.PIS.Base = 1;
    motor().CalculaPIS(item);
    EXPECT_EQ(item.impostos.PIS.Base, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Interstate rates and DIFAL

TEST_F(TCalculoImpostoBOTest, AliquotaInterestadual)
{
    EXPECT_EQ(TImpostoBO::RetornaAliqIcmsInter(u"PR"_s, u"BA"_s), 7.0);
    EXPECT_EQ(TImpostoBO::RetornaAliqIcmsInter(u"ES"_s, u"BA"_s), 12.0);
    EXPECT_EQ(TImpostoBO::RetornaAliqIcmsInter(u"PR"_s, u"ES"_s), 7.0);
    EXPECT_EQ(TImpostoBO::RetornaAliqIcmsInter(u"PR"_s, u"SP"_s), 12.0);
    item.produto->Tipoprod = u"I"_s;
    EXPECT_EQ(motor().RetornaAliqIcmsInter(item), 4.0);

    const std::pair<int, double> partilha[] = {{2016, 40}, {2017, 60}, {2018, 80}, {2019, 100}};
    for (const auto &[ano, percentual] : partilha)
        EXPECT_EQ(
            TImpostoBO::RetornaAliqIcmsOpInterestadual(QDateTime(QDate(ano, 6, 1), QTime(12, 0))),
            percentual)
            << ano;
}

class TCalculoDifalImpostoBOTest : public TCalculoImpostoBOTest
{
protected:
    /// A consumer of Bahia (18 %, not an ICMS taxpayer) buying under CFOP 6102, whose pair of
    /// states uses the seeded formula given.
    void consumidorDaBahia(int pFormula)
    {
        cliente(u"BA"_s, 18);
        TCliente &c = *venda.cabecalho->Cliente;
        c.Tipocliente = u"0"_s;
        c.ContribuinteICMS = 0;
        banco.Executa({u"DELETE FROM CFOP WHERE CFOP = '6102'"_s,
                       u"INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('6102', "
                       "'VENDA', 0)"_s,
                       u"DELETE FROM COMPCLIE WHERE CODCLIENTE = 'C1'"_s,
                       u"INSERT INTO COMPCLIE (CODCLIENTE, ESTADONFE) VALUES ('C1', 'BA')"_s,
                       u"DELETE FROM FORMULASDIFALPORESTADO"_s,
                       u"INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, "
                       "FORMULACLINAOCONTRIB) VALUES ('PR', 'BA', %1)"_s.arg(pFormula)});
        item.impostos.CFOP = u"6102"_s;
        icms().Base = 1000.00;
        icms().Valor = 70.00;
        icms().Aliquota = 7;
        icms().AliqIcmsUfDest = 18;
        item.liquido = 1000.00;
    }
};

TEST_F(TCalculoDifalImpostoBOTest, FormulasSemeadas)
{
    ASSERT_EQ(linhas(u"SELECT ID FROM FORMULASDIFAL WHERE ID IN (1, 2) ORDER BY ID"_s),
              QStringList({u"1"_s, u"2"_s}));
    consumidorDaBahia(1);
    motor().CalculaDifal(item);
    EXPECT_EQ(icms().AliqIcmsInter, 7.0);
    EXPECT_EQ(icms().AliqIcmsOpInterestadual, 100.0);
    EXPECT_DOUBLE_EQ(icms().VlrIcmsUfDest, 110.00);
    EXPECT_EQ(icms().VlrIcmsUfOrig, 0.0);

    banco.Executa(u"INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'BA', 2)"_s);
    consumidorDaBahia(2);
    motor().CalculaDifal(item);
    EXPECT_EQ(icms().AliqFCPUFDest, 2.0);
    EXPECT_DOUBLE_EQ(icms().VlrFCPUFDest, 20.00);
    EXPECT_DOUBLE_EQ(icms().VlrIcmsUfDest, 137.50);
}

TEST_F(TCalculoDifalImpostoBOTest, QuandoGeraDifal)
{
    consumidorDaBahia(1);
    EXPECT_TRUE(motor().VerificaSeGeraDifal(item));
    item.produto->Codprodanp = u"210203001"_s; // a fuel outside the list
    EXPECT_FALSE(motor().VerificaSeGeraDifal(item));
    item.produto->Codprodanp = u"820101001"_s;
    EXPECT_TRUE(motor().VerificaSeGeraDifal(item));
    banco.Executa(u"UPDATE CFOP SET NAOGERADIFAL = 1 WHERE CFOP = '6102'"_s);
    EXPECT_FALSE(motor().VerificaSeGeraDifal(item));
}

TEST_F(TCalculoDifalImpostoBOTest, BaseDoDifalPelaPautaFiscal)
{
    consumidorDaBahia(1);
    item.produto->ProdutoDetalhe.VlrPautaFiscal = 2.50;
    item.unidade = u"CX12"_s;
    item.quantidade = 10;
    EXPECT_DOUBLE_EQ(motor().RetornaBaseDifal(item, false, false), 300.00);
}

// ---------------------------------------------------------------------------------------------
// ICMS complements, relieved and monophasic ICMS

TEST_F(TCalculoImpostoBOTest, BaseReduzida)
{
    operacao().Icmsbasereduzida = u"S"_s;
    item.liquido = 1000.00;
    icms().BasePerc = 41.67;
    motor().CalculaReducaoICMS(item);
    EXPECT_DOUBLE_EQ(icms().PercReducaoBase, 58.33);
    EXPECT_NEAR(icms().BaseICMSReducao, 583.3, 1e-9);
    EXPECT_DOUBLE_EQ(icms().ValorICMSReducao, 104.99);

    icms().BasePerc = 100;
    motor().CalculaReducaoICMS(item);
    EXPECT_EQ(std::make_pair(icms().BaseICMSReducao, icms().ValorICMSReducao),
              std::make_pair(0.0, 0.0));
}

TEST_F(TCalculoImpostoBOTest, FreteDeAutonomo)
{
    cliente(u"SC"_s, 12);
    venda.cabecalho->Tipofrete = u"3"_s;
    item.produto->ProdutoDetalhe.Reduzbcicmsfrete = u"S"_s;
    item.rateio.FreteRateado = 100.00;
    motor().CalculaFreteAutonomo(item);
    EXPECT_DOUBLE_EQ(icms().BaseFreteAutonomo, 80.00);
    EXPECT_DOUBLE_EQ(icms().FreteAutonomo, 9.60);
}

TEST_F(TCalculoImpostoBOTest, ICMSDesonerado)
{
    item.temDesonerado = true;
    item.liquido = 100.00;
    item.produto->Aliqicmsreg00 = 18;
    icms().CST = u"040"_s; // exempt: the regional rate on the whole value
    icms().Aliquota = 0;
    icms().BasePerc = 0;
    EXPECT_DOUBLE_EQ(motor().CalculaICMSDesonerado(item), 18.00);
    EXPECT_DOUBLE_EQ(icms().ValorICMSDesonerado, 18.00);

    icms().CST = u"020"_s; // the ICMS on the part of the base taken out
    icms().Aliquota = 18;
    icms().BasePerc = 61.11;
    operacao().Geraicmsdesonerado = 1;
    EXPECT_DOUBLE_EQ(motor().CalculaICMSDesonerado(item), 7.00);

    item.temDesonerado = false;
    EXPECT_EQ(motor().CalculaICMSDesonerado(item), 0.0);
    EXPECT_EQ(icms().ValorICMSDesonerado, 0.0);
}

TEST_F(TCalculoImpostoBOTest, ICMSMonofasicoDoCombustivel)
{
    banco.Executa({u"DELETE FROM PRODUTOANP WHERE CODPRODANP = '320102001'"_s,
                   u"INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ADREMICMS) VALUES "
                   "('320102001', 'GASOLINA', 1.2571)"_s});
    item.produto->Codprodanp = u"320102001"_s;
    item.quantidade = 1000;
    item.liquido = 5000.00;
    icms().CST = u"061"_s;
    icms().FCP.Aliquota = 2;
    motor().CalculaICMS(item, false);
    EXPECT_EQ(std::make_tuple(icms().Aliquota, icms().Base, icms().Valor, icms().FCP.Aliquota),
              std::make_tuple(0.0, 0.0, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(icms().BCMonoRet, 1000.00);
    EXPECT_DOUBLE_EQ(icms().AdRemICMSRet, 1.2571);
    EXPECT_DOUBLE_EQ(icms().ICMSMonoRet, 1257.10); // R$ per litre, not a percentage
}

TEST_F(TCalculoImpostoBOTest, TributosAproximadosPelaOrigemDaMercadoria)
{
    banco.Executa({u"UPDATE PARANF SET CALCTRIBUTOAPROX = 'S', FONTETRIBUTOAPROX = 'IBPT'"_s,
                   u"DELETE FROM CLASFISC WHERE CODCLASFIS = '01'"_s,
                   u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '73181500')"_s,
                   u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, ALIQNAC, ALIQIMP, "
                   "ESTADUAL, MUNICIPAL, CHAVE) VALUES ('01', 73181500, 0, '0', 10, 20, 18, 0, "
                   "'K1')"_s});
    item.produto->Codclasfis = u"01"_s;
    item.liquido = 110.00;
    item.rateio.DescontoRateado = 10.00;
    const TTribAproximados &aprox = item.impostos.TributosAproximados;
    const std::pair<const char16_t *, double> casos[] = {{u"000", 10.0}, {u"100", 20.0}};
    for (const auto &[cst, federal] : casos) {
        icms().CST = QString::fromUtf16(cst);
        motor().CalculaTributosAproximados(item);
        EXPECT_DOUBLE_EQ(aprox.TributoFederal, federal) << icms().CST.toStdString();
    }
    EXPECT_DOUBLE_EQ(aprox.TributoEstadual, 18.0);
    EXPECT_EQ(aprox.ChaveIBPT, u"K1"_s);
    EXPECT_EQ(aprox.Fonte, u"IBPT"_s);

    item.produto->Codclasfis = u"99"_s; // no fiscal class: the figures stay
    item.liquido = 1000.00;
    motor().CalculaTributosAproximados(item);
    EXPECT_DOUBLE_EQ(aprox.TributoEstadual, 18.0);
}

TEST_F(TCalculoImpostoBOTest, SimulacaoDoICMSDeUmProduto)
{
    banco.Executa(
        {u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s,
         u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('PR', 18)"_s,
         u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SC', 17)"_s,
         u"UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, ALIQICMSREG00) VALUES "
         "('000001', 'PARAFUSO', 12)"_s,
         u"INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000002', 'SC', 2)"_s});
    TImpostoBO &m = motor();
    // Paraná is region 00 of the product; Santa Catarina is in no region: the state's own rate;
    // the gross value, PARANF not deducting the discount.
    EXPECT_DOUBLE_EQ(m.SimulaICMSProduto(u"000001"_s, u"PR"_s, 100, 200, u"001"_s, QString()),
                     24.0);
    EXPECT_DOUBLE_EQ(m.SimulaICMSProduto(u"000001"_s, u"SC"_s, 100, 200, u"001"_s, QString()),
                     34.0);
    EXPECT_DOUBLE_EQ(
        m.SimulaICMSProduto(u"000001"_s, u"SC"_s, u" "_s, 100, 200, u"001"_s, QString()),
        38.0); // with the FCP of the state
    EXPECT_EQ(m.SimulaICMSProduto(u" "_s, u"SC"_s, 100, 200, u"001"_s, QString()), 0.0);
}

// ---------------------------------------------------------------------------------------------
// Services

class TCalculoServicoImpostoBOTest : public TCalculoImpostoBOTest
{
protected:
    void SetUp() override
    {
        TCalculoImpostoBOTest::SetUp();
        item.produto->Tipoprod = u"S"_s;
        operacao().Tpoperacao = u"1"_s;
    }
};

TEST_F(TCalculoServicoImpostoBOTest, ISSArredondadoMeioParaCima)
{
    item.liquido = 333.33;
    item.impostos.ISS.Aliquota = 5;
    motor().CalculaISS(item);
    EXPECT_DOUBLE_EQ(item.impostos.ISS.Base, 333.33);
    EXPECT_DOUBLE_EQ(item.impostos.ISS.Valor, 16.67);
}

TEST_F(TCalculoServicoImpostoBOTest, IRRFAbaixoDoMinimo)
{
    TIRRF &irrf = item.impostos.IRRF;
    const std::pair<double, double> casos[] = {{666.00, 0.0}, {666.67, 10.00}};
    for (const auto &[liquido, valor] : casos) {
        SCOPED_TRACE(liquido);
        item.liquido = liquido;
        irrf.Aliquota = 1.5;
        motor().CalculaIRRF(item);
        EXPECT_DOUBLE_EQ(irrf.Valor, valor);
        EXPECT_EQ(irrf.Aliquota, valor > 0 ? 1.5 : 0.0);
    }
}

TEST_F(TCalculoServicoImpostoBOTest, RetencoesDeClienteDoSimples)
{
    venda.cabecalho->Cliente->Optantesimples = u"S"_s;
    item.liquido = 1000.00;
    TImposto &i = item.impostos;
    i.PIS.Aliquota = 0.65;
    i.COFINS.Aliquota = 3;
    i.COFINS.Valor = -1; // kept: not computed for a Simples Nacional customer
    motor().CalculaPISServico(item);
    motor().CalculaCOFINSServico(item);
    EXPECT_DOUBLE_EQ(i.PIS.Valor, 6.50);
    EXPECT_EQ(i.COFINS.Valor, -1.0);
}

} // namespace
