#include "sales/payments/classFormaConvenioDAO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "finance/payments/classFormaPagamentoPelvora.h"
#include "invoicing/model/UConvencefatvarpedDAO.h"

using namespace Qt::StringLiterals;

namespace {

void ligaChaveConvEnceFat(TQueryBdeDbExpress &pQry, const QString &pCodEmpresa,
                          const QString &pTipoPedido, const QString &pCodPedido,
                          const TFormaConvenio &pItem)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    pQry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
    pQry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
    pQry.ParamByName(u"CONVENIO"_s).AsString(pItem.CodConvenio);
    pQry.ParamByName(u"MATRICULA"_s).AsString(pItem.Matricula);
}

const QString g_chaveConvEnceFat = u" WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO"
                                   " AND CODPEDIDO = :CODPEDIDO AND CONVENIO = :CONVENIO"
                                   " AND MATRICULA = :MATRICULA"_s;

} // namespace

void TFormaConvenioDAO::PGravaConvEnceFat(const QString &VpCodEmpresa, const QString &VpTipoPedido,
                                          const QString &VpCodPedido,
                                          const TFormaPagamentoPelvora &VpFormaPagamento) const
{
    comPrefixoDeErro(u"Falha ao gravar convênio, tabela ConvEnceFat. Motivo: "_s, [&] {
        for (const TFormaConvenio &item : VpFormaPagamento.ListaConvenio.Itens) {
            TQueryBdeDbExpress busca(vfConexao);
            busca.SQL(u"SELECT CODPEDIDO FROM CONVENCEFAT"_s + g_chaveConvEnceFat);
            ligaChaveConvEnceFat(busca, VpCodEmpresa, VpTipoPedido, VpCodPedido, item);
            busca.Open();
            const bool existe = !busca.Eof();
            busca.Close();

            TQueryBdeDbExpress grava(vfConexao);
            if (!existe) {
                grava.SQL(u"INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO,"
                          " MATRICULA, CONVENIADO, VALOR, CODAUTORIZACAO, IDPAGAMENTO) VALUES"
                          " (:CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CONVENIO, :MATRICULA,"
                          " :CONVENIADO, :VALOR, :CODAUTORIZACAO, :IDPAGAMENTO)"_s);
                grava.ParamByName(u"CONVENIADO"_s).AsString(item.Conveniado);
                grava.ParamByName(u"CODAUTORIZACAO"_s).AsString(item.CodAutorizacao);
            } else {
                grava.SQL(u"UPDATE CONVENCEFAT SET VALOR = VALOR + :VALOR,"
                          " IDPAGAMENTO = :IDPAGAMENTO"_s
                          + g_chaveConvEnceFat);
            }
            ligaChaveConvEnceFat(grava, VpCodEmpresa, VpTipoPedido, VpCodPedido, item);
            grava.ParamByName(u"VALOR"_s).AsFloat(item.ValorConv());
            grava.ParamByName(u"IDPAGAMENTO"_s).AsString(QString());
            grava.ExecSql();
        }
    });
}

void TFormaConvenioDAO::PGravaConvEnceFatVarPed(const QString &pCodEmpresa,
                                                const QString &pNumeroNF, const QString &pSerie,
                                                const TFormaPagamentoPelvora &pFormaPagamento) const
{
    comPrefixoDeErro(u"Falha ao gravar convênio, tabela ConvEnceFatVarPed. Motivo: "_s, [&] {
        const TConvencefatvarpedDAO dao(vfConexao);
        for (const TFormaConvenio &item : pFormaPagamento.ListaConvenio.Itens) {
            std::optional<TConvencefatvarped> linha =
                dao.Retorna(pCodEmpresa, pNumeroNF, pSerie, item.CodConvenio, item.Matricula);
            if (linha) {
                linha->Conveniado = item.Conveniado;
                linha->Valor = item.ValorConv();
                dao.Update(*linha);
                continue;
            }
            TConvencefatvarped nova;
            nova.Codempresa = pCodEmpresa;
            nova.Numeronfe = pNumeroNF;
            nova.Serienfe = pSerie;
            nova.Convenio = item.CodConvenio;
            nova.Matricula = item.Matricula;
            nova.Conveniado = item.Conveniado;
            nova.Valor = item.ValorConv();
            dao.Insere(nova);
        }
    });
}
