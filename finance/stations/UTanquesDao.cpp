#include "finance/stations/UTanquesDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasTanques = {{u"CODTABSEF"_s, u"Codtabsef"_s}};
const QString g_classeTanques = u"TTanquesDao"_s;

TCondicao porCodigoTanques(const QString &pCodtabsef)
{
    return TCondicao(u"CODTABSEF = :CODIGO"_s).Valor(u"CODIGO"_s, pCodtabsef);
}

} // namespace

TTanquesDao::TTanquesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"TANQUES"_s, g_colunasTanques, {}, g_classeTanques)
{}

std::optional<TColTanques> TTanquesDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TTanques> TTanquesDao::FRetorna(const QString &pCodtabsef) const
{
    return primeiro(porCodigoTanques(pCodtabsef));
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
    const TCondicao condicao = porCodigoTanques(pCodtabsef);
    ColunasDao::Executa(
        vConexao, u"UPDATE TANQUES SET CODTABSEF = :CODTABSEF"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pTanques), g_colunasTanques);
            condicao.Aplica(q);
        },
        TOperacaoDao::Atualizacao, g_classeTanques);
    return true;
}

bool TTanquesDao::FDeleta(const QString &pCodtabsef) const
{
    deleta(porCodigoTanques(pCodtabsef));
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
