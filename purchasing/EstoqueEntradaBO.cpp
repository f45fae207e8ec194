#include "purchasing/EstoqueEntradaBO.h"

#include "catalog/products/UCompprodDaoImpl.h"
#include "catalog/products/UContserDaoImpl.h"
#include "catalog/products/UMvgeralDao.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "core/log/ULogBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/db/EBancoDados.h"
#include "purchasing/LotesBO.h"
#include "purchasing/model/UNfentrilotesDao.h"
#include "stock/lots/ULotesDaoImpl.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

QString filialDaNotaEstoqueEntrada(const TNotaEntrada &pNota)
{
    return pNota.Filial ? pNota.Filial->Codempresa : QString();
}

bool ehImpasseEstoqueEntrada(const std::exception &pErro)
{
    const auto *banco = dynamic_cast<const EBancoDados *>(&pErro);
    return mensagemDe(pErro).contains(u"deadlock"_s) || (banco && banco->ConflitoDeAtualizacao());
}

QString textoDaOperacaoEstoqueEntrada(const QString &pOperacao)
{
    if (pOperacao == u"I"_s)
        return u"Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r"_s;
    if (pOperacao == u"A"_s)
        return u"Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:\r"_s;
    return u"Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:\r"_s;
}

TTipoAcaoLog acaoDaOperacaoEstoqueEntrada(const QString &pOperacao)
{
    if (pOperacao == u"I"_s)
        return TTipoAcaoLog::tpInclusao;
    if (pOperacao == u"A"_s)
        return TTipoAcaoLog::tpAlteracao;
    return TTipoAcaoLog::tpExclusao;
}

} // namespace

TEstoqueEntradaBO &TEstoqueEntradaBO::getInstancia()
{
    static TEstoqueEntradaBO instancia(TConexao::get().getConn());
    return instancia;
}

bool TEstoqueEntradaBO::gravaEstoque(const TNotaEntrada *pNota, TItemEntrada *pItem,
                                     const QString &pOperacao) const
{
    if (!pNota || !pItem || !pItem->Produto)
        throw EBase(u"Houve um problema com os parâmetros da função gravaEstoque"_s);
    if (pNota->TipoOperacao.Atualest != u"S"_s || pItem->Produto->Tipoprod == u"S"_s
        || pNota->Pre_Entrada != 0)
        return true;
    if (pItem->Produto->TipoEstoque == tpSerie)
        GravaSeriesEstoque(*pNota, *pItem);
    ExecutaFatorConversao(pItem);
    GravaMovimentoEstoque(*pNota, *pItem, pOperacao);
    return true;
}

bool TEstoqueEntradaBO::ExecutaFatorConversao(TItemEntrada *pItem) const
{
    if (!pItem)
        return false;
    return comPrefixoDeErro(u"Falha ao realizar conversão de unidade:\r"_s, [&] {
        TItemEntrada &item = *pItem;
        double quantidade = item.Quantidade;
        double preco = item.PrecoUnit;
        double desconto = item.DescValor;
        QString unidade = item.Unidade;
        if (item.FatorConversao != 0 || !item.MultiplicaDivide.isEmpty()) {
            if (item.FatorConversao == 0)
                item.FatorConversao = 1;
            const double fator = item.FatorConversao;
            if (item.MultiplicaDivide == u"M"_s) {
                quantidade = item.Quantidade * fator;
                preco = item.PrecoUnit / fator;
                desconto = item.DescValor / fator;
            } else if (item.MultiplicaDivide == u"D"_s) {
                quantidade = item.Quantidade / fator;
                preco = item.PrecoUnit * fator;
                desconto = item.DescValor * fator;
            }
        } else {
            QString produtoBaixa;
            TProceduresBD::get().Conv_Baixa_Quant_Preco_Desc(
                item.Produto->Codprod, item.Quantidade, item.PrecoUnit, item.DescValor,
                item.Unidade, u"01"_s, produtoBaixa, quantidade, preco, desconto, unidade, u"S"_s,
                u"N"_s);
            item.FatorConversao = item.Produto->Fatorconversao;
            item.MultiplicaDivide = item.Produto->Multdivide;
        }
        item.QtdConversao = quantidade;
        item.PrecoConversao = preco;
        item.DescConversao = desconto;
        item.UnidConversao = unidade;
        return true;
    });
}

void TEstoqueEntradaBO::gravaMovimento(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                       const QString &pOperacao) const
{
    TProceduresBD::get().Grava_MvGeral_Com_Id(
        filialDaNotaEstoqueEntrada(pNota), pItem.Produto->Codprod, pItem.Grade.Codgrade, u"F"_s,
        pNota.Fornecedor.Codfornec, u"01"_s, pNota.Documento, pNota.Data_Entrada.date(),
        pItem.Id_Item, pItem.QtdConversao, pItem.PrecoCusto, 0, pItem.PrecoConversao, QString(),
        QString(), u"N"_s, u"N"_s, pOperacao, &vConexao);
}

void TEstoqueEntradaBO::GravaMovimentoEstoque(const TNotaEntrada &pNota, const TItemEntrada &pItem,
                                              const QString &pOperacao) const
{
    if (pOperacao != u"I"_s && pOperacao != u"A"_s && pOperacao != u"E"_s)
        throw EBase(u"Tipo da operação a ser realizada com estoque inválida!"_s);
    try {
        // Another workstation holding the same stock row: tried again after a short random
        // pause, within the same transaction.
        int falhas = 0;
        for (;;) {
            try {
                gravaMovimento(pNota, pItem, pOperacao);
                break;
            } catch (const std::exception &e) {
                if (!ehImpasseEstoqueEntrada(e))
                    throw;
                ++falhas;
                if (falhas % funcoes::LimiteTentativasDeadlock == 0)
                    lancaMantendoCodigos(u"Falha na gravação de estoque.\rDeadlock após %1 "
                                         "tentativas."_s.arg(falhas),
                                         e);
                funcoes::EsperaDeadlock(
                    100 + static_cast<int>(QRandomGenerator::global()->bounded(500)));
            }
        }
        if (TParametrosBO::get().ParaCad().Usarlog == u"S"_s)
            TLogBO::get().RegistraLog(
                u"MVGeral"_s,
                funcoes::CodEmpresaAtual + pItem.Produto->Codprod + pItem.Grade.Codgrade
                    + pNota.Data_Entrada.date().toString(funcoes::FormatoDataCurta) + u"F"_s
                    + pNota.Fornecedor.Codfornec + u"01"_s + pNota.Documento,
                acaoDaOperacaoEstoqueEntrada(pOperacao), QString());
        // The MD5 of the stock mirror, computed in memory as the generic movement routine does.
        funcoes::AtualizaEspelhoEstoque(vConexao, pItem.Produto->Codprod, pItem.Grade.Codgrade,
                                        filialDaNotaEstoqueEntrada(pNota));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(textoDaOperacaoEstoqueEntrada(pOperacao) + mensagemDe(e)
                                 + u"\rExclua o produto e inclua novamente!"_s,
                             e);
    }
}

void TEstoqueEntradaBO::GravaSeriesEstoque(const TNotaEntrada &pNota,
                                           const TItemEntrada &pItem) const
{
    comPrefixoDeErro(u"Falha ao incluir série em estoque. \r"_s, [&] {
        const TContserDaoImpl dao(vConexao);
        dao.FDeletaMovAtual(pItem.Produto->Codprod, filialDaNotaEstoqueEntrada(pNota), u"01"_s,
                            pNota.Documento, pNota.Fornecedor.Codfornec, pItem.Id_Item);
        const QDate movimento =
            QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta);
        for (const TSerieItem &serie : pItem.Series) {
            if (serie.Bloqueada)
                continue;
            TContser contser;
            contser.Numserie = serie.Numero;
            contser.Codprod = pItem.Produto->Codprod;
            contser.Codempresa = filialDaNotaEstoqueEntrada(pNota);
            contser.Tipomov = u"01"_s;
            contser.Documento = pNota.Documento;
            contser.Codigoagente = pNota.Fornecedor.Codfornec;
            contser.Sequencia = 1;
            contser.Movatual = u"S"_s;
            contser.Dt_movimento = movimento;
            contser.Valor = 0;
            contser.Precocusto = pItem.PrecoUnit;
            contser.Ultimomov = 1;
            contser.Id_Item = pItem.Id_Item;
            dao.FInsere(contser);
        }
        return true;
    });
}

bool TEstoqueEntradaBO::GravaLotes(const TNotaEntrada &pNota) const
{
    if (pNota.TipoOperacao.Fatmercconsig == u"S"_s)
        return false;
    return comPrefixoDeErro(u"Falha ao incluir lote em estoque. \r"_s, [&] {
        const QString filial = filialDaNotaEstoqueEntrada(pNota);
        const QString fornecedor = pNota.Fornecedor.Codfornec;
        const QString nota = pNota.Documento;
        const QDate entrada =
            QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta);
        const TLotesDaoImpl lotesDao(vConexao);
        const TNfentrilotesDao linhasDao(vConexao);
        TColLotes novos;
        for (const TItemEntrada &item : pNota.Itens) {
            if (!item.Produto || item.Produto->Controlelote != u"S"_s)
                continue;
            const QString produto = item.Produto->Codprod;
            if (TLotesBO(vConexao).ExisteLoteBaixado(filial, fornecedor, nota, produto))
                continue;
            lotesDao.FDeleta(filial, u"01"_s, fornecedor, nota, produto);
            linhasDao.FDeleta(filial, nota, fornecedor, produto, item.Grade.Codgrade, item.Id_Item,
                              QString(), QString());
            for (const TLotes &digitado : item.Lotes) {
                const TLotes *existente = novos.FRetorna(filial, u"01"_s, fornecedor, nota, produto,
                                                         digitado.Codlote, nota);
                if (existente) {
                    TLotes &lote = novos[existente - novos.constData()];
                    lote.Quantidade += digitado.Quantidade;
                    lote.Preco = digitado.Preco;
                    lote.Precovenda = digitado.Precovenda;
                    lote.Precovenda2 = digitado.Precovenda2;
                    lote.Precovenda3 = digitado.Precovenda3;
                    lote.Precovenda4 = digitado.Precovenda4;
                } else {
                    TLotes lote = digitado;
                    lote.CodEmpresa = filial;
                    lote.Tipomov = u"01"_s;
                    lote.CodFornec = fornecedor;
                    lote.Documento = nota;
                    lote.Numdocorig = nota;
                    lote.CodProd = produto;
                    lote.Dt_entrada = entrada;
                    novos.append(lote);
                }
                std::optional<TNfentrilotes> linha =
                    linhasDao.FRetorna(filial, nota, fornecedor, produto, item.Grade.Codgrade,
                                       item.Id_Item, digitado.Codlote, nota);
                if (linha) {
                    linha->Quantidade += digitado.Quantidade;
                    linhasDao.FUpdate(*linha);
                } else {
                    TNfentrilotes nova;
                    nova.Codempresa = filial;
                    nova.Numeronf = nota;
                    nova.Codfornec = fornecedor;
                    nova.Codprod = produto;
                    nova.Codgrade = item.Grade.Codgrade;
                    nova.Id_item = item.Id_Item;
                    nova.Codlote = digitado.Codlote;
                    nova.Numdocorig = nota;
                    nova.Quantidade = digitado.Quantidade;
                    linhasDao.FInsere(nova);
                }
            }
        }
        if (!novos.isEmpty())
            lotesDao.FInsereColecao(novos);
        return true;
    });
}

bool TEstoqueEntradaBO::ExcluiMovEstoque(TNotaEntrada *pNota, TItemEntrada *pItem) const
{
    if (!pNota || !pItem || !pItem->Produto)
        throw EBase(u"Houve um problema com os parâmetros da função ExcluiMovEstoque"_s);
    if (pItem->Produto->TipoEstoque == tpLote)
        ExcluiLotes(*pNota, *pItem);
    if (pItem->Produto->TipoEstoque == tpSerie)
        ExcluiSeries(*pNota, *pItem);
    if (pItem->Produto->Tipoprod == u"S"_s && pItem->Produto->TipoEstoque != tpSerie)
        return true;
    ExcluiMovimentoEstoque(*pNota, *pItem);
    return true;
}

void TEstoqueEntradaBO::ExcluiLotes(TNotaEntrada &pNota, TItemEntrada &pItem) const
{
    comPrefixoDeErro(u"Falha ao excluir lote em estoque. \r"_s, [&] {
        TNfentrilotesDao(vConexao).FDeleta(
            filialDaNotaEstoqueEntrada(pNota), pNota.Documento, pNota.Fornecedor.Codfornec,
            pItem.Produto->Codprod, pItem.Grade.Codgrade, pItem.Id_Item, QString(), QString());
        pItem.Lotes.clear();
        // The item as the invoice lists it loses its lots too, so that they are not written
        // again with the others.
        for (TItemEntrada &item : pNota.Itens)
            if (item.Id_Item == pItem.Id_Item && item.Produto
                && item.Produto->Codprod == pItem.Produto->Codprod)
                item.Lotes.clear();
        GravaLotes(pNota);
        return true;
    });
}

void TEstoqueEntradaBO::ExcluiSeries(const TNotaEntrada &pNota, const TItemEntrada &pItem) const
{
    comPrefixoDeErro(u"Falha ao excluir série em estoque. \r"_s, [&] {
        return TContserDaoImpl(vConexao).FDeletaMovAtual(
            pItem.Produto->Codprod, filialDaNotaEstoqueEntrada(pNota), u"01"_s, pNota.Documento,
            pNota.Fornecedor.Codfornec, pItem.Id_Item);
    });
}

void TEstoqueEntradaBO::ExcluiMovimentoEstoque(const TNotaEntrada &pNota,
                                               const TItemEntrada &pItem) const
{
    comPrefixoDeErro(u"Falha ao excluir registro na MvGeral. \r"_s, [&] {
        const std::optional<TMvgeral> movimento = TMvgeralDao(vConexao).FRetorna(
            funcoes::CodEmpresaAtual, u"F"_s, pNota.Fornecedor.Codfornec, pNota.Documento,
            pItem.Produto->Codprod, pItem.Grade.Codgrade, pNota.Data_Entrada.date(), u"01"_s,
            pItem.Id_Item);
        if (movimento)
            gravaMovimento(pNota, pItem, u"E"_s);
        return true;
    });
}

bool TEstoqueEntradaBO::PossuiSeriesBloqueadas(const TItemEntrada &pItem)
{
    for (const TSerieItem &serie : pItem.Series)
        if (serie.Bloqueada)
            return true;
    return false;
}

bool TEstoqueEntradaBO::GravaEstoqueConsignado(const TItemEntrada &pItem, int pSinal,
                                               bool pEstoqueConsig) const
{
    return comPrefixoDeErro(u"Falha ao atualizar o estoque em consignação. "_s, [&] {
        const TCompprodDaoImpl dao(vConexao);
        std::optional<TCompprod> estoque =
            dao.FRetorna(pItem.Produto->Codprod, funcoes::CodEmpresaAtual, pItem.Grade.Codgrade);
        if (!estoque || (pSinal != 0 && pSinal != 1))
            return true;
        double &contador = pEstoqueConsig ? estoque->Estoqueconsig : estoque->Estoqueemconsig;
        contador += pSinal == 1 ? pItem.QtdConversao : -pItem.QtdConversao;
        dao.FUpdate(*estoque);
        return true;
    });
}

bool TEstoqueEntradaBO::SerieEmEstoque(const QString &pCodEmpresa, const QString &pCodProd,
                                       const QString &pNumSerie,
                                       const QString &pDocumentoAtual) const
{
    return comPrefixoDeErro(u"Falha ao verificar série em estoque. \r"_s, [&] {
        TCondicao condicao(
            u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND NUMSERIE = "
            ":NUMSERIE AND MOVATUAL = 'S' AND TIPOMOV < '50'"_s
            + (pDocumentoAtual.isEmpty() ? QString() : u" AND DOCUMENTO <> :DOCUMENTO"_s));
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"NUMSERIE"_s, pNumSerie);
        if (!pDocumentoAtual.isEmpty())
            condicao.Valor(u"DOCUMENTO"_s, pDocumentoAtual);
        return TContserDaoImpl(vConexao).FRetornaColecao(condicao).has_value();
    });
}
