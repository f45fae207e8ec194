// Integration triggers of the off-line branches and the change of a table's primary key.
#include "core/data/TConstraintDao.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int g_maximoChaves = 10;
const QString g_vazio = u"\"\""_s; // the empty literal of dialect 1

QStringList listaDeChaves(const QString &pCamposPK)
{
    QStringList lista;
    for (const QString &campo : pCamposPK.split(u','))
        if (!campo.trimmed().isEmpty())
            lista << campo.trimmed();
    return lista;
}

QString chamada(const QString &pAcao, const QString &pTabela, const QStringList &pChaves)
{
    return u"  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\"%1\", \"%2\", %3); "_s.arg(
        pAcao, pTabela, pChaves.join(u", "_s));
}

QString gatilho(const QString &pTabela, const QString &pFinal, const QString &pAtivacao,
                const QStringList &pCorpo)
{
    QStringList linhas{u"CREATE TRIGGER "_s + nomeTriggerIntegracao(pTabela, pFinal) + u" FOR "_s
                           + pTabela,
                       pAtivacao, u"AS"_s, u"BEGIN"_s};
    linhas << pCorpo << u"END"_s;
    return linhas.join(u'\r');
}

QStringList corpoAlteracao(const QString &pTabela, const QStringList &pNovas,
                           const QStringList &pAntigas)
{
    const QString alteracao = chamada(u"A"_s, pTabela, pNovas);
    if (pTabela == u"MVGERAL"_s) {
        const QStringList fixas = {u"OLD.CODEMPRESA"_s, u"OLD.CODPROD"_s,
                                   u"OLD.CODGRADE"_s,   u"OLD.DT_MOVIMENTO"_s,
                                   u"OLD.TIPOAGENTE"_s, u"OLD.CODIGOAGENTE"_s,
                                   u"OLD.TIPOMOV"_s,    u"OLD.DOCUMENTO"_s,
                                   u"OLD.ID_ITEM"_s,    g_vazio};
        return {u"  IF ((OLD.TURNO <> \"%\") AND (NEW.TURNO <> \"%\")) THEN"_s,
                u"  BEGIN"_s,
                u"    IF (OLD.CODIGOAGENTE <> NEW.CODIGOAGENTE) THEN"_s,
                u"  "_s + chamada(u"E"_s, u"MVGERAL"_s, fixas),
                u"  "_s + alteracao,
                u"  END"_s};
    }
    if (QStringList{u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOCCOMPL"_s, u"PEDIDOICOMPL"_s}.contains(
            pTabela)) {
        return {u"  IF ((OLD.FLAGINTEGRACAO <> \"%\") AND (NEW.FLAGINTEGRACAO <> \"%\")) THEN"_s,
                u"  BEGIN"_s,
                u"    IF (OLD.CODCLIENTE <> NEW.CODCLIENTE) THEN"_s,
                u"  "_s + chamada(u"E"_s, pTabela, pAntigas),
                u"  "_s + alteracao,
                u"  END"_s};
    }
    if (pTabela == u"OCITENS"_s)
        return {chamada(u"E"_s, pTabela, pAntigas), chamada(u"I"_s, pTabela, pNovas)};
    return {alteracao};
}
} // namespace

QString nomeTriggerIntegracao(const QString &pTabela, const QString &pFinal)
{
    // The engine refuses longer names, so a table of 28 characters or more cannot carry the
    // plain form; cutting the table name keeps the ending, which the switch of the whole
    // trigger family looks for, and gives the same name on every run.
    const QString tabela = pTabela.trimmed().toUpper();
    return tabela.left(g_tamanhoMaximoNome - pFinal.size()) + pFinal.toUpper();
}

void TConstraintDao::atualizaIntegracaoNovosCamposPK(const QString &pNomeTabela,
                                                     const QString &pCamposPK)
{
    const QString tabela = identificadorSql(pNomeTabela);
    for (const QString &final : {u"_INC"_s, u"_ALT"_s, u"_EXC"_s}) {
        if (!ExisteTrigger(nomeTriggerIntegracao(tabela, final), tabela))
            return;
    }
    const QStringList chaves = listaDeChaves(pCamposPK);
    if (chaves.isEmpty())
        return;
    QStringList marcas;
    for (qsizetype i = 0; i < chaves.size(); ++i)
        marcas << u":C%1"_s.arg(i);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL()
        << u"SELECT CAST(TRIM(RF.RDB$FIELD_NAME) AS VARCHAR(31)) AS CAMPO,"_s
        << u"       CASE WHEN EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC"_s
        << u"                          JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME"_s
        << u"                         WHERE RC.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"_s
        << u"                           AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s
        << u"                           AND S.RDB$FIELD_NAME = RF.RDB$FIELD_NAME)"_s
        << u"            THEN 'S' ELSE 'N' END AS CHAVEPRIMARIA"_s
        << u"  FROM RDB$RELATION_FIELDS RF"_s << u" WHERE RF.RDB$RELATION_NAME = :NomeTabela"_s
        << u"   AND TRIM(RF.RDB$FIELD_NAME) IN ("_s + marcas.join(u", "_s) + u")"_s;
    qry.ParamByName(u"NomeTabela"_s).AsString(tabela);
    for (qsizetype i = 0; i < chaves.size(); ++i)
        qry.ParamByName(u"C%1"_s.arg(i)).AsString(chaves[i].toUpper());
    qry.Open();
    QStringList novas;
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"CHAVEPRIMARIA"_s).AsString() == u"N"_s)
            novas << qry.FieldByName(u"CAMPO"_s).AsString();
    }
    qry.Close();
    QStringList restantes;
    for (const QString &chave : chaves) {
        if (!novas.contains(chave.toUpper()))
            restantes << chave;
    }
    if (novas.isEmpty() || novas.size() > g_maximoChaves)
        return;
    for (const QString &nova : std::as_const(novas)) {
        const auto posicao = std::find_if(chaves.cbegin(), chaves.cend(), [&](const QString &c) {
            return c.compare(nova, Qt::CaseInsensitive) == 0;
        });
        PreencheNovoCampoChave(int(posicao - chaves.cbegin()), tabela, restantes, nova);
    }
    RecriaTriggersIntegracao(tabela, chaves);
}

void TConstraintDao::PreencheNovoCampoChave(int pPosicao, const QString &pTabela,
                                            const QStringList &pCamposRestantes,
                                            const QString &pNovoCampo)
{
    TQueryBdeDbExpress registros(vConexao);
    registros.SQL(
        u"SELECT CHAVE0, CHAVE1, CHAVE2, CHAVE3, CHAVE4, CHAVE5, CHAVE6, CHAVE7, CHAVE8, CHAVE9 "
        "FROM MVINTEGGERAL WHERE TABELA = :TABELA"_s);
    registros.ParamByName(u"TABELA"_s).AsString(pTabela);
    registros.Open();
    const QString chaveK = u"CHAVE%1"_s.arg(pPosicao);
    TQueryBdeDbExpress atualiza(vConexao);
    atualiza.SQL(u"UPDATE MVINTEGGERAL SET MvIntegGeral.%1 = :ValorDefault WHERE Tabela = :Tabela "
                 "AND (MvIntegGeral.%1 = '' OR MvIntegGeral.%1 IS NULL)"_s.arg(chaveK));
    for (qsizetype i = 0; i < pCamposRestantes.size(); ++i)
        atualiza.SQL() << u" AND (CHAVE%1 = :CHAVE%1) "_s.arg(i);
    for (; !registros.Eof(); registros.Next()) {
        // The key values of the record are bound, never pasted into the condition.
        QString fragmento = u" 1 = 1"_s;
        for (qsizetype i = 0; i < pCamposRestantes.size(); ++i)
            fragmento += u" AND %1 = :CHAVE%2"_s.arg(identificadorSql(pCamposRestantes[i])).arg(i);
        TCondicao condicao(fragmento);
        for (qsizetype i = 0; i < pCamposRestantes.size(); ++i)
            condicao.Valor(u"CHAVE%1"_s.arg(i), registros.Fields(int(i)).AsString());
        for (qsizetype i = 0; i < pCamposRestantes.size(); ++i)
            atualiza.ParamByName(u"CHAVE%1"_s.arg(i)).AsString(registros.Fields(int(i)).AsString());
        atualiza.ParamByName(u"ValorDefault"_s)
            .AsString(RetornaValorNovoCampo(pNovoCampo, pTabela, condicao));
        atualiza.ParamByName(u"Tabela"_s).AsString(pTabela);
        atualiza.ExecSql();
    }
}

QString TConstraintDao::RetornaValorNovoCampo(const QString &pNovoCampo, const QString &pTabela,
                                              const TCondicao &pCondicao)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" Select "_s + identificadorSql(pNovoCampo) + u" as Valor from "_s
            + identificadorSql(pTabela) + u" Where "_s + pCondicao.Fragmento());
    pCondicao.Aplica(qry);
    qry.Open();
    if (!qry.Eof() && !qry.FieldByName(u"Valor"_s).AsString().isEmpty())
        return qry.FieldByName(u"Valor"_s).AsString().toUpper().remove(u'\'');
    qry.SQL(u"SELECT RDB$DEFAULT_SOURCE AS ValorDefault FROM RDB$RELATION_FIELDS WHERE "
            u"RDB$RELATION_NAME = :NomeTabela "
            "AND RDB$FIELD_NAME = :NomeCampo"_s);
    qry.ParamByName(u"NomeTabela"_s).AsString(pTabela.toUpper());
    qry.ParamByName(u"NomeCampo"_s).AsString(pNovoCampo.toUpper());
    qry.Open();
    if (qry.Eof())
        return QString();
    return qry.FieldByName(u"ValorDefault"_s)
        .AsString()
        .toUpper()
        .remove(u"DEFAULT"_s)
        .trimmed()
        .remove(u'\'');
}

bool TConstraintDao::RecriaTriggersIntegracao(const QString &pTabela, const QStringList &pCamposPK)
{
    const QString tabela = pTabela.toUpper();
    try {
        identificadorSql(tabela);
        QStringList novas;
        // Built from the columns, not by replacing "NEW" in the new-key list, which would also
        // change a column whose name holds those letters.
        QStringList antigas;
        bool algumaChave = false;
        for (int i = 0; i < g_maximoChaves; ++i) {
            const QString campo = i < pCamposPK.size() ? pCamposPK[i].trimmed() : QString();
            algumaChave = algumaChave || !campo.isEmpty();
            novas << (campo.isEmpty() ? g_vazio : u"NEW."_s + identificadorSql(campo));
            antigas << (campo.isEmpty() ? g_vazio : u"OLD."_s + identificadorSql(campo));
        }
        if (!algumaChave)
            return false;
        const QStringList comandos = {
            u"DROP TRIGGER "_s + nomeTriggerIntegracao(tabela, u"_INC"_s),
            u"DROP TRIGGER "_s + nomeTriggerIntegracao(tabela, u"_ALT"_s),
            u"DROP TRIGGER "_s + nomeTriggerIntegracao(tabela, u"_EXC"_s),
            gatilho(tabela, u"_INC"_s, u"ACTIVE AFTER INSERT POSITION 0"_s,
                    {chamada(u"I"_s, tabela, novas)}),
            gatilho(tabela, u"_ALT"_s, u"ACTIVE AFTER UPDATE POSITION 0"_s,
                    corpoAlteracao(tabela, novas, antigas)),
            gatilho(tabela, u"_EXC"_s, u"ACTIVE AFTER DELETE POSITION 0"_s,
                    {chamada(u"E"_s, tabela, antigas)}),
        };
        TEscopoTransacao transacao(vConexao);
        for (const QString &sql : comandos) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(sql);
            qry.ExecSql();
        }
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao atualizar as triggers do offline para a tabela "_s + tabela
                    + u":\r"_s + mensagemDe(e));
    }
}
