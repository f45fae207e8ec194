#include "partners/records/UContasDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/UBancosDao.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeContas = u"TContasDao"_s;

const TColunasDao g_colunasContas = {
    {u"CONTA"_s, u"Conta"_s},
    {u"LIMITE_ESP"_s, u"Limite_esp"_s, TTipoColuna::Real},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"CONTAREDU"_s, u"Contaredu"_s, TTipoColuna::Inteiro},
    {u"ENVIAMOVIMENTOREG1601"_s, u"EnviaMovimentoReg1601"_s, TTipoColuna::Inteiro},
};

const QString g_selectContas = u"SELECT CODBANCO, CODAGEN, CONTA, LIMITE_ESP, CODMOEDA, CONTAREDU, "
                               "CODEMPRESA, ENVIAMOVIMENTOREG1601 FROM CONTAS"_s;

TCondicao porChaveContas(const QString &pCodbanco, const QString &pCodagen, const QString &pConta)
{
    return TCondicao(u"CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN AND CONTA = :CONTA"_s)
        .Valor(u"CODBANCO"_s, pCodbanco)
        .Valor(u"CODAGEN"_s, pCodagen)
        .Valor(u"CONTA"_s, pConta);
}

struct TLinhaConta
{
    TContas conta;
    QString codbanco;
    QString codagen;
    QString codempresa;
};

std::vector<TLinhaConta> leLinhas(TFbConexao &pConexao, const QString &pSql,
                                  const TCondicao &pCondicao)
{
    std::vector<TLinhaConta> linhas;
    ColunasDao::percorre(
        pConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            linhas.push_back({ColunasDao::LeModelo<TContas>(q, g_colunasContas),
                              q.FieldByName(u"CODBANCO"_s).AsString().trimmed(),
                              q.FieldByName(u"CODAGEN"_s).AsString().trimmed(),
                              q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed()});
        });
    return linhas;
}

/// Bank, agency and branch of the row; false when the bank or the agency is missing.
bool completa(TFbConexao &pConexao, TLinhaConta &pLinha)
{
    pLinha.conta.Banco = TBancosDao(pConexao).FRetorna(pLinha.codbanco);
    pLinha.conta.Agencia = TAgenciaDao(pConexao).FRetorna(pLinha.codbanco, pLinha.codagen);
    if (pLinha.codempresa.toUpper() == u"ZZ"_s) {
        pLinha.conta.Empresa = TFiliais();
        pLinha.conta.Empresa->Codempresa = u"ZZ"_s;
    } else {
        pLinha.conta.Empresa = TFiliaisDao(pConexao).FRetorna(pLinha.codempresa);
    }
    return pLinha.conta.Banco && pLinha.conta.Agencia;
}

bool escreveContas(TFbConexao &pConexao, const QString &pSql, const TContas *pConta,
                   const TCondicao &pCondicao, TOperacaoDao pOperacao)
{
    return ColunasDao::Executa(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            if (pConta) {
                ColunasDao::Liga(q, TObjetoConst(*pConta), g_colunasContas);
                q.ParamByName(u"CODBANCO"_s).AsString(pConta->Banco.value().Codbanco);
                q.ParamByName(u"CODAGEN"_s).AsString(pConta->Agencia.value().Codagen);
                q.ParamByName(u"CODEMPRESA"_s).AsString(pConta->Empresa.value().Codempresa);
            }
            pCondicao.Aplica(q);
        },
        pOperacao, g_classeContas);
}

} // namespace

std::optional<TColContas> TContasDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    QString sql = g_selectContas;
    if (!pCondicao.Vazia()) {
        sql += u"\r\n"_s + pCondicao.LinhaWhere();
        if (!pCondicao.Fragmento().toUpper().contains(u"ORDER BY"_s))
            sql += u"\r\nOrder by Codbanco, Codagen, Conta"_s;
    }
    std::vector<TLinhaConta> linhas = leLinhas(vConexao, sql, pCondicao);
    if (linhas.empty())
        return std::nullopt;
    TColContas contas;
    for (TLinhaConta &linha : linhas)
        if (completa(vConexao, linha))
            contas.append(linha.conta);
    return contas;
}

std::optional<TContas> TContasDao::FRetorna(const QString &pCodbanco, const QString &pCodagen,
                                            const QString &pConta) const
{
    std::vector<TLinhaConta> linhas = leLinhas(
        vConexao, g_selectContas + u' ' + porChaveContas(pCodbanco, pCodagen, pConta).LinhaWhere(),
        porChaveContas(pCodbanco, pCodagen, pConta));
    if (linhas.empty())
        return std::nullopt;
    completa(vConexao, linhas.front());
    return linhas.front().conta;
}

bool TContasDao::FInsere(const TContas &pObjContas) const
{
    escreveContas(
        vConexao,
        u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, LIMITE_ESP, CODMOEDA, CONTAREDU, "
        "CODEMPRESA, ENVIAMOVIMENTOREG1601) VALUES (:CODBANCO, :CODAGEN, :CONTA, :LIMITE_ESP, "
        ":CODMOEDA, :CONTAREDU, :CODEMPRESA, :ENVIAMOVIMENTOREG1601)"_s,
        &pObjContas, TCondicao(), TOperacaoDao::Insercao);
    return true;
}

bool TContasDao::FUpdate(const TContas &pObjContas) const
{
    return escreveContas(
        vConexao,
        u"UPDATE CONTAS SET LIMITE_ESP = :LIMITE_ESP, CODMOEDA = :CODMOEDA, CONTAREDU = "
        ":CONTAREDU, CODEMPRESA = :CODEMPRESA, ENVIAMOVIMENTOREG1601 = "
        ":ENVIAMOVIMENTOREG1601 WHERE CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN AND "
        "CONTA = :CONTA"_s,
        &pObjContas, TCondicao(), TOperacaoDao::Atualizacao);
}

bool TContasDao::FDeleta(const QString &pCodbanco, const QString &pCodagen,
                         const QString &pConta) const
{
    return escreveContas(
        vConexao,
        u"DELETE FROM CONTAS WHERE CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN AND "
        "CONTA = :CONTA"_s,
        nullptr, porChaveContas(pCodbanco, pCodagen, pConta), TOperacaoDao::Exclusao);
}

bool TContasDao::FInsereColecao(const TColContas &pColeContas) const
{
    return ParaCadaElemento(pColeContas, [this](const TContas &c) { return FInsere(c); });
}

bool TContasDao::FUpdateColecao(const TColContas &pColeContas) const
{
    return ParaCadaElemento(pColeContas, [this](const TContas &c) { return FUpdate(c); });
}
