#include "sales/model/UOrcitemDaoImpl.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UFiliaisDao.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeOrcitem = u"TOrcitemDaoImpl"_s;

// The columns kept as they stand; CODEMPRESA and CODPROD come from the related records.
const TColunasDao g_colunasOrcitem = {
    {u"CODORC"_s, u"Codorc"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
    {u"DESCONTOVLR"_s, u"Descontovlr"_s, TTipoColuna::Real},
    {u"PRECOUNIT"_s, u"Precounit"_s, TTipoColuna::Real},
    {u"DATAHORA"_s, u"Datahora"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"ORDEM"_s, u"Ordem"_s, TTipoColuna::Inteiro},
    {u"TIPOPRECO"_s, u"Tipopreco"_s},
    {u"PRECOCUSTO"_s, u"Precocusto"_s, TTipoColuna::Real},
    {u"CODGRADE"_s, u"Codgrade"_s},
    {u"PENDENTE"_s, u"Pendente"_s},
    {u"ENTREGUE"_s, u"Entregue"_s},
    {u"SEPARADO"_s, u"Separado"_s},
    {u"QUANTIDADEENTREGUE"_s, u"Quantidadeentregue"_s, TTipoColuna::Real},
    {u"COMPRIMENTO"_s, u"Comprimento"_s, TTipoColuna::Real},
    {u"LARGURA"_s, u"Largura"_s, TTipoColuna::Real},
};

const QString g_chave = u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC AND CODPROD = :CODPROD "
                        "AND CODGRADE = :CODGRADE"_s;

TCondicao porChave(const QString &pCodempresa, const QString &pCodorc, const QString &pCodprod,
                   const QString &pCodgrade)
{
    return TCondicao(g_chave)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"CODORC"_s, pCodorc)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODGRADE"_s, pCodgrade);
}

void liga(TQueryBdeDbExpress &q, const TOrcitem &i)
{
    ColunasDao::Liga(q, TObjetoConst(i), g_colunasOrcitem);
    q.ParamByName(u"CODEMPRESA"_s).AsString(i.Filial ? i.Filial->Codempresa : QString());
    q.ParamByName(u"CODPROD"_s).AsString(i.Produto ? i.Produto->Codprod : QString());
}

struct TLinhaOrcitem
{
    TOrcitem item;
    QString codempresa;
    QString codprod;
};

bool deletaPorProduto(TFbConexao &pConexao, const QString &pTabela, const QString &pCodempresa,
                      const QString &pCodorc, const QString &pCodProd)
{
    return ColunasDao::Executa(
        pConexao,
        u"DELETE FROM "_s + pTabela
            + u" WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC AND CODPROD = :CODPROD"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
            q.ParamByName(u"CODORC"_s).AsString(pCodorc);
            q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        },
        TOperacaoDao::Exclusao, g_classeOrcitem);
}

} // namespace

std::optional<TColOrcitem> TOrcitemDaoImpl::le(const TCondicao &pCondicao,
                                               bool pProdutoCompleto) const
{
    std::vector<TLinhaOrcitem> linhas;
    ColunasDao::percorre(
        vConexao, u"SELECT * FROM ORCITEM "_s + pCondicao.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            linhas.push_back({ColunasDao::LeModelo<TOrcitem>(q, g_colunasOrcitem),
                              q.FieldByName(u"CODEMPRESA"_s).AsString(),
                              q.FieldByName(u"CODPROD"_s).AsString()});
        });
    if (linhas.empty())
        return std::nullopt;
    const TFiliaisDao filiais(vConexao);
    const TProdutoDaoImpl produtos(vConexao);
    TColOrcitem lista;
    for (TLinhaOrcitem &linha : linhas) {
        TOrcitem &i = linha.item;
        if (!linha.codempresa.isEmpty())
            i.Filial = filiais.FRetorna(linha.codempresa);
        if (!linha.codprod.isEmpty())
            i.Produto =
                produtos.FRetorna(linha.codprod, QString(), pProdutoCompleto, pProdutoCompleto);
        lista.PAdiciona(i);
    }
    return lista;
}

std::optional<TColOrcitem> TOrcitemDaoImpl::FRetornaColecao(const TCondicao &VpCondicao) const
{
    return le(VpCondicao, true);
}

std::optional<TColOrcitem> TOrcitemDaoImpl::FRetornaColecao(const TOrccabe &vOrccabe) const
{
    try {
        return le(
            TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"_s)
                .Valor(u"CODEMPRESA"_s, vOrccabe.Filial ? vOrccabe.Filial->Codempresa : QString())
                .Valor(u"CODORC"_s, vOrccabe.Codorc),
            true);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"\r"_s + mensagemDe(e), e);
    }
}

std::optional<TOrcitem> TOrcitemDaoImpl::FRetorna(const QString &pCodempresa,
                                                  const QString &pCodorc, const QString &pCodprod,
                                                  const QString &pCodgrade) const
{
    const auto linhas = le(porChave(pCodempresa, pCodorc, pCodprod, pCodgrade), false);
    return linhas ? std::optional(linhas->first()) : std::nullopt;
}

bool TOrcitemDaoImpl::FInsere(const TOrcitem &pOrcitem) const
{
    QStringList colunas = {u"CODEMPRESA"_s, u"CODPROD"_s};
    for (const TColunaDao &coluna : g_colunasOrcitem)
        colunas << coluna.Coluna;
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO ORCITEM (%1) VALUES (:%2)"_s.arg(colunas.join(u", "_s),
                                                       colunas.join(u", :"_s)),
        [&](TQueryBdeDbExpress &q) { liga(q, pOrcitem); }, TOperacaoDao::Insercao, g_classeOrcitem);
}

bool TOrcitemDaoImpl::FUpdate(const TOrcitem &pOrcitem) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE ORCITEM SET QUANTIDADE = :QUANTIDADE, DESCONTOVLR = :DESCONTOVLR, "
        "PRECOUNIT = :PRECOUNIT, DATAHORA = :DATAHORA, USUARIO = :USUARIO, ORDEM = :ORDEM, "
        "TIPOPRECO = :TIPOPRECO, PRECOCUSTO = :PRECOCUSTO, PENDENTE = :PENDENTE, "
        "ENTREGUE = :ENTREGUE, SEPARADO = :SEPARADO, QUANTIDADEENTREGUE = :QUANTIDADEENTREGUE, "
        "COMPRIMENTO = :COMPRIMENTO, LARGURA = :LARGURA WHERE "_s
            + g_chave,
        [&](TQueryBdeDbExpress &q) { liga(q, pOrcitem); }, TOperacaoDao::Atualizacao, g_classeOrcitem);
}

bool TOrcitemDaoImpl::FInsereColecao(const TColOrcitem &pOrcitem) const
{
    return ParaCadaElemento(pOrcitem, [this](const TOrcitem &i) { return FInsere(i); });
}

bool TOrcitemDaoImpl::FUpdateColecao(const TColOrcitem &pOrcitem) const
{
    return ParaCadaElemento(pOrcitem, [this](const TOrcitem &i) { return FUpdate(i); });
}

bool TOrcitemDaoImpl::FDeleta(const QString &pCodempresa, const QString &pCodorc,
                              const QString &pCodprod, const QString &pCodgrade) const
{
    const TCondicao chave = porChave(pCodempresa, pCodorc, pCodprod, pCodgrade);
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM ORCITEM WHERE "_s + g_chave,
        [&](TQueryBdeDbExpress &q) { chave.Aplica(q); }, TOperacaoDao::Exclusao, g_classeOrcitem);
}

bool TOrcitemDaoImpl::DeletaOrcItemPromocao(const QString &pCodempresa, const QString &pCodorc,
                                            const QString &pCodProd) const
{
    return deletaPorProduto(vConexao, u"ORCITEMPROMOCAO"_s, pCodempresa, pCodorc, pCodProd);
}

bool TOrcitemDaoImpl::DeletaOrcItensKit(const QString &pCodempresa, const QString &pCodorc,
                                        const QString &pCodProd) const
{
    return deletaPorProduto(vConexao, u"ORCITENSKIT"_s, pCodempresa, pCodorc, pCodProd);
}
