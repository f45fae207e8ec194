#include "shell/printing/UListagemTexto.h"

#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/session/USessao.h"
#include "core/ui/ListagemTexto.h"
#include "shell/printing/UPrintFast.h"
#include "shell/printing/UTelaImp.h"

#include <QApplication>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace ListagemTexto {

namespace {

/// The main window's title without its first 22 characters (the product's name).
QString tituloPrincipal()
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(janela))
            return janela->windowTitle().mid(22);
    return {};
}

bool imprime(TFbConexao &pConexao, QWidget *pDono, const TListagemTexto &pListagem)
{
    TTelaImp tela(pConexao, pDono);
    tela.MNomeForm = pListagem.NomeTela;
    tela.exec();
    if (tela.OpcaoImpressao() == u"C"_s)
        return false;
    TPrintFast impressora;
    impressora.Preview = tela.OpcaoImpressao() == u"V"_s;
    impressora.PageHeader = true;
    impressora.PageWidth = pListagem.LarguraPagina;
    impressora.HeaderData.Title1 = pListagem.Titulo;
    impressora.HeaderData.Left2 = TSessao::getInstancia().TextoMenu();
    impressora.HeaderData.Left3 = tituloPrincipal();
    impressora.HeaderData.Right2 = pListagem.Direita2;
    impressora.HeaderData.ColHeader1 = pListagem.Colunas1;
    impressora.HeaderData.ColHeader2 = pListagem.Colunas2;
    if (!funcoes::ConfiguraImpressoraTexto(impressora, pConexao, pListagem.NomeTela))
        return false;
    if (impressora.PrintFileSaved) {
        impressora.PPrintFileSaved();
        return true;
    }
    if (pListagem.Corpo)
        pListagem.Corpo(impressora);
    impressora.Ejeta();
    impressora.FimImpr();
    return true;
}

} // namespace

void Registra()
{
    Define(imprime);
}

} // namespace ListagemTexto
