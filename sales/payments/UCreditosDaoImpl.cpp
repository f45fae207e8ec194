#include "sales/payments/UCreditosDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UFiliaisDao.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCreditos = u"TCreditosDaoImpl"_s;

const TColunasDao g_colunasCreditos = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"TIPODOCUMENTO"_s, u"Tipodocumento"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"TIPOREGISTRO"_s, u"Tiporegistro"_s},
    {u"TIPODOCUMENTOBAIXA"_s, u"Tipodocumentobaixa"_s},
    {u"DOCUMENTOBAIXA"_s, u"Documentobaixa"_s},
    {u"DATAMOVIMENTO"_s, u"Datamovimento"_s, TTipoColuna::Data},
    {u"VALORMOVIMENTO"_s, u"Valormovimento"_s, TTipoColuna::Real},
    {u"VALORAPROVEITADO"_s, u"Valoraproveitado"_s, TTipoColuna::Real},
    {u"USUALTERACAO"_s, u"Usualteracao"_s},
    {u"USUARIOINC"_s, u"Usuarioinc"_s},
    {u"DATAHORAINC"_s, u"Datahorainc"_s, TTipoColuna::Data},
    {u"FORMORIGEMREGISTRO"_s, u"Formorigemregistro"_s},
    {u"NUMVALECOMPRAS"_s, u"Numvalecompras"_s},
    {u"VALIDADE"_s, u"Validade"_s, TTipoColuna::Data},
    {u"VALORRESERVADO"_s, u"Valorreservado"_s, TTipoColuna::Real},
    {u"IDFECHAMENTOCAIXA"_s, u"IdFechamentoCaixa"_s, TTipoColuna::Inteiro},
    {u"CODTURNO"_s, u"CodTurno"_s},
    {u"CODEMPRESAORIGEM"_s, u"CodEmpresaOrigem"_s},
};

/// The six columns of a row's document and write-off, without the branch.
TCondicao doDocumentoCreditos(const QString &pTipodocumento, const QString &pDocumento,
                              const QString &pCodcliente, const QString &pTiporegistro,
                              const QString &pTipodocumentobaixa, const QString &pDocumentobaixa,
                              const QString &pMais)
{
    return TCondicao(u"TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND "
                     "CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = :TIPOREGISTRO AND "
                     "TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA AND "
                     "DOCUMENTOBAIXA = :DOCUMENTOBAIXA"_s
                     + pMais)
        .Valor(u"TIPODOCUMENTO"_s, pTipodocumento)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODCLIENTE"_s, pCodcliente)
        .Valor(u"TIPOREGISTRO"_s, pTiporegistro)
        .Valor(u"TIPODOCUMENTOBAIXA"_s, pTipodocumentobaixa)
        .Valor(u"DOCUMENTOBAIXA"_s, pDocumentobaixa);
}

} // namespace

TCreditosDaoImpl::TCreditosDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CREDITOS"_s, g_colunasCreditos,
                   {u"CODEMPRESA"_s, u"TIPODOCUMENTO"_s, u"DOCUMENTO"_s, u"CODCLIENTE"_s,
                    u"TIPOREGISTRO"_s, u"TIPODOCUMENTOBAIXA"_s, u"DOCUMENTOBAIXA"_s,
                    u"CODEMPRESAORIGEM"_s},
                   g_classeCreditos)
{}

bool TCreditosDaoImpl::CreditoEmTodasFiliais() const
{
    return TParametrosBO(vConexao).ParaTlm().Usarcreditotodasfiliais.trimmed() == u"S"_s;
}

// Each row's branch comes whole from its table; a code that names no branch leaves none.
std::optional<TColCreditos> TCreditosDaoImpl::le(const TCondicao &pCondicao) const
{
    std::optional<TColCreditos> lidos = lista(pCondicao);
    if (!lidos)
        return lidos;
    const TFiliaisDao filiais(vConexao);
    QHash<QString, std::optional<TFiliais>> vistas;
    for (TCreditos &credito : *lidos) {
        const QString codigo = credito.getCodEmpresa().trimmed();
        if (!vistas.contains(codigo))
            vistas.insert(codigo, codigo.isEmpty() ? std::nullopt : filiais.FRetorna(codigo));
        credito.Filial = vistas.value(codigo);
    }
    return lidos;
}

std::optional<TColCreditos> TCreditosDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    return le(pCondicao);
}

std::optional<TCreditos> TCreditosDaoImpl::FRetorna(
    const QString &pCodempresa, const QString &pTipodocumento, const QString &pDocumento,
    const QString &pCodcliente, const QString &pTiporegistro, const QString &pTipodocumentobaixa,
    const QString &pDocumentobaixa, const QString &pCodempresaOrigem) const
{
    const auto primeiroDe = [this](const TCondicao &pCondicao) -> std::optional<TCreditos> {
        const std::optional<TColCreditos> linhas = le(pCondicao);
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    };
    if (!CreditoEmTodasFiliais())
        return primeiroDe(doDocumentoCreditos(pTipodocumento, pDocumento, pCodcliente,
                                              pTiporegistro, pTipodocumentobaixa,
                                              pDocumentobaixa, u" AND CODEMPRESA = :CODEMPRESA"_s)
                              .Valor(u"CODEMPRESA"_s, pCodempresa));
    const auto daOrigem = [&](const QString &pOrigem) {
        return primeiroDe(doDocumentoCreditos(pTipodocumento, pDocumento, pCodcliente,
                                              pTiporegistro, pTipodocumentobaixa, pDocumentobaixa,
                                              u" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s)
                              .Valor(u"CODEMPRESAORIGEM"_s, pOrigem));
    };
    std::optional<TCreditos> achado =
        daOrigem(pCodempresaOrigem.isEmpty() ? pCodempresa : pCodempresaOrigem);
    if (!achado)
        achado = daOrigem(u"0"_s);
    return achado;
}

std::optional<TCreditos> TCreditosDaoImpl::FRetorna(const TCreditos &pCredito) const
{
    return FRetorna(pCredito.getCodEmpresa(), pCredito.Tipodocumento, pCredito.Documento,
                    pCredito.Codcliente, pCredito.Tiporegistro, pCredito.Tipodocumentobaixa,
                    pCredito.Documentobaixa, pCredito.CodEmpresaOrigem);
}

std::optional<TCreditos> TCreditosDaoImpl::fRetorna(const TCondicao &pCondicao) const
{
    try {
        if (pCondicao.Vazia())
            throw EBase(u"Condição não informada."_s);
        const std::optional<TColCreditos> linhas = le(pCondicao);
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar créditos.\r"_s + mensagemDe(e));
    }
}

std::optional<TColCreditos> TCreditosDaoImpl::FRetornaColecao(const TCreditos &pRegistro) const
{
    try {
        return le(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO AND "
                            "DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE"_s)
                      .Valor(u"CODEMPRESA"_s, pRegistro.getCodEmpresa())
                      .Valor(u"TIPODOCUMENTO"_s, pRegistro.Tipodocumento)
                      .Valor(u"DOCUMENTO"_s, pRegistro.Documento)
                      .Valor(u"CODCLIENTE"_s, pRegistro.Codcliente));
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar coleção de créditos.\r"_s + mensagemDe(e));
    }
}

bool TCreditosDaoImpl::FInsere(const TCreditos &pCreditos) const
{
    return insere(pCreditos);
}

bool TCreditosDaoImpl::FInsereColecao(const TColCreditos &pCreditos) const
{
    return ParaCadaElemento(pCreditos, [this](const TCreditos &c) { return FInsere(c); });
}

bool TCreditosDaoImpl::FUpdate(const TCreditos &pCreditos) const
{
    return atualiza(pCreditos);
}

bool TCreditosDaoImpl::FUpdateColecao(const TColCreditos &pCreditos) const
{
    return ParaCadaElemento(pCreditos, [this](const TCreditos &c) { return FUpdate(c); });
}

bool TCreditosDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipodocumento,
                               const QString &pDocumento, const QString &pCodcliente,
                               const QString &pTiporegistro, const QString &pTipodocumentobaixa,
                               const QString &pDocumentobaixa,
                               const QString &pCodempresaOrigem) const
{
    QString mais = u" AND CODEMPRESA = :CODEMPRESA"_s;
    if (!pCodempresaOrigem.isEmpty())
        mais += u" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s;
    TCondicao condicao = doDocumentoCreditos(pTipodocumento, pDocumento, pCodcliente,
                                             pTiporegistro, pTipodocumentobaixa, pDocumentobaixa,
                                             mais)
                             .Valor(u"CODEMPRESA"_s, pCodempresa);
    if (!pCodempresaOrigem.isEmpty())
        condicao.Valor(u"CODEMPRESAORIGEM"_s, pCodempresaOrigem);
    return deleta(condicao);
}

bool TCreditosDaoImpl::FDeleta(const TCreditos &pRegistro) const
{
    try {
        return FDeleta(pRegistro.getCodEmpresa(), pRegistro.Tipodocumento, pRegistro.Documento,
                       pRegistro.Codcliente, pRegistro.Tiporegistro,
                       pRegistro.Tipodocumentobaixa, pRegistro.Documentobaixa,
                       pRegistro.getCodEmpresaOrigemGravada());
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao deletar registro de crédito.\r"_s + mensagemDe(e));
    }
}

bool TCreditosDaoImpl::FDeleta(int pIdFechamentoCaixa) const
{
    return deleta(TCondicao(u"IDFECHAMENTOCAIXA = :PIDFECHAMENTOCAIXA"_s)
                      .Valor(u"PIDFECHAMENTOCAIXA"_s, QString::number(pIdFechamentoCaixa)));
}

double TCreditosDaoImpl::RetornaCreditoDisponivel(const QString &pCodCliente,
                                                  const QString &pCodEmpresa) const
{
    if (pCodCliente.trimmed().isEmpty() || pCodEmpresa.trimmed().isEmpty())
        return 0.0;
    const bool todas = CreditoEmTodasFiliais();
    const QString saldo = u"COALESCE(VALORMOVIMENTO, 0) - COALESCE(VALORAPROVEITADO, 0)"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL() << u"SELECT SUM(%1) AS DISPONIVEL FROM CREDITOS"_s.arg(saldo)
              << u"WHERE CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'C' AND %1 > 0"_s.arg(saldo);
    if (!todas)
        qry.SQL() << u"AND CODEMPRESA = :CODEMPRESA"_s;
    qry.SQL() << u"GROUP BY CODCLIENTE HAVING SUM(%1) > 0"_s.arg(saldo);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    if (!todas)
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.FieldByName(u"DISPONIVEL"_s).AsFloat();
}

bool TCreditosDaoImpl::FGerouCredito(const QString &pCodempresa, const QString &pTipodocumento,
                                     const QString &pDocumento, const QString &pCodcliente,
                                     const QString &pTiporegistro,
                                     const QString &pTipodocumentobaixa,
                                     const QString &pDocumentobaixa) const
{
    const bool todas = CreditoEmTodasFiliais();
    TCondicao condicao = doDocumentoCreditos(pTipodocumento, pDocumento, pCodcliente,
                                             pTiporegistro, pTipodocumentobaixa, pDocumentobaixa,
                                             todas ? QString() : u" AND CODEMPRESA = :CODEMPRESA"_s);
    if (!todas)
        condicao.Valor(u"CODEMPRESA"_s, pCodempresa);
    return lista(condicao).has_value();
}
