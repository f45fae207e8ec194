#include "shell/utilities/ULogSistemaDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/uMessageUtil.h"

#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kSelect = u"SELECT * FROM LOGSISTEMA "_s;
const QString kChave =
    u"WHERE LOGSISTEMA.ID         = :ID            AND LOGSISTEMA.CODEMPRESA = :CODEMPRESA    AND LOGSISTEMA.ROTINA     = :ROTINA     "_s;
const QString kSelectChave = u"SELECT * FROM LOGSISTEMA                    "_s + kChave;
const QString kDelete = u"DELETE FROM LOGSISTEMA                      "_s + kChave;

const QStringList kColunas = {
    u"CODEMPRESA"_s,     u"ROTINA"_s,         u"NUMNF"_s,          u"SERIE"_s,     u"ID_CAIXA"_s,
    u"CADOPER"_s,        u"USUARIO"_s,        u"DATA"_s,           u"HORA"_s,      u"CODTURNO"_s,
    u"LIBERADOPOR"_s,    u"TIPOLIBERACAO"_s,  u"DESCRICAO"_s,      u"HISTORICO"_s, u"CODCLIENTE"_s,
    u"VALORTOTALNFCE"_s, u"DESCONTOGLOBAL"_s, u"ACRESCIMOGLOBAL"_s};

QString sqlInsert()
{
    QStringList parametros;
    for (const QString &coluna : kColunas)
        parametros.append(u':' + coluna);
    return u"INSERT INTO LOGSISTEMA (%1) VALUES (%2)"_s.arg(kColunas.join(u", "_s),
                                                            parametros.join(u", "_s));
}

QString sqlUpdate()
{
    QStringList atribuicoes{u"ID = :ID"_s};
    for (const QString &coluna : kColunas)
        atribuicoes.append(u"%1 = :%1"_s.arg(coluna));
    return u"UPDATE LOGSISTEMA SET "_s + atribuicoes.join(u", "_s)
           + u" WHERE LOGSISTEMA.ID              = :ID                 AND LOGSISTEMA.CODEMPRESA      = :CODEMPRESA         AND LOGSISTEMA.ROTINA          = :ROTINA          "_s;
}

// Texts are cut to what the columns hold, so a long value is kept in part instead of the whole
// row failing. ROTINA holds 25 characters and HISTORICO 100.
void ligaColunas(TQueryBdeDbExpress &pQry, const TLogSistema &pLog)
{
    const auto texto = [&pQry](const char16_t *pColuna, const QString &pValor, int pTamanho) {
        pQry.ParamByName(QString::fromUtf16(pColuna)).AsString(pValor.left(pTamanho));
    };
    texto(u"CODEMPRESA", pLog.CodEmpresa, 2);
    texto(u"ROTINA", pLog.Rotina, 25);
    texto(u"NUMNF", pLog.NumNf, 8);
    texto(u"SERIE", pLog.Serie, 2);
    pQry.ParamByName(u"ID_CAIXA"_s).AsInteger(pLog.Id_Caixa);
    texto(u"CADOPER", pLog.CadOper, 5);
    texto(u"USUARIO", pLog.Usuario, 10);
    pQry.ParamByName(u"DATA"_s).AsString(pLog.Data.toString(u"dd.MM.yyyy hh:mm:ss"_s));
    texto(u"HORA", pLog.Hora, 5);
    texto(u"CODTURNO", pLog.CodTurno, 2);
    texto(u"LIBERADOPOR", pLog.LiberadoPor, 10);
    texto(u"TIPOLIBERACAO", pLog.TipoLiberacao, 10);
    texto(u"DESCRICAO", pLog.Descricao, 50);
    texto(u"HISTORICO", pLog.Historico, 100);
    texto(u"CODCLIENTE", pLog.CodCliente, 8);
    pQry.ParamByName(u"VALORTOTALNFCE"_s).AsFloat(pLog.ValorTotalNFCE);
    pQry.ParamByName(u"DESCONTOGLOBAL"_s).AsFloat(pLog.DescontoGlobal);
    pQry.ParamByName(u"ACRESCIMOGLOBAL"_s).AsFloat(pLog.AcrescimoGlobal);
}

void ligaChave(TQueryBdeDbExpress &pQry, int pID, const QString &pCodEmpresa,
               const QString &pRotina)
{
    pQry.ParamByName(u"ID"_s).AsInteger(pID);
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    pQry.ParamByName(u"ROTINA"_s).AsString(pRotina);
}

TLogSistema leLinha(const TQueryBdeDbExpress &pQry)
{
    const auto texto = [&pQry](const char16_t *pColuna) {
        return pQry.FieldByName(QString::fromUtf16(pColuna)).AsString();
    };
    TLogSistema log;
    log.Id = pQry.FieldByName(u"ID"_s).AsInteger();
    log.CodEmpresa = texto(u"CODEMPRESA");
    log.Rotina = texto(u"ROTINA");
    log.NumNf = texto(u"NUMNF");
    log.Serie = texto(u"SERIE");
    log.Id_Caixa = pQry.FieldByName(u"ID_CAIXA"_s).AsInteger();
    log.CadOper = texto(u"CADOPER");
    log.Usuario = texto(u"USUARIO");
    log.Data = pQry.FieldByName(u"DATA"_s).AsDateTime();
    log.Hora = texto(u"HORA");
    log.CodTurno = texto(u"CODTURNO");
    log.LiberadoPor = texto(u"LIBERADOPOR");
    log.TipoLiberacao = texto(u"TIPOLIBERACAO");
    log.Descricao = texto(u"DESCRICAO");
    log.Historico = texto(u"HISTORICO");
    log.CodCliente = texto(u"CODCLIENTE");
    log.ValorTotalNFCE = pQry.FieldByName(u"VALORTOTALNFCE"_s).AsFloat();
    log.DescontoGlobal = pQry.FieldByName(u"DESCONTOGLOBAL"_s).AsFloat();
    log.AcrescimoGlobal = pQry.FieldByName(u"ACRESCIMOGLOBAL"_s).AsFloat();
    return log;
}

} // namespace

TLogSistemaDao::TLogSistemaDao(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

std::optional<TColLogSistema>
TLogSistemaDao::le(const QString &pSql, const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                   bool pSoPrimeira) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    if (pLiga)
        pLiga(qry);
    qry.Open();
    TColLogSistema lista;
    for (; !qry.Eof() && !(pSoPrimeira && !lista.isEmpty()); qry.Next())
        lista.PAdiciona(leLinha(qry));
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TLogSistema> TLogSistemaDao::FRetorna(int pID, const QString &pCodEmpresa,
                                                    const QString &pRotina) const
{
    const auto lista = le(
        kSelectChave, [&](TQueryBdeDbExpress &pQry) { ligaChave(pQry, pID, pCodEmpresa, pRotina); },
        true);
    return lista ? std::optional(lista->first()) : std::nullopt;
}

std::optional<TLogSistema> TLogSistemaDao::FRetorna(const QString &pFiltro) const
{
    const auto lista = le(kSelect + u" Where "_s + pFiltro, {}, true);
    return lista ? std::optional(lista->first()) : std::nullopt;
}

std::optional<TColLogSistema> TLogSistemaDao::FRetornaColecao() const
{
    return le(kSelect, {}, false);
}

bool TLogSistemaDao::escreve(const QString &pSql,
                             const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                             const QString &pFalha) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        pLiga(qry);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        const QString texto = pFalha + mensagemDe(e);
        Util::LogArquivo::Log().Erro(this, texto);
        // The release trail is what a supervisor answers for: a lost row must not pass unseen.
        TMessageUtil::Erro(texto);
        return false;
    }
}

bool TLogSistemaDao::FInsere(const TLogSistema &pLogSistema) const
{
    return escreve(
        sqlInsert(), [&](TQueryBdeDbExpress &pQry) { ligaColunas(pQry, pLogSistema); },
        u"Erro ao inserir os dados. Motivo: "_s);
}

bool TLogSistemaDao::FInsereColecao(const TColLogSistema &pLogSistema) const
{
    for (const TLogSistema &log : pLogSistema)
        if (!FInsere(log))
            return false;
    return true;
}

bool TLogSistemaDao::FUpdate(const TLogSistema &pLogSistema) const
{
    return escreve(
        sqlUpdate(),
        [&](TQueryBdeDbExpress &pQry) {
            ligaColunas(pQry, pLogSistema);
            pQry.ParamByName(u"ID"_s).AsInteger(pLogSistema.Id);
        },
        u"Erro ao atualizar os dados. Motivo: "_s);
}

bool TLogSistemaDao::FUpdateColecao(const TColLogSistema &pLogSistema) const
{
    for (const TLogSistema &log : pLogSistema)
        if (!FUpdate(log))
            return false;
    return true;
}

bool TLogSistemaDao::FDelete(int pID, const QString &pCodEmpresa, const QString &pRotina) const
{
    return escreve(
        kDelete, [&](TQueryBdeDbExpress &pQry) { ligaChave(pQry, pID, pCodEmpresa, pRotina); },
        u"Erro ao apagar os dados. Motivo: "_s);
}
