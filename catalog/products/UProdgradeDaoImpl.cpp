#include "catalog/products/UProdgradeDaoImpl.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeProdgrade = u"TProdgradeDaoImpl"_s;

const TColunasDao g_colunasProdgrade = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"CODBARRA"_s, u"Codbarra"_s},
    {u"PRECOGRADE"_s, u"Precograde"_s, TTipoColuna::Real},
    {u"CODGRADEBAIXAR"_s, u"Codgradebaixar"_s},
    {u"ATIVA"_s, u"Ativa"_s},
    {u"IDPRODGRADEECOM"_s, u"Idprodgradeecom"_s, TTipoColuna::Inteiro, true},
    {u"ECOMMERCE"_s, u"Ecommerce"_s, TTipoColuna::Inteiro, true},
};

TCondicao porChaveProdgrade(const QString &pCodprod, const QString &pCodgrade)
{
    return TCondicao(u"CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade);
}

} // namespace

TProdgradeDaoImpl::TProdgradeDaoImpl(TFbConexao &pConexao)
    : TCadastroDao(pConexao, u"PRODGRADE"_s, g_colunasProdgrade, {u"CODPROD"_s, u"CODGRADE"_s},
                   g_classeProdgrade)
{}

std::optional<TColProdgrade> TProdgradeDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TProdgrade> TProdgradeDaoImpl::FRetorna(const QString &pCodprod,
                                                      const QString &pCodgrade) const
{
    return primeiro(porChaveProdgrade(pCodprod, pCodgrade));
}

std::optional<TProdgrade> TProdgradeDaoImpl::FRetorna(const QString &pCodBarra) const
{
    return primeiro(TCondicao(u"CODBARRA = :CODBARRA"_s).Valor(u"CODBARRA"_s, pCodBarra));
}

bool TProdgradeDaoImpl::UpdateInsere(const TProdgrade &pProdgrade) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(ColunasDao::SqlAtualizaOuInsere(u"PRODGRADE"_s, g_colunasProdgrade,
                                                u"PRODGRADE.CODPROD, PRODGRADE.CODGRADE"_s));
        ColunasDao::Liga(qry, TObjetoConst(pProdgrade), g_colunasProdgrade);
        qry.ExecSql();
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            u"Ocorreu um erro ao tentar inserir/alterar os dados da %1."_s.arg(g_classeProdgrade),
            mensagemDe(e)));
    }
    return true;
}

bool TProdgradeDaoImpl::FDeleta(const QString &pCodprod, const QString &pCodgrade) const
{
    return apaga(porChaveProdgrade(pCodprod, pCodgrade));
}

bool TProdgradeDaoImpl::DeletaGeral(const QString &pCodprod) const
{
    return apaga(TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodprod));
}

bool TProdgradeDaoImpl::GradeDesativada(const QString &pCodProd, const QString &pCodGrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT ATIVA FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.Open();
    return !qry.Eof() && qry.Fields(0).AsString() != u"S"_s;
}
