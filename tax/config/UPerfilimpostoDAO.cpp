#include "tax/config/UPerfilimpostoDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tax/config/UPerfilimposto_filialDAO.h"
#include "tax/config/UPerfilimposto_operacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacaoDAO.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classe = u"TPerfilimpostoDAO"_s;

const TColunasDao g_colunas = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ATIVO"_s, u"Ativo"_s, TTipoColuna::Logico},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao doPerfil(int pId)
{
    return TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
        .Valor(u"ID_PERFILIMPOSTO"_s, pId);
}

} // namespace

TPerfilimpostoDAO::TPerfilimpostoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO"_s, g_colunas, {u"ID"_s}, g_classe)
{}

std::optional<TPerfilimposto> TPerfilimpostoDAO::Retorna(int pId) const
{
    return primeiro(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
}

bool TPerfilimpostoDAO::Insere(TPerfilimposto &pPerfilimposto) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (:ID, :ATIVO, :DESCRICAO)"_s);
        qry.SQL() << u"RETURNING PERFILIMPOSTO.ID"_s;
        ColunasDao::Liga(qry, TObjetoConst(pPerfilimposto), g_colunas);
        qry.Open();
        const int id = qry.Eof() ? 0 : qry.FieldByName(u"ID"_s).AsInteger();
        if (id == 0)
            throw EBase(u"Não foi possível gravar o Perfil de Imposto."_s);
        pPerfilimposto.Id = id;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classe, e);
    }
    return true;
}

bool TPerfilimpostoDAO::Update(const TPerfilimposto &pPerfilimposto) const
{
    atualiza(pPerfilimposto);
    return true;
}

bool TPerfilimpostoDAO::Deleta(int pId) const
{
    deleta(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
    return true;
}

bool TPerfilimpostoDAO::InsereColecao(TColPerfilimposto &pLista) const
{
    for (TPerfilimposto &perfil : pLista)
        if (!Insere(perfil))
            return false;
    return true;
}

bool TPerfilimpostoDAO::UpdateColecao(const TColPerfilimposto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto &p) { return Update(p); });
}

int TPerfilimpostoDAO::RetornaIDAtual() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GEN_ID(G_PERFILIMPOSTO, 0) AS ID FROM RDB$DATABASE"_s);
    qry.Open();
    if (qry.Eof())
        return 0;
    return qry.FieldByName(u"ID"_s).AsInteger() + 1;
}

std::optional<TColPerfilimposto>
TPerfilimpostoDAO::RetornaColecaoPesquisa(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT DISTINCT PERFILIMPOSTO.ID, PERFILIMPOSTO.DESCRICAO, PERFILIMPOSTO.ATIVO "
                  "FROM PERFILIMPOSTO "
                  "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
                  "PERFILIMPOSTO.ID "
                  "INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = "
                  "PERFILIMPOSTO.ID "
                  "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON "
                  "PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID "
                  "LEFT JOIN PERFILIMPOSTO_ITENS ON PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO = "
                  "PERFILIMPOSTO.ID"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.LinhaWhere();
    sql += u"\nORDER BY ID"_s;
    return ColunasDao::LeColecao<TColPerfilimposto>(
        vConexao, sql, g_colunas, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

QString TPerfilimpostoDAO::vizinho(const QString &pSql, int pId) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    qry.ParamByName(u"ID"_s).AsInteger(pId);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"ID"_s).IsNull())
        return QString();
    return QString::number(qry.FieldByName(u"ID"_s).AsInteger());
}

QString TPerfilimpostoDAO::RetornaAnterior(int pId) const
{
    return vizinho(u"SELECT MAX(ID) AS ID FROM PERFILIMPOSTO WHERE ID < :ID"_s, pId);
}

QString TPerfilimpostoDAO::RetornaProximo(int pId) const
{
    return vizinho(u"SELECT MIN(ID) AS ID FROM PERFILIMPOSTO WHERE ID > :ID"_s, pId);
}

std::optional<TColPerfilimposto> TPerfilimpostoDAO::porVariante(const QString &pColuna,
                                                                const TCondicao &pCondicao) const
{
    QString sql = u"SELECT DISTINCT PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO "
                  "FROM PERFILIMPOSTO "
                  "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON "
                  "PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID "
                  // The screens store a missing code as an empty text, not as null.
                  "WHERE PERFILIMPOSTO_TRIBUTACAO.PADRAO <> 1 AND "
                  "COALESCE(PERFILIMPOSTO_TRIBUTACAO."_s
                  + pColuna + u", '') <> ''"_s;
    if (!pCondicao.Vazia())
        sql += u'\n' + pCondicao.Fragmento();
    return ColunasDao::LeColecao<TColPerfilimposto>(
        vConexao, sql, g_colunas, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TColPerfilimposto>
TPerfilimpostoDAO::RetornaColPerfilPorClasFiscal(const TCondicao &pCondicao) const
{
    return porVariante(u"CODCLASSIFICACAOFISCAL"_s, pCondicao);
}

std::optional<TColPerfilimposto>
TPerfilimpostoDAO::RetornaColPerfilPorSegmento(const TCondicao &pCondicao) const
{
    return porVariante(u"CODSEGMENTO"_s, pCondicao);
}

std::optional<TPerfilimposto>
TPerfilimpostoDAO::RetornaPerfilImpostoCompleto(int pId_PerfilImposto) const
{
    std::optional<TPerfilimposto> perfil = Retorna(pId_PerfilImposto);
    if (!perfil)
        return std::nullopt;
    const TCondicao condicao = doPerfil(perfil->Id);
    perfil->ColFiliais = TPerfilimposto_filialDAO(vConexao).RetornaColecao(condicao).value_or(
        TColPerfilimposto_filial());
    perfil->ColOperacoes = TPerfilimposto_operacaoDAO(vConexao).RetornaColecao(condicao).value_or(
        TColPerfilimposto_operacao());
    perfil->ColTributacoes = TPerfilimposto_tributacaoDAO(vConexao)
                                 .RetornaColecao(condicao, true)
                                 .value_or(TColPerfilimposto_tributacao());
    return perfil;
}
