#include "catalog/products/UProdunidDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Texto.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasProdunid = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"UNIDADE"_s, u"Unidade"_s},
    {u"MULTDIVIDE"_s, u"Multdivide"_s},
    {u"FATORCONVERSAO"_s, u"Fatorconversao"_s, TTipoColuna::Real},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODBARRA"_s, u"Codbarra"_s},
    {u"PRECO"_s, u"Preco"_s, TTipoColuna::Real, true},
    {u"PRECO2"_s, u"Preco2"_s, TTipoColuna::Real, true},
    {u"PRECO3"_s, u"Preco3"_s, TTipoColuna::Real, true},
    {u"PRECO4"_s, u"Preco4"_s, TTipoColuna::Real, true},
};

constexpr qsizetype g_tamanhoCodigo = 6;

// The price lists a caller may name; no other name reaches the statement.
const QStringList g_colunasDePreco = {u"PRECO"_s, u"PRECO2"_s, u"PRECO3"_s, u"PRECO4"_s};

TCondicao porUnidade(const QString &pCodprod, const QString &pUnidade)
{
    return TCondicao(u"CODPROD = :CODPROD AND UNIDADE = :UNIDADE"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"UNIDADE"_s, pUnidade);
}

TCondicao porChaveProdunid(const QString &pCodprod, const QString &pUnidade,
                           const QString &pCodempresa)
{
    return TCondicao(u"CODPROD = :CODPROD AND UNIDADE = :UNIDADE AND CODEMPRESA = :CODEMPRESA"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"UNIDADE"_s, pUnidade)
        .Valor(u"CODEMPRESA"_s, pCodempresa);
}

} // namespace

TProdunidDao::TProdunidDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PRODUNID"_s, g_colunasProdunid,
                   {u"CODPROD"_s, u"UNIDADE"_s, u"CODEMPRESA"_s}, u"TProdunidDao"_s)
{}

std::optional<TProdunid> TProdunidDao::FRetorna(const QString &pCodprod, const QString &pUnidade,
                                                const QString &pCodempresa,
                                                bool pDescPorFilial) const
{
    return primeiro(pDescPorFilial ? porChaveProdunid(pCodprod, pUnidade, pCodempresa)
                                   : porUnidade(pCodprod, pUnidade));
}

std::optional<TColProdunid> TProdunidDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TProdunid> TProdunidDao::FRetornaPorCodBarra(const QString &pCodBarra,
                                                           const QString &pCodempresa) const
{
    return primeiro(TCondicao(u"CODBARRA = :CODBARRA AND CODEMPRESA = :CODEMPRESA"_s)
                        .Valor(u"CODBARRA"_s, pCodBarra)
                        .Valor(u"CODEMPRESA"_s, pCodempresa));
}

bool TProdunidDao::FInsere(const TProdunid &pProdunid) const
{
    insere(pProdunid);
    return true;
}

bool TProdunidDao::FUpdate(const TProdunid &pProdunid) const
{
    atualiza(pProdunid);
    return true;
}

bool TProdunidDao::FDeleta(const QString &pCodprod, const QString &pUnidade,
                           const QString &pCodempresa) const
{
    deleta(porChaveProdunid(pCodprod, pUnidade, pCodempresa));
    return true;
}

bool TProdunidDao::FDeletaCompleta(const QString &pCodprod, const QString &pCodEmpresa) const
{
    deleta(TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s)
               .Valor(u"CODPROD"_s, pCodprod)
               .Valor(u"CODEMPRESA"_s, pCodEmpresa));
    return true;
}

bool TProdunidDao::FInsereColecao(const TColProdunid &pProdunid) const
{
    return ParaCadaElemento(pProdunid, [this](const TProdunid &u) { return FInsere(u); });
}

bool TProdunidDao::FUpdateColecao(const TColProdunid &pProdunid) const
{
    return ParaCadaElemento(pProdunid, [this](const TProdunid &u) { return FUpdate(u); });
}

double TProdunidDao::RetornaFatorConversao(const QString &pCodProd, const QString &pUnidade,
                                           const QString &pCodEmpresa,
                                           QString &pMultiDivide) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FATORCONVERSAO, MULTDIVIDE FROM PRODUNID WHERE CODPROD = :CODPROD "
            "AND UNIDADE = :UNIDADE AND CODEMPRESA = :CODEMPRESA"_s);
    porChaveProdunid(pCodProd, pUnidade, pCodEmpresa).Aplica(qry);
    qry.Open();
    if (qry.Eof()) {
        pMultiDivide = u"M"_s;
        return 1;
    }
    pMultiDivide = qry.FieldByName(u"MULTDIVIDE"_s).AsString();
    const TFbCampo fator = qry.FieldByName(u"FATORCONVERSAO"_s);
    return fator.IsNull() ? 1 : fator.AsFloat();
}

double TProdunidDao::RetornaPrecoMultUnidade(const QString &pCodProd, const QString &pUnidade,
                                             const QString &pPreco) const
{
    if (pCodProd.trimmed().isEmpty() || pUnidade.trimmed().isEmpty() || pPreco.trimmed().isEmpty())
        return 0;
    const QString coluna = pPreco.trimmed().toUpper();
    if (!g_colunasDePreco.contains(coluna))
        return 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        // A database from before the unit prices lacks the column: no price, not a failure.
        if (!qry.CampoExiste(u"PRODUNID"_s, coluna))
            return 0;
        qry.SQL(u"SELECT %1 FROM PRODUNID WHERE CODPROD = :CODPROD AND UNIDADE = :UNIDADE"_s.arg(
            coluna));
        porUnidade(pCodProd, pUnidade).Aplica(qry);
        qry.Open();
        return qry.Eof() ? 0 : qry.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha consultar preço da multipla unidade do produto."_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TProdunidDao::UtilizaMultUnidade(const QString &pCodProd) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    const QString codigo =
        pCodProd.size() <= 5 ? UClassFuncoes::TFuncoes::StrZero(pCodProd, 6) : pCodProd;
    // Longer than the column: no row can have it, and the engine would refuse the value.
    if (codigo.size() > g_tamanhoCodigo)
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CODPROD FROM PRODUNID WHERE CODPROD = :CODPROD"_s);
        qry.ParamByName(u"CODPROD"_s).AsString(codigo);
        qry.Open();
        return !qry.Eof();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha consultar se o produto utiliza múltipla unidade."_s
                                 + mensagemDe(e),
                             e);
    }
}
