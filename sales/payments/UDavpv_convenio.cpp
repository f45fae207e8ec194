#include "sales/payments/UDavpv_convenio.h"

void TDavpv_convenio::LimpaTudo()
{
    const QString codEmpresa = CodEmpresa;
    *this = TDavpv_convenio();
    CodEmpresa = codEmpresa;
}

void TPagamentoEmConvenio::LimpaTudo()
{
    TDavpv_convenio::LimpaTudo();
    CodAutorizacao.clear();
    DoctoAutorizacao.clear();
    IDPagamento.clear();
}
