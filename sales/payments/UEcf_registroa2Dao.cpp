#include "sales/payments/UEcf_registroa2Dao.h"

#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasEcf_registroa2 = {
    {u"ID"_s, u"vID"_s, TTipoColuna::Inteiro},
    {u"CODEMPRESA"_s, u"vCodempresa"_s},
    {u"DATA"_s, u"vData"_s, TTipoColuna::Data},
    {u"CODTIPODOCTO"_s, u"vCodtipodocto"_s},
    {u"TIPOPAGAMENTO"_s, u"vTipopagamento"_s, TTipoColuna::Inteiro},
    {u"DESCRICAO"_s, u"vDescricao"_s},
    {u"VALOR"_s, u"vValor"_s, TTipoColuna::Real},
};

const QString g_classeEcf_registroa2 = u"TEcf_registroa2Dao"_s;

} // namespace

TEcf_registroa2Dao::TEcf_registroa2Dao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"ECF_REGISTROA2"_s, g_colunasEcf_registroa2, {u"ID"_s},
                   g_classeEcf_registroa2)
{}

std::optional<TEcf_registroa2> TEcf_registroa2Dao::FRetorna(const QString &pCodEmpresa,
                                                            const QString &pCodTipoDocto,
                                                            const QDateTime &pDataMov,
                                                            TTipoFormaPagamento pTipoPagto) const
{
    return primeiro(TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODTIPODOCTO = :CODTIPODOCTO AND "
                              "DATA = :DATA AND TIPOPAGAMENTO = :TIPOPAGAMENTO"_s)
                        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                        .Valor(u"CODTIPODOCTO"_s, pCodTipoDocto)
                        .Valor(u"DATA"_s, pDataMov.date())
                        .Valor(u"TIPOPAGAMENTO"_s, TTipoFormaPagamentoUtil::getTipoId(pTipoPagto)));
}

bool TEcf_registroa2Dao::FInsere(TEcf_registroa2 &pRegistro) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"INSERT INTO ECF_REGISTROA2 (CODEMPRESA, DATA, CODTIPODOCTO, TIPOPAGAMENTO, "
                "DESCRICAO, VALOR) VALUES (:CODEMPRESA, :DATA, :CODTIPODOCTO, :TIPOPAGAMENTO, "
                ":DESCRICAO, :VALOR) RETURNING ID"_s);
        ColunasDao::Liga(qry, TObjetoConst(pRegistro), g_colunasEcf_registroa2);
        qry.Open();
        pRegistro.vID = qry.Fields(0).AsInteger();
        return true;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Insercao, g_classeEcf_registroa2, e);
    }
}

bool TEcf_registroa2Dao::FUpdate(const TEcf_registroa2 &pRegistro) const
{
    return atualiza(pRegistro);
}
