#include "sales/model/UGravaLogDAO.h"

#include "core/data/ConsultasPreparadas.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Day zero of the registers: a record whose date was never set is stored and hashed with it.
const QDate g_diaZero(1899, 12, 30);

QDate dataOuZero(const QDateTime &pData)
{
    return pData.isValid() ? pData.date() : g_diaZero;
}

QString textoData(const QDateTime &pData)
{
    return dataOuZero(pData).toString(u"dd/MM/yyyy"_s);
}

/// Rounded half away from zero to pCasas decimals, with a decimal comma and no grouping.
QString textoValor(double pValor, int pCasas)
{
    const QString mascara = pCasas > 0 ? u"0."_s + QString(pCasas, u'0') : u"0"_s;
    QString texto = TFormatoNumero::FormatFloat(mascara, pValor);
    texto.replace(TFormatoNumero::separadorDecimal(), u',');
    return texto;
}

const QString g_colunasD2 =
    u"CODEMPRESA, NUMDAV, CNPJEMITENTE, NROFABRICACAOECF, MFADICIONAL, TIPOECF, MARCAECF, "
    "MODELOECF, COOIMPRESSAO, DATADAV, TITULODAV, VALORDAV, COOECFFISCAL, SEQUENCIALECFFISCAL, "
    "NOMECLIENTE, CNPJCLIENTE, VERSION"_s;

// The item columns D3 and D4 share, after the key.
const QStringList g_colunasItem = {
    u"CODPROD"_s,   u"DESCRICAO"_s,         u"QUANTIDADE"_s,         u"UNIDADE"_s,   u"VLRUNIT"_s,
    u"VLRDESC"_s,   u"VLRACRESC"_s,         u"TOTALLIQUIDO"_s,       u"SITTRIBUT"_s, u"ALIQUOTA"_s,
    u"CANCELADO"_s, u"CASASDECIMAISQTDE"_s, u"CASASDECIMAISVALOR"_s, u"REFERENCIA"_s};

QString parametros(const QStringList &pColunas)
{
    QStringList marcas;
    for (const QString &coluna : pColunas)
        marcas << u":"_s + coluna;
    return marcas.join(u", "_s);
}

QString atribuicoes(const QStringList &pColunas)
{
    QStringList partes;
    for (const QString &coluna : pColunas)
        partes << coluna + u" = :"_s + coluna;
    return partes.join(u", "_s);
}

void ligaD2(TQueryBdeDbExpress &q, const TGravaLog &r)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(r.CodEmpresa());
    q.ParamByName(u"NUMDAV"_s).AsString(r.NumDAV());
    q.ParamByName(u"CNPJEMITENTE"_s).AsString(r.CNPJEmitente());
    q.ParamByName(u"NROFABRICACAOECF"_s).AsString(r.NroFabricacaoECF());
    q.ParamByName(u"MFADICIONAL"_s).AsString(r.MFAdicional());
    q.ParamByName(u"TIPOECF"_s).AsString(r.TipoECF());
    q.ParamByName(u"MARCAECF"_s).AsString(r.MarcaECF());
    q.ParamByName(u"MODELOECF"_s).AsString(r.ModeloECF());
    q.ParamByName(u"COOIMPRESSAO"_s).AsString(r.COOImpressao());
    q.ParamByName(u"DATADAV"_s).AsDate(dataOuZero(r.DataMov));
    q.ParamByName(u"TITULODAV"_s).AsString(r.TituloDAV());
    q.ParamByName(u"VALORDAV"_s).AsFloat(r.ValorDAV);
    q.ParamByName(u"COOECFFISCAL"_s).AsString(r.COOECFFiscal());
    q.ParamByName(u"SEQUENCIALECFFISCAL"_s).AsInteger(r.SequenciaECFFiscal);
    q.ParamByName(u"NOMECLIENTE"_s).AsString(r.NomeCliente());
    q.ParamByName(u"CNPJCLIENTE"_s).AsString(r.CNPJCliente());
    q.ParamByName(u"VERSION"_s)
        .AsDateTime(r.Version.isValid() ? r.Version : QDateTime(g_diaZero, QTime(0, 0)));
}

void ligaItem(TQueryBdeDbExpress &q, const TGravaLog &r)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(r.CodEmpresa());
    q.ParamByName(u"NUMDAV"_s).AsString(r.NumDAV());
    q.ParamByName(u"NUMITEM"_s).AsInteger(r.NumItem);
    q.ParamByName(u"CODPROD"_s).AsString(r.CodProd());
    q.ParamByName(u"DESCRICAO"_s).AsString(r.Descricao());
    q.ParamByName(u"QUANTIDADE"_s).AsFloat(r.Quantidade);
    q.ParamByName(u"UNIDADE"_s).AsString(r.Unidade());
    q.ParamByName(u"VLRUNIT"_s).AsFloat(r.VlrUnit);
    q.ParamByName(u"VLRDESC"_s).AsFloat(r.VlrDesc);
    q.ParamByName(u"VLRACRESC"_s).AsFloat(r.VlrAcresc);
    q.ParamByName(u"TOTALLIQUIDO"_s).AsFloat(r.TotalLiquido);
    q.ParamByName(u"SITTRIBUT"_s).AsString(r.SitTribut());
    q.ParamByName(u"ALIQUOTA"_s).AsFloat(r.Aliquota);
    q.ParamByName(u"CANCELADO"_s).AsString(r.Cancelado());
    q.ParamByName(u"CASASDECIMAISQTDE"_s).AsInteger(r.CasasDecimaisQtde);
    q.ParamByName(u"CASASDECIMAISVALOR"_s).AsInteger(r.CasasDecimaisValor);
    q.ParamByName(u"REFERENCIA"_s).AsString(r.Referencia());
}

TGravaLog leD2(const TQueryBdeDbExpress &q)
{
    TGravaLog r;
    r.CodEmpresa(q.FieldByName(u"CODEMPRESA"_s).AsString());
    r.NumDAV(q.FieldByName(u"NUMDAV"_s).AsString());
    r.CNPJEmitente(q.FieldByName(u"CNPJEMITENTE"_s).AsString());
    r.NroFabricacaoECF(q.FieldByName(u"NROFABRICACAOECF"_s).AsString());
    r.MFAdicional(q.FieldByName(u"MFADICIONAL"_s).AsString());
    r.TipoECF(q.FieldByName(u"TIPOECF"_s).AsString());
    r.MarcaECF(q.FieldByName(u"MARCAECF"_s).AsString());
    r.ModeloECF(q.FieldByName(u"MODELOECF"_s).AsString());
    r.COOImpressao(q.FieldByName(u"COOIMPRESSAO"_s).AsString());
    r.DataMov = q.FieldByName(u"DATADAV"_s).AsDateTime();
    r.TituloDAV(q.FieldByName(u"TITULODAV"_s).AsString());
    r.ValorDAV = q.FieldByName(u"VALORDAV"_s).AsFloat();
    r.COOECFFiscal(q.FieldByName(u"COOECFFISCAL"_s).AsString());
    r.SequenciaECFFiscal = q.FieldByName(u"SEQUENCIALECFFISCAL"_s).AsInteger();
    r.NomeCliente(q.FieldByName(u"NOMECLIENTE"_s).AsString());
    r.CNPJCliente(q.FieldByName(u"CNPJCLIENTE"_s).AsString());
    r.Version = q.FieldByName(u"VERSION"_s).AsDateTime();
    return r;
}

TGravaLog leItem(const TQueryBdeDbExpress &q, const QString &pColunaData)
{
    TGravaLog r;
    r.CodEmpresa(q.FieldByName(u"CODEMPRESA"_s).AsString());
    r.NumDAV(q.FieldByName(u"NUMDAV"_s).AsString());
    r.NumItem = q.FieldByName(u"NUMITEM"_s).AsInteger();
    r.DataMov = q.FieldByName(pColunaData).AsDateTime();
    r.CodProd(q.FieldByName(u"CODPROD"_s).AsString());
    r.Descricao(q.FieldByName(u"DESCRICAO"_s).AsString());
    r.Quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
    r.Unidade(q.FieldByName(u"UNIDADE"_s).AsString());
    r.VlrUnit = q.FieldByName(u"VLRUNIT"_s).AsFloat();
    r.VlrDesc = q.FieldByName(u"VLRDESC"_s).AsFloat();
    r.VlrAcresc = q.FieldByName(u"VLRACRESC"_s).AsFloat();
    r.TotalLiquido = q.FieldByName(u"TOTALLIQUIDO"_s).AsFloat();
    r.SitTribut(q.FieldByName(u"SITTRIBUT"_s).AsString());
    r.Aliquota = q.FieldByName(u"ALIQUOTA"_s).AsFloat();
    r.Cancelado(q.FieldByName(u"CANCELADO"_s).AsString());
    r.CasasDecimaisQtde = q.FieldByName(u"CASASDECIMAISQTDE"_s).AsInteger();
    r.CasasDecimaisValor = q.FieldByName(u"CASASDECIMAISVALOR"_s).AsInteger();
    r.Referencia(q.FieldByName(u"REFERENCIA"_s).AsString());
    return r;
}

TGravaLog leD4(const TQueryBdeDbExpress &q)
{
    TGravaLog r = leItem(q, u"DT_ALTERACAO"_s);
    r.HoraMov(q.FieldByName(u"HORA_ALTERACAO"_s).AsString());
    r.TipoAlteracao(q.FieldByName(u"TIPOALTERACAO"_s).AsString());
    r.ID = q.FieldByName(u"ID"_s).AsInteger();
    return r;
}

void executa(TFbConexao &pConexao, const QString &pSql,
             const std::function<void(TQueryBdeDbExpress &)> &pLiga)
{
    const ColunasDao::TConsulta consulta(pConexao, pSql);
    TQueryBdeDbExpress &qry = *consulta;
    pLiga(qry);
    qry.ExecSql();
}

void ligaDav(TQueryBdeDbExpress &q, const QString &pCodEmpresa, const QString &pNumDav)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    q.ParamByName(u"NUMDAV"_s).AsString(pNumDav);
}

QString md5De(TFbConexao &pConexao, const QString &pSql,
              const std::function<void(TQueryBdeDbExpress &)> &pLiga)
{
    const ColunasDao::TConsulta consulta(pConexao, pSql);
    TQueryBdeDbExpress &qry = *consulta;
    pLiga(qry);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"MD5"_s).AsString();
}

const QString g_chaveDav = u"CODEMPRESA = :CODEMPRESA AND NUMDAV = :NUMDAV"_s;
const QString g_chaveItem = g_chaveDav + u" AND NUMITEM = :NUMITEM"_s;

} // namespace

// D2

bool TGravaLogDao::FInsereRegistroD2Log(const TGravaLog &vfObjRegistroLog) const
{
    const QStringList colunas = g_colunasD2.split(u", "_s);
    executa(vConexao,
            u"INSERT INTO ECF_REGISTROD2 (%1) VALUES (%2)"_s.arg(g_colunasD2, parametros(colunas)),
            [&](TQueryBdeDbExpress &q) { ligaD2(q, vfObjRegistroLog); });
    const QString md5 = FGerarMD5(D2, vfObjRegistroLog);
    executa(vConexao,
            u"INSERT INTO ESPELHOECF_REGISTROD2 (CODEMPRESA, NUMDAV, MD5) "
            "VALUES (:CODEMPRESA, :NUMDAV, :MD5)"_s,
            [&](TQueryBdeDbExpress &q) {
                ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
                q.ParamByName(u"MD5"_s).AsString(md5);
            });
    return true;
}

bool TGravaLogDao::FAlteraRegistroD2Log(const TGravaLog &vfObjRegistroLog) const
{
    try {
        QStringList colunas = g_colunasD2.split(u", "_s);
        colunas.removeAll(u"CODEMPRESA"_s);
        colunas.removeAll(u"NUMDAV"_s);
        executa(vConexao,
                u"UPDATE ECF_REGISTROD2 SET %1 WHERE %2"_s.arg(atribuicoes(colunas), g_chaveDav),
                [&](TQueryBdeDbExpress &q) { ligaD2(q, vfObjRegistroLog); });
        const QString md5 = FGerarMD5(D2, vfObjRegistroLog);
        executa(vConexao, u"UPDATE ESPELHOECF_REGISTROD2 SET MD5 = :MD5 WHERE "_s + g_chaveDav,
                [&](TQueryBdeDbExpress &q) {
                    ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
                    q.ParamByName(u"MD5"_s).AsString(md5);
                });
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Ocorreu um erro ao alterar o registro D2: "_s + mensagemDe(e), e);
    }
}

bool TGravaLogDao::FRetornaRegistroD2Log(const TGravaLog &vfObjRegistroLog) const
{
    return FRetornaRegistroD2Log(vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV())
        .has_value();
}

std::optional<TGravaLog> TGravaLogDao::FRetornaRegistroD2Log(const QString &vfCodEmpresa,
                                                             const QString &vfNumDav) const
{
    const ColunasDao::TConsulta consulta(vConexao,
                                         u"SELECT * FROM ECF_REGISTROD2 WHERE "_s + g_chaveDav);
    TQueryBdeDbExpress &qry = *consulta;
    ligaDav(qry, vfCodEmpresa, vfNumDav);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return leD2(qry);
}

std::optional<TColecaoGravaLog>
TGravaLogDao::FRetornaColecaoRegistroD2Log(const QString &vfCodEmpresa, const QDate &vfDataIni,
                                           const QDate &vfDataFim) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM ECF_REGISTROD2 WHERE CODEMPRESA = :CODEMPRESA "
            "AND DATADAV BETWEEN :DATAINI AND :DATAFIM ORDER BY NUMDAV"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    qry.ParamByName(u"DATAINI"_s).AsDate(vfDataIni);
    qry.ParamByName(u"DATAFIM"_s).AsDate(vfDataFim);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColecaoGravaLog lista;
    for (; !qry.Eof(); qry.Next())
        lista.append(leD2(qry));
    return lista;
}

QString TGravaLogDao::FRetornaMD5RegistroD2Log(const QString &vfCodEmpresa,
                                               const QString &vfNumDav) const
{
    return md5De(vConexao, u"SELECT MD5 FROM ESPELHOECF_REGISTROD2 WHERE "_s + g_chaveDav,
                 [&](TQueryBdeDbExpress &q) { ligaDav(q, vfCodEmpresa, vfNumDav); });
}

// D3

bool TGravaLogDao::FInsereRegistroD3Log(const TGravaLog &vfObjRegistroLog) const
{
    const QStringList colunas =
        QStringList{u"CODEMPRESA"_s, u"NUMDAV"_s, u"NUMITEM"_s, u"DT_INCLUSAO"_s} + g_colunasItem;
    executa(vConexao,
            u"INSERT INTO ECF_REGISTROD3 (%1) VALUES (%2)"_s.arg(colunas.join(u", "_s),
                                                                 parametros(colunas)),
            [&](TQueryBdeDbExpress &q) {
                ligaItem(q, vfObjRegistroLog);
                q.ParamByName(u"DT_INCLUSAO"_s).AsDate(dataOuZero(vfObjRegistroLog.DataMov));
            });
    const QString md5 = FGerarMD5(D3, vfObjRegistroLog);
    executa(vConexao,
            u"INSERT INTO ESPELHOECF_REGISTROD3 (CODEMPRESA, NUMDAV, NUMITEM, MD5) "
            "VALUES (:CODEMPRESA, :NUMDAV, :NUMITEM, :MD5)"_s,
            [&](TQueryBdeDbExpress &q) {
                ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
                q.ParamByName(u"NUMITEM"_s).AsInteger(vfObjRegistroLog.NumItem);
                q.ParamByName(u"MD5"_s).AsString(md5);
            });
    return true;
}

bool TGravaLogDao::FAlteraRegistroD3Log(const TGravaLog &vfObjRegistroLog) const
{
    const QStringList colunas = QStringList{u"DT_INCLUSAO"_s} + g_colunasItem;
    executa(vConexao,
            u"UPDATE ECF_REGISTROD3 SET %1 WHERE %2"_s.arg(atribuicoes(colunas), g_chaveItem),
            [&](TQueryBdeDbExpress &q) {
                ligaItem(q, vfObjRegistroLog);
                q.ParamByName(u"DT_INCLUSAO"_s).AsDate(dataOuZero(vfObjRegistroLog.DataMov));
            });
    const QString md5 = FGerarMD5(D3, vfObjRegistroLog);
    executa(vConexao, u"UPDATE ESPELHOECF_REGISTROD3 SET MD5 = :MD5 WHERE "_s + g_chaveItem,
            [&](TQueryBdeDbExpress &q) {
                ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
                q.ParamByName(u"NUMITEM"_s).AsInteger(vfObjRegistroLog.NumItem);
                q.ParamByName(u"MD5"_s).AsString(md5);
            });
    return true;
}

bool TGravaLogDao::FExcluiRegistroD3Log(const TGravaLog &vfObjRegistroLog) const
{
    const auto liga = [&](TQueryBdeDbExpress &q) {
        ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
        q.ParamByName(u"NUMITEM"_s).AsInteger(vfObjRegistroLog.NumItem);
    };
    executa(vConexao, u"DELETE FROM ECF_REGISTROD3 WHERE "_s + g_chaveItem, liga);
    executa(vConexao, u"DELETE FROM ESPELHOECF_REGISTROD3 WHERE "_s + g_chaveItem, liga);
    return true;
}

bool TGravaLogDao::FExcluiRegistrosD3DAV(const TGravaLog &vfObjRegistroLog) const
{
    const auto liga = [&](TQueryBdeDbExpress &q) {
        ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
    };
    executa(vConexao, u"DELETE FROM ECF_REGISTROD3 WHERE "_s + g_chaveDav, liga);
    executa(vConexao, u"DELETE FROM ESPELHOECF_REGISTROD3 WHERE "_s + g_chaveDav, liga);
    return true;
}

bool TGravaLogDao::FAlteraNumItemRegistroD3Log(const TGravaLog &vfObjRegistroLog) const
{
    const TGravaLog &r = vfObjRegistroLog;
    const QString chaveAntiga = g_chaveDav + u" AND NUMITEM = :NUMITEMOLD"_s;
    const QStringList colunas = QStringList{u"NUMITEM"_s, u"DT_INCLUSAO"_s} + g_colunasItem;
    TQueryBdeDbExpress registro(vConexao);
    registro.SQL(u"UPDATE ECF_REGISTROD3 SET %1 WHERE %2"_s.arg(atribuicoes(colunas), chaveAntiga));
    ligaItem(registro, r);
    registro.ParamByName(u"DT_INCLUSAO"_s).AsDate(dataOuZero(r.DataMov));
    registro.ParamByName(u"NUMITEMOLD"_s).AsInteger(r.NumItemOld);

    TQueryBdeDbExpress espelho(vConexao);
    espelho.SQL(u"UPDATE ESPELHOECF_REGISTROD3 SET NUMITEM = :NUMITEM, MD5 = :MD5 WHERE "_s
                + chaveAntiga);
    ligaDav(espelho, r.CodEmpresa(), r.NumDAV());
    espelho.ParamByName(u"NUMITEM"_s).AsInteger(r.NumItem);
    espelho.ParamByName(u"MD5"_s).AsString(FGerarMD5(D3, r));
    espelho.ParamByName(u"NUMITEMOLD"_s).AsInteger(r.NumItemOld);

    TQueryBdeDbExpress item(vConexao);
    item.SQL(u"UPDATE PEDIDOI SET ID_ITEM = :NUMITEM WHERE CODEMPRESA = :CODEMPRESA "
             "AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :NUMITEMOLD"_s);
    item.ParamByName(u"NUMITEM"_s).AsInteger(r.NumItem);
    item.ParamByName(u"CODEMPRESA"_s).AsString(r.CodEmpresa());
    item.ParamByName(u"CODPEDIDO"_s).AsString(r.NumDAV().mid(5, 8));
    item.ParamByName(u"CODPROD"_s).AsString(r.CodProd());
    item.ParamByName(u"NUMITEMOLD"_s).AsInteger(r.NumItemOld);

    registro.ExecSql();
    espelho.ExecSql();
    item.ExecSql();
    return true;
}

std::optional<TGravaLog> TGravaLogDao::FRetornaRegistroD3Log(const QString &vfCodempresa,
                                                             const QString &vfCodpedido,
                                                             int vfSequencia) const
{
    const ColunasDao::TConsulta consulta(vConexao,
                                         u"SELECT * FROM ECF_REGISTROD3 WHERE "_s + g_chaveItem);
    TQueryBdeDbExpress &qry = *consulta;
    ligaDav(qry, vfCodempresa, vfCodpedido);
    qry.ParamByName(u"NUMITEM"_s).AsInteger(vfSequencia);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return leItem(qry, u"DT_INCLUSAO"_s);
}

namespace {

std::optional<TColecaoGravaLog> porDav(TFbConexao &pConexao, const TColecaoGravaLog *pDavs,
                                       const QString &pSql,
                                       TGravaLog (*pLe)(const TQueryBdeDbExpress &))
{
    if (!pDavs || pDavs->isEmpty())
        return std::nullopt;
    TColecaoGravaLog lista;
    for (const TGravaLog &dav : *pDavs) {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        ligaDav(qry, dav.CodEmpresa(), dav.NumDAV());
        qry.Open();
        for (; !qry.Eof(); qry.Next())
            lista.append(pLe(qry));
    }
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

TGravaLog leD3(const TQueryBdeDbExpress &q)
{
    return leItem(q, u"DT_INCLUSAO"_s);
}

} // namespace

std::optional<TColecaoGravaLog>
TGravaLogDao::FRetornaColecaoRegistroD3Log(const TColecaoGravaLog *vfColecaoRegistroD2) const
{
    return porDav(vConexao, vfColecaoRegistroD2,
                  u"SELECT * FROM ECF_REGISTROD3 WHERE "_s + g_chaveDav
                      + u" ORDER BY NUMDAV, NUMITEM"_s,
                  leD3);
}

QString TGravaLogDao::FRetornaMD5RegistroD3Log(const QString &vfCodEmpresa, const QString &vfNumDav,
                                               int vfSequencia) const
{
    return md5De(vConexao, u"SELECT MD5 FROM ESPELHOECF_REGISTROD3 WHERE "_s + g_chaveItem,
                 [&](TQueryBdeDbExpress &q) {
                     ligaDav(q, vfCodEmpresa, vfNumDav);
                     q.ParamByName(u"NUMITEM"_s).AsInteger(vfSequencia);
                 });
}

// D4

bool TGravaLogDao::FInsereRegistroD4Log(const TGravaLog &vfObjRegistroLog) const
{
    const QStringList colunas =
        QStringList{u"CODEMPRESA"_s,   u"NUMDAV"_s,         u"NUMITEM"_s,
                    u"DT_ALTERACAO"_s, u"HORA_ALTERACAO"_s, u"TIPOALTERACAO"_s}
        + g_colunasItem;
    int id = 0;
    {
        // The ID comes back from this very insert: another workstation's rows cannot mix in.
        const ColunasDao::TConsulta consulta(
            vConexao, u"INSERT INTO ECF_REGISTROD4 (%1) VALUES (%2) RETURNING ID"_s.arg(
                          colunas.join(u", "_s), parametros(colunas)));
        TQueryBdeDbExpress &qry = *consulta;
        ligaItem(qry, vfObjRegistroLog);
        qry.ParamByName(u"DT_ALTERACAO"_s).AsDate(dataOuZero(vfObjRegistroLog.DataMov));
        qry.ParamByName(u"HORA_ALTERACAO"_s).AsString(vfObjRegistroLog.HoraMov());
        qry.ParamByName(u"TIPOALTERACAO"_s).AsString(vfObjRegistroLog.TipoAlteracao());
        qry.Open();
        if (qry.Eof() || qry.Fields(0).IsNull())
            throw EBase(u"O banco de dados não informou o ID do registro D4 gravado."_s);
        id = qry.Fields(0).AsInteger();
    }
    const QString md5 = FGerarMD5(D4, vfObjRegistroLog);
    executa(vConexao, u"INSERT INTO ESPELHOECF_REGISTROD4 (ID, MD5) VALUES (:ID, :MD5)"_s,
            [&](TQueryBdeDbExpress &q) {
                q.ParamByName(u"ID"_s).AsInteger(id);
                q.ParamByName(u"MD5"_s).AsString(md5);
            });
    return true;
}

bool TGravaLogDao::FRetornaRegistroD4Log(const TGravaLog &vfObjRegistroLog) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 ID FROM ECF_REGISTROD4 WHERE "_s + g_chaveDav);
    ligaDav(qry, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
    qry.Open();
    return !qry.Eof();
}

std::optional<TColecaoGravaLog>
TGravaLogDao::FRetornaColecaoRegistroD4Log(const TColecaoGravaLog *vfColecaoRegistroD2) const
{
    return porDav(vConexao, vfColecaoRegistroD2,
                  u"SELECT * FROM ECF_REGISTROD4 WHERE "_s + g_chaveDav + u" ORDER BY ID"_s, leD4);
}

bool TGravaLogDao::FExcluiRegistrosD4DAV(const TGravaLog &vfObjRegistroLog) const
{
    TColecaoGravaLog dav;
    dav.append(vfObjRegistroLog);
    const std::optional<TColecaoGravaLog> linhas = FRetornaColecaoRegistroD4Log(&dav);
    executa(vConexao, u"DELETE FROM ECF_REGISTROD4 WHERE "_s + g_chaveDav,
            [&](TQueryBdeDbExpress &q) {
                ligaDav(q, vfObjRegistroLog.CodEmpresa(), vfObjRegistroLog.NumDAV());
            });
    if (linhas)
        for (const TGravaLog &linha : *linhas)
            executa(vConexao, u"DELETE FROM ESPELHOECF_REGISTROD4 WHERE ID = :ID"_s,
                    [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(linha.ID); });
    return true;
}

QString TGravaLogDao::FRetornaMD5RegistroD4Log(int vfID) const
{
    return md5De(vConexao, u"SELECT MD5 FROM ESPELHOECF_REGISTROD4 WHERE ID = :ID"_s,
                 [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(vfID); });
}

int TGravaLogDao::FRetornaMaxNumItemD4Log(const QString &vfCodEmpresa,
                                          const QString &vfNumDav) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(NUMITEM) FROM ECF_REGISTROD4 WHERE "_s + g_chaveDav);
    ligaDav(qry, vfCodEmpresa, vfNumDav);
    qry.Open();
    return qry.Eof() || qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsInteger();
}

// Digest

QStringList TGravaLogDao::LinhasMD5(TTipoRegistro vfTipoRegistro, const TGravaLog &r)
{
    QStringList linhas;
    const auto linha = [&](const QString &pRotulo, const QString &pValor) {
        linhas << pRotulo + u':' + pValor;
    };
    linha(u"CODEMPRESA"_s, r.CodEmpresa());
    linha(u"NUMDAV"_s, r.NumDAV());
    if (vfTipoRegistro == D2) {
        linha(u"CNPJEMITENTE"_s, r.CNPJEmitente());
        linha(u"NROFABRICACAOECF"_s, r.NroFabricacaoECF());
        linha(u"MFADICIONAL"_s, r.MFAdicional());
        linha(u"TIPOECF"_s, r.TipoECF());
        linha(u"MARCAECF"_s, r.MarcaECF());
        linha(u"MODELOECF"_s, r.ModeloECF());
        linha(u"COOIMPRESSAO"_s, r.COOImpressao());
        linha(u"DATADAV"_s, textoData(r.DataMov));
        linha(u"TITULODAV"_s, r.TituloDAV());
        linha(u"VALORDAV"_s, textoValor(r.ValorDAV, 2));
        linha(u"COOECFFISCAL"_s, r.COOECFFiscal());
        linha(u"SEQUENCIALECFFISCAL"_s, QString::number(r.SequenciaECFFiscal));
        linha(u"NOMECLIENTE"_s, r.NomeCliente());
        linha(u"CNPJCLIENTE"_s, r.CNPJCliente());
        return linhas;
    }
    linha(u"NUMITEM"_s, QString::number(r.NumItem));
    if (vfTipoRegistro == D3) {
        linha(u"DT_INCLUSAO"_s, textoData(r.DataMov));
    } else {
        linha(u"DT_ALTERACAO"_s, textoData(r.DataMov));
        linha(u"HORA_ALTERACAO"_s, r.HoraMov());
    }
    linha(u"CODPROD"_s, r.CodProd());
    linha(u"REFERENCIA"_s, r.Referencia());
    linha(u"DESCRICAO"_s, r.Descricao());
    linha(u"QUANTIDADE"_s, textoValor(r.Quantidade, r.CasasDecimaisQtde));
    linha(u"UNIDADE"_s, r.Unidade());
    linha(u"VLRUNIT"_s, textoValor(r.VlrUnit, r.CasasDecimaisValor));
    linha(u"VLRDESC"_s, textoValor(r.VlrDesc, 2));
    linha(u"VLRACRESC"_s, textoValor(r.VlrAcresc, 2));
    linha(u"TOTALLIQUIDO"_s, textoValor(r.TotalLiquido, 2));
    linha(u"SITTRIBUT"_s, r.SitTribut());
    linha(u"ALIQUOTA"_s, textoValor(r.Aliquota, 2));
    linha(u"CANCELADO"_s, r.Cancelado());
    linha(u"CASASDECIMAISQTDE"_s, QString::number(r.CasasDecimaisQtde));
    linha(u"CASASDECIMAISVALOR"_s, QString::number(r.CasasDecimaisValor));
    if (vfTipoRegistro == D4)
        linha(u"TIPOALTERACAO"_s, r.TipoAlteracao());
    return linhas;
}

QString TGravaLogDao::FGerarMD5(TTipoRegistro vfTipoRegistro, const TGravaLog &vfObjRegistroLog)
{
    try {
        return TManipulaMD5::getMd5(LinhasMD5(vfTipoRegistro, vfObjRegistroLog));
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Erro ao gerar MD5.\r"_s + mensagemDe(e), e);
    }
}

bool TGravaLogDao::FMD5RegistroValido(const TGravaLog &vfRegistro,
                                      TTipoRegistro vfTipoRegistro) const
{
    QString armazenado;
    switch (vfTipoRegistro) {
    case D2:
        armazenado = FRetornaMD5RegistroD2Log(vfRegistro.CodEmpresa(), vfRegistro.NumDAV());
        break;
    case D3:
        armazenado = FRetornaMD5RegistroD3Log(vfRegistro.CodEmpresa(), vfRegistro.NumDAV(),
                                              vfRegistro.NumItem);
        break;
    case D4:
        armazenado = FRetornaMD5RegistroD4Log(vfRegistro.ID);
        break;
    }
    return !armazenado.isEmpty() && armazenado == FGerarMD5(vfTipoRegistro, vfRegistro);
}
