#pragma once
// The receivable part of a sale's payment: the amount to be paid later, split into instalments
// from its payment condition.
#include "partners/records/UCliente.h"
#include "sales/payments/UCondpag.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class TFbConexao;

/// One instalment of the receivable.
class TParcela
{
public:
    TParcela() = default;
    TParcela(int pNumeroParcela, double pValor, double pTaxaDeJuros, const QDateTime &pDtEmissao,
             const QDateTime &pDtVencimento);

    int NumeroParcela = 0;
    double ValorSemJuros = 0.0;
    QDateTime dtEmissao;
    QDateTime DtVencimento;
    double TaxaDeJuros = 0.0;

    /// The value with the monthly rate spread over 30 days, not rounded.
    double ValorComJuros() const;
};

// Names the payment-term object's unit also declares.
namespace UPagamentoEmReceberImpl {

class TColParcelas : public QList<TParcela>
{
public:
    const TParcela &FRetorna(qsizetype pIndex) const;
    /// Raises "Já existe uma parcela com esta data de vencimento." when an instalment already
    /// falls due at that exact date and time; nothing is added then.
    void PAdiciona(const TParcela &pObj);
    void pLimpaParcelas() { clear(); }
    double TotalSemJuros() const;

    double TaxaDeJuros = 0.0;
};

class TColDetalhesParcelas : public QList<TParcela>
{
public:
    const TParcela &FRetornaDetalhes(qsizetype pIndex) const;
    void PAdicionaDetalhes(const TParcela &pObj);
    void pLimpaDetalhesParcelas() { clear(); }
};

} // namespace UPagamentoEmReceberImpl

using TPreencheClient = std::function<void(const UPagamentoEmReceberImpl::TColDetalhesParcelas &)>;

class TReceber
{
public:
    TReceber();

    /// Rebuilds the instalments from the condition: into DetalhesParcelas, then handed to the
    /// callback, when one is given; otherwise into Parcelas.
    void pGeraParcelasAutomaticas(const TPreencheClient &pPreencheClient = {});

    double TotalSemJuros() const;
    double TotalComJuros() const;

    TCliente Cliente;
    TCondpag Prazo;
    UPagamentoEmReceberImpl::TColParcelas Parcelas;
    UPagamentoEmReceberImpl::TColDetalhesParcelas DetalhesParcelas;
    QDateTime DtEmissao;
    QDateTime DtEmissaoReal;
    QDateTime DataEntrega;
    QDateTime DataFaturamento;
    double ValorSemJuros = 0.0;
    bool InformouManualmente = false;
    QString TipoDocto;
    double ValorEncargoPrazo = 0.0;
    double ValorEncargoAnterior = 0.0;
    bool AtualizouEncargo = false;
    /// Where the PARATLM parameters are read; the program's connection when not set.
    TFbConexao *Conexao = nullptr;

private:
    void geraPorNumeroDeParcelas(const std::function<void(const TParcela &)> &pAdiciona,
                                 const TPreencheClient &pPreencheClient);
    void geraPorPrazosFixos(const std::function<void(const TParcela &)> &pAdiciona,
                            const TPreencheClient &pPreencheClient);
    void geraNoDiaFixo(const std::function<void(const TParcela &)> &pAdiciona);
};

/// Cents with ties to the even cent, the product taken in extended precision.
double arredondaCentavosPar(double pValor);
