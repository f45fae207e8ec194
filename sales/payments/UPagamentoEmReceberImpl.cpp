#include "sales/payments/UPagamentoEmReceberImpl.h"

#include "core/data/ErroDao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"

#include <cmath>

using namespace Qt::StringLiterals;
using UPagamentoEmReceberImpl::TColDetalhesParcelas;
using UPagamentoEmReceberImpl::TColParcelas;

namespace {

const QDateTime g_dataZero(QDate(1899, 12, 30), QTime(0, 0));

/// No date counts as 30/12/1899, as the stored "zero" date.
QDateTime data(const QDateTime &pData)
{
    return pData.isValid() ? pData : g_dataZero;
}

/// pMensagem, a carriage return and the inner message.
[[noreturn]] void relancaPagamentoEmReceber(const QString &pMensagem, const std::exception &pErro)
{
    lancaMantendoCodigos(pMensagem + u"\r"_s + mensagemDe(pErro), pErro);
}

/// Day pDia of pData's month, or its last day when the month is shorter.
QDate diaNoMes(const QDate &pData, int pDia)
{
    return QDate(pData.year(), pData.month(), std::min(pDia, pData.daysInMonth()));
}

void adicionaUnica(QList<TParcela> &pLista, const TParcela &pObj)
{
    for (const TParcela &p : std::as_const(pLista))
        if (p.DtVencimento == pObj.DtVencimento)
            throw EBase(u"Já existe uma parcela com esta data de vencimento."_s);
    pLista.append(pObj);
}

} // namespace

double arredondaCentavosPar(double pValor)
{
    // The default rounding mode of the FPU rounds ties to even.
    return double(std::nearbyintl(static_cast<long double>(pValor) * 100.0L) / 100.0L);
}

TParcela::TParcela(int pNumeroParcela, double pValor, double pTaxaDeJuros,
                   const QDateTime &pDtEmissao, const QDateTime &pDtVencimento)
    : NumeroParcela(pNumeroParcela)
    , ValorSemJuros(pValor)
    , dtEmissao(pDtEmissao)
    , DtVencimento(pDtVencimento)
    , TaxaDeJuros(pTaxaDeJuros)
{}

double TParcela::ValorComJuros() const
{
    return ValorSemJuros + ValorSemJuros * (TaxaDeJuros / 30);
}

namespace UPagamentoEmReceberImpl {

const TParcela &TColParcelas::FRetorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Erro ao retornar parcela.\rÍndice fora da lista: %1"_s.arg(pIndex));
    return at(pIndex);
}

void TColParcelas::PAdiciona(const TParcela &pObj)
{
    adicionaUnica(*this, pObj);
}

double TColParcelas::TotalSemJuros() const
{
    double total = 0.0;
    for (const TParcela &p : *this)
        total += p.ValorSemJuros;
    return total;
}

const TParcela &TColDetalhesParcelas::FRetornaDetalhes(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Erro ao retornar parcela.\rÍndice fora da lista: %1"_s.arg(pIndex));
    return at(pIndex);
}

void TColDetalhesParcelas::PAdicionaDetalhes(const TParcela &pObj)
{
    adicionaUnica(*this, pObj);
}

} // namespace UPagamentoEmReceberImpl

TReceber::TReceber()
    : DtEmissao(QDateTime::currentDateTime())
{}

double TReceber::TotalSemJuros() const
{
    return Parcelas.TotalSemJuros();
}

double TReceber::TotalComJuros() const
{
    double total = 0.0;
    for (const TParcela &p : Parcelas)
        total += p.ValorComJuros();
    return total;
}

void TReceber::pGeraParcelasAutomaticas(const TPreencheClient &pPreencheClient)
{
    try {
        std::function<void(const TParcela &)> adiciona;
        if (pPreencheClient) {
            DetalhesParcelas.pLimpaDetalhesParcelas();
            adiciona = [this](const TParcela &p) { DetalhesParcelas.PAdicionaDetalhes(p); };
        } else {
            Parcelas.pLimpaParcelas();
            adiciona = [this](const TParcela &p) { Parcelas.PAdiciona(p); };
        }
        if (Prazo.Vencernodia < 1 || Prazo.Numparcelas != 0) {
            if (Prazo.PrazoInformado())
                geraPorPrazosFixos(adiciona, pPreencheClient);
            else
                geraPorNumeroDeParcelas(adiciona, pPreencheClient);
        } else {
            geraNoDiaFixo(adiciona);
        }
    } catch (const std::exception &e) {
        relancaPagamentoEmReceber(u"Erro ao gerar parcelas automáticas para o Receber."_s, e);
    }
}

void TReceber::geraPorNumeroDeParcelas(const std::function<void(const TParcela &)> &pAdiciona,
                                       const TPreencheClient &pPreencheClient)
{
    try {
        const int quantidade = Prazo.Numparcelas == 0 ? 1 : Prazo.Numparcelas;
        const double parcela = arredondaCentavosPar(ValorSemJuros / quantidade);
        double gerado = 0.0;
        for (int i = 1; i <= quantidade; ++i) {
            const QDateTime vencimento = Prazo.IntervaloDiasParcelas < 1
                                             ? DtEmissao
                                             : DtEmissao.addDays(qint64(i)
                                                                 * Prazo.IntervaloDiasParcelas);
            const double valor =
                i == quantidade ? arredondaCentavosPar(ValorSemJuros - gerado) : parcela;
            pAdiciona(TParcela(i, valor, 0, DtEmissao, vencimento));
            gerado += valor;
        }
        if (pPreencheClient)
            pPreencheClient(DetalhesParcelas);
    } catch (const std::exception &e) {
        relancaPagamentoEmReceber(u"Erro ao gerar parcelas através do número de parcelas."_s, e);
    }
}

void TReceber::geraPorPrazosFixos(const std::function<void(const TParcela &)> &pAdiciona,
                                  const TPreencheClient &pPreencheClient)
{
    try {
        const TParatlm tlm =
            Conexao ? TParametrosBO(*Conexao).ParaTlm() : TParametrosBO::getInstancia().ParaTlm();
        const int quantidade = Prazo.QtdParcelasDoPrazo();
        double gerado = 0.0;
        int numero = 0;
        for (int n = 1; n <= quantidade; ++n) {
            if (Prazo.fRetornaPrazoX(n) < 0 && Prazo.fRetornaPercentualPrazoX(n) <= 0)
                continue;
            TParcela parcela;
            parcela.NumeroParcela = ++numero;
            parcela.dtEmissao = DtEmissao;
            if (DtEmissao > data(DataFaturamento))
                DataFaturamento = DtEmissao;
            else if (DtEmissao > data(DataEntrega))
                DataEntrega = DtEmissao;
            else if (DtEmissao > data(DtEmissaoReal))
                DtEmissaoReal = DtEmissao;

            QDateTime base;
            if (tlm.Gerarrecdatafatura == u"S"_s) {
                base = data(DataFaturamento);
                parcela.dtEmissao = DataFaturamento;
            } else if (tlm.Gerarrecdataentrega == u"S"_s) {
                base = data(DataEntrega);
                if (base.date() >= QDate::currentDate())
                    parcela.dtEmissao = DataEntrega;
            } else {
                base = data(DtEmissaoReal);
                parcela.dtEmissao = DtEmissaoReal;
            }
            parcela.DtVencimento = base.addDays(qint64(std::trunc(Prazo.fRetornaPrazoX(n))));
            if (DtEmissao > parcela.DtVencimento)
                parcela.DtVencimento = DtEmissao.addDays(qint64(n) * Prazo.IntervaloDiasParcelas);

            if (n == quantidade) {
                parcela.ValorSemJuros = arredondaCentavosPar(ValorSemJuros - gerado);
            } else {
                try {
                    const double percentual = Prazo.fRetornaPercentualPrazoX(n);
                    parcela.ValorSemJuros =
                        arredondaCentavosPar(percentual != 0 ? ValorSemJuros * percentual / 100
                                                             : ValorSemJuros / quantidade);
                } catch (const std::exception &e) {
                    relancaPagamentoEmReceber(u"Erro ao obter o valor proporcional da parcela, conforme prazo de "
                            "pagamento. "_s,
                            e);
                }
            }
            pAdiciona(parcela);
            gerado += parcela.ValorSemJuros;
        }
        if (pPreencheClient)
            pPreencheClient(DetalhesParcelas);
    } catch (const std::exception &e) {
        relancaPagamentoEmReceber(u"Erro ao gerar parcelas através prazos fixos."_s, e);
    }
}

void TReceber::geraNoDiaFixo(const std::function<void(const TParcela &)> &pAdiciona)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const int dia = Prazo.Vencernodia;
    QDate vencimento = diaNoMes(DtEmissao.date(), dia);
    const auto proximoMes = [dia](const QDate &pData) {
        return diaNoMes(pData.addDays(1 - pData.day()).addMonths(1), dia);
    };
    if (DtEmissao.date().day() >= dia)
        vencimento = proximoMes(vencimento);
    if (QDateTime(vencimento, QTime(0, 0)) <= agora.addDays(Prazo.Carencia))
        vencimento = proximoMes(vencimento);
    pAdiciona(TParcela(1, ValorSemJuros, 0, agora, QDateTime(vencimento, QTime(0, 0))));
}
