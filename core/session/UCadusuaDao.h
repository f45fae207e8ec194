#pragma once
// Data access of table CADUSUA in the older model-collection-DAO style.
#include "core/session/UCadusua.h"

#include <QString>
#include <QStringList>

#include <optional>

class TFbConexao;

class TCadusuaDao
{
public:
    explicit TCadusuaDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// None when no row has that login name.
    std::optional<TCadusua> FRetorna(const QString &pUsuario) const;
    /// None when the statement gives no row (not an empty list); ADMIN left out unless pAdmin.
    /// pCampoOrdernacao must be a CADUSUA column (empty: USUARIO).
    std::optional<TColCadusua> FRetornaColecao(const QString &pCampoOrdernacao, bool pAdmin,
                                               bool pAtivos) const;
    /// Refuses a login name that begins with a blank.
    bool FInsere(const TCadusua &pCadusua) const;
    bool FInsereColecao(const TColCadusua &pCadusua) const;
    /// The login name is the key and never changes.
    bool FUpdate(const TCadusua &pCadusua) const;
    bool FUpdateColecao(const TColCadusua &pCadusua) const;
    bool FDeleta(const QString &pUsuario) const;

    bool concedePermissaoListaClientes(const QString &pUsuario) const;
    bool retiraPermissaoListaClientes(const QString &pUsuario) const;
    /// True for everybody while nobody has been granted the customer list.
    bool retornaPermissaoListaCliente(const QString &pUsuario) const;

    // pCampo: a CADUSUA column that is also a property of TCadusua, in any case; anything else
    // raises before a statement is built.
    TColCadusua RetornaUsuariosPermissao(const QString &pCampo) const;
    /// False when the user has no row.
    bool VerificaPermissao(const QString &pUsuario, const QString &pCampo) const;
    /// Stops at the first failing statement; the caller's transaction decides about the users
    /// written before it.
    bool GravaPermissaoUsuarios(const QString &pCampo, const TColCadusua &pColUsuario) const;

    /// Active users of every branch and of pCodEmpresa.
    QStringList retornaColecaoNomes(const QString &pCodEmpresa) const;
    /// 0 to 3 as the session reads ACESSOS (NivelDoNumero: the customers' level 4 is 1, consult);
    /// 3 for ADMIN, MESTRE, managers and the full-access marker; 0 for no such active user.
    int RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu) const;
    QString RetornaCodTipoLan(const QString &pUsuario) const;

    /// The ALFA text that marks a user with total access: a setting of the installation
    /// (TK_MARCADOR_ACESSO_TOTAL, default "73864").
    static QString MarcadorAcessoTotal();
    /// The statement texts, for the tests that pin them.
    static QString SqlInsere();
    static QString SqlAtualiza();

private:
    TFbConexao &vConexao;
};
