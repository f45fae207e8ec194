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

/// An index outside the list raises.
template <class TLista>
void confereIndicePagamentoColecao(const TLista &pLista, qsizetype pIndex, const QString &pParte)
{
    if (pIndex < 0 || pIndex >= pLista.size())
        throw EBase(u"%1 inexistente na posição %2."_s.arg(pParte).arg(pIndex));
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

const TPagamentoEmConvenio &TColPagamentos::getCartaoPOS(qsizetype pIndex) const
{
    confereIndicePagamentoColecao(CartoesPOS, pIndex, u"Cartão POS"_s);
    return CartoesPOS.CartaoPos(pIndex);
}

void TColPagamentos::setCartaoPOS(qsizetype pIndex, const TPagamentoEmConvenio &pValue)
{
    confereIndicePagamentoColecao(CartoesPOS, pIndex, u"Cartão POS"_s);
    CartoesPOS.CartaoPos(pIndex) = pValue;
}

const TPagamentoEmCartaoTef &TColPagamentos::getCartaoTEF(qsizetype pIndex) const
{
    confereIndicePagamentoColecao(CartoesTEF, pIndex, u"Cartão TEF"_s);
    return CartoesTEF.CartaoTef(pIndex);
}

void TColPagamentos::setCartaoTEF(qsizetype pIndex, const TPagamentoEmCartaoTef &pValue)
{
    confereIndicePagamentoColecao(CartoesTEF, pIndex, u"Cartão TEF"_s);
    CartoesTEF.CartaoTef(pIndex) = pValue;
}

const TPagamentoDigital &TColPagamentos::getPagtoDigital(qsizetype pIndex) const
{
    confereIndicePagamentoColecao(CartDigitais, pIndex, u"Pagamento digital"_s);
    return CartDigitais.Retorna(pIndex);
}

void TColPagamentos::setPagtoDigital(qsizetype pIndex, const TPagamentoDigital &pValue)
{
    confereIndicePagamentoColecao(CartDigitais, pIndex, u"Pagamento digital"_s);
    CartDigitais[pIndex] = pValue;
}

double TColPagamentos::TotalInformado() const
{
    try {
        return Cheques.TotalChequeGeral() + Dinheiro + Receber.Parcelas.TotalSemJuros()
               + Ticket.Total() + CartoesPOS.TotalPos() + CartoesTEF.TotalTef()
               + Financiamento.Valorfinanciado + Deposito.Valor + Creditos.TotalUtilizado()
               + CartDigitais.Total();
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
        CartoesPOS.LimparPropriedades();
        CartoesTEF.LimparPropriedades();
        Financiamento.LimpaTudo();
        Deposito.LimpaTudo();
        ColCreditos.LimpaTudo();
        Creditos.LimpaTudo();
        CartDigitais.clear();
        Dav_encerramento = TDav_encerramento();
    } catch (const std::exception &e) {
        relancaPagamentoColecao(u"Erro ao limpar formas de pagamentos."_s, e);
    }
}
