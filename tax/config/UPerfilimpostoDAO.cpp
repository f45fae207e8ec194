#include "tax/config/UPerfilimpostoDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "tax/config/UPerfilimposto_filialDAO.h"
#include "tax/config/UPerfilimposto_operacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacaoDAO.h"
#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePerfilimposto = u"TPerfilimpostoDAO"_s;

const TColunasDao g_colunasPerfilimposto = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ATIVO"_s, u"Ativo"_s, TTipoColuna::Logico},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao doPerfil(int pId)
{
    return TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
        .Valor(u"ID_PERFILIMPOSTO"_s, pId);
}

// The profiles of an invoice item: linked to the product, active, of the branch and the
// operation, with a variant and a per-state row (of any variant) each.
const QString g_sqlPerfilNF =
    u"SELECT FIRST 1 PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO "
    "FROM PERFILIMPOSTO_ITENS "
    "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO = "
    "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO "
    "WHERE PERFILIMPOSTO_ITENS.CODPROD = :CODPROD "
    "AND PERFILIMPOSTO.ATIVO = 1 "
    "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA "
    "AND PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER"_s;

} // namespace

TPerfilimpostoDAO::TPerfilimpostoDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO"_s, g_colunasPerfilimposto, {u"ID"_s},
                   g_classePerfilimposto)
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
        ColunasDao::Liga(qry, TObjetoConst(pPerfilimposto), g_colunasPerfilimposto);
        qry.Open();
        const int id = qry.Eof() ? 0 : qry.FieldByName(u"ID"_s).AsInteger();
        if (id == 0)
            throw EBase(u"Não foi possível gravar o Perfil de Imposto."_s);
        pPerfilimposto.Id = id;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classePerfilimposto, e);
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
        vConexao, sql, g_colunasPerfilimposto, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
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
        vConexao, sql, g_colunasPerfilimposto, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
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

std::optional<TPerfilimposto>
TPerfilimpostoDAO::perfilNF(const QString &pCodProd, const QString &pCodEmpresa,
                            const QString &pCodOper, const QString &pClasFiscal,
                            const QString &pSegmento, bool pApara, bool pSubstBA) const
{
    const bool semClasFiscal = (pApara ? pClasFiscal.trimmed() : pClasFiscal).isEmpty();
    const bool semSegmento = (pApara ? pSegmento.trimmed() : pSegmento).isEmpty();
    QStringList sql{g_sqlPerfilNF};
    if (semClasFiscal && semSegmento) {
        sql << u"AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1"_s;
    } else {
        sql << u"AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 0"_s;
        if (!semClasFiscal)
            sql << u"AND PERFILIMPOSTO_TRIBUTACAO.CODCLASSIFICACAOFISCAL = "
                   "CAST(:CODCLASFISCAL AS VARCHAR(100))"_s;
        if (!semSegmento)
            sql << u"AND PERFILIMPOSTO_TRIBUTACAO.CODSEGMENTO = "
                   "CAST(:CODSEGMENTO AS VARCHAR(100))"_s;
    }
    if (pSubstBA)
        sql << u"AND PERFILIMPOSTO_TRIBUTACAO_UF.CSOSN IN ('0201', '0202')"_s;

    std::optional<TPerfilimposto> perfil;
    ColunasDao::percorre(
        vConexao, sql.join(u'\n'),
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
            q.ParamByName(u"CODOPER"_s).AsString(pCodOper);
            if (!semClasFiscal)
                q.ParamByName(u"CODCLASFISCAL"_s).AsString(pClasFiscal);
            if (!semSegmento)
                q.ParamByName(u"CODSEGMENTO"_s).AsString(pSegmento);
        },
        [&](const TQueryBdeDbExpress &q) {
            if (!perfil)
                perfil = ColunasDao::LeModelo<TPerfilimposto>(q, g_colunasPerfilimposto);
        });
    if (!perfil)
        return std::nullopt;

    perfil->Operacao = TPerfilimposto_operacaoDAO(vConexao)
                           .Retorna(perfil->Id, pCodOper)
                           .value_or(TPerfilimposto_operacao());
    // The variant of exactly this classification and segment: the default lookup takes the one
    // with neither. The codes are cast so that a longer text finds nothing instead of failing.
    const std::optional<TPerfilimposto_tributacao> tributacao =
        TPerfilimposto_tributacaoDAO(vConexao).Retorna(
            perfil->Id,
            TCondicao(u"AND COALESCE(CODCLASSIFICACAOFISCAL, '') = "
                      "CAST(:CLASFISCAL AS VARCHAR(100))\r"
                      "AND COALESCE(CODSEGMENTO, '') = CAST(:SEGMENTO AS VARCHAR(100))"_s)
                .Valor(u"CLASFISCAL"_s, pClasFiscal)
                .Valor(u"SEGMENTO"_s, pSegmento));
    if (!tributacao)
        return std::nullopt;
    perfil->Tributacao = *tributacao;
    perfil->TributacaoUF =
        TPerfilimposto_tributacao_ufDAO(vConexao)
            .RetornaColecao(
                TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO AND "
                          "ID_PERFILIMPOSTO_TRIBUTACAO = :ID_PERFILIMPOSTO_TRIBUTACAO"_s)
                    .Valor(u"ID_PERFILIMPOSTO"_s, perfil->Id)
                    .Valor(u"ID_PERFILIMPOSTO_TRIBUTACAO"_s, tributacao->Id))
            .value_or(TColPerfilimposto_tributacao_uf());
    return perfil;
}

std::optional<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoNF(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClassificacaoFiscal, const QString &pCodSegmento) const
{
    return perfilNF(pCodProd, pCodEmpresa, pCodOper, pCodClassificacaoFiscal, pCodSegmento, false,
                    false);
}

std::optional<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoNFSubstBA(
    const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
    const QString &pCodClassificacaoFiscal, const QString &pCodSegmento) const
{
    return perfilNF(pCodProd, pCodEmpresa, pCodOper, pCodClassificacaoFiscal, pCodSegmento, true,
                    true);
}
