#include "purchasing/model/UMvusoserialDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeMvusoserial = u"TMvusoserialDao"_s;

const TColunasDao g_colunasMvusoserial = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODDOCTO"_s, u"Coddocto"_s},
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"CODCLIENTE"_s, u"Codcliente"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"NUMSERIE"_s, u"Numserie"_s},
    {u"ID_ITEM"_s, u"Id_item"_s, TTipoColuna::Inteiro},
};

TMvusoserial chaveMvusoserial(const QString &pCodempresa, const QString &pCoddocto,
                              const QString &pTipodocto, const QString &pCodcliente,
                              const QString &pCodprod, const QString &pNumserie, int pId_item)
{
    TMvusoserial uso;
    uso.Codempresa = pCodempresa;
    uso.Coddocto = pCoddocto;
    uso.Tipodocto = pTipodocto;
    uso.Codcliente = pCodcliente;
    uso.Codprod = pCodprod;
    uso.Numserie = pNumserie;
    uso.Id_item = pId_item;
    return uso;
}

const QString g_chaveMvusoserial =
    u" WHERE CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND TIPODOCTO = :TIPODOCTO AND "
    "CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND NUMSERIE = :NUMSERIE AND "
    "ID_ITEM = :ID_ITEM"_s;

} // namespace

std::optional<TMvusoserial>
TMvusoserialDao::FRetorna(const QString &pCodempresa, const QString &pCoddocto,
                          const QString &pTipodocto, const QString &pCodcliente,
                          const QString &pCodprod, const QString &pNumserie, int pId_item) const
{
    const TMvusoserial chave = chaveMvusoserial(pCodempresa, pCoddocto, pTipodocto, pCodcliente,
                                                pCodprod, pNumserie, pId_item);
    const std::optional<TColMvusoserial> linhas = ColunasDao::LeColecao<TColMvusoserial>(
        vConexao, u"SELECT * FROM MVUSOSERIAL"_s + g_chaveMvusoserial, g_colunasMvusoserial,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(chave), g_colunasMvusoserial);
        });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TMvusoserialDao::FDeleta(const QString &pCodempresa, const QString &pCoddocto,
                              const QString &pTipodocto, const QString &pCodcliente,
                              const QString &pCodprod, const QString &pNumserie, int pId_item) const
{
    return FDeleta(chaveMvusoserial(pCodempresa, pCoddocto, pTipodocto, pCodcliente, pCodprod,
                                    pNumserie, pId_item));
}

bool TMvusoserialDao::FUpdate(const TMvusoserial &pMvusoserial) const
{
    return FRetorna(pMvusoserial.Codempresa, pMvusoserial.Coddocto, pMvusoserial.Tipodocto,
                    pMvusoserial.Codcliente, pMvusoserial.Codprod, pMvusoserial.Numserie,
                    pMvusoserial.Id_item)
        .has_value();
}

bool TMvusoserialDao::FInsereColecao(const TColMvusoserial &pMvusoserial) const
{
    for (const TMvusoserial &uso : pMvusoserial)
        if (!FInsere(uso))
            return false;
    return true;
}

bool TMvusoserialDao::FUpdateColecao(const TColMvusoserial &pMvusoserial) const
{
    for (const TMvusoserial &uso : pMvusoserial)
        if (!FUpdate(uso))
            return false;
    return true;
}

std::optional<TColMvusoserial> TMvusoserialDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = u" Select * From Mvusoserial "_s;
    if (!pCondicao.Vazia())
        sql += pCondicao.LinhaWhere();
    return ColunasDao::LeColecao<TColMvusoserial>(
        vConexao, sql, g_colunasMvusoserial, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

bool TMvusoserialDao::FInsere(const TMvusoserial &pMvusoserial) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"MVUSOSERIAL"_s, g_colunasMvusoserial),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMvusoserial), g_colunasMvusoserial);
        },
        TOperacaoDao::Insercao, g_classeMvusoserial);
    return true;
}

bool TMvusoserialDao::FDeleta(const TMvusoserial &pMvusoserial) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM MVUSOSERIAL WHERE CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND "
        "TIPODOCTO = :TIPODOCTO AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND "
        "NUMSERIE = :NUMSERIE AND ID_ITEM = :ID_ITEM"_s,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMvusoserial), g_colunasMvusoserial);
        },
        TOperacaoDao::Exclusao, g_classeMvusoserial);
}

bool TMvusoserialDao::DeletaCompleto(const QString &pCodempresa, const QString &pCoddocto,
                                     const QString &pCodcliente, const QString &pTipodocto) const
{
    const TCondicao condicao = TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND "
                                         "CODCLIENTE = :CODCLIENTE AND TIPODOCTO = :TIPODOCTO"_s)
                                   .Valor(u"CODEMPRESA"_s, pCodempresa)
                                   .Valor(u"CODDOCTO"_s, pCoddocto)
                                   .Valor(u"CODCLIENTE"_s, pCodcliente)
                                   .Valor(u"TIPODOCTO"_s, pTipodocto);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM MVUSOSERIAL "_s + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeMvusoserial);
}
