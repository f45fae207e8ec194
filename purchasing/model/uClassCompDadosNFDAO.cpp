#include "purchasing/model/uClassCompDadosNFDAO.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

int inteiroCompDadosNF(const QString &pTexto)
{
    bool ok = false;
    const int valor = pTexto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

void chaveCompDadosNF(TQueryBdeDbExpress &pQry, const TChaveComplDadosNF &pChave)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pChave.CodEmpresa);
    pQry.ParamByName(u"CODFORNEC"_s).AsString(pChave.CodFor);
    pQry.ParamByName(u"NUMERONF"_s).AsString(pChave.NumNF);
    pQry.ParamByName(u"PRODMAT"_s).AsString(pChave.PRODMAT);
}

const QString g_whereCompDadosNF = u" WHERE CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
                                   "AND NUMERONF = :NUMERONF AND PRODMAT = :PRODMAT"_s;

} // namespace

TCompDadosNFDAO::TCompDadosNFDAO(TFbConexao &pConexao)
    : vQuery(std::make_unique<TQueryBdeDbExpress>(pConexao))
{}

TCompDadosNFDAO::~TCompDadosNFDAO() = default;

void TCompDadosNFDAO::PInsere(const TCompDadosNF &objComplDadosNf)
{
    TQueryBdeDbExpress &qry = *vQuery;
    qry.Close();
    qry.SQL(u"INSERT INTO NFENTRCCOMPL (CODEMPRESA, CODFORNEC, NUMERONF, PRODMAT, ALIQICMS, "
            "CLASSECONSUMO, TIPOLIGACAO, GRUPOTENSAO, TIPOASSINANTE) VALUES (:CODEMPRESA, "
            ":CODFORNEC, :NUMERONF, :PRODMAT, :ALIQICMS, :CLASSECONSUMO, :TIPOLIGACAO, "
            ":GRUPOTENSAO, :TIPOASSINANTE)"_s);
    chaveCompDadosNF(qry, {objComplDadosNf.CODEMPRESA, objComplDadosNf.CODFORNEC,
                           objComplDadosNf.NUMERONF, objComplDadosNf.PRODMAT});
    qry.ParamByName(u"ALIQICMS"_s).AsFloat(objComplDadosNf.ALIQICMS);
    qry.ParamByName(u"CLASSECONSUMO"_s).AsString(objComplDadosNf.CLASSECONSUMO);
    qry.ParamByName(u"TIPOLIGACAO"_s).AsInteger(inteiroCompDadosNF(objComplDadosNf.TIPOLIGACAO));
    qry.ParamByName(u"GRUPOTENSAO"_s).AsString(objComplDadosNf.GRUPOTENSAO);
    qry.ParamByName(u"TIPOASSINANTE"_s)
        .AsInteger(inteiroCompDadosNF(objComplDadosNf.TIPOASSINANTE));
    qry.ExecSql();
}

void TCompDadosNFDAO::PDeleta(const TChaveComplDadosNF &objChaveComplDadosNF)
{
    TQueryBdeDbExpress &qry = *vQuery;
    qry.Close();
    qry.SQL(u"DELETE FROM NFENTRCCOMPL"_s + g_whereCompDadosNF);
    chaveCompDadosNF(qry, objChaveComplDadosNF);
    qry.ExecSql();
}

void TCompDadosNFDAO::PPreencheObj(TCompDadosNF &vpObjCompDados,
                                   const TChaveComplDadosNF &vpObjChave)
{
    TQueryBdeDbExpress &qry = *vQuery;
    qry.Close();
    qry.SQL(u"SELECT * FROM NFENTRCCOMPL"_s + g_whereCompDadosNF);
    chaveCompDadosNF(qry, vpObjChave);
    qry.Open();
    if (qry.Eof())
        return;
    const auto texto = [&](const QString &pCampo) {
        return qry.FieldByName(pCampo).IsNull() ? QString() : qry.FieldByName(pCampo).AsString();
    };
    vpObjCompDados.NUMERONF = texto(u"NUMERONF"_s);
    vpObjCompDados.CODEMPRESA = texto(u"CODEMPRESA"_s);
    vpObjCompDados.CODFORNEC = texto(u"CODFORNEC"_s);
    vpObjCompDados.PRODMAT = vpObjChave.PRODMAT;
    vpObjCompDados.ALIQICMS = qry.FieldByName(u"ALIQICMS"_s).AsFloat();
    vpObjCompDados.CLASSECONSUMO = texto(u"CLASSECONSUMO"_s);
    vpObjCompDados.TIPOLIGACAO = texto(u"TIPOLIGACAO"_s);
    vpObjCompDados.GRUPOTENSAO = texto(u"GRUPOTENSAO"_s);
    vpObjCompDados.TIPOASSINANTE = texto(u"TIPOASSINANTE"_s);
}
