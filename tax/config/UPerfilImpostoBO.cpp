#include "tax/config/UPerfilImpostoBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/uMessageUtil.h"
#include "tax/config/UCfopDao.h"
#include "tax/config/UCsosnDao.h"
#include "tax/config/UCstDaoImpl.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UCst_ipiDaoImpl.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TPerfilImpostoBO> &instancia()
{
    static std::unique_ptr<TPerfilImpostoBO> bo;
    return bo;
}

TFbConexao &conexaoPerfilImposto()
{
    return TConexao::getInstance().getConn();
}

/// Runs pAcao; a failure is raised again as pPrefixo, CR and its message.
template <class F> bool comPrefixo(const QString &pPrefixo, F pAcao)
{
    return comPrefixoDeErro(pPrefixo + u'\r', std::move(pAcao));
}

} // namespace

TPerfilImpostoBO &TPerfilImpostoBO::getInstancia()
{
    if (!instancia())
        instancia() = std::make_unique<TPerfilImpostoBO>();
    return *instancia();
}

void TPerfilImpostoBO::DestroyInstancia()
{
    instancia().reset();
}

bool TPerfilImpostoBO::validaCST(const QString &pCST) const
{
    return comPrefixo(u"Falha ao validar CST. "_s,
                      [&] { return TCstDaoImpl(conexaoPerfilImposto()).FRetorna(pCST).has_value(); });
}

bool TPerfilImpostoBO::validaCSOSN(const QString &pCSOSN) const
{
    return comPrefixo(u"Falha ao validar CSOSN. "_s,
                      [&] { return TCsosnDao(conexaoPerfilImposto()).FRetorna(pCSOSN).has_value(); });
}

bool TPerfilImpostoBO::validaCFOPItem(const QString &pCFOPItem) const
{
    return comPrefixo(u"Falha ao validar CFOP do item. "_s,
                      [&] { return TCfopDao(conexaoPerfilImposto()).FRetorna(pCFOPItem).has_value(); });
}

bool TPerfilImpostoBO::validaCSTcomCFOP(const QString &pCST, const QString &pCFOPItem) const
{
    return comPrefixo(u"Falha ao validar vinculo entre o CST e CFOP do item. "_s, [&] {
        return TCst_cfopDao(conexaoPerfilImposto()).FRetorna(pCST, pCFOPItem).has_value();
    });
}

bool TPerfilImpostoBO::validaCSTIPI(double pAliqCSTIPI, const QString &pCodCSTIPI) const
{
    Q_UNUSED(pAliqCSTIPI) // a rate without code is the screen's business
    return comPrefixo(u"Falha ao validar CST IPI. "_s, [&] {
        if (pCodCSTIPI.isEmpty() || TCst_ipiDaoImpl(conexaoPerfilImposto()).FRetorna(pCodCSTIPI))
            return true;
        TMessageUtil::Alerta(u"CST IPI não cadastrado."_s);
        return false;
    });
}
