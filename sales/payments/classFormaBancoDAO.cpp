#include "sales/payments/classFormaBancoDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Texto.h"
#include "finance/bank/UMovibanDao.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

QString tipoLancamentoDepositoPDV(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 TIPOLANDEPOSITOPDV FROM PARAFAT"_s);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

QString historicoDeposito(const QString &pHistorico, const QString &pReferencia)
{
    QString texto = pHistorico;
    const qsizetype parentese = texto.indexOf(u'(');
    if (parentese >= 1)
        texto = texto.left(parentese).trimmed();
    return (texto + u" ("_s + pReferencia + u')').trimmed();
}

TFormaBancoDAO::TContaDeposito TFormaBancoDAO::contaDoDeposito(const QString &pCodBanco,
                                                               const QString &pCodAgen,
                                                               const QString &pConta) const
{
    TQueryBdeDbExpress qry(vfConexao);
    qry.SQL(u"SELECT CODEMPRESA, CONTAREDU FROM CONTAS WHERE CODBANCO = :CODBANCO"
            " AND CODAGEN = :CODAGEN AND CONTA = :CONTA"_s);
    qry.ParamByName(u"CODBANCO"_s).AsString(pCodBanco);
    qry.ParamByName(u"CODAGEN"_s).AsString(pCodAgen);
    qry.ParamByName(u"CONTA"_s).AsString(pConta);
    qry.Open();
    TContaDeposito conta;
    if (!qry.Eof()) {
        conta.CodEmpresa = qry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        conta.ContaRedu = qry.FieldByName(u"CONTAREDU"_s).AsInteger();
    }
    if (conta.CodEmpresa.isEmpty())
        throw EBase(u"O código da empresa não foi informado no cadastro de contas bancárias.\r"
                    "Favor incluir o código para o banco %1, agência %2 e conta %3, para que, "
                    "possa concluir a venda."_s.arg(pCodBanco, pCodAgen, pConta));
    return conta;
}

void TFormaBancoDAO::PGravaMoviBan(const QString & /*VpCodEmpresa*/,
                                   const QString &VpCodEmpresaOrigem, const QString &VpTipoPedido,
                                   const QString &VpCodPedido, const QString & /*VpUsuario*/,
                                   const QString &VpNotaFiscal,
                                   const TFormaPagamentoPelvora &VpFormaPagamento,
                                   const QDateTime &VpDataMov) const
{
    comPrefixoDeErro(u"Falha ao gravar deposito bancário. Motivo: "_s, [&] {
        const QString referencia = !VpNotaFiscal.isEmpty()
                                       ? u"NF "_s + VpNotaFiscal + u'/' + VpFormaPagamento.SerieNF
                                       : VpTipoPedido + u' ' + VpCodPedido;
        const TMovibanDao dao(vfConexao);
        for (const TFormaBanco &deposito : VpFormaPagamento.ListaBanco.Itens) {
            if (deposito.ValorMov == 0)
                continue;
            const TContaDeposito conta =
                contaDoDeposito(deposito.CodBanco, deposito.CodAgen, deposito.Conta);
            TMoviban m;
            m.Codempresa = conta.CodEmpresa;
            m.Codbanco = deposito.CodBanco;
            m.Codagen = deposito.CodAgen;
            m.Conta = deposito.Conta;
            m.Datamov = QDateTime(VpDataMov.date(), QTime(0, 0));
            m.Numord = funcoes::StrZero(QString::number(TProceduresBD::getInstancia().GeraNumOrd()),
                                        12);
            m.Tipolanc = tipoLancamentoDepositoPDV(vfConexao);
            m.Numdoc = deposito.NumDoc;
            m.Dc = u"C"_s;
            m.Valormov = deposito.ValorMov;
            m.Conciliado = u"N"_s;
            m.Lancavulso = u"S"_s;
            m.Codmoeda = u"01"_s;
            m.Ctcontab = conta.ContaRedu;
            m.Historico = historicoDeposito(deposito.Historico, referencia).left(60);
            m.Datahora = QDateTime(QDate::currentDate(), QTime(0, 0));
            m.Numdocorig = VpTipoPedido + VpCodPedido;
            m.CodEmpresaOrigem = VpCodEmpresaOrigem;
            dao.FInsere(m);
        }
    });
}

void TFormaBancoDAO::PGravaEnceFatBanco(const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    comPrefixoDeErro(
        u"Falha ao gravar tabela de movimentação bancária, EnceFatBanco. Motivo: "_s, [&] {
            for (const TFormaBanco &deposito : VpFormaPagamento.ListaBanco.Itens) {
                const QString codEmpresa = deposito.CodEmpresa == u"ZZ"_s
                                               ? VpFormaPagamento.CodEmpresaLogada
                                               : deposito.CodEmpresa;
                const auto liga = [&](TQueryBdeDbExpress &q) {
                    q.ParamByName(u"CODEMPRESA"_s).AsString(codEmpresa);
                    q.ParamByName(u"TIPOPEDIDO"_s).AsString(deposito.NumDocOrig.left(2));
                    q.ParamByName(u"CODPEDIDO"_s).AsString(deposito.NumDocOrig.mid(2, 8));
                    q.ParamByName(u"CODBANCO"_s).AsString(deposito.CodBanco);
                    q.ParamByName(u"CODAGEN"_s).AsString(deposito.CodAgen);
                    q.ParamByName(u"CONTA"_s).AsString(deposito.Conta);
                    q.ParamByName(u"NUMORD"_s).AsString(deposito.NumOrd);
                };
                TQueryBdeDbExpress busca(vfConexao);
                busca.SQL(u"SELECT CODEMPRESA FROM ENCEFATBANCO WHERE CODEMPRESA = :CODEMPRESA"
                          " AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"
                          " AND CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN AND CONTA = :CONTA"
                          " AND NUMORD = :NUMORD"_s);
                liga(busca);
                busca.Open();
                if (!busca.Eof())
                    continue;
                busca.Close();
                TQueryBdeDbExpress insere(vfConexao);
                insere.SQL(u"INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO,"
                           " CODBANCO, CODAGEN, CONTA, NUMORD, DATAMOV, VALORMOV, NUMDOC,"
                           " HISTORICO) VALUES (:CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CODBANCO,"
                           " :CODAGEN, :CONTA, :NUMORD, :DATAMOV, :VALORMOV, :NUMDOC,"
                           " :HISTORICO)"_s);
                liga(insere);
                insere.ParamByName(u"DATAMOV"_s).AsDate(deposito.DataMov.date());
                insere.ParamByName(u"VALORMOV"_s).AsFloat(deposito.ValorMov);
                insere.ParamByName(u"NUMDOC"_s).AsString(deposito.NumDoc);
                insere.ParamByName(u"HISTORICO"_s).AsString(deposito.Historico);
                insere.ExecSql();
            }
        });
}

void TFormaBancoDAO::PExcluirMoviBan(const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    comPrefixoDeErro(u"Falha ao excluir movimentação bancária, tabela moviban. Motivo: "_s, [&] {
        for (const TFormaBanco &deposito : VpFormaPagamento.ListaBanco.Itens) {
            if (deposito.NumOrd.isEmpty())
                continue;
            const TContaDeposito conta =
                contaDoDeposito(deposito.CodBanco, deposito.CodAgen, deposito.Conta);
            TQueryBdeDbExpress qry(vfConexao);
            qry.SQL(u"DELETE FROM MOVIBAN WHERE CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO"
                    " AND CODAGEN = :CODAGEN AND CONTA = :CONTA AND NUMORD = :NUMORD"
                    " AND (CODEMPRESAORIGEM IS NULL OR CODEMPRESAORIGEM = :CODEMPRESAORIGEM)"_s);
            qry.ParamByName(u"CODEMPRESA"_s).AsString(conta.CodEmpresa);
            qry.ParamByName(u"CODBANCO"_s).AsString(deposito.CodBanco);
            qry.ParamByName(u"CODAGEN"_s).AsString(deposito.CodAgen);
            qry.ParamByName(u"CONTA"_s).AsString(deposito.Conta);
            qry.ParamByName(u"NUMORD"_s).AsString(deposito.NumOrd);
            qry.ParamByName(u"CODEMPRESAORIGEM"_s).AsString(VpFormaPagamento.CodEmpresaLogada);
            qry.ExecSql();
        }
    });
}
