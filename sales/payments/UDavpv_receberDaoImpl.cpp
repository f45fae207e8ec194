#include "sales/payments/UDavpv_receberDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpvreceber = u"TDavpv_receberDaoImpl"_s;

const TColunasDao g_colunasDavpvreceber = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"TIPODOC"_s, u"TipoDoc"_s},
    {u"ENCARGOPRAZO"_s, u"EncargoPrazo"_s, TTipoColuna::Real},
};

TCondicao doDocumentoDavpvreceber(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_receberDaoImpl::TDavpv_receberDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_RECEBER"_s, g_colunasDavpvreceber,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s}, g_classeDavpvreceber)
{}

std::optional<TColDavpv_receber> TDavpv_receberDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TDavpv_receber> TDavpv_receberDaoImpl::FRetorna(const QString &pCodEmpresa,
                                       const QString &pId_davpv) const
{
    return primeiro(doDocumentoDavpvreceber(pCodEmpresa, pId_davpv));
}

bool TDavpv_receberDaoImpl::FInsere(const TDavpv_receber &pObj) const
{
    return insere(pObj);
}

bool TDavpv_receberDaoImpl::FInsereColecao(const TColDavpv_receber &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_receber &d) { return FInsere(d); });
}

bool TDavpv_receberDaoImpl::FUpdate(const TDavpv_receber &pObj) const
{
    return atualiza(pObj);
}

bool TDavpv_receberDaoImpl::FUpdateColecao(const TColDavpv_receber &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_receber &d) { return FUpdate(d); });
}

bool TDavpv_receberDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDocumentoDavpvreceber(pCodEmpresa, pId_davpv));
}
