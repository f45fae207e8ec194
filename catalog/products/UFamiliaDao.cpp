#include "catalog/products/UFamiliaDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasFamilia = {
    {u"CODIGO"_s, u"Codigo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"RECEITASOBRIGATORIAS"_s, u"Receitasobrigatorias"_s, TTipoColuna::Real},
};

TCondicao porChaveFamilia(const QString &pCodigo)
{
    return TCondicao(u"CODIGO = :CODIGO"_s).Valor(u"CODIGO"_s, pCodigo);
}

} // namespace

TFamiliaDao::TFamiliaDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"FAMILIA"_s, g_colunasFamilia, {u"CODIGO"_s}, u"TFamiliaDao"_s)
{}

std::optional<TFamilia> TFamiliaDao::FRetorna(const QString &pCodigo) const
{
    return primeiro(porChaveFamilia(pCodigo));
}

bool TFamiliaDao::FDeleta(const QString &pCodigo) const
{
    return apaga(porChaveFamilia(pCodigo));
}
