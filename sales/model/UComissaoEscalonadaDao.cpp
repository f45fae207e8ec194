#include "sales/model/UComissaoEscalonadaDao.h"

using namespace Qt::StringLiterals;

TComissaoEscalonadaDao::TComissaoEscalonadaDao(TFbConexao &pConexao)
    : TGenericDAOTipado<TComissaoEscalonada>(pConexao, u"CAD_COMISSAO_ESCALONADA"_s)
{}

std::optional<TColComissaoEscalonada>
TComissaoEscalonadaDao::RetornaColecao(const TCondicao &pCondicao)
{
    const std::optional<QList<TComissaoEscalonada>> lista = RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColComissaoEscalonada resultado;
    for (const TComissaoEscalonada &faixa : *lista)
        resultado.Adiciona(faixa);
    return resultado;
}

bool TComissaoEscalonadaDao::InsereColecao(TColComissaoEscalonada &pColComissaoEscalonada)
{
    for (TComissaoEscalonada &faixa : pColComissaoEscalonada)
        Insere(faixa);
    return true;
}
