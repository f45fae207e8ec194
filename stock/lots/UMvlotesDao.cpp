#include "stock/lots/UMvlotesDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeMvlotes = u"TMvlotesDao"_s;

const TColunasDao g_colunasMvlotes = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"TIPOMOV"_s, u"Tipomov"_s},
    {u"DOCUMENTO"_s, u"Documento"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODLOTE"_s, u"Codlote"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"DT_FABRICACAO"_s, u"Dt_fabricacao"_s, TTipoColuna::Data},
    {u"DT_VALIDADE"_s, u"Dt_validade"_s, TTipoColuna::Data},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"DOCTOORIG"_s, u"Doctoorig"_s},
    {u"FLAG"_s, u"Flag"_s},
    {u"QUANTANT"_s, u"Quantant"_s, TTipoColuna::Real},
    {u"PARTIDA"_s, u"Partida"_s},
    {u"ID_ITEM"_s, u"Id_Item"_s, TTipoColuna::Inteiro},
};

const QStringList g_chaveMvlotes = {u"CODEMPRESA"_s, u"TIPOMOV"_s,   u"DOCUMENTO"_s, u"CODPROD"_s,
                                    u"CODLOTE"_s,    u"CODFORNEC"_s, u"DOCTOORIG"_s, u"ID_ITEM"_s};

QString condicaoChaveMvlotes()
{
    QStringList partes;
    for (const QString &coluna : g_chaveMvlotes)
        partes << coluna + u" = :"_s + coluna;
    return u" WHERE "_s + partes.join(u" AND "_s);
}

TCondicao condicaoDoLoteMvlotes(const QString &pCodempresa, const QString &pTipomov,
                                const QString &pDocumento, const QString &pCodprod,
                                const QString &pCodlote)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = "
                     ":DOCUMENTO AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODLOTE"_s, pCodlote);
}

} // namespace

std::optional<TColMvlotes> TMvlotesDao::FRetornaColecao() const
{
    return ColunasDao::LeColecao<TColMvlotes>(vConexao, u"SELECT * FROM MVLOTES"_s,
                                              g_colunasMvlotes);
}

std::optional<TColMvlotes> TMvlotesDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    if (pCondicao.Vazia())
        return std::nullopt;
    return ColunasDao::LeColecao<TColMvlotes>(
        vConexao, u"SELECT * FROM MVLOTES "_s + pCondicao.LinhaWhere(), g_colunasMvlotes,
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TMvlotes> TMvlotesDao::Retorna(const QString &pCodempresa, const QString &pTipomov,
                                             const QString &pDocumento, const QString &pCodprod,
                                             const QString &pCodlote, const QString &pCodfornec,
                                             const QString &pDoctoorig, int pId_item) const
{
    TCondicao condicao =
        condicaoDoLoteMvlotes(pCodempresa, pTipomov, pDocumento, pCodprod, pCodlote);
    condicao = TCondicao(condicao.Fragmento()
                         + u" AND CODFORNEC = :CODFORNEC AND DOCTOORIG = :DOCTOORIG AND "
                           "ID_ITEM = :ID_ITEM"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODLOTE"_s, pCodlote)
        .Valor(u"CODFORNEC"_s, pCodfornec)
        .Valor(u"DOCTOORIG"_s, pDoctoorig)
        .Valor(u"ID_ITEM"_s, pId_item);
    std::optional<TColMvlotes> linhas = FRetornaColecao(condicao);
    if (!linhas)
        return std::nullopt;
    TMvlotes linha = linhas->first();
    linha.Id_Item = 0;
    return linha;
}

std::optional<TMvlotes> TMvlotesDao::Retorna(const QString &pCodempresa, const QString &pTipomov,
                                             const QString &pDocumento, const QString &pCodprod,
                                             const QString &pCodlote) const
{
    std::optional<TColMvlotes> linhas = FRetornaColecao(
        condicaoDoLoteMvlotes(pCodempresa, pTipomov, pDocumento, pCodprod, pCodlote));
    if (!linhas)
        return std::nullopt;
    TMvlotes linha = linhas->first();
    linha.Id_Item = 0;
    return linha;
}

std::optional<TColMvlotes> TMvlotesDao::Retorna(const QString &pCodempresa, const QString &pTipomov,
                                                const QString &pDocumento, const QString &pCodprod,
                                                const QString &pCodlote, int pId_item) const
{
    TCondicao condicao(
        condicaoDoLoteMvlotes(pCodempresa, pTipomov, pDocumento, pCodprod, pCodlote).Fragmento()
        + u" AND ID_ITEM = :ID_ITEM"_s);
    condicao.Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"TIPOMOV"_s, pTipomov)
        .Valor(u"DOCUMENTO"_s, pDocumento)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODLOTE"_s, pCodlote)
        .Valor(u"ID_ITEM"_s, pId_item);
    return FRetornaColecao(condicao);
}

std::optional<TColMvlotes> TMvlotesDao::RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                              const QString &pCodProd,
                                                              const QString &pNumeroNf,
                                                              int pId_Item) const
{
    std::optional<TColMvlotes> linhas;
    ColunasDao::percorre(
        vConexao,
        u"SELECT DOCTOORIG, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = "
        ":CODEMPRESA AND CODPROD = :CODPROD AND DOCUMENTO = :DOCUMENTO AND ID_ITEM = :ID_ITEM "
        "GROUP BY DOCTOORIG"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
            q.ParamByName(u"DOCUMENTO"_s).AsString(pNumeroNf);
            q.ParamByName(u"ID_ITEM"_s).AsInteger(pId_Item);
        },
        [&](const TQueryBdeDbExpress &q) {
            TMvlotes linha;
            linha.Doctoorig = q.FieldByName(u"DOCTOORIG"_s).AsString();
            linha.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            if (!linhas)
                linhas.emplace();
            linhas->append(linha);
        });
    return linhas;
}

std::optional<TColMvlotes> TMvlotesDao::RetornaMovimentoLotes(const QString &pCodEmpresa,
                                                              const QString &pCodProd,
                                                              const QString &pNumeroNf,
                                                              const QString &pDoctoOrigem,
                                                              int pId_Item) const
{
    std::optional<TColMvlotes> linhas;
    ColunasDao::percorre(
        vConexao,
        u"SELECT CODLOTE, QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :CODEMPRESA AND "
        "DOCUMENTO = :DOCUMENTO AND DOCTOORIG = :DOCTOORIG AND ID_ITEM = :ID_ITEM AND "
        "CODPROD = :CODPROD"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
            q.ParamByName(u"DOCUMENTO"_s).AsString(pNumeroNf);
            q.ParamByName(u"DOCTOORIG"_s).AsString(pDoctoOrigem);
            q.ParamByName(u"ID_ITEM"_s).AsInteger(pId_Item);
        },
        [&](const TQueryBdeDbExpress &q) {
            TMvlotes linha;
            linha.Codlote = q.FieldByName(u"CODLOTE"_s).AsString();
            linha.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            if (!linhas)
                linhas.emplace();
            linhas->append(linha);
        });
    return linhas;
}

bool TMvlotesDao::FInsere(const TMvlotes &pMvlotes) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"MVLOTES"_s, g_colunasMvlotes),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMvlotes), g_colunasMvlotes);
        },
        TOperacaoDao::Insercao, g_classeMvlotes);
    return true;
}

bool TMvlotesDao::FUpdate(const TMvlotes &pMvlotes) const
{
    return ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"MVLOTES"_s, g_colunasMvlotes, g_chaveMvlotes)
            + condicaoChaveMvlotes(),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMvlotes), g_colunasMvlotes);
        },
        TOperacaoDao::Atualizacao, g_classeMvlotes);
}

bool TMvlotesDao::FInsereColecao(const TColMvlotes &pMvlotes) const
{
    for (const TMvlotes &linha : pMvlotes)
        if (!FInsere(linha))
            return false;
    return true;
}

bool TMvlotesDao::FUpdateColecao(const TColMvlotes &pMvlotes) const
{
    for (const TMvlotes &linha : pMvlotes)
        if (!FUpdate(linha))
            return false;
    return true;
}

bool TMvlotesDao::FDeleta(const QString &pCodempresa, const QString &pTipomov,
                          const QString &pDocumento, const QString &pCodprod,
                          const QString &pCodlote, const QString &pCodfornec,
                          const QString &pDoctoorig, int pId_item) const
{
    TMvlotes chave;
    chave.Codempresa = pCodempresa;
    chave.Tipomov = pTipomov;
    chave.Documento = pDocumento;
    chave.Codprod = pCodprod;
    chave.Codlote = pCodlote;
    chave.Codfornec = pCodfornec;
    chave.Doctoorig = pDoctoorig;
    chave.Id_Item = pId_item;
    ColunasDao::Executa(
        vConexao, u"DELETE FROM MVLOTES"_s + condicaoChaveMvlotes(),
        [&](TQueryBdeDbExpress &q) { ColunasDao::Liga(q, TObjetoConst(chave), g_colunasMvlotes); },
        TOperacaoDao::Exclusao, g_classeMvlotes);
    return true;
}

bool TMvlotesDao::FDeleta(const TMvlotes &pMvLotes) const
{
    return comPrefixoDeErro(u"Erro ao deletar lote.\r"_s, [&] {
        return FDeleta(pMvLotes.Codempresa, pMvLotes.Tipomov, pMvLotes.Documento, pMvLotes.Codprod,
                       pMvLotes.Codlote, pMvLotes.Codfornec, pMvLotes.Doctoorig, pMvLotes.Id_Item);
    });
}

bool TMvlotesDao::DeletaPorDocumento(const QString &pCodempresa, const QString &pTipomov,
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
        qry.SQL(u"DELETE FROM MVLOTES "_s + condicao.LinhaWhere());
        condicao.Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}
