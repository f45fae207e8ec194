#include "partners/sellers/UClassCadMetaVendDao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

TClassCadMetaVendDao::TClassCadMetaVendDao(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

void TClassCadMetaVendDao::Inserir(const TClassCadMetaVend &Meta)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"INSERT INTO METAPORVALOR (CODVENDEDOR, MESANO, META, BASE)"
            u" VALUES (:CODVENDEDOR, :MESANO, :META, :BASE)"_s);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(Meta.CodVendedor);
    qry.ParamByName(u"MESANO"_s).AsString(Meta.MesAno);
    qry.ParamByName(u"META"_s).AsFloat(Meta.Meta);
    qry.ParamByName(u"BASE"_s).AsFloat(Meta.Base);
    qry.ExecSql();
}

void TClassCadMetaVendDao::Excluir(const TClassCadMetaVend &Meta)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM METAPORVALOR WHERE CODVENDEDOR = :CODVENDEDOR AND MESANO = :MESANO"_s);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(Meta.CodVendedor);
    qry.ParamByName(u"MESANO"_s).AsString(Meta.MesAno);
    qry.ExecSql();
}

void TClassCadMetaVendDao::ApagaDados(const QString &vfCodVend)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM METAPORVALOR WHERE CODVENDEDOR = :CODVENDEDOR"_s);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(vfCodVend);
    qry.ExecSql();
}

bool TClassCadMetaVendDao::FExisteMeta(const QString &VfCodVend, const QString &VfMesAno)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODVENDEDOR FROM METAPORVALOR WHERE CODVENDEDOR = :CODVENDEDOR"
            u" AND MESANO = :MESANO"_s);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(VfCodVend);
    qry.ParamByName(u"MESANO"_s).AsString(VfMesAno);
    qry.Open();
    return !qry.Eof() && !qry.Fields(0).AsString().isEmpty();
}

void TClassCadMetaVendDao::Alterar(const TClassCadMetaVend &Meta, const QString &TipoTransacao)
{
    if (TipoTransacao == u"D"_s)
        ApagaDados(Meta.CodVendedor);
    else if (TipoTransacao == u"I"_s)
        Inserir(Meta);
}

TColClassCadMetaVend TClassCadMetaVendDao::FRetornaDoVendedor(const QString &pCodVend)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODVENDEDOR, MESANO, META, BASE FROM METAPORVALOR"
            u" WHERE CODVENDEDOR = :CODVENDEDOR ORDER BY MESANO"_s);
    qry.ParamByName(u"CODVENDEDOR"_s).AsString(pCodVend);
    TColClassCadMetaVend linhas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        linhas.append({qry.Fields(0).AsString().trimmed(), qry.Fields(1).AsString().trimmed(),
                       qry.Fields(2).AsFloat(), qry.Fields(3).AsFloat()});
    return linhas;
}
