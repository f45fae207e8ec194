#include "tests/database/procedures/EstoqueDeTeste.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/uProceduresBD.h"
#include "tests/support/ConsultaDeTeste.h"

using namespace Qt::StringLiterals;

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
    qry.ParamByName(u"DIA"_s).AsDate(Dia(pMovimento.dia));
    qry.ParamByName(u"TIPOAGENTE"_s).AsString(QString::fromUtf8(pMovimento.tipoAgente));
    qry.ParamByName(u"CODIGOAGENTE"_s).AsString(QString::fromUtf8(pMovimento.codigoAgente));
    qry.ParamByName(u"TIPOMOV"_s).AsString(QString::fromUtf8(pMovimento.tipo));
    qry.ParamByName(u"DOCUMENTO"_s).AsString(QString::fromUtf8(pMovimento.documento));
    qry.ParamByName(u"QUANTIDADE"_s).AsFloat(pMovimento.quantidade);
    qry.ParamByName(u"CUSTO"_s).AsFloat(pMovimento.custo);
    qry.ParamByName(u"OPERACAO"_s).AsString(pOperacao);
    qry.ExecSql();
}

std::optional<TLinhaKardex> TEstoqueDeTeste::Linha(const QString &pDocumento)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT ESTOQANT, PRECMEDANT, PRECOCUSTO, PRECOMEDIO, QUANTIDADE FROM MVGERAL "
            "WHERE CODPROD = '000001' AND DOCUMENTO = :DOCUMENTO"_s);
    qry.ParamByName(u"DOCUMENTO"_s).AsString(pDocumento);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TLinhaKardex{
        qry.FieldByName(u"ESTOQANT"_s).AsFloat(), qry.FieldByName(u"PRECMEDANT"_s).AsFloat(),
        qry.FieldByName(u"PRECOCUSTO"_s).AsFloat(), qry.FieldByName(u"PRECOMEDIO"_s).AsFloat(),
        qry.FieldByName(u"QUANTIDADE"_s).AsFloat()};
}

std::optional<TSaldoDeTeste> TEstoqueDeTeste::Saldo(const QString &pProduto)
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT ESTOQUE, PRECOCUSTO, PRECOMEDIO FROM COMPPROD "
            "WHERE CODPROD = :CODPROD AND CODGRADE = '0000' AND CODEMPRESA = '01'"_s);
    qry.ParamByName(u"CODPROD"_s).AsString(pProduto);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return TSaldoDeTeste{qry.FieldByName(u"ESTOQUE"_s).AsFloat(),
                         qry.FieldByName(u"PRECOCUSTO"_s).AsFloat(),
                         qry.FieldByName(u"PRECOMEDIO"_s).AsFloat()};
}

QString TEstoqueDeTeste::Valor(const QString &pSql)
{
    return linhasDe(Conexao(), pSql).value(0);
}
