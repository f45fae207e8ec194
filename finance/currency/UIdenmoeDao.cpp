#include "finance/currency/UIdenmoeDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {
const TColunasDao g_colunasIdenmoe = {
    {u"CODMOEDA"_s, {}}, {u"DESCRICAO"_s, {}}, {u"SIMBOLO"_s, {}},
    {u"MASCARA"_s, {}},  {u"MULTDIV"_s, {}},
};

TCondicao porCodigoIdenmoe(const QString &pCodmoeda)
{
    return TCondicao(u"CODMOEDA = :CODMOEDA"_s).Valor(u"CODMOEDA"_s, pCodmoeda);
}
} // namespace

TIdenmoeDao::TIdenmoeDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"IDENMOE"_s, g_colunasIdenmoe, QStringList{u"CODMOEDA"_s},
                   u"TIdenmoeDao"_s)
{}

std::optional<TColIdenmoe> TIdenmoeDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TIdenmoe> TIdenmoeDao::FRetorna(const QString &pCodmoeda) const
{
    return primeiro(porCodigoIdenmoe(pCodmoeda));
}

bool TIdenmoeDao::FInsere(const TIdenmoe &pIdenmoe) const
{
    insere(pIdenmoe);
    return true;
}

bool TIdenmoeDao::FUpdate(const TIdenmoe &pIdenmoe) const
{
    atualiza(pIdenmoe);
    return true;
}

bool TIdenmoeDao::FDeleta(const QString &pCodmoeda) const
{
    deleta(porCodigoIdenmoe(pCodmoeda));
    return true;
}

bool TIdenmoeDao::FInsereColecao(const TColIdenmoe &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TIdenmoe &m) { return FInsere(m); });
}

bool TIdenmoeDao::FUpdateColecao(const TColIdenmoe &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TIdenmoe &m) { return FUpdate(m); });
}
