#include "core/data/UCamposobrigatoriosDAO.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCamposobrigatorios = u"TCamposobrigatoriosDAO"_s;
const QString g_selecaoCamposobrigatorios =
    u"SELECT ID, ROTINA, CAMPO, OBRIGATORIO FROM CAMPOSOBRIGATORIOS"_s;

TCamposobrigatorios leCampoCamposobrigatorios(const TQueryBdeDbExpress &pQry)
{
    TCamposobrigatorios campo;
    campo.Id = pQry.FieldByName(u"ID"_s).AsInteger();
    campo.Rotina = pQry.FieldByName(u"ROTINA"_s).AsString();
    campo.Campo = pQry.FieldByName(u"CAMPO"_s).AsString();
    campo.Obrigatorio = pQry.FieldByName(u"OBRIGATORIO"_s).AsInteger();
    return campo;
}

} // namespace

TCamposobrigatorios TCamposobrigatoriosDAO::Retorna(const QString &pRotina,
                                                    const QString &pCampo) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoCamposobrigatorios + u"\rWHERE ROTINA = :ROTINA AND CAMPO = :CAMPO"_s);
    qry.ParamByName(u"ROTINA"_s).AsString(pRotina);
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo);
    qry.Open();
    return qry.IsEmpty() ? TCamposobrigatorios() : leCampoCamposobrigatorios(qry);
}

std::optional<TColCamposobrigatorios>
TCamposobrigatoriosDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(g_selecaoCamposobrigatorios);
    pCondicao.AcrescentaEm(qry);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    TColCamposobrigatorios lista;
    for (qry.First(); !qry.Eof(); qry.Next())
        lista.Adiciona(leCampoCamposobrigatorios(qry));
    return lista;
}

bool TCamposobrigatoriosDAO::AlteraOuInsere(const TCamposobrigatorios &pCamposobrigatorios) const
{
    return gravaDao(
        vConexao,
        u"UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (ID, ROTINA, CAMPO, OBRIGATORIO)\r"
        "VALUES (:ID, :ROTINA, :CAMPO, :OBRIGATORIO)"_s,
        [&](TQueryBdeDbExpress &qry) {
            qry.ParamByName(u"ID"_s).AsInteger(pCamposobrigatorios.Id);
            qry.ParamByName(u"ROTINA"_s).AsString(pCamposobrigatorios.Rotina);
            qry.ParamByName(u"CAMPO"_s).AsString(pCamposobrigatorios.Campo);
            qry.ParamByName(u"OBRIGATORIO"_s).AsInteger(pCamposobrigatorios.Obrigatorio);
        },
        TOperacaoDao::Insercao, g_classeCamposobrigatorios);
}

bool TCamposobrigatoriosDAO::InsereColecao(const TColCamposobrigatorios &pCamposobrigatorios) const
{
    return ParaCadaElemento(pCamposobrigatorios,
                            [this](const TCamposobrigatorios &c) { return AlteraOuInsere(c); });
}

bool TCamposobrigatoriosDAO::Deleta(int pId) const
{
    return gravaDao(
        vConexao, u"DELETE FROM CAMPOSOBRIGATORIOS WHERE ID = :ID"_s,
        [&](TQueryBdeDbExpress &qry) { qry.ParamByName(u"ID"_s).AsInteger(pId); },
        TOperacaoDao::Exclusao, g_classeCamposobrigatorios);
}
