#include "core/data/UAberturacaixaDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeAberturacaixa = u"TAberturacaixaDao"_s;

const TColunasDao g_colunas = {
    {u"ID"_s, {}, TTipoColuna::Inteiro},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DT_ABERTURA"_s, u"Dt_abertura"_s, TTipoColuna::Data},
    {u"HORA_AB"_s, u"Hora_ab"_s},
    {u"DT_FECHA"_s, u"Dt_fecha"_s, TTipoColuna::Data},
    {u"HORA_FH"_s, u"Hora_fh"_s},
    {u"VALORLIB"_s, u"Valorlib"_s, TTipoColuna::Real},
    {u"QLIBEROU"_s, u"Qliberou"_s},
    {u"CHAVERECEBER"_s, u"Chavereceber"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODTURNO"_s, u"Codturno"_s},
    {u"IDCAIXA"_s, u"Idcaixa"_s, TTipoColuna::Inteiro},
    {u"ABERTURAECF"_s, u"Aberturaecf"_s, TTipoColuna::Inteiro},
    {u"IDFECHAMENTOCAIXA"_s, u"IdFechamentoCaixa"_s, TTipoColuna::Inteiro},
};

/// The readers that give no number: every column but ID.
TColunasDao colunasSemId()
{
    TColunasDao colunas(g_colunas.begin() + 1, g_colunas.end());
    return colunas;
}

EBase erroConsulta(const std::exception &pErro)
{
    return EBase(mensagemComMotivo(u"Ocorreu um erro ao tentar consulta os dados da "_s
                                       + g_classeAberturacaixa + u'.',
                                   mensagemDe(pErro)));
}

/// Runs a COUNT with the condition's values bound.
int conta(TFbConexao &pConexao, const QString &pSql, const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.Open();
    return qry.Fields(0).AsInteger();
}

std::optional<TColAberturacaixa> lista(TFbConexao &pConexao, const QString &pSql,
                                       const TCondicao &pValores,
                                       const TColunasDao &pColunas = g_colunas)
{
    return ColunasDao::LeColecao<TColAberturacaixa>(
        pConexao, pSql, pColunas, [&](TQueryBdeDbExpress &q) { pValores.Aplica(q); });
}

std::optional<TAberturacaixa> primeira(const std::optional<TColAberturacaixa> &pLista)
{
    if (!pLista)
        return std::nullopt;
    return pLista->first();
}

} // namespace

bool TAberturacaixaDao::FInsere(TAberturacaixa &pAberturacaixa) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO ABERTURACAIXA (ID, USUARIO, DT_ABERTURA, HORA_AB, VALORLIB, "
                "QLIBEROU, CHAVERECEBER, CODEMPRESA, CODTURNO, IDCAIXA, ABERTURAECF, "
                "IDFECHAMENTOCAIXA) VALUES (:ID, :USUARIO, :DT_ABERTURA, :HORA_AB, :VALORLIB, "
                ":QLIBEROU, :CHAVERECEBER, :CODEMPRESA, :CODTURNO, :IDCAIXA, :ABERTURAECF, "
                ":IDFECHAMENTOCAIXA) RETURNING ABERTURACAIXA.ID"_s);
        ColunasDao::Liga(qry, TObjetoConst(pAberturacaixa), g_colunas);
        qry.Open();
        pAberturacaixa.ID = qry.Eof() ? 0 : qry.Fields(0).AsInteger();
        if (pAberturacaixa.ID == 0)
            throw EBase(u"Não foi possível retornar o ID da abertura de caixa."_s);
        return true;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classeAberturacaixa, e);
    }
}

bool TAberturacaixaDao::FInsereColecao(TColAberturacaixa &pAberturacaixa) const
{
    for (TAberturacaixa &abertura : pAberturacaixa)
        if (!FInsere(abertura))
            return false;
    return true;
}

bool TAberturacaixaDao::FUpdate(const TAberturacaixa &pAberturacaixa) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE ABERTURACAIXA SET DT_FECHA = :DT_FECHA, HORA_FH = :HORA_FH, "
        "VALORLIB = :VALORLIB, QLIBEROU = :QLIBEROU, CHAVERECEBER = :CHAVERECEBER, "
        "CODEMPRESA = :CODEMPRESA, CODTURNO = :CODTURNO, IDCAIXA = :IDCAIXA, "
        "ABERTURAECF = :ABERTURAECF, IDFECHAMENTOCAIXA = :IDFECHAMENTOCAIXA WHERE "
        "USUARIO = :USUARIO AND DT_ABERTURA = :DT_ABERTURA AND HORA_AB = :HORA_AB AND "
        "ABERTURAECF = :ABERTURAECF"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pAberturacaixa), g_colunas);
            // A register not closed keeps its closing null: the day zero or an empty time
            // would make it closed for some of the tests and open for others.
            if (!pAberturacaixa.Dt_fecha.isValid())
                q.ParamByName(u"DT_FECHA"_s).Clear();
            if (pAberturacaixa.Hora_fh.isEmpty())
                q.ParamByName(u"HORA_FH"_s).Clear();
        },
        TOperacaoDao::Atualizacao, g_classeAberturacaixa);
}

bool TAberturacaixaDao::FUpdateColecao(const TColAberturacaixa &pAberturacaixa) const
{
    for (const TAberturacaixa &abertura : pAberturacaixa)
        if (!FUpdate(abertura))
            return false;
    return true;
}

bool TAberturacaixaDao::FDeleta(const QString &pUsuario, const QDate &pDt_abertura,
                                const QString &pHora_ab, int pAberturaEcf) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND DT_ABERTURA = :DT_ABERTURA "
        "AND HORA_AB = :HORA_AB AND ABERTURAECF = :ABERTURAECF"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
            q.ParamByName(u"DT_ABERTURA"_s).AsDate(pDt_abertura);
            q.ParamByName(u"HORA_AB"_s).AsString(pHora_ab);
            q.ParamByName(u"ABERTURAECF"_s).AsInteger(pAberturaEcf);
        },
        TOperacaoDao::Exclusao, g_classeAberturacaixa);
}

std::optional<TColAberturacaixa> TAberturacaixaDao::FRetornaColecao() const
{
    return lista(vConexao, u"SELECT * FROM ABERTURACAIXA"_s, TCondicao());
}

std::optional<TAberturacaixa> TAberturacaixaDao::FRetorna(const QString &pUsuario,
                                                          const QString &pcodTurno,
                                                          const QDate &pDt_abertura,
                                                          int pAberturaecf, int pIDCheckout) const
{
    QString sql = u"SELECT * FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                  "DT_ABERTURA = :DT_ABERTURA AND ABERTURAECF = :ABERTURAECF"_s;
    TCondicao valores;
    valores.Valor(u"USUARIO"_s, pUsuario)
        .Valor(u"DT_ABERTURA"_s, pDt_abertura)
        .Valor(u"ABERTURAECF"_s, pAberturaecf);
    if (pAberturaecf == 1)
        sql += u" AND DT_FECHA IS NULL"_s;
    if (pIDCheckout > 0) {
        sql += u" AND IDCAIXA = :IDCAIXA"_s;
        valores.Valor(u"IDCAIXA"_s, pIDCheckout);
    }
    return primeira(lista(vConexao, sql, valores));
}

std::optional<TAberturacaixa> TAberturacaixaDao::RetornaValoresFechamento(const QString &pUsuario,
                                                                          const QString &pcodTurno,
                                                                          const QDate &pDt_abertura,
                                                                          int pAberturaecf,
                                                                          int pIDCaixa) const
{
    static const TColunasDao colunas = colunasSemId();
    QString sql = u"SELECT * FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                  "DT_ABERTURA = :DT_ABERTURA AND CODTURNO = :CODTURNO AND "
                  "ABERTURAECF = :ABERTURAECF"_s;
    TCondicao valores;
    valores.Valor(u"USUARIO"_s, pUsuario)
        .Valor(u"DT_ABERTURA"_s, pDt_abertura)
        .Valor(u"CODTURNO"_s, pcodTurno)
        .Valor(u"ABERTURAECF"_s, pAberturaecf);
    if (pIDCaixa > 0) {
        sql += u" AND IDCAIXA = :IDCAIXA"_s;
        valores.Valor(u"IDCAIXA"_s, pIDCaixa);
    }
    return primeira(lista(vConexao, sql, valores, colunas));
}

bool TAberturacaixaDao::RetornaCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario,
                                           int pAberturaEcf, const QDate &pDt_Abertura,
                                           int pIDCheckout) const
{
    QString sql = u"SELECT COUNT(*) FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                  "CODEMPRESA = :CODEMPRESA AND ABERTURAECF = :ABERTURAECF AND "
                  "HORA_FH IS NULL"_s;
    TCondicao valores;
    valores.Valor(u"USUARIO"_s, pUsuario)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ABERTURAECF"_s, pAberturaEcf);
    if (pDt_Abertura.isValid()) {
        sql += u" AND DT_ABERTURA = :DT_ABERTURA"_s;
        valores.Valor(u"DT_ABERTURA"_s, pDt_Abertura);
    }
    if (pIDCheckout > 0) {
        sql += u" AND IDCAIXA = :IDCAIXA"_s;
        valores.Valor(u"IDCAIXA"_s, pIDCheckout);
    }
    try {
        return conta(vConexao, sql, valores) > 0;
    } catch (const std::exception &e) {
        throw erroConsulta(e);
    }
}

bool TAberturacaixaDao::RetornaCaixaAbertoTurno(const QString &pCodEmpresa,
                                                const QString &pCodTurno, const QString &pUsuario,
                                                const QDate &pDt_Abertura, int pAberturaEcf,
                                                int pIDCheckout) const
{
    QString sql = u"SELECT COUNT(*) FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                  "CODEMPRESA = :CODEMPRESA AND DT_ABERTURA = :DT_ABERTURA AND "
                  "ABERTURAECF = :ABERTURAECF AND CODTURNO = :CODTURNO"_s;
    TCondicao valores;
    valores.Valor(u"USUARIO"_s, pUsuario)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"DT_ABERTURA"_s, pDt_Abertura)
        .Valor(u"ABERTURAECF"_s, pAberturaEcf)
        .Valor(u"CODTURNO"_s, pCodTurno);
    if (pIDCheckout > 0) {
        sql += u" AND IDCAIXA = :IDCAIXA"_s;
        valores.Valor(u"IDCAIXA"_s, pIDCheckout);
    }
    try {
        return conta(vConexao, sql, valores) > 0;
    } catch (const std::exception &e) {
        throw erroConsulta(e);
    }
}

bool TAberturacaixaDao::RetornaCaixaAbertoPorCheckout(int pCodCheck) const
{
    try {
        return conta(vConexao,
                     u"SELECT COUNT(*) FROM ABERTURACAIXA WHERE IDCAIXA = :IDCAIXA AND "
                     "COALESCE(HORA_FH, '') = ''"_s,
                     TCondicao().Valor(u"IDCAIXA"_s, pCodCheck))
               > 0;
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u"\r"_s
                    + (dynamic_cast<const EBase *>(&e) ? u"EBase"_s
                                                       : QString::fromLatin1(typeid(e).name())));
    }
}

std::optional<TColAberturacaixa>
TAberturacaixaDao::RetornaColecaoCaixasAbertos(const TCondicao &pCondicao) const
{
    static const TColunasDao colunas = colunasSemId();
    QString sql = u"SELECT ABERTURACAIXA.* FROM ABERTURACAIXA LEFT JOIN FECHAMENTOCXAECFC ON "
                  "FECHAMENTOCXAECFC.CODEMPRESA = ABERTURACAIXA.CODEMPRESA AND "
                  "FECHAMENTOCXAECFC.USUARIO = ABERTURACAIXA.USUARIO AND "
                  "FECHAMENTOCXAECFC.DATAMOVIMENTO = ABERTURACAIXA.DT_ABERTURA AND "
                  "FECHAMENTOCXAECFC.CODTURNO = ABERTURACAIXA.CODTURNO AND "
                  "FECHAMENTOCXAECFC.CAIXA = ABERTURACAIXA.IDCAIXA "
                  "WHERE ABERTURACAIXA.ABERTURAECF = 1"_s;
    if (!pCondicao.Vazia())
        sql += u" AND ("_s + pCondicao.Fragmento() + u')';
    sql += u" ORDER BY ABERTURACAIXA.DT_ABERTURA"_s;
    return lista(vConexao, sql, pCondicao, colunas);
}

bool TAberturacaixaDao::verificaUltimaAberturaOperador(const QString &pUsuario,
                                                       const QString &pCodEmpresa,
                                                       const QString &pHoraAbertura,
                                                       const QDate &pDataAbertura) const
{
    return conta(vConexao,
                 u"SELECT COUNT(*) FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                 "CODEMPRESA = :CODEMPRESA AND (DT_ABERTURA > :DATA OR "
                 "(DT_ABERTURA = :DATA AND HORA_AB > :HORA))"_s,
                 TCondicao()
                     .Valor(u"USUARIO"_s, pUsuario)
                     .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                     .Valor(u"DATA"_s, pDataAbertura)
                     .Valor(u"HORA"_s, pHoraAbertura))
           == 0;
}

bool TAberturacaixaDao::ValidaAbertura(const TAberturacaixa &pAberturacaixa) const
{
    return conta(vConexao,
                 u"SELECT COUNT(*) FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                 "DT_ABERTURA = :DT_ABERTURA AND HORA_AB = :HORA_AB"_s,
                 TCondicao()
                     .Valor(u"USUARIO"_s, pAberturacaixa.Usuario)
                     .Valor(u"DT_ABERTURA"_s, pAberturacaixa.Dt_abertura.date())
                     .Valor(u"HORA_AB"_s, pAberturacaixa.Hora_ab))
           > 0;
}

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
        throw erroConsulta(e);
    }
}

std::optional<TAberturacaixa> TAberturacaixaDao::RetornaUltimoCaixaPorUsarioTurno(
    const QString &pCodEmpresa, const QString &pCodTurno, const QString &pUsuario) const
{
    try {
        return primeira(lista(vConexao,
                              u"SELECT FIRST 1 * FROM ABERTURACAIXA WHERE USUARIO = :USUARIO AND "
                              "CODEMPRESA = :CODEMPRESA AND CODTURNO = :CODTURNO "
                              "ORDER BY ID DESC"_s,
                              TCondicao()
                                  .Valor(u"USUARIO"_s, pUsuario)
                                  .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                                  .Valor(u"CODTURNO"_s, pCodTurno)));
    } catch (const std::exception &e) {
        throw erroConsulta(e);
    }
}
