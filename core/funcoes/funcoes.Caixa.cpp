#include "core/funcoes/funcoes.Caixa.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Auditoria.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/CampoData.h"
#include "platform/EBase.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

struct TMovimentoCaixa
{
    QString codEmpresa, dataMovimento, contaCx, historico, numOrd, dc, numDocOrig, lancAvulso;
    double valor = 0.0;
    QString codEmpresaDespesa, simulado, centroCusto, codTurno;
};

bool localiza(TQueryBdeDbExpress &pQuery, const QString &pCampo, const QString &pValor)
{
    if (!pQuery.Active())
        pQuery.Open();
    for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
        if (pQuery.FieldByName(pCampo).AsString() == pValor)
            return true;
    }
    return false;
}

void insereCaixa(TQueryBdeDbExpress &pQry, const TMovimentoCaixa &pMov, bool pComCentroCusto)
{
    pQry.Close();
    pQry.SQL(u"Insert Into Movimen"_s);
    pQry.SQL() << u"(CodEmpresa, ContaCx, DC, Dt_Movimento, Historico, NumOrd, ValorMov, "
                  "NumDocOrig, LancAvulso, CodEmpresaDespesa, Simulado, "_s
                      + (pComCentroCusto ? u"CentroCusto, "_s : QString())
                      + u"Usuario, CodTurno)"_s
               << u"Values"_s
               << u"(:PCodEmpresa, :PContaCx, :PDC, :PDt_Movimento, :PHistorico, :PNumOrd, "
                  ":PValorMov, :PNumDocOrig, :PLancAvulso, :PCodEmpresaDespesa, :PSimulado, "_s
                      + (pComCentroCusto ? u":PCentroCusto, "_s : QString())
                      + u":PUsuario, :PCodTurno)"_s;
    pQry.ParamByName(u"PCodEmpresa"_s).AsString(pMov.codEmpresa);
    pQry.ParamByName(u"PContaCx"_s).AsString(pMov.contaCx);
    pQry.ParamByName(u"PDC"_s).AsString(pMov.dc);
    pQry.ParamByName(u"PDt_Movimento"_s).AsDate(interno::dataDe(pMov.dataMovimento));
    pQry.ParamByName(u"PHistorico"_s).AsString(pMov.historico);
    pQry.ParamByName(u"PNumOrd"_s).AsString(pMov.numOrd);
    pQry.ParamByName(u"PValorMov"_s).AsFloat(pMov.valor);
    pQry.ParamByName(u"PNumDocOrig"_s).AsString(pMov.numDocOrig);
    pQry.ParamByName(u"PLancAvulso"_s).AsString(pMov.lancAvulso);
    pQry.ParamByName(u"PCodEmpresaDespesa"_s)
        .AsString(pMov.codEmpresaDespesa.isEmpty() ? pMov.codEmpresa : pMov.codEmpresaDespesa);
    pQry.ParamByName(u"PSimulado"_s).AsString(pMov.simulado);
    if (pComCentroCusto)
        pQry.ParamByName(u"PCentroCusto"_s).AsString(pMov.centroCusto);
    pQry.ParamByName(u"PUsuario"_s).AsString(UsuarioAtual);
    pQry.ParamByName(u"PCodTurno"_s).AsString(pMov.codTurno);
    pQry.ExecSql();
}

void audita(TQueryBdeDbExpress &pQry, const TMovimentoCaixa &pMov)
{
    if (UsaLogMovimentacao(pQry.Conexao()))
        GravaMovLog(pQry.Conexao(), u"MoviMen"_s,
                    ChaveAuditoriaCaixa(pMov.codEmpresa, pMov.numOrd, pMov.numDocOrig, pMov.historico),
                    u"I"_s, pMov.historico);
}

// A branch without a cash balance takes no movement. Raised rather than only shown, so that a
// document is never saved without the cash entry it should have made.
void exigeSaldo(TQueryBdeDbExpress &pSaldos, const QString &pCodEmpresa, const QString &pMensagem)
{
    if (!localiza(pSaldos, u"CodEmpresa"_s, pCodEmpresa))
        throw EBase(pMensagem);
}

} // namespace

QString ChaveAuditoriaCaixa(const QString &CodEmpresa, const QString &NumOrd,
                            const QString &NumDocOrig, const QString &Historico)
{
    return (CodEmpresa + NumOrd + NumDocOrig + SomenteNumeros(Historico) + UsuarioAtual).left(60);
}

void LancaMovimentoCaixa(const QString &CodEmpresa, const QString &DataMovimento,
                         const QString &ContaCx, const QString &Historico, const QString &NumOrd,
                         const QString &DC, const QString &NumDocOrig, const QString &LancAvulso,
                         double Valor, TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                         const QString &CodEmpresaDespesa, const QString &Simulado,
                         const QString &CentroCusto)
{
    LancaMovimentoCaixaTurno(CodEmpresa, DataMovimento, ContaCx, Historico, NumOrd, DC, NumDocOrig,
                             LancAvulso, Valor, Movimentos, Saldos, CodEmpresaDespesa, Simulado,
                             CentroCusto, QString());
}

void LancaMovimentoCaixaTurno(const QString &CodEmpresa, const QString &DataMovimento,
                              const QString &ContaCx, const QString &Historico,
                              const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                              const QString &LancAvulso, double Valor,
                              TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                              const QString &CodEmpresaDespesa, const QString &Simulado,
                              const QString &CentroCusto, const QString &CodTurno)
{
    const QString data =
        DataMovimento == QString::fromUtf16(DataVazia) ? DataMovimentoAtual : DataMovimento;
    exigeSaldo(Saldos, CodEmpresa,
               u"Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"_s);
    // Not DataPosteriorSaldoInicial: it reads the current branch's SALDOINICIAL row, not CodEmpresa's.
    const QDate inicio = Saldos.FieldByName(u"DataSaldo"_s).AsDate();
    if (!(interno::dataDe(data) > inicio))
        throw EBase(u"A data do lançamento do caixa deve ser maior que a data de inicio do saldo da filial ("_s
                    + inicio.toString(FormatoDataCurta) + u")."_s);
    const TMovimentoCaixa mov{CodEmpresa, data,  ContaCx,           Historico, NumOrd,
                              DC,         NumDocOrig, LancAvulso,   Valor,     CodEmpresaDespesa,
                              Simulado,   CentroCusto, CodTurno};
    TQueryBdeDbExpress qry(Movimentos.Conexao());
    insereCaixa(qry, mov, true);
    audita(qry, mov);
}

void LancaMovimentoCaixaSQL(const QString &CodEmpresa, const QString &DataMovimento,
                            const QString &ContaCx, const QString &Historico,
                            const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                            const QString &LancAvulso, double Valor, TQueryBdeDbExpress &Consulta,
                            TQueryBdeDbExpress &Saldos, const QString &CodEmpresaDespesa,
                            const QString &Simulado, const QString &CentroCusto)
{
    LancaMovimentoCaixaSQLTurno(CodEmpresa, DataMovimento, ContaCx, Historico, NumOrd, DC,
                                NumDocOrig, LancAvulso, Valor, Consulta, Saldos, CodEmpresaDespesa,
                                Simulado, CentroCusto, QString());
}

void LancaMovimentoCaixaSQLTurno(const QString &CodEmpresa, const QString &DataMovimento,
                                 const QString &ContaCx, const QString &Historico,
                                 const QString &NumOrd, const QString &DC,
                                 const QString &NumDocOrig, const QString &LancAvulso, double Valor,
                                 TQueryBdeDbExpress &Consulta, TQueryBdeDbExpress &Saldos,
                                 const QString &CodEmpresaDespesa, const QString &Simulado,
                                 const QString &CentroCusto, const QString &CodTurno)
{
    exigeSaldo(Saldos, CodEmpresa,
               u"Saldo desta empresa não foi inicializado!\rEste movimento não será realizado!"_s);
    const TMovimentoCaixa mov{CodEmpresa, DataMovimento, ContaCx,    Historico, NumOrd,
                              DC,         NumDocOrig,    LancAvulso, Valor,     CodEmpresaDespesa,
                              Simulado,   CentroCusto,   CodTurno};
    insereCaixa(Consulta, mov, true);
    audita(Consulta, mov);
}

void GravaMovimentoCaixa(const QString &CodEmpresa, const QString &DataMovimento,
                         const QString &ContaCx, const QString &Historico, const QString &NumOrd,
                         const QString &DC, const QString &NumDocOrig, const QString &LancAvulso,
                         double Valor, TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                         const QString &CodEmpresaDespesa, const QString &Simulado)
{
    GravaMovimentoCaixaTurno(CodEmpresa, DataMovimento, ContaCx, Historico, NumOrd, DC, NumDocOrig,
                             LancAvulso, Valor, Movimentos, Saldos, CodEmpresaDespesa, Simulado,
                             QString());
}

void GravaMovimentoCaixaTurno(const QString &CodEmpresa, const QString &DataMovimento,
                              const QString &ContaCx, const QString &Historico,
                              const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                              const QString &LancAvulso, double Valor,
                              TQueryBdeDbExpress &Movimentos, TQueryBdeDbExpress &Saldos,
                              const QString &CodEmpresaDespesa, const QString &Simulado,
                              const QString &CodTurno)
{
    exigeSaldo(Saldos, CodEmpresa,
               u"Saldo da empresa "_s + CodEmpresa + u" não foi inicializado!\rEste movimento (R$ "_s
                   + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2)
                   + u") não será realizado!"_s);
    const TMovimentoCaixa mov{CodEmpresa, DataMovimento, ContaCx,    Historico, NumOrd,
                              DC,         NumDocOrig,    LancAvulso, Valor,     CodEmpresaDespesa,
                              Simulado,   QString(),     CodTurno};
    TQueryBdeDbExpress qry(Movimentos.Conexao());
    insereCaixa(qry, mov, false);
    audita(qry, mov);
}

void EstornaMovimentoCaixa(TQueryBdeDbExpress &Periodos, TQueryBdeDbExpress &Movimentos,
                           const QString &NumOrd)
{
    if (!localiza(Movimentos, u"NumOrd"_s, NumOrd))
        throw EBase(u"Ao estornar o movimento de caixa de ordem no. "_s + NumOrd
                    + u"\ro mesmo não foi localizado! Chamar suporte!"_s);
    const QString empresa = Movimentos.FieldByName(u"CodEmpresa"_s).AsString().left(2);
    if (!localiza(Periodos, u"CodEmpresa"_s, empresa))
        throw EBase(u"Tabela de períodos de caixa sem nenhum registro! \rUsar a opção (no sistema de Caixa) Movimento -> Inicia Saldo Filiais.\rMovimento de caixa não excluído!"_s);
    TQueryBdeDbExpress qry(Movimentos.Conexao());
    qry.SQL(u"Delete From Movimen Where CodEmpresa = :PCodEmpresa And NumOrd = :PNumOrd"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(Movimentos.FieldByName(u"CodEmpresa"_s).AsString());
    qry.ParamByName(u"PNumOrd"_s).AsString(NumOrd);
    qry.ExecSql();
}

} // namespace funcoes
