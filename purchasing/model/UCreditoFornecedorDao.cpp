#include "purchasing/model/UCreditoFornecedorDao.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Texto.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

} // namespace

TCreditoFornecedorDao::TCreditoFornecedorDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"CREDITO_FORNECEDOR"_s)
{}

bool TCreditoFornecedorDao::Insere(TCreditoFornecedor &pCreditoFornecedor)
{
    return TGenericDAOTipado::Insere(pCreditoFornecedor);
}

bool TCreditoFornecedorDao::InsereLista(TColCreditoFornecedor &pColCreditoFornecedor)
{
    return TGenericDAOTipado::InsereLista(pColCreditoFornecedor);
}

std::optional<TCreditoFornecedor> TCreditoFornecedorDao::Retorna(const TCondicao &pCondicao)
{
    return TGenericDAOTipado::Retorna(pCondicao);
}

std::optional<TColCreditoFornecedor>
TCreditoFornecedorDao::RetornaLista(const TCondicao &pCondicao)
{
    const std::optional<QList<TCreditoFornecedor>> lista =
        TGenericDAOTipado::RetornaLista(pCondicao);
    if (!lista || lista->isEmpty())
        return std::nullopt;
    return TColCreditoFornecedor(lista->cbegin(), lista->cend());
}

bool TCreditoFornecedorDao::Atualiza(const TCreditoFornecedor &pCreditoFornecedor,
                                     const TCondicao &pCondicao)
{
    return TGenericDAOTipado::Atualiza(pCreditoFornecedor, pCondicao);
}

bool TCreditoFornecedorDao::AtualizaValorAproveitado(const TCreditoFornecedor *pCredFornec,
                                                     bool pSoma, double pValorMov) const
{
    if (!pCredFornec)
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = "
                "COALESCE(VALOR_APROVEITADO, 0) %1 :VALOR WHERE ID = :ID AND "
                "TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND "
                "CODFORNEC = :CODFORNEC AND TIPOREGISTRO = :TIPOREGISTRO AND "
                "CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s.arg(pSoma ? u"+"_s : u"-"_s));
        qry.ParamByName(u"VALOR"_s).AsFloat(funcoes::ArredondaDecimais(2, pValorMov));
        qry.ParamByName(u"ID"_s).AsInteger(pCredFornec->Id);
        qry.ParamByName(u"TIPODOCUMENTO"_s).AsString(pCredFornec->TipoDocumento);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pCredFornec->Documento);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCredFornec->CodFornec);
        qry.ParamByName(u"TIPOREGISTRO"_s).AsString(pCredFornec->TipoRegistro);
        qry.ParamByName(u"CODEMPRESAORIGEM"_s).AsString(pCredFornec->CodEmpresaOrigem);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um erro ao atualizar o valor aproveitado do crédito do fornecedor."_s, e);
    }
}

double TCreditoFornecedorDao::RetornaSaldoDocumento(const QString &pCodempr,
                                                    const QString &pTipoDoc,
                                                    const QString &pDocto,
                                                    const QString &pCodForn) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COALESCE(SUM(CASE WHEN TIPOREGISTRO = 'C' THEN VALOR_MOVIMENTO "
                "ELSE -VALOR_MOVIMENTO END), 0) AS SALDO FROM CREDITO_FORNECEDOR WHERE "
                "CODEMPRESAORIGEM = :CODEMPRESAORIGEM AND CODFORNEC = :CODFORNEC AND "
                "TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO"_s);
        qry.ParamByName(u"CODEMPRESAORIGEM"_s).AsString(pCodempr);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodForn);
        qry.ParamByName(u"TIPODOCUMENTO"_s).AsString(pTipoDoc);
        qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocto);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.FieldByName(u"SALDO"_s).AsFloat();
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

double TCreditoFornecedorDao::retornaSaldoFornecedor(const QString &pCodemp,
                                                     const QString &pCodfornec) const
{
    if (pCodfornec.trimmed().isEmpty())
        return 0.0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        QString sql = u"SELECT COALESCE(SUM(COALESCE(VALOR_MOVIMENTO, 0) - "
                      "COALESCE(VALOR_APROVEITADO, 0)), 0) AS SALDO FROM CREDITO_FORNECEDOR "
                      "WHERE TIPOREGISTRO = 'C' AND CODFORNEC = :CODFORNEC"_s;
        if (!pCodemp.trimmed().isEmpty())
            sql += u" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s;
        qry.SQL(sql);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodfornec);
        if (!pCodemp.trimmed().isEmpty())
            qry.ParamByName(u"CODEMPRESAORIGEM"_s).AsString(pCodemp);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.FieldByName(u"SALDO"_s).AsFloat();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao consultar o saldo disponível do fornecedor."_s, e);
    }
}

int TCreditoFornecedorDao::documentoAproveitouCredito(const QString &pCodEmpresa,
                                                      const QString &pTipoPedido,
                                                      const QString &pCodPedido,
                                                      const QString &pCodFornec) const
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido, pCodFornec}))
        return 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CF.VALOR_APROVEITADO FROM CREDITO_FORNECEDOR CF "
                "INNER JOIN NFSAIDC N ON N.CODEMPRESA = CF.CODEMPRESA "
                "AND N.TIPOPEDIDO = CF.TIPODOCUMENTO "
                "AND CF.DOCUMENTO = TRIM(N.NUMNF) || '-' || TRIM(N.SERIE) "
                "WHERE CF.TIPOREGISTRO = 'C' AND CF.CODFORNEC = :CODFORNEC "
                "AND N.CODEMPRESA = :CODEMPRESA AND N.TIPOPEDIDO = :TIPOPEDIDO "
                "AND N.CODPEDIDO = :CODPEDIDO AND COALESCE(N.CANCELADO, '') <> 'S'"_s);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornec);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        qry.Open();
        if (qry.Eof())
            return 0;
        // Compared at 3 decimals, so that a residue of 0.0004 counts as nothing used.
        const double aproveitado =
            std::round(qry.FieldByName(u"VALOR_APROVEITADO"_s).AsFloat() * 1000.0) / 1000.0;
        return aproveitado <= 0 ? 1 : 2;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao verificar se o pedido aproveitou algum crédito de "
                         "fornecedor."_s,
                         e);
    }
}
