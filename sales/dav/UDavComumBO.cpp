#include "sales/dav/UDavComumBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamdavDao.h"
#include "platform/EBase.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UPedidocfretes.h"
#include "sales/model/UValoresdescontoatacado.h"
#include "sales/model/UValoresdescontoatacadoDao.h"

using namespace Qt::StringLiterals;

namespace UDavComumBO {

QString ChaveLog(const TVenda &pVenda)
{
    return TSessao::get().Filial().Codempresa + u"55"_s + pVenda.CodigoPedido();
}

void Registra(const QString &pTabela, const QString &pChave, TTipoAcaoLog pAcao,
              const QString &pObs)
{
    TLogBO::get().RegistraLog(pTabela, pChave, pAcao, pObs);
}

void GravaCabecalho(TVendaBO &pBO, TVenda &pVenda, bool pEspelha)
{
    if (pVenda.Gravada) {
        pBO.AtualizaPedidoC(pVenda);
        if (pEspelha)
            pBO.PGeraEspelhoPedidoC(pVenda, TOperacao::toAlterar);
    } else {
        pBO.fInserePedidoC(pVenda);
        if (pEspelha)
            pBO.PGeraEspelhoPedidoC(pVenda, TOperacao::toIncluir);
    }
}

void GravaFretes(TVendaBO &pBO, TVenda &pVenda)
{
    if (pVenda.Frete() && pVenda.Frete()->Tabelado())
        pBO.FFreteTabelado(*pVenda.Frete()->Fretes, pVenda.Gravada, *pVenda.Cabecalho());
}

void GravaValoresAtacado(TFbConexao &pConexao, TVenda &pVenda)
{
    const auto &valores = pVenda.ValoresDescontoAtacado();
    if (!valores || valores->isEmpty())
        return;
    const auto &c = *pVenda.Cabecalho();
    TValoresdescontoatacadoDao(&pConexao)
        .FInsereColecaoDAV(valores.get(), pVenda.CodigoPedido(),
                           c.Filial ? c.Filial->Codempresa : c.Codempresa);
}

std::optional<TParamdav> ParametrosDaFilial(TFbConexao &pConexao, const TVenda &pVenda)
{
    const auto &c = *pVenda.Cabecalho();
    return TParamdavDao(pConexao).FRetorna(c.Filial ? c.Filial->Codempresa : c.Codempresa);
}

QString CodProd(const TItem &pItem)
{
    return pItem.Produto ? pItem.Produto->Codprod : QString();
}

void EmTransacao(TFbConexao &pConexao, const std::function<void()> &pTrabalho,
                 const std::function<void(const QString &)> &pAposFalha)
{
    try {
        TEscopoTransacao escopo(pConexao);
        pTrabalho();
        escopo.Confirma();
    } catch (const std::exception &e) {
        // The transaction is already cancelled here: what follows is not undone with it.
        const QString mensagem = mensagemDe(e);
        if (pAposFalha) {
            try {
                pAposFalha(mensagem);
            } catch (const std::exception &eAposFalha) {
                // The save's own failure is what the user must see.
                qWarning("%s", qUtf8Printable(mensagemDe(eAposFalha)));
            }
        }
        lancaMantendoCodigos(mensagem, e);
    }
}

} // namespace UDavComumBO
