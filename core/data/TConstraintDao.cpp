#include "core/data/TConstraintDao.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {
[[noreturn]] void relancaConstraint(const QString &pMensagem, const std::exception &pErro)
{
    throw EBase(pMensagem + u"\r"_s + mensagemDe(pErro));
}

QString listaDeColunas(const QString &pCampos)
{
    QStringList colunas;
    for (const QString &campo : pCampos.split(u',', Qt::SkipEmptyParts))
        colunas << identificadorSql(campo);
    return colunas.join(u',');
}
} // namespace

QString palavraConstraint(TpConstraint pTipo)
{
    switch (pTipo) {
    case TpConstraint::tpPrimaryKey:
        return u"PRIMARY KEY"_s;
    case TpConstraint::tpForeingKey:
        return u"FOREIGN KEY"_s;
    case TpConstraint::tpUniqueKey:
        return u"UNIQUE"_s;
    case TpConstraint::tpCheck:
        return u"CHECK"_s;
    case TpConstraint::tpNotNull:
        return u"NOT NULL"_s;
    case TpConstraint::tpNenhum:
        break;
    }
    throw EBase(u"Tipo de constraint não definido."_s);
}

void TConstraint::AdicionaCampo(const QString &pString)
{
    const QString campo = pString.toUpper();
    if (!CamposLista.contains(campo))
        CamposLista.append(campo);
}

void TConstraint::RemoveCampo(const QString &pString)
{
    CamposLista.removeOne(pString.toUpper());
}

void TConstraintDao::criaConstraint(const QString &pTabela, const QString &pNomeConstraint,
                                    const QString &pCampos, TpConstraint pTipoConstraint)
{
    QString palavra;
    try {
        palavra = palavraConstraint(pTipoConstraint);
        if (pTipoConstraint == TpConstraint::tpForeingKey
            || pTipoConstraint == TpConstraint::tpNotNull)
            throw EBase(u"Tipo de constraint não suportado: %1."_s.arg(palavra));
        const QString corpo =
            pTipoConstraint == TpConstraint::tpCheck ? pCampos.toUpper() : listaDeColunas(pCampos);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"ALTER TABLE %1 ADD CONSTRAINT %2 %3 (%4) "_s.arg(
            identificadorSql(pTabela), identificadorSql(pNomeConstraint), palavra, corpo));
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaConstraint(
            u"Erro ao adicionar %1 %2 na tabela %3"_s.arg(palavra, pNomeConstraint, pTabela), e);
    }
}

std::optional<TConstraint> TConstraintDao::getConstraint(const QString &pTabela, TpConstraint pTipo)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL() << u"select r.rdb$index_name as indice, i.rdb$field_name as campo"_s
                  << u"  from rdb$relation_constraints r"_s
                  << u"  join rdb$index_segments i on i.rdb$index_name = r.rdb$index_name"_s
                  << u" where r.rdb$relation_name = :TABELA"_s
                  << u"   and r.rdb$constraint_type = 'PRIMARY KEY'"_s
                  << u" order by i.rdb$field_position"_s;
        qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        TConstraint constraint(pTipo);
        constraint.Nome = qry.FieldByName(u"INDICE"_s).AsString().trimmed();
        for (; !qry.Eof(); qry.Next())
            constraint.AdicionaCampo(qry.FieldByName(u"CAMPO"_s).AsString().trimmed());
        return constraint;
    } catch (const std::exception &e) {
        relancaConstraint(u"Erro ao obter constraint da tabela %1."_s.arg(pTabela), e);
    }
}

bool TConstraintDao::Existe(const QString &pNome)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"SELECT count(*) as qtd FROM rdb$relation_constraints WHERE rdb$constraint_name = :NOME"_s);
        qry.ParamByName(u"NOME"_s).AsString(pNome.toUpper());
        qry.Open();
        return qry.FieldByName(u"qtd"_s).AsInteger() > 0;
    } catch (const std::exception &e) {
        relancaConstraint(u"Erro ao pesquisar existência da PK "_s + pNome + u"."_s, e);
    }
}

void TConstraintDao::Deletar(const QString &pTabela, const QString &pNomeConstraint)
{
    try {
        if (!Existe(pNomeConstraint))
            return;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"ALTER TABLE %1 DROP CONSTRAINT %2"_s.arg(identificadorSql(pTabela),
                                                           identificadorSql(pNomeConstraint)));
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaConstraint(
            u"Não foi possível deletar constraint %1 da tabela %2."_s.arg(pNomeConstraint, pTabela),
            e);
    }
}

bool TConstraintDao::ExisteTrigger(const QString &pNomeTrigger, const QString &pNomeTabela)
{
    if (!cabeNoCatalogo(pNomeTrigger) || !cabeNoCatalogo(pNomeTabela))
        return false;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS Existe FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :TRIGGER "
            "AND RDB$RELATION_NAME = :TABELA AND RDB$FLAGS = 1"_s);
    qry.ParamByName(u"TRIGGER"_s).AsString(pNomeTrigger.toUpper());
    qry.ParamByName(u"TABELA"_s).AsString(pNomeTabela.toUpper());
    qry.Open();
    return qry.FieldByName(u"Existe"_s).AsInteger() > 0;
}
