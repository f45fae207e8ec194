#include "finance/cash/UPericxaDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPericxa = {
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"DATAINI"_s, u"Dataini"_s, TTipoColuna::Data},
    {u"DATAFIM"_s, u"Datafim"_s, TTipoColuna::Data},
};

TCondicao porFilial(const QString &pCodempresa)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodempresa);
}

} // namespace

TPericxaDao::TPericxaDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERICXA"_s, g_colunasPericxa, QStringList{u"CODEMPRESA"_s},
                   u"TPericxaDao"_s)
{}

std::optional<TColPericxa> TPericxaDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TPericxa> TPericxaDao::FRetorna(const QString &pCodempresa) const
{
    return primeiro(porFilial(pCodempresa));
}

bool TPericxaDao::FInsere(const TPericxa &pPericxa) const
{
    insere(pPericxa);
    return true;
}

bool TPericxaDao::FInsereColecao(const TColPericxa &pPericxa) const
{
    return ParaCadaElemento(pPericxa, [this](const TPericxa &p) { return FInsere(p); });
}

bool TPericxaDao::FUpdate(const TPericxa &pPericxa) const
{
    atualiza(pPericxa);
    return true;
}

bool TPericxaDao::FUpdateColecao(const TColPericxa &pPericxa) const
{
    return ParaCadaElemento(pPericxa, [this](const TPericxa &p) { return FUpdate(p); });
}

bool TPericxaDao::FDeleta(const QString &pCodempresa) const
{
    deleta(porFilial(pCodempresa));
    return true;
}
