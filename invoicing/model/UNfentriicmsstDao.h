#pragma once
// Data access of table NFENTRIICMSST, the ICMS-ST of received items charged outside the invoice.
#include "core/data/UGenericDAO.h"
#include "invoicing/model/UNfentriicmsst.h"

#include <QString>

#include <optional>

class TFbConexao;

class TNfentriicmsstDao : public TGenericDAOTipado<TNfentriicmsst>
{
public:
    explicit TNfentriicmsstDao(TFbConexao &pConexao);

    /// Every row of the table; none (not an empty list) when it is empty.
    std::optional<TColNfentriicmsst> FRetornaColecao();
    std::optional<TNfentriicmsst> FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                                           const QString &pCodfornec, const QString &pCodprod,
                                           const QString &pCodGrade, int pId_Item);
    /// The item number comes with the record. True, or raises.
    bool FInsere(TNfentriicmsst &pNfentriicmsst);
    bool FInsereColecao(TColNfentriicmsst &pNfentriicmsst);
    /// False when no row has the record's key.
    bool FUpdate(const TNfentriicmsst &pNfentriicmsst);
    bool FUpdateColecao(const TColNfentriicmsst &pNfentriicmsst);
    /// False when no row has the key.
    bool FDeleta(const QString &pCodempresa, const QString &pNumeronf, const QString &pCodfornec,
                 const QString &pCodprod, const QString &pCodGrade, int pId_Item);
};
