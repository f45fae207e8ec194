#include "sales/model/UOs_oscabecalhoDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

void ligaDocumento(TQueryBdeDbExpress &q, const QString &pTipoPedido, const QString &pCodPedido,
                   const QString &pCodEmpresa, const QString &pCodCliente)
{
    q.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
    q.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    q.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
}

const QString g_documento = u"WHERE C.TIPOPEDIDO = :TIPOPEDIDO AND E.CODPEDIDO = :CODPEDIDO "
                            "AND C.CODCLIENTE = :CODCLIENTE AND C.CODEMPRESA = :CODEMPRESA"_s;

} // namespace

TOs_oscabecalhoDAO::TOs_oscabecalhoDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"OS_OSCABECALHO"_s)
{}

std::optional<TColOs_oscabecalho> TOs_oscabecalhoDAO::RetornaLista(const TCondicao &pCondicao)
{
    const std::optional<QList<TOs_oscabecalho>> lista = TGenericDAOTipado::RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColOs_oscabecalho resultado;
    for (const TOs_oscabecalho &os : *lista)
        resultado.Adiciona(os);
    return resultado;
}

int TOs_oscabecalhoDAO::RetornaIDOS(const QString &pTipoPedido, const QString &pCodPedido,
                                    const QString &pCodEmpresa, const QString &pCodCliente)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT C.IDOS_OSCABECALHO FROM OS_OSCABECALHO C JOIN OS_OSENCERRAMENTO E "
            "ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO "_s
            + g_documento);
    ligaDocumento(qry, pTipoPedido, pCodPedido, pCodEmpresa, pCodCliente);
    qry.Open();
    return qry.Eof() ? 0 : qry.Fields(0).AsInteger();
}

QString TOs_oscabecalhoDAO::RetornaPlacaKm(const QString &pTipoPedido, const QString &pCodPedido,
                                           const QString &pCodEmpresa, const QString &pCodCliente)
{
    for (const QString &tabela : {u"OS_OSVEICULO"_s, u"OS_PATRIMONO"_s, u"OS_OSCABECALHO"_s}) {
        TQueryBdeDbExpress existe(vConexao);
        existe.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA"_s);
        existe.ParamByName(u"TABELA"_s).AsString(tabela);
        existe.Open();
        if (existe.Fields(0).AsInteger() == 0)
            return QString();
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT V.QUILOMETRAGEM, P.PLACA FROM OS_OSCABECALHO C "
            "JOIN OS_OSENCERRAMENTO E ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO "
            "JOIN OS_OSVEICULO V ON V.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO "
            "JOIN OS_PATRIMONO P ON P.IDOS_PATRIMONO = V.IDOS_PATRIMONO_DEFEITO "_s
            + g_documento);
    ligaDocumento(qry, pTipoPedido, pCodPedido, pCodEmpresa, pCodCliente);
    qry.Open();
    if (qry.Eof())
        return QString();
    const QString placa = qry.FieldByName(u"PLACA"_s).AsString();
    const QString km = qry.FieldByName(u"QUILOMETRAGEM"_s).AsString();
    if (placa.trimmed().isEmpty() && km.trimmed().isEmpty())
        return QString();
    QString resposta;
    if (!placa.trimmed().isEmpty())
        resposta = placa;
    if (km.trimmed() != u"0"_s)
        resposta += u" / "_s + km;
    return resposta + u" , "_s;
}
