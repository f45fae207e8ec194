#include "sales/payments/UDavpv_depositoDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/TCondicao.h"
#include "partners/records/UBancosDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDavpv_deposito = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODBANCO"_s, u"CodigoBanco"_s},
    {u"CODAGENCIA"_s, u"CodigoAgencia"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"HISTORICO"_s, u"Historico"_s},
};

TCondicao doDavDavpv_deposito(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TDavpv_depositoDaoImpl::TDavpv_depositoDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_DEPOSITO"_s, g_colunasDavpv_deposito,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s}, u"TDavpv_depositoDaoImpl"_s)
{}

// The bank first, then the agency under its code. A code without its row still travels, so
// saving the deposit again writes the same code; blank codes leave the empty records.
std::optional<TColDavpv_deposito> TDavpv_depositoDaoImpl::le(const TCondicao &pCondicao) const
{
    std::optional<TColDavpv_deposito> lidos = lista(pCondicao);
    if (!lidos)
        return lidos;
    for (TDavpv_deposito &d : *lidos) {
        const QString codBanco = d.Banco.Codbanco;
        const QString codAgencia = d.Agencia.Codagen;
        d.Banco = TBancos();
        d.Agencia = TAgencia();
        if (!codBanco.trimmed().isEmpty())
            d.Banco =
                TBancosDao(vConexao).FRetorna(codBanco).value_or(TBancos(codBanco, QString()));
        if (!codAgencia.trimmed().isEmpty())
            d.Agencia = TAgenciaDao(vConexao)
                            .FRetorna(d.Banco.Codbanco, codAgencia)
                            .value_or(TAgencia(d.Banco, codAgencia, QString(), QString()));
    }
    return lidos;
}

std::optional<TColDavpv_deposito> TDavpv_depositoDaoImpl::FRetornaColecao() const
{
    return le(TCondicao());
}

std::optional<TDavpv_deposito> TDavpv_depositoDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                                const QString &pId_davpv) const
{
    const std::optional<TColDavpv_deposito> linhas = le(doDavDavpv_deposito(pCodEmpresa, pId_davpv));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TDavpv_depositoDaoImpl::FInsere(const TDavpv_deposito &pDavpv_deposito) const
{
    return insere(pDavpv_deposito);
}

bool TDavpv_depositoDaoImpl::FInsereColecao(const TColDavpv_deposito &pDavpv_deposito) const
{
    return ParaCadaElemento(pDavpv_deposito,
                            [this](const TDavpv_deposito &d) { return FInsere(d); });
}

bool TDavpv_depositoDaoImpl::FUpdate(const TDavpv_deposito &pDavpv_deposito) const
{
    return atualiza(pDavpv_deposito);
}

bool TDavpv_depositoDaoImpl::FUpdateColecao(const TColDavpv_deposito &pDavpv_deposito) const
{
    return ParaCadaElemento(pDavpv_deposito,
                            [this](const TDavpv_deposito &d) { return FUpdate(d); });
}

bool TDavpv_depositoDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    return deleta(doDavDavpv_deposito(pCodEmpresa, pId_davpv));
}
