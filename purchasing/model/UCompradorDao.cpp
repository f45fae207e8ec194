#include "purchasing/model/UCompradorDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasComprador = {
    {u"CODCOMPRADOR"_s, u"Codcomprador"_s},
    {u"NOME"_s, u"Nome"_s},
    {u"LIMITESEMAUTORIZACAO"_s, u"Limitesemautorizacao"_s, TTipoColuna::Real},
    {u"EMAIL"_s, u"Email"_s},
};

TCondicao porChave(const QString &pCodcomprador)
{
    return TCondicao(u"CODCOMPRADOR = :CODCOMPRADOR"_s).Valor(u"CODCOMPRADOR"_s, pCodcomprador);
}

} // namespace

TCompradorDao::TCompradorDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"COMPRADOR"_s, g_colunasComprador, {u"CODCOMPRADOR"_s}, u"TCompradorDao"_s)
{}

std::optional<TColComprador> TCompradorDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TComprador> TCompradorDao::FRetorna(const QString &pCodcomprador) const
{
    return primeiro(porChave(pCodcomprador));
}

bool TCompradorDao::FInsere(const TComprador &pObjeto) const
{
    insere(pObjeto);
    return true;
}

bool TCompradorDao::FInsereColecao(const TColComprador &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TComprador &o) { return FInsere(o); });
}

bool TCompradorDao::FUpdate(const TComprador &pObjeto) const
{
    atualiza(pObjeto);
    return true;
}

bool TCompradorDao::FUpdateColecao(const TColComprador &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TComprador &o) { return FUpdate(o); });
}

bool TCompradorDao::FDeleta(const QString &pCodcomprador) const
{
    deleta(porChave(pCodcomprador));
    return true;
}
