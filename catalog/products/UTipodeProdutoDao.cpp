#include "catalog/products/UTipodeProdutoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasTipodeProduto = {
    {u"CODTIPOPRODUTO"_s, u"CodTipoProduto"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porChaveTipodeProduto(const QString &pCodTipoProduto)
{
    return TCondicao(u"CODTIPOPRODUTO = :CODTIPOPRODUTO"_s)
        .Valor(u"CODTIPOPRODUTO"_s, pCodTipoProduto);
}

} // namespace

TTipodeProdutoDao::TTipodeProdutoDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"TIPODEPRODUTO"_s, g_colunasTipodeProduto, {u"CODTIPOPRODUTO"_s},
                   u"TTipodeProdutoDao"_s)
{}

std::optional<TTipodeProduto> TTipodeProdutoDao::FRetorna(const QString &pCodTipoProduto) const
{
    return primeiro(porChaveTipodeProduto(pCodTipoProduto));
}

bool TTipodeProdutoDao::FDeleta(const QString &pCodTipoProduto) const
{
    return apaga(porChaveTipodeProduto(pCodTipoProduto));
}
