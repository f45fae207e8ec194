#include "sales/payments/UDavpv_recebermanualparcDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpvrecebermanualparc = u"TDavpv_recebermanualparcDaoImpl"_s;

const TColunasDao g_colunasDavpvrecebermanualparc = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"NUMEROPARCELA"_s, u"Numeroparcela"_s, TTipoColuna::Inteiro},
    {u"VENCIMENTO"_s, u"Vencimento"_s, TTipoColuna::Data},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
};

TCondicao doDocumentoDavpvrecebermanualparc(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_recebermanualparcDaoImpl::TDavpv_recebermanualparcDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_RECEBERMANUALPARC"_s, g_colunasDavpvrecebermanualparc,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s, u"NUMEROPARCELA"_s}, g_classeDavpvrecebermanualparc)
{}

std::optional<TColDavpv_recebermanualparc> TDavpv_recebermanualparcDaoImpl::FRetornaColecao(const TCondicao &pCriterio) const
{
    return lista(pCriterio, u"NUMEROPARCELA"_s);
}

std::optional<TColDavpv_recebermanualparc>
TDavpv_recebermanualparcDaoImpl::FRetornaColecao(const TDavpv_recebermanualcab &pCabecalho) const
{
    return FRetornaColecao(doDocumentoDavpvrecebermanualparc(pCabecalho.CodEmpresa, pCabecalho.Id_davpv));
}

std::optional<TDavpv_recebermanualparc> TDavpv_recebermanualparcDaoImpl::FRetorna(const QString &pCodEmpresa,
                                       const QString &pId_davpv) const
{
    return primeiro(doDocumentoDavpvrecebermanualparc(pCodEmpresa, pId_davpv));
}

bool TDavpv_recebermanualparcDaoImpl::FInsere(const TDavpv_recebermanualparc &pObj) const
{
    return insere(pObj);
}

bool TDavpv_recebermanualparcDaoImpl::FInsereColecao(const TColDavpv_recebermanualparc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_recebermanualparc &d) { return FInsere(d); });
}

bool TDavpv_recebermanualparcDaoImpl::FUpdate(const TDavpv_recebermanualparc &pObj) const
{
    return atualiza(pObj);
}

bool TDavpv_recebermanualparcDaoImpl::FUpdateColecao(const TColDavpv_recebermanualparc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_recebermanualparc &d) { return FUpdate(d); });
}

bool TDavpv_recebermanualparcDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDocumentoDavpvrecebermanualparc(pCodEmpresa, pId_davpv));
}
