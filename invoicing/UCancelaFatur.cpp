#include "invoicing/UCancelaFatur.h"

#include "catalog/products/UMvgeralDao.h"
#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/data/uProceduresBD.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/log/ULogBO.h"
#include "parameters/company/UParametrosBO.h"

using namespace Qt::StringLiterals;

TCancelaFatur::TCancelaFatur()
    : vConexao(TConexao::get().getConn())
{}

void TCancelaFatur::PExcluiMvGeral(const QString &VFCodEmpresa, const QString &VFTipoPedido,
                                   const QString &VFCodCliente, const QString &VFCodPedido,
                                   const QString &VFCodProd, const QString &VFCodGrade) const
{
    comMotivoDeErro(
        u"A última exclusão na MvGeral foi cancelada."_s,
        [&] {
            TCondicao condicao(
                u"CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                "CODIGOAGENTE = :CODIGOAGENTE AND DOCUMENTO = :DOCUMENTO"_s
                + (VFCodProd.isEmpty() ? QString() : u" AND CODPROD = :CODPROD"_s)
                + (VFCodGrade.isEmpty() ? QString() : u" AND CODGRADE = :CODGRADE"_s));
            condicao.Valor(u"CODEMPRESA"_s, VFCodEmpresa)
                .Valor(u"TIPOMOV"_s, VFTipoPedido)
                .Valor(u"CODIGOAGENTE"_s, VFCodCliente)
                .Valor(u"DOCUMENTO"_s, VFCodPedido);
            if (!VFCodProd.isEmpty())
                condicao.Valor(u"CODPROD"_s, VFCodProd);
            if (!VFCodGrade.isEmpty())
                condicao.Valor(u"CODGRADE"_s, VFCodGrade);
            const std::optional<TColMvgeral> movimentos =
                TMvgeralDao(vConexao).FRetornaColecao(condicao);
            if (!movimentos)
                return;
            const bool usaLog = TParametrosBO::get().ParaCad().Usarlog == u"S"_s;
            for (const TMvgeral &m : *movimentos) {
                TProceduresBD::get().Grava_MvGeral_Com_Id(
                    m.Codempresa, m.Codprod, m.Codgrade, m.Tipoagente, m.Codigoagente, m.Tipomov,
                    m.Documento, m.Dt_movimento, m.Id_Item, m.Quantidade, m.Precocusto,
                    m.Precovenda, m.Precoentrada, m.Turno, QString(), u"N"_s, u"N"_s, u"E"_s,
                    &vConexao);
                if (usaLog)
                    TLogBO::get().RegistraLog(
                        u"MVGeral"_s,
                        m.Codempresa + m.Codprod + m.Codgrade
                            + m.Dt_movimento.toString(funcoes::FormatoDataCurta) + m.Tipoagente
                            + m.Codigoagente + m.Tipomov + m.Documento,
                        TTipoAcaoLog::tpExclusao, QString());
            }
        },
        TClasseDoErro::Omite);
}
