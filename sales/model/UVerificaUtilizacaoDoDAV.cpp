#include "sales/model/UVerificaUtilizacaoDoDAV.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCampoUtil.h"
#include "core/session/USessao.h"
#include "parameters/company/UParaDivEmpDao.h"
#include "parameters/company/UParametrosBO.h"
#include "parameters/documents/UParamecf.h"

#include <QDate>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString g_crVerificaUtilizacaoDoDAV = u"\r"_s;

using TValores = std::initializer_list<std::pair<const char16_t *, QString>>;

/// Opens pSql with the values bound; the query stays with the caller.
void abre(TQueryBdeDbExpress &pQry, const QString &pSql, TValores pValores)
{
    pQry.SQL(pSql);
    for (const auto &[nome, valor] : pValores)
        pQry.ParamByName(QString::fromUtf16(nome)).AsString(valor);
    pQry.Open();
}

bool existeVerificaUtilizacaoDoDAV(TFbConexao &pConexao, const QString &pSql, TValores pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    abre(qry, pSql, pValores);
    return !qry.Eof();
}

/// The first row's column as text; empty without a row.
QString coluna(TFbConexao &pConexao, const QString &pSql, const QString &pColuna,
               TValores pValores)
{
    TQueryBdeDbExpress qry(pConexao);
    abre(qry, pSql, pValores);
    return qry.Eof() ? QString() : qry.FieldByName(pColuna).AsString();
}

bool usaDav(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    const std::optional<TParaDivEmp> parametro =
        TParametrosBO(pConexao).getParaDivEmp(pCodEmpresa, u"UTILIZADAV"_s);
    return parametro && parametro->CampoInteger == 1;
}

/// A general failure raised again with pPrefixo before its text; any other passes unchanged.
template <class F> auto comPrefixoVerificaUtilizacaoDoDAV(const QString &pPrefixo, F pCorpo)
{
    try {
        return pCorpo();
    } catch (const EBase &e) {
        lancaMantendoCodigos(pPrefixo + e.Message(), e);
    }
}

const QString g_erroImportado = u"Erro ao validar se o documento já foi importado:\r\n"_s;

} // namespace

int TVerificaUtilizacaoDoDAV::Verifica(TFbConexao &pConexao)
{
    const QString codEmpresa = TSessao::get().Filial().Codempresa;
    const std::optional<TParamecf> ecf = TParametrosBO(pConexao).ParamEcf();
    const bool impressoraFiscal = ecf && ecf->Utilizapafecf == u"S"_s;
    const std::optional<TParaDivEmp> parametro =
        TParaDivEmpDao(pConexao).Retorna(codEmpresa, u"UTILIZADAV"_s);
    const bool dav = parametro && parametro->CampoInteger == 1;
    if (dav && impressoraFiscal)
        return 3;
    if (dav)
        return 2;
    return impressoraFiscal ? 1 : 0;
}

bool TVerificaUtilizacaoDoDAV::IsDAV(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                                     const QString &pTipoPedidoDAV,
                                     const QString &pCodPedidoDAV, bool pValido)
{
    const QString codEmpresa = pCodEmpresaDav.trimmed();
    const QString codPedido = pCodPedidoDAV.trimmed();
    if (codEmpresa.isEmpty() || codPedido.isEmpty()
        || !TCampoUtil::CampoExiste(pConexao, u"PEDIDOC"_s, u"TIPODAV"_s))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    abre(qry,
         u"SELECT CODPEDIDO, DTVALIDADEDOCTO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
         " AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"
         " AND COALESCE(TIPODAV, ' ') IN ('D', 'P', 'F')"_s,
         {{u"CODEMPRESA", codEmpresa},
          {u"TIPOPEDIDO", pTipoPedidoDAV.trimmed()},
          {u"CODPEDIDO", codPedido}});
    const bool achou = !qry.Eof() && !qry.FieldByName(u"CODPEDIDO"_s).AsString().isEmpty();
    if (!pValido || !achou)
        return achou;
    return qry.FieldByName(u"DTVALIDADEDOCTO"_s).AsDate() >= QDate::currentDate();
}

bool TVerificaUtilizacaoDoDAV::Valido(TFbConexao &pConexao, const QString &pCodEmpresaDav,
                                      const QString &pCodPedidoDAV, const QString &pCodCliente)
{
    Q_UNUSED(pCodCliente);
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&] {
        TQueryBdeDbExpress qry(pConexao);
        abre(qry,
             u"SELECT DTVALIDADEDOCTO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
             " AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO"_s,
             {{u"CODEMPRESA", pCodEmpresaDav.trimmed()}, {u"CODPEDIDO", pCodPedidoDAV.trimmed()}});
        if (qry.Eof())
            return false;
        const QDate validade = qry.FieldByName(u"DTVALIDADEDOCTO"_s).AsDate();
        return validade.isValid() && validade >= QDate::currentDate();
    });
}

bool TVerificaUtilizacaoDoDAV::JaFoiImportado(TFbConexao &pConexao,
                                              const QString &pCodEmpresaDav,
                                              const QString &pCodPedidoDAV,
                                              const QString &pCodCliente, bool pIsOrcamento)
{
    return ImportadoParaNotaFiscal(pConexao, pCodEmpresaDav, pCodPedidoDAV)
           || ImportadoParaCupomFiscal(pConexao, pCodEmpresaDav, pCodPedidoDAV, pCodCliente)
           || ImportadoParaPedido51(pConexao, pCodEmpresaDav, pCodPedidoDAV)
           || ImprimiuImpressoraFiscal(pConexao, pCodEmpresaDav, pCodPedidoDAV)
           || OrcamentoImportadoParaNFCe(pConexao, pCodEmpresaDav, pCodPedidoDAV, pIsOrcamento,
                                         pCodCliente)
           || OrcamentoImportadoParaPedidoFaturado(pConexao, pCodEmpresaDav, pCodPedidoDAV,
                                                   pIsOrcamento);
}

bool TVerificaUtilizacaoDoDAV::ImportadoParaNotaFiscal(TFbConexao &pConexao,
                                                       const QString &pCodEmpresaDav,
                                                       const QString &pCodPedidoDav)
{
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&] {
        if (!TCampoUtil::CampoExiste(pConexao, u"NFSAIDC"_s, u"CODEMPRESADAV"_s))
            return false;
        return existeVerificaUtilizacaoDoDAV(
            pConexao,
            u"SELECT FIRST 1 1 FROM NFSAIDC WHERE CODEMPRESADAV = :CODEMPRESA"
            " AND CODPEDIDODAV = :CODPEDIDO"_s,
            {{u"CODEMPRESA", pCodEmpresaDav.trimmed()}, {u"CODPEDIDO", pCodPedidoDav.trimmed()}});
    });
}

bool TVerificaUtilizacaoDoDAV::ImportadoParaCupomFiscal(TFbConexao &pConexao,
                                                        const QString &pCodEmpresaDAV,
                                                        const QString &pCodPedidoDAV,
                                                        const QString &pCodCliente)
{
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&] {
        const QString codEmpresa = pCodEmpresaDAV.trimmed();
        TQueryBdeDbExpress encerra(pConexao);
        abre(encerra,
             u"SELECT PDV, CUPOM, COUNT(*) AS QTDE FROM ENCERRA WHERE CODDAV = :CODPEDIDO"
             " AND CODEMPRESADAV = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE"
             " GROUP BY PDV, CUPOM"_s,
             {{u"CODPEDIDO", pCodPedidoDAV.trimmed()},
              {u"CODEMPRESA", codEmpresa},
              {u"CODCLIENTE", pCodCliente.trimmed()}});
        bool resultado = !encerra.Eof() && encerra.FieldByName(u"QTDE"_s).AsInteger() > 0;
        if (!resultado || !usaDav(pConexao, codEmpresa))
            return resultado;
        for (; !encerra.Eof(); encerra.Next()) {
            const QString registro = (encerra.FieldByName(u"PDV"_s).AsString().mid(2, 4)
                                      + encerra.FieldByName(u"CUPOM"_s).AsString())
                                         .trimmed();
            TQueryBdeDbExpress venda(pConexao);
            abre(venda,
                 u"SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC"
                 " WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '56'"
                 " AND CODPEDIDO = :CODPEDIDO"_s,
                 {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", registro}});
            const QString codPedidoImportado =
                venda.Eof() ? QString() : venda.FieldByName(u"CODPEDIDOIMPORTADO"_s).AsString();
            resultado = false;
            if (codPedidoImportado.isEmpty())
                continue;
            const QString tipoDav = coluna(
                pConexao,
                u"SELECT TIPODAV FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
                " AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"_s,
                u"TIPODAV"_s,
                {{u"CODEMPRESA", venda.FieldByName(u"CODEMPRESAIMPORTADO"_s).AsString()},
                 {u"TIPOPEDIDO", venda.FieldByName(u"TIPOPEDIDOIMPORTADO"_s).AsString()},
                 {u"CODPEDIDO", codPedidoImportado}});
            if (tipoDav == u"F"_s)
                return true;
        }
        return resultado;
    });
}

bool TVerificaUtilizacaoDoDAV::ImportadoParaPedido51(TFbConexao &pConexao,
                                                     const QString &pCodEmpresaDav,
                                                     const QString &pCodPedidoDAV)
{
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&] {
        return existeVerificaUtilizacaoDoDAV(
            pConexao,
            u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESAIMPORTADO = :CODEMPRESA"
            " AND CODPEDIDOIMPORTADO = :CODPEDIDO AND TIPOPEDIDOIMPORTADO = '55'"
            " AND TIPOPEDIDO = '51'"_s,
            {{u"CODEMPRESA", pCodEmpresaDav.trimmed()}, {u"CODPEDIDO", pCodPedidoDAV.trimmed()}});
    });
}

bool TVerificaUtilizacaoDoDAV::ImprimiuImpressoraFiscal(TFbConexao &pConexao,
                                                        const QString &pCodEmpresaDAV,
                                                        const QString &pCodPedidoDAV)
{
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&] {
        return !coluna(pConexao,
                       u"SELECT COODAVIMPFISCAL FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
                       " AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO"_s,
                       u"COODAVIMPFISCAL"_s,
                       {{u"CODEMPRESA", pCodEmpresaDAV.trimmed()},
                        {u"CODPEDIDO", pCodPedidoDAV.trimmed()}})
                    .trimmed()
                    .isEmpty();
    });
}

bool TVerificaUtilizacaoDoDAV::OrcamentoImportadoParaNFCe(TFbConexao &pConexao,
                                                          const QString &pCodEmpresa,
                                                          const QString &pCodPedido,
                                                          bool pIsOrcamento,
                                                          const QString &pCodCliente)
{
    if (!pIsOrcamento || pCodEmpresa.trimmed().isEmpty() || pCodPedido.trimmed().isEmpty()
        || pCodCliente.trimmed().isEmpty())
        return false;
    return comPrefixoVerificaUtilizacaoDoDAV(g_erroImportado, [&] {
        return existeVerificaUtilizacaoDoDAV(
            pConexao,
            u"SELECT FIRST 1 1 FROM PEDIDOC P JOIN NFSAIDC N"
            " ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO"
            " AND N.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESAORC = :CODEMPRESA"
            " AND P.CODORC = :CODPEDIDO AND P.CODCLIENTE = :CODCLIENTE"_s,
            {{u"CODEMPRESA", pCodEmpresa},
             {u"CODPEDIDO", pCodPedido},
             {u"CODCLIENTE", pCodCliente}});
    });
}

bool TVerificaUtilizacaoDoDAV::OrcamentoImportadoParaPedidoFaturado(TFbConexao &pConexao,
                                                                    const QString &pCodEmpresa,
                                                                    const QString &pCodPedido,
                                                                    bool pIsOrcamento)
{
    if (!pIsOrcamento)
        return false;
    return comPrefixoVerificaUtilizacaoDoDAV(g_erroImportado, [&] {
        return existeVerificaUtilizacaoDoDAV(
            pConexao,
            u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESAIMPORTADO = :CODEMPRESA"
            " AND TIPOPEDIDOIMPORTADO = '55' AND CODPEDIDOIMPORTADO = :CODPEDIDO"
            " AND TIPOPEDIDO = '55' AND FATURADO = 'S'"_s,
            {{u"CODEMPRESA", pCodEmpresa}, {u"CODPEDIDO", pCodPedido}});
    });
}

QString TVerificaUtilizacaoDoDAV::RetornaPedidoJaImportado(TFbConexao &pConexao,
                                                           const QString &pCodEmpresaDav,
                                                           const QString &pCodPedidoDAV,
                                                           const QString &pCodCliente,
                                                           bool pIsOrcamento)
{
    return comPrefixoVerificaUtilizacaoDoDAV(g_crVerificaUtilizacaoDoDAV, [&]() -> QString {
        if (!TCampoUtil::CampoExiste(pConexao, u"NFSAIDC"_s, u"CODEMPRESADAV"_s))
            return QString();
        const QString codEmpresa = pCodEmpresaDav.trimmed();
        const QString codPedido = pCodPedidoDAV.trimmed();
        const auto notaFiscal = [](const TQueryBdeDbExpress &pQry, const QString &pPrefixo) {
            // fixed-width columns: the padding is no part of the number
            return pPrefixo + pQry.FieldByName(u"NUMNF"_s).AsString().trimmed() + u" série "_s
                   + pQry.FieldByName(u"SERIE"_s).AsString().trimmed();
        };
        {
            TQueryBdeDbExpress qry(pConexao);
            abre(qry,
                 u"SELECT FIRST 1 NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESADAV = :CODEMPRESA"
                 " AND CODPEDIDODAV = :CODPEDIDO"_s,
                 {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", codPedido}});
            if (!qry.Eof())
                return notaFiscal(qry, u"a nota fiscal "_s);
        }
        // Databases whose closings do not keep the invoice number skip this step.
        if (TCampoUtil::CampoExiste(pConexao, u"ENCERRA"_s, u"NUMNF"_s)
            && TCampoUtil::CampoExiste(pConexao, u"ENCERRA"_s, u"SERIE"_s)) {
            TQueryBdeDbExpress qry(pConexao);
            abre(qry,
                 u"SELECT FIRST 1 NUMNF, SERIE FROM ENCERRA WHERE CODDAV = :CODPEDIDO"
                 " AND CODEMPRESADAV = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE"_s,
                 {{u"CODEMPRESA", codEmpresa},
                  {u"CODPEDIDO", codPedido},
                  {u"CODCLIENTE", pCodCliente.trimmed()}});
            if (!qry.Eof())
                return notaFiscal(qry, u"a nota fiscal "_s);
        }
        {
            TQueryBdeDbExpress qry(pConexao);
            abre(qry,
                 u"SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO FROM PEDIDOC"
                 " WHERE CODEMPRESAIMPORTADO = :CODEMPRESA AND CODPEDIDOIMPORTADO = :CODPEDIDO"
                 " AND TIPOPEDIDOIMPORTADO = '55'"_s,
                 {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", codPedido}});
            if (!qry.Eof())
                return u"o pedido "_s + qry.FieldByName(u"TIPOPEDIDO"_s).AsString() + u'-'
                       + qry.FieldByName(u"CODPEDIDO"_s).AsString();
        }
        if (pIsOrcamento) {
            TQueryBdeDbExpress qry(pConexao);
            abre(qry,
                 u"SELECT FIRST 1 N.NUMNF, N.SERIE FROM PEDIDOC P JOIN NFSAIDC N"
                 " ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO"
                 " AND N.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESAORC = :CODEMPRESA"
                 " AND P.CODORC = :CODPEDIDO"_s,
                 {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", codPedido}});
            if (!qry.Eof())
                return notaFiscal(qry, u"a NFC-e "_s);
        }
        const QString coo = coluna(pConexao,
                                   u"SELECT COODAVIMPFISCAL FROM PEDIDOC WHERE CODEMPRESA = "
                                   ":CODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO"_s,
                                   u"COODAVIMPFISCAL"_s,
                                   {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", codPedido}});
        return coo.trimmed().isEmpty() ? QString() : u"o pedido "_s + coo;
    });
}

bool TVerificaUtilizacaoDoDAV::PedidoComDavImportado(TFbConexao &pConexao,
                                                     const QString &pCodEmpresa,
                                                     const QString &pCodPedido)
{
    const QString codEmpresa = pCodEmpresa.trimmed();
    const QString codPedido = pCodPedido.trimmed();
    if (codEmpresa.isEmpty() || codPedido.isEmpty())
        return false;
    TQueryBdeDbExpress qry(pConexao);
    abre(qry,
         u"SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC"
         " WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51'"_s,
         {{u"CODEMPRESA", codEmpresa}, {u"CODPEDIDO", codPedido}});
    if (qry.Eof())
        return false;
    return IsDAV(pConexao, qry.FieldByName(u"CODEMPRESAIMPORTADO"_s).AsString(),
                 qry.FieldByName(u"TIPOPEDIDOIMPORTADO"_s).AsString(),
                 qry.FieldByName(u"CODPEDIDOIMPORTADO"_s).AsString(), false);
}

bool TVerificaUtilizacaoDoDAV::IsDAVFaturado(TFbConexao &pConexao, const QString &pCodEmpresa,
                                             const QString &pCodPedido)
{
    return comPrefixoVerificaUtilizacaoDoDAV(
        u"Erro ao validar se o documento está faturado:\r\n"_s, [&] {
            return coluna(pConexao,
                          u"SELECT FATURADO FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
                          " AND TIPOPEDIDO = '55' AND CODPEDIDO = :CODPEDIDO"_s,
                          u"FATURADO"_s, {{u"CODEMPRESA", pCodEmpresa}, {u"CODPEDIDO", pCodPedido}})
                   == u"S"_s;
        });
}
