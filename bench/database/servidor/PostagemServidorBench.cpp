// Stock postings through a Firebird server from two workstations at once against the same number
// from one: each posting is one FGrava_MvGeral in a transaction of its own (what a sale or a
// receipt does), all of one product, so the two processes contend for its stock row as two
// workstations do. The server is one of the program's own (scripts/servidor-firebird.sh) on a
// folder that goes at the end. Prints "ratio postagem_dois_postos <two processes / one>".
//
//   PostagemServidorBench [POSTAGENS]     (default 100000)
#include "bench/support/Razao.h"
#include "database/upgrade/UNovoBanco.h"
#include "platform/db/FbComando.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
/// The server of this run: started on a folder of its own, stopped when the object goes.
class TServidor
{
public:
    TServidor()
        : m_pasta(QDir::tempPath() + u"/tk-bench-servidor-XXXXXX"_s)
    {
        const QString script = QStringLiteral(TK_RAIZ_FONTES) + u"/scripts/servidor-firebird.sh"_s;
        if (QProcess::execute(script, {u"inicia"_s, m_pasta.path()}) != 0)
            throw std::runtime_error("o servidor Firebird não iniciou (firebird3.0-server instalado?)");
        QFile ambiente(m_pasta.filePath(u"ambiente"_s));
        if (!ambiente.open(QIODevice::ReadOnly))
            throw std::runtime_error("o servidor não deixou o arquivo de ambiente");
        // The workstations read the password from their environment.
        for (const QByteArray &linha : ambiente.readAll().split('\n')) {
            const qsizetype igual = linha.indexOf('=');
            if (igual > 0)
                qputenv(linha.left(igual).constData(), linha.mid(igual + 1));
        }
    }
    ~TServidor()
    {
        QProcess::execute(QStringLiteral(TK_RAIZ_FONTES) + u"/scripts/servidor-firebird.sh"_s,
                          {u"para"_s, m_pasta.path()});
    }
    QString Banco() const
    {
        return qEnvironmentVariable("TK_FB_SERVIDOR") + u':' + m_pasta.filePath(u"bancos/BENCH.FDB"_s);
    }

private:
    QTemporaryDir m_pasta;
};

void executa(TFbConexao &pConexao, const QString &pSql)
{
    TFbComando comando(pConexao);
    comando.DefineSql(pSql);
    comando.Executa();
}

/// Seconds for pPostos processes posting pPostagens entries of pProduto between them.
double posta(const QString &pBanco, int pPostos, int pPostagens, const QString &pProduto)
{
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::unique_ptr<QProcess>> postos;
    for (int i = 0; i < pPostos; ++i) {
        auto processo = std::make_unique<QProcess>();
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(QStringLiteral(TK_POSTO_DE_TESTE),
                        {u"posta"_s, pBanco, QString(QChar(u'A' + i)),
                         QString::number(pPostagens / pPostos), pProduto});
        postos.push_back(std::move(processo));
    }
    for (auto &processo : postos) {
        processo->waitForFinished(-1);
        if (processo->exitCode() != 0)
            throw std::runtime_error("um posto falhou");
    }
    return relogio.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int postagens = argc > 1 ? std::atoi(argv[1]) : 100000;
    try {
        TServidor servidor;
        TFbParametros parametros;
        parametros.Banco = servidor.Banco();
        parametros.Usuario = u"SYSDBA"_s;
        parametros.Senha = qEnvironmentVariable("TK_FB_SENHA_SYSDBA");
        TOpcoesNovoBanco opcoes;
        opcoes.EscritaForcada = false;
        if (!TNovoBanco::Cria(parametros, opcoes).isEmpty())
            throw std::runtime_error("o banco novo relatou falhas");
        {
            TFbConexao conexao;
            conexao.Abre(parametros);
            executa(conexao, u"INSERT INTO PARAFAT (ATUALIZARPC) VALUES ('S')"_s);
            executa(conexao, u"INSERT INTO PARACAD (DEVOLUCAOMANTERPRECOCUSTOMEDIO) VALUES ('N')"_s);
            executa(conexao, u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'UM')"_s);
            executa(conexao, u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'DOIS')"_s);
        }
        const double um = posta(parametros.Banco, 1, postagens, u"000001"_s);
        const double dois = posta(parametros.Banco, 2, postagens, u"000002"_s);
        std::printf("%d postagens: um posto %.1f s (%.3f ms cada), dois postos %.1f s (%.3f ms cada)\n",
                    postagens, um, um * 1000 / postagens, dois, dois * 1000 / postagens);
        Razao::registra(u"um_posto"_s, um / postagens);
        Razao::registra(u"dois_postos"_s, dois / postagens);
        Razao::imprime(u"postagem_dois_postos"_s, u"dois_postos"_s, u"um_posto"_s);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
