#include "tax/config/UPerfilimposto_tributacao_ufDAO.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPerfilimpostotributacaouf = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ID_PERFILIMPOSTO"_s, u"Id_perfilimposto"_s, TTipoColuna::Inteiro},
    {u"ID_PERFILIMPOSTO_TRIBUTACAO"_s, u"Id_perfilimposto_tributacao"_s, TTipoColuna::Inteiro},
    {u"UF"_s, u"Uf"_s},
    {u"CST"_s, u"CST"_s},
    {u"CSOSN"_s, u"CSOSN"_s},
    {u"CFOP"_s, u"CFOP"_s},
    {u"ALIQICMS"_s, u"Aliqicms"_s, TTipoColuna::Real},
    {u"BASEICMS"_s, u"Baseicms"_s, TTipoColuna::Real},
    {u"ALIQICMSST"_s, u"Aliqicmsst"_s, TTipoColuna::Real},
    {u"BASEICMSST"_s, u"Baseicmsst"_s, TTipoColuna::Real},
    {u"MVAICMSST"_s, u"Mvaicmsst"_s, TTipoColuna::Real},
    {u"ALIQFCP"_s, u"Aliqfcp"_s, TTipoColuna::Real},
    {u"ALIQFCPST"_s, u"Aliqfcpst"_s, TTipoColuna::Real},
    {u"MOTIVODESONERACAO"_s, u"MotivoDesoneracao"_s, TTipoColuna::Inteiro},
};

} // namespace

TPerfilimposto_tributacao_ufDAO::TPerfilimposto_tributacao_ufDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO_TRIBUTACAO_UF"_s, g_colunasPerfilimpostotributacaouf, {u"ID"_s},
                   u"TPerfilimposto_tributacao_ufDAO"_s)
{}

std::optional<TPerfilimposto_tributacao_uf> TPerfilimposto_tributacao_ufDAO::Retorna(int pId) const
{
    return primeiro(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
}

bool TPerfilimposto_tributacao_ufDAO::Insere(
    const TPerfilimposto_tributacao_uf &pTributacaoUF) const
{
    insere(pTributacaoUF);
    return true;
}

bool TPerfilimposto_tributacao_ufDAO::Update(
    const TPerfilimposto_tributacao_uf &pTributacaoUF) const
{
    atualiza(pTributacaoUF);
    return true;
}

bool TPerfilimposto_tributacao_ufDAO::Deleta(int pId, int pIdTribEspecifica) const
{
    TCondicao condicao(
        u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s
        + (pIdTribEspecifica > 0
               ? u" AND ID_PERFILIMPOSTO_TRIBUTACAO = :ID_PERFILIMPOSTO_TRIBUTACAO "_s
               : QString()));
    condicao.Valor(u"ID_PERFILIMPOSTO"_s, pId);
    if (pIdTribEspecifica > 0)
        condicao.Valor(u"ID_PERFILIMPOSTO_TRIBUTACAO"_s, pIdTribEspecifica);
    deleta(condicao);
    return true;
}

bool TPerfilimposto_tributacao_ufDAO::InsereColecao(
    const TColPerfilimposto_tributacao_uf &pLista) const
{
    return ParaCadaElemento(pLista,
                            [this](const TPerfilimposto_tributacao_uf &u) { return Insere(u); });
}

bool TPerfilimposto_tributacao_ufDAO::UpdateColecao(
    const TColPerfilimposto_tributacao_uf &pLista) const
{
    return ParaCadaElemento(pLista,
                            [this](const TPerfilimposto_tributacao_uf &u) { return Update(u); });
}
