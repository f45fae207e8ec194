#include "core/data/TGenPDV.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {
[[noreturn]] void relancaGenPDV(const QString &pAcao, const std::exception &pErro)
{
    throw EBase(mensagemComMotivo(pAcao, mensagemDe(pErro)));
}
} // namespace

TGenPDV::TGenPDV(TFbConexao &Conexao)
    : MConexao(Conexao)
{}

qint64 TGenPDV::avanca(const QString &pGerador, qint64 pPasso)
{
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"select Gen_ID("_s + identificadorSql(pGerador) + u","_s + QString::number(pPasso)
            + u") as CodPedido from RDB$DATABASE"_s);
    qry.Open();
    return qry.FieldByName(u"CodPedido"_s).AsLargeInt();
}

int TGenPDV::proximo(const QString &pGerador, const QString &pCodEmpresa, bool pIgnoraFaturadoX)
{
    const qint64 n = avanca(pGerador, 1);
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"select 1 from PEDIDOC where CodEmpresa = :CodEmpresa and TipoPedido = '55' "
            "and CodPedido = :CodPedido"_s
            + (pIgnoraFaturadoX ? u" and Coalesce(Faturado,'N') <> 'X'"_s : QString()));
    qint64 r = n;
    for (;;) {
        qry.ParamByName(u"CodEmpresa"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CodPedido"_s).AsString(QString::number(r).rightJustified(8, u'0'));
        qry.Open();
        if (qry.IsEmpty())
            break;
        ++r;
    }
    if (r == n)
        return int(n);
    return int(avanca(pGerador, r - n));
}

int TGenPDV::FProximoCodGenPDV(const QString &CodEmpresa, bool pUsaDAV)
{
    return proximo((pUsaDAV ? u"GEN_DAV"_s : u"GENPDV"_s) + CodEmpresa, CodEmpresa, true);
}

int TGenPDV::FProximoCodGenPreVenda(const QString &CodEmpresa)
{
    return proximo(u"GENPREVENDA"_s + CodEmpresa, CodEmpresa, false);
}

int TGenPDV::FRetornaUltimoCodPedido(const QString &pCodEmpresa, bool pDAV)
{
    if (pDAV && verificaExistencia(u"GENPREVENDA"_s + pCodEmpresa)) {
        const int r = FProximoCodGenPreVenda(pCodEmpresa);
        if (r > 0)
            return r;
    }
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"select Coalesce(Max(CodPedido),0) As CodPedido from PedidoC where TipoPedido = '55' "
            "and CodPedido not like '%P%'"_s);
    if (!pCodEmpresa.isEmpty()) {
        qry.SQL() << u" And CodEmpresa = :pCodEmpresa "_s;
        qry.ParamByName(u"pCodEmpresa"_s).AsString(pCodEmpresa);
    }
    qry.Open();
    return qry.FieldByName(u"CodPedido"_s).AsInteger();
}

void TGenPDV::PAtualizaGenerator(const QString &pNomeGenerator, int Valor, bool pForcaAtualizacao)
{
    try {
        const QString nome = identificadorSql(pNomeGenerator);
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"Select Gen_Id("_s + nome + u",0) As Valor From Rdb$DataBase"_s);
        qry.Open();
        if (qry.FieldByName(u"Valor"_s).AsLargeInt() >= Valor && !pForcaAtualizacao)
            return;
        qry.SQL(u"SET GENERATOR "_s + nome + u" TO "_s + QString::number(Valor));
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaGenPDV(u"Problemas ao atualizar generator."_s, e);
    }
}

bool TGenPDV::verificaExistencia(const QString &pNomeGenerator)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(
        u"Select Count(1) Existe From RDB$Generators Where RDB$Generator_Name = :Verificacao"_s);
    qry.ParamByName(u"Verificacao"_s).AsString(pNomeGenerator.toUpper());
    qry.Open();
    return qry.FieldByName(u"Existe"_s).AsInteger() > 0;
}

bool TGenPDV::FCriaGenerator(const QString &pNomeGenerator)
{
    try {
        if (verificaExistencia(pNomeGenerator))
            return false;
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"Create Generator "_s + identificadorSql(pNomeGenerator));
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        relancaGenPDV(u"Problemas ao criar generator."_s, e);
    }
}

bool TGenPDV::FDropGenerator(const QString &pNomeGenerator)
{
    try {
        if (!verificaExistencia(pNomeGenerator))
            return false;
        TQueryBdeDbExpress qry(MConexao);
        qry.SQL(u"Drop Generator "_s + identificadorSql(pNomeGenerator));
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        relancaGenPDV(u"Problemas ao excluir generator."_s, e);
    }
}
