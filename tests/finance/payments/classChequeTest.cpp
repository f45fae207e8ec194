#include "finance/payments/classCheque.h"
#include "finance/cheques/UPreterc.h"

#include "core/ui/uMessageUtil.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TCheque chequeClassCheque(const QString &pConta, const QString &pNumero, const QString &pEmissao,
                          const QString &pEntrada, double pValor)
{
    TCheque c;
    c.CodBanco = u"001"_s;
    c.Agencia = u"12"_s;
    c.Conta = pConta;
    c.NumeroCheque = pNumero;
    c.setDtEmissao(pEmissao);
    c.setDtEntrada(pEntrada);
    c.Valor = pValor;
    return c;
}

TEST(TChequeTest, TipoHashEDocumento)
{
    TCheque c;
    c.setDtEmissao(u"10/05/2024"_s);
    EXPECT_EQ(c.TipoCheque(), u"XX"_s);
    c.setDtEntrada(u"10/06/2024"_s);
    EXPECT_EQ(c.TipoCheque(), u"PREDATADO"_s);
    c.setDtEntrada(u"10/05/2024"_s);
    EXPECT_EQ(c.TipoCheque(), u"A VISTA"_s);
    c.CodBanco = u" 001"_s;
    c.Agencia = u"12 "_s;
    c.Conta = u"34"_s;
    c.NumeroCheque = u"56"_s;
    EXPECT_EQ(c.HashCode(), u"001123456"_s);
    c.setCNPJCPF(u"11.222.333/0001-81"_s);
    EXPECT_EQ(c.CNPJCPF(), u"11.222.333/000"_s);
}

TEST(TColChequesTest, RepetidoRecusadoETotais)
{
    TMensagensGravadas mensagens;
    TColCheques lista;
    EXPECT_TRUE(
        lista.Adiciona(chequeClassCheque(u"34"_s, u"1"_s, u"10/05/2024"_s, u"10/05/2024"_s, 100)));
    EXPECT_FALSE(
        lista.Adiciona(chequeClassCheque(u"34"_s, u"1"_s, u"10/05/2024"_s, u"10/05/2024"_s, 5)));
    EXPECT_EQ(mensagens.informacoes(), QStringList{u"Cheque já Informado!"_s});
    EXPECT_TRUE(
        lista.Adiciona(chequeClassCheque(u"35"_s, u"1"_s, u"10/05/2024"_s, u"10/06/2024"_s, 200)));
    // Entered before its issue: "A VISTA", yet not entered on its issue date.
    EXPECT_TRUE(
        lista.Adiciona(chequeClassCheque(u"36"_s, u"1"_s, u"10/05/2024"_s, u"09/05/2024"_s, 30)));
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_DOUBLE_EQ(lista.TotalCheque(), 130.0);
    EXPECT_DOUBLE_EQ(lista.TotalPreDatado(), 200.0);
    EXPECT_DOUBLE_EQ(lista.TotalAvista(), 100.0);
    EXPECT_DOUBLE_EQ(lista.TotalChequeGeral(), 330.0);
    lista.Deleta(0);
    EXPECT_DOUBLE_EQ(lista.TotalChequeGeral(), 230.0);
    lista.PLimparPropriedades();
    EXPECT_EQ(lista.Count(), 0);
}

TEST(TPretercTest, ChequeDoPagamento)
{
    TCheque c = chequeClassCheque(u"34"_s, u"56"_s, u"10/05/2024"_s, u"12/05/2024"_s, 80);
    c.NomeSacado = QString(60, u'A');
    c.setCNPJCPF(u"123456789012345678"_s);
    c.Lancado = u"N"_s;
    const TPreterc p(c, u"01"_s, u"00000001"_s, u"V1"_s, u"000000000009"_s, u"ANA"_s);
    EXPECT_EQ(p.ToString(), u"01001123456"_s);
    EXPECT_EQ(p.Sacado.size(), 50);
    EXPECT_EQ(p.Cgccpf, u"12345678901234"_s);
    EXPECT_EQ(p.Dt_entrada.date(), QDate(2024, 5, 12));
    EXPECT_EQ(p.Codbancocustodia, u"9999"_s);
    EXPECT_EQ(p.Codcartcustodiaant, u"999"_s);
    EXPECT_EQ(p.Marcado, u"N"_s);
    EXPECT_EQ(p.Usuario, u"ANA"_s);
    c.setDtEntrada(u"31/02/2024"_s);
    EXPECT_EQ(mensagemDe([&] { TPreterc(c, {}, {}, {}, {}, {}); }),
              u"'31/02/2024' não é uma data válida"_s);
}

} // namespace
