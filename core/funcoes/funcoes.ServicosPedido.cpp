#include "core/funcoes/funcoes.ServicosPedido.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.DocumentosEletronicos.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/ui/uMessageUtil.h"

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

void preencheLista(const TQueryBdeDbExpress &pQry, TListaServicosNfe &pLista)
{
    pLista.CodMunicipio = pQry.FieldByName(u"CODMUNICIPIO"_s).AsString();
    pLista.CodAtividade = pQry.FieldByName(u"CODIGOATIVIDADE"_s).AsString();
    pLista.DescAtividade = pQry.FieldByName(u"DESCRICAOATIVIDADE"_s).AsString();
    pLista.codListaServico = pQry.FieldByName(u"CODIGOLISTASERVICO"_s).AsString();
    pLista.DescListaServico = pQry.FieldByName(u"DESCRICAOLISTASERVICO"_s).AsString();
    pLista.Aliquota = pQry.FieldByName(u"ALIQUOTAISS"_s).AsFloat();
}

// Items of the order, joined with the order header, and the filter of those not cancelled.
const QString g_itensDoPedido =
    u" FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO "
    u"= "
    "PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO AND PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE"_s;
const QString g_filtroPedido =
    u" WHERE PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO AND "
    u"PEDIDOI.CODCLIENTE = "
    ":PCODCLIENTE AND PEDIDOI.CODEMPRESA = :PCODEMPRESA AND COALESCE(PEDIDOI.CANCELADO, \"N\") = \"N\""_s;

void ligaPedido(TQueryBdeDbExpress &pQry, const QString &pCodEmpresa, const QString &pCodPedido,
                const QString &pTipoPedido, const QString &pCodCliente)
{
    pQry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
    pQry.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
    pQry.ParamByName(u"PCODCLIENTE"_s).AsString(pCodCliente);
    pQry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
}

} // namespace

void RetornaListaServicoProduto(TFbConexao &pConexao, const QString &pCodProd,
                                const QString &pCodEmpresa, const QString &pCodCidade,
                                TListaServicosNfe &pLista)
{
    const QString ligacao =
        u" JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO "
        "JOIN SERVICO_CODATIVIDADE ON SERVICO_CODATIVIDADE.CODIGOATIVIDADE = "
        "LISTASERVICOSNFSE.CODIGOATIVIDADE "
        "AND SERVICO_CODATIVIDADE.CODMUNICIPIO = LISTASERVICOSNFSE.CODMUNICIPIO "
        "AND SERVICO_CODATIVIDADE.CODIGOLISTASERVICO = LISTASERVICOSNFSE.CODIGOLISTASERVICO "
        "WHERE SERVICO_CODATIVIDADE.CODPROD = :PCODPROD AND "_s;
    TQueryBdeDbExpress qry(pConexao);
    const bool porCidade = !pCodCidade.trimmed().isEmpty();
    if (porCidade)
        qry.SQL(u"SELECT LISTASERVICOSNFSE.* FROM CIDADES"_s + ligacao
                + u"CIDADES.CODCIDADE = :PCODCIDADE"_s);
    else
        qry.SQL(
            u"SELECT LISTASERVICOSNFSE.* FROM FILIAIS JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE"_s
            + ligacao + u"FILIAIS.CODEMPRESA = :PCODEMPRESA"_s);
    qry.ParamByName(u"PCODPROD"_s).AsString(pCodProd);
    if (porCidade)
        qry.ParamByName(u"PCODCIDADE"_s).AsString(pCodCidade);
    else
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    pLista = TListaServicosNfe();
    if (qry.Eof())
        return;
    preencheLista(qry, pLista);
    pLista.Isento = qry.FieldByName(u"ISENTO"_s).AsString() == u"S"_s;
}

void SQLListaServicoNFSe(QString &pSQL)
{
    pSQL =
        u"select * from LISTASERVICOSNFSE where trim(CODMUNICIPIO) = :PCodMunicipio and "
        "trim(CODIGOATIVIDADE) = :pCodAtividade and trim(CODIGOLISTASERVICO) = :pCodListaServico"_s;
}

void RetornaListaServicoMunicipio(const QString &pCodListaServico, const QString &pCodAtividade,
                                  const QString &pCodMunicipio, TListaServicosNfe &pLista,
                                  TFbConexao &pConexao)
{
    QString sql;
    SQLListaServicoNFSe(sql);
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(sql);
    qry.ParamByName(u"PCodMunicipio"_s).AsString(pCodMunicipio);
    qry.ParamByName(u"pCodAtividade"_s).AsString(pCodAtividade);
    qry.ParamByName(u"pCodListaServico"_s).AsString(pCodListaServico);
    qry.Open();
    if (!qry.Eof())
        preencheLista(qry, pLista);
}

bool ValidaItemICMSNFe(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodPedido,
                       const QString &pTipoPedido, const QString &pCodCliente, bool pEmiteNFe,
                       bool pEmiteNFSe)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT PEDIDOI.CODPROD, PEDIDOI.ALIQISS, CDOPERC.TPOPERACAO"_s + g_itensDoPedido
            + u" LEFT JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"_s + g_filtroPedido);
    ligaPedido(qry, pCodEmpresa, pCodPedido, pTipoPedido, pCodCliente);
    qry.Open();
    if (qry.Eof() || !pEmiteNFe || pEmiteNFSe)
        return true;
    const QString tipoOperacao = qry.FieldByName(u"TPOPERACAO"_s).AsString();
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"ALIQISS"_s).AsFloat() == 0)
            return true; // an item that is no service
    }
    QString estado;
    RetornaEstadoFilial(pConexao, CodEmpresaAtual, estado);
    if (tipoOperacao == u"1"_s || estado != u"MG"_s)
        return true;
    TMessageUtil::Alerta(u"A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS."_s);
    return false;
}

bool PossuiItemAvulso(TFbConexao &pConexao, const QString &pCodEmpresa, const QString &pCodPedido,
                      const QString &pTipoPedido, const QString &pCodCliente)
{
    TQueryBdeDbExpress parametro(pConexao);
    parametro.SQL(u"SELECT NFSERVFORMCONT FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"_s);
    parametro.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    parametro.Open();
    const bool servicoNaNFe = !parametro.Eof() && parametro.Fields(0).AsString() == u"S"_s;

    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT SUM(CASE WHEN PEDIDOI.CODPROD STARTING WITH \"P\" THEN 1 ELSE 0 END) AS "
            u"MERCADORIAS, "
            "SUM(CASE WHEN PEDIDOI.CODPROD STARTING WITH \"S\" THEN 1 ELSE 0 END) AS SERVICOS"_s
            + g_itensDoPedido + g_filtroPedido);
    ligaPedido(qry, pCodEmpresa, pCodPedido, pTipoPedido, pCodCliente);
    qry.Open();
    const int mercadorias = qry.FieldByName(u"MERCADORIAS"_s).AsInteger();
    const int servicos = qry.FieldByName(u"SERVICOS"_s).AsInteger();
    if (servicoNaNFe && mercadorias == 0 && servicos > 0)
        return false;
    return mercadorias > 0 || servicos > 0;
}

void SQLPedidoRelacionadoEcommerce(QString &pSQL)
{
    pSQL =
        u"SELECT COUNT(*) AS QTDE FROM ECOM_RELACIONA_PEDIDO WHERE CODIGOERP = :pCodPedidoErp AND "
        "CODIGOECOM IS NOT NULL AND TRIM(CODIGOECOM) <> \"\" AND CODEMPRESA = :pCodEmpresa"_s;
}

bool PedidoVinculadoEcommerce(TFbConexao &pConexao, const QString &pCodPedido,
                              const QString &pCodEmpresa)
{
    if (!VerificaTabelaExiste(pConexao, u"ECOM_PRODUTO_FILHO"_s) || pCodPedido.trimmed().isEmpty())
        return false;
    QString sql;
    SQLPedidoRelacionadoEcommerce(sql);
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(sql);
    qry.ParamByName(u"pCodPedidoErp"_s).AsString(pCodPedido);
    qry.ParamByName(u"pCodEmpresa"_s).AsString(pCodEmpresa);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

void RetornaPedidoEcommerce(TFbConexao &pConexao, const QString &pTipoPedido,
                            const QString &pCodPedido, const QString &pCodEmpresa,
                            QString &pCodPedidoEcom)
{
    pCodPedidoEcom.clear();
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(
            u"SELECT CODPEDIDOECOM, IDPEDIDOECOM FROM PEDIDOC WHERE CODPEDIDO = :PCODPEDIDO AND "
            "TIPOPEDIDO = :PTIPOPEDIDO AND CODEMPRESA = :PCODEMPRESA"_s);
        qry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
        qry.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
        qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        if (!qry.Eof() && !qry.FieldByName(u"IDPEDIDOECOM"_s).IsNull()
            && qry.FieldByName(u"IDPEDIDOECOM"_s).AsInteger() != 0)
            pCodPedidoEcom = qry.FieldByName(u"CODPEDIDOECOM"_s).AsString();
    } catch (const std::exception &e) {
        pCodPedidoEcom.clear();
        TMessageUtil::Alerta(u"Erro ao verificar se o pedido foi emitido via Ecommerce: "_s
                             + mensagemDe(e));
    }
}

void RetornaIdOrdemServico(TFbConexao &pConexao, const QString &pTipoPedido,
                           const QString &pCodPedido, const QString &pCodCliente,
                           const QString &pCodEmpresa, QString &pId)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(
        u"SELECT OS_OSCABECALHO.IDOS_OSCABECALHO FROM OS_OSCABECALHO JOIN OS_OSENCERRAMENTO ON "
        "OS_OSENCERRAMENTO.IDOS_OSCABECALHO = OS_OSCABECALHO.IDOS_OSCABECALHO "
        "WHERE OS_OSCABECALHO.TIPOPEDIDO = :PTIPOPEDIDO AND OS_OSENCERRAMENTO.CODPEDIDO = "
        ":PCODPEDIDO "
        "AND OS_OSCABECALHO.CODCLIENTE = :PCODCLIENTE AND OS_OSCABECALHO.CODEMPRESA = :PCODEMPRESA"_s);
    qry.ParamByName(u"PTIPOPEDIDO"_s).AsString(pTipoPedido);
    qry.ParamByName(u"PCODPEDIDO"_s).AsString(pCodPedido);
    qry.ParamByName(u"PCODCLIENTE"_s).AsString(pCodCliente);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    pId = qry.Eof() ? QString() : qry.Fields(0).AsString();
}

} // namespace funcoes
