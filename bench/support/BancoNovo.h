#pragma once
// A throw-away database for a benchmark program. Header-only: bench_support links only Qt Core
// and Google Benchmark, while each program links core and the database library itself.
#include "core/data/QueryBdeDbExpress.h"
#include "database/upgrade/UNovoBanco.h"
#include "platform/db/FbConexao.h"

#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

namespace BancoNovo {

/// Runs one statement on pConexao.
inline void executa(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.ExecSql();
}

/// Creates ESTOQUE.FDB in pPasta and opens it on pConexao. Forced writes are off: the data is
/// thrown away with the folder.
inline void abre(TFbConexao &pConexao, const QTemporaryDir &pPasta)
{
    using namespace Qt::StringLiterals;
    TFbParametros parametros;
    parametros.Banco = pPasta.filePath(u"ESTOQUE.FDB"_s);
    parametros.Usuario = u"SYSDBA"_s;
    parametros.Senha = u"masterkey"_s;
    TOpcoesNovoBanco opcoes;
    opcoes.EscritaForcada = false;
    if (!TNovoBanco::Cria(parametros, opcoes).isEmpty())
        throw std::runtime_error("a new database reported failures");
    pConexao.Abre(parametros);
}

} // namespace BancoNovo
