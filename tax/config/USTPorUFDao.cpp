#include "tax/config/USTPorUFDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasSTPorUF = {
    {u"CODPROD"_s, u"CodProd"_s},
    {u"UF"_s, u"UF"_s},
    {u"PERCBASE"_s, u"PercBase"_s, TTipoColuna::Real},
    {u"MVA"_s, u"MVA"_s, TTipoColuna::Real},
    {u"ALIQUOTA"_s, u"Aliquota"_s, TTipoColuna::Real},
    {u"ALIQUOTAFCP"_s, u"AliquotaFCP"_s, TTipoColuna::Real},
};

const QString g_falhaPesquisa = u"Houve uma falha na pesquisa."_s;

/// Runs pLeitura; any failure becomes pFalha alone (the reason is not shown, the engine's codes
/// are kept).
template <class F> auto trocaFalha(const QString &pFalha, F pLeitura)
{
    try {
        return pLeitura();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pFalha, e);
    }
}

} // namespace

std::optional<TColSTporUF> TSTPorUFDao::Buscar(const QString &pCodigo) const
{
    return trocaFalha(u"Desculpe, houve uma falha ao buscar os registros"_s, [&] {
        return ColunasDao::LeColecao<TColSTporUF>(
            vConexao, u"SELECT * FROM STNASAIDAPORUF WHERE CODPROD = :PRMCOD"_s, g_colunasSTPorUF,
            [&](TQueryBdeDbExpress &q) { q.ParamByName(u"PRMCOD"_s).AsString(pCodigo); });
    });
}

std::optional<TSTporUF> TSTPorUFDao::Buscar(const QString &pCodProd, const QString &pUF) const
{
    return trocaFalha(g_falhaPesquisa, [&]() -> std::optional<TSTporUF> {
        const std::optional<TColSTporUF> linhas = ColunasDao::LeColecao<TColSTporUF>(
            vConexao, u"SELECT * FROM STNASAIDAPORUF WHERE CODPROD = :CODPROD AND UF = :UF"_s,
            g_colunasSTPorUF, [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
                q.ParamByName(u"UF"_s).AsString(pUF);
            });
        if (!linhas)
            return std::nullopt;
        return linhas->first();
    });
}

double TSTPorUFDao::RetornaAliqFCP(const QString &pCodprod, const QString &pUF) const
{
    const std::optional<TSTporUF> linha = Buscar(pCodprod, pUF);
    return linha ? linha->AliquotaFCP : 0.0;
}

bool TSTPorUFDao::Gravar(const TColSTporUF &pColSTPorUF) const
{
    return grava(pColSTPorUF, u"Desculpe, houve uma falha ao gravar as alterações."_s);
}

bool TSTPorUFDao::PrimeiraInteracao(const TSTporUF &pSTPorUF, const QStringList &pListaUF) const
{
    TColSTporUF lista;
    for (const QString &uf : pListaUF) {
        TSTporUF linha = pSTPorUF;
        linha.UF = uf;
        lista.append(linha);
    }
    return grava(lista, u"Desculpe, houve uma falha ao preencher a lista de estados"_s);
}

bool TSTPorUFDao::grava(const TColSTporUF &pLista, const QString &pFalha) const
{
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE OR INSERT INTO STNASAIDAPORUF (%1) VALUES (%2)"_s.arg(
            ColunasDao::Lista(g_colunasSTPorUF),
            u":CODPROD, :UF, :PERCBASE, :MVA, :ALIQUOTA, :ALIQUOTAFCP"_s));
        for (const TSTporUF &linha : pLista) {
            ColunasDao::Liga(qry, TObjetoConst(linha), g_colunasSTPorUF);
            qry.ExecSql();
        }
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pFalha, e);
    }
}
