#include "tax/documents/ClasseImposto.h"

#include "invoicing/model/UInfoImportacaoNFE.h"
#include "tax/documents/UDigitacaoEmissaoNfBO.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"
#include "tests/tax/config/BancoTributario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// An item of pDocumento: quantity, unit price and kind ("S" service).
TItemDocumento &itemDocumento(TDocumento &pDocumento, const QString &pCodProd, double pQuantidade,
                              double pPreco, const QString &pTipo = u"P"_s)
{
    auto item = std::make_unique<TItemDocumento>(pDocumento);
    item->CodProd = pCodProd;
    item->TipoProd = pTipo;
    item->Quantidade = pQuantidade;
    item->PrecoUnit = pPreco;
    return pDocumento.Adiciona(std::move(item));
}

/// Counts the incidence computations the document runs.
class TDocumentoContado : public TDocumento
{
public:
    void CalculaIncidenciasPisCofins() override { chamadas << u"PisCofins"_s; }
    void CalculaIncidenciasIpi() override { chamadas << u"Ipi"_s; }
    QStringList chamadas;
};

TEST(TDocumentoTest, DescontoDoCabecalhoEValoresDoItem)
{
    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &item = itemDocumento(documento, u"A"_s, 3, 10);
    item.DescontoValor = 1;
    documento.SetDescontoPercentual(10);
    documento.SetDescontoValor(2);
    EXPECT_EQ(item.CodGrade, u"0000"_s);
    EXPECT_EQ(item.ValorProdutoComDesconto(), 27.0);
    EXPECT_NEAR(item.ValorComDescontoCabecalho(tPropria), 22.3, 1e-12); // 27 × (0.9 × 27 − 2) / 27
    EXPECT_NEAR(item.TotalRateado(), 22.3, 1e-12);
    EXPECT_EQ(documento.Item(TIdentificacaoProduto{u"A"_s, u"0000"_s}), &item);

    TDigitacaoEmissaoNfBO dois;
    itemDocumento(dois, u"A"_s, 5, 10).DescontoValor = 1;
    itemDocumento(dois, u"B"_s, 5, 10).DescontoValor = 2;
    EXPECT_EQ(dois.DescontoItens(), 3.0); // per unit, not 15
}

TEST(TDocumentoTest, PartesDoItem)
{
    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &servico = itemDocumento(documento, u"S1"_s, 1, 30, u"S"_s);
    TItemDocumento &mercadoria = itemDocumento(documento, u"M1"_s, 1, 70);
    mercadoria.AliqIcm = 18;
    EXPECT_EQ(servico.PercentualRateioItemSomenteServico(), 0.3);
    EXPECT_EQ(mercadoria.PercentualRateioItemSomenteServico(), 0.0);
    EXPECT_EQ(mercadoria.PercentualRateioItemGeral(), 0.7);
    EXPECT_EQ(mercadoria.PercentualRateioItemSomenteProduto(), 1.0);
    EXPECT_EQ(servico.PercentualRateioItemSomenteProdutoComIcms(), 0.0);
    EXPECT_EQ(mercadoria.PercentualRateioItemSomenteProdutoComIcms(), 1.0);
    documento.SetValorFrete(50);
    EXPECT_EQ(mercadoria.FreteRateado(), 50.0);

    TDigitacaoEmissaoNfBO zerado;
    EXPECT_EQ(itemDocumento(zerado, u"Z"_s, 1, 0).PercentualRateioItemGeral(), 0.0);
}

TEST(TDocumentoTest, TiposConvertidos)
{
    struct Caso
    {
        const char16_t *cfop;
        TTipoDocumento tipo;
    };
    for (const Caso &caso :
         {Caso{u"1102", tEntrada}, Caso{u"2102", tEntrada}, Caso{u"5102", tSaida},
          Caso{u"7101", tSaida}, Caso{u"4102", tNulo}, Caso{u"", tNulo}, Caso{u"   ", tNulo}}) {
        SCOPED_TRACE(QString::fromUtf16(caso.cfop).toStdString());
        EXPECT_EQ(TConverterTipos::TipoDocumento(QString::fromUtf16(caso.cfop)), caso.tipo);
    }
    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &item = itemDocumento(documento, u"A"_s, 1, 1, u"s"_s);
    EXPECT_EQ(item.RetornaTipoProduto(), tNaoDefinido);
    EXPECT_EQ(TConverterTipos::TipoProduto(u"s"_s), tServico);
    documento.SetCFOP(u"5102A"_s);
    EXPECT_EQ(documento.CFOP(), u"5102"_s);
    EXPECT_EQ(item.TipoDocumento(), tSaida);
}

TEST(TDocumentoTest, ExcluiPelaIdentificacao)
{
    TDigitacaoEmissaoNfBO documento;
    itemDocumento(documento, u"A"_s, 1, 1);
    itemDocumento(documento, u"B"_s, 1, 1);
    TItemDocumento &terceiro = itemDocumento(documento, u"C"_s, 1, 1);
    terceiro.SetValorIpi(4);
    documento.Delete(TIdentificacaoProduto{u"X"_s, u"0000"_s});
    EXPECT_EQ(documento.Count(), 3);
    documento.Delete(TIdentificacaoProduto{u"C"_s, u"0000"_s});
    EXPECT_EQ(documento.Count(), 2);
    // Its entries stay in the collections.
    EXPECT_EQ(documento.ColIpi().PContador(), 2);
    EXPECT_EQ(documento.ColIpi().ValorIpi(), 4.0);
}

TEST(TDocumentoTest, CadaMudancaDoCabecalhoRecalculaUmaVez)
{
    TDocumentoContado documento;
    documento.SetValorFrete(10);
    EXPECT_EQ(documento.chamadas, QStringList({u"PisCofins"_s, u"Ipi"_s}));
    documento.chamadas.clear();
    documento.CodEmpresa = u"01"_s; // only stores
    EXPECT_TRUE(documento.chamadas.isEmpty());
}

TEST(TDocumentoTest, RetencaoDoServico)
{
    TDigitacaoEmissaoNfBO documento;
    documento.PercPIS = 0.65;
    documento.PercCOFINS = 3;
    documento.PercCsll = 1;
    TItemDocumento &servico = itemDocumento(documento, u"S1"_s, 1, 1000, u"S"_s);
    servico.RetemPisCofins = true;
    const TPisCofins &pisCofins = *documento.ColPisCofins().Item(0);
    EXPECT_EQ(pisCofins.ValorRetido(), 46.5);
    EXPECT_EQ(documento.ColPisCofins().ValorRetido(), 46.5);
    documento.VlrMinPISCOFINS = 50;
    EXPECT_EQ(pisCofins.ValorRetido(), 0.0);
    EXPECT_EQ(documento.ColPisCofins().ValorRetido(), 0.0);

    TItemDocumento &mercadoria = itemDocumento(documento, u"M1"_s, 1, 10);
    mercadoria.RetemPisCofins = true;
    EXPECT_EQ(documento.ColPisCofins().Item(1)->ValorPisRetido(), 0.0);
}

TEST(TDocumentoTest, BaseDePisCofins)
{
    TClassPisCofins linha;
    linha.VlrProduto = 100;
    linha.AliqPis = 1.65;
    linha.Quantidade = 4;
    EXPECT_EQ(linha.VlrPis(), 1.65);
    EXPECT_EQ(linha.BasePisDaGrade(0), 100.0);
    EXPECT_EQ(linha.BasePisDaGrade(2), 50.0);

    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &item = itemDocumento(documento, u"A"_s, 1, 100);
    const TPisCofins &pisCofins = *documento.ColPisCofins().Item(0);
    EXPECT_EQ(pisCofins.BasePis(), 100.0);
    item.BasePisCofins = 0; // fixed from outside
    EXPECT_EQ(pisCofins.BasePis(), 0.0);
}

TEST(TDigitacaoEmissaoNfBOTest, IncidenciasNaBaseDePisCofins)
{
    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &item = itemDocumento(documento, u"A"_s, 1, 100);
    documento.Parametros.PisCofinsIncideFrete = true;
    documento.SetValorFrete(50);
    EXPECT_EQ(documento.IncidenciaFreteBasePisCofins, 50.0);
    EXPECT_EQ(documento.ColPisCofins().Item(0)->BasePis(), 150.0);
    documento.Parametros.PisCofinsIncideFrete = false;
    documento.SetValorFrete(50);
    EXPECT_EQ(documento.IncidenciaFreteBasePisCofins, 0.0);

    documento.Parametros.PisCofinsIncideEncargos = true;
    documento.SetEncargos(30);
    documento.Parametros.PisCofinsIncideEncargos = false;
    documento.SetEncargos(30);
    EXPECT_EQ(documento.IncidenciaEncargos, 30.0); // never reset, and no part of the base
    EXPECT_EQ(documento.ColPisCofins().Item(0)->BasePis(), 100.0);

    documento.Parametros.PisCofinsIncideDescontos = true;
    documento.SetDescontoPercentual(10);
    EXPECT_EQ(item.IncidenciaDescontoItemBasePisCofins, 10.0);

    // With the declaration's base, each item's base is that of its product's addition.
    TInfoImportacaoNFE importacao;
    auto adicao = std::make_shared<TProdutoAdicao>();
    adicao->CodProd = u"A"_s;
    adicao->VlrBasePisCoFins = 80;
    adicao->VlrImposto = 5;
    importacao.Add(adicao);
    documento.SetaColecaoImpostoImportacao(&importacao);
    documento.SetBasePisCofinsIgualDI(true);
    item.AliqPis = 1.65;
    documento.RecalculaIncidencias();
    EXPECT_EQ(item.BasePisCofins, 80.0);
    EXPECT_NEAR(documento.ColPisCofins().Item(0)->ValorPis(), 1.32, 1e-12);
}

TEST(TVariosPedidosBOTest, DescontoRepartidoPorTodasAsNotas)
{
    TColecaoDocumentoVariosPedidos notas;
    TVariosPedidosBO &primeira = notas.RetornaOuCria(TIdentificacaoNF{u"1"_s, u"1"_s});
    TVariosPedidosBO &segunda = notas.RetornaOuCria(TIdentificacaoNF{u"2"_s, u"1"_s});
    EXPECT_EQ(&notas.RetornaOuCria(TIdentificacaoNF{u"1"_s, u"1 "_s}), &primeira);
    EXPECT_EQ(notas.Count(), 2);
    TItemDocumento &item = itemDocumento(primeira, u"A"_s, 1, 300);
    itemDocumento(segunda, u"B"_s, 1, 700);
    primeira.Parametros.PisCofinsIncideDescontos = true;
    primeira.SetDescontoValor(50);
    EXPECT_NEAR(item.IncidenciaDescontoItemBasePisCofins, 15.0, 1e-9); // 300 / 1000 × 50
    EXPECT_EQ(notas.TotalGeral(), 1000.0);

    const TIdentificacaoProduto a{u"A"_s, u"0000"_s};
    EXPECT_EQ(primeira.Item(u"1"_s, u"1"_s, a), &item);
    EXPECT_EQ(primeira.Item(u"9"_s, u"1"_s, a), nullptr);
    EXPECT_EQ(notas.RetornaItemDocumento(u"1"_s, u"1"_s, a), &item);
    const auto copia = notas.RetornaCopiaItemDocumento(segunda, a);
    ASSERT_TRUE(copia);
    EXPECT_EQ(&copia->Documento(), &segunda);
    EXPECT_EQ(copia->ValorProduto(), 300.0);
    EXPECT_FALSE(notas.RetornaCopiaItemDocumento(segunda, {u"X"_s, u"0000"_s}));
    notas.DeletaItemDocumento(a);
    EXPECT_EQ(notas.Item(a), nullptr);
}

// ---------------------------------------------------------------------------------------------
// What the database gives

class TDocumentoBancoTest : public TBancoTributarioTest
{
};

TEST_F(TDocumentoBancoTest, DadosPadraoDePisCofinsDoProduto)
{
    banco.Executa({u"DELETE FROM PARATLM"_s,
                   u"INSERT INTO PARATLM (PERCPIS, PERCCOFINS) VALUES (0.65, 0)"_s});
    struct Caso
    {
        const char *nome;
        TTipoDocumento tipo;
        int naoGera;
        const char16_t *pis;
        double aliqPis;
        const char16_t *cofins;
    };
    const Caso casos[] = {{"saida", tSaida, 0, u"01", 0.65, u"99"},
                          {"entrada", tEntrada, 0, u"50", 0.65, u"98"},
                          {"sem gerar PIS/COFINS", tSaida, 1, u"99", 0, u"99"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto dados = TPisCofins::RetornaDadosPisCofins(compartilhada(), u"01"_s, u"SEMCST"_s,
                                                             caso.naoGera, caso.tipo);
        EXPECT_EQ(dados->CodProd, u"SEMCST"_s);
        EXPECT_EQ(dados->PisCST, QString::fromUtf16(caso.pis));
        EXPECT_EQ(dados->AliqPis, caso.aliqPis);
        EXPECT_EQ(dados->CofinsCST, QString::fromUtf16(caso.cofins));
        EXPECT_EQ(dados->AliqCofins, 0.0);
    }
}

TEST_F(TDocumentoBancoTest, FraseDaCargaTributaria)
{
    banco.Executa({u"DELETE FROM PARANF"_s,
                   u"INSERT INTO PARANF (CALCTRIBUTOAPROX, FONTETRIBUTOAPROX) "
                   "VALUES ('S', 'IBPT')"_s});
    TDigitacaoEmissaoNfBO documento;
    documento.Conexao = &compartilhada();
    EXPECT_EQ(documento.DadosAdicionaisLeiFederal_12_741_2012(), QString()); // no items
    TItemDocumento &item = itemDocumento(documento, u"A"_s, 1, 100);
    item.CodTribut = u"060"_s;
    item.objCargaTributaria.Aliqnac = 13.45;
    item.objCargaTributaria.Aliqimp = 20;
    item.objCargaTributaria.AliqEst = 18;
    item.objCargaTributaria.Chave = u"A1B2C3"_s;
    EXPECT_EQ(documento.DadosAdicionaisLeiFederal_12_741_2012(),
              u" Trib. aprox.: R$ 13,45 Federal e R$ 18,00 Estadual Fonte: IBPT A1B2C3"_s);
    EXPECT_EQ(documento.DadosAdicionaisLeiFederal_12_741_2012SoServicos(), QString());
    item.CodTribut = u"160"_s; // imported goods take the import rate
    EXPECT_EQ(item.TotalAproximadoTributosFederais(), 20.0);
    item.objCargaTributaria.AliqMun = 2;
    EXPECT_EQ(documento.DadosAdicionaisLeiFederal_12_741_2012SoProduto(),
              u" Trib. aprox.: R$ 20,00 Federal, R$ 18,00 Estadual e R$ 2,00 Municipal Fonte: "
              "IBPT A1B2C3"_s);
    banco.Executa(u"UPDATE PARANF SET CALCTRIBUTOAPROX = 'N'"_s);
    EXPECT_EQ(documento.DadosAdicionaisLeiFederal_12_741_2012(), QString());

    // A header discount lowers each item's value proportionally.
    TDigitacaoEmissaoNfBO dois;
    TItemDocumento &a = itemDocumento(dois, u"A"_s, 1, 60);
    TItemDocumento &b = itemDocumento(dois, u"B"_s, 1, 40);
    dois.SetDescontoValor(10);
    EXPECT_NEAR(a.ValorCalculoCargaTributaria(), 54, 1e-9);
    EXPECT_NEAR(b.ValorCalculoCargaTributaria(), 36, 1e-9);
}

TEST_F(TDocumentoBancoTest, CargaDoItemSemNCMFicaComOQueTinha)
{
    banco.Executa({u"DELETE FROM CARGATRIB"_s,
                   u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, ALIQNAC, CHAVE) "
                   "VALUES ('01', 123456789, 0, '1', 5, 'NBS')"_s});
    TDigitacaoEmissaoNfBO documento;
    TItemDocumento &servico = itemDocumento(documento, u"S1"_s, 1, 100, u"S"_s);
    servico.NBS = u"123456789"_s;
    servico.objCargaTributaria.Chave = u"ANTES"_s;
    servico.PCarregaCargaTributaria(u"01"_s, compartilhada());
    EXPECT_EQ(servico.objCargaTributaria.Chave, u"ANTES"_s);
    servico.NCM = u"00000000"_s;
    documento.PRecarregaCargaTributaria(u"01"_s, compartilhada());
    EXPECT_EQ(servico.objCargaTributaria.Chave, u"NBS"_s);
    EXPECT_EQ(servico.objCargaTributaria.Aliqnac, 5.0);
}

} // namespace
