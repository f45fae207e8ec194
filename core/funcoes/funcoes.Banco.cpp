#include "core/funcoes/funcoes.Banco.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "platform/EConvertError.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

struct TMovimentoBanco
{
    QString codEmpresa, codBanco, codAgen, conta;
    QDate dataMov;
    QString numOrd, tipoLanc, numDoc, dc;
    double valorMov = 0.0;
    QString conciliado, lancAvulso, codMoeda, cc, numBord, numOrd2;
    std::optional<int> ctContab;
    QString historico;
    QDateTime dataHora;
    QString centroCusto, codEmpresaOrigem, rotinaDeOrigem;
};

std::optional<int> inteiroOuNada(const QString &pTexto)
{
    bool ok = false;
    const int valor = pTexto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// The columns both routines write; the data-set routine adds NumDocOrig and Refdeposito.
void insereBanco(TQueryBdeDbExpress &pQry, const TMovimentoBanco &pMov, const QStringList &pExtras)
{
    QStringList colunas = {u"CodEmpresa"_s, u"CodBanco"_s,   u"CodAgen"_s,    u"Conta"_s,
                           u"DataMov"_s,    u"NumOrd"_s,     u"TipoLanc"_s,   u"NumDoc"_s,
                           u"DC"_s,         u"ValorMov"_s,   u"Conciliado"_s, u"LancAvulso"_s,
                           u"CodMoeda"_s,   u"CC"_s,         u"NumBord"_s,    u"NumOrd2"_s,
                           u"CtContab"_s,   u"Historico"_s,  u"DataHora"_s,   u"CentroCusto"_s,
                           u"CodEmpresaOrigem"_s, u"RotinaDeOrigem"_s};
    colunas << pExtras;
    pQry.Close();
    pQry.SQL(u"Insert Into MoviBan"_s);
    pQry.SQL() << u'(' + colunas.join(u", "_s) + u')' << u"Values"_s
               << u"(:P"_s + colunas.join(u", :P"_s) + u')';
    pQry.ParamByName(u"PCodEmpresa"_s).AsString(pMov.codEmpresa);
    pQry.ParamByName(u"PCodBanco"_s).AsString(pMov.codBanco);
    pQry.ParamByName(u"PCodAgen"_s).AsString(pMov.codAgen);
    pQry.ParamByName(u"PConta"_s).AsString(pMov.conta);
    pQry.ParamByName(u"PDataMov"_s).AsDate(pMov.dataMov);
    pQry.ParamByName(u"PNumOrd"_s).AsString(pMov.numOrd);
    pQry.ParamByName(u"PTipoLanc"_s).AsString(pMov.tipoLanc);
    pQry.ParamByName(u"PNumDoc"_s).AsString(pMov.numDoc);
    pQry.ParamByName(u"PDC"_s).AsString(pMov.dc);
    pQry.ParamByName(u"PValorMov"_s).AsFloat(pMov.valorMov);
    pQry.ParamByName(u"PConciliado"_s).AsString(pMov.conciliado);
    pQry.ParamByName(u"PLancAvulso"_s).AsString(pMov.lancAvulso);
    pQry.ParamByName(u"PCodMoeda"_s).AsString(pMov.codMoeda);
    pQry.ParamByName(u"PCC"_s).AsString(pMov.cc);
    pQry.ParamByName(u"PNumBord"_s).AsString(pMov.numBord);
    pQry.ParamByName(u"PNumOrd2"_s).AsString(pMov.numOrd2);
    if (pMov.ctContab)
        pQry.ParamByName(u"PCtContab"_s).AsInteger(*pMov.ctContab);
    else
        pQry.ParamByName(u"PCtContab"_s).Clear();
    pQry.ParamByName(u"PHistorico"_s).AsString(pMov.historico);
    pQry.ParamByName(u"PDataHora"_s).AsDateTime(pMov.dataHora);
    pQry.ParamByName(u"PCentroCusto"_s).AsString(pMov.centroCusto);
    pQry.ParamByName(u"PCodEmpresaOrigem"_s).AsString(pMov.codEmpresaOrigem);
    pQry.ParamByName(u"PRotinaDeOrigem"_s).AsString(pMov.rotinaDeOrigem);
}

} // namespace

void GravaMoviBanDataSet(TQueryBdeDbExpress &MoviBan, const QString &CodEmpresa,
                         const QString &CodBanco, const QString &CodAgen, const QString &Conta,
                         const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                         const QString &NumDoc, const QString &DC, double ValorMov,
                         const QString &Conciliado, const QString &LancAvulso,
                         const QString &CodMoeda, const QString &CC, const QString &NumBord,
                         const QString &NumOrd2, const QString &CtContab,
                         const QString &Historico, const QDateTime &DataHora,
                         const QString &CentroCusto, const QString &NumDocOrig, bool RefDeposito,
                         const QString &RotinaDeOrigem)
{
    const QString data = DataMov == u"  /  /    "_s ? DataMovimentoAtual : DataMov;
    const TMovimentoBanco mov{CodEmpresa, CodBanco, CodAgen, Conta, interno::dataDe(data),
                              NumOrd, TipoLanc, NumDoc, DC, ValorMov, Conciliado, LancAvulso,
                              CodMoeda, CC, NumBord, NumOrd2, inteiroOuNada(CtContab), Historico,
                              DataHora, CentroCusto, CodEmpresaAtual, RotinaDeOrigem};
    TQueryBdeDbExpress qry(MoviBan.Conexao());
    insereBanco(qry, mov, {u"NumDocOrig"_s, u"Refdeposito"_s});
    qry.ParamByName(u"PNumDocOrig"_s).AsString(NumDocOrig);
    qry.ParamByName(u"PRefdeposito"_s).AsInteger(RefDeposito ? 1 : 0);
    qry.ExecSql();
}

void InsereMoviBan(TQueryBdeDbExpress &Consulta, const QString &CodEmpresa, const QString &CodBanco,
                   const QString &CodAgen, const QString &Conta, const QString &DataMov,
                   const QString &NumOrd, const QString &TipoLanc, const QString &NumDoc,
                   const QString &DC, double ValorMov, const QString &Conciliado,
                   const QString &LancAvulso, const QString &CodMoeda, const QString &CC,
                   const QString &NumBord, const QString &NumOrd2, const QString &CtContab,
                   const QString &Historico, const QDateTime &DataHora,
                   const QString &CentroCusto, const QString &CodEmpresaOrigem,
                   const QString &RotinaDeOrigem)
{
    std::optional<int> conta = 0;
    if (!CtContab.trimmed().isEmpty()) {
        conta = inteiroOuNada(CtContab);
        if (!conta)
            throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(CtContab));
    }
    // The moment travels to the minute.
    const QDateTime momento(DataHora.date(),
                            QTime(DataHora.time().hour(), DataHora.time().minute()));
    const TMovimentoBanco mov{CodEmpresa, CodBanco, CodAgen, Conta, interno::dataDe(DataMov),
                              NumOrd, TipoLanc, NumDoc, DC, ValorMov, Conciliado, LancAvulso,
                              CodMoeda, CC, NumBord, NumOrd2, conta, Historico, momento,
                              CentroCusto, CodEmpresaOrigem, RotinaDeOrigem};
    insereBanco(Consulta, mov, {});
    Consulta.ExecSql();
}

} // namespace funcoes
