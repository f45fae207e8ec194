#include "core/data/uProceduresBD.h"

#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

namespace {
struct TMovimento
{
    QString codEmpresa, codProd, codGrade, tipoAgente, codigoAgente, tipoMov, documento;
    QDate dtMovimento;
    double quantidade, precoCusto, precoVenda, precoEntrada;
    QString turno, unidadeSaida, converter, baixarOutro, operacao;
};

void vinculaMovimento(TQueryBdeDbExpress &pQry, const TMovimento &pMov, bool pComValores)
{
    pQry.ParamByName(u"PCODEMPRESA"_s).AsString(pMov.codEmpresa);
    pQry.ParamByName(u"PCODPROD"_s).AsString(pMov.codProd);
    pQry.ParamByName(u"PCODGRADE"_s).AsString(pMov.codGrade);
    pQry.ParamByName(u"PDT_MOVIMENTO"_s).AsDate(pMov.dtMovimento);
    pQry.ParamByName(u"PTIPOAGENTE"_s).AsString(pMov.tipoAgente);
    pQry.ParamByName(u"PCODIGOAGENTE"_s).AsString(pMov.codigoAgente);
    pQry.ParamByName(u"PTIPOMOV"_s).AsString(pMov.tipoMov);
    pQry.ParamByName(u"PDOCUMENTO"_s).AsString(pMov.documento);
    if (!pComValores)
        return;
    pQry.ParamByName(u"PQUANTIDADE"_s).AsFloat(pMov.quantidade);
    pQry.ParamByName(u"PPRECOCUSTO"_s).AsFloat(pMov.precoCusto);
    pQry.ParamByName(u"PPRECOVENDA"_s).AsFloat(pMov.precoVenda);
    pQry.ParamByName(u"PPRECOENTRADA"_s).AsFloat(pMov.precoEntrada);
    pQry.ParamByName(u"PTURNO"_s).AsString(pMov.turno);
    pQry.ParamByName(u"PUNIDADESAIDA"_s).AsString(pMov.unidadeSaida);
    pQry.ParamByName(u"PCONVERTER_QUANT_PRECO"_s).AsString(pMov.converter);
    pQry.ParamByName(u"PBAIXAR_OUTRO_PRODUTO"_s).AsString(pMov.baixarOutro);
    pQry.ParamByName(u"POPERACAO"_s).AsString(pMov.operacao);
}

const QString g_parametrosMovimento =
    u":PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, :PTIPOAGENTE, :PCODIGOAGENTE, "
    u":PTIPOMOV, "
    ":PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, :PPRECOVENDA, :PPRECOENTRADA, :PTURNO, "
    ":PUNIDADESAIDA, "
    ":PCONVERTER_QUANT_PRECO, :PBAIXAR_OUTRO_PRODUTO, :POPERACAO"_s;

int numeroDoGerador(const QString &pSql, const QString &pColuna, const QString &pFalha)
{
    try {
        TQueryBdeDbExpress qry(TConexao::get().getConn());
        qry.SQL(pSql);
        qry.Open();
        return qry.FieldByName(pColuna).AsInteger();
    } catch (const std::exception &e) {
        relancaComMotivo(pFalha, e, TClasseDoErro::Omite);
    }
}
} // namespace

TProceduresBD &TProceduresBD::getInstancia()
{
    static TProceduresBD instancia;
    return instancia;
}

bool TProceduresBD::Grava_MvGeral_Com_Id(
    const QString &pCodEmpresa, const QString &pCodProd, const QString &pCodGrade,
    const QString &pTipoAgente, const QString &pCodigoAgente, const QString &pTipoMov,
    const QString &pDocumento, const QDate &pDt_Movimento, int pID_Item, double pQuantidade,
    double pPrecoCusto, double pPrecoVenda, double pPrecoEntrada, const QString &pTurno,
    const QString &pUnidadeSaida, const QString &pConverter_Quant_Preco,
    const QString &pBaixar_Outro_Produto, const QString &pOperacao, TFbConexao *pConexao)
{
    const TMovimento mov{pCodEmpresa,
                         pCodProd,
                         pCodGrade,
                         pTipoAgente,
                         pCodigoAgente,
                         pTipoMov,
                         pDocumento,
                         pDt_Movimento,
                         pQuantidade,
                         pPrecoCusto,
                         pPrecoVenda,
                         pPrecoEntrada,
                         pTurno,
                         pUnidadeSaida,
                         pConverter_Quant_Preco,
                         pBaixar_Outro_Produto,
                         pOperacao};
    // The removal of a type-17 movement runs on the same connection as the call, so that it
    // belongs to the caller's transaction (and thread) like every other movement.
    try {
        TFbConexao &conexao = pConexao ? *pConexao : TConexao::get().getConn();
        const bool remocao17 = pTipoMov == u"17"_s && pOperacao == u"E"_s;
        // Through the statements a save keeps, when one is in force: one call per item.
        const ColunasDao::TConsulta consulta(
            conexao,
            remocao17
                ? QStringList{u"DELETE FROM MvGeral"_s,
                              u" WHERE CodEmpresa = :PCODEMPRESA AND CodProd = :PCODPROD AND CodGrade = :PCODGRADE"_s,
                              u"   AND Dt_Movimento = :PDT_MOVIMENTO AND TipoAgente = :PTIPOAGENTE"_s,
                              u"   AND CodigoAgente = :PCODIGOAGENTE AND TipoMov = :PTIPOMOV"_s,
                              u"   AND Documento = :PDOCUMENTO AND Id_Item = :PID_ITEM"_s}
                      .join(u"\r\n"_s)
                : u"Execute procedure PGRAVA_MVGERAL_COM_ID ("_s + g_parametrosMovimento
                      + u", :PID_ITEM)"_s);
        TQueryBdeDbExpress &qry = *consulta;
        // The DELETE of a type-17 removal has no amounts.
        vinculaMovimento(qry, mov, !(pTipoMov == u"17"_s && pOperacao == u"E"_s));
        qry.ParamByName(u"PID_ITEM"_s).AsInteger(pID_Item);
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao executar procedure PGrava_MvGeral_com_ID."_s, e,
                         TClasseDoErro::Omite);
    }
    return true;
}

bool TProceduresBD::Grava_MvGeral(const QString &pCodEmpresa, const QString &pCodProd,
                                  const QString &pCodGrade, const QString &pTipoAgente,
                                  const QString &pCodigoAgente, const QString &pTipoMov,
                                  const QString &pDocumento, const QDate &pDt_Movimento,
                                  double pQuantidade, double pPrecoCusto, double pPrecoVenda,
                                  double pPrecoEntrada, const QString &pTurno,
                                  const QString &pUnidadeSaida,
                                  const QString &pConverter_Quant_Preco,
                                  const QString &pBaixar_Outro_Produto, const QString &pOperacao)
{
    const TMovimento mov{pCodEmpresa,
                         pCodProd,
                         pCodGrade,
                         pTipoAgente,
                         pCodigoAgente,
                         pTipoMov,
                         pDocumento,
                         pDt_Movimento,
                         pQuantidade,
                         pPrecoCusto,
                         pPrecoVenda,
                         pPrecoEntrada,
                         pTurno,
                         pUnidadeSaida,
                         pConverter_Quant_Preco,
                         pBaixar_Outro_Produto,
                         pOperacao};
    try {
        TQueryBdeDbExpress qry(TConexao::get().getConn());
        qry.SQL(u"Execute procedure PGRAVA_MVGERAL ("_s + g_parametrosMovimento + u")"_s);
        vinculaMovimento(qry, mov, true);
        qry.ExecSql();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao executar procedure PGrava_MvGeral."_s, e, TClasseDoErro::Omite);
    }
    return true;
}

bool TProceduresBD::Conv_Baixa_Quant_Preco_Desc(const QString &pCodProd, double pQuantidade,
                                                double pPreco, double pDesconto,
                                                const QString &pUndEnt, const QString &pTipoMov,
                                                QString &pCodProdBx, double &pQtdBx,
                                                double &pPrecoBx, double &pDescBx, QString &pUndBx,
                                                const QString &pConverter_Quant_Preco_Desc,
                                                const QString &pBaixar_Outro_Produto)
{
    try {
        TStoredProcBdeDbExpress proc(TConexao::get().getConn());
        proc.StoredProcName(u"PCONV_BAIXA_QUANT_PRECO_DESC"_s);
        proc.ParamByName(u"pCodProd"_s).AsString(pCodProd);
        proc.ParamByName(u"pQuantidade"_s).AsFloat(pQuantidade);
        proc.ParamByName(u"pPreco"_s).AsFloat(pPreco);
        proc.ParamByName(u"pDesconto"_s).AsFloat(pDesconto);
        proc.ParamByName(u"pUnidadeSaida"_s).AsString(pUndEnt);
        proc.ParamByName(u"pTipoMov"_s).AsString(pTipoMov);
        proc.ParamByName(u"pConverter_Quant_Preco_Desc"_s).AsString(pConverter_Quant_Preco_Desc);
        proc.ParamByName(u"pBaixar_Outro_Produto"_s).AsString(pBaixar_Outro_Produto);
        proc.ExecProc();
        pCodProdBx = proc.ParamByName(u"psCodProd"_s).AsString();
        pQtdBx = proc.ParamByName(u"psQuantidade"_s).AsFloat();
        pPrecoBx = proc.ParamByName(u"psPreco"_s).AsFloat();
        pDescBx = proc.ParamByName(u"psDesconto"_s).AsFloat();
        pUndBx = proc.ParamByName(u"psUnidadeSaida"_s).AsString();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Ocorreu o seguinte erro ao tentar converter a quantidade do produto \""_s
                             + pCodProd + u"\":"_s,
                         e, TClasseDoErro::Omite);
    }
    return true;
}

int TProceduresBD::GeraNumOrd()
{
    return numeroDoGerador(u"SELECT GEN_ID(G_NUMORD, 1) as NUMORD from RDB$DATABASE"_s,
                           u"NUMORD"_s,
                           u"Ocorreu o seguinte erro ao tentar obter o numord :"_s);
}

int TProceduresBD::GeraNumeroLancCTB()
{
    return numeroDoGerador(
        u"SELECT GEN_ID(G_NLANCCTB,1) AS NLANCCTB FROM RDB$DATABASE"_s, u"NLANCCTB"_s,
        u"Ocorreu o seguinte erro ao tentar obter o número do lançamento contábil:"_s);
}

int TProceduresBD::GeraNumeroOC()
{
    try {
        TStoredProcBdeDbExpress proc(TConexao::get().getConn());
        proc.StoredProcName(u"GETNUMEROOC"_s);
        proc.ExecProc();
        return proc.ParamByName(u"NUM"_s).AsInteger();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Ocorreu o seguinte erro ao tentar obter o numero da ordem de compra:"_s,
                         e, TClasseDoErro::Omite);
    }
}
