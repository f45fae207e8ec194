#include "finance/payables/UMovipagDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasMovipag = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"DT_VENCIMENTO"_s, u"Dt_vencimento"_s, TTipoColuna::Data},
    {u"VALORDESC"_s, u"Valordesc"_s, TTipoColuna::Real},
    {u"VALORMOV"_s, u"Valormov"_s, TTipoColuna::Real},
    {u"JUROSMULTA"_s, u"Jurosmulta"_s, TTipoColuna::Real},
    {u"NUMDOCPGTO"_s, u"Numdocpgto"_s},
    {u"CODBANCOPGTO"_s, u"Codbancopgto"_s},
    {u"CODAGENPGTO"_s, u"Codagenpgto"_s},
    {u"CONTAPGTO"_s, u"Contapgto"_s},
    {u"NOMEBANCOPGTO"_s, u"Nomebancopgto"_s},
    {u"SIST_MANU"_s, u"Sist_manu"_s},
    {u"CONTACXA"_s, u"Contacxa"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DATAHORA"_s, u"Datahora"_s},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"CODFORMAPGTO"_s, u"Codformapgto"_s},
    {u"ESTORNADO"_s, u"Estornado"_s},
    {u"NUMORD2"_s, u"Numord2"_s},
    {u"ORDEMLIQPAGAR"_s, u"Ordemliqpagar"_s, TTipoColuna::Inteiro},
    {u"OBSERVACAO"_s, u"Observacao"_s},
};

TCondicao porChaveMovipag(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodfornec,
                          const QString &pNumord, const QString &pTipomov)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND "
                     "CODDOCTO = :CODDOCTO AND CODFORNEC = :CODFORNEC AND NUMORD = :NUMORD AND "
                     "TIPOMOV = :TIPOMOV"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODDOCTO"_s, pCoddocto)
        .Valor(u"CODFORNEC"_s, pCodfornec)
        .Valor(u"NUMORD"_s, pNumord)
        .Valor(u"TIPOMOV"_s, pTipomov);
}

} // namespace

TMovipagDao::TMovipagDao(TFbConexao &pConexao)
    : TDaoPorChave(
        pConexao, u"MOVIPAG"_s, g_colunasMovipag,
        {u"CODEMPRESA"_s, u"TIPODOCTO"_s, u"CODDOCTO"_s, u"CODFORNEC"_s, u"NUMORD"_s, u"TIPOMOV"_s},
        u"TMovipagDao"_s)
{}

std::optional<TColMovipag> TMovipagDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TMovipag> TMovipagDao::FRetorna(const QString &pCodempresa, const QString &pTipodocto,
                                              const QString &pCoddocto, const QString &pCodfornec,
                                              const QString &pNumord, const QString &pTipomov) const
{
    return primeiro(
        porChaveMovipag(pCodempresa, pTipodocto, pCoddocto, pCodfornec, pNumord, pTipomov));
}

bool TMovipagDao::FInsere(const TMovipag &pMovipag) const
{
    insere(pMovipag);
    return true;
}

bool TMovipagDao::FInsereColecao(const TColMovipag &pMovipag) const
{
    return ParaCadaElemento(pMovipag, [this](const TMovipag &m) { return FInsere(m); });
}

bool TMovipagDao::FUpdate(const TMovipag &pMovipag) const
{
    atualiza(pMovipag);
    return true;
}

bool TMovipagDao::FUpdateColecao(const TColMovipag &pMovipag) const
{
    return ParaCadaElemento(pMovipag, [this](const TMovipag &m) { return FUpdate(m); });
}

bool TMovipagDao::FDeleta(const QString &pCodempresa, const QString &pTipodocto,
                          const QString &pCoddocto, const QString &pCodfornec,
                          const QString &pNumord, const QString &pTipomov) const
{
    deleta(porChaveMovipag(pCodempresa, pTipodocto, pCoddocto, pCodfornec, pNumord, pTipomov));
    return true;
}

bool TMovipagDao::FDeleta(const QString &pNumOrd) const
{
    deleta(TCondicao(u"NUMORD = :NUMORD"_s).Valor(u"NUMORD"_s, pNumOrd));
    return true;
}

TColMovipag TMovipagDao::RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao,
                                                         const QString &pCodEmpresa) const
{
    TCondicao condicao(pCodEmpresa.isEmpty()
                           ? u"ORDEMLIQPAGAR = :ORDEMLIQPAGAR"_s
                           : u"ORDEMLIQPAGAR = :ORDEMLIQPAGAR AND CODEMPRESA = :CODEMPRESA"_s);
    condicao.Valor(u"ORDEMLIQPAGAR"_s, pNumLiquidacao);
    if (!pCodEmpresa.isEmpty())
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    return lista(condicao).value_or(TColMovipag());
}
