#include "parameters/company/UParafatempDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeParafatemp = u"TParafatempDAO"_s;

const TColunasDao g_colunasParafatemp = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"BANCOBOLETONF"_s, u"Bancoboletonf"_s},
    {u"CARTEIRABOLETONF"_s, u"Carteiraboletonf"_s},
    {u"BANCOCARTBOLETONF"_s, u"Bancocartboletonf"_s},
    {u"CONVENIOBOLETONF"_s, u"Convenioboletonf"_s},
    {u"IMPRESSORABOLETO"_s, u"Impressoraboleto"_s},
    {u"IMPBOLETOAPOSFATURAR"_s, u"Impboletoaposfaturar"_s, TTipoColuna::Inteiro},
    {u"TIPOIMPBOLETO"_s, u"TipoImpBoleto"_s, TTipoColuna::Inteiro},
    {u"TIPOBOLETO"_s, u"TipoBoleto"_s, TTipoColuna::Inteiro},
    {u"TIPOMENSAGEMBOLETO"_s, u"TipoMensagemBoleto"_s, TTipoColuna::Inteiro},
    {u"AGRUPARBOLETOS"_s, u"AgruparBoletos"_s, TTipoColuna::Inteiro},
    {u"AGENCIA"_s, u"Agencia"_s},
    {u"CONTA"_s, u"Conta"_s},
};

const QString g_selecaoParafatemp =
    u"SELECT "_s + ColunasDao::Lista(g_colunasParafatemp, true) + u" FROM PARAFATEMP"_s;

/// Writes answer true once the statement ran, whatever it touched.
bool escreveParafatemp(TFbConexao &pConexao, const QString &pSql,
                       const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                       TOperacaoDao pOperacao)
{
    ColunasDao::Executa(pConexao, pSql, pLiga, pOperacao, g_classeParafatemp);
    return true;
}

} // namespace

std::optional<TColParafatemp> TParafatempDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColParafatemp>(
        vConexao, g_selecaoParafatemp + u' ' + pCondicao.LinhaWhere(), g_colunasParafatemp,
        [&](TQueryBdeDbExpress &pQry) { pCondicao.Aplica(pQry); });
}

TParafatemp TParafatempDAO::Retorna(const QString &pCodEmpresa) const
{
    const std::optional<TColParafatemp> linhas = RetornaColecao(
        TCondicao(u"PARAFATEMP.CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodEmpresa));
    return linhas ? linhas->first() : TParafatemp();
}

bool TParafatempDAO::Insere(const TParafatemp &pParafatemp) const
{
    return escreveParafatemp(
        vConexao, ColunasDao::SqlInsert(u"PARAFATEMP"_s, g_colunasParafatemp),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pParafatemp), g_colunasParafatemp);
        },
        TOperacaoDao::Insercao);
}

bool TParafatempDAO::Update(const TParafatemp &pParafatemp) const
{
    return escreveParafatemp(
        vConexao,
        ColunasDao::SqlUpdate(u"PARAFATEMP"_s, g_colunasParafatemp, {u"CODEMPRESA"_s})
            + u" WHERE PARAFATEMP.CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pParafatemp), g_colunasParafatemp);
        },
        TOperacaoDao::Atualizacao);
}

bool TParafatempDAO::Deleta(const QString &pCodEmpresa) const
{
    return escreveParafatemp(
        vConexao, u"DELETE FROM PARAFATEMP WHERE CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa); },
        TOperacaoDao::Exclusao);
}

bool TParafatempDAO::InsereColecao(const TColParafatemp &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParafatemp &p) { return Insere(p); });
}

bool TParafatempDAO::UpdateColecao(const TColParafatemp &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TParafatemp &p) { return Update(p); });
}
