#include "fiscal/nfe/UCodcestDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCodcest = {
    {u"CODIGO"_s, u"Codigo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s, TTipoColuna::Memo},
    {u"IDCESTJAVA"_s, u"IdCESTJava"_s, TTipoColuna::Inteiro, true},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora, true},
};

} // namespace

std::optional<TCodcest> TCodcestDao::FRetorna(const QString &pCodigo) const
{
    const std::optional<TColCodcest> linhas = ColunasDao::LeColecao<TColCodcest>(
        vConexao, u"SELECT * FROM CODCEST WHERE CODIGO = :CODIGO"_s, g_colunasCodcest,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODIGO"_s).AsString(pCodigo); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}
