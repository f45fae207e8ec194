#include "finance/cash/UPeriodoLanCxaBO.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/util/UClassFuncoes.BancoDados.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

TPeriodoLanCxaBO &TPeriodoLanCxaBO::getInstancia()
{
    static TPeriodoLanCxaBO instancia(TConexao::get().getConn());
    return instancia;
}

namespace {

// "S": the period follows the server's date, whatever movement date the caller gives.
bool periodoAutomatico(TFbConexao &pConexao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT PERLANCAUT FROM PARACXA"_s);
        qry.Open();
        return !qry.Eof() && qry.FieldByName(u"PERLANCAUT"_s).AsString().trimmed() == u"S"_s;
    } catch (const std::exception &e) {
        throw EBase(u"Não foi possível buscar a inf. de\rPeriodo de Lancamento de CXA "
                    "Automático.\r"_s
                    + mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e));
    }
}

} // namespace

void TPeriodoLanCxaBO::InsereAlteraPeriodoCaixa(const QString &pCodEmpresa, const QDate &pDataMov,
                                                int pDiaP, int pDiaA, const QString &pOpcao) const
{
    const QString opcao = pOpcao.trimmed();
    if (opcao != u"I"_s && opcao != u"A"_s)
        throw EBase(u"Opção de período de caixa inválida: "_s + pOpcao);
    try {
        QDate base = pDataMov;
        if (periodoAutomatico(vConexao)) {
            base = QDate::fromString(UClassFuncoes::TFuncoes::DataCorrenteSrvDados(vConexao),
                                     u"dd/MM/yyyy"_s);
            if (!base.isValid())
                throw EBase(u"A data do servidor de Dados não foi encontrada."_s);
        }
        TQueryBdeDbExpress qry(vConexao);
        if (opcao == u"I"_s)
            qry.SQL(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) "
                    "VALUES (:CODEMPRESA, :DATAINI, :DATAFIM)"_s);
        else
            qry.SQL(u"UPDATE PERICXA SET DATAINI = :DATAINI, DATAFIM = :DATAFIM "
                    "WHERE CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.ParamByName(u"DATAINI"_s).AsDate(base.addDays(-pDiaA));
        qry.ParamByName(u"DATAFIM"_s).AsDate(base.addDays(pDiaP));
        qry.ExecSql();
    } catch (const std::exception &e) {
        throw EBase(u"Não foi possível atualizar as inf. de 'Dia Anter./Post.' de Caixa.\r"_s
                    + mensagemDe(e) + u'\r' + funcoes::NomeClasseErro(e));
    }
}
