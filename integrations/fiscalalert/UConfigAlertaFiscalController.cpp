#include "integrations/fiscalalert/UConfigAlertaFiscalController.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/ui/uDateUtil.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

QDate dataDeConfigAlertaFiscalController(int pDia, int pMes, int pAno)
{
    const QDate data(pAno, pMes, pDia);
    if (!data.isValid())
        throw EBase(u"'%1/%2/%3' não é uma data válida."_s
                        .arg(QString::number(pDia).rightJustified(2, u'0'),
                             QString::number(pMes).rightJustified(2, u'0'),
                             QString::number(pAno)));
    return data;
}

} // namespace

void TConfigAlertaFiscalController::ValidaAlertaFiscal(const QString &pCodEmpresa)
{
    ValidaAlertaFiscal(TConexao::get().getConn(), pCodEmpresa,
                       TSessao::getInstancia().Usuario().Usuario, QDate::currentDate());
}

void TConfigAlertaFiscalController::ValidaAlertaFiscal(TFbConexao &pConexao,
                                                       const QString &pCodEmpresa,
                                                       const QString &pUsuario, const QDate &pHoje)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 ID, ATIVO, ALERTASINTEGRA, DIAINICIOALERTA, MESANOINICIOALERTA "
            "FROM CONFIGURAALERTAFISCAL WHERE CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"ID"_s).AsInteger() < 1)
        return;
    const int id = qry.FieldByName(u"ID"_s).AsInteger();
    const bool ativo = qry.FieldByName(u"ATIVO"_s).AsInteger() == 1
                       && qry.FieldByName(u"ALERTASINTEGRA"_s).AsInteger() == 1;
    const int dia = qry.FieldByName(u"DIAINICIOALERTA"_s).AsInteger();
    const QString mesAnoInicio = qry.FieldByName(u"MESANOINICIOALERTA"_s).AsString().trimmed();
    qry.Close();
    QStringList usuarios;
    qry.SQL(u"SELECT USUARIO FROM USUARIOALERTAFISCAL WHERE ID_CONFIGURAALERTAFISCAL = :ID "
            "ORDER BY ID"_s);
    qry.ParamByName(u"ID"_s).AsInteger(id);
    for (qry.Open(); !qry.Eof(); qry.Next())
        usuarios << qry.FieldByName(u"USUARIO"_s).AsString().trimmed();
    qry.Close();
    if (!ativo)
        return;
    const QDate inicio = dataDeConfigAlertaFiscalController(dia, mesAnoInicio.left(2).toInt(),
                                                            mesAnoInicio.mid(3, 4).toInt());
    if (pHoje < inicio)
        return;
    QDate vencimento = dataDeConfigAlertaFiscalController(dia, pHoje.month(), pHoje.year());
    QDate referencia = pHoje.addMonths(-1);
    if (pHoje.day() < dia) {
        referencia = pHoje.addMonths(-2);
        vencimento = vencimento.addMonths(-1);
    }
    qry.SQL(u"SELECT FIRST 1 ID FROM LOGALERTAFISCAL WHERE CODEMPRESA = :CODEMPRESA\r\n"
            "AND MESANO = :MESANO"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"MESANO"_s).AsString(referencia.toString(u"MM/yyyy"_s));
    qry.Open();
    if (!qry.Eof())
        return;
    const QDate fim = vencimento.addMonths(1).addDays(-1);
    if (pHoje < vencimento || pHoje > fim)
        return;
    if (!usuarios.contains(pUsuario))
        return;
    TMessageUtil::Alerta(u"ALERTA DE GERAÇÃO DO ARQUIVO SINTEGRA\r\rO arquivo do Sintegra "
                         "referente ao mês \""_s
                         + TDateUtil::RetornaNomeMes(referencia.month())
                         + u"\" deve ser gerado.\rUtilize a rotina de geração do Sintegra dos "
                           "módulos Livros, \rSintegra ou Retaguarda ECF para efetuar a geração "
                           "do arquivo."_s);
}
