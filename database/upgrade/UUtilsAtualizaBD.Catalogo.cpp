// Catalogue questions of TUtilsAtualizaBD: every value is a parameter, every name checked.
#include "database/upgrade/UUtilsAtualizaBD.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
/// A column, or columns joined by "||" as steps ask for rows by a composite text; names checked.
QString expressaoSql(const QString &pExpressao)
{
    QStringList partes;
    for (const QString &parte : pExpressao.split(u"||"_s))
        partes << identificadorSql(parte);
    return partes.join(u"||"_s);
}

/// The name as the catalogue holds it. A name longer than the catalogue's becomes the empty text,
/// which no catalogue row has: the question then answers "not there" instead of failing on the
/// column's size.
QString maiusculo(const QString &pNome)
{
    return cabeNoCatalogo(pNome) ? pNome.trimmed().toUpper() : QString();
}

/// The same guard for the questions that take a name as the caller wrote it.
QString comoEscrito(const QString &pNome)
{
    return cabeNoCatalogo(pNome) ? pNome : QString();
}

/// Column names of an index in position order, trimmed.
QStringList camposDoIndice(TFbConexao &pConexao, const QString &pIndice)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = :INDICE "
            u"ORDER BY RDB$FIELD_POSITION"_s);
    qry.ParamByName(u"INDICE"_s).AsString(pIndice);
    qry.Open();
    QStringList campos;
    for (; !qry.Eof(); qry.Next())
        campos << qry.Fields(0).AsString().trimmed();
    return campos;
}

QString semEspacos(const QString &pTexto)
{
    return TUtilsAtualizaBD::SubstituiTexto(pTexto, u" "_s, QString(), false);
}
} // namespace

bool TUtilsAtualizaBD::VerificaExistencia(const QString &pNome, const QString &pTabela, int pTipo,
                                          const QString &pConteudo)
{
    TQueryBdeDbExpress qry(vConexao);
    auto nome = [&] { qry.ParamByName(u"NOME"_s).AsString(maiusculo(pNome)); };
    auto tabela = [&] { qry.ParamByName(u"TABELA"_s).AsString(maiusculo(pTabela)); };
    switch (pTipo) {
    case 0:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :NOME"_s);
        nome();
        break;
    case 1:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA"_s);
        tabela();
        break;
    case 2:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = :NOME "
                u"AND RDB$RELATION_NAME = :TABELA"_s);
        nome();
        tabela();
        break;
    case 3:
        qry.SQL(
            u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NOME AND RDB$RELATION_NAME = :TABELA"_s);
        nome();
        tabela();
        break;
    case 4:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :TABELA "
                u"AND (RDB$CONSTRAINT_NAME = :NOME OR RDB$INDEX_NAME = :NOME)"_s);
        nome();
        tabela();
        break;
    case 5:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE UPPER(RDB$PROCEDURE_NAME) = :NOME"_s);
        nome();
        break;
    case 6:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NOME "
                u"AND RDB$RELATION_NAME = :TABELA AND RDB$FLAGS = 1"_s);
        nome();
        tabela();
        break;
    case 7:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME"_s);
        nome();
        break;
    case 8:
        qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = :NOME "
                u"AND RDB$RELATION_NAME = :TABELA AND RDB$NULL_FLAG = 1"_s);
        nome();
        tabela();
        break;
    case 9:
        if (pTabela.trimmed().isEmpty()) {
            qry.SQL(u"SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :NOME"_s);
        } else {
            qry.SQL(u"SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :NOME "
                    u"OR RDB$EXCEPTION_NAME = :TABELA"_s);
            tabela();
        }
        nome();
        break;
    case 10:
        qry.SQL(u"SELECT COUNT(*) FROM "_s + identificadorSql(pTabela) + u" WHERE "_s
                + expressaoSql(pNome) + u" = :CONTEUDO"_s);
        qry.ParamByName(u"CONTEUDO"_s).AsString(pConteudo);
        break;
    case 11:
    case 12: {
        // Descriptions are text blobs: read and compared here, exactly (case and blanks count).
        if (pTipo == 11) {
            qry.SQL(u"SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                    u"AND RDB$RELATION_NAME = :TABELA"_s);
        } else {
            qry.SQL(u"SELECT RDB$DESCRIPTION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                    u":TABELA "
                    u"AND RDB$FIELD_NAME = :NOME"_s);
            nome();
        }
        tabela();
        qry.Open();
        for (; !qry.Eof(); qry.Next()) {
            if (!qry.Fields(0).IsNull() && qry.Fields(0).AsString() == pConteudo)
                return true;
        }
        return false;
    }
    default:
        throw EBase(u"Tipo de verificação inválido: %1."_s.arg(pTipo));
    }
    qry.Open();
    return qry.Fields(0).AsLargeInt() > 0;
}

QString TUtilsAtualizaBD::RetornaTipoCampo(const QString &pTabela, const QString &pCampo,
                                           const QString &)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT RDB$FIELD_SOURCE FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
            u"AND RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(maiusculo(pTabela));
    qry.ParamByName(u"CAMPO"_s).AsString(maiusculo(pCampo));
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString().trimmed().toUpper();
}

QString TUtilsAtualizaBD::RetornaNomeChavePrimaria(const QString &pTabela)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 RC.RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS RC "
            u"JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
            u"WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(comoEscrito(pTabela));
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString();
}

QString TUtilsAtualizaBD::RetornaNomeChaveUnica(const QString &pTabela)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS "
            u"WHERE RDB$CONSTRAINT_TYPE = 'UNIQUE' AND RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(comoEscrito(pTabela));
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString();
}

bool TUtilsAtualizaBD::RetornaCamposIndice(const QString &pIndice, const QString &pCampos)
{
    // Upper case on both sides: the catalogue holds the names so, and a list written in lower case
    // would otherwise have its index dropped and made again on every run.
    return camposDoIndice(vConexao, maiusculo(pIndice)).join(u',') == semEspacos(pCampos).toUpper();
}

bool TUtilsAtualizaBD::ComparaChavePrimaria(const QString &pNome, const QString &pCampos)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC "
            u"JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
            u"WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$CONSTRAINT_NAME = :NOME "
            u"ORDER BY S.RDB$FIELD_POSITION"_s);
    qry.ParamByName(u"NOME"_s).AsString(maiusculo(pNome));
    qry.Open();
    QStringList campos;
    for (; !qry.Eof(); qry.Next())
        campos << qry.Fields(0).AsString().trimmed();
    return semEspacos(campos.join(u',')).toUpper() == semEspacos(pCampos).toUpper();
}

QStringList TUtilsAtualizaBD::RetornaListaCamposIndice(const QString &pIndice)
{
    return camposDoIndice(vConexao, maiusculo(pIndice));
}

bool TUtilsAtualizaBD::ComparaCamposIndice(const QStringList &pLista1, const QStringList &pLista2)
{
    auto soBrancos = [](const QStringList &pLista) {
        return std::all_of(pLista.cbegin(), pLista.cend(),
                           [](const QString &s) { return s.trimmed().isEmpty(); });
    };
    if (soBrancos(pLista1) || soBrancos(pLista2))
        return false;
    qsizetype achados = 0;
    for (const QString &item : pLista2)
        achados += pLista1.contains(item) ? 1 : 0;
    return achados == pLista2.size();
}
