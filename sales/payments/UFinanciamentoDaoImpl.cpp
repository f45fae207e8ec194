#include "sales/payments/UFinanciamentoDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/TCondicao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasFinanciamento = {
    {u"CODVENDA"_s, u"Codvenda"_s},
    {u"TIPOVENDA"_s, u"Tipovenda"_s},
    {u"CODFINANCEIRA"_s, u"Codfinanceira"_s},
    {u"DESCFORMAPGTO"_s, u"Descformapgto"_s},
    {u"CODPLANO"_s, u"Codplano"_s},
    {u"VALORFINANCIADO"_s, u"Valorfinanciado"_s, TTipoColuna::Real},
    {u"VALORENTRADA"_s, u"Valorentrada"_s, TTipoColuna::Real},
    {u"VALORMENSALIDADE"_s, u"Valormensalidade"_s, TTipoColuna::Real},
    {u"DATAFINANCIAMENTO"_s, u"Datafinanciamento"_s, TTipoColuna::Data},
    {u"DATAENTRADA"_s, u"Dataentrada"_s, TTipoColuna::Data},
    {u"SEGUROFINANCIAMENTO"_s, u"Segurofinanciamento"_s, TTipoColuna::Real},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMPRESTACOES"_s, u"Numprestacoes"_s, TTipoColuna::Inteiro},
    {u"VALORRETENCAO"_s, u"Valorretencao"_s, TTipoColuna::Real},
    {u"VALORRECEBER"_s, u"Valorreceber"_s, TTipoColuna::Real},
    {u"TAC"_s, u"Tac"_s, TTipoColuna::Real},
    {u"TACLOJA"_s, u"Tacloja"_s, TTipoColuna::Real},
    {u"COEFICIENTE"_s, u"Coeficiente"_s},
};

const TColunasDao g_colunasDavpv_financiamento = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"ID_DAVPV"_s, u"Id_davpv"_s},
    {u"CODFINANCEIRA"_s, u"Codfinanceira"_s},
    {u"CODPLANO"_s, u"Codplano"_s},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"SEGURO"_s, u"Seguro"_s, TTipoColuna::Real},
    {u"TAC"_s, u"Tac"_s, TTipoColuna::Real},
    {u"TACPROMOCIONAL"_s, u"Tacpromocional"_s, TTipoColuna::Real},
    {u"FORMAPAGAMENTO"_s, u"Formapagamento"_s},
    {u"COEFICIENTESELECIONADO"_s, u"Coeficienteselecionado"_s, TTipoColuna::Inteiro},
    {u"VLRCOEFICIENTE"_s, u"Vlrcoeficiente"_s, TTipoColuna::Real},
    {u"VLRRETENCAO"_s, u"Vlrretencao"_s, TTipoColuna::Real},
    {u"ENTRADA"_s, u"Entrada"_s, TTipoColuna::Inteiro},
    {u"QTDPARCELAS"_s, u"Qtdparcelas"_s, TTipoColuna::Inteiro},
    {u"VLRMENSALIDADE"_s, u"Vlrmensalidade"_s, TTipoColuna::Real},
    {u"VLRTOTALPARCELAMENTO"_s, u"Vlrtotalparcelamento"_s, TTipoColuna::Real},
};

// What a read fills: the total of the instalments (the last column) is derived.
TColunasDao lidasDavpv_financiamento()
{
    TColunasDao colunas = g_colunasDavpv_financiamento;
    colunas.pop_back();
    return colunas;
}
const TColunasDao g_colunasLidasDavpv_financiamento = lidasDavpv_financiamento();

TCondicao daVendaFinanciamento(const QString &pCodvenda, const QString &pTipovenda,
                               const QString &pCodempresa)
{
    return TCondicao(u"CODVENDA = :CODVENDA AND TIPOVENDA = :TIPOVENDA AND "
                     "CODEMPRESA = :CODEMPRESA"_s)
        .Valor(u"CODVENDA"_s, pCodvenda)
        .Valor(u"TIPOVENDA"_s, pTipovenda)
        .Valor(u"CODEMPRESA"_s, pCodempresa);
}

TCondicao doDavFinanciamento(const QString &pCodEmpresa, const QString &pId_davpv)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"ID_DAVPV"_s, pId_davpv);
}

} // namespace

TFinanciamentoDaoImpl::TFinanciamentoDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"FINANCIAMENTO"_s, g_colunasFinanciamento,
                   {u"CODVENDA"_s, u"TIPOVENDA"_s, u"CODEMPRESA"_s}, u"TFinanciamentoDaoImpl"_s)
{}

std::optional<TColFinanciamento> TFinanciamentoDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TFinanciamento> TFinanciamentoDaoImpl::FRetorna(const QString &pCodvenda,
                                                              const QString &pTipovenda,
                                                              const QString &pCodempresa) const
{
    return primeiro(daVendaFinanciamento(pCodvenda, pTipovenda, pCodempresa));
}

bool TFinanciamentoDaoImpl::FInsere(const TFinanciamento &pFinanciamento) const
{
    return insere(pFinanciamento);
}

bool TFinanciamentoDaoImpl::FInsereColecao(const TColFinanciamento &pFinanciamento) const
{
    return ParaCadaElemento(pFinanciamento, [this](const TFinanciamento &f) { return FInsere(f); });
}

bool TFinanciamentoDaoImpl::FUpdate(const TFinanciamento &pFinanciamento) const
{
    return atualiza(pFinanciamento);
}

bool TFinanciamentoDaoImpl::FUpdateColecao(const TColFinanciamento &pFinanciamento) const
{
    return ParaCadaElemento(pFinanciamento, [this](const TFinanciamento &f) { return FUpdate(f); });
}

bool TFinanciamentoDaoImpl::FDeleta(const QString &pCodvenda, const QString &pTipovenda,
                                    const QString &pCodempresa) const
{
    return deleta(daVendaFinanciamento(pCodvenda, pTipovenda, pCodempresa));
}

TDavpv_financiamentoDaoImpl::TDavpv_financiamentoDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"DAVPV_FINANCIAMENTO"_s, g_colunasDavpv_financiamento,
                   {u"CODEMPRESA"_s, u"ID_DAVPV"_s}, u"TDavpv_financiamentoDaoImpl"_s)
{}

std::optional<TColDavpv_financiamento> TDavpv_financiamentoDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao(), {}, &g_colunasLidasDavpv_financiamento);
}

std::optional<TDavpv_financiamento>
TDavpv_financiamentoDaoImpl::FRetorna(const QString &pCodEmpresa, const QString &pId_davpv) const
{
    const std::optional<TColDavpv_financiamento> linhas =
        lista(doDavFinanciamento(pCodEmpresa, pId_davpv), {}, &g_colunasLidasDavpv_financiamento);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TDavpv_financiamentoDaoImpl::FInsere(const TDavpv_financiamento &pDavpv_financiamento) const
{
    return insere(pDavpv_financiamento);
}

bool TDavpv_financiamentoDaoImpl::FInsereColecao(
    const TColDavpv_financiamento &pDavpv_financiamento) const
{
    return ParaCadaElemento(pDavpv_financiamento,
                            [this](const TDavpv_financiamento &f) { return FInsere(f); });
}

bool TDavpv_financiamentoDaoImpl::FUpdate(const TDavpv_financiamento &pDavpv_financiamento) const
{
    return atualiza(pDavpv_financiamento);
}

bool TDavpv_financiamentoDaoImpl::FUpdateColecao(
    const TColDavpv_financiamento &pDavpv_financiamento) const
{
    return ParaCadaElemento(pDavpv_financiamento,
                            [this](const TDavpv_financiamento &f) { return FUpdate(f); });
}

bool TDavpv_financiamentoDaoImpl::FDeleta(const QString &pCodEmpresa,
                                          const QString &pId_davpv) const
{
    return deleta(doDavFinanciamento(pCodEmpresa, pId_davpv));
}
