#include "parameters/documents/UUsuarioalteraprecodavDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasUsuarioalteraprecodav = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"USUARIO"_s, u"Usuario"_s, TTipoColuna::Texto},
};

} // namespace

// The update sets the user of every row of the branch.
TUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"USUARIOALTERAPRECODAV"_s, g_colunasUsuarioalteraprecodav,
                   {u"CODEMPRESA"_s}, u"TUsuarioalteraprecodavDaoImpl"_s)
{}

std::optional<TUsuarioalteraprecodav>
TUsuarioalteraprecodavDaoImpl::FRetorna(const QString &pCodempresa,
                                        const QString &pNomeUsuario) const
{
    return primeiro(TCondicao(u"CODEMPRESA = :CODEMPRESA AND USUARIO = :USUARIO"_s)
                        .Valor(u"CODEMPRESA"_s, pCodempresa)
                        .Valor(u"USUARIO"_s, pNomeUsuario));
}

bool TUsuarioalteraprecodavDaoImpl::FDeleta(const QString &pCodempresa) const
{
    if (!FRetornaColecao(pCodempresa))
        return true;
    return TDaoDaFilial::FDeleta(pCodempresa);
}
