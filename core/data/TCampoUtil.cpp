#include "core/data/TCampoUtil.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
bool ehNumerico(TpDominio pTipo)
{
    return pTipo == TpDominio::tdInteger || pTipo == TpDominio::tdDouble;
}

/// The default as it goes into DDL, where values cannot be parameters: texts and dates as quoted
/// literals (inner quotes doubled), numbers only when they are plain numbers.
QString literalPadrao(TpDominio pTipo, const QString &pValor)
{
    if (!ehNumerico(pTipo))
        return u"'"_s + QString(pValor).replace(u"'"_s, u"''"_s) + u"'"_s;
    static const QRegularExpression numero(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    if (!numero.match(pValor.trimmed()).hasMatch())
        throw EBase(u"Valor padrão inválido para campo numérico: \"%1\"."_s.arg(pValor));
    return pValor.trimmed();
}

void executa(TFbConexao &pConexao, const QString &pSql, const QString &pNome = QString(),
             const QVariant &pValor = QVariant())
{
    TEscopoTransacao transacao(pConexao);
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    if (!pNome.isEmpty())
        qry.ParamByName(pNome).Value(pValor);
    qry.ExecSql();
    transacao.Confirma();
}

void preencheVazios(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                    TpDominio pTipo, const QString &pValor)
{
    const QVariant valor =
        ehNumerico(pTipo) ? QVariant(literalPadrao(pTipo, pValor).toDouble()) : QVariant(pValor);
    executa(pConexao, u"UPDATE %1 SET %2 = :VALOR Where %2 is null"_s.arg(pTabela, pCampo),
            u"VALOR"_s, valor);
}

void alteraNulidade(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                    bool pNotNull)
{
    executa(pConexao, u"ALTER TABLE %1 ALTER %2 %3 NOT NULL"_s.arg(
                          pTabela, pCampo, pNotNull ? u"SET"_s : u"DROP"_s));
}
} // namespace

QString TTipoDominio::getDominio(TpDominio pTipo, int pTamanho)
{
    switch (pTipo) {
    case TpDominio::tdVarchar:
        return u"varchar(%1)"_s.arg(pTamanho);
    case TpDominio::tdInteger:
        return u"integer"_s;
    case TpDominio::tdDouble:
        return u"double precision"_s;
    case TpDominio::tdDate:
        return u"date"_s;
    case TpDominio::tdBlob:
        return u"blob"_s;
    case TpDominio::tdChar:
        return u"char(%1)"_s.arg(pTamanho);
    }
    return QString();
}

TpDominio TTipoDominio::getDominio(const QString &pNome)
{
    const QString nome = pNome.toUpper();
    if (nome == u"CHAR"_s)
        return TpDominio::tdChar;
    if (nome == u"INTEGER"_s)
        return TpDominio::tdInteger;
    if (nome == u"DOUBLE"_s)
        return TpDominio::tdDouble;
    if (nome == u"DATE"_s)
        return TpDominio::tdDate;
    if (nome == u"BLOB"_s)
        return TpDominio::tdBlob;
    return TpDominio::tdVarchar;
}

bool TCampoUtil::CampoExiste(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"select count(*) as qtd from rdb$relation_fields where rdb$field_name = :CAMPO "
            "and rdb$relation_name = :TABELA"_s);
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo.toUpper());
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    qry.Open();
    return qry.FieldByName(u"qtd"_s).AsInteger() > 0;
}

bool TCampoUtil::campoExiste(const TQueryBdeDbExpress &pQuery, const QString &pCampo)
{
    try {
        if (!pQuery.Active())
            return false;
        return pQuery.FindField(pCampo.trimmed().toUpper()).has_value();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao verificar a existência do campo na Query.\r"_s + mensagemDe(e));
    }
}

void TCampoUtil::CriaCampo(TFbConexao &pConexao, const QString &pNomeDaTabela,
                           const QString &pNomeDoCampo, TpDominio pTipo, int pTamanho, bool pNulo,
                           const QString &pValorPadrao)
{
    const QString tabela = identificadorSql(pNomeDaTabela);
    const QString campo = identificadorSql(pNomeDoCampo);
    // The engine applies a new column at commit: the back-fill could not see it before the
    // caller's transaction ends, and ending that transaction here would commit its half-done work.
    if (!pValorPadrao.isEmpty() && pConexao.EmTransacao())
        throw EBase(u"Não é possível criar o campo %1.%2 com valor padrão dentro de uma transação "
                    "em andamento: crie o campo antes de iniciar a transação."_s.arg(tabela, campo));
    const QString padrao = (pValorPadrao.isEmpty() || pTipo == TpDominio::tdBlob)
                               ? QString()
                               : u" default %1 "_s.arg(literalPadrao(pTipo, pValorPadrao));
    executa(pConexao, u"ALTER TABLE %1 ADD %2 %3 %4 %5"_s.arg(
                          tabela, campo, TTipoDominio::getDominio(pTipo, pTamanho), padrao,
                          pNulo ? QString() : u"not null"_s));
    if (!pValorPadrao.isEmpty())
        preencheVazios(pConexao, tabela, campo, pTipo, pValorPadrao);
}

void TCampoUtil::AlteraCampo(TFbConexao &pConexao, const QString &pNomeDaTabela,
                             const QString &pNomeDoCampo, TpDominio pTipo, int pTamanho, bool pNulo,
                             const QString &pValorPadrao)
{
    const QString tabela = identificadorSql(pNomeDaTabela);
    const QString campo = identificadorSql(pNomeDoCampo);
    int notNull = 0;
    {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(
            u"SELECT RDB$NULL_FLAG AS FLAG FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = :CAMPO "
            "AND RDB$RELATION_NAME = :TABELA"_s);
        qry.ParamByName(u"CAMPO"_s).AsString(campo);
        qry.ParamByName(u"TABELA"_s).AsString(tabela);
        qry.Open();
        if (!qry.Eof())
            notNull = qry.FieldByName(u"FLAG"_s).AsInteger();
    }
    executa(pConexao, u"ALTER TABLE %1 ALTER %2 TYPE %3"_s.arg(
                          tabela, campo, TTipoDominio::getDominio(pTipo, pTamanho)));
    if (!pValorPadrao.isEmpty())
        preencheVazios(pConexao, tabela, campo, pTipo, pValorPadrao);
    if (pNulo && notNull != 0)
        alteraNulidade(pConexao, tabela, campo, false);
    else if (!pNulo && notNull != 1)
        alteraNulidade(pConexao, tabela, campo, true);
}

void TCampoUtil::DefineNotNull(TFbConexao &pConexao, const QString &pNomeDaTabela,
                               const QString &pNomeDoCampo, bool pNotNull)
{
    try {
        alteraNulidade(pConexao, identificadorSql(pNomeDaTabela), identificadorSql(pNomeDoCampo),
                       pNotNull);
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao definir campo como NOT NULL.\r"_s + mensagemDe(e));
    }
}
