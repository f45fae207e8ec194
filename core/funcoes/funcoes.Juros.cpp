#include "core/funcoes/funcoes.Juros.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Abertura.h"
#include "core/funcoes/funcoes.Interno.h"
#include "platform/TDateTime.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

void CarregaParametrosJuros(TFbConexao &Conexao, RegParamJuros &Parametros)
{
    TQueryBdeDbExpress qry(Conexao);
    qry.SQL(u"Select TipoDiasJuros, TaxaJuros, CarenciaJuros, JurosVmDolar, TipoJuros, "
            "UsarDtMov, SugereJuros From ParaRec"_s);
    qry.Open();
    Parametros = RegParamJuros();
    if (qry.IsEmpty())
        return;
    Parametros.MTipoDiasJuros = qry.FieldByName(u"TipoDiasJuros"_s).AsString();
    Parametros.MTaxaJuros = qry.FieldByName(u"TaxaJuros"_s).AsFloat();
    Parametros.MCarenciaJuros = qry.FieldByName(u"CarenciaJuros"_s).AsFloat();
    Parametros.MJurosVmDolar = qry.FieldByName(u"JurosVmDolar"_s).AsFloat();
    Parametros.MTipoJuros = qry.FieldByName(u"TipoJuros"_s).AsString();
    Parametros.MUsarDtMov = qry.FieldByName(u"UsarDtMov"_s).AsString();
    Parametros.MSugereJuros = qry.FieldByName(u"SugereJuros"_s).AsString();
}

QDateTime ProximoDiaUtil(TFbConexao &Conexao, const QDateTime &Data)
{
    TQueryBdeDbExpress qry(Conexao);
    qry.SQL(u"Select Count(*) As N From Feriados Where Data = :PData"_s);
    QDateTime dia = Data;
    for (;;) {
        const int semana = dia.date().dayOfWeek();
        bool naoUtil = semana == Qt::Saturday || semana == Qt::Sunday;
        if (!naoUtil) {
            qry.ParamByName(u"PData"_s).AsString(dia.date().toString(u"dd/MM"_s));
            qry.Open();
            naoUtil = qry.FieldByName(u"N"_s).AsInteger() > 0;
        }
        if (!naoUtil)
            return dia;
        dia = dia.addDays(1);
    }
}

void UltimaDataLiquidacao(const QString &CodEmpresa, const QString &TipoDocto,
                          const QString &CodDocto, const QString &CodCliente, TFbConexao &Conexao,
                          QString &Data)
{
    TQueryBdeDbExpress qry(Conexao);
    qry.SQL(u"Select Dt_Movimento From MoviRec"_s);
    qry.SQL() << u"Where CodEmpresa = :PCodEmpresa And TipoDocto = :PTipoDocto"_s
              << u"  And CodDocto = :PCodDocto And CodCliente = :PCodCliente"_s
              << u"  And TipoMov = \"05\" And Coalesce(Estornado, \"N\") <> \"S\""_s
              << u"Order By Dt_Movimento Desc"_s;
    qry.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresa);
    qry.ParamByName(u"PTipoDocto"_s).AsString(TipoDocto);
    qry.ParamByName(u"PCodDocto"_s).AsString(CodDocto);
    qry.ParamByName(u"PCodCliente"_s).AsString(CodCliente);
    qry.Open();
    Data = qry.IsEmpty() ? QString()
                         : qry.FieldByName(u"Dt_Movimento"_s).AsDate().toString(u"dd/MM/yyyy"_s);
}

void CalculaJurosDocumento(const QString &Situacao, const QString &CodEmpresa,
                           const QString &TipoDocto, const QDateTime &DataVencimento,
                           const QDateTime &DataCalculo, double ValorAberto,
                           const QString &CodDocto, const QString &CodCliente,
                           TFbConexao &Conexao, RegJurosDocumento &Resultado)
{
    Resultado = RegJurosDocumento();
    const RegParamJuros &param = ParamJuros;
    if (param.MTaxaJuros == 0.0 && param.MJurosVmDolar == 0.0)
        return;
    QDateTime semJuros = ProximoDiaUtil(Conexao, DataVencimento);
    semJuros = ProximoDiaUtil(
        Conexao, semJuros.addDays(static_cast<qint64>(std::trunc(param.MCarenciaJuros))));
    // Calendar days on the wall clock: a count through seconds loses a day across the start
    // of daylight-saving time.
    const auto diasEntre = [](const QDateTime &pDe, const QDateTime &pAte) {
        return static_cast<int>(std::trunc(DataHora::DeDataHora(pAte) - DataHora::DeDataHora(pDe)));
    };
    if (Situacao == u"3"_s && param.MTipoDiasJuros == u"1"_s) {
        if (semJuros > DataCalculo)
            return;
        QString ultima;
        UltimaDataLiquidacao(CodEmpresa, TipoDocto, CodDocto, CodCliente, Conexao, ultima);
        QDateTime desde;
        if (!ultima.isEmpty()) {
            desde = interno::dataHoraDe(ultima);
            if (semJuros > desde)
                desde = semJuros;
        }
        Resultado.DiasAtraso = desde.isValid() && DataCalculo > desde ? diasEntre(desde, DataCalculo) : 0;
    } else {
        // Once the grace has passed, interest counts from the due date itself.
        Resultado.DiasAtraso = DataCalculo > semJuros ? diasEntre(DataVencimento, DataCalculo) : 0;
    }
    if (param.MTipoJuros == u"C"_s)
        Resultado.ValorJuros =
            (std::pow(std::pow(1.0 + param.MTaxaJuros / 100.0, 1.0 / 30.0), Resultado.DiasAtraso)
             - 1.0)
            * ValorAberto;
    else
        Resultado.ValorJuros = param.MTaxaJuros / 30.0 / 100.0 * ValorAberto * Resultado.DiasAtraso;
    if (Resultado.DiasAtraso > 0)
        Resultado.ValorAcrescimo = param.MJurosVmDolar / 100.0 * ValorAberto;
}

bool AbreMoviRecLiquidacao(TQueryBdeDbExpress &Consulta, const QString &CodEmpresa,
                           const QString &CodCliente, const QString &TipoDocto,
                           const QString &CodDocto, const QString &TipoMov,
                           const QString &DtMovimento, const QString &NumOrd)
{
    return AbreMoviRec(Consulta, CodEmpresa, CodCliente, TipoDocto, CodDocto, TipoMov,
                       DtMovimento, NumOrd);
}

QDate DataVencimentoDiaFixo(int Dia, int Dias, const QString &Base)
{
    const QString base = Base.trimmed().isEmpty() || Base == u"  /  /    "_s ? DataMovimentoAtual : Base;
    const QDate c = interno::dataDe(base).addDays(Dias);
    int ano = c.year();
    int mes = c.month();
    if (c.day() >= Dia) {
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    // A day the month lacks moves back to the last day it has.
    for (int dia = Dia; dia >= 1; --dia) {
        const QDate candidata(ano, mes, dia);
        if (candidata.isValid())
            return candidata;
    }
    return {};
}

} // namespace funcoes
