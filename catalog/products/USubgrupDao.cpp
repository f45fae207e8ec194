#include "catalog/products/USubgrupDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasSubgrup = {
    {u"CODGRUPO"_s, u"Codgrupo"_s},
    {u"CODSUBGRUPO"_s, u"Codsubgrupo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"DIASESTMINIMO"_s, u"Diasestminimo"_s, TTipoColuna::Inteiro},
    {u"DIASESTMAXIMO"_s, u"Diasestmaximo"_s, TTipoColuna::Inteiro},
    {u"DEPARTAMENTO"_s, u"Departamento"_s},
};

TCondicao porChaveSubgrup(const QString &pCodgrupo, const QString &pCodsubgrupo)
{
    return TCondicao(u"CODGRUPO = :CODGRUPO AND CODSUBGRUPO = :CODSUBGRUPO"_s)
        .Valor(u"CODGRUPO"_s, pCodgrupo)
        .Valor(u"CODSUBGRUPO"_s, pCodsubgrupo);
}

} // namespace

TSubgrupDao::TSubgrupDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"SUBGRUP"_s, g_colunasSubgrup, {u"CODGRUPO"_s, u"CODSUBGRUPO"_s},
                   u"TSubgrupDao"_s)
{}

std::optional<TSubgrup> TSubgrupDao::FRetorna(const QString &pCodgrupo,
                                              const QString &pCodsubgrupo) const
{
    return primeiro(porChaveSubgrup(pCodgrupo, pCodsubgrupo));
}

bool TSubgrupDao::FDeleta(const QString &pCodgrupo, const QString &pCodsubgrupo) const
{
    return apaga(porChaveSubgrup(pCodgrupo, pCodsubgrupo));
}
