#pragma once
// Services of the subsystems above this library (tax configuration, products, parameters) that
// its routines ask for. Each subsystem fills its entries at start-up (app/ calls their
// registration routines), so that this library never includes them. An entry nobody filled
// raises "Serviço não disponível: <name>".
#include <QString>

#include <functional>
#include <optional>

class TFbConexao;

namespace funcoes {

struct TSubgradeResumo
{
    int Tipodivisao = 0;
    QString Descsubgrade;
};

struct TServicos
{
    /// The CST_IPI row of the code exists.
    std::function<bool(TFbConexao &, const QString &pCodigo)> ExisteCstIpi;
    /// The CST_CFOP link exists.
    std::function<bool(TFbConexao &, const QString &pCodtribut, const QString &pCfop)>
        ExisteCstCfop;
    /// Inserts a CST_CFOP link: true, or raises the DAO's insert failure.
    std::function<bool(TFbConexao &, const QString &pCodtribut, const QString &pCfop)>
        InsereCstCfop;
    /// GRADE.Descricao of the grade code; none without a row.
    std::function<std::optional<QString>(TFbConexao &, const QString &pCodGrade)> DescricaoGrade;
    /// The SUBGRADE row of a two-character code; none without a row.
    std::function<std::optional<TSubgradeResumo>(TFbConexao &, const QString &pCodSubgrade)>
        Subgrade;
    /// PARACAD.CODEMPRESAPROD of the parameter access object.
    std::function<QString()> CodEmpresaProd;
};

TServicos &Servicos();

namespace interno {
[[noreturn]] void servicoAusente(const char *pNome);
}

/// The entry, or raises when no subsystem filled it.
template <class F> const F &servico(const F &pEntrada, const char *pNome)
{
    if (!pEntrada)
        interno::servicoAusente(pNome);
    return pEntrada;
}

} // namespace funcoes
