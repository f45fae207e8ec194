#include "core/util/UClassFuncoes.BancoDados.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/session/UNivelAcesso.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

QString DataCorrenteSrvDados(TFbConexao &pConexao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT CAST('NOW' AS DATE) DATASERVIDOR FROM RDB$DATABASE"_s);
        qry.Open();
        if (qry.IsEmpty())
            return {};
        return qry.FieldByName(u"DATASERVIDOR"_s).AsDate().toString(u"dd/MM/yyyy"_s);
    } catch (const std::exception &e) {
        throw EBase(u"Não foi possível buscar a data do servidor de Dados.\r"_s
                    + mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e));
    }
}

QDate RetornaDataUtil(const QDate &pData, TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FERIADOS.DATA FROM FERIADOS WHERE FERIADOS.DATA = :DATA"_s);
    QDate data = pData;
    // A year and a day covers every "dd/mm"; past it the table names every day.
    for (int dias = 0; dias <= 366; ++dias, data = data.addDays(1)) {
        qry.ParamByName(u"DATA"_s).AsString(data.toString(u"dd/MM"_s));
        qry.Open();
        const bool fimDeSemana = data.dayOfWeek() == Qt::Saturday || data.dayOfWeek() == Qt::Sunday;
        if (!fimDeSemana && qry.IsEmpty())
            return data;
    }
    throw EBase(u"Não há dia útil no ano seguinte a "_s + pData.toString(u"dd/MM/yyyy"_s) + u'.');
}

int RetornaNivelAcesso(TFbConexao &pConexao, const QString &pUsuario, const QString &pOpcaoMenu)
{
    if (pUsuario == u"ADMIN"_s || pUsuario == u"MESTRE"_s)
        return 3;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(
        u"SELECT NIVELACESS FROM ACESSOS WHERE OPCAOMENU = :OPCAOMENU AND USUARIO = :USUARIO"_s);
    qry.ParamByName(u"OPCAOMENU"_s).AsString(pOpcaoMenu);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.IsEmpty())
        return 0;
    return static_cast<int>(NivelDoTexto(qry.FieldByName(u"NIVELACESS"_s).AsString()));
}

} // namespace UClassFuncoes::TFuncoes
