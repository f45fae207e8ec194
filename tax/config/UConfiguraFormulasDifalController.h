#pragma once
// The one place where the DIFAL is computed from the users' formulas: the tax engine loads an
// item's values into the eight formula variables and asks for the two shares or for the base
// computed by inside. Also what a configuration screen of the formulas needs.
#include "tax/config/UFormulasdifal.h"
#include "tax/config/UFormulasdifalporestado.h"

#include <QString>

#include <optional>

class TFbConexao;

class TConfiguraFormulasDifalController
{
public:
    /// On the program's shared connection.
    TConfiguraFormulasDifalController();
    explicit TConfiguraFormulasDifalController(TFbConexao &pConexao);

    void DefineValoresSimulacao(double pDF_VALORBASE, double pDF_ALIQICMSINTER,
                                double pDF_ALIQICMSOPINTERESTADUAL, double pDF_ALIQICMSUFDESTINO,
                                double pDF_ALIQFCPUFDEST, double pDF_ALIQICMSORIGEM,
                                double pDF_ICMSBASEDEST, double pDF_VALORBCUFDEST);
    /// The origin and destination shares by the formula the pair of states assigns to this kind
    /// of customer, or by the fixed formulas when it assigns none; both 0 without a row.
    void CalculaDifal(double &pValorDifalOrigem, double &pValorDifalDestino,
                      const QString &pUFOrigem, const QString &pUFDestino,
                      bool pClienteContribuinte) const;
    /// The value of one formula; a blank one is 0. A formula that does not parse raises the
    /// language's error ("Unknown Identifier X"); one that fails while evaluated (a division by
    /// zero) or gives no number is 0, with an alert in the log naming the formula and the error.
    double CalculaDifal(const QString &pFormula) const;
    /// True with the base by inside written into pBaseDifal when the pair of states marks it for
    /// this computation (pCalculoICMS: both bases by inside; pCalculoDifal: the DIFAL base only);
    /// false, pBaseDifal untouched, otherwise.
    bool CalculaBASEDifal(double &pBaseDifal, const QString &pUFOrigem, const QString &pUFDestino,
                          bool pClienteContribuinte, bool pCalculoICMS, bool pCalculoDifal) const;

    /// Errors raise "Falha buscar os dados da fórmula do DIFAL. " + the reason.
    std::optional<TFormulasdifal> BuscaFormulaDifal(int pID) const;
    /// Errors raise "Falha ao retornar dados da fórmula do DIFAL. " + the reason.
    std::optional<TColFormulasdifal> RetornaFormulasDifal() const;
    std::optional<TColFormulasdifalporestado>
    RetornaFormulasDifalPorEstado(const QString &pUFOrigem) const;
    std::optional<TFormulasdifalporestado>
    RetornaFormulasDifalPorEstado(const QString &pUFOrigem, const QString &pUFDestino) const;
    /// Updates a formula with an Id, inserts one without. In a transaction of its own, or in the
    /// caller's, whose ending stays the caller's. Raises "Falha ao gravar os dados da fórmula do
    /// DIFAL. " + the reason.
    bool GravaFormulasDifal(const TFormulasdifal &pFormulaDifal) const;
    /// Replaces or adds every pair, as above. Raises "Falha ao inserir dados da fórmula do DIFAL
    /// por Estado. " + the reason.
    bool GravaFormulasPorEstado(const TColFormulasdifalporestado &pFormulasPorUFLista) const;
    /// False, touching nothing, for a formula without Id. Does not look whether it is in use.
    /// Raises "Falha ao excluir os dados da fórmula do DIFAL. " + the reason.
    bool ExcluiFormulaDifal(const TFormulasdifal &pFormula) const;
    bool FormulaEmUso(const TFormulasdifal &pFormula) const;
    /// The state's internal ICMS rate; 0 when it is not registered.
    double RetornaAliqICMSEstado(const QString &pEstado) const;
    /// The interstate ICMS rate: 4 for an imported product, else 12 or 7 by the regions.
    static double RetornaAliqOperacao(const QString &pEstadoOrigem, const QString &pEstadoDestino,
                                      bool pProdutoImportado);
    /// The destination state's percentage of the DIFAL by today's date: 40, 60, 80, then 100.
    static double RetornaAliqIcmsOpInterestadual();

private:
    /// The formula assigned to the pair for this kind of customer; none when there is none.
    std::optional<TFormulasdifal> formulaDoPar(const TFormulasdifalporestado &pPar,
                                               bool pClienteContribuinte) const;
    /// The value of the variable, or none for another name.
    std::optional<double> variavel(const QString &pNome) const;

    TFbConexao &vConexao; // not owned
    double DF_VALORBASE = 0.0;
    double DF_ALIQICMSINTER = 0.0;
    double DF_ALIQICMSOPINTERESTADUAL = 0.0;
    double DF_ALIQICMSUFDESTINO = 0.0;
    double DF_ALIQFCPUFDEST = 0.0;
    double DF_ALIQICMSORIGEM = 0.0;
    double DF_ICMSBASEDEST = 0.0;
    double DF_VALORBCUFDEST = 0.0;
};
