#pragma once
// Data access of CAMPOSHABILITADOSUSUARIO.
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/UCamposhabilitadosusuario.h"

#include <QString>

#include <optional>

class TFbConexao;

class TCamposhabilitadosusuarioDao
{
public:
    explicit TCamposhabilitadosusuarioDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    std::optional<TCamposhabilitadosusuario> Retorna(int pId_CadastroCamposRotina,
                                                     const QString &pUsuario) const;
    /// None when no row qualifies.
    std::optional<TColCamposhabilitadosusuario> RetornaColecao(const TCondicao &pCondicao) const;
    bool Insere(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const;
    bool InsereColecao(const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario) const;
    bool Update(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const;
    bool UpdateColecao(const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario) const;
    bool AlteraOuInsere(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const;
    bool Deleta(int pId_CadastroCamposRotina, const QString &pUsuario) const;
    /// True only for a row with Permitido 1; the user name is compared in upper case.
    bool UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario) const;

private:
    /// Runs a write of one row; a failure raises the shared DAO text of pOperacao.
    bool grava(const QString &pSql, TOperacaoDao pOperacao,
               const TCamposhabilitadosusuario &pObjeto) const;

    TFbConexao &vConexao;
};
