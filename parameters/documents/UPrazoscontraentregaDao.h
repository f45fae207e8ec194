#pragma once
// Data access of table PRAZOSCONTRAENTREGA, keyed by branch and payment term.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UPrazoscontraentrega.h"

class TPrazoscontraentregaDao : public TDaoPorChave<TPrazoscontraentrega, TColPrazoscontraentrega>
{
public:
    explicit TPrazoscontraentregaDao(TFbConexao &pConexao);

    std::optional<TPrazoscontraentrega> Retorna(const QString &pCodempresa,
                                                const QString &pCodprazo) const
    {
        return primeiro(condicao(pCodempresa, pCodprazo));
    }
    /// The rows the condition selects (every row for an empty one); none when no row comes.
    std::optional<TColPrazoscontraentrega> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// The branch's terms by branch and term; none for a blank code, without reading.
    std::optional<TColPrazoscontraentrega>
    RetornaColecaoPorEmpresa(const QString &pCodempresa) const;
    /// Writes answer whether a row was touched; failures raise the shared texts of this class.
    bool Insere(const TPrazoscontraentrega &pObj) const { return insere(pObj); }
    /// The row keeps its values: answers whether it exists.
    bool Update(const TPrazoscontraentrega &pObj) const;
    bool Deleta(const QString &pCodempresa, const QString &pCodprazo) const
    {
        return deleta(condicao(pCodempresa, pCodprazo));
    }
    /// Every term of the branch; true when one was deleted.
    bool DeletaPorEmpresa(const QString &pCodempresa) const
    {
        return deleta(CondicaoFilial(pCodempresa));
    }
    bool InsereColecao(const TColPrazoscontraentrega &pLista) const;
    bool UpdateColecao(const TColPrazoscontraentrega &pLista) const;

private:
    static TCondicao condicao(const QString &pCodempresa, const QString &pCodprazo);
};
