#include "core/log/UMovlogDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_selecaoMovlog =
    u"SELECT NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO FROM MOVLOG"_s;

TMovlog leMovlog(const TQueryBdeDbExpress &pQry)
{
    TMovlog movlog;
    movlog.Nometab = pQry.FieldByName(u"NOMETAB"_s).AsString();
    movlog.Chave = pQry.FieldByName(u"CHAVE"_s).AsString();
    movlog.Acao = pQry.FieldByName(u"ACAO"_s).AsString();
    movlog.Usuario = pQry.FieldByName(u"USUARIO"_s).AsString();
    const TFbCampo data = pQry.FieldByName(u"DATA"_s);
    movlog.Data = data.IsNull() ? QDateTime() : data.AsDateTime();
    movlog.Hora = pQry.FieldByName(u"HORA"_s).AsString();
    movlog.Sistema = pQry.FieldByName(u"SISTEMA"_s).AsString();
    movlog.Observacao = pQry.FieldByName(u"OBSERVACAO"_s).AsString();
    return movlog;
}

} // namespace

bool TMovlogDao::FInsere(const TMovlog &pMovlog) const
{
    return gravaDao(
        vConexao,
        u"INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO)\r"
        "VALUES (:Nometab, :Chave, :Acao, :Usuario, :Data, :Hora, :Sistema, :Observacao)"_s,
        [&](TQueryBdeDbExpress &qry) {
            qry.ParamByName(u"Nometab"_s).AsString(pMovlog.Nometab.left(30));
            qry.ParamByName(u"Chave"_s).AsString(pMovlog.Chave.left(50));
            qry.ParamByName(u"Acao"_s).AsString(pMovlog.Acao.left(20));
            qry.ParamByName(u"Usuario"_s).AsString(pMovlog.Usuario.left(10));
            const QDateTime data =
                pMovlog.Data.isValid() ? pMovlog.Data : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
            qry.ParamByName(u"Data"_s).AsString(data.toString(u"dd.MM.yyyy hh:mm:ss"_s));
            qry.ParamByName(u"Hora"_s).AsString(pMovlog.Hora.left(8));
            qry.ParamByName(u"Sistema"_s).AsString(pMovlog.Sistema.left(3));
            qry.ParamByName(u"Observacao"_s).AsString(pMovlog.Observacao.left(250));
        },
        TOperacaoDao::Insercao, u"TMovlogDao"_s);
}

bool TMovlogDao::FInsereColecao(const TColMovlog &pMovlog) const
{
    return ParaCadaElemento(pMovlog, [this](const TMovlog &m) { return FInsere(m); });
}

std::optional<TMovlog> TMovlogDao::FRetorna(const TCondicao &pFiltro) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoMovlog + u" Where "_s + pFiltro.Fragmento());
    pFiltro.Aplica(qry);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return leMovlog(qry);
}

std::optional<TColMovlog> TMovlogDao::FRetornaColecao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoMovlog);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    TColMovlog lista;
    for (qry.First(); !qry.Eof(); qry.Next())
        lista.PAdiciona(leMovlog(qry));
    return lista;
}
