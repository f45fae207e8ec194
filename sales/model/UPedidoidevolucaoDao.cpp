#include "sales/model/UPedidoidevolucaoDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

double TPedidoidevolucaoDao::RetornaQuantidadeDevolvida(
    const QString &pCodempresa, const QString &pCodPedido, const QString &pTipoPedido,
    const QString &pDocumentoDev, const QString &pCodprod, const QString &pCodGrade,
    const QString &pComplDocumento, const QString &pCodEstoque, int pId_ItemOrigem,
    int pIdItem) const
{
    QString sql =
        u"SELECT PEDIDOIDEVOLUCAO.CODEMPRESA, PEDIDOIDEVOLUCAO.TIPOPEDIDO, "
        "PEDIDOIDEVOLUCAO.CODPEDIDO, COALESCE(SUM(PEDIDOIDEVOLUCAO.QUANTIDADE), 0) AS QUANTIDADE "
        "FROM PEDIDOIDEVOLUCAO WHERE PEDIDOIDEVOLUCAO.CODEMPRESA = :CODEMPRESA AND "
        "PEDIDOIDEVOLUCAO.DOCTOORIGEM = :DOCTOORIGEM AND PEDIDOIDEVOLUCAO.COMPDOCTOORIGEM = "
        ":COMPDOCTOORIGEM AND PEDIDOIDEVOLUCAO.CODPROD = :CODPROD AND "
        "PEDIDOIDEVOLUCAO.CODGRADE = :CODGRADE"_s;
    if (!pCodEstoque.isEmpty())
        sql += u" AND CODESTOQUE = :CODESTOQUE AND NOT EXISTS (SELECT * FROM LOTEMOVBAIXA WHERE "
               "LOTEMOVBAIXA.CODEMPRESA = PEDIDOIDEVOLUCAO.CODEMPRESA AND LOTEMOVBAIXA.TIPOMOV = "
               "PEDIDOIDEVOLUCAO.TIPOPEDIDO AND LOTEMOVBAIXA.DOCUMENTO = "
               "PEDIDOIDEVOLUCAO.CODPEDIDO AND LOTEMOVBAIXA.CODPROD = PEDIDOIDEVOLUCAO.CODPROD)"_s;
    if (pId_ItemOrigem >= 0)
        sql += u" AND PEDIDOIDEVOLUCAO.ID_ITEMORIGEM = :ID_ITEMORIGEM"_s;
    if (pIdItem >= 0)
        sql += u" AND NOT (PEDIDOIDEVOLUCAO.CODPEDIDO = :CODPEDIDO AND "
               "PEDIDOIDEVOLUCAO.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOIDEVOLUCAO.ID_ITEM = :ID_ITEM)"_s;
    else
        sql += u" AND NOT (PEDIDOIDEVOLUCAO.CODPEDIDO = :CODPEDIDO AND "
               "PEDIDOIDEVOLUCAO.TIPOPEDIDO = :TIPOPEDIDO)"_s;
    sql += u" GROUP BY 1, 2, 3"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"DOCTOORIGEM"_s).AsString(pDocumentoDev);
    qry.ParamByName(u"COMPDOCTOORIGEM"_s).AsString(pComplDocumento);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodprod);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    if (!pCodEstoque.isEmpty())
        qry.ParamByName(u"CODESTOQUE"_s).AsString(pCodEstoque);
    if (pId_ItemOrigem >= 0)
        qry.ParamByName(u"ID_ITEMORIGEM"_s).AsInteger(pId_ItemOrigem);
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
    qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
    if (pIdItem >= 0)
        qry.ParamByName(u"ID_ITEM"_s).AsInteger(pIdItem);
    double total = 0.0;
    for (qry.Open(); !qry.Eof(); qry.Next())
        total += qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    return total;
}
