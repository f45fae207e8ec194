#pragma once
// Data access of table TIPODOC, the document types, with the load of the register into the
// in-memory data set of grids and pick lists.
#include "core/data/ColunasDao.h"
#include "finance/payments/UTipodoc.h"

#include <QString>
#include <QStringList>

#include <optional>

class TClientDataSet;

class TTipodocDao : private TDaoPorChave<TTipodoc, TColTipodoc>
{
public:
    explicit TTipodocDao(TFbConexao &pConexao);

    std::optional<TColTipodoc> FRetornaColecao() const;
    std::optional<TTipodoc> FRetorna(const QString &pTipodocto) const;
    /// True, or raises the shared texts of TTipodocDao.
    bool FInsere(const TTipodoc &pTipodoc) const;
    bool FInsereColecao(const TColTipodoc &pLista) const;
    bool FUpdate(const TTipodoc &pTipodoc) const;
    bool FUpdateColecao(const TColTipodoc &pLista) const;
    bool FDeleta(const QString &pTipodocto) const;
    /// Replaces the data set's rows and fields with the columns pCampos (names, each checked) of
    /// the types the condition selects, ordered by code. A failure raises "Não foi possível
    /// retornar os registros da tabela TipoDoc." + CR + "Motivo: " + the reason, leaving the data
    /// set closed.
    void CarregaLista(const QStringList &pCampos, const TCondicao &pCondicao,
                      TClientDataSet &pClient) const;
};
