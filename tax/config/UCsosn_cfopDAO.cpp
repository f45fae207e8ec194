#include "tax/config/UCsosn_cfopDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCfopCsosn_cfop = {
    {u"CSOSN"_s, u"Csosn"_s},
    {u"CFOP"_s, u"Cfop"_s},
};

const QString g_classeCfop = u"TCsosn_cfopDAO"_s;

TCondicao porParCsosn_cfop(const QString &pCsosn, const QString &pCfop)
{
    return TCondicao(u"CSOSN = :CSOSN AND CFOP = :CFOP"_s)
        .Valor(u"CSOSN"_s, pCsosn)
        .Valor(u"CFOP"_s, pCfop);
}

} // namespace

TCsosn_cfopDAO::TCsosn_cfopDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CSOSN_CFOP"_s, g_colunasCfopCsosn_cfop, {u"CSOSN"_s, u"CFOP"_s},
                   g_classeCfop)
{}

std::optional<TCsosn_cfop> TCsosn_cfopDAO::Retorna(const QString &pCsosn,
                                                   const QString &pCfop) const
{
    return primeiro(porParCsosn_cfop(pCsosn, pCfop));
}

bool TCsosn_cfopDAO::Insere(const TCsosn_cfop &pCsosn_cfop) const
{
    insere(pCsosn_cfop);
    return true;
}

bool TCsosn_cfopDAO::Update(const TCsosn_cfop &pCsosn_cfop) const
{
    ColunasDao::Executa(
        vConexao, u"UPDATE CSOSN_CFOP SET CFOP = :CFOP WHERE CSOSN = :CSOSN AND CFOP = :CFOP"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pCsosn_cfop), g_colunasCfopCsosn_cfop);
        },
        TOperacaoDao::Atualizacao, g_classeCfop);
    return true;
}

bool TCsosn_cfopDAO::Deleta(const QString &pCsosn, const QString &pCfop) const
{
    deleta(porParCsosn_cfop(pCsosn, pCfop));
    return true;
}

bool TCsosn_cfopDAO::InsereColecao(const TColCsosn_cfop &pCsosn_cfop) const
{
    return ParaCadaElemento(pCsosn_cfop, [this](const TCsosn_cfop &c) { return Insere(c); });
}

bool TCsosn_cfopDAO::UpdateColecao(const TColCsosn_cfop &pCsosn_cfop) const
{
    return ParaCadaElemento(pCsosn_cfop, [this](const TCsosn_cfop &c) { return Update(c); });
}
