#include "catalog/products/MarkupBO.h"

#include "catalog/products/UPrecofilialDaoImpl.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "parameters/company/UParametrosBO.h"

using namespace Qt::StringLiterals;

TMarkupBO &TMarkupBO::getInstancia()
{
    static TMarkupBO bo;
    return bo;
}

TFbConexao &TMarkupBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::getInstance().getConn();
}

bool TMarkupBO::VerificaSeProdutoTemMarkup(const QString &pCodProd, const QString &pCodEmpr) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    try {
        if (TParametrosBO(conexao()).ParaFat().Precoporfilial != u"S"_s) {
            const std::optional<TProduto> produto = TProdutoDaoImpl(conexao()).FRetorna(pCodProd);
            return produto && produto->Markuppreco1 + produto->Markuppreco2 +
                                      produto->Markuppreco3 + produto->Markuppreco4 != 0;
        }
        const std::optional<TPrecofilial> preco =
            TPrecofilialDaoImpl(conexao()).FRetorna(pCodEmpr, pCodProd);
        return preco && preco->Markuppreco1 + preco->Markuppreco2 + preco->Markuppreco3 +
                                preco->Markuppreco4 != 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}
