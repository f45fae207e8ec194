#pragma once
// Data access of table DOCUMENTOAMBIENTE, the quantities of a quotation or DAV item assigned to
// the rooms of the customer's site. Every read attaches the registered room of a row that names
// one.
#include "core/data/ColunasDao.h"
#include "sales/model/UDocumentoambiente.h"

#include <optional>

class TFbConexao;

class TDocumentoambienteDao : public TDaoPorChave<TDocumentoambiente, TColDocumentoambiente>
{
public:
    explicit TDocumentoambienteDao(TFbConexao &pConexao);

    std::optional<TDocumentoambiente> Retorna(int pCoddocumentoambiente) const;
    /// The rows of one document item; pOrcdav 1 for a DAV or order item. None when none.
    std::optional<TColDocumentoambiente> RetornaColecao(const QString &pCodemp,
                                                        const QString &pCodped,
                                                        const QString &pCodprod,
                                                        const QString &pCodgrade, int pIditem,
                                                        int pOrcdav) const;
    /// Every row for an empty condition.
    std::optional<TColDocumentoambiente> RetornaColecao(const TCondicao &pCondicao) const;
    /// The highest row id plus 1 (1 for an empty table).
    int RetornaProximoCodAmbiente() const;
    /// With the id the object carries.
    bool Insere(const TDocumentoambiente &pObjDocumentoambiente) const;
    /// Stop at the first false; true for an empty list.
    bool InsereColecao(const TColDocumentoambiente &pColeDocumentoambiente) const;
    bool Update(const TDocumentoambiente &pObjDocumentoambiente) const;
    bool UpdateColecao(const TColDocumentoambiente &pColeDocumentoambiente) const;
    bool Deleta(int pCoddocumentoambiente) const;
    /// The rows of a document; only those of item pIditem when it is above 0.
    bool Deleta(const QString &pCodemp, const QString &pCodorc, int pIditem) const;

private:
    std::optional<TColDocumentoambiente> comAmbientes(std::optional<TColDocumentoambiente> pLista) const;
};
