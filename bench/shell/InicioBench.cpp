// Start of the program up to the login screen, on an existing embedded database, against isql
// opening the same database and running one query, both as fresh processes in the same run: the
// floor is what any program pays to start and attach to that database.
#include "bench/support/Razao.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/Protegido.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/upgrade/UNovoBanco.h"
#include "parameters/company/UFilialBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/Processo.h"
#include "platform/db/FbConexao.h"
#include "security/login/SenhaIni.h"
#include "shell/startup/UMenuPrin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rodadas = 7;

/// Closes the program as soon as the login screen has been shown.
class TFimNoLogin : public QObject
{
public:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::Show && pObjeto->objectName() == u"TelaSenha"_s) {
            auto *tela = static_cast<TTelaSenha *>(pObjeto);
            QTimer::singleShot(0, tela, [tela] {
                tela->reject();
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

/// The child: what the entry routine does, up to the login screen.
int inicioAteOLogin(int argc, char **argv)
{
    QApplication app(argc, argv);
    Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    TFilialBO::RegistraNaSessao();
    TParametrosBO::RegistraServicosFuncoes();
    TFimNoLogin fim;
    app.installEventFilter(&fim);
    if (!TMenuPrin::PreparaConexao())
        return 1;
    TMenuPrin janela(TConexao::get().getConn());
    janela.FormCreate();
    janela.showMaximized();
    QTimer::singleShot(0, &janela, [&janela] { protegido(&janela, [&janela] { janela.FormActivate(); }); });
    return QApplication::exec();
}

double mediana(std::vector<double> pTempos)
{
    std::sort(pTempos.begin(), pTempos.end());
    return pTempos[pTempos.size() / 2];
}

double tempoDe(const QString &pPrograma, const QStringList &pArgumentos)
{
    QElapsedTimer relogio;
    relogio.start();
    QByteArray saida;
    Processo::TOpcoesExecucao opcoes;
    opcoes.aoLerSaida = [&](const QByteArray &pBloco) { saida += pBloco; };
    const auto resultado = Processo::executa(pPrograma, pArgumentos, opcoes);
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (!resultado.saidaNormal || resultado.codigoSaida != 0) {
        QTextStream(stderr) << pPrograma << " falhou: " << saida << Qt::endl;
        std::exit(1);
    }
    return segundos;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--inicio") == 0)
        return inicioAteOLogin(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString banco = pasta.path() + u"/TARNOVELISK.FDB"_s;
    TFbParametros parametros;
    parametros.Banco = banco;
    parametros.Usuario = u"SYSDBA"_s;
    parametros.Senha = TConexao::SenhaPadrao();
    QTextStream(stdout) << "Criando o banco de dados " << banco << Qt::endl;
    if (const QStringList erros = TNovoBanco::Cria(parametros, TOpcoesNovoBanco()); !erros.isEmpty()) {
        QTextStream(stderr) << erros.join(u'\n') << Qt::endl;
        return 1;
    }
    QFile dir(pasta.path() + u"/Caminho.dir"_s);
    if (!dir.open(QIODevice::WriteOnly))
        return 1;
    dir.write(banco.toLocal8Bit() + "\r\n");
    dir.close();
    QFile script(pasta.path() + u"/abre.sql"_s);
    if (!script.open(QIODevice::WriteOnly))
        return 1;
    script.write("CONNECT '" + banco.toLocal8Bit() + "' USER 'SYSDBA' PASSWORD '"
                 + TConexao::SenhaPadrao().toLocal8Bit()
                 + "';\nSELECT COUNT(*) FROM RDB$DATABASE;\nQUIT;\n");
    script.close();
    qputenv("TARNOVELISK_HOME", pasta.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<double> nossos, pisos;
    const QString programa = QCoreApplication::applicationFilePath();
    for (int rodada = 0; rodada < Rodadas; ++rodada) {
        nossos.push_back(tempoDe(programa, {u"--inicio"_s}));
        pisos.push_back(tempoDe(u"isql-fb"_s, {u"-q"_s, u"-i"_s, script.fileName()}));
    }
    QTextStream(stdout) << "início até a tela de login: " << mediana(nossos) * 1000
                        << " ms; isql abrindo o mesmo banco: " << mediana(pisos) * 1000 << " ms"
                        << Qt::endl;
    Razao::registra(u"inicio_ate_login"_s, mediana(nossos));
    Razao::registra(u"isql_abre_banco"_s, mediana(pisos));
    Razao::imprime(u"inicio_ate_login"_s, u"inicio_ate_login"_s, u"isql_abre_banco"_s);
    return 0;
}
