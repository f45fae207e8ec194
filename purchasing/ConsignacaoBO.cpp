#include "purchasing/ConsignacaoBO.h"

#include "catalog/products/UCompprodDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/Util.FormatoNumero.h"
#include "purchasing/model/UConsignacaoDao.h"
#include "purchasing/model/UConsignacaoloteDao.h"
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UMvconsignacaoDao.h"
#include "purchasing/model/UMvconsignacaoloteDao.h"
#include "purchasing/model/UNotaEntrada.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString g_falhaQuantidadeConsignacaoBO =
    u"Falha ao consultar quantidade disponível para consignação."_s;
const QString g_falhaIdConsignacaoBO = u"Falha ao consultar id de consignação."_s;
const QString g_semConsignacaoConsignacaoBO =
    u"Este produto não possui nenhuma consignação que possa ser devolvida, pois a quantidade "
    "consignada do mesmo está zerada ou negativa."_s;

bool abreConsignacaoBO(const QString &pTipoMov)
{
    return pTipoMov == u"05"_s || pTipoMov == u"01"_s;
}

// The conjunction of an equality per given value, in the order added; a document expression
// brings its own values, renamed where they meet ours.
class TChaveConsignacaoBO
{
public:
    void Igual(const QString &pColuna, const QString &pValor)
    {
        if (pValor.isEmpty())
            return;
        m_partes << pColuna + u" = :"_s + pColuna;
        m_valores.append({pColuna, pValor});
    }
    void IgualExpressao(const QString &pColuna, const TCondicao &pExpressao)
    {
        if (pExpressao.Vazia())
            return;
        m_expressoes.append({pColuna, pExpressao});
        m_partes << QString(); // placed in order when the condition is built
    }
    TCondicao Condicao() const
    {
        QStringList ocupados;
        for (const auto &par : m_valores)
            ocupados << par.first;
        QStringList partes;
        QList<std::pair<QString, QVariant>> valores = m_valores;
        qsizetype expressao = 0;
        for (const QString &parte : m_partes) {
            if (!parte.isEmpty()) {
                partes << parte;
                continue;
            }
            const auto &[coluna, condicao] = m_expressoes.at(expressao++);
            const TCondicao livre = condicao.ComNomesLivres(ocupados);
            partes << coluna + u" = "_s + livre.Fragmento();
            for (const auto &par : livre.Valores()) {
                valores.append(par);
                ocupados << par.first;
            }
        }
        // With nothing given any row answers.
        // WHERE stated here: a subquery of the document holds a WHERE of its own.
        TCondicao resultado(u"WHERE "_s
                            + (partes.isEmpty() ? u"1 = 1"_s : partes.join(u" AND "_s)));
        for (const auto &par : valores)
            resultado.Valor(par.first, par.second);
        return resultado;
    }

private:
    QStringList m_partes;
    QList<std::pair<QString, QVariant>> m_valores;
    QList<std::pair<QString, TCondicao>> m_expressoes;
};

// The stock figure less the blocked quantity of the item's product in the session's branch, at
// 6 decimals; 0 without its row.
double estoqueConsignadoConsignacaoBO(TFbConexao &pConexao, const TItemEntrada &pItem,
                                      bool pEmClientes)
{
    const std::optional<TCompprod> compprod = TCompprodDaoImpl(pConexao).FRetorna(
        pItem.Produto->Codprod, funcoes::CodEmpresaAtual, pItem.Grade.Codgrade);
    if (!compprod)
        return 0;
    const double estoque = pEmClientes ? compprod->Estoqueemconsig : compprod->Estoqueconsig;
    return UClassFuncoes::TFuncoes::FRound(6, estoque - compprod->Quantbloqueada);
}

} // namespace

TConsignacaoBO &TConsignacaoBO::getInstancia()
{
    static TConsignacaoBO instancia(TConexao::get().getConn());
    return instancia;
}

TCondicao TConsignacaoBO::Documento(const QString &pDocumento)
{
    if (pDocumento.isEmpty())
        return TCondicao();
    return TCondicao(u":DOCUMENTO"_s).Valor(u"DOCUMENTO"_s, pDocumento);
}

double TConsignacaoBO::QuantidadeDispConsig(int pIdConsignacao) const
{
    return comMotivoDeErro(
        g_falhaQuantidadeConsignacaoBO,
        [&] {
            double quantidade = 0;
            const std::optional<TColMvconsignacao> movimentos =
                TMvconsignacaoDao(vConexao).FRetornaColecao(pIdConsignacao);
            if (movimentos)
                for (const TMvconsignacao &movimento : *movimentos)
                    quantidade += abreConsignacaoBO(movimento.Tipomov) ? movimento.Quantidade
                                                                       : -movimento.Quantidade;
            return quantidade;
        },
        TClasseDoErro::Omite);
}

double TConsignacaoBO::QuantidadeDispConsigLote(int pIdConsignacao, const QString &pCodLote) const
{
    return comMotivoDeErro(
        u"Falha ao consultar quantidade disponível para consignação lote."_s,
        [&] {
            return TMvconsignacaoloteDao(vConexao).RetornaQuantidadeDisponivel(pIdConsignacao,
                                                                               pCodLote);
        },
        TClasseDoErro::Omite);
}

int TConsignacaoBO::RetornaIdConsignacao(const QString &pCodEmpresa, const QString &pCodAgente,
                                         const QString &pTipoAgente, const TCondicao &pDocumento,
                                         const QString &pCodProd, const QString &pCodGrade) const
{
    return comMotivoDeErro(
        g_falhaIdConsignacaoBO,
        [&] {
            TChaveConsignacaoBO chave;
            chave.Igual(u"CODEMPRESA"_s, pCodEmpresa);
            chave.Igual(u"CODIGOAGENTE"_s, pCodAgente);
            chave.Igual(u"TIPOAGENTE"_s, pTipoAgente);
            chave.IgualExpressao(u"DOCUMENTO"_s, pDocumento);
            chave.Igual(u"CODPROD"_s, pCodProd);
            chave.Igual(u"CODGRADE"_s, pCodGrade);
            const std::optional<TConsignacao> consignacao =
                TConsignacaoDao(vConexao).FRetorna(chave.Condicao());
            return consignacao ? consignacao->Idconsignacao : 0;
        },
        TClasseDoErro::Omite);
}

double TConsignacaoBO::RetornaQuantidadeConsignacao(const QString &pCodEmpresa,
                                                    const QString &pCodAgente,
                                                    const QString &pTipoAgente,
                                                    const TCondicao &pDocumento) const
{
    return comMotivoDeErro(
        g_falhaIdConsignacaoBO,
        [&] {
            TChaveConsignacaoBO chave;
            chave.Igual(u"CODEMPRESA"_s, pCodEmpresa);
            chave.Igual(u"CODIGOAGENTE"_s, pCodAgente);
            chave.Igual(u"TIPOAGENTE"_s, pTipoAgente);
            chave.IgualExpressao(u"DOCUMENTO"_s, pDocumento);
            const std::optional<TConsignacao> consignacao =
                TConsignacaoDao(vConexao).FRetorna(chave.Condicao());
            return consignacao ? consignacao->Quantidade : 0.0;
        },
        TClasseDoErro::Omite);
}

int TConsignacaoBO::RetornaIdMvConsignacao(const QString &pCodAgente, const QString &pTipoAgente,
                                           const QString &pDocumento,
                                           const QString &pIdConsignacao) const
{
    return comMotivoDeErro(
        g_falhaIdConsignacaoBO,
        [&] {
            TChaveConsignacaoBO chave;
            chave.Igual(u"CODIGOAGENTE"_s, pCodAgente);
            chave.Igual(u"TIPOAGENTE"_s, pTipoAgente);
            chave.Igual(u"DOCUMENTO"_s, pDocumento);
            chave.Igual(u"IDCONSIGNACAO"_s, pIdConsignacao);
            const std::optional<TMvconsignacao> movimento =
                TMvconsignacaoDao(vConexao).FRetorna(chave.Condicao());
            return movimento ? movimento->Idmvconsignacao : 0;
        },
        TClasseDoErro::Omite);
}

std::optional<TColConsignacao> TConsignacaoBO::RetornaConsignacao(const QString &pCodEmpresa,
                                                                  const QString &pCodigoAgente,
                                                                  const QString &pCodProd,
                                                                  const QString &pCodGrade,
                                                                  const QString &pDocumento) const
{
    return TConsignacaoDao(vConexao).RetornaConsignacao(pCodEmpresa, pCodigoAgente, pCodProd,
                                                        pCodGrade, pDocumento);
}

std::optional<TColConsignacaolote> TConsignacaoBO::RetornaConsignacaoLote(int pIdConsignacao) const
{
    return TConsignacaoloteDao(vConexao).RetornaConsignacaoLote(pIdConsignacao);
}

bool TConsignacaoBO::ValidaQtdDisponivel(const QString &pCodEmpresa, const QString &pCodAgente,
                                         const QString &pTipoAgente, const QString &pDocumento,
                                         const QString &pCodProd, const QString &pCodGrade,
                                         double pQuantidade, const TCallBack &pCallBack) const
{
    namespace TFuncoes = UClassFuncoes::TFuncoes;
    double disponivel = 0;
    try {
        const int id = RetornaIdConsignacao(pCodEmpresa, pCodAgente, pTipoAgente, pDocumento,
                                            pCodProd, pCodGrade);
        if (id < 1)
            return true;
        disponivel = QuantidadeDispConsig(id);
    } catch (const std::exception &) {
        return false;
    }
    if (TFuncoes::FRoundCientifico(6, pQuantidade) <= TFuncoes::FRoundCientifico(6, disponivel))
        return true;
    QString inicio;
    if (pTipoAgente == u"C"_s)
        inicio =
            u"A quantidade máxima deste produto que pode ser devolvida por este cliente é de "_s;
    else if (pTipoAgente == u"F"_s)
        inicio =
            u"A quantidade máxima deste produto que pode ser faturada para este fornecedor é de "_s;
    if (!inicio.isEmpty() && pCallBack)
        pCallBack(inicio + TFormatoNumero::FormatFloat(u"###,###,##0.00"_s, disponivel)
                  + u" (na unidade de saída padrão)."_s);
    return false;
}

bool TConsignacaoBO::ValidaDevolucaoConsignacao(const TNotaEntrada *pNota,
                                                const TItemEntrada *pItem,
                                                const TCallBack &pCallBack) const
{
    if (!pNota || !pItem)
        return true;
    if (pNota->TipoOperacao.Atualest != u"S"_s || pNota->TipoOperacao.Devconsig != u"S"_s)
        return true;
    if (estoqueConsignadoConsignacaoBO(vConexao, *pItem, true) > 0)
        return true;
    if (pCallBack)
        pCallBack(g_semConsignacaoConsignacaoBO);
    return false;
}

bool TConsignacaoBO::ValidaFaturamentoConsignacao(const TNotaEntrada *pNota,
                                                  const TItemEntrada *pItem,
                                                  const TCallBack &pCallBack) const
{
    if (!pNota || !pItem)
        return true;
    if (pNota->TipoOperacao.Atualest != u"N"_s || pNota->TipoOperacao.Fatmercconsig != u"S"_s)
        return true;
    if (estoqueConsignadoConsignacaoBO(vConexao, *pItem, false) > 0)
        return true;
    if (pCallBack)
        pCallBack(g_semConsignacaoConsignacaoBO);
    return false;
}

bool TConsignacaoBO::GravaConsignacao(const TConsignacao &pConsignacao) const
{
    const TConsignacaoDao dao(vConexao);
    if (pConsignacao.Idconsignacao >= 1 && dao.FRetorna(pConsignacao.Idconsignacao))
        return dao.FUpdate(pConsignacao);
    return dao.FInsere(pConsignacao);
}

bool TConsignacaoBO::GravaConsignacaoLote(const TConsignacaolote &pConsignacaoLote) const
{
    const TConsignacaoloteDao dao(vConexao);
    if (pConsignacaoLote.Idconsignacaolote >= 1 && dao.FRetorna(pConsignacaoLote.Idconsignacaolote))
        return dao.FUpdate(pConsignacaoLote);
    return dao.FInsere(pConsignacaoLote);
}

bool TConsignacaoBO::GravaMvConsignacao(const TMvconsignacao &pMvConsignacao) const
{
    const TMvconsignacaoDao dao(vConexao);
    if (pMvConsignacao.Idmvconsignacao >= 1 && dao.FRetorna(pMvConsignacao.Idmvconsignacao))
        return dao.FUpdate(pMvConsignacao);
    return dao.FInsere(pMvConsignacao);
}

bool TConsignacaoBO::GravaMvConsignacaoLote(const TMvconsignacaolote &pMvConsignacaoLote) const
{
    const TMvconsignacaoloteDao dao(vConexao);
    if (pMvConsignacaoLote.Idmvconsignacaolote >= 1
        && dao.FRetorna(pMvConsignacaoLote.Idmvconsignacaolote))
        return dao.FUpdate(pMvConsignacaoLote);
    return dao.FInsere(pMvConsignacaoLote);
}

int TConsignacaoBO::RetornaProximoIdConsignacao() const
{
    return TConsignacaoDao(vConexao).RetornaProximoIdConsignacao();
}

int TConsignacaoBO::RetornaProximoIdConsignacaoLote() const
{
    return TConsignacaoloteDao(vConexao).RetornaProximoIdConsignacaoLote();
}

int TConsignacaoBO::RetornaProximoMvIdConsignacao() const
{
    return TMvconsignacaoDao(vConexao).RetornaProximoIdMvConsignacao();
}

int TConsignacaoBO::RetornaProximoMvIdConsignacaoLote() const
{
    return TMvconsignacaoloteDao(vConexao).RetornaProximoIdMvConsignacaoLote();
}

bool TConsignacaoBO::AtualizaSituacao(int pIdConsignacao, int pSituacao) const
{
    const TConsignacaoDao dao(vConexao);
    std::optional<TConsignacao> consignacao = dao.FRetorna(pIdConsignacao);
    if (!consignacao)
        return false;
    consignacao->Situacao = QString::number(pSituacao);
    return dao.FUpdate(*consignacao);
}

bool TConsignacaoBO::DeletaConsignacao(int pIdConsignacao) const
{
    const TConsignacaoloteDao lotes(vConexao);
    TConsignacaoDao(vConexao).FDeleta(pIdConsignacao);
    if (const auto linhas = lotes.RetornaConsignacaoLote(pIdConsignacao))
        for (const TConsignacaolote &lote : *linhas)
            lotes.FDeleta(lote.Idconsignacaolote);
    return true;
}

bool TConsignacaoBO::DeletaMVConsignacao(int pIdMvConsignacao) const
{
    const TMvconsignacaoloteDao lotes(vConexao);
    const TColMvconsignacaolote linhas = lotes.RetornaMvConsigLote(pIdMvConsignacao);
    TMvconsignacaoDao(vConexao).FDeleta(pIdMvConsignacao);
    for (const TMvconsignacaolote &lote : linhas)
        lotes.FDeleta(lote.Idmvconsignacaolote);
    return true;
}

bool TConsignacaoBO::PossuiMovimentoConsignacao(int pIdConsignacao) const
{
    return TMvconsignacaoDao(vConexao).FRetornaColecao(pIdConsignacao).has_value();
}

bool TConsignacaoBO::ExisteConsignacao(const QString &pCodempresa, const QString &pCodfornec,
                                       const QString &pDocumento, const QString &pCodprod,
                                       const QString &pCodgrade, const QString &pSituacao,
                                       double pQuantidade) const
{
    TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND CODIGOAGENTE = :CODIGOAGENTE AND "
                       "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                       "AND SITUACAO = :SITUACAO AND QUANTIDADE = :QUANTIDADE"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODIGOAGENTE"_s, pCodfornec)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade)
        .Valor(u"SITUACAO"_s, pSituacao)
        .Valor(u"QUANTIDADE"_s, pQuantidade);
    return TConsignacaoDao(vConexao).FRetorna(condicao).has_value();
}

bool TConsignacaoBO::ExisteMvConsignacao(const QString &pCodfornec, const QString &pDocumento,
                                         const QString &pTipoMov, const QString &pCodprod,
                                         const QString &pCodgrade, double pQuantidade,
                                         int pIdConsignacao) const
{
    return TMvconsignacaoDao(vConexao)
        .RetornaExisteMovimento(pCodfornec, pDocumento, pTipoMov, pCodprod, pCodgrade, pQuantidade,
                                pIdConsignacao)
        .has_value();
}
