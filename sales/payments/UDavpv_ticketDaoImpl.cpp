#include "sales/payments/UDavpv_ticketDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpvticket = u"TDavpv_ticketDaoImpl"_s;

const TColunasDao g_colunasDavpvticket = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Inteiro},
    {u"VALORUNITARIO"_s, u"Valorunitario"_s, TTipoColuna::Real},
    {u"DESCONTOPERC"_s, u"Descontoperc"_s, TTipoColuna::Real},
    {u"DESCONTOVALOR"_s, u"Descontovalor"_s, TTipoColuna::Real},
};

TCondicao doDocumentoDavpvticket(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_ticketDaoImpl::TDavpv_ticketDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_TICKET"_s, g_colunasDavpvticket, {u"CODEMPRESA"_s, u"ID_DAVPV"_s},
                   g_classeDavpvticket)
{}

std::optional<TColDavpv_ticket> TDavpv_ticketDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TDavpv_ticket> TDavpv_ticketDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                                const QString &pId_davpv) const
{
    return primeiro(doDocumentoDavpvticket(pCodEmpresa, pId_davpv));
}

bool TDavpv_ticketDaoImpl::FInsere(const TDavpv_ticket &pObj) const
{
    return insere(pObj);
}

bool TDavpv_ticketDaoImpl::FInsereColecao(const TColDavpv_ticket &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_ticket &d) { return FInsere(d); });
}

bool TDavpv_ticketDaoImpl::FUpdate(const TDavpv_ticket &pObj) const
{
    return atualiza(pObj);
}

bool TDavpv_ticketDaoImpl::FUpdateColecao(const TColDavpv_ticket &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_ticket &d) { return FUpdate(d); });
}

bool TDavpv_ticketDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDocumentoDavpvticket(pCodEmpresa, pId_davpv));
}
