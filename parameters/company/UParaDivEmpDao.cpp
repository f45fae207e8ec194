#include "parameters/company/UParaDivEmpDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UParaDivDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParaDivEmp = {
    {u"ID_CODEMPRESA"_s, u"Id_CodEmpresa"_s},
    {u"ID_DESCRICAO"_s, u"Id_Descricao"_s},
    {u"TIPO"_s, u"Tipo"_s},
    {u"CAMPOSTRING"_s, u"CampoString"_s},
    {u"CAMPOCHAR"_s, u"CampoChar"_s},
    {u"CAMPODATE"_s, u"CampoDate"_s, TTipoColuna::Data},
    {u"CAMPOINTEGER"_s, u"CampoInteger"_s, TTipoColuna::Inteiro},
    {u"CAMPOFLOAT"_s, u"CampoFloat"_s, TTipoColuna::Real},
    {u"CAMPOBLOB"_s, u"CampoBlob"_s, TTipoColuna::Memo},
    {u"LEGENDA"_s, u"Legenda"_s, TTipoColuna::Texto, true},
    {u"UTILIZA_PAINEL_REGRAS"_s, u"Utiliza_Painel_Regras"_s, TTipoColuna::Inteiro, true},
};

TParaDivEmp leParaDivEmp(const TQueryBdeDbExpress &pQry)
{
    const TParaDivEmp paraDivEmp = ColunasDao::LeModelo<TParaDivEmp>(pQry, g_colunasParaDivEmp);
    return ParametroLido(paraDivEmp, paraDivEmp.Id_Descricao);
}

} // namespace

std::optional<TParaDivEmp> TParaDivEmpDao::Retorna(const QString &pCodEmpresa,
                                                   const QString &pParametro) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PARADIVEMP WHERE ID_CODEMPRESA = :ID_CODEMPRESA AND ID_DESCRICAO = "
            u":ID_DESCRICAO"_s);
    qry.ParamByName(u"ID_CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"ID_DESCRICAO"_s).AsString(pParametro);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return leParaDivEmp(qry);
}

std::optional<TColParaDivEmp> TParaDivEmpDao::RetornaColecao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PARADIVEMP"_s);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColParaDivEmp lista;
    for (; !qry.Eof(); qry.Next())
        lista.append(leParaDivEmp(qry));
    return lista;
}

bool TParaDivEmpDao::AlteraOuInsere(const TParaDivEmp &pParaDivEmp) const
{
    const TParaDivEmp gravado = ParametroGuardado(pParaDivEmp, pParaDivEmp.Id_Descricao);
    return gravaParametro(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"PARADIVEMP"_s, g_colunasParaDivEmp,
                                        u"ID_CODEMPRESA, ID_DESCRICAO"_s),
        [&](TQueryBdeDbExpress &qry) {
            ColunasDao::Liga(qry, TObjetoConst(gravado), g_colunasParaDivEmp);
        },
        u"TParaDivEmpDao"_s);
}

bool TParaDivEmpDao::AlteraOuInsereColecao(const TColParaDivEmp &pParaDivEmp) const
{
    return ParaCadaElemento(pParaDivEmp,
                            [this](const TParaDivEmp &p) { return AlteraOuInsere(p); });
}
