#pragma once
// Data access of table PERFILIMPOSTO: the tax profiles, a whole profile with its parts, the
// register's search and navigation, and the invoice-item lookup.
#include "core/data/ColunasDao.h"
#include "tax/config/UPerfilimposto.h"

#include <QString>

#include <optional>

class TFbConexao;

class TPerfilimpostoDAO : public TDaoPorChave<TPerfilimposto, TColPerfilimposto>
{
public:
    explicit TPerfilimpostoDAO(TFbConexao &pConexao);

    /// Header fields only; none when no row matches.
    std::optional<TColPerfilimposto> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    std::optional<TPerfilimposto> Retorna(int pId) const;
    /// The database numbers a record sent with Id 0; the ID it keeps goes into the record.
    /// True, or raises the insert text (also when no ID comes back).
    bool Insere(TPerfilimposto &pPerfilimposto) const;
    bool Update(const TPerfilimposto &pPerfilimposto) const;
    bool Deleta(int pId) const;
    bool InsereColecao(TColPerfilimposto &pLista) const;
    bool UpdateColecao(const TColPerfilimposto &pLista) const;
    /// The ID the next profile will get, without using it up; 0 when the generator is missing.
    int RetornaIDAtual() const;
    /// Profiles with at least one branch, operation and variant that meet the condition (over
    /// DESCRICAO, CODEMPRESA, CODOPER, CODPROD, CODCLASSIFICACAOFISCAL, CODSEGMENTO), by ID.
    std::optional<TColPerfilimposto> RetornaColecaoPesquisa(const TCondicao &pCondicao) const;
    /// The largest ID below pId, as text; empty when none.
    QString RetornaAnterior(int pId) const;
    /// The smallest ID above pId, as text; empty when none.
    QString RetornaProximo(int pId) const;
    /// Profiles with a variant by fiscal classification; none when none.
    std::optional<TColPerfilimposto>
    RetornaColPerfilPorClasFiscal(const TCondicao &pCondicao = TCondicao()) const;
    /// Profiles with a variant by market segment; none when none.
    std::optional<TColPerfilimposto>
    RetornaColPerfilPorSegmento(const TCondicao &pCondicao = TCondicao()) const;
    /// The header with its branches, operations and variants (each with its per-state rows); a
    /// part without rows stays empty. None when the profile does not exist.
    std::optional<TPerfilimposto> RetornaPerfilImpostoCompleto(int pId_PerfilImposto) const;

    /// The first active profile linked to the product that lists the branch and the operation
    /// and holds a per-state row: with classification and segment both empty one with a default
    /// variant, else one with a variant of the classification and/or segment given. It comes
    /// with the operation, the variant whose classification and segment equal those given
    /// (empty matching empty or null) and that variant's per-state rows. None when nothing
    /// qualifies or that exact variant does not exist.
    std::optional<TPerfilimposto> RetornaPerfilImpostoNF(const QString &pCodProd,
                                                         const QString &pCodEmpresa,
                                                         const QString &pCodOper,
                                                         const QString &pCodClassificacaoFiscal,
                                                         const QString &pCodSegmento) const;
    /// The same, for profiles that hold a per-state row of CSOSN "0201" or "0202"; emptiness of
    /// the classification and the segment is told after trimming.
    std::optional<TPerfilimposto>
    RetornaPerfilImpostoNFSubstBA(const QString &pCodProd, const QString &pCodEmpresa,
                                  const QString &pCodOper, const QString &pCodClassificacaoFiscal,
                                  const QString &pCodSegmento) const;

private:
    std::optional<TColPerfilimposto> porVariante(const QString &pColuna,
                                                 const TCondicao &pCondicao) const;
    QString vizinho(const QString &pSql, int pId) const;
    std::optional<TPerfilimposto> perfilNF(const QString &pCodProd, const QString &pCodEmpresa,
                                           const QString &pCodOper, const QString &pClasFiscal,
                                           const QString &pSegmento, bool pApara,
                                           bool pSubstBA) const;
};
