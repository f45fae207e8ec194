#include "parameters/company/UCidadesDao.h"

#include "core/log/TLogArquivoBase.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

constexpr bool g_opcionalCidades = true;

const TColunasDao g_colunasCidades = {
    {u"CODCIDADE"_s, u"Codcidade"_s},
    {u"CIDADE"_s, u"Cidade"_s},
    {u"ESTADO"_s, u"Estado"_s},
    {u"CODMUNICIPIO"_s, u"Codmunicipio"_s},
    {u"CODSIAFI"_s, u"Codsiafi"_s},
    {u"ALIQIRRF"_s, u"AliqIRRF"_s, TTipoColuna::Real},
    {u"ALIQIRRFPROD"_s, u"AliqIRRFProd"_s, TTipoColuna::Real},
};

/// The read by code takes the IRRF rates only when the database has them.
TColunasDao colunasPorCodigo()
{
    TColunasDao colunas = g_colunasCidades;
    colunas[5].Opcional = g_opcionalCidades;
    colunas[6].Opcional = g_opcionalCidades;
    return colunas;
}

} // namespace

TCidadesDao::TCidadesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CIDADES"_s, g_colunasCidades, {u"CODCIDADE"_s}, u"TCidadesDao"_s)
{}

std::optional<TCidades> TCidadesDao::FRetorna(const QString &pCodcidade) const
{
    static const TColunasDao colunas = colunasPorCodigo();
    const std::optional<TColCidades> linhas = lista(
        TCondicao(u"CODCIDADE = :CODCIDADE"_s).Valor(u"CODCIDADE"_s, pCodcidade), {}, &colunas);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TCidades> TCidadesDao::FRetorna2(const QString &pCodmunicipio) const
{
    return primeiro(
        TCondicao(u"CODMUNICIPIO = :CODMUNICIPIO"_s).Valor(u"CODMUNICIPIO"_s, pCodmunicipio));
}

std::optional<TColCidades> TCidadesDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TColCidades> TCidadesDao::RetornaColecao(const QString &pEstado,
                                                       bool pSoComMunicipio) const
{
    QString fragmento = u"ESTADO = :ESTADO"_s;
    if (pSoComMunicipio)
        fragmento += u" AND COALESCE(CODMUNICIPIO, '') <> ''"_s;
    return lista(TCondicao(fragmento).Valor(u"ESTADO"_s, pEstado));
}

std::optional<TColCidades> TCidadesDao::RetornaTodasCidades() const
{
    try {
        return lista(TCondicao(), u"3, 2, 1"_s);
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)));
    }
}

bool TCidadesDao::FInsere(const TCidades &pCidades) const
{
    insere(pCidades);
    return true;
}

bool TCidadesDao::FUpdate(const TCidades &pCidades) const
{
    atualiza(pCidades);
    return true;
}

bool TCidadesDao::FDeleta(const QString &pCodcidade) const
{
    deleta(TCondicao(u"CODCIDADE = :CODCIDADE"_s).Valor(u"CODCIDADE"_s, pCodcidade));
    return true;
}

bool TCidadesDao::FInsereColecao(const TColCidades &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCidades &c) { return FInsere(c); });
}

bool TCidadesDao::FUpdateColecao(const TColCidades &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCidades &c) { return FUpdate(c); });
}
