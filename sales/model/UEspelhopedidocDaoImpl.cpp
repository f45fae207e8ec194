#include "sales/model/UEspelhopedidocDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasEspelhopedidoc = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"MD5"_s, u"Md5"_s},
};

TCondicao porChaveEspelhopedidoc(const QString &pCodempresa, const QString &pTipopedido,
                   const QString &pCodpedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                     "AND CODPEDIDO = :CODPEDIDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido);
}

} // namespace

TEspelhopedidocDaoImpl::TEspelhopedidocDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"ESPELHOPEDIDOC"_s, g_colunasEspelhopedidoc,
                   {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s}, u"TEspelhopedidocDaoImpl"_s)
{}

std::optional<TColEspelhopedidoc> TEspelhopedidocDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TEspelhopedidoc> TEspelhopedidocDaoImpl::FRetorna(const QString &pCodempresa,
                                                                const QString &pTipopedido,
                                                                const QString &pCodpedido) const
{
    return primeiro(porChaveEspelhopedidoc(pCodempresa, pTipopedido, pCodpedido));
}

bool TEspelhopedidocDaoImpl::FInsere(const TEspelhopedidoc &pEspelhopedidoc) const
{
    return insere(pEspelhopedidoc);
}

bool TEspelhopedidocDaoImpl::FUpdate(const TEspelhopedidoc &pEspelhopedidoc) const
{
    return atualiza(pEspelhopedidoc);
}

bool TEspelhopedidocDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido) const
{
    return deleta(porChaveEspelhopedidoc(pCodempresa, pTipopedido, pCodpedido));
}

bool TEspelhopedidocDaoImpl::FInsereColecao(const TColEspelhopedidoc &pEspelhopedidoc) const
{
    return ParaCadaElemento(pEspelhopedidoc,
                            [this](const TEspelhopedidoc &e) { return FInsere(e); });
}

bool TEspelhopedidocDaoImpl::FUpdateColecao(const TColEspelhopedidoc &pEspelhopedidoc) const
{
    return ParaCadaElemento(pEspelhopedidoc,
                            [this](const TEspelhopedidoc &e) { return FUpdate(e); });
}
