#include "tests/database/procedures/EstoqueDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/uProceduresBD.h"
#include "platform/db/FbConexao.h"
#include "tests/support/ConsultaDeTeste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
/// Binds the fields of a movement to the posting statement's parameters of the same names.
void ligaMovimento(TQueryBdeDbExpress &pQry, const TMovimentoDeTeste &pMovimento,
                   const QString &pOperacao)
{
    pQry.ParamByName(u"DIA"_s).AsDate(TEstoqueDeTeste::Dia(pMovimento.dia));
    pQry.ParamByName(u"TIPOAGENTE"_s).AsString(QString::fromUtf8(pMovimento.tipoAgente));
    pQry.ParamByName(u"CODIGOAGENTE"_s).AsString(QString::fromUtf8(pMovimento.codigoAgente));
    pQry.ParamByName(u"TIPOMOV"_s).AsString(QString::fromUtf8(pMovimento.tipo));
    pQry.ParamByName(u"DOCUMENTO"_s).AsString(QString::fromUtf8(pMovimento.documento));
    pQry.ParamByName(u"QUANTIDADE"_s).AsFloat(pMovimento.quantidade);
    pQry.ParamByName(u"CUSTO"_s).AsFloat(pMovimento.custo);
    pQry.ParamByName(u"OPERACAO"_s).AsString(pOperacao);
}

/// The ledger row of pDocumento in pTabela (MVGERAL or MVGERALMAT) for item pCampo "000001".
std::optional<TLinhaKardex> linhaDe(TFbConexao &pConexao, const QString &pTabela,
                                    const QString &pCampo, const QString &pDocumento)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT ESTOQANT, PRECMEDANT, PRECOCUSTO, PRECOMEDIO, QUANTIDADE FROM "_s + pTabela
            + u" WHERE "_s + pCampo + u" = '000001' AND DOCUMENTO = :DOCUMENTO"_s);
    qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TLinhaKardex{
        qry.FieldByName(u"ESTOQANT"_s).AsFloat(), qry.FieldByName(u"PRECMEDANT"_s).AsFloat(),
        qry.FieldByName(u"PRECOCUSTO"_s).AsFloat(), qry.FieldByName(u"PRECOMEDIO"_s).AsFloat(),
        qry.FieldByName(u"QUANTIDADE"_s).AsFloat()};
}

/// The balance the open query pQry reads, if it has a row.
std::optional<TSaldoDeTeste> saldoDe(TQueryBdeDbExpress &pQry)
{
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    return TSaldoDeTeste{pQry.FieldByName(u"ESTOQUE"_s).AsFloat(),
                         pQry.FieldByName(u"PRECOCUSTO"_s).AsFloat(),
                         pQry.FieldByName(u"PRECOMEDIO"_s).AsFloat()};
}
} // namespace

TEstoqueDeTeste::TEstoqueDeTeste()
{
    Executa({u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')"_s,
             u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s,
             u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s});
}

void TEstoqueDeTeste::Move(const TMovimentoDeTeste &pMovimento, const QString &pOperacao,
                           TFbConexao *pConexao)
{
    TProceduresBD::get().Grava_MvGeral_Com_Id(
        u"01"_s, u"000001"_s, u"0000"_s, QString::fromUtf8(pMovimento.tipoAgente),
        QString::fromUtf8(pMovimento.codigoAgente), QString::fromUtf8(pMovimento.tipo),
        QString::fromUtf8(pMovimento.documento), Dia(pMovimento.dia), pMovimento.item,
        pMovimento.quantidade, pMovimento.custo, 0, pMovimento.custo, QString(), u"UN"_s, u"N"_s,
        u"N"_s, pOperacao, pConexao ? pConexao : &Conexao());
}

void TEstoqueDeTeste::MoveSemItem(const TMovimentoDeTeste &pMovimento, const QString &pOperacao)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"EXECUTE PROCEDURE PGRAVA_MVGERAL('01', '000001', '0000', :DIA, :TIPOAGENTE, "
            ":CODIGOAGENTE, :TIPOMOV, :DOCUMENTO, :QUANTIDADE, :CUSTO, 0, :CUSTO, NULL, 'UN', 'N', "
            "'N', :OPERACAO)"_s);
    ligaMovimento(qry, pMovimento, pOperacao);
    qry.ExecSql();
}

std::optional<TLinhaKardex> TEstoqueDeTeste::Linha(const QString &pDocumento)
{
    return linhaDe(Conexao(), u"MVGERAL"_s, u"CODPROD"_s, pDocumento);
}

std::optional<TSaldoDeTeste> TEstoqueDeTeste::Saldo(const QString &pProduto)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT ESTOQUE, PRECOCUSTO, PRECOMEDIO FROM COMPPROD "
            "WHERE CODPROD = :CODPROD AND CODGRADE = '0000' AND CODEMPRESA = '01'"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pProduto);
    return saldoDe(qry);
}

QString TEstoqueDeTeste::Valor(const QString &pSql)
{
    return linhasDe(Conexao(), pSql).value(0);
}

TEstoqueMateriaisDeTeste::TEstoqueMateriaisDeTeste()
{
    Executa({u"INSERT INTO MATERIAIS (CODMAT, DESCRICAO) VALUES ('000001', 'ARRUELA')"_s,
             u"INSERT INTO PARAMAT (CODMATERIALEMP, ATUALIZARPC) VALUES ('N', 'S')"_s});
}

void TEstoqueMateriaisDeTeste::Move(const TMovimentoDeTeste &pMovimento, const QString &pOperacao,
                                    TFbConexao *pConexao, const QString &pGrade)
{
    TQueryBdeDbExpress qry(pConexao ? *pConexao : Conexao());
    qry.SQL(u"EXECUTE PROCEDURE PGRAVA_MVGERALMAT('01', '000001', :GRADE, :DIA, :TIPOAGENTE, "
            ":CODIGOAGENTE, :TIPOMOV, :DOCUMENTO, :QUANTIDADE, :CUSTO, :CUSTO, NULL, :OPERACAO)"_s);
    qry.ParamByName(u"GRADE"_s).AsString(pGrade);
    ligaMovimento(qry, pMovimento, pOperacao);
    qry.ExecSql();
}

std::optional<TLinhaKardex> TEstoqueMateriaisDeTeste::Linha(const QString &pDocumento)
{
    return linhaDe(Conexao(), u"MVGERALMAT"_s, u"CODMAT"_s, pDocumento);
}

std::optional<TSaldoDeTeste> TEstoqueMateriaisDeTeste::Saldo()
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT ESTOQUE, PRECOCUSTO, PRECOMEDIO FROM COMPMATERIAL "
            "WHERE CODMAT = '000001' AND CODEMPRESA = '01'"_s);
    return saldoDe(qry);
}

void EsperaOutraConexaoBloqueada(TBancoDeTeste &pBanco)
{
    pBanco.EsperaOutraConexaoBloqueada();
}
