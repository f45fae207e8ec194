#include "catalog/products/UGradeDaoImpl.h"

#include "catalog/products/CadastroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao porCodigoGrade(const QString &pCodgrade)
{
    return TCondicao(u"CODGRADE = :CODGRADE"_s).Valor(u"CODGRADE"_s, pCodgrade);
}

} // namespace

TGradeDaoImpl::TGradeDaoImpl(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"GRADE"_s)
{}

std::optional<TGrade> TGradeDaoImpl::FRetorna(const QString &pCodgrade)
{
    return Retorna(porCodigoGrade(pCodgrade));
}

std::optional<TColGrade> TGradeDaoImpl::FRetornaColecao()
{
    return comoColecao<TColGrade>(RetornaLista(TCondicao()));
}

std::optional<TColGrade> TGradeDaoImpl::FRetornaColecao(const QString &pCodProd)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT GRADE.* FROM GRADE"
            " INNER JOIN PRODGRADE ON PRODGRADE.CODGRADE = GRADE.CODGRADE"
            " WHERE PRODGRADE.CODPROD = :CodProduto AND PRODGRADE.ATIVA = 'S'"_s);
    qry.ParamByName(u"CodProduto"_s).AsString(pCodProd);
    qry.Open();
    TColGrade grades;
    for (; !qry.Eof(); qry.Next())
        grades.append(PreencheObjeto(qry).value<TGrade>());
    if (grades.isEmpty())
        return std::nullopt;
    return grades;
}

bool TGradeDaoImpl::FInsere(const TGrade &pGrade)
{
    TGrade grade = pGrade;
    Insere(grade);
    return true;
}

bool TGradeDaoImpl::FUpdate(const TGrade &pGrade)
{
    Atualiza(pGrade, porCodigoGrade(pGrade.Codgrade));
    return true;
}

bool TGradeDaoImpl::FDeleta(const QString &pCodgrade)
{
    Deleta(porCodigoGrade(pCodgrade));
    return true;
}

bool TGradeDaoImpl::FInsereColecao(const TColGrade &pLista)
{
    return ParaCadaElemento(pLista, [this](const TGrade &g) { return FInsere(g); });
}

bool TGradeDaoImpl::FUpdateColecao(const TColGrade &pLista)
{
    return ParaCadaElemento(pLista, [this](const TGrade &g) { return FUpdate(g); });
}

QString TGradeDaoImpl::RetornaDescricaoGradeComum(const QString &pCodGrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"_s);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}
