#include "parameters/company/UParacadDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classe = u"TParacadDao"_s;

const TColunasDao g_colunas = {
    {u"USARLOG"_s, u"Usarlog"_s},
    {u"CODEMPRESAPROD"_s, u"Codempresaprod"_s},
};

/// Runs a write and answers whether it touched a row; failures raise the shared text.
bool executa(TFbConexao &pConexao, const QString &pSql, const TParacad *pParacad,
             TOperacaoDao pOperacao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(pSql);
        if (pParacad)
            ColunasDao::Liga(qry, TObjetoConst(*pParacad), g_colunas);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw erroDao(pOperacao, g_classe, e);
    }
}

} // namespace

std::optional<TParacad> TParacadDao::FRetorna() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PARACAD"_s);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return ColunasDao::LeModelo<TParacad>(qry, g_colunas);
}

std::optional<TColParacad> TParacadDao::FRetornaColecao() const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PARACAD"_s);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColParacad lista;
    for (; !qry.Eof(); qry.Next())
        lista.append(ColunasDao::LeModelo<TParacad>(qry, g_colunas));
    return lista;
}

bool TParacadDao::FInsere(const TParacad &pParacad) const
{
    return executa(vConexao, ColunasDao::SqlInsert(u"PARACAD"_s, g_colunas), &pParacad,
                   TOperacaoDao::Insercao);
}

bool TParacadDao::FUpdate(const TParacad &pParacad) const
{
    return executa(vConexao, ColunasDao::SqlUpdate(u"PARACAD"_s, g_colunas), &pParacad,
                   TOperacaoDao::Atualizacao);
}

bool TParacadDao::FDeleta() const
{
    return executa(vConexao, u"DELETE FROM PARACAD"_s, nullptr, TOperacaoDao::Exclusao);
}

void TParacadDao::Grava(const TParacad &pParacad) const
{
    TEscopoTransacao transacao(vConexao);
    if (!FUpdate(pParacad))
        FInsere(pParacad);
    ColunasDao::DeixaUmaLinha(vConexao, u"PARACAD"_s);
    transacao.Confirma();
}
