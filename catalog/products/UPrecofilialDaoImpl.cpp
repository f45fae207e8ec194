#include "catalog/products/UPrecofilialDaoImpl.h"

#include "catalog/products/TextoDoChamador.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePrecofilial = u"TPrecofilialDaoImpl"_s;

const TColunasDao g_colunasPrecofilial = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"PRECO"_s, u"Preco"_s, TTipoColuna::Real},
    {u"PRECO2"_s, u"Preco2"_s, TTipoColuna::Real},
    {u"PRECO3"_s, u"Preco3"_s, TTipoColuna::Real},
    {u"PRECO4"_s, u"Preco4"_s, TTipoColuna::Real},
    {u"DESCRICAOPRECO"_s, u"Descricaopreco"_s},
    {u"DESCRICAOPRECO2"_s, u"Descricaopreco2"_s},
    {u"DESCRICAOPRECO3"_s, u"Descricaopreco3"_s},
    {u"DESCRICAOPRECO4"_s, u"Descricaopreco4"_s},
    {u"LUCRO"_s, u"Lucro"_s, TTipoColuna::Real},
    {u"LUCRO2"_s, u"Lucro2"_s, TTipoColuna::Real},
    {u"LUCRO3"_s, u"Lucro3"_s, TTipoColuna::Real},
    {u"LUCRO4"_s, u"Lucro4"_s, TTipoColuna::Real},
    {u"DATAINIPROMO"_s, u"Datainipromo"_s, TTipoColuna::Data},
    {u"DATAFIMPROMO"_s, u"Datafimpromo"_s, TTipoColuna::Data},
    {u"PRECOPROMO"_s, u"Precopromo"_s, TTipoColuna::Real},
    {u"PRECO_ANTERIOR"_s, u"Preco_anterior"_s, TTipoColuna::Real},
    {u"DATA_ULT_REAJUSTE"_s, u"Data_ult_reajuste"_s, TTipoColuna::Data},
    {u"CODPROMOCAO"_s, u"CodPromocao"_s, TTipoColuna::Inteiro, true},
    {u"PERCENTDESCTOPROMOCAO"_s, u"PercentDesctoPromocao"_s, TTipoColuna::Real, true},
    {u"MARKUPPRECO1"_s, u"Markuppreco1"_s, TTipoColuna::Real, true},
    {u"MARKUPPRECO2"_s, u"Markuppreco2"_s, TTipoColuna::Real, true},
    {u"MARKUPPRECO3"_s, u"Markuppreco3"_s, TTipoColuna::Real, true},
    {u"MARKUPPRECO4"_s, u"Markuppreco4"_s, TTipoColuna::Real, true},
};

TCondicao porChavePrecofilial(const QString &pCodempresa, const QString &pCodprod)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODPROD"_s, pCodprod);
}

} // namespace

TPrecofilialDaoImpl::TPrecofilialDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRECOFILIAL"_s, g_colunasPrecofilial,
                   {u"CODEMPRESA"_s, u"CODPROD"_s}, g_classePrecofilial)
{}

std::optional<TPrecofilial> TPrecofilialDaoImpl::FRetorna(const QString &pCodempresa,
                                                          const QString &pCodprod) const
{
    return primeiro(porChavePrecofilial(pCodempresa, pCodprod));
}

std::optional<TColPrecofilial> TPrecofilialDaoImpl::FRetornaColecao(
    const TCondicao &VfCondicao) const
{
    return LeComTextoDoChamador<TColPrecofilial>(vConexao, u" Select * From Precofilial "_s,
                                                 g_colunasPrecofilial, VfCondicao);
}

bool TPrecofilialDaoImpl::FInsere(const TPrecofilial &pPrecofilial) const
{
    return insere(pPrecofilial);
}

bool TPrecofilialDaoImpl::FUpdate(const TPrecofilial &pPrecofilial) const
{
    return atualiza(pPrecofilial);
}

bool TPrecofilialDaoImpl::FDeleta(const QString &pCodempresa, const QString &pCodprod) const
{
    return deleta(porChavePrecofilial(pCodempresa, pCodprod));
}

bool TPrecofilialDaoImpl::FUpdateInsert(const TPrecofilial &pPrecofilial) const
{
    ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"PRECOFILIAL"_s, g_colunasPrecofilial,
                                        u"CODEMPRESA, CODPROD"_s),
        [&](TQueryBdeDbExpress &pQry) {
            ColunasDao::Liga(pQry, TObjetoConst(pPrecofilial), g_colunasPrecofilial);
        },
        TOperacaoDao::Insercao, g_classePrecofilial);
    return true;
}

bool TPrecofilialDaoImpl::FInsereColecao(const TColPrecofilial &pPrecofilial) const
{
    return ParaCadaElemento(pPrecofilial, [this](const TPrecofilial &p) { return FInsere(p); });
}

bool TPrecofilialDaoImpl::FUpdateColecao(const TColPrecofilial &pPrecofilial) const
{
    return ParaCadaElemento(pPrecofilial, [this](const TPrecofilial &p) { return FUpdate(p); });
}

bool TPrecofilialDaoImpl::FUpdateOrInsertColecao(const TColPrecofilial &pPrecofilial) const
{
    return ParaCadaElemento(pPrecofilial,
                            [this](const TPrecofilial &p) { return FUpdateInsert(p); });
}
