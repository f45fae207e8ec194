// Entry routine of the program.
#include "catalog/ServicosProduto.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "finance/accounting/MostraContas.h"
#include "parameters/company/UFilialBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "platform/Processo.h"
#include "purchasing/PrecoCustoBO.h"
#include "purchasing/SelecaoNotaCTe.h"
#include "purchasing/model/UPrecoCusto.h"
#include "shell/startup/UAtlCliente.h"
#include "shell/startup/UMenuPrin.h"
#include "tax/ServicosTributarios.h"
#include "tax/config/UPerfilImpostoController.h"
#include "tax/entry/ImpostoEntradaBO.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnovelisk"));
    // Set once, before any window: the log writes the version into every line.
    Util::GlobalVAR::DefineModuloSistemaAtual(Util::Enum::TModuloSistema::TRV);
    Util::GlobalVAR::DefineVersaoSoftware(QStringLiteral(TK_VERSAO));
    TFilialBO::RegistraNaSessao();
    TParametrosBO::RegistraServicosFuncoes();
    RegistraServicosProduto();
    RegistraServicosTributarios();
    TImpostoEntradaBO::RegistraCalculoTotalNF();
    TPrecoCusto::DefineBuscaPerfilImposto(
        [](const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper) {
            return TPerfilImpostoController::getInstancia().buscaPerfilImpostoNF(
                pCodProd, pCodEmpresa, pCodOper, QString(), QString());
        });
    TPrecoCustoBO::DefineEscolheCTe([](const TColChavenfevinculadacte_nfentrcmat &pColCTe) {
        TFSelecaoNotaCTe selecao(QApplication::activeWindow());
        selecao.FCarregaDados(TConexao::get().getConn(), pColCTe);
        return selecao.RetornaIndiceCTe();
    });
    TPrecoCusto::DefineSelecionaCTe([](const QList<TPrecoCusto::TOpcaoCTe> &pOpcoes) {
        TFSelecaoNotaCTe selecao(QApplication::activeWindow());
        selecao.FCarregaDados(pOpcoes);
        return selecao.FRetornaCTe();
    });
    TFMostraContas::RegistraEscolhaContaContabil();
    QTextStream(stdout) << "Tarnovelisk: pasta da aplicação " << PastaAplicacao::Caminho()
                        << Qt::endl;
    if (QGuiApplication::platformName() == u"offscreen"_s) {
        // Nobody could answer the settings or the login: say so instead of waiting forever.
        QTextStream(stderr) << "Tarnovelisk precisa de uma tela (DISPLAY); sem ela, use "
                               "xvfb-run ./run.sh."
                            << Qt::endl;
        return 1;
    }
    if (TAtlCliente::AtualizaVersaoLocal()) {
        // The executable was replaced: the new one takes over with the same arguments.
        Processo::inicia(QCoreApplication::applicationFilePath(),
                         QCoreApplication::arguments().mid(1));
        return 0;
    }
    if (!TMenuPrin::PreparaConexao())
        return 0;
    TConexao &conexao = TConexao::get();
    Util::LogArquivo::Log().Info(nullptr, u"Banco de dados: "_s + conexao.CaminhoBD());
    TMenuPrin janela(conexao.getConn());
    try {
        janela.FormCreate();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(QString::fromUtf8(e.what()));
        return 1;
    }
    janela.showMaximized();
    QTimer::singleShot(0, &janela, [&janela] { protegido(&janela, [&janela] { janela.FormActivate(); }); });
    return QApplication::exec();
}
