#include "finance/bank/UMovibanDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeMoviban = u"TMovibanDao"_s;

// ROTINADEORIGEM came with a later version of the table.
const TColunasDao g_colunasMoviban = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODBANCO"_s, u"Codbanco"_s},
    {u"CODAGEN"_s, u"Codagen"_s},
    {u"CONTA"_s, u"Conta"_s},
    {u"DATAMOV"_s, u"Datamov"_s, TTipoColuna::Data},
    {u"NUMORD"_s, u"Numord"_s},
    {u"TIPOLANC"_s, u"Tipolanc"_s},
    {u"NUMDOC"_s, u"Numdoc"_s},
    {u"DC"_s, u"Dc"_s},
    {u"VALORMOV"_s, u"Valormov"_s, TTipoColuna::Real},
    {u"VLRSALDO"_s, u"Vlrsaldo"_s, TTipoColuna::Real},
    {u"VLRSALDOCONCILIADO"_s, u"Vlrsaldoconciliado"_s, TTipoColuna::Real},
    {u"CONCILIADO"_s, u"Conciliado"_s},
    {u"LANCAVULSO"_s, u"Lancavulso"_s},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"CC"_s, u"Cc"_s},
    {u"NUMBORD"_s, u"Numbord"_s},
    {u"NUMORD2"_s, u"Numord2"_s},
    {u"CTCONTAB"_s, u"Ctcontab"_s, TTipoColuna::Inteiro},
    {u"HISTORICO"_s, u"Historico"_s},
    {u"DATAHORA"_s, u"Datahora"_s, TTipoColuna::Data},
    {u"NUMDOCORIG"_s, u"Numdocorig"_s},
    {u"CENTROCUSTO"_s, u"Centrocusto"_s},
    {u"TELACONCILIACAO"_s, u"Telaconciliacao"_s},
    {u"NUMORDCX"_s, u"Numordcx"_s},
    {u"NUMORDTRANSF"_s, u"Numordtransf"_s},
    {u"ESTORNADO"_s, u"Estornado"_s},
    {u"DATAORIGINAL"_s, u"Dataoriginal"_s, TTipoColuna::Data},
    {u"ORIGEM"_s, u"Origem"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESAORIGEM"_s, u"CodEmpresaOrigem"_s},
    {u"REFDEPOSITO"_s, u"RefDeposito"_s, TTipoColuna::Inteiro},
    {u"IDPAGAMENTODIGITAL"_s, u"IdPagamentoDigital"_s, TTipoColuna::Inteiro},
    {u"ROTINADEORIGEM"_s, u"RotinaDeOrigem"_s, TTipoColuna::Texto, true},
};

// ROTINADEORIGEM is read whenever the liquidation's movements are.
TColunasDao colunasSemOpcionais()
{
    TColunasDao colunas = g_colunasMoviban;
    for (TColunaDao &c : colunas)
        c.Opcional = false;
    return colunas;
}

const QString g_origem = u"(CODEMPRESAORIGEM IS NULL OR CODEMPRESAORIGEM = :CODEMPRESAORIGEM)"_s;

TCondicao porChaveMoviban(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                          const QString &pCodbanco, const QString &pCodagen, const QString &pConta,
                          const QDateTime &pDatamov, const QString &pNumord)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO AND "
                     "CODAGEN = :CODAGEN AND CONTA = :CONTA AND DATAMOV = :DATAMOV AND "
                     "NUMORD = :NUMORD AND "_s
                     + g_origem)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODBANCO"_s, pCodbanco)
        .Valor(u"CODAGEN"_s, pCodagen)
        .Valor(u"CONTA"_s, pConta)
        .Valor(u"DATAMOV"_s, pDatamov.date())
        .Valor(u"NUMORD"_s, pNumord)
        .Valor(u"CODEMPRESAORIGEM"_s, pCodEmpresaOrigem);
}

TCondicao porOrigemMoviban(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                           const QString &pNumDocOrigem)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG AND "_s + g_origem)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMDOCORIG"_s, pNumDocOrigem)
        .Valor(u"CODEMPRESAORIGEM"_s, pCodEmpresaOrigem);
}

const QStringList g_chaveMoviban = {u"CODEMPRESA"_s, u"CODBANCO"_s, u"CODAGEN"_s,
                                    u"CONTA"_s,      u"DATAMOV"_s,  u"NUMORD"_s};

} // namespace

bool TMovibanDao::FInsere(const TMoviban &pMoviban) const
{
    ColunasDao::Executa(
        vConexao, ColunasDao::SqlInsert(u"MOVIBAN"_s, g_colunasMoviban),
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMoviban), g_colunasMoviban);
        },
        TOperacaoDao::Insercao, g_classeMoviban);
    return true;
}

bool TMovibanDao::FInsereColecao(const TColMoviban &pMoviban) const
{
    return ParaCadaElemento(pMoviban, [this](const TMoviban &m) { return FInsere(m); });
}

bool TMovibanDao::FUpdate(const TMoviban &pMoviban) const
{
    QStringList fora = g_chaveMoviban;
    fora << u"CODEMPRESAORIGEM"_s;
    QStringList chave;
    for (const QString &c : g_chaveMoviban)
        chave << c + u" = :"_s + c;
    ColunasDao::Executa(
        vConexao,
        ColunasDao::SqlUpdate(u"MOVIBAN"_s, g_colunasMoviban, fora) + u" WHERE "_s
            + chave.join(u" AND "_s) + u" AND "_s + g_origem,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pMoviban), g_colunasMoviban);
        },
        TOperacaoDao::Atualizacao, g_classeMoviban);
    return true;
}

bool TMovibanDao::FUpdateColecao(const TColMoviban &pMoviban) const
{
    return ParaCadaElemento(pMoviban, [this](const TMoviban &m) { return FUpdate(m); });
}

bool TMovibanDao::FDeleta(const QString &pCodempresa, const QString &pCodEmpresaOrigem,
                          const QString &pCodbanco, const QString &pCodagen, const QString &pConta,
                          const QDateTime &pDatamov, const QString &pNumord) const
{
    const TCondicao condicao = porChaveMoviban(pCodempresa, pCodEmpresaOrigem, pCodbanco, pCodagen,
                                               pConta, pDatamov, pNumord);
    ColunasDao::Executa(
        vConexao, u"DELETE FROM MOVIBAN"_s + u' ' + condicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeMoviban);
    return true;
}

std::optional<TColMoviban> TMovibanDao::le(const QString &pSql, const TCondicao &pCondicao) const
{
    return ColunasDao::LeColecao<TColMoviban>(vConexao, pSql, g_colunasMoviban,
                                              [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
}

std::optional<TMoviban> TMovibanDao::FRetorna(const QString &pCodempresa,
                                              const QString &pCodEmpresaOrigem,
                                              const QString &pCodbanco, const QString &pCodagen,
                                              const QString &pConta, const QDateTime &pDatamov,
                                              const QString &pNumord) const
{
    const std::optional<TColMoviban> linhas = RetornaColecao(porChaveMoviban(
        pCodempresa, pCodEmpresaOrigem, pCodbanco, pCodagen, pConta, pDatamov, pNumord));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TMoviban> TMovibanDao::FRetorna(const QString &pCodempresa,
                                              const QString &pCodEmpresaOrigem,
                                              const QString &pNumDocOrigem) const
{
    const std::optional<TColMoviban> linhas =
        RetornaColecao(porOrigemMoviban(pCodempresa, pCodEmpresaOrigem, pNumDocOrigem));
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColMoviban> TMovibanDao::FRetornaColecao(const QString &pCodEmpresa,
                                                        const QString &pNumDocOrig,
                                                        const QString &pCodEmpresaOrigem) const
{
    return RetornaColecao(porOrigemMoviban(pCodEmpresa, pCodEmpresaOrigem, pNumDocOrig));
}

std::optional<TColMoviban> TMovibanDao::RetornaColecao(const TCondicao &pCondicao) const
{
    return le(u"SELECT * FROM MOVIBAN"_s + u' ' + pCondicao.LinhaWhere(), pCondicao);
}

bool TMovibanDao::LocalizaMovimento(const QString &pCodEmpresa, const QString &pCodEmpresaOrigem,
                                    const QString &pCodBanco, const QString &pCodAgen,
                                    const QString &pConta, const QString &pDataMov,
                                    const QString &pNumOrd, const QString &pTipoLanc,
                                    const QString &pNumDoc) const
{
    QString sql = u"SELECT COUNT(*) FROM MOVIBAN WHERE CODBANCO = :CODBANCO AND "
                  "CODAGEN = :CODAGEN AND CONTA = :CONTA"_s;
    TCondicao valores;
    valores.Valor(u"CODBANCO"_s, pCodBanco).Valor(u"CODAGEN"_s, pCodAgen).Valor(u"CONTA"_s, pConta);
    if (!pDataMov.isEmpty()) {
        const QDate data = QDate::fromString(pDataMov.trimmed(), u"dd/MM/yyyy"_s);
        if (!data.isValid())
            throw EBase(u"'"_s + pDataMov + u"' não é uma data válida"_s);
        sql += u" AND DATAMOV = :DATAMOV"_s;
        valores.Valor(u"DATAMOV"_s, data);
    }
    if (!pCodEmpresa.isEmpty()) {
        sql += u" AND (CODEMPRESA = :CODEMPRESA OR CODEMPRESA = 'ZZ')"_s;
        valores.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    }
    if (!pCodEmpresaOrigem.isEmpty()) {
        sql += u" AND "_s + g_origem;
        valores.Valor(u"CODEMPRESAORIGEM"_s, pCodEmpresaOrigem);
    }
    const auto igual = [&](const QString &pValor, const QString &pColuna) {
        if (pValor.isEmpty())
            return;
        sql += u" AND "_s + pColuna + u" = :"_s + pColuna;
        valores.Valor(pColuna, pValor);
    };
    igual(pNumOrd, u"NUMORD"_s);
    igual(pTipoLanc, u"TIPOLANC"_s);
    igual(pNumDoc, u"NUMDOC"_s);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    valores.Aplica(qry);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

TColMoviban TMovibanDao::RetornaColecaoPorLiquidacaoLote(int pNumLiquidacao,
                                                         const QString &pCodEmpresa) const
{
    static const TColunasDao colunas = colunasSemOpcionais();
    const auto busca = [&](QString pSql, const QString &pTabela) {
        if (!pCodEmpresa.isEmpty())
            pSql += u" AND "_s + pTabela + u".CODEMPRESA = :CODEMPRESA"_s;
        return ColunasDao::LeColecao<TColMoviban>(
                   vConexao, pSql, colunas,
                   [&](TQueryBdeDbExpress &q) {
                       q.ParamByName(u"NUM"_s).AsInteger(pNumLiquidacao);
                       if (!pCodEmpresa.isEmpty())
                           q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                   })
            .value_or(TColMoviban());
    };
    TColMoviban lista =
        busca(u"SELECT M.* FROM MOVIBAN M JOIN LIQLOTEPAGAR L ON L.ORDEMLIQPAGAR = :NUM AND "
              "M.NUMORD <> '' AND (M.NUMORD = L.NUMORDBAN1 OR M.NUMORD = L.NUMORDBAN2) AND "
              "(M.CODEMPRESA = L.CODEMPRESA OR M.CODEMPRESA = 'ZZ') WHERE 1 = 1"_s,
              u"L"_s);
    if (lista.isEmpty())
        lista = busca(u"SELECT M.* FROM MOVIBAN M JOIN LIQLOTEPAGARPORTIPO T ON "
                      "T.NUMLIQUIDACAO = CAST(:NUM AS INTEGER) AND T.TIPOENTIDADE = 2 AND M.NUMORD "
                      "= T.NUMORD AND "
                      "(M.CODEMPRESA = T.CODEMPRESA OR M.CODEMPRESA = 'ZZ') WHERE 1 = 1"_s,
                      u"T"_s);
    return lista;
}
