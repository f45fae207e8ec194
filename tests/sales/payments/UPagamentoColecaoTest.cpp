#include "sales/payments/UPagamentoColecao.h"

#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_emissaoPagamentoColecao(QDate(2025, 4, 10), QTime(14, 30));

TCheque chequePagamentoColecao(const QString &pNumero, double pValor)
{
    TCheque c;
    c.CodBanco = u"001"_s;
    c.Agencia = u"12"_s;
    c.Conta = u"34"_s;
    c.NumeroCheque = pNumero;
    c.setDtEmissao(u"10/04/2025"_s);
    c.setDtEntrada(u"10/05/2025"_s);
    c.Valor = pValor;
    return c;
}

/// A payment with every part filled.
void preenchePagamentoColecao(TColPagamentos &p)
{
    p.ValorApagar = 500.0;
    p.Dinheiro = 50.0;
    ASSERT_TRUE(p.Cheques.Adiciona(chequePagamentoColecao(u"1"_s, 30.0)));
    ASSERT_TRUE(p.Cheques.Adiciona(chequePagamentoColecao(u"2"_s, 20.0)));
    p.Receber.ValorSemJuros = 100.0;
    p.Receber.Prazo.Codprazo = u"030"_s;
    p.Receber.Parcelas.PAdiciona(TParcela(1, 60.0, 0.0, g_emissaoPagamentoColecao,
                                          g_emissaoPagamentoColecao.addDays(30)));
    p.Receber.Parcelas.PAdiciona(TParcela(2, 40.0, 0.0, g_emissaoPagamentoColecao,
                                          g_emissaoPagamentoColecao.addDays(60)));
    p.Receber.DetalhesParcelas.PAdicionaDetalhes(TParcela(1, 100.0, 0.0, g_emissaoPagamentoColecao,
                                                          g_emissaoPagamentoColecao));
    p.Receber.ValorEncargoPrazo = 3.0;
    p.Receber.ValorEncargoAnterior = 2.0;
    p.Receber.InformouManualmente = true;
    p.Receber.AtualizouEncargo = true;
    p.Ticket.Quantidade = 2;
    p.Ticket.ValorUnitario = 10.0;
    p.Ticket.DescontoValor = 1.0;
    p.Ticket.DescontoPercentual = 15.0;
    p.Dav_encerramento.Id_dav = u"DV1"_s;
    p.Dav_encerramento.TrocoGerado = 4.0;
}

/// The card, financing, deposit, credit and digital parts, 10 + 20 + 3 + 40 + 5 + 7 + 9.
void preencheOutrasPartesPagamentoColecao(TColPagamentos &p)
{
    TPagamentoEmConvenio pos;
    pos.Valor = 10.0;
    p.CartoesPOS.Adiciona(pos);
    TPagamentoEmCartaoTef tef;
    tef.Vlrcartao = 20.0;
    tef.Vlracrescimo = 3.0;
    tef.Rede = u"REDE"_s;
    p.CartoesTEF.Adiciona(tef);
    p.Financiamento.setValor(40.0);
    p.Deposito.Valor = 5.0;
    p.Creditos.PAdiciona(TDavpv_credito{u"01"_s, u"1"_s, u"99"_s, u"1"_s, u"M"_s, u"55"_s,
                                        u"1"_s, 7.0, u"01"_s});
    p.ColCreditos.PAdiciona(TCreditos());
    TPagamentoDigital pix;
    pix.Valor = 9.0;
    pix.Status = TPagamentoDigital::stConcluida;
    p.CartDigitais.Adiciona(pix);
}

} // namespace

TEST(TColPagamentosTest, TotalInformadoSomaAsPartes)
{
    TColPagamentos p(nullptr);
    EXPECT_EQ(p.TotalInformado(), 0.0);
    preenchePagamentoColecao(p);
    // cheques 50 + cash 50 + instalments 100 + tickets (10 - 1 - 1.50) x 2
    EXPECT_DOUBLE_EQ(p.TotalInformado(), 215.0);
    preencheOutrasPartesPagamentoColecao(p);
    EXPECT_DOUBLE_EQ(p.TotalInformado(), 215.0 + 94.0);
}

TEST(TColPagamentosTest, LimpaTudoGuardaCondicaoDetalhesEValorAPagar)
{
    TColPagamentos p(nullptr);
    preenchePagamentoColecao(p);
    preencheOutrasPartesPagamentoColecao(p);
    p.pLimpaTudo();

    EXPECT_EQ(p.TotalInformado(), 0.0);
    EXPECT_EQ(p.Dinheiro, 0.0);
    EXPECT_EQ(p.Cheques.Count(), 0);
    EXPECT_TRUE(p.Receber.Parcelas.isEmpty());
    EXPECT_EQ(p.Receber.ValorSemJuros, 0.0);
    EXPECT_EQ(p.Receber.ValorEncargoPrazo, 0.0);
    EXPECT_EQ(p.Receber.ValorEncargoAnterior, 0.0);
    EXPECT_FALSE(p.Receber.InformouManualmente);
    EXPECT_FALSE(p.Receber.AtualizouEncargo);
    EXPECT_EQ(p.Ticket.Quantidade, 0.0);
    EXPECT_EQ(p.Ticket.ValorUnitario, 0.0);
    EXPECT_TRUE(p.Dav_encerramento.Id_dav.isEmpty());
    EXPECT_EQ(p.Dav_encerramento.TrocoGerado, 0.0);
    EXPECT_TRUE(p.CartoesPOS.isEmpty());
    EXPECT_TRUE(p.CartoesTEF.isEmpty());
    EXPECT_EQ(p.Financiamento.Valorfinanciado, 0.0);
    EXPECT_EQ(p.Financiamento.Coeficienteselecionado, -1);
    EXPECT_EQ(p.Deposito.Valor, 0.0);
    EXPECT_TRUE(p.Creditos.isEmpty());
    EXPECT_TRUE(p.ColCreditos.isEmpty());
    EXPECT_TRUE(p.CartDigitais.isEmpty());

    EXPECT_EQ(p.ValorApagar, 500.0);
    EXPECT_EQ(p.Receber.Prazo.Codprazo, u"030"_s);
    EXPECT_EQ(p.Receber.DetalhesParcelas.size(), 1);
    EXPECT_TRUE(p.Receber.DtEmissao.isValid());
}

TEST(TColPagamentosTest, ChequePorIndice)
{
    TColPagamentos p(nullptr);
    preenchePagamentoColecao(p);
    EXPECT_EQ(p.getCheque(1).NumeroCheque, u"2"_s);

    p.SetCheque(1, chequePagamentoColecao(u"9"_s, 70.0));
    EXPECT_EQ(p.getCheque(1).NumeroCheque, u"9"_s);
    EXPECT_EQ(p.Cheques.Count(), 2);
    EXPECT_DOUBLE_EQ(p.Cheques.TotalChequeGeral(), 100.0);

    EXPECT_EQ(mensagemDe([&] { p.SetCheque(2, chequePagamentoColecao(u"8"_s, 1.0)); }),
              u"Cheque inexistente na posição 2."_s);
    EXPECT_EQ(mensagemDe([&] { p.getCheque(-1); }), u"Cheque inexistente na posição -1."_s);
}

TEST(TColPagamentosTest, CartoesEPagamentosDigitaisPorIndice)
{
    TColPagamentos p(nullptr);
    preencheOutrasPartesPagamentoColecao(p);
    EXPECT_EQ(p.getCartaoTEF(0).Rede, u"REDE"_s);
    TPagamentoEmConvenio pos;
    pos.Valor = 1.0;
    p.setCartaoPOS(0, pos);
    EXPECT_DOUBLE_EQ(p.getCartaoPOS(0).Valor, 1.0);
    TPagamentoDigital pix = p.getPagtoDigital(0);
    pix.Status = TPagamentoDigital::stAtiva;
    p.setPagtoDigital(0, pix);
    EXPECT_DOUBLE_EQ(p.CartDigitais.Total(), 0.0);
    EXPECT_EQ(mensagemDe([&] { p.getCartaoPOS(1); }), u"Cartão POS inexistente na posição 1."_s);
    EXPECT_EQ(mensagemDe([&] { p.setPagtoDigital(3, pix); }),
              u"Pagamento digital inexistente na posição 3."_s);
}
