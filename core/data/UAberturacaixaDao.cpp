#include "core/data/UAberturacaixaDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

QString TAberturacaixaDao::RetornaTurnoCaixaAberto(const QString &pCodEmpresa,
                                                   const QString &pUsuario, int pAberturaEcf,
                                                   const QDate &pDt_Abertura) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"SELECT * FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND CODEMPRESA = :CODEMPRESA "
            "AND DT_ABERTURA = :DT_ABERTURA AND ABERTURAECF = :ABERTURAECF AND DT_FECHA IS NULL"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"DT_ABERTURA"_s).AsDate(pDt_Abertura);
        qry.ParamByName(u"ABERTURAECF"_s).AsInteger(pAberturaEcf);
        qry.Open();
        return qry.IsEmpty() ? QString() : qry.FieldByName(u"CODTURNO"_s).AsString();
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            u"Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao."_s, mensagemDe(e)));
    }
}
