#pragma once
// The launcher's command-line parameter: "ControlePelvora;" and the scrambled user, password,
// branch and movement date, each closed by ";". The password is never logged nor shown.
#include <QString>

#include <optional>

struct TColParametros
{
    QString Usuario;
    QString Senha;
    QString CodEmpresa;
    QString DataMov;

    friend bool operator==(const TColParametros &, const TColParametros &) = default;
};

class TParametrosMenu
{
public:
    static QString FEncriptaParametros(const QString &VFUsuario, const QString &VFSenha,
                                       const QString &VFCodEmpresa, const QString &VFDataMov);
    /// Four empty fields for a text without the prefix; never raises.
    static TColParametros FDecriptaParametros(const QString &VFParametro);
    /// The launcher runs and this module was started by it.
    static bool FMenuAberto();
    /// Raises the launcher's messages: user switched while it is open, module not started by
    /// it, launcher running but not raised (no window of another program is raised here),
    /// launcher not running.
    static void PAtivaMenuPelvora(bool VFTrocouUsuario);

    /// The first command-line parameter of the process (empty when none).
    static QString PrimeiroParametro();
    /// Tests stand in for the command line; none restores it.
    static void DefinePrimeiroParametro(std::optional<QString> pParametro);
};

namespace ClassParametrosMenu {
/// A running process whose executable name equals pNome without regard to case.
bool ProcessoEmExecucao(const QString &pNome);
} // namespace ClassParametrosMenu
