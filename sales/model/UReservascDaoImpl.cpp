#include "sales/model/UReservascDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "sales/model/UReservasiDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeReservasc = u"TReservascDaoImpl"_s;

const QString g_colunasReservasc = u"CODRESERVA, DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, "
                          "USUARIO, CODPEDIDO, CODORC, TIPOPEDIDO"_s;
const QString g_valores = u":CODRESERVA, :DATARESERVA, :CODEMPRESA, :CODVENDEDOR, :CODCLIENTE, "
                          ":USUARIO, :CODPEDIDO, :CODORC, :TIPOPEDIDO"_s;

/// " AND (TIPOPEDIDO empty or the type)" when a type is given: reservations from before the
/// type was recorded count for every type.
TCondicao comTipo(QString pFragmento, const QString &pTipoPedido)
{
    if (pTipoPedido.trimmed().isEmpty())
        return TCondicao(pFragmento);
    return TCondicao(pFragmento
                     + u" AND (TIPOPEDIDO IS NULL OR TIPOPEDIDO = '' "
                       "OR TIPOPEDIDO = :TIPOPEDIDO)"_s)
        .Valor(u"TIPOPEDIDO"_s, pTipoPedido);
}

TCondicao doPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                   const QString &pTipoPedido)
{
    return comTipo(u"CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO"_s, pTipoPedido)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"CODPEDIDO"_s, pCodPedido);
}

void liga(TQueryBdeDbExpress &q, const TReservasc &r)
{
    q.ParamByName(u"CODRESERVA"_s).AsInteger(r.Codreserva);
    if (r.Datareserva.isValid())
        q.ParamByName(u"DATARESERVA"_s).AsDate(r.Datareserva.date());
    else
        q.ParamByName(u"DATARESERVA"_s).Clear();
    q.ParamByName(u"CODEMPRESA"_s).AsString(r.Filial ? r.Filial->Codempresa : QString());
    q.ParamByName(u"CODVENDEDOR"_s).AsString(r.Vendedor ? r.Vendedor->Codvendedor : QString());
    q.ParamByName(u"CODCLIENTE"_s).AsString(r.Cliente ? r.Cliente->Codcliente : QString());
    q.ParamByName(u"USUARIO"_s).AsString(r.Usuario);
    q.ParamByName(u"CODPEDIDO"_s).AsString(r.Codpedido);
    q.ParamByName(u"CODORC"_s).AsString(r.Codorc);
    q.ParamByName(u"TIPOPEDIDO"_s).AsString(r.TipoPedido);
}

bool existe(TFbConexao &pConexao, const TCondicao &pCondicao)
{
    const ColunasDao::TConsulta consulta(pConexao, u"SELECT FIRST 1 CODRESERVA FROM RESERVASC "_s
                                                       + pCondicao.LinhaWhere());
    TQueryBdeDbExpress &qry = *consulta;
    pCondicao.Aplica(qry);
    qry.Open();
    return !qry.Eof();
}

} // namespace

int TReservascDaoImpl::GetProximoCodReserva() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT GEN_ID(GEN_RESERVASC_ID, 1) FROM RDB$DATABASE"_s);
        qry.Open();
        return qry.Fields(0).AsInteger();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter próximo código para reserva.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TColReservasc> TReservascDaoImpl::le(const QString &pSql, const TCondicao &pCondicao,
                                                   bool pBuscaItens) const
{
    TColReservasc lista;
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TReservasc r;
            r.Codreserva = q.FieldByName(u"CODRESERVA"_s).AsInteger();
            const TFbCampo data = q.FieldByName(u"DATARESERVA"_s);
            r.Datareserva = data.IsNull() ? QDateTime() : data.AsDateTime();
            r.Filial->Codempresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            r.Vendedor->Codvendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString();
            r.Cliente->Codcliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            r.Usuario = q.FieldByName(u"USUARIO"_s).AsString();
            r.Codpedido = q.FieldByName(u"CODPEDIDO"_s).AsString();
            r.Codorc = q.FieldByName(u"CODORC"_s).AsString();
            if (const auto tipo = q.FindField(u"TIPOPEDIDO"_s))
                r.TipoPedido = tipo->AsString();
            lista.PAdiciona(r);
        });
    if (lista.isEmpty())
        return std::nullopt;
    if (pBuscaItens) {
        const TReservasiDaoImpl itens(vConexao);
        for (TReservasc &r : lista)
            if (auto lidos = itens.FRetornaColecao(r))
                r.Itens = std::make_shared<TColReservasi>(std::move(*lidos));
    }
    return lista;
}

std::optional<TReservasc> TReservascDaoImpl::FRetorna(int pCodreserva, bool pBuscaItens) const
{
    return FRetorna(TCondicao(u"CODRESERVA = :CODRESERVA"_s).Valor(u"CODRESERVA"_s, pCodreserva),
                    pBuscaItens);
}

std::optional<TReservasc> TReservascDaoImpl::FRetorna(const QString &pCodEmpresa,
                                                      const QString &pCodPedido,
                                                      const QString &pTipoPedido,
                                                      bool pBuscaItens) const
{
    try {
        return FRetorna(doPedido(pCodEmpresa, pCodPedido, pTipoPedido), pBuscaItens);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

std::optional<TReservasc> TReservascDaoImpl::FRetorna(const TCondicao &pCondicao,
                                                      bool pBuscaItens) const
{
    // Only the first header gets its items read.
    auto linhas = le(u"SELECT * FROM RESERVASC\n"_s + pCondicao.LinhaWhere(), pCondicao, false);
    if (!linhas)
        return std::nullopt;
    TReservasc r = linhas->first();
    if (pBuscaItens)
        if (auto lidos = TReservasiDaoImpl(vConexao).FRetornaColecao(r))
            r.Itens = std::make_shared<TColReservasi>(std::move(*lidos));
    return r;
}

std::optional<TColReservasc> TReservascDaoImpl::FRetornaColecao(const TCondicao &VpCondicao,
                                                                bool pBuscaItens) const
{
    QString sql = u"SELECT * FROM RESERVASC"_s;
    if (!VpCondicao.Vazia())
        sql += u'\n' + VpCondicao.LinhaWhere();
    return le(sql, VpCondicao, pBuscaItens);
}

bool TReservascDaoImpl::FInsere(const TReservasc &pReservasc) const
{
    return ColunasDao::Executa(
        vConexao, u"INSERT INTO RESERVASC (%1) VALUES (%2)"_s.arg(g_colunasReservasc, g_valores),
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasc); }, TOperacaoDao::Insercao,
        g_classeReservasc);
}

bool TReservascDaoImpl::FInsertUpdate(const TReservasc &pReservasC) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE OR INSERT INTO RESERVASC (%1) VALUES (%2) MATCHING (CODRESERVA)"_s.arg(
            g_colunasReservasc, g_valores),
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasC); }, TOperacaoDao::Insercao,
        g_classeReservasc);
}

bool TReservascDaoImpl::FUpdate(const TReservasc &pReservasc) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE RESERVASC SET DATARESERVA = :DATARESERVA, CODEMPRESA = :CODEMPRESA, "
        "CODVENDEDOR = :CODVENDEDOR, CODCLIENTE = :CODCLIENTE, USUARIO = :USUARIO, "
        "CODPEDIDO = :CODPEDIDO, CODORC = :CODORC, TIPOPEDIDO = :TIPOPEDIDO "
        "WHERE CODRESERVA = :CODRESERVA"_s,
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasc); }, TOperacaoDao::Atualizacao,
        g_classeReservasc);
}

bool TReservascDaoImpl::FDeleta(int pCodreserva) const
{
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM RESERVASC WHERE CODRESERVA = :CODRESERVA"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODRESERVA"_s).AsInteger(pCodreserva); },
        TOperacaoDao::Exclusao, g_classeReservasc);
}

bool TReservascDaoImpl::FInsereColecao(const TColReservasc &pReservasc) const
{
    return ParaCadaElemento(pReservasc, [this](const TReservasc &r) { return FInsere(r); });
}

bool TReservascDaoImpl::FUpdateColecao(const TColReservasc &pReservasc) const
{
    return ParaCadaElemento(pReservasc, [this](const TReservasc &r) { return FUpdate(r); });
}

bool TReservascDaoImpl::ExisteReserva(int pCodReserva, const QString &pCodEmpresa,
                                      const QString &pTipoPedido) const
{
    return existe(vConexao,
                  comTipo(u"CODRESERVA = :CODRESERVA AND CODEMPRESA = :CODEMPRESA"_s, pTipoPedido)
                      .Valor(u"CODRESERVA"_s, pCodReserva)
                      .Valor(u"CODEMPRESA"_s, pCodEmpresa));
}

bool TReservascDaoImpl::ExisteReservaPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                                            const QString &pTipoPedido) const
{
    return existe(vConexao, doPedido(pCodEmpresa, pCodPedido, pTipoPedido));
}

bool TReservascDaoImpl::DeletaReservaDoPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                                              const QString &pTipoPedido) const
{
    const std::optional<TReservasc> reserva = FRetorna(pCodEmpresa, pCodPedido, pTipoPedido, true);
    if (!reserva)
        return true;
    const TReservasiDaoImpl itens(vConexao);
    for (const TReservasi &item : *reserva->Itens)
        itens.FDeleta(item);
    FDeleta(reserva->Codreserva);
    return true;
}
