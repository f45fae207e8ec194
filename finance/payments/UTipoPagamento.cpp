#include "finance/payments/UTipoPagamento.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, tfNenhum + 1> g_nomesUTipoPagamento = {
    u"DINHEIRO"_s, u"CHEQUE"_s,  u"CONVENIO"_s, u"TEF"_s,           u"POS"_s,    u"RECEBER"_s,
    u"TICKET"_s,   u"CREDITO"_s, u"DEPOSITO"_s, u"FINANCIAMENTO"_s, u"NENHUM"_s,
};

const std::array<QString, tfNenhum + 1> g_descricoesUTipoPagamento = {
    u"Dinheiro"_s,
    u"Cheque"_s,
    u"Convênio"_s,
    u"Cartão - TEF"_s,
    u"Cartão - POS"_s,
    u"Receber"_s,
    u"Ticket"_s,
    u"Crédito aproveitado"_s,
    u"Depósito bancário"_s,
    u"Financiamento"_s,
    u"Não informado"_s,
};

} // namespace

TTipoFormaPagamento TTipoFormaPagamentoUtil::getTipo(const QString &pNome)
{
    const QString nome = pNome.toUpper();
    for (int i = 0; i <= tfNenhum; ++i)
        if (g_nomesUTipoPagamento[i] == nome)
            return static_cast<TTipoFormaPagamento>(i);
    return tfDinheiro;
}

QString TTipoFormaPagamentoUtil::getTipo(TTipoFormaPagamento pTipo)
{
    return g_nomesUTipoPagamento[getTipoId(pTipo)];
}

int TTipoFormaPagamentoUtil::getTipoId(TTipoFormaPagamento pTipo)
{
    return static_cast<int>(pTipo);
}

TTipoFormaPagamento TTipoFormaPagamentoUtil::getTipo(int pId)
{
    if (pId < 0 || pId > tfNenhum)
        return tfNenhum;
    return static_cast<TTipoFormaPagamento>(pId);
}

QString TTipoFormaPagamentoUtil::getDescricaoAmigavel(TTipoFormaPagamento pTipo)
{
    return g_descricoesUTipoPagamento[getTipoId(pTipo)];
}
