#include "tests/support/RetratoCatalogo.h"

#include "platform/db/FbComando.h"

using namespace Qt::StringLiterals;

namespace {
/// Each row of pSql as "pTipo" and its columns joined by "|", trimmed.
void acrescenta(TFbConexao &pConexao, const QString &pTipo, const QString &pSql, QStringList &pLinhas)
{
    TFbComando comando(pConexao);
    comando.DefineSql(pSql);
    comando.Executa();
    for (; !comando.Eof(); comando.Proximo()) {
        QStringList partes{pTipo + u" "_s + comando.Campo(0).AsString().trimmed()};
        for (int i = 1; i < comando.QuantidadeCampos(); ++i)
            partes << (comando.Campo(i).IsNull() ? u"<null>"_s : comando.Campo(i).AsString().trimmed());
        pLinhas << partes.join(u" | "_s);
    }
}

const QString g_segmentos =
    u"(SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT S2.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S2 "
    u"WHERE S2.RDB$INDEX_NAME = %1 ORDER BY S2.RDB$FIELD_POSITION) S)"_s;
} // namespace

TRetratoCatalogo TRetratoCatalogo::Tira(TFbConexao &pConexao)
{
    TRetratoCatalogo retrato;
    QStringList &linhas = retrato.m_linhas;
    acrescenta(pConexao, u"DOMINIO"_s,
               u"SELECT RDB$FIELD_NAME, RDB$FIELD_TYPE, RDB$FIELD_LENGTH, RDB$FIELD_SCALE, RDB$NULL_FLAG, "
               u"RDB$DEFAULT_SOURCE FROM RDB$FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
               u"AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$'"_s,
               linhas);
    acrescenta(pConexao, u"TABELA"_s,
               u"SELECT RDB$RELATION_NAME, RDB$DESCRIPTION FROM RDB$RELATIONS "
               u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    acrescenta(pConexao, u"COLUNA"_s,
               u"SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME), RF.RDB$FIELD_SOURCE, "
               u"IIF(RF.RDB$NULL_FLAG = 1, 'NOT NULL', 'NULL'), RF.RDB$DEFAULT_SOURCE, RF.RDB$DESCRIPTION, "
               u"RF.RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R "
               u"ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    acrescenta(pConexao, u"RESTRICAO"_s,
               u"SELECT RC.RDB$CONSTRAINT_NAME, RC.RDB$CONSTRAINT_TYPE, RC.RDB$RELATION_NAME, RC.RDB$INDEX_NAME, "_s
                   + g_segmentos.arg(u"RC.RDB$INDEX_NAME"_s)
                   + u" FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$CONSTRAINT_TYPE IN "
                     u"('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY')"_s,
               linhas);
    acrescenta(pConexao, u"INDICE"_s,
               u"SELECT I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, COALESCE(I.RDB$UNIQUE_FLAG, 0), "
               u"COALESCE(I.RDB$INDEX_TYPE, 0), COALESCE(I.RDB$INDEX_INACTIVE, 0), "_s
                   + g_segmentos.arg(u"I.RDB$INDEX_NAME"_s)
                   + u" FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    acrescenta(pConexao, u"TRIGGER"_s,
               u"SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
               u"IIF(RDB$TRIGGER_INACTIVE = 1, 'INATIVA', 'ATIVA'), RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
               u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    acrescenta(pConexao, u"PROCEDURE"_s,
               u"SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
               u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    acrescenta(pConexao, u"EXCECAO"_s,
               u"SELECT RDB$EXCEPTION_NAME, RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s,
               linhas);
    QStringList geradores;
    {
        TFbComando comando(pConexao);
        comando.DefineSql(u"SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s);
        comando.Executa();
        for (; !comando.Eof(); comando.Proximo())
            geradores << comando.Campo(0).AsString().trimmed();
    }
    for (const QString &gerador : geradores) {
        // Names read from the catalogue itself.
        acrescenta(pConexao, u"GENERATOR"_s,
                   u"SELECT '"_s + gerador + u"', GEN_ID("_s + gerador + u", 0) FROM RDB$DATABASE"_s, linhas);
    }
    linhas.sort();
    return retrato;
}

QString TRetratoCatalogo::Linha(const QString &pInicio) const
{
    for (const QString &linha : m_linhas) {
        if (linha == pInicio || linha.startsWith(pInicio + u" |"_s))
            return linha;
    }
    return QString();
}

QString TRetratoCatalogo::Diferencas(const TRetratoCatalogo &pOutro) const
{
    QStringList texto;
    for (const QString &linha : m_linhas) {
        if (!pOutro.m_linhas.contains(linha))
            texto << u"+ "_s + linha;
    }
    for (const QString &linha : pOutro.m_linhas) {
        if (!m_linhas.contains(linha))
            texto << u"- "_s + linha;
    }
    return texto.join(u'\n');
}
