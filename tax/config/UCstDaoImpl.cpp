#include "tax/config/UCstDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCst = {
    {u"CODTRIBUT"_s, u"Codtribut"_s},
    {u"TIPOICMSDAPI"_s, u"Tipoicmsdapi"_s},
    {u"ISENTOOUTRAS"_s, u"Isentooutras"_s},
    {u"TIPOICMSDAPISAIDA"_s, u"Tipoicmsdapisaida"_s},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::DataHora},
    {u"IDCSTJAVA"_s, u"Idcstjava"_s, TTipoColuna::Inteiro},
    {u"NAOGERACREDITOICMS"_s, u"NaogeracreditoICMS"_s},
};

TCondicao porCodigoCst(const QString &pCodtribut)
{
    return TCondicao(u"CODTRIBUT = :CODTRIBUT"_s).Valor(u"CODTRIBUT"_s, pCodtribut);
}

} // namespace

TCstDaoImpl::TCstDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CST"_s, g_colunasCst, {u"CODTRIBUT"_s}, u"TCstDaoImpl"_s)
{}

std::optional<TCst> TCstDaoImpl::FRetorna(const QString &pCodtribut) const
{
    return primeiro(porCodigoCst(pCodtribut));
}

bool TCstDaoImpl::FInsere(const TCst &pCst) const
{
    insere(pCst);
    return true;
}

bool TCstDaoImpl::FUpdate(const TCst &pCst) const
{
    atualiza(pCst);
    return true;
}

bool TCstDaoImpl::FDeleta(const QString &pCodtribut) const
{
    deleta(porCodigoCst(pCodtribut));
    return true;
}

bool TCstDaoImpl::FInsereColecao(const TColCst &pCst) const
{
    return ParaCadaElemento(pCst, [this](const TCst &c) { return FInsere(c); });
}

bool TCstDaoImpl::FUpdateColecao(const TColCst &pCst) const
{
    return ParaCadaElemento(pCst, [this](const TCst &c) { return FUpdate(c); });
}
