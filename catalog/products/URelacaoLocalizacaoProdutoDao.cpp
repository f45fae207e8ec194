#include "catalog/products/URelacaoLocalizacaoProdutoDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void relancaRelacaoLocalizacaoProduto(const QString &pFrase, const EBase &pErro)
{
    throw EBase(pFrase + u"\r\n"_s + pErro.Message());
}

TRelacaoLocalizacaoProduto leRelacao(const TQueryBdeDbExpress &pQry)
{
    TRelacaoLocalizacaoProduto relacao;
    relacao.Codempresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
    relacao.Id_Localizacao = pQry.FieldByName(u"ID_LOCALIZACAO"_s).AsInteger();
    relacao.CodProd = pQry.FieldByName(u"CODPROD"_s).AsString().trimmed();
    relacao.CodGrade = pQry.FieldByName(u"CODGRADE"_s).AsString().trimmed();
    relacao.CodLote = pQry.FieldByName(u"CODLOTE"_s).AsString().trimmed();
    relacao.Usuario = pQry.FieldByName(u"USUARIO"_s).AsString().trimmed();
    relacao.Localizacao = pQry.FieldByName(u"LOCALIZACAO"_s).AsString();
    relacao.Dt_Relacionamento = pQry.FieldByName(u"DT_RELACIONAMENTO"_s).AsDateTime();
    relacao.vGravado = true;
    relacao.vStatus = 3;
    return relacao;
}

} // namespace

TRelacaoLocalizacaoProdutoDao::TRelacaoLocalizacaoProdutoDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"RELACAOLOCALIZACAOPRODUTO"_s)
{}

QVariant TRelacaoLocalizacaoProdutoDao::PreencheObjeto(const TQueryBdeDbExpress &pDataSet)
{
    auto relacao = TGenericDAO::PreencheObjeto(pDataSet).value<TRelacaoLocalizacaoProduto>();
    relacao.vGravado = true;
    return QVariant::fromValue(relacao);
}

QString TRelacaoLocalizacaoProdutoDao::DescricaoGradeSql()
{
    return u"CASE COALESCE(PRODUTO.GRADE, 0) WHEN 0 THEN 'GRADE PADRÃO' "
           "WHEN 3 THEN UPPER(TRIM((SELECT FIRST 1 S1.DESCSUBGRADE FROM SUBGRADE S1 WHERE "
           "S1.TIPODIVISAO = 1 AND S1.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 1 FOR 2))) "
           "|| ' ' || TRIM((SELECT FIRST 1 S2.DESCSUBGRADE FROM SUBGRADE S2 WHERE "
           "S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 3 FOR "
           "2)))) "
           "WHEN 1 THEN UPPER((SELECT GRADE.DESCRICAO FROM GRADE WHERE GRADE.CODGRADE = "
           "PRODGRADE.CODGRADE)) "
           "WHEN 2 THEN UPPER((SELECT GRADE.DESCRICAO FROM GRADE WHERE GRADE.CODGRADE = "
           "PRODGRADE.CODGRADE)) ELSE '' END"_s;
}

std::optional<TRelacaoLocalizacaoProduto>
TRelacaoLocalizacaoProdutoDao::RetornaOrdemImpressao(const TCondicao &pCondicao)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CODEMPRESA, ID_LOCALIZACAO, CODPROD, CODGRADE, TRIM(CODLOTE) AS "
                "CODLOTE, USUARIO, DT_RELACIONAMENTO, LOCALIZACAO FROM "
                "RELACAOLOCALIZACAOPRODUTO"_s);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return leRelacao(qry);
    } catch (const EBase &e) {
        relancaRelacaoLocalizacaoProduto(u"Houve um erro ao retornar a localização do produto."_s, e);
    }
}

std::optional<TColRelacaoLocalizacaoProduto>
TRelacaoLocalizacaoProdutoDao::RetornaListaComDescProd(const TCondicao &pCondicao)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT RELACAOLOCALIZACAOPRODUTO.*, PRODUTO.DESCRICAO AS DESCPROD, "_s
                + DescricaoGradeSql()
                + u" AS DESCGRADE FROM RELACAOLOCALIZACAOPRODUTO "
                  "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = RELACAOLOCALIZACAOPRODUTO.CODPROD "
                  "LEFT JOIN COMPPROD ON COMPPROD.CODPROD = RELACAOLOCALIZACAOPRODUTO.CODPROD "
                  "AND COMPPROD.CODGRADE = RELACAOLOCALIZACAOPRODUTO.CODGRADE AND "
                  "COMPPROD.CODEMPRESA = RELACAOLOCALIZACAOPRODUTO.CODEMPRESA "
                  "LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = RELACAOLOCALIZACAOPRODUTO.CODPROD "
                  "AND PRODGRADE.CODGRADE = COMPPROD.CODGRADE AND PRODGRADE.ATIVA = 'S'"_s);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        TColRelacaoLocalizacaoProduto relacoes;
        for (; !qry.Eof(); qry.Next()) {
            TRelacaoLocalizacaoProduto relacao = leRelacao(qry);
            relacao.vDescProd = qry.FieldByName(u"DESCPROD"_s).AsString();
            relacao.vDescGrade = qry.FieldByName(u"DESCGRADE"_s).AsString().trimmed();
            relacoes.Adiciona(relacao);
        }
        return relacoes;
    } catch (const EBase &e) {
        relancaRelacaoLocalizacaoProduto(u"Houve um erro ao retornar os produtos."_s, e);
    }
}
