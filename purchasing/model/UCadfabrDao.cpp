#include "purchasing/model/UCadfabrDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Texto.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCadfabr = u"TCadfabrDao"_s;

const TColunasDao g_colunasCadfabr = {
    {u"CODFABRIC"_s, u"Codfabric"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"CGCCPF"_s, u"Cgccpf"_s},
    {u"IDFABRICANTEECOM"_s, u"Idfabricanteecom"_s, TTipoColuna::Inteiro, true},
};

} // namespace

std::optional<TColCadfabr> TCadfabrDao::FRetornaColecao() const
{
    return ColunasDao::LeColecao<TColCadfabr>(vConexao, u"SELECT * FROM CADFABR"_s,
                                              g_colunasCadfabr);
}

std::optional<TCadfabr> TCadfabrDao::FRetorna(const QString &pCodfabric) const
{
    const auto linhas = ColunasDao::LeColecao<TColCadfabr>(
        vConexao, u"SELECT * FROM CADFABR WHERE CODFABRIC = :CODFABRIC"_s, g_colunasCadfabr,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODFABRIC"_s).AsString(pCodfabric); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TCadfabr> TCadfabrDao::FRetornaPorDescricao(const QString &pDescricao) const
{
    const auto linhas = ColunasDao::LeColecao<TColCadfabr>(
        vConexao, u"SELECT FIRST 1 * FROM CADFABR WHERE UPPER(DESCRICAO) = UPPER(:DESCRICAO)"_s,
        g_colunasCadfabr,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"DESCRICAO"_s).AsString(pDescricao); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TCadfabrDao::FInsere(const TCadfabr &pCadfabr) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"CADFABR"_s, g_colunasCadfabr),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pCadfabr), g_colunasCadfabr);
        },
        TOperacaoDao::Insercao, g_classeCadfabr);
    return true;
}

bool TCadfabrDao::FUpdate(const TCadfabr &pCadfabr) const
{
    ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"CADFABR"_s, g_colunasCadfabr, {u"CODFABRIC"_s})
            + u" WHERE CODFABRIC = :CODFABRIC"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pCadfabr), g_colunasCadfabr);
        },
        TOperacaoDao::Atualizacao, g_classeCadfabr);
    return true;
}

bool TCadfabrDao::FDeleta(const QString &pCodfabric) const
{
    ColunasDao::Executa(
        vConexao, u"DELETE FROM CADFABR WHERE CODFABRIC = :CODFABRIC"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODFABRIC"_s).AsString(pCodfabric); },
        TOperacaoDao::Exclusao, g_classeCadfabr);
    return true;
}

bool TCadfabrDao::FInsereColecao(const TColCadfabr &pCadfabr) const
{
    for (const TCadfabr &fabricante : pCadfabr)
        if (!FInsere(fabricante))
            return false;
    return true;
}

bool TCadfabrDao::FUpdateColecao(const TColCadfabr &pCadfabr) const
{
    for (const TCadfabr &fabricante : pCadfabr)
        if (!FUpdate(fabricante))
            return false;
    return true;
}

QString TCadfabrDao::RetornaProxCod() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COALESCE(MAX(CODFABRIC), '00000') FROM CADFABR"_s);
        qry.Open();
        bool numero = false;
        const int maior = qry.Fields(0).AsString().trimmed().toInt(&numero);
        if (!numero)
            throw std::runtime_error("código do fabricante não numérico");
        return UClassFuncoes::TFuncoes::StrZero(QString::number(maior + 1), 5);
    } catch (const std::exception &) {
        throw EBase(u"Ocorreu um erro ao tentar obter o próximo código do fabricante."_s);
    }
}
