#pragma once
// Data access of table PERFILIMPOSTO_OPERACAO: the operation types of the tax profiles.
#include "core/data/ColunasDao.h"
#include "tax/config/UPerfilimposto_operacao.h"

#include <QStringList>

#include <optional>

class TFbConexao;

class TPerfilimposto_operacaoDAO
    : public TDaoPorChave<TPerfilimposto_operacao, TColPerfilimposto_operacao>
{
public:
    explicit TPerfilimposto_operacaoDAO(TFbConexao &pConexao);

    /// None when no row matches.
    std::optional<TColPerfilimposto_operacao> RetornaColecao(const TCondicao &pCondicao) const
    {
        return lista(pCondicao);
    }
    /// The first operation of the profile (of that code, when one is given); none when none.
    std::optional<TPerfilimposto_operacao> Retorna(int pId_PerfilImposto,
                                                   const QString &pCodOper) const;
    /// True, or raises.
    bool Insere(const TPerfilimposto_operacao &pOperacao) const;
    bool Update(const TPerfilimposto_operacao &pOperacao) const;
    /// Every operation of the profile pId_PerfilImposto.
    bool Deleta(int pId_PerfilImposto) const;
    bool InsereColecao(const TColPerfilimposto_operacao &pLista) const;
    bool UpdateColecao(const TColPerfilimposto_operacao &pLista) const;
    /// An active profile of the branch that covers the operation; 0 when none.
    int RetornaOperVinculada(const QString &pCodOper, const QString &pCodEmpresa) const;
    /// Every such profile's ID, as text, in the server's order; none when none.
    std::optional<QStringList> RetornaListaOperVinculada(const QString &pCodOper,
                                                         const QString &pCodEmpresa) const;
};
