#include "sales/EstoqueBO.h"

#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UContserDaoImpl.h"
#include "catalog/products/UEstoqueGrade.h"
#include "catalog/products/UEstoqueLote.h"
#include "catalog/products/UEstoqueSerie.h"
#include "catalog/products/UProdunidDao.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "purchasing/model/UMvusoserialDao.h"
#include "sales/UVenda.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UReservascDaoImpl.h"
#include "sales/model/UReservasiDaoImpl.h"
#include "sales/stock/ReservaLoteBO.h"
#include "stock/lots/ULotemovbaixaDaoImpl.h"
#include "stock/lots/ULotesDaoImpl.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

template <class TAcao> auto comFalhaEstoqueBO(const QString &pTexto, TAcao pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pTexto + u"\r\n"_s + mensagemDe(e), e);
    }
}

} // namespace

TEstoqueBO &TEstoqueBO::getInstancia()
{
    static TEstoqueBO bo(TConexao::getInstance().getConn());
    return bo;
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueLote(const TProduto &pProduto,
                                                     const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque de lotes."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColLotes> lotes = TLotesDaoImpl(vConexao).FRetornaColecao(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND "
                          "(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) > 0"_s)
                    .Valor(u"CODPROD"_s, pProduto.Codprod)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa));
            if (!lotes)
                return nullptr;
            return std::make_shared<TEstoqueLote>(std::move(*lotes));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueSerie(const TProduto &pProduto,
                                                      const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque da série."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColContser> series = TContserDaoImpl(vConexao).FRetornaColecao(
                TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < '50' "
                          "AND MOVATUAL = 'S'"_s)
                    .Valor(u"CODPROD"_s, pProduto.Codprod)
                    .Valor(u"CODEMPRESA"_s, pCodEmpresa));
            if (!series)
                return nullptr;
            return std::make_shared<TEstoqueSerie>(std::move(*series));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoqueGrade(const TProduto &pProduto,
                                                      const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(
        u"Erro ao obter estoque de grades."_s, [&]() -> std::shared_ptr<IEstoque> {
            std::optional<TColCompprod> grades =
                TCompprodDaoImpl(vConexao).FRetornaColecao(pProduto.Codprod, pCodEmpresa);
            if (!grades)
                return nullptr;
            const TProdutoBO produtos(vConexao);
            for (TCompprod &grade : *grades)
                grade.DescricaoGrade =
                    produtos.RetornaDescricaoGrade(pProduto.TipoEstoque, grade.Codgrade);
            return std::make_shared<TEstoqueGrade>(std::move(*grades));
        });
}

std::shared_ptr<IEstoque> TEstoqueBO::getEstoque(const TProduto &pProduto,
                                                 const QString &pCodEmpresa) const
{
    switch (pProduto.TipoEstoque) {
    case tpLote:
        return getEstoqueLote(pProduto, pCodEmpresa);
    case tpSerie:
        return getEstoqueSerie(pProduto, pCodEmpresa);
    default:
        return getEstoqueGrade(pProduto, pCodEmpresa);
    }
}

namespace {

const QString g_gradePadraoEstoqueBO = u"0000"_s;

QString filialDoCabecalhoEstoqueBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Filial && !pCabecalho.Filial->Codempresa.isEmpty()
               ? pCabecalho.Filial->Codempresa
               : pCabecalho.Codempresa;
}

QString clienteDoCabecalhoEstoqueBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Cliente && !pCabecalho.Cliente->Codcliente.isEmpty()
               ? pCabecalho.Cliente->Codcliente
               : pCabecalho.Codcliente;
}

QString vendedorDoCabecalhoEstoqueBO(const TPedidoc &pCabecalho)
{
    return pCabecalho.Vendedor && !pCabecalho.Vendedor->Codvendedor.isEmpty()
               ? pCabecalho.Vendedor->Codvendedor
               : pCabecalho.Codvendedor;
}

QString produtoTextoEstoqueBO(const TProduto &pProduto)
{
    return pProduto.Codprod + u" - "_s + pProduto.Descricao;
}

// A value quoted with single quotes, an inner quote doubled.
QString aspasEstoqueBO(const QString &pValor)
{
    QString valor = pValor;
    return u"'"_s + valor.replace(u"'"_s, u"''"_s) + u"'"_s;
}

// The sequence of a reservation line: the item's id once the document has a DAV number, else
// its order in the document.
int sequenciaDaReservaEstoqueBO(const TItem &pItem)
{
    const TVenda *venda = pItem.Venda;
    if (venda && venda->Cabecalho() && !venda->Cabecalho()->Id_davpv.trimmed().isEmpty())
        return pItem.IdItem();
    return pItem.Sequencial;
}

bool validaPorGrupoEstoqueBO(const TParamdav &pParametros)
{
    // Mode 1 leaves out the groups listed as not validated; without that list every group is
    // validated.
    return pParametros.ValidarEstoquePorGrupo == 0 || pParametros.ValidarEstoquePorGrupo == 1;
}

} // namespace

// Availability

std::optional<TCompprod> TEstoqueBO::getEstoqueGrade(const QString &pCodEmpresa,
                                                     const QString &pCodProd,
                                                     const QString &pCodGrade) const
{
    return getCompProd(pCodEmpresa, pCodProd, pCodGrade);
}

bool TEstoqueBO::getEstoqueGrade(const QString &pCodEmpresa, const QString &pCodProd,
                                 const QString &pCodGrade, double pQtdAnterior,
                                 double pQtdNova) const
{
    const std::optional<TCompprod> linha = getCompProd(pCodEmpresa, pCodProd, pCodGrade);
    return linha && linha->Estoque + pQtdAnterior >= pQtdNova - 0.0001;
}

bool TEstoqueBO::VerificaEstoqueGrade(const QString &pCodEmpresa, const QString &pCodProd,
                                      const QString &pCodGrade, double pQtdAnterior,
                                      double pQtdNova) const
{
    const std::optional<TCompprod> linha = getCompProd(pCodEmpresa, pCodProd, pCodGrade);
    return linha && linha->Estoque - linha->Quantbloqueada + pQtdAnterior >= pQtdNova - 0.0001;
}

std::optional<TCompprod> TEstoqueBO::getCompProd(const QString &pCodEmpresa,
                                                 const QString &pCodProd,
                                                 const QString &pCodGrade) const
{
    return comFalhaEstoqueBO(u"Erro ao obter compprod."_s, [&] {
        return TCompprodDaoImpl(vConexao).FRetorna(pCodProd, pCodEmpresa, pCodGrade);
    });
}

std::optional<TColLotes> TEstoqueBO::getLotes(const TCondicao &pCondicao) const
{
    return comFalhaEstoqueBO(u"Erro ao buscar lista de lotes."_s,
                             [&] { return TLotesDaoImpl(vConexao).FRetornaColecao(pCondicao); });
}

std::optional<TColLotes> TEstoqueBO::getLotes(const QString &pCodProd,
                                              const QString &pCodEmpresa) const
{
    return comFalhaEstoqueBO(u"Erro ao obter lista de lotes."_s, [&] {
        return TLotesDaoImpl(vConexao).FRetornaColecao(
            TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
                .Valor(u"CODPROD"_s, pCodProd)
                .Valor(u"CODEMPRESA"_s, pCodEmpresa));
    });
}

std::optional<TColContser> TEstoqueBO::getSerie(const TCondicao &pCondicao) const
{
    return comFalhaEstoqueBO(u"Erro ao buscar lista de series."_s,
                             [&] { return TContserDaoImpl(vConexao).FRetornaColecao(pCondicao); });
}

TEstoqueVariacao TEstoqueBO::getEstoqueVariacaoDoItem(const TPedidoi &pItem,
                                                      bool pEstoqueBaixado) const
{
    return comFalhaEstoqueBO(u"Erro ao obter estoque do item."_s, [&]() -> TEstoqueVariacao {
        if (!pItem.Produto)
            return {};
        const TProduto &produto = *pItem.Produto;
        switch (produto.TipoEstoque) {
        case tpLote: {
            const QString quantidade = pEstoqueBaixado ? u"QUANTIDADE"_s : u"QUANTRESERVADA"_s;
            std::optional<TColLotemovbaixa> usos = TLotemovbaixaDaoImpl(vConexao).FRetornaColecao(
                TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                          "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM "
                          "AND COALESCE(%1, 0) > 0"_s.arg(quantidade))
                    .Valor(u"CODEMPRESA"_s, pItem.CodEmpresa)
                    .Valor(u"TIPOMOV"_s, pItem.Tipopedido)
                    .Valor(u"DOCUMENTO"_s, pItem.Codpedido)
                    .Valor(u"CODPROD"_s, produto.Codprod)
                    .Valor(u"ID_ITEM"_s, pItem.Id_item));
            if (!usos)
                return {};
            return std::move(*usos);
        }
        case tpSerie: {
            const TContserDaoImpl contser(vConexao);
            std::optional<TColContser> series =
                pEstoqueBaixado
                    ? contser.FRetornaColecao(
                        TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                  "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                                  "ID_ITEM = :ID_ITEM AND MOVATUAL = 'S'"_s)
                            .Valor(u"CODEMPRESA"_s, pItem.CodEmpresa)
                            .Valor(u"TIPOMOV"_s, pItem.Tipopedido)
                            .Valor(u"DOCUMENTO"_s, pItem.Codpedido)
                            .Valor(u"CODPROD"_s, produto.Codprod)
                            .Valor(u"ID_ITEM"_s, pItem.Id_item))
                    : contser.RetornaColReserva(pItem.CodEmpresa, pItem.Tipopedido, pItem.Codpedido,
                                                produto.Codprod, pItem.Id_item);
            if (!series)
                return {};
            return std::move(*series);
        }
        default: {
            std::optional<TCompprod> linha = TCompprodDaoImpl(vConexao).FRetorna(
                produto.Codprod, pItem.CodEmpresa, pItem.Codgrade);
            if (!linha)
                return {};
            return std::move(*linha);
        }
        }
    });
}

bool TEstoqueBO::getEstoqueLote(const TLotes &pLote, double pQtdAnterior, double pQtdNova) const
{
    return TReservaLoteBO(vConexao).getEstoqueLote(pLote, pQtdAnterior, pQtdNova);
}

bool TEstoqueBO::usaComplementoLoteSerie() const
{
    return TParametrosBO::getInstancia().getParaDiv(u"UTILIZACOMPLEMENTOLOTESERIE"_s).CampoInteger
           == 1;
}

bool TEstoqueBO::validaEstoque(const TItem &pItem, const QString &pCodEmpresa,
                               QString &pMensagem) const
{
    if (!pItem.Produto) {
        pMensagem = u"Não foi possível carregar os dados do estoque do produto."_s;
        return false;
    }
    const TProduto &produto = *pItem.Produto;
    const QString aspas = u"\""_s;
    if (!pItem.TemEstoqueVariacao()) {
        pMensagem = u"Não foi possível encontrar o estoque do Produto "_s
                    + produtoTextoEstoqueBO(produto) + u"."_s;
        if (!(produto.Controlelote == u"S"_s && usaComplementoLoteSerie()))
            return false;
    }
    if (produto.Controleserie != u"S"_s && produto.Controlelote == u"S"_s) {
        if (const TColLotemovbaixa *usos = pItem.Lotes()) {
            const TLotemovbaixaDaoImpl usosGravados(vConexao);
            const TLotesDaoImpl lotes(vConexao);
            for (const TLotemovbaixa &uso : *usos) {
                if (uso.Codlote.trimmed().isEmpty()) {
                    pMensagem = u"Não foi possível encontrar os Lotes do Produto "_s + aspas
                                + produtoTextoEstoqueBO(produto) + aspas + u"."_s;
                    return false;
                }
                const std::optional<TLotemovbaixa> gravado =
                    usosGravados.FRetorna(uso.CodEmpresa, uso.Tipomov, uso.Documento, uso.CodProd,
                                          uso.Codlote, uso.Id_item);
                if (!gravado)
                    continue;
                const std::optional<TLotes> lote = lotes.RetornaLoteAgrupado(
                    gravado->CodEmpresa, gravado->CodProd, gravado->Codlote, {}, {});
                const double saldo = lote ? lote->Quantidade - lote->Qtdebaixada : 0;
                if (saldo < gravado->QuantPrevista + gravado->Quantreservada) {
                    pMensagem = u"O Lote "_s + aspas + uso.Codlote.trimmed() + aspas
                                + u", do Produto "_s + aspas + produtoTextoEstoqueBO(produto)
                                + aspas + u", não possui estoque disponível."_s;
                    return false;
                }
            }
        }
    }
    if (produto.Controleserie == u"S"_s) {
        const QString semSeries = u"Não foi possível encontrar as Séries do Produto "_s + aspas
                                  + produtoTextoEstoqueBO(produto) + aspas + u"."_s;
        const TColContser *series = pItem.Series();
        if (!series) {
            pMensagem = semSeries;
            return false;
        }
        const TContserDaoImpl contser(vConexao);
        for (const TContser &serie : *series) {
            if (serie.Numserie.trimmed().isEmpty()) {
                pMensagem = semSeries;
                return false;
            }
            const std::optional<TContser> atual =
                contser.FRetornaMovAtual(pCodEmpresa, produto.Codprod, serie.Numserie);
            if (!atual) {
                pMensagem = semSeries;
                return false;
            }
            bool numero = false;
            const int tipo = atual->Tipomov.trimmed().toInt(&numero);
            if (!atual->Documento.trimmed().isEmpty() && numero && tipo > 49) {
                pMensagem = u"A Série "_s + aspas + serie.Numserie.trimmed() + aspas
                            + u", do Produto "_s + aspas + produtoTextoEstoqueBO(produto) + aspas
                            + u", já foi baixada pelo Documento "_s + atual->Documento.trimmed()
                            + u", de Tipo "_s + atual->Tipomov + u"."_s;
                return false;
            }
        }
    }
    const QString grade = produto.Grade == 2 ? g_gradePadraoEstoqueBO
                                             : UClassFuncoes::TFuncoes::StrZero(pItem.CodGrade, 4);
    const std::optional<TCompprod> linha = getCompProd(pCodEmpresa, produto.Codprod, grade);
    if (!linha) {
        pMensagem = u"Não foi possível carregar os dados do estoque do produto."_s;
        return false;
    }
    double necessario = pItem.Quantidade;
    if (produto.ColProdutoUnidade) {
        if (const std::optional<TProdunid> unidade =
                produto.ColProdutoUnidade->RetornaUnidade(produto.Codprod, pItem.Unidade))
            necessario *= unidade->Fatorconversao;
    }
    double jaReservado = 0;
    const TVenda *venda = pItem.Venda;
    if (venda && venda->ReservaC()) {
        if (const std::optional<TReservasi> linhaReserva = TReservasiDaoImpl(vConexao).FRetorna(
                venda->ReservaC()->Codreserva, produto.Codprod))
            jaReservado = linhaReserva->Quantidade;
    }
    if (venda && venda->Parametros() && validaPorGrupoEstoqueBO(*venda->Parametros())) {
        const double disponivel = linha->Estoque - (linha->Quantbloqueada - jaReservado);
        if (disponivel < necessario - 0.0001) {
            pMensagem = u"O Produto "_s + aspas + produtoTextoEstoqueBO(produto) + aspas
                        + u" não possui estoque disponível."_s;
            return false;
        }
    }
    return true;
}

bool TEstoqueBO::ValidaEstoqueProdBaixa(const TItem *pItem, const QString &pCodEmpresa,
                                        double pQuantidade) const
{
    if (!pItem || !pItem->Produto || pItem->Produto->Codprodbaixa.trimmed().isEmpty())
        return false;
    const std::optional<TCompprod> linha =
        getCompProd(pCodEmpresa, pItem->Produto->Codprodbaixa, g_gradePadraoEstoqueBO);
    if (!linha)
        return false;
    double livre = linha->Estoque - linha->Quantbloqueada;
    if (livre <= 0.001)
        livre = 0;
    return pQuantidade <= livre + 0.001;
}

double TEstoqueBO::RetornaQtdReservada(const TItem &pItem) const
{
    if (!pItem.Venda || !pItem.Produto || !pItem.Venda->ReservaC())
        return 0;
    const std::optional<TReservasi> linha = TReservasiDaoImpl(vConexao).FRetorna(
        pItem.Venda->ReservaC()->Codreserva, pItem.Produto->Codprod, pItem.CodGrade,
        pItem.IdItem());
    return linha ? linha->Quantidade : 0;
}

// Reservations

std::shared_ptr<TReservasc> TEstoqueBO::PreparaCabecalhoReserva(const TPedidoc &pCabecalho) const
{
    try {
        const TReservascDaoImpl cabecalhos(vConexao);
        if (std::optional<TReservasc> gravado =
                cabecalhos.FRetorna(filialDoCabecalhoEstoqueBO(pCabecalho), pCabecalho.Codpedido,
                                    pCabecalho.Tipopedido, true))
            return std::make_shared<TReservasc>(std::move(*gravado));
        auto reserva = std::make_shared<TReservasc>();
        reserva->Codreserva = cabecalhos.GetProximoCodReserva();
        reserva->Datareserva = pCabecalho.Datapedido;
        reserva->Filial->Codempresa = filialDoCabecalhoEstoqueBO(pCabecalho);
        reserva->Cliente->Codcliente = clienteDoCabecalhoEstoqueBO(pCabecalho);
        reserva->Usuario = pCabecalho.Usuario;
        reserva->Codpedido = pCabecalho.Codpedido;
        reserva->TipoPedido = pCabecalho.Tipopedido;
        const QString vendedor = vendedorDoCabecalhoEstoqueBO(pCabecalho);
        if (!vendedor.isEmpty())
            reserva->Vendedor->Codvendedor = vendedor;
        return reserva;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao preparar cabecalho de reserva.\r"_s + mensagemDe(e), e);
    }
}

TReservasi TEstoqueBO::MontaItemReserva(const TReservasc &pCabecalho, const TItem &pItem) const
{
    TReservasi linha;
    linha.Codreserva = pCabecalho.Codreserva;
    if (pItem.Produto)
        linha.Produto = pItem.Produto;
    const TProduto &produto = *linha.Produto;
    linha.Quantidade = pItem.Quantidade;
    if (!pItem.Unidade.isEmpty() && pItem.Unidade != produto.Unidadesaida) {
        const QString filial = pItem.Venda && pItem.Venda->Cabecalho()
                                   ? filialDoCabecalhoEstoqueBO(*pItem.Venda->Cabecalho())
                                   : pCabecalho.Filial->Codempresa;
        if (const std::optional<TProdunid> unidade =
                TProdunidDao(vConexao).FRetorna(produto.Codprod, pItem.Unidade, filial, false))
            linha.Quantidade *= unidade->Fatorconversao;
    }
    linha.Preco = pItem.PrecoVenda;
    linha.Sequencia = sequenciaDaReservaEstoqueBO(pItem);
    const TCompprod *grade = pItem.Grade();
    linha.Codgrade = produto.Controlelote != u"S"_s && produto.Controleserie != u"S"_s && grade
                         ? grade->Codgrade
                         : g_gradePadraoEstoqueBO;
    return linha;
}

void TEstoqueBO::ReservaItemGrade(TItem &pItem, bool pLandix) const
{
    try {
        TVenda &venda = *pItem.Venda;
        const TPedidoc &cabecalho = *venda.Cabecalho();
        const QString filial = filialDoCabecalhoEstoqueBO(cabecalho);
        const TReservascDaoImpl cabecalhos(vConexao);
        if (venda.ReservaC()
            && !cabecalhos.ExisteReserva(venda.ReservaC()->Codreserva, filial,
                                         cabecalho.Tipopedido))
            venda.ReservaC(nullptr);
        if (!venda.ReservaC()) {
            venda.ReservaC(PreparaCabecalhoReserva(cabecalho));
            cabecalhos.FInsertUpdate(*venda.ReservaC());
        }
        const TReservasc &reserva = *venda.ReservaC();
        const TReservasi linha = MontaItemReserva(reserva, pItem);
        const TProduto &produto = *linha.Produto;
        const QString gradeBusca =
            produto.TipoEstoque == tpGradeEspecial ? g_gradePadraoEstoqueBO : linha.Codgrade;
        const TReservasiDaoImpl linhas(vConexao);
        const std::optional<TReservasi> anterior =
            linhas.FRetorna(reserva.Codreserva, produto.Codprod, linha.Codgrade,
                            venda.VendaAntigaPDVORC ? 0 : linha.Sequencia);
        const double qtdAnterior = anterior ? anterior->Quantidade : 0;
        const TParamdav *parametros = venda.Parametros().get();
        const int acao = parametros ? parametros->AcaoAoValidarEstoque : 0;
        if (venda.TipoDAV() != tpDavFaturado || acao == 1) {
            if (!VerificaEstoqueGrade(filial, produto.Codprod, gradeBusca, qtdAnterior,
                                      linha.Quantidade)
                && pItem.LibProdComSenhaAlcada == 0) {
                if (!pItem.TemEstoqueVariacao()) {
                    TCompprod vazia;
                    vazia.Codgrade = g_gradePadraoEstoqueBO;
                    vazia.DescricaoGrade = u"GRADE PADRÃO"_s;
                    pItem.EstoqueVariacao = vazia;
                }
                if (parametros && parametros->ValidarEstoque == 3
                    && venda.GravaFatura == TOperacao::toGravar
                    && validaPorGrupoEstoqueBO(*parametros)) {
                    const TCompprod *grade = pItem.Grade();
                    throw EBase(
                        u"Não há estoque suficiente para reservar o produto %1 -%2 / Grade %3-%4."_s
                            .arg(produto.Codprod, produto.Descricao,
                                 grade ? grade->Codgrade : QString(),
                                 grade ? grade->DescricaoGrade : QString()));
                }
            }
            linhas.fInsereUpdate(linha, false);
        } else {
            const bool operacaoMoveEstoque =
                cabecalho.Operacao && cabecalho.Operacao->Atualest == u"S"_s;
            const bool grava = venda.GravaFatura == TOperacao::toGravar
                               || (venda.GravaFatura == TOperacao::toFaturar && !operacaoMoveEstoque
                                   && (!parametros || parametros->Efetuarreserva != 2));
            if (grava)
                linhas.fInsereUpdate(linha, venda.VendaAntigaPDVORC);
        }
        // An item that changed grade leaves no line of its old grade.
        if (const std::optional<TColReservasi> gravadas = linhas.FRetornaColecao(
                TCondicao(u"CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND "
                          "SEQUENCIA = :SEQUENCIA"_s)
                    .Valor(u"CODRESERVA"_s, reserva.Codreserva)
                    .Valor(u"CODPROD"_s, produto.Codprod)
                    .Valor(u"SEQUENCIA"_s, linha.Sequencia))) {
            for (const TReservasi &gravada : *gravadas) {
                if (gravada.Codgrade != linha.Codgrade)
                    linhas.FDeleta(gravada);
            }
        }
    } catch (const std::exception &e) {
        if (pLandix)
            lancaMantendoCodigos(mensagemDe(e), e);
        lancaMantendoCodigos(u"Não foi possível reservar o item.\rMotivo: "_s + mensagemDe(e), e);
    }
}

void TEstoqueBO::ReservaLote(TItem &pItem, bool pDeletaTudo) const
{
    const TReservaLoteBO lotes(vConexao);
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    const QString filial = filialDoCabecalhoEstoqueBO(cabecalho);
    TColLotemovbaixa *usos = pItem.Lotes();
    if (!usos) {
        lotes.DeletarReservaTotal(filial, cabecalho.Tipopedido, cabecalho.Codpedido,
                                  pItem.Produto->Codprod, pItem.IdItem());
        return;
    }
    for (TLotemovbaixa &uso : *usos) {
        uso.Documento = cabecalho.Codpedido;
        uso.Doctoorig = cabecalho.Codpedido;
        uso.Id_item = pItem.IdItem();
    }
    // The database gives the lot back what the deleted uses reserved, so the room checked below
    // already counts the item's earlier reservation.
    if (!usos->isEmpty() || pDeletaTudo)
        lotes.DeletarReservaTotal(filial, cabecalho.Tipopedido, cabecalho.Codpedido,
                                  pItem.Produto->Codprod, pItem.IdItem());
    for (TLotemovbaixa &uso : *usos) {
        uso.Documento = cabecalho.Codpedido;
        uso.Doctoorig = cabecalho.Codpedido;
        uso.Id_item = pItem.IdItem();
        TLotes lote;
        lote.CodEmpresa = uso.CodEmpresa;
        lote.Tipomov = uso.Tipomov;
        lote.CodProd = uso.CodProd;
        lote.Codlote = uso.Codlote;
        if (uso.Lote)
            lote.CodFornec = uso.Lote->CodFornec;
        // What the use itself still holds of the lot counts as room, once.
        const std::optional<TLotemovbaixa> gravado = lotes.getReserva(
            uso.CodEmpresa, uso.Tipomov, uso.Documento, uso.CodProd, uso.Codlote, uso.Id_item);
        if (!lotes.getEstoqueLote(lote, gravado ? gravado->Quantreservada : 0, uso.Quantreservada))
            throw EBase(u"Não há estoque suficiente para reservar o produto %1 / Lote: %2."_s.arg(
                uso.CodProd, uso.Codlote));
        lotes.Reservar(uso);
    }
}

void TEstoqueBO::ReservaSerie(TItem &pItem) const
{
    try {
        TColContser *series = pItem.Series();
        if (!series || !pItem.Venda)
            return;
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        const QString filial = filialDoCabecalhoEstoqueBO(cabecalho);
        const TContserDaoImpl contser(vConexao);
        contser.LimpaReservaDeContserDoProduto(cabecalho.Tipopedido, cabecalho.Codpedido, filial,
                                               pItem.Produto->Codprod, pItem.IdItem());
        DeletaMvUsoSerial(*pItem.Venda, pItem);
        for (TContser &serie : *series) {
            // A serial that carries no reserving document is free.
            if (!serie.Doctoreserva.trimmed().isEmpty()
                && contser.VerificaSerieReservada(&serie, serie.Doctoreserva, serie.Tipodocreserva))
                throw EBase(u"Já existe uma reserva com a série que está sendo utilizada no "
                            "produto '%1'."_s.arg(serie.Codprod));
            contser.FUpdateReservaSerieDAV(cabecalho.Tipopedido, cabecalho.Codpedido, serie,
                                           pItem.IdItem());
            serie.Tipodocreserva = cabecalho.Tipopedido;
            serie.Doctoreserva = cabecalho.Codpedido;
            serie.Id_Item_Reserva = pItem.IdItem();
            InsereMvUsoSerial(*pItem.Venda, pItem, serie.Numserie);
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao reservar série do item.\r"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

void TEstoqueBO::ReservaItem(TItem &pItem, bool pDeletaTudo, bool pLandix,
                             bool pReservaProduto) const
{
    if (!pItem.Venda || !pItem.Produto)
        throw EBase(u"Não foi possível reservar o item.\rMotivo: item sem venda ou produto."_s);
    if (pReservaProduto)
        ReservaItemGrade(pItem, pLandix);
    if (pLandix)
        return;
    if (pItem.Produto->TipoEstoque == tpLote)
        ReservaLote(pItem, pDeletaTudo);
    else if (pItem.Produto->TipoEstoque == tpSerie)
        ReservaSerie(pItem);
}

void TEstoqueBO::AtualizaReserva(TItem &pItem, bool pDeletaTudo, bool pReservaProduto) const
{
    ReservaItem(pItem, pDeletaTudo, false, pReservaProduto);
}

void TEstoqueBO::ReservaItemDeSerie(TItem &pItem) const
{
    if (pItem.Produto && pItem.Produto->Controleserie == u"S"_s)
        ReservaSerie(pItem);
}

void TEstoqueBO::RegistraExclusaoReserva(const TItem &pItem) const
{
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    const TProduto &produto = *pItem.Produto;
    QString tabela = u"RESERVASC"_s;
    QString nota =
        u"Exclusão da reserva do item \""_s + produto.Codprod + u"-"_s + pItem.CodGrade + u"\""_s;
    if (produto.TipoEstoque == tpLote) {
        tabela = u"LOTEMOVBAIXA"_s;
        if (const TColLotemovbaixa *usos = pItem.Lotes()) {
            nota += u" Lote(s): "_s;
            for (const TLotemovbaixa &uso : *usos)
                nota += uso.Codlote.trimmed() + u"/"_s;
        }
    } else if (produto.TipoEstoque == tpSerie) {
        tabela = u"CONTSER"_s;
        if (const TColContser *series = pItem.Series()) {
            nota += u" Série(s): "_s;
            for (const TContser &serie : *series)
                nota += serie.Numserie.trimmed() + u"/"_s;
        }
    }
    TLogBO::getInstancia().RegistraLog(tabela,
                                       pItem.Venda->ReservaC()->Filial->Codempresa + u";"_s
                                           + cabecalho.Tipopedido + u";"_s + cabecalho.Codpedido,
                                       TTipoAcaoLog::tpExclusao, nota);
}

void TEstoqueBO::DeletaReserva(TItem &pItem, bool pSomenteSerieLote, bool pDeletaTudo,
                               bool pSomenteGrade) const
{
    if (!pItem.Venda || !pItem.Produto)
        return;
    TVenda &venda = *pItem.Venda;
    if (!pSomenteSerieLote && venda.ReservaC()) {
        const TReservasi linha = MontaItemReserva(*venda.ReservaC(), pItem);
        TReservasiDaoImpl(vConexao).FDeleta(linha.Codreserva, linha.Produto->Codprod,
                                            linha.Codgrade, linha.Sequencia);
        DeletaMvUsoSerial(venda, pItem);
        RegistraExclusaoReserva(pItem);
    }
    if (pSomenteGrade)
        return;
    if (pItem.Produto->TipoEstoque == tpLote) {
        if (const TColLotemovbaixa *usos = pItem.Lotes()) {
            const TReservaLoteBO lotes(vConexao);
            for (const TLotemovbaixa &uso : *usos) {
                if (uso.Quantreservada > 0 || uso.QuantPrevista > 0)
                    lotes.Deletar(uso, pDeletaTudo);
            }
        }
    } else if (pItem.Produto->TipoEstoque == tpSerie) {
        try {
            if (TColContser *series = pItem.Series()) {
                const TContserDaoImpl contser(vConexao);
                for (TContser &serie : *series) {
                    if (serie.Doctoreserva.trimmed().isEmpty()
                        || !contser.VerificaSerieReservada(&serie, serie.Doctoreserva,
                                                           serie.Tipodocreserva))
                        continue;
                    contser.FUpdateReservaSerieDAV(QString(), QString(), serie, pItem.IdItem());
                    serie.Tipodocreserva.clear();
                    serie.Doctoreserva.clear();
                    serie.Id_Item_Reserva = 0;
                }
            }
        } catch (const std::exception &e) {
            lancaMantendoCodigos(
                u"Erro ao excluir a reserva de série do item.\r"_s
                    + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
                e);
        }
    }
}

void TEstoqueBO::DeletaReservas(TVenda &pVenda) const
{
    for (const std::shared_ptr<TItem> &item : pVenda.Itens()->Lista())
        DeletaReserva(*item, false, false, false);
    if (pVenda.ReservaC()) {
        TReservascDaoImpl(vConexao).FDeleta(pVenda.ReservaC()->Codreserva);
        pVenda.ReservaC(nullptr);
    }
}

void TEstoqueBO::DeletaReservaLotePorIdItem(const QString &pCodEmpresa, const QString &pTipoDocto,
                                            const QString &pCodDocto, const QString &pCodProd,
                                            int pIdItem) const
{
    try {
        TReservaLoteBO(vConexao).DeletarReservaTotal(pCodEmpresa, pTipoDocto, pCodDocto, pCodProd,
                                                     pIdItem);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Houve um erro ao excluir a reserva completa do item.\r"_s + mensagemDe(e), e);
    }
}

bool TEstoqueBO::ItemReservado(const TItem &pItem, bool pUsaComplementoExpedicao,
                               bool pDocumentoAntigoPDV) const
{
    if (!pItem.Venda || !pItem.Produto)
        return false;
    const TVenda &venda = *pItem.Venda;
    const TPedidoc &cabecalho = *venda.Cabecalho();
    switch (pItem.Produto->TipoEstoque) {
    case tpLote: {
        try {
            const TColLotemovbaixa *usos = pItem.Lotes();
            if (!usos)
                return pUsaComplementoExpedicao || usaComplementoLoteSerie();
            if (usos->isEmpty())
                return false;
            const TReservaLoteBO lotes(vConexao);
            for (const TLotemovbaixa &uso : *usos) {
                TLotemovbaixa chave;
                chave.CodEmpresa = filialDoCabecalhoEstoqueBO(cabecalho);
                chave.Tipomov = cabecalho.Tipopedido;
                chave.Documento = cabecalho.Codpedido;
                chave.CodProd = pItem.Produto->Codprod;
                chave.Codlote = uso.Codlote;
                chave.Id_item = pItem.IdItem();
                if (!lotes.getReserva(chave))
                    return false;
            }
            return true;
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao reservar lote.\r"_s + mensagemDe(e), e);
        }
    }
    case tpSerie: {
        try {
            const TColContser *series = pItem.Series();
            if (!series)
                return pUsaComplementoExpedicao;
            if (series->isEmpty())
                return false;
            const TContserDaoImpl contser(vConexao);
            for (const TContser &serie : *series) {
                if (!contser.VerificaSerieReservada(&serie, cabecalho.Codpedido,
                                                    cabecalho.Tipopedido))
                    return false;
            }
            return true;
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao reservar a série "_s + mensagemDe(e), e);
        }
    }
    default: {
        const TCompprod *grade = pItem.Grade();
        if (!venda.ReservaC() || !grade)
            return false;
        // The line is looked for under the sequence it was written with.
        return TReservasiDaoImpl(vConexao)
            .FRetorna(venda.ReservaC()->Codreserva, pItem.Produto->Codprod, grade->Codgrade,
                      pDocumentoAntigoPDV ? 0 : sequenciaDaReservaEstoqueBO(pItem))
            .has_value();
    }
    }
}

void TEstoqueBO::ConfereReservas(TVenda &pVenda, bool pUsaComplementoExpedicao) const
{
    for (const std::shared_ptr<TItem> &item : pVenda.Itens()->Lista()) {
        if (ItemReservado(*item, pUsaComplementoExpedicao, false))
            return;
    }
    if (pVenda.ReservaC())
        TReservascDaoImpl(vConexao).FDeleta(pVenda.ReservaC()->Codreserva);
}

bool TEstoqueBO::existeItemSemReserva(const TVenda &pVenda) const
{
    for (const std::shared_ptr<TItem> &item : pVenda.Itens()->Lista()) {
        if (!ItemReservado(*item, false, false))
            return true;
    }
    return false;
}

void TEstoqueBO::InsereMvUsoSerial(const TVenda &pVenda, const TItem &pItem,
                                   const QString &pNumSerie) const
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    TMvusoserial uso;
    uso.Codempresa = filialDoCabecalhoEstoqueBO(cabecalho);
    uso.Coddocto = cabecalho.Codpedido;
    uso.Tipodocto = cabecalho.Tipopedido;
    uso.Codcliente = clienteDoCabecalhoEstoqueBO(cabecalho);
    uso.Codprod = pItem.Produto->Codprod;
    uso.Numserie = pNumSerie;
    uso.Id_item = pItem.IdItem();
    TMvusoserialDao(vConexao).FInsere(uso);
}

void TEstoqueBO::DeletaMvUsoSerial(const TVenda &pVenda, const TItem &pItem) const
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    const TMvusoserialDao dao(vConexao);
    const std::optional<TColMvusoserial> usos = dao.FRetornaColecao(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND CODCLIENTE = "
                  ":CODCLIENTE AND CODPROD = :CODPROD AND TIPODOCTO = :TIPODOCTO"_s)
            .Valor(u"CODEMPRESA"_s, filialDoCabecalhoEstoqueBO(cabecalho))
            .Valor(u"CODDOCTO"_s, cabecalho.Codpedido)
            .Valor(u"CODCLIENTE"_s, clienteDoCabecalhoEstoqueBO(cabecalho))
            .Valor(u"CODPROD"_s, pItem.Produto ? pItem.Produto->Codprod : QString())
            .Valor(u"TIPODOCTO"_s, cabecalho.Tipodocto));
    if (usos) {
        for (const TMvusoserial &uso : *usos)
            dao.FDeleta(uso);
    }
}

void TEstoqueBO::DeletaTodosProdutosMvUsoSerial(const TVenda &pVenda) const
{
    try {
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        TMvusoserialDao(vConexao).DeletaCompleto(
            filialDoCabecalhoEstoqueBO(cabecalho), cabecalho.Codpedido,
            clienteDoCabecalhoEstoqueBO(cabecalho), cabecalho.Tipodocto);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao excluir a reserva de série do item.\r"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

std::unique_ptr<TItem> TEstoqueBO::CopiaParaProdBaixa(const TItem &pItem,
                                                      const QString &pCodProdBaixa) const
{
    if (!pItem.Produto || pCodProdBaixa.trimmed().isEmpty())
        return nullptr;
    const TProdutoBO produtos(vConexao);
    const std::optional<TProduto> produto = produtos.RetornaProduto(pCodProdBaixa, true);
    if (!produto)
        throw EBase(u"Não foi possível reservar o produto %1.\rMotivo: o produto de baixa %2 não "
                    "foi encontrado."_s.arg(pItem.Produto->Codprod, pCodProdBaixa.trimmed()));
    auto copia = std::make_unique<TItem>(pItem);
    copia->Produto = std::make_shared<TProduto>(*produto);
    copia->CodGrade = g_gradePadraoEstoqueBO;
    copia->EstoqueVariacao =
        produtos.RetornaComplementoProduto(produto->Codprod, TSessao::get().Filial().Codempresa,
                                           g_gradePadraoEstoqueBO, tpGradePadrao);
    return copia;
}

bool TEstoqueBO::ReservaItemProdBaixa(TItem &pItem, bool pDeletaTudo, bool pLandix,
                                      bool pReservaProduto, const QString &pCodProdBaixa) const
{
    const std::unique_ptr<TItem> copia = CopiaParaProdBaixa(pItem, pCodProdBaixa);
    if (!copia)
        return false;
    ReservaItem(*copia, pDeletaTudo, pLandix, pReservaProduto);
    return true;
}

bool TEstoqueBO::AtualizaReservaProdBaixa(TItem &pItem, bool pDeletaTudo, bool pReservaProduto,
                                          const QString &pCodProdBaixa) const
{
    const std::unique_ptr<TItem> copia = CopiaParaProdBaixa(pItem, pCodProdBaixa);
    if (!copia)
        return false;
    AtualizaReserva(*copia, pDeletaTudo, pReservaProduto);
    return true;
}

bool TEstoqueBO::DeletaReservaProdBaixa(TItem &pItem, const QString &pCodProdBaixa) const
{
    const std::unique_ptr<TItem> copia = CopiaParaProdBaixa(pItem, pCodProdBaixa);
    if (!copia)
        return false;
    DeletaReserva(*copia, false, false, false);
    return true;
}

bool TEstoqueBO::ItemReservadoProdBaixa(const TItem &pItem, bool pDocumentoAntigoPDV,
                                        const QString &pCodProdBaixa) const
{
    const std::unique_ptr<TItem> copia = CopiaParaProdBaixa(pItem, pCodProdBaixa);
    return copia && ItemReservado(*copia, false, pDocumentoAntigoPDV);
}

// Stock exit

bool TEstoqueBO::BaixaEstoqueVenda(const TVenda &pVenda) const
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    if (pVenda.TipoDAV() != tpDavFaturado && !cabecalho.Codpedidoimportado.trimmed().isEmpty()) {
        const std::optional<TCdoperc> importada = TPedidocDaoImpl(vConexao).RetornaCdoperc(
            cabecalho.CodEmpresaImportado, cabecalho.Tipopedidoimportado,
            cabecalho.Codpedidoimportado);
        if (importada && importada->Atualest != u"N"_s)
            return false;
    }
    if (!cabecalho.Operacao || cabecalho.Operacao->Atualest != u"S"_s)
        return false;
    for (const std::shared_ptr<TItem> &item : pVenda.Itens()->Lista()) {
        if (item->Status != TStatusItem::tsCancelado)
            BaixaEstoqueItem(*item);
    }
    return true;
}

void TEstoqueBO::BaixaEstoqueItem(TItem &pItem) const
{
    if (!pItem.Produto || !pItem.Venda)
        return;
    const TProduto &produto = *pItem.Produto;
    if (produto.Tipoprod == u"S"_s || produto.Codprod.startsWith(u'P'))
        return;
    const bool davFaturado = pItem.Venda->TipoDAV() == tpDavFaturado;
    const QString aspas = u"\""_s;
    switch (produto.TipoEstoque) {
    case tpLote:
        if (!davFaturado)
            throw EBase(u"Esta rotina não suporta baixa de estoque de produtos com lote."_s);
        if (pItem.Lotes())
            BaixaEstoqueLote(pItem);
        else if (!usaComplementoLoteSerie())
            throw EBase(u"Favor preencher os lotes do produto "_s + aspas + produto.Codprod + u"-"_s
                        + produto.Descricao + aspas + u"."_s);
        break;
    case tpSerie:
        if (!davFaturado)
            throw EBase(u"Esta rotina não suporta baixa de estoque de produtos com série."_s);
        if (!pItem.Series())
            throw EBase(u"Favor preencher as séries do produto "_s + aspas + produto.Codprod
                        + u"-"_s + produto.Descricao + aspas + u"."_s);
        BaixaEstoqueSerie(pItem);
        break;
    default:
        break;
    }
    GravaMovimentoEstoque(pItem);
}

void TEstoqueBO::GravaMovimentoEstoque(const TItem &pItem) const
{
    const TProduto &produto = *pItem.Produto;
    const TCompprod *variacao = pItem.Grade();
    QString grade;
    if (produto.TipoEstoque == tpGradeEspecial) {
        grade = g_gradePadraoEstoqueBO;
    } else if (produto.TipoEstoque == tpGradeComposta) {
        grade = variacao && !variacao->Codgrade.trimmed().isEmpty() ? variacao->Codgrade
                                                                    : g_gradePadraoEstoqueBO;
    } else {
        grade = pItem.CodGrade;
        if (produto.TipoEstoque > tpSerie && grade.trimmed().isEmpty() && variacao
            && !variacao->Codgrade.trimmed().isEmpty())
            grade = variacao->Codgrade;
    }
    if (grade.trimmed().isEmpty())
        grade = g_gradePadraoEstoqueBO;
    try {
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        const QDate data = pItem.Venda->TipoDAV() == tpDavFaturado ? DataEstoqueDAV(pItem)
                                                                   : TSessao::get().DataMov();
        TProceduresBD::get().Grava_MvGeral(filialDoCabecalhoEstoqueBO(cabecalho), produto.Codprod,
                                           grade, u"C"_s, clienteDoCabecalhoEstoqueBO(cabecalho),
                                           cabecalho.Tipopedido, cabecalho.Codpedido, data,
                                           pItem.Quantidade, 0, pItem.PrecoVenda - pItem.Desconto,
                                           0, QString(), pItem.Unidade, u"S"_s, u"S"_s, u"I"_s);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao baixar estoque do produto: "_s + aspasEstoqueBO(produto.Codprod)
                + u" grade: "_s + aspasEstoqueBO(grade) + u".\r\n"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

void TEstoqueBO::BaixaEstoqueItem(const QString &pCodEmpresa, const QString &pCodProd,
                                  const QString &pCodGrade, const QString &pData,
                                  const QString &pTipoAgente, const QString &pCodAgente,
                                  const QString &pTipoMov, const QString &pDocumento,
                                  double pQuantidade, double pPrecoCusto, double pPrecoVenda,
                                  double pPrecoEntrada, const QString &pTurno,
                                  const QString &pUnidadeSaida, const QString &pConverterQuantPreco,
                                  const QString &pBaixarOutroProduto) const
{
    const QString grade = pCodGrade.trimmed().isEmpty() ? g_gradePadraoEstoqueBO : pCodGrade;
    try {
        const QDate data =
            QLocale(QLocale::Portuguese, QLocale::Brazil).toDate(pData.trimmed(), u"dd/MM/yyyy"_s);
        if (!data.isValid())
            throw EBase(u"\""_s + pData + u"\" não é uma data válida."_s);
        TProceduresBD::get().Grava_MvGeral(pCodEmpresa, pCodProd, grade, pTipoAgente, pCodAgente,
                                           pTipoMov, pDocumento, data, pQuantidade, pPrecoCusto,
                                           pPrecoVenda, pPrecoEntrada, pTurno, pUnidadeSaida,
                                           pConverterQuantPreco, pBaixarOutroProduto, u"I"_s);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao baixar estoque do produto: "_s + aspasEstoqueBO(pCodProd) + u" grade: "_s
                + aspasEstoqueBO(grade) + u".\r\n"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

void TEstoqueBO::BaixaEstoqueLote(TItem &pItem) const
{
    TColLotemovbaixa *usos = pItem.Lotes();
    if (!usos)
        throw EBase(u"Não foram encontrados os registros referentes ao lote."_s);
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    const bool davFaturado = pItem.Venda->TipoDAV() == tpDavFaturado;
    TColLotemovbaixa baixas;
    for (TLotemovbaixa &uso : *usos) {
        try {
            uso.Dt_movimento = QDate::currentDate();
            uso.Documento = cabecalho.Codpedido;
            uso.Id_item = pItem.IdItem();
            if (davFaturado) {
                uso.Quantidade = uso.Quantreservada > 0 ? uso.Quantreservada : uso.QuantPrevista;
                uso.Quantreservada = 0;
                uso.QuantPrevista = 0;
            }
            if (uso.Quantidade <= 0 && uso.Quantreservada <= 0 && uso.QuantPrevista <= 0)
                throw EBase(u"Não foram informados quantidades para o lote "_s
                            + uso.Codlote.trimmed() + u" do produto "_s + pItem.Produto->Codprod
                            + u"."_s);
            baixas.append(uso);
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao baixar estoque do produto: "_s
                                     + aspasEstoqueBO(pItem.Produto->Codprod) + u" lote: "_s
                                     + aspasEstoqueBO(uso.Codlote.trimmed()) + u".\r\n"_s
                                     + mensagemDe(e) + u"."_s,
                                 e);
        }
    }
    if (baixas.isEmpty())
        return;
    const TReservaLoteBO lotes(vConexao);
    lotes.Deletar(baixas.first(), true);
    for (const TLotemovbaixa &baixa : baixas)
        lotes.Inserir(baixa);
}

void TEstoqueBO::BaixaEstoqueSerie(TItem &pItem) const
{
    std::optional<TColContser> simuladas;
    const TColContser *series = pItem.Series();
    if (!series) {
        simuladas = SimulaEstoqueVariacaoDeSeries(pItem);
        series = simuladas ? &*simuladas : nullptr;
    }
    if (!series || series->isEmpty())
        throw EBase(u"Não foram encontrados os registros referentes às series."_s);
    DeletaMvUsoSerial(*pItem.Venda, pItem);
    const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
    TColContser anteriores;
    TColContser saidas;
    for (const TContser &serie : *series) {
        TContser anterior = serie;
        anterior.Movatual = u"N"_s;
        anteriores.append(anterior);
        TContser saida = serie;
        saida.Documento =
            serie.Doctoreserva.trimmed().isEmpty() ? cabecalho.Codpedido : serie.Doctoreserva;
        saida.Tipomov = u"55"_s;
        saida.Movatual = u"S"_s;
        saida.Dt_movimento = TSessao::get().DataMov();
        saida.Id_Item = pItem.IdItem();
        saidas.append(saida);
        InsereMvUsoSerial(*pItem.Venda, pItem, serie.Numserie);
    }
    const TContserDaoImpl contser(vConexao);
    contser.FUpdateColecao(anteriores);
    contser.FInsereColecao(saidas);
}

std::optional<TColContser> TEstoqueBO::SimulaEstoqueVariacaoDeSeries(const TItem &pItem) const
{
    try {
        if (!pItem.Produto || pItem.TemEstoqueVariacao() || pItem.Produto->Controleserie != u"S"_s
            || !pItem.Venda || !pItem.Venda->Cabecalho())
            return std::nullopt;
        if (pItem.Venda->Parametros())
            TDavValidaEstoqueBO::getInstancia(*pItem.Venda->Parametros());
        if (!TDavValidaEstoqueBO::NaoReservaEstoque())
            return std::nullopt;
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        const QString filial = filialDoCabecalhoEstoqueBO(cabecalho);
        const std::optional<TColMvusoserial> usos = TMvusoserialDao(vConexao).FRetornaColecao(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND TIPODOCTO = "
                      ":TIPODOCTO AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND "
                      "ID_ITEM = :ID_ITEM"_s)
                .Valor(u"CODEMPRESA"_s, filial)
                .Valor(u"CODDOCTO"_s, cabecalho.Codpedido)
                .Valor(u"TIPODOCTO"_s, cabecalho.Tipopedido)
                .Valor(u"CODCLIENTE"_s, clienteDoCabecalhoEstoqueBO(cabecalho))
                .Valor(u"CODPROD"_s, pItem.Produto->Codprod)
                .Valor(u"ID_ITEM"_s, pItem.IdItem()));
        if (!usos || usos->isEmpty())
            return std::nullopt;
        // The serial numbers go as parameters, one each.
        QStringList marcas;
        for (qsizetype i = 0; i < usos->size(); ++i)
            marcas << u":NUMSERIE%1"_s.arg(i);
        TCondicao condicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < '50' "
                           "AND MOVATUAL = 'S' AND COALESCE(DOCTORESERVA, '') = '' AND NUMSERIE "
                           "IN (%1)"_s.arg(marcas.join(u", "_s)));
        condicao.Valor(u"CODPROD"_s, pItem.Produto->Codprod).Valor(u"CODEMPRESA"_s, filial);
        for (qsizetype i = 0; i < usos->size(); ++i)
            condicao.Valor(u"NUMSERIE%1"_s.arg(i), usos->at(i).Numserie);
        std::optional<TColContser> series = TContserDaoImpl(vConexao).FRetornaColecao(condicao);
        if (!series || series->isEmpty())
            return std::nullopt;
        return series;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Erro ao simular o estoque variação do produto.\r"_s
                + u"Classe: %1 - %2."_s.arg(funcoes::NomeClasseErro(e), mensagemDe(e)),
            e);
    }
}

QDate TEstoqueBO::DataEstoqueDAV(const TItem &pItem) const
{
    QDate data = TSessao::get().DataMov();
    if (pItem.Venda && pItem.Venda->Cabecalho()) {
        const TPedidoc &cabecalho = *pItem.Venda->Cabecalho();
        const TParatlm paratlm = TParametrosBO::getInstancia().ParaTlm();
        if (paratlm.Dtmvgeraldtpedido == u"S"_s
            || (paratlm.Baixaestgrvpdv == u"S"_s && !cabecalho.Datafatura.isValid()))
            data = cabecalho.Datapedido.date();
        if (paratlm.Dtmvgeraldtentrega == u"S"_s)
            data = cabecalho.Dataentrega.isValid() ? cabecalho.Dataentrega.date()
                                                   : cabecalho.Datapedido.date();
    }
    if (!data.isValid() || data == QDate(1899, 12, 30))
        data = TSessao::get().DataMov();
    return data;
}
