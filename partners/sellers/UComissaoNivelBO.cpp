#include "partners/sellers/UComissaoNivelBO.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"

using namespace Qt::StringLiterals;

TComissaoNivelBO::TComissaoNivelBO(TFbConexao &pConexao)
    : vConexao(pConexao)
{}

QList<TComissaoNivel> TComissaoNivelBO::FCarrega(const QString &pCodVendedor, int pNiveis) const
{
    QList<TComissaoNivel> niveis(qMax(pNiveis, 0));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COMISSAOVALOR, COMISSAOPERCENTUAL, NIVEL FROM COMISSAONIVEL"
            u" WHERE CODVENDEDOR = :PCodVendedor ORDER BY NIVEL"_s);
    qry.ParamByName(u"PCodVendedor"_s).AsString(pCodVendedor.left(4));
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int nivel = qry.Fields(2).AsInteger();
        if (nivel < 1 || nivel > niveis.size())
            continue;
        niveis[nivel - 1] = {qry.Fields(0).AsFloat(), qry.Fields(1).AsFloat()};
    }
    return niveis;
}

int TComissaoNivelBO::FNiveis(const QString &pCodVendedor) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM COMISSAONIVEL WHERE CODVENDEDOR = :C"_s);
    qry.ParamByName(u"C"_s).AsString(pCodVendedor.left(4));
    qry.Open();
    return qry.Fields(0).AsInteger();
}

void TComissaoNivelBO::Grava(const QString &pCodVendedor, const QList<TComissaoNivel> &pNiveis)
{
    const QString codigo = pCodVendedor.left(4);
    if (codigo.trimmed().isEmpty())
        return;
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"DELETE FROM COMISSAONIVEL WHERE CODVENDEDOR = :C"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.ExecSql();
    qry.SQL(u"Insert Into ComissaoNivel (CodVendedor, Nivel, ComissaoValor, ComissaoPercentual)"
            u" Values (:C, :N, :V, :P)"_s);
    for (int i = 0; i < pNiveis.size(); ++i) {
        qry.ParamByName(u"C"_s).AsString(codigo);
        qry.ParamByName(u"N"_s).AsInteger(i + 1);
        qry.ParamByName(u"V"_s).AsFloat(pNiveis[i].ComissaoValor);
        qry.ParamByName(u"P"_s).AsFloat(pNiveis[i].ComissaoPercentual);
        qry.ExecSql();
    }
    transacao.Confirma();
}
