#include "stock/lots/ULotemovbaixaDaoImpl.h"

#include "core/data/CarregaDataSet.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCampoUtil.h"
#include "platform/db/FbConexao.h"
#include "stock/lots/ULotesDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeLotemovbaixa = u"TLotemovbaixaDaoImpl"_s;

const TColunasDao g_colunasLotemovbaixa = {
    {u"CODEMPRESA"_s, u"CodEmpresa"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"CodProd"_s},
    {u"CODCLIENTE"_s, u"CodCliente"_s},
    {u"DT_MOVIMENTO"_s, u"Dt_movimento"_s, TTipoColuna::Data},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"QUANTENVIADACONS"_s, u"Quantenviadacons"_s, TTipoColuna::Real},
    {u"QUANTFATEMCONS"_s, u"Quantfatemcons"_s, TTipoColuna::Real},
    {u"DOCTOORIG"_s, u"Doctoorig"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"QUANTRESERVADA"_s, u"Quantreservada"_s, TTipoColuna::Real},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"QUANTPREVISTA"_s, u"QuantPrevista"_s, TTipoColuna::Real},
    {u"DT_FABRICACAO"_s, u"Dt_Fabricacao"_s, TTipoColuna::Data},
    {u"DT_VALIDADE"_s, u"Dt_Validade"_s, TTipoColuna::Data},
    {u"CODLOTEORIGEM"_s, u"CodLoteOrigem"_s},
    {u"DATAALTERACAOLOTE"_s, u"DataAlteracaoLote"_s, TTipoColuna::Data},
    {u"HORAALTERACAOLOTE"_s, u"HoraAlteracaoLote"_s},
    {u"USUARIOQUEALTEROULOTE"_s, u"UsuarioQueAlterouLote"_s},
};

const QStringList g_chaveLotemovbaixa = {u"CODEMPRESA"_s, u"TIPOMOV"_s, u"DOCUMENTO"_s,
                                         u"CODPROD"_s,    u"CODLOTE"_s, u"ID_ITEM"_s};

TColunasDao comIdLote()
{
    TColunasDao colunas = g_colunasLotemovbaixa;
    colunas.push_back({u"ID_LOTE"_s, u"ID_Lote"_s, TTipoColuna::Inteiro});
    return colunas;
}

const TColunasDao g_colunasComIdLote = comIdLote();

} // namespace

TLotemovbaixaDaoImpl::TLotemovbaixaDaoImpl(TFbConexao &pConexao)
    : vConexao(pConexao)
    , m_temIdLote(comPrefixoDeErro(u"Erro ao instanciar "_s + g_classeLotemovbaixa + u".\r"_s, [&] {
        return TCampoUtil::CampoExiste(pConexao, u"LoteMovBaixa"_s, u"iD_lote"_s);
    }))
{}

bool TLotemovbaixaDaoImpl::FInsere(const TLotemovbaixa &pLotemovbaixa) const
{
    TLotemovbaixa movimento = pLotemovbaixa;
    if (movimento.Lote)
        movimento.ID_Lote = movimento.Lote->ID;
    const TColunasDao &colunas = m_temIdLote ? g_colunasComIdLote : g_colunasLotemovbaixa;
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"LOTEMOVBAIXA"_s, colunas),
        [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(movimento), colunas); },
        TOperacaoDao::Insercao, g_classeLotemovbaixa);
    return true;
}

bool TLotemovbaixaDaoImpl::FUpdate(const TLotemovbaixa &pLotemovbaixa) const
{
    QStringList condicao;
    for (const QString &coluna : g_chaveLotemovbaixa)
        condicao << coluna + u" = :"_s + coluna;
    const QString sql = ColunasDao::SqlUpdate(u"LOTEMOVBAIXA"_s, g_colunasLotemovbaixa,
                                              g_chaveLotemovbaixa + QStringList{u"CODCLIENTE"_s})
                        + u" WHERE "_s + condicao.join(u" AND "_s);
    TLotemovbaixa uso = pLotemovbaixa;
    uso.Documento = uso.Documento.trimmed();
    uso.Codlote = uso.Codlote.trimmed();
    uso.CodLoteOrigem = uso.CodLoteOrigem.trimmed();
    return ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(uso), g_colunasLotemovbaixa);
        },
        TOperacaoDao::Atualizacao, g_classeLotemovbaixa);
}

void TLotemovbaixaDaoImpl::preencheLote(TLotemovbaixa &pUso, bool pPelaChave) const
{
    const TLotesDaoImpl lotes(vConexao);
    std::optional<TLotes> lote;
    if (pPelaChave)
        lote = lotes.FRetorna(pUso.CodEmpresa, pUso.Tipomov, pUso.Documento, pUso.CodProd,
                              pUso.Codlote);
    if (!lote)
        lote = lotes.RetornaLoteAgrupado(pUso.CodEmpresa, pUso.CodProd, pUso.Codlote,
                                         pUso.Dt_Fabricacao, pUso.Dt_Validade);
    if (!lote)
        lote = lotes.RetornaLoteAgrupado(pUso.CodEmpresa, pUso.CodProd, pUso.Codlote, {}, {});
    if (lote)
        pUso.Lote = std::make_shared<const TLotes>(*lote);
}

std::optional<TLotemovbaixa>
TLotemovbaixaDaoImpl::FRetorna(const QString &pCodEmpresa, const QString &pTipomov,
                               const QString &pDocumento, const QString &pCodProd,
                               const QString &pCodlote, int pIdItem) const
{
    const TCondicao condicao = TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                         "DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
                                         "CODLOTE = :CODLOTE AND ID_ITEM = :ID_ITEM"_s)
                                   .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                                   .Valor(u"TIPOMOV"_s, pTipomov)
                                   .Valor(u"DOCUMENTO"_s, pDocumento)
                                   .Valor(u"CODPROD"_s, pCodProd)
                                   .Valor(u"CODLOTE"_s, pCodlote)
                                   .Valor(u"ID_ITEM"_s, pIdItem);
    std::optional<TColLotemovbaixa> usos = ColunasDao::LeColecao<TColLotemovbaixa>(
        vConexao, u"SELECT * FROM LOTEMOVBAIXA "_s + condicao.LinhaWhere(), g_colunasLotemovbaixa,
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); });
    if (!usos)
        return std::nullopt;
    TLotemovbaixa uso = usos->first();
    preencheLote(uso, false);
    return uso;
}

std::optional<TLotemovbaixa> TLotemovbaixaDaoImpl::fRetorna(const TCondicao &pCondicao) const
{
    return comPrefixoDeErro(
        u"Erro ao obter movimentação de lote.\r"_s, [&]() -> std::optional<TLotemovbaixa> {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT FIRST 1 * FROM LOTEMOVBAIXA "_s + pCondicao.LinhaWhere());
            pCondicao.Aplica(qry);
            qry.Open();
            if (qry.Eof())
                return std::nullopt;
            TLotemovbaixa uso = ColunasDao::LeModelo<TLotemovbaixa>(qry, g_colunasLotemovbaixa);
            const TLotesDaoImpl lotes(vConexao);
            std::optional<TLotes> lote;
            if (m_temIdLote) {
                const int idLote = qry.FieldByName(u"ID_LOTE"_s).AsInteger();
                if (const std::optional<TColLotes> pelaId =
                        lotes.FRetornaColecao(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, idLote)))
                    lote = pelaId->first();
            } else {
                lote = lotes.FRetorna(uso.CodEmpresa, uso.Tipomov, uso.Documento, uso.CodProd,
                                      uso.Codlote);
            }
            if (lote)
                uso.Lote = std::make_shared<const TLotes>(*lote);
            return uso;
        });
}

std::optional<TColLotemovbaixa>
TLotemovbaixaDaoImpl::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT * FROM LOTEMOVBAIXA "_s;
    if (!pCondicao.Vazia())
        sql += pCondicao.LinhaWhere();
    std::optional<TColLotemovbaixa> usos = ColunasDao::LeColecao<TColLotemovbaixa>(
        vConexao, sql, g_colunasLotemovbaixa, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    if (usos)
        for (TLotemovbaixa &uso : *usos)
            preencheLote(uso, true);
    return usos;
}

void TLotemovbaixaDaoImpl::PreencheColecaoDevolucao(
    std::optional<TColLotemovbaixa> &pColLoteMovBaixa, const QString &pCodEmpresa,
    const QString &pCodProd, const QString &pTipoMov, const QString &pCodPedidoOriginal) const
{
    const TLotesDaoImpl lotes(vConexao);
    ColunasDao::percorre(
        vConexao,
        u"SELECT M.CODEMPRESA, M.CODPROD, M.CODLOTE, M.QUANTIDADE FROM LOTEMOVBAIXA M "
        "INNER JOIN LOTES L ON L.CODEMPRESA = M.CODEMPRESA AND L.CODPROD = M.CODPROD "
        "AND L.CODLOTE = M.CODLOTE AND L.QTDEBAIXADA > 0 "
        "WHERE M.CODEMPRESA = :CODEMPRESA AND M.CODPROD = :CODPROD AND M.TIPOMOV = :TIPOMOV "
        "AND M.DOCUMENTO = :DOCUMENTO GROUP BY M.CODEMPRESA, M.CODPROD, M.CODLOTE, "
        "L.DT_FABRICACAO, L.DT_VALIDADE, M.QUANTIDADE, L.NUMDOCORIG"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
            q.ParamByName(u"TIPOMOV"_s).AsString(pTipoMov);
            q.ParamByName(u"DOCUMENTO"_s).AsString(pCodPedidoOriginal);
        },
        [&](const TQueryBdeDbExpress &q) {
            TLotemovbaixa uso;
            uso.CodEmpresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            uso.CodProd = q.FieldByName(u"CODPROD"_s).AsString();
            uso.Codlote = q.FieldByName(u"CODLOTE"_s).AsString();
            uso.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            if (const std::optional<TLotes> lote =
                    lotes.FRetorna(uso.CodEmpresa, uso.CodProd, uso.Codlote))
                uso.Lote = std::make_shared<const TLotes>(*lote);
            if (!pColLoteMovBaixa)
                pColLoteMovBaixa.emplace();
            pColLoteMovBaixa->append(uso);
        });
}

double TLotemovbaixaDaoImpl::RetornaTotalBaixa(const QString &pCodProd, const QString &pCodLote,
                                               const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COALESCE(SUM(QUANTIDADE), 0) FROM LOTEMOVBAIXA WHERE CODEMPRESA = "
            ":CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE AND TIPOMOV <> '99'"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODLOTE"_s).AsString(pCodLote);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
}

void TLotemovbaixaDaoImpl::CarregaListaLotes(const QString &pCampos, const TCondicao &pCondicao,
                                             TClientDataSet &pClient) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s + pCampos + u" FROM LOTEMOVBAIXA "_s);
        pCondicao.AcrescentaEm(qry);
        qry.Open();
        CarregaDataSet(pClient, qry);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível retornar os registros da tabela LOTEMOVBAIXA .\r"
                             "Motivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TLotemovbaixaDaoImpl::FInsereColecao(const TColLotemovbaixa &pLotes) const
{
    for (const TLotemovbaixa &uso : pLotes)
        if (!FInsere(uso))
            return false;
    return true;
}

bool TLotemovbaixaDaoImpl::FUpdateColecao(const TColLotemovbaixa &pLotes) const
{
    for (const TLotemovbaixa &uso : pLotes)
        if (!FUpdate(uso))
            return false;
    return true;
}

bool TLotemovbaixaDaoImpl::AlteraQuantidadeBaixada(const TCondicao &pCondicao,
                                                   double pQtdeBaixa) const
{
    // Without a condition every use of every document would be rewritten: nothing is changed.
    if (pCondicao.Vazia())
        return false;
    return comPrefixoDeErro(u"Erro ao alterar quantidade do lote.\r"_s, [&] {
        const TCondicao condicao = pCondicao.ComNomesLivres({u"QTDEBAIXA"_s});
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE LOTEMOVBAIXA SET QUANTIDADE = :QTDEBAIXA "_s + condicao.LinhaWhere());
        qry.ParamByName(u"QTDEBAIXA"_s).AsFloat(pQtdeBaixa);
        condicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TLotemovbaixaDaoImpl::FDeleta(const QString &pCodEmpresa, const QString &pTipomov,
                                   const QString &pDocumento, const QString &pCodProd,
                                   const QString &pCodlote, int pIdItem) const
{
    TLotemovbaixa uso;
    uso.CodEmpresa = pCodEmpresa.trimmed();
    uso.Tipomov = pTipomov.trimmed();
    uso.Documento = pDocumento.trimmed();
    uso.CodProd = pCodProd.trimmed();
    uso.Codlote = pCodlote.trimmed();
    uso.Id_item = pIdItem;
    QStringList condicao;
    for (const QString &coluna : g_chaveLotemovbaixa)
        condicao << coluna + u" = :"_s + coluna;
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTEMOVBAIXA WHERE "_s + condicao.join(u" AND "_s),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(uso), g_colunasLotemovbaixa);
        },
        TOperacaoDao::Exclusao, g_classeLotemovbaixa);
}

bool TLotemovbaixaDaoImpl::DeletaPorDocumento(const QString &pCodEmpresa, const QString &pTipoMov,
                                              const QString &pDocumento) const
{
    const bool doTipo = !pTipoMov.trimmed().isEmpty();
    TCondicao condicao(u"CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO"_s
                       + (doTipo ? u" AND TIPOMOV = :TIPOMOV"_s : QString()));
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"DOCUMENTO"_s, pDocumento);
    if (doTipo)
        condicao.Valor(u"TIPOMOV"_s, pTipoMov);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTEMOVBAIXA "_s + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeLotemovbaixa);
}

bool TLotemovbaixaDaoImpl::DeletaReservaDoPedido(const QString &pCodEmpresa,
                                                 const QString &pTipoPedido,
                                                 const QString &pCodPedido, bool pIsDav) const
{
    return comPrefixoDeErro(
        u"Ocorreu um erro ao tentar excluir a reserva de lotes. Motivo: \r\n"_s, [&] {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL((pIsDav ? u"UPDATE LOTEMOVBAIXA SET QUANTPREVISTA = QUANTRESERVADA, "
                              "QUANTRESERVADA = 0"_s
                            : u"DELETE FROM LOTEMOVBAIXA"_s)
                    + u" WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = "
                      ":DOCUMENTO AND QUANTRESERVADA > 0"_s);
            qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
            qry.ParamByName(u"TIPOMOV"_s).AsString(pTipoPedido);
            qry.ParamByName(u"DOCUMENTO"_s).AsString(pCodPedido);
            qry.ExecSql();
            return qry.RowsAffected() > 0;
        });
}

void TLotemovbaixaDaoImpl::AtivarDesativarTriggerLoteMovBaixa(bool pAtivar) const
{
    comPrefixoDeErro(u"Erro ao atualizar trigger. TAB: LOTEMOVBAIXA\r"_s, [&] {
        // A context variable the trigger reads, not ALTER TRIGGER: that would switch it off for
        // every connection, and the write-offs of other users would miss LOTES meanwhile.
        const QString ambito = vConexao.EmTransacao() ? u"USER_TRANSACTION"_s : u"USER_SESSION"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT RDB$SET_CONTEXT('%1', 'LOTEMOVBAIXA_AU0_INATIVA', %2) "
                "FROM RDB$DATABASE"_s.arg(ambito, pAtivar ? u"NULL"_s : u"'S'"_s));
        qry.Open();
        if (pAtivar && ambito == u"USER_TRANSACTION"_s) {
            TQueryBdeDbExpress sessao(vConexao);
            sessao.SQL(u"SELECT RDB$SET_CONTEXT('USER_SESSION', 'LOTEMOVBAIXA_AU0_INATIVA', "
                       "NULL) FROM RDB$DATABASE"_s);
            sessao.Open();
        }
    });
}

bool TLotemovbaixaDaoImpl::fDeleta(const TLotemovbaixa &pLotemovbaixa) const
{
    return comPrefixoDeErro(u"Erro ao deletar lote.\r"_s, [&] {
        return FDeleta(pLotemovbaixa.CodEmpresa, pLotemovbaixa.Tipomov, pLotemovbaixa.Documento,
                       pLotemovbaixa.CodProd, pLotemovbaixa.Codlote, pLotemovbaixa.Id_item);
    });
}

bool TLotemovbaixaDaoImpl::FDeletaCompleto(const QString &pCodEmpresa, const QString &pTipomov,
                                           const QString &pDocumento, const QString &pCodProd,
                                           int pIdItem) const
{
    const TCondicao condicao =
        TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO "
                  "AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"_s)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"TIPOMOV"_s, pTipomov)
            .Valor(u"DOCUMENTO"_s, pDocumento)
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"ID_ITEM"_s, pIdItem);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM LOTEMOVBAIXA "_s + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeLotemovbaixa);
}
