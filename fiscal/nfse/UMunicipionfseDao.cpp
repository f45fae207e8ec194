#include "fiscal/nfse/UMunicipionfseDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasMunicipionfse = {
    {u"CODEMPRESA"_s, u"Codempresa"_s}, {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},   {u"UF"_s, u"Uf"_s},
    {u"CODCIDADE"_s, u"Codcidade"_s},
};

} // namespace

std::optional<TMunicipionfse> TMunicipionfseDao::FRetorna(const QString &pCodempresa,
                                                          const QString &pTipopedido,
                                                          const QString &pCodpedido) const
{
    const std::optional<QList<TMunicipionfse>> linhas = ColunasDao::LeColecao<
        QList<TMunicipionfse>>(
        vConexao,
        u"SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, UF, CODCIDADE FROM MUNICIPIONFSE "
        "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"_s,
        g_colunasMunicipionfse, [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
            q.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
            q.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
        });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}
