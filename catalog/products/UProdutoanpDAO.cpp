#include "catalog/products/UProdutoanpDAO.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasProdutoanp = {
    {u"CODPRODANP"_s, u"CodProdAnp"_s},
    {u"DESCPRODANP"_s, u"DescProdAnp"_s},
    {u"ADREMICMS"_s, u"Adremicms"_s, TTipoColuna::Real},
    {u"ANPMONOFASICO"_s, u"ANPMonofasico"_s, TTipoColuna::Logico},
    {u"UNIDADETRIB"_s, u"UnidadeTrib"_s},
};

TCondicao porCodigoProdutoanp(const QString &pCodprodanp)
{
    return TCondicao(u"CODPRODANP = :CODPRODANP"_s).Valor(u"CODPRODANP"_s, pCodprodanp);
}

} // namespace

TProdutoanpDAO::TProdutoanpDAO(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"PRODUTOANP"_s, g_colunasProdutoanp, {u"CODPRODANP"_s},
                   u"TProdutoanpDAO"_s)
{}

std::optional<TCodProdANP> TProdutoanpDAO::Retorna(const QString &pCodprodanp) const
{
    return primeiro(porCodigoProdutoanp(pCodprodanp));
}

bool TProdutoanpDAO::Deleta(const QString &pCodprodanp) const
{
    return apaga(porCodigoProdutoanp(pCodprodanp));
}
