#include "sales/payments/FormaPagamentoBO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.ServicosPedido.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "finance/accounting/ULancctbDao.h"
#include "finance/bank/UMovibanDao.h"
#include "finance/cash/UMovimenDao.h"
#include "finance/cash/UPericxaDao.h"
#include "finance/cheques/UPretercDaoImpl.h"
#include "finance/payables/UDocupagfaturaDao.h"
#include "finance/payables/UMovipagDao.h"
#include "finance/payables/UPcontasDao.h"
#include "finance/payments/UTipodocDao.h"
#include "finance/payments/classCondicaoPagamentoDAO.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "finance/receivables/UDocurecDao.h"
#include "finance/receivables/UMovirecDao.h"
#include "finance/stations/USaldostDao.h"
#include "integrations/wallets/UConfigcarteiradigitalDAO.h"
#include "invoicing/model/UNfsaidc.h"
#include "invoicing/model/UNfsaidcDao.h"
#include "invoicing/model/classFormaPagamentoPelvoraDAO.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/company/UParatlmDao.h"
#include "parameters/documents/UParanf.h"
#include "partners/records/UCartconDao.h"
#include "partners/records/UContasDao.h"
#include "partners/records/UFinanceiraDao.h"
#include "platform/EBase.h"
#include "purchasing/OrdemComprasBO.h"
#include "purchasing/model/UDocupagDao.h"
#include "purchasing/model/UNfentrcDao.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UProjetocDao.h"
#include "sales/UVendaNF.h"
#include "sales/model/UPedidoc.h"
#include "sales/payments/UCondpagDaoImpl.h"
#include "sales/payments/UCreditosDaoImpl.h"
#include "sales/payments/UPagamentoDigitalDAO.h"
#include "sales/payments/classFormaBancoDAO.h"
#include "sales/payments/classFormaChequeDAO.h"
#include "sales/payments/classFormaConvenioDAO.h"
#include "sales/payments/classFormaFinanciamentoDAO.h"
#include "tax/config/UCfopDao.h"

#include <QStringList>
#include <QTime>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

double round2FormaPagamentoBO(double pValor)
{
    return UClassFuncoes::TFuncoes::FRoundCientifico(2, pValor);
}

QString clienteDoReceber(const TDocurec &pReceber)
{
    return pReceber.TemCliente() ? pReceber.Cliente().Codcliente : pReceber.CodCliente();
}

/// Integer value of a text, or none when it is not one.
std::optional<qlonglong> inteiroFormaPagamentoBO(const QString &pTexto)
{
    bool ok = false;
    const qlonglong valor = pTexto.trimmed().toLongLong(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

} // namespace

QString numeroOrigemNotaSaida(const TNfsaidc &pNota)
{
    if (!pNota.Tipopedido.trimmed().isEmpty() && !pNota.Codpedido.trimmed().isEmpty())
        return pNota.Tipopedido + pNota.Codpedido;
    const std::optional<qlonglong> serie = inteiroFormaPagamentoBO(pNota.Serie);
    if (!serie)
        return u"VP"_s + pNota.Numnf;
    return u"VP"_s + pNota.Numnf + funcoes::StrZero(QString::number(*serie), 2);
}

TFormaPagamentoBO &TFormaPagamentoBO::getInstancia(TFbConexao &pConexao,
                                                   const QString & /*pCodEmpresa*/)
{
    static TFormaPagamentoBO instancia(pConexao, TSessao::getInstancia());
    return instancia;
}

TFormaPagamentoBO::TFormaPagamentoBO(TFbConexao &pConexao, TSessao &pSessao)
    : vConexao(pConexao)
    , vSessao(pSessao)
    , vParaTlm(TParatlmDao(pConexao).FRetorna().value_or(TParatlm()))
    , m_espera([](std::chrono::milliseconds pTempo) { std::this_thread::sleep_for(pTempo); })
{}

QString TFormaPagamentoBO::nomeUsuario() const
{
    return vSessao.Usuario().Usuario;
}

QString TFormaPagamentoBO::RetornaNumDocNFe(const QString &pNumeroNF, const QString &pSerie) const
{
    if (pNumeroNF.isEmpty() || pSerie.isEmpty())
        return QString();
    const QChar inicio = pSerie.at(0);
    const QString serie = inicio >= u'A' && inicio <= u'Z' ? u"0"_s : pSerie;
    const std::optional<qlonglong> numeroSerie = inteiroFormaPagamentoBO(serie);
    const std::optional<qlonglong> numero = inteiroFormaPagamentoBO(pNumeroNF);
    if (!numeroSerie || !numero)
        throw EBase(u"Falha ao retornar número do documento a receber para nota fiscal."_s);
    return QString::number(*numeroSerie) + QString::number(*numero).rightJustified(7, u'0');
}

void TFormaPagamentoBO::GeraCaixa(const QString &pCodEmp, const QString &pContaCxa,
                                  const QString &pHistorico, const QString &pNumOrd,
                                  const QString &pDC, const QString &pNumDocOrig,
                                  const QString &pLancAvulso, const QString &pCodEmpDesp,
                                  const QString &pSimulado, const QDateTime &pDataMov,
                                  double pValorMov) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar o caixa:\rMotivo: "_s, [&] {
        TMovimen caixa;
        caixa.Numord = pNumOrd;
        caixa.Codempresa = pCodEmp;
        caixa.Contacx = pContaCxa;
        caixa.Dt_movimento = pDataMov;
        caixa.Historico = pHistorico;
        caixa.Valormov = pValorMov;
        caixa.Dc = pDC;
        caixa.Numdocorig = pNumDocOrig;
        caixa.Lancavulso = pLancAvulso;
        caixa.Codempresadespesa = pCodEmpDesp;
        caixa.Simulado = pSimulado;
        if (caixa.Contacx.isEmpty() || caixa.Numord.isEmpty())
            return;
        TMovimenDao(vConexao).FInsere(caixa, 0);
    });
}

namespace {

/// A series 1 to 9 waits 200 ms a unit, 80 to 99 waits 20 ms a unit; the pause spaces out the
/// cash rows of invoices written together on one cash book.
std::chrono::milliseconds pausaCaixaVendaFormaPagamentoBO(const QString &pSerie)
{
    const int serie = static_cast<int>(inteiroFormaPagamentoBO(pSerie).value_or(0));
    if (serie >= 1 && serie <= 9)
        return std::chrono::milliseconds(serie * 200);
    if (serie >= 80 && serie <= 99)
        return std::chrono::milliseconds(serie * 20);
    return std::chrono::milliseconds(0);
}

const TPedidoc &cabecalhoFormaPagamentoBO(const TVendaNF &pVenda)
{
    static const TPedidoc vazio;
    return pVenda.Cabecalho() ? *pVenda.Cabecalho() : vazio;
}

QString clienteDoCabecalhoFormaPagamentoBO(const TVendaNF &pVenda)
{
    const TPedidoc &cabecalho = cabecalhoFormaPagamentoBO(pVenda);
    return cabecalho.Cliente && !cabecalho.Cliente->Codcliente.isEmpty()
               ? cabecalho.Cliente->Codcliente
               : cabecalho.Codcliente;
}

} // namespace

void TFormaPagamentoBO::GeraFormaPagamento(TFormaPagamentoPelvora &pFormaPagamento,
                                           TVendaNF &pVenda,
                                           const TFormaPagamentoPelvora *pFormaPagamentoImportado,
                                           bool /*pNfVarPedSomenteServico*/, int pValidaIntegracao)
{
    TFormaPagamentoPelvora &fp = pFormaPagamento;
    vVenda = &pVenda;
    vCdoperc = TCdopercDaoImpl(vConexao).FRetorna(fp.CodOperc);
    // Without its operation type nothing of the sale's finance could be written: an invoice
    // must not go on as if it had been.
    if (!vCdoperc)
        throw EBase(u"Tipo de operação \"%1\" não encontrado: a forma de pagamento da nota "
                    "fiscal não foi gerada."_s.arg(fp.CodOperc));
    const TCdoperc &operacao = *vCdoperc;
    const QString intCxa = operacao.Intcxa.trimmed();
    const bool geraReceber = operacao.Gerarec == u"S"_s;

    comPrefixoDeErro(u"Ocorreu um erro ao gerar forma de pagamento:\rMotivo: "_s, [&] {
        // The cash row goes with the rest: a failure further on must not leave it behind.
        TEscopoTransacao transacao(vConexao);
        if (intCxa == u"2"_s || (intCxa == u"3"_s && fp.GeraLivroCaixa))
            excluiCaixaVenda(fp);
        if ((intCxa == u"2"_s || fp.GeraLivroCaixa) && (fp.Caixa.Valormov > 0 || fp.Dinheiro > 0)
            && (operacao.Devvenda != u"S"_s || fp.GerouTrocoDev))
            geraCaixaVenda(fp);

        const TFormaPagamentoPelvoraDAO resumo(vConexao, vSessao);
        if (fp.TipoPedidoNF == u"VP"_s)
            resumo.PGravaEnceFatVariosPedidos(fp.CodEmpresaLogada, pVenda.SerieNF, pVenda.NumNF,
                                              fp.ContaCaixa, fp);
        else
            resumo.PGravaEnceFat(fp.CodEmpresaLogada, fp.TipoPedidoNF, fp.CodPedidoNF,
                                 fp.ContaCaixa, fp);
        if (fp.HouveAprovCredito && (!fp.SistemaOS || fp.TipoDoctoBaixaCredito != u"OS"_s))
            geraCreditoVenda(fp);
        geraConvenioVenda(fp, geraReceber);
        if (operacao.Intpredata.trimmed() != u"1"_s)
            geraChequeVenda(fp);
        if (operacao.Intban.trimmed() != u"1"_s)
            geraBancoVenda(fp, pFormaPagamentoImportado);
        geraFinanciamentoVenda(fp, geraReceber);
        GeraPagtoDigital(fp, pFormaPagamentoImportado, operacao.Intban, pValidaIntegracao);

        if ((geraReceber || vParaTlm.Impvenctonfsemcr == u"S"_s) && !fp.GerouReceber) {
            if (geraReceber)
                excluiReceberPedidos();
            TDadosReceberVenda dados;
            dados.Documento = !fp.Receber.Documento.isEmpty()
                                  ? fp.Receber.Documento
                                  : RetornaNumDocNFe(fp.CodNumeroNF, fp.SerieNF);
            dados.TipoDoc =
                !fp.Receber.TipoDoc.isEmpty() ? fp.Receber.TipoDoc : fp.CodDoctoNF.left(2);
            dados.CodAgente = fp.CodCliente;
            dados.CodPrazo = fp.Receber.CodPrazo;
            dados.CodProjeto = cabecalhoFormaPagamentoBO(pVenda).Codproj;
            dados.ValorTotal = fp.Receber.ValorTotal;
            vDadosCondPagto = montaCondicaoReceber(fp, dados);
            gravaReceber(vDadosCondPagto);
            fp.Receber = vDadosCondPagto;
        }
        if (cabecalhoFormaPagamentoBO(pVenda).Tipopedidoimportado != u"56"_s)
            resumo.formaPagtoUtilizadasA2(fp);
        transacao.Confirma();
    });
}

void TFormaPagamentoBO::excluiCaixaVenda(const TFormaPagamentoPelvora &pFp) const
{
    const TFormaPagamentoPelvoraDAO resumo(vConexao, vSessao);
    if (pFp.TipoPedidoNF != u"VP"_s) {
        if (pFp.ColecaoPedidos.isEmpty())
            return;
        const TPedidos &pedido = pFp.ColecaoPedidos.first();
        resumo.PExcluirMoviMen(pFp.CodEmpresaLogada,
                               pedido.TipoPedidoImportado + pedido.CodPedidoImportado);
        return;
    }
    for (const TPedidos &pedido : pFp.ColecaoPedidos) {
        QString origem = pedido.TipoPedido + pedido.CodPedido;
        QString ordemServico;
        funcoes::RetornaIdOrdemServico(vConexao, pedido.TipoPedido, pedido.CodPedido,
                                       pFp.CodCliente, pedido.CodEmpresa, ordemServico);
        if (!ordemServico.isEmpty())
            origem = u"OS"_s + funcoes::StrZero(ordemServico, 8);
        resumo.PExcluirMoviMen(pedido.CodEmpresa, origem);
    }
}

void TFormaPagamentoBO::geraCaixaVenda(const TFormaPagamentoPelvora &pFp) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar o caixa:\rMotivo: "_s, [&] {
        const std::chrono::milliseconds pausa = pausaCaixaVendaFormaPagamentoBO(pFp.SerieNF);
        if (pausa.count() > 0 && m_espera)
            m_espera(pausa);
        if (pFp.Caixa.Contacx.isEmpty() || pFp.Caixa.Numord.isEmpty())
            return;
        TMovimenDao(vConexao).FInsere(pFp.Caixa, 0);
    });
}

void TFormaPagamentoBO::geraCreditoVenda(const TFormaPagamentoPelvora &pFp) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar crédito:\rMotivo: "_s, [&] {
        const TFormaPagamentoPelvoraDAO resumo(vConexao, vSessao);
        if (vParaTlm.Usarcreditotodasfiliais != u"S"_s)
            resumo.PGravaCreditos(pFp.CodEmpresaLogada, pFp.TipoPedidoNF, pFp.CodPedidoNF,
                                  pFp.Usuario, pFp);
        else
            resumo.pCreditos(pFp);
    });
}

void TFormaPagamentoBO::geraConvenioVenda(TFormaPagamentoPelvora &pFp, bool pGeraReceber) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar a forma de pagamento convênio:\rMotivo: "_s, [&] {
        const TFormaConvenioDAO convenios(vConexao);
        if (pFp.TipoPedidoNF != u"VP"_s)
            convenios.PGravaConvEnceFat(pFp.CodEmpresaLogada, pFp.TipoPedidoNF, pFp.CodPedidoNF,
                                        pFp);
        else
            convenios.PGravaConvEnceFatVarPed(pFp.CodEmpresaLogada, pFp.CodNumeroNF, pFp.SerieNF,
                                              pFp);
        if (!pGeraReceber)
            return;
        for (std::size_t i = 0; i < pFp.ListaConvenio.Itens.size(); ++i) {
            TFormaConvenio &convenio = pFp.ListaConvenio.Itens[i];
            if (convenio.ValorConv() <= 0)
                continue;
            const std::optional<TCartcon> cartao =
                TCartconDao(vConexao).FRetorna(convenio.CodConvenio);
            convenio.Documento =
                pFp.CodNumeroNF + pFp.SerieNF + funcoes::StrZero(QString::number(i + 1), 2);
            TDadosReceberVenda dados;
            dados.Documento = convenio.Documento;
            dados.DoctoAutorizacao = convenio.DoctoAutorizacao;
            dados.CodAutorizacao = convenio.CodAutorizacao;
            dados.CodVinculo = convenio.CodConvenio;
            dados.Vinculo = tvConvenio;
            dados.CodProjeto = cabecalhoFormaPagamentoBO(*vVenda).Codproj;
            dados.CodPrazo = pFp.Receber.CodPrazo;
            dados.CodAgente = cartao ? cartao->Codcliente : pFp.CodCliente;
            dados.ValorTotal = convenio.ValorConv();
            dados.TipoDoc = pFp.CodDoctoNF.left(2);
            TCondicaoPagamento condicao = montaCondicaoReceber(pFp, dados);
            gravaReceber(condicao);
        }
    });
}

void TFormaPagamentoBO::geraChequeVenda(const TFormaPagamentoPelvora &pFp) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar a forma de pagamento em cheque:\rMotivo: "_s, [&] {
        const TFormaChequeDAO cheques(vConexao);
        if (pFp.TipoPedidoNF != u"VP"_s) {
            const TPedidos pedido =
                pFp.ColecaoPedidos.isEmpty() ? TPedidos() : pFp.ColecaoPedidos.first();
            cheques.PGravaPreTerc(pFp.CodEmpresaLogada, pedido.TipoPedidoImportado,
                                  pedido.CodPedidoImportado, pedido.TipoPedido, pedido.CodPedido,
                                  pFp.Usuario, pFp, u"Pedido"_s);
        } else {
            cheques.PGravaPreTerc(pFp.CodEmpresaLogada, QString(), QString(), pFp.TipoPedidoNF,
                                  pFp.CodPedidoNF, pFp.Usuario, pFp, u"NF"_s);
        }
    });
}

void TFormaPagamentoBO::geraBancoVenda(const TFormaPagamentoPelvora &pFp,
                                       const TFormaPagamentoPelvora *pFpImportado) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar a forma de pagamento banco:\rMotivo: "_s, [&] {
        const TFormaBancoDAO banco(vConexao);
        if (pFpImportado) {
            banco.PGravaEnceFatBanco(*pFpImportado);
            banco.PExcluirMoviBan(*pFpImportado);
        }
        banco.PGravaMoviBan(pFp.CodEmpresaLogada, pFp.CodEmpresaLogada, pFp.TipoPedidoNF,
                            pFp.CodPedidoNF, pFp.Usuario, pFp.CodNumeroNF, pFp, pFp.DataMov);
    });
}

void TFormaPagamentoBO::geraFinanciamentoVenda(TFormaPagamentoPelvora &pFp, bool pGeraReceber) const
{
    if (pFp.Financiamento.CodFinanceira.isEmpty())
        return;
    comPrefixoDeErro(u"Ocorreu um erro ao gerar a forma de pagamento financiamento:\rMotivo: "_s,
                     [&] {
                         TFormaFinanciamentoDAO(vConexao).PGravaFinanciamento(
                             pFp.CodEmpresaLogada, pFp.TipoPedidoNF, pFp.CodPedidoNF, pFp);
                         if (!pGeraReceber)
                             return;
                         const TFormaFinanciamento &financiamento = pFp.Financiamento;
                         const std::optional<TFinanceira> financeira =
                             TFinanceiraDaoImpl(vConexao).FRetorna(financiamento.CodFinanceira);
                         TDadosReceberVenda dados;
                         dados.Documento = pFp.TipoPedidoNF + pFp.CodPedidoNF;
                         dados.CodVinculo = financiamento.CodFinanceira;
                         dados.Vinculo = tvFinanceira;
                         dados.CodPlano = financiamento.CodPlano;
                         dados.CodForma = financiamento.FormaPgto;
                         dados.Tac = financiamento.Tac;
                         dados.TacLoja = financiamento.TacLoja;
                         dados.Seguro = financiamento.SeguroFinanciamento;
                         dados.CodPrazo = financeira ? financeira->Codprazo : pFp.Receber.CodPrazo;
                         dados.ValorTotal = financiamento.ValorFinanciado;
                         TCondicaoPagamento condicao = montaCondicaoReceber(pFp, dados);
                         gravaReceber(condicao);
                     });
}

TCondicaoPagamento TFormaPagamentoBO::montaCondicaoReceber(const TFormaPagamentoPelvora &pFp,
                                                           const TDadosReceberVenda &pDados) const
{
    const TPedidoc &cabecalho = cabecalhoFormaPagamentoBO(*vVenda);
    TCondicaoPagamento c;
    if (pDados.Vinculo == tvFinanceira) {
        c.CodPlanoVinculo = pDados.CodPlano;
        c.CodFormaVinculo = pDados.CodForma;
        c.ValorTacVinculo = pDados.Tac;
        c.ValorTacLojaVinculo = pDados.TacLoja;
        c.ValorSeguroVinculo = pDados.Seguro;
    } else {
        c.CodAgente = pDados.CodAgente;
        c.CodBanco = pFp.CodBanco;
        c.CodProjeto = pDados.CodProjeto;
    }
    c.CodEmpresa = pFp.CodEmpresaLogada;
    c.Documento = pDados.Documento;
    c.ValorTotal = pDados.ValorTotal;
    c.TipoDoc = pDados.TipoDoc;
    c.CodPrazo = pDados.CodPrazo;
    c.CodMoeda = u"01"_s;
    const QDate emissao =
        vParaTlm.Gerarecdtentrega == u"S"_s ? vVenda->DataEntrega : vVenda->DataEmissao;
    c.DataEmissao = QDateTime(emissao, QTime(0, 0));
    c.CodOper = cabecalho.Codoper;
    c.DocumentoOrigem = pFp.CodPedidoNF;
    c.TipoPedido = pFp.TipoPedidoNF;
    if (!cabecalho.Codvendedor.trimmed().isEmpty())
        c.CodVendedor = cabecalho.Codvendedor;
    c.ContaCaixa = !pFp.Receber.ContaCaixa.isEmpty() ? pFp.Receber.ContaCaixa : pFp.ContaCaixa;
    c.CodCarteira = pFp.CodCarteira;
    c.Vinculo = pDados.Vinculo;
    c.Usuario = nomeUsuario();
    c.Sistema = vSessao.Sistema();
    c.DataMov = QDateTime(vSessao.DataMov(), QTime(0, 0));
    c.NumOrd = pFp.Numord;
    c.CodAutorizacao = pDados.CodAutorizacao;
    c.DoctoAutorizacao = pDados.DoctoAutorizacao;
    if (pDados.Vinculo == tvConvenio || pDados.Vinculo == tvFinanceira)
        c.CodVinculo = pDados.CodVinculo;
    c.TotalValorVenda = pDados.ValorTotal;
    if (pDados.Vinculo == tvNull && pFp.Receber.InformouParcelas()) {
        for (const TParcelas &parcela : pFp.Receber.ColecaoParcelas) {
            TParcelas nova;
            nova.DataVencimento = parcela.DataVencimento;
            nova.Valor = parcela.Valor;
            c.ColecaoParcelas.append(nova);
        }
    }
    if (c.Observacao.trimmed().isEmpty() && !pFp.Receber.Observacao.trimmed().isEmpty())
        c.Observacao = pFp.Receber.Observacao.trimmed();
    return c;
}

void TFormaPagamentoBO::gravaReceber(TCondicaoPagamento &pCondicao) const
{
    comPrefixoDeErro(u"Ocorreu um erro ao gerar o receber:\rMotivo: "_s,
                     [&] { TCondicaoPagamentoDAO(vConexao).PGeraReceber(pCondicao, 0, false); });
}

void TFormaPagamentoBO::excluiReceberPedidos() const
{
    const TVendaNF &venda = *vVenda;
    if (venda.ColPedidos && !venda.ColPedidos->isEmpty()) {
        for (const std::shared_ptr<TPedidoc> &pedido : *venda.ColPedidos)
            if (pedido)
                excluiReceberPedido(pedido->Codempresa, pedido->Codpedido, pedido->Tipopedido);
        return;
    }
    const TPedidoc &cabecalho = cabecalhoFormaPagamentoBO(venda);
    if (!cabecalho.Codpedidoimportado.isEmpty())
        excluiReceberPedido(cabecalho.Codempresa, cabecalho.Codpedidoimportado,
                            cabecalho.Tipopedidoimportado);
}

void TFormaPagamentoBO::excluiReceberPedido(const QString &pCodEmpresa, const QString &pCodPedido,
                                            const QString &pTipoPedido) const
{
    if (!vCdoperc || vCdoperc->Gerarec != u"S"_s)
        return;
    const TDocurecDao receberes(vConexao);
    std::optional<TColDocurec> encontrados =
        receberes.RetornaColecaoVP(pCodEmpresa, pTipoPedido + pCodPedido);
    if (!encontrados || (encontrados->isEmpty() && vSessao.Filial().UtilizapelvoraCheckout == 1)) {
        const QString origem =
            pTipoPedido + pCodPedido.left(2) + funcoes::StrZero(pCodPedido.mid(2), 8);
        encontrados = receberes.RetornaColecaoVP(pCodEmpresa, origem);
    }
    if (!encontrados || encontrados->isEmpty()) {
        QString ordemServico;
        funcoes::RetornaIdOrdemServico(vConexao, pTipoPedido, pCodPedido,
                                       clienteDoCabecalhoFormaPagamentoBO(*vVenda), pCodEmpresa,
                                       ordemServico);
        if (!ordemServico.isEmpty())
            encontrados =
                receberes.FRetornaColecao(pCodEmpresa, u"OS"_s + funcoes::StrZero(ordemServico, 8));
    }
    const TMovirecDao movimentos(vConexao);
    for (const TDocurec &receber : encontrados.value_or(TColDocurec())) {
        const QString cliente = clienteDoReceber(receber);
        if (cliente.isEmpty())
            continue;
        receberes.FDeleta(pCodEmpresa, cliente, receber.Tipodocto(), receber.Coddocto());
        movimentos.FDeleta(pCodEmpresa, receber.Tipodocto(), receber.Coddocto(), cliente);
    }
}

void TFormaPagamentoBO::ExcluiContabilidade(const TNotaEntrada &pNota) const
{
    try {
        const QString filial = pNota.Filial ? pNota.Filial->Codempresa : QString();
        TLancctbDao(vConexao).FDeleta(filial, pNota.Documento, pNota.NumOrd);
        const QString chave = filial + u"$%$"_s + pNota.Fornecedor.Codfornec + u"$%$"_s
                              + pNota.Documento + u"$%$"_s;
        TContabilizacaofuturaDao(vConexao).FDeleta(filial, u"01"_s, chave, pNota.NumOrd);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao excluir lançamento contábil.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TColDocurec> TFormaPagamentoBO::receberesDaOrigem(const QString &pCodEmpresa,
                                                                const QString &pNumDocOrig,
                                                                bool pSomenteAbertos) const
{
    // Oldest due first, so that the last one takes what is left of the return.
    return TDocurecDao(vConexao).FRetornaColecao(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s
                  + (pSomenteAbertos ? u" AND SITUACAO IN ('1', '6')"_s : QString())
                  + u" ORDER BY DT_VENCIMENTO, TIPODOCTO, CODDOCTO"_s)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"NUMDOCORIG"_s, pNumDocOrig),
        false);
}

void TFormaPagamentoBO::GeraDevolucaoReceber(const TNotaEntrada &pNota,
                                             const TNfsaidc *pNotaOrigem) const
{
    if (!pNotaOrigem)
        return;
    try {
        const QString filial = pNota.Filial ? pNota.Filial->Codempresa : QString();
        const QString origem = numeroOrigemNotaSaida(*pNotaOrigem);
        double total = 0;
        for (const TDocurec &r : receberesDaOrigem(filial, origem, false).value_or(TColDocurec()))
            total += r.Valordocto();
        TColDocurec abertos = receberesDaOrigem(filial, origem, true).value_or(TColDocurec());
        if (abertos.isEmpty())
            return;

        // A return above what is still open would leave a negative balance.
        double saldoAberto = 0;
        for (const TDocurec &r : abertos)
            saldoAberto += r.Valordocto() - r.Valordesc() - r.Valordevol();
        if (round2FormaPagamentoBO(pNota.TotalNf) > round2FormaPagamentoBO(saldoAberto))
            throw EBase(u"O valor da devolução (%1) é maior que o saldo em aberto do contas a "
                        "receber da nota de origem (%2)."_s
                            .arg(pNota.TotalNf, 0, 'f', 2)
                            .arg(saldoAberto, 0, 'f', 2));

        const TDocurecDao docurec(vConexao);
        const TMovirecDao movirec(vConexao);
        const QString dataHora = vSessao.DataMov().toString(u"ddMMyy"_s)
                                 + QTime::currentTime().toString(u"hhmmss"_s);
        double acumulado = 0;
        for (qsizetype k = 0; k < abertos.size(); ++k) {
            TDocurec &r = abertos[k];
            const double saldo = r.Valordocto() - r.Valordesc() - r.Valordevol();
            const double parte = total != 0 ? r.Valordocto() / total : 0;
            double valor = std::min(round2FormaPagamentoBO(saldo),
                                    round2FormaPagamentoBO(pNota.TotalNf * parte));
            if (k == abertos.size() - 1)
                valor = std::min(round2FormaPagamentoBO(pNota.TotalNf - acumulado),
                                 round2FormaPagamentoBO(saldo));
            if (valor <= 0)
                continue;
            acumulado += valor;
            r.setValordevol(r.Valordevol() + valor);
            if (round2FormaPagamentoBO(saldo) - round2FormaPagamentoBO(valor) <= 0)
                r.setSituacao(u"6"_s);
            docurec.FUpdate(r);

            TMovirec m;
            m.Codempresa = r.Codempresa();
            m.Tipodocto = r.Tipodocto();
            m.Coddocto = r.Coddocto();
            m.Codcliente = clienteDoReceber(r);
            m.Tipomov = u"09"_s;
            m.Numord = pNota.NumOrd;
            m.Valormov = valor;
            m.Dt_movimento = pNota.Data_Entrada;
            m.Dt_vencimento = pNota.Data_Entrada;
            m.Datahora = dataHora;
            m.Sist_manu = u"S"_s;
            m.Usuario = nomeUsuario();
            m.Estornado = u"N"_s;
            movirec.FInsere(m);
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gerar receber da devolução.\r"_s + mensagemDe(e), e);
    }
}

void TFormaPagamentoBO::ExcluiDevolucaoReceber(const TNotaEntrada &pNota,
                                               const TNfsaidc *pNotaOrigem) const
{
    if (!pNotaOrigem)
        return;
    try {
        const QString filial = pNota.Filial ? pNota.Filial->Codempresa : QString();
        TColDocurec abertos = receberesDaOrigem(filial, numeroOrigemNotaSaida(*pNotaOrigem), true)
                                  .value_or(TColDocurec());
        // Every "09" movement of the receipt is taken back, also when part of the receivables
        // was paid meanwhile: a deleted receipt must not leave its return offsetting them.
        const TDocurecDao docurec(vConexao);
        const TMovirecDao movirec(vConexao);
        for (TDocurec &r : abertos) {
            const QString cliente = clienteDoReceber(r);
            const std::optional<TMovirec> devolucao = movirec.FRetorna(
                r.Codempresa(), r.Tipodocto(), r.Coddocto(), cliente, u"09"_s, pNota.NumOrd);
            if (!devolucao)
                continue;
            r.setValordevol(r.Valordevol() - devolucao->Valormov);
            r.setSituacao(u"1"_s);
            docurec.FUpdate(r);
            movirec.FDeleta(r.Codempresa(), r.Tipodocto(), r.Coddocto(), cliente, u"09"_s,
                            pNota.NumOrd);
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao estornar contas a receber. \r"_s + mensagemDe(e), e);
    }
}

std::optional<TColDocurec> TFormaPagamentoBO::BuscaDocumentosReceber(
    const QString &pCodEmpresa, const QString &pNumDocOrig) const
{
    return comPrefixoDeErro(u"Falha ao buscar receber.\r"_s, [&] {
        return TDocurecDao(vConexao).RetornaColecaoVP(pCodEmpresa, pNumDocOrig);
    });
}

bool TFormaPagamentoBO::GeraCreditoEntrada(const TNotaEntrada &pNota) const
{
    try {
        const QString cliente = pNota.Fornecedor.Codcliente.trimmed();
        if (cliente.isEmpty())
            throw EBase(u"Fornecedor não possui cliente relacionado. Não será possível gerar "
                        "movimento de crédito."_s);
        const QString filial = pNota.Filial ? pNota.Filial->Codempresa : QString();
        const TCreditosDaoImpl dao(vConexao);
        dao.FDeleta(filial, u"99"_s, pNota.Documento, cliente, u"C"_s, u"0"_s, u"00000000"_s);
        TCreditos credito;
        credito.setCodEmpresa(vSessao.Filial().Codempresa);
        credito.Tipodocumento = u"99"_s;
        credito.Documento = pNota.Documento;
        credito.Codcliente = cliente;
        credito.Tiporegistro = u"C"_s;
        credito.Tipodocumentobaixa = u"0"_s;
        credito.Documentobaixa = u"00000000"_s;
        credito.Datamovimento = pNota.Data_Entrada;
        credito.Valormovimento = pNota.TotalNf;
        credito.Valoraproveitado = 0;
        credito.Usualteracao = nomeUsuario();
        dao.FInsere(credito);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao gerar movimento de crédito.\r"_s + mensagemDe(e), e);
    }
    return false;
}

bool TFormaPagamentoBO::GeraCreditoDevolucao(const TVendaNF &pVenda, double pValor) const
{
    return comPrefixoDeErro(u"Falha ao gerar movimento de crédito.\r"_s, [&] {
        const TPedidoc &cabecalho = *pVenda.Cabecalho();
        TCreditos credito;
        credito.setCodEmpresa(vSessao.Filial().Codempresa);
        credito.Tipodocumento = cabecalho.Tipopedido;
        credito.Documento = cabecalho.Codpedido;
        credito.Codcliente = cabecalho.Cliente->Codcliente;
        credito.Tiporegistro = u"C"_s;
        credito.Tipodocumentobaixa = u"0"_s;
        credito.Documentobaixa = u"00000000"_s;
        credito.Datamovimento = QDateTime(pVenda.DataEmissao, QTime(0, 0));
        credito.Valormovimento = pValor;
        credito.Valoraproveitado = 0;
        credito.Usualteracao = nomeUsuario();
        TCreditosDaoImpl(vConexao).FInsere(credito);
        return true;
    });
}

namespace {

TConfigcarteiradigital carteiraDoPagtoDigital(TFbConexao &pConexao, int pIdConfig)
{
    const std::optional<TConfigcarteiradigital> carteira =
        TConfigcarteiradigitalDAO(pConexao).Retorna(
            TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pIdConfig));
    if (!carteira)
        throw EBase(u"Configuração da carteira digital %1 não encontrada."_s.arg(pIdConfig));
    return *carteira;
}

/// The branch of the wallet's bank account, "ZZ" for an account of every branch.
QString filialDaContaPagtoDigital(TFbConexao &pConexao, const TConfigcarteiradigital &pCarteira)
{
    const std::optional<TContas> conta =
        TContasDao(pConexao).FRetorna(pCarteira.Banco, pCarteira.Agencia, pCarteira.Conta);
    if (!conta)
        throw EBase(u"Conta bancária da carteira digital %1 não encontrada: banco %2, agência "
                    "%3 e conta %4."_s.arg(pCarteira.DescricaoCarteira, pCarteira.Banco,
                                           pCarteira.Agencia, pCarteira.Conta));
    return conta->Empresa && !conta->Empresa->Codempresa.isEmpty() ? conta->Empresa->Codempresa
                                                                   : u"ZZ"_s;
}

QStringList origensPagtoDigital(const TFormaPagamentoPelvora &pFormaPagamento)
{
    QStringList origens;
    for (const TPedidos &pedido : pFormaPagamento.ColecaoPedidos) {
        if (pedido.TipoPedidoImportado.trimmed().isEmpty()) {
            origens << pedido.TipoPedido + pedido.CodPedido;
            continue;
        }
        origens << pedido.TipoPedidoImportado
                       + (pedido.TipoPedidoImportado == u"56"_s
                              ? funcoes::StrZero(pedido.CodPedidoImportado, 8)
                              : pedido.CodPedidoImportado);
    }
    return origens;
}

void gravaEnceFatBancoImportado(TFbConexao &pConexao, const TMoviban &pMovimento,
                                const TFormaPagamentoPelvora &pImportado)
{
    const TPedidos primeiro = pImportado.ColecaoPedidos.value(0);
    const bool importado = !primeiro.TipoPedidoImportado.trimmed().isEmpty()
                           && !primeiro.CodPedidoImportado.trimmed().isEmpty();
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN,"
            " CONTA, NUMORD, DATAMOV, VALORMOV, NUMDOC, HISTORICO) VALUES (:CODEMPRESA,"
            " :TIPOPEDIDO, :CODPEDIDO, :CODBANCO, :CODAGEN, :CONTA, :NUMORD, :DATAMOV,"
            " :VALORMOV, :NUMDOC, :HISTORICO)"_s);
    qry.ParamByName(u"CODEMPRESA"_s)
        .AsString(pMovimento.Codempresa == u"ZZ"_s ? pImportado.CodEmpresaLogada
                                                   : pMovimento.Codempresa);
    qry.ParamByName(u"TIPOPEDIDO"_s)
        .AsString(importado ? primeiro.TipoPedidoImportado : primeiro.TipoPedido);
    qry.ParamByName(u"CODPEDIDO"_s)
        .AsString(importado ? primeiro.CodPedidoImportado : primeiro.CodPedido);
    qry.ParamByName(u"CODBANCO"_s).AsString(pMovimento.Codbanco);
    qry.ParamByName(u"CODAGEN"_s).AsString(pMovimento.Codagen);
    qry.ParamByName(u"CONTA"_s).AsString(pMovimento.Conta);
    qry.ParamByName(u"NUMORD"_s).AsString(pMovimento.Numord);
    qry.ParamByName(u"DATAMOV"_s).AsDate(pMovimento.Datamov.date());
    qry.ParamByName(u"VALORMOV"_s).AsFloat(pMovimento.Valormov);
    qry.ParamByName(u"NUMDOC"_s).AsString(pMovimento.Numdoc);
    qry.ParamByName(u"HISTORICO"_s).AsString(pMovimento.Historico);
    qry.ExecSql();
}

QString novoNumOrdPagtoDigital()
{
    return funcoes::StrZero(QString::number(TProceduresBD::getInstancia().GeraNumOrd()), 12);
}

} // namespace

void TFormaPagamentoBO::GeraPagtoDigital(TFormaPagamentoPelvora &pFormaPagamento,
                                         const TFormaPagamentoPelvora *pFormaPagamentoImportado,
                                         const QString &pIntBan, int pValidaIntegracao) const
{
    TFormaPagamentoPelvora &fp = pFormaPagamento;
    if (fp.PagtosDigitais.isEmpty())
        return;
    TPagamentoDigitalDAO pagamentos(vConexao);
    const std::optional<TColPagamentoDigital> gravados = pagamentos.RetornaLista(
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                  "CODPEDIDO = :CODPEDIDO"_s)
            .Valor(u"CODEMPRESA"_s, fp.CodEmpresaLogada)
            .Valor(u"TIPOPEDIDO"_s, fp.TipoPedidoNF)
            .Valor(u"CODPEDIDO"_s, fp.CodPedidoNF));
    if (gravados && !gravados->isEmpty())
        return;

    for (TPagamentoDigital &pagamento : fp.PagtosDigitais) {
        if (fp.TipoPedidoNF == u"VP"_s) {
            pagamento.TipoPedido = u"VP"_s;
            pagamento.CodPedido = fp.CodNumeroNF;
        }
        if (pagamento.Id < 1)
            pagamentos.Insere(pagamento);
        else
            pagamentos.AtualizaOuInsere(pagamento);
    }

    if (pIntBan.trimmed() != u"2"_s && pValidaIntegracao != 1)
        return;
    comPrefixoDeErro(u"Ocorreu um erro ao gravar os dados de movimentos bancários\rMotivo:"_s, [&] {
        const QString filialLogada = vSessao.Filial().Codempresa;
        const TMovibanDao moviban(vConexao);
        const QStringList origens = origensPagtoDigital(fp);
        for (const TPagamentoDigital &pagamento : fp.PagtosDigitais) {
            for (const QString &origem : origens) {
                const TConfigcarteiradigital carteira =
                    carteiraDoPagtoDigital(vConexao, pagamento.IdConfigCarteiraDigital);
                const QString filial = filialDaContaPagtoDigital(vConexao, carteira);
                std::optional<TColMoviban> linhas =
                    moviban.FRetornaColecao(filial, origem, filialLogada);
                if (!linhas || linhas->isEmpty())
                    linhas = moviban.RetornaColecao(
                        TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOC = :NUMDOC AND "
                                  "CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s)
                            .Valor(u"CODEMPRESA"_s, filial)
                            .Valor(u"NUMDOC"_s, origem)
                            .Valor(u"CODEMPRESAORIGEM"_s, filialLogada));
                for (const TMoviban &linha : linhas.value_or(TColMoviban())) {
                    if (pFormaPagamentoImportado)
                        gravaEnceFatBancoImportado(vConexao, linha, *pFormaPagamentoImportado);
                    moviban.FDeleta(linha.Codempresa, linha.CodEmpresaOrigem, linha.Codbanco,
                                    linha.Codagen, linha.Conta, linha.Datamov, linha.Numord);
                }
            }
        }
        for (const TPagamentoDigital &pagamento : fp.PagtosDigitais)
            gravaMovimentoBancarioPagtoDigital(pagamento, fp.CodNumeroNF, fp.SerieNF);
    });
}

void TFormaPagamentoBO::gravaMovimentoBancarioPagtoDigital(const TPagamentoDigital &pPagamento,
                                                           const QString &pNumeroNF,
                                                           const QString &pSerie) const
{
    const TConfigcarteiradigital carteira =
        carteiraDoPagtoDigital(vConexao, pPagamento.IdConfigCarteiraDigital);
    const QString filial = filialDaContaPagtoDigital(vConexao, carteira);
    const QDate dataMov = vSessao.DataMov();
    const QString documento = pPagamento.TipoPedido + funcoes::StrZero(pPagamento.CodPedido, 8);
    const QString nota = u" (NFe "_s + pNumeroNF + u" Serie "_s + pSerie + u')';

    TMoviban credito;
    credito.Codempresa = filial;
    credito.Codbanco = carteira.Banco;
    credito.Codagen = carteira.Agencia;
    credito.Conta = carteira.Conta;
    credito.Datamov = QDateTime(dataMov, QTime(0, 0));
    credito.Numord = novoNumOrdPagtoDigital();
    credito.Tipolanc = tipoLancamentoDepositoPDV(vConexao);
    credito.Numdoc = documento;
    credito.Numdocorig = documento;
    credito.Dc = u"C"_s;
    credito.Valormov = pPagamento.Valor;
    credito.Conciliado = u"N"_s;
    credito.Lancavulso = u"S"_s;
    credito.Codmoeda = u"01"_s;
    credito.Ctcontab = 0;
    credito.IdPagamentoDigital = pPagamento.Id;
    credito.Historico = u"Pagamento Digital "_s + carteira.DescricaoCarteira + nota;
    credito.Datahora = QDateTime(dataMov, QTime::currentTime());
    credito.CodEmpresaOrigem = vSessao.Filial().Codempresa;
    const TMovibanDao moviban(vConexao);
    moviban.FInsere(credito);

    if (carteira.TipoTaxaDescontoPix == 0)
        return;
    TMoviban taxa = credito;
    taxa.Numord = novoNumOrdPagtoDigital();
    taxa.Tipolanc = carteira.TipoLancamentoTaxaPix;
    taxa.Dc = u"D"_s;
    taxa.Valormov = carteira.TipoTaxaDescontoPix == 1
                        ? carteira.TaxaDescontoPix / 100 * pPagamento.Valor
                        : carteira.TaxaDescontoPix;
    taxa.Cc = carteira.ContaCaixaTaxaPix;
    taxa.Historico = u"Desconto Taxa Pagamento Digital "_s + carteira.DescricaoCarteira + nota;
    moviban.FInsere(taxa);
}

bool TFormaPagamentoBO::VerificaPeriodoLancamentoCaixa(const QDateTime &pDataMovimento) const
{
    return comPrefixoDeErro(u"Falha ao verificar período de lançamento do caixa.\r"_s, [&] {
        const std::optional<TPericxa> periodo =
            TPericxaDao(vConexao).FRetorna(vSessao.Filial().Codempresa);
        if (!periodo)
            return true;
        const QDate data = pDataMovimento.date();
        return data >= periodo->Dataini.date() && data <= periodo->Datafim.date();
    });
}

std::optional<TDocupag> TFormaPagamentoBO::BuscaDocumentoPagar(const QString &pDocumento,
                                                               const QString &pCodEmpresa,
                                                               const QString &pTipoDocto,
                                                               const QString &pCodFornec) const
{
    return TDocupagDao(vConexao).FRetorna(pCodEmpresa, pTipoDocto, pDocumento, pCodFornec);
}

std::optional<TColDocupag> TFormaPagamentoBO::BuscaDocumentosPagar(const QString &pCodEmpresa,
                                                                   const QString &pNumOrd) const
{
    TCondicao condicao(u"NUMORD = :NUMORD"_s
                       + (pCodEmpresa.isEmpty() ? QString() : u" AND CODEMPRESA = :CODEMPRESA"_s));
    condicao.Valor(u"NUMORD"_s, pNumOrd);
    if (!pCodEmpresa.isEmpty())
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    return TDocupagDao(vConexao).FRetornaColecao(condicao);
}

bool TFormaPagamentoBO::projetoConcluido(const QString &pCodEmpresa, int pCodProj) const
{
    return comPrefixoDeErro(u"Falha ao verificar projeto fechado.\r"_s, [&] {
        const std::optional<TProjetoc> projeto = TProjetocDao(vConexao).FRetorna(pCodEmpresa,
                                                                                pCodProj);
        return projeto && projeto->Concluido();
    });
}

void TFormaPagamentoBO::excluiPagarEntrada(const TNotaEntrada &pNota) const
{
    const TColDocupag pagar = BuscaDocumentosPagar(QString(), pNota.NumOrd).value_or(TColDocupag());
    for (const TDocupag &p : pagar) {
        if (p.Situacao == u"2"_s || p.Situacao == u"3"_s)
            throw EBase(u"Já existem Documentos Liquidados.\rEstorne os documentos antes de "
                        "executar esta opção."_s);
        if (p.Codproj > 0 && projetoConcluido(p.Codempresa, p.Codproj))
            throw EBase(u"Esta nota pertence ao projeto de número %1, e o mesmo se encontra "
                        "concluído.\rNão será possível a exclusão desta nota fiscal."_s
                            .arg(p.Codproj));
    }
    TParametrosBO parametros(vConexao);
    const QString filial = pNota.Filial ? pNota.Filial->Codempresa : QString();
    const std::optional<TParanf> paranf = parametros.ParaNF();
    if (paranf && paranf->Usarateiocxacentrocusto == u"S"_s) {
        const TRateiocxacentrocustoDao rateio(vConexao);
        for (const TDocupag &p : pagar)
            if (p.Codempresa == filial)
                rateio.FDeleta(p.Codempresa, p.Coddocto, u"NF"_s, p.Codfornec, u"P"_s);
    }
    const bool registraLog = parametros.ParaCad().Usarlog == u"S"_s;
    const TDocupagDao docupag(vConexao);
    const TMovipagDao movipag(vConexao);
    for (const TDocupag &p : pagar) {
        movipag.FDeleta(p.Numord);
        docupag.FDeleta(p.Codempresa, p.Tipodocto, p.Coddocto, p.Codfornec);
        if (registraLog)
            TLogBO::get().RegistraLog(u"DOCUPAG"_s,
                                      p.Codempresa + p.Tipodocto + p.Coddocto + p.Codfornec,
                                      TTipoAcaoLog::tpExclusao, QString());
    }
}

void TFormaPagamentoBO::estornaCaixaEntrada(const TNotaEntrada &pNota) const
{
    const TMovimenDao movimen(vConexao);
    const std::optional<TColMovimen> caixa =
        movimen.FRetornaColecao(TCondicao(u"NUMORD = :NUMORD"_s).Valor(u"NUMORD"_s, pNota.NumOrd));
    for (const TMovimen &linha : caixa.value_or(TColMovimen()))
        if (!VerificaPeriodoLancamentoCaixa(linha.Dt_movimento))
            throw EBase(u"Não será possível realizar o estorno do movimento de caixa.\rExistem "
                        "lançamentos integrados deste documento no caixa, e o\rperíodo em que "
                        "estes foram lançados já foi fechado."_s);
    movimen.FDeleta(pNota.NumOrd, 0);
}

bool TFormaPagamentoBO::ExcluiFinanceiroEntrada(const TNotaEntrada &pNota) const
{
    excluiPagarEntrada(pNota);
    estornaCaixaEntrada(pNota);
    ExcluiContabilidade(pNota);
    return true;
}

QList<double> rateioRestanteOC(double pRestante, double pTotalNota, const QList<double> &pParcelas)
{
    QList<double> valores;
    if (pTotalNota <= 0 || pParcelas.isEmpty())
        return valores;
    double distribuido = 0;
    for (qsizetype i = 0; i < pParcelas.size(); ++i) {
        const double valor =
            i == pParcelas.size() - 1
                ? round2FormaPagamentoBO(pRestante - distribuido)
                : round2FormaPagamentoBO(pRestante / pTotalNota * pParcelas.at(i));
        distribuido += valor;
        valores << valor;
    }
    return valores;
}

void TFormaPagamentoBO::verificaDocumentosPagarExistentes(const TNotaEntrada &pNota) const
{
    QStringList existentes;
    for (const TParcelas &parcela : pNota.Pagamento.ColecaoParcelas)
        if (BuscaDocumentoPagar(parcela.CodDocto, pNota.Pagamento.CodEmpresa, parcela.TipoDocto,
                                pNota.Fornecedor.Codfornec))
            existentes << parcela.CodDocto;
    if (!existentes.isEmpty())
        throw EBase(u"Já existe(m) documento(s) a pagar no banco de dados com o(s) código(s):\r"_s
                    + existentes.join(u',') + u'.');
}

double TFormaPagamentoBO::retornaValorTotalPagar(const TNotaEntrada &pNota, double pBase) const
{
    return comPrefixoDeErro(u"Falha ao definir valor total a pagar.\r"_s, [&] {
        TParametrosBO parametros(vConexao);
        const std::optional<TParanf> paranf = parametros.ParaNF();
        double valor = pBase;
        if (parametros.ParaFat().Geracontaspagarfinal == u"S"_s && paranf
            && paranf->Gerareceberbasecfop == u"S"_s) {
            valor = 0;
            const TCfopDao cfops(vConexao);
            for (const TItemEntrada &item : pNota.Itens) {
                const std::optional<TCfop> cfop = cfops.FRetorna(item.Impostos.CFOP);
                if (cfop && cfop->Gerarecebercfop == u"S"_s)
                    valor += item.TotalLiquido();
            }
        }
        return valor - pNota.DescForaNF;
    });
}

void TFormaPagamentoBO::preparaPagarEntrada(TNotaEntrada &pNota) const
{
    TParametrosBO parametros(vConexao);
    const std::optional<TParanf> paranf = parametros.ParaNF();
    TCondicaoPagamento &c = pNota.Pagamento;
    c.Documento = pNota.Documento;
    c.ValorTotal = retornaValorTotalPagar(pNota, pNota.TotalNf);
    c.CodAgente = pNota.Fornecedor.Codfornec;
    c.DataEmissao = paranf && paranf->Gerarpagardtentrada == u"S"_s ? pNota.Data_Entrada
                                                                      : pNota.Data_Emissao;
    c.CodOper = pNota.TipoOperacao.Codoper;
    c.CodMoeda = u"01"_s;
    c.ValorDesconto = 0;
    c.ContaCaixa = pNota.ContaCaixa;
    c.CentroCusto = pNota.CentroCusto;
    c.NumOrd = pNota.NumOrd;
    if (parametros.ParaPag().Peddtentrada == u"S"_s)
        c.Dt_Entrada = pNota.Data_Entrada;
    c.CodProjeto = pNota.Projeto.Codproj;
    c.Usuario = nomeUsuario();
    c.Sistema = vSessao.Sistema();
    c.DataMov = pNota.Data_Entrada;
}

void TFormaPagamentoBO::geraPagar(TCondicaoPagamento &pCondicao) const
{
    try {
        TCondicaoPagamentoDAO dao(vConexao);
        dao.PGeraPagar(pCondicao);
        // A refused generation must not let the receipt go on as if its payables existed.
        if (dao.FCanceladoGeracaoDocuPag())
            throw EBase(dao.MensagemCancelamento().isEmpty()
                            ? u"A geração do contas a pagar foi cancelada."_s
                            : dao.MensagemCancelamento());
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha na geração do contas a pagar.\r"_s + mensagemDe(e), e);
    }
}

void TFormaPagamentoBO::geraPagarRestanteOC(const TNotaEntrada &pNota) const
{
    const TOrdemComprasBO ordens(vConexao);
    const std::optional<TOccabec> ordem =
        ordens.RetornaOrdemCompra(vSessao.Filial().Codempresa, pNota.NumeroOC, true);
    if (!ordem)
        return;
    const double restante = ordem->TotalComIPI(ordens.ContextoTotais()) - pNota.TotalNf;
    if (restante <= 0 || pNota.TotalNf <= 0)
        return;

    TCondicaoPagamento c = pNota.Pagamento;
    c.ColecaoParcelas.clear();
    c.Documento = pNota.Documento;
    c.TipoDoc = TParametrosBO(vConexao).ParaCmp().Tipodocumento2;
    c.ValorTotal = retornaValorTotalPagar(pNota, restante);
    c.DataMov = QDateTime(vSessao.DataMov(), QTime(0, 0));
    c.CodEmpresa = vSessao.Filial().Codempresa;
    QList<double> valores;
    for (const TParcelas &parcela : pNota.Pagamento.ColecaoParcelas)
        valores << parcela.Valor;
    const QList<double> rateio = rateioRestanteOC(restante, pNota.TotalNf, valores);
    for (qsizetype i = 0; i < rateio.size(); ++i) {
        const TParcelas &parcela = pNota.Pagamento.ColecaoParcelas.at(i);
        c.ColecaoParcelas.append(TParcelas(parcela.TipoDocto, parcela.CodDocto,
                                           parcela.DataVencimento, rateio.at(i), 0.0));
    }
    geraPagar(c);
}

void TFormaPagamentoBO::geraCaixaEntrada(const TNotaEntrada &pNota, bool pConfirmaCaixa,
                                         QStringList &pAvisos) const
{
    double valor = pNota.TotalNf;
    if (pNota.TipoOperacao.Gerapagar == u"S"_s) {
        valor = 0;
        for (const TParcelas &parcela : pNota.Pagamento.ColecaoParcelas)
            if (parcela.DataVencimento.date() == pNota.Pagamento.DataEmissao.date())
                valor += parcela.Valor;
    }
    const QString intcxa = pNota.TipoOperacao.Intcxa;
    if (valor <= 0 || !(intcxa.startsWith(u'2') || intcxa.startsWith(u'3')))
        return;
    if (intcxa.startsWith(u'3') && !pConfirmaCaixa)
        return;
    const bool existeSaldo = comPrefixoDeErro(u"Falha ao buscar saldo da filial.\r"_s, [&] {
        return TSaldostDao(vConexao).FRetorna(pNota.Pagamento.CodEmpresa).has_value();
    });
    if (!existeSaldo) {
        pAvisos << u"Saldo desta empresa não foi inicializado.\rO movimento de caixa não será "
                   "realizado."_s;
        return;
    }
    comPrefixoDeErro(u"Falha ao gravar movimento de caixa na entrada.\r"_s, [&] {
        TMovimen caixa;
        caixa.Codempresa = pNota.Pagamento.CodEmpresa;
        caixa.Contacx = pNota.ContaCaixa;
        caixa.Dc = u"D"_s;
        caixa.Dt_movimento = pNota.Data_Entrada;
        caixa.Historico = pNota.Pagamento.Observacao.left(50);
        caixa.Numord = pNota.NumOrd;
        caixa.Valormov = valor;
        caixa.Numdocorig = (u"01"_s + pNota.Fornecedor.Codfornec + pNota.Documento).left(12);
        caixa.Lancavulso = u"N"_s;
        caixa.Codempresadespesa = vSessao.Filial().Codempresa;
        caixa.Simulado = u"N"_s;
        caixa.Usuario = nomeUsuario();
        TMovimenDao(vConexao).FInsere(caixa, 0);
    });
}

void TFormaPagamentoBO::geraPagarFrete(TNotaEntrada &pNota) const
{
    if (pNota.ColConhecimentosFrete.isEmpty())
        return;
    TConhecimentoFrete &frete = pNota.ColConhecimentosFrete.first();
    if (frete.TipoFrete != tfFOB || frete.Pagamento.ColecaoParcelas.isEmpty())
        return;
    const QString transportadora = frete.Transportadora.Codemfornece;
    for (const TParcelas &parcela : frete.Pagamento.ColecaoParcelas)
        if (BuscaDocumentoPagar(parcela.CodDocto, frete.Pagamento.CodEmpresa, parcela.TipoDocto,
                                transportadora))
            return;
    TParametrosBO parametros(vConexao);
    const std::optional<TParanf> paranf = parametros.ParaNF();
    TCondicaoPagamento &c = frete.Pagamento;
    c.CodEmpresa = pNota.Pagamento.CodEmpresa;
    c.Documento = frete.Numero;
    c.TipoDoc = pNota.Pagamento.TipoDoc;
    c.ValorTotal = frete.Valor;
    c.CodAgente = transportadora;
    c.DataEmissao = paranf && paranf->Gerarpagardtentrada == u"S"_s ? pNota.Data_Entrada
                                                                      : pNota.Data_Emissao;
    c.CodPrazo.clear();
    c.CodOper = pNota.TipoOperacao.Codoper;
    c.CodMoeda = u"01"_s;
    c.ValorDesconto = 0;
    c.ContaCaixa = paranf && !paranf->Contacxafreteentrada.isEmpty()
                       ? paranf->Contacxafreteentrada
                       : pNota.ContaCaixa;
    c.Observacao = pNota.Pagamento.Observacao.left(60);
    c.NumOrd = pNota.NumOrd;
    if (parametros.ParaPag().Peddtentrada == u"S"_s)
        c.Dt_Entrada = pNota.Data_Entrada;
    c.CodProjeto = pNota.Projeto.Codproj;
    c.Usuario = nomeUsuario();
    c.Sistema = vSessao.Sistema();
    c.DataMov = QDateTime(vSessao.DataMov(), QTime(0, 0));
    geraPagar(c);
}

QStringList TFormaPagamentoBO::GeraFormaPagamento(TNotaEntrada &pNota, bool pConfirmaCaixa) const
{
    QStringList avisos;
    excluiPagarEntrada(pNota);
    verificaDocumentosPagarExistentes(pNota);
    if (pNota.TipoOperacao.Gerapagar == u"S"_s) {
        preparaPagarEntrada(pNota);
        geraPagar(pNota.Pagamento);
        if (!pNota.NumeroOC.isEmpty()
            && TParametrosBO(vConexao).ParaCmp().Pagarestoquepelaoc == u"S"_s)
            geraPagarRestanteOC(pNota);
    }
    estornaCaixaEntrada(pNota);
    geraCaixaEntrada(pNota, pConfirmaCaixa, avisos);
    geraPagarFrete(pNota);
    return avisos;
}

QStringList RetornaDocumentosFornecedor(TFbConexao &pConexao, const QString &pCodEmpresa,
                                        const QString &pNumeroNf, const QString &pCodFornecedor)
{
    QStringList colunas;
    for (int i = 1; i <= 12; ++i)
        colunas << u"DOCTOFORNEC%1"_s.arg(i, 2, 10, QChar(u'0'));
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT "_s + colunas.join(u", "_s)
            + u" FROM NFENTRC WHERE CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC"
              " AND NUMERONF = :NUMERONF"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornecedor);
    qry.ParamByName(u"NUMERONF"_s).AsString(pNumeroNf);
    qry.Open();
    QStringList documentos;
    if (qry.Eof())
        return documentos;
    for (const QString &coluna : colunas) {
        const QString documento = qry.FieldByName(coluna).AsString().trimmed();
        if (!documento.isEmpty())
            documentos << documento;
    }
    return documentos;
}

bool TFormaPagamentoBO::VerificaDocumentoAgrupado(
    const QString &pTipoDoctoPagar, const QString &pNumeroNf, const QString &pCodFornecedor,
    const std::function<void(const QString &)> &pCallBack) const
{
    const QString filial = vSessao.Filial().Codempresa;
    if (TNfentrcDao(vConexao).ExisteDocumentoAgrupado(filial, pCodFornecedor, pNumeroNf))
        return true;
    const QString fatura = TDocupagfaturaDao(vConexao).DocumentoAgrupado(
        pTipoDoctoPagar, filial, pNumeroNf, pCodFornecedor,
        RetornaDocumentosFornecedor(vConexao, filial, pNumeroNf, pCodFornecedor));
    if (fatura.isEmpty())
        return false;
    if (pCallBack)
        pCallBack(u"NF não pode ser alterada/excluída, pois seu contas a pagar foi incluído num "
                  "agrupamento de documentos (Fatura). \rFatura n.º: "_s
                  + fatura + u". Faça o estorno desse agrupamento e tente novamente."_s);
    return true;
}

std::optional<TCondpag> TFormaPagamentoBO::RetornaCondPag(const QString &pCodPrazo) const
{
    return comPrefixoDeErro(u"Falha ao buscar dados da condição de pagamento:\r"_s, [&] {
        return TCondpagDaoImpl(vConexao).FRetorna(pCodPrazo);
    });
}

std::optional<TColCondpag> TFormaPagamentoBO::RetornaListaCondPag() const
{
    return comPrefixoDeErro(u"Falha ao buscar dados das condições de pagamento:\r"_s, [&] {
        return TCondpagDaoImpl(vConexao).FRetornaColecao();
    });
}

std::optional<TColTipodoc> TFormaPagamentoBO::RetornaListaTipoDoc() const
{
    return comPrefixoDeErro(u"Falha ao buscar tipos de documentos:\r"_s, [&] {
        return TTipodocDao(vConexao).FRetornaColecao();
    });
}

std::optional<TDocupagfatura> TFormaPagamentoBO::BuscaDocPagAgrupado(
    const QString &pDocumento, const QString &pCodEmpresa, const QString &pTipoDocto,
    const QString &pCodFornec) const
{
    return TDocupagfaturaDao(vConexao).FRetorna(pCodEmpresa, pTipoDocto, pDocumento, pCodFornec);
}

namespace {

bool integraFormaPagamentoBO(const QString &pFlag)
{
    const std::optional<qlonglong> valor = inteiroFormaPagamentoBO(pFlag);
    return valor && (*valor == 2 || *valor == 3);
}

bool geraFinanceiroFormaPagamentoBO(const TCdoperc &pOperacao)
{
    return pOperacao.Gerarec == u"S"_s || integraFormaPagamentoBO(pOperacao.Intban)
           || integraFormaPagamentoBO(pOperacao.Intcxa)
           || integraFormaPagamentoBO(pOperacao.Intpredata);
}

} // namespace

QString TFormaPagamentoBO::validaImportaFinanceiro(const TCdoperc *pCdoperc,
                                                   const TPedidoc *pPedidoc) const
{
    if (!pPedidoc || !pPedidoc->Operacao)
        return QString();
    const TCdoperc &operacaoDocumento = *pPedidoc->Operacao;
    if (operacaoDocumento.Codoper.isEmpty()
        || (pCdoperc && pCdoperc->Codoper == operacaoDocumento.Codoper))
        return QString();
    return comPrefixoDeErro(u"Ocorreu um erro validar importação do financeiro:\rMotivo: "_s, [&] {
        const QString filial = pPedidoc->Codempresa;
        const QString tipo = pPedidoc->Tipopedido;
        const QString codigo = pPedidoc->Codpedido;
        if (pCdoperc && geraFinanceiroFormaPagamentoBO(*pCdoperc)) {
            const std::optional<TColPagamentoDigital> pendentes =
                TPagamentoDigitalDAO(vConexao).RetornaLista(
                    TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                              "CODPEDIDO = :CODPEDIDO AND STATUS <> 2 AND NOT (PIXOFFLINE = '1'"
                              " AND STATUS = 4)"_s)
                        .Valor(u"CODEMPRESA"_s, filial)
                        .Valor(u"TIPOPEDIDO"_s, tipo)
                        .Valor(u"CODPEDIDO"_s, codigo));
            if (pendentes && !pendentes->isEmpty()) {
                if (tipo == u"55"_s)
                    return u"Não será possível importar a Pré-venda "_s + codigo
                           + u".\r\rA Pré-venda possui pagamentos com carteira digital\rque não "
                             "foram efetivados."_s;
                if (tipo == u"56"_s) {
                    QString numero;
                    QString serie;
                    TNfsaidcDao(vConexao).RetornaNumeroSerieDaNota(filial, tipo, codigo, numero,
                                                                   serie);
                    return u"Não será possível importar a NFC-e "_s + numero + u"série "_s + serie
                           + u".\r\rA NFC-e possui pagamentos com carteira digital \rque não "
                             "foram efetivados."_s;
                }
                return QString();
            }
        }
        if (!pCdoperc || !geraFinanceiroFormaPagamentoBO(*pCdoperc)
            || !geraFinanceiroFormaPagamentoBO(operacaoDocumento))
            return QString();

        const QString origem = tipo + codigo;
        QString resultado;
        if (operacaoDocumento.Gerarec == u"S"_s) {
            const TDocurecDao docurec(vConexao);
            std::optional<TColDocurec> receber = docurec.FRetornaColecao(filial, origem);
            if (!receber || receber->isEmpty()) {
                // A database without the service-order module has no service order to look at.
                QString os;
                if (funcoes::VerificaTabelaExiste(vConexao, u"OS_OSCABECALHO"_s)
                    && funcoes::VerificaTabelaExiste(vConexao, u"OS_OSENCERRAMENTO"_s))
                    funcoes::RetornaIdOrdemServico(
                        vConexao, tipo, codigo,
                        pPedidoc->Cliente ? pPedidoc->Cliente->Codcliente : QString(), filial, os);
                if (!os.isEmpty())
                    receber = docurec.FRetornaColecao(filial, u"OS"_s + funcoes::StrZero(os, 8));
            }
            const QString sistema = vSessao.Sistema();
            if (receber && !receber->isEmpty() && pCdoperc->Gerarec != u"S"_s
                && sistema != u"ECF"_s && sistema != u"NFC"_s)
                resultado = u"documento original gerou receber, mas a operação da nota fiscal "
                            "não gera"_s;
        }
        if (integraFormaPagamentoBO(operacaoDocumento.Intban)) {
            const std::optional<TColMoviban> banco =
                TMovibanDao(vConexao).FRetornaColecao(filial, origem, filial);
            if (banco && !banco->isEmpty() && !integraFormaPagamentoBO(pCdoperc->Intban))
                resultado = u"documento original gerou bancos, mas a operação da nota fiscal não "
                            "gera"_s;
        }
        if (integraFormaPagamentoBO(operacaoDocumento.Intcxa)) {
            const std::optional<TColMovimen> caixa =
                TMovimenDao(vConexao).FRetornaColecao(filial, origem);
            if (caixa && !caixa->isEmpty() && !integraFormaPagamentoBO(pCdoperc->Intcxa))
                resultado = u"documento original gerou caixa, mas a operação da nota fiscal não "
                            "gera"_s;
        }
        if (integraFormaPagamentoBO(operacaoDocumento.Intpredata)) {
            const std::optional<TColPreterc> cheques =
                TPretercDaoImpl(vConexao).FRetornaColecaoChequesPedido(filial, origem);
            if (cheques && !cheques->isEmpty() && !integraFormaPagamentoBO(pCdoperc->Intpredata))
                resultado = u"documento original gerou cheque, mas a operação da nota fiscal não "
                            "gera"_s;
        }
        return resultado;
    });
}
