#include "finance/stations/UTanquesDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunas = {{u"CODTABSEF"_s, u"Codtabsef"_s}};
const QString g_classe = u"TTanquesDao"_s;

TCondicao porCodigo(const QString &pCodtabsef)
{
    return TCondicao(u"CODTABSEF = :CODIGO"_s).Valor(u"CODIGO"_s, pCodtabsef);
}

} // namespace

TTanquesDao::TTanquesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"TANQUES"_s, g_colunas, {}, g_classe)
{}

std::optional<TColTanques> TTanquesDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TTanques> TTanquesDao::FRetorna(const QString &pCodtabsef) const
{
    return primeiro(porCodigo(pCodtabsef));
}

bool TTanquesDao::FInsere(const TTanques &pTanques) const
{
    insere(pTanques);
    return true;
}

bool TTanquesDao::FInsereColecao(const TColTanques &pTanques) const
{
    return ParaCadaElemento(pTanques, [this](const TTanques &t) { return FInsere(t); });
}

bool TTanquesDao::FUpdate(const TTanques &pTanques, const QString &pCodtabsef) const
{
    const TCondicao condicao = porCodigo(pCodtabsef);
    ColunasDao::Executa(
        vConexao, u"UPDATE TANQUES SET CODTABSEF = :CODTABSEF"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pTanques), g_colunas);
            condicao.Aplica(q);
        },
        TOperacaoDao::Atualizacao, g_classe);
    return true;
}

bool TTanquesDao::FDeleta(const QString &pCodtabsef) const
{
    deleta(porCodigo(pCodtabsef));
    return true;
}

double TTanquesDao::TotalCapacidadeTanque(const QString &pCodProd) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT SUM(CAPACIDADE) FROM TANQUES WHERE CODPROD = :CODPROD AND "
            "(ATIVO IS NULL OR ATIVO <> 'N')"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.Open();
    return qry.Fields(0).AsFloat();
}
