#include "purchasing/model/UChavenfevinculadacte_nfentrcmatDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasChavenfevinculadacte = {
    {u"CODIGO"_s, u"Codigo"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"NUMERONF"_s, u"Numeronf"_s},
    {u"CHAVEACESSO"_s, u"Chaveacesso"_s},
    {u"MODELOCHAVE"_s, u"Modelochave"_s},
    {u"NFENTRC_CODEMPRESA"_s, u"Nfentrc_codempresa"_s},
    {u"NFENTRC_CODFORNEC"_s, u"Nfentrc_codfornec"_s},
    {u"NFENTRC_NUMERONF"_s, u"Nfentrc_numeronf"_s},
};

TCondicao porCodigo(int pCodigo)
{
    return TCondicao(u"CODIGO = :CODIGO"_s).Valor(u"CODIGO"_s, pCodigo);
}

} // namespace

TChavenfevinculadacte_nfentrcmatDao::TChavenfevinculadacte_nfentrcmatDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CHAVENFEVINCULADACTE_NFENTRCMAT"_s, g_colunasChavenfevinculadacte, {u"CODIGO"_s},
                   u"TChavenfevinculadacte_nfentrcmatDao"_s)
{}

std::optional<TColChavenfevinculadacte_nfentrcmat>
TChavenfevinculadacte_nfentrcmatDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TChavenfevinculadacte_nfentrcmat>
TChavenfevinculadacte_nfentrcmatDao::FRetorna(int pCodigo) const
{
    return primeiro(porCodigo(pCodigo));
}

std::optional<TChavenfevinculadacte_nfentrcmat>
TChavenfevinculadacte_nfentrcmatDao::FRetorna(const QString &pChaveNfe) const
{
    return primeiro(
        TCondicao(u"CHAVEACESSO = :PCHAVEACESSO"_s).Valor(u"PCHAVEACESSO"_s, pChaveNfe));
}

bool TChavenfevinculadacte_nfentrcmatDao::FInsere(
    const TChavenfevinculadacte_nfentrcmat &pObjeto) const
{
    insere(pObjeto);
    return true;
}

bool TChavenfevinculadacte_nfentrcmatDao::FInsereColecao(
    const TColChavenfevinculadacte_nfentrcmat &pLista) const
{
    return ParaCadaElemento(pLista, [this](const auto &o) { return FInsere(o); });
}

bool TChavenfevinculadacte_nfentrcmatDao::FUpdate(
    const TChavenfevinculadacte_nfentrcmat &pObjeto) const
{
    return atualiza(pObjeto);
}

bool TChavenfevinculadacte_nfentrcmatDao::FUpdateColecao(
    const TColChavenfevinculadacte_nfentrcmat &pLista) const
{
    return ParaCadaElemento(pLista, [this](const auto &o) { return FUpdate(o); });
}

bool TChavenfevinculadacte_nfentrcmatDao::FDeleta(int pCodigo) const
{
    deleta(porCodigo(pCodigo));
    return true;
}
