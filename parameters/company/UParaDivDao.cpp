#include "parameters/company/UParaDivDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParaDiv = {
    {u"ID_DESCRICAO"_s, u"Id_descricao"_s},
    {u"TIPO"_s, u"Tipo"_s},
    {u"CAMPOSTRING"_s, u"CampoString"_s},
    {u"CAMPOCHAR"_s, u"CampoChar"_s},
    {u"CAMPODATE"_s, u"CampoDate"_s, TTipoColuna::DataHora},
    {u"CAMPOINTEGER"_s, u"CampoInteger"_s, TTipoColuna::Inteiro},
    {u"CAMPOFLOAT"_s, u"CampoFloat"_s, TTipoColuna::Real},
    {u"CAMPOBLOB"_s, u"CampoBlob"_s, TTipoColuna::Memo},
};

const QString g_selecaoParaDiv =
    u"SELECT "_s + ColunasDao::Lista(g_colunasParaDiv, true) + u" FROM PARADIV"_s;

TParaDiv leParaDiv(const TQueryBdeDbExpress &pQry)
{
    const TParaDiv paraDiv = ColunasDao::LeModelo<TParaDiv>(pQry, g_colunasParaDiv);
    return ParametroLido(paraDiv, paraDiv.Id_descricao());
}

} // namespace

bool ParametroSecreto(const QString &pNome)
{
    static const QSet<QString> nomes = {u"SENHAEMAILPADRAOENVIO"_s,
                                        u"SENHAKOVCLOUD"_s,
                                        u"SENHAPROXYKOVCLOUD"_s,
                                        u"SENHAWEBSERVICERPS"_s,
                                        u"KOVHUBAPIDATAANALYTICS_TOKEN"_s,
                                        u"TOKEN_OSTRABANK"_s,
                                        u"VRD_ACCESSKEY"_s};
    return nomes.contains(pNome.toUpper());
}

bool gravaParametro(TFbConexao &pConexao, const QString &pSql,
                    const std::function<void(TQueryBdeDbExpress &)> &pLiga,
                    const QString &pClasseDao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        pLiga(qry);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            u"Ocorreu um erro ao tentar inserir ou atualizar os dados da %1."_s.arg(pClasseDao),
            mensagemDe(e)));
    }
}

TParaDiv TParaDivDao::Retorna(const QString &pParametro) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoParaDiv + u" WHERE ID_DESCRICAO = :ID_DESCRICAO"_s);
    qry.ParamByName(u"ID_DESCRICAO"_s).AsString(pParametro);
    qry.Open();
    return qry.Eof() ? TParaDiv() : leParaDiv(qry);
}

std::optional<TColParaDiv> TParaDivDao::RetornaColecao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoParaDiv);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColParaDiv lista;
    for (; !qry.Eof(); qry.Next())
        lista.append(leParaDiv(qry));
    return lista;
}

bool TParaDivDao::AlteraOuInsere(const TParaDiv &pParadiv) const
{
    const TParaDiv gravado = ParametroGuardado(pParadiv, pParadiv.Id_descricao());
    return gravaParametro(
        vConexao,
        ColunasDao::SqlAtualizaOuInsere(u"PARADIV"_s, g_colunasParaDiv, u"ID_DESCRICAO"_s),
        [&](TQueryBdeDbExpress &qry) {
            ColunasDao::Liga(qry, TObjetoConst(gravado), g_colunasParaDiv);
        },
        u"TParaDivDao"_s);
}

bool TParaDivDao::InsereColecao(const TColParaDiv &pParadiv) const
{
    return ParaCadaElemento(pParadiv, [this](const TParaDiv &p) { return AlteraOuInsere(p); });
}
