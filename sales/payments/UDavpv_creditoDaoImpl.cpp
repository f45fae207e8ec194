#include "sales/payments/UDavpv_creditoDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavpv_credito = u"TDavpv_creditoDaoImpl"_s;

const TColunasDao g_colunasDavpv_credito = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"TIPODOCUMENTO"_s, u"Tipodocumento"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"TIPOREGISTRO"_s, u"Tiporegistro"_s},
    {u"TIPODOCUMENTOBAIXA"_s, u"Tipodocumentobaixa"_s},
    {u"DOCUMENTOBAIXA"_s, u"Documentobaixa"_s},
    {u"VALORRESERVADO"_s, u"Valorreservado"_s, TTipoColuna::Real},
    {u"CODEMPRESAORIGEM"_s, u"CodEmpresaOrigem"_s},
};

TCondicao daChaveDavpv_credito(const QString &pCodEmpresa, const QString &pId_davpv,
                               const QString &pTipodocumento, const QString &pDocumento,
                               const QString &pTiporegistro, const QString &pTipodocumentobaixa,
                               const QString &pDocumentobaixa, const QString &pCodEmpresaOrigem)
{
    QString texto = u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND "
                    "TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND "
                    "TIPOREGISTRO = :TIPOREGISTRO AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA "
                    "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA"_s;
    if (!pCodEmpresaOrigem.isEmpty())
        texto += u" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s;
    TCondicao condicao(texto);
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv)
        .Valor(u"TIPODOCUMENTO"_s, pTipodocumento)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"TIPOREGISTRO"_s, pTiporegistro)
        .Valor(u"TIPODOCUMENTOBAIXA"_s, pTipodocumentobaixa)
        .Valor(u"DOCUMENTOBAIXA"_s, pDocumentobaixa);
    if (!pCodEmpresaOrigem.isEmpty())
        condicao.Valor(u"CODEMPRESAORIGEM"_s, pCodEmpresaOrigem);
    return condicao;
}

} // namespace

TDavpv_creditoDaoImpl::TDavpv_creditoDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_CREDITO"_s, g_colunasDavpv_credito,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s, u"TIPODOCUMENTO"_s, u"DOCUMENTO"_s,
                    u"TIPOREGISTRO"_s, u"TIPODOCUMENTOBAIXA"_s, u"DOCUMENTOBAIXA"_s,
                    u"CODEMPRESAORIGEM"_s},
                   g_classeDavpv_credito)
{}

std::optional<TColDavpv_credito>
TDavpv_creditoDaoImpl::FRetornaColecao(const TCondicao &VfCondicao) const
{
    return lista(VfCondicao);
}

std::optional<TDavpv_credito> TDavpv_creditoDaoImpl::FRetorna(
    const QString &pCodEmpresa, const QString &pId_davpv, const QString &pTipodocumento,
    const QString &pDocumento, const QString &pTiporegistro, const QString &pTipodocumentobaixa,
    const QString &pDocumentobaixa, const QString &pCodEmpresaOrigem) const
{
    return primeiro(daChaveDavpv_credito(pCodEmpresa, pId_davpv, pTipodocumento, pDocumento,
                                         pTiporegistro, pTipodocumentobaixa, pDocumentobaixa,
                                         pCodEmpresaOrigem));
}

std::optional<TDavpv_credito> TDavpv_creditoDaoImpl::Fretorna(const TDavpv_credito &pCredito) const
{
    try {
        return FRetorna(pCredito.CodEmpresa, pCredito.Id_davpv, pCredito.Tipodocumento,
                        pCredito.Documento, pCredito.Tiporegistro, pCredito.Tipodocumentobaixa,
                        pCredito.Documentobaixa, pCredito.CodEmpresaOrigem);
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar crédito.\r"_s + mensagemDe(e));
    }
}

double TDavpv_creditoDaoImpl::FRetorna(const QString &pCodEmpresa, const QString &pId_davPv) const
{
    try {
        const std::optional<TColDavpv_credito> linhas =
            lista(TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
                      .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                      .Valor(u"ID_DAVPV"_s, pId_davPv));
        return linhas ? linhas->TotalUtilizado() : 0.0;
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e));
    }
}

bool TDavpv_creditoDaoImpl::FInsere(const TDavpv_credito &pDavpv_credito) const
{
    return insere(pDavpv_credito);
}

bool TDavpv_creditoDaoImpl::FInsereColecao(const TColDavpv_credito &pDavpv_credito) const
{
    return ParaCadaElemento(pDavpv_credito,
                            [this](const TDavpv_credito &c) { return FInsere(c); });
}

bool TDavpv_creditoDaoImpl::FUpdate(const TDavpv_credito &pDavpv_credito) const
{
    return atualiza(pDavpv_credito);
}

bool TDavpv_creditoDaoImpl::FUpdateColecao(const TColDavpv_credito &pDavpv_credito) const
{
    return ParaCadaElemento(pDavpv_credito,
                            [this](const TDavpv_credito &c) { return FUpdate(c); });
}

bool TDavpv_creditoDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pId_davpv,
                                    const QString &pTipodocumento, const QString &pDocumento,
                                    const QString &pTiporegistro,
                                    const QString &pTipodocumentobaixa,
                                    const QString &pDocumentobaixa,
                                    const QString &pCodEmpresaOrigem) const
{
    return deleta(daChaveDavpv_credito(pCodEmpresa, pId_davpv, pTipodocumento, pDocumento,
                                       pTiporegistro, pTipodocumentobaixa, pDocumentobaixa,
                                       pCodEmpresaOrigem));
}

bool TDavpv_creditoDaoImpl::fDeleta(const TDavpv_credito &pCredito) const
{
    try {
        return FDeleta(pCredito.CodEmpresa, pCredito.Id_davpv, pCredito.Tipodocumento,
                       pCredito.Documento, pCredito.Tiporegistro, pCredito.Tipodocumentobaixa,
                       pCredito.Documentobaixa, pCredito.CodEmpresaOrigem);
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao deletar crédito.\r"_s + mensagemDe(e));
    }
}

QString TDavpv_creditoDaoImpl::FRetornaSqlValorUtilizado()
{
    return u"SELECT VALORRESERVADO FROM DAVPV_CREDITO"_s;
}

double TDavpv_creditoDaoImpl::RetornaValorUtilizado(const TCondicao &pCondicao) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL() << FRetornaSqlValorUtilizado();
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.FieldByName(u"VALORRESERVADO"_s).AsFloat();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar valor utilizado.\r"_s + mensagemDe(e));
    }
}
