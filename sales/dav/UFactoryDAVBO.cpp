#include "sales/dav/UFactoryDAVBO.h"

#include "core/data/ErroDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamdav.h"
#include "parameters/documents/UParamecf.h"
#include "platform/EBase.h"
#include "sales/dav/UDavBO.h"
#include "sales/dav/UDavFaturadoBO.h"
#include "sales/dav/UDavOrcamentoBO.h"
#include "sales/dav/UDavPreVendaBO.h"

using namespace Qt::StringLiterals;

std::shared_ptr<ITipoVenda> TFactoryDAV::Get(TFbConexao &pConexao, TTipoDePedido pTipo,
                                             const TParamdav &pConfiguracoes,
                                             const QString &pCodEmpresa)
{
    try {
        const bool online = pConfiguracoes.Efetuarreserva == 1;
        switch (pTipo) {
        case tpDavFaturado:
            if (!pCodEmpresa.isEmpty()
                && Utilizapafecf(TParametrosBO::get().ParamEcf()) != u"S"_s) {
                if (online)
                    return std::make_shared<TDavFaturadoOnLine>(pConexao);
                return std::make_shared<TDavFaturado>(pConexao);
            }
            [[fallthrough]];
        case tpDAV:
            if (online)
                return std::make_shared<TDavOnLine>(pConexao);
            return std::make_shared<TDav>(pConexao);
        case tpDavPreVenda:
            if (online)
                return std::make_shared<TDavPreVendaOnLine>(pConexao);
            return std::make_shared<TDavPreVenda>(pConexao);
        case tpDavOrcamento:
            return std::make_shared<TDavOrcamento>(pConexao);
        case tpPedido:
            return std::make_shared<TtpPedido>(pConexao);
        default:
            return nullptr;
        }
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao obter tipo de venda.\r"_s + mensagemDe(e), e);
    }
}
