#include "parameters/company/UForpgtoDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasForpgto = {
    {u"CODFORMA"_s, u"Codforma"_s},       {u"DESCFORMA"_s, u"Descforma"_s},
    {u"ORIGDEST"_s, u"Origdest"_s},       {u"TIPOLANPAG"_s, u"Tipolanpag"_s},
    {u"TIPOLANREC"_s, u"Tipolanrec"_s},   {u"CONTACXAREC"_s, u"Contacxarec"_s},
    {u"CONTACXAPAG"_s, u"Contacxapag"_s}, {u"TIPOPAGTO"_s, u"Tipopagto"_s, TTipoColuna::Inteiro},
};

TCondicao porCodigoForpgto(const QString &pCodforma)
{
    return TCondicao(u"CODFORMA = :CODFORMA"_s).Valor(u"CODFORMA"_s, pCodforma);
}

} // namespace

TForpgtoDao::TForpgtoDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"FORPGTO"_s, g_colunasForpgto, {u"CODFORMA"_s}, u"TForpgtoDao"_s)
{}

std::optional<TColForpgto> TForpgtoDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TForpgto> TForpgtoDao::FRetorna(const QString &pCodforma) const
{
    return primeiro(porCodigoForpgto(pCodforma));
}

bool TForpgtoDao::FInsere(const TForpgto &pForpgto) const
{
    return insere(pForpgto);
}

bool TForpgtoDao::FUpdate(const TForpgto &pForpgto) const
{
    return atualiza(pForpgto);
}

bool TForpgtoDao::FDeleta(const QString &pCodforma) const
{
    return deleta(porCodigoForpgto(pCodforma));
}

bool TForpgtoDao::FInsereColecao(const TColForpgto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TForpgto &f) { return FInsere(f); });
}

bool TForpgtoDao::FUpdateColecao(const TColForpgto &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TForpgto &f) { return FUpdate(f); });
}
