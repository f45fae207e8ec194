#include "parameters/company/UEstadosDao.h"

using namespace Qt::StringLiterals;

namespace {

constexpr bool g_opcionalEstados = true;

const TColunasDao g_colunasEstados = {
    {u"ESTADO"_s, u"Estado"_s},
    {u"ALIQICM"_s, u"Aliqicm"_s, TTipoColuna::Real},
    {u"ALIQICMSST"_s, u"AliqICMSST"_s, TTipoColuna::Real},
    {u"BASEICMSST"_s, u"BaseICMSST"_s, TTipoColuna::Real},
    {u"MVA"_s, u"MVA"_s, TTipoColuna::Real},
    {u"USACONVENIOICMS5291"_s, u"UsaCnvIcms5291"_s, TTipoColuna::Inteiro, g_opcionalEstados},
    {u"DESCBASEICMSST"_s, u"DescBaseICMSST"_s, TTipoColuna::Logico, g_opcionalEstados},
    {u"DESCABATEICMS"_s, u"DescAbateICMS"_s, TTipoColuna::Logico, g_opcionalEstados},
};

TCondicao porEstado(const QString &pEstado)
{
    return TCondicao(u"ESTADO = :ESTADO"_s).Valor(u"ESTADO"_s, pEstado);
}

} // namespace

TEstadosDao::TEstadosDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"ESTADOS"_s, g_colunasEstados, {u"ESTADO"_s}, u"TEstadosDao"_s)
{}

std::optional<TColEstados> TEstadosDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TEstados> TEstadosDao::FRetorna(const QString &pEstado) const
{
    return primeiro(porEstado(pEstado));
}

bool TEstadosDao::FInsere(const TEstados &pEstados) const
{
    insere(pEstados);
    return true;
}

bool TEstadosDao::FUpdate(const TEstados &pEstados) const
{
    atualiza(pEstados);
    return true;
}

bool TEstadosDao::FDeleta(const QString &pEstado) const
{
    deleta(porEstado(pEstado));
    return true;
}

bool TEstadosDao::FInsereColecao(const TColEstados &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TEstados &e) { return FInsere(e); });
}

bool TEstadosDao::FUpdateColecao(const TColEstados &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TEstados &e) { return FUpdate(e); });
}
