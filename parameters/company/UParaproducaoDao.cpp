#include "parameters/company/UParaproducaoDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeParaproducao = u"TParaproducaoDao"_s;

/// The columns of a read of one branch: the later ones only when the database has them.
const TColunasDao g_colunasParaproducao = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"FORMAPRODUCAO"_s, u"Formaproducao"_s, TTipoColuna::Inteiro},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Inteiro},
    {u"MASCARAQUANT"_s, u"Mascaraquant"_s},
    {u"EXIBIRINFOCOMP"_s, u"ExibirInfoComp"_s, TTipoColuna::Texto, true},
    {u"SOLICITACLIENTE"_s, u"SolicitaCliente"_s, TTipoColuna::Inteiro, true},
    {u"EXIBECUSTOUNITARIOFICHATECNICA"_s, u"ExibeCustoUnitarioFichaTecnica"_s, TTipoColuna::Inteiro,
     true},
    {u"CORRECAOAPONTAMENTOORDPRODUCAO"_s, u"CorrecaoApontamentoOrdProducao"_s, TTipoColuna::Inteiro,
     true},
    {u"GERAORDEMPRODUCAOAUTOMATICA"_s, u"GeraOrdemProducaoAutomatica"_s, TTipoColuna::Inteiro,
     true},
    {u"PERMITEESTOQUENEGATIVO"_s, u"PermiteEstoqueNegativo"_s, TTipoColuna::Inteiro, true},
    {u"VALIDAQUANTIDADEPRODUZIDA"_s, u"ValidaQuantidadeProduzida"_s, TTipoColuna::Inteiro, true},
};

/// The list reads four of the later columns without looking.
TColunasDao colunasDaColecao()
{
    TColunasDao colunas = g_colunasParaproducao;
    for (int i = 4; i < 8; ++i)
        colunas[size_t(i)].Opcional = false;
    return colunas;
}

std::function<void(TQueryBdeDbExpress &)> ligaModeloParaproducao(const TParaproducao &pModelo)
{
    return [&pModelo](TQueryBdeDbExpress &pQry) {
        ColunasDao::Liga(pQry, TObjetoConst(pModelo), g_colunasParaproducao);
    };
}

std::function<void(TQueryBdeDbExpress &)> ligaChave(const QString &pCodempresa)
{
    return [pCodempresa](TQueryBdeDbExpress &pQry) {
        pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    };
}

} // namespace

std::optional<TColParaproducao> TParaproducaoDao::FRetornaColecao() const
{
    static const TColunasDao colunas = colunasDaColecao();
    return ColunasDao::LeColecao<TColParaproducao>(vConexao, u"SELECT * FROM PARAPRODUCAO"_s,
                                                   colunas);
}

std::optional<TParaproducao> TParaproducaoDao::FRetorna(const QString &pCodempresa) const
{
    const std::optional<TColParaproducao> linhas = ColunasDao::LeColecao<TColParaproducao>(
        vConexao, u"SELECT * FROM PARAPRODUCAO WHERE CODEMPRESA = :CODEMPRESA"_s,
        g_colunasParaproducao, ligaChave(pCodempresa));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TParaproducaoDao::FInsere(const TParaproducao &pParaproducao) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"PARAPRODUCAO"_s, g_colunasParaproducao),
        ligaModeloParaproducao(pParaproducao), TOperacaoDao::Insercao, g_classeParaproducao);
}

bool TParaproducaoDao::FUpdate(const TParaproducao &pParaproducao) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"PARAPRODUCAO"_s, g_colunasParaproducao, {u"CODEMPRESA"_s})
            + u" WHERE CODEMPRESA = :CODEMPRESA"_s,
        ligaModeloParaproducao(pParaproducao), TOperacaoDao::Atualizacao, g_classeParaproducao);
}

bool TParaproducaoDao::FDeleta(const QString &pCodempresa) const
{
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM PARAPRODUCAO WHERE CODEMPRESA = :CODEMPRESA"_s,
        ligaChave(pCodempresa), TOperacaoDao::Exclusao, g_classeParaproducao);
}

bool TParaproducaoDao::FInsereColecao(const TColParaproducao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParaproducao &p) { return FInsere(p); });
}

bool TParaproducaoDao::FUpdateColecao(const TColParaproducao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParaproducao &p) { return FUpdate(p); });
}
