#include "catalog/products/UCompprodDaoImpl.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCompprod = u"TCompprodDaoImpl"_s;
const QString g_gradePadraoCompprod = u"0000"_s;

const TColunasDao g_colunasCompprod = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"ESTOQUE"_s, u"Estoque"_s, TTipoColuna::Real},
    {u"QUANTBLOQUEADA"_s, u"Quantbloqueada"_s, TTipoColuna::Real},
    {u"PRECOMEDIO"_s, u"Precomedio"_s, TTipoColuna::Real},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Real},
    {u"DATACUSTOCALC"_s, u"Datacustocalc"_s, TTipoColuna::DataHora},
    {u"PRECONF"_s, u"Preconf"_s, TTipoColuna::Real},
    {u"DESCONTOPERC"_s, u"Descontoperc"_s, TTipoColuna::Real},
    {u"DESCONTOVLR"_s, u"Descontovlr"_s, TTipoColuna::Real},
    {u"ALIQIPI"_s, u"Aliqipi"_s, TTipoColuna::Real},
    {u"FRETEPERC"_s, u"Freteperc"_s, TTipoColuna::Real},
    {u"FRETEVLR"_s, u"Fretevlr"_s, TTipoColuna::Real},
    {u"ICMSFRETEPERC"_s, u"Icmsfreteperc"_s, TTipoColuna::Real},
    {u"FINANCEIRO"_s, u"Financeiro"_s, TTipoColuna::Real},
    {u"CONDICOES"_s, u"Condicoes"_s},
    {u"ESTOQUECONSIG"_s, u"Estoqueconsig"_s, TTipoColuna::Real},
    {u"ESTOQUEEMCONSIG"_s, u"Estoqueemconsig"_s, TTipoColuna::Real},
    {u"ESTMINIMO"_s, u"Estminimo"_s, TTipoColuna::Real},
    {u"ESTMAXIMO"_s, u"Estmaximo"_s, TTipoColuna::Real},
    {u"DIFICMS"_s, u"Dificms"_s, TTipoColuna::Real},
    {u"OUTRASDESPESAS"_s, u"Outrasdespesas"_s, TTipoColuna::Real},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"ESTOQUEDISPONIVEL"_s, u"Estoquedisponivel"_s, TTipoColuna::Real},
    {u"QUANTIDADECOMPRADA"_s, u"Quantidadecomprada"_s, TTipoColuna::Real, true},
    {u"OUTRASDESPESASPERC"_s, u"Outrasdespesasperc"_s, TTipoColuna::Real, true},
    {u"ESPELHOESTOQUE"_s, u"Espelhoestoque"_s, TTipoColuna::Texto, true},
    {u"PRECOINVETARIOSINTEGRA"_s, u"Precoinvetariosintegra"_s, TTipoColuna::Real, true},
    {u"CODLOCAL"_s, u"CodLocal"_s, TTipoColuna::Texto, true},
    {u"COEFICIENTESEGURANCA"_s, u"CoeficienteSeguranca"_s, TTipoColuna::Real, true},
    {u"DIASESTMAXIMO"_s, u"DiasEstMaximo"_s, TTipoColuna::Real, true},
    {u"DIASESTMINIMO"_s, u"DiasEstMinimo"_s, TTipoColuna::Real, true},
    {u"QUANTIDADEENTRADA"_s, u"QuantidadeEntrada"_s, TTipoColuna::Real, true},
    {u"VALORBCSTENTRADA"_s, u"ValorBCSTEntrada"_s, TTipoColuna::Real, true},
    {u"VALORICMSSTENTRADA"_s, u"ValorICMSSTEntrada"_s, TTipoColuna::Real, true},
    {u"INTERNOINTEGTRIBUT"_s, u"InternoIntegTribut"_s, TTipoColuna::Inteiro, true},
};

// The stock settings per branch, as grouped.
const TColunasDao g_colunasDeEstoque = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"COEFICIENTESEGURANCA"_s, u"CoeficienteSeguranca"_s, TTipoColuna::Real},
    {u"ESTMINIMO"_s, u"Estminimo"_s, TTipoColuna::Real},
    {u"ESTMAXIMO"_s, u"Estmaximo"_s, TTipoColuna::Real},
    {u"DIASESTMAXIMO"_s, u"DiasEstMaximo"_s, TTipoColuna::Real},
    {u"DIASESTMINIMO"_s, u"DiasEstMinimo"_s, TTipoColuna::Real},
};

TCondicao porChaveCompprod(const QString &pCodprod, const QString &pCodempresa,
                           const QString &pCodgrade)
{
    return TCondicao(u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODGRADE"_s, pCodgrade);
}

/// "Ocorreu um erro ao tentar <acao> TCompprodDaoImpl." + CR + "Motivo: " + the reason.
[[noreturn]] void falhaDaEscrita(const QString &pAcao, const std::exception &pErro)
{
    lancaMantendoCodigos(
        mensagemComMotivo(u"Ocorreu um erro ao tentar %1 %2."_s.arg(pAcao, g_classeCompprod),
                          mensagemDe(pErro)),
        pErro);
}

const QString g_falhaDoCusto = u"Houve um erro ao atualizar os preços de custo."_s;

/// Runs a write; the number of rows it touched.
qint64 executaCompprod(TFbConexao &pConexao, const QString &pSql, const TCondicao &pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pValores.Aplica(qry);
    qry.ExecSql();
    return qry.RowsAffected();
}

} // namespace

TCompprodDaoImpl::TCompprodDaoImpl(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"COMPPROD"_s, g_colunasCompprod,
                   {u"CODPROD"_s, u"CODEMPRESA"_s, u"CODGRADE"_s}, g_classeCompprod)
{}

std::optional<TCompprod> TCompprodDaoImpl::FRetorna(const QString &pCodprod,
                                                    const QString &pCodempresa,
                                                    const QString &pCodgrade) const
{
    return primeiro(porChaveCompprod(pCodprod, pCodempresa, pCodgrade));
}

std::optional<TColCompprod> TCompprodDaoImpl::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TColCompprod> TCompprodDaoImpl::gradesUsaveis(const TCondicao &pCondicao) const
{
    try {
        std::optional<TColCompprod> linhas;
        ColunasDao::percorre(
            vConexao,
            u"SELECT COMPPROD.*, PRODGRADE.ATIVA AS ATIVA_DA_GRADE FROM COMPPROD "
            "LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = COMPPROD.CODPROD "
            "AND PRODGRADE.CODGRADE = COMPPROD.CODGRADE WHERE "_s
                + pCondicao.Fragmento(),
            [&](TQueryBdeDbExpress &pQry) { pCondicao.Aplica(pQry); },
            [&](const TQueryBdeDbExpress &pQry) {
                if (!linhas)
                    linhas.emplace();
                TCompprod linha = ColunasDao::LeModelo<TCompprod>(pQry, g_colunasCompprod);
                if (linha.Codgrade == g_gradePadraoCompprod
                    || pQry.FieldByName(u"ATIVA_DA_GRADE"_s).AsString() == u"S"_s)
                    linhas->append(linha);
            });
        return linhas;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao buscar coleção de compprod.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TColCompprod> TCompprodDaoImpl::FRetornaColecao(const QString &pCodProd,
                                                              const QString &pCodEmpresa) const
{
    return gradesUsaveis(
        TCondicao(u"COMPPROD.CODPROD = :CODPROD AND COMPPROD.CODEMPRESA = :CODEMPRESA"_s)
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"CODEMPRESA"_s, pCodEmpresa));
}

std::optional<TColCompprod> TCompprodDaoImpl::retornaColecaoSemEmpresa(
    const QString &pCodProd, const QString &pCodgrade) const
{
    return gradesUsaveis(
        TCondicao(u"COMPPROD.CODPROD = :CODPROD AND COMPPROD.CODGRADE = :CODGRADE"_s)
            .Valor(u"CODPROD"_s, pCodProd)
            .Valor(u"CODGRADE"_s, pCodgrade));
}

std::optional<TColCompprod>
TCompprodDaoImpl::retornaColecaoSemEmpresaSemGrade(const QString &pCodProd) const
{
    try {
        return ColunasDao::LeColecao<TColCompprod>(
            vConexao,
            u"SELECT CODPROD, CODEMPRESA, COEFICIENTESEGURANCA, ESTMINIMO, ESTMAXIMO, "
            "DIASESTMAXIMO, DIASESTMINIMO FROM COMPPROD WHERE CODPROD = :CODPROD "
            "GROUP BY CODPROD, CODEMPRESA, COEFICIENTESEGURANCA, ESTMINIMO, ESTMAXIMO, "
            "DIASESTMAXIMO, DIASESTMINIMO"_s,
            g_colunasDeEstoque,
            [&](TQueryBdeDbExpress &pQry) { pQry.ParamByName(u"CODPROD"_s).AsString(pCodProd); });
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao buscar coleção de compprod.\r"_s + mensagemDe(e), e);
    }
}

double TCompprodDaoImpl::retornaPrecoCusto(const QString &pCodProd, const QString &pCodEmpresa,
                                           const QString &pCodGrade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select AtualizaTodasGrades From ParaNf"_s);
    qry.Open();
    const bool todasAsGrades =
        !qry.Eof() && qry.FieldByName(u"ATUALIZATODASGRADES"_s).AsString() == u"S"_s;
    qry.Close();
    using UClassFuncoes::TFuncoes::StrZero;
    TCondicao condicao(todasAsGrades
                           ? u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s
                           : u"CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND "
                             "CODGRADE = :CODGRADE"_s);
    condicao.Valor(u"CODPROD"_s, StrZero(pCodProd, 6))
        .Valor(u"CODEMPRESA"_s, StrZero(pCodEmpresa, 2));
    if (!todasAsGrades)
        condicao.Valor(u"CODGRADE"_s, StrZero(pCodGrade, 4));
    qry.SQL(u"SELECT FIRST 1 PRECOCUSTO FROM COMPPROD WHERE "_s + condicao.Fragmento());
    condicao.Aplica(qry);
    qry.Open();
    return qry.Eof() ? 0 : qry.Fields(0).AsFloat();
}

bool TCompprodDaoImpl::FInsere(const TCompprod &pCompprod) const
{
    insere(pCompprod);
    return true;
}

bool TCompprodDaoImpl::FUpdate(const TCompprod &pCompprod) const
{
    return atualiza(pCompprod);
}

bool TCompprodDaoImpl::UpdateInsere(const TCompprod &pCompprod) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(ColunasDao::SqlAtualizaOuInsere(u"COMPPROD"_s, g_colunasCompprod,
                                                u"CODPROD, CODEMPRESA, CODGRADE"_s));
        ColunasDao::Liga(qry, TObjetoConst(pCompprod), g_colunasCompprod);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        falhaDaEscrita(u"inserir/alterar os dados da"_s, e);
    }
}

bool TCompprodDaoImpl::FDeleta(const QString &pCodprod, const QString &pCodempresa,
                               const QString &pCodgrade) const
{
    return deleta(porChaveCompprod(pCodprod, pCodempresa, pCodgrade));
}

bool TCompprodDaoImpl::DeletaGeral(const QString &pCodprod) const
{
    deleta(TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodprod));
    return true;
}

bool TCompprodDaoImpl::LimpaTabela() const
{
    try {
        return executaCompprod(vConexao, u"DELETE FROM COMPPROD"_s, TCondicao()) > 0;
    } catch (const std::exception &e) {
        falhaDaEscrita(u"limpar os dados da"_s, e);
    }
}

bool TCompprodDaoImpl::FInsereColecao(const TColCompprod &pCompprod) const
{
    return ParaCadaElemento(pCompprod, [this](const TCompprod &c) { return FInsere(c); });
}

bool TCompprodDaoImpl::FUpdateColecao(const TColCompprod &pCompprod) const
{
    return ParaCadaElemento(pCompprod, [this](const TCompprod &c) { return FUpdate(c); });
}

bool TCompprodDaoImpl::UpdatePrecoCusto(const QString &pCodProd, const QString &pCodGrade,
                                        const QString &pCodEmpresa, double pPrecoCusto) const
{
    QString sql = u"UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO WHERE CODPROD = :CODPROD"_s;
    TCondicao valores;
    valores.Valor(u"PRECOCUSTO"_s, pPrecoCusto).Valor(u"CODPROD"_s, pCodProd);
    if (!pCodGrade.isEmpty()) {
        sql += u" AND CODGRADE = :CODGRADE"_s;
        valores.Valor(u"CODGRADE"_s, pCodGrade);
    }
    if (!pCodEmpresa.isEmpty()) {
        sql += u" AND CODEMPRESA = :CODEMPRESA"_s;
        valores.Valor(u"CODEMPRESA"_s, pCodEmpresa);
    }
    try {
        return executaCompprod(vConexao, sql, valores) > 0;
    } catch (const std::exception &e) {
        falhaDaEscrita(u"atualizar o preco de custo na"_s, e);
    }
}

bool TCompprodDaoImpl::AtualizaPrecoCustoComItemABaixar(const QString &pCodProd,
                                                        const QString &pCodEmpresa,
                                                        double pPrecoCusto,
                                                        bool pBaixaNoProduto) const
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    try {
        const int decimais = TParametrosBO(vConexao).ParaCad().Decimaisprecocusto;
        QString sql = u"UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO, "
                      "DATACUSTOCALC = :DATACUSTOCALC WHERE "_s;
        sql += pBaixaNoProduto ? u"CODPROD IN (SELECT PRODUTO.CODPROD FROM PRODUTO "
                                 "WHERE PRODUTO.CODPRODBAIXA = :CODPROD)"_s
                               : u"CODPROD = :CODPROD"_s;
        TCondicao valores;
        valores
            .Valor(u"PRECOCUSTO"_s,
                   UClassFuncoes::TFuncoes::FRoundCientifico(decimais, pPrecoCusto))
            .Valor(u"DATACUSTOCALC"_s, Relogio::agora())
            .Valor(u"CODPROD"_s, pCodProd);
        if (!pCodEmpresa.isEmpty()) {
            sql += u" AND CODEMPRESA = :CODEMPRESA"_s;
            valores.Valor(u"CODEMPRESA"_s, pCodEmpresa);
        }
        return executaCompprod(vConexao, sql, valores) > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(g_falhaDoCusto, e);
    }
}

bool TCompprodDaoImpl::AtualizaListadePrecosDeCusto(const QString &pCodProdBase,
                                                    const QString &pCodEmpresa,
                                                    bool pEntradaProdutos) const
{
    if (pCodProdBase.trimmed().isEmpty())
        return false;
    const bool porFilial = !pCodEmpresa.trimmed().isEmpty();
    const QString daFilial = porFilial ? u" AND COMPPROD.CODEMPRESA = :CODEMPRESA"_s : QString();
    // The composed products that hold the item, costed from all their items' rows.
    QString sql = u"SELECT ITENS.CODPRODBASE AS CODPROD, COMPPROD.CODEMPRESA, "
                  "SUM(COMPPROD.PRECOCUSTO * ITENS.FATORCONVERSAO / 100) AS CUSTO "
                  "FROM ITEMBAIXAR ITENS INNER JOIN COMPPROD ON COMPPROD.CODPROD = ITENS.CODPROD "
                  "WHERE ITENS.CODPRODBASE IN (SELECT ITEMBAIXAR.CODPRODBASE FROM ITEMBAIXAR "
                  "WHERE ITEMBAIXAR.CODPROD = :CODPRODBASE)"_s
                  + daFilial;
    if (pEntradaProdutos) {
        // After a goods receipt, also the products sold from the stock of the base product.
        sql += u" AND ITENS.CODPRODBASE <> :CODPRODBASE"
               " GROUP BY ITENS.CODPRODBASE, COMPPROD.CODEMPRESA"
               " UNION SELECT PRODUTO.CODPROD, COMPPROD.CODEMPRESA, SUM(COMPPROD.PRECOCUSTO) "
               "FROM PRODUTO INNER JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPRODBAIXA "
               "WHERE PRODUTO.CODPRODBAIXA = :CODPRODBASE"_s
               + daFilial + u" GROUP BY PRODUTO.CODPROD, COMPPROD.CODEMPRESA"_s;
    } else {
        sql += u" GROUP BY ITENS.CODPRODBASE, COMPPROD.CODEMPRESA"_s;
    }
    sql += u" ORDER BY 2, 1"_s;
    try {
        struct TNovoCusto
        {
            QString Codprod;
            QString Codempresa;
            double Custo;
        };
        QList<TNovoCusto> custos;
        ColunasDao::percorre(
            vConexao, sql,
            [&](TQueryBdeDbExpress &pQry) {
                pQry.ParamByName(u"CODPRODBASE"_s).AsString(pCodProdBase);
                if (porFilial)
                    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa.trimmed());
            },
            [&](const TQueryBdeDbExpress &pQry) {
                custos.append({pQry.Fields(0).AsString(), pQry.Fields(1).AsString(),
                               pQry.Fields(2).AsFloat()});
            });
        bool resultado = false;
        for (const TNovoCusto &custo : custos)
            resultado = AtualizaPrecoCustoComItemABaixar(custo.Codprod, custo.Codempresa,
                                                         custo.Custo, false);
        return resultado;
    } catch (const std::exception &e) {
        relancaComMotivo(g_falhaDoCusto, e);
    }
}

bool TCompprodDaoImpl::AtualizaInternoIntegTribut(const QString &pCodProd,
                                                  const QString &pCodEmpresa, bool pInterno) const
{
    try {
        executaCompprod(vConexao,
                        u"UPDATE COMPPROD SET INTERNOINTEGTRIBUT = :INTERNO "
                        "WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"_s,
                        TCondicao()
                            .Valor(u"INTERNO"_s, pInterno ? 1 : 0)
                            .Valor(u"CODPROD"_s, pCodProd.trimmed())
                            .Valor(u"CODEMPRESA"_s, pCodEmpresa.trimmed()));
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um erro ao atualizar o produto como interno para Integração Tributária."_s, e);
    }
}
