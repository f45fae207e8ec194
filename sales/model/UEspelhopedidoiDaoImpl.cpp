#include "sales/model/UEspelhopedidoiDaoImpl.h"

#include "core/data/ErroDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasEspelhopedidoi = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"MD5"_s, u"Md5"_s},
};

TCondicao porChave(const QString &pCodempresa, const QString &pTipopedido,
                   const QString &pCodpedido, const QString &pCodprod, const QString &pCodgrade,
                   int pSequencia)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                     "AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD "
                     "AND CODGRADE = :CODGRADE AND SEQUENCIA = :SEQUENCIA"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipopedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade)
        .Valor(u"SEQUENCIA"_s, pSequencia);
}

} // namespace

TEspelhopedidoiDaoImpl::TEspelhopedidoiDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"ESPELHOPEDIDOI"_s, g_colunasEspelhopedidoi,
                   {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, u"CODPROD"_s, u"CODGRADE"_s,
                    u"SEQUENCIA"_s},
                   u"TEspelhopedidoiDaoImpl"_s)
{}

std::optional<TColEspelhopedidoi> TEspelhopedidoiDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TEspelhopedidoi>
TEspelhopedidoiDaoImpl::FRetorna(const QString &pCodempresa, const QString &pTipopedido,
                                 const QString &pCodpedido, const QString &pCodprod,
                                 const QString &pCodgrade, int pSequencia) const
{
    try {
        return primeiro(
            porChave(pCodempresa, pTipopedido, pCodpedido, pCodprod, pCodgrade, pSequencia));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

std::optional<TEspelhopedidoi> TEspelhopedidoiDaoImpl::FRetorna(const TEspelhopedidoi &e) const
{
    try {
        return FRetorna(e.Codempresa, e.Tipopedido, e.Codpedido, e.Codprod, e.Codgrade,
                        e.Sequencia);
    } catch (const std::exception &erro) {
        lancaMantendoCodigos(u"Erro ao obter registro de espelho do item.\r"_s + mensagemDe(erro),
                             erro);
    }
}

bool TEspelhopedidoiDaoImpl::FInsere(const TEspelhopedidoi &pEspelhopedidoi) const
{
    try {
        return insere(pEspelhopedidoi);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"\r"_s + mensagemDe(e), e);
    }
}

bool TEspelhopedidoiDaoImpl::FUpdate(const TEspelhopedidoi &pEspelhopedidoi) const
{
    return atualiza(pEspelhopedidoi);
}

bool TEspelhopedidoiDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                                     const QString &pCodpedido, const QString &pCodprod,
                                     const QString &pCodgrade, int pSequencia) const
{
    return deleta(porChave(pCodempresa, pTipopedido, pCodpedido, pCodprod, pCodgrade, pSequencia));
}

bool TEspelhopedidoiDaoImpl::FDeleta(const TEspelhopedidoi &e) const
{
    try {
        return FDeleta(e.Codempresa, e.Tipopedido, e.Codpedido, e.Codprod, e.Codgrade, e.Sequencia);
    } catch (const std::exception &erro) {
        lancaMantendoCodigos(u"Erro ao deletar espelho do item.\r"_s + mensagemDe(erro), erro);
    }
}

bool TEspelhopedidoiDaoImpl::FInsereColecao(const TColEspelhopedidoi &pEspelhopedidoi) const
{
    return ParaCadaElemento(pEspelhopedidoi,
                            [this](const TEspelhopedidoi &e) { return FInsere(e); });
}

bool TEspelhopedidoiDaoImpl::FUpdateColecao(const TColEspelhopedidoi &pEspelhopedidoi) const
{
    return ParaCadaElemento(pEspelhopedidoi,
                            [this](const TEspelhopedidoi &e) { return FUpdate(e); });
}
