// A second workstation for the server tests: another process, attached through the server, that
// posts stock movements or only stays attached. The password comes from the environment, never
// from the command line (which every user of the machine can read).
//
//   posto_de_teste posta BANCO PREFIXO QUANTIDADE [PRODUTO]
//                                                   posts QUANTIDADE entries of the product
//                                                   (000001), one transaction each; prints
//                                                   "postados N"; with TK_POSTO_PARTIDA set it
//                                                   first prints "conectado" and waits for a
//                                                   line on its input, so that several start
//                                                   posting together; TK_POSTO_INTERVALO_MS
//                                                   pauses after each commit, so that a
//                                                   station waiting for the row gets its turn
//   posto_de_teste segura BANCO USUARIO             attaches, prints "conectado" and stays
//                                                   attached until its input closes
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/funcoes/funcoes.Estoque.h"
#include "platform/db/FbConexao.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {
TFbParametros parametros(const QString &pBanco, const QString &pUsuario)
{
    TFbParametros p;
    p.Banco = pBanco;
    p.Usuario = pUsuario;
    p.Senha = pUsuario == u"SYSDBA"_s ? qEnvironmentVariable("TK_FB_SENHA_SYSDBA")
                                       : qEnvironmentVariable("TK_FB_SENHA_POSTO");
    return p;
}

/// The quantity and cost of the i-th entry: the tests compute the same.
int posta(const QString &pBanco, const QString &pPrefixo, int pQuantidade,
          const QString &pProduto)
{
    TFbConexao conexao;
    conexao.Abre(parametros(pBanco, u"SYSDBA"_s));
    TStoredProcBdeDbExpress proc(conexao);
    proc.StoredProcName(u"PGRAVA_MVGERAL"_s);
    if (qEnvironmentVariableIsSet("TK_POSTO_PARTIDA")) {
        std::printf("conectado\n");
        std::fflush(stdout);
        std::string linha;
        std::getline(std::cin, linha);
    }
    const unsigned long intervalo = qEnvironmentVariableIntValue("TK_POSTO_INTERVALO_MS");
    for (int i = 0; i < pQuantidade; ++i) {
        conexao.IniciaTransacao();
        try {
            funcoes::FGrava_MvGeral(proc, u"01"_s, pProduto, u"0000"_s, u"02/01/2024"_s, u"F"_s,
                                    u"000001"_s, u"01"_s,
                                    pPrefixo + QString::number(i).rightJustified(6, u'0'),
                                    1 + i % 3, 10 + i % 5, 0, 10 + i % 5, QString(), u"UN"_s,
                                    u"N"_s, u"N"_s, u"I"_s);
            conexao.ConfirmaTransacao();
            if (intervalo > 0)
                QThread::msleep(intervalo);
        } catch (...) {
            conexao.CancelaTransacao();
            throw;
        }
    }
    std::printf("postados %d\n", pQuantidade);
    return 0;
}

int segura(const QString &pBanco, const QString &pUsuario)
{
    TFbConexao conexao;
    conexao.Abre(parametros(pBanco, pUsuario));
    std::printf("conectado\n");
    std::fflush(stdout);
    std::string linha;
    while (std::getline(std::cin, linha)) {
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if ((args.size() == 5 || args.size() == 6) && args[1] == u"posta"_s)
            return posta(args[2], args[3], args[4].toInt(), args.value(5, u"000001"_s));
        if (args.size() == 4 && args[1] == u"segura"_s)
            return segura(args[2], args[3]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "uso: posto_de_teste posta BANCO PREFIXO QUANTIDADE [PRODUTO] | segura BANCO USUARIO\n");
    return 2;
}
