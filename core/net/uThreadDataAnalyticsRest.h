#pragma once
// Usage events: each screen shown posts who opened which routine to the product line's
// analytics service, on a worker thread, so that no screen waits for the network.
#include <QString>

#include <functional>

enum class TTipoEvento {
    Rotina,
    teInformacao,
    teAlerta,
    teErro,
};

/// The facts of the logged branch an event carries.
struct TDadosEmpresaEvento
{
    QString cnpj; // formatted for display
    QString nomeCnpj;
    QString versao; // the program's version text
};

class TThreadDataAnalyticsRest
{
public:
    explicit TThreadDataAnalyticsRest(TTipoEvento pTipoEvento);

    /// Sends one "Rotina" event without waiting; never raises. Nothing is sent while the
    /// service address is empty or no branch is logged.
    static void EnviaRotina(const QString &pUnit, const QString &pRotina);

    /// The process-wide service address and access token (set by the login).
    static void DefineServico(const QString &pUrlBase, const QString &pToken);
    /// Where the branch facts come from (set by the session); the function throws when no
    /// branch is logged. Until one is set, no event can be built. Returns the one it replaces.
    static std::function<TDadosEmpresaEvento()>
    DefineFonteEmpresa(std::function<TDadosEmpresaEvento()> pFonte);
    /// Waits up to pLimiteMs for the events under way; true when none is left.
    static bool AguardaEnvios(int pLimiteMs);

    /// Builds the JSON body; throws when no branch is logged.
    void GeraCorpoRotina(const QString &pUnit, const QString &pRotina);
    /// Posts the body; the answer is not looked at.
    void EnviaEvento() const;

    TTipoEvento TipoEvento() const { return vTipoEvento; }
    const QString &CorpoRequisicao() const { return vCorpoRequisicao; }

private:
    QString RetornaRota() const;

    TTipoEvento vTipoEvento;
    QString vCorpoRequisicao;
};
