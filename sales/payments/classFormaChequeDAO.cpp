#include "sales/payments/classFormaChequeDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.ServicosPedido.h"
#include "core/funcoes/funcoes.Texto.h"
#include "finance/payments/classFormaPagamentoPelvora.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString g_chavePreTercCheque = u" WHERE CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO"
                                     " AND CODAGEN = :CODAGEN AND CONTA = :CONTA"
                                     " AND NUMCHEQUE = :NUMCHEQUE"_s;

void ligaChavePreTercCheque(TQueryBdeDbExpress &pQry, const QString &pCodEmpresa,
                            const TFormaCheque &pCheque)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    pQry.ParamByName(u"CODBANCO"_s).AsString(pCheque.CodBanco);
    pQry.ParamByName(u"CODAGEN"_s).AsString(pCheque.CodAgencia);
    pQry.ParamByName(u"CONTA"_s).AsString(pCheque.ContaCheque);
    pQry.ParamByName(u"NUMCHEQUE"_s).AsString(pCheque.NroCheque);
}

/// NUMDOCORIG of the cheque typed on the order of that origin, else of the cheque with that key
/// whatever its origin; none when the cheque is new.
std::optional<QString> chequeGravadoPreTerc(TFbConexao &pConexao, const QString &pCodEmpresa,
                                            const TFormaCheque &pCheque, const QString &pOrigem)
{
    for (const bool porOrigem : {true, false}) {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT CODEMPRESA, CODBANCO, CODAGEN, NUMDOCORIG FROM PRETERC"_s
                + g_chavePreTercCheque
                + (porOrigem ? u" AND NUMDOCORIG = :NUMDOCORIG"_s : QString()));
        ligaChavePreTercCheque(qry, pCodEmpresa, pCheque);
        if (porOrigem)
            qry.ParamByName(u"NUMDOCORIG"_s).AsString(pOrigem);
        qry.Open();
        if (!qry.Eof())
            return qry.FieldByName(u"NUMDOCORIG"_s).AsString().trimmed();
    }
    return std::nullopt;
}

} // namespace

QString TFormaChequeDAO::origemDoPedido(const QString &VpCodEmpresa,
                                        const QString &VpTipoPedidoOrig,
                                        const QString &VpCodPedidoOrig,
                                        const QString &pCodCliente) const
{
    if (VpCodPedidoOrig.isEmpty()
        || !funcoes::VerificaTabelaExiste(vfConexao, u"OS_OSCABECALHO"_s)
        || !funcoes::VerificaTabelaExiste(vfConexao, u"OS_OSENCERRAMENTO"_s))
        return VpTipoPedidoOrig + VpCodPedidoOrig;
    QString id;
    funcoes::RetornaIdOrdemServico(vfConexao, VpTipoPedidoOrig, VpCodPedidoOrig, pCodCliente,
                                   VpCodEmpresa, id);
    if (id.isEmpty())
        return VpTipoPedidoOrig + VpCodPedidoOrig;
    return u"OS"_s + funcoes::StrZero(id, 8);
}

void TFormaChequeDAO::PGravaPreTerc(const QString &VpCodEmpresa, const QString &VpTipoPedidoOrig,
                                    const QString &VpCodPedidoOrig, const QString &VpTipoPedido,
                                    const QString &VpCodPedido, const QString &VpUsuario,
                                    const TFormaPagamentoPelvora &VpFormaPagamento,
                                    const QString &VpTipoPedNF) const
{
    comPrefixoDeErro(u"Falha ao gravar cheque. Motivo: "_s, [&] {
        for (const TFormaCheque &cheque : VpFormaPagamento.ListaCheque.Itens) {
            const QString origem = origemDoPedido(VpCodEmpresa, VpTipoPedidoOrig, VpCodPedidoOrig,
                                                  VpFormaPagamento.CodCliente);
            const std::optional<QString> gravado =
                chequeGravadoPreTerc(vfConexao, VpCodEmpresa, cheque, origem);

            TQueryBdeDbExpress qry(vfConexao);
            if (gravado)
                qry.SQL(u"UPDATE PRETERC SET NOMEBANCO = :NOMEBANCO, DT_EMISSAO = :DT_EMISSAO,"
                        " DT_ENTRADA = :DT_ENTRADA, VLRCHEQUE = :VLRCHEQUE,"
                        " HISTORICO = :HISTORICO, SACADO = :SACADO, CODCLIENTE = :CODCLIENTE,"
                        " CODMOEDA = :CODMOEDA, NUMDOCORIG = :NUMDOCORIG, CGCCPF = :CGCCPF,"
                        " USUARIO = :USUARIO, NUMDOCORIGPED = :NUMDOCORIGPED"_s
                        + g_chavePreTercCheque);
            else
                qry.SQL(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE,"
                        " NOMEBANCO, DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, HISTORICO, SACADO,"
                        " CODCLIENTE, CODMOEDA, NUMDOCORIG, CGCCPF, USUARIO, NUMDOCORIGPED)"
                        " VALUES (:CODEMPRESA, :CODBANCO, :CODAGEN, :CONTA, :NUMCHEQUE,"
                        " :NOMEBANCO, :DT_EMISSAO, :DT_ENTRADA, :VLRCHEQUE, :HISTORICO, :SACADO,"
                        " :CODCLIENTE, :CODMOEDA, :NUMDOCORIG, :CGCCPF, :USUARIO,"
                        " :NUMDOCORIGPED)"_s);
            ligaChavePreTercCheque(qry, VpCodEmpresa, cheque);
            qry.ParamByName(u"NOMEBANCO"_s).AsString(cheque.NomeBanco);
            qry.ParamByName(u"DT_EMISSAO"_s).AsDate(cheque.EmissaoCheque.date());
            qry.ParamByName(u"DT_ENTRADA"_s).AsDate(cheque.EntradaCheque.date());
            qry.ParamByName(u"VLRCHEQUE"_s).AsFloat(cheque.ValorCheque);
            qry.ParamByName(u"HISTORICO"_s)
                .AsString(u"Cheque Ref. "_s + VpTipoPedNF + u' ' + VpTipoPedido + VpCodPedido
                          + u" do dia "_s + cheque.EmissaoCheque.toString(u"dd/MM/yyyy"_s));
            qry.ParamByName(u"SACADO"_s).AsString(cheque.Sacado);
            qry.ParamByName(u"CODCLIENTE"_s).AsString(cheque.ClienteCheque);
            qry.ParamByName(u"CODMOEDA"_s).AsString(u"01"_s);
            qry.ParamByName(u"NUMDOCORIG"_s).AsString(VpTipoPedido + VpCodPedido);
            qry.ParamByName(u"CGCCPF"_s).AsString(cheque.CNPJCheque);
            qry.ParamByName(u"USUARIO"_s).AsString(VpUsuario);
            qry.ParamByName(u"NUMDOCORIGPED"_s).AsString(gravado.value_or(QString()));
            qry.ExecSql();
        }
    });
}
