#include "partners/sellers/UMetaBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TMetaBO::TMetaBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

int TMetaBO::FProximoCodigo() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select Max(CodMeta) As CodMeta From Meta"_s);
    qry.Open();
    return qry.Fields(0).IsNull() ? 1 : qry.Fields(0).AsInteger() + 1;
}

QList<std::pair<int, double>> TMetaBO::FMetas() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select CodMeta, ValorMax From Meta Order By CodMeta"_s);
    QList<std::pair<int, double>> metas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        metas.append({qry.Fields(0).AsInteger(), qry.Fields(1).AsFloat()});
    return metas;
}

std::optional<double> TMetaBO::FValorMaximo(int pCodMeta) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select ValorMax From Meta Where CodMeta = :CodMeta"_s);
    qry.ParamByName(u"CodMeta"_s).AsInteger(pCodMeta);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return qry.Fields(0).AsFloat();
}

QString TMetaBO::FRecusa(int pCodMeta, double pValorMax) const
{
    if (pValorMax <= 0)
        return u"Valor máximo não pode ser menor ou igual a zero."_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Select CodMeta From Meta Where ValorMax = :V And CodMeta <> :C"_s);
    qry.ParamByName(u"V"_s).AsFloat(pValorMax);
    qry.ParamByName(u"C"_s).AsInteger(pCodMeta);
    qry.Open();
    if (!qry.Eof())
        return u"Já existe a meta "_s + qry.Fields(0).AsString().trimmed()
               + u" cadastrada com o Valor Máximo informado."_s;
    return {};
}

void TMetaBO::Grava(int pCodMeta, double pValorMax, bool pInclusao)
{
    const QString recusa = FRecusa(pCodMeta, pValorMax);
    if (!recusa.isEmpty())
        throw EBase(recusa);
    TQueryBdeDbExpress qry(vConexao);
    TEscopoTransacao transacao(vConexao);
    qry.SQL(pInclusao ? u"Insert Into Meta (CodMeta, ValorMax) Values (:C, :V)"_s
                      : u"Update Meta Set ValorMax = :V Where CodMeta = :C"_s);
    qry.ParamByName(u"V"_s).AsFloat(pValorMax);
    qry.ParamByName(u"C"_s).AsInteger(pCodMeta);
    qry.ExecSql();
    transacao.Confirma();
}

void TMetaBO::Exclui(int pCodMeta)
{
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"Delete From Meta Where CodMeta = :C"_s);
    qry.ParamByName(u"C"_s).AsInteger(pCodMeta);
    qry.ExecSql();
    transacao.Confirma();
}
