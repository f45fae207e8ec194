#include "finance/payments/UTipoPagamento.h"

#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TTipoFormaPagamentoUtilTest, NomesIdsEDescricoesEmTodasAsDirecoes)
{
    struct Caso
    {
        TTipoFormaPagamento tipo;
        QString nome;
        QString descricao;
    };
    const Caso casos[] = {
        {tfDinheiro, u"DINHEIRO"_s, u"Dinheiro"_s},
        {tfCheque, u"CHEQUE"_s, u"Cheque"_s},
        {tfConvenio, u"CONVENIO"_s, u"Convênio"_s},
        {tfCartaoTEF, u"TEF"_s, u"Cartão - TEF"_s},
        {tfCartaoPOS, u"POS"_s, u"Cartão - POS"_s},
        {tfReceber, u"RECEBER"_s, u"Receber"_s},
        {tfTicket, u"TICKET"_s, u"Ticket"_s},
        {tfCredito, u"CREDITO"_s, u"Crédito aproveitado"_s},
        {tfDeposito, u"DEPOSITO"_s, u"Depósito bancário"_s},
        {tfFinanciamento, u"FINANCIAMENTO"_s, u"Financiamento"_s},
        {tfNenhum, u"NENHUM"_s, u"Não informado"_s},
    };
    int id = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(c.tipo), c.nome);
        EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(c.nome), c.tipo);
        EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(c.nome.toLower()), c.tipo);
        EXPECT_EQ(TTipoFormaPagamentoUtil::getTipoId(c.tipo), id);
        EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(id), c.tipo);
        EXPECT_EQ(TTipoFormaPagamentoUtil::getDescricaoAmigavel(c.tipo), c.descricao);
        ++id;
    }
}

TEST(TTipoFormaPagamentoUtilTest, NomeDesconhecidoEDinheiro)
{
    EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(u"tef"_s), tfCartaoTEF);
    EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(u"PIX"_s), tfDinheiro);
    EXPECT_EQ(TTipoFormaPagamentoUtil::getTipo(QString()), tfDinheiro);
}
