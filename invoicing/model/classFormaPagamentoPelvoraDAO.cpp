#include "invoicing/model/classFormaPagamentoPelvoraDAO.h"

#include "core/funcoes/funcoes.Numeros.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"

#include <array>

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
