#include "tax/engine/UImpostoBO.h"

#include "catalog/products/UProduto.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/db/FbConexao.h"
#include "partners/records/UCliente.h"
#include "platform/EBase.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoc.h"
#include "tests/support/PrintTo.h"
#include "tests/tax/engine/ItemTributadoDeTeste.h"
#include "tests/tax/config/BancoTributario.h"
#include "tax/engine/UVendaTributada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEstados estado(const QString &pUf, double pAliqicm = 0.0)
{
    TEstados e;
    e.Estado = pUf;
    e.Aliqicm = pAliqicm;
    return e;
}

/// Branch 01 of São Paulo sells product 000001 under operation 001 (sale, CFOPs 5102/6102) to
/// customer C1, a company of São Paulo. Each test changes what it is about.
class TImpostoBOTest : public TBancoTributarioTest
{
protected:
    void SetUp() override
    {
        banco.Executa({u"DELETE FROM FILIAIS"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES "
                       "('01', 'SP', 'N')"_s,
                       u"INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES "
                       "('02', 'SP', 'S')"_s,
                       u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, ESTADO) VALUES "
                       "('C1', 'MARIA', 'J', 'SP')"_s,
                       u"DELETE FROM PARACAD"_s, u"INSERT INTO PARACAD (ICMSPADRAO) VALUES (17)"_s,
                       u"DELETE FROM PARAFAT"_s, u"INSERT INTO PARAFAT (REGIAO00) VALUES ('')"_s,
                       u"DELETE FROM PARATLM"_s, u"INSERT INTO PARATLM (PERCPIS) VALUES (0)"_s});
        reinicia();
    }
    void TearDown() override { TImpostoBO::destruirInstancia(); }

    /// Parameters, profiles, engine, sale and item as every test starts with them.
    void reinicia()
    {
        TImpostoBO::destruirInstancia();
        banco.Executa({u"DELETE FROM PERFILIMPOSTO"_s, u"DELETE FROM PERFILIMPOSTO_FILIAL"_s,
                       u"DELETE FROM PERFILIMPOSTO_OPERACAO"_s,
                       u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO"_s,
                       u"DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF"_s,
                       u"DELETE FROM PERFILIMPOSTO_ITENS"_s,
                       u"UPDATE PARACAD SET ICMSPADRAO = 17, ICMSPORREGIAO = 'N', "
                       "SUBSTRIBSAIDA = 'S'"_s,
                       u"UPDATE PARAFAT SET REGIAO01 = 'RJ,MG', REGIAO02 = 'BA', "
                       "TRIBUNICAREGIAO00 = 'N', USARMVACADPRODREDUCAOBASE = 'N'"_s,
                       u"UPDATE PARATLM SET PERCPIS = 0.65, PERCCOFINS = 3, "
                       "VLRMINPISCOFINS = 10"_s});
        logaFilial(u"N"_s, u"SP"_s, u"3"_s);

        venda.cabecalho = std::make_shared<TPedidoc>();
        venda.tipoNF = TTipoNF::nfeProduto;
        TPedidoc &c = *venda.cabecalho;
        c.Codpedido = u"000100"_s;
        c.Codoper = u"001"_s;
        c.Operacao->Codoper = u"001"_s;
        c.Operacao->Tpoperacao = u"2"_s;
        c.Operacao->Icms = u"S"_s;
        c.Operacao->Nop = u"5102/6102"_s;
        c.Operacao->Devcmp = u"N"_s;
        c.Operacao->Devvenda = u"N"_s;
        c.Operacao->Imprimenf = u"S"_s;
        c.Filial->Codempresa = u"01"_s;
        c.Filial->Estado = u"SP"_s;
        c.Filial->Regimetributario = u"N"_s;
        c.Filial->UF = estado(u"SP"_s, 18);
        cliente(u"SP"_s);
        c.Cliente->Codcliente = u"C1"_s;
        c.Cliente->Nome = u"MARIA"_s;
        c.Cliente->Pessoa_fj = u"J"_s;
        c.Cliente->Tipocliente = u"1"_s;

        item.produto = std::make_shared<TProduto>();
        item.impostos = TImposto();
        TProduto &p = *item.produto;
        p.Codprod = u"000001"_s;
        p.Descricao = u"PARAFUSO"_s;
        p.Tipoprod = u"0"_s;
        p.ProdutoDetalhe.Codprod = p.Codprod;
        p.Codtribut00 = u"000"_s;
        p.Aliqicmsreg00 = 18;
        p.Baseicmsreg00 = 100;
        venda.itens = {&item};
    }

    /// The customer's state, its delivery state and its city.
    void cliente(const QString &pUf, double pAliqicm = 12)
    {
        TCliente &c = *venda.cabecalho->Cliente;
        c.Estado = pUf;
        c.UF = estado(pUf, pAliqicm);
        c.UFEntrega = c.UF;
        c.Cidade = TCidades();
        c.Cidade->Codcidade = u"1"_s;
        c.Codcidade = u"1"_s;
    }
    /// Profile 1 of product 000001, branch 01 and operation 001, with one row per state given
    /// as "UF;CST;CSOSN;ALIQICMS".
    void perfil(const QStringList &pLinhas, const QString &pCstPis = u""_s, double pAliqPis = 0)
    {
        banco.Executa({u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'P')"_s,
                       u"INSERT INTO PERFILIMPOSTO_FILIAL VALUES (0, 1, '01')"_s,
                       u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER) "
                       "VALUES (0, 1, '001')"_s,
                       u"INSERT INTO PERFILIMPOSTO_ITENS VALUES (0, 1, '000001')"_s,
                       u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, "
                       "CSTPIS, ALIQPIS, BLOQUEARALTERACAOEMISSAONF) VALUES (10, 1, 1, %1, %2, 1)"_s
                           .arg(pCstPis.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(pCstPis))
                           .arg(pAliqPis)});
        for (const QString &linha : pLinhas) {
            const QStringList c = linha.split(u';');
            banco.Executa(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, "
                          "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CSOSN, ALIQICMS, BASEICMS) "
                          "VALUES (0, 1, 10, '%1', NULLIF('%2', ''), NULLIF('%3', ''), %4, 100)"_s
                              .arg(c[0], c[1], c[2], c[3]));
        }
    }
    TImpostoBO &motor() { return TImpostoBO::getInstancia(compartilhada(), u"01"_s); }

    TVendaDeTeste venda;
    TItemDeTeste item{&venda};
};

TEST(TImpostoTest, ObjetosNovosComecamVazios)
{
    TImposto imposto;
    EXPECT_EQ(imposto.ICMS.MotivoDesoneracao, 9);
    EXPECT_EQ(imposto.ICMS.Aliquota, 0.0);
    EXPECT_EQ(imposto.ICMS.FCP.Aliquota, 0.0);
    EXPECT_EQ(imposto.ICMS.FCPSTFora.Valor, 0.0);
    EXPECT_FALSE(imposto.IPI.NaoDestacaIPI);
    EXPECT_FALSE(imposto.PIS.ExcluiuICMSBase);
    EXPECT_TRUE(imposto.PIS.CST.isEmpty());
    EXPECT_TRUE(imposto.COFINS.CST.isEmpty());
    EXPECT_EQ(imposto.II.AFRMM, 0.0);
}

TEST_F(TImpostoBOTest, AliquotaCSTECSOSNDoItem)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        double aliquota;
        double base;
        const char16_t *cst;
    };
    const Caso casos[] = {
        {"perfil no mesmo estado",
         [&] { perfil({u"SP;020;;12"_s, u"RJ;000;;7"_s}); }, 12, 100, u"020"},
        {"perfil para outro estado",
         [&] {
             perfil({u"SP;020;;12"_s, u"RJ;000;;7"_s});
             cliente(u"RJ"_s);
         },
         7, 100, u"000"},
        {"produto P leva a aliquota padrao",
         [&] {
             item.produto->Codprod = u"P0001"_s;
             item.produto->ProdutoDetalhe.Codprod = u"P0001"_s;
         },
         17, 100, u"000"},
        {"Simples Nacional fica isento",
         [&] {
             banco.Executa(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s);
             venda.cabecalho->Filial->Regimetributario = u"S"_s;
             cliente(u"PE"_s);
         },
         0, 0, u"041"},
        {"regiao 00 sem tributacao por regiao", [] {}, 18, 100, u"000"},
        {"regiao 00 no mesmo estado",
         [&] {
             banco.Executa({u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s,
                            u"UPDATE PARAFAT SET TRIBUNICAREGIAO00 = 'S'"_s});
         },
         18, 100, u"000"},
        {"regiao 01",
         [&] {
             banco.Executa(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s);
             item.produto->Aliqicmsreg01 = 12;
             item.produto->Baseicmsreg01 = 100;
             item.produto->Codtribut01 = u"000"_s;
             cliente(u"RJ"_s);
         },
         12, 100, u"000"},
        {"regiao 02",
         [&] {
             banco.Executa(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s);
             item.produto->Aliqicmsreg02 = 7;
             item.produto->Baseicmsreg02 = 80;
             item.produto->Codtribut02 = u"020"_s;
             cliente(u"BA"_s);
         },
         7, 80, u"020"},
        {"regiao 03 para pessoa fisica",
         [&] {
             banco.Executa(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s);
             item.produto->Aliqicmsreg03 = 25;
             item.produto->Baseicmsreg03 = 100;
             item.produto->Codtribut03 = u"090"_s;
             venda.cabecalho->Cliente->Pessoa_fj = u"F"_s;
         },
         25, 100, u"090"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        caso.prepara();
        motor().CarregaImpostosItem(item, false);
        EXPECT_EQ(item.impostos.ICMS.Aliquota, caso.aliquota);
        EXPECT_EQ(item.impostos.ICMS.BasePerc, caso.base);
        EXPECT_EQ(item.impostos.ICMS.CST, QString::fromUtf16(caso.cst));
    }
}

TEST_F(TImpostoBOTest, PerfilMarcaOItem)
{
    perfil({u"SP;020;;12"_s});
    motor().CarregaImpostosItem(item, false);
    EXPECT_TRUE(item.bloqueado);
    EXPECT_EQ(item.idTributacao, 10);

    banco.Executa(u"DELETE FROM PERFILIMPOSTO_ITENS"_s);
    TImpostoBO::destruirInstancia();
    motor().CarregaImpostosItem(item, false);
    EXPECT_FALSE(item.bloqueado);
    EXPECT_EQ(item.idTributacao, 0);
}

TEST_F(TImpostoBOTest, SimplesNacionalDaBahiaComCsosn201)
{
    logaFilial(u"S"_s, u"BA"_s, u"1"_s);
    TParametrosBO::AlteraOuInsereParaDivEmp(u"01"_s, u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s,
                                            u"I"_s, 1, QString(), 0);
    venda.cabecalho->Filial->Estado = u"BA"_s;
    venda.cabecalho->Filial->UF = estado(u"BA"_s, 18);
    cliente(u"BA"_s);
    venda.cabecalho->Cliente->Tipocliente = u"0"_s;
    venda.cabecalho->Cliente->Pessoa_fj = u"F"_s;
    perfil({u"BA;;0201;18"_s});

    motor().CarregaImpostosItem(item, false);
    EXPECT_EQ(item.impostos.ICMS.CST, u"060"_s);
    EXPECT_EQ(item.impostos.ICMS.CSOSN, u"0201"_s);
    EXPECT_EQ(item.impostos.ICMS.Aliquota, 0.0);
    EXPECT_EQ(item.impostos.CFOP, u"5403"_s);
}

TEST_F(TImpostoBOTest, CsosnDoProdutoParaOCliente)
{
    banco.Executa({u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0102', '000001', 0, 1, 0)"_s,
                   u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0300', '000001', 1, 1, 1)"_s});
    EXPECT_EQ(motor().RetornaCSOSN(u"C1"_s, u"000001"_s), u"0102"_s);
    // A foreign customer never takes an operation row: the product's default one.
    banco.Executa(u"UPDATE CLIENTE SET CODPAIS = '5870' WHERE CODCLIENTE = 'C1'"_s);
    EXPECT_EQ(motor().RetornaCSOSN(u"C1"_s, u"000001"_s), u"0300"_s);
    // A quote in the product code is a value, not SQL.
    EXPECT_EQ(motor().RetornaCSOSN(u"C1"_s, u"0'--"_s), QString());
    EXPECT_EQ(motor().RetornaCSOSN(u"  "_s, u"000001"_s), QString());
}

TEST_F(TImpostoBOTest, ParametrosDeSubstituicaoTributaria)
{
    banco.Executa({u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s});
    TProduto &p = *item.produto;
    p.Substribsaida = u"S"_s;
    p.Percivasubstribsaida = 40;
    p.ProdutoDetalhe.Percbaseredst = 10;
    TImpostoBO &bo = motor();
    bo.CarregaDadosOperacao(venda, false);
    bo.CarregaICMSSTItem(item);
    EXPECT_EQ(item.impostos.ICMS.AliquotaICMSST, 18.0);
    EXPECT_EQ(item.impostos.ICMS.PercMVAICMSST, 40.0);
    EXPECT_NEAR(item.impostos.ICMS.BasePercICMSST, 126.0, 1e-9);

    // Manual ST and purchase returns leave the item as it was.
    for (const auto &[campo, valor] : {std::pair{&TCdoperc::Substribmanual, u"S"_s},
                                       std::pair{&TCdoperc::Devcmp, u"S"_s}}) {
        TImpostoBO::destruirInstancia();
        venda.cabecalho->Operacao->Substribmanual = u"N"_s;
        venda.cabecalho->Operacao->Devcmp = u"N"_s;
        (*venda.cabecalho->Operacao).*campo = valor;
        item.impostos.ICMS.AliquotaICMSST = 1;
        item.impostos.ICMS.BasePercICMSST = 2;
        item.impostos.ICMS.PercMVAICMSST = 3;
        TImpostoBO &outro = motor();
        outro.CarregaDadosOperacao(venda, false);
        outro.CarregaICMSSTItem(item);
        EXPECT_EQ(item.impostos.ICMS.AliquotaICMSST, 1.0);
        EXPECT_EQ(item.impostos.ICMS.BasePercICMSST, 2.0);
        EXPECT_EQ(item.impostos.ICMS.PercMVAICMSST, 3.0);
    }
}

TEST_F(TImpostoBOTest, CfopDaOperacao)
{
    TImpostoBO &bo = motor();
    bo.CarregaDadosOperacao(venda, false);
    item.impostos.ICMS.CST = u"000"_s;
    bo.DefineCFOPItem(item);
    EXPECT_EQ(item.impostos.CFOP, u"5102"_s); // the CST pairs with neither

    banco.Executa(u"INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '6102')"_s);
    item.impostos.CFOP.clear();
    bo.DefineCFOPItem(item);
    EXPECT_EQ(item.impostos.CFOP, u"6102"_s);

    item.impostos.CFOP = u"5405"_s;
    bo.DefineCFOPItem(item);
    EXPECT_EQ(item.impostos.CFOP, u"5405"_s); // only blanks are filled
}

TEST_F(TImpostoBOTest, PisECofinsDoItem)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        double aliqPis;
        const char16_t *cstPis;
        double aliqCofins;
        const char16_t *cstCofins;
    };
    const Caso casos[] = {
        {"operacao sem PIS/COFINS",
         [&] { venda.cabecalho->Operacao->Naogerapiscofins = 1; }, 0, u"49", 0, u"49"},
        {"operacao sem PIS/COFINS de tipo A",
         [&] {
             venda.cabecalho->Operacao->Naogerapiscofins = 1;
             venda.cabecalho->Operacao->Tpoperacao = u"A"_s;
         },
         0, u"99", 0, u"99"},
        {"servico com retencao",
         [&] {
             item.produto->Tipoprod = u"S"_s;
             venda.cabecalho->Cliente->Retempisconfis = u"S"_s;
             venda.tipoNF = TTipoNF::nfeServico;
         },
         0.65, u"01", 3, u"01"},
        {"perfil com aliquota 0 mantem o CST", [&] { perfil({u"SP;000;;18"_s}, u"06"_s, 0); },
         0, u"06", 3, u"01"},
        {"produto com aliquota e CST",
         [&] {
             item.produto->ProdutoDetalhe.Aliqpis = 1.65;
             item.produto->ProdutoDetalhe.Pis_cst = u"01"_s;
         },
         1.65, u"01", 3, u"01"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        caso.prepara();
        motor().CarregaImpostosItem(item, false);
        EXPECT_EQ(item.impostos.PIS.Aliquota, caso.aliqPis);
        EXPECT_EQ(item.impostos.PIS.CST, QString::fromUtf16(caso.cstPis));
        EXPECT_EQ(item.impostos.COFINS.Aliquota, caso.aliqCofins);
        EXPECT_EQ(item.impostos.COFINS.CST, QString::fromUtf16(caso.cstCofins));
    }
}

TEST_F(TImpostoBOTest, MinimoDaRetencaoDePisCofins)
{
    venda.cabecalho->Cliente->Retempisconfis = u"S"_s;
    item.produto->Tipoprod = u"S"_s;
    TItemDeTeste segundo{&venda};
    segundo.produto = item.produto;
    venda.itens = {&item, &segundo};
    struct Caso
    {
        const char *nome;
        double pis, cofins, csll;
        bool limpa;
    };
    const Caso casos[] = {{"abaixo do minimo", 3.33, 3.33, 3.33, true},
                          {"no minimo", 3.33, 3.33, 3.34, false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (TItemDeTeste *i : {&item, &segundo}) {
            i->impostos = TImposto();
            i->impostos.PIS = {0.65, 100, caso.pis / 2, u"01"_s, true, false};
            i->impostos.COFINS.Valor = caso.cofins / 2;
            i->impostos.COFINS.CST = u"01"_s;
            i->impostos.CSLL = {1, 100, caso.csll / 2};
        }
        motor().VerificaMinimoRetencaoPisCofins(venda);
        for (TItemDeTeste *i : {&item, &segundo}) {
            EXPECT_EQ(i->impostos.PIS.CST, caso.limpa ? u"49"_s : u"01"_s);
            EXPECT_EQ(i->impostos.PIS.Valor == 0, caso.limpa);
            EXPECT_EQ(i->impostos.COFINS.Valor == 0, caso.limpa);
            EXPECT_EQ(i->impostos.CSLL.Aliquota == 0, caso.limpa);
            EXPECT_EQ(i->impostos.PIS.ST, !caso.limpa);
        }
    }
}

TEST_F(TImpostoBOTest, ContextoQueFaltaInterrompe)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        const char16_t *mensagem;
    };
    const Caso casos[] = {
        {"operacao", [&] { venda.cabecalho->Operacao->Codoper.clear(); },
         u"Não foi encontrado o cadastro do tipo de operação do pedido 000100\rPor favor "
         u"verifique o cadastro de tipos de operação."},
        {"estado do cliente", [&] { venda.cabecalho->Cliente->UF.reset(); },
         u"Não foi encontrado o cadastro do estado do cliente C1 - MARIA\rPor favor verifique o "
         u"cadastro do cliente e o cadastro de estados."},
        {"estado da filial", [&] { venda.cabecalho->Filial->UF = TEstados(); },
         u"Não foi encontrado o cadastro do estado desta filial: SP.\rPor favor verifique o "
         u"cadastro da filial e o cadastro de estados."},
        {"cidade do cliente", [&] { venda.cabecalho->Cliente->Cidade.reset(); },
         u"Não foi encontrado o cadastro da cidade do cliente C1 - MARIA\rPor favor verifique o "
         u"cadastro do cliente e o cadastro de cidades."},
        {"estado de entrega", [&] { venda.cabecalho->Cliente->UFEntrega.reset(); },
         u"Não foi encontrado o cadastro do estado de entrega do cliente C1 - MARIA\rPor favor "
         u"verifique o cadastro do cliente e o cadastro de estados."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        caso.prepara();
        try {
            motor().CarregaImpostosItem(item, false);
            ADD_FAILURE() << "sem erro";
        } catch (const EBase &e) {
            EXPECT_EQ(e.Message(), u"Ocorreu um erro ao calcular os impostos do produto.\r"
                                    u"Motivo: "_s + QString::fromUtf16(caso.mensagem));
        }
    }
}

TEST_F(TImpostoBOTest, ParametrosSeguemATrocaDeFilial)
{
    banco.Executa({u"UPDATE PARANFE SET PERMCREDITO = 'S', ALIQCREDITO = 1.25, CODREGTRIBUT = '1'"
                   " WHERE CODEMPRESA = '01'"_s,
                   u"INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, PERMCREDITO, ALIQCREDITO) "
                   "VALUES ('02', '1', 'S', 2.5)"_s,
                   u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"_s});
    venda.cabecalho->Filial->Regimetributario = u"S"_s;
    const auto credito = [&](const QString &pEmpresa) {
        TImpostoBO &bo = TImpostoBO::getInstancia(compartilhada(), pEmpresa);
        bo.CarregaDadosOperacao(venda, false);
        return bo.AliquotaCreditoICMS(item);
    };
    EXPECT_EQ(credito(u"01"_s), 1.25);
    EXPECT_EQ(credito(u"02"_s), 2.5);
    EXPECT_EQ(&TImpostoBO::getInstancia(compartilhada(), u"01"_s),
              &TImpostoBO::getInstancia(compartilhada(), u"02"_s));
    EXPECT_EQ(credito(u"01"_s), 1.25);
}

TEST_F(TImpostoBOTest, DescontoDoCabecalhoFechaComOTotal)
{
    // 10 % of 100.01 is 10.001, cut to 10.00; with 5.00 by value the items must take 15.00.
    venda.cabecalho->Descontoperc = 10;
    venda.cabecalho->Descontovlr = 5;
    TItemDeTeste b{&venda}, c{&venda};
    item.liquido = 33.33;
    b.liquido = 33.33;
    c.liquido = 33.35;
    venda.itens = {&item, &b, &c};
    motor().RateiaDesconto(venda, false);
    double soma = 0.0;
    for (const TItemDeTeste *i : {&item, &b, &c}) {
        EXPECT_GE(i->rateio.DescontoRateado, 0.0);
        soma += i->rateio.DescontoRateado;
    }
    EXPECT_NEAR(soma, 15.00, 1e-9);
}

TEST_F(TImpostoBOTest, FreteSemCorrecaoQuandoOUltimoEstaCancelado)
{
    venda.cabecalho->Frete = 10;
    TItemDeTeste b{&venda}, c{&venda}, cancelado{&venda};
    for (TItemDeTeste *i : {&item, &b, &c, &cancelado}) {
        i->produto = item.produto;
        i->liquido = 10;
    }
    cancelado.cancelado = true;

    venda.itens = {&item, &b, &c};
    motor().RateiaFrete(venda, false);
    EXPECT_EQ(c.rateio.FreteRateado, 3.34); // the last item takes the remainder

    venda.itens = {&item, &b, &c, &cancelado};
    motor().RateiaFrete(venda, false);
    EXPECT_EQ(item.rateio.FreteRateado, 3.33);
    EXPECT_EQ(c.rateio.FreteRateado, 3.33);
    EXPECT_EQ(cancelado.rateio.FreteRateado, 0.0);
}

TEST_F(TImpostoBOTest, TotalDaNotaDeProdutos)
{
    TPedidoc &c = *venda.cabecalho;
    c.Frete = 10;
    c.Seguro = 2;
    c.Outrasdespesas = 3;
    c.DescontoAtacado = 1;
    item.liquido = 100;
    item.rateio.DescontoRateado = 5;
    item.impostos.IPI.Valor = 4;
    item.impostos.ICMS.ValorICMSST = 6;
    item.impostos.ICMS.FCPST.Valor = 0.5;
    TImpostoBO &bo = motor();
    bo.CarregaDadosOperacao(venda, false);
    EXPECT_EQ(bo.CalculaTotalNFProduto(venda, false), 119.5);
    EXPECT_EQ(bo.CalculaTotalNFProduto(venda, true), 120.5); // the wholesale discount is out
    c.Tipofrete = u"3"_s;
    EXPECT_EQ(bo.CalculaTotalNFProduto(venda, true), 110.5); // freight paid by the customer
}

TEST_F(TImpostoBOTest, TotalDaNotaDeServicos)
{
    item.produto->Tipoprod = u"S"_s;
    item.liquido = 100;
    item.impostos.IRRF.Valor = 1.5;
    item.impostos.ISS.Valor = 5;
    item.impostos.CSLL.Valor = 1;
    item.impostos.PIS.Valor = 0.65;
    item.impostos.COFINS.Valor = 3;
    EXPECT_EQ(motor().CalculaTotalNFServico(venda), 98.5); // only the IRRF
    venda.cabecalho->Cliente->Retempisconfis = u"S"_s;
    EXPECT_EQ(motor().CalculaTotalNFServico(venda), 93.85);
    item.impostos.INSS.Valor = 2;
    EXPECT_EQ(motor().CalculaTotalNFServico(venda), 91.85);
    venda.itens.clear();
    EXPECT_EQ(motor().CalculaTotalNFServico(venda), 0.0);
}

TEST_F(TImpostoBOTest, OutrasDespesasSeguroEDeducaoDoISS)
{
    TPedidoc &c = *venda.cabecalho;
    c.Outrasdespesas = 10;
    c.Seguro = 10;
    TItemDeTeste b{&venda}, servico{&venda};
    b.produto = item.produto;
    servico.produto = std::make_shared<TProduto>();
    servico.produto->Tipoprod = u"S"_s;
    item.liquido = 10;
    b.liquido = 20;
    servico.liquido = 50;
    venda.itens = {&item, &b, &servico};
    motor().RateiaOutrasDespesas(venda, false, false);
    motor().RateiaSeguro(venda, false);
    // Goods only: a third and two thirds; the service takes nothing.
    EXPECT_EQ(item.rateio.OutrasDespRateado, 3.33);
    EXPECT_NEAR(b.rateio.OutrasDespRateado, 6.67, 1e-9);
    EXPECT_EQ(servico.rateio.OutrasDespRateado, 0.0);
    EXPECT_NEAR(item.rateio.SeguroRateado + b.rateio.SeguroRateado, 10.0, 1e-9);
    EXPECT_EQ(servico.rateio.SeguroRateado, 0.0);

    // A sale of services only gives the goods' shares nothing to weigh.
    venda.itens = {&servico};
    EXPECT_EQ(motor().RetornaPercentualRateio(servico, false, false), 0.0);
    EXPECT_EQ(motor().RetornaPercentualRateio(servico, true, false), 100.0);
}

TEST_F(TImpostoBOTest, DeducaoDaBaseDoISS)
{
    TItemDeTeste a{&venda}, b{&venda}, c{&venda};
    for (TItemDeTeste *i : {&a, &b, &c}) {
        i->produto = std::make_shared<TProduto>();
        i->produto->Tipoprod = u"S"_s;
        i->liquido = 10;
    }
    venda.itens = {&item, &a, &b, &c};
    venda.deducaoIss = 0.10;
    motor().RateiaDeducaoBaseISS(venda, false);
    EXPECT_EQ(a.impostos.ISS.VlrDeducaoBase, 0.03);
    EXPECT_EQ(b.impostos.ISS.VlrDeducaoBase, 0.03);
    EXPECT_EQ(c.impostos.ISS.VlrDeducaoBase, 0.04); // the last takes the rounding
    EXPECT_EQ(item.impostos.ISS.VlrDeducaoBase, 0.0); // goods take no share
    venda.deducaoIss = 0;
    motor().RateiaDeducaoBaseISS(venda, false);
    EXPECT_EQ(c.impostos.ISS.VlrDeducaoBase, 0.0);
}

TEST_F(TImpostoBOTest, ConsumidorSoTemMvaDeNaoContribuinte)
{
    banco.Executa(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s);
    venda.cabecalho->Cliente->Tipocliente = u"0"_s;
    item.produto->Substribsaida = u"S"_s;
    item.produto->Percivasubstribsaida = 40;
    item.produto->PercMvaNaoContribuinte = 35;
    TImpostoBO &bo = motor();
    bo.CarregaDadosOperacao(venda, false);
    bo.CarregaICMSSTItem(item);
    EXPECT_EQ(item.impostos.ICMS.PercMVAICMSST, 0.0);
    EXPECT_EQ(item.impostos.ICMS.AliquotaICMSST, 0.0);

    TParametrosBO::AlteraOuInsereParaDivEmp(u"01"_s, u"GERARICMSSTNAOCONTRIBUINTE"_s, u"I"_s, 1,
                                            QString(), 0);
    venda.cabecalho->Operacao->GeraIcmsStNaoContribuinte = 1;
    venda.cabecalho->Cliente->ContribuinteICMS = 0;
    TImpostoBO::destruirInstancia();
    TImpostoBO &outro = motor();
    outro.CarregaDadosOperacao(venda, false);
    outro.CarregaICMSSTItem(item);
    EXPECT_EQ(item.impostos.ICMS.PercMVAICMSST, 35.0);
    EXPECT_EQ(item.impostos.ICMS.AliquotaICMSST, 0.0);
}

TEST(TImpostoBOValorLiquidoTest, ArredondaOuTrunca)
{
    // 3 x 3.3355 = 10.0065: rounded 10.01, cut 10.00; then the apportioned discount comes off.
    EXPECT_EQ(TImpostoBO::CalculaValorLiquidoItem(false, 3, 3.3355, 0, 0, 1), 9.01);
    EXPECT_EQ(TImpostoBO::CalculaValorLiquidoItem(true, 3, 3.3355, 0, 0, 1), 9.0);
}

TEST_F(TImpostoBOTest, FalhaAoCarregarParametrosLevanta)
{
    TFbConexao fechada; // never opened: every read fails
    try {
        TImpostoBO::getInstancia(fechada, u"01"_s);
        ADD_FAILURE() << "sem erro";
    } catch (const EBase &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Ocorreu um erro ao carregar os dados:\rMotivo: "_s))
            << e.Message().toStdString();
    }
    // The engine that failed was not kept: the next call makes a sound one.
    EXPECT_EQ(motor().CodEmpresaCarregada(), u"01"_s);
}

TEST_F(TImpostoBOTest, OutraConexaoEALidaDaliEmDiante)
{
    banco.Executa({u"UPDATE PARANFE SET PERMCREDITO = 'S', ALIQCREDITO = 1.25, CODREGTRIBUT = '1'"
                   " WHERE CODEMPRESA = '01'"_s,
                   u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"_s});
    venda.cabecalho->Filial->Regimetributario = u"S"_s;
    const auto credito = [&](TFbConexao &pConexao) {
        TImpostoBO &bo = TImpostoBO::getInstancia(pConexao, u"01"_s);
        bo.CarregaDadosOperacao(venda, false);
        return bo.AliquotaCreditoICMS(item);
    };
    EXPECT_EQ(credito(compartilhada()), 1.25);

    // Another connection: the parameters are read again through it.
    banco.Executa({u"UPDATE PARANFE SET ALIQCREDITO = 2.5 WHERE CODEMPRESA = '01'"_s});
    EXPECT_EQ(credito(banco.Conexao()), 2.5);

    // One that cannot read raises, even for the company already loaded, and the next call on a
    // sound one loads again.
    TFbConexao fechada;
    EXPECT_THROW(TImpostoBO::getInstancia(fechada, u"01"_s), EBase);
    banco.Executa({u"UPDATE PARANFE SET ALIQCREDITO = 3 WHERE CODEMPRESA = '01'"_s});
    EXPECT_EQ(credito(banco.Conexao()), 3.0);
}

TEST_F(TImpostoBOTest, RegioesEEstados)
{
    EXPECT_FALSE(TImpostoBO::EstadoNaRegiao(estado(u"PA"_s), u"SP,PR,RS"_s));
    EXPECT_TRUE(TImpostoBO::EstadoNaRegiao(estado(u"PA"_s), u"SP,PA,RS"_s));
    EXPECT_TRUE(TImpostoBO::EstadoNaRegiao(estado(u"SP"_s), u"SP"_s));
    EXPECT_FALSE(TImpostoBO::EstadoNaRegiao(estado(u""_s), u"SP"_s));
}

TEST_F(TImpostoBOTest, CarregaOsImpostosDeUmItemDaVenda)
{
    perfil({u"SP;020;;12"_s, u"RJ;000;;7"_s});
    TVenda venda(this->venda.cabecalho);
    auto item = std::make_shared<TItem>();
    item->Produto = this->item.produto;
    item->PrecoVenda = 10;
    item->Quantidade = 2;
    venda.Itens()->Adicionar(item);
    TVendaTributada tributada(venda);
    tributada.TipoNF = TTipoNF::nfeProduto;

    motor().CarregaImpostosItem(*tributada.ItemTributado(item), false);
    EXPECT_EQ(item->Impostos()->ICMS.Aliquota, 12.0);
    EXPECT_EQ(item->Impostos()->ICMS.CST, u"020"_s);
    EXPECT_TRUE(item->BloquearAlteracaoItemNF);
    EXPECT_EQ(item->Id_PerfilImposto_Tributacao, 10);

    // The customer moves to another state: the same item is taxed again from the header.
    cliente(u"RJ"_s);
    TImpostoBO::destruirInstancia();
    motor().CarregaImpostosItem(*tributada.ItemTributado(item), false);
    EXPECT_EQ(item->Impostos()->ICMS.Aliquota, 7.0);
    EXPECT_EQ(item->Impostos()->ICMS.CST, u"000"_s);
}

} // namespace
