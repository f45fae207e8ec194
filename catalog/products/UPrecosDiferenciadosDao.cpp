#include "catalog/products/UPrecosDiferenciadosDao.h"

#include "catalog/products/TextoDoChamador.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPrecosDiferenciados = {
    {u"CODPROD"_s, u"Codprod"_s},
    {u"CODCLIENTE_STATUS"_s, u"Codcliente_status"_s},
    {u"DATAINICIAL"_s, u"Datainicial"_s, TTipoColuna::Data},
    {u"DATAFINAL"_s, u"Datafinal"_s, TTipoColuna::Data},
    {u"PRECO"_s, u"Preco"_s, TTipoColuna::Real},
    {u"MENORPRECO"_s, u"Menorpreco"_s, TTipoColuna::Real},
    {u"CODGRADE"_s, u"Codgrade"_s, TTipoColuna::Texto, true},
};

// The joined read adds two columns that no write names.
TColunasDao colunasEspecificas()
{
    TColunasDao colunas = g_colunasPrecosDiferenciados;
    colunas.push_back({u"DESCRICAOPRODUTO"_s, u"DescricaoProduto"_s, TTipoColuna::Texto, false,
                       false});
    colunas.push_back({u"NOMECLIENTE"_s, u"NomeCliente"_s, TTipoColuna::Texto, false, false});
    return colunas;
}

const TColunasDao g_colunasEspecificas = colunasEspecificas();

const QString g_selectPrecosDiferenciados =
    u"SELECT PRECOSESPECIAIS.CODPROD, PRECOSESPECIAIS.CODCLIENTE_STATUS, "
    "PRECOSESPECIAIS.DATAINICIAL, PRECOSESPECIAIS.DATAFINAL, "
    "PRECOSESPECIAIS.PRECO, PRECOSESPECIAIS.MENORPRECO, "
    "PRECOSESPECIAIS.CODGRADE FROM PRECOSESPECIAIS"_s;

TCondicao porChavePrecosDiferenciados(const QString &pCodprod, const QString &pCodcliente_status,
                                      const QDate &pDatainicial, const QDate &pDatafinal,
                                      const QString &pCodgrade)
{
    return TCondicao(u"CODPROD = :CODPROD AND CODCLIENTE_STATUS = :CODCLIENTE_STATUS AND "
                     "DATAINICIAL = :DATAINICIAL AND DATAFINAL = :DATAFINAL AND "
                     "CODGRADE = :CODGRADE"_s)
        .Valor(u"CODPROD"_s, pCodprod)
        .Valor(u"CODCLIENTE_STATUS"_s, pCodcliente_status)
        .Valor(u"DATAINICIAL"_s, pDatainicial)
        .Valor(u"DATAFINAL"_s, pDatafinal)
        .Valor(u"CODGRADE"_s, pCodgrade);
}

TCondicao chaveDe(const TPrecosespeciais &pPreco)
{
    return porChavePrecosDiferenciados(pPreco.Codprod, pPreco.Codcliente_status, pPreco.Datainicial,
                                       pPreco.Datafinal, pPreco.Codgrade);
}

} // namespace

TPrecosespeciaisDao::TPrecosespeciaisDao(TFbConexao &pConexao)
    : TDaoPorChave(
        pConexao, u"PRECOSESPECIAIS"_s, g_colunasPrecosDiferenciados,
        {u"CODPROD"_s, u"CODCLIENTE_STATUS"_s, u"DATAINICIAL"_s, u"DATAFINAL"_s, u"CODGRADE"_s},
        u"TPrecosespeciaisDao"_s)
{}

std::optional<TColPrecosespeciais>
TPrecosespeciaisDao::RetornaColecao(const TCondicao &pCondicao) const
{
    return LeComTextoDoChamador<TColPrecosespeciais>(vConexao, g_selectPrecosDiferenciados,
                                                     g_colunasPrecosDiferenciados, pCondicao);
}

std::optional<TPrecosespeciais>
TPrecosespeciaisDao::RetornaPrecoEspecial(const TCondicao &pCondicao) const
{
    const std::optional<TColPrecosespeciais> precos = RetornaColecao(pCondicao);
    if (!precos)
        return std::nullopt;
    return precos->first();
}

std::optional<TPrecosespeciais>
TPrecosespeciaisDao::Retorna(const QString &pCodprod, const QString &pCodcliente_status,
                             const QDate &pDatainicial, const QDate &pDatafinal,
                             const QString &pCodgrade) const
{
    return primeiro(porChavePrecosDiferenciados(pCodprod, pCodcliente_status, pDatainicial,
                                                pDatafinal, pCodgrade));
}

std::optional<QStringList> TPrecosespeciaisDao::RetornaCodProd(const TCondicao &pCondicao) const
{
    QStringList codigos;
    ColunasDao::percorre(
        vConexao,
        pCondicao.Vazia() ? u"SELECT CODPROD FROM PRECOSESPECIAIS"_s
                          : u"SELECT CODPROD FROM PRECOSESPECIAIS\n"_s + pCondicao.Fragmento(),
        [&](TQueryBdeDbExpress &pQry) { pCondicao.Aplica(pQry); },
        [&](const TQueryBdeDbExpress &pQry) { codigos << pQry.Fields(0).AsString(); });
    if (codigos.isEmpty())
        return std::nullopt;
    return codigos;
}

std::optional<TColPrecosespeciais>
TPrecosespeciaisDao::RetornaColecaoEspecifica(const TCondicao &pCondicao) const
{
    // Rows for every customer, a class or a sale type name no customer: the name stays empty.
    return LeComTextoDoChamador<TColPrecosespeciais>(
        vConexao,
        u"SELECT PRECOSESPECIAIS.*, PRODUTO.DESCRICAO AS DESCRICAOPRODUTO, "
        "COALESCE(CLIENTE.NOME, '') AS NOMECLIENTE FROM PRECOSESPECIAIS "
        "INNER JOIN PRODUTO ON PRODUTO.CODPROD = PRECOSESPECIAIS.CODPROD "
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PRECOSESPECIAIS.CODCLIENTE_STATUS"_s,
        g_colunasEspecificas, pCondicao);
}

bool TPrecosespeciaisDao::Insere(const TPrecosespeciais &pPrecosespeciais) const
{
    return insere(pPrecosespeciais);
}

bool TPrecosespeciaisDao::Update(const TPrecosespeciais &pPrecosespeciais) const
{
    const TCondicao chave = chaveDe(pPrecosespeciais);
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE PRECOSESPECIAIS SET PRECO = :PRECO, MENORPRECO = :MENORPRECO WHERE "_s
            + chave.Fragmento(),
        [&](TQueryBdeDbExpress &pQry) {
            pQry.ParamByName(u"PRECO"_s).AsFloat(pPrecosespeciais.Preco);
            pQry.ParamByName(u"MENORPRECO"_s).AsFloat(pPrecosespeciais.Menorpreco);
            chave.Aplica(pQry);
        },
        TOperacaoDao::Atualizacao, u"TPrecosespeciaisDao"_s);
}

bool TPrecosespeciaisDao::Deleta(const QString &pCodprod, const QString &pCodcliente_status,
                                 const QDate &pDatainicial, const QDate &pDatafinal,
                                 const QString &pCodgrade) const
{
    return deleta(porChavePrecosDiferenciados(pCodprod, pCodcliente_status, pDatainicial,
                                              pDatafinal, pCodgrade));
}

bool TPrecosespeciaisDao::InsereColecao(const TColPrecosespeciais &pPrecosespeciais) const
{
    return ParaCadaElemento(pPrecosespeciais,
                            [this](const TPrecosespeciais &p) { return Insere(p); });
}

bool TPrecosespeciaisDao::UpdateColecao(const TColPrecosespeciais &pPrecosespeciais) const
{
    return ParaCadaElemento(pPrecosespeciais,
                            [this](const TPrecosespeciais &p) { return Update(p); });
}
