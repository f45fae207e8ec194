#include "sales/model/UValoresdescontoatacadoDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeValoresdescontoatacado = u"TValoresdescontoatacadoDao"_s;

const QString g_chaveValoresdescontoatacado = u"CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = "
                        ":TIPOPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                        "AND ID_ITEM = :ID_ITEM"_s;

void ligaChave(TQueryBdeDbExpress &q, const QString &pCodempresa, const QString &pCodpedido,
               const QString &pTipopedido, const QString &pCodprod, const QString &pCodgrade,
               int pId_item)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    q.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
    q.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
    q.ParamByName(u"CODPROD"_s).AsString(pCodprod);
    q.ParamByName(u"CODGRADE"_s).AsString(pCodgrade);
    q.ParamByName(u"ID_ITEM"_s).AsInteger(pId_item);
}

void liga(TQueryBdeDbExpress &q, const TValoresdescontoatacado &v)
{
    ligaChave(q, v.Codempresa, v.Codpedido, v.Tipopedido, v.Codprod, v.Codgrade, v.Id_item);
    q.ParamByName(u"QUANTIDADE"_s).AsFloat(v.Quantidade);
    q.ParamByName(u"VLRDESCONTO"_s).AsFloat(v.Vlrdesconto());
    if (v.Datapedido.isValid())
        q.ParamByName(u"DATAPEDIDO"_s).AsDate(v.Datapedido.date());
    else
        q.ParamByName(u"DATAPEDIDO"_s).Clear();
}

[[noreturn]] void relancaComClasse(const std::exception &e)
{
    relancaComMotivo(QString(), e);
}

} // namespace

TValoresdescontoatacadoDao::TValoresdescontoatacadoDao(TFbConexao *pConexao)
    : vConexao(pConexao ? *pConexao : TConexao::get().getConn())
{}

std::optional<TColValoresdescontoatacado>
TValoresdescontoatacadoDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    TColValoresdescontoatacado lista;
    ColunasDao::percorre(
        vConexao, u"SELECT * FROM VALORESDESCONTOATACADO "_s + pCondicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TValoresdescontoatacado v;
            v.Codempresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            v.Codpedido = q.FieldByName(u"CODPEDIDO"_s).AsString();
            v.Tipopedido = q.FieldByName(u"TIPOPEDIDO"_s).AsString();
            v.Codprod = q.FieldByName(u"CODPROD"_s).AsString();
            v.Codgrade = q.FieldByName(u"CODGRADE"_s).AsString();
            v.Id_item = q.FieldByName(u"ID_ITEM"_s).AsInteger();
            v.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            v.Vlrdesconto(q.FieldByName(u"VLRDESCONTO"_s).AsFloat());
            const TFbCampo data = q.FieldByName(u"DATAPEDIDO"_s);
            v.Datapedido = data.IsNull() ? QDateTime() : data.AsDateTime();
            lista.PAdiciona(v);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TValoresdescontoatacado>
TValoresdescontoatacadoDao::FRetorna(const QString &pCodempresa, const QString &pCodpedido,
                                     const QString &pTipopedido, const QString &pCodprod,
                                     const QString &pCodgrade, int pId_item) const
{
    const auto linhas = FRetornaColecao(TCondicao(g_chaveValoresdescontoatacado)
                                            .Valor(u"CODEMPRESA"_s, pCodempresa)
                                            .Valor(u"CODPEDIDO"_s, pCodpedido)
                                            .Valor(u"TIPOPEDIDO"_s, pTipopedido)
                                            .Valor(u"CODPROD"_s, pCodprod)
                                            .Valor(u"CODGRADE"_s, pCodgrade)
                                            .Valor(u"ID_ITEM"_s, pId_item));
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

bool TValoresdescontoatacadoDao::FInsere(const TValoresdescontoatacado &pValores) const
{
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO VALORESDESCONTOATACADO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, "
        "CODGRADE, ID_ITEM, QUANTIDADE, VLRDESCONTO, DATAPEDIDO) VALUES (:CODEMPRESA, "
        ":CODPEDIDO, :TIPOPEDIDO, :CODPROD, :CODGRADE, :ID_ITEM, :QUANTIDADE, :VLRDESCONTO, "
        ":DATAPEDIDO)"_s,
        [&](TQueryBdeDbExpress &q) { liga(q, pValores); }, TOperacaoDao::Insercao, g_classeValoresdescontoatacado);
}

bool TValoresdescontoatacadoDao::FInsereColecao(
    const TColValoresdescontoatacado *pValoresdescontoatacado) const
{
    if (!pValoresdescontoatacado || pValoresdescontoatacado->isEmpty())
        return false;
    return ParaCadaElemento(*pValoresdescontoatacado,
                            [this](const TValoresdescontoatacado &v) { return FInsere(v); });
}

bool TValoresdescontoatacadoDao::FUpdate(const TValoresdescontoatacado &pValores) const
{
    ColunasDao::Executa(
        vConexao,
        u"UPDATE VALORESDESCONTOATACADO SET QUANTIDADE = :QUANTIDADE, "
        "VLRDESCONTO = :VLRDESCONTO, DATAPEDIDO = :DATAPEDIDO WHERE "_s
            + g_chaveValoresdescontoatacado,
        [&](TQueryBdeDbExpress &q) { liga(q, pValores); }, TOperacaoDao::Atualizacao, g_classeValoresdescontoatacado);
    return true;
}

bool TValoresdescontoatacadoDao::FUpdateColecao(
    const TColValoresdescontoatacado &pValoresdescontoatacado) const
{
    return ParaCadaElemento(pValoresdescontoatacado,
                            [this](const TValoresdescontoatacado &v) { return FUpdate(v); });
}

bool TValoresdescontoatacadoDao::FDeleta(const QString &pCodempresa, const QString &pCodpedido,
                                         const QString &pTipopedido, const QString &pCodprod,
                                         const QString &pCodgrade, int pId_item) const
{
    ColunasDao::Executa(
        vConexao, u"DELETE FROM VALORESDESCONTOATACADO WHERE "_s + g_chaveValoresdescontoatacado,
        [&](TQueryBdeDbExpress &q) {
            ligaChave(q, pCodempresa, pCodpedido, pTipopedido, pCodprod, pCodgrade, pId_item);
        },
        TOperacaoDao::Exclusao, g_classeValoresdescontoatacado);
    return true;
}

bool TValoresdescontoatacadoDao::FDeletaPorPedido(const QString &pCodempresa,
                                                  const QString &pCodpedido,
                                                  const QString &pTipopedido) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM VALORESDESCONTOATACADO WHERE CODEMPRESA = :CODEMPRESA "
                "AND CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComClasse(e);
    }
}

bool TValoresdescontoatacadoDao::FInsereColecaoDAV(TColValoresdescontoatacado *pVlrDescAtacado,
                                                   const QString &pCodPedido,
                                                   const QString &pCodEmpresa) const
{
    if (pCodPedido.trimmed().isEmpty() || !pVlrDescAtacado)
        return false;
    try {
        FDeletaPorPedido(pCodEmpresa, pCodPedido, u"55"_s);
        for (TValoresdescontoatacado &valor : *pVlrDescAtacado)
            valor.Codpedido = pCodPedido;
        return FInsereColecao(pVlrDescAtacado);
    } catch (const std::exception &e) {
        relancaComClasse(e);
    }
}
