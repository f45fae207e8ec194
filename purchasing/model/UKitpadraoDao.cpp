#include "purchasing/model/UKitpadraoDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasKitpadrao = {
    {u"CODKIT"_s, u"Codkit"_s},
    {u"CODPROD"_s, u"Codprod"_s},
    {u"QUANTIDADE"_s, u"Quantidade"_s, TTipoColuna::Real},
};

TCondicao porChave(const QString &pCodkit, const QString &pCodprod)
{
    return TCondicao(u"CODKIT = :CODKIT AND CODPROD = :CODPROD"_s)
        .Valor(u"CODKIT"_s, pCodkit)
        .Valor(u"CODPROD"_s, pCodprod);
}

} // namespace

TKitpadraoDao::TKitpadraoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"KITPADRAO"_s, g_colunasKitpadrao, {u"CODKIT"_s, u"CODPROD"_s},
                   u"TKitpadraoDao"_s)
{}

std::optional<TColKitpadrao> TKitpadraoDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TKitpadrao> TKitpadraoDao::FRetorna(const QString &pCodkit,
                                                  const QString &pCodprod) const
{
    return primeiro(porChave(pCodkit, pCodprod));
}

bool TKitpadraoDao::FInsere(const TKitpadrao &pKitpadrao) const
{
    insere(pKitpadrao);
    return true;
}

bool TKitpadraoDao::FInsereColecao(const TColKitpadrao &pKitpadrao) const
{
    return ParaCadaElemento(pKitpadrao, [this](const TKitpadrao &k) { return FInsere(k); });
}

bool TKitpadraoDao::FUpdate(const TKitpadrao &pKitpadrao) const
{
    atualiza(pKitpadrao);
    return true;
}

bool TKitpadraoDao::FUpdateColecao(const TColKitpadrao &pKitpadrao) const
{
    return ParaCadaElemento(pKitpadrao, [this](const TKitpadrao &k) { return FUpdate(k); });
}

bool TKitpadraoDao::FDeleta(const QString &pCodkit, const QString &pCodprod) const
{
    deleta(porChave(pCodkit, pCodprod));
    return true;
}
