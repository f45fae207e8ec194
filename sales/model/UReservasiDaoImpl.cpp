#include "sales/model/UReservasiDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeReservasi = u"TReservasiDaoImpl"_s;

const QString g_chave = u"CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD "
                        "AND CODGRADE = :CODGRADE AND SEQUENCIA = :SEQUENCIA"_s;

TCondicao porChave(int pCodreserva, const QString &pCodprod, const QString &pCodgrade,
                   int pSequencia)
{
    return TCondicao(g_chave)
        .Valor(u"CODRESERVA"_s, pCodreserva)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade)
        .Valor(u"SEQUENCIA"_s, pSequencia);
}

void liga(TQueryBdeDbExpress &q, const TReservasi &r)
{
    q.ParamByName(u"CODRESERVA"_s).AsInteger(r.Codreserva);
    q.ParamByName(u"CODPROD"_s).AsString(r.Produto ? r.Produto->Codprod : QString());
    q.ParamByName(u"QUANTIDADE"_s).AsFloat(r.Quantidade);
    q.ParamByName(u"PRECO"_s).AsFloat(r.Preco);
    q.ParamByName(u"BAIXADO"_s).AsString(r.Baixado);
    q.ParamByName(u"CODGRADE"_s).AsString(r.Codgrade);
    q.ParamByName(u"SEQUENCIA"_s).AsInteger(r.Sequencia);
}

const QString g_colunasReservasi = u"CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE, SEQUENCIA"_s;
const QString g_valoresReservasi =
    u":CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE, :SEQUENCIA"_s;

} // namespace

std::optional<TColReservasi> TReservasiDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    TColReservasi lista;
    ColunasDao::percorre(
        vConexao, u"SELECT * FROM RESERVASI "_s + pCondicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TReservasi r;
            r.Codreserva = q.FieldByName(u"CODRESERVA"_s).AsInteger();
            r.Produto->Codprod = q.FieldByName(u"CODPROD"_s).AsString();
            r.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            r.Preco = q.FieldByName(u"PRECO"_s).AsFloat();
            r.Baixado = q.FieldByName(u"BAIXADO"_s).AsString();
            r.Codgrade = q.FieldByName(u"CODGRADE"_s).AsString();
            r.Sequencia = q.FieldByName(u"SEQUENCIA"_s).AsInteger();
            lista.PAdiciona(r);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TColReservasi> TReservasiDaoImpl::FRetornaColecao(const TReservasc &pCabecalho) const
{
    try {
        return FRetornaColecao(TCondicao(u"RESERVASI.CODRESERVA = :CODRESERVA"_s)
                                   .Valor(u"CODRESERVA"_s, pCabecalho.Codreserva));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao retornar coleçaão de reservas.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TReservasi> TReservasiDaoImpl::FRetorna(int pCodreserva, const QString &pCodprod,
                                                      const QString &pCodgrade,
                                                      int pSequencia) const
{
    const auto linhas = FRetornaColecao(porChave(pCodreserva, pCodprod, pCodgrade, pSequencia));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

std::optional<TReservasi> TReservasiDaoImpl::FRetorna(int pCodreserva,
                                                      const QString &pCodprod) const
{
    const auto linhas =
        FRetornaColecao(TCondicao(u"CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD"_s)
                            .Valor(u"CODRESERVA"_s, pCodreserva)
                            .Valor(u"CODPROD"_s, pCodprod));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

std::optional<TReservasi> TReservasiDaoImpl::FRetorna(const TReservasi &pItem) const
{
    try {
        return FRetorna(pItem.Codreserva, pItem.Produto ? pItem.Produto->Codprod : QString(),
                        pItem.Codgrade, pItem.Sequencia);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter reserva do item.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TReservasi> TReservasiDaoImpl::Retorna(int pCodreserva, const QString &pCodprod,
                                                     const QString &, int pSequencia) const
{
    const auto linhas = FRetornaColecao(
        TCondicao(u"CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND SEQUENCIA = :SEQUENCIA"_s)
            .Valor(u"CODRESERVA"_s, pCodreserva)
            .Valor(u"CODPROD"_s, pCodprod)
            .Valor(u"SEQUENCIA"_s, pSequencia));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

bool TReservasiDaoImpl::fRetorna(int pCodReserva, const QString &pCodProd, const QString &pCodgrade,
                                 bool, int pSequencia) const
{
    try {
        return FRetorna(pCodReserva, pCodProd, pCodgrade, pSequencia).has_value();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao consultar reserva da grade.\r"_s + mensagemDe(e), e);
    }
}

bool TReservasiDaoImpl::FInsere(const TReservasi &pReservasi) const
{
    return ColunasDao::Executa(
        vConexao, u"INSERT INTO RESERVASI (%1) VALUES (%2)"_s.arg(g_colunasReservasi, g_valoresReservasi),
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasi); }, TOperacaoDao::Insercao, g_classeReservasi);
}

bool TReservasiDaoImpl::fInsereUpdate(const TReservasi &pReservasI, bool pVendaPDVORC) const
{
    const QString chave = pVendaPDVORC ? u"CODRESERVA, CODPROD, CODGRADE"_s
                                       : u"CODRESERVA, CODPROD, CODGRADE, SEQUENCIA"_s;
    ColunasDao::Executa(
        vConexao,
        u"UPDATE OR INSERT INTO RESERVASI (%1) VALUES (%2) MATCHING (%3)"_s.arg(g_colunasReservasi,
                                                                                g_valoresReservasi, chave),
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasI); }, TOperacaoDao::Insercao, g_classeReservasi);
    return true;
}

bool TReservasiDaoImpl::FUpdate(const TReservasi &pReservasi) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE RESERVASI SET QUANTIDADE = :QUANTIDADE, PRECO = :PRECO, BAIXADO = :BAIXADO, "
        "CODGRADE = :CODGRADE WHERE "_s
            + g_chave,
        [&](TQueryBdeDbExpress &q) { liga(q, pReservasi); }, TOperacaoDao::Atualizacao, g_classeReservasi);
}

bool TReservasiDaoImpl::FDeleta(int pCodreserva, const QString &pCodprod, const QString &pCodgrade,
                                int pSequencia) const
{
    const TCondicao chave = porChave(pCodreserva, pCodprod, pCodgrade, pSequencia);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM RESERVASI WHERE "_s + g_chave,
        [&](TQueryBdeDbExpress &q) { chave.Aplica(q); }, TOperacaoDao::Exclusao, g_classeReservasi);
}

bool TReservasiDaoImpl::FDeleta(const TReservasi &pItem) const
{
    try {
        return FDeleta(pItem.Codreserva, pItem.Produto ? pItem.Produto->Codprod : QString(),
                       pItem.Codgrade, pItem.Sequencia);
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classeReservasi, e);
    }
}

bool TReservasiDaoImpl::FDeletaSemSequencia(int pCodreserva, const QString &pCodprod,
                                            const QString &pCodgrade) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM RESERVASI WHERE CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD "
        "AND CODGRADE = :CODGRADE"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODRESERVA"_s).AsInteger(pCodreserva);
            q.ParamByName(u"CODPROD"_s).AsString(pCodprod);
            q.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        },
        TOperacaoDao::Exclusao, g_classeReservasi);
}

bool TReservasiDaoImpl::FInsereColecao(const TColReservasi &pReservasi) const
{
    return ParaCadaElemento(pReservasi, [this](const TReservasi &r) { return FInsere(r); });
}

bool TReservasiDaoImpl::FUpdateColecao(const TColReservasi &pReservasi) const
{
    return ParaCadaElemento(pReservasi, [this](const TReservasi &r) { return FUpdate(r); });
}

double TReservasiDaoImpl::RetornaQuantidadeReservasProduto(const QString &pCodempr,
                                                           const QString &pCodprod,
                                                           const QString &pCodgrade) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(I.QUANTIDADE) FROM RESERVASI I JOIN RESERVASC C "
                "ON C.CODRESERVA = I.CODRESERVA WHERE C.CODEMPRESA = :CODEMPRESA "
                "AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE AND I.BAIXADO <> 'S' "
                "AND TRIM(I.BAIXADO) <> ''"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempr);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
        qry.Open();
        return qry.Eof() || qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}
