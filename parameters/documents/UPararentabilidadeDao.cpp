#include "parameters/documents/UPararentabilidadeDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePararentabilidade = u"TPararentabilidadeDao"_s;

const TColunasDao g_colunasPararentabilidade = {
    {u"CUSTOOPERACIONAL"_s, u"Custooperacional"_s, TTipoColuna::Real},
    {u"CUSTOSVENDA"_s, u"Custosvenda"_s, TTipoColuna::Real},
    {u"CUSTOSFINANCEIROS"_s, u"Custosfinanceiros"_s, TTipoColuna::Real},
    {u"ATIVARENTABILIDADE"_s, u"Ativarentabilidade"_s, TTipoColuna::Texto, false, false},
    {u"PERCRENTDESEJADO"_s, u"Percrentdesejado"_s, TTipoColuna::Real},
    {u"TIPOCUSTO"_s, u"Tipocusto"_s, TTipoColuna::Inteiro},
    {u"EXCLUIRCLIENTES"_s, u"Excluirclientes"_s, TTipoColuna::Texto},
    {u"EXCLUIRVENDEDORES"_s, u"Excluirvendedores"_s, TTipoColuna::Texto},
    {u"TIPOCOMISSAO"_s, u"Tipocomissao"_s, TTipoColuna::Inteiro},
};

/// "WHERE 1=1" and, on a line of its own, the caller's condition that begins with AND.
QString todasE(const TCondicao &pCondicao)
{
    QString sql = u" WHERE 1=1"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.Fragmento();
    return sql;
}

std::function<void(TQueryBdeDbExpress &)>
ligaPararentabilidade(const TPararentabilidade *pObj, const TCondicao &pCondicao = TCondicao())
{
    return [pObj, &pCondicao](TQueryBdeDbExpress &pQry) {
        if (pObj)
            ColunasDao::Liga(pQry, TObjetoConst(*pObj), g_colunasPararentabilidade);
        pCondicao.Aplica(pQry);
    };
}

} // namespace

std::optional<TPararentabilidade> TPararentabilidadeDao::FRetorna(const TCondicao &pCondicao) const
{
    const auto linhas = ColunasDao::LeColecao<TColPararentabilidade>(
        vConexao, u"SELECT * FROM PARARENTABILIDADE"_s + todasE(pCondicao),
        g_colunasPararentabilidade, ligaPararentabilidade(nullptr, pCondicao));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColPararentabilidade>
TPararentabilidadeDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT * FROM PARARENTABILIDADE"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.LinhaWhere();
    return ColunasDao::LeColecao<TColPararentabilidade>(vConexao, sql, g_colunasPararentabilidade,
                                                        ligaPararentabilidade(nullptr, pCondicao));
}

bool TPararentabilidadeDao::FInsere(const TPararentabilidade &pObj) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"PARARENTABILIDADE"_s, g_colunasPararentabilidade),
        ligaPararentabilidade(&pObj), TOperacaoDao::Insercao, g_classePararentabilidade);
}

bool TPararentabilidadeDao::FUpdate(const TPararentabilidade &pObj) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"PARARENTABILIDADE"_s, g_colunasPararentabilidade)
            + todasE(TCondicao()),
        ligaPararentabilidade(&pObj), TOperacaoDao::Atualizacao, g_classePararentabilidade);
}

bool TPararentabilidadeDao::FDeleta(const TCondicao &pCondicao) const
{
    return ColunasDao::Executa(vConexao, u"DELETE FROM PARARENTABILIDADE"_s + todasE(pCondicao),
                               ligaPararentabilidade(nullptr, pCondicao), TOperacaoDao::Exclusao,
                               g_classePararentabilidade);
}

bool TPararentabilidadeDao::FInsereColecao(const TColPararentabilidade &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPararentabilidade &p) { return FInsere(p); });
}

bool TPararentabilidadeDao::FUpdateColecao(const TColPararentabilidade &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPararentabilidade &p) { return FUpdate(p); });
}
