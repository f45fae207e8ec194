#include "purchasing/OrdemComprasBO.h"

#include "catalog/products/ProdutoBO.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "finance/currency/UMoedaBO.h"
#include "parameters/company/UParametrosBO.h"
#include "purchasing/model/UCompradorDao.h"
#include "purchasing/model/UConferenciaocDao.h"
#include "purchasing/model/UDocupagDao.h"
#include "purchasing/model/UNotaEntrada.h"
#include "purchasing/model/UOccabecDao.h"
#include "purchasing/model/UOcitensDao.h"
#include "tax/config/UCst_cfopDao.h"
#include "tax/config/UPerfilImpostoController.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString g_itensDaOrdem = u" where OcItens.NumeroOc   = :NUMEROOC "
                               "  and OcItens.CodEmpresa = :CODEMPRESA "_s;

TCondicao itensDaOrdem(const TOccabec &pOrdem, const QString &pFiltro = QString())
{
    return TCondicao(g_itensDaOrdem + pFiltro + u" order by OcItens.CODITEM"_s)
        .Valor(u"NUMEROOC"_s, pOrdem.Numerooc)
        .Valor(u"CODEMPRESA"_s, pOrdem.Codempresa);
}

} // namespace

TOrdemComprasBO &TOrdemComprasBO::getInstancia()
{
    static TOrdemComprasBO instancia(TConexao::get().getConn());
    return instancia;
}

TColOcitens TOrdemComprasBO::itensDe(const TCondicao &pCondicao) const
{
    return TOcitensDao(vConexao).FRetornaColecao(pCondicao).value_or(TColOcitens());
}

std::optional<TOccabec> TOrdemComprasBO::RetornaOrdemCompra(const QString &pCodEmpresa,
                                                            const QString &pNumeroOC,
                                                            bool pValidaConferencia) const
{
    try {
        std::optional<TOccabec> ordem = TOccabecDao(vConexao).FRetorna(pNumeroOC, pCodEmpresa);
        if (!ordem)
            return std::nullopt;
        QString filtro;
        if (pValidaConferencia && TParametrosBO::get().ParaCmp().Conferenciaoc == 1)
            filtro = u" and exists (select 1 from CONFERENCIAOC_ITENS C "
                     "where C.NUMEROOC = OcItens.NUMEROOC and C.CODPRODUTO = OcItens.CODITEM "
                     "and C.CODGRADE = OcItens.CODGRADE "
                     "and OcItens.QUANTENTREGUE <= C.QUANTIDADE) "_s;
        ordem->vItens = itensDe(itensDaOrdem(*ordem, filtro));
        return ordem;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar ordem de compra."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TColOccabec> TOrdemComprasBO::RetornaListaOrdensCompra(
    const QString &pCodEmpresa, const QString &pNumeroOC, const QString &pCodFornecedor) const
{
    try {
        QStringList partes{u"1 = 1"_s};
        TCondicao valores;
        if (!pCodEmpresa.isEmpty()) {
            partes << u"CODEMPRESA = :CODEMPRESA"_s;
            valores.Valor(u"CODEMPRESA"_s, pCodEmpresa);
        }
        if (!pNumeroOC.isEmpty()) {
            partes << u"NUMEROOC = :NUMEROOC"_s;
            valores.Valor(u"NUMEROOC"_s, pNumeroOC);
        }
        if (!pCodFornecedor.trimmed().isEmpty()) {
            partes << u"CODFORNEC = :CODFORNEC"_s;
            valores.Valor(u"CODFORNEC"_s, pCodFornecedor);
        }
        TCondicao condicao(partes.join(u" AND "_s) + u" ORDER BY NUMEROOC"_s);
        for (const auto &[nome, valor] : valores.Valores())
            condicao.Valor(nome, valor);
        return TOccabecDao(vConexao).FRetornaColecao(condicao);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar lista de ordens de compra."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TOccabec>
TOrdemComprasBO::RetornaOrdemCompraPorCodB2B(const QString &pCodPedidoB2B) const
{
    try {
        std::optional<TOccabec> ordem = TOccabecDao(vConexao).FRetorna(
            TCondicao(u" where OcCabec.CODPEDIDOB2B   = :CODPEDIDOB2B"_s)
                .Valor(u"CODPEDIDOB2B"_s, pCodPedidoB2B));
        if (ordem)
            ordem->vItens = itensDe(itensDaOrdem(*ordem));
        return ordem;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar ordem de compra."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TOccabec> TOrdemComprasBO::RetornaOrdemCompraB2B(const TCondicao &pCondicao,
                                                               const TCondicao &pCodicaoItens) const
{
    try {
        std::optional<TOccabec> ordem = TOccabecDao(vConexao).FRetorna(pCondicao);
        if (ordem)
            ordem->vItens = itensDe(pCodicaoItens);
        return ordem;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar ordem de compra."_s, e, TClasseDoErro::Omite);
    }
}

bool TOrdemComprasBO::VerificaItensNaoFinalizados(const TOccabec &pOrdemCompra) const
{
    return TOcitensDao(vConexao).QtdItensGradeNaoFinalizados(pOrdemCompra.Numerooc) == 0;
}

bool TOrdemComprasBO::cstAConferir(const QString &pCodItem) const
{
    const std::optional<TProduto> produto = TProdutoBO(vConexao).RetornaProduto(pCodItem, true);
    return !produto || TCst_cfopDao(vConexao).FRetorna(produto->Codtribut00).has_value();
}

QString TOrdemComprasBO::linhaCSTSemVinculo(const TNotaEntrada &pNota, const QString &pCodItem,
                                            bool pUsaPerfil) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 P.CODTRIBUT00, P.CODPROD, P.DESCRICAO, P.CODCLASFIS, "
            "C.CODTRIBUT AS VINCULO FROM PRODUTO P LEFT JOIN CST_CFOP C ON "
            "C.CODTRIBUT = P.CODTRIBUT00 AND C.CFOP IN (:CFOP1, :CFOP2, :CFOP3, :CFOP4) "
            "WHERE P.CODPROD = :CODPROD ORDER BY C.CODTRIBUT NULLS LAST"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodItem);
    qry.ParamByName(u"CFOP1"_s).AsString(pNota.CFOP1);
    qry.ParamByName(u"CFOP2"_s).AsString(pNota.CFOP2);
    qry.ParamByName(u"CFOP3"_s).AsString(pNota.CFOP3);
    qry.ParamByName(u"CFOP4"_s).AsString(pNota.CFOP4);
    qry.Open();
    if (qry.Eof() || !qry.FieldByName(u"VINCULO"_s).IsNull())
        return QString();
    if (pUsaPerfil
        && TPerfilImpostoController::getInstancia()
               .buscaPerfilImpostoNF(pCodItem, pNota.Filial ? pNota.Filial->Codempresa : QString(),
                                     pNota.TipoOperacao.Codoper,
                                     qry.FieldByName(u"CODCLASFIS"_s).AsString(), QString())
               .has_value())
        return QString();
    return qry.FieldByName(u"CODTRIBUT00"_s).AsString() + u' '
           + qry.FieldByName(u"CODPROD"_s).AsString() + u' '
           + qry.FieldByName(u"DESCRICAO"_s).AsString() + u'\r';
}

QString TOrdemComprasBO::VerificaCSTItensOC(const TNotaEntrada &pNota,
                                            const TOccabec &pOrdemCompra) const
{
    // Products whose CST is bound to no CFOP at all are not held against the receipt's CFOPs.
    const bool conferir =
        std::any_of(pOrdemCompra.vItens.cbegin(), pOrdemCompra.vItens.cend(),
                    [this](const TOcitens &pItem) { return cstAConferir(pItem.Coditem); });
    if (!conferir)
        return QString();
    QString linhas;
    for (const TOcitens &item : pOrdemCompra.vItens)
        linhas += linhaCSTSemVinculo(pNota, item.Coditem, true);
    return linhas;
}

QString TOrdemComprasBO::VerificaCSTItemOC(const TNotaEntrada &pNota, const QString &pCodItem) const
{
    if (!cstAConferir(pCodItem))
        return QString();
    return linhaCSTSemVinculo(pNota, pCodItem, false);
}

QString TOrdemComprasBO::ConfereOCFechadaPorEmpresa(const QString &pCodEmpresa,
                                                    const QString &pNumeroOC) const
{
    try {
        TStoredProcBdeDbExpress proc(vConexao);
        proc.StoredProcName(u"CONFEREOCFECHADAPOREMPRESA"_s);
        proc.ParamByName(u"VCODEMPRESA"_s).AsString(pCodEmpresa);
        proc.ParamByName(u"VNUMEROOC"_s).AsString(pNumeroOC);
        proc.ExecProc();
        const QString fechado = proc.ParamByName(u"VFECHADO"_s).AsString();
        if (fechado == u"S"_s)
            return u"Esta \"Ordem de Compras\" já foi fechada para esta empresa."_s;
        if (fechado == u"Z"_s)
            return u"Esta \"Ordem de Compras\" não tem produtos para esta empresa."_s;
        return QString();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao executar StoreProcedure CONFEREOCFECHADAPOREMPRESA."_s, e,
                         TClasseDoErro::Omite);
    }
}

bool TOrdemComprasBO::VerificaItemControleSerie(const TOccabec &pOrdemCompra) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 I.CODITEM FROM OCITENS I INNER JOIN PRODUTO P ON "
            "P.CODPROD = I.CODITEM WHERE I.NUMEROOC = :NUMEROOC AND I.CODEMPRESA = :CODEMPRESA "
            "AND P.CONTROLESERIE = 'S'"_s);
    qry.ParamByName(u"NUMEROOC"_s).AsString(pOrdemCompra.Numerooc);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(TSessao::get().Filial().Codempresa);
    qry.Open();
    return !qry.Eof();
}

bool TOrdemComprasBO::OrdemCompraConferida(const QString &pNumeroOC) const
{
    try {
        const std::optional<TConferenciaoc> conferencia =
            TConferenciaocDao(vConexao).FRetorna(pNumeroOC);
        return conferencia && conferencia->Codstatusconf == 2;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao consultar conferência de Ordem de Compra."_s, e,
                         TClasseDoErro::Omite);
    }
}

QString TOrdemComprasBO::VerificaItemFatorConversao(const TOccabec &pOrdemCompra) const
{
    if (pOrdemCompra.vItens.isEmpty())
        return QString();
    // One parameter per product code, bound one value each.
    QStringList marcas;
    for (qsizetype i = 0; i < pOrdemCompra.vItens.size(); ++i)
        marcas << u":P%1"_s.arg(i);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODPROD, DESCRICAO FROM PRODUTO WHERE CODPROD IN (%1) "
            "AND UNIDADEENT <> UNIDADESAIDA AND (COALESCE(FATORCONVERSAO, 0) <= 0 OR "
            "MULTDIVIDE NOT IN ('M', 'D') OR MULTDIVIDE IS NULL) ORDER BY CODPROD"_s.arg(
                marcas.join(u", "_s)));
    for (qsizetype i = 0; i < pOrdemCompra.vItens.size(); ++i)
        qry.ParamByName(u"P%1"_s.arg(i)).AsString(pOrdemCompra.vItens.at(i).Coditem);
    QStringList linhas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        linhas << qry.FieldByName(u"CODPROD"_s).AsString() + u" - "_s
                      + qry.FieldByName(u"DESCRICAO"_s).AsString();
    return linhas.join(u'\r');
}

TColDocupag TOrdemComprasBO::RetornaParcelas(const QString &pNumOrdOC) const
{
    try {
        return TDocupagDao(vConexao)
            .FRetornaColecao(TCondicao(u"NUMORD = :NUMORD"_s).Valor(u"NUMORD"_s, pNumOrdOC))
            .value_or(TColDocupag());
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar dados de pagamento da ordem de compra."_s, e,
                         TClasseDoErro::Omite);
    }
}

bool TOrdemComprasBO::ZeraEntregasNegativas(TOccabec &pOrdemCompra) const
{
    try {
        for (TOcitens &item : pOrdemCompra.vItens)
            if (item.Quantentregue < 0)
                item.Quantentregue = 0;
        TOcitensDao(vConexao).FUpdateColecao(pOrdemCompra.vItens);
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao zerar entrega negativa."_s, e, TClasseDoErro::Omite);
    }
}

void TOrdemComprasBO::FecharOrdemCompraEntradaProduto(TOccabec *pOrdemCompra) const
{
    if (!pOrdemCompra)
        return;
    if (pOrdemCompra->vItens.TotalQuantidade() != pOrdemCompra->vItens.TotalQuantidadeEntregue())
        return;
    pOrdemCompra->Fechado = u"S"_s;
    TOccabecDao(vConexao).FUpdate(*pOrdemCompra);
}

bool TOrdemComprasBO::AtualizouAliquotaIcmsItensOC(const TOcitens &pItemOC) const
{
    return TOcitensDao(vConexao).UpdateAliqICMSItem(pItemOC);
}

std::optional<TComprador> TOrdemComprasBO::RetornaComprador(const QString &pCodComprador) const
{
    try {
        return TCompradorDao(vConexao).FRetorna(pCodComprador);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar dados do comprador."_s, e, TClasseDoErro::Omite);
    }
}

std::optional<TColComprador> TOrdemComprasBO::RetornaCompradores() const
{
    try {
        return TCompradorDao(vConexao).FRetornaColecao();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar compradores."_s, e, TClasseDoErro::Omite);
    }
}

QString TOrdemComprasBO::ProximoNumeroOC() const
{
    int valor = TProceduresBD::get().GeraNumeroOC();
    const int maximo = TOccabecDao(vConexao).RetornaMaxNumeroOC();
    if (maximo > 0 && maximo >= valor) {
        // A generator left behind the stored numbers is moved past them in one step rather
        // than one draw per number in between.
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT GEN_ID(G_NUMEROOC, CAST(:SALTO AS INTEGER)) AS VALOR FROM RDB$DATABASE"_s);
        qry.ParamByName(u"SALTO"_s).AsInteger(maximo - valor);
        qry.Open();
        valor = TProceduresBD::get().GeraNumeroOC();
    }
    return funcoes::StrZero(QString::number(valor), 6);
}

QString TOrdemComprasBO::ProximoNumOrd() const
{
    return funcoes::StrZero(QString::number(TProceduresBD::get().GeraNumOrd()), 12);
}

bool TOrdemComprasBO::GravaOrdemCompra(const TOccabec &pOrdemCompra, const QString &vAcao) const
{
    try {
        TEscopoTransacao transacao(vConexao);
        const TOcitensDao itens(vConexao);
        if (vAcao == u"I"_s) {
            TOccabecDao(vConexao).FInsere(pOrdemCompra);
        } else {
            TOccabecDao(vConexao).FUpdate(pOrdemCompra);
            itens.FDeleta(pOrdemCompra.Numerooc, pOrdemCompra.Codempresa, QString(), QString(),
                          QString(), QDateTime());
        }
        itens.FInsereColecao(pOrdemCompra.vItens);
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TOrdemComprasBO::ExcluiOrdemCompra(const TOccabec &pOrdemCompra) const
{
    try {
        TEscopoTransacao transacao(vConexao);
        const TOcitensDao itens(vConexao);
        for (const TOcitens &item : pOrdemCompra.vItens)
            itens.FDeleta(pOrdemCompra.Numerooc, pOrdemCompra.Codempresa, item.Coditem,
                          item.Tipoitem, item.Codgrade, QDateTime());
        TOccabecDao(vConexao).FDeleta(pOrdemCompra.Numerooc, pOrdemCompra.Codempresa);
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

TContextoTotaisOC TOrdemComprasBO::ContextoTotais() const
{
    TContextoTotaisOC contexto;
    contexto.ConverteParaMoedaPadrao = [](const QString &pMoeda, double pValor) {
        return TMoedaBO::getInstancia().ConverteValor(pMoeda, u"01"_s, QString(), pValor);
    };
    const std::optional<TParanf> paranf = TParametrosBO::get().ParaNF();
    contexto.DescontoAbateIPI = paranf && paranf->Descabateipi == u"S"_s;
    return contexto;
}
