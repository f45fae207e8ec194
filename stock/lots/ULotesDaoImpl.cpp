#include "stock/lots/ULotesDaoImpl.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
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

const QStringList g_atualizadas = {u"DT_FABRICACAO"_s, u"DT_VALIDADE"_s,  u"DT_ENTRADA"_s,
                                   u"QUANTIDADE"_s,    u"PRECO"_s,        u"QTDEBAIXADA"_s,
                                   u"PRECOVENDA"_s,    u"PRECOVENDA2"_s,  u"PRECOVENDA3"_s,
                                   u"PRECOVENDA4"_s,   u"QTDERESERVADA"_s};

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
    , m_temId(TFuncoesBD::ExisteCampo(pConexao, u"LOTES"_s, u"ID"_s))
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
    const QString sql = u"UPDATE LOTES SET "_s + igualdades(g_atualizadas, u", "_s) + u" WHERE "_s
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

void TLotesDaoImpl::ProcessaDevolucaoLotes(TLotesDevolvidos &pLotesDevolvidos,
                                           TDocumentoOrigemItem &pItemDocOrigem,
                                           const QDate &pDt_emissao, double pQtdLotes,
                                           const TCondicao &pCondicao) const
{
    if (qFuzzyCompare(1.0 + pItemDocOrigem.Quantidade, 1.0 + pQtdLotes))
        return;
    // The first lot group (by lot code) that came back through sales returns of invoices issued
    // from that date on and is not all written off again.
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
        return;
    const double quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    const double baixada = qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat();
    if (quantidade - baixada <= 0)
        return;
    const QString chave = chaveLote(qry.FieldByName(u"CODPROD"_s).AsString(),
                                    qry.FieldByName(u"CODLOTE"_s).AsString());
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
    QString sql = u"SELECT CODEMPRESA, CODPROD, CODLOTE, DT_FABRICACAO, DT_VALIDADE, "
                  "SUM(COALESCE(QUANTIDADE, 0)) AS QUANTIDADE, "
                  "SUM(COALESCE(QTDEBAIXADA, 0)) AS QTDEBAIXADA, "
                  "SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA FROM LOTES "
                  "WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND "
                  "CODLOTE = :CODLOTE"_s;
    if (pDt_Fabricacao.isValid())
        sql += u" AND DT_FABRICACAO = :DT_FABRICACAO"_s;
    if (pDt_Validade.isValid())
        sql += u" AND DT_VALIDADE = :DT_VALIDADE"_s;
    sql += u" GROUP BY CODEMPRESA, CODPROD, CODLOTE, DT_VALIDADE, DT_FABRICACAO"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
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
    TLotes lote;
    lote.CodEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString();
    lote.CodProd = qry.FieldByName(u"CODPROD"_s).AsString();
    lote.Codlote = qry.FieldByName(u"CODLOTE"_s).AsString();
    lote.Dt_fabricacao = qry.FieldByName(u"DT_FABRICACAO"_s).AsDate();
    lote.Dt_validade = qry.FieldByName(u"DT_VALIDADE"_s).AsDate();
    lote.Quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
    lote.Qtdebaixada = qry.FieldByName(u"QTDEBAIXADA"_s).AsFloat();
    lote.QtdeReservada = qry.FieldByName(u"QTDERESERVADA"_s).AsFloat();
    return lote;
}
