#include "sales/payments/UDavpv_convenioDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "partners/records/UCartconDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDavpv_convenio = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODCONVENIO"_s, u"CodigoConvenio"_s},
    {u"MATRICULA"_s, u"Matricula"_s},
    {u"PROTOCOLO"_s, u"Protocolo"_s},
    {u"CONVENIADO"_s, u"Conveniado"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"DOCAUTORIZACAO"_s, u"DocAutorizacao"_s},
    {u"CODAUTORIZACAO"_s, u"CodAutorizacao"_s},
};

TCondicao doDavDavpv_convenio(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

TCondicao doConvenioDavpv_convenio(const QString &pCodEmpresa, const QString &pId_davpv,
                                   const QString &pCodConvenio)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND "
                     "CODCONVENIO = :CODCONVENIO"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv)
        .Valor(u"CODCONVENIO"_s, pCodConvenio);
}

} // namespace

TDavpv_convenioDaoImpl::TDavpv_convenioDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_CONVENIO"_s, g_colunasDavpv_convenio,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s, u"CODCONVENIO"_s},
                   u"TDavpv_convenioDaoImpl"_s)
{}

std::optional<TColDavpv_convenio> TDavpv_convenioDaoImpl::le(const TCondicao &pCondicao) const
{
    std::optional<TColDavpv_convenio> lidos = lista(pCondicao);
    if (!lidos)
        return lidos;
    const TCartconDao cartcon(vConexao);
    for (TDavpv_convenio &c : *lidos)
        c.Convenio = cartcon.FRetorna(c.codigoConvenio().trimmed());
    return lidos;
}

std::optional<TColDavpv_convenio>
TDavpv_convenioDaoImpl::FRetornaColecao(const TCondicao &pCodicao) const
{
    return le(pCodicao);
}

std::optional<TDavpv_convenio> TDavpv_convenioDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                                const QString &pId_davpv,
                                                                const QString &pCodConvenio) const
{
    const std::optional<TColDavpv_convenio> linhas =
        le(doConvenioDavpv_convenio(pCodEmpresa, pId_davpv, pCodConvenio));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TDavpv_convenioDaoImpl::FInsere(const TDavpv_convenio &pDavpv_convenio) const
{
    return insere(pDavpv_convenio);
}

bool TDavpv_convenioDaoImpl::FInsereColecao(const TColDavpv_convenio &pDavpv_convenio) const
{
    return ParaCadaElemento(pDavpv_convenio,
                            [this](const TDavpv_convenio &c) { return FInsere(c); });
}

bool TDavpv_convenioDaoImpl::FUpdate(const TDavpv_convenio &pDavpv_convenio) const
{
    return atualiza(pDavpv_convenio);
}

bool TDavpv_convenioDaoImpl::FUpdateColecao(const TColDavpv_convenio &pDavpv_convenio) const
{
    return ParaCadaElemento(pDavpv_convenio,
                            [this](const TDavpv_convenio &c) { return FUpdate(c); });
}

bool TDavpv_convenioDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                                     const QString &pCodConvenio) const
{
    return deleta(doConvenioDavpv_convenio(pCodEmpresa, pId_davpv, pCodConvenio));
}

bool TDavpv_convenioDaoImpl::FDeleta(const TDavpv_convenio &pConvenio) const
{
    return FDeleta(pConvenio.CodEmpresa, pConvenio.Id_davpv, pConvenio.codigoConvenio());
}

bool TDavpv_convenioDaoImpl::FDeletaTodos(const QString &pCodEmpresa,
                                          const QString &pId_davpv) const
{
    return deleta(doDavDavpv_convenio(pCodEmpresa, pId_davpv));
}
