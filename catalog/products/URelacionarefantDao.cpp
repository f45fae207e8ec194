#include "catalog/products/URelacionarefantDao.h"

#include "catalog/products/CadastroDao.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao porParRelacionarefant(const QString &pReferenciaatual, const QString &pReferenciaantiga)
{
    return TCondicao(u"REFERENCIAATUAL = :REFATUAL AND REFERENCIAANTIGA = :REFANTIGA"_s)
        .Valor(u"REFATUAL"_s, pReferenciaatual)
        .Valor(u"REFANTIGA"_s, pReferenciaantiga);
}

} // namespace

TRelacionarefantDao::TRelacionarefantDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"RELACIONAREFANT"_s)
{}

std::optional<TColRelacionarefant> TRelacionarefantDao::FRetornaColecao()
{
    return comoColecao<TColRelacionarefant>(RetornaLista(TCondicao()));
}

std::optional<TRelacionarefant> TRelacionarefantDao::FRetorna(const QString &pReferenciaatual,
                                                              const QString &pReferenciaantiga)
{
    return Retorna(porParRelacionarefant(pReferenciaatual, pReferenciaantiga));
}

std::optional<TRelacionarefant> TRelacionarefantDao::FRetorna(const QString &pReferenciaantiga)
{
    return Retorna(
        TCondicao(u"REFERENCIAANTIGA = :REFANTIGA"_s).Valor(u"REFANTIGA"_s, pReferenciaantiga));
}

bool TRelacionarefantDao::FInsere(const TRelacionarefant &pRelacionarefant)
{
    TRelacionarefant par = pRelacionarefant;
    return Insere(par);
}

bool TRelacionarefantDao::FUpdate(const TRelacionarefant &pRelacionarefant)
{
    return Atualiza(pRelacionarefant, porParRelacionarefant(pRelacionarefant.Referenciaatual,
                                                            pRelacionarefant.Referenciaantiga));
}

bool TRelacionarefantDao::FDeleta(const QString &pReferenciaatual, const QString &pReferenciaantiga)
{
    return Deleta(porParRelacionarefant(pReferenciaatual, pReferenciaantiga));
}

bool TRelacionarefantDao::FInsereColecao(const TColRelacionarefant &pRelacionarefant)
{
    return ParaCadaElemento(pRelacionarefant,
                            [this](const TRelacionarefant &r) { return FInsere(r); });
}

bool TRelacionarefantDao::FUpdateColecao(const TColRelacionarefant &pRelacionarefant)
{
    return ParaCadaElemento(pRelacionarefant,
                            [this](const TRelacionarefant &r) { return FUpdate(r); });
}
