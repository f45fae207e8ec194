#include "core/data/UCamposhabilitadosusuarioDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/GravaDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "platform/EBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeCamposhabilitadosusuario = u"TCamposhabilitadosusuarioDao"_s;

TCamposhabilitadosusuario leCampoCamposhabilitadosusuario(const TQueryBdeDbExpress &pQry)
{
    TCamposhabilitadosusuario campo;
    campo.Id_CadastroCamposRotina = pQry.FieldByName(u"ID_CADASTROCAMPOSROTINA"_s).AsInteger();
    campo.Usuario = pQry.FieldByName(u"USUARIO"_s).AsString();
    campo.Permitido = pQry.FieldByName(u"PERMITIDO"_s).AsInteger();
    return campo;
}

} // namespace

std::optional<TCamposhabilitadosusuario>
TCamposhabilitadosusuarioDao::Retorna(int pId_CadastroCamposRotina, const QString &pUsuario) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CAMPOSHABILITADOSUSUARIO\r"
            "WHERE Id_CadastroCamposRotina = :Id_CadastroCamposRotina AND USUARIO = :USUARIO"_s);
    qry.ParamByName(u"Id_CadastroCamposRotina"_s).AsInteger(pId_CadastroCamposRotina);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    return leCampoCamposhabilitadosusuario(qry);
}

std::optional<TColCamposhabilitadosusuario>
TCamposhabilitadosusuarioDao::RetornaColecao(const TCondicao &pCondicao) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" Select * From Camposhabilitadosusuario "_s);
    pCondicao.AcrescentaEm(qry);
    qry.Open();
    if (qry.IsEmpty())
        return std::nullopt;
    TColCamposhabilitadosusuario lista;
    for (qry.First(); !qry.Eof(); qry.Next())
        lista.Adiciona(leCampoCamposhabilitadosusuario(qry));
    return lista;
}

bool TCamposhabilitadosusuarioDao::grava(const QString &pSql, TOperacaoDao pOperacao,
                                         const TCamposhabilitadosusuario &pObjeto) const
{
    return gravaDao(
        vConexao, pSql,
        [&](TQueryBdeDbExpress &qry) {
            qry.ParamByName(u"Id_CadastroCamposRotina"_s)
                .AsInteger(pObjeto.Id_CadastroCamposRotina);
            qry.ParamByName(u"Usuario"_s).AsString(pObjeto.Usuario);
            qry.ParamByName(u"Permitido"_s).AsInteger(pObjeto.Permitido);
        },
        pOperacao, g_classeCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::Insere(
    const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const
{
    return grava(
        u"INSERT INTO Camposhabilitadosusuario (Id_CadastroCamposRotina, Usuario, Permitido)\r"
        "VALUES (:Id_CadastroCamposRotina, :Usuario, :Permitido)"_s,
        TOperacaoDao::Insercao, vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::InsereColecao(
    const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario) const
{
    return ParaCadaElemento(vpColeCamposhabilitadosusuario,
                            [this](const TCamposhabilitadosusuario &c) { return Insere(c); });
}

bool TCamposhabilitadosusuarioDao::Update(
    const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const
{
    return grava(
        u"UPDATE Camposhabilitadosusuario SET Permitido = :Permitido\r"
        "WHERE Id_CadastroCamposRotina = :Id_CadastroCamposRotina AND Usuario = :Usuario"_s,
        TOperacaoDao::Atualizacao, vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::UpdateColecao(
    const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario) const
{
    return ParaCadaElemento(vpColeCamposhabilitadosusuario,
                            [this](const TCamposhabilitadosusuario &c) { return Update(c); });
}

bool TCamposhabilitadosusuarioDao::AlteraOuInsere(
    const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario) const
{
    return grava(u"UPDATE OR INSERT INTO Camposhabilitadosusuario (Id_CadastroCamposRotina, "
                 u"Usuario, Permitido)\r"
                 "VALUES (:Id_CadastroCamposRotina, :Usuario, :Permitido)\r"
                 "MATCHING (Id_CadastroCamposRotina, Usuario)"_s,
                 TOperacaoDao::AtualizacaoOuInsercao, vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::Deleta(int pId_CadastroCamposRotina,
                                          const QString &pUsuario) const
{
    return gravaDao(
        vConexao,
        u"DELETE FROM Camposhabilitadosusuario\r"
        "WHERE Id_CadastroCamposRotina = :Id_CadastroCamposRotina AND Usuario = :Usuario"_s,
        [&](TQueryBdeDbExpress &qry) {
            qry.ParamByName(u"Id_CadastroCamposRotina"_s).AsInteger(pId_CadastroCamposRotina);
            qry.ParamByName(u"Usuario"_s).AsString(pUsuario);
        },
        TOperacaoDao::Exclusao, g_classeCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::UsuarioTemPermissaoNoCampo(int pId,
                                                              const QString &pUsuario) const
{
    try {
        // Id and user travel as parameters, not pasted into the text.
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select Coalesce(Cph.Permitido,0) as Permitido from Camposhabilitadosusuario Cph\r"
                "where Cph.Id_CadastroCamposRotina = :Id and Cph.Usuario = :Usuario"_s);
        qry.ParamByName(u"Id"_s).AsInteger(pId);
        qry.ParamByName(u"Usuario"_s).AsString(pUsuario.toUpper());
        qry.Open();
        return !qry.IsEmpty() && qry.FieldByName(u"PERMITIDO"_s).AsInteger() == 1;
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)));
    }
}
