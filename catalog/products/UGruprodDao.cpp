#include "catalog/products/UGruprodDao.h"

#include "catalog/products/TextoDoChamador.h"
#include "catalog/products/UValoresMarkup.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "parameters/company/UParametrosBO.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeGruprod = u"TGruprodDao"_s;

// The last four came with later versions of the table.
const TColunasDao g_colunasGruprod = {
    {u"CODGRUPO"_s, u"Codgrupo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
    {u"DIASESTMINIMO"_s, u"Diasestminimo"_s, TTipoColuna::Inteiro},
    {u"DIASESTMAXIMO"_s, u"Diasestmaximo"_s, TTipoColuna::Inteiro},
    {u"MARKUPPRECO1"_s, u"Markuppreco1"_s, TTipoColuna::Real},
    {u"MARKUPPRECO2"_s, u"Markuppreco2"_s, TTipoColuna::Real},
    {u"MARKUPPRECO3"_s, u"Markuppreco3"_s, TTipoColuna::Real},
    {u"MARKUPPRECO4"_s, u"Markuppreco4"_s, TTipoColuna::Real},
    {u"DESCONTOMAXIMOGRUPO"_s, u"DescontoMaximo"_s, TTipoColuna::Real, true},
    {u"COEFICIENTESEGURANCA"_s, u"CoeficienteSeguranca"_s, TTipoColuna::Real, true},
    {u"INTEGRACATALOGODIGITAL"_s, u"IntegraCatalogoDigital"_s, TTipoColuna::Inteiro, true},
    {u"TIPOPROD"_s, u"TipoProd"_s, TTipoColuna::Texto, true},
};

TCondicao porCodigoGruprod(const QString &pCodgrupo)
{
    return TCondicao(u"CODGRUPO = :CODGRUPO"_s).Valor(u"CODGRUPO"_s, pCodgrupo);
}

struct TCustoDoProduto
{
    QString codprod;
    double custo = 0;
    double somaMarkups = 0;
};

} // namespace

TGruprodDao::TGruprodDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"GRUPROD"_s, g_colunasGruprod, {u"CODGRUPO"_s}, g_classeGruprod)
{}

std::optional<TColGruprod> TGruprodDao::FRetornaColecao(const TCondicao &xCondicao) const
{
    return LeComTextoDoChamador<TColGruprod>(vConexao, u" Select * From Gruprod "_s,
                                             g_colunasGruprod, xCondicao);
}

std::optional<TGruprod> TGruprodDao::FRetorna(const QString &pCodgrupo) const
{
    return primeiro(porCodigoGruprod(pCodgrupo));
}

std::optional<TGruprod> TGruprodDao::RetornaGrupoComCodigoProduto(const QString &pCodprod) const
{
    const std::optional<TColGruprod> grupos = ColunasDao::LeColecao<TColGruprod>(
        vConexao,
        u"SELECT GRUPROD.* FROM GRUPROD JOIN PRODUTO ON PRODUTO.CODGRUPO = GRUPROD.CODGRUPO "
        "WHERE PRODUTO.CODPROD = :CODPROD"_s,
        g_colunasGruprod,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODPROD"_s).AsString(pCodprod); });
    if (!grupos)
        return std::nullopt;
    return grupos->first();
}

bool TGruprodDao::FInsere(const TGruprod &pGruprod) const
{
    return insere(pGruprod);
}

bool TGruprodDao::FUpdate(const TGruprod &pGruprod) const
{
    return atualiza(pGruprod);
}

bool TGruprodDao::FDeleta(const QString &pCodgrupo) const
{
    return deleta(porCodigoGruprod(pCodgrupo));
}

bool TGruprodDao::FInsereColecao(const TColGruprod &pGruprod) const
{
    return ParaCadaElemento(pGruprod, [this](const TGruprod &g) { return FInsere(g); });
}

bool TGruprodDao::FUpdateColecao(const TColGruprod &pGruprod) const
{
    return ParaCadaElemento(pGruprod, [this](const TGruprod &g) { return FUpdate(g); });
}

bool TGruprodDao::GravaPrecoDeVendaPorGrupoEMarkup(const QString &pCodgrupo,
                                                   const QString &pCodEmp) const
{
    try {
        const bool porFilial = TParametrosBO(vConexao).ParaFat().Precoporfilial == u"S"_s;
        const QString tabela = porFilial ? u"PRECOFILIAL"_s : u"PRODUTO"_s;
        const QString somaMarkups =
            u"COALESCE(T.MARKUPPRECO1, 0) + COALESCE(T.MARKUPPRECO2, 0) + "
            "COALESCE(T.MARKUPPRECO3, 0) + COALESCE(T.MARKUPPRECO4, 0)"_s;
        QString sql = u"SELECT P.CODPROD, C.PRECOCUSTO, %1 AS SOMAMARKUP FROM PRODUTO P "
                      "JOIN COMPPROD C ON C.CODPROD = P.CODPROD AND C.CODEMPRESA = :CODEMPRESA "_s
                          .arg(somaMarkups);
        sql += porFilial ? u"JOIN PRECOFILIAL T ON T.CODPROD = P.CODPROD "
                           "AND T.CODEMPRESA = :CODEMPRESA "_s
                         : u"JOIN PRODUTO T ON T.CODPROD = P.CODPROD "_s;
        sql += u"WHERE P.CODGRUPO = :CODGRUPO"_s;

        std::vector<TCustoDoProduto> custos;
        ColunasDao::percorre(
            vConexao, sql,
            [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
                q.ParamByName(u"CODGRUPO"_s).AsString(pCodgrupo);
            },
            [&](const TQueryBdeDbExpress &q) {
                custos.push_back({q.FieldByName(u"CODPROD"_s).AsString(),
                                  q.FieldByName(u"PRECOCUSTO"_s).AsFloat(),
                                  q.FieldByName(u"SOMAMARKUP"_s).AsFloat()});
            });
        if (custos.empty())
            return false;
        const TGruprod grupo = FRetorna(pCodgrupo).value_or(TGruprod());

        // All the group's products change together or none does.
        TEscopoTransacao transacao(vConexao);
        bool alterou = false;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE %1 SET PRECO = :PRECO, PRECO2 = :PRECO2, PRECO3 = :PRECO3, "
                "PRECO4 = :PRECO4 WHERE CODPROD = :CODPROD%2"_s.arg(
                    tabela, porFilial ? u" AND CODEMPRESA = :CODEMPRESA"_s : QString()));
        for (const TCustoDoProduto &c : custos) {
            if (c.somaMarkups != 0)
                continue;
            qry.ParamByName(u"PRECO"_s).AsFloat(Markup::CalculaPreco(grupo.Markuppreco1, c.custo));
            qry.ParamByName(u"PRECO2"_s).AsFloat(Markup::CalculaPreco(grupo.Markuppreco2, c.custo));
            qry.ParamByName(u"PRECO3"_s).AsFloat(Markup::CalculaPreco(grupo.Markuppreco3, c.custo));
            qry.ParamByName(u"PRECO4"_s).AsFloat(Markup::CalculaPreco(grupo.Markuppreco4, c.custo));
            qry.ParamByName(u"CODPROD"_s).AsString(c.codprod);
            if (porFilial)
                qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
            qry.ExecSql();
            alterou = qry.RowsAffected() > 0;
        }
        transacao.Confirma();
        return alterou;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}
