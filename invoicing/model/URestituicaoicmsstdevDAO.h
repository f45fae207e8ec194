#pragma once
// Data access of the ICMS-ST restitutions of purchase returns, and the statements of the screen
// that selects the return and entry invoices to restitute.
#include "core/data/TCondicao.h"
#include "invoicing/model/URestituicaoicmsstdev.h"

#include <optional>

class TFbConexao;

class TRestituicaoicmsstdevDAO
{
public:
    explicit TRestituicaoicmsstdevDAO(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The restitutions the condition selects (WHERE put in front when it has none), with their
    /// entries when pCarregaEntradas; none when no row.
    std::optional<TColRestituicaoicmsstdev> RetornaColecao(const TCondicao &pCondicao,
                                                           bool pCarregaEntradas) const;
    /// Without its entries.
    std::optional<TRestituicaoicmsstdev> Retorna(int pId) const;
    /// The database numbers the row; the entries are not written.
    bool Insere(const TRestituicaoicmsstdev &pRestituicaoicmsstdev) const;
    bool InsereColecao(const TColRestituicaoicmsstdev &pLista) const;
    bool Update(const TRestituicaoicmsstdev &pRestituicaoicmsstdev) const;
    bool UpdateColecao(const TColRestituicaoicmsstdev &pLista) const;
    /// The adjustment invoice's number and series on every restitution of the sales document.
    bool UpdatePedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                      const QString &pCodpedido,
                      const TRestituicaoicmsstdev &pRestituicaoicmsstdev) const;
    /// Its entries stay.
    bool Deleta(int pId) const;
    /// Every restitution of the sales document with its entries; false, deleting nothing, when
    /// it has none. The return invoice does not narrow the deletion.
    bool DeletaPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                      const QString &pCodpedido, const QString &pNumNFDevolucao,
                      const QString &pSerieNFDevolucao) const;
    /// The restitution of the sales document for that return invoice; 0 when none.
    int RetornaIDRestituicao(const QString &pCodEmpresa, const QString &pTipoPedido,
                             const QString &pCodpedido, const QString &pNumNFDevolucao,
                             const QString &pSerieNFDevolucao) const;
    /// The selection screen's statement: return invoices (pDevolucao) or their entry invoices,
    /// candidates or those already restituted (pRecarrega); the condition follows the base text
    /// as given (beginning with WHERE for the stored ones, AND for the candidates), then the
    /// order. Nothing runs; the values travel with the statement.
    static TCondicao RetornaQryNotas(const TCondicao &pCondicao, bool pDevolucao,
                                     bool pRecarrega);

private:
    TFbConexao &vConexao; // not owned
};
