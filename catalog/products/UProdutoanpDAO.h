#pragma once
// Data access of table PRODUTOANP, the ANP fuel product codes.
#include "catalog/products/CadastroDao.h"
#include "catalog/products/UCodProdAnp.h"

#include <QString>

#include <optional>

class TFbConexao;

/// Writes answer true once they ran, also when no row matched; failures raise the shared texts
/// of TProdutoanpDAO.
class TProdutoanpDAO : protected TCadastroDao<TCodProdANP, TColCodProdANP>
{
public:
    explicit TProdutoanpDAO(TFbConexao &pConexao);

    std::optional<TCodProdANP> Retorna(const QString &pCodprodanp) const;
    /// The rows the condition selects, every row for a blank one; none when no row comes.
    std::optional<TColCodProdANP> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    bool Insere(const TCodProdANP &pCodProdANP) const { return FInsere(pCodProdANP); }
    bool Update(const TCodProdANP &pCodProdANP) const { return FUpdate(pCodProdANP); }
    bool Deleta(const QString &pCodprodanp) const;
    bool InsereColecao(const TColCodProdANP &pLista) const { return FInsereColecao(pLista); }
    bool UpdateColecao(const TColCodProdANP &pLista) const { return FUpdateColecao(pLista); }
};
