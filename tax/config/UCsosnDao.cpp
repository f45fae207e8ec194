#include "tax/config/UCsosnDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCsosn = {
    {u"CODCSOSN"_s, u"Codcsosn"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porCodigoCsosn(const QString &pCodcsosn)
{
    return TCondicao(u"CODCSOSN = :CODCSOSN"_s).Valor(u"CODCSOSN"_s, pCodcsosn);
}

} // namespace

TCsosnDao::TCsosnDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CSOSN"_s, g_colunasCsosn, {u"CODCSOSN"_s}, u"TCsosnDao"_s)
{}

std::optional<TCsosn> TCsosnDao::FRetorna(const QString &pCodcsosn) const
{
    return primeiro(porCodigoCsosn(pCodcsosn));
}

bool TCsosnDao::FInsere(const TCsosn &pCsosn) const
{
    insere(pCsosn);
    return true;
}

bool TCsosnDao::FUpdate(const TCsosn &pCsosn) const
{
    atualiza(pCsosn);
    return true;
}

bool TCsosnDao::FDeleta(const QString &pCodcsosn) const
{
    deleta(porCodigoCsosn(pCodcsosn));
    return true;
}

bool TCsosnDao::FInsereColecao(const TColCsosn &pCsosn) const
{
    return ParaCadaElemento(pCsosn, [this](const TCsosn &c) { return FInsere(c); });
}

bool TCsosnDao::FUpdateColecao(const TColCsosn &pCsosn) const
{
    return ParaCadaElemento(pCsosn, [this](const TCsosn &c) { return FUpdate(c); });
}
