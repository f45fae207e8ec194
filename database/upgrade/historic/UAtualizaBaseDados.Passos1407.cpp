// The historic steps 14.07 to 17.08 of the general, purchasing and fiscal-printer series, and the
// routines only they call.
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TGenPDV.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include <QSet>

using namespace Qt::StringLiterals;
using Passos1407::TCampo;

namespace Passos1407 {
void campos(TUtilsAtualizaBD &pUtils, std::initializer_list<TCampo> pCampos)
{
    for (const TCampo &c : pCampos)
        pUtils.fbGaranteCampo(QString::fromUtf16(c.tabela), QString::fromUtf16(c.campo),
                              QString::fromUtf16(c.dominio),
                              c.notNull ? TUtilsAtualizaBD::TNulidade::NotNull
                                        : TUtilsAtualizaBD::TNulidade::Manter,
                              QString::fromUtf16(c.padrao));
}

void camposSeExistir(TUtilsAtualizaBD &pUtils, std::initializer_list<TCampo> pCampos)
{
    for (const TCampo &c : pCampos)
        if (pUtils.VerificaExistencia(QString(), QString::fromUtf16(c.tabela), 1))
            campos(pUtils, {c});
}

namespace {
void executaEmTransacaoPropria(TUtilsAtualizaBD &pUtils, const QString &pSql)
{
    TEscopoTransacao transacao(pUtils.vConexao);
    TQueryBdeDbExpress qry(pUtils.vConexao);
    qry.SQL(pSql);
    qry.ExecSql();
    transacao.Confirma();
}
} // namespace

bool executaRelatando(TUtilsAtualizaBD &pUtils, const QString &pSql, const QString &pContexto,
                      const QString &pPrefixo)
{
    try {
        executaEmTransacaoPropria(pUtils, pSql);
        return true;
    } catch (const std::exception &e) {
        pUtils.RegistraErro(pContexto, pPrefixo + mensagemDe(e));
        return false;
    }
}

QStringList lista(TUtilsAtualizaBD &pUtils, const QString &pSql, const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(pUtils.vConexao);
    qry.SQL(pSql);
    for (const auto &[nome, valor] : pValores.Valores())
        qry.ParamByName(nome).Value(valor);
    QStringList linhas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        linhas << qry.Fields(0).AsString().trimmed();
    return linhas;
}

QStringList camposDaChavePrimaria(TUtilsAtualizaBD &pUtils, const QString &pTabela)
{
    return lista(pUtils,
                 u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC JOIN "
                 u"RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME WHERE "
                 u"RC.RDB$RELATION_NAME = :TABELA AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                 u"ORDER BY S.RDB$FIELD_POSITION"_s,
                 TCondicao().Valor(u"TABELA"_s, pTabela.toUpper()));
}

void executaSemRelatar(TUtilsAtualizaBD &pUtils, const QString &pSql)
{
    try {
        executaEmTransacaoPropria(pUtils, pSql);
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().ErroExcecao(&pUtils, e);
    }
}

QString corpoImportaOrcamento(const QString &pMesmoPedido)
{
    return u"DECLARE VARIABLE VQTDE INTEGER;\r"
           u"BEGIN\r"
           u"  IF (COALESCE(TRIM(NEW.CODORC), \"\") <> \"\" AND COALESCE(TRIM(NEW.CODEMPRESAORC), "
           u"\"\") <> \"\") THEN\r"
           u"  BEGIN\r"
           u"    SELECT COUNT(*) FROM PEDIDOC\r"
           u"     WHERE CODORC = NEW.CODORC AND CODEMPRESAORC = NEW.CODEMPRESAORC"_s
           + pMesmoPedido
           + u"\r"
             u"      INTO :VQTDE;\r"
             u"    IF (VQTDE > 0) THEN\r"
             u"      EXCEPTION IMPORTACAOORCAMENTO;\r"
             u"  END\r"
             u"END"_s;
}

} // namespace Passos1407

using namespace Passos1407;

void TAtualizaBaseDados::pAtualizaScriptCompras1407(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script Compras 14.07"_s, TFormaErro::Silenciosa, [&] {
        campos(*this, {{u"PARACMP", u"CONTROLAR_OC", u"VARCHAR1", u"N"},
                       {u"PARACMP", u"OCDTENTREGAUNICA", u"VARCHAR1", u"N"},
                       {u"OCCABEC", u"VEZESIMPRESSO", u"INTEIRO", u"0"},
                       {u"OCCABEC", u"EXCLUIDO", u"VARCHAR1"},
                       {u"OCCABEC", u"DATAENTREGA", u"DATA"}});
    });
}

void TAtualizaBaseDados::PAlteraWebServicesNFe200()
{
    PAlteraParaNfeWSv200();
    PAlteraParaNFeXSDv200();
}

namespace {
// Spreads an outgoing invoice's discount (value and percentage of its header) over its items in
// proportion to each item's value.
const QString g_rateiaDescNFSaidI =
    u"CREATE OR ALTER PROCEDURE PRATEIA_DESC_NFSAIDI (\r"
    u"    PCODEMPRESA VARCHAR(2),\r"
    u"    PNUMNF VARCHAR(8),\r"
    u"    PSERIE VARCHAR(8))\r"
    u"AS\r"
    u"DECLARE VARIABLE VTOTALITENS DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VTOTALCABEC DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VDESCONTOVLR DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VDESCONTOPERC DOUBLE PRECISION;\r"
    u"DECLARE VARIABLE VDESCONTO DOUBLE PRECISION;\r"
    u"BEGIN\r"
    u"  SELECT SUM(QUANTIDADE * (PRECOUNIT - DESCONTOVLR)) FROM NFSAIDI\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE\r"
    u"    INTO :VTOTALITENS;\r"
    u"  SELECT DESCONTOVLR, DESCONTOPERC FROM NFSAIDC\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE\r"
    u"    INTO :VDESCONTOVLR, :VDESCONTOPERC;\r"
    u"  VTOTALCABEC = VTOTALITENS * (1 - VDESCONTOPERC / 100) - VDESCONTOVLR;\r"
    u"  IF (VTOTALITENS = 0) THEN\r"
    u"  BEGIN\r"
    u"    VTOTALITENS = 1;\r"
    u"    VTOTALCABEC = 1;\r"
    u"  END\r"
    u"  VDESCONTO = VDESCONTOVLR + VTOTALITENS * (VDESCONTOPERC / 100);\r"
    u"  UPDATE NFSAIDI\r"
    u"     SET DESCRATEADO = :VDESCONTO * QUANTIDADE * (PRECOUNIT - DESCONTOVLR) / :VTOTALITENS,\r"
    u"         TOTALRATEADO = QUANTIDADE * (PRECOUNIT - DESCONTOVLR) * :VTOTALCABEC / "
    u":VTOTALITENS\r"
    u"   WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE;\r"
    u"END"_s;
} // namespace

void TAtualizaBaseDados::PAlteraProcedurePRateia_Desc_NFSaidI(const QString &pContexto)
{
    try {
        ExecutaSQL(g_rateiaDescNFSaidI, pContexto, false);
    } catch (const std::exception &e) {
        RegistraErro(pContexto, u"Exceção: "_s + mensagemDe(e));
    }
}

void TAtualizaBaseDados::versaoExeKov(const QString &pNFe, const QString &pNFSe,
                                      const QString &pNFCe)
{
    // The record writes the NFC-e version too, a column a later release adds: before it, the
    // write could only fail.
    if (VerificaExistencia(u"VERSAOEXENFCE"_s, u"VERSAOEXEKOV"_s, 2))
        PAtualizarVersaoExeKov(pNFe, pNFSe, pNFCe);
}
