#include "catalog/products/UUnidadesDao.h"

#include "catalog/products/TextoDoChamador.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasUnidades = {
    {u"UNIDADE"_s, u"Unidade"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"FATORCONVERSAO"_s, u"Fatorconversao"_s, TTipoColuna::Real},
    {u"MULTDIVIDE"_s, u"Multdivide"_s},
};

TCondicao porCodigoUnidades(const QString &pUnidade)
{
    return TCondicao(u"UNIDADE = :UNIDADE"_s).Valor(u"UNIDADE"_s, pUnidade);
}

// UNIDADE is a fixed-width column: its blanks are no part of the code.
std::optional<TColUnidades> semBrancos(std::optional<TColUnidades> pUnidades)
{
    if (pUnidades)
        for (TUnidades &unidade : *pUnidades)
            unidade.Unidade = unidade.Unidade.trimmed();
    return pUnidades;
}

} // namespace

TUnidadesDao::TUnidadesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"UNIDADES"_s, g_colunasUnidades, {u"UNIDADE"_s}, u"TUnidadesDao"_s)
{}

std::optional<TColUnidades> TUnidadesDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return semBrancos(LeComTextoDoChamador<TColUnidades>(
        vConexao, u"SELECT UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE FROM UNIDADES"_s,
        g_colunasUnidades, pCondicao));
}

std::optional<TUnidades> TUnidadesDao::FRetorna(const QString &pUnidade) const
{
    const std::optional<TColUnidades> unidades = semBrancos(lista(porCodigoUnidades(pUnidade)));
    if (!unidades)
        return std::nullopt;
    return unidades->first();
}

bool TUnidadesDao::FInsere(const TUnidades &pUnidades) const
{
    insere(pUnidades);
    return true;
}

bool TUnidadesDao::FUpdate(const TUnidades &pUnidades) const
{
    atualiza(pUnidades);
    return true;
}

bool TUnidadesDao::FDeleta(const QString &pUnidade) const
{
    deleta(porCodigoUnidades(pUnidade));
    return true;
}

bool TUnidadesDao::FInsereColecao(const TColUnidades &pUnidades) const
{
    return ParaCadaElemento(pUnidades, [this](const TUnidades &u) { return FInsere(u); });
}

bool TUnidadesDao::FUpdateColecao(const TColUnidades &pUnidades) const
{
    return ParaCadaElemento(pUnidades, [this](const TUnidades &u) { return FUpdate(u); });
}
