#include "finance/payables/UPcontasDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_contas = {
    {u"CONTACX"_s, u"Contacx"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"DC"_s, u"Dc"_s},
    {u"CONFRELGERALSALDO"_s, u"Confrelgeralsaldo"_s},
    {u"CONTAREDU"_s, u"Contaredu"_s, TTipoColuna::Inteiro},
    {u"FIXOVARIAVEL"_s, u"Fixovariavel"_s},
};

const TColunasDao g_centros = {
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

const TColunasDao g_rateio = {
    {u"CODEMPRESA"_s, u"Codempresa"_s}, {u"DOCUMENTO"_s, u"Documento"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},   {u"CODAGENTE"_s, u"Codagente"_s},
    {u"TIPOORIGEM"_s, u"Tipoorigem"_s}, {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"CONTACX"_s, u"Contacx"_s},       {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"SEQUENCIA"_s, u"Sequencia"_s},
};

TCondicao igual(const QString &pColuna, const QString &pValor)
{
    return TCondicao(pColuna + u" = :"_s + pColuna).Valor(pColuna, pValor);
}

TCondicao doDocumento(const QString &pCodempresa, const QString &pDocumento,
                      const QString &pTipodocto, const QString &pCodagente,
                      const QString &pTipoorigem, const QString &pMais = {})
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND "
                     "TIPODOCTO = :TIPODOCTO AND CODAGENTE = :CODAGENTE AND "
                     "TIPOORIGEM = :TIPOORIGEM"_s
                     + pMais)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"TIPODOCTO"_s, pTipodocto)
        .Valor(u"CODAGENTE"_s, pCodagente)
        .Valor(u"TIPOORIGEM"_s, pTipoorigem);
}

TCondicao porChaveRateio(const QString &pCodempresa, const QString &pDocumento,
                         const QString &pTipodocto, const QString &pCodagente,
                         const QString &pTipoorigem, const QString &pCentrocusto,
                         const QString &pContacx)
{
    return doDocumento(pCodempresa, pDocumento, pTipodocto, pCodagente, pTipoorigem,
                       u" AND CENTROCUSTO = :CENTROCUSTO AND CONTACX = :CONTACX"_s)
        .Valor(u"CENTROCUSTO"_s, pCentrocusto)
        .Valor(u"CONTACX"_s, pContacx);
}

} // namespace

TPcontasDao::TPcontasDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PCONTAS"_s, g_contas, QStringList{u"CONTACX"_s}, u"TPcontasDao"_s)
{}

std::optional<TColPcontas> TPcontasDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TPcontas> TPcontasDao::FRetorna(const QString &pContacx) const
{
    return primeiro(igual(u"CONTACX"_s, pContacx));
}

bool TPcontasDao::FInsere(const TPcontas &pPcontas) const
{
    insere(pPcontas);
    return true;
}

bool TPcontasDao::FInsereColecao(const TColPcontas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPcontas &c) { return FInsere(c); });
}

bool TPcontasDao::FUpdate(const TPcontas &pPcontas) const
{
    atualiza(pPcontas);
    return true;
}

bool TPcontasDao::FUpdateColecao(const TColPcontas &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPcontas &c) { return FUpdate(c); });
}

bool TPcontasDao::FDeleta(const QString &pContacx) const
{
    deleta(igual(u"CONTACX"_s, pContacx));
    return true;
}

TCentrocustoDao::TCentrocustoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CENTROCUSTO"_s, g_centros, QStringList{u"CENTROCUSTO"_s},
                   u"TCentrocustoDao"_s)
{}

std::optional<TColCentrocusto> TCentrocustoDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TCentrocusto> TCentrocustoDao::FRetorna(const QString &pCentrocusto) const
{
    return primeiro(igual(u"CENTROCUSTO"_s, pCentrocusto));
}

bool TCentrocustoDao::FInsere(const TCentrocusto &pCentrocusto) const
{
    insere(pCentrocusto);
    return true;
}

bool TCentrocustoDao::FInsereColecao(const TColCentrocusto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCentrocusto &c) { return FInsere(c); });
}

bool TCentrocustoDao::FUpdate(const TCentrocusto &pCentrocusto) const
{
    atualiza(pCentrocusto);
    return true;
}

bool TCentrocustoDao::FUpdateColecao(const TColCentrocusto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TCentrocusto &c) { return FUpdate(c); });
}

bool TCentrocustoDao::FDeleta(const QString &pCentrocusto) const
{
    deleta(igual(u"CENTROCUSTO"_s, pCentrocusto));
    return true;
}

TRateiocxacentrocustoDao::TRateiocxacentrocustoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"RATEIOCXACENTROCUSTO"_s, g_rateio,
                   {u"CODEMPRESA"_s, u"DOCUMENTO"_s, u"TIPODOCTO"_s, u"CODAGENTE"_s,
                    u"TIPOORIGEM"_s, u"CENTROCUSTO"_s, u"CONTACX"_s},
                   u"TRateiocxacentrocustoDao"_s)
{}

std::optional<TColRateiocxacentrocusto> TRateiocxacentrocustoDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TRateiocxacentrocusto>
TRateiocxacentrocustoDao::FRetorna(const QString &pCodempresa, const QString &pDocumento,
                                   const QString &pTipodocto, const QString &pCodagente,
                                   const QString &pTipoorigem, const QString &pCentrocusto,
                                   const QString &pContacx) const
{
    return primeiro(porChaveRateio(pCodempresa, pDocumento, pTipodocto, pCodagente, pTipoorigem,
                                   pCentrocusto, pContacx));
}

bool TRateiocxacentrocustoDao::FInsere(const TRateiocxacentrocusto &pRateio) const
{
    insere(pRateio);
    return true;
}

bool TRateiocxacentrocustoDao::FInsereColecao(const TColRateiocxacentrocusto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TRateiocxacentrocusto &r) { return FInsere(r); });
}

bool TRateiocxacentrocustoDao::FUpdate(const TRateiocxacentrocusto &pRateio) const
{
    atualiza(pRateio);
    return true;
}

bool TRateiocxacentrocustoDao::FUpdateColecao(const TColRateiocxacentrocusto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TRateiocxacentrocusto &r) { return FUpdate(r); });
}

bool TRateiocxacentrocustoDao::FDeleta(const QString &pCodempresa, const QString &pDocumento,
                                       const QString &pTipodocto, const QString &pCodagente,
                                       const QString &pTipoorigem, const QString &pCentrocusto,
                                       const QString &pContacx) const
{
    deleta(porChaveRateio(pCodempresa, pDocumento, pTipodocto, pCodagente, pTipoorigem,
                          pCentrocusto, pContacx));
    return true;
}

bool TRateiocxacentrocustoDao::FDeleta(const QString &pCodempresa, const QString &pDocumento,
                                       const QString &pTipodocto, const QString &pCodagente,
                                       const QString &pTipoorigem) const
{
    deleta(doDocumento(pCodempresa, pDocumento, pTipodocto, pCodagente, pTipoorigem));
    return true;
}
