#include "sales/dav/UDavFaturamentoBO.h"

#include "catalog/products/UContser.h"
#include "catalog/products/UContserDaoImpl.h"
#include "catalog/products/UProduto.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/session/UsuarioBO.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "finance/bank/UMoviban.h"
#include "finance/bank/UMovibanDao.h"
#include "finance/cash/UMovimen.h"
#include "finance/cash/UMovimenDao.h"
#include "finance/cheques/UPreterc.h"
#include "finance/cheques/UPretercDaoImpl.h"
#include "finance/payments/classCondicaoPagamentoDAO.h"
#include "integrations/wallets/UConfigcarteiradigital.h"
#include "integrations/wallets/UConfigcarteiradigitalDAO.h"
#include "parameters/company/UParacad.h"
#include "parameters/company/UParafat.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/company/UParatlm.h"
#include "partners/records/UCartcon.h"
#include "partners/records/UCartconDao.h"
#include "partners/records/UContas.h"
#include "partners/records/UContasDao.h"
#include "partners/records/UFinanceira.h"
#include "partners/records/UFinanceiraDao.h"
#include "platform/EBase.h"
#include "sales/EstoqueBO.h"
#include "sales/UVendaNF.h"
#include "sales/dav/UDavComumBO.h"
#include "sales/dav/UItemBOVenda.h"
#include "sales/dav/UVendaBO.h"
#include "sales/model/UComissaoEscalonadaController.h"
#include "sales/model/UDavValidaEstoqueBO.h"
#include "sales/model/UEncefat.h"
#include "sales/model/UEncefatDao.h"
#include "sales/model/UPedidoc.h"
#include "sales/model/UPedidocDaoImpl.h"
#include "sales/model/UPedidoi.h"
#include "sales/payments/UConvencefatDAO.h"
#include "sales/payments/UCreditosDaoImpl.h"
#include "sales/payments/UDavpv_creditoDaoImpl.h"
#include "sales/payments/UFinanciamentoDaoImpl.h"
#include "sales/payments/UPagamentoColecao.h"
#include "sales/payments/uTipoOperacaoBO.h"

#include <QDate>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_prefixoDavFaturamento = u"55"_s;

void registraDavFaturamento(const QString &pTabela, const QString &pChave, TTipoAcaoLog pAcao,
                            const QString &pTexto)
{
    TLogBO::get().RegistraLog(pTabela, pChave, pAcao, pTexto);
}

QString filialDavFaturamento(const TPedidoc &pCabecalho)
{
    return pCabecalho.Filial && !pCabecalho.Filial->Codempresa.isEmpty()
        ? pCabecalho.Filial->Codempresa
        : pCabecalho.Codempresa;
}

QString usuarioDavFaturamento() { return TSessao::get().Usuario().Usuario; }

QString turnoDavFaturamento(const QString &pCodEmpresa)
{
    return TUsuarioBO::get().RetornaTurnoUsuario(pCodEmpresa, usuarioDavFaturamento(), 0,
                                                 TSessao::get().DataMov());
}

QString numOrdDavFaturamento() { return QString::number(TProceduresBD::get().GeraNumOrd()); }

QDateTime agoraDavFaturamento()
{
    return QDateTime(TSessao::get().DataMov(), QTime::currentTime());
}

QString operDavFaturamento(const TCdoperc *pOperacao, QString TCdoperc::*pCampo)
{
    return pOperacao ? pOperacao->*pCampo : QString();
}

const TColPagamentos &pagamentosDavFaturamento(const TVenda &pVenda)
{
    if (!pVenda.Pagamentos())
        throw EBase(u"A venda não possui formas de pagamento."_s);
    return *pVenda.Pagamentos();
}

QString zeros8DavFaturamento(const QString &pCodigo) { return pCodigo.rightJustified(8, u'0'); }

/// "Exception: " line and the step's sentence over the inner message.
[[noreturn]] void falhaDoPassoDavFaturamento(const QString &pTabela, const QString &pChave,
                                             TTipoAcaoLog pAcao, const QString &pPrefixoLog,
                                             const QString &pFrase, const std::exception &e)
{
    const QString mensagem = mensagemDe(e);
    try {
        registraDavFaturamento(pTabela, pChave, pAcao, pPrefixoLog + mensagem);
    } catch (const std::exception &) {
        // The step's own failure is what reaches the user.
    }
    lancaMantendoCodigos(pFrase + mensagem, e);
}

} // namespace

TDavFaturamentoBO &TDavFaturamentoBO::getInstancia()
{
    static TDavFaturamentoBO *instancia = [] {
        auto *bo = new TDavFaturamentoBO(TConexao::get().getConn());
        return bo;
    }();
    return *instancia;
}

TDavFaturamentoBO::TDavFaturamentoBO(TFbConexao &pConexao)
    : m_conexao(&pConexao)
{
    m_parametros = TParametrosBO::get().getParamdav(TSessao::get().Filial().Codempresa);
}

TFbConexao &TDavFaturamentoBO::conexao() const { return *m_conexao; }

const TParamdav &TDavFaturamentoBO::parametros() const
{
    if (!m_parametros)
        throw EBase(u"Não foi possível encontrar os parâmetros do DAV"_s);
    return *m_parametros;
}

std::optional<TCdoperc> TDavFaturamentoBO::operacaoDoDav() const
{
    if (!m_parametros || m_parametros->Tpodav.trimmed().isEmpty())
        return std::nullopt;
    return TTipoOperacaoBO(conexao()).retornaTipoOperacao(m_parametros->Tpodav);
}

QString TDavFaturamentoBO::ChaveLog(const TVenda &pVenda)
{
    return TSessao::get().Filial().Codempresa + g_prefixoDavFaturamento + pVenda.CodigoPedido();
}

double TDavFaturamentoBO::ValorParcelaComJuros(double pValor, double pTaxa, int pPeriodos)
{
    if (pPeriodos <= 0)
        return 0.0;
    const long double taxa = pTaxa;
    const long double valor = pValor;
    const long double parcela = std::fabs(taxa) < 1e-12
        ? valor / pPeriodos
        : valor * taxa / (1.0L - std::pow(1.0L + taxa, -static_cast<long double>(pPeriodos)));
    return UClassFuncoes::TFuncoes::FRound(2, static_cast<double>(parcela));
}

bool TDavFaturamentoBO::pergunta(const QString &pTexto)
{
    const auto resposta = m_respostas.constFind(pTexto);
    if (resposta != m_respostas.constEnd()) {
        const bool sim = *resposta;
        m_respostas.remove(pTexto);
        return sim;
    }
    return TMessageUtil::Pergunta(pTexto);
}

// ---------------------------------------------------------------------------------------------
// Items, stock, closing row and invoiced mark

void TDavFaturamentoBO::AtualizaItens(TVendaBO &pVendaBO, TVenda &pVenda)
{
    const QString chave = ChaveLog(pVenda);
    try {
        if (TParametrosBO::get().ParaTlm().Permitealterarclientepdv != u"S"_s)
            return;
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const bool escalonada = TParametrosBO::get().ParaFat().Tipo_Comissao_Escalonada
                == TParafat::tcePorDescontoConcedido
            && cabecalho.Operacao && cabecalho.Operacao->Comissao == u"S"_s;
        IItemBOVenda &itemBO = *pVendaBO.ItemBO();
        for (const std::shared_ptr<TItem> &item : pVenda.Itens()->Lista()) {
            const std::shared_ptr<TPedidoi> gravado = itemBO.getItem(*item, false);
            if (!gravado)
                continue;
            gravado->CodCliente = cabecalho.Codcliente;
            if (escalonada) {
                gravado->Comissaoperc =
                    TComissaoEscalonadaController(conexao()).atualizaComissaoComDescontoDocumento(
                        *item);
                registraDavFaturamento(u"PEDIDOI"_s,
                                       chave + (item->Produto ? item->Produto->Codprod : QString()),
                                       TTipoAcaoLog::tpInclusao,
                                       u"Valor comissão escalonada: "_s
                                           + QString::number(gravado->Comissaoperc));
            }
            itemBO.AtualizaItem(*gravado);
            if (item->Produto && item->Produto->Controleserie == u"S"_s && !pVenda.DAVFaturado
                && TDavValidaEstoqueBO::NaoReservaEstoque())
                GravaUsoSerial(pVenda, *item);
        }
    } catch (const std::exception &e) {
        try {
            registraDavFaturamento(u"PEDIDOI"_s, chave, TTipoAcaoLog::tpDesativou,
                                   u"Exceção na atualização dos itens do pedido "_s
                                       + pVenda.CodigoPedido());
        } catch (const std::exception &) {
        }
        lancaMantendoCodigos(
            u"Exceção na atualização dos itens do pedido, erro: "_s + mensagemDe(e), e);
    }
}

bool TDavFaturamentoBO::GravaUsoSerial(TVenda &pVenda, TItem &pItem)
{
    try {
        if (!pItem.Produto || pItem.Produto->Controleserie != u"S"_s)
            return false;
        TEstoqueBO estoque(conexao());
        if (pItem.Status == TStatusItem::tsCancelado) {
            estoque.DeletaMvUsoSerial(pVenda, pItem);
            return true;
        }
        std::optional<TColContser> series;
        if (const TColContser *proprias = pItem.Series())
            series = *proprias;
        else
            series = estoque.SimulaEstoqueVariacaoDeSeries(pItem);
        if (!series)
            return false;
        estoque.DeletaMvUsoSerial(pVenda, pItem);
        for (const TContser &serie : *series)
            estoque.InsereMvUsoSerial(pVenda, pItem, serie.Numserie.trimmed());
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Não foi possível gravar na tabela MVUSOSERIAL.\rMotivo: "_s + mensagemDe(e), e);
    }
}

void TDavFaturamentoBO::baixaEstoque(TVenda &pVenda)
{
    const QString chave = ChaveLog(pVenda);
    try {
        registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                               u"Iniciando baixa de estoque do DAV"_s);
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString codOper = cabecalho.Operacao ? cabecalho.Operacao->Codoper : QString();
        const QString atualest = cabecalho.Operacao ? cabecalho.Operacao->Atualest : QString();
        TEstoqueBO estoque(conexao());
        if (pVenda.ExcluiPrevendaGravada || atualest == u"S"_s) {
            try {
                estoque.DeletaReservas(pVenda);
            } catch (const std::exception &e) {
                lancaMantendoCodigos(
                    u"Falha ao deletar a reserva.\r\nMotivo: \r\n"_s + mensagemDe(e), e);
            }
            registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                                   u"Deleta Reserva realizada"_s);
        } else {
            registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                                   u"Nao Deletou Reserva OP: "_s + codOper + u" Atualest: "_s
                                       + atualest);
        }
        estoque.BaixaEstoqueVenda(pVenda);
        registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                               u"A baixa de estoque foi finalizada. OP: "_s + codOper
                                   + u" Atualest: "_s + atualest);
    } catch (const std::exception &e) {
        try {
            registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpDesativou,
                                   u"Erro ao baixar estoque dos itens do pedido:"_s
                                       + mensagemDe(e));
        } catch (const std::exception &) {
        }
        lancaMantendoCodigos(
            u"Erro ao baixar estoque dos itens do pedido.\rMotivo: "_s + mensagemDe(e), e);
    }
}

void TDavFaturamentoBO::gravaEncerramento(TVenda &pVenda)
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
    TEncefat e;
    e.Codempresa = filialDavFaturamento(cabecalho);
    e.Tipopedido = cabecalho.Tipopedido;
    e.Codpedido = cabecalho.Codpedido;
    e.Dt_movimento = cabecalho.Datapedido;
    e.Codvendedor = cabecalho.Codvendedor;
    e.Vlrdesconto = cabecalho.Descontovlr;
    e.Vlracrescimo = cabecalho.Vlracrescimo;
    e.Vlrcheque = pagamentos.Cheques.TotalAvista();
    e.Vlrchpredatado = pagamentos.Cheques.TotalPreDatado();
    e.Vlrconvenio = pagamentos.CartoesPOS.TotalPos();
    e.Vlrdinheiro = pagamentos.Dinheiro;
    e.Vlrtroco = pagamentos.Dav_encerramento.TrocoGerado;
    e.Vlrreceber = pagamentos.Receber.TotalSemJuros();
    e.Vlrcartao = 0;
    // The closing row keeps what its column holds; the whole text stays with the order.
    e.Observacao = pVenda.Observacao.left(128);
    e.Codcliente = cabecalho.Codcliente;
    e.Codprazo = cabecalho.Codprazo;
    if (e.Codprazo.isEmpty() && !pagamentos.Receber.Prazo.Codprazo.isEmpty()
        && pagamentos.Receber.TotalSemJuros() > 0)
        e.Codprazo = pagamentos.Receber.Prazo.Codprazo;
    e.Versao = cabecalho.Versao;
    if (e.Vlrconvenio > 0 && !pagamentos.CartoesPOS.isEmpty()) {
        const TPagamentoEmConvenio &primeiro = pagamentos.CartoesPOS.first();
        e.Convenio = primeiro.codigoConvenio();
        e.Conveniado = primeiro.Conveniado;
        e.Matricula = primeiro.Matricula;
    }
    e.Vlrfinanc = pagamentos.Financiamento.Valorfinanciado;
    e.Vlrfinliq = pagamentos.Financiamento.Valorreceber;
    e.Vlrbanco = pagamentos.Deposito.Valor;
    TEncefatDao dao(conexao());
    if (dao.FRetorna(e.Codempresa, e.Tipopedido, e.Codpedido))
        dao.FUpdate(e);
    else
        dao.FInsere(e);
}

void TDavFaturamentoBO::setaFaturado(TVenda &pVenda)
{
    try {
        if (!TPedidocDaoImpl(conexao()).SetaFaturado(pVenda))
            throw EBase(u"Pedido não encontrado."_s);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao faturar pedido.\rMotivo: "_s + mensagemDe(e), e);
    }
}

std::shared_ptr<TVendaNF> TDavFaturamentoBO::geraObjNota(TVenda &pVenda)
{
    try {
        return std::make_shared<TVendaNF>(pVenda);
    } catch (const std::exception &) {
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The financial run

void TDavFaturamentoBO::gravaFinanceiro(TVenda &pVenda)
{
    const QString chave = ChaveLog(pVenda);
    try {
        registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                               u"Iniciando gravação financeira do DAV"_s);
        const std::optional<TCdoperc> operacao = operacaoDoDav();
        const TCdoperc *op = operacao ? &*operacao : nullptr;
        GeraCaixaDinheiro(pVenda, chave, op);
        if (GravaCheques(pVenda, chave, op)) {
            GeraCaixaChequeAVista(pVenda, chave, op);
            GeraCaixaChequeAPrazo(pVenda, chave, op);
        }
        GravaContasReceber(pVenda, chave);
        GeraCaixaReceber(pVenda, chave, op);
        GravaConvenios(pVenda, chave);
        GravaFinanciamento(pVenda, op, chave);
        GeraBancoDeposito(pVenda, chave);
        GeraBancoPagamentoDigital(pVenda, chave);
        GeraCaixaTroco(pVenda, chave, op);
        GeraCredito(pVenda, chave);
        AproveitaCredito(pVenda, chave, op);
        registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpInclusao,
                               u"Finalizando gravação financeira do DAV"_s);
        m_respostas.clear();
    } catch (const std::exception &e) {
        m_respostas.clear();
        try {
            registraDavFaturamento(u"PREVENDA"_s, chave, TTipoAcaoLog::tpDesativou,
                                   u"Cancelando gravação financeira do DAV. Motivo:"_s
                                       + mensagemDe(e));
        } catch (const std::exception &) {
        }
        lancaMantendoCodigos(u"Não foi possível gerar caixa.\rMotivo: "_s + mensagemDe(e), e);
    }
}

namespace {

const QString g_perguntaDinheiroDavFaturamento =
    u"Deseja gerar caixa para o valor pago em Dinheiro?"_s;
const QString g_perguntaTrocoDavFaturamento = u"Deseja gerar caixa para o valor do Troco?"_s;
const QString g_perguntaChequeDavFaturamento =
    u"Deseja registrar o cheque informado nas formas de pagamento?"_s;
const QString g_perguntaChequeAVistaDavFaturamento =
    u"Deseja gerar caixa para o valor pago em Cheque a Vista?"_s;
const QString g_perguntaChequeAPrazoDavFaturamento =
    u"Deseja gerar caixa para o valor pago em Cheque a Prazo?"_s;
const QString g_perguntaReceberDavFaturamento =
    u"Deseja gerar caixa para o valor pago com contas a receber?"_s;
const QString g_perguntaFinanciamentoDavFaturamento =
    u"Deseja gerar caixa para o valor pago em Financiamento?"_s;
const QString g_perguntaDepositoDavFaturamento =
    u"Deseja gerar integração bancária para o depósito?"_s;

bool chequeCaixaPerguntaDavFaturamento(const TCdoperc *pOperacao)
{
    const QString intpredata = operDavFaturamento(pOperacao, &TCdoperc::Intpredata);
    return operDavFaturamento(pOperacao, &TCdoperc::Intcxa) == u"3"_s
        && (intpredata == u"2"_s || intpredata == u"3"_s);
}

/// The cash account is filled and the operation writes cash entries (asking or not).
bool caixaPermitidoDavFaturamento(const TCdoperc *pOperacao, const QString &pConta)
{
    return pOperacao && !pConta.trimmed().isEmpty() && pOperacao->Intcxa != u"1"_s;
}

} // namespace

void TDavFaturamentoBO::RespondePerguntas(TVenda &pVenda)
{
    m_respostas.clear();
    if (!m_parametros || !pVenda.Pagamentos())
        return;
    const TColPagamentos &pagamentos = *pVenda.Pagamentos();
    const std::optional<TCdoperc> operacao = operacaoDoDav();
    const TCdoperc *op = operacao ? &*operacao : nullptr;
    const bool intcxa3 = operDavFaturamento(op, &TCdoperc::Intcxa) == u"3"_s;
    auto pergunteAgora = [&](const QString &pTexto) {
        m_respostas.insert(pTexto, TMessageUtil::Pergunta(pTexto));
    };
    const TParamdav &p = *m_parametros;
    if (intcxa3 && pagamentos.Dinheiro != 0 && caixaPermitidoDavFaturamento(op, p.ContaCaixaDinheiro))
        pergunteAgora(g_perguntaDinheiroDavFaturamento);
    bool cheques = pagamentos.Cheques.Count() > 0 && pagamentos.Cheques.TotalChequeGeral() > 0
        && operDavFaturamento(op, &TCdoperc::Intpredata) != u"1"_s;
    if (cheques && operDavFaturamento(op, &TCdoperc::Intpredata) == u"3"_s) {
        pergunteAgora(g_perguntaChequeDavFaturamento);
        cheques = m_respostas.value(g_perguntaChequeDavFaturamento);
    }
    if (cheques && chequeCaixaPerguntaDavFaturamento(op)) {
        if (pagamentos.Cheques.TotalAvista() != 0
            && caixaPermitidoDavFaturamento(op, p.ContaCaixaChequeAVista))
            pergunteAgora(g_perguntaChequeAVistaDavFaturamento);
        if (pagamentos.Cheques.TotalPreDatado() != 0
            && caixaPermitidoDavFaturamento(op, p.ContaCaixaChequeAPrazo))
            pergunteAgora(g_perguntaChequeAPrazoDavFaturamento);
    }
    if (intcxa3 && !p.ContaCaixaReceber.trimmed().isEmpty()
        && valorCaixaReceber(pVenda, QString(), false) > 0)
        pergunteAgora(g_perguntaReceberDavFaturamento);
    if (intcxa3 && pagamentos.Financiamento.Valorfinanciado > 0
        && !p.ContaCaixaFinanceira.trimmed().isEmpty())
        pergunteAgora(g_perguntaFinanciamentoDavFaturamento);
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    if (pagamentos.Deposito.Valor > 0 && cabecalho.Operacao && cabecalho.Operacao->Intban == u"3"_s)
        pergunteAgora(g_perguntaDepositoDavFaturamento);
    if (intcxa3 && !trocoAbatido(pVenda) && pagamentos.Dav_encerramento.TrocoGerado != 0
        && caixaPermitidoDavFaturamento(op, p.ContaCaixaTroco))
        pergunteAgora(g_perguntaTrocoDavFaturamento);
}

bool TDavFaturamentoBO::trocoAbatido(const TVenda &pVenda) const
{
    const TParamdav &p = parametros();
    const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
    const double troco = pagamentos.Dav_encerramento.TrocoGerado;
    return p.GeraTrocoCredito == 1
        && (p.DinheiroGerarTrocoCredito == 1 || p.DinheiroGerarTrocoCredito == 3) && troco > 0
        && pagamentos.Dinheiro > troco;
}

namespace {

TMovimen movimentoDavFaturamento(const TVenda &pVenda, const QString &pCodEmpresa,
                                 const QString &pConta, const QString &pHistorico, double pValor,
                                 const QString &pDc, const QString &pLancAvulso)
{
    TMovimen m;
    m.Numord = numOrdDavFaturamento();
    m.Codempresa = pCodEmpresa;
    m.Dt_movimento = QDateTime(TSessao::get().DataMov(), QTime());
    m.Contacx = pConta;
    m.Historico = pHistorico;
    m.Valormov = pValor;
    m.Dc = pDc;
    m.Numdocorig = g_prefixoDavFaturamento + pVenda.CodigoPedido();
    m.Lancavulso = pLancAvulso;
    m.Usuario = usuarioDavFaturamento();
    m.Codturno = turnoDavFaturamento(TSessao::get().Filial().Codempresa);
    return m;
}

QString contaOuVazioDavFaturamento(const QString &pConta)
{
    return pConta.trimmed().isEmpty() ? u"VAZIO"_s : pConta;
}

} // namespace

void TDavFaturamentoBO::GeraCaixaDinheiro(TVenda &pVenda, const QString &pChave,
                                          const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        if (pagamentos.Dinheiro == 0)
            return;
        const TParamdav &p = parametros();
        registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de caixa dinheiro"_s);
        const bool permitido = caixaPermitidoDavFaturamento(pOperacao, p.ContaCaixaDinheiro)
            && (pOperacao->Intcxa != u"3"_s || pergunta(g_perguntaDinheiroDavFaturamento));
        if (!permitido) {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa dinheiro não gerado. \rTipo Operação: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Codoper) + u", Intcxa:"_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Intcxa)
                                       + u", Conta caixa: "_s + contaOuVazioDavFaturamento(p.ContaCaixaDinheiro));
            return;
        }
        double valor = pagamentos.Dinheiro;
        if (trocoAbatido(pVenda))
            valor -= pagamentos.Dav_encerramento.TrocoGerado;
        const TMovimen m = movimentoDavFaturamento(
            pVenda, p.Codempresa, p.ContaCaixaDinheiro,
            u"Dinheiro, Pré-venda "_s + pVenda.CodigoPedido(), valor, u"C"_s, u"N"_s);
        if (TMovimenDao(conexao()).FInsere(m, 0))
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Caixa dinheiro gerado"_s);
        else
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa dinheiro não gerado, banco não gravou."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar caixa de dinheiro. \rMotivo: "_s, e);
    }
}

void TDavFaturamentoBO::GeraCaixaTroco(TVenda &pVenda, const QString &pChave,
                                       const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const double troco = pagamentos.Dav_encerramento.TrocoGerado;
        if (troco == 0 || trocoAbatido(pVenda))
            return;
        const TParamdav &p = parametros();
        registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de caixa troco"_s);
        const bool permitido = caixaPermitidoDavFaturamento(pOperacao, p.ContaCaixaTroco)
            && (pOperacao->Intcxa != u"3"_s || pergunta(g_perguntaTrocoDavFaturamento));
        if (!permitido) {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa troco não gerado. \rTipo Operação: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Codoper) + u", Intcxa:"_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Intcxa)
                                       + u", Conta caixa: "_s + contaOuVazioDavFaturamento(p.ContaCaixaTroco));
            return;
        }
        const TMovimen m = movimentoDavFaturamento(
            pVenda, filialDavFaturamento(*pVenda.Cabecalho()), p.ContaCaixaTroco,
            u"Troco, Pré-venda "_s + pVenda.CodigoPedido(), troco, u"D"_s, u"N"_s);
        if (TMovimenDao(conexao()).FInsere(m, 0))
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Caixa troco gerado"_s);
        else
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa troco não gerado, banco não gravou."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar caixa de troco. \rMotivo: "_s, e);
    }
}

bool TDavFaturamentoBO::GravaCheques(TVenda &pVenda, const QString &pChave,
                                     const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        if (pagamentos.Cheques.Count() == 0 || pagamentos.Cheques.TotalChequeGeral() <= 0)
            return false;
        const QString intpredata = operDavFaturamento(pOperacao, &TCdoperc::Intpredata);
        const QString naoGravado = u"Cheque não gravado. \rTipo Operação: "_s
            + operDavFaturamento(pOperacao, &TCdoperc::Codoper) + u", Intpredata:"_s + intpredata;
        if (intpredata == u"1"_s
            || (intpredata == u"3"_s && !pergunta(g_perguntaChequeDavFaturamento))) {
            registraDavFaturamento(u"PRETERC"_s, pChave, TTipoAcaoLog::tpDesativou, naoGravado);
            return false;
        }
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString filial = filialDavFaturamento(cabecalho);
        const bool importado = !cabecalho.Codpedidoimportado.trimmed().isEmpty()
            && !cabecalho.CodEmpresaImportado.trimmed().isEmpty();
        TPretercDaoImpl dao(conexao());
        for (qsizetype i = 0; i < pagamentos.Cheques.Count(); ++i) {
            const TCheque &cheque = pagamentos.Cheques.FCheque(i);
            const QString numOrd = numOrdDavFaturamento();
            std::optional<TPreterc> existente;
            if (importado)
                existente = dao.FRetorna(filial, cheque.CodBanco, cheque.Agencia, cheque.Conta,
                                         cheque.NumeroCheque);
            TPreterc linha(cheque, TSessao::get().Filial().Codempresa, cabecalho.Codcliente,
                           cabecalho.Codvendedor, numOrd, usuarioDavFaturamento());
            linha.Numdocorig = cabecalho.Tipopedido + cabecalho.Codpedido;
            linha.Historico = (u"Ref. Pré-venda "_s + cabecalho.Codpedido + u" do dia "_s
                               + TSessao::get().DataMov().toString(u"dd/MM/yyyy"_s) + u" Ch. "_s
                               + cheque.NumeroCheque)
                                  .left(60);
            if (existente) {
                linha.Codempresa = existente->Codempresa;
                dao.FUpdate(linha);
            } else {
                dao.FInsere(linha);
            }
            registraDavFaturamento(u"PRETERC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Cheque: "_s + linha.ToString() + u" gravado."_s);
        }
        return true;
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"PRETERC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Exception: "_s,
                                   u"Não foi possível gravar os cheques.\rMotivo: "_s, e);
    }
}

void TDavFaturamentoBO::GeraCaixaChequeAVista(TVenda &pVenda, const QString &pChave,
                                              const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const double valor = pagamentos.Cheques.TotalAvista();
        if (pagamentos.Cheques.Count() == 0 || valor == 0)
            return;
        const TParamdav &p = parametros();
        registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de caixa, cheque a vista"_s);
        const bool permitido = caixaPermitidoDavFaturamento(pOperacao, p.ContaCaixaChequeAVista)
            && (!chequeCaixaPerguntaDavFaturamento(pOperacao)
                || pergunta(g_perguntaChequeAVistaDavFaturamento));
        if (!permitido) {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa cheque a vista não gerado, Tipo Operação: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Codoper)
                                       + u", Tpop.Intcxa: "_s + operDavFaturamento(pOperacao, &TCdoperc::Intcxa)
                                       + u", TpOP.Intpredata: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Intpredata)
                                       + u", Conta caixa: "_s
                                       + contaOuVazioDavFaturamento(p.ContaCaixaChequeAVista));
            return;
        }
        const TMovimen m = movimentoDavFaturamento(
            pVenda, p.Codempresa, p.ContaCaixaChequeAVista,
            u"Cheque a vista, Pré-venda "_s + pVenda.CodigoPedido(), valor, u"C"_s, u"N"_s);
        if (TMovimenDao(conexao()).FInsere(m, 0))
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Caixa cheque a vista gerado"_s);
        else
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa cheque a vista não gerado"_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(
            u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou, u"Exception: "_s,
            u"Não foi possível gerar caixa de cheque a vista. \rMotivo: "_s, e);
    }
}

void TDavFaturamentoBO::GeraCaixaChequeAPrazo(TVenda &pVenda, const QString &pChave,
                                              const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const double valor = pagamentos.Cheques.TotalPreDatado();
        if (pagamentos.Cheques.Count() == 0 || valor == 0)
            return;
        const TParamdav &p = parametros();
        registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de caixa, cheque a a prazo"_s);
        const bool permitido = caixaPermitidoDavFaturamento(pOperacao, p.ContaCaixaChequeAPrazo)
            && (!chequeCaixaPerguntaDavFaturamento(pOperacao)
                || pergunta(g_perguntaChequeAPrazoDavFaturamento));
        if (!permitido) {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa cheque a prazo não gerado, Tipo Operação: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Codoper)
                                       + u", Tpop.Intcxa: "_s + operDavFaturamento(pOperacao, &TCdoperc::Intcxa)
                                       + u", TpOP.Intcxa: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Intpredata)
                                       + u", Conta caixa: "_s
                                       + contaOuVazioDavFaturamento(p.ContaCaixaChequeAPrazo));
            return;
        }
        const TMovimen m = movimentoDavFaturamento(
            pVenda, p.Codempresa, p.ContaCaixaChequeAPrazo,
            u"Cheque a prazo, Pré-venda "_s + pVenda.CodigoPedido(), valor, u"C"_s, u"N"_s);
        if (TMovimenDao(conexao()).FInsere(m, 0))
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Caixa cheque a prazo gerado."_s);
        else
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Caixa cheque a prazo não gerado."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(
            u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao, u"Exception: "_s,
            u"Não foi possível gerar caixa de cheque a prazo. \rMotivo: "_s, e);
    }
}

double TDavFaturamentoBO::valorCaixaReceber(const TVenda &pVenda, const QString &pChave,
                                            bool pRegistra) const
{
    const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
    const TReceber &receber = pagamentos.Receber;
    const QString codPrazo = receber.Prazo.Codprazo.trimmed();
    if (codPrazo.isEmpty())
        return 0.0;
    if ((receber.Prazo.Gerarcxatotal == u"S"_s) || codPrazo == u"000"_s) {
        const double valor = receber.TotalComJuros();
        if (pRegistra)
            registraDavFaturamento(u"PREVENDA"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Valor Caixa:"_s + QString::number(valor)
                                       + u" Gera Caixa Total: "_s
                                       + (receber.Prazo.Gerarcxatotal == u"S"_s ? u"sim"_s
                                                                                : u"não"_s)
                                       + u" CodPrazo: "_s + codPrazo);
        return valor;
    }
    if (receber.Parcelas.isEmpty())
        return -1.0;
    const TParcela &primeira = receber.Parcelas.first();
    const QString liquidar = TParametrosBO::get().ParaCad().Liquidardocavistarec;
    if (liquidar == u"S"_s) {
        if (primeira.dtEmissao.date() == primeira.DtVencimento.date()) {
            const double valor = primeira.ValorComJuros();
            if (pRegistra)
                registraDavFaturamento(u"PREVENDA"_s, pChave, TTipoAcaoLog::tpInclusao,
                                       u"Liquidardocavistarec = S ValorDoCaixa:"_s
                                           + QString::number(valor) + u" DtEmissao: "_s
                                           + primeira.dtEmissao.toString(u"dd/MM/yyyy"_s)
                                           + u" DtVencimento: "_s
                                           + primeira.DtVencimento.toString(u"dd/MM/yyyy"_s));
            return valor;
        }
    } else if (liquidar == u"2"_s) {
        if (primeira.DtVencimento.date() == pVenda.Cabecalho()->Datapedido.date()) {
            const double valor = primeira.ValorComJuros();
            if (pRegistra)
                registraDavFaturamento(u"PREVENDA"_s, pChave, TTipoAcaoLog::tpInclusao,
                                       u"Liquidardocavistarec = 2 ValorDoCaixa:"_s
                                           + QString::number(valor) + u" Datapedido: "_s
                                           + pVenda.Cabecalho()->Datapedido.toString(
                                               u"dd/MM/yyyy"_s)
                                           + u" DtVencimento: "_s
                                           + primeira.DtVencimento.toString(u"dd/MM/yyyy"_s));
            return valor;
        }
    }
    return 0.0;
}

void TDavFaturamentoBO::GeraCaixaReceber(TVenda &pVenda, const QString &pChave,
                                         const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const TParamdav &p = parametros();
        bool gerado = false;
        const QString codPrazo = pagamentos.Receber.Prazo.Codprazo.trimmed();
        const QString naoGerado = u"Caixa do contas a receber não gerado, Tipo Operação: "_s
            + operDavFaturamento(pOperacao, &TCdoperc::Codoper) + u", Tpop.Intcxa: "_s
            + operDavFaturamento(pOperacao, &TCdoperc::Intcxa) + u", TpOP.Intcxa: "_s
            + operDavFaturamento(pOperacao, &TCdoperc::Intpredata) + u", Conta caixa: "_s
            + contaOuVazioDavFaturamento(p.ContaCaixaReceber);
        if (pOperacao && pOperacao->Intcxa != u"1"_s && !codPrazo.isEmpty()) {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Geração de caixa do contas a receber"_s);
            const double valor = valorCaixaReceber(pVenda, pChave, true);
            if (valor < 0) {
                registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou, naoGerado);
            } else if (valor > 0) {
                // A blank cash account makes no entry, as in every other cash step.
                if (p.ContaCaixaReceber.trimmed().isEmpty()
                    || (pOperacao->Intcxa == u"3"_s
                        && !pergunta(g_perguntaReceberDavFaturamento))) {
                    registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                           naoGerado);
                } else {
                    const QString liquidar = TParametrosBO::get().ParaCad().Liquidardocavistarec;
                    const QString avulso = pOperacao->Gerarec != u"S"_s
                            || (liquidar == u"2"_s && codPrazo == u"000"_s)
                        ? u"S"_s
                        : u"N"_s;
                    const TPedidoc &cabecalho = *pVenda.Cabecalho();
                    gerado = GeraCaixa(pVenda,
                                       u"Ref. parte a vista do receber Pré-venda "_s
                                           + cabecalho.Codpedido + u" de "_s
                                           + cabecalho.Datapedido.toString(u"dd/MM/yyyy"_s),
                                       avulso, filialDavFaturamento(cabecalho), valor, pChave,
                                       p.ContaCaixaReceber);
                }
            }
        }
        registraDavFaturamento(u"MOVIMEN"_s, pChave,
                               gerado ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpDesativou,
                               u"Caixa de contas a receber "_s + (gerado ? QString() : u"não"_s)
                                   + u" gerado."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(
            u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao, u"Exception: "_s,
            u"Não foi possível gerar caixa de contas a receber.\rMotivo: "_s, e);
    }
}

bool TDavFaturamentoBO::GeraCaixa(TVenda &pVenda, const QString &pHistorico,
                                  const QString &pLancAvulso, const QString &pCodEmpresa,
                                  double pValor, const QString &pChave, const QString &pContaCaixa)
{
    try {
        registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de caixa "_s + pHistorico);
        const QString empresa =
            pCodEmpresa.isEmpty() ? TSessao::get().Filial().Codempresa : pCodEmpresa;
        const TMovimen m = movimentoDavFaturamento(pVenda, empresa, pContaCaixa, pHistorico,
                                                   pValor, u"C"_s, pLancAvulso);
        const bool gravou = TMovimenDao(conexao()).FInsere(m, 0);
        registraDavFaturamento(u"MOVIMEN"_s, pChave,
                               gravou ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpDesativou,
                               u"Caixa "_s + pHistorico
                                   + (gravou ? u" gerado."_s : u" não gerado, banco não gravou."_s));
        return gravou;
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar caixa de "_s + pHistorico
                                       + u". \rMotivo: "_s,
                                   e);
    }
}

void TDavFaturamentoBO::GeraCredito(TVenda &pVenda, const QString &pChave)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const double credito = pagamentos.Dav_encerramento.CreditoGerado;
        if (credito == 0)
            return;
        registraDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Geração de crédito."_s);
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString filial = filialDavFaturamento(cabecalho);
        TCreditos c;
        c.Filial = TFiliais();
        c.Filial->Codempresa = filial;
        c.setCodEmpresa(filial);
        c.Tipodocumento = cabecalho.Tipopedido;
        c.Documento = cabecalho.Codpedido;
        c.Codcliente = cabecalho.Codcliente;
        c.Tiporegistro = u"C"_s;
        c.Tipodocumentobaixa = u"0"_s;
        c.Documentobaixa = u"00000000"_s;
        c.Datamovimento = QDateTime(TSessao::get().DataMov(), QTime());
        c.Valormovimento = credito;
        c.Valoraproveitado = 0;
        c.Usuarioinc = usuarioDavFaturamento();
        c.CodTurno = turnoDavFaturamento(filial);
        c.Datahorainc = agoraDavFaturamento();
        c.Formorigemregistro = u"UDAVFaturamentoBO"_s;
        if (TCreditosDaoImpl(conexao()).FInsere(c))
            registraDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Crédito gerado."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar crédito. \rMotivo: "_s, e);
    }
}

void TDavFaturamentoBO::AproveitaCredito(TVenda &pVenda, const QString &pChave,
                                         const TCdoperc *pOperacao)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        if (pagamentos.Creditos.isEmpty() || pagamentos.Creditos.TotalUtilizado() == 0)
            return;
        TVendaBO vendaBO(conexao());
        if (pOperacao && pOperacao->Gerarec == u"N"_s && pOperacao->Intcxa == u"1"_s
            && pOperacao->Intpredata == u"1"_s) {
            vendaBO.atualizaCredito(pVenda);
            return;
        }
        const std::optional<TColDavpv_credito> reservas = vendaBO.fPreparaPagamentoCredito(pVenda);
        if (!reservas) {
            registraDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Não foram informados valores para aproveitamento de crédito."_s);
            return;
        }
        TDavpv_creditoDaoImpl reservaDao(conexao());
        for (const TDavpv_credito &r : *reservas) {
            if (!reservaDao.Fretorna(r))
                reservaDao.FInsere(r);
            else if (r.Valorreservado <= 0)
                reservaDao.fDeleta(r);
            else
                reservaDao.FUpdate(r);
        }
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString filial = filialDavFaturamento(cabecalho);
        TCreditosDaoImpl dao(conexao());
        bool gravou = false;
        for (const TDavpv_credito &usado : pagamentos.Creditos) {
            std::optional<TCreditos> concedido =
                dao.FRetorna(usado.CodEmpresa, usado.Tipodocumento, usado.Documento,
                             cabecalho.Codcliente, u"C"_s, u"0"_s, u"00000000"_s,
                             usado.CodEmpresaOrigem);
            if (!concedido)
                throw EBase(u"Crédito do documento "_s + usado.Documento
                            + u" não encontrado para o cliente "_s + cabecalho.Codcliente + u"."_s);
            // A use beyond what is left of the credit would leave the customer a negative balance.
            if (usado.Valorreservado > concedido->ValorDisponivel() + 0.001)
                throw EBase(u"O valor utilizado do crédito do documento "_s + usado.Documento
                            + u" é maior que o saldo disponível."_s);
            concedido->Valoraproveitado += usado.Valorreservado;
            gravou = dao.FUpdate(*concedido) || gravou;
            if (usado.Valorreservado > 0) {
                TCreditos uso;
                uso.Filial = TFiliais();
                uso.Filial->Codempresa = usado.CodEmpresa;
                uso.setCodEmpresa(usado.CodEmpresa);
                uso.Tiporegistro = u"M"_s;
                uso.Tipodocumento = usado.Tipodocumento;
                uso.Documento = usado.Documento;
                uso.Valormovimento = usado.Valorreservado;
                uso.Codcliente = cabecalho.Codcliente;
                uso.Tipodocumentobaixa = cabecalho.Tipopedido;
                uso.Documentobaixa = cabecalho.Codpedido;
                uso.Datamovimento = QDateTime(TSessao::get().DataMov(), QTime());
                uso.Usualteracao = usuarioDavFaturamento();
                uso.Formorigemregistro = u"uDAVFaturamentoBO"_s;
                uso.CodEmpresaOrigem = usado.CodEmpresaOrigem;
                uso.CodTurno = turnoDavFaturamento(filial);
                gravou = dao.FInsere(uso) || gravou;
            }
        }
        if (gravou)
            registraDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Crédito aproveitado"_s);
        else
            registraDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Não houve aproveitamento de crédito, banco não gravou."_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"CREDITOS"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível aproveitar crédito. \rMotivo: "_s, e);
    }
}

// ---------------------------------------------------------------------------------------------
// Receivables, agreements, financing and bank

std::unique_ptr<TCondicaoPagamento>
TDavFaturamentoBO::MontaCondicaoPagamento(TVenda &pVenda, TVinculo pVinculo, double pValor,
                                          int pIndice, const QString &pTipoDoc)
{
    const TPedidoc &cabecalho = *pVenda.Cabecalho();
    const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
    const TParamdav &p = parametros();
    auto c = std::make_unique<TCondicaoPagamento>();
    const QString filial = filialDavFaturamento(cabecalho);
    const QDate movimento = TSessao::get().DataMov();
    c->CodEmpresa = filial;
    c->CodVendedor = cabecalho.Codvendedor;
    const TParatlm tlm = TParametrosBO::get().ParaTlm();
    const std::optional<TParamdav> davLogado =
        TParametrosBO::get().getParamdav(TSessao::get().Filial().Codempresa);
    if (davLogado && davLogado->UtilizaControledeEntregasDAV == u"S"_s
        && tlm.Gerarrecdataentrega == u"S"_s && cabecalho.Dataentrega.isValid()
        && cabecalho.Dataentrega.date() >= QDate::currentDate())
        c->DataEmissao = cabecalho.Dataentrega;
    else if (tlm.Gerarrecdatafatura == u"S"_s)
        c->DataEmissao = QDateTime(movimento, QTime());
    else
        c->DataEmissao = cabecalho.Datapedido;
    c->CodOper = cabecalho.Operacao ? cabecalho.Operacao->Codoper : QString();
    c->CodPrazo = cabecalho.Codprazo;
    c->CodProjeto = 0;
    c->DocumentoOrigem = cabecalho.Codpedido;
    c->TipoPedido = cabecalho.Tipopedido;
    c->Usuario = usuarioDavFaturamento();
    c->Sistema = TSessao::get().Sistema();
    c->DataMov = QDateTime(movimento, QTime());
    c->TipoDoc = pTipoDoc;
    c->Vinculo = pVinculo;
    c->CodMoeda = u"01"_s;
    c->NumOrd = numOrdDavFaturamento();
    c->Observacao = u"Ref. a  Pré-venda "_s + cabecalho.Codpedido + u" do dia "_s
        + movimento.toString(u"dd/MM/yyyy"_s);
    switch (pVinculo) {
    case tvNull:
    case tvParcelas: {
        const TReceber &receber = pagamentos.Receber;
        c->CodPrazo = receber.Prazo.Codprazo;
        c->Documento = filial + cabecalho.Tipopedido + cabecalho.Codpedido;
        c->CodAgente = cabecalho.Codcliente;
        c->ContaCaixa = p.ContaCaixaReceber;
        c->ValorTotal = receber.TotalComJuros();
        c->TotalValorVenda = c->ValorTotal;
        c->CodBanco = receber.Prazo.Codbanco;
        if (receber.InformouManualmente) {
            const int quantidade = int(receber.Parcelas.size());
            double somaComJuros = 0;
            for (const TParcela &parcela : receber.Parcelas) {
                double valor = 0;
                if (parcela.TaxaDeJuros > 0.001) {
                    valor = ValorParcelaComJuros(receber.TotalSemJuros(),
                                                 parcela.TaxaDeJuros / 100.0, quantidade);
                    somaComJuros += valor;
                } else {
                    valor = parcela.ValorComJuros();
                }
                TParcelas nova(pTipoDoc, QString(), parcela.DtVencimento, valor, 0);
                nova.NumParcela = parcela.NumeroParcela;
                c->ColecaoParcelas.append(nova);
            }
            if (somaComJuros > 0.001) {
                c->ValorTotal = receber.TotalSemJuros();
                c->TotalValorVenda = c->ValorTotal;
            }
        }
        break;
    }
    case tvConvenio: {
        const TPagamentoEmConvenio &pagamento = pagamentos.CartoesPOS.at(pIndice);
        std::optional<TCartcon> convenio = pagamento.Convenio;
        if (convenio && convenio->Codcliente.isEmpty() && !convenio->Codigo.isEmpty())
            if (const auto lido = TCartconDao(conexao()).FRetorna(convenio->Codigo))
                convenio = lido;
        c->Documento = cabecalho.Codpedido + cabecalho.Tipopedido
            + QString::number(pIndice + 1).rightJustified(2, u'0');
        c->CodAgente = convenio ? convenio->Codcliente : QString();
        c->ContaCaixa = convenio ? convenio->Contacxa : QString();
        c->ValorTotal = pagamento.Valor;
        c->TotalValorVenda = pagamento.Valor;
        c->CodBanco = convenio ? convenio->Codbanco : QString();
        c->CodVinculo = convenio ? convenio->Codigo : QString();
        c->CodAutorizacao = pagamento.CodAutorizacao;
        c->DoctoAutorizacao = pagamento.DoctoAutorizacao;
        break;
    }
    case tvFinanceira: {
        const TDavpv_financiamento &f = pagamentos.Financiamento;
        c->Documento = cabecalho.Codpedido + cabecalho.Tipopedido;
        c->ContaCaixa = p.ContaCaixaFinanceira;
        c->ValorTotal = f.Valorfinanciado;
        c->TotalValorVenda = f.Valorfinanciado;
        c->CodVinculo = f.Codfinanceira;
        c->CodFormaVinculo = f.CodFormaPagamento();
        c->CodPlanoVinculo = f.Codplano;
        c->ValorTacVinculo = f.Tac;
        c->ValorTacLojaVinculo = f.Tacloja;
        c->ValorSeguroVinculo = f.Segurofinanciamento;
        c->CodProjeto = 0;
        break;
    }
    default:
        break;
    }
    if (pValor != 0)
        c->ValorTotal = pValor;
    return c;
}

void TDavFaturamentoBO::GeraReceber(TCondicaoPagamento &pCondicao)
{
    try {
        TCondicaoPagamentoDAO(conexao()).PGeraReceber(pCondicao, 0, false);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao gerar o receber:\rMotivo: "_s + mensagemDe(e),
                             e);
    }
}

namespace {

const QString g_frasePagamentoDavFaturamento =
    u"Ocorreu um erro ao gerar forma de pagamento:\rMotivo: "_s;

QString tipoDocDavFaturamento(const TParamdav &pParametros,
                              QString TTipodoctocontasreceberdav::*pCampo)
{
    return pParametros.TipoDoctoContasReceberDav ? (*pParametros.TipoDoctoContasReceberDav).*pCampo
                                                 : QString();
}

} // namespace

void TDavFaturamentoBO::GravaContasReceber(TVenda &pVenda, const QString &pChave)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const TReceber &receber = pagamentos.Receber;
        if (receber.TotalSemJuros() <= 0)
            return;
        const double valor =
            receber.TotalComJuros() > pagamentos.ValorApagar ? pagamentos.ValorApagar : 0.0;
        registraDavFaturamento(u"DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Iniciando processo de geração de Documentos a Receber"_s);
        const std::optional<TCdoperc> operacao = operacaoDoDav();
        if (!operacao) {
            registraDavFaturamento(
                u"DOCUREC"_s, pChave, TTipoAcaoLog::tpDesativou,
                u"Processo de geração de receber interrompido, Tipo de Operação nulo"_s);
            return;
        }
        const TVinculo vinculo = receber.InformouManualmente ? tvNull : tvParcelas;
        const QString tipo = !receber.TipoDocto.isEmpty()
            ? receber.TipoDocto
            : tipoDocDavFaturamento(parametros(), &TTipodoctocontasreceberdav::TipoDocpgreceber);
        if (operacao->Gerarec != u"S"_s) {
            registraDavFaturamento(u"DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Tipo de operação "_s + operacao->Codoper
                                       + u" não gera receber."_s);
            return;
        }
        GeraReceber(*MontaCondicaoPagamento(pVenda, vinculo, valor, 0, tipo));
        registraDavFaturamento(u"DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Documento(s) incluído(s) com sucesso!"_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"DOCUREC"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception : "_s, g_frasePagamentoDavFaturamento, e);
    }
}

void TDavFaturamentoBO::GravaConvenios(TVenda &pVenda, const QString &pChave)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        if (pagamentos.CartoesPOS.TotalPos() <= 0)
            return;
        registraDavFaturamento(u"CONVENCEFAT"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Iniciando processo de geração de registros CONVENCEFAT."_s);
        if (!TConvencefatDAO(conexao()).gravaConvEnceFat(pVenda))
            throw EBase(u"Não foi possível gravar registros na CONVENCEFAT."_s);
        registraDavFaturamento(u"CONVENCEFAT"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Registros gravados com sucesso na CONVENCEFAT."_s);
        const std::optional<TCdoperc> operacao = operacaoDoDav();
        if (!operacao) {
            registraDavFaturamento(
                u"CONVENCEFAT-DOCUREC"_s, pChave, TTipoAcaoLog::tpDesativou,
                u"Processo de geração de receber interrompido, Tipo de Operação nulo"_s);
            throw EBase(u"Não foi possível encontrar o tipo de operação."_s);
        }
        if (operacao->Gerarec != u"S"_s) {
            registraDavFaturamento(u"CONVENCEFAT-DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Tipo de operação "_s + operacao->Codoper
                                       + u" não gera receber."_s);
            return;
        }
        const QString tipo =
            tipoDocDavFaturamento(parametros(), &TTipodoctocontasreceberdav::TipoDocpgconvenio);
        for (int i = 0; i < int(pagamentos.CartoesPOS.size()); ++i)
            GeraReceber(*MontaCondicaoPagamento(pVenda, tvConvenio, 0, i, tipo));
        registraDavFaturamento(u"CONVENCEFAT-DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Documento(s) incluído(s) com sucesso!"_s);
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"DOCUREC"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception : "_s, g_frasePagamentoDavFaturamento, e);
    }
}

void TDavFaturamentoBO::GravaFinanciamento(TVenda &pVenda, const TCdoperc *pOperacao,
                                           const QString &pChave)
{
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        TDavpv_financiamento financiamento = pagamentos.Financiamento;
        if (financiamento.Valorfinanciado <= 0)
            return;
        if (financiamento.Codfinanceira.trimmed().isEmpty()) {
            registraDavFaturamento(u"FINANCIAMENTO"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Não informado código de Financeira."_s);
            throw EBase(u"Não informado código de Financeira."_s);
        }
        const std::optional<TFinanceira> financeira =
            TFinanceiraDaoImpl(conexao()).FRetorna(financiamento.Codfinanceira);
        if (!financeira) {
            registraDavFaturamento(u"FINANCIAMENTO"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Não foi possível encontrar a Financeira."_s);
            throw EBase(u"Não foi possível encontrar a Financeira."_s);
        }
        const std::optional<TPlanosfinanc> plano = TPlanosfinancDaoImpl(conexao()).FRetorna(
            financiamento.Codfinanceira, financiamento.CodFormaPagamento(), financiamento.Codplano);
        registraDavFaturamento(u"FINANCIAMENTO"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Iniciando processo de geração de registros na FINANCIAMENTO."_s);
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString logada = TSessao::get().Filial().Codempresa;
        financiamento.Codempresa = logada;
        financiamento.Codvenda = cabecalho.Codpedido;
        financiamento.Tipovenda = cabecalho.Tipopedido;
        if (!TFinanciamentoDaoImpl(conexao()).FInsere(financiamento))
            throw EBase(u"Não foi possível gravar registros na FINANCIAMENTO."_s);
        registraDavFaturamento(u"FINANCIAMENTO"_s, pChave, TTipoAcaoLog::tpInclusao,
                               u"Registros gravados com sucesso na FINANCIAMENTO."_s);
        const TParamdav &p = parametros();
        const bool contaFinanceira = !p.ContaCaixaFinanceira.trimmed().isEmpty();
        if (pOperacao && pOperacao->Gerarec == u"S"_s && financeira->Gerarec == u"S"_s
            && contaFinanceira) {
            auto condicao = MontaCondicaoPagamento(
                pVenda, tvFinanceira, 0, 0,
                tipoDocDavFaturamento(p, &TTipodoctocontasreceberdav::TipoDocpgfinanceira));
            condicao->CodEmpresa = financeira->Codempresarec.trimmed().isEmpty()
                ? logada
                : financeira->Codempresarec;
            GeraReceber(*condicao);
            registraDavFaturamento(u"FINANCIAMENTO-DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Documento(s) incluído(s) com sucesso!"_s);
        } else {
            QString motivo;
            if (!pOperacao || pOperacao->Gerarec != u"S"_s)
                motivo = u"Tipo de operação "_s + operDavFaturamento(pOperacao, &TCdoperc::Codoper)
                    + u" não gera receber."_s;
            else if (financeira->Gerarec != u"S"_s)
                motivo = u"Financeira "_s + financeira->Codfinanceira + u" - "_s
                    + financeira->Descricao + u" não gera receber."_s;
            else
                motivo = u"Conta caixa de Financeira não preenchida."_s;
            registraDavFaturamento(u"FINANCIAMENTO-DOCUREC"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   motivo);
        }
        const bool caixa = financeira->Geracxa != u"N"_s && contaFinanceira && pOperacao
            && pOperacao->Intcxa != u"1"_s
            && (pOperacao->Intcxa != u"3"_s || pergunta(g_perguntaFinanciamentoDavFaturamento));
        if (caixa) {
            if (plano && plano->Entrada == u"S"_s)
                GeraCaixa(pVenda, u"Financiamento-Entrada, Pré-venda "_s + cabecalho.Codpedido,
                          u"N"_s, logada, financiamento.Valormensalidade, pChave,
                          p.ContaCaixaFinanceira);
            GeraCaixa(pVenda, u"Financiamento, Pré-venda "_s + cabecalho.Codpedido, u"N"_s, logada,
                      financiamento.Valorfinanciado, pChave, p.ContaCaixaFinanceira);
        } else {
            registraDavFaturamento(u"MOVIMEN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Caixa financiamento não gerado.\rTipo Operação: "_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Codoper) + u", Intcxa:"_s
                                       + operDavFaturamento(pOperacao, &TCdoperc::Intcxa)
                                       + u", Conta caixa: "_s + p.ContaCaixaFinanceira.trimmed()
                                       + u", Financeira.Geracxa: "_s + financeira->Geracxa);
        }
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"FINANCIAMENTO-DOCUREC"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception : "_s, g_frasePagamentoDavFaturamento, e);
    }
}

namespace {

QString empresaDaContaDavFaturamento(TFbConexao &pConexao, const QString &pBanco,
                                     const QString &pAgencia, const QString &pConta)
{
    const std::optional<TContas> conta = TContasDao(pConexao).FRetorna(pBanco, pAgencia, pConta);
    if (conta && conta->Empresa && !conta->Empresa->Codempresa.isEmpty())
        return conta->Empresa->Codempresa;
    return u"ZZ"_s;
}

QString numOrdBancoDavFaturamento() { return numOrdDavFaturamento().rightJustified(12, u'0'); }

bool semContaDavFaturamento(const QString &pBanco, const QString &pAgencia, const QString &pConta)
{
    return pBanco.trimmed().isEmpty() && pAgencia.trimmed().isEmpty()
        && pConta.trimmed().isEmpty();
}

} // namespace

bool TDavFaturamentoBO::GeraBancoDeposito(TVenda &pVenda, const QString &pChave)
{
    QString historico;
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const TDavpv_deposito &deposito = pagamentos.Deposito;
        if (deposito.Valor <= 0)
            return false;
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        const QString intban = cabecalho.Operacao ? cabecalho.Operacao->Intban : QString();
        const bool grava = intban == u"2"_s
            || (intban == u"3"_s && pergunta(g_perguntaDepositoDavFaturamento));
        bool gravou = false;
        if (grava) {
            registraDavFaturamento(u"MOVIBAN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Iniciando processo de geração de registros MOVIBAN."_s);
            const QString banco = deposito.codigoBanco();
            const QString agencia = deposito.codigoAgencia();
            if (!semContaDavFaturamento(banco, agencia, deposito.Conta)) {
                const QString pedido8 = zeros8DavFaturamento(cabecalho.Codpedido);
                TMoviban m;
                m.Codempresa = empresaDaContaDavFaturamento(conexao(), banco, agencia,
                                                            deposito.Conta);
                m.Codbanco = banco;
                m.Codagen = agencia;
                m.Conta = deposito.Conta;
                m.Datamov = QDateTime(TSessao::get().DataMov(), QTime());
                m.Numord = numOrdBancoDavFaturamento();
                m.Tipolanc = TParametrosBO::get().ParaFat().Tipolandepositopdv;
                m.Numdoc = deposito.Documento;
                m.Dc = u"C"_s;
                m.Valormov = deposito.Valor;
                m.Conciliado = u"N"_s;
                m.Lancavulso = u"S"_s;
                m.Codmoeda = u"01"_s;
                m.Ctcontab = 0;
                historico = deposito.Historico + u"(Pré-Venda "_s + pedido8 + u")"_s;
                m.Historico = historico;
                m.Datahora = agoraDavFaturamento();
                m.Numdocorig = cabecalho.Tipopedido + pedido8;
                m.CodEmpresaOrigem = filialDavFaturamento(cabecalho);
                gravou = TMovibanDao(conexao()).FInsere(m);
            }
        }
        registraDavFaturamento(u"MOVIBAN"_s, pChave,
                               gravou ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpDesativou,
                               u"Banco "_s + historico
                                   + (gravou ? u" gerado."_s : u" não gerado, banco não gravou."_s));
        return gravou;
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIBAN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar banco de "_s + historico
                                       + u". \rMotivo: "_s,
                                   e);
    }
}

bool TDavFaturamentoBO::GeraBancoPagamentoDigital(TVenda &pVenda, const QString &pChave)
{
    QString historico;
    bool gravou = false;
    try {
        const TColPagamentos &pagamentos = pagamentosDavFaturamento(pVenda);
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        if (pagamentos.CartDigitais.Total() <= 0 || !cabecalho.Operacao
            || cabecalho.Operacao->Intban == u"1"_s)
            return false;
        TConfigcarteiradigitalDAO configuracoes(conexao());
        const QString pedido8 = zeros8DavFaturamento(cabecalho.Codpedido);
        for (const TPagamentoDigital &pagamento : pagamentos.CartDigitais) {
            if (pagamento.Status != TPagamentoDigital::stConcluida)
                continue;
            // A payment received without its wallet's bank would leave the bank balance short.
            const std::optional<TConfigcarteiradigital> config = configuracoes.Retorna(
                TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pagamento.IdConfigCarteiraDigital));
            if (!config)
                throw EBase(u"Configuração da carteira digital "_s
                            + QString::number(pagamento.IdConfigCarteiraDigital)
                            + u" não encontrada."_s);
            registraDavFaturamento(u"MOVIBAN"_s, pChave, TTipoAcaoLog::tpInclusao,
                                   u"Iniciando processo de geração de registros MOVIBAN."_s);
            if (semContaDavFaturamento(config->Banco, config->Agencia, config->Conta))
                throw EBase(u"A carteira digital "_s + config->DescricaoCarteira
                            + u" não possui banco, agência e conta configurados."_s);
            historico = u"Pagamento Digital "_s + config->DescricaoCarteira + u" (Pré-Venda "_s
                + pedido8 + u")"_s;
            TMoviban m;
            m.Codempresa = empresaDaContaDavFaturamento(conexao(), config->Banco, config->Agencia,
                                                        config->Conta);
            m.Codbanco = config->Banco;
            m.Codagen = config->Agencia;
            m.Conta = config->Conta;
            m.Datamov = QDateTime(TSessao::get().DataMov(), QTime());
            m.Numord = numOrdBancoDavFaturamento();
            m.Tipolanc = TParametrosBO::get().ParaFat().Tipolandepositopdv;
            m.Numdoc = cabecalho.Tipopedido + pedido8;
            m.Dc = u"C"_s;
            m.Valormov = pagamento.Valor;
            m.Conciliado = u"N"_s;
            m.Lancavulso = u"S"_s;
            m.Codmoeda = u"01"_s;
            m.Ctcontab = 0;
            m.Historico = historico;
            m.Datahora = agoraDavFaturamento();
            m.Numdocorig = cabecalho.Tipopedido + pedido8;
            m.CodEmpresaOrigem = filialDavFaturamento(cabecalho);
            m.IdPagamentoDigital = pagamento.Id;
            if (TMovibanDao(conexao()).FInsere(m)) {
                gravou = true;
                if (config->TaxaDescontoPix > 0.001)
                    GeraBancoTaxaPagamentoDigital(m.Codempresa, pChave, *config, pagamento);
            }
        }
        registraDavFaturamento(u"MOVIBAN"_s, pChave,
                               gravou ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpDesativou,
                               u"Banco "_s + historico
                                   + (gravou ? u" gerado."_s : u" não gerado, banco não gravou."_s));
        return gravou;
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIBAN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar banco de "_s + historico
                                       + u". \rMotivo: "_s,
                                   e);
    }
}

bool TDavFaturamentoBO::GeraBancoTaxaPagamentoDigital(const QString &pCodEmpresa,
                                                      const QString &pChave,
                                                      const TConfigcarteiradigital &pConfiguracao,
                                                      const TPagamentoDigital &pPagamento)
{
    QString historico;
    try {
        if (semContaDavFaturamento(pConfiguracao.Banco, pConfiguracao.Agencia,
                                   pConfiguracao.Conta))
            return false;
        const QString pedido8 = zeros8DavFaturamento(pPagamento.CodPedido);
        historico = u"Desconto da taxa de Pagamento Digital"_s + pConfiguracao.DescricaoCarteira
            + u" (Pré-Venda "_s + pedido8 + u")"_s;
        TMoviban m;
        m.Codempresa = pCodEmpresa;
        m.Codbanco = pConfiguracao.Banco;
        m.Codagen = pConfiguracao.Agencia;
        m.Conta = pConfiguracao.Conta;
        m.Datamov = pPagamento.Data.isValid() ? QDateTime(pPagamento.Data, QTime())
                                              : QDateTime(TSessao::get().DataMov(), QTime());
        m.Numord = numOrdBancoDavFaturamento();
        m.Tipolanc = pConfiguracao.TipoLancamentoTaxaPix;
        m.Numdoc = pPagamento.TipoPedido + pedido8;
        m.Dc = u"D"_s;
        switch (pConfiguracao.TipoTaxaDescontoPix) {
        case 0:
            m.Valormov = 0;
            break;
        case 1:
            m.Valormov = UClassFuncoes::TFuncoes::FRound(
                2, pPagamento.Valor * pConfiguracao.TaxaDescontoPix / 100.0);
            break;
        case 2:
            m.Valormov = pConfiguracao.TaxaDescontoPix;
            break;
        default:
            break;
        }
        m.Conciliado = u"N"_s;
        m.Lancavulso = u"S"_s;
        m.Codmoeda = u"01"_s;
        m.Cc = pConfiguracao.ContaCaixaTaxaPix;
        m.Historico = historico;
        m.Datahora = agoraDavFaturamento();
        m.Numdocorig = pPagamento.TipoPedido + pedido8;
        m.CodEmpresaOrigem = TSessao::get().Filial().Codempresa;
        m.IdPagamentoDigital = pPagamento.Id;
        const bool gravou = TMovibanDao(conexao()).FInsere(m);
        registraDavFaturamento(u"MOVIBAN"_s, pChave,
                               gravou ? TTipoAcaoLog::tpInclusao : TTipoAcaoLog::tpDesativou,
                               gravou ? u"Banco  gerado."_s : u"Banco  não gerado, banco não gravou."_s);
        return gravou;
    } catch (const std::exception &e) {
        falhaDoPassoDavFaturamento(u"MOVIBAN"_s, pChave, TTipoAcaoLog::tpDesativou,
                                   u"Exception: "_s,
                                   u"Não foi possível gerar banco de "_s + historico
                                       + u".\rMotivo: "_s,
                                   e);
    }
}
