#include "catalog/products/UTipodeProdutoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunas = {
    {u"CODTIPOPRODUTO"_s, u"CodTipoProduto"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porChave(const QString &pCodTipoProduto)
{
    return TCondicao(u"CODTIPOPRODUTO = :CODTIPOPRODUTO"_s)
        .Valor(u"CODTIPOPRODUTO"_s, pCodTipoProduto);
}

} // namespace

TTipodeProdutoDao::TTipodeProdutoDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"TIPODEPRODUTO"_s, g_colunas, {u"CODTIPOPRODUTO"_s},
                   u"TTipodeProdutoDao"_s)
{}

std::optional<TTipodeProduto> TTipodeProdutoDao::FRetorna(const QString &pCodTipoProduto) const
{
    return primeiro(porChave(pCodTipoProduto));
}

bool TTipodeProdutoDao::FDeleta(const QString &pCodTipoProduto) const
{
    return apaga(porChave(pCodTipoProduto));
}
