#include "finance/payments/classFormaPagamentoPelvora.h"

#include "tests/support/PrintTo.h"
#include "tests/support/TLocaleDoTeste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_hojeFormaPagamentoPelvora(QDate(2024, 5, 10), QTime(9, 0));

TFormaCheque chequeFormaPagamentoPelvora(double pValor, int pDiasAdiante)
{
    TFormaCheque cheque;
    cheque.EmissaoCheque = g_hojeFormaPagamentoPelvora;
    cheque.EntradaCheque = g_hojeFormaPagamentoPelvora.addDays(pDiasAdiante);
    cheque.ValorCheque = pValor;
    return cheque;
}

TFormaConvenio convenioFormaPagamentoPelvora(double pValor, const QString &pCodPrazo)
{
    return TFormaConvenio(u"01"_s, u"123"_s, u"FULANO"_s, pCodPrazo, {}, {}, pValor, false,
                          tfConvenio, mcNone);
}

TFormaBanco depositoFormaPagamentoPelvora(double pValor)
{
    TFormaBanco banco;
    banco.ValorMov = pValor;
    return banco;
}

} // namespace

TEST(TFormaPagamentoPelvoraTest, NovoResumo)
{
    TFormaPagamentoPelvora fp;
    EXPECT_EQ(fp.TipoNota, 3);
    EXPECT_EQ(fp.Retencoes, 0.0);
    EXPECT_FALSE(fp.IncidiuRetencoes);
    EXPECT_FALSE(fp.GerouTrocoDev);
    EXPECT_FALSE(fp.CreditoPedidoImportado);
    EXPECT_TRUE(fp.TipoDoctoBaixaCredito.isEmpty());
    EXPECT_EQ(fp.TotalFormaPagamento(), 0.0);
    EXPECT_TRUE(fp.ResumoFormaPagamento().isEmpty());
    EXPECT_FALSE(fp.PagamentoAVista());
    EXPECT_FALSE(fp.TEFPendente());
}

TEST(TFormaPagamentoPelvoraTest, TotaisDeCadaFormaMenosOTroco)
{
    TFormaPagamentoPelvora fp;
    fp.Dinheiro = 50.0;
    fp.AprCredito = 5.0;
    fp.ListaCheque.Itens = {chequeFormaPagamentoPelvora(30.0, 10),
                            chequeFormaPagamentoPelvora(20.0, 0),
                            chequeFormaPagamentoPelvora(7.0, -1)};
    fp.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(12.0, u"000"_s)};
    fp.ListaBanco.Itens = {depositoFormaPagamentoPelvora(3.0), depositoFormaPagamentoPelvora(4.0)};
    fp.Receber.ValorTotal = 100.0;
    fp.Financiamento.ValorFinanciado = 200.0;
    fp.Caixa.Valormov = 999.0;
    fp.Troco = 1.0;
    TPagamentoDigital pix;
    pix.Valor = 9.0;
    pix.Status = TPagamentoDigital::stConcluida;
    TPagamentoDigital aguardando = pix;
    aguardando.Status = TPagamentoDigital::stAtiva;
    fp.PagtosDigitais = {pix, aguardando};

    EXPECT_DOUBLE_EQ(fp.RCheque(), 27.0); // an earlier good-for date is a cash cheque too
    EXPECT_DOUBLE_EQ(fp.RChequePreDatado(), 30.0);
    EXPECT_DOUBLE_EQ(fp.RBanco(), 7.0);
    EXPECT_DOUBLE_EQ(fp.RConvenio(), 12.0);
    EXPECT_DOUBLE_EQ(fp.RCaixa(), 999.0);
    EXPECT_DOUBLE_EQ(fp.RPagtoDigital(), 9.0); // a charge still awaiting payment is not paid
    EXPECT_DOUBLE_EQ(fp.TotalFormaPagamento(),
                     50 + 5 + 27 + 30 + 12 + 7 + 100 + 200 + 9 - 1.0);

    fp.Financiamento.ValorFinanciado = -5.0;
    EXPECT_EQ(fp.RFinanciamento(), 0.0);
}

TEST(TFormaPagamentoPelvoraTest, DinheiroEChequePreDatado)
{
    TFormaPagamentoPelvora fp;
    fp.Dinheiro = 50.0;
    fp.ListaCheque.Itens = {chequeFormaPagamentoPelvora(30.0, 10)};
    EXPECT_DOUBLE_EQ(fp.TotalFormaPagamento(), 80.0);
    EXPECT_FALSE(fp.PagamentoAVista());
}

TEST(TFormaPagamentoPelvoraTest, ConvenioSemValorProprioSomaOsSeus)
{
    TFormaConvenio grupo;
    EXPECT_EQ(grupo.ValorConv(), 0.0);
    grupo.Itens = {convenioFormaPagamentoPelvora(10.0, {}), convenioFormaPagamentoPelvora(2.5, {})};
    EXPECT_DOUBLE_EQ(grupo.ValorConv(), 12.5);

    TFormaPagamentoPelvora fp;
    fp.ListaConvenio.Itens = {grupo, convenioFormaPagamentoPelvora(1.0, {})};
    EXPECT_DOUBLE_EQ(fp.RConvenio(), 13.5);

    grupo.setValorConv(4.0);
    EXPECT_DOUBLE_EQ(grupo.ValorConv(), 4.0);
}

TEST(TFormaPagamentoPelvoraTest, PagamentoAVistaSoSemParteAPrazo)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TFormaPagamentoPelvora &)> preenche;
        bool aVista;
    };
    const Caso casos[] = {
        {"dinheiro", [](TFormaPagamentoPelvora &f) { f.Dinheiro = 10.0; }, true},
        {"credito", [](TFormaPagamentoPelvora &f) { f.AprCredito = 10.0; }, true},
        {"deposito",
         [](TFormaPagamentoPelvora &f) { f.ListaBanco.Itens = {depositoFormaPagamentoPelvora(1)}; },
         true},
        {"cheque a vista",
         [](TFormaPagamentoPelvora &f) {
             f.ListaCheque.Itens = {chequeFormaPagamentoPelvora(10.0, 0)};
         },
         true},
        {"convenio 000 sozinho",
         [](TFormaPagamentoPelvora &f) {
             f.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(10.0, u"000"_s)};
         },
         true},
        // the order of the forms does not turn an on-the-spot agreement into a term one
        {"dinheiro e convenio 000",
         [](TFormaPagamentoPelvora &f) {
             f.Dinheiro = 50.0;
             f.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(10.0, u"000"_s)};
         },
         true},
        {"convenio a prazo",
         [](TFormaPagamentoPelvora &f) {
             f.Dinheiro = 50.0;
             f.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(10.0, u"030"_s)};
         },
         false},
        {"convenio sem condicao nem outra forma",
         [](TFormaPagamentoPelvora &f) {
             f.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(10.0, {})};
         },
         false},
        {"financiamento",
         [](TFormaPagamentoPelvora &f) {
             f.Dinheiro = 50.0;
             f.Financiamento.ValorFinanciado = 100.0;
         },
         false},
        {"dinheiro e receber 000",
         [](TFormaPagamentoPelvora &f) {
             f.Dinheiro = 50.0;
             f.Receber.ValorTotal = 20.0;
             f.Receber.CodPrazo = u"000"_s;
         },
         true},
        {"receber a prazo",
         [](TFormaPagamentoPelvora &f) {
             f.Receber.ValorTotal = 20.0;
             f.Receber.CodPrazo = u"001"_s;
         },
         false},
        {"parcela no dia do movimento",
         [](TFormaPagamentoPelvora &f) {
             f.Receber.ColecaoParcelas = {
                 TParcelas({}, {}, g_hojeFormaPagamentoPelvora.addSecs(3600), 20.0, 0.0)};
         },
         true},
        {"parcela em outro dia",
         [](TFormaPagamentoPelvora &f) {
             f.Dinheiro = 50.0;
             f.Receber.ColecaoParcelas = {
                 TParcelas({}, {}, g_hojeFormaPagamentoPelvora.addDays(30), 20.0, 0.0)};
         },
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TFormaPagamentoPelvora fp;
        fp.DataMov = g_hojeFormaPagamentoPelvora;
        c.preenche(fp);
        EXPECT_EQ(fp.PagamentoAVista(), c.aVista);
    }
}

TEST(TFormaPagamentoPelvoraTest, ResumoUmaLinhaPorFormaComValor)
{
    TLocaleDoTeste local(TLocaleDoTeste::brasil());
    TFormaPagamentoPelvora fp;
    fp.Dinheiro = 1234.5;
    EXPECT_EQ(fp.ResumoFormaPagamento(), QStringList{u"     Dinheiro: R$ 1.234,50"_s});

    fp.AprCredito = 1.0;
    fp.ListaBanco.Itens = {depositoFormaPagamentoPelvora(2.0)};
    fp.ListaCheque.Itens = {chequeFormaPagamentoPelvora(3.0, 0),
                            chequeFormaPagamentoPelvora(4.0, 5)};
    fp.ListaConvenio.Itens = {convenioFormaPagamentoPelvora(5.0, u"000"_s)};
    fp.Financiamento.ValorFinanciado = 6.0;
    fp.Receber.ValorTotal = 1000000.0;
    fp.Troco = 1.0;
    fp.Caixa.Valormov = 8.0;
    TPagamentoDigital pix;
    pix.Valor = 9.0;
    pix.Status = TPagamentoDigital::stConcluida;
    fp.PagtosDigitais = {pix};
    const QStringList esperado = {
        u"Aproveit.crédito: R$ 1,00"_s,  u"        Banco: R$ 2,00"_s,
        u"       Cheque: R$ 3,00"_s,     u"Cheque Pré-Datado: R$ 4,00"_s,
        u"     Convênio: R$ 5,00"_s,     u"     Dinheiro: R$ 1.234,50"_s,
        u"Financiamento: R$ 6,00"_s,     u"      Receber: R$ 1.000.000,00"_s,
        u"Carteira Digital: R$ 9,00"_s,
    };
    EXPECT_EQ(fp.ResumoFormaPagamento(), esperado);
}

TEST(TFormaPagamentoPelvoraTest, TefPendenteSoCartaoTefNaoProcessado)
{
    TFormaPagamentoPelvora fp;
    fp.ListaConvenio.Itens = {
        TFormaConvenio(u"01"_s, {}, {}, {}, {}, {}, 10.0, false, tfCartaoPOS, mcCartaoDebito),
        TFormaConvenio(u"02"_s, {}, {}, {}, {}, {}, 10.0, true, tfCartaoTEF, mcCartaoCredito)};
    EXPECT_FALSE(fp.TEFPendente());
    fp.ListaConvenio.Itens.push_back(
        TFormaConvenio(u"03"_s, {}, {}, {}, {}, {}, 10.0, false, tfCartaoTEF, mcCartaoCredito));
    EXPECT_TRUE(fp.TEFPendente());
}
