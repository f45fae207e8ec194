#include "sales/payments/UPagamentoEmReceberImpl.h"

#include "sales/payments/UPagamentoEmTicket.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/MensagemDeErro.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime g_emissao(QDate(2025, 4, 10), QTime(14, 30));

/// "value@dd/mm/yyyy hh:mm" per instalment.
QStringList parcelas(const QList<TParcela> &pLista)
{
    QStringList linhas;
    for (const TParcela &p : pLista)
        linhas << u"%1@%2"_s.arg(p.ValorSemJuros, 0, 'f', 2)
                      .arg(p.DtVencimento.toString(u"dd/MM/yyyy hh:mm"_s));
    return linhas;
}

class TReceberTest : public ::testing::Test
{
protected:
    TReceber receber(double pValor)
    {
        TReceber r;
        r.Conexao = &banco.Conexao();
        r.ValorSemJuros = pValor;
        r.DtEmissao = g_emissao;
        r.DtEmissaoReal = g_emissao;
        r.DataEntrega = g_emissao;
        r.DataFaturamento = g_emissao;
        return r;
    }

    TBancoModelo banco;
};

TEST_F(TReceberTest, PorNumeroDeParcelas)
{
    TReceber r = receber(100);
    r.Prazo.Numparcelas = 3;
    r.Prazo.IntervaloDiasParcelas = 30;
    r.pGeraParcelasAutomaticas();
    EXPECT_EQ(parcelas(r.Parcelas), (QStringList{u"33.33@10/05/2025 14:30"_s,
                                                 u"33.33@09/06/2025 14:30"_s,
                                                 u"33.34@09/07/2025 14:30"_s}));

    // The half cent of 0.125 goes to the even 0.12.
    TReceber meio = receber(0.25);
    meio.Prazo.Numparcelas = 2;
    meio.Prazo.IntervaloDiasParcelas = 30;
    meio.pGeraParcelasAutomaticas();
    EXPECT_EQ(parcelas(meio.Parcelas),
              (QStringList{u"0.12@10/05/2025 14:30"_s, u"0.13@09/06/2025 14:30"_s}));
    EXPECT_DOUBLE_EQ(meio.TotalComJuros(), 0.25);
}

TEST_F(TReceberTest, VencimentoRepetidoEhRecusado)
{
    TReceber r = receber(100);
    r.Prazo.Numparcelas = 2;
    r.Prazo.IntervaloDiasParcelas = 0;
    EXPECT_EQ(mensagemDe([&] { r.pGeraParcelasAutomaticas(); }),
              u"Erro ao gerar parcelas automáticas para o Receber.\rErro ao gerar parcelas "
              "através do número de parcelas.\rJá existe uma parcela com esta data de "
              "vencimento."_s);
    EXPECT_EQ(r.Parcelas.size(), 1);
}

TEST_F(TReceberTest, PorPrazosFixos)
{
    TReceber r = receber(250);
    r.Prazo.Prazo1 = 30;
    r.Prazo.Prazo2 = 60;
    r.Prazo.Percent1 = 40;
    r.Prazo.Percent2 = 60;
    r.pGeraParcelasAutomaticas();
    EXPECT_EQ(parcelas(r.Parcelas),
              (QStringList{u"100.00@10/05/2025 14:30"_s, u"150.00@09/06/2025 14:30"_s}));

    // Terms 0, 30 and 60 without percentages: thirds, the last taking the rest; the callback
    // gets the details and Parcelas stays as it was.
    TReceber tercos = receber(100);
    tercos.Prazo.Prazo2 = 30;
    tercos.Prazo.Prazo3 = 60;
    QStringList recebidas;
    tercos.pGeraParcelasAutomaticas(
        [&](const UPagamentoEmReceberImpl::TColDetalhesParcelas &p) { recebidas = parcelas(p); });
    EXPECT_EQ(recebidas, (QStringList{u"33.33@10/04/2025 14:30"_s, u"33.33@10/05/2025 14:30"_s,
                                      u"33.34@09/06/2025 14:30"_s}));
    EXPECT_TRUE(tercos.Parcelas.isEmpty());
}

TEST_F(TReceberTest, ParcelaComJurosETicket)
{
    TParcela p(1, 100, 3, g_emissao, g_emissao);
    EXPECT_DOUBLE_EQ(p.ValorComJuros(), 110);
    TReceber vazio;
    EXPECT_EQ(vazio.TotalComJuros(), 0);

    TTicket t;
    t.Quantidade = 2;
    t.ValorUnitario = 10;
    t.DescontoValor = 1;
    t.DescontoPercentual = 15;
    EXPECT_DOUBLE_EQ(t.Total(), 15);
    t.pLimpaTicket();
    EXPECT_EQ(t.Total(), 0);
}

} // namespace
