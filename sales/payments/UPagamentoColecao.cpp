#include "sales/payments/UPagamentoColecao.h"

#include "core/data/ErroDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

/// pMensagem, a carriage return and the inner message.
[[noreturn]] void relancaPagamentoColecao(const QString &pMensagem, const std::exception &pErro)
{
    lancaMantendoCodigos(pMensagem + u"\r"_s + mensagemDe(pErro), pErro);
}

} // namespace

void TColPagamentos::confereIndiceCheque(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= Cheques.Count())
        throw EBase(u"Cheque inexistente na posição %1."_s.arg(pIndex));
}

const TCheque &TColPagamentos::getCheque(qsizetype pIndex) const
{
    confereIndiceCheque(pIndex);
    return Cheques.FCheque(pIndex);
}

void TColPagamentos::SetCheque(qsizetype pIndex, const TCheque &pValue)
{
    confereIndiceCheque(pIndex);
    Cheques.Substitui(pIndex, pValue);
}

double TColPagamentos::TotalInformado() const
{
    try {
        return Cheques.TotalChequeGeral() + Dinheiro + Receber.Parcelas.TotalSemJuros()
               + Ticket.Total();
    } catch (const std::exception &e) {
        relancaPagamentoColecao(u"Erro ao obter total de pagamentos informados."_s, e);
    }
}

void TColPagamentos::pLimpaTudo()
{
    try {
        Dinheiro = 0.0;
        Cheques.PLimparPropriedades();
        Receber.Parcelas.pLimpaParcelas();
        Receber.ValorSemJuros = 0.0;
        Receber.ValorEncargoPrazo = 0.0;
        Receber.ValorEncargoAnterior = 0.0;
        Receber.InformouManualmente = false;
        Receber.AtualizouEncargo = false;
        Ticket.pLimpaTicket();
        Dav_encerramento = TDav_encerramento();
    } catch (const std::exception &e) {
        relancaPagamentoColecao(u"Erro ao limpar formas de pagamentos."_s, e);
    }
}
