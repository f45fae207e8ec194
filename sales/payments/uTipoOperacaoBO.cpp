#include "sales/payments/uTipoOperacaoBO.h"

#include "core/data/Util.Conexao.h"
#include "parameters/company/UCdopercDao.h"

TTipoOperacaoBO &TTipoOperacaoBO::getInstancia()
{
    static TTipoOperacaoBO instancia(TConexao::get().getConn());
    return instancia;
}

bool TTipoOperacaoBO::retornaGeraReceber(const QString &pCodTipoOperacao) const
{
    return TCdopercDaoImpl(vConexao).retornaGeraReceber(pCodTipoOperacao);
}

std::optional<TCdoperc> TTipoOperacaoBO::retornaTipoOperacao(const QString &pCodTipoOperacao) const
{
    return TCdopercDaoImpl(vConexao).FRetorna(pCodTipoOperacao);
}
