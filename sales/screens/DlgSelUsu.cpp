#include "sales/screens/DlgSelUsu.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFDlgSelUsu::TFDlgSelUsu(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FDlgSelUsu"_s);
    setWindowTitle(u"Pesquisa"_s);
    setModal(true);

    Lista = new QListWidget(this);
    Lista->setObjectName(u"Lista"_s);
    // Two columns: the names flow down and wrap into the next column.
    Lista->setFlow(QListView::TopToBottom);
    Lista->setWrapping(true);
    Lista->setResizeMode(QListView::Adjust);

    const QString vermelho = u"color: red;"_s;
    Label1 = new QLabel(u"ATENÇÃO!"_s, this);
    Label1->setStyleSheet(vermelho + u" font-weight: bold;"_s);
    const QStringList linhas = {u"As  permissões de faturamento  definidas aqui"_s,
                                u"são   independentes   dos   níveis de  acesso"_s,
                                u"definidos  no  cadastro  de  usuários, ou seja,"_s,
                                u"mesmo usuários com permissões apenas para"_s,
                                u"acesso/consulta  poderão  faturar pedidos se"_s,
                                u"seu nome for marcado nesta tela."_s};
    QLabel **rotulos[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    for (int i = 0; i < 6; ++i) {
        *rotulos[i] = new QLabel(linhas[i], this);
        (*rotulos[i])->setObjectName(u"Label%1"_s.arg(i + 2));
        (*rotulos[i])->setStyleSheet(vermelho);
    }
    Label1->setObjectName(u"Label1"_s);

    btOk = new QPushButton(u"&Ok"_s, this);
    btOk->setObjectName(u"btOk"_s);
    btCancela = new QPushButton(u"&Cancelar"_s, this);
    btCancela->setObjectName(u"btCancela"_s);
    // Enter must not press a button by itself (see keyPressEvent).
    btOk->setAutoDefault(false);
    btCancela->setAutoDefault(false);
    connect(btOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btCancela, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto *aviso = new QVBoxLayout;
    aviso->addWidget(Label1);
    for (QLabel **rotulo : rotulos)
        aviso->addWidget(*rotulo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancela);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lista, 1);
    layout->addLayout(aviso);
    layout->addLayout(botoes);
    resize(420, 440);
}

TFDlgSelUsu::~TFDlgSelUsu() = default;

QString TFDlgSelUsu::FSelecao(TFbConexao &VFConnection, const QString &VFTitulo, bool VfGravaFatura,
                              const QString &VFSelAtual)
{
    QString resultado = VFSelAtual;
    setWindowTitle(VFTitulo);

    Lista->clear();
    TQueryBdeDbExpress CadUsua(VFConnection);
    CadUsua.SQL(u"SELECT USUARIO FROM CADUSUA ORDER BY USUARIO"_s);
    CadUsua.Open();
    while (!CadUsua.Eof()) {
        const QString nome = CadUsua.FieldByName(u"USUARIO"_s).AsString().trimmed();
        auto *item = new QListWidgetItem(nome, Lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The slashes on both sides: ANA must not tick ANAMARIA.
        item->setCheckState(VFSelAtual.contains(u'/' + nome + u'/') ? Qt::Checked : Qt::Unchecked);
        CadUsua.Next();
    }
    CadUsua.Close();

    if (!VfGravaFatura) {
        Label2->setText(u"As  permissões  de  gravação  definidas  aqui"_s);
        Label6->setText(u"acesso/consulta  poderão  gravar  pedidos se"_s);
    }

    if (exec() == QDialog::Accepted) {
        resultado = u"/"_s;
        for (int i = 0; i < Lista->count(); ++i)
            if (Lista->item(i)->checkState() == Qt::Checked)
                resultado += Lista->item(i)->text() + u'/';
    }
    return resultado;
}

void TFDlgSelUsu::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"DlgSelUsu"_s, windowTitle());
}

void TFDlgSelUsu::keyPressEvent(QKeyEvent *pEvento)
{
    const int tecla = pEvento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (!btCancela->isVisible())
            btOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
