#include "stock/lots/ULotesDaoImpl.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCampoUtil.h"
#include "sales/model/USelecaoDoctoOrigem.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeLotes = u"TLotesDaoImpl"_s;

const TColunasDao g_colunasLotes = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"CODFORNEC"_s, u"CodFornec"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"CodProd"_s},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"DT_FABRICACAO"_s, u"Dt_fabricacao"_s, TTipoColuna::Data},
    {u"DT_VALIDADE"_s, u"Dt_validade"_s, TTipoColuna::Data},
    {u"DT_ENTRADA"_s, u"Dt_entrada"_s, TTipoColuna::Data},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"PRECO"_s, u"Preco"_s, TTipoColuna::Real},
    {u"QTDEBAIXADA"_s, u"Qtdebaixada"_s, TTipoColuna::Real},
    {u"PERCGERMINACAO"_s, u"Percgerminacao"_s, TTipoColuna::Real},
    {u"PARTIDA"_s, u"Partida"_s},
    {u"NUMDOCORIG"_s, u"Numdocorig"_s},
    {u"CODFABR"_s, u"Codfabr"_s},
    {u"PRECOVENDA"_s, u"Precovenda"_s, TTipoColuna::Real, true},
    {u"PRECOVENDA2"_s, u"Precovenda2"_s, TTipoColuna::Real, true},
    {u"PRECOVENDA3"_s, u"Precovenda3"_s, TTipoColuna::Real, true},
    {u"PRECOVENDA4"_s, u"Precovenda4"_s, TTipoColuna::Real, true},
    {u"QTDERESERVADA"_s, u"QtdeReservada"_s, TTipoColuna::Real, true},
    {u"ID"_s, u"ID"_s, TTipoColuna::Inteiro, true, false},
};

const QStringList g_chaveLotes = {u"CODEMPRESA"_s, u"TIPOMOV"_s, u"CODFORNEC"_s, u"DOCUMENTO"_s,
                                  u"CODPROD"_s,    u"CODLOTE"_s, u"NUMDOCORIG"_s};

const QStringList g_atualizadasLotes = {
    u"DT_FABRICACAO"_s, u"DT_VALIDADE"_s,    u"DT_ENTRADA"_s,  u"QUANTIDADE"_s,   u"PRECO"_s,
    u"QTDEBAIXADA"_s,   u"PERCGERMINACAO"_s, u"PARTIDA"_s,     u"CODFABR"_s,      u"PRECOVENDA"_s,
    u"PRECOVENDA2"_s,   u"PRECOVENDA3"_s,    u"PRECOVENDA4"_s, u"QTDERESERVADA"_s};

// The lot's rows of one branch and product summed per code and dates.
const QString g_sqlAgrupadoLotes =
    u"SELECT CODEMPRESA, CODPROD, CODLOTE, DT_FABRICACAO, DT_VALIDADE, "
    "SUM(COALESCE(QUANTIDADE, 0)) AS QUANTIDADE, "
    "SUM(COALESCE(QTDEBAIXADA, 0)) AS QTDEBAIXADA, "
    "SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA, "
    "SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - COALESCE(QTDERESERVADA, 0)) "
    "AS QTDEDISPONIVEL FROM LOTES "
    "WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"_s;
const QString g_grupoLotes =
    u" GROUP BY CODEMPRESA, CODPROD, CODLOTE, DT_VALIDADE, DT_FABRICACAO"_s;

TLotes leAgrupadoLotes(const TQueryBdeDbExpress &pQry)
{
    TLotes lote;
    lote.CodEmpresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString();
    lote.CodProd = pQry.FieldByName(u"CODPROD"_s).AsString();
    lote.Codlote = pQry.FieldByName(u"CODLOTE"_s).AsString();
    lote.Dt_fabricacao = pQry.FieldByName(u"DT_FABRICACAO"_s).AsDate();
    lote.Dt_validade = pQry.FieldByName(u"DT_VALIDADE"_s).AsDate();
    lote.Quantidade = pQry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    lote.Qtdebaixada = pQry.FieldByName(u"QTDEBAIXADA"_s).AsFloat();
    lote.QtdeReservada = pQry.FieldByName(u"QTDERESERVADA"_s).AsFloat();
    return lote;
}

QString igualdades(const QStringList &pColunas, const QString &pSeparador)
{
    QStringList partes;
    for (const QString &coluna : pColunas)
        partes << coluna + u" = :"_s + coluna;
    return partes.join(pSeparador);
}

// Branch, supplier and product go as null when empty, so that the table's rules refuse them.
void ligaLote(TQueryBdeDbExpress &pQry, const TLotes &pLotes)
{
    ColunasDao::Liga(pQry, TObjetoConst(pLotes), g_colunasLotes);
    for (const QString &coluna : {u"CODEMPRESA"_s, u"CODFORNEC"_s, u"CODPROD"_s})
        if (Propriedades::valor(TObjetoConst(pLotes), coluna).toString().isEmpty())
            pQry.ParamByName(coluna).Clear();
}

} // namespace

TLotesDaoImpl::TLotesDaoImpl(TFbConexao &pConexao)
    : vConexao(pConexao)
    , m_temId(comPrefixoDeErro(u"Erro ao instanciar "_s + g_classeLotes + u".\r"_s, [&] {
        return TCampoUtil::CampoExiste(pConexao, u"Lotes"_s, u"id"_s);
    }))
{}

std::optional<TColLotes> TLotesDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u" Select *        From Lotes "_s;
    if (!pCondicao.Vazia())
        sql += pCondicao.LinhaWhere();
    sql += u" ORDER BY LOTES.DT_VALIDADE, LOTES.CODLOTE "_s;
    return ColunasDao::LeColecao<TColLotes>(vConexao, sql, g_colunasLotes,
                                            [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

bool TLotesDaoImpl::FInsere(TLotes &pLotes) const
{
    QString sql = ColunasDao::SqlInsert(u"LOTES"_s, g_colunasLotes);
    if (!m_temId) {
        ColunasDao::Executa(
            vConexao, sql, [&](TQueryBdeDbExpress &q) { ligaLote(q, pLotes); },
            TOperacaoDao::Insercao, g_classeLotes);
        return true;
    }
    int id = 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql + u" RETURNING lotes.id"_s);
        ligaLote(qry, pLotes);
        qry.Open();
        id = qry.Eof() ? 0 : qry.Fields(0).AsInteger();
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classeLotes, e);
    }
    if (id == 0)
        throw EBase(u"Não foi possível gravar o lote. As triggers no banco de dados possívelmente "
                    "estão desativadas."_s);
    pLotes.ID = id;
    return true;
}

bool TLotesDaoImpl::FUpdate(const TLotes &pLotes) const
{
    const QString sql = u"UPDATE LOTES SET "_s + igualdades(g_atualizadasLotes, u", "_s)
                        + u" WHERE "_s
                        + (m_temId ? u"ID = :ID"_s : igualdades(g_chaveLotes, u" AND "_s));
    return ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(pLotes), g_colunasLotes); },
        TOperacaoDao::Atualizacao, g_classeLotes);
}

namespace {

QString chaveLote(const QString &pCodprod, const QString &pCodLote)
{
    return pCodprod.trimmed() + u';' + pCodLote.trimmed();
}

} // namespace

double TLotesDaoImpl::ProcessaLotesBaixados(double pQtdLote, double pQtdBaixadaLote,
                                            double pQtdLoteNF)
{
    if (qFuzzyCompare(1.0 + pQtdLote, 1.0 + pQtdLoteNF) || pQtdBaixadaLote > pQtdLoteNF)
        return pQtdLote - pQtdBaixadaLote;
    return pQtdLoteNF - pQtdBaixadaLote;
}

std::optional<TLotes> TLotesDaoImpl::RetornaColecaoDevolucaoLotes(const QDate &pDt_emissao,
                                                                  const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT L.CODEMPRESA, L.TIPOMOV, L.CODPROD, L.CODLOTE, SUM(L.QUANTIDADE) AS "
            "QUANTIDADE, SUM(L.QTDEBAIXADA) AS QTDEBAIXADA FROM NFSAIDC C "
            "INNER JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF "
            "AND I.SERIE = C.SERIE "
            "INNER JOIN CDOPERC O ON O.CODOPER = C.CODOPER "
            "INNER JOIN MVLOTES M ON M.CODEMPRESA = C.CODEMPRESA AND M.TIPOMOV = '06' "
            "AND M.DOCUMENTO = C.CODPEDIDO AND M.CODPROD = I.CODPROD AND M.ID_ITEM = I.ID_ITEM "
            "INNER JOIN LOTES L ON L.CODEMPRESA = M.CODEMPRESA AND L.TIPOMOV = '01' "
            "AND L.CODFORNEC = M.CODFORNEC AND L.CODPROD = M.CODPROD AND L.CODLOTE = M.CODLOTE "
            "AND L.DOCUMENTO = M.TIPOMOV || M.DOCUMENTO "
            "WHERE C.DT_EMISSAO >= :DT_EMISSAO AND COALESCE(C.CANCELADO, 'N') = 'N' "
            "AND O.DEVVENDA = 'S' "_s
            + pCondicao.Fragmento()
            + u" GROUP BY L.CODEMPRESA, L.TIPOMOV, L.CODPROD, L.CODLOTE ORDER BY L.CODLOTE"_s);
    qry.ParamByName(u"DT_EMISSAO"_s).AsDate(pDt_emissao);
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TLotes lote;
    lote.CodEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString();
    lote.Tipomov = qry.FieldByName(u"TIPOMOV"_s).AsString();
    lote.CodProd = qry.FieldByName(u"CODPROD"_s).AsString();
    lote.Codlote = qry.FieldByName(u"CODLOTE"_s).AsString();
    lote.Quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    lote.Qtdebaixada = qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat();
    if (lote.Quantidade - lote.Qtdebaixada <= 0)
        return std::nullopt;
    return lote;
}

void TLotesDaoImpl::ProcessaDevolucaoLotes(TLotesDevolvidos &pLotesDevolvidos,
                                           TDocumentoOrigemItem &pItemDocOrigem,
                                           const QDate &pDt_emissao, double pQtdLotes,
                                           const TCondicao &pCondicao) const
{
    if (qFuzzyCompare(1.0 + pItemDocOrigem.Quantidade, 1.0 + pQtdLotes))
        return;
    const std::optional<TLotes> lote = RetornaColecaoDevolucaoLotes(pDt_emissao, pCondicao);
    if (!lote)
        return;
    const double quantidade = lote->Quantidade;
    const double baixada = lote->Qtdebaixada;
    const QString chave = chaveLote(lote->CodProd, lote->Codlote);
    if (!pLotesDevolvidos.contains(chave))
        pLotesDevolvidos.insert(chave, {quantidade, baixada, quantidade - baixada});
    TSaldoLoteDevolvido &saldo = pLotesDevolvidos[chave];
    if (saldo.Saldo <= 0)
        return;
    if (pQtdLotes < saldo.Saldo) {
        saldo.Saldo -= pQtdLotes - pItemDocOrigem.Quantidade;
        pItemDocOrigem.Quantidade = pQtdLotes;
    } else {
        pItemDocOrigem.Quantidade += saldo.Saldo;
        saldo.Saldo = 0;
    }
}

std::optional<TLotes> TLotesDaoImpl::RetornaLoteAgrupado(const QString &pCodEmpresa,
                                                         const QString &pCodProd,
                                                         const QString &pCodLote,
                                                         const QDate &pDt_Fabricacao,
                                                         const QDate &pDt_Validade) const
{
    QString sql = g_sqlAgrupadoLotes + u" AND CODLOTE = :CODLOTE"_s;
    if (pDt_Fabricacao.isValid())
        sql += u" AND DT_FABRICACAO = :DT_FABRICACAO"_s;
    if (pDt_Validade.isValid())
        sql += u" AND DT_VALIDADE = :DT_VALIDADE"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql + g_grupoLotes);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
    if (pDt_Fabricacao.isValid())
        qry.ParamByName(u"DT_FABRICACAO"_s).AsDate(pDt_Fabricacao);
    if (pDt_Validade.isValid())
        qry.ParamByName(u"DT_VALIDADE"_s).AsDate(pDt_Validade);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return leAgrupadoLotes(qry);
}

std::optional<TColLotes> TLotesDaoImpl::FRetornaColecao(const QString &pCodProduto,
                                                        const QString &pCodEmpresa) const
{
    return comPrefixoDeErro(u"Erro ao retornar coleção de lotes.\r"_s, [&] {
        std::optional<TColLotes> lotes;
        ColunasDao::percorre(
            vConexao, g_sqlAgrupadoLotes + g_grupoLotes + u" ORDER BY DT_VALIDADE, CODLOTE"_s,
            [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                q.ParamByName(u"CODPROD"_s).AsString(pCodProduto);
            },
            [&](const TQueryBdeDbExpress &q) {
                if (!lotes)
                    lotes.emplace();
                lotes->append(leAgrupadoLotes(q));
            });
        return lotes;
    });
}

std::optional<TColLotes> TLotesDaoImpl::FRetornaColecaoDevolucaoNF(const TCondicao &pCondicao) const
{
    const QString sql =
        u"SELECT LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE, "
        "SUM(LOTES.QUANTIDADE) AS QUANTIDADE, SUM(LOTES.QTDEBAIXADA) AS QTDEBAIXADA, "
        "SUM(NFENTRILOTES.QUANTIDADE) AS QTDLOTENF FROM LOTES "
        "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = LOTES.CODEMPRESA "
        "AND NFENTRI.CODPROD = LOTES.CODPROD AND NFENTRI.NUMERONF = LOTES.DOCUMENTO "
        "INNER JOIN NFENTRILOTES ON NFENTRILOTES.CODEMPRESA = NFENTRI.CODEMPRESA "
        "AND NFENTRILOTES.NUMERONF = NFENTRI.NUMERONF "
        "AND NFENTRILOTES.CODFORNEC = NFENTRI.CODFORNEC "
        "AND NFENTRILOTES.CODPROD = NFENTRI.CODPROD "
        "AND NFENTRILOTES.CODGRADE = NFENTRI.CODGRADE "
        "AND NFENTRILOTES.ID_ITEM = NFENTRI.ID_ITEM "
        "AND NFENTRILOTES.CODLOTE = LOTES.CODLOTE "_s
        + pCondicao.LinhaWhere()
        + u" GROUP BY LOTES.CODEMPRESA, LOTES.TIPOMOV, LOTES.CODPROD, LOTES.CODLOTE "
          "ORDER BY LOTES.CODLOTE"_s;
    std::optional<TColLotes> lotes;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TLotes lote;
            lote.CodEmpresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            lote.Tipomov = q.FieldByName(u"TIPOMOV"_s).AsString();
            lote.CodProd = q.FieldByName(u"CODPROD"_s).AsString();
            lote.Codlote = q.FieldByName(u"CODLOTE"_s).AsString();
            lote.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            lote.Qtdebaixada = q.FieldByName(u"QTDEBAIXADA"_s).AsFloat();
            lote.QtdeNFEntrada = q.FieldByName(u"QTDLOTENF"_s).AsFloat();
            if (!lotes)
                lotes.emplace();
            lotes->append(lote);
        });
    return lotes;
}

std::optional<TColLotes> TLotesDaoImpl::FRetornaColecaoDevolucao(const QString &pTipoMov,
                                                                 const QString &pDocumento,
                                                                 const QString &pCodLote,
                                                                 const QString &pCodEmpresa,
                                                                 const QString &pCodProd) const
{
    return comPrefixoDeErro(u"Erro ao retornar coleção de lotes.\r"_s, [&] {
        const QString sql =
            u"SELECT L.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, L.ID FROM LOTES L "
            "WHERE L.CODEMPRESA = :CODEMPRESA AND L.CODPROD = :CODPROD "
            "AND L.CODLOTE = :CODLOTE AND L.QTDEBAIXADA > 0 AND EXISTS (SELECT 1 FROM "
            "LOTEMOVBAIXA M WHERE M.CODEMPRESA = L.CODEMPRESA AND M.CODPROD = L.CODPROD "
            "AND M.CODLOTE = L.CODLOTE AND M.TIPOMOV = :TIPOMOV AND M.DOCUMENTO = :DOCUMENTO)"_s;
        std::optional<TColLotes> lotes;
        ColunasDao::percorre(
            vConexao, m_temId ? sql : QString(sql).replace(u", L.ID FROM"_s, u" FROM"_s),
            [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
                q.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
                q.ParamByName(u"TIPOMOV"_s).AsString(pTipoMov);
                q.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
            },
            [&](const TQueryBdeDbExpress &q) {
                TLotes lote;
                lote.Codlote = q.FieldByName(u"CODLOTE"_s).AsString();
                lote.Dt_fabricacao = q.FieldByName(u"DT_FABRICACAO"_s).AsDate();
                lote.Dt_validade = q.FieldByName(u"DT_VALIDADE"_s).AsDate();
                if (m_temId)
                    lote.ID = q.FieldByName(u"ID"_s).AsInteger();
                if (!lotes)
                    lotes.emplace();
                lotes->append(lote);
            });
        return lotes;
    });
}

std::optional<TColLotes> TLotesDaoImpl::RetornaLotesProduto(const QString &pCodProd) const
{
    std::optional<TColLotes> lotes;
    ColunasDao::percorre(
        vConexao, u"SELECT DISTINCT CODLOTE FROM LOTES WHERE CODPROD = :CODPROD ORDER BY CODLOTE"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODPROD"_s).AsString(pCodProd); },
        [&](const TQueryBdeDbExpress &q) {
            TLotes lote;
            lote.Codlote = q.FieldByName(u"CODLOTE"_s).AsString().trimmed();
            if (!lotes)
                lotes.emplace();
            lotes->append(lote);
        });
    return lotes;
}

std::optional<TLotes> TLotesDaoImpl::FRetorna(const QString &pCodempresa, const QString &pTipomov,
                                              const QString &pCodfornec, const QString &pDocumento,
                                              const QString &pCodprod, const QString &pCodlote,
                                              const QString &pNumdocorig) const
{
    return fRetorna(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                              "CODFORNEC = :CODFORNEC AND DOCUMENTO = :DOCUMENTO AND "
                              "CODPROD = :CODPROD AND CODLOTE = :CODLOTE AND "
                              "COALESCE(NUMDOCORIG, '') = :NUMDOCORIG"_s)
                        .Valor(u"CODEMPRESA"_s, pCodempresa)
                        .Valor(u"TIPOMOV"_s, pTipomov)
                        .Valor(u"CODFORNEC"_s, pCodfornec)
                        .Valor(u"DOCUMENTO"_s, pDocumento)
                        .Valor(u"CODPROD"_s, pCodprod)
                        .Valor(u"CODLOTE"_s, pCodlote)
                        .Valor(u"NUMDOCORIG"_s, pNumdocorig));
}

std::optional<TLotes> TLotesDaoImpl::fRetorna(const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 * FROM LOTES "_s + pCondicao.LinhaWhere());
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TLotes lote = ColunasDao::LeModelo<TLotes>(qry, g_colunasLotes);
    lote.ID = 0;
    return lote;
}

std::optional<TLotes> TLotesDaoImpl::FRetorna(const QString &pCodempresa, const QString &pTipomov,
                                              const QString &pDocumento, const QString &pCodprod,
                                              const QString &pCodlote) const
{
    return comPrefixoDeErro(u"Erro ao obter lote.\r"_s, [&] {
        return fRetorna(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                  "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                                  "CODLOTE = :CODLOTE"_s)
                            .Valor(u"CODEMPRESA"_s, pCodempresa)
                            .Valor(u"TIPOMOV"_s, pTipomov)
                            .Valor(u"DOCUMENTO"_s, pDocumento)
                            .Valor(u"CODPROD"_s, pCodprod)
                            .Valor(u"CODLOTE"_s, pCodlote));
    });
}

std::optional<TLotes> TLotesDaoImpl::FRetorna(const QString &pCodEmpresa, const QString &pCodProd,
                                              const QString &pCodLote) const
{
    return comPrefixoDeErro(u"Erro ao obter lote.\r"_s, [&] {
        return fRetorna(TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND "
                                  "CODLOTE = :CODLOTE"_s)
                            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                            .Valor(u"CODPROD"_s, pCodProd)
                            .Valor(u"CODLOTE"_s, pCodLote));
    });
}

bool TLotesDaoImpl::FInsereColecao(TColLotes &pLotes) const
{
    for (TLotes &lote : pLotes)
        if (!FInsere(lote))
            return false;
    return true;
}

bool TLotesDaoImpl::FUpdateColecao(const TColLotes &pLotes) const
{
    for (const TLotes &lote : pLotes)
        if (!FUpdate(lote))
            return false;
    return true;
}

bool TLotesDaoImpl::AlteraQuantidadeBaixada(const TCondicao &pCondicao, double pQtdeBaixa) const
{
    // Without a condition every lot of every branch would be rewritten: nothing is changed.
    if (pCondicao.Vazia())
        return false;
    return comPrefixoDeErro(u"Erro ao baixar quantidade do lote.\r"_s, [&] {
        const TCondicao condicao = pCondicao.ComNomesLivres({u"QTDEBAIXA"_s});
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE LOTES SET QTDEBAIXADA = :QTDEBAIXA "_s + condicao.LinhaWhere());
        qry.ParamByName(u"QTDEBAIXA"_s).AsFloat(pQtdeBaixa);
        condicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TLotesDaoImpl::excluiLotes(const TCondicao &pCondicao) const
{
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTES "_s + pCondicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); }, TOperacaoDao::Exclusao, g_classeLotes);
}

bool TLotesDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipomov,
                            const QString &pCodfornec, const QString &pDocumento,
                            const QString &pCodprod, const QString &pCodlote,
                            const QString &pNumdocorig) const
{
    return excluiLotes(TCondicao(igualdades(g_chaveLotes, u" AND "_s))
                           .Valor(u"CODEMPRESA"_s, pCodempresa)
                           .Valor(u"TIPOMOV"_s, pTipomov)
                           .Valor(u"CODFORNEC"_s, pCodfornec)
                           .Valor(u"DOCUMENTO"_s, pDocumento)
                           .Valor(u"CODPROD"_s, pCodprod)
                           .Valor(u"CODLOTE"_s, pCodlote)
                           .Valor(u"NUMDOCORIG"_s, pNumdocorig));
}

bool TLotesDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipomov,
                            const QString &pCodfornec, const QString &pDocumento,
                            const QString &pCodprod) const
{
    TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                       "CODFORNEC = :CODFORNEC AND DOCUMENTO = :DOCUMENTO"_s
                       + (pCodprod.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s));
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"CODFORNEC"_s, pCodfornec)
        .Valor(u"DOCUMENTO"_s, pDocumento);
    if (!pCodprod.isEmpty())
        condicao.Valor(u"CODPROD"_s, pCodprod);
    return excluiLotes(condicao);
}

bool TLotesDaoImpl::FDeletaDocto(const QString &pCodempresa, const QString &pTipomov,
                                 const QString &pDocumento, const QString &pCodprod) const
{
    return excluiLotes(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                 "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD"_s)
                           .Valor(u"CODEMPRESA"_s, pCodempresa)
                           .Valor(u"TIPOMOV"_s, pTipomov)
                           .Valor(u"DOCUMENTO"_s, pDocumento)
                           .Valor(u"CODPROD"_s, pCodprod));
}

bool TLotesDaoImpl::DeletaPorDocumento(const QString &pCodempresa, const QString &pTipomov,
                                       const QString &pDocumento) const
{
    return comPrefixoDeErro(u"Houve um erro ao excluir os lotes do documento.\r"_s, [&] {
        const bool doTipo = !pTipomov.trimmed().isEmpty();
        TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO"_s
                           + (doTipo ? u" AND TIPOMOV = :TIPOMOV"_s : QString()));
        condicao.Valor(u"CODEMPRESA"_s, pCodempresa).Valor(u"DOCUMENTO"_s, pDocumento);
        if (doTipo)
            condicao.Valor(u"TIPOMOV"_s, pTipomov);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM LOTES "_s + condicao.LinhaWhere());
        condicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

double TLotesDaoImpl::FRetornaEstoqueLote(const QString &pCodEmpresa, const QString &pCodProd,
                                          const QString &pCodLote) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(COALESCE(QUANTIDADE, 0)), 0) - "
            "COALESCE(SUM(COALESCE(QTDEBAIXADA, 0)), 0) FROM LOTES WHERE CODEMPRESA = "
            ":CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
}

double TLotesDaoImpl::RetornaTotalBaixa(const QString &pCodProd, const QString &pCodLote,
                                        const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(QTDEBAIXADA), 0) FROM LOTES WHERE CODEMPRESA = :CODEMPRESA "
            "AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
}
