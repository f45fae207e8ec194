#pragma once
// Data access of table PERFILIMPOSTO_ITENS: the products linked to the tax profiles.
#include "core/data/ColunasDao.h"
#include "tax/config/UPerfilimposto_itens.h"

#include <optional>

class TFbConexao;

class TPerfilimposto_itensDAO : public TDaoPorChave<TPerfilimposto_itens, TColPerfilimposto_itens>
{
public:
    explicit TPerfilimposto_itensDAO(TFbConexao &pConexao);

    /// None when no row matches; with pCarregaProduto each link carries its product.
    std::optional<TColPerfilimposto_itens> RetornaColecao(const TCondicao &pCondicao,
                                                          bool pCarregaProduto) const;
    std::optional<TPerfilimposto_itens> Retorna(int pId) const;
    /// True, or raises.
    bool Insere(const TPerfilimposto_itens &pItem) const;
    bool Update(const TPerfilimposto_itens &pItem) const;
    /// Every product link of the profile.
    bool Deleta(int pID_PerfilImposto) const;
    /// Every link of the product, whatever the profile.
    bool DeletaProduto(const QString &pCodProd) const;
    /// The product's link to one profile.
    bool DeletaVinculoProduto(int pID_PerfilImposto, const QString &pCodProd) const;
    /// The product's link to the profile; none when there is none.
    std::optional<TPerfilimposto_itens> RetornaProduto(int pId_PerfilImposto,
                                                       const QString &pCodProd) const;
    bool ExisteProdutoPerfilImpsoto(int pId_PerfilImposto) const;
    bool ProdutoTemPerfilImposto(const QString &pCodProd) const;
    bool InsereColecao(const TColPerfilimposto_itens &pLista) const;
    bool UpdateColecao(const TColPerfilimposto_itens &pLista) const;

private:
    /// Runs a delete whose failure reads pTexto + the class name + "." + CR + "Motivo: " + reason.
    void apaga(const TCondicao &pCondicao, const QString &pTexto) const;
};
