#pragma once
// Data access of table USUARIOALTERAPRECODAV, one row per branch and user.
#include "parameters/documents/DaoDaFilial.h"
#include "parameters/documents/UUsuarioalteraprecodav.h"

class TUsuarioalteraprecodavDaoImpl
    : public TDaoDaFilial<TUsuarioalteraprecodav, TColUsuarioalteraprecodav>
{
public:
    explicit TUsuarioalteraprecodavDaoImpl(TFbConexao &pConexao);

    using TDaoDaFilial::FRetorna;
    /// The row of that branch and user; none when there is none.
    std::optional<TUsuarioalteraprecodav> FRetorna(const QString &pCodempresa,
                                                   const QString &pNomeUsuario) const;
    /// The branch's users; none when it has none.
    std::optional<TColUsuarioalteraprecodav> FRetornaColecao(const QString &pCodempresa) const
    {
        return TDaoDaFilial::FRetornaColecao(CondicaoFilial(pCodempresa));
    }
    /// Every user of the branch; true also when the branch has none.
    bool FDeleta(const QString &pCodempresa) const;
};
