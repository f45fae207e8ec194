#include "catalog/products/UnidadesBO.h"

#include "catalog/products/UProdunidDao.h"
#include "catalog/products/UUnidadesDao.h"
#include "core/data/Util.Conexao.h"

using namespace Qt::StringLiterals;

TUnidadeBO &TUnidadeBO::getInstancia()
{
    static TUnidadeBO bo;
    return bo;
}

TFbConexao &TUnidadeBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::getInstance().getConn();
}

std::optional<TColUnidades> TUnidadeBO::RetornaColecao() const
{
    return TUnidadesDao(conexao()).FRetornaColecao();
}

std::optional<TUnidades> TUnidadeBO::RetornaUnidade(const QString &pUnidade) const
{
    return TUnidadesDao(conexao()).FRetorna(pUnidade);
}

bool TUnidadeBO::GravaUnidade(const TUnidades &pUnidades) const
{
    return TUnidadesDao(conexao()).FInsere(pUnidades);
}

std::optional<TColProdunid> TUnidadeBO::RetornaColProdUnid(const QString &pCodProd) const
{
    return TProdunidDao(conexao()).FRetornaColecao(
        TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd));
}

bool TUnidadeBO::GravaColProdUnid(const TColProdunid &pColProdunid) const
{
    return TProdunidDao(conexao()).FInsereColecao(pColProdunid);
}

bool TUnidadeBO::ApagaProdUnid(const QString &pCodProd, const QString &pCodEmp) const
{
    return TProdunidDao(conexao()).FDeletaCompleta(pCodProd, pCodEmp);
}
