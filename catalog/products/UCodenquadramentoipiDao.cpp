#include "catalog/products/UCodenquadramentoipiDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCodenquadramentoipi = {
    {u"CODIGO"_s, u"Codigo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porChaveCodenquadramentoipi(const QString &pCodigo)
{
    return TCondicao(u"CODIGO = :CODIGO"_s).Valor(u"CODIGO"_s, pCodigo);
}

} // namespace

TCodenquadramentoipiDao::TCodenquadramentoipiDao(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"CODENQUADRAMENTOIPI"_s, g_colunasCodenquadramentoipi, {u"CODIGO"_s},
                   u"TCodenquadramentoipiDao"_s)
{}

std::optional<TCodenquadramentoipi> TCodenquadramentoipiDao::FRetorna(const QString &pCodigo) const
{
    return primeiro(porChaveCodenquadramentoipi(pCodigo));
}

bool TCodenquadramentoipiDao::FDeleta(const QString &pCodigo) const
{
    return apaga(porChaveCodenquadramentoipi(pCodigo));
}
