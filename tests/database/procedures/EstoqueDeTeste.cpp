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
        QString::fromUtf8(pMovimento.documento), Dia(pMovimento.dia), 0, pMovimento.quantidade,
        pMovimento.custo, 0, pMovimento.custo, QString(), u"UN"_s, u"N"_s, u"N"_s, pOperacao,
        pConexao ? pConexao : &Conexao());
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

std::optional<TSaldoDeTeste> TEstoqueDeTeste::Saldo()
{
    TQueryBdeDbExpress qry(Conexao());
    qry.SQL(u"SELECT ESTOQUE, PRECOCUSTO, PRECOMEDIO FROM COMPPROD "
            "WHERE CODPROD = '000001' AND CODGRADE = '0000' AND CODEMPRESA = '01'"_s);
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
