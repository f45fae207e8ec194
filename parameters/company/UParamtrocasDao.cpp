#include "parameters/company/UParamtrocasDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeParamtrocas = u"TParamtrocasDao"_s;
constexpr bool g_opcionalParamtrocas = true;
constexpr bool g_naoGrava = false;

const TColunasDao g_colunasParamtrocas = {
    {u"PERMITEITEMSEMDOCTOORIGEM"_s, u"Permiteitemsemdoctoorigem"_s, TTipoColuna::Inteiro},
    {u"CODOPERDOCTOIDENT"_s, u"Codoperdoctoident"_s},
    {u"CODOPERDOCTONAOIDENT"_s, u"Codoperdoctonaoident"_s},
    {u"QTDEPADRAODIASCONSULTA"_s, u"QtdePadraoDiasConsulta"_s, TTipoColuna::Inteiro},
    {u"QTDEPADRAODOCUMENTOS"_s, u"QtdePadraoDocumentos"_s, TTipoColuna::Inteiro},
    {u"MOVIMENTACAODEESTOQUE"_s, u"Movimentacaodeestoque"_s, TTipoColuna::Inteiro},
    {u"USUARIOSPERMISSAOSEMDOCORIG"_s, u"UsuariosPermissaoSemDocOrig"_s},
    {u"USUARIOSPERMISSAOPRECOPROMO"_s, u"UsuariosPermissaoPrecoPromo"_s},
    {u"TROCAITEMPRECOPROMOCIONAL"_s, u"Trocaitemprecopromocional"_s, TTipoColuna::Inteiro},
    {u"EMITECOMPROVANTEDETROCA"_s, u"Emitecomprovantedetroca"_s, TTipoColuna::Inteiro},
    {u"ALTERACREDITOITEM"_s, u"Alteracreditoitem"_s, TTipoColuna::Inteiro},
    {u"USUARIOSPERMISSAOALTCREDITEM"_s, u"UsuariosPermissaoAltCredItem"_s},
    {u"PERMITEREIMPRESSAO"_s, u"PermiteReimpressao"_s, TTipoColuna::Logico},
    {u"VISUALIZAPEDIDOSFATURADOS"_s, u"VisualizaPedidosFaturados"_s, TTipoColuna::Inteiro,
     g_opcionalParamtrocas},
    {u"CONSIDERAACRESCIMO"_s, u"ConsideraAcrescimo"_s, TTipoColuna::Logico},
    {u"GERACREDITOFINALTROCA"_s, u"Geracreditofinaltroca"_s, TTipoColuna::Inteiro,
     g_opcionalParamtrocas},
    {u"ALTERADATADATROCA"_s, u"Alteradatadatroca"_s, TTipoColuna::Inteiro, g_opcionalParamtrocas},
    {u"MASCARAQUANT"_s, u"MascaraQuant"_s, TTipoColuna::Texto, false, g_naoGrava},
    {u"MASCARAVALOR"_s, u"MascaraValor"_s, TTipoColuna::Texto, false, g_naoGrava},
    {u"INFORMARVENDEDOR"_s, u"InformarVendedor"_s, TTipoColuna::Inteiro, false, g_naoGrava},
    {u"ABATERFINANCEIRO"_s, u"AbaterFinanceiro"_s, TTipoColuna::Inteiro, g_opcionalParamtrocas},
    {u"ABATERFINANCEIROCONTACXDEV"_s, u"AbaterFinanceiroContaCxDev"_s, TTipoColuna::Texto,
     g_opcionalParamtrocas},
    {u"ABATERFINANCEIROCONTACXEXC"_s, u"AbaterFinanceiroContaCxExc"_s, TTipoColuna::Texto,
     g_opcionalParamtrocas},
};

/// The list read leaves the columns it does not write at the constructor's values.
TColunasDao colunasGravadasParamtrocas()
{
    TColunasDao colunas;
    for (const TColunaDao &c : g_colunasParamtrocas)
        if (c.Grava)
            colunas.push_back(c);
    return colunas;
}

bool escreveParamtrocas(TFbConexao &pConexao, const QString &pSql, const TParamtrocas *pModelo,
                        TOperacaoDao pOperacao)
{
    ColunasDao::Executa(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &pQry) {
            if (pModelo)
                ColunasDao::Liga(pQry, TObjetoConst(*pModelo), g_colunasParamtrocas);
        },
        pOperacao, g_classeParamtrocas);
    return true;
}

} // namespace

std::optional<TParamtrocas> TParamtrocasDao::FRetorna() const
{
    const std::optional<TColParamtrocas> linhas = ColunasDao::LeColecao<TColParamtrocas>(
        vConexao, u"SELECT * FROM PARAMTROCAS WHERE 1=1"_s, g_colunasParamtrocas);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColParamtrocas> TParamtrocasDao::FRetornaColecao() const
{
    static const TColunasDao colunas = colunasGravadasParamtrocas();
    return ColunasDao::LeColecao<TColParamtrocas>(vConexao, u"SELECT * FROM PARAMTROCAS"_s,
                                                  colunas);
}

bool TParamtrocasDao::FInsere(const TParamtrocas &pParamtrocas) const
{
    return escreveParamtrocas(vConexao,
                              ColunasDao::SqlInsert(u"PARAMTROCAS"_s, g_colunasParamtrocas),
                              &pParamtrocas, TOperacaoDao::Insercao);
}

bool TParamtrocasDao::FUpdate(const TParamtrocas &pParamtrocas) const
{
    return escreveParamtrocas(
        vConexao, ColunasDao::SqlUpdate(u"PARAMTROCAS"_s, g_colunasParamtrocas) + u" WHERE 1=1"_s,
        &pParamtrocas, TOperacaoDao::Atualizacao);
}

bool TParamtrocasDao::FDeleta() const
{
    return escreveParamtrocas(vConexao, u"DELETE FROM PARAMTROCAS WHERE 1=1"_s, nullptr,
                              TOperacaoDao::Exclusao);
}

bool TParamtrocasDao::FInsereColecao(const TColParamtrocas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParamtrocas &p) { return FInsere(p); });
}

bool TParamtrocasDao::FUpdateColecao(const TColParamtrocas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParamtrocas &p) { return FUpdate(p); });
}
