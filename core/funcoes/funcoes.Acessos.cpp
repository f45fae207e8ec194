#include "core/funcoes/funcoes.Acessos.h"

#include "core/data/ClassTratamentoOffline.h"
#include "core/funcoes/funcoes.Estado.h"
#include "platform/ui/TClientDataSet.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

/// The active child window of the main window (the window holding the child-window area), or
/// else the active window of the screen.
QWidget *formularioAtivo()
{
    QWidget *filha = FilhaAtivaPrincipal();
    return filha ? filha : QApplication::activeWindow();
}

/// The form's name as the rights table holds it: the child window's own widget names it.
QString nomeFormulario(const QWidget &pForm)
{
    if (const auto *filha = qobject_cast<const QMdiSubWindow *>(&pForm); filha && filha->widget())
        return filha->widget()->objectName().toUpper();
    return pForm.objectName().toUpper();
}

} // namespace

QWidget *FilhaAtivaPrincipal()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        const auto *area = qobject_cast<QMdiArea *>(janela);
        if (!area)
            area = janela->findChild<QMdiArea *>();
        if (area && area->activeSubWindow() && area->activeSubWindow()->widget())
            return area->activeSubWindow()->widget();
    }
    return nullptr;
}

TClientDataSet &TabelaAcessos()
{
    static TClientDataSet tabela;
    return tabela;
}

void CarregaTabelaAcessos(TFbConexao &)
{
    TClientDataSet &tabela = TabelaAcessos();
    tabela.Close();
    tabela.ClearFields();
    tabela.AddField(u"FORM"_s);
    tabela.AddField(u"NIVEL"_s);
    tabela.CreateDataSet();
}

QString NivelAcessoForm(const QString &pForm)
{
    TClientDataSet &tabela = TabelaAcessos();
    if (!tabela.Active())
        return u"0"_s;
    const QString form = pForm.toUpper();
    for (int posicao = 0; posicao < tabela.RecordCount(); ++posicao)
        if (tabela.valorEm(posicao, 0).toString() == form)
            return tabela.valorEm(posicao, 1).toString();
    return u"0"_s;
}

void NivelAcessoUsuario(QWidget *pForm, QString &pNivel)
{
    pNivel = u"0"_s;
    QWidget *form = pForm ? pForm : formularioAtivo();
    if (!form)
        return;
    const bool apenasConsulta = TTratamentoOffline::FGetUsuarioApenasConsulta();
    if (UsuarioAtual == u"ADMIN"_s || UsuarioAtual == u"MESTRE"_s) {
        pNivel = apenasConsulta ? u"1"_s : u"3"_s;
        return;
    }
    const QString nome = nomeFormulario(*form);
    pNivel = NivelAcessoForm(nome);
    if (apenasConsulta && nome != u"FPDVNFISC"_s && (pNivel == u"2"_s || pNivel == u"3"_s))
        pNivel = u"1"_s;
    // No access means no buttons, in a dialog as in a child window: a dialog left usable
    // would let a user without rights act through it.
    if (pNivel == u"0"_s)
        for (QPushButton *botao : form->findChildren<QPushButton *>())
            botao->setEnabled(false);
}

void DefineNivelFormsAcesso(const QString &pNivel, const std::optional<QStringList> &pExcecoes)
{
    TClientDataSet &tabela = TabelaAcessos();
    if (!tabela.Active())
        return;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        const QString form = tabela.FieldByName(u"FORM"_s).AsString().toUpper();
        if (pExcecoes && pExcecoes->contains(form, Qt::CaseInsensitive))
            continue;
        tabela.Edit();
        tabela.FieldByName(u"NIVEL"_s).setAsString(pNivel);
        tabela.Post();
    }
    tabela.First();
}

} // namespace funcoes
