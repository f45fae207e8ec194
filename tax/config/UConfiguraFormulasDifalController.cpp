#include "tax/config/UConfiguraFormulasDifalController.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/formula/prExpr.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/URegioes.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UEstadosDao.h"
#include "platform/Relogio.h"
#include "tax/config/UFormulasdifalDao.h"
#include "tax/config/UFormulasdifalporestadoDao.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString g_falhaBusca = u"Falha buscar os dados da fórmula do DIFAL. "_s;
const QString g_falhaRetornoConfiguraFormulasDifalController = u"Falha ao retornar dados da fórmula do DIFAL. "_s;
const QString g_falhaPorEstado = u"Falha ao inserir dados da fórmula do DIFAL por Estado. "_s;

const QString g_formulaDestino =
    u"DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * "
    "(DF_ALIQICMSOPINTERESTADUAL / 100)"_s;
const QString g_formulaOrigem = u"DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) "
                                "* ((100 - DF_ALIQICMSOPINTERESTADUAL) / 100)"_s;
const QString g_formulaBase =
    u"(DF_VALORBASE /(1-((DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100)))"_s;

bool alemDoSulESudeste(const QString &pEstado)
{
    const TRegioes regiao = TRegioesUtil::Regiao(pEstado);
    return regiao == tpNorte || regiao == tpNordeste || regiao == tpCentroOeste
           || pEstado == u"ES"_s;
}

} // namespace

TConfiguraFormulasDifalController::TConfiguraFormulasDifalController()
    : TConfiguraFormulasDifalController(TConexao::getInstance().getConn())
{}

TConfiguraFormulasDifalController::TConfiguraFormulasDifalController(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

void TConfiguraFormulasDifalController::DefineValoresSimulacao(
    double pDF_VALORBASE, double pDF_ALIQICMSINTER, double pDF_ALIQICMSOPINTERESTADUAL,
    double pDF_ALIQICMSUFDESTINO, double pDF_ALIQFCPUFDEST, double pDF_ALIQICMSORIGEM,
    double pDF_ICMSBASEDEST, double pDF_VALORBCUFDEST)
{
    DF_VALORBASE = pDF_VALORBASE;
    DF_ALIQICMSINTER = pDF_ALIQICMSINTER;
    DF_ALIQICMSOPINTERESTADUAL = pDF_ALIQICMSOPINTERESTADUAL;
    DF_ALIQICMSUFDESTINO = pDF_ALIQICMSUFDESTINO;
    DF_ALIQFCPUFDEST = pDF_ALIQFCPUFDEST;
    DF_ALIQICMSORIGEM = pDF_ALIQICMSORIGEM;
    DF_ICMSBASEDEST = pDF_ICMSBASEDEST;
    DF_VALORBCUFDEST = pDF_VALORBCUFDEST;
}

std::optional<double> TConfiguraFormulasDifalController::variavel(const QString &pNome) const
{
    const std::pair<const char16_t *, double> variaveis[] = {
        {u"DF_VALORBASE", DF_VALORBASE},
        {u"DF_ALIQICMSINTER", DF_ALIQICMSINTER},
        {u"DF_ALIQICMSOPINTERESTADUAL", DF_ALIQICMSOPINTERESTADUAL},
        {u"DF_ALIQICMSUFDESTINO", DF_ALIQICMSUFDESTINO},
        {u"DF_ALIQFCPUFDEST", DF_ALIQFCPUFDEST},
        {u"DF_ALIQICMSORIGEM", DF_ALIQICMSORIGEM},
        {u"DF_ICMSBASEDEST", DF_ICMSBASEDEST},
        {u"DF_VALORBCUFDEST", DF_VALORBCUFDEST},
    };
    for (const auto &[nome, valor] : variaveis)
        if (pNome == QStringView(nome))
            return valor;
    return std::nullopt;
}

double TConfiguraFormulasDifalController::CalculaDifal(const QString &pFormula) const
{
    if (pFormula.trimmed().isEmpty())
        return 0.0;
    const std::unique_ptr<TExpression> expressao = prExpr::CompilaExpressao(
        pFormula,
        [this](const QString &pIdentificador,
               std::unique_ptr<TParameterList> pParametros) -> std::unique_ptr<TExpression> {
            if (pParametros)
                throw EExpression(
                    u"Identifier %1 does not require parameters"_s.arg(pIdentificador));
            if (const std::optional<double> valor = variavel(pIdentificador))
                return std::make_unique<TFloatLiteral>(*valor);
            return nullptr;
        });
    // An evaluation error keeps the DIFAL at 0, as the tax engine expects, but is logged: a 0
    // that a broken formula gives must be found again.
    QString texto;
    try {
        texto = expressao->AsString();
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().Alerta(
            this, u"Fórmula do DIFAL \"%1\" calculada como 0: %2"_s.arg(pFormula, mensagemDe(e)));
        return 0.0;
    }
    double valor = 0.0;
    if (!TFormatoNumero::TryStrToFloat(texto, valor) || !std::isfinite(valor)) {
        Util::LogArquivo::Log().Alerta(
            this, u"Fórmula do DIFAL \"%1\" calculada como 0: resultado \"%2\" não é um número "
                  "(divisão por zero?)"_s.arg(pFormula, texto));
        return 0.0;
    }
    return valor;
}

std::optional<TFormulasdifal>
TConfiguraFormulasDifalController::formulaDoPar(const TFormulasdifalporestado &pPar,
                                                bool pClienteContribuinte) const
{
    const int id = pClienteContribuinte ? pPar.Formulaclicontrib : pPar.Formulaclinaocontrib;
    if (id <= 0)
        return std::nullopt;
    return BuscaFormulaDifal(id);
}

void TConfiguraFormulasDifalController::CalculaDifal(double &pValorDifalOrigem,
                                                     double &pValorDifalDestino,
                                                     const QString &pUFOrigem,
                                                     const QString &pUFDestino,
                                                     bool pClienteContribuinte) const
{
    const std::optional<TFormulasdifalporestado> par =
        RetornaFormulasDifalPorEstado(pUFOrigem, pUFDestino);
    pValorDifalOrigem = 0.0;
    pValorDifalDestino = 0.0;
    if (!par)
        return;
    if (const std::optional<TFormulasdifal> formula = formulaDoPar(*par, pClienteContribuinte)) {
        pValorDifalOrigem = CalculaDifal(formula->Formulauforigem);
        pValorDifalDestino = CalculaDifal(formula->Formulaufdestino);
        return;
    }
    pValorDifalDestino = CalculaDifal(g_formulaDestino);
    pValorDifalOrigem = CalculaDifal(g_formulaOrigem);
}

bool TConfiguraFormulasDifalController::CalculaBASEDifal(
    double &pBaseDifal, const QString &pUFOrigem, const QString &pUFDestino,
    bool pClienteContribuinte, bool pCalculoICMS, bool pCalculoDifal) const
{
    const std::optional<TFormulasdifalporestado> par =
        RetornaFormulasDifalPorEstado(pUFOrigem, pUFDestino);
    if (!par)
        return false;
    const int icmsDentro =
        pClienteContribuinte ? par->BCICMSContribDentro : par->BCICMSNaoContribDentro;
    const int difalDentro =
        pClienteContribuinte ? par->BCDifalContribDentro : par->BCDifalNaoContribDentro;
    // By inside for the ICMS only when both bases are; for the DIFAL when only its base is.
    const bool aplica = (icmsDentro == 1 && difalDentro == 1 && pCalculoICMS)
                        || (icmsDentro == 0 && difalDentro == 1 && pCalculoDifal);
    if (!aplica)
        return false;
    const std::optional<TFormulasdifal> formula = formulaDoPar(*par, pClienteContribuinte);
    if (!formula)
        return false;
    pBaseDifal =
        CalculaDifal(formula->FormulaBCPorDentro.trimmed().isEmpty() ? g_formulaBase
                                                                     : formula->FormulaBCPorDentro);
    return true;
}

std::optional<TFormulasdifal> TConfiguraFormulasDifalController::BuscaFormulaDifal(int pID) const
{
    return comPrefixoDeErro(g_falhaBusca,
                            [&] { return TFormulasdifalDao(vConexao).FRetorna(pID); });
}

std::optional<TColFormulasdifal> TConfiguraFormulasDifalController::RetornaFormulasDifal() const
{
    return comPrefixoDeErro(g_falhaRetornoConfiguraFormulasDifalController,
                            [&] { return TFormulasdifalDao(vConexao).FRetornaColecao(); });
}

std::optional<TColFormulasdifalporestado>
TConfiguraFormulasDifalController::RetornaFormulasDifalPorEstado(const QString &pUFOrigem) const
{
    return comPrefixoDeErro(g_falhaRetornoConfiguraFormulasDifalController, [&] {
        return TFormulasdifalporestadoDao(vConexao).FRetornaColecao(pUFOrigem);
    });
}

std::optional<TFormulasdifalporestado>
TConfiguraFormulasDifalController::RetornaFormulasDifalPorEstado(const QString &pUFOrigem,
                                                                 const QString &pUFDestino) const
{
    return comPrefixoDeErro(g_falhaRetornoConfiguraFormulasDifalController, [&] {
        return TFormulasdifalporestadoDao(vConexao).FRetorna(pUFOrigem, pUFDestino);
    });
}

bool TConfiguraFormulasDifalController::GravaFormulasDifal(
    const TFormulasdifal &pFormulaDifal) const
{
    return comPrefixoDeErro(u"Falha ao gravar os dados da fórmula do DIFAL. "_s, [&] {
        TEscopoTransacao transacao(vConexao);
        const TFormulasdifalDao dao(vConexao);
        if (pFormulaDifal.Id != 0)
            dao.FUpdate(pFormulaDifal);
        else
            dao.FInsere(pFormulaDifal);
        transacao.Confirma();
        return true;
    });
}

bool TConfiguraFormulasDifalController::GravaFormulasPorEstado(
    const TColFormulasdifalporestado &pFormulasPorUFLista) const
{
    return comPrefixoDeErro(g_falhaPorEstado, [&] {
        TEscopoTransacao transacao(vConexao);
        TFormulasdifalporestadoDao(vConexao).FInsereColecao(pFormulasPorUFLista);
        transacao.Confirma();
        return true;
    });
}

bool TConfiguraFormulasDifalController::ExcluiFormulaDifal(const TFormulasdifal &pFormula) const
{
    if (pFormula.Id == 0)
        return false;
    return comPrefixoDeErro(u"Falha ao excluir os dados da fórmula do DIFAL. "_s, [&] {
        TEscopoTransacao transacao(vConexao);
        TFormulasdifalDao(vConexao).FDeleta(pFormula.Id);
        transacao.Confirma();
        return true;
    });
}

bool TConfiguraFormulasDifalController::FormulaEmUso(const TFormulasdifal &pFormula) const
{
    return comPrefixoDeErro(g_falhaPorEstado, [&] {
        return TFormulasdifalporestadoDao(vConexao).FormulaDifalEmUso(pFormula.Id);
    });
}

double TConfiguraFormulasDifalController::RetornaAliqICMSEstado(const QString &pEstado) const
{
    return comPrefixoDeErro(u"Falha ao buscar alíquota de ICMS do estado %1. "_s.arg(pEstado), [&] {
        const std::optional<TEstados> estado = TEstadosDao(vConexao).FRetorna(pEstado);
        return estado ? estado->Aliqicm : 0.0;
    });
}

double TConfiguraFormulasDifalController::RetornaAliqOperacao(const QString &pEstadoOrigem,
                                                              const QString &pEstadoDestino,
                                                              bool pProdutoImportado)
{
    if (pProdutoImportado)
        return 4;
    if (alemDoSulESudeste(pEstadoOrigem))
        return 12;
    return alemDoSulESudeste(pEstadoDestino) ? 7 : 12;
}

double TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual()
{
    const QDate hoje = Relogio::hoje();
    if (hoje < QDate(2017, 1, 1))
        return 40;
    if (hoje < QDate(2018, 1, 1))
        return 60;
    if (hoje < QDate(2019, 1, 1))
        return 80;
    return 100;
}
