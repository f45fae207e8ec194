#pragma once
// Data access of table PEDIDOIDEVOLUCAO, the returned quantities of return items: here the
// quantity already returned of an origin document item.
#include <QString>

class TFbConexao;

class TPedidoidevolucaoDao
{
public:
    explicit TPedidoidevolucaoDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// What was already returned of the product and grade of origin document pDocumentoDev
    /// (series pComplDocumento): of stock code pCodEstoque only (returns with lot write-offs
    /// left out) when it is given, of origin item pId_ItemOrigem when it is 0 or more, leaving
    /// out item pIdItem of return pCodPedido/pTipoPedido (the whole return for a negative item).
    /// 0 when nothing was returned.
    double RetornaQuantidadeDevolvida(const QString &pCodempresa, const QString &pCodPedido,
                                      const QString &pTipoPedido, const QString &pDocumentoDev,
                                      const QString &pCodprod, const QString &pCodGrade,
                                      const QString &pComplDocumento, const QString &pCodEstoque,
                                      int pId_ItemOrigem, int pIdItem) const;

private:
    TFbConexao &vConexao; // not owned
};
