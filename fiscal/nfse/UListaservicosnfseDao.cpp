#include "fiscal/nfse/UListaservicosnfseDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasListaservicosnfse = {
    {u"CODIGOATIVIDADE"_s, u"Codigoatividade"_s},
    {u"DESCRICAOATIVIDADE"_s, u"Descricaoatividade"_s},
    {u"ALIQUOTAISS"_s, u"Aliquotaiss"_s, TTipoColuna::Real},
    {u"CODIGOLISTASERVICO"_s, u"Codigolistaservico"_s},
    {u"DESCRICAOLISTASERVICO"_s, u"Descricaolistaservico"_s},
    {u"CODMUNICIPIO"_s, u"Codmunicipio"_s},
    {u"ISENTO"_s, u"Isento"_s, TTipoColuna::Texto, true},
    {u"SOLICITA_ART_CEI"_s, u"Solicita_art_cei"_s, TTipoColuna::Texto, true},
};

} // namespace

std::optional<TListaservicosnfse>
TListaservicosnfseDao::FRetorna(const QString &pCodigoatividade, const QString &pCodigolistaservico,
                                const QString &pCodmunicipio) const
{
    const std::optional<TColListaservicosnfse> linhas =
        ColunasDao::LeColecao<TColListaservicosnfse>(
            vConexao,
            u"SELECT * FROM LISTASERVICOSNFSE WHERE CODIGOATIVIDADE = :ATIVIDADE AND "
            "CODIGOLISTASERVICO = :LISTA AND CODMUNICIPIO = :MUNICIPIO"_s,
            g_colunasListaservicosnfse, [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"ATIVIDADE"_s).AsString(pCodigoatividade);
                q.ParamByName(u"LISTA"_s).AsString(pCodigolistaservico);
                q.ParamByName(u"MUNICIPIO"_s).AsString(pCodmunicipio);
            });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}
