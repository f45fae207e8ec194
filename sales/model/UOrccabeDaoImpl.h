#pragma once
// Data access of table ORCCABE, the quotation headers: the standard reads and writes, the side
// rows of a quotation, the open quotations a sales document can import and a light search list.
#include "core/data/TCondicao.h"
#include "sales/model/UOrccabe.h"

#include <QDate>
#include <QString>

#include <optional>

class TFbConexao;

class TOrccabeDaoImpl
{
public:
    explicit TOrccabeDaoImpl(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The headers the condition selects (every one for an empty one), each with its items;
    /// none when none.
    std::optional<TColOrccabe> FRetornaColecao(const TCondicao &VfCondicao) const;
    /// The first header the condition selects; with its items when pBuscaItens.
    std::optional<TOrccabe> FRetorna(const TCondicao &pCondicao, bool pBuscaItens) const;
    std::optional<TOrccabe> RetornaOrcamentoRota(const QString &pCodempresa, const QString &pCodorc,
                                                 bool pBuscaItens) const;
    /// The header only. Writes answer whether they touched a row; failures raise the shared
    /// texts of the DAO.
    bool FInsere(const TOrccabe &pOrccabe) const;
    bool FUpdate(const TOrccabe &pOrccabe) const;
    /// Stop at the first false (those written stay); true for an empty list.
    bool FInsereColecao(const TColOrccabe &pOrccabe) const;
    bool FUpdateColecao(const TColOrccabe &pOrccabe) const;
    bool FDeleta(const QString &pCodempresa, const QString &pCodorc) const;
    /// Every agreement, respectively error, row of the quotation (false for a database without
    /// the error table).
    bool DeletaOrcConvenio(const QString &pCodempresa, const QString &pCodorc) const;
    bool DeletaOrcErro(const QString &pCodempresa, const QString &pCodorc) const;
    /// The branch's quotations dated in the period that are still valid, that no sales document
    /// was made from, whose customer is registered and that hold at least one goods item (not a
    /// service, not of product type 07 or 08); of one customer and of some routes (codes
    /// separated by commas) when given. Each with its items; pProgresso, when given, hears
    /// (rows, headers read so far) after each. None when none. pFaturado takes no part.
    std::optional<TColOrccabe>
    RetornaColecaoOrcamento(const QString &pCodEmpresa, const QString &pCodCliente,
                            const QString &pRotas, const QString &pFaturado, const QDate &pDataIni,
                            const QDate &pDataFim, const TEventProgress &pProgresso) const;
    /// Light headers for a search list, with the customer's and seller's names, no items and no
    /// other lookups; the condition names the quotation's columns as ORCCABE.<column>.
    std::optional<TColOrccabe>
    RetornaColecaoOrcamentoSimplesPesquisa(const TCondicao &pCondicao) const;

private:
    std::optional<TColOrccabe> le(const QString &pSql, const TCondicao &pCondicao,
                                  bool pBuscaItens) const;

    TFbConexao &vConexao; // not owned
};
