// A new database made by our routine (file, domains, dictionary tables, both upgraders) against
// the floor: the same final schema loaded by isql-fb from one script, in the same run.
#include "bench/support/Razao.h"
#include "database/upgrade/UNovoBanco.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
const QString g_usuario = u"SYSDBA"_s;
const QString g_senha = u"masterkey"_s;

QTemporaryDir &pasta()
{
    static QTemporaryDir p(QDir::tempPath() + u"/tk-bench-novo-banco-XXXXXX"_s);
    return p;
}

TFbParametros parametros(const QString &pArquivo)
{
    TFbParametros p;
    p.Banco = pasta().filePath(pArquivo);
    p.Usuario = g_usuario;
    p.Senha = g_senha;
    return p;
}

void apaga(const QString &pArquivo)
{
    TFbConexao conexao;
    conexao.Abre(parametros(pArquivo));
    conexao.ApagaBanco();
}

/// The final schema of a new database as isql-fb extracts it, preceded by the database's creation.
QString script()
{
    static const QString caminho = [] {
        const TFbParametros origem = parametros(u"ORIGEM.FDB"_s);
        if (!TNovoBanco::Cria(origem, TOpcoesNovoBanco()).isEmpty())
            throw std::runtime_error("a new database reported failures");
        QProcess isql;
        isql.start(u"isql-fb"_s,
                   {u"-x"_s, u"-user"_s, g_usuario, u"-password"_s, g_senha, origem.Banco});
        if (!isql.waitForFinished(120000) || isql.exitCode() != 0)
            throw std::runtime_error("isql-fb -x failed");
        const QString ddl = QString::fromUtf8(isql.readAllStandardOutput());
        apaga(u"ORIGEM.FDB"_s);
        const QString arquivo = pasta().filePath(u"ESQUEMA.SQL"_s);
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the script");
        const QString criacao =
            u"SET SQL DIALECT 1;\nCREATE DATABASE '%1' USER '%2' PASSWORD '%3' PAGE_SIZE 8192 "
            u"DEFAULT CHARACTER SET WIN1252;\n"_s.arg(pasta().filePath(u"ISQL.FDB"_s), g_usuario,
                                                      g_senha);
        saida.write((criacao + ddl).toUtf8());
        return arquivo;
    }();
    return caminho;
}

void BM_NovoBancoAtualizado(benchmark::State &estado)
{
    for (auto _ : estado) {
        const QStringList erros = TNovoBanco::Cria(parametros(u"NOVO.FDB"_s), TOpcoesNovoBanco());
        estado.PauseTiming();
        if (!erros.isEmpty())
            estado.SkipWithError("the new database reported failures");
        apaga(u"NOVO.FDB"_s);
        estado.ResumeTiming();
    }
}

void BM_ScriptIsql(benchmark::State &estado)
{
    const QString arquivo = script();
    for (auto _ : estado) {
        QProcess isql;
        isql.start(u"isql-fb"_s, {u"-q"_s, u"-b"_s, u"-i"_s, arquivo});
        if (!isql.waitForFinished(300000) || isql.exitCode() != 0)
            estado.SkipWithError("isql-fb failed to load the script");
        estado.PauseTiming();
        apaga(u"ISQL.FDB"_s);
        estado.ResumeTiming();
    }
}
} // namespace

BENCHMARK(BM_NovoBancoAtualizado)
    ->Name("novo_banco")
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptIsql)
    ->Name("script_isql")
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return executaComparacoes(argc, argv,
                              {{"novo_banco_vs_script_isql", "novo_banco", "script_isql"}});
}
