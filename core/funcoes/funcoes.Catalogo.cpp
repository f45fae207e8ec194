#include "core/funcoes/funcoes.Catalogo.h"

#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/log/TLogArquivoBase.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

bool contaMaiorQueZero(TQueryBdeDbExpress &pQry)
{
    pQry.Open();
    return pQry.Fields(0).AsInteger() > 0;
}

} // namespace

QString NomeClasseErro(const std::exception &pErro)
{
    return NomeClasse(typeid(pErro));
}

bool VerificaTabelaExiste(TFbConexao &pConexao, const QString &pTabela)
{
    if (!cabeNoCatalogo(pTabela))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    return contaMaiorQueZero(qry);
}

bool VerificaCampoExiste(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo)
{
    if (!cabeNoCatalogo(pTabela) || !cabeNoCatalogo(pCampo))
        return false;
    return TFuncoesBD::ExisteCampo(pConexao, pTabela, pCampo);
}

bool ExisteProcedure(const QString &pProcedure, TFbConexao &pConexao)
{
    if (!cabeNoCatalogo(pProcedure))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT COUNT(*) FROM RDB$PROCEDURES WHERE UPPER(RDB$PROCEDURE_NAME) = :NOME"_s);
    qry.ParamByName(u"NOME"_s).AsString(pProcedure.toUpper());
    return contaMaiorQueZero(qry);
}

bool ExisteGenerator(TFbConexao &pConexao, const QString &pGenerator)
{
    if (!cabeNoCatalogo(pGenerator))
        return false;
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME"_s);
        qry.ParamByName(u"NOME"_s).AsString(pGenerator.toUpper());
        return contaMaiorQueZero(qry);
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao consultar se o generator existe no banco de dados\r"_s
                    + mensagemDe(e) + u'\r' + NomeClasseErro(e));
    }
}

int ProximoValorGenerator(TFbConexao &pConexao, const QString &pGenerator)
{
    const QString nome = pGenerator.toUpper();
    if (!ExisteGenerator(pConexao, nome)) {
        TMessageUtil::Alerta(
            u"O generator \""_s + nome
            + u"\" usado nessa rotina não existe na base de dados.\r"
              "Executar a rotina de atualização de banco de dados pode resolver o problema. "_s);
        return 0;
    }
    try {
        return TFuncoesBD::RetornaValorGenerator(pConexao, nome, false);
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao consultar o código do generator.\r"_s + mensagemDe(e)
                    + u'\r' + NomeClasseErro(e));
    }
}

int ProximoNossoNumero()
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT GEN_ID(G_NOSSONUMERO, 1) AS NOSSONUMERO FROM RDB$DATABASE"_s);
    qry.Open();
    return qry.FieldByName(u"NOSSONUMERO"_s).AsInteger();
}

void RetornaTipoCampo(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo,
                      QString &pTipo)
{
    pTipo.clear();
    if (!cabeNoCatalogo(pTabela) || !cabeNoCatalogo(pCampo))
        return;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT F.RDB$FIELD_TYPE AS TIPO FROM RDB$RELATION_FIELDS R "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
            "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$COLLATION_ID = F.RDB$COLLATION_ID "
            "AND CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
            "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
            "WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela.toUpper());
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo.toUpper());
    qry.Open();
    if (qry.Eof())
        return;
    switch (qry.FieldByName(u"TIPO"_s).AsInteger()) {
    case 261:
        pTipo = u"BLOB"_s;
        break;
    case 14:
        pTipo = u"CHAR"_s;
        break;
    case 40:
        pTipo = u"CSTRING"_s;
        break;
    case 11:
        pTipo = u"D_FLOAT"_s;
        break;
    case 27:
        pTipo = u"DOUBLE"_s;
        break;
    case 10:
        pTipo = u"FLOAT"_s;
        break;
    case 16:
        pTipo = u"INT64"_s;
        break;
    case 8:
        pTipo = u"INTEGER"_s;
        break;
    case 9:
        pTipo = u"QUAD"_s;
        break;
    case 7:
        pTipo = u"SMALLINT"_s;
        break;
    case 12:
        pTipo = u"DATE"_s;
        break;
    case 13:
        pTipo = u"TIME"_s;
        break;
    case 35:
        pTipo = u"TIMESTAMP"_s;
        break;
    case 37:
        pTipo = u"VARCHAR"_s;
        break;
    default:
        pTipo = u"UNKNOWN"_s;
        break;
    }
}

void AlteraContexto(const QString &pUsuario, const QString &pCodEmpresa, const QString &pTitulo)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u" execute procedure PALTERA_CONTEXTO(:USUARIO,:CODEMPRESA,:TITULO)"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"TITULO"_s).AsString(pTitulo);
    qry.ExecSql();
}

void RetornaValorCampo(const QString &pTabela, const QString &pCampo, TFbConexao &pConexao,
                       const TCondicao &pCondicao, QString &pValor)
{
    try {
        const QString tabela = identificadorSql(pTabela);
        const QString campo = identificadorSql(pCampo);
        // Names reach the text, so they must be the catalogue's own.
        if (!VerificaCampoExiste(pConexao, tabela, campo))
            throw EBase(u"Campo "_s + campo + u" não encontrado na tabela "_s + tabela + u'.');
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT "_s + campo + u" FROM "_s + tabela + pCondicao.LinhaWhere());
        pCondicao.Aplica(qry);
        qry.Open();
        pValor = qry.Eof() ? QString() : qry.Fields(0).AsString();
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e));
    }
}

bool UsuarioGerente(TFbConexao &pConexao, const QString &pUsuario)
{
    if (pUsuario == u"ADMIN"_s || pUsuario == u"MESTRE"_s)
        return true;
    QString gerente;
    RetornaValorCampo(u"CADUSUA"_s, u"GERENTE"_s, pConexao,
                      TCondicao(u"USUARIO = :USUARIO"_s).Valor(u"USUARIO"_s, pUsuario), gerente);
    return gerente == u"S"_s;
}

} // namespace funcoes
