#include "partners/sellers/UFNetworkMarketing.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/UComissaoNivelBO.h"
#include "platform/EBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilFNetworkMarketing(QLocale::Portuguese, QLocale::Brazil);

QString doisDigitos(int pNivel)
{
    return u"%1"_s.arg(pNivel, 2, 10, QChar(u'0'));
}

double numero(const QLineEdit *pCaixa)
{
    return g_brasilFNetworkMarketing.toDouble(pCaixa->text().trimmed());
}

} // namespace

TFNetworkMarketing::TFNetworkMarketing(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , pnlNiveis(new QWidget(this))
    , btnOk(new QPushButton(u"&Ok"_s, this))
    , btnCancelar(new QPushButton(u"&Cancelar"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FNetworkMarketing"_s);
    setWindowTitle(u"Comissões"_s);
    pnlNiveis->setObjectName(u"pnlNiveis"_s);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton *botao : {btnOk, btnCancelar})
        botao->setAutoDefault(false);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(pnlNiveis);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    coluna->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFNetworkMarketing::PCadastraNetworkMarketing(int pNumeroNiveis, const QString &pCodVendedor)
{
    vNumNiveis = pNumeroNiveis;
    vCodVendedor = pCodVendedor.left(4);
    criaNiveis();
    protegido(this, [this] { carrega(); });
    exec();
}

void TFNetworkMarketing::criaNiveis()
{
    auto *grade = new QGridLayout(pnlNiveis);
    grade->addWidget(new QLabel(u"R$"_s, pnlNiveis), 0, 1);
    grade->addWidget(new QLabel(u"%"_s, pnlNiveis), 0, 2);
    for (int nivel = 1; nivel <= vNumNiveis; ++nivel) {
        auto *rotulo = new QLabel(u"Nível "_s + doisDigitos(nivel), pnlNiveis);
        rotulo->setObjectName(u"Nivel"_s + doisDigitos(nivel));
        auto *valor = new QLineEdit(u"0"_s, pnlNiveis);
        valor->setObjectName(u"Valor"_s + doisDigitos(nivel));
        auto *percentual = new QLineEdit(u"0"_s, pnlNiveis);
        percentual->setObjectName(u"Percentual"_s + doisDigitos(nivel));
        for (QLineEdit *caixaDoNivel : {valor, percentual})
            caixaDoNivel->installEventFilter(this);
        // One kind of commission per level: typing one clears the other.
        connect(valor, &QLineEdit::textEdited, percentual, [percentual] { percentual->setText(u"0"_s); });
        connect(percentual, &QLineEdit::textEdited, valor, [valor] { valor->setText(u"0"_s); });
        grade->addWidget(rotulo, nivel, 0);
        grade->addWidget(valor, nivel, 1);
        grade->addWidget(percentual, nivel, 2);
    }
    pnlNiveis->setFixedHeight(25 * vNumNiveis + 28);
}

QLineEdit *TFNetworkMarketing::caixa(const QString &pPrefixo, int pNivel) const
{
    return pnlNiveis->findChild<QLineEdit *>(pPrefixo + doisDigitos(pNivel));
}

void TFNetworkMarketing::carrega()
{
    const QList<TComissaoNivel> niveis = TComissaoNivelBO(vConexao).FCarrega(vCodVendedor, vNumNiveis);
    for (int i = 0; i < niveis.size(); ++i) {
        caixa(u"Valor"_s, i + 1)
            ->setText(g_brasilFNetworkMarketing.toString(niveis[i].ComissaoValor, 'f', 2));
        caixa(u"Percentual"_s, i + 1)
            ->setText(g_brasilFNetworkMarketing.toString(niveis[i].ComissaoPercentual, 'f', 2));
    }
}

void TFNetworkMarketing::btnOkClick()
{
    QList<TComissaoNivel> niveis;
    for (int nivel = 1; nivel <= vNumNiveis; ++nivel)
        niveis.append({numero(caixa(u"Valor"_s, nivel)), numero(caixa(u"Percentual"_s, nivel))});
    try {
        TComissaoNivelBO(vConexao).Grava(vCodVendedor, niveis);
    } catch (const EBase &) {
        // The dialog stays open with what was typed; the table keeps its rows.
        TMessageUtil::Erro(u"Ocorreu um erro ao gravar as comissões!"_s);
        return;
    }
    accept();
}

void TFNetworkMarketing::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFNetworkMarketing"_s, windowTitle());
}

bool TFNetworkMarketing::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    const auto *tecla = static_cast<QKeyEvent *>(pEvento);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QString texto = tecla->text();
    if (texto.isEmpty())
        return false; // moves and other keys without a character
    return !(texto.size() == 1 && (texto[0].isDigit() || texto[0] == u','));
}
