#include "tax/config/UPerfilimposto_itensDAO.h"

#include "catalog/products/UProdutoDaoImpl.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classePerfilimpostoitens = u"TPerfilimposto_itensDAO"_s;

const TColunasDao g_colunasPerfilimpostoitens = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ID_PERFILIMPOSTO"_s, u"Id_perfilimposto"_s, TTipoColuna::Inteiro},
    {u"CODPROD"_s, u"Codprod"_s},
};

TCondicao doPerfilPerfilimpostoitens(int pId_PerfilImposto)
{
    return TCondicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
        .Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto);
}

TCondicao doProduto(const QString &pCodProd)
{
    return TCondicao(u"CODPROD = :CODPROD"_s).Valor(u"CODPROD"_s, pCodProd);
}

TCondicao doVinculo(int pId_PerfilImposto, const QString &pCodProd)
{
    return TCondicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO AND CODPROD = :CODPROD"_s)
        .Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto)
        .Valor(u"CODPROD"_s, pCodProd);
}

} // namespace

TPerfilimposto_itensDAO::TPerfilimposto_itensDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO_ITENS"_s, g_colunasPerfilimpostoitens, {u"ID"_s}, g_classePerfilimpostoitens)
{}

std::optional<TColPerfilimposto_itens>
TPerfilimposto_itensDAO::RetornaColecao(const TCondicao &pCondicao, bool pCarregaProduto) const
{
    std::optional<TColPerfilimposto_itens> itens = lista(pCondicao);
    if (itens && pCarregaProduto) {
        const TProdutoDaoImpl produtos(vConexao);
        for (TPerfilimposto_itens &item : *itens)
            item.Produto = produtos.FRetorna(item.Codprod);
    }
    return itens;
}

std::optional<TPerfilimposto_itens> TPerfilimposto_itensDAO::Retorna(int pId) const
{
    return primeiro(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
}

bool TPerfilimposto_itensDAO::Insere(const TPerfilimposto_itens &pItem) const
{
    insere(pItem);
    return true;
}

bool TPerfilimposto_itensDAO::Update(const TPerfilimposto_itens &pItem) const
{
    atualiza(pItem);
    return true;
}

bool TPerfilimposto_itensDAO::Deleta(int pID_PerfilImposto) const
{
    deleta(doPerfilPerfilimpostoitens(pID_PerfilImposto));
    return true;
}

void TPerfilimposto_itensDAO::apaga(const TCondicao &pCondicao, const QString &pTexto) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM PERFILIMPOSTO_ITENS"_s);
        pCondicao.AcrescentaEm(qry);
        qry.ExecSql();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pTexto + g_classePerfilimpostoitens + u".\rMotivo: "_s + mensagemDe(e), e);
    }
}

bool TPerfilimposto_itensDAO::DeletaProduto(const QString &pCodProd) const
{
    apaga(doProduto(pCodProd), u"Ocorreu um erro ao tentar apagar os dados do item "_s);
    return true;
}

bool TPerfilimposto_itensDAO::DeletaVinculoProduto(int pID_PerfilImposto,
                                                   const QString &pCodProd) const
{
    apaga(doVinculo(pID_PerfilImposto, pCodProd),
          u"Ocorreu um erro ao tentar desvincular o perfil de imposto do produto "_s);
    return true;
}

std::optional<TPerfilimposto_itens>
TPerfilimposto_itensDAO::RetornaProduto(int pId_PerfilImposto, const QString &pCodProd) const
{
    return primeiro(doVinculo(pId_PerfilImposto, pCodProd));
}

bool TPerfilimposto_itensDAO::ExisteProdutoPerfilImpsoto(int pId_PerfilImposto) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 ID FROM PERFILIMPOSTO_ITENS"_s);
    doPerfilPerfilimpostoitens(pId_PerfilImposto).AcrescentaEm(qry);
    qry.Open();
    return !qry.Eof();
}

bool TPerfilimposto_itensDAO::ProdutoTemPerfilImposto(const QString &pCodProd) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 ID FROM PERFILIMPOSTO_ITENS"_s);
    doProduto(pCodProd).AcrescentaEm(qry);
    qry.Open();
    return !qry.Eof();
}

bool TPerfilimposto_itensDAO::InsereColecao(const TColPerfilimposto_itens &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_itens &i) { return Insere(i); });
}

bool TPerfilimposto_itensDAO::UpdateColecao(const TColPerfilimposto_itens &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_itens &i) { return Update(i); });
}
