#include "sales/model/UVendaPerdidaDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "platform/EBase.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

void ligaChave(TQueryBdeDbExpress &pQry, const QString &pCodEmp, const QString &pCodPed,
               const QString &pCodCli)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
    pQry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPed);
    pQry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCli);
}

const QString g_chaveCompleta =
    u"CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE"
    " AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s;

} // namespace

namespace {

TVendaPerdida leLinha(const TVendaPerdidaDao &pDao, const TQueryBdeDbExpress &pQry)
{
    try {
        TVendaPerdida registro;
        registro.codEmpresa = pQry.FieldByName(u"CODEMPRESA"_s).AsString();
        registro.codCliente = pQry.FieldByName(u"CODCLIENTE"_s).AsString();
        registro.codPedido = pQry.FieldByName(u"CODPEDIDO"_s).AsString();
        registro.codProd = pQry.FieldByName(u"CODPROD"_s).AsString();
        registro.codGrade = pQry.FieldByName(u"CODGRADE"_s).AsString();
        registro.nomeGrade = pDao.obterNomeGrade(registro.codGrade);
        registro.nomeProd = pQry.FieldByName(u"NOMEPROD"_s).AsString();
        registro.nomeCliente = pQry.FieldByName(u"CODNOMECLI"_s).AsString();
        registro.unidadeSaida = pQry.FieldByName(u"UNIDADESAIDA"_s).AsString();
        registro.dataFatura = pQry.FieldByName(u"DATAFATURA"_s).AsDateTime();
        registro.dataPedido = pQry.FieldByName(u"DATAPEDIDO"_s).AsDateTime();
        registro.valorUnitario = pQry.FieldByName(u"VALORUNITARIO"_s).AsFloat();
        registro.qtdePedida = pQry.FieldByName(u"QTDEPEDIDA"_s).AsFloat();
        registro.qtdeAtendida = pQry.FieldByName(u"QTDEATENDIDA"_s).AsFloat();
        registro.qtdePerdida = pQry.FieldByName(u"QTDEPERDIDA"_s).AsFloat();
        registro.totalItem = registro.qtdePerdida * registro.valorUnitario;
        return registro;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

} // namespace

std::optional<TColVendaPerdida>
TVendaPerdidaDao::obterDados(const TFiltroVendaPerdida *pFiltro) const
{
    TQueryBdeDbExpress qry(vConexao);
    QStringList condicoes;
    QList<std::pair<QString, QVariant>> valores;
    if (pFiltro) {
        const TFiltroVendaPerdida &f = *pFiltro;
        if (!f.filiais.isEmpty()) {
            QStringList marcas;
            for (qsizetype i = 0; i < f.filiais.size(); ++i) {
                marcas.append(u":FILIAL%1"_s.arg(i));
                valores.append({u"FILIAL%1"_s.arg(i), f.filiais[i]});
            }
            condicoes.append(u"V.CODEMPRESA IN (%1)"_s.arg(marcas.join(u", "_s)));
        }
        if (!f.codPedido.isEmpty()) {
            condicoes.append(u"V.CODPEDIDO = :CODPEDIDO"_s);
            valores.append({u"CODPEDIDO"_s, f.codPedido});
        }
        const auto semMascara = [](QString pTexto) {
            return pTexto.remove(u'/').trimmed();
        };
        if (!semMascara(f.dataIni).isEmpty() && !semMascara(f.dataFim).isEmpty()) {
            const QString coluna =
                f.tipoData == u"Faturamento"_s ? u"V.DATAFATURA"_s : u"V.DATAPEDIDO"_s;
            condicoes.append(coluna + u" BETWEEN :DATAINI AND :DATAFIM"_s);
            valores.append({u"DATAINI"_s, funcoes::DataDoTexto(f.dataIni)});
            valores.append({u"DATAFIM"_s, funcoes::DataDoTexto(f.dataFim)});
        }
        if (!f.codCliente.isEmpty()) {
            condicoes.append(u"V.CODCLIENTE = :CODCLIENTE"_s);
            valores.append({u"CODCLIENTE"_s, f.codCliente});
        }
        if (!f.codProd.isEmpty()) {
            condicoes.append(u"V.CODPROD = :CODPROD"_s);
            valores.append({u"CODPROD"_s, f.codProd});
        }
        if (!f.codGrade.isEmpty()) {
            condicoes.append(u"V.CODGRADE = :CODGRADE AND EXISTS (SELECT 1 FROM PRODGRADE G"
                             " WHERE G.CODPROD = V.CODPROD AND G.CODGRADE = :CODGRADE)"_s);
            valores.append({u"CODGRADE"_s, f.codGrade});
        }
        if (!f.codGrupo.isEmpty()) {
            condicoes.append(u"P.CODGRUPO = :CODGRUPO"_s);
            valores.append({u"CODGRUPO"_s, f.codGrupo});
        }
        if (!f.codSubGrupo.isEmpty()) {
            condicoes.append(u"P.CODSUBGRUPO = :CODSUBGRUPO"_s);
            valores.append({u"CODSUBGRUPO"_s, f.codSubGrupo});
        }
    }
    qry.SQL(u"SELECT V.*, P.DESCRICAO AS NOMEPROD, C.NOME AS NOMECLIENTE,"
            " C.CODCLIENTE || '-' || C.NOME AS CODNOMECLI FROM VENDAPERDIDA V"
            " JOIN CLIENTE C ON C.CODCLIENTE = V.CODCLIENTE"
            " JOIN PRODUTO P ON P.CODPROD = V.CODPROD"_s
            + (condicoes.isEmpty() ? QString() : u" WHERE "_s + condicoes.join(u" AND "_s)));
    for (const auto &[nome, valor] : valores)
        qry.ParamByName(nome).Value(valor);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColVendaPerdida lista;
    for (; !qry.Eof(); qry.Next())
        lista.append(leLinha(*this, qry));
    return lista;
}

bool TVendaPerdidaDao::salvar(const TVendaPerdida *pVendaPerdida) const
{
    if (!pVendaPerdida)
        return false;
    const TVendaPerdida &v = *pVendaPerdida;
    try {
        TQueryBdeDbExpress qry(vConexao);
        if (v.ExcluiItem) {
            qry.SQL(u"DELETE FROM VENDAPERDIDA WHERE "_s + g_chaveCompleta);
        } else {
            if (v.qtdePerdida <= 0)
                return false;
            qry.SQL(u"UPDATE OR INSERT INTO VENDAPERDIDA (CODEMPRESA, CODPEDIDO, CODCLIENTE,"
                    " CODPROD, CODGRADE, DATAPEDIDO, DATAFATURA, VALORUNITARIO, UNIDADESAIDA,"
                    " QTDEPEDIDA, QTDEATENDIDA, QTDEPERDIDA) VALUES (:CODEMPRESA, :CODPEDIDO,"
                    " :CODCLIENTE, :CODPROD, :CODGRADE, :DATAPEDIDO, :DATAFATURA, :VALORUNITARIO,"
                    " :UNIDADESAIDA, :QTDEPEDIDA, :QTDEATENDIDA, :QTDEPERDIDA)"
                    " MATCHING (CODEMPRESA, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE)"_s);
            qry.ParamByName(u"DATAPEDIDO"_s).AsDate(v.dataPedido.date());
            qry.ParamByName(u"DATAFATURA"_s).AsDate(v.dataFatura.date());
            qry.ParamByName(u"VALORUNITARIO"_s).AsFloat(v.valorUnitario);
            qry.ParamByName(u"UNIDADESAIDA"_s).AsString(v.unidadeSaida);
            qry.ParamByName(u"QTDEPEDIDA"_s).AsFloat(v.qtdePedida);
            qry.ParamByName(u"QTDEATENDIDA"_s).AsFloat(v.qtdeAtendida);
            qry.ParamByName(u"QTDEPERDIDA"_s).AsFloat(v.qtdePerdida);
        }
        ligaChave(qry, v.codEmpresa, v.codPedido, v.codCliente);
        qry.ParamByName(u"CODPROD"_s).AsString(v.codProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(v.codGrade);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Gravação de vendas perdidas falhou!"_s, e);
    }
}

bool TVendaPerdidaDao::salvar(const TColVendaPerdida &pVendasPerdidas) const
{
    bool resultado = false;
    for (const TVendaPerdida &registro : pVendasPerdidas)
        resultado = salvar(&registro);
    return resultado;
}

std::optional<TVendaPerdida> TVendaPerdidaDao::getVendaPerdida(const QString &pCodEmp,
                                                               const QString &pCodPed,
                                                               const QString &pCodCli,
                                                               const QString &pCodProd,
                                                               const QString &pCodGrade) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT V.*, P.DESCRICAO AS NOMEPROD, C.NOME AS CODNOMECLI FROM VENDAPERDIDA V"
                " JOIN CLIENTE C ON C.CODCLIENTE = V.CODCLIENTE"
                " JOIN PRODUTO P ON P.CODPROD = V.CODPROD WHERE V.CODEMPRESA = :CODEMPRESA"
                " AND V.CODPEDIDO = :CODPEDIDO AND V.CODCLIENTE = :CODCLIENTE"
                " AND V.CODPROD = :CODPROD AND V.CODGRADE = :CODGRADE"_s);
        ligaChave(qry, pCodEmp, pCodPed, pCodCli);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        qry.Open();
        if (qry.Eof())
            return std::nullopt;
        return leLinha(*this, qry);
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um problema ao verificar se existe uma venda perdida para esse produto."_s, e);
    }
}

bool TVendaPerdidaDao::verificaSePedidoTemVendaPerdida(const QString &pCodEmp,
                                                       const QString &pCodPed,
                                                       const QString &pCodCli) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM VENDAPERDIDA WHERE CODEMPRESA = :CODEMPRESA"
                " AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND QTDEPERDIDA > 0"_s);
        ligaChave(qry, pCodEmp, pCodPed, pCodCli);
        qry.Open();
        return !qry.Eof();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TVendaPerdidaDao::deletaPedidoComVendasPerdidas(const QString &pCodEmp,
                                                     const QString &pCodPed,
                                                     const QString &pCodCli) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"DELETE FROM VENDAPERDIDA WHERE CODEMPRESA = :CODEMPRESA"
                " AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE"_s);
        ligaChave(qry, pCodEmp, pCodPed, pCodCli);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um problema ao excluir os itens de venda perdida do pedido \"%1\""_s.arg(
                pCodPed),
            e);
    }
}

QList<std::pair<QString, TVendaPerdida>>
TVendaPerdidaDao::retornaListaDeVendasPerdidas(const QString &pCodEmp, const QString &pCodPed,
                                               const QString &pCodCli) const
{
    QList<std::pair<QString, TVendaPerdida>> lista;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODPROD, CODGRADE FROM VENDAPERDIDA WHERE CODEMPRESA = :CODEMPRESA"
                " AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND QTDEPERDIDA > 0"_s);
        ligaChave(qry, pCodEmp, pCodPed, pCodCli);
        qry.Open();
        for (; !qry.Eof(); qry.Next()) {
            const std::optional<TVendaPerdida> registro =
                getVendaPerdida(pCodEmp, pCodPed, pCodCli,
                                qry.FieldByName(u"CODPROD"_s).AsString(),
                                qry.FieldByName(u"CODGRADE"_s).AsString());
            if (registro)
                lista.append({registro->codProd + registro->codGrade, *registro});
        }
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
    return lista;
}

QString TVendaPerdidaDao::obterNomeGrade(const QString &pCodGrade) const
{
    if (pCodGrade == u"0000"_s)
        return u"GRADE PADRÃO"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 DISTINCT P.GRADE,"
            " CASE P.GRADE WHEN 0 THEN 'GRADE PADRÃO'"
            " WHEN 1 THEN G.DESCRICAO WHEN 2 THEN G.DESCRICAO"
            " WHEN 3 THEN (SELECT FIRST 1 S1.DESCSUBGRADE FROM SUBGRADE S1"
            " WHERE S1.TIPODIVISAO = 1 AND S1.CODSUBGRADE = CAST(:SUB1 AS VARCHAR(2)))"
            " || ' ' || (SELECT FIRST 1 S2.DESCSUBGRADE FROM SUBGRADE S2"
            " WHERE S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = CAST(:SUB2 AS VARCHAR(2)))"
            " END AS DESCRICAO FROM PRODUTO P JOIN PRODGRADE PG ON PG.CODPROD = P.CODPROD"
            " LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE WHERE PG.CODGRADE = :CODGRADE"_s);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    qry.ParamByName(u"SUB1"_s).AsString(pCodGrade.left(2));
    qry.ParamByName(u"SUB2"_s).AsString(pCodGrade.right(2));
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString();
}
