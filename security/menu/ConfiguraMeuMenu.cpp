#include "security/menu/ConfiguraMeuMenu.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "security/login/DireitosMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString CaptionMeuMenu = u"M&eu Menu"_s;
const QString CaptionConfiguracao = u"Configuração"_s;
constexpr qsizetype TamanhoOpcao = 8;
constexpr qsizetype TamanhoExtenso = 60;

QString semEConfiguraMeuMenu(const QString &pCaption)
{
    return QString(pCaption).remove(u'&');
}

/// The first top-level menu when it is My Menu.
QAction *meuMenuAtual(QMenuBar &pMenu)
{
    const QList<QAction *> itens = pMenu.actions();
    if (itens.isEmpty() || itens.first()->text() != CaptionMeuMenu || !itens.first()->menu())
        return nullptr;
    return itens.first();
}

/// A new first top-level "M&eu Menu" in place of the old one, holding pConfiguracao.
QMenu *insereMeuMenu(QMenuBar &pMenu, QAction *pConfiguracao)
{
    QAction *antigo = meuMenuAtual(pMenu);
    const QList<QAction *> itens = pMenu.actions();
    QAction *antes = nullptr;
    for (QAction *item : itens)
        if (item != antigo) {
            antes = item;
            break;
        }
    auto *meuMenu = new QMenu(CaptionMeuMenu, &pMenu);
    meuMenu->menuAction()->setProperty(PropriedadeTag, -1);
    DefineDicaDaOpcao(*meuMenu->menuAction(), u"MeuMeu"_s);
    pConfiguracao->setParent(meuMenu);
    meuMenu->addAction(pConfiguracao);
    QAction *separador = meuMenu->addSeparator();
    separador->setText(u"-"_s);
    DefineDicaDaOpcao(*separador, u"-"_s);
    separador->setProperty(PropriedadeTag, -1);
    if (antigo) {
        pMenu.removeAction(antigo);
        // The old menu may be the one whose entry is running now.
        antigo->menu()->deleteLater();
    }
    pMenu.insertMenu(antes, meuMenu);
    return meuMenu;
}

} // namespace

TfrmConfiguraMeuMenu::TfrmConfiguraMeuMenu(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmConfiguraMeuMenu"_s);
    setWindowTitle(u"Opção de Menu"_s);
    resize(520, 480);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Marque as Opções para 'Meu Menu'"_s, this));
    OpcaoMenu = new QListWidget(this);
    OpcaoMenu->setObjectName(u"OpcaoMenu"_s);
    layout->addWidget(OpcaoMenu);
    auto *linha = new QHBoxLayout;
    SpeedButton1 = new QPushButton(u"Desmarcar Todas"_s, this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    ckOrdenarMenus = new QCheckBox(u"Ordenar menus"_s, this);
    ckOrdenarMenus->setObjectName(u"ckOrdenarMenus"_s);
    linha->addWidget(SpeedButton1);
    linha->addWidget(ckOrdenarMenus);
    linha->addStretch();
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    btOk = new QPushButton(u"&Ok"_s, this);
    btOk->setObjectName(u"btOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    btSair = new QPushButton(u"&Sair"_s, this);
    btSair->setObjectName(u"btSair"_s);
    for (QPushButton *botao : {btOk, BtCancelar, btSair}) {
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < OpcaoMenu->count(); ++i)
            OpcaoMenu->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(ckOrdenarMenus, &QCheckBox::clicked, this, [](bool pMarcado) {
        if (pMarcado)
            TMessageUtil::Informacao(u"Somente a partir do próximo acesso ao sistema os menus "
                                     "serão organizados."_s);
    });
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtCancelar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PPreencheOpcoes(); }); });
}

void TfrmConfiguraMeuMenu::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ConfiguraMeuMenu"_s, windowTitle());
}

void TfrmConfiguraMeuMenu::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

void TfrmConfiguraMeuMenu::lembra(TFbConexao &Conexao, const QString &Usuario, QMenuBar &Menu,
                                  const QString &Sistema)
{
    vConexao = &Conexao;
    vUsuario = Usuario;
    vSistema = Sistema;
    if (!vMenu)
        vMenu = &Menu;
}

void TfrmConfiguraMeuMenu::PListaOpcoes()
{
    vOpcoes.clear();
    listaOpcoes(vMenu->actions(), QString(), false);
}

void TfrmConfiguraMeuMenu::listaOpcoes(const QList<QAction *> &pItens, const QString &pCaminho,
                                       bool pPreenche)
{
    for (QAction *item : pItens) {
        const QString caption = item->text();
        if (item->isSeparator() || caption == u"-"_s || caption == u"Meu Menu"_s
            || caption == CaptionMeuMenu || !item->isVisible())
            continue;
        if (item->menu()) {
            listaOpcoes(item->menu()->actions(), pCaminho + semEConfiguraMeuMenu(caption) + u"->"_s,
                        pPreenche);
            continue;
        }
        // MEUMENU.OPCAOMENU holds 8 characters: a longer name could never be found again.
        if (item->objectName().isEmpty() || item->objectName().size() > TamanhoOpcao)
            continue;
        if (pPreenche) {
            auto *linha = new QListWidgetItem(pCaminho + semEConfiguraMeuMenu(caption), OpcaoMenu);
            linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
            linha->setCheckState(Qt::Unchecked);
        } else {
            vOpcoes << item;
        }
    }
}

QList<std::pair<QString, QString>> TfrmConfiguraMeuMenu::PAbreMeuMenu(const QString &pOpcao) const
{
    TQueryBdeDbExpress qry(*vConexao);
    qry.SQL(u"SELECT * FROM MEUMENU WHERE USUARIO = :USUARIO AND SISTEMAC = :SISTEMAC"_s
            + (pOpcao.isEmpty() ? QString() : u" AND OPCAOMENU = :OPCAOMENU"_s)
            + u" ORDER BY EXTENSO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(vUsuario.left(10).toUpper());
    qry.ParamByName(u"SISTEMAC"_s).AsString(vSistema.left(10).toUpper());
    if (!pOpcao.isEmpty())
        qry.ParamByName(u"OPCAOMENU"_s).AsString(pOpcao.left(TamanhoOpcao).toUpper());
    QList<std::pair<QString, QString>> linhas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        linhas.append({qry.FieldByName(u"OPCAOMENU"_s).AsString().trimmed().toUpper(),
                       qry.FieldByName(u"EXTENSO"_s).AsString().trimmed()});
    return linhas;
}

void TfrmConfiguraMeuMenu::PPreencheOpcoes()
{
    OpcaoMenu->clear();
    listaOpcoes(vMenu->actions(), QString(), true);
    QStringList marcadas;
    for (const auto &[opcao, extenso] : PAbreMeuMenu())
        marcadas << opcao;
    for (qsizetype i = 0; i < vOpcoes.size() && i < OpcaoMenu->count(); ++i)
        if (marcadas.contains(vOpcoes.at(i)->objectName().toUpper()))
            OpcaoMenu->item(static_cast<int>(i))->setCheckState(Qt::Checked);
}

bool TfrmConfiguraMeuMenu::leOrdenaMenu() const
{
    TQueryBdeDbExpress qry(*vConexao);
    qry.SQL(u"SELECT ORDENAMENU FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(vUsuario);
    qry.Open();
    return !qry.Eof() && qry.FieldByName(u"ORDENAMENU"_s).AsString().trimmed() == u"S"_s;
}

void TfrmConfiguraMeuMenu::setConfiguraMeuMenu(TFbConexao &Conexao, const QString &Usuario,
                                               QMenuBar &Menu, const QString &Sistema)
{
    TfrmConfiguraMeuMenu dialogo(Menu.window());
    dialogo.lembra(Conexao, Usuario, Menu, Sistema);
    dialogo.PListaOpcoes();
    dialogo.PPreencheOpcoes();
    dialogo.ckOrdenarMenus->setChecked(dialogo.leOrdenaMenu());
    const bool confirmado = dialogo.exec() == QDialog::Accepted;
    dialogo.PGravaMeuMenu(confirmado);
}

bool TfrmConfiguraMeuMenu::PGravaMeuMenu(bool pConfirmado)
{
    vAlterou = false;
    // What changes is worked out first, so that the question comes before any write and no
    // transaction stays open while the user answers.
    QList<QAction *> insere;
    QList<QAction *> apaga;
    for (qsizetype i = 0; i < vOpcoes.size() && i < OpcaoMenu->count(); ++i) {
        QAction *opcao = vOpcoes.at(i);
        const bool marcada = OpcaoMenu->item(static_cast<int>(i))->checkState() == Qt::Checked;
        const bool existe = !PAbreMeuMenu(opcao->objectName()).isEmpty();
        if (marcada && !existe)
            insere << opcao;
        else if (!marcada && existe)
            apaga << opcao;
    }
    vAlterou = !insere.isEmpty() || !apaga.isEmpty();
    if (!pConfirmado && vAlterou && !TMessageUtil::Pergunta(u"Deseja salvar as alterações?"_s))
        return false;
    TEscopoTransacao transacao(*vConexao);
    TQueryBdeDbExpress qry(*vConexao);
    for (QAction *opcao : std::as_const(insere)) {
        qry.SQL(u"INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES (:USUARIO, "
                ":SISTEMAC, :OPCAOMENU, :EXTENSO)"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(vUsuario);
        qry.ParamByName(u"SISTEMAC"_s).AsString(vSistema);
        qry.ParamByName(u"OPCAOMENU"_s).AsString(opcao->objectName().toUpper());
        qry.ParamByName(u"EXTENSO"_s)
            .AsString(semEConfiguraMeuMenu(opcao->text()).left(TamanhoExtenso));
        qry.ExecSql();
    }
    for (QAction *opcao : std::as_const(apaga)) {
        qry.SQL(u"DELETE FROM MEUMENU WHERE USUARIO = :USUARIO AND SISTEMAC = :SISTEMAC AND "
                "OPCAOMENU = :OPCAOMENU"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(vUsuario.left(10).toUpper());
        qry.ParamByName(u"SISTEMAC"_s).AsString(vSistema.left(10).toUpper());
        qry.ParamByName(u"OPCAOMENU"_s).AsString(opcao->objectName().toUpper());
        qry.ExecSql();
    }
    qry.SQL(u"UPDATE CADUSUA SET ORDENAMENU = :ORDENAMENU WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"ORDENAMENU"_s).AsString(ckOrdenarMenus->isChecked() ? u"S"_s : u"N"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(vUsuario);
    qry.ExecSql();
    transacao.Confirma();
    PAtualizaMeuMenu(*vConexao, vUsuario, *vMenu, vSistema);
    return true;
}

void TfrmConfiguraMeuMenu::PAtualizaMeuMenu(TFbConexao &Conexao, const QString &Usuario,
                                            QMenuBar &Menu, const QString &Sistema)
{
    lembra(Conexao, Usuario, Menu, Sistema);
    if (vOpcoes.isEmpty())
        PListaOpcoes();
    QAction *configuracao = nullptr;
    if (QAction *atual = meuMenuAtual(*vMenu); atual && !atual->menu()->actions().isEmpty()) {
        configuracao = atual->menu()->actions().first();
        atual->menu()->removeAction(configuracao);
    } else {
        configuracao = new QAction(CaptionConfiguracao, vMenu);
    }
    configuracao->setText(CaptionConfiguracao);
    DefineDicaDaOpcao(*configuracao, u"Configuracao"_s);
    configuracao->setProperty(PropriedadeTag, -1);
    QMenu *meuMenu = insereMeuMenu(*vMenu, configuracao);
    for (const auto &[opcao, extenso] : PAbreMeuMenu()) {
        for (QAction *folha : std::as_const(vOpcoes)) {
            if (folha->objectName().toUpper() != opcao)
                continue;
            QAction *entrada = meuMenu->addAction(extenso);
            entrada->setProperty(PropriedadeTag, -1);
            DefineDicaDaOpcao(*entrada, DicaDaOpcao(*folha));
            entrada->setEnabled(folha->isEnabled());
            connect(entrada, &QAction::triggered, folha, &QAction::trigger);
        }
    }
}

void TfrmConfiguraMeuMenu::PMontaMeuMenu(TFbConexao &Conexao, const QString &Usuario,
                                         QMenuBar &Menu, const QString &Sistema)
{
    if (Menu.actions().isEmpty())
        return;
    auto *configuracao = new QAction(CaptionConfiguracao, &Menu);
    DefineDicaDaOpcao(*configuracao, u"Configuracao"_s);
    configuracao->setProperty(PropriedadeTag, -1);
    QMenuBar *menu = &Menu;
    TFbConexao *conexao = &Conexao;
    connect(configuracao, &QAction::triggered, menu, [conexao, Usuario, menu, Sistema] {
        protegido(menu->window(), [&] {
            TfrmConfiguraMeuMenu::setConfiguraMeuMenu(*conexao, Usuario, *menu, Sistema);
        });
    });
    insereMeuMenu(Menu, configuracao);
    TfrmConfiguraMeuMenu construtor;
    construtor.PAtualizaMeuMenu(Conexao, Usuario, Menu, Sistema);
}
