#include "sales/payments/UDavpv_recebermanualcabDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "sales/payments/UDavpv_recebermanualparcDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpvrecebermanualcab = u"TDavpv_recebermanualcabDaoImpl"_s;

const TColunasDao g_colunasDavpvrecebermanualcab = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"DTEMISSAO"_s, u"Dtemissao"_s, TTipoColuna::Data},
    {u"VALORRECEBER"_s, u"Valorreceber"_s, TTipoColuna::Real},
    {u"TAXAJUROS"_s, u"Taxajuros"_s, TTipoColuna::Real},
    {u"DTENTRADA"_s, u"Dtentrada"_s, TTipoColuna::Data},
    {u"VALORENTRADA"_s, u"Valorentrada"_s, TTipoColuna::Real},
    {u"NUMEROPARCELAS"_s, u"Numeroparcelas"_s, TTipoColuna::Inteiro},
    {u"DTINICIAL"_s, u"Dtinicial"_s, TTipoColuna::Data},
    {u"INTERVALO"_s, u"Intervalo"_s, TTipoColuna::Inteiro},
    {u"TIPODOC"_s, u"TipoDoc"_s},
};

TCondicao doDocumentoDavpvrecebermanualcab(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_recebermanualcabDaoImpl::TDavpv_recebermanualcabDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_RECEBERMANUALCAB"_s, g_colunasDavpvrecebermanualcab,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s}, g_classeDavpvrecebermanualcab)
{}

std::optional<TColDavpv_recebermanualcab> TDavpv_recebermanualcabDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TDavpv_recebermanualcab> TDavpv_recebermanualcabDaoImpl::FRetorna(const QString &pCodEmpresa,
                                       const QString &pId_davpv) const
{
    std::optional<TDavpv_recebermanualcab> cabecalho = primeiro(doDocumentoDavpvrecebermanualcab(pCodEmpresa, pId_davpv));
    if (cabecalho)
        cabecalho->Parcelas = TDavpv_recebermanualparcDaoImpl(vConexao).FRetornaColecao(*cabecalho);
    return cabecalho;
}

bool TDavpv_recebermanualcabDaoImpl::FInsere(const TDavpv_recebermanualcab &pObj) const
{
    return insere(pObj);
}

bool TDavpv_recebermanualcabDaoImpl::FInsereColecao(const TColDavpv_recebermanualcab &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_recebermanualcab &d) { return FInsere(d); });
}

bool TDavpv_recebermanualcabDaoImpl::FUpdate(const TDavpv_recebermanualcab &pObj) const
{
    return atualiza(pObj);
}

bool TDavpv_recebermanualcabDaoImpl::FUpdateColecao(const TColDavpv_recebermanualcab &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TDavpv_recebermanualcab &d) { return FUpdate(d); });
}

bool TDavpv_recebermanualcabDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDocumentoDavpvrecebermanualcab(pCodEmpresa, pId_davpv));
}
