#include "sales/payments/UPagamentoDigitalDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePagamentoDigital = u"TPagamentoDigitalDAO"_s;

const TColunasDao g_colunasPagamentoDigital = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ID_DAVPV"_s, u"ID_DAVPV"_s},
    {u"TIPOPEDIDO"_s, u"TipoPedido"_s},
    {u"CODPEDIDO"_s, u"CodPedido"_s},
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"IDCARTEIRADIGITAL"_s, u"IdCarteiraDigital"_s, TTipoColuna::Inteiro},
    {u"IDPAGAMENTO"_s, u"IdPagamento"_s, TTipoColuna::Inteiro},
    {u"VALOR"_s, u"Valor"_s, TTipoColuna::Real},
    {u"STATUS"_s, u"Status"_s, TTipoColuna::Inteiro},
    {u"LINKQRCODE"_s, u"LinkQrCode"_s},
    {u"DATA"_s, u"Data"_s, TTipoColuna::Data},
    {u"IDCONFIGCARTEIRADIGITAL"_s, u"IdConfigCarteiraDigital"_s, TTipoColuna::Inteiro},
    {u"PIXOFFLINE"_s, u"PixOffline"_s, TTipoColuna::Inteiro},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"ENDTOENDID"_s, u"EndToEndID"_s},
    {u"IDLIQPAGTODIGITAL"_s, u"IdLiqPagtoDigital"_s, TTipoColuna::Inteiro},
};

TCondicao doPedidoPagamentoDigital(const QString &pCodempresa, const QString &pTipoPedido,
                                   const QString &pCodpedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                     "CODPEDIDO = :CODPEDIDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido);
}

} // namespace

TPagamentoDigitalDAO::TPagamentoDigitalDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"PAGAMENTODIGITAL"_s)
{}

bool TPagamentoDigitalDAO::gravaComRetorno(const QString &pSql,
                                           TPagamentoDigital &pPagamentoDigital,
                                           TOperacaoDao pOperacao)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL() << pSql + u" RETURNING ID"_s;
        ColunasDao::Liga(qry, TObjetoConst(pPagamentoDigital), g_colunasPagamentoDigital);
        if (!pPagamentoDigital.Data.isValid())
            qry.ParamByName(u"DATA"_s).Clear();
        qry.Open();
        if (qry.Eof())
            return false;
        pPagamentoDigital.Id = qry.FieldByName(u"ID"_s).AsInteger();
        return true;
    } catch (const std::exception &e) {
        throw erroDao(pOperacao, g_classePagamentoDigital, e);
    }
}

bool TPagamentoDigitalDAO::Insere(TPagamentoDigital &pPagamentoDigital)
{
    return gravaComRetorno(ColunasDao::SqlInsert(vEntidade, g_colunasPagamentoDigital),
                           pPagamentoDigital, TOperacaoDao::Insercao);
}

bool TPagamentoDigitalDAO::AtualizaOuInsere(TPagamentoDigital &pPagamentoDigital)
{
    return gravaComRetorno(ColunasDao::SqlAtualizaOuInsere(vEntidade, g_colunasPagamentoDigital,
                                                           u"PAGAMENTODIGITAL.ID"_s),
                           pPagamentoDigital, TOperacaoDao::Atualizacao);
}

bool TPagamentoDigitalDAO::Atualiza(const TPagamentoDigital &pPagamentoDigital,
                                    const TCondicao &pCondicao)
{
    TGenericDAOTipado::Atualiza(pPagamentoDigital, pCondicao);
    return true;
}

bool TPagamentoDigitalDAO::InsereLista(TColPagamentoDigital &pColPagamentoDigital,
                                       const QString &pRetorno)
{
    return TGenericDAOTipado::InsereLista(pColPagamentoDigital, pRetorno);
}

std::optional<TColPagamentoDigital> TPagamentoDigitalDAO::RetornaLista(const TCondicao &pCondicao)
{
    try {
        QString sql = u"SELECT * FROM PAGAMENTODIGITAL"_s;
        if (!pCondicao.Vazia())
            sql += u' ' + pCondicao.LinhaWhere();
        return ColunasDao::LeColecao<TColPagamentoDigital>(
            vConexao, sql, g_colunasPagamentoDigital,
            [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    } catch (const std::exception &e) {
        throw EBase(u"Houve um erro ao buscar a lista de pagamentos digitais.\r"_s + mensagemDe(e));
    }
}

bool TPagamentoDigitalDAO::CancelaPagamentoDigitalDoDoPedido(const QString &pCodempresa,
                                                             const QString &pTipoPedido,
                                                             const QString &pCodpedido,
                                                             bool pExcluiTodoPagto)
{
    if (pCodempresa.trimmed().isEmpty() || pTipoPedido.trimmed().isEmpty()
        || pCodpedido.trimmed().isEmpty())
        return false;
    try {
        const TCondicao doPedido = doPedidoPagamentoDigital(pCodempresa, pTipoPedido, pCodpedido);
        if (!Existe(doPedido))
            return false;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL() << (pExcluiTodoPagto ? u"DELETE FROM PAGAMENTODIGITAL"_s
                                       : u"UPDATE PAGAMENTODIGITAL SET STATUS = 4"_s);
        doPedido.AcrescentaEm(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao cancelar o pagamento digital do pedido."_s, e);
    }
}
