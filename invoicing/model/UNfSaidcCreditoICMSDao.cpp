#include "invoicing/model/UNfSaidcCreditoICMSDao.h"

using namespace Qt::StringLiterals;

TNfSaidcCreditoICMSDao::TNfSaidcCreditoICMSDao(TFbConexao &pConexao)
    : TGenericDAOTipado<TNfSaidcCreditoICMS>(pConexao, u"NFSAIDC_CREDITO_ICMS"_s)
{}

bool TNfSaidcCreditoICMSDao::Insere(TNfSaidcCreditoICMS &pNfSaidcCreditoICMS,
                                    const QString & /*pReturn*/)
{
    return TGenericDAOTipado<TNfSaidcCreditoICMS>::Insere(pNfSaidcCreditoICMS);
}

TCondicao TNfSaidcCreditoICMSDao::CondicaoDocumento(const QString &pCodEmpresa,
                                                    const QString &pTipoPedido,
                                                    const QString &pCodPedido)
{
    return TCondicao(u"CodEmpresa = :PCODEMPRESA AND TipoPedido = :PTIPOPEDIDO AND "
                     "CodPedido = :PCODPEDIDO"_s)
        .Valor(u"PCODEMPRESA"_s, pCodEmpresa)
        .Valor(u"PTIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"PCODPEDIDO"_s, pCodPedido);
}
