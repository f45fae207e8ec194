#include "security/login/DireitosMenu.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/UCadusuaDao.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "platform/ui/TClientDataSet.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype TamanhoMaximoNome = 8;

void recusaMenu(const QAction &pItem, const QString &pMotivo)
{
    TMessageUtil::Caixa(TTipoCaixa::Erro, u"Informação"_s,
                        u"O item de menu "_s + pItem.objectName().toUpper() + u": "_s
                            + pItem.text() + pMotivo);
    throw EMenuInvalido();
}

void confereNome(const QAction &pItem)
{
    if (pItem.objectName().size() > TamanhoMaximoNome)
        recusaMenu(pItem, u" possui mais de 8 caracteres.\rAltere esse item para iniciar o sistema."_s);
}

QList<QAction *> itensDeDireitosMenu(const QAction &pItem)
{
    return pItem.menu() ? pItem.menu()->actions() : QList<QAction *>{};
}

bool ehSair(const QAction &pItem) { return DicaDaOpcao(pItem) == u"Sair"_s; }

} // namespace

QString DicaDaOpcao(const QAction &pAcao) { return pAcao.statusTip(); }

void DefineDicaDaOpcao(QAction &pAcao, const QString &pDica) { pAcao.setStatusTip(pDica); }

TDireitosUsuario TDireitosUsuario::Le(TFbConexao &pConexao, const QString &pUsuario,
                                      const QString &pSistema)
{
    const QString usuario = pUsuario.trimmed().toUpper();
    bool total = usuario == u"ADMIN"_s || usuario == u"MESTRE"_s;
    TQueryBdeDbExpress qry(pConexao);
    if (!total) {
        qry.SQL(u"SELECT ALFA FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(usuario);
        qry.Open();
        total = !qry.Eof()
                && qry.FieldByName(u"ALFA"_s).AsString().trimmed()
                       == TCadusuaDao::MarcadorAcessoTotal();
        qry.Close();
    }
    if (!total && funcoes::VerificaTabelaExiste(pConexao, u"ACESSOMODULO"_s)) {
        qry.SQL(u"SELECT TIPOACESSO FROM ACESSOMODULO WHERE USUARIO = :USUARIO AND "
                "SISTEMAC = :SISTEMA"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(usuario);
        qry.ParamByName(u"SISTEMA"_s).AsString(pSistema);
        qry.Open();
        total = !qry.Eof() && qry.FieldByName(u"TIPOACESSO"_s).AsInteger() == 1;
        qry.Close();
    }
    QHash<QString, QString> niveis;
    if (!total) {
        qry.SQL(u"SELECT OPCAOMENU, NIVELACESS FROM ACESSOS WHERE USUARIO = :USUARIO AND "
                "SISTEMAC = :SISTEMA"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(usuario);
        qry.ParamByName(u"SISTEMA"_s).AsString(pSistema);
        for (qry.Open(); !qry.Eof(); qry.Next())
            niveis.insert(qry.FieldByName(u"OPCAOMENU"_s).AsString().trimmed().toUpper(),
                          qry.FieldByName(u"NIVELACESS"_s).AsString().left(1));
    }
    return TDireitosUsuario(total, std::move(niveis));
}

QString TDireitosUsuario::Nivel(const QString &pOpcaoMenu) const
{
    if (vTotal)
        return u"3"_s;
    const QString opcao = pOpcaoMenu.toUpper();
    if (const auto nivel = vNiveis.constFind(opcao); nivel != vNiveis.cend())
        return *nivel;
    if (opcao == u"PREVENDA"_s)
        return vNiveis.value(u"DAV"_s);
    return {};
}

bool TDireitosMenu::Aplica(QMenuBar &pMenu)
{
    TSessao::getInstancia().limpaAcessos();
    vNiveisOpcoes.clear();
    return PHabilitaMenu(pMenu.actions());
}

bool TDireitosMenu::PHabilitaMenu(const QList<QAction *> &pItens)
{
    bool algum = false;
    for (QAction *item : pItens) {
        item->setEnabled(false);
        if (item->isSeparator())
            continue;
        if (item->menu()) {
            if (PHabilitaMenu(itensDeDireitosMenu(*item))) {
                item->setEnabled(true);
                algum = true;
            }
            continue;
        }
        const QString nivel = vDireitos.Nivel(item->objectName());
        if (!nivel.isEmpty() && nivel != u"0"_s) {
            confereNome(*item);
            const QString dica = DicaDaOpcao(*item);
            if (dica.isEmpty() && item->text() != u"-"_s)
                recusaMenu(*item, u" Está sem o hint definido.\r Preencha o campo hint com o nome "
                                  "do form."_s);
            if (dica != u"Sair"_s)
                registraForms(dica, nivel);
            vNiveisOpcoes.insert(item->objectName().toUpper(), nivel);
            item->setEnabled(!item->property(PropriedadeSemTela).toBool());
            algum = true;
            if (vAoHabilitar)
                vAoHabilitar();
        }
        if (ehSair(*item))
            item->setEnabled(true);
    }
    return algum;
}

void TDireitosMenu::registraForms(const QString &pDica, const QString &pNivel)
{
    TClientDataSet &tabela = funcoes::TabelaAcessos();
    const QStringList forms = pDica.split(u';');
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString form = forms.at(i).trimmed().toUpper();
        if (form.isEmpty())
            continue;
        const bool ultimo = i == forms.size() - 1;
        if (ultimo && funcoes::NivelAcessoForm(form) != u"0"_s)
            continue;
        if (tabela.Active()) {
            tabela.Append();
            tabela.Fields(0).setAsString(form);
            tabela.Fields(1).setAsString(pNivel);
            tabela.Post();
        }
        TSessao::getInstancia().DefineNivelAcesso(pNivel, form);
    }
}

void TDireitosMenu::PLiberaOpcoes(QMenuBar &pMenu)
{
    for (QAction *item : pMenu.actions()) {
        item->setEnabled(true);
        for (QAction *sub : itensDeDireitosMenu(*item)) {
            confereNome(*sub);
            sub->setEnabled(!sub->property(PropriedadeSemTela).toBool());
            for (QAction *subsub : itensDeDireitosMenu(*sub)) {
                confereNome(*subsub);
                subsub->setEnabled(!subsub->property(PropriedadeSemTela).toBool());
            }
        }
    }
}
