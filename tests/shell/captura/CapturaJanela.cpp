// Makes the picture of the main window the README shows: a new database with a company and a
// branch in the application folder, the program as the entry routine starts it, logged in through
// the launcher's parameter, then the screen written to a PNG file. Run under a display server
// (scripts/captura-tela.sh uses Xvfb).
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/session/ClassParametrosMenu.h"
#include "core/ui/Protegido.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/upgrade/UNovoBanco.h"
#include "parameters/company/UFilialBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "shell/startup/UMenuPrin.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/// The database of the picture: new, with the company and one branch.
bool preparaBanco()
{
    const QString banco = PastaAplicacao::Caminho() + u"TARNOVELISK.FDB"_s;
    if (QFile::exists(banco))
        return true;
    TFbParametros parametros;
    parametros.Banco = banco;
    parametros.Usuario = TConexao::UsuarioPadrao();
    parametros.Senha = TConexao::SenhaPadrao();
    if (const QStringList erros = TNovoBanco::Cria(parametros, TOpcoesNovoBanco()); !erros.isEmpty()) {
        QTextStream(stderr) << erros.join(u'\n') << Qt::endl;
        return false;
    }
    TFbConexao conexao;
    conexao.Abre(parametros);
    TQueryBdeDbExpress qry(conexao);
    conexao.IniciaTransacao();
    qry.SQL(u"INSERT INTO EMPRESA (EMPRESA) VALUES ('Comercial Tarnovelisk')"_s);
    qry.ExecSql();
    qry.SQL(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ENDERECO, CODCIDADE, FILIALATIVA) "
            "VALUES ('01', 'Matriz', '12.345.678/0001-95', 'Rua das Flores, 10', '41069', 'S')"_s);
    qry.ExecSql();
    conexao.ConfirmaTransacao();
    QFile dir(PastaAplicacao::Caminho() + u"Caminho.dir"_s);
    if (!dir.open(QIODevice::WriteOnly))
        return false;
    dir.write(banco.toLocal8Bit() + "\r\n");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        QTextStream(stderr) << "uso: captura_janela <usuário> <senha> <arquivo.png>" << Qt::endl;
        return 2;
    }
    Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    Util::GlobalVAR::DefineVersaoSoftware(QStringLiteral(TK_VERSAO));
    TFilialBO::RegistraNaSessao();
    TParametrosBO::RegistraServicosFuncoes();
    TParametrosMenu::DefinePrimeiroParametro(TParametrosMenu::FEncriptaParametros(
        QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), u"01"_s,
        QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    const QString arquivo = QString::fromLocal8Bit(argv[3]);
    if (!preparaBanco() || !TMenuPrin::PreparaConexao())
        return 1;
    TMenuPrin janela(TConexao::get().getConn());
    janela.FormCreate();
    janela.resize(1024, 700);
    janela.show();
    int resultado = 1;
    QTimer::singleShot(0, &janela, [&] {
        protegido(&janela, [&] { janela.FormActivate(); });
        // One menu open, so the picture shows entries enabled and disabled.
        QMenu *cadastros = janela.menuBar()->findChild<QMenu *>(u"Cadastro"_s);
        janela.menuBar()->setActiveAction(cadastros->menuAction());
        QTimer::singleShot(800, &janela, [&] {
            const QPixmap tela = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1024, 700);
            resultado = tela.save(arquivo, "PNG") ? 0 : 1;
            QCoreApplication::quit();
        });
    });
    QApplication::exec();
    return resultado;
}
