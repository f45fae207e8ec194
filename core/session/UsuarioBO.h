#pragma once
// The business object through which screens and the session reach the users: each operation
// runs the user DAO on the shared connection and words its failure.
#include "core/session/UCadusua.h"

#include <QDate>
#include <QString>

#include <optional>

class TFbConexao;

class TUsuarioBO
{
public:
    /// The one instance, on the shared connection.
    static TUsuarioBO &getInstancia();
    static TUsuarioBO &get() { return getInstancia(); }

    std::optional<TCadusua> RetornaUsuario(const QString &pUsuario) const;
    std::optional<TColCadusua> RetornaTodos(const QString &pCampoOrdernacao, bool pAdmin,
                                            bool pAtivos) const;
    TColCadusua RetornaUsuariosPermissao(const QString &pCampo) const;
    /// All the users in one transaction (the caller's, when one is open): a failure leaves none
    /// of them changed.
    bool GravaPermissaoUsuarios(const QString &pCampo, const TColCadusua &pColUsuarios) const;
    bool VerificaPermissao(const QString &pUsuario, const QString &pCampo) const;
    /// False for a login name no user has.
    bool VerificaBloqueioPesquisaCliente(const QString &pUsuario) const;
    bool concedePermissaoListaCliente(const QString &pUsuario) const;
    bool retiraPermissaoListaCliente(const QString &pUsuario) const;
    bool retornaPermissaoListaCliente(const QString &pUsuario) const;
    /// All the users in one transaction, as GravaPermissaoUsuarios.
    bool atualizaColecao(const TColCadusua &pColCadUsua) const;
    /// 0 without a query when either text is blank.
    int RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu) const;
    /// The turn of the user's cash opening of that date still open; empty when none.
    QString RetornaTurnoUsuario(const QString &pCodEmpresa, const QString &pUsuario,
                                int pAberturaEcf, const QDate &pDt_Abertura) const;
    /// The next sale price the user may switch to, from pPreco, in the fixed cycle of price
    /// numbers; 0 for a login name no user has.
    int retornaProximoPrecoPermitido(const QString &pUsuario, int pPreco, bool pPromo,
                                     bool pRetornaMenos1) const;

private:
    TFbConexao &conexao() const;
};

/// The price search of retornaProximoPrecoPermitido on a user's PRECOSAALTERAR text.
int ProximoPrecoPermitido(const QString &pPrecosaalterar, int pPreco, bool pPromo,
                          bool pRetornaMenos1);
