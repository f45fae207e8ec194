#pragma once
// The logged user's rights over the main window's menu: which entries a user may use, the level
// each screen named by an entry's hint inherits, and the naming rules every entry obeys.

#include <QHash>
#include <QString>

#include <QStringList>

#include <exception>
#include <functional>

class QAction;
class QMenuBar;
class TFbConexao;

/// Set on an entry whose screen is not part of the program yet: the rights still name it, but it
/// stays disabled with its caption.
inline constexpr const char *PropriedadeSemTela = "tkSemTela";

/// What one user may do in one module, read once per login.
class TDireitosUsuario
{
public:
    /// Reads ACESSOS and ACESSOMODULO of the user and module, and the user's ALFA.
    static TDireitosUsuario Le(TFbConexao &pConexao, const QString &pUsuario,
                               const QString &pSistema);

    /// ADMIN, MESTRE, the full-access marker or total access to the module.
    bool Total() const { return vTotal; }
    /// The level of a menu entry (name in any case): "3" for total access; the first character
    /// of its ACESSOS row; PREVENDA without a row takes DAV's; empty when there is no row.
    QString Nivel(const QString &pOpcaoMenu) const;

    /// For a user known without the database.
    TDireitosUsuario(bool pTotal, QHash<QString, QString> pNiveis)
        : vTotal(pTotal)
        , vNiveis(std::move(pNiveis))
    {}

private:
    bool vTotal = false;
    QHash<QString, QString> vNiveis; // OPCAOMENU upper case -> level text
};

/// Raised when an entry breaks the naming rules; its text is the message already shown.
class EMenuInvalido : public std::exception
{
public:
    const char *what() const noexcept override { return "menu inválido"; }
};

/// The rights pass over a menu bar: every entry disabled, then enabled by the user's level;
/// parents of an allowed entry enabled; the levels of the screens in the hints recorded in the
/// session and in the rights table. An entry named with more than 8 characters, or a leaf
/// without hint, shows its message and raises EMenuInvalido.
class TDireitosMenu
{
public:
    using TAoHabilitar = std::function<void()>;

    TDireitosMenu(const TDireitosUsuario &pDireitos, TAoHabilitar pAoHabilitar = {})
        : vDireitos(pDireitos)
        , vAoHabilitar(std::move(pAoHabilitar))
    {}

    /// True when at least one entry was allowed.
    bool Aplica(QMenuBar &pMenu);
    /// Every entry enabled (three levels), with the 8-character rule only.
    static void PLiberaOpcoes(QMenuBar &pMenu);
    /// The level recorded for an entry at the last Aplica (empty: none).
    QString NivelDaOpcao(const QString &pOpcaoMenu) const
    {
        return vNiveisOpcoes.value(pOpcaoMenu.toUpper());
    }
    /// Entry names (upper case) the pass allowed, whether their screen exists or not.
    QStringList OpcoesPermitidas() const { return vNiveisOpcoes.keys(); }

private:
    bool PHabilitaMenu(const QList<QAction *> &pItens);
    void registraForms(const QString &pDica, const QString &pNivel);

    const TDireitosUsuario &vDireitos;
    TAoHabilitar vAoHabilitar;
    QHash<QString, QString> vNiveisOpcoes;
};

/// The hint of an entry: the screens it opens, separated by ";" ("Sair" for the exit).
QString DicaDaOpcao(const QAction &pAcao);
void DefineDicaDaOpcao(QAction &pAcao, const QString &pDica);
