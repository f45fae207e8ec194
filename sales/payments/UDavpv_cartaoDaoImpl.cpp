#include "sales/payments/UDavpv_cartaoDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "partners/records/UCartconDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDavpv_cartao = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODADM"_s, u"CodigoAdministradora"_s},
    {u"VLRCARTAO"_s, u"Vlrcartao"_s, TTipoColuna::Real},
    {u"VLRACRESCIMO"_s, u"Vlracrescimo"_s, TTipoColuna::Real},
};

TCondicao doDavDavpv_cartao(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

TCondicao doAdmDavpv_cartao(const QString &pCodEmpresa, const QString &pId_davpv,
                                   const QString &pCodAdm)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND "
                     "CODADM = :CODADM"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv)
        .Valor(u"CODADM"_s, pCodAdm);
}

} // namespace

TDavpv_cartaoDaoImpl::TDavpv_cartaoDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_CARTAO"_s, g_colunasDavpv_cartao,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s, u"CODADM"_s},
                   u"TDavpv_cartaoDaoImpl"_s)
{}

std::optional<TColDavpv_cartao> TDavpv_cartaoDaoImpl::le(const TCondicao &pCondicao) const
{
    std::optional<TColDavpv_cartao> lidos = lista(pCondicao);
    if (!lidos)
        return lidos;
    const TCartconDao cartcon(vConexao);
    for (TDavpv_cartao &c : *lidos)
        c.Administradora = cartcon.FRetorna(c.codigoAdministradora().trimmed());
    return lidos;
}

std::optional<TColDavpv_cartao>
TDavpv_cartaoDaoImpl::FRetornaColecao(const TCondicao &pCodicao) const
{
    return le(pCodicao);
}

std::optional<TDavpv_cartao> TDavpv_cartaoDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                                const QString &pId_davpv,
                                                                const QString &pCodAdm) const
{
    const std::optional<TColDavpv_cartao> linhas =
        le(doAdmDavpv_cartao(pCodEmpresa, pId_davpv, pCodAdm));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TDavpv_cartaoDaoImpl::FInsere(const TDavpv_cartao &pDavpv_cartao) const
{
    return insere(pDavpv_cartao);
}

bool TDavpv_cartaoDaoImpl::FInsereColecao(const TColDavpv_cartao &pDavpv_cartao) const
{
    return ParaCadaElemento(pDavpv_cartao,
                            [this](const TDavpv_cartao &c) { return FInsere(c); });
}

bool TDavpv_cartaoDaoImpl::FUpdate(const TDavpv_cartao &pDavpv_cartao) const
{
    return atualiza(pDavpv_cartao);
}

bool TDavpv_cartaoDaoImpl::FUpdateColecao(const TColDavpv_cartao &pDavpv_cartao) const
{
    return ParaCadaElemento(pDavpv_cartao,
                            [this](const TDavpv_cartao &c) { return FUpdate(c); });
}

bool TDavpv_cartaoDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                                     const QString &pCodAdm) const
{
    return deleta(doAdmDavpv_cartao(pCodEmpresa, pId_davpv, pCodAdm));
}

bool TDavpv_cartaoDaoImpl::FDeleta(const TDavpv_cartao &pCartao) const
{
    return FDeleta(pCartao.CodEmpresa, pCartao.Id_davpv, pCartao.codigoAdministradora());
}

bool TDavpv_cartaoDaoImpl::FDeletaTodos(const QString &pCodEmpresa,
                                          const QString &pId_davpv) const
{
    return deleta(doDavDavpv_cartao(pCodEmpresa, pId_davpv));
}
