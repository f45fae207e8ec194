#include "parameters/company/UPaisesDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasPaises = {
    {u"CODPAIS"_s, u"Codpais"_s},
    {u"NOMEPAIS"_s, u"Nomepais"_s},
};

TCondicao porCodigoPaises(const QString &pCodpais)
{
    return TCondicao(u"CODPAIS = :CODPAIS"_s).Valor(u"CODPAIS"_s, pCodpais);
}

} // namespace

TPaisesDao::TPaisesDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"PAISES"_s, g_colunasPaises, {u"CODPAIS"_s}, u"TPaisesDao"_s)
{}

std::optional<TPaises> TPaisesDao::Retorna(const QString &pCodpais) const
{
    return primeiro(porCodigoPaises(pCodpais));
}

bool TPaisesDao::Insere(const TPaises &pPais) const
{
    insere(pPais);
    return true;
}

bool TPaisesDao::Update(const TPaises &pPais) const
{
    atualiza(pPais);
    return true;
}

bool TPaisesDao::Deleta(const QString &pCodpais) const
{
    deleta(porCodigoPaises(pCodpais));
    return true;
}

bool TPaisesDao::InsereColecao(const TColPaises &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPaises &p) { return Insere(p); });
}

bool TPaisesDao::UpdateColecao(const TColPaises &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TPaises &p) { return Update(p); });
}

QString TPaisesDao::RetornaPaisBrasil() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select Coalesce(Paises.Codpais,'') Pais From Paises "
            "Where Upper(Paises.Nomepais) Like '%BRASIL%'"_s);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"PAIS"_s).AsString();
}
