#include "parameters/documents/UPrazoscontraentregaDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPrazoscontraentrega = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"CODPRAZO"_s, u"Codprazo"_s, TTipoColuna::Texto},
};

} // namespace

TPrazoscontraentregaDao::TPrazoscontraentregaDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRAZOSCONTRAENTREGA"_s, g_colunasPrazoscontraentrega,
                   {u"CODEMPRESA"_s, u"CODPRAZO"_s}, u"TPrazoscontraentregaDao"_s)
{}

TCondicao TPrazoscontraentregaDao::condicao(const QString &pCodempresa, const QString &pCodprazo)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPRAZO = :CODPRAZO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODPRAZO"_s, pCodprazo);
}

std::optional<TColPrazoscontraentrega>
TPrazoscontraentregaDao::RetornaColecaoPorEmpresa(const QString &pCodempresa) const
{
    if (pCodempresa.trimmed().isEmpty())
        return std::nullopt;
    return lista(CondicaoFilial(pCodempresa), u"1, 2"_s);
}

bool TPrazoscontraentregaDao::Update(const TPrazoscontraentrega &pObj) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE PRAZOSCONTRAENTREGA SET CODPRAZO = :CODPRAZO "
        "WHERE CODEMPRESA = :CODEMPRESA AND CODPRAZO = :CODPRAZO"_s,
        [&](TQueryBdeDbExpress &pQry) {
            ColunasDao::Liga(pQry, TObjetoConst(pObj), g_colunasPrazoscontraentrega);
        },
        TOperacaoDao::Atualizacao, u"TPrazoscontraentregaDao"_s);
}

bool TPrazoscontraentregaDao::InsereColecao(const TColPrazoscontraentrega &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPrazoscontraentrega &p) { return Insere(p); });
}

bool TPrazoscontraentregaDao::UpdateColecao(const TColPrazoscontraentrega &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPrazoscontraentrega &p) { return Update(p); });
}
