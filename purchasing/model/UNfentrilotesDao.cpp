#include "purchasing/model/UNfentrilotesDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeNfentrilotes = u"TNfentrilotesDao"_s;

const TColunasDao g_colunasNfentrilotes = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"NUMERONF"_s, u"Numeronf"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"NUMDOCORIG"_s, u"Numdocorig"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
};

const QString g_chaveNfentrilotes =
    u" WHERE CODEMPRESA = :CODEMPRESA AND NUMERONF = :NUMERONF AND CODFORNEC = :CODFORNEC AND "
    "CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM AND CODLOTE = :CODLOTE "
    "AND NUMDOCORIG = :NUMDOCORIG"_s;

TNfentrilotes chaveNfentrilotes(const QString &pCodempresa, const QString &pNumeronf,
                                const QString &pCodfornec, const QString &pCodprod,
                                const QString &pCodgrade, int pId_item, const QString &pCodlote,
                                const QString &pNumdocorig)
{
    TNfentrilotes linha;
    linha.Codempresa = pCodempresa;
    linha.Numeronf = pNumeronf;
    linha.Codfornec = pCodfornec;
    linha.Codprod = pCodprod;
    linha.Codgrade = pCodgrade;
    linha.Id_item = pId_item;
    linha.Codlote = pCodlote;
    linha.Numdocorig = pNumdocorig;
    return linha;
}

} // namespace

std::optional<TColNfentrilotes> TNfentrilotesDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColNfentrilotes>(
        vConexao, u"Select * From Nfentrilotes "_s + pCondicao.LinhaWhere(), g_colunasNfentrilotes,
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TNfentrilotes>
TNfentrilotesDao::FRetorna(const QString &pCodempresa, const QString &pNumeronf,
                           const QString &pCodfornec, const QString &pCodprod,
                           const QString &pCodgrade, int pId_item, const QString &pCodlote,
                           const QString &pNumdocorig) const
{
    const TNfentrilotes chave = chaveNfentrilotes(pCodempresa, pNumeronf, pCodfornec, pCodprod,
                                                  pCodgrade, pId_item, pCodlote, pNumdocorig);
    const std::optional<TColNfentrilotes> linhas = ColunasDao::LeColecao<TColNfentrilotes>(
        vConexao, u"SELECT * FROM NFENTRILOTES"_s + g_chaveNfentrilotes, g_colunasNfentrilotes,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(chave), g_colunasNfentrilotes);
        });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TNfentrilotesDao::FInsere(const TNfentrilotes &pNfentrilotes) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"NFENTRILOTES"_s, g_colunasNfentrilotes),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pNfentrilotes), g_colunasNfentrilotes);
        },
        TOperacaoDao::Insercao, g_classeNfentrilotes);
    return true;
}

bool TNfentrilotesDao::FUpdate(const TNfentrilotes &pNfentrilotes) const
{
    ColunasDao::Executa(
        vConexao, u"UPDATE NFENTRILOTES SET QUANTIDADE = :QUANTIDADE"_s + g_chaveNfentrilotes,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pNfentrilotes), g_colunasNfentrilotes);
        },
        TOperacaoDao::Atualizacao, g_classeNfentrilotes);
    return true;
}

bool TNfentrilotesDao::FDeleta(const QString &pCodempresa, const QString &pNumeronf,
                               const QString &pCodfornec, const QString &pCodprod,
                               const QString &pCodgrade, int pId_item, const QString &pCodlote,
                               const QString &pNumdocorig) const
{
    QString sql = u"DELETE FROM NFENTRILOTES WHERE CODEMPRESA = :CODEMPRESA AND NUMERONF = "
                  ":NUMERONF AND CODFORNEC = :CODFORNEC AND CODPROD = :CODPROD AND CODGRADE = "
                  ":CODGRADE AND ID_ITEM = :ID_ITEM"_s;
    if (!pCodlote.isEmpty())
        sql += u" AND CODLOTE = :CODLOTE"_s;
    if (!pNumdocorig.isEmpty())
        sql += u" AND NUMDOCORIG = :NUMDOCORIG"_s;
    const TNfentrilotes chave = chaveNfentrilotes(pCodempresa, pNumeronf, pCodfornec, pCodprod,
                                                  pCodgrade, pId_item, pCodlote, pNumdocorig);
    ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(chave), g_colunasNfentrilotes);
        },
        TOperacaoDao::Exclusao, g_classeNfentrilotes);
    return true;
}

bool TNfentrilotesDao::FInsereColecao(const TColNfentrilotes &pNfentrilotes) const
{
    for (const TNfentrilotes &linha : pNfentrilotes)
        if (!FInsere(linha))
            return false;
    return true;
}

bool TNfentrilotesDao::FUpdateColecao(const TColNfentrilotes &pNfentrilotes) const
{
    for (const TNfentrilotes &linha : pNfentrilotes)
        if (!FUpdate(linha))
            return false;
    return true;
}
