#include "purchasing/model/UModelosnfDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasModelosnf = {
    {u"MODELO"_s, u"Modelo"_s},
    {u"DESCRICAO"_s, u"Descricao"_s},
};

TCondicao porModelo(const QString &pModelo)
{
    return TCondicao(u"MODELO = :MODELO"_s).Valor(u"MODELO"_s, pModelo);
}

} // namespace

TModelosnfDao::TModelosnfDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"MODELOSNF"_s, g_colunasModelosnf, {u"MODELO"_s}, u"TModelosnfDao"_s)
{}

std::optional<TColModelosnf> TModelosnfDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TModelosnf> TModelosnfDao::FRetorna(const QString &pModelo) const
{
    return primeiro(porModelo(pModelo));
}

bool TModelosnfDao::FInsere(const TModelosnf &pModelosnf) const
{
    insere(pModelosnf);
    return true;
}

bool TModelosnfDao::FInsereColecao(const TColModelosnf &pModelosnf) const
{
    return ParaCadaElemento(pModelosnf, [this](const TModelosnf &m) { return FInsere(m); });
}

bool TModelosnfDao::FUpdate(const TModelosnf &pModelosnf) const
{
    atualiza(pModelosnf);
    return true;
}

bool TModelosnfDao::FUpdateColecao(const TColModelosnf &pModelosnf) const
{
    return ParaCadaElemento(pModelosnf, [this](const TModelosnf &m) { return FUpdate(m); });
}

bool TModelosnfDao::FDeleta(const QString &pModelo) const
{
    deleta(porModelo(pModelo));
    return true;
}
