#pragma once
// Data access of table PRETERC, the cheques of third parties held by the branches, with the
// customer's held cheques for the credit position.
#include "core/data/ColunasDao.h"
#include "finance/cheques/UPreterc.h"

#include <QString>

#include <optional>

struct TLimiteCredito;

class TPretercDaoImpl : private TDaoPorChave<TPreterc, TColPreterc>
{
public:
    explicit TPretercDaoImpl(TFbConexao &pConexao);

    /// True when a row was written; failures raise the shared texts of TPretercDaoImpl. The
    /// insert stores the dates of leaving, discount, custody and reversal as null when not set.
    bool FInsere(const TPreterc &pPreterc) const;
    bool FInsereColecao(const TColPreterc &pPreterc) const;
    /// Every column but the key; a date not set is written as the day zero.
    bool FUpdate(const TPreterc &pPreterc) const;
    bool FUpdateColecao(const TColPreterc &pPreterc) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodbanco, const QString &pCodagen,
                 const QString &pConta, const QString &pNumcheque) const;

    std::optional<TPreterc> FRetorna(const QString &pCodempresa, const QString &pCodbanco,
                                     const QString &pCodagen, const QString &pConta,
                                     const QString &pNumcheque) const;
    /// The first cheque of any branch with that bank, agency, account and number.
    std::optional<TPreterc> FRetorna(const QString &pCodbanco, const QString &pCodagen,
                                     const QString &pConta, const QString &pNumcheque) const;
    std::optional<TPreterc> FRetorna(const QString &pCgccpf) const;
    std::optional<TPreterc> FRetorna(const QString &pCodEmpresa,
                                     const QString &pNumDocOrigem) const;
    std::optional<TPreterc> RetornaChequePDV(const QString &pCodEmpresa,
                                             const QString &pNumDocOrig) const;
    std::optional<TColPreterc> FRetornaColecao() const;
    std::optional<TColPreterc> FRetornaColecaoChequesPedido(const QString &pCodempresa,
                                                            const QString &pNumDocOrig) const;
    std::optional<TColPreterc> FRetornaColecaoLiqPorValor(int pCodLiqValor) const;
    std::optional<TColPreterc> FRetornaColecaoLiqIntegrada(const QString &pNumOrd) const;
    /// The customer's held cheques (LANCADO "N" or blank, not returned) of every branch: those
    /// entered more than pDiasCheque days before the movement date are overdue and count in both
    /// sums; those entered on or after it count in the total only.
    TLimiteCredito RetornaLimiteCredito(const QString &pCodCliente, int pDiasCheque) const;
};
