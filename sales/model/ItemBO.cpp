#include "sales/model/ItemBO.h"

#include "catalog/products/UProdunidDao.h"
#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "parameters/company/UParametrosBO.h"
#include "sales/UVenda.h"
#include "sales/model/UComissaoEscalonadaController.h"
#include "sales/model/UDocumentoambienteDao.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/model/UPedidoiVeiculoDAO.h"
#include "sales/model/UPrdncadDao.h"
#include "tax/config/UCstDaoImpl.h"
#include "tax/engine/UImposto.h"
#include "tax/engine/UImpostoBO.h"

#include <algorithm>

using namespace Qt::StringLiterals;
namespace Arred = UClassFuncoes::TFuncoes;

namespace {

std::unique_ptr<TItemBO> g_instanciaItemBO;

/// The failure raised again as a plain error with its own message.
[[noreturn]] void relancaItemBO(const std::exception &pErro)
{
    lancaMantendoCodigos(mensagemDe(pErro), pErro);
}

int logicoItemBO(bool pValor)
{
    return pValor ? 1 : 0;
}

} // namespace

TItemBO &TItemBO::getInstancia(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    if (!g_instanciaItemBO)
        g_instanciaItemBO = std::make_unique<TItemBO>(pConexao, pCodEmpresa);
    return *g_instanciaItemBO;
}

TItemBO &TItemBO::getInstancia()
{
    if (g_instanciaItemBO)
        return *g_instanciaItemBO;
    return getInstancia(TConexao::getInstance().getConn(), TSessao::get().Filial().Codempresa);
}

void TItemBO::destruirInstancia()
{
    g_instanciaItemBO.reset();
}

TItemBO::TItemBO(TFbConexao &pConexao, const QString &pCodEmpresa)
    : MConexao(pConexao)
    , MEmpresaLogada(pCodEmpresa)
    , vEstoqueBO(pConexao)
{}

bool TItemBO::usaQuantidadeAdicional(const TProduto *pProduto, double pValor) const
{
    return pProduto && pProduto->Solicita_Quantidade_Adicional == 1 && pValor > 0.001
           && TParametrosBO::get().ParaTlm().Utiliza_Quantidade_Adicional == 1;
}

// Working item to stored item

TPedidoi TItemBO::getItem(TItem &pItem, bool) const
{
    try {
        if (!pItem.Venda || !pItem.Venda->Cabecalho())
            throw EBase(u"O item não pertence a uma venda com cabeçalho."_s);
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        const std::shared_ptr<TImposto> &imposto = pItem.Impostos();
        TPedidoi item;

        item.CodEmpresa = cabecalho.Filial ? cabecalho.Filial->Codempresa : QString();
        item.Tipopedido = cabecalho.Tipopedido;
        item.Codpedido = cabecalho.Codpedido;
        item.CodCliente = cabecalho.Cliente ? cabecalho.Cliente->Codcliente : QString();

        item.Produto = pItem.Produto;
        const TProduto *produto = pItem.Produto.get();
        item.Quantidade = pItem.Quantidade;
        item.Qtdeunidpadrao = pItem.Quantidade;
        if (produto && produto->ProdutoUnidade) {
            // A unit without a factor counts as the stock unit itself.
            const double fator = produto->ProdutoUnidade->Fatorconversao;
            item.Qtdeunidpadrao = pItem.Quantidade * (fator == 0 ? 1 : fator);
        }
        item.Precounit = pItem.PrecoVenda;
        item.Precotabela = produto ? produto->Preco : 0;
        item.PesoTotal = pItem.PesoTotal();
        item.Peso = pItem.Peso();

        if (produto) {
            const QString ufCliente = cabecalho.Cliente ? cabecalho.Cliente->Estado : QString();
            const QString ufFilial = cabecalho.Filial ? cabecalho.Filial->Estado : QString();
            item.Cfop = ufCliente != ufFilial ? produto->Cfopforauf : produto->Cfopdentrouf;
        }
        if (item.Cfop.trimmed().isEmpty())
            item.Cfop = imposto->CFOP;

        item.Descontovlr = pItem.Desconto;
        item.Acrescimovlr = pItem.Acrescimo;
        item.Unidadesaida = pItem.Unidade;
        item.Codcidadeservprest = pItem.CodCidadeServPrest;
        item.Icmsdesonerado = logicoItemBO(pItem.TemICMSDesonerado);
        item.UsaICMSSTDifal = logicoItemBO(pItem.UsaICMSSTDifal);
        item.BloquearAlteracaoItemNF = logicoItemBO(pItem.BloquearAlteracaoItemNF);
        item.Id_PerfilImposto_Tributacao = pItem.Id_PerfilImposto_Tributacao;

        const double total = item.Quantidade * item.Precounit + item.Quantidade * item.Acrescimovlr
                             - item.Quantidade * item.Descontovlr;
        item.Totalitem = total;
        item.Totalrateado = total;

        item.Sequencia = pItem.Sequencial;
        item.IdSeqKit = pItem.SequencialKit;
        item.Id_item = pItem.IdItem();
        item.Datainclusao = pItem.Dt_Inclusao;
        item.DescricaoLivre =
            TPedidoiDaoImpl::RetornaDescricaoLivre(item.CodEmpresa, item.Tipopedido, item.Codpedido,
                                                   CodprodDe(produto), item.Id_item, &MConexao);
        if (cabecalho.TipoVenda)
            item.Codtvenda = cabecalho.TipoVenda->Codtvenda;

        if (produto) {
            item.Pis_st = produto->ProdutoDetalhe.Pis_st;
            item.Cofins_st = produto->ProdutoDetalhe.Cofins_st;
            item.Codcsosn = produto->ProdutoDetalhe.Codcsosn;
            item.Codcfps = produto->ProdutoDetalhe.Codcfps;
            const QString csosn = TImpostoBO::getInstancia(MConexao, MEmpresaLogada)
                                      .RetornaCSOSN(item.CodCliente, produto->Codprod);
            if (!csosn.isEmpty())
                item.Codcsosn = csosn;
        }

        const TICMS &icms = imposto->ICMS;
        item.Aliqiss = imposto->ISS.Aliquota;
        item.CSTIpi = imposto->IPI.CST;
        item.CodEnqIPI = imposto->IPI.CodEnq;
        item.Aliqipi = imposto->IPI.Aliquota;
        item.ValorIPI = imposto->IPI.Valor;
        item.Aliqicm = icms.Aliquota;
        item.Baseicm = icms.BasePerc;
        item.Codtribut = icms.CST;
        item.Vlricmsst = icms.ValorICMSST;
        item.Aliqicmsst = icms.AliquotaICMSST;
        item.Vlrbaseicmsst = icms.BaseICMSST;
        item.AliqFCPST = icms.FCPST.Aliquota;
        item.ValorFCPST = icms.FCPST.Valor;
        item.Cstpis = imposto->PIS.CST;
        item.Aliqpis = imposto->PIS.Aliquota;
        item.Cstcofins = imposto->COFINS.CST;
        item.Aliqcofins = imposto->COFINS.Aliquota;

        if (produto) {
            switch (produto->TipoEstoque) {
            case tpLote:
            case tpSerie:
            case tpGradePadrao:
                item.Codgrade = u"0000"_s;
                break;
            default:
                // A grade item without its stock row keeps the grade it was typed with.
                item.Codgrade = pItem.Grade() ? pItem.Grade()->Codgrade : pItem.CodGrade;
                break;
            }
        } else {
            item.Codgrade = pItem.CodGrade;
        }

        item.Numpecas = pItem.NumPecas;
        item.Comprimento = pItem.Comprimento;
        item.Espessura = pItem.Espessura;
        item.Largura = pItem.Largura;
        item.Descontopercentual = pItem.Descontopercentual;
        item.Tipopreco = pItem.TipoPreco;
        item.PrecoEspecial = pItem.PrecoEspecial;
        item.LegendaPrecoUtilizado = pItem.LegendaPrecoUtilizado;
        item.LibProdComSenhaAlcada = pItem.LibProdComSenhaAlcada;
        item.DescontoTipoVenda = pItem.DescontoTipoVenda;
        item.AcrescimoTipoVenda = pItem.AcrescimoTipoVenda;
        item.Comissaoperc = pItem.ComissaoPerc;
        item.PercDiferim = produto ? produto->PercPadraoDiferimento : 0;
        if (usaQuantidadeAdicional(produto, pItem.Quantidade_Adicional))
            item.Quantidade_Adicional = pItem.Quantidade_Adicional;
        return item;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao preparar item de pedido.\r"_s + mensagemDe(e), e);
    }
}

// Stored item to working item

std::shared_ptr<TItem> TItemBO::getItem(const TPedidoi &pItem, bool pEstoqueBaixado)
{
    try {
        return converteItem(pItem, pEstoqueBaixado);
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

std::shared_ptr<TItem> TItemBO::converteItem(const TPedidoi &pItem, bool pEstoqueBaixado) const
{
    auto item = std::make_shared<TItem>();
    item->IdItem(pItem.Id_item);
    item->Produto = pItem.Produto;
    if (!pItem.Produto || pItem.Produto->Codprod.isEmpty())
        return item;
    TProduto &produto = *pItem.Produto;

    if (!produto.Estoque) {
        if (const std::optional<TProduto> lido =
                getProduto(produto.Codprod, pItem.CodEmpresa, false, true))
            produto.Estoque = lido->Estoque;
    }
    if (produto.PercPadraoDiferimento <= 0.0001) {
        if (const std::optional<TProduto> lido =
                getProduto(produto.Codprod, pItem.CodEmpresa, false, true))
            produto.PercPadraoDiferimento = lido->PercPadraoDiferimento;
    }
    if (!produto.ProdutoUnidade) {
        produto.ProdutoUnidade = TProdunidDao(MConexao).FRetorna(
            produto.Codprod, pItem.Unidadesaida, pItem.CodEmpresa, false);
    }

    item->Quantidade = pItem.Quantidade;
    item->PrecoVenda = vUsouDescTPVendaPDV
                           ? Arred::DivisaoSegura(pItem.Totalrateado, pItem.Qtdeunidpadrao)
                           : pItem.Precounit;
    item->Desconto = pItem.Descontovlr;
    item->Acrescimo = pItem.Acrescimovlr;
    const std::shared_ptr<TImposto> &imposto = item->Impostos();
    imposto->CFOP = pItem.Cfop;
    item->Unidade = pItem.Unidadesaida;
    item->CodCidadeServPrest = pItem.Codcidadeservprest;
    item->TemICMSDesonerado = pItem.Icmsdesonerado == 1;
    item->UsaICMSSTDifal = pItem.UsaICMSSTDifal == 1;
    item->BloquearAlteracaoItemNF = pItem.BloquearAlteracaoItemNF == 1;
    item->Id_PerfilImposto_Tributacao = pItem.Id_PerfilImposto_Tributacao;
    item->Sequencial = pItem.Sequencia;
    item->SequencialKit = pItem.IdSeqKit;
    item->Dt_Inclusao = pItem.Datainclusao;
    item->DescricaoLivre =
        TPedidoiDaoImpl::RetornaDescricaoLivre(pItem.CodEmpresa, pItem.Tipopedido, pItem.Codpedido,
                                               produto.Codprod, pItem.Id_item, &MConexao);

    TICMS &icms = imposto->ICMS;
    icms.CSOSN = pItem.Codcsosn;
    imposto->ISS.Aliquota = pItem.Aliqiss;
    imposto->IPI.CST = pItem.CSTIpi;
    imposto->IPI.Aliquota = pItem.Aliqipi;
    imposto->IPI.Valor = pItem.ValorIPI;
    icms.Aliquota = pItem.Aliqicm;
    icms.BasePerc = pItem.Baseicm;
    icms.CST = pItem.Codtribut;
    icms.ValorICMSST = pItem.Vlricmsst;
    icms.BaseICMSST = Arred::FRoundCientifico(2, pItem.Vlrbaseicmsst);
    icms.FCPST.Aliquota = pItem.AliqFCPST;
    icms.FCPST.Valor = pItem.ValorFCPST;
    icms.FCPST.Base = pItem.BaseFCPST;
    icms.FCP.Base = pItem.BaseFCP;
    icms.FCP.Aliquota = pItem.AliqFCP;
    icms.FCP.Valor = pItem.ValorFCP;
    icms.BaseDest = pItem.BaseDest;
    icms.AliqFCPUFDest = pItem.AliqFCPUfDest;
    icms.AliqIcmsUfDest = pItem.AliqIcmsUfDest;
    icms.AliqIcmsInter = pItem.AliqIcmsInter;
    icms.AliqIcmsOpInterestadual = pItem.AliqIcmsOpInterestadual;
    icms.VlrFCPUFDest = pItem.VlrFCPUfDest;
    icms.VlrIcmsUfDest = pItem.VlrIcmsUfDest;
    icms.VlrIcmsUfOrig = pItem.VlrIcmsUfOrig;
    imposto->PIS.CST = pItem.Cstpis;
    imposto->PIS.Aliquota = pItem.Aliqpis;
    imposto->COFINS.CST = pItem.Cstcofins;
    imposto->COFINS.Aliquota = pItem.Aliqcofins;
    // CST 51 (deferral), after the origin digit.
    if (pItem.Codtribut.mid(1, 2) == u"51"_s)
        icms.PercDiferimento =
            pItem.PercDiferim > 0 ? pItem.PercDiferim : produto.PercPadraoDiferimento;

    item->CodGrade = pItem.Codgrade;
    item->NumPecas = pItem.Numpecas;
    item->Comprimento = pItem.Comprimento;
    item->Espessura = pItem.Espessura;
    item->Largura = pItem.Largura;
    item->MotivoDesoneracao = pItem.MotivoDesoneracao;
    item->Descontopercentual = pItem.Descontopercentual;
    item->TipoPreco = pItem.Tipopreco;
    item->PrecoEspecial = pItem.PrecoEspecial;
    item->LegendaPrecoUtilizado = pItem.LegendaPrecoUtilizado;
    item->LibProdComSenhaAlcada = pItem.LibProdComSenhaAlcada;
    item->DescontoTipoVenda = pItem.DescontoTipoVenda;
    item->AcrescimoTipoVenda = pItem.AcrescimoTipoVenda;
    item->ComissaoPerc = pItem.Comissaoperc;
    item->TributacaoAtualizada = pItem.TributacaoAtualizada;
    item->Status = pItem.Cancelado == u"S"_s ? TStatusItem::tsCancelado : TStatusItem::tsAtivo;
    item->Alterado = pItem.ItemOrcAntigo;
    item->Gravado = true;
    item->EstoqueVariacao = vEstoqueBO.getEstoqueVariacaoDoItem(pItem, pEstoqueBaixado);
    if (std::optional<TColDocumentoambiente> ambientes =
            TDocumentoambienteDao(MConexao).RetornaColecao(pItem.CodEmpresa, pItem.Codpedido,
                                                           produto.Codprod, pItem.Codgrade,
                                                           pItem.Id_item, 1))
        item->DocumentosAmbiente = std::make_shared<TColDocumentoambiente>(std::move(*ambientes));
    if (std::optional<TPedidoiVeiculo> veiculo = RetornaPedidoiVeiculo(&pItem))
        item->PedidoiVeiculo = std::make_shared<TPedidoiVeiculo>(std::move(*veiculo));
    if (usaQuantidadeAdicional(&produto, pItem.Quantidade_Adicional))
        item->Quantidade_Adicional = pItem.Quantidade_Adicional;
    return item;
}

// Items of a document

std::shared_ptr<TColItens> TItemBO::getItensDoPedido(const TPedidoc &pPedidoC, bool pEstoqueBaixado)
{
    try {
        if (!pPedidoC.Itens)
            return nullptr;
        auto itens = std::make_shared<TColItens>(nullptr);
        int maiorSequencia = 0;
        for (const TPedidoi &pedidoi : *pPedidoC.Itens) {
            std::shared_ptr<TItem> item = converteItem(pedidoi, pEstoqueBaixado);
            maiorSequencia = std::max(maiorSequencia, item->Sequencial);
            itens->Adicionar(std::move(item));
        }
        itens->NumeroSequencial(maiorSequencia);
        return itens;
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

std::shared_ptr<TColItens> TItemBO::getItensDoPedido(TVenda &pVenda, bool pEstoqueBaixado,
                                                     bool pDesconsiderarItensExcluidos)
{
    vUsouDescTPVendaPDV = false;
    // The flag holds only while this sale is loaded, also when a step fails.
    struct TRestauraDescPDV
    {
        bool &flag;
        ~TRestauraDescPDV() { flag = false; }
    } restaura{vUsouDescTPVendaPDV};
    try {
        const std::shared_ptr<TPedidoc> &cabecalho = pVenda.Cabecalho();
        if (!cabecalho || !cabecalho->Itens)
            return nullptr;
        auto itens = std::make_shared<TColItens>(&pVenda);
        const bool davpv = !cabecalho->Id_davpv.trimmed().isEmpty();
        if (!davpv && cabecalho->Tipopedido == u"55"_s && cabecalho->TipoVenda)
            vUsouDescTPVendaPDV = cabecalho->TipoVenda->Descperc > 0;

        int maiorSequencia = 0;
        bool ultimoSemSequencia = false;
        for (const TPedidoi &pedidoi : *cabecalho->Itens) {
            std::shared_ptr<TItem> item = converteItem(pedidoi, pEstoqueBaixado);
            if (pDesconsiderarItensExcluidos && item->Status == TStatusItem::tsCancelado)
                continue;
            item->Venda = &pVenda;
            item->TruncaValorItem = cabecalho->TruncaValor == 1;
            maiorSequencia = std::max(maiorSequencia, item->Sequencial);
            ultimoSemSequencia = item->Sequencial == 0;
            itens->Adicionar(std::move(item));
        }
        // Items of a point-of-sale document may come without numbers.
        if (davpv && ultimoSemSequencia) {
            int sequencia = 0;
            for (const std::shared_ptr<TItem> &item : itens->Lista())
                item->Sequencial = sequencia++;
        }
        itens->NumeroSequencial(maiorSequencia);
        return itens;
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

// Product

std::optional<TProduto> TItemBO::getProduto(const QString &pCodProd, const QString &pCodEmpresa,
                                            bool pForcaBuscaCod, bool pProdDetalhe,
                                            bool pRetornaProdutoBasico, bool pForcaBuscaCodBarra,
                                            bool pRetornaProdAvulsoInexistente) const
{
    try {
        std::optional<TProduto> produto = TProdutoDaoImpl(MConexao).FRetorna(
            pCodProd, pCodEmpresa, pProdDetalhe, pForcaBuscaCod, pRetornaProdutoBasico,
            pForcaBuscaCodBarra, pRetornaProdAvulsoInexistente);
        if (produto)
            produto->Estoque = vEstoqueBO.getEstoque(*produto, pCodEmpresa);
        return produto;
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

// Free descriptions

bool TItemBO::GravaProdutoNaoCadastrado(const TPedidoc *pCabec, const TItem *pItem) const
{
    try {
        if (!pCabec || !pItem)
            return false;
        TPrdncad linha;
        linha.Codempresa = pCabec->Filial ? pCabec->Filial->Codempresa : QString();
        linha.Tipopedido = pCabec->Tipopedido;
        linha.Codpedido = pCabec->Codpedido;
        linha.Codprod = CodprodDe(pItem->Produto.get());
        linha.Linha1 = pItem->DescricaoLivre.left(50);
        linha.Desclivre = pItem->DescricaoLivre;
        linha.Id_item = pItem->IdItem();
        const TPrdncadDao dao(MConexao);
        switch (pItem->Status) {
        case TStatusItem::tsAtivo:
            return dao.FInsere(linha);
        case TStatusItem::tsCancelado:
            return dao.FDeleta(linha.Codempresa, linha.Tipopedido, linha.Codpedido, linha.Codprod,
                               linha.Id_item);
        case TStatusItem::tsAlterado:
            if (dao.FRetorna(linha.Codempresa, linha.Tipopedido, linha.Codpedido, linha.Codprod,
                             linha.Id_item))
                return dao.FUpdate(linha);
            return dao.FInsere(linha);
        case TStatusItem::tsNenhum:
            break;
        }
        return false;
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

bool TItemBO::ItemJaGravado(const QString &pCodEmpresa, const QString &pTipoPedido,
                            const QString &pCodPedido, const QString &pCodProduto,
                            const QString &pCodGrade, int pSequencial, int pIdItem) const
{
    try {
        return TPedidoiDaoImpl(MConexao)
            .FRetorna(pCodEmpresa, pTipoPedido, pCodPedido, pCodProduto, pCodGrade, pSequencial,
                      pIdItem)
            .has_value();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao verificar se item já está gravado.\r"_s + mensagemDe(e), e);
    }
}

QString TItemBO::SituacaoTributariaDoProduto(const TProduto &pProduto) const
{
    try {
        if (pProduto.Tipoprod == u"S"_s)
            return u"S"_s;
        if (pProduto.Substrib == u"S"_s)
            return u"F"_s;
        if (pProduto.Aliqicmsreg00 > 0)
            return u"T"_s;
        if (pProduto.Aliqicmsreg00 == 0 && !pProduto.Codtribut00.isEmpty()) {
            const std::optional<TCst> cst = TCstDaoImpl(MConexao).FRetorna(pProduto.Codtribut00);
            if (cst && cst->Isentooutras == u"1"_s)
                return u"N"_s;
        }
        return u"I"_s;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter situação tributária do produto.\r"_s + mensagemDe(e),
                             e);
    }
}

// Writing

void TItemBO::InsereItem(TPedidoi &pItem) const
{
    try {
        try {
            pItem.Id_item = TFuncoesBD::RetornaValorGenerator(MConexao, u"GEN_IDITEM"_s, false);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao obter generator do DAV.\r"_s + mensagemDe(e), e);
        }
        TPedidoiDaoImpl(MConexao).FInsere(pItem);
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

void TItemBO::AtualizaItem(const TPedidoi &pItem) const
{
    const TPedidoiDaoImpl dao(MConexao);
    if (dao.RetornaItem(pItem))
        dao.Update(pItem);
}

void TItemBO::DeletaItem(const TPedidoi &pItem) const
{
    try {
        TPedidoiDaoImpl(MConexao).FDeleta(pItem);
    } catch (const std::exception &e) {
        relancaItemBO(e);
    }
}

std::optional<TPedidoiVeiculo> TItemBO::RetornaPedidoiVeiculo(const TPedidoi *pItem) const
{
    if (!pItem)
        return std::nullopt;
    try {
        return TPedidoiVeiculoDAO(MConexao).Retorna(TPedidoiVeiculoDAO::CondicaoDoItem(
            pItem->CodEmpresa, pItem->Tipopedido, pItem->Codpedido, CodprodDe(pItem->Produto.get()),
            pItem->Codgrade, pItem->Id_item));
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

double TItemBO::retornaPercentualComissao(const TItem *pItem) const
{
    if (!pItem)
        return 0;
    try {
        // An item of no value counts as fully discounted instead of dividing by zero.
        const double percLiquido =
            Arred::DivisaoSegura(pItem->TotalLiquido(), pItem->TotalBruto()) * 100;
        const double percDesconto = Arred::FRoundCientifico(2, 100 - Arred::fTrunc(2, percLiquido));
        return TComissaoEscalonadaController(MConexao).retornaPercentualDeComissao(
            percDesconto, int(TParametrosBO::get().ParaFat().Tipo_Comissao_Escalonada));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Houve um erro ao retornar o percentual de comissão do item\r"_s + mensagemDe(e), e);
    }
}
