#include "partners/sellers/UPracTraBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "partners/sellers/CodigosDeCadastro.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TPracTraBO::TPracTraBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

QString TPracTraBO::FProximoCodigo() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(CODPRACA) FROM PRACTRA WHERE CODPRACA SIMILAR TO '[0-9]+'"_s);
    qry.Open();
    return proximoCodigo(qry.Fields(0).AsString(), 4);
}

std::optional<TPracaTrabalho> TPracTraBO::FRetorna(const QString &pCodPraca) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT P.CODCIDADE, P.DESCRICAO FROM PRACTRA P"
            u" LEFT JOIN CIDADES C ON C.CODCIDADE = P.CODCIDADE"
            u" WHERE P.CODPRACA = :P ORDER BY C.CIDADE, P.CODCIDADE"_s);
    qry.ParamByName(u"P"_s).AsString(funcoes::StrZero(pCodPraca, 4));
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TPracaTrabalho praca;
    praca.CodPraca = funcoes::StrZero(pCodPraca, 4);
    praca.Descricao = qry.Fields(1).AsString().trimmed();
    for (; !qry.Eof(); qry.Next())
        praca.Cidades << qry.Fields(0).AsString().trimmed();
    return praca;
}

QStringList TPracTraBO::FCodigos() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT DISTINCT CODPRACA FROM PRACTRA ORDER BY CODPRACA"_s);
    QStringList codigos;
    for (qry.Open(); !qry.Eof(); qry.Next())
        codigos << qry.Fields(0).AsString().trimmed();
    return codigos;
}

bool TPracTraBO::FPracaVinculada(const QString &pCodPraca) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS CONTADOR FROM VENDEND WHERE CODPRACA = :P"_s);
    qry.ParamByName(u"P"_s).AsString(pCodPraca);
    qry.Open();
    return qry.FieldByName(u"CONTADOR"_s).AsInteger() > 0;
}

bool TPracTraBO::FCidadeExiste(const QString &pCodCidade) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT 1 FROM CIDADES WHERE CODCIDADE = :C"_s);
    qry.ParamByName(u"C"_s).AsString(funcoes::StrZero(pCodCidade, 5));
    qry.Open();
    return !qry.Eof();
}

void TPracTraBO::Grava(const TPracaTrabalho &pPraca)
{
    if (pPraca.Cidades.isEmpty())
        throw EBase(u"Nenhuma cidade cadastrada para esta praça!"_s);
    TEscopoTransacao transacao(vConexao);
    Exclui(pPraca.CodPraca);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES (:P, :D, :C)"_s);
    for (const QString &cidade : pPraca.Cidades) {
        qry.ParamByName(u"P"_s).AsString(pPraca.CodPraca);
        qry.ParamByName(u"D"_s).AsString(pPraca.Descricao);
        qry.ParamByName(u"C"_s).AsString(cidade);
        qry.ExecSql();
    }
    transacao.Confirma();
}

void TPracTraBO::Exclui(const QString &pCodPraca)
{
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM PRACTRA WHERE CODPRACA = :P"_s);
    qry.ParamByName(u"P"_s).AsString(pCodPraca);
    qry.ExecSql();
    transacao.Confirma();
}

int TPracTraBO::ImprimeListagem(TMotorImpressaoTexto &pMotor) const
{
    int impressas = 0;
    for (const QString &codigo : FCodigos()) {
        const std::optional<TPracaTrabalho> praca = FRetorna(codigo);
        if (!praca)
            continue;
        pMotor.ImprString({}, praca->CodPraca, false, 1);
        pMotor.ImprString({}, praca->Descricao, false, 10);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT C.CODCIDADE, C.CIDADE, C.ESTADO FROM PRACTRA P"
                u" JOIN CIDADES C ON C.CODCIDADE = P.CODCIDADE"
                u" WHERE P.CODPRACA = :P ORDER BY C.CIDADE"_s);
        qry.ParamByName(u"P"_s).AsString(codigo);
        for (qry.Open(); !qry.Eof(); qry.Next()) {
            pMotor.ImprString({}, qry.Fields(0).AsString().trimmed(), false, 52);
            pMotor.ImprString({}, qry.Fields(1).AsString().trimmed(), false, 60);
            pMotor.ImprString({}, qry.Fields(2).AsString().trimmed(), true, 93);
        }
        pMotor.ImprString({}, {}, true, 0);
        pMotor.ImprString({}, QString(LarguraListagem, u'-'), true, 0);
        ++impressas;
    }
    return impressas;
}
