// Entry routine of the program.
#include "catalog/ServicosProduto.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/upgrade/UNovoBanco.h"
#include "parameters/company/UFilialBO.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"
#include "tax/ServicosTributarios.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
QString textoDaFonte(const TConexao &pConexao)
{
    QString texto;
    switch (pConexao.FonteParametros()) {
    case TFonteParametrosConexao::CaminhoIni:
        texto = u"Caminho.ini"_s;
        break;
    case TFonteParametrosConexao::CaminhoDir:
        texto = u"Caminho.dir"_s;
        break;
    case TFonteParametrosConexao::RegistroWindows:
        texto = u"registro"_s;
        break;
    case TFonteParametrosConexao::PelvoraCheckoutIni:
        texto = u"PelvoraCheckout.ini"_s;
        break;
    case TFonteParametrosConexao::Temporaria:
    case TFonteParametrosConexao::Nenhuma:
        texto = u"nenhuma"_s;
        break;
    }
    if (pConexao.UsouPelvoraIni())
        texto += u" (usuário e senha de Pelvora.ini)"_s;
    return texto;
}

/// A plain file path, not "host:path": the embedded engine opens it.
bool ehArquivoLocal(const QString &pCaminho)
{
    return pCaminho.startsWith(u'/') || !pCaminho.contains(u':');
}

/// First run: until the configuration screen exists, the settings point at an embedded database
/// in the application folder, created when missing.
void preparaPrimeiraExecucao(TConexao &pConexao, QTextStream &pSaida)
{
    if (pConexao.CaminhoBD().isEmpty()) {
        const QString banco = PastaAplicacao::Caminho() + u"TARNOVELISK.FDB"_s;
        TIniFile(PastaAplicacao::Caminho() + u"Caminho.ini"_s)
            .WriteString(u"DATABASE"_s, u"Caminho"_s, banco);
        pSaida << "Criado Caminho.ini apontando para " << banco << Qt::endl;
    }
    const QString caminho = pConexao.CaminhoBD();
    if (!ehArquivoLocal(caminho) || QFile::exists(caminho))
        return;
    TFbParametros parametros;
    parametros.Banco = caminho;
    parametros.Usuario =
        pConexao.UsuarioBD().isEmpty() ? TConexao::UsuarioPadrao() : pConexao.UsuarioBD();
    parametros.Senha = pConexao.SenhaBD().isEmpty() ? TConexao::SenhaPadrao() : pConexao.SenhaBD();
    // A new database takes a while (every table of the dictionary, then the upgrade): the window
    // and the console show which step runs.
    QProgressDialog progresso(u"Criando o banco de dados..."_s, QString(), 0, 0);
    progresso.setWindowTitle(u"Tarnovelisk"_s);
    progresso.setMinimumDuration(0);
    progresso.show();
    const QStringList erros =
        TNovoBanco::Cria(parametros, TOpcoesNovoBanco(), [&](const QString &pTexto, int pPainel) {
            if (pPainel != 0 || pTexto.isEmpty())
                return;
            progresso.setLabelText(pTexto);
            if (!pTexto.startsWith(u"Validando Estrutura"_s))
                pSaida << pTexto << Qt::endl;
            QApplication::processEvents();
        });
    progresso.close();
    if (!erros.isEmpty()) {
        // The half-made database is gone: the next start makes it again.
        throw EBase(u"O banco de dados "_s + caminho
                    + u" não foi criado: a atualização falhou.\r"_s + erros.join(u"\r"_s));
    }
    pSaida << "Criado o banco de dados " << caminho << Qt::endl;
}

/// On the terminal and, with a display, in a box; offscreen nobody could close a box.
void mostraErro(const QString &pTexto)
{
    QTextStream(stderr) << pTexto << Qt::endl;
    if (QGuiApplication::platformName() != u"offscreen"_s)
        TMessageUtil::Erro(pTexto);
}
} // namespace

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
    QTextStream saida(stdout);
    saida << "Tarnovelisk: pasta da aplicação " << PastaAplicacao::Caminho() << Qt::endl;
    try {
        TConexao &conexao = TConexao::get();
        preparaPrimeiraExecucao(conexao, saida);
        conexao.getConn();
        const QString relogio = conexao.DataServidor().toString(u"dd/MM/yyyy HH:mm:ss"_s);
        const QString relato =
            u"Configuração: %1; banco de dados: %2; relógio do servidor: %3"_s.arg(
                textoDaFonte(conexao), conexao.CaminhoBD(), relogio);
        Util::LogArquivo::Log().Info(nullptr, relato);
        saida << relato << Qt::endl;
    } catch (const EBase &e) {
        mostraErro(e.Message());
        return 1;
    }
    return 0;
}
