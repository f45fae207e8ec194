#include "purchasing/model/UDocupagDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasDocupag = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"VALORDOCTO"_s, u"Valordocto"_s, TTipoColuna::Real},
    {u"VALORDESC"_s, u"Valordesc"_s, TTipoColuna::Real},
    {u"VALORPAGO"_s, u"Valorpago"_s, TTipoColuna::Real},
    {u"JUROSMULTA"_s, u"Jurosmulta"_s, TTipoColuna::Real},
    {u"JUROSMULTABO"_s, u"Jurosmultabo"_s, TTipoColuna::Real},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_VENCIMENTO"_s, u"Dt_vencimento"_s, TTipoColuna::Data},
    {u"SITUACAO"_s, u"Situacao"_s},
    {u"SIST_MANU"_s, u"Sist_manu"_s},
    {u"CONTACXA"_s, u"Contacxa"_s},
    {u"EMITIUAP"_s, u"Emitiuap"_s},
    {u"NUMEROAP"_s, u"Numeroap"_s},
    {u"TIPOCONTABIL"_s, u"Tipocontabil"_s},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"CODBCOPGTO"_s, u"Codbcopgto"_s},
    {u"CODCART"_s, u"Codcart"_s},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"ORDEM"_s, u"Ordem"_s},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"DT_VENCINI"_s, u"Dt_vencini"_s, TTipoColuna::Data},
    {u"DATATESTE"_s, u"Datateste"_s, TTipoColuna::Data},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"DOCTORECEBIDO"_s, u"Doctorecebido"_s},
    {u"DOCTOFORNEC"_s, u"Doctofornec"_s},
    {u"CODPROJ"_s, u"Codproj"_s, TTipoColuna::Inteiro},
    {u"ANOTACOES"_s, u"Anotacoes"_s, TTipoColuna::Memo},
    {u"ABATEUPREVISAO"_s, u"Abateuprevisao"_s},
};

TCondicao porChaveDocupag(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodfornec)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND "
                     "CODDOCTO = :CODDOCTO AND CODFORNEC = :CODFORNEC"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"CODFORNEC"_s, pCodfornec);
}

} // namespace

TDocupagDao::TDocupagDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DOCUPAG"_s, g_colunasDocupag,
                   {u"CODEMPRESA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s, u"CODFORNEC"_s},
                   u"TDocupagDao"_s)
{}

std::optional<TColDocupag> TDocupagDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TDocupag> TDocupagDao::FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                              const QString &pCoddocto,
                                              const QString &pCodfornec) const
{
    return primeiro(porChaveDocupag(pCodempresa, pTipodocto, pCoddocto, pCodfornec));
}

std::optional<TDocupag> TDocupagDao::FRetorna(const QString &pNumOrd) const
{
    return primeiro(TCondicao(u"NUMORD = :NUMORD"_s).Valor(u"NUMORD"_s, pNumOrd));
}

bool TDocupagDao::FInsere(const TDocupag &pDocupag) const
{
    insere(pDocupag);
    return true;
}

bool TDocupagDao::FInsereColecao(const TColDocupag &pDocupag) const
{
    return ParaCadaElemento(pDocupag, [this](const TDocupag &d) { return FInsere(d); });
}

bool TDocupagDao::FUpdate(const TDocupag &pDocupag) const
{
    atualiza(pDocupag);
    return true;
}

bool TDocupagDao::FUpdateColecao(const TColDocupag &pDocupag) const
{
    return ParaCadaElemento(pDocupag, [this](const TDocupag &d) { return FUpdate(d); });
}

bool TDocupagDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodfornec) const
{
    deleta(porChaveDocupag(pCodempresa, pTipodocto, pCoddocto, pCodfornec));
    return true;
}

TColDocupag TDocupagDao::RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao) const
{
    return ColunasDao::LeColecao<TColDocupag>(
               vConexao,
               u"SELECT D.* FROM DOCUPAG D JOIN MOVIPAG M ON M.CODEMPRESA = D.CODEMPRESA AND "
               "M.TIPODOCTO = D.TIPODOCTO AND M.CODDOCTO = D.CODDOCTO AND "
               "M.CODFORNEC = D.CODFORNEC WHERE M.ORDEMLIQPAGAR = :NUM"_s,
               g_colunasDocupag,
               [&](TQueryBdeDbExpress &q) { q.ParamByName(u"NUM"_s).AsInteger(pNumLiquidacao); })
        .value_or(TColDocupag());
}
