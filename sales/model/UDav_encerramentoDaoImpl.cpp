#include "sales/model/UDav_encerramentoDaoImpl.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDavencerramento = u"TDav_encerramentoDaoImpl"_s;

void ligaChave(TQueryBdeDbExpress &q, const QString &pId_dav, const QString &pCodempresa)
{
    q.ParamByName(u"ID_DAV"_s).AsString(pId_dav);
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
}

void ligaValores(TQueryBdeDbExpress &q, const TDav_encerramento &e)
{
    ligaChave(q, e.Id_dav, e.Codempresa);
    q.ParamByName(u"TROCOGERADO"_s).AsFloat(e.TrocoGerado);
    q.ParamByName(u"CREDITOGERADO"_s).AsFloat(e.CreditoGerado);
}

} // namespace

std::optional<TDav_encerramento>
TDav_encerramentoDaoImpl::FRetorna(const QString &pId_dav, const QString &pCodempresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(
        u"SELECT * FROM DAV_ENCERRAMENTO WHERE ID_DAV = :ID_DAV AND CODEMPRESA = :CODEMPRESA"_s);
    ligaChave(qry, pId_dav, pCodempresa);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TDav_encerramento e;
    e.Id_Encerra = qry.FieldByName(u"ID_ENCERRA"_s).AsInteger();
    e.Id_dav = qry.FieldByName(u"ID_DAV"_s).AsString();
    e.Codempresa = qry.FieldByName(u"CODEMPRESA"_s).AsString();
    e.TrocoGerado = qry.FieldByName(u"TROCOGERADO"_s).AsFloat();
    e.CreditoGerado = qry.FieldByName(u"CREDITOGERADO"_s).AsFloat();
    return e;
}

bool TDav_encerramentoDaoImpl::FInsere(const TDav_encerramento &pDav_encerramento) const
{
    FDeleta(pDav_encerramento.Id_dav, pDav_encerramento.Codempresa);
    // ID_ENCERRA comes from the table's trigger; drawing a document code for it would only use
    // up an order number.
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO DAV_ENCERRAMENTO (ID_DAV, CODEMPRESA, TROCOGERADO, CREDITOGERADO) "
        "VALUES (:ID_DAV, :CODEMPRESA, :TROCOGERADO, :CREDITOGERADO)"_s,
        [&](TQueryBdeDbExpress &q) { ligaValores(q, pDav_encerramento); }, TOperacaoDao::Insercao,
        g_classeDavencerramento);
}

bool TDav_encerramentoDaoImpl::FUpdate(const TDav_encerramento &pDav_encerramento) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE DAV_ENCERRAMENTO SET TROCOGERADO = :TROCOGERADO, CREDITOGERADO = :CREDITOGERADO "
        "WHERE CODEMPRESA = :CODEMPRESA AND ID_DAV = :ID_DAV"_s,
        [&](TQueryBdeDbExpress &q) { ligaValores(q, pDav_encerramento); },
        TOperacaoDao::Atualizacao, g_classeDavencerramento);
}

bool TDav_encerramentoDaoImpl::FDeleta(const QString &pId_dav, const QString &pCodempresa) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM DAV_ENCERRAMENTO WHERE ID_DAV = :ID_DAV AND CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) { ligaChave(q, pId_dav, pCodempresa); }, TOperacaoDao::Exclusao,
        g_classeDavencerramento);
}
