#include "parameters/documents/UParamDavOrcamentoDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/documents/DaoDaFilial.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParamDavOrcamento = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s, TTipoColuna::Texto},
    {u"PERMITIRVENDACLIBLOQUEADO"_s, u"PermitirVendaCliBloqueado"_s, TTipoColuna::Inteiro},
    {u"CLIENTEEMDEBITO"_s, u"Clienteemdebito"_s, TTipoColuna::Inteiro},
    {u"LIMITEDECREDITO"_s, u"Limitedecredito"_s, TTipoColuna::Inteiro},
    {u"CHECALIMITECLIENTECHEQUE"_s, u"Checalimiteclientecheque"_s, TTipoColuna::Inteiro},
};

} // namespace

std::optional<TParamDavOrcamento> TParamDavOrcamentoDAO::Retorna(const QString &pCodEmpresa)
{
    const auto linhas = ColunasDao::LeColecao<QList<TParamDavOrcamento>>(
        vConexao, u"SELECT * FROM PARAMDAV_ORCAMENTO WHERE CODEMPRESA = :CODEMPRESA"_s,
        g_colunasParamDavOrcamento,
        [&](TQueryBdeDbExpress &q) { CondicaoFilial(pCodEmpresa).Aplica(q); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TParamDavOrcamentoDAO::Update(const TParamDavOrcamento &pObjParamDavOrcamento)
{
    return Atualiza(
        pObjParamDavOrcamento,
        TCondicao(u"CODEMPRESA = :CHAVE"_s).Valor(u"CHAVE"_s, pObjParamDavOrcamento.CodEmpresa));
}
