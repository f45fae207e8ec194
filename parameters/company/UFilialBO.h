#pragma once
// The branch business object: the way in to the branches for the session and the screens.
#include "core/data/TCondicao.h"
#include "core/session/UFiliais.h"

#include <QString>

#include <optional>

class TFbConexao;

class TFilialBO
{
public:
    /// The one instance, on the shared connection.
    static TFilialBO &getInstancia();
    /// Makes the session take its branches from this object; once at start-up.
    static void RegistraNaSessao();

    /// On the shared connection, looked up at each call.
    TFilialBO() = default;
    explicit TFilialBO(TFbConexao &pConexao)
        : vConexao(&pConexao)
    {}

    /// None when no branch has the code. Raises "Falha ao buscar dados da Filial "<code>"." +
    /// CR + the reason.
    std::optional<TFiliais> RetornaFilial(const QString &pCodEmpresa) const;
    /// The branches satisfying the condition, in pOrdem (both may be empty: every branch); an
    /// empty list when none. Raises "Falha ao buscar lista de filiais." + CR + the reason.
    TColFiliais RetornaListaFiliais(const TCondicao &pCondicao, const QString &pOrdem) const;
    /// Empty when there is no such branch. Raise as RetornaFilial, or "Falha ao buscar dados do
    /// regime tributário da Filial "<code>"." + CR + the reason.
    QString RetornaCgcFilial(const QString &pCodEmpresa) const;
    QString retornaRegimeTributario(const QString &pCodEmpresa) const;
    /// The issuer's tax-regime code of a CT-e: "1" Simples Nacional, "2" the same over the
    /// gross-revenue sub-limit, "3" anything else (an unknown branch included).
    QString RetornaCRTCTe(const QString &pCodEmpresa) const;
    bool ValidaCPFCNPJ(const TFiliais &pFilial) const;
    bool ValidaInscESt(const TFiliais &pFilial) const;
    /// Where branch codes in product codes have one digit: tells of each branch whose code does
    /// not begin with "0" (one message each) and answers whether there was none.
    bool ValidaQtdeDigitoFiliais() const;
    /// Raises "Falha ao consultar se a filial tem regime especial."" + CR + the reason.
    bool EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa) const;
    /// Writes the branch's auto-centre token. Raises "Falha ao atualizar Token da filial " +
    /// the reason.
    bool AtualizaTokenAutoCenter(const TFiliais &pFilial) const;

private:
    TFbConexao &conexao() const;

    TFbConexao *vConexao = nullptr; // not owned
};
