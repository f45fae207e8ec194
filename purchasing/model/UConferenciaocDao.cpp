#include "purchasing/model/UConferenciaocDao.h"

#include "core/data/ColecaoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasConferenciaoc = {
    {u"NUMEROOC"_s, u"Numerooc"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"DT_ENTREGA"_s, u"Dt_entrega"_s, TTipoColuna::Data},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"CODCOMPRADOR"_s, u"Codcomprador"_s},
    {u"CODSTATUSCONF"_s, u"Codstatusconf"_s, TTipoColuna::Inteiro},
    {u"DT_CONFERENCIA"_s, u"Dt_conferencia"_s, TTipoColuna::Data},
};

TCondicao porChaveConferenciaoc(const QString &pNumerooc)
{
    return TCondicao(u"NUMEROOC = :NUMEROOC"_s).Valor(u"NUMEROOC"_s, pNumerooc);
}

} // namespace

TConferenciaocDao::TConferenciaocDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"CONFERENCIAOC"_s, g_colunasConferenciaoc, {u"NUMEROOC"_s},
                   u"TConferenciaocDao"_s)
{}

std::optional<TColConferenciaoc> TConferenciaocDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TConferenciaoc> TConferenciaocDao::FRetorna(const QString &pNumerooc) const
{
    return primeiro(porChaveConferenciaoc(pNumerooc));
}

bool TConferenciaocDao::FInsere(const TConferenciaoc &pObjeto) const
{
    insere(pObjeto);
    return true;
}

bool TConferenciaocDao::FInsereColecao(const TColConferenciaoc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConferenciaoc &o) { return FInsere(o); });
}

bool TConferenciaocDao::FUpdate(const TConferenciaoc &pObjeto) const
{
    atualiza(pObjeto);
    return true;
}

bool TConferenciaocDao::FUpdateColecao(const TColConferenciaoc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TConferenciaoc &o) { return FUpdate(o); });
}

bool TConferenciaocDao::FDeleta(const QString &pNumerooc) const
{
    deleta(porChaveConferenciaoc(pNumerooc));
    return true;
}
