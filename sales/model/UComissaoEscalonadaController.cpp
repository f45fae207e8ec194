#include "sales/model/UComissaoEscalonadaController.h"

#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "parameters/company/UParametrosBO.h"
#include "sales/UVenda.h"
#include "sales/model/UComissaoEscalonadaDao.h"

using namespace Qt::StringLiterals;
namespace Arred = UClassFuncoes::TFuncoes;

namespace {

/// pTexto, CR, "Motivo: ", the reason, then CR and its class when asked.
[[noreturn]] void relancaComissaoEscalonada(const QString &pTexto, const std::exception &pErro,
                                            bool pComClasse)
{
    QString texto = pTexto + u"\rMotivo: "_s + mensagemDe(pErro);
    if (pComClasse)
        texto += u'\r' + funcoes::NomeClasseErro(pErro);
    lancaMantendoCodigos(texto, pErro);
}

} // namespace

TComissaoEscalonadaController &TComissaoEscalonadaController::getInstancia()
{
    static TComissaoEscalonadaController controller(TConexao::getInstance().getConn());
    return controller;
}

bool TComissaoEscalonadaController::gravaComissoes(TColComissaoEscalonada *pColComissoes,
                                                   const QString &pComissoesExcluidas) const
{
    // Nothing to save: the exclusions go neither, so a caller's transaction keeps no half of it.
    if (!pColComissoes || pColComissoes->isEmpty())
        return false;
    try {
        for (TComissaoEscalonada &faixa : *pColComissoes) {
            if (faixa.Id == 0)
                faixa.Id = TFuncoesBD::RetornaValorGenerator(
                    vConexao, u"GEN_COMISSAO_ESCALONADA_ID"_s, false);
        }
        TEscopoTransacao transacao(vConexao);
        if (!pComissoesExcluidas.trimmed().isEmpty())
            excluiComissoes(pComissoesExcluidas);
        TComissaoEscalonadaDao dao(vConexao);
        for (TComissaoEscalonada &faixa : *pColComissoes)
            dao.AtualizaOuInsere(faixa, u"ID,TIPO_COMISSAO"_s);
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro durante a gravação das comissões."_s, e);
    }
}

bool TComissaoEscalonadaController::excluiComissoes(const QString &pComissoes) const
{
    try {
        if (pComissoes.trimmed().isEmpty())
            return false;
        TCondicao condicao;
        const QString lista = condicao.ValoresDaLista(pComissoes, u"ID"_s);
        if (lista.isEmpty())
            return false;
        TCondicao porId(u"ID IN ("_s + lista + u')');
        for (const auto &[nome, valor] : condicao.Valores())
            porId.Valor(nome, valor.toString().trimmed().toInt());
        return TComissaoEscalonadaDao(vConexao).Deleta(porId);
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

std::optional<TColComissaoEscalonada>
TComissaoEscalonadaController::retornaComissoes(int pTipoComissao) const
{
    try {
        TCondicao condicao;
        if (pTipoComissao != 0)
            condicao = TCondicao(u"Tipo_Comissao = %1"_s.arg(pTipoComissao));
        return TComissaoEscalonadaDao(vConexao).RetornaColecao(condicao);
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

double TComissaoEscalonadaController::retornaPercentualDeComissao(
    double pValor, int pTipoComissao, std::optional<TColComissaoEscalonada> pColComissoes) const
{
    try {
        if (pValor < -0.1)
            return 0;
        if (!pColComissoes)
            pColComissoes = TComissaoEscalonadaDao(vConexao).RetornaColecao(
                TCondicao(u"TIPO_COMISSAO = %1"_s.arg(pTipoComissao)));
        if (!pColComissoes)
            return 0;
        for (const TComissaoEscalonada &faixa : *pColComissoes) {
            if (faixa.Percentual_Desconto_Inicial <= pValor
                && pValor <= faixa.Percentual_Desconto_Final)
                return faixa.Percentual_Comissao;
        }
        return 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao retornar a comissão pelo valor informado"_s, e);
    }
}

double TComissaoEscalonadaController::percentualDeRateio(const TItem &pItem)
{
    try {
        double soma = 0;
        if (pItem.Venda && pItem.Venda->Itens()) {
            for (const std::shared_ptr<TItem> &item : pItem.Venda->Itens()->Lista()) {
                if (item->Status == TStatusItem::tsCancelado
                    || (item->Produto && item->Produto->Tipoprod == u"S"_s))
                    continue;
                const double linha =
                    item->Quantidade * ((item->PrecoVenda + item->Acrescimo) - item->Desconto);
                soma += pItem.TruncaValorItem ? Arred::fTrunc(2, linha)
                                              : Arred::FRoundCientifico(2, linha);
            }
        }
        return soma > 0 ? pItem.TotalLiquido() / soma * 100 : 0;
    } catch (const std::exception &e) {
        relancaComissaoEscalonada(u"Ocorreu um erro ao retornar o percentual de rateio:"_s, e,
                                  false);
    }
}

double TComissaoEscalonadaController::atualizaComissaoComDescontoDocumento(const TItem &pItem) const
{
    try {
        const double rateio = percentualDeRateio(pItem);
        const double descontoDocumento = pItem.Venda && pItem.Venda->Cabecalho()
                                             ? pItem.Venda->Cabecalho()->Descontovlr * rateio / 100
                                             : 0;
        const double descontoTotal = pItem.Desconto * pItem.Quantidade + descontoDocumento;
        const double bruto = pItem.TotalBruto();
        const double liquido = bruto - descontoTotal;
        const double percLiquido = Arred::DivisaoSegura(liquido, bruto) * 100;
        // Both terms have two decimals; rounding keeps the difference off the float noise that
        // would put it just outside a band's bound.
        const double percDesconto = Arred::FRoundCientifico(2, 100 - Arred::fTrunc(2, percLiquido));
        return retornaPercentualDeComissao(
            percDesconto, int(TParametrosBO::get().ParaFat().Tipo_Comissao_Escalonada));
    } catch (const std::exception &e) {
        relancaComissaoEscalonada(u"Ocorreu um erro ao atualizar a comissão do documento."_s, e,
                                  true);
    }
}
