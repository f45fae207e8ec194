#include "purchasing/model/UMvconsignacaoDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasMvconsignacao = {
    {u"IDMVCONSIGNACAO"_s, u"Idmvconsignacao"_s, TTipoColuna::Inteiro},
    {u"IDCONSIGNACAO"_s, u"Idconsignacao"_s, TTipoColuna::Inteiro},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DATAMOVIMENTO"_s, u"Datamovimento"_s, TTipoColuna::DataHora},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"TIPOAGENTE"_s, u"Tipoagente"_s},
    {u"CODIGOAGENTE"_s, u"Codigoagente"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
};

TCondicao porIdMvconsignacao(int pId)
{
    return TCondicao(u"IDMVCONSIGNACAO = :IDMVCONSIGNACAO"_s).Valor(u"IDMVCONSIGNACAO"_s, pId);
}

} // namespace

TMvconsignacaoDao::TMvconsignacaoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"MVCONSIGNACAO"_s, g_colunasMvconsignacao, {u"IDMVCONSIGNACAO"_s},
                   u"TMvconsignacaoDao"_s)
{}

std::optional<TColMvconsignacao> TMvconsignacaoDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TColMvconsignacao> TMvconsignacaoDao::FRetornaColecao(int pIdConsignacao) const
{
    return lista(
        TCondicao(u"IDCONSIGNACAO = :IDCONSIGNACAO"_s).Valor(u"IDCONSIGNACAO"_s, pIdConsignacao),
        u"IDMVCONSIGNACAO"_s);
}

std::optional<TMvconsignacao> TMvconsignacaoDao::FRetorna(int pIdmvconsignacao) const
{
    return primeiro(porIdMvconsignacao(pIdmvconsignacao));
}

std::optional<TMvconsignacao> TMvconsignacaoDao::FRetorna(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        return std::nullopt;
    return primeiro(pCondicao);
}

std::optional<TMvconsignacao> TMvconsignacaoDao::RetornaExisteMovimento(
    const QString &pCodfornec, const QString &pDocumento, const QString &pTipoMov,
    const QString &pCodprod, const QString &pCodgrade, double pQuantidade, int pIdConsignacao) const
{
    const auto linhas = ColunasDao::LeColecao<TColMvconsignacao>(
        vConexao,
        u"SELECT FIRST 1 M.* FROM MVCONSIGNACAO M\n"
        "JOIN CONSIGNACAO C ON C.IDCONSIGNACAO = M.IDCONSIGNACAO\n"
        "WHERE M.TIPOMOV = :TIPOMOV AND M.DOCUMENTO = :DOCUMENTO\n"
        "AND M.CODIGOAGENTE = :CODIGOAGENTE AND M.QUANTIDADE = :QUANTIDADE\n"
        "AND M.IDCONSIGNACAO = :IDCONSIGNACAO AND C.CODPROD = :CODPROD\n"
        "AND C.CODGRADE = :CODGRADE"_s,
        g_colunasMvconsignacao, [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"TIPOMOV"_s).AsString(pTipoMov);
            q.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
            q.ParamByName(u"CODIGOAGENTE"_s).AsString(pCodfornec);
            q.ParamByName(u"QUANTIDADE"_s).AsFloat(pQuantidade);
            q.ParamByName(u"IDCONSIGNACAO"_s).AsInteger(pIdConsignacao);
            q.ParamByName(u"CODPROD"_s).AsString(pCodprod);
            q.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TMvconsignacaoDao::FInsere(const TMvconsignacao &pMvconsignacao) const
{
    insere(pMvconsignacao);
    return true;
}

bool TMvconsignacaoDao::FUpdate(const TMvconsignacao &pMvconsignacao) const
{
    return atualiza(pMvconsignacao);
}

bool TMvconsignacaoDao::FDeleta(int pIdmvconsignacao) const
{
    deleta(porIdMvconsignacao(pIdmvconsignacao));
    return true;
}

bool TMvconsignacaoDao::FInsereColecao(const TColMvconsignacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMvconsignacao &m) { return FInsere(m); });
}

bool TMvconsignacaoDao::FUpdateColecao(const TColMvconsignacao &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TMvconsignacao &m) { return FUpdate(m); });
}

int TMvconsignacaoDao::RetornaProximoIdMvConsignacao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(GEN_IDMVCONSIGNACAO, 1) FROM RDB$DATABASE"_s);
    qry.Open();
    return qry.Fields(0).AsInteger();
}
