#include "catalog/products/UContserDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeContser = u"TContserDaoImpl"_s;
const QString g_quebra = u"\r\n"_s;

const TColunasDao g_colunasContser = {
    {u"NUMSERIE"_s, u"Numserie"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODIGOAGENTE"_s, u"Codigoagente"_s},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"MOVATUAL"_s, u"Movatual"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"DATAGARANTIA"_s, u"Datagarantia"_s, TTipoColuna::Data},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Real},
    {u"ULTIMOMOV"_s, u"Ultimomov"_s, TTipoColuna::Inteiro},
    {u"DATABLOQUEIO"_s, u"Databloqueio"_s, TTipoColuna::Data},
    {u"MOTIVOBLOQUEIO"_s, u"Motivobloqueio"_s},
    {u"USUARIOBLOQUEIO"_s, u"Usuariobloqueio"_s},
    {u"TIPODOCRESERVA"_s, u"Tipodocreserva"_s},
    {u"DOCTORESERVA"_s, u"Doctoreserva"_s},
    {u"DEFEITUOSO"_s, u"Defeituoso"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"ID_ITEM"_s, u"Id_Item"_s, TTipoColuna::Inteiro},
    {u"ID_ITEM_RESERVA"_s, u"Id_Item_Reserva"_s, TTipoColuna::Inteiro, true},
};

const QStringList g_chaveContser = {u"NUMSERIE"_s, u"CODPROD"_s,   u"CODEMPRESA"_s,
                                    u"TIPOMOV"_s,  u"DOCUMENTO"_s, u"CODIGOAGENTE"_s};

const QString g_chaveSql = u"NUMSERIE = :NUMSERIE AND CODPROD = :CODPROD"
                           " AND CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV"
                           " AND DOCUMENTO = :DOCUMENTO AND CODIGOAGENTE = :CODIGOAGENTE"_s;

const QString g_semReserva = u"TIPODOCRESERVA = NULL, DOCTORESERVA = NULL, ID_ITEM_RESERVA = 0"_s;

void ligaContser(TQueryBdeDbExpress &pQry, const TContser &pContser)
{
    ColunasDao::Liga(pQry, TObjetoConst(pContser), g_colunasContser);
    const std::pair<QString, bool> nulos[] = {
        {u"DATAGARANTIA"_s, !pContser.Datagarantia.isValid()},
        {u"DATABLOQUEIO"_s, !pContser.Databloqueio.isValid()},
        {u"MOTIVOBLOQUEIO"_s, pContser.Motivobloqueio.isEmpty()},
        {u"USUARIOBLOQUEIO"_s, pContser.Usuariobloqueio.isEmpty()},
        {u"TIPODOCRESERVA"_s, pContser.Tipodocreserva.isEmpty()},
        {u"DOCTORESERVA"_s, pContser.Doctoreserva.isEmpty()},
    };
    for (const auto &[coluna, nulo] : nulos)
        if (nulo)
            pQry.ParamByName(coluna).Clear();
}

TCondicao porChaveContser(const QString &pNumserie, const QString &pCodprod,
                          const QString &pCodempresa, const QString &pTipomov,
                          const QString &pDocumento, const QString &pCodigoagente)
{
    return TCondicao(g_chaveSql)
        .Valor(u"NUMSERIE"_s, pNumserie)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODIGOAGENTE"_s, pCodigoagente);
}

bool executaContser(TFbConexao &pConexao, const QString &pSql, const TCondicao &pCondicao,
                    TOperacaoDao pOperacao)
{
    return ColunasDao::Executa(
        pConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); }, pOperacao,
        g_classeContser);
}

/// The message, a line break, the database's text, a line break and the failure's class name,
/// raised as the same kind of failure.
template <class TAcao> auto comMensagem(const QString &pMensagem, TAcao pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            pMensagem + g_quebra + mensagemDe(e) + g_quebra + NomeClasse(typeid(e)), e);
    }
}

} // namespace

bool TContserDaoImpl::FInsere(const TContser &pContser) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"CONTSER"_s, g_colunasContser),
        [&](TQueryBdeDbExpress &q) { ligaContser(q, pContser); }, TOperacaoDao::Insercao,
        g_classeContser);
}

bool TContserDaoImpl::FUpdate(const TContser &pContser) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"CONTSER"_s, g_colunasContser, g_chaveContser) + u" WHERE "_s
            + g_chaveSql,
        [&](TQueryBdeDbExpress &q) { ligaContser(q, pContser); }, TOperacaoDao::Atualizacao,
        g_classeContser);
}

bool TContserDaoImpl::FDeleta(const QString &pNumserie, const QString &pCodprod,
                              const QString &pCodempresa, const QString &pTipomov,
                              const QString &pDocumento, const QString &pCodigoagente,
                              int pId_Item) const
{
    TCondicao condicao =
        porChaveContser(pNumserie, pCodprod, pCodempresa, pTipomov, pDocumento, pCodigoagente);
    QString sql = u"DELETE FROM CONTSER WHERE "_s + condicao.Fragmento();
    if (pId_Item > 0) {
        sql += u" AND ID_ITEM = :ID_ITEM"_s;
        condicao.Valor(u"ID_ITEM"_s, pId_Item);
    }
    return executaContser(vConexao, sql, condicao, TOperacaoDao::Exclusao);
}

bool TContserDaoImpl::FDeletaMovAtual(const QString &pCodprod, const QString &pCodempresa,
                                      const QString &pTipomov, const QString &pDocumento,
                                      const QString &pCodigoagente, int pId_Item) const
{
    TCondicao condicao(u""_s);
    condicao.Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODIGOAGENTE"_s, pCodigoagente);
    QString sql = u"DELETE FROM CONTSER WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"
                  " AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO"
                  " AND CODIGOAGENTE = :CODIGOAGENTE AND MOVATUAL = 'S'"
                  " AND (TIPODOCRESERVA IS NULL OR DOCTORESERVA IS NULL)"_s;
    if (pId_Item > 0) {
        sql += u" AND ID_ITEM = :ID_ITEM"_s;
        condicao.Valor(u"ID_ITEM"_s, pId_Item);
    }
    return executaContser(vConexao, sql, condicao, TOperacaoDao::Exclusao);
}

bool TContserDaoImpl::FInsereColecao(const TColContser &pContser) const
{
    return ParaCadaElemento(pContser, [this](const TContser &c) { return FInsere(c); });
}

bool TContserDaoImpl::FUpdateColecao(const TColContser &pContser) const
{
    return ParaCadaElemento(pContser, [this](const TContser &c) { return FUpdate(c); });
}

std::optional<TColContser> TContserDaoImpl::lista(const QString &pSql,
                                                  const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColContser>(vConexao, pSql, g_colunasContser,
                                              [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TColContser> TContserDaoImpl::FRetornaColecao(const TCondicao &pWhere) const
{
    return lista(u"SELECT * FROM CONTSER "_s + pWhere.LinhaWhere(), pWhere);
}

std::optional<TContser> TContserDaoImpl::FRetorna(const QString &pNumserie, const QString &pCodprod,
                                                  const QString &pCodempresa,
                                                  const QString &pTipomov,
                                                  const QString &pDocumento,
                                                  const QString &pCodigoagente) const
{
    const auto linhas = FRetornaColecao(
        porChaveContser(pNumserie, pCodprod, pCodempresa, pTipomov, pDocumento, pCodigoagente));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

std::optional<TContser> TContserDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                  const QString &pCodProd,
                                                  const QString &pCodPedido,
                                                  const QString &pNumSerie) const
{
    const auto linhas =
        lista(u"SELECT * FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL AND TIPOMOV > '50'"
              " AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND DOCUMENTO = :CODPEDIDO"
              " AND NUMSERIE = :NUMSERIE ORDER BY DT_MOVIMENTO, NUMSERIE"_s,
              TCondicao()
                  .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                  .Valor(u"CODPROD"_s, pCodProd)
                  .Valor(u"CODPEDIDO"_s, pCodPedido)
                  .Valor(u"NUMSERIE"_s, pNumSerie));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

std::optional<TContser> TContserDaoImpl::FRetornaMovAtual(const QString &pCodEmpresa,
                                                          const QString &pCodProd,
                                                          const QString &pNumSerie) const
{
    const auto linhas = lista(u"SELECT * FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA"
                              " AND CODPROD = :CODPROD AND NUMSERIE = :NUMSERIE"
                              " AND MOVATUAL = 'S'"_s,
                              TCondicao()
                                  .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                                  .Valor(u"CODPROD"_s, pCodProd)
                                  .Valor(u"NUMSERIE"_s, pNumSerie));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

double TContserDaoImpl::FRetornaQuantSaida(const QString &pCodEmprea, const QString &pCodProd,
                                           const QString &pCodPedido) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u" SELECT COUNT(*) AS QuantSeriais FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA"
                " AND CODPROD = :CODPROD AND DOCUMENTO = :CODPEDIDO AND TIPOMOV > '50'"
                " AND MOVATUAL = 'S'"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmprea);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Ocorreu um erro ao tentar buscar a quantidade de série(s)! Motivo: "_s
                + mensagemDe(e),
            e);
    }
}

std::optional<TColContser>
TContserDaoImpl::FRetornaColecaoDevolucao(const QString &pCodEmpresa, const QString &pCodProd,
                                          const QString &pCodPedido) const
{
    return lista(u"SELECT * FROM CONTSER WHERE TIPOMOV = '06' AND CODEMPRESA = :CODEMPRESA"
                 " AND CODPROD = :CODPROD AND DOCUMENTO = :CODPEDIDO"
                 " ORDER BY DT_MOVIMENTO, NUMSERIE"_s,
                 TCondicao()
                     .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                     .Valor(u"CODPROD"_s, pCodProd)
                     .Valor(u"CODPEDIDO"_s, pCodPedido));
}

std::optional<TColContser> TContserDaoImpl::RetornaColReserva(const QString &pCodempresa,
                                                              const QString &pTipopedido,
                                                              const QString &pCodpedido,
                                                              const QString &pCodprod,
                                                              int pIdItemReserva) const
{
    return lista(u"SELECT * FROM CONTSER WHERE MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA"
                 " AND CODPROD = :CODPROD AND ID_ITEM_RESERVA = :IDITEM"
                 " AND ((TIPOMOV = :TIPO AND DOCUMENTO = :PEDIDO)"
                 " OR (TIPODOCRESERVA = :TIPO AND DOCTORESERVA = :PEDIDO))"_s,
                 TCondicao()
                     .Valor(u"CODEMPRESA"_s, pCodempresa)
                     .Valor(u"CODPROD"_s, pCodprod)
                     .Valor(u"IDITEM"_s, pIdItemReserva)
                     .Valor(u"TIPO"_s, pTipopedido)
                     .Valor(u"PEDIDO"_s, pCodpedido));
}

bool TContserDaoImpl::VerificaSerieReservada(const TContser *pContser,
                                             const QString &pCodDocReserva,
                                             const QString &pTipoDocreserva) const
{
    if (!pContser)
        return false;
    // Two-digit codes compare as text as they do as numbers, and a letter code raises nothing.
    return comMensagem(u"Houve um problema ao verificar se a série está reservada."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 NUMSERIE FROM CONTSER WHERE NUMSERIE = :NUMSERIE"
                " AND CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"
                " AND DOCTORESERVA = :DOCTORESERVA AND TIPODOCRESERVA = :TIPODOCRESERVA"
                " AND TIPOMOV < '50' AND MOVATUAL = 'S'"_s);
        qry.ParamByName(u"NUMSERIE"_s).AsString(pContser->Numserie);
        qry.ParamByName(u"CODPROD"_s).AsString(pContser->Codprod);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pContser->Codempresa);
        qry.ParamByName(u"DOCTORESERVA"_s).AsString(pCodDocReserva);
        qry.ParamByName(u"TIPODOCRESERVA"_s).AsString(pTipoDocreserva);
        qry.Open();
        return !qry.Eof();
    });
}

bool TContserDaoImpl::FUpdateReservaSerieDAV(const QString &pTipoDocResv,
                                             const QString &pCodDoctoResv, const TContser &pContser,
                                             int pIdItem) const
{
    const bool libera = pTipoDocResv.trimmed().isEmpty() && pCodDoctoResv.trimmed().isEmpty();
    TCondicao condicao =
        porChaveContser(pContser.Numserie, pContser.Codprod, pContser.Codempresa, pContser.Tipomov,
                        pContser.Documento, pContser.Codigoagente);
    QString sql = u"UPDATE CONTSER SET "_s;
    if (libera) {
        sql += g_semReserva;
    } else {
        sql += u"TIPODOCRESERVA = :TIPORESERVA, DOCTORESERVA = :DOCRESERVA,"
               " ID_ITEM_RESERVA = :IDITEM"_s;
        condicao.Valor(u"TIPORESERVA"_s, pTipoDocResv)
            .Valor(u"DOCRESERVA"_s, pCodDoctoResv)
            .Valor(u"IDITEM"_s, pIdItem);
    }
    sql += u" WHERE "_s + g_chaveSql;
    return comMensagem(u"Houve um problema ao atualizar a tabela \"CONTSER\"."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql);
        condicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TContserDaoImpl::LimpaReservaDeContserDoProduto(const QString &pTipoDocResv,
                                                     const QString &pCodDoctoResv,
                                                     const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     int pIdItemReserva) const
{
    return comMensagem(u"Houve um problema ao excluir as reservas na tabela \"CONTSER\"."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CONTSER SET "_s + g_semReserva
                + u" WHERE TIPODOCRESERVA = :TIPO AND DOCTORESERVA = :PEDIDO"
                  " AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"
                  " AND ID_ITEM_RESERVA = :IDITEM"_s);
        qry.ParamByName(u"TIPO"_s).AsString(pTipoDocResv);
        qry.ParamByName(u"PEDIDO"_s).AsString(pCodDoctoResv);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"IDITEM"_s).AsInteger(pIdItemReserva);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TContserDaoImpl::DeletaReservaDoPedido(const QString &pCodempresa, const QString &pTipoPedido,
                                            const QString &pCodPedido) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CONTSER SET "_s + g_semReserva
                + u" WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCRESERVA = :TIPO"
                  " AND DOCTORESERVA = :PEDIDO"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"TIPO"_s).AsString(pTipoPedido);
        qry.ParamByName(u"PEDIDO"_s).AsString(pCodPedido);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao excluir as reservas de série:"_s + g_quebra + mensagemDe(e),
                             e);
    }
}
