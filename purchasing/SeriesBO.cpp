#include "purchasing/SeriesBO.h"

#include "catalog/products/UContserDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "parameters/company/UParametrosBO.h"
#include "purchasing/EstoqueEntradaBO.h"

using namespace Qt::StringLiterals;

TSeriesBO &TSeriesBO::getInstancia()
{
    static TSeriesBO instancia(TConexao::get().getConn());
    return instancia;
}

bool TSeriesBO::SerieEmEstoque(const QString &pCodEmpresa, const QString &pCodProd,
                               const QString &pNumSerie, const QString &pDocumentoAtual) const
{
    try {
        return TEstoqueEntradaBO(vConexao).SerieEmEstoque(pCodEmpresa, pCodProd, pNumSerie,
                                                          pDocumentoAtual);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TSeriesBO::NumeroSerieValido(const QString &pNumSerie)
{
    for (const QChar c : pNumSerie) {
        const char16_t u = c.unicode();
        const bool aceito = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
                            || (u >= u'0' && u <= u'9') || u == u'-' || u == 8;
        if (!aceito)
            return false;
    }
    return true;
}

bool TSeriesBO::ValidaTamanhoSerie(const QString &pNumSerie) const
{
    return pNumSerie.size() <= TParametrosBO::get().ParaFat().Tamanhoserial;
}

std::optional<TColContser> TSeriesBO::RetornaSeries(const QString &pCodEmpresa,
                                                    const QString &pCodProd,
                                                    const QString &pDocumento,
                                                    const QString &pTipoMov,
                                                    const QString &pCodigoAgente) const
{
    try {
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND TIPOMOV = "
                           ":TIPOMOV AND CODIGOAGENTE = :CODIGOAGENTE"_s
                           + (pCodProd.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s));
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"DOCUMENTO"_s, pDocumento)
            .Valor(u"TIPOMOV"_s, pTipoMov)
            .Valor(u"CODIGOAGENTE"_s, pCodigoAgente);
        if (!pCodProd.isEmpty())
            condicao.Valor(u"CODPROD"_s, pCodProd);
        return TContserDaoImpl(vConexao).FRetornaColecao(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar séries do produto "_s + pCodProd + u". "_s + u"\r"_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TSeriesBO::SerieBloqueada(const QString &pCodEmpresa, const QString &pCodProd,
                               const QString &pNumeroSerie) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = "
                ":CODPROD AND NUMSERIE = :NUMSERIE AND MOVATUAL = 'S' AND (DATABLOQUEIO IS NOT "
                "NULL OR COALESCE(TIPODOCRESERVA, '') <> '' OR TIPOMOV > '50')"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"NUMSERIE"_s).AsString(pNumeroSerie);
        qry.Open();
        return !qry.Eof();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao verificar série em estoque. \r"_s + mensagemDe(e), e);
    }
}

QString TSeriesBO::RetornaSeriesPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       const QString &pCodPedido, const QString &pCodProd,
                                       int pID_Item, bool pOperAtualizaEstoque,
                                       const QString &pTipoPedidoImportado,
                                       const QString &pCodPedidoImportado) const
{
    const auto series = [&](const QString &pCondicao, const QString &pTipo,
                            const QString &pDocumento) {
        QString texto;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = "
                ":CODPROD AND "_s
                + pCondicao);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"TIPO"_s).AsString(pTipo);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
        qry.ParamByName(u"ID_ITEM"_s).AsInteger(pID_Item);
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            texto += qry.FieldByName(u"NUMSERIE"_s).AsString().trimmed() + u" / "_s;
        return texto;
    };
    QString texto =
        pOperAtualizaEstoque
            ? series(u"TIPOMOV = :TIPO AND DOCUMENTO = :DOCUMENTO AND COALESCE(ID_ITEM, 0) = "
                     ":ID_ITEM"_s,
                     pTipoPedido, pCodPedido)
            : series(u"TIPODOCRESERVA = :TIPO AND DOCTORESERVA = :DOCUMENTO AND "
                     "COALESCE(ID_ITEM_RESERVA, 0) = :ID_ITEM"_s,
                     pTipoPedido, pCodPedido);
    if (texto.isEmpty())
        texto = series(u"TIPOMOV = :TIPO AND DOCUMENTO = :DOCUMENTO AND ((COALESCE(ID_ITEM, 0) "
                       "= 0 AND COALESCE(ID_ITEM_RESERVA, 0) = 0) OR ID_ITEM = :ID_ITEM OR "
                       "ID_ITEM_RESERVA = :ID_ITEM)"_s,
                       pTipoPedidoImportado, pCodPedidoImportado);
    return texto;
}
