#pragma once
// The kinds of payment of a sale and of a card, with their names and numbers as the payment
// rows and screens keep them.
#include <QString>

enum TTipoFormaPagamento {
    tfDinheiro,
    tfCheque,
    tfConvenio,
    tfCartaoTEF,
    tfCartaoPOS,
    tfReceber,
    tfTicket,
    tfCredito,
    tfDeposito,
    tfFinanciamento,
    tfNenhum
};

enum TModeloCartao {
    mcNone,
    mcCartaoDebito,
    mcCartaoCredito,
    mcValeAlimentacao,
    mcValeRefeicao,
    mcValePresente,
    mcValeCombustivel
};

class TTipoFormaPagamentoUtil
{
public:
    /// The name in any letter case; an unknown name is cash.
    static TTipoFormaPagamento getTipo(const QString &pNome);
    static QString getTipo(TTipoFormaPagamento pTipo);
    static int getTipoId(TTipoFormaPagamento pTipo);
    /// Ids run from 0 (cash) to 10 (none); any other id is taken as none.
    static TTipoFormaPagamento getTipo(int pId);
    static QString getDescricaoAmigavel(TTipoFormaPagamento pTipo);
};
