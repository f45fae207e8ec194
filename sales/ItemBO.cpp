#include "sales/ItemBO.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "sales/EstoqueBO.h"

TItemBO &TItemBO::getInstancia()
{
    static TItemBO bo(TConexao::getInstance().getConn(), TSessao::get().Filial().Codempresa);
    return bo;
}

std::optional<TProduto> TItemBO::getProduto(const QString &pCodProd, const QString &pCodEmpresa,
                                            bool pForcaBuscaCod, bool pProdDetalhe,
                                            bool pRetornaProdutoBasico, bool pForcaBuscaCodBarra,
                                            bool pRetornaProdAvulsoInexistente) const
{
    try {
        std::optional<TProduto> produto = TProdutoDaoImpl(vConexao).FRetorna(
            pCodProd, pCodEmpresa, pProdDetalhe, pForcaBuscaCod, pRetornaProdutoBasico,
            pForcaBuscaCodBarra, pRetornaProdAvulsoInexistente);
        if (produto)
            produto->Estoque = TEstoqueBO(vConexao).getEstoque(*produto, pCodEmpresa);
        return produto;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}
