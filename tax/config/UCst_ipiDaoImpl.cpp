#include "tax/config/UCst_ipiDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasCst_ipi = {
    {u"CODCSTIPI"_s, u"Codcstipi"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porCodigoCst_ipi(const QString &pCodcstipi)
{
    return TCondicao(u"CODCSTIPI = :CODCSTIPI"_s).Valor(u"CODCSTIPI"_s, pCodcstipi);
}

} // namespace

TCst_ipiDaoImpl::TCst_ipiDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CST_IPI"_s, g_colunasCst_ipi, {u"CODCSTIPI"_s}, u"TCst_ipiDaoImpl"_s)
{}

std::optional<TCst_ipi> TCst_ipiDaoImpl::FRetorna(const QString &pCodcstipi) const
{
    return primeiro(porCodigoCst_ipi(pCodcstipi));
}

bool TCst_ipiDaoImpl::FDeleta(const QString &pCodcstipi) const
{
    return deleta(porCodigoCst_ipi(pCodcstipi));
}

bool TCst_ipiDaoImpl::FInsereColecao(const TColCst_ipi &pCst_ipi) const
{
    return ParaCadaElemento(pCst_ipi, [this](const TCst_ipi &c) { return FInsere(c); });
}

bool TCst_ipiDaoImpl::FUpdateColecao(const TColCst_ipi &pCst_ipi) const
{
    return ParaCadaElemento(pCst_ipi, [this](const TCst_ipi &c) { return FUpdate(c); });
}
