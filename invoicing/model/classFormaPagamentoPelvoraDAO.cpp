#include "invoicing/model/classFormaPagamentoPelvoraDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/UAberturacaixaDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "invoicing/model/UCoeficienteUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/records/UCartconDao.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"
#include "sales/model/UDav_encerramentoDaoImpl.h"
#include "sales/model/UEncefatDao.h"
#include "sales/payments/UCreditosDaoImpl.h"
#include "sales/payments/UDavpv_creditoDaoImpl.h"
#include "sales/payments/UDavpv_depositoDaoImpl.h"
#include "sales/payments/UDavpv_dinheiroDaoImpl.h"
#include "sales/payments/UDavpv_receberDaoImpl.h"
#include "sales/payments/UDavpv_recebermanualcabDaoImpl.h"
#include "sales/payments/UEcf_registroa2Dao.h"
#include "sales/payments/UFinanciamentoDaoImpl.h"
#include "sales/payments/UPagamentoDigitalDAO.h"

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

double arredondaFormaPagamentoPelvoraDAO(double pValor)
{
    return funcoes::ArredondaDecimais(2, pValor);
}

/// The share of a part worth `pParte` of a whole worth `pTotal`.
double proporcaoFormaPagamentoPelvoraDAO(double pCota, double pParte, double pTotal)
{
    if (pTotal == 0.0)
        return 0.0;
    return arredondaFormaPagamentoPelvoraDAO(pCota * (pParte / pTotal));
}

/// Each value loses its share of the list's quota; with several values the last one takes what
/// is left of the new total, so the list adds up to it again.
template<typename Lista, typename Valor>
void rateiaListaFormaPagamentoPelvoraDAO(Lista &pLista, double pCota, double pTotal, Valor pValor)
{
    const double novoTotal = pTotal - proporcaoFormaPagamentoPelvoraDAO(pCota, pTotal, pTotal);
    const qsizetype quantidade = pLista.size();
    double soma = 0.0;
    for (qsizetype i = 0; i < quantidade; ++i) {
        double &valor = pValor(pLista[i]);
        if (quantidade > 1 && i == quantidade - 1)
            valor = novoTotal - soma;
        else
            valor -= proporcaoFormaPagamentoPelvoraDAO(pCota, valor, pTotal);
        soma += valor;
    }
}


/// A statement's condition built clause by clause, each value bound under a name of its own.
class TFiltroFormaPagamentoPelvoraDAO
{
public:
    QString valor(const QVariant &pValor)
    {
        const QString nome = u"FP%1"_s.arg(m_valores.size());
        m_valores.append({nome, pValor});
        return u":"_s + nome;
    }
    TCondicao condicao(const QString &pFragmento) const
    {
        TCondicao condicao(pFragmento);
        for (const auto &[nome, valor] : m_valores)
            condicao.Valor(nome, valor);
        return condicao;
    }
    void aplica(TQueryBdeDbExpress &pQry) const { condicao({}).Aplica(pQry); }

private:
    QList<std::pair<QString, QVariant>> m_valores;
};

/// The clauses joined by OR, in parentheses; empty for none.
QString juntaFormaPagamentoPelvoraDAO(const QStringList &pClausulas)
{
    if (pClausulas.isEmpty())
        return {};
    return u"("_s + pClausulas.join(u" OR "_s) + u")"_s;
}

/// A condition that matches nothing stands in for an empty one.
QString ouNadaFormaPagamentoPelvoraDAO(const QString &pCondicao)
{
    return pCondicao.isEmpty() ? u"1 = 0"_s : pCondicao;
}

void percorreFormaPagamentoPelvoraDAO(TFbConexao &pConexao, const QString &pSql,
                                      const TFiltroFormaPagamentoPelvoraDAO &pFiltro,
                                      const std::function<void(const TQueryBdeDbExpress &)> &pLinha)
{
    ColunasDao::percorre(
        pConexao, pSql, [&](TQueryBdeDbExpress &pQry) { pFiltro.aplica(pQry); }, pLinha);
}

QString textoFormaPagamentoPelvoraDAO(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? QString() : campo.AsString().trimmed();
}

double valorFormaPagamentoPelvoraDAO(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

/// No date: null or the stored empty date 30/12/1899.
QDateTime dataFormaPagamentoPelvoraDAO(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    if (campo.IsNull())
        return {};
    const QDate data = campo.AsDate();
    if (!data.isValid() || data == QDate(1899, 12, 30))
        return {};
    return data.startOfDay();
}

/// A cheque of a payment row; DAVPV_CHEQUE and PRETERC name the document and agency apart.
TFormaCheque chequeFormaPagamentoPelvoraDAO(const TQueryBdeDbExpress &pQry,
                                            const QString &pColunaCnpj,
                                            const QString &pColunaAgencia)
{
    TFormaCheque c;
    c.EmissaoCheque = dataFormaPagamentoPelvoraDAO(pQry, u"DT_EMISSAO"_s);
    c.EntradaCheque = dataFormaPagamentoPelvoraDAO(pQry, u"DT_ENTRADA"_s);
    c.ClienteCheque = textoFormaPagamentoPelvoraDAO(pQry, u"CODCLIENTE"_s);
    c.CNPJCheque = textoFormaPagamentoPelvoraDAO(pQry, pColunaCnpj);
    c.Sacado = textoFormaPagamentoPelvoraDAO(pQry, u"SACADO"_s);
    c.CodBanco = textoFormaPagamentoPelvoraDAO(pQry, u"CODBANCO"_s);
    c.NomeBanco = textoFormaPagamentoPelvoraDAO(pQry, u"NOMEBANCO"_s);
    c.CodAgencia = textoFormaPagamentoPelvoraDAO(pQry, pColunaAgencia);
    c.ContaCheque = textoFormaPagamentoPelvoraDAO(pQry, u"CONTA"_s);
    c.NroCheque = textoFormaPagamentoPelvoraDAO(pQry, u"NUMCHEQUE"_s);
    c.ValorCheque = valorFormaPagamentoPelvoraDAO(pQry, u"VLRCHEQUE"_s);
    return c;
}

/// Runs pAcao; a failure is raised again under the reader's message, a line break, the reason
/// label and its text.
template<class F>
void leitorFormaPagamentoPelvoraDAO(const QString &pMensagem, const QString &pMotivo, F pAcao)
{
    comPrefixoDeErro(pMensagem + u"\r"_s + pMotivo, pAcao);
}

bool ehDavFormaPagamentoPelvoraDAO(const TFormaPagamentoPelvora &pFp)
{
    return !pFp.ColecaoPedidos.isEmpty() && !pFp.ColecaoPedidos.first().CodDav.trimmed().isEmpty();
}

QString davFormaPagamentoPelvoraDAO(const TFormaPagamentoPelvora &pFp)
{
    return pFp.ColecaoPedidos.first().CodDav.trimmed();
}

TModeloCartao modeloCartaoFormaPagamentoPelvoraDAO(int pModelo)
{
    switch (pModelo) {
    case 0:
        return mcCartaoDebito;
    case 1:
        return mcCartaoCredito;
    case 2:
        return mcValeAlimentacao;
    case 3:
        return mcValeRefeicao;
    case 4:
        return mcValePresente;
    case 5:
        return mcValeCombustivel;
    default:
        // -1 and any code the list does not know: no card model.
        return mcNone;
    }
}


} // namespace

TFormaPagamentoPelvoraDAO::TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao, const TSessao &pSessao)
    : vConexao(VfConexao)
    , vSessao(pSessao)
{}

TFormaPagamentoPelvoraDAO::TFormaPagamentoPelvoraDAO(TFbConexao &VfConexao)
    : TFormaPagamentoPelvoraDAO(VfConexao, TSessao::get())
{}

void TFormaPagamentoPelvoraDAO::PLimpaObjetoFormaPagamento(
    TFormaPagamentoPelvora &VpFormaPagamento) const
{
    VpFormaPagamento.AprCredito = 0.0;
    VpFormaPagamento.Dinheiro = 0.0;
    VpFormaPagamento.ListaBanco.Itens.clear();
    VpFormaPagamento.ListaConvenio.Itens.clear();
    VpFormaPagamento.ListaCheque.Itens.clear();
    VpFormaPagamento.Receber.CodPrazo.clear();
    VpFormaPagamento.Receber.ValorTotal = 0.0;
    VpFormaPagamento.Receber.ColecaoParcelas.clear();
    VpFormaPagamento.Financiamento.CodFinanceira.clear();
    VpFormaPagamento.Financiamento.Coeficiente.clear();
    VpFormaPagamento.Financiamento.ValorFinanciado = 0.0;
    VpFormaPagamento.Financiamento.Tac = 0.0;
    VpFormaPagamento.Financiamento.TacLoja = 0.0;
    VpFormaPagamento.HouveAprovCredito = false;
}

bool TFormaPagamentoPelvoraDAO::FPriorizaPerfilSimplesNacional() const
{
    const TFiliais filial = vSessao.Filial();
    if (filial.UF.Estado != u"BA"_s || filial.Regimetributario != u"S"_s)
        return false;
    const auto parametro = TParametrosBO(vConexao).getParaDivEmp(
        filial.Codempresa, u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s);
    return parametro && parametro->CampoInteger == 1;
}

QString TFormaPagamentoPelvoraDAO::FIncideRetencoes(TFormaPagamentoPelvora &VpFormaPagamento,
                                                    double pVlrRetencao) const
{
    TFormaPagamentoPelvora &fp = VpFormaPagamento;
    if (!fp.IncideRetencoes || fp.IncidiuRetencoes || FPriorizaPerfilSimplesNacional())
        return {};

    const double total = fp.TotalFormaPagamento();
    const double banco = fp.RBanco();
    const double cheques = fp.RCheque() + fp.RChequePreDatado();
    const double convenios = fp.RConvenio();
    const auto cota = [&](bool pParticipa, double pParte) {
        if (!pParticipa || total == 0.0)
            return 0.0;
        return arredondaFormaPagamentoPelvoraDAO(pVlrRetencao * (pParte / total));
    };
    // Bank, cheque and agreement parts of a real or less take no share.
    double cotaCredito = cota(fp.RAprCredito() > 0.0, fp.AprCredito);
    double cotaBanco = cota(banco > 1.0, banco);
    double cotaCheque = cota(cheques > 1.0, cheques);
    double cotaConvenio = cota(convenios > 1.0, convenios);
    double cotaFinanciamento = cota(fp.RFinanciamento() > 0.0, fp.RFinanciamento());
    double cotaDinheiro = cota(fp.RDinheiro() > 0.0, fp.RDinheiro());
    double cotaReceber = cota(fp.RReceber() > 0.0, fp.RReceber());

    const double sobra = pVlrRetencao
                         - (cotaCredito + cotaBanco + cotaCheque + cotaConvenio + cotaFinanciamento
                            + cotaDinheiro + cotaReceber);
    if (sobra != 0.0) {
        const std::array<double *, 7> ordem{&cotaReceber,  &cotaDinheiro, &cotaFinanciamento,
                                            &cotaConvenio, &cotaCheque,   &cotaBanco,
                                            &cotaCredito};
        for (double *c : ordem) {
            if (*c > 0.0) {
                *c = arredondaFormaPagamentoPelvoraDAO(*c + sobra);
                break;
            }
        }
    }

    if (fp.AprCredito > 0.0)
        fp.AprCredito -= proporcaoFormaPagamentoPelvoraDAO(cotaCredito, fp.AprCredito,
                                                           fp.AprCredito);
    rateiaListaFormaPagamentoPelvoraDAO(fp.ListaBanco.Itens, cotaBanco, banco,
                                        [](TFormaBanco &b) -> double & { return b.ValorMov; });
    rateiaListaFormaPagamentoPelvoraDAO(fp.ListaCheque.Itens, cotaCheque, cheques,
                                        [](TFormaCheque &c) -> double & { return c.ValorCheque; });
    {
        // An agreement item's value is read through its accessor; walk copies of the values.
        std::vector<double> valores;
        for (const TFormaConvenio &c : fp.ListaConvenio.Itens)
            valores.push_back(c.ValorConv());
        rateiaListaFormaPagamentoPelvoraDAO(valores, cotaConvenio, convenios,
                                            [](double &v) -> double & { return v; });
        for (std::size_t i = 0; i < valores.size(); ++i)
            fp.ListaConvenio.Itens[i].setValorConv(valores[i]);
    }
    if (fp.Financiamento.ValorFinanciado > 0.0) {
        const double v = fp.Financiamento.ValorFinanciado;
        fp.Financiamento.ValorFinanciado -= proporcaoFormaPagamentoPelvoraDAO(cotaFinanciamento,
                                                                              v, v);
    }
    if (fp.Dinheiro > 0.0)
        fp.Dinheiro -= proporcaoFormaPagamentoPelvoraDAO(cotaDinheiro, fp.Dinheiro, fp.Dinheiro);
    {
        const double v = fp.RReceber();
        if (fp.Receber.ValorTotal > 0.0) {
            fp.Receber.ValorTotal = v - proporcaoFormaPagamentoPelvoraDAO(cotaReceber, v, v);
            if (fp.Receber.InformouParcelas())
                rateiaListaFormaPagamentoPelvoraDAO(
                    fp.Receber.ColecaoParcelas, cotaReceber, v,
                    [](TParcelas &p) -> double & { return p.Valor; });
        }
    }
    fp.IncidiuRetencoes = true;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Reading the stored payments

std::vector<TFormaPagamentoPelvoraDAO::TChavePedido>
TFormaPagamentoPelvoraDAO::FChavesPedidos(const TFormaPagamentoPelvora &pFp)
{
    std::vector<TChavePedido> chaves;
    for (const TPedidos &p : pFp.ColecaoPedidos) {
        if (!p.CodPedidoImportado.trimmed().isEmpty())
            chaves.push_back({p.CodEmpresa, p.TipoPedidoImportado, p.CodPedidoImportado});
        else
            chaves.push_back({p.CodEmpresa, p.TipoPedido, p.CodPedido});
    }
    return chaves;
}

namespace {

/// One clause per key (branch, type, code) on the table's columns, each with pExtra.
template<class Chaves>
QStringList clausulasFormaPagamentoPelvoraDAO(TFiltroFormaPagamentoPelvoraDAO &pFiltro,
                                              const QString &pEmpresa, const QString &pTipo,
                                              const QString &pCodigo, const QString &pExtra,
                                              const Chaves &pChaves)
{
    QStringList clausulas;
    for (const auto &k : pChaves)
        clausulas << u"(%1 = %2 AND %3 = %4 AND %5 = %6%7)"_s.arg(
            pEmpresa, pFiltro.valor(k.CodEmpresa), pTipo, pFiltro.valor(k.Tipo), pCodigo,
            pFiltro.valor(k.Codigo), pExtra);
    return clausulas;
}

/// The origin-document clauses of the orders (type and code, or with the invoice series); with
/// the shared branch a bank movement of every branch ("ZZ") counts too. The service orders'
/// clauses follow.
template<class DocsOS>
QString docOrigFormaPagamentoPelvoraDAO(TFiltroFormaPagamentoPelvoraDAO &pFiltro,
                                        const TFormaPagamentoPelvora &pFp, bool pEmpresaGeral,
                                        const DocsOS &pOS)
{
    QStringList clausulas;
    for (const TPedidos &p : pFp.ColecaoPedidos) {
        if (p.CodPedido.trimmed().isEmpty())
            continue;
        const QString empresa = pFiltro.valor(p.CodEmpresa);
        const QString filial =
            pEmpresaGeral ? u"(CODEMPRESA = %1 OR CODEMPRESA = 'ZZ') AND (CODEMPRESAORIGEM IS "
                            "NULL OR CODEMPRESAORIGEM = %1)"_s.arg(empresa)
                          : u"CODEMPRESA = %1"_s.arg(empresa);
        if (!p.CodPedidoImportado.trimmed().isEmpty())
            clausulas << u"(%1 AND NUMDOCORIG = %2)"_s.arg(
                filial, pFiltro.valor(p.TipoPedidoImportado + p.CodPedidoImportado));
        else
            clausulas << u"(%1 AND (NUMDOCORIG = %2 OR NUMDOCORIG = %3))"_s.arg(
                filial, pFiltro.valor(p.TipoPedido + p.CodPedido),
                pFiltro.valor(p.TipoPedido + p.CodPedido + pFp.SerieNF));
    }
    for (const auto &os : pOS)
        clausulas << u"(CODEMPRESA = %1 AND NUMDOCORIG = %2)"_s.arg(pFiltro.valor(os.CodEmpresa),
                                                                    pFiltro.valor(os.NumDocOrig));
    return juntaFormaPagamentoPelvoraDAO(clausulas);
}

} // namespace

void TFormaPagamentoPelvoraDAO::PAtribuirObjetoFormaPagamento(
    TFormaPagamentoPelvora &pFormaPagamento, bool pSomenteCreditos)
{
    PLimpaObjetoFormaPagamento(pFormaPagamento);
    MSistemaOS = pFormaPagamento.SistemaOS;
    MEfetuarSelecaoOS = true;
    // The term of another document's service order must not pass for this one's.
    MCodPrazoOS.clear();
    PBuscaPagamentoDinheiro(pFormaPagamento);
    PBuscaPagamentoTEF(pFormaPagamento);
    PPreencheConvenio(pFormaPagamento);
    PPreencheReceber(pFormaPagamento);
    PBuscaPagamentoCheque(pFormaPagamento);
    PBuscaPagamentoBanco(pFormaPagamento, pSomenteCreditos);
    PBuscaPagamentoFinanciamento(pFormaPagamento);
    PBuscaAproveitamentoCredito(pFormaPagamento);
    PBuscaCreditoTroco(pFormaPagamento);
    PBuscaPagamentoDigital(pFormaPagamento);
}

std::pair<QString, QString> TFormaPagamentoPelvoraDAO::PRetornaOrdemServico(
    const TFormaPagamentoPelvora &pFp, const QString &pCodEmpresa, const QString &pTipo,
    const QString &pCodigo) const
{
    TFiltroFormaPagamentoPelvoraDAO filtro;
    const QString sql =
        u"SELECT C.IDOS_OSCABECALHO, C.CODPRAZO FROM OS_OSCABECALHO C "
        "JOIN OS_OSENCERRAMENTO E ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO "
        "WHERE C.TIPOPEDIDO = %1 AND E.CODPEDIDO = %2 AND C.CODCLIENTE = %3 AND C.CODEMPRESA = %4"_s
            .arg(filtro.valor(pTipo), filtro.valor(pCodigo), filtro.valor(pFp.CodCliente),
                 filtro.valor(pCodEmpresa));
    std::pair<QString, QString> os;
    bool achou = false;
    percorreFormaPagamentoPelvoraDAO(vConexao, sql, filtro, [&](const TQueryBdeDbExpress &q) {
        if (achou)
            return;
        achou = true;
        os = {textoFormaPagamentoPelvoraDAO(q, u"IDOS_OSCABECALHO"_s),
              textoFormaPagamentoPelvoraDAO(q, u"CODPRAZO"_s)};
    });
    return os;
}

void TFormaPagamentoPelvoraDAO::FSelecionaOS(const TFormaPagamentoPelvora &pFp, QString &pCodPrazo)
{
    if (!MSistemaOS || !MEfetuarSelecaoOS)
        return;
    MEfetuarSelecaoOS = false;
    MSQLNumDocOrigOS.clear();
    MSQLCodPedidoOS.clear();
    MPedidoOS = false;
    for (const TPedidos &p : pFp.ColecaoPedidos) {
        const auto [id, prazo] = PRetornaOrdemServico(pFp, p.CodEmpresa, p.TipoPedido, p.CodPedido);
        pCodPrazo = prazo;
        if (id.isEmpty())
            continue;
        MPedidoOS = true;
        const QString codigo = funcoes::StrZero(id, 8);
        MSQLNumDocOrigOS.push_back({p.CodEmpresa, u"OS"_s + codigo});
        MSQLCodPedidoOS.push_back({p.CodEmpresa, u"OS"_s, codigo});
    }
}

std::vector<TFormaPagamentoPelvoraDAO::TChavePedido>
TFormaPagamentoPelvoraDAO::FFiltroPedidosOS(const TFormaPagamentoPelvora &pFp)
{
    std::vector<TChavePedido> chaves;
    for (const TPedidos &p : pFp.ColecaoPedidos) {
        const bool importado = !p.CodPedidoImportado.trimmed().isEmpty();
        const auto [id, prazo] =
            PRetornaOrdemServico(pFp, p.CodEmpresa, importado ? p.TipoPedidoImportado : p.TipoPedido,
                                 importado ? p.CodPedidoImportado : p.CodPedido);
        MCodPrazoOS = prazo;
        chaves.push_back({p.CodEmpresa, u"OS"_s, funcoes::StrZero(id.isEmpty() ? u"0"_s : id, 8)});
    }
    return chaves;
}

std::vector<TFormaPagamentoPelvoraDAO::TChavePedido>
TFormaPagamentoPelvoraDAO::FFiltroPedidosImportados(const TFormaPagamentoPelvora &pFp) const
{
    std::vector<TChavePedido> chaves;
    for (const TPedidos &p : pFp.ColecaoPedidos) {
        const bool varios = pFp.TipoPedidoNF == u"VP"_s;
        const QString tipo = varios ? p.TipoPedido : p.TipoPedidoImportado;
        const QString codigo = varios ? p.CodPedido : p.CodPedidoImportado;
        if (codigo.trimmed().isEmpty() || tipo != u"56"_s)
            continue;
        TFiltroFormaPagamentoPelvoraDAO filtro;
        const QString sql = u"SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO "
                            "FROM PEDIDOC WHERE CODEMPRESA = %1 AND CODPEDIDO = %2 AND "
                            "TIPOPEDIDO = %3"_s.arg(filtro.valor(pFp.CodEmpresaLogada),
                                                    filtro.valor(codigo), filtro.valor(tipo));
        std::optional<TChavePedido> origem;
        percorreFormaPagamentoPelvoraDAO(vConexao, sql, filtro, [&](const TQueryBdeDbExpress &q) {
            if (!origem)
                origem = TChavePedido{textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESAIMPORTADO"_s),
                                      textoFormaPagamentoPelvoraDAO(q, u"TIPOPEDIDOIMPORTADO"_s),
                                      textoFormaPagamentoPelvoraDAO(q, u"CODPEDIDOIMPORTADO"_s)};
        });
        if (!origem)
            return chaves;
        chaves.push_back(*origem);
    }
    return chaves;
}

QString TFormaPagamentoPelvoraDAO::FRetornaPrazoConvenio(const QString &pCodigo) const
{
    const std::optional<TCartcon> convenio = TCartconDao(vConexao).FRetorna(pCodigo);
    return convenio ? convenio->Codprazo : QString();
}

void TFormaPagamentoPelvoraDAO::PValidaClienteAdministradora(const QString &pCodCliente) const
{
    const TFiliais filial = vSessao.Filial();
    if (TParametrosBO(vConexao).getParanfe(filial.Codempresa).Versaolayout.trimmed() != u"4.00"_s)
        return;
    std::optional<TCliente> cliente;
    if (!pCodCliente.trimmed().isEmpty())
        cliente = TClienteDao(vConexao).FRetorna(pCodCliente.trimmed());
    if (!cliente)
        throw EBase(u"A administradora de cartão utilizada, deve estar associada a um cliente."_s);
    if (cliente->Pessoa_fj.trimmed() != u"J"_s)
        throw EBase(u"O cliente associado a administradora de cartão deve ser pessoa jurídica.\r\r"
                    "Para realizar a alteração acesse:\r"
                    "Cadastro de cliente > Tipo Pessoa = \"J\"."_s);
    const QString cnpj = funcoes::SomenteNumeros(cliente->Cgccpf);
    if (cnpj.isEmpty())
        throw EBase(
            u"O cliente associado a administradora de cartão deve possuir um CNPJ válido."_s);
    if (cnpj == funcoes::SomenteNumeros(filial.Cgc))
        throw EBase(u"O cliente associado a administradora de cartão deve possuir um CNPJ "
                    "diferente do CNPJ da filial."_s);
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoDinheiro(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento dinheiro."_s, u"Motivo: "_s, [&] {
        if (!ehDavFormaPagamentoPelvoraDAO(pFp))
            return;
        const auto dinheiro = TDavpv_dinheiroDaoImpl(vConexao).FRetorna(
            pFp.CodEmpresaLogada, davFormaPagamentoPelvoraDAO(pFp));
        if (dinheiro)
            pFp.Dinheiro = dinheiro->Valor;
    });
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoTEF(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento TEF."_s, u"Motivo: "_s, [&] {
        if (!ehDavFormaPagamentoPelvoraDAO(pFp))
            return;
        TFiltroFormaPagamentoPelvoraDAO filtro;
        const QString sql = u"SELECT CODADM, VLRCARTAO, VLRACRESCIMO FROM DAVPV_CARTAO "
                            "WHERE CODEMPRESA = %1 AND ID_DAVPV = %2"_s
                                .arg(filtro.valor(pFp.CodEmpresaLogada),
                                     filtro.valor(davFormaPagamentoPelvoraDAO(pFp)));
        std::vector<std::pair<QString, double>> cartoes;
        percorreFormaPagamentoPelvoraDAO(vConexao, sql, filtro, [&](const TQueryBdeDbExpress &q) {
            cartoes.emplace_back(textoFormaPagamentoPelvoraDAO(q, u"CODADM"_s),
                                 valorFormaPagamentoPelvoraDAO(q, u"VLRCARTAO"_s)
                                     + valorFormaPagamentoPelvoraDAO(q, u"VLRACRESCIMO"_s));
        });
        for (const auto &[codigo, valor] : cartoes) {
            const std::optional<TCartcon> adm = TCartconDao(vConexao).FRetorna(codigo);
            PValidaClienteAdministradora(adm ? adm->Codcliente : QString());
            TFormaConvenio item(adm ? adm->Codigo : codigo, QString(),
                                TTipoFormaPagamentoUtil::getDescricaoAmigavel(tfCartaoTEF),
                                adm ? adm->Codprazo : QString(), QString(), QString(), valor,
                                false, tfCartaoTEF,
                                modeloCartaoFormaPagamentoPelvoraDAO(adm ? adm->ModeloCartao : -1));
            pFp.ListaConvenio.Itens.push_back(item);
        }
    });
}

void TFormaPagamentoPelvoraDAO::PPreencheConvenio(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao preencher convênio."_s, u"Motivo: "_s, [&] {
        const bool varios = pFp.TipoPedidoNF == u"VP"_s;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString sql =
                u"SELECT CODCONVENIO, MATRICULA, CONVENIADO, VALOR FROM DAVPV_CONVENIO "
                "WHERE CODEMPRESA = %1 AND ID_DAVPV = %2 AND CODCONVENIO IS NOT NULL AND "
                "CODCONVENIO <> ''"_s.arg(filtro.valor(pFp.CodEmpresaLogada),
                                          filtro.valor(davFormaPagamentoPelvoraDAO(pFp)));
            std::vector<TFormaConvenio> itens;
            percorreFormaPagamentoPelvoraDAO(vConexao, sql, filtro, [&](const TQueryBdeDbExpress &q) {
                itens.emplace_back(textoFormaPagamentoPelvoraDAO(q, u"CODCONVENIO"_s),
                                   textoFormaPagamentoPelvoraDAO(q, u"MATRICULA"_s),
                                   textoFormaPagamentoPelvoraDAO(q, u"CONVENIADO"_s), QString(),
                                   QString(), QString(), valorFormaPagamentoPelvoraDAO(q, u"VALOR"_s),
                                   true, tfConvenio, mcNone);
            });
            for (TFormaConvenio &item : itens) {
                const std::optional<TCartcon> conv = TCartconDao(vConexao).FRetorna(item.CodConvenio);
                PValidaClienteAdministradora(conv ? conv->Codcliente : QString());
                item.CodPrazo = conv ? conv->Codprazo : QString();
                pFp.ListaConvenio.Itens.push_back(item);
            }
            return;
        }

        struct TLinhaConvenio
        {
            QString CodEmpresa, Tipo, Codigo, Convenio, Matricula, Conveniado, CodAutorizacao,
                CodCliente;
            double Valor = 0.0;
        };
        const auto chaves = FChavesPedidos(pFp);
        const auto le = [&](const QString &pSql, const TFiltroFormaPagamentoPelvoraDAO &pFiltro,
                            bool pComPedido, const QString &pColunaValor) {
            std::vector<TLinhaConvenio> linhas;
            percorreFormaPagamentoPelvoraDAO(vConexao, pSql, pFiltro, [&](const TQueryBdeDbExpress &q) {
                TLinhaConvenio l;
                l.CodEmpresa = textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESA"_s);
                if (pComPedido) {
                    l.Tipo = textoFormaPagamentoPelvoraDAO(q, u"TIPOPEDIDO"_s);
                    l.Codigo = textoFormaPagamentoPelvoraDAO(q, u"CODPEDIDO"_s);
                }
                l.Convenio = textoFormaPagamentoPelvoraDAO(q, u"CONVENIO"_s);
                l.Matricula = textoFormaPagamentoPelvoraDAO(q, u"MATRICULA"_s);
                l.Conveniado = textoFormaPagamentoPelvoraDAO(q, u"CONVENIADO"_s);
                l.Valor = valorFormaPagamentoPelvoraDAO(q, pColunaValor);
                if (q.FindField(u"CODAUTORIZACAO"_s))
                    l.CodAutorizacao = textoFormaPagamentoPelvoraDAO(q, u"CODAUTORIZACAO"_s);
                l.CodCliente = textoFormaPagamentoPelvoraDAO(q, u"CODCLIENTE"_s);
                linhas.push_back(l);
            });
            return linhas;
        };
        const auto porPedidos = [&](const QString &pColunas, const QString &pTabela) {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString condicao = ouNadaFormaPagamentoPelvoraDAO(juntaFormaPagamentoPelvoraDAO(
                clausulasFormaPagamentoPelvoraDAO(filtro, u"F.CODEMPRESA"_s, u"F.TIPOPEDIDO"_s,
                                                  u"F.CODPEDIDO"_s, {}, chaves)));
            return std::pair{u"SELECT %1, K.CODCLIENTE FROM %2 F LEFT JOIN CARTCON K ON "
                             "K.CODIGO = F.CONVENIO WHERE %3"_s.arg(pColunas, pTabela, condicao),
                             filtro};
        };
        const auto porNota = [&](const QString &pColunas, const QString &pTabela) {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString sql = u"SELECT %1, K.CODCLIENTE FROM %2 F LEFT JOIN CARTCON K ON "
                                "K.CODIGO = F.CONVENIO WHERE F.CODEMPRESA = %3 AND "
                                "F.NUMERONFE = %4 AND F.SERIENFE = %5"_s
                                    .arg(pColunas, pTabela, filtro.valor(pFp.CodEmpresaLogada),
                                         filtro.valor(pFp.CodNumeroNF), filtro.valor(pFp.SerieNF));
            return std::pair{sql, filtro};
        };

        const QString colunasConvenio =
            u"F.CODEMPRESA, F.TIPOPEDIDO, F.CODPEDIDO, F.CONVENIO, F.MATRICULA, F.CONVENIADO, "
            "F.VALOR, F.CODAUTORIZACAO"_s;
        auto [sqlConv, filtroConv] = porPedidos(colunasConvenio, u"CONVENCEFAT"_s);
        std::vector<TLinhaConvenio> linhas = le(sqlConv, filtroConv, true, u"VALOR"_s);
        if (linhas.empty() && varios) {
            auto [sql, filtro] = porNota(u"F.CODEMPRESA, F.CONVENIO, F.MATRICULA, F.CONVENIADO, "
                                         "F.VALOR, F.CODAUTORIZACAO"_s,
                                         u"CONVENCEFATVARPED"_s);
            linhas = le(sql, filtro, false, u"VALOR"_s);
        }
        if (!linhas.empty()) {
            for (const TLinhaConvenio &l : linhas) {
                PValidaClienteAdministradora(l.CodCliente);
                TFormaConvenio item(l.Convenio, l.Matricula, l.Conveniado,
                                    FRetornaPrazoConvenio(l.Convenio), l.CodAutorizacao, QString(),
                                    l.Valor, true, tfConvenio, mcNone);
                if (!varios) {
                    TFiltroFormaPagamentoPelvoraDAO filtro;
                    const QString sql =
                        u"SELECT DOCTOAUTORIZACAO FROM DOCUREC WHERE CODEMPRESA = %1 AND "
                        "NUMDOCORIG = %2 AND CODVINCULO = %3 AND CODAUTORIZACAO = %4 AND "
                        "CODCLIENTE = %5"_s.arg(filtro.valor(l.CodEmpresa),
                                                filtro.valor(l.Tipo + l.Codigo),
                                                filtro.valor(l.Convenio),
                                                filtro.valor(l.CodAutorizacao),
                                                filtro.valor(l.CodCliente));
                    bool achou = false;
                    percorreFormaPagamentoPelvoraDAO(vConexao, sql, filtro,
                                                     [&](const TQueryBdeDbExpress &q) {
                                                         if (!achou)
                                                             item.DoctoAutorizacao =
                                                                 textoFormaPagamentoPelvoraDAO(
                                                                     q, u"DOCTOAUTORIZACAO"_s);
                                                         achou = true;
                                                     });
                }
                pFp.ListaConvenio.Itens.push_back(item);
            }
            return;
        }

        const QString colunasEncerra = u"F.CODEMPRESA, F.CONVENIO, F.MATRICULA, F.CONVENIADO, "
                                       "F.VLRCONVENIO"_s;
        auto [sqlEnc, filtroEnc] = porPedidos(colunasEncerra, u"ENCEFAT"_s);
        linhas = le(sqlEnc, filtroEnc, false, u"VLRCONVENIO"_s);
        if (linhas.empty() && varios) {
            auto [sql, filtro] = porNota(colunasEncerra, u"ENCEFATVARIOSPEDIDOS"_s);
            linhas = le(sql, filtro, false, u"VLRCONVENIO"_s);
        }
        for (const TLinhaConvenio &l : linhas) {
            if (l.Convenio.isEmpty())
                continue;
            PValidaClienteAdministradora(l.CodCliente);
            pFp.ListaConvenio.Itens.emplace_back(l.Convenio, l.Matricula, l.Conveniado,
                                                 FRetornaPrazoConvenio(l.Convenio), QString(),
                                                 QString(), l.Valor, false, tfConvenio, mcNone);
        }
    });
}

void TFormaPagamentoPelvoraDAO::PPreencheReceber(TFormaPagamentoPelvora &pFp)
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao preencher Receber."_s, u"Motivo: "_s, [&] {
        TCondicaoPagamento &receber = pFp.Receber;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            const QString dav = davFormaPagamentoPelvoraDAO(pFp);
            if (const auto r = TDavpv_receberDaoImpl(vConexao).FRetorna(pFp.CodEmpresaLogada, dav)) {
                receber.CodPrazo = r->Codprazo;
                receber.ValorTotal = r->Valor;
                receber.TipoDoc = r->TipoDoc;
                receber.PrazoInformadoNoPedidoImportado = true;
                return;
            }
            const auto manual =
                TDavpv_recebermanualcabDaoImpl(vConexao).FRetorna(pFp.CodEmpresaLogada, dav);
            if (!manual)
                return;
            receber.ValorTotal = manual->Valorreceber;
            receber.QtdeParcelasExistentes = manual->Parcelas ? int(manual->Parcelas->size()) : 0;
            receber.DataEmissao = manual->Dtemissao;
            receber.TipoDoc = manual->TipoDoc;
            if (manual->Parcelas)
                for (const auto &parcela : *manual->Parcelas)
                    receber.ColecaoParcelas.append(
                        TParcelas({}, {}, parcela.Vencimento, parcela.Valor, 0.0));
            return;
        }

        const bool varios = pFp.TipoPedidoNF == u"VP"_s;
        const auto chaves = FChavesPedidos(pFp);
        const QString primeiroTipo =
            pFp.ColecaoPedidos.isEmpty() ? QString() : pFp.ColecaoPedidos.first().TipoPedido;
        // C0 on a table's columns, with pExtra in every clause.
        const auto c0 = [&](TFiltroFormaPagamentoPelvoraDAO &pFiltro, const QString &pPrefixo,
                            const QString &pExtra) {
            return ouNadaFormaPagamentoPelvoraDAO(
                juntaFormaPagamentoPelvoraDAO(clausulasFormaPagamentoPelvoraDAO(
                    pFiltro, pPrefixo + u"CODEMPRESA"_s, pPrefixo + u"TIPOPEDIDO"_s,
                    pPrefixo + u"CODPEDIDO"_s, pExtra, chaves)));
        };
        const auto porNota = [&](TFiltroFormaPagamentoPelvoraDAO &pFiltro) {
            return u"CODEMPRESA = %1 AND NUMERONFE = %2 AND SERIENFE = %3"_s.arg(
                pFiltro.valor(pFp.CodEmpresaLogada), pFiltro.valor(pFp.CodNumeroNF),
                pFiltro.valor(pFp.SerieNF));
        };

        // 1. What the closures took in cash and left to receive.
        {
            double dinheiro = 0.0;
            double total = 0.0;
            bool achou = false;
            const auto soma = [&](const TQueryBdeDbExpress &q) {
                achou = true;
                const double vlrDinheiro = valorFormaPagamentoPelvoraDAO(q, u"VLRDINHEIRO"_s);
                if (vlrDinheiro > 0.0)
                    dinheiro += vlrDinheiro - valorFormaPagamentoPelvoraDAO(q, u"VLRTROCO"_s);
                total += valorFormaPagamentoPelvoraDAO(q, u"VLRRECEBER"_s);
            };
            TFiltroFormaPagamentoPelvoraDAO filtro;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT VLRDINHEIRO, VLRTROCO, VLRRECEBER FROM ENCEFAT WHERE "_s
                    + c0(filtro, {}, {}),
                filtro, soma);
            if (!achou && varios) {
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT VLRDINHEIRO, VLRTROCO, VLRRECEBER FROM ENCEFATVARIOSPEDIDOS WHERE "_s
                        + porNota(f),
                    f, soma);
            }
            pFp.Dinheiro = dinheiro;
            receber.ValorTotal = total;
        }

        // 2. The term: a stored closure's, else the open order's.
        QString prazo = MCodPrazoOS;
        {
            std::optional<QString> prazoEncerra;
            const auto primeiro = [&](const TQueryBdeDbExpress &q) {
                if (!prazoEncerra)
                    prazoEncerra = textoFormaPagamentoPelvoraDAO(q, u"CODPRAZO"_s);
            };
            TFiltroFormaPagamentoPelvoraDAO filtro;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT CODPEDIDO, CODPRAZO FROM ENCEFAT WHERE "_s
                    + c0(filtro, {}, u" AND CODPRAZO IS NOT NULL AND CODPRAZO <> ''"_s)
                    + u" ORDER BY CODPEDIDO"_s,
                filtro, primeiro);
            if (!prazoEncerra && varios) {
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT NUMERONFE, CODPRAZO FROM ENCEFATVARIOSPEDIDOS WHERE "_s + porNota(f)
                        + u" AND CODPRAZO IS NOT NULL AND CODPRAZO <> '' ORDER BY NUMERONFE"_s,
                    f, primeiro);
            }
            if (prazoEncerra) {
                if (prazo.isEmpty())
                    receber.PrazoInformadoNoPedidoImportado = true;
                prazo = *prazoEncerra;
            } else if (prazo.isEmpty()) {
                std::optional<QString> prazoPedido;
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT CODPEDIDO, CODPRAZO FROM PEDIDOC WHERE "_s
                        + c0(f, {},
                             u" AND CODPRAZO IS NOT NULL AND CODPRAZO <> '' AND FATURADO = 'N'"_s)
                        + u" ORDER BY CODPEDIDO"_s,
                    f, [&](const TQueryBdeDbExpress &q) {
                        if (!prazoPedido)
                            prazoPedido = textoFormaPagamentoPelvoraDAO(q, u"CODPRAZO"_s);
                    });
                if (prazoPedido) {
                    prazo = *prazoPedido;
                    receber.PrazoInformadoNoPedidoImportado = true;
                }
            }
            receber.CodPrazo = prazo;
        }

        // 3. A PDV order paid in cash has nothing to receive.
        if (prazo == u"000"_s && pFp.Dinheiro > 0.0
            && (primeiroTipo == u"55"_s || primeiroTipo == u"56"_s)) {
            receber.ValorTotal = 0.0;
            receber.CodPrazo.clear();
            return;
        }

        // 4. Document type and cash account of the receivables already made.
        if (!receber.CodPrazo.trimmed().isEmpty()) {
            FSelecionaOS(pFp, MCodPrazoOS);
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString condicao = ouNadaFormaPagamentoPelvoraDAO(
                docOrigFormaPagamentoPelvoraDAO(filtro, pFp, false, MSQLNumDocOrigOS));
            std::optional<std::pair<QString, QString>> doc;
            percorreFormaPagamentoPelvoraDAO(
                vConexao, u"SELECT TIPODOCTO, CONTACXA FROM DOCUREC WHERE "_s + condicao, filtro,
                [&](const TQueryBdeDbExpress &q) {
                    if (!doc)
                        doc = std::pair{textoFormaPagamentoPelvoraDAO(q, u"CONTACXA"_s),
                                        textoFormaPagamentoPelvoraDAO(q, u"TIPODOCTO"_s)};
                });
            receber.ContaCaixa = doc ? doc->first : QString();
            receber.TipoDoc = doc ? doc->second : QString();
        }

        // 5. A quote not yet turned into an order.
        if (!pFp.CodOrcamento.trimmed().isEmpty()) {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString empresa = filtro.valor(pFp.CodEmpresaLogada);
            const QString orcamento = filtro.valor(pFp.CodOrcamento);
            QStringList colunas{u"CODPRAZO"_s, u"TOTALORCAMENTO"_s, u"DATAORCAMENTO"_s,
                                u"DATAALTERACAO"_s};
            for (int n = 1; n <= 6; ++n)
                colunas << u"VENCPARC%1"_s.arg(n, 2, 10, QChar(u'0'))
                        << u"VLRPARC%1"_s.arg(n, 2, 10, QChar(u'0'));
            bool achou = false;
            double totalOrc = 0.0;
            QList<TParcelas> parcelas;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT %1 FROM ORCCABE WHERE CODEMPRESA = %2 AND CODORC = %3 AND "
                "(CODPEDIDOEXP IS NULL OR CODPEDIDOEXP = '')"_s.arg(colunas.join(u", "_s),
                                                                      empresa, orcamento),
                filtro, [&](const TQueryBdeDbExpress &q) {
                    if (achou)
                        return;
                    achou = true;
                    totalOrc = valorFormaPagamentoPelvoraDAO(q, u"TOTALORCAMENTO"_s);
                    qint64 deslocamento = 0;
                    if (pFp.AtualizarDtReceber) {
                        QDateTime base = dataFormaPagamentoPelvoraDAO(q, u"DATAALTERACAO"_s);
                        if (!base.isValid())
                            base = dataFormaPagamentoPelvoraDAO(q, u"DATAORCAMENTO"_s);
                        if (base.isValid())
                            deslocamento = base.date().daysTo(pFp.DataMov.date());
                    }
                    for (int n = 1; n <= 6; ++n) {
                        const QDateTime venc = dataFormaPagamentoPelvoraDAO(
                            q, u"VENCPARC%1"_s.arg(n, 2, 10, QChar(u'0')));
                        if (!venc.isValid())
                            continue;
                        parcelas.append(TParcelas(
                            {}, {}, venc.addDays(deslocamento),
                            valorFormaPagamentoPelvoraDAO(
                                q, u"VLRPARC%1"_s.arg(n, 2, 10, QChar(u'0'))),
                            0.0));
                    }
                });
            if (achou) {
                TFiltroFormaPagamentoPelvoraDAO f;
                std::optional<TFormaConvenio> convenio;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT CODCONVENIO, VALOR FROM ORCCONVENIO WHERE CODEMPRESA = %1 AND "
                    "CODORC = %2"_s.arg(f.valor(pFp.CodEmpresaLogada), f.valor(pFp.CodOrcamento)),
                    f, [&](const TQueryBdeDbExpress &q) {
                        if (convenio)
                            return;
                        convenio = TFormaConvenio();
                        convenio->CodConvenio = textoFormaPagamentoPelvoraDAO(q, u"CODCONVENIO"_s);
                        convenio->setValorConv(valorFormaPagamentoPelvoraDAO(q, u"VALOR"_s));
                    });
                if (convenio) {
                    pFp.ListaConvenio.Itens.push_back(*convenio);
                    return;
                }
                receber.ValorTotal = totalOrc;
                for (const TParcelas &p : parcelas)
                    receber.ColecaoParcelas.append(p);
                if (parcelas.isEmpty())
                    receber.ValorTotal = 0.0;
                return;
            }
        }

        // 6. The instalments typed on the order; the last takes what the others leave.
        bool parcelasDoPedido = false;
        if (prazo.trimmed().isEmpty()) {
            FSelecionaOS(pFp, prazo);
            TFiltroFormaPagamentoPelvoraDAO filtro;
            QStringList clausulas;
            if (MPedidoOS) {
                QString tipoOS;
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT TIPODOCTOVENDAPRAZO FROM OS_PROPRIEDADE WHERE CODEMPRESA = %1"_s.arg(
                        f.valor(pFp.CodEmpresaLogada)),
                    f, [&](const TQueryBdeDbExpress &q) {
                        tipoOS = textoFormaPagamentoPelvoraDAO(q, u"TIPODOCTOVENDAPRAZO"_s);
                    });
                std::vector<TChavePedido> chavesOS;
                for (const TPedidos &p : pFp.ColecaoPedidos)
                    chavesOS.push_back({p.CodEmpresa, tipoOS, p.CodPedido});
                clausulas = clausulasFormaPagamentoPelvoraDAO(
                    filtro, u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, {}, chavesOS);
            } else {
                clausulas = clausulasFormaPagamentoPelvoraDAO(
                    filtro, u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, {}, chaves);
            }
            clausulas << clausulasFormaPagamentoPelvoraDAO(filtro, u"CODEMPRESA"_s,
                                                           u"TIPOPEDIDO"_s, u"CODPEDIDO"_s, {},
                                                           MSQLCodPedidoOS);
            std::optional<std::array<std::pair<QDateTime, double>, 24>> linha;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT * FROM PARCPEDC WHERE "_s
                    + ouNadaFormaPagamentoPelvoraDAO(juntaFormaPagamentoPelvoraDAO(clausulas))
                    + u" ORDER BY CODPEDIDO"_s,
                filtro, [&](const TQueryBdeDbExpress &q) {
                    if (linha)
                        return;
                    linha.emplace();
                    for (int n = 1; n <= 24; ++n)
                        (*linha)[n - 1] = {
                            dataFormaPagamentoPelvoraDAO(q, u"VENCPARC%1"_s.arg(n, 2, 10, QChar(u'0'))),
                            valorFormaPagamentoPelvoraDAO(q, u"VLRPARC%1"_s.arg(n, 2, 10, QChar(u'0')))};
                });
            if (linha) {
                parcelasDoPedido = true;
                const auto &p = *linha;
                if (std::none_of(p.begin(), p.end(), [](const auto &v) { return v.first.isValid(); }))
                    return;
                double acumulado = 0.0;
                for (int n = 1; n <= 24; ++n) {
                    if (!p[n - 1].first.isValid() || receber.ValorTotal <= 0.0)
                        continue;
                    const bool ultima = n == 24 || !p[n].first.isValid();
                    const double valor = ultima ? receber.ValorTotal - acumulado
                                                : funcoes::ArredondaMascara(2, p[n - 1].second);
                    acumulado += valor;
                    receber.ColecaoParcelas.append(TParcelas({}, {}, p[n - 1].first, valor, 0.0));
                }
                receber.ContaCaixa.clear();
                receber.TipoDoc.clear();
            }
        }

        // 7. Service orders keep their own term; a non-fiscal PDV order on term is cash.
        FSelecionaOS(pFp, prazo);
        if (MPedidoOS)
            receber.CodPrazo = prazo;
        else if (prazo.isEmpty() && receber.ValorTotal > 0.0 && primeiroTipo == u"55"_s
                 && !parcelasDoPedido)
            receber.CodPrazo = u"000"_s;

        // 8. The term of the DAV an imported order came from.
        if (prazo.isEmpty() && receber.CodPrazo.isEmpty() && receber.ColecaoParcelas.isEmpty()
            && receber.ValorTotal > 0.001) {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            std::optional<QString> prazoDav;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT P.CODPEDIDO, R.CODPRAZO FROM PEDIDOC P JOIN DAVPV_RECEBER R ON "
                "R.ID_DAVPV = P.ID_DAVPV AND R.CODPRAZO IS NOT NULL AND R.CODPRAZO <> '' WHERE "_s
                    + c0(filtro, u"P."_s, {}) + u" ORDER BY P.CODPEDIDO"_s,
                filtro, [&](const TQueryBdeDbExpress &q) {
                    if (!prazoDav)
                        prazoDav = textoFormaPagamentoPelvoraDAO(q, u"CODPRAZO"_s);
                });
            if (prazoDav) {
                receber.CodPrazo = *prazoDav;
                receber.PrazoInformadoNoPedidoImportado = true;
            }
        }

        // 9.
        if (receber.ValorTotal == 0.0 && !receber.PrazoInformadoNoPedidoImportado) {
            receber.CodPrazo.clear();
            receber.TipoDoc.clear();
        }
    });
}

double TFormaPagamentoPelvoraDAO::FTrocoDocumento(const TFormaPagamentoPelvora &pFp,
                                                  const QString &pCodEmpresa,
                                                  const QString &pNumDocOrig, double *pBanco) const
{
    const QString tipo = pNumDocOrig.mid(0, 2);
    const QString codigo = pNumDocOrig.mid(2, 8);
    const std::optional<TEncefat> encerra = TEncefatDao(vConexao).FRetorna(pCodEmpresa, tipo, codigo);
    const double dinheiro = encerra ? encerra->Vlrdinheiro : 0.0;
    if (dinheiro > 0.0)
        return 0.0;
    if (pBanco && encerra)
        *pBanco += encerra->Vlrbanco;
    double troco = encerra ? encerra->Vlrtroco : 0.0;
    if (troco == 0.0) {
        TFiltroFormaPagamentoPelvoraDAO filtro;
        bool achou = false;
        percorreFormaPagamentoPelvoraDAO(
            vConexao,
            u"SELECT VALORMOVIMENTO FROM CREDITOS WHERE CODEMPRESA = %1 AND TIPODOCUMENTO = %2 "
            "AND DOCUMENTO = %3 AND CODCLIENTE = %4 AND TIPOREGISTRO = 'C'"_s.arg(
                filtro.valor(pCodEmpresa), filtro.valor(tipo), filtro.valor(codigo),
                filtro.valor(pFp.CodCliente)),
            filtro, [&](const TQueryBdeDbExpress &q) {
                if (!achou)
                    troco = valorFormaPagamentoPelvoraDAO(q, u"VALORMOVIMENTO"_s);
                achou = true;
            });
    }
    return troco;
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoCheque(TFormaPagamentoPelvora &pFp)
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento cheque."_s, u"Motivo:"_s, [&] {
        FSelecionaOS(pFp, MCodPrazoOS);
        TFiltroFormaPagamentoPelvoraDAO filtro;
        const QString docOrig = docOrigFormaPagamentoPelvoraDAO(filtro, pFp, false, MSQLNumDocOrigOS);
        if (docOrig.trimmed().isEmpty())
            return;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            TFiltroFormaPagamentoPelvoraDAO f;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT * FROM DAVPV_CHEQUE WHERE ID_DAVPV = %1 AND CODEMPRESA = %2"_s.arg(
                    f.valor(davFormaPagamentoPelvoraDAO(pFp)), f.valor(pFp.CodEmpresaLogada)),
                f, [&](const TQueryBdeDbExpress &q) {
                    pFp.ListaCheque.Itens.push_back(
                        chequeFormaPagamentoPelvoraDAO(q, u"CNPJCPF"_s, u"CODAGENCIA"_s));
                });
            pFp.Troco = 0.0;
            return;
        }
        std::vector<std::pair<TFormaCheque, std::pair<QString, QString>>> cheques;
        percorreFormaPagamentoPelvoraDAO(
            vConexao,
            u"SELECT CODEMPRESA, NUMDOCORIG, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, "
            "DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, SACADO, CODCLIENTE, CGCCPF FROM PRETERC WHERE "_s
                + docOrig,
            filtro, [&](const TQueryBdeDbExpress &q) {
                cheques.push_back({chequeFormaPagamentoPelvoraDAO(q, u"CGCCPF"_s, u"CODAGEN"_s),
                                   {textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESA"_s),
                                    textoFormaPagamentoPelvoraDAO(q, u"NUMDOCORIG"_s)}});
            });
        for (const auto &[cheque, documento] : cheques) {
            const double troco = FTrocoDocumento(pFp, documento.first, documento.second, nullptr);
            pFp.ListaCheque.Itens.push_back(cheque);
            pFp.Troco = troco;
        }
    });
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoBanco(TFormaPagamentoPelvora &pFp,
                                                     bool pSomenteCreditos)
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento banco. "_s, u"Motivo: "_s, [&] {
        FSelecionaOS(pFp, MCodPrazoOS);
        TFiltroFormaPagamentoPelvoraDAO filtro;
        const QString docOrig = docOrigFormaPagamentoPelvoraDAO(filtro, pFp, true, MSQLNumDocOrigOS);
        if (docOrig.trimmed().isEmpty())
            return;
        const QString colunas = u"CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC, VALORMOV, "
                                "HISTORICO, NUMDOCORIG, NUMORD, DATAMOV, CODEMPRESAORIGEM, DC, "
                                "IDPAGAMENTODIGITAL"_s;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            const auto deposito = TDavpv_depositoDaoImpl(vConexao).FRetorna(
                pFp.CodEmpresaLogada, davFormaPagamentoPelvoraDAO(pFp));
            if (!deposito)
                return;
            const TPedidos &primeiro = pFp.ColecaoPedidos.first();
            TFormaBanco b;
            b.CodEmpresa = primeiro.CodEmpresa;
            b.CodBanco = deposito->codigoBanco();
            b.CodAgen = deposito->codigoAgencia();
            b.Conta = deposito->Conta;
            b.NumDoc = deposito->Documento;
            b.ValorMov = deposito->Valor;
            b.DataMov = QDateTime::currentDateTime();
            b.Historico = deposito->Historico;
            b.NumDocOrig = primeiro.TipoPedido + primeiro.CodPedido;
            bool achou = false;
            percorreFormaPagamentoPelvoraDAO(
                vConexao,
                u"SELECT CODEMPRESA, CODEMPRESAORIGEM, NUMORD, NUMDOCORIG, HISTORICO FROM MOVIBAN "
                "WHERE "_s + docOrig,
                filtro, [&](const TQueryBdeDbExpress &q) {
                    if (achou)
                        return;
                    achou = true;
                    b.NumOrd = textoFormaPagamentoPelvoraDAO(q, u"NUMORD"_s);
                    b.NumDocOrig = textoFormaPagamentoPelvoraDAO(q, u"NUMDOCORIG"_s);
                    b.CodEmpresaOrigem = textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESAORIGEM"_s);
                    b.Historico = textoFormaPagamentoPelvoraDAO(q, u"HISTORICO"_s);
                });
            pFp.ListaBanco.Itens.push_back(b);
            return;
        }
        std::vector<std::pair<TFormaBanco, QString>> movimentos;
        percorreFormaPagamentoPelvoraDAO(
            vConexao, u"SELECT %1 FROM MOVIBAN WHERE %2"_s.arg(colunas, docOrig), filtro,
            [&](const TQueryBdeDbExpress &q) {
                if (pSomenteCreditos && textoFormaPagamentoPelvoraDAO(q, u"DC"_s) != u"C"_s)
                    return;
                const TFbCampo digital = q.FieldByName(u"IDPAGAMENTODIGITAL"_s);
                if (!digital.IsNull() && digital.AsInteger() != 0)
                    return;
                TFormaBanco b;
                b.CodEmpresa = textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESA"_s);
                b.CodBanco = textoFormaPagamentoPelvoraDAO(q, u"CODBANCO"_s);
                b.CodAgen = textoFormaPagamentoPelvoraDAO(q, u"CODAGEN"_s);
                b.Conta = textoFormaPagamentoPelvoraDAO(q, u"CONTA"_s);
                b.NumDoc = textoFormaPagamentoPelvoraDAO(q, u"NUMDOC"_s);
                b.ValorMov = valorFormaPagamentoPelvoraDAO(q, u"VALORMOV"_s);
                b.Historico = textoFormaPagamentoPelvoraDAO(q, u"HISTORICO"_s);
                b.NumDocOrig = textoFormaPagamentoPelvoraDAO(q, u"NUMDOCORIG"_s);
                b.NumOrd = textoFormaPagamentoPelvoraDAO(q, u"NUMORD"_s);
                b.DataMov = dataFormaPagamentoPelvoraDAO(q, u"DATAMOV"_s);
                b.CodEmpresaOrigem = textoFormaPagamentoPelvoraDAO(q, u"CODEMPRESAORIGEM"_s);
                movimentos.push_back({b, b.CodEmpresa});
            });
        double banco = 0.0;
        for (auto &[b, empresa] : movimentos) {
            const double troco = FTrocoDocumento(pFp, empresa, b.NumDocOrig, &banco);
            if (troco > 0.0)
                b.ValorMov = banco - troco;
            pFp.ListaBanco.Itens.push_back(b);
        }
    });
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoFinanciamento(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento financiamento."_s, u"Motivo: "_s, [&] {
        const auto codigoForma = [](const QString &pForma) {
            const QString inicio = pForma.left(6).toUpper();
            if (inicio == u"CARNET"_s)
                return u"01"_s;
            if (inicio == u"CHEQUE"_s)
                return u"02"_s;
            return u"03"_s;
        };
        TFormaFinanciamento &f = pFp.Financiamento;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            const auto dav = TDavpv_financiamentoDaoImpl(vConexao).FRetorna(
                pFp.CodEmpresaLogada, davFormaPagamentoPelvoraDAO(pFp));
            if (!dav)
                return;
            f.CodFinanceira = dav->Codfinanceira;
            f.CodPlano = dav->Codplano;
            f.FormaPgto = codigoForma(dav->getFormapagamento());
            f.DescFormaPgto = dav->getFormapagamento();
            f.ValorFinanciado = dav->getValor();
            f.ValorEntrada = dav->Valorentrada;
            f.ValorMensalidade = dav->getVlrmensalidade();
            f.DataFinanciamento = QDateTime::currentDateTime();
            f.DataEntrada = f.DataFinanciamento;
            f.SeguroFinanciamento = dav->getSeguro();
            f.NumPrestacoes = dav->getQtdparcelas();
            f.ValorRetencao = dav->getVlrretencao();
            f.ValorReceber = dav->Valorreceber;
            f.Tac = dav->Tac;
            f.TacLoja = dav->Tacpromocional;
            f.Coeficiente = TCoeficienteUtil::getCoeficienteNome(dav->Coeficienteselecionado);
            return;
        }
        TFiltroFormaPagamentoPelvoraDAO filtro;
        const QString condicao = ouNadaFormaPagamentoPelvoraDAO(
            juntaFormaPagamentoPelvoraDAO(clausulasFormaPagamentoPelvoraDAO(
                filtro, u"CODEMPRESA"_s, u"TIPOVENDA"_s, u"CODVENDA"_s, {}, FChavesPedidos(pFp))));
        bool achou = false;
        percorreFormaPagamentoPelvoraDAO(
            vConexao, u"SELECT * FROM FINANCIAMENTO WHERE "_s + condicao, filtro,
            [&](const TQueryBdeDbExpress &q) {
                if (achou)
                    return;
                achou = true;
                const auto v = [&](const QString &c) { return valorFormaPagamentoPelvoraDAO(q, c); };
                f.CodFinanceira = textoFormaPagamentoPelvoraDAO(q, u"CODFINANCEIRA"_s);
                f.CodPlano = textoFormaPagamentoPelvoraDAO(q, u"CODPLANO"_s);
                f.DescFormaPgto = textoFormaPagamentoPelvoraDAO(q, u"DESCFORMAPGTO"_s);
                f.FormaPgto = codigoForma(f.DescFormaPgto);
                f.ValorFinanciado = v(u"VALORFINANCIADO"_s) - v(u"SEGUROFINANCIAMENTO"_s)
                                    - v(u"TAC"_s) - v(u"TACLOJA"_s);
                f.ValorEntrada = v(u"VALORENTRADA"_s);
                f.ValorMensalidade = v(u"VALORMENSALIDADE"_s);
                f.DataFinanciamento = dataFormaPagamentoPelvoraDAO(q, u"DATAFINANCIAMENTO"_s);
                f.DataEntrada = dataFormaPagamentoPelvoraDAO(q, u"DATAENTRADA"_s);
                f.SeguroFinanciamento = v(u"SEGUROFINANCIAMENTO"_s);
                f.NumPrestacoes = int(v(u"NUMPRESTACOES"_s));
                f.ValorRetencao = v(u"VALORRETENCAO"_s);
                f.ValorReceber = v(u"VALORRECEBER"_s);
                f.Tac = v(u"TAC"_s);
                f.TacLoja = v(u"TACLOJA"_s);
                f.Coeficiente = textoFormaPagamentoPelvoraDAO(q, u"COEFICIENTE"_s);
            });
    });
}

void TFormaPagamentoPelvoraDAO::PBuscaAproveitamentoCredito(TFormaPagamentoPelvora &pFp)
{
    leitorFormaPagamentoPelvoraDAO(
        u"Erro ao buscar pagamento aproveitamento credito."_s, u"Motivo: "_s, [&] {
            std::vector<TChavePedido> chaves = FChavesPedidos(pFp);
            if (chaves.empty())
                return;
            if (pFp.AprCredito == 0.0)
                pFp.Credito.clear();
            if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
                const QString dav = davFormaPagamentoPelvoraDAO(pFp);
                const TDavpv_creditoDaoImpl davCredito(vConexao);
                pFp.AprCredito = davCredito.FRetorna(pFp.CodEmpresaLogada, dav);
                if (pFp.GerouReceber)
                    pFp.HouveAprovCredito = pFp.AprCredito > 0.0;
                if (TParametrosBO(vConexao).ParaTlm().Usarcreditotodasfiliais.trimmed() != u"S"_s)
                    return;
                const auto reservas = davCredito.FRetornaColecao(
                    TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"_s)
                        .Valor(u"CODEMPRESA"_s, pFp.CodEmpresaLogada)
                        .Valor(u"ID_DAVPV"_s, dav));
                if (!reservas)
                    return;
                const TCreditosDaoImpl creditos(vConexao);
                for (const auto &reserva : *reservas) {
                    if (reserva.CodEmpresaOrigem.trimmed().isEmpty())
                        continue;
                    auto credito = creditos.fRetorna(
                        TCondicao(u"TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND "
                                  "CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                                  "TIPOREGISTRO = 'C'"_s)
                            .Valor(u"TIPODOCUMENTO"_s, reserva.Tipodocumento)
                            .Valor(u"DOCUMENTO"_s, reserva.Documento)
                            .Valor(u"CODEMPRESA"_s, reserva.CodEmpresaOrigem)
                            .Valor(u"CODCLIENTE"_s, pFp.CodCliente));
                    if (!credito)
                        continue;
                    credito->ValorUtilizado = reserva.Valorreservado;
                    pFp.Credito.append(*credito);
                }
                return;
            }

            QString gerarTrocoCredito;
            {
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT GERARTROCOCREDITO FROM PARAMECF WHERE CODEMPRESA = %1"_s.arg(
                        f.valor(pFp.CodEmpresaLogada)),
                    f, [&](const TQueryBdeDbExpress &q) {
                        gerarTrocoCredito = textoFormaPagamentoPelvoraDAO(q, u"GERARTROCOCREDITO"_s);
                    });
            }
            double trocoTotal = 0.0;
            {
                TFiltroFormaPagamentoPelvoraDAO f;
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT VLRTROCO FROM ENCEFAT WHERE "_s
                        + ouNadaFormaPagamentoPelvoraDAO(juntaFormaPagamentoPelvoraDAO(
                            clausulasFormaPagamentoPelvoraDAO(f, u"CODEMPRESA"_s, u"TIPOPEDIDO"_s,
                                                              u"CODPEDIDO"_s, {}, chaves))),
                    f, [&](const TQueryBdeDbExpress &q) {
                        trocoTotal += valorFormaPagamentoPelvoraDAO(q, u"VLRTROCO"_s);
                    });
            }
            if (!pFp.ListaCheque.Itens.empty())
                trocoTotal = 0.0;
            if (MSistemaOS) {
                const auto os = FFiltroPedidosOS(pFp);
                chaves.insert(chaves.end(), os.begin(), os.end());
            }

            struct TLinhaCredito
            {
                QString TipoBaixa;
                double Valor = 0.0;
            };
            const auto usos = [&](const std::vector<TChavePedido> &pChaves) {
                std::vector<TLinhaCredito> linhas;
                if (pChaves.empty())
                    return linhas;
                TFiltroFormaPagamentoPelvoraDAO f;
                const QString extra =
                    u" AND CODCLIENTE = %1 AND TIPOREGISTRO = 'M'"_s.arg(f.valor(pFp.CodCliente));
                const QString condicao = juntaFormaPagamentoPelvoraDAO(
                    clausulasFormaPagamentoPelvoraDAO(f, u"CODEMPRESA"_s, u"TIPODOCUMENTOBAIXA"_s,
                                                      u"DOCUMENTOBAIXA"_s, extra, pChaves));
                percorreFormaPagamentoPelvoraDAO(
                    vConexao,
                    u"SELECT TIPODOCUMENTOBAIXA, SUM(VALORMOVIMENTO) AS VALORMOVIMENTO FROM "
                    "CREDITOS WHERE %1 GROUP BY TIPODOCUMENTOBAIXA"_s.arg(condicao),
                    f, [&](const TQueryBdeDbExpress &q) {
                        linhas.push_back({textoFormaPagamentoPelvoraDAO(q, u"TIPODOCUMENTOBAIXA"_s),
                                          valorFormaPagamentoPelvoraDAO(q, u"VALORMOVIMENTO"_s)});
                    });
                return linhas;
            };
            pFp.CreditoPedidoImportado = false;
            std::vector<TLinhaCredito> linhas = usos(chaves);
            if (linhas.empty()) {
                const auto importados = FFiltroPedidosImportados(pFp);
                linhas = usos(importados);
                if (linhas.empty() && !importados.empty()) {
                    TFiltroFormaPagamentoPelvoraDAO f;
                    const QString condicao = juntaFormaPagamentoPelvoraDAO(
                        clausulasFormaPagamentoPelvoraDAO(f, u"CODEMPRESA"_s, u"TIPOPEDIDO"_s,
                                                          u"CODPEDIDO"_s, {}, importados));
                    // The exchange discount, never above the order's total.
                    percorreFormaPagamentoPelvoraDAO(
                        vConexao,
                        u"SELECT CODEMPRESA, TIPOPEDIDO, '00' AS TIPODOCUMENTOBAIXA, CODPEDIDO, "
                        "CODCLIENTE, CODPEDIDOTROCA, CASE WHEN COALESCE(DESCONTOTROCA, 0) > "
                        "COALESCE(TOTALPEDIDO, 0) THEN COALESCE(TOTALPEDIDO, 0) ELSE "
                        "COALESCE(DESCONTOTROCA, 0) END AS VALORMOVIMENTO FROM PEDIDOC WHERE "_s
                            + condicao,
                        f, [&](const TQueryBdeDbExpress &q) {
                            linhas.push_back(
                                {textoFormaPagamentoPelvoraDAO(q, u"TIPODOCUMENTOBAIXA"_s),
                                 valorFormaPagamentoPelvoraDAO(q, u"VALORMOVIMENTO"_s)});
                        });
                }
            }
            pFp.CreditoPedidoImportado = !linhas.empty();
            pFp.AprCredito = linhas.empty() ? 0.0 : linhas.front().Valor;
            if (trocoTotal > 0.0 && gerarTrocoCredito != u"N"_s && pFp.Dinheiro == 0.0
                && pFp.AprCredito > 0.0)
                pFp.AprCredito -= trocoTotal;
            if (!linhas.empty() && linhas.front().TipoBaixa == u"OS"_s)
                pFp.TipoDoctoBaixaCredito = u"OS"_s;
        });
}

void TFormaPagamentoPelvoraDAO::PBuscaCreditoTroco(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento credito troco."_s, u"Motivo:"_s, [&] {
        if (!ehDavFormaPagamentoPelvoraDAO(pFp))
            return;
        const auto encerra = TDav_encerramentoDaoImpl(vConexao).FRetorna(
            davFormaPagamentoPelvoraDAO(pFp), pFp.CodEmpresaLogada);
        if (!encerra)
            return;
        const double soma = encerra->CreditoGerado + encerra->TrocoGerado;
        if (soma <= 0.0)
            return;
        if (pFp.Dinheiro > soma)
            pFp.Dinheiro -= soma;
        else
            pFp.Troco = soma;
    });
}

void TFormaPagamentoPelvoraDAO::PBuscaPagamentoDigital(TFormaPagamentoPelvora &pFp) const
{
    leitorFormaPagamentoPelvoraDAO(u"Erro ao buscar pagamento digital."_s, u"Motivo: "_s, [&] {
        if (pFp.ColecaoPedidos.isEmpty())
            return;
        TCondicao condicao;
        if (ehDavFormaPagamentoPelvoraDAO(pFp)) {
            condicao = TCondicao(u"CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND "
                                 "STATUS = 2"_s)
                           .Valor(u"CODEMPRESA"_s, pFp.CodEmpresaLogada)
                           .Valor(u"ID_DAVPV"_s, davFormaPagamentoPelvoraDAO(pFp));
        } else {
            TFiltroFormaPagamentoPelvoraDAO filtro;
            const QString fragmento = juntaFormaPagamentoPelvoraDAO(clausulasFormaPagamentoPelvoraDAO(
                filtro, u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s,
                u" AND PAGAMENTODIGITAL.STATUS = 2"_s, FChavesPedidos(pFp)));
            if (fragmento.isEmpty())
                return;
            condicao = filtro.condicao(fragmento);
        }
        const auto pagamentos = TPagamentoDigitalDAO(vConexao).RetornaLista(condicao);
        if (!pagamentos)
            return;
        for (TPagamentoDigital p : *pagamentos) {
            p.TipoPedido = pFp.TipoPedidoNF;
            p.CodPedido = pFp.CodNumeroNF;
            p.Data = pFp.DataMov.date();
            p.Id = 0;
            p.ID_DAVPV.clear();
            pFp.PagtosDigitais.Adiciona(p);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Writing the payment of an invoiced document

void TFormaPagamentoPelvoraDAO::PExcluirMoviMen(const QString &VpCodEmpresa,
                                                const QString &VpNumDocOrig) const
{
    if (VpNumDocOrig.trimmed().isEmpty())
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM MOVIMEN WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"_s);
    TCondicao()
        .Valor(u"CODEMPRESA"_s, VpCodEmpresa)
        .Valor(u"NUMDOCORIG"_s, VpNumDocOrig)
        .Aplica(qry);
    qry.ExecSql();
}

namespace {

double financiadoFormaPagamentoPelvoraDAO(const TFormaPagamentoPelvora &pFp, bool pApara)
{
    const QString financeira = pFp.Financiamento.CodFinanceira;
    const bool informada = pApara ? !financeira.trimmed().isEmpty() : !financeira.isEmpty();
    return informada ? pFp.Financiamento.ValorFinanciado : 0.0;
}

} // namespace

void TFormaPagamentoPelvoraDAO::PGravaEnceFat(const QString &VpCodEmpresa,
                                              const QString &VpTipoPedido,
                                              const QString &VpCodPedido,
                                              const QString &VpContaCx,
                                              const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    const TFormaPagamentoPelvora &fp = VpFormaPagamento;
    try {
        TEncefat e;
        e.Codempresa = VpCodEmpresa;
        e.Tipopedido = VpTipoPedido;
        e.Codpedido = VpCodPedido;
        e.Dt_movimento = fp.DataMov;
        e.Vlrcheque = fp.RCheque();
        e.Vlrchpredatado = fp.RChequePreDatado();
        e.Vlrconvenio = fp.RConvenio();
        e.Vlrdinheiro = fp.Dinheiro;
        e.Vlrreceber = fp.Receber.ValorTotal;
        e.Codcliente = fp.CodCliente;
        e.Codprazo = fp.Receber.CodPrazo;
        e.Vlrtroco = 0.0;
        e.Vlrbanco = fp.RBanco();
        e.Contacx = VpContaCx;
        e.Vlrfinanc = financiadoFormaPagamentoPelvoraDAO(fp, true);
        e.Codvendedor = fp.CodVendedor;
        e.Vlrdesconto = fp.VlrDesconto;
        e.Vlracrescimo = fp.VlrAcrescimo;
        e.Observacao = fp.Observacao.left(128);
        TEncefatDao(vConexao).FInsere(e);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar faturamento, tabela encefat. Motivo: %1"_s.arg(mensagemDe(e)), e);
    }
}

void TFormaPagamentoPelvoraDAO::PGravaEnceFatVariosPedidos(
    const QString &pCodEmpresa, const QString &pSerie, const QString &pNumeroNF,
    const QString &pContaCx, const TFormaPagamentoPelvora &pFormaPagamento) const
{
    const TFormaPagamentoPelvora &fp = pFormaPagamento;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO ENCEFATVARIOSPEDIDOS (CODEMPRESA, SERIENFE, NUMERONFE, "
                "DT_MOVIMENTO, VLRCHEQUE, VLRCONVENIO, VLRDINHEIRO, VLRRECEBER, CODCLIENTE, "
                "CODPRAZO, VLRTROCO, VLRBANCO, CONTACX, VLRFINANC, VLRCHPREDATADO, CODVENDEDOR, "
                "VLRDESCONTO, VLRACRESCIMO, OBSERVACAO) VALUES (:CODEMPRESA, :SERIENFE, "
                ":NUMERONFE, :DT_MOVIMENTO, :VLRCHEQUE, :VLRCONVENIO, :VLRDINHEIRO, :VLRRECEBER, "
                ":CODCLIENTE, :CODPRAZO, :VLRTROCO, :VLRBANCO, :CONTACX, :VLRFINANC, "
                ":VLRCHPREDATADO, :CODVENDEDOR, :VLRDESCONTO, :VLRACRESCIMO, :OBSERVACAO)"_s);
        TCondicao()
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"SERIENFE"_s, pSerie)
            .Valor(u"NUMERONFE"_s, pNumeroNF)
            .Valor(u"DT_MOVIMENTO"_s, fp.DataMov.date())
            .Valor(u"VLRCHEQUE"_s, fp.RCheque())
            .Valor(u"VLRCONVENIO"_s, fp.RConvenio())
            .Valor(u"VLRDINHEIRO"_s, fp.Dinheiro)
            .Valor(u"VLRRECEBER"_s, fp.Receber.ValorTotal)
            .Valor(u"CODCLIENTE"_s, fp.CodCliente)
            .Valor(u"CODPRAZO"_s, fp.Receber.CodPrazo)
            .Valor(u"VLRTROCO"_s, 0.0)
            .Valor(u"VLRBANCO"_s, fp.RBanco())
            .Valor(u"CONTACX"_s, pContaCx)
            .Valor(u"VLRFINANC"_s, financiadoFormaPagamentoPelvoraDAO(fp, false))
            .Valor(u"VLRCHPREDATADO"_s, fp.RChequePreDatado())
            .Valor(u"CODVENDEDOR"_s, fp.CodVendedor)
            .Valor(u"VLRDESCONTO"_s, fp.VlrDesconto)
            .Valor(u"VLRACRESCIMO"_s, fp.VlrAcrescimo)
            .Valor(u"OBSERVACAO"_s, fp.Observacao.left(128))
            .Aplica(qry);
        qry.ExecSql();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar faturamento, tabela ENCEFATVARIOSPEDIDOS. Motivo: %1"_s.arg(
                mensagemDe(e)),
            e);
    }
}

void TFormaPagamentoPelvoraDAO::PGravaCreditos(const QString &VpCodEmpresa,
                                               const QString &VpTipoPedido,
                                               const QString &VpCodPedido,
                                               const QString &VpUsuario,
                                               const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    const TFormaPagamentoPelvora &fp = VpFormaPagamento;
    if (!fp.HouveAprovCredito)
        return;
    try {
        struct TAberto
        {
            QString Tipo;
            QString Documento;
            double Disponivel = 0.0;
        };
        std::vector<TAberto> abertos;
        TFiltroFormaPagamentoPelvoraDAO filtro;
        percorreFormaPagamentoPelvoraDAO(
            vConexao,
            u"SELECT TIPODOCUMENTO, DOCUMENTO, (VALORMOVIMENTO - COALESCE(VALORAPROVEITADO, 0)) "
            "AS CREDITODISP FROM CREDITOS WHERE CODEMPRESA = %1 AND CODCLIENTE = %2 AND "
            "TIPOREGISTRO = 'C' AND (VALORMOVIMENTO - COALESCE(VALORAPROVEITADO, 0)) > 0"_s.arg(
                filtro.valor(VpCodEmpresa), filtro.valor(fp.CodCliente)),
            filtro, [&](const TQueryBdeDbExpress &q) {
                abertos.push_back({textoFormaPagamentoPelvoraDAO(q, u"TIPODOCUMENTO"_s),
                                   q.FieldByName(u"DOCUMENTO"_s).AsString(),
                                   valorFormaPagamentoPelvoraDAO(q, u"CREDITODISP"_s)});
            });
        const QString turno = TAberturacaixaDao(vConexao).RetornaTurnoCaixaAberto(
            VpCodEmpresa, VpUsuario, 0, fp.DataMov.date());
        double restante = fp.AprCredito;
        for (const TAberto &credito : abertos) {
            if (restante <= 0.0)
                break;
            double usado = 0.0;
            if (credito.Disponivel <= restante) {
                usado = credito.Disponivel;
                restante -= usado;
            } else {
                usado = restante;
                restante = 0.0;
            }
            TQueryBdeDbExpress atualiza(vConexao);
            atualiza.SQL(u"UPDATE CREDITOS SET VALORAPROVEITADO = COALESCE(VALORAPROVEITADO, 0) "
                         "+ :USADO WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = "
                         ":TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = :CODCLIENTE "
                         "AND TIPOREGISTRO = 'C'"_s);
            TCondicao()
                .Valor(u"USADO"_s, usado)
                .Valor(u"CODEMPRESA"_s, VpCodEmpresa)
                .Valor(u"TIPODOCUMENTO"_s, credito.Tipo)
                .Valor(u"DOCUMENTO"_s, credito.Documento)
                .Valor(u"CODCLIENTE"_s, fp.CodCliente)
                .Aplica(atualiza);
            atualiza.ExecSql();

            TQueryBdeDbExpress insere(vConexao);
            insere.SQL(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                       "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, "
                       "VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO, USUARIOINC, DATAHORAINC, "
                       "CODTURNO) VALUES (:CODEMPRESA, :TIPODOCUMENTO, :DOCUMENTO, :CODCLIENTE, "
                       "'M', :TIPODOCUMENTOBAIXA, :DOCUMENTOBAIXA, :DATAMOVIMENTO, "
                       ":VALORMOVIMENTO, 0, :USUARIO, :USUARIO, :DATAHORAINC, :CODTURNO)"_s);
            TCondicao()
                .Valor(u"CODEMPRESA"_s, VpCodEmpresa)
                .Valor(u"TIPODOCUMENTO"_s, credito.Tipo)
                .Valor(u"DOCUMENTO"_s, credito.Documento)
                .Valor(u"CODCLIENTE"_s, fp.CodCliente)
                .Valor(u"TIPODOCUMENTOBAIXA"_s, VpTipoPedido)
                .Valor(u"DOCUMENTOBAIXA"_s, VpCodPedido)
                .Valor(u"DATAMOVIMENTO"_s, fp.DataMov.date())
                .Valor(u"VALORMOVIMENTO"_s, usado)
                .Valor(u"USUARIO"_s, VpUsuario)
                .Valor(u"DATAHORAINC"_s, QDate::currentDate())
                .Valor(u"CODTURNO"_s, turno)
                .Aplica(insere);
            insere.ExecSql();
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar faturamento, tabela creditos. Motivo: %1"_s.arg(mensagemDe(e)), e);
    }
}

void TFormaPagamentoPelvoraDAO::pCreditos(const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    const TFormaPagamentoPelvora &fp = VpFormaPagamento;
    if (!fp.HouveAprovCredito)
        return;
    try {
        const TCreditosDaoImpl dao(vConexao);
        for (TCreditos credito : fp.Credito) {
            const double valor = credito.ValorUtilizado;
            if (valor <= 0.0)
                continue;
            const QString origem = credito.CodEmpresaOrigem;
            if (credito.Tiporegistro != u"C"_s) {
                credito.setCodEmpresa(origem);
                credito.Filial.reset();
                credito.Tiporegistro = u"C"_s;
                credito.Tipodocumentobaixa = u"0"_s;
                credito.Documentobaixa = u"00000000"_s;
            }
            credito.Valoraproveitado += valor;
            credito.Usualteracao = fp.Usuario;
            dao.FUpdate(credito);

            credito.setCodEmpresa(fp.CodEmpresaLogada);
            credito.Filial.reset();
            credito.Tiporegistro = u"M"_s;
            credito.Tipodocumentobaixa = fp.TipoPedidoNF;
            credito.Documentobaixa = fp.CodPedidoNF;
            credito.Datamovimento = fp.DataMov;
            credito.Valormovimento = valor;
            credito.Valoraproveitado = 0.0;
            credito.Usualteracao = fp.Usuario;
            credito.Usuarioinc = fp.Usuario;
            credito.Datahorainc = QDateTime::currentDateTime();
            credito.Formorigemregistro = u"TFFatura"_s;
            credito.CodEmpresaOrigem = origem;
            dao.FInsere(credito);
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Falha ao gravar faturamento, tabela creditos. Motivo: %1"_s.arg(mensagemDe(e)), e);
    }
}

bool TFormaPagamentoPelvoraDAO::formaPagtoUtilizadasA2(
    const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    const TFormaPagamentoPelvora &fp = VpFormaPagamento;
    try {
        double bancos = 0.0;
        for (const TFormaBanco &b : fp.ListaBanco.Itens)
            bancos += b.ValorMov;
        double cheques = 0.0;
        for (const TFormaCheque &c : fp.ListaCheque.Itens)
            cheques += c.ValorCheque;
        double convenios = 0.0;
        for (const TFormaConvenio &c : fp.ListaConvenio.Itens)
            convenios += c.ValorConv();
        const std::array<std::tuple<bool, TTipoFormaPagamento, double>, 7> partes{{
            {fp.AprCredito > 0.0, tfCredito, fp.AprCredito},
            {!fp.ListaBanco.Itens.empty(), tfDeposito, bancos},
            {!fp.ListaCheque.Itens.empty(), tfCheque, cheques},
            {!fp.ListaConvenio.Itens.empty(), tfConvenio, convenios},
            {fp.Financiamento.ValorFinanciado > 0.0, tfFinanciamento,
             fp.Financiamento.ValorFinanciado},
            {fp.Dinheiro > 0.0, tfDinheiro, fp.Dinheiro},
            {fp.Receber.ValorTotal > 0.0, tfReceber, fp.Receber.ValorTotal},
        }};
        const TEcf_registroa2Dao dao(vConexao);
        const QString tipoDocto = u"3"_s;
        for (const auto &[usa, tipo, valor] : partes) {
            if (!usa)
                continue;
            std::optional<TEcf_registroa2> registro =
                dao.FRetorna(fp.CodEmpresaLogada, tipoDocto, fp.DataMov, tipo);
            if (registro) {
                registro->vValor += valor;
                dao.FUpdate(*registro);
            } else {
                TEcf_registroa2 novo;
                novo.vCodempresa = fp.CodEmpresaLogada;
                novo.vData = fp.DataMov;
                novo.vCodtipodocto = tipoDocto;
                novo.vTipopagamento = TTipoFormaPagamentoUtil::getTipoId(tipo);
                novo.vDescricao = TTipoFormaPagamentoUtil::getTipo(tipo);
                novo.vValor = valor;
                dao.FInsere(novo);
            }
        }
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter informações para geração de registro A2 do ECF.\r"_s
                                 + mensagemDe(e),
                             e);
    }
}
