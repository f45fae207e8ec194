#include "tax/config/UCodigobeneficio_configDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCodigobeneficioconfig = {
    {u"UF"_s, u"UF"_s},
    {u"CODIGOTRIBUTARIO"_s, u"Codigotributario"_s},
    {u"TIPOCODTRIBUTARIO"_s, u"Tipocodtributario"_s, TTipoColuna::Inteiro},
    {u"HABILITADO"_s, u"Habilitado"_s, TTipoColuna::Logico},
    {u"OBRIGATORIO"_s, u"Obrigatorio"_s, TTipoColuna::Logico},
};

const TColunasDao g_codigos = {
    {u"CODIGOTRIBUTARIO"_s, u"Codigotributario"_s},
    {u"TIPOCODTRIBUTARIO"_s, u"Tipocodtributario"_s, TTipoColuna::Inteiro},
};

TCondicao porChave(const QString &pUF, const QString &pCodigotributario)
{
    return TCondicao(u"UF = :UF AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"_s)
        .Valor(u"UF"_s, pUF)
        .Valor(u"CODIGOTRIBUTARIO"_s, pCodigotributario);
}

/// The statement with the caller's text (WHERE, ORDER BY) added unchanged.
QString comCondicao(const QString &pSql, const TCondicao &pCondicao)
{
    return pCondicao.Vazia() ? pSql : pSql + u'\n' + pCondicao.Fragmento();
}

} // namespace

TCodigobeneficio_configDAO::TCodigobeneficio_configDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CODIGOBENEFICIO_CONFIG"_s, g_colunasCodigobeneficioconfig,
                   {u"UF"_s, u"CODIGOTRIBUTARIO"_s}, u"TCodigobeneficio_configDAO"_s)
{}

std::optional<TColCodigobeneficio_config>
TCodigobeneficio_configDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColCodigobeneficio_config>(
        vConexao,
        comCondicao(u"SELECT UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, HABILITADO, OBRIGATORIO "
                    "FROM CODIGOBENEFICIO_CONFIG"_s,
                    pCondicao),
        g_colunasCodigobeneficioconfig, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TCodigobeneficio_config>
TCodigobeneficio_configDAO::Retorna(const QString &pUF, const QString &pCodigotributario) const
{
    return primeiro(porChave(pUF, pCodigotributario));
}

bool TCodigobeneficio_configDAO::Insere(const TCodigobeneficio_config &pConfig) const
{
    insere(pConfig);
    return true;
}

bool TCodigobeneficio_configDAO::Update(const TCodigobeneficio_config &pConfig) const
{
    atualiza(pConfig);
    return true;
}

bool TCodigobeneficio_configDAO::Deleta(const QString &pUF, const QString &pCodigotributario) const
{
    deleta(porChave(pUF, pCodigotributario));
    return true;
}

bool TCodigobeneficio_configDAO::InsereColecao(const TColCodigobeneficio_config &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio_config &c) { return Insere(c); });
}

bool TCodigobeneficio_configDAO::UpdateColecao(const TColCodigobeneficio_config &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio_config &c) { return Update(c); });
}

bool TCodigobeneficio_configDAO::DeletaColecao(const TColCodigobeneficio_config &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCodigobeneficio_config &c) {
        return Deleta(c.UF, c.Codigotributario);
    });
}

std::optional<TColCodigobeneficio_config>
TCodigobeneficio_configDAO::RetornaColCodTrib(const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColCodigobeneficio_config>(
        vConexao,
        comCondicao(u"SELECT DISTINCT CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO FROM "
                    "CODIGOBENEFICIO_CONFIG"_s,
                    pCondicao),
        g_codigos, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}
