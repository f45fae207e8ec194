#include "tests/support/BancoModelo.h"

#include "database/upgrade/UNovoBanco.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
struct TModelo
{
    QString caminho;
    QStringList erros;
};

/// The folder of this test run: ctest starts one process per test, and the run's Firebird lock
/// folder is shared by all of them, so the template is made once per run. Outside a run, a
/// folder of the process's own.
QString pastaDoModelo()
{
    const QString execucao = qEnvironmentVariable("FIREBIRD_LOCK");
    if (!execucao.isEmpty())
        return execucao;
    static QTemporaryDir propria(QDir::tempPath() + u"/tk-modelo-atualizado-XXXXXX"_s);
    return propria.path();
}

TModelo fazModelo()
{
    TModelo m;
    // Named after the test program's build, so a folder kept across builds never serves a
    // template made by older code.
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    m.caminho = pastaDoModelo()
                + u"/MODELO-ATUALIZADO-%1.FDB"_s.arg(programa.lastModified().toMSecsSinceEpoch());
    const QString arquivoErros = m.caminho + u".erros"_s;
    // Processes of one run wait for the first one to make it.
    QLockFile trava(m.caminho + u".trava"_s);
    trava.setStaleLockTime(0);
    if (!trava.lock())
        throw std::runtime_error("não foi possível travar o banco modelo");
    if (!QFile::exists(m.caminho)) {
        const QString novo = m.caminho + u".novo"_s;
        QFile::remove(novo);
        TOpcoesNovoBanco opcoes;
        opcoes.EscritaForcada = false;
        m.erros = TNovoBanco::Cria(TBancoDeTeste::ParametrosDe(novo), opcoes);
        // A creation that reported failures leaves no database: every test would fail alike.
        if (!m.erros.isEmpty())
            throw std::runtime_error("o banco modelo não foi criado:\n"
                                     + m.erros.join(u'\n').toStdString());
        QFile erros(arquivoErros);
        if (!erros.open(QIODevice::WriteOnly))
            throw std::runtime_error("não foi possível gravar os erros do banco modelo");
        QDataStream saida(&erros);
        saida << m.erros;
        erros.close();
        if (!QFile::rename(novo, m.caminho))
            throw std::runtime_error("não foi possível guardar o banco modelo");
    } else {
        QFile erros(arquivoErros);
        if (erros.open(QIODevice::ReadOnly)) {
            QDataStream entrada(&erros);
            entrada >> m.erros;
        }
    }
    return m;
}

const TModelo &modelo()
{
    static TModelo m;
    static std::once_flag feito;
    std::call_once(feito, [] { m = fazModelo(); });
    return m;
}
} // namespace

TBancoModelo::TBancoModelo()
    : TBancoDeTeste(CaminhoModelo())
{}

QString TBancoModelo::CaminhoModelo()
{
    return modelo().caminho;
}

const QStringList &TBancoModelo::ErrosDoModelo()
{
    return modelo().erros;
}
