#include "tax/config/UPerfilimposto_tributacaoDAO.h"

#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"

using namespace Qt::StringLiterals;

namespace {

/// The condition of the profile followed, on a line of its own, by the caller's further tests.
TCondicao doPerfil(int pId, const TCondicao &pCondicao)
{
    QString fragmento = u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO_"_s;
    if (!pCondicao.Vazia())
        fragmento += u'\r' + pCondicao.Fragmento();
    TCondicao resultado(fragmento);
    resultado.Valor(u"ID_PERFILIMPOSTO_"_s, pId);
    for (const auto &[nome, valor] : pCondicao.Valores())
        resultado.Valor(nome, valor);
    return resultado;
}

} // namespace

TPerfilimposto_tributacaoDAO::TPerfilimposto_tributacaoDAO(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"PERFILIMPOSTO_TRIBUTACAO"_s)
{}

std::optional<TColPerfilimposto_tributacao>
TPerfilimposto_tributacaoDAO::RetornaColecao(const TCondicao &pCondicao, bool pTributacaoUF)
{
    const std::optional<QList<TPerfilimposto_tributacao>> lista = RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColPerfilimposto_tributacao resultado;
    resultado.append(*lista);
    if (pTributacaoUF) {
        const TPerfilimposto_tributacao_ufDAO daoUF(vConexao);
        for (TPerfilimposto_tributacao &tributacao : resultado)
            tributacao.ListaTributacaoUF = daoUF.RetornaColecao(
                TCondicao(u"WHERE ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO AND "
                          "ID_PERFILIMPOSTO_TRIBUTACAO = :ID_PERFILIMPOSTO_TRIBUTACAO"_s)
                    .Valor(u"ID_PERFILIMPOSTO"_s, tributacao.Id_perfilimposto)
                    .Valor(u"ID_PERFILIMPOSTO_TRIBUTACAO"_s, tributacao.Id));
    }
    return resultado;
}

std::optional<TPerfilimposto_tributacao>
TPerfilimposto_tributacaoDAO::Retorna(int pId, const TCondicao &pCondicao)
{
    return TGenericDAOTipado::Retorna(doPerfil(pId, pCondicao));
}

bool TPerfilimposto_tributacaoDAO::Insere(TPerfilimposto_tributacao &pTributacao)
{
    return TGenericDAOTipado::Insere(pTributacao, u"ID"_s);
}

bool TPerfilimposto_tributacaoDAO::Update(const TPerfilimposto_tributacao &pTributacao)
{
    Atualiza(pTributacao, TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pTributacao.Id));
    return true;
}

bool TPerfilimposto_tributacaoDAO::Deleta(int pId_PerfilImposto, int pId_Tributacao)
{
    TCondicao condicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s
                       + (pId_Tributacao > 0 ? u" AND ID = :ID"_s : QString()));
    condicao.Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto);
    if (pId_Tributacao > 0)
        condicao.Valor(u"ID"_s, pId_Tributacao);
    TGenericDAO::Deleta(condicao);
    return true;
}

bool TPerfilimposto_tributacaoDAO::InsereColecao(TColPerfilimposto_tributacao &pLista)
{
    for (TPerfilimposto_tributacao &tributacao : pLista)
        if (!Insere(tributacao))
            return false;
    return true;
}

bool TPerfilimposto_tributacaoDAO::UpdateColecao(const TColPerfilimposto_tributacao &pLista)
{
    for (const TPerfilimposto_tributacao &tributacao : pLista)
        if (!Update(tributacao))
            return false;
    return true;
}
