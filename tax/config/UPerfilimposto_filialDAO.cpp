#include "tax/config/UPerfilimposto_filialDAO.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPerfilimpostofilial = {
    {u"ID"_s, u"Id"_s, TTipoColuna::Inteiro},
    {u"ID_PERFILIMPOSTO"_s, u"Id_perfilimposto"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
};

} // namespace

TPerfilimposto_filialDAO::TPerfilimposto_filialDAO(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PERFILIMPOSTO_FILIAL"_s, g_colunasPerfilimpostofilial, {u"ID"_s},
                   u"TPerfilimposto_filialDAO"_s)
{}

std::optional<TPerfilimposto_filial> TPerfilimposto_filialDAO::Retorna(int pId) const
{
    return primeiro(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
}

bool TPerfilimposto_filialDAO::Insere(const TPerfilimposto_filial &pFilial) const
{
    insere(pFilial);
    return true;
}

bool TPerfilimposto_filialDAO::Update(const TPerfilimposto_filial &pFilial) const
{
    atualiza(pFilial);
    return true;
}

bool TPerfilimposto_filialDAO::Deleta(int pId_PerfilImposto) const
{
    deleta(TCondicao(u"ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"_s)
               .Valor(u"ID_PERFILIMPOSTO"_s, pId_PerfilImposto));
    return true;
}

bool TPerfilimposto_filialDAO::InsereColecao(const TColPerfilimposto_filial &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_filial &f) { return Insere(f); });
}

bool TPerfilimposto_filialDAO::UpdateColecao(const TColPerfilimposto_filial &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPerfilimposto_filial &f) { return Update(f); });
}
