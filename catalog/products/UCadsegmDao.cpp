#include "catalog/products/UCadsegmDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCadsegm = {
    {u"CODSEGMENTO"_s, u"Codsegmento"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"RETEMPISCOFINS"_s, u"Retempiscofins"_s},
};

TCondicao porChaveCadsegm(const QString &pCodsegmento)
{
    return TCondicao(u"CODSEGMENTO = :CODSEGMENTO"_s).Valor(u"CODSEGMENTO"_s, pCodsegmento);
}

} // namespace

TCadsegmDao::TCadsegmDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"CADSEGM"_s, g_colunasCadsegm, {u"CODSEGMENTO"_s}, u"TCadsegmDao"_s)
{}

std::optional<TCadsegm> TCadsegmDao::FRetorna(const QString &pCodsegmento) const
{
    return primeiro(porChaveCadsegm(pCodsegmento));
}

bool TCadsegmDao::FDeleta(const QString &pCodsegmento) const
{
    return apaga(porChaveCadsegm(pCodsegmento));
}
