#pragma once
// Data access of table DOCUPAGFATURA, the payables gathered into invoice groupings.
#include "core/data/ColunasDao.h"
#include "finance/payables/UDocupagfatura.h"

#include <QString>
#include <QStringList>

#include <optional>

class TDocupagfaturaDao : private TDaoPorChave<TDocupagfatura, TColDocupagfatura>
{
public:
    explicit TDocupagfaturaDao(TFbConexao &pConexao);

    std::optional<TColDocupagfatura> FRetornaColecao() const;
    std::optional<TDocupagfatura> FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                           const QString &pCoddocto,
                                           const QString &pCodfornec) const;
    /// True once the statement ran; failures raise the shared texts of TDocupagfaturaDao.
    bool FInsere(const TDocupagfatura &pDocupagfatura) const;
    bool FInsereColecao(const TColDocupagfatura &pDocupagfatura) const;
    bool FUpdate(const TDocupagfatura &pDocupagfatura) const;
    bool FUpdateColecao(const TColDocupagfatura &pDocupagfatura) const;
    bool FDeleta(const QString &pCodempresa, const QString &pTipodocto, const QString &pCoddocto,
                 const QString &pCodfornec) const;
    /// The grouping that holds the payables of a goods receipt: with pDocumentos (the
    /// supplier's document codes) those codes under an invoice header of that number, without
    /// them the codes "<number>-..."; empty when none.
    QString DocumentoAgrupado(const QString &pTipoDoctoPagar, const QString &pCodEmpresa,
                              const QString &pNumeroNf, const QString &pCodFornecedor,
                              const QStringList &pDocumentos) const;
};
