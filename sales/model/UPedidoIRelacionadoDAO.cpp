#include "sales/model/UPedidoIRelacionadoDAO.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString g_classePedidoIRelacionado = u"TPedidoIRelacionadoDAO"_s;

const TColunasDao g_colunasPedidoIRelacionado = {
    {u"TIPORELACIONADO"_s, u"TipoRelacionado"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"SEQUENCIA"_s, u"Sequencia"_s, TTipoColuna::Inteiro},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"CODESTOQUE"_s, u"CodEstoque"_s},
    {u"TIPOESTOQUE"_s, u"TipoEstoque"_s},
    {u"DOCTOORIGEM"_s, u"DoctoOrigem"_s},
    {u"COMPDOCTOORIGEM"_s, u"CompDoctoOrigem"_s},
    {u"TIPODOCTOORIGEM"_s, u"TipoDoctoOrigem"_s},
    {u"ID_ITEMORIGEM"_s, u"Id_itemOrigem"_s, TTipoColuna::Inteiro},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"QUANTIDADEORIGEM"_s, u"QuantidadeOrigem"_s, TTipoColuna::Real},
};

/// The columns read: the table's, and the item's unit when the statement brings it.
const TColunasDao &colunasLidas()
{
    static const TColunasDao colunas = [] {
        TColunasDao c = g_colunasPedidoIRelacionado;
        c.push_back({u"UNIDADE"_s, u"Unidade"_s, TTipoColuna::Texto, true, false});
        return c;
    }();
    return colunas;
}

QString colunasQualificadas()
{
    QStringList nomes;
    for (const TColunaDao &c : g_colunasPedidoIRelacionado)
        nomes << u"PEDIDOIRELACIONADO."_s + c.Coluna;
    return nomes.join(u", "_s);
}

} // namespace

bool TPedidoIRelacionadoDAO::Insere(const TPedidoIRelacionado &pPedidoIRelacionado) const
{
    return ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"PEDIDOIRELACIONADO"_s, g_colunasPedidoIRelacionado),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pPedidoIRelacionado), g_colunasPedidoIRelacionado);
        },
        TOperacaoDao::Insercao, g_classePedidoIRelacionado);
}

bool TPedidoIRelacionadoDAO::InsereColecao(const TColPedidoIRelacionado &pPedidoIRelacionado) const
{
    return ParaCadaElemento(pPedidoIRelacionado, [this](const auto &r) {
        return r && Insere(*r);
    });
}

bool TPedidoIRelacionadoDAO::Update(const TPedidoIRelacionado &pPedidoIRelacionado) const
{
    QStringList condicao;
    for (const TColunaDao &c : g_colunasPedidoIRelacionado)
        if (c.Coluna != u"QUANTIDADE"_s)
            condicao << u"%1 = :%1"_s.arg(c.Coluna);
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE PEDIDOIRELACIONADO SET QUANTIDADE = :QUANTIDADE WHERE "_s
            + condicao.join(u" AND "_s),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pPedidoIRelacionado), g_colunasPedidoIRelacionado);
        },
        TOperacaoDao::Atualizacao, g_classePedidoIRelacionado);
}

bool TPedidoIRelacionadoDAO::UpdateColecao(const TColPedidoIRelacionado &pPedidoIRelacionado) const
{
    return ParaCadaElemento(pPedidoIRelacionado, [this](const auto &r) {
        return r && Update(*r);
    });
}

bool TPedidoIRelacionadoDAO::Deleta(int pTipoRelacionado, const QString &pCodempresa,
                                    const QString &pTipopedido, const QString &pCodpedido,
                                    const QString &pCodprod, const QString &pCodgrade,
                                    int pSequencia, int pId_item, const QString &pCodEstoque,
                                    const QString &pTipoEstoque, const QString &pDoctoOrigem,
                                    const QString &pCompDoctoOrigem,
                                    const QString &pTipoDoctoOrigem, int pId_ItemOrigem) const
{
    QStringList partes;
    TCondicao valores;
    auto texto = [&](const QString &pColuna, const QString &pValor) {
        if (pValor.isEmpty())
            return;
        partes << u"%1 = :%1"_s.arg(pColuna);
        valores.Valor(pColuna, pValor);
    };
    auto numero = [&](const QString &pColuna, int pValor, int pMinimo) {
        if (pValor < pMinimo)
            return;
        partes << u"%1 = :%1"_s.arg(pColuna);
        valores.Valor(pColuna, pValor);
    };
    numero(u"TIPORELACIONADO"_s, pTipoRelacionado, 0);
    texto(u"CODEMPRESA"_s, pCodempresa);
    texto(u"TIPOPEDIDO"_s, pTipopedido);
    texto(u"CODPEDIDO"_s, pCodpedido);
    texto(u"CODPROD"_s, pCodprod);
    texto(u"CODGRADE"_s, pCodgrade);
    numero(u"SEQUENCIA"_s, pSequencia, 1);
    numero(u"ID_ITEM"_s, pId_item, 1);
    texto(u"CODESTOQUE"_s, pCodEstoque);
    texto(u"TIPOESTOQUE"_s, pTipoEstoque);
    texto(u"DOCTOORIGEM"_s, pDoctoOrigem);
    texto(u"COMPDOCTOORIGEM"_s, pCompDoctoOrigem);
    texto(u"TIPODOCTOORIGEM"_s, pTipoDoctoOrigem);
    numero(u"ID_ITEMORIGEM"_s, pId_ItemOrigem, 1);
    // Without any filter nothing is deleted: a whole table never goes by mistake.
    if (partes.isEmpty())
        return false;
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM PEDIDOIRELACIONADO WHERE "_s + partes.join(u" AND "_s),
        [&](TQueryBdeDbExpress &q) { valores.Aplica(q); }, TOperacaoDao::Exclusao, g_classePedidoIRelacionado);
}

std::optional<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::le(const QString &pSql,
                                                                 const TCondicao &pValores) const
{
    TColPedidoIRelacionado lista;
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pValores.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            lista.Adiciona(std::make_shared<TPedidoIRelacionado>(
                ColunasDao::LeModelo<TPedidoIRelacionado>(q, colunasLidas())));
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TColPedidoIRelacionado>
TPedidoIRelacionadoDAO::Retorna(int pTipoRelacionado, const QString &pCodEmpresa,
                                const QString &pTipoPedido, const QString &pCodPedido,
                                const QString &pCodProd, const QString &pCodGrade, int pSequencia,
                                int pId_item) const
{
    return le(u"SELECT %1, PEDIDOI.UNIDADESAIDA AS UNIDADE FROM PEDIDOIRELACIONADO"
              " INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOIRELACIONADO.CODEMPRESA"
              " AND PEDIDOI.CODPEDIDO = PEDIDOIRELACIONADO.CODPEDIDO"
              " AND PEDIDOI.CODPROD = PEDIDOIRELACIONADO.CODPROD"
              " AND PEDIDOI.CODGRADE = PEDIDOIRELACIONADO.CODGRADE"
              " AND PEDIDOI.ID_ITEM = PEDIDOIRELACIONADO.ID_ITEM"
              " WHERE PEDIDOIRELACIONADO.TIPORELACIONADO = :TIPORELACIONADO"
              " AND PEDIDOIRELACIONADO.CODEMPRESA = :CODEMPRESA"
              " AND PEDIDOIRELACIONADO.TIPOPEDIDO = :TIPOPEDIDO"
              " AND PEDIDOIRELACIONADO.CODPEDIDO = :CODPEDIDO"
              " AND PEDIDOIRELACIONADO.CODPROD = :CODPROD"
              " AND PEDIDOIRELACIONADO.CODGRADE = :CODGRADE"
              " AND PEDIDOIRELACIONADO.SEQUENCIA = :SEQUENCIA"
              " AND PEDIDOIRELACIONADO.ID_ITEM = :ID_ITEM"_s.arg(colunasQualificadas()),
              TCondicao()
                  .Valor(u"TIPORELACIONADO"_s, pTipoRelacionado)
                  .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                  .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
                  .Valor(u"CODPEDIDO"_s, pCodPedido)
                  .Valor(u"CODPROD"_s, pCodProd)
                  .Valor(u"CODGRADE"_s, pCodGrade)
                  .Valor(u"SEQUENCIA"_s, pSequencia)
                  .Valor(u"ID_ITEM"_s, pId_item));
}

std::optional<TColPedidoIRelacionado>
TPedidoIRelacionadoDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT %1 FROM PEDIDOIRELACIONADO"_s.arg(colunasQualificadas());
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.LinhaWhere();
    return le(sql, pCondicao);
}

double TPedidoIRelacionadoDAO::soma(TSoma pSoma, int pTipoRelacionado,
                                    const QString &pCodempresa, const QString &pTipoPedido,
                                    const QString &pCodPedido, const QString &pComplDocumento,
                                    const QString &pDocumentoOrigem, const QString &pCodprod,
                                    const QString &pCodGrade, const QString &pCodEstoque,
                                    int pId_ItemOrigem, int pIdItem) const
{
    QStringList sql{u"SELECT COALESCE(SUM(R.QUANTIDADE), 0) FROM PEDIDOIRELACIONADO R"
                    " WHERE R.TIPORELACIONADO = :TIPORELACIONADO AND R.CODEMPRESA = :CODEMPRESA"
                    " AND R.COMPDOCTOORIGEM = :COMPDOCTOORIGEM AND R.DOCTOORIGEM = :DOCTOORIGEM"
                    " AND R.CODPROD = :CODPROD AND R.CODGRADE = :CODGRADE"_s};
    TCondicao valores;
    valores.Valor(u"TIPORELACIONADO"_s, pTipoRelacionado)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"COMPDOCTOORIGEM"_s, pComplDocumento)
        .Valor(u"DOCTOORIGEM"_s, pDocumentoOrigem)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodGrade);
    if (pSoma == TSoma::Faturado)
        sql << u"AND EXISTS (SELECT 1 FROM PEDIDOC C WHERE C.CODEMPRESA = R.CODEMPRESA"
               " AND C.TIPOPEDIDO = R.TIPOPEDIDO AND C.CODPEDIDO = R.CODPEDIDO"
               " AND C.FATURADO = 'S')"_s;
    const QString semBaixaDeLote =
        u"AND NOT EXISTS (SELECT 1 FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = R.CODEMPRESA"
        " AND L.TIPOMOV = R.TIPOPEDIDO AND L.DOCUMENTO = R.CODPEDIDO AND L.CODPROD = R.CODPROD)"_s;
    if (!pCodEstoque.isEmpty()) {
        sql << u"AND R.CODESTOQUE = :CODESTOQUE"_s;
        valores.Valor(u"CODESTOQUE"_s, pCodEstoque);
        if (pSoma != TSoma::Lote)
            sql << semBaixaDeLote;
    }
    if (pSoma == TSoma::Lote)
        sql << semBaixaDeLote;
    if (pId_ItemOrigem >= 0) {
        sql << u"AND R.ID_ITEMORIGEM = :ID_ITEMORIGEM"_s;
        valores.Valor(u"ID_ITEMORIGEM"_s, pId_ItemOrigem);
    }
    const bool documento = !pTipoPedido.isEmpty() && !pCodPedido.isEmpty();
    if (pIdItem < 0 && documento) {
        sql << u"AND NOT (R.CODPEDIDO = :CODPEDIDO AND R.TIPOPEDIDO = :TIPOPEDIDO)"_s;
        valores.Valor(u"CODPEDIDO"_s, pCodPedido).Valor(u"TIPOPEDIDO"_s, pTipoPedido);
    }
    if (pIdItem >= 0) {
        sql << u"AND R.ID_ITEM <> :ID_ITEM"_s;
        valores.Valor(u"ID_ITEM"_s, pIdItem);
        if (documento) {
            sql << u"AND R.CODPEDIDO = :CODPEDIDO AND R.TIPOPEDIDO = :TIPOPEDIDO"_s;
            valores.Valor(u"CODPEDIDO"_s, pCodPedido).Valor(u"TIPOPEDIDO"_s, pTipoPedido);
        }
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    valores.Aplica(qry);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
}

double TPedidoIRelacionadoDAO::RetornaQuantidade(
    int pTipoRelacionado, const QString &pCodempresa, const QString &pTipoPedido,
    const QString &pCodPedido, const QString &pComplDocumento, const QString &pDocumentoOrigem,
    const QString &pCodprod, const QString &pCodGrade, const QString &pCodEstoque,
    int pId_ItemOrigem, int pIdItem, bool pFaturado) const
{
    return soma(pFaturado ? TSoma::Faturado : TSoma::NaoFaturado, pTipoRelacionado, pCodempresa,
                pTipoPedido, pCodPedido, pComplDocumento, pDocumentoOrigem, pCodprod, pCodGrade,
                pCodEstoque, pId_ItemOrigem, pIdItem);
}

double TPedidoIRelacionadoDAO::RetornaQuantidadeLote(
    int pTipoRelacionado, const QString &pCodempresa, const QString &pTipoPedido,
    const QString &pCodPedido, const QString &pComplDocumento, const QString &pDocumentoOrigem,
    const QString &pCodprod, const QString &pCodGrade, const QString &pCodEstoque,
    int pId_ItemOrigem, int pIdItem) const
{
    return soma(TSoma::Lote, pTipoRelacionado, pCodempresa, pTipoPedido, pCodPedido,
                pComplDocumento, pDocumentoOrigem, pCodprod, pCodGrade, pCodEstoque,
                pId_ItemOrigem, pIdItem);
}

std::optional<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::RetornaColNFVendaEntregaFutura(
    bool pBuscaPorNFOrigem, const QString &pCodEmpresa, const QString &pTipoPedido,
    const QString &pCodPedido, const QString &pSerie, const QString &pNumNF,
    const QString &pCodprod, const QString &pCodgrade, int pID_ItemOrigem) const
{
    QStringList sql{u"SELECT %1 FROM PEDIDOIRELACIONADO"_s.arg(colunasQualificadas())};
    TCondicao valores;
    if (pBuscaPorNFOrigem) {
        sql << u"INNER JOIN PEDIDOC PR ON PR.CODEMPRESA = PEDIDOIRELACIONADO.CODEMPRESA"
               " AND PR.TIPOPEDIDO = PEDIDOIRELACIONADO.TIPOPEDIDO"
               " AND PR.CODPEDIDO = PEDIDOIRELACIONADO.CODPEDIDO AND PR.FATURADO = 'S'"_s
            << u"INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOIRELACIONADO.CODEMPRESA"
               " AND NFSAIDC.SERIE = PEDIDOIRELACIONADO.COMPDOCTOORIGEM"
               " AND NFSAIDC.NUMNF = PEDIDOIRELACIONADO.DOCTOORIGEM"_s;
    } else {
        sql << u"INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOIRELACIONADO.CODEMPRESA"
               " AND NFSAIDC.TIPOPEDIDO = PEDIDOIRELACIONADO.TIPOPEDIDO"
               " AND NFSAIDC.CODPEDIDO = PEDIDOIRELACIONADO.CODPEDIDO"_s;
    }
    sql << u"INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA"
           " AND PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = NFSAIDC.CODPEDIDO"
           " AND PEDIDOC.FATURADO = 'S'"_s
        << u"INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER"
           " AND CDOPERC.FATURAMENTOENTREGAFUTURA = :ENTREGAFUTURA"_s
        << u"INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE"_s
        << u"WHERE COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"
           " AND PEDIDOIRELACIONADO.CODEMPRESA = :CODEMPRESA"
           " AND PEDIDOIRELACIONADO.CODPROD = :CODPROD"
           " AND PEDIDOIRELACIONADO.CODGRADE = :CODGRADE"_s;
    valores.Valor(u"ENTREGAFUTURA"_s, pBuscaPorNFOrigem ? 1 : 2)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade);
    if (pBuscaPorNFOrigem) {
        sql << u"AND PEDIDOIRELACIONADO.COMPDOCTOORIGEM = :SERIE"
               " AND PEDIDOIRELACIONADO.DOCTOORIGEM = :NUMNF"_s;
        valores.Valor(u"SERIE"_s, pSerie).Valor(u"NUMNF"_s, pNumNF);
    } else {
        sql << u"AND PEDIDOIRELACIONADO.TIPOPEDIDO = :TIPOPEDIDO"
               " AND PEDIDOIRELACIONADO.CODPEDIDO = :CODPEDIDO"_s;
        valores.Valor(u"TIPOPEDIDO"_s, pTipoPedido).Valor(u"CODPEDIDO"_s, pCodPedido);
    }
    if (pID_ItemOrigem > 0) {
        sql << u"AND PEDIDOIRELACIONADO.ID_ITEMORIGEM = :ID_ITEMORIGEM"_s;
        valores.Valor(u"ID_ITEMORIGEM"_s, pID_ItemOrigem);
    }
    return le(sql.join(u'\n'), valores);
}
